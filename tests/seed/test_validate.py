"""The content validator fails on the mistakes the generator once made and passes on the
corrected analysis of the same sentences."""

import json
import unittest
from pathlib import Path

from seedgen import analyse, generate, validate, words

HERE = Path(__file__).resolve().parent
SEED = HERE.parents[1] / "backend" / "seed"
OLD_MISTAKES = json.loads((HERE / "fixtures" / "old_mistakes.json").read_text(encoding="utf-8"))


def row(text, tokens, extras=""):
    """A sentence row from (surface, element, lemma, pos, function, tags) tuples."""
    cumle = [[s, e, lemma, pos, "", fn, "", tags] for s, e, lemma, pos, fn, tags in tokens]
    return {"kaynak": "test", "AlmancaCumle": text, "CumleYapi": json.dumps(cumle), "extras": extras}


class Tagging(unittest.TestCase):
    def test_old_mistakes_are_reported(self):
        for r in OLD_MISTAKES:
            with self.subTest(sentence=r["AlmancaCumle"]):
                problems = validate.tagging_problems([r])
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(r["mistake"], problems[0])

    def test_corrected_analysis_passes(self):
        analyser = analyse.Analyser(analyse.Lexicon(words.load(SEED / "source")))
        for r in OLD_MISTAKES:
            with self.subTest(sentence=r["AlmancaCumle"]):
                result = analyser.analyse(r["source"])
                fixed = {"kaynak": r["kaynak"], "AlmancaCumle": result.text, "CumleYapi": generate.cumle_yapi(result),
                         "extras": result.extras}
                self.assertEqual(validate.tagging_problems([fixed]), [])

    def test_accepted_shapes(self):
        rows = [
            # a question may open with a coordinator that cannot ask
            row("Oder kommst du?", [("Oder", 0, "oder", "c", "", ""), ("kommst", 1, "kommen", "V", "fi", "MI|NS|P2|TP"),
                                    ("du", 2, "du", "P", "sb", "CN|NS|P2"), ("?", 0, "?", ".", "", "")]),
            # zu before a noun phrase with an adjective is the preposition
            row("Er geht zu alten Freunden.", [
                ("Er", 1, "er", "P", "sb", "CN|NS|P3|GM"), ("geht", 2, "gehen", "V", "fi", "MI|NS|P3|TP"),
                ("zu", 3, "zu", "A", "mo", ""), ("alten", 3, "alt", "J", "mo", "CD|NP|EP"),
                ("Freunden", 3, "Freund", "N", "mo", "CD|GM|NP"), (".", 0, ".", ".", "", "")]),
            # sollte in a sentence set in the past is a Präteritum
            row("Gestern sollte ich kommen.", [
                ("Gestern", 1, "gestern", "R", "mo", ""), ("sollte", 2, "sollen", "X", "ax", "MI|NS|P1|TT"),
                ("ich", 3, "ich", "P", "sb", "CN|NS|P1"), ("kommen", 2, "kommen", "V", "fi", "VI"),
                (".", 0, ".", ".", "", "")]),
            # mich of another subject is no reflexive
            row("Ich weiß, dass du mich kennst.", [
                ("Ich", 1, "ich", "P", "sb", "CN|NS|P1"), ("weiß", 2, "wissen", "V", "fi", "MI|NS|P1|TP"),
                (",", 0, ",", ".", "", ""), ("dass", 0, "dass", "S", "", ""), ("du", 3, "du", "P", "sb", "CN|NS|P2"),
                ("mich", 4, "ich", "P", "oa", "CA|NS|P1"), ("kennst", 5, "kennen", "V", "fi", "MI|NS|P2|TP"),
                (".", 0, ".", ".", "", "")]),
        ]
        self.assertEqual(validate.tagging_problems(rows), [])

    def test_generated_content_passes(self):
        content = json.loads((SEED / "generated" / "content.json").read_text(encoding="utf-8"))
        self.assertEqual(validate.tagging_problems(content["sentences"]), [])


class Spelling(unittest.TestCase):
    def test_forms_unknown_to_german_spelling_are_reported(self):
        allowed = validate.read_allow_list(SEED / "source" / "spelling_allow.txt")
        # form, lemma, features, particle: reported?
        table = [
            ("rechnst", "rechnen", {"M": 0, "n": 0, "p": 2, "t": 0}, "", True),     # old rule
            ("rechnest", "rechnen", {"M": 0, "n": 0, "p": 2, "t": 0}, "", False),
            ("Visan", "Visum", {"c": 2, "g": 2, "n": 1}, "", True),
            ("Visa", "Visum", {"c": 2, "g": 2, "n": 1}, "", False),
            ("praktischeste", "praktisch", {"c": 0, "g": 1, "n": 0, "d": 2, "fm": 1}, "", True),
            ("praktischste", "praktisch", {"c": 0, "g": 1, "n": 0, "d": 2, "fm": 1}, "", False),
            ("aufzustehen", "aufstehen", {"v": 0}, "auf", False),      # the particle is split off
            ("stehe auf", "aufstehen", {"M": 0, "n": 0, "p": 1, "t": 0}, "auf", False),
            ("bau", "bauen", {"M": 2, "n": 0, "p": 2}, "", False),      # imperative with optional -e
            ("rötere", "rot", {"c": 0, "g": 1, "n": 0, "d": 1, "fm": 1}, "", False),   # allow-list stem
            ("Ayşe", "Ayşe", {}, "", False),                            # allow-listed name
            ("Aysche", "Aysche", {}, "", True),
        ]
        forms = [validate.Form(surface, lemma, tuple(sorted(feats.items())), particle)
                 for surface, lemma, feats, particle, _ in table]
        problems = validate.spelling_problems(forms, allowed)       # one hunspell run for the table
        for surface, _, _, _, reported in table:
            with self.subTest(form=surface):
                self.assertEqual(any(p.startswith(surface.split()[0] + " ") for p in problems), reported)

    def test_allow_list_stems(self):
        allowed = validate.read_allow_list(SEED / "source" / "spelling_allow.txt")
        self.assertTrue({"röter", "rötere", "röterem", "röteren", "röterer", "röteres"} <= allowed)
        self.assertIn("Ayşe", allowed)


if __name__ == "__main__":
    unittest.main()
