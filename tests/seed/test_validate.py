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


class RoleTags(unittest.TestCase):
    """The role-tag mistakes a review of the content found, one rule per kind."""

    @classmethod
    def setUpClass(cls):
        cls.analyser = analyse.Analyser(analyse.Lexicon(words.load(SEED / "source")))

    def problems(self, line):
        result = self.analyser.analyse(line)
        return validate.tagging_problems([{"kaynak": "test", "AlmancaCumle": result.text,
                                           "CumleYapi": generate.cumle_yapi(result), "extras": result.extras}])

    def test_each_kind_is_reported_and_its_correction_passes(self):
        # wrong tagging, what the report says, the corrected tagging
        table = [
            ("[Du]sb musst [mehr]mo [Wasser]oa trinken .", "'mehr' is split off its noun 'Wasser'",
             "[Du]sb musst [mehr Wasser]oa trinken ."),
            ("[Ich]sb habe [zu viel]mo [Kaffee]oa getrunken .", "'zu viel' is split off its noun",
             "[Ich]sb habe [zu viel Kaffee]oa getrunken ."),
            ("[Ich]sb spreche [etwas]mo [Deutsch]oa .", "'etwas' is split off its noun",
             "[Ich]sb spreche [etwas Deutsch]oa ."),
            ("[Mein Sohn]sb ist [zehn Jahre{c=A}]mo [alt]pd .", "the measure 'zehn Jahre' is split off its adjective",
             "[Mein Sohn]sb ist [zehn Jahre{c=A} alt]pd ."),
            ("[Er]sb beschreibt [den Weg]oa [zum Bahnhof]mo .", "the attribute 'zum Bahnhof' is split off its noun",
             "[Er]sb beschreibt [den Weg zum Bahnhof]oa ."),
            ("[Das Auto]sb [meines Vaters]og ist [sehr alt]pd .", "the genitive attribute 'meines Vaters'",
             "[Das Auto meines Vaters]sb ist [sehr alt]pd ."),
            ("[Die Möglichkeiten]sb [der Zukunft]og sind [groß]pd .", "the genitive attribute 'der Zukunft'",
             "[Die Möglichkeiten der Zukunft]sb sind [groß]pd ."),
            ("[Wie]mo ist [dein Name]sb ?", "'Wie' with sein is tagged as an adverbial",
             "[Wie]pd ist [dein Name]sb ?"),
            ("[Wie]mo war [das Wochenende]sb ?", "'Wie' with sein is tagged as an adverbial",
             "[Wie]pd war [das Wochenende]sb ?"),
            ("[Wir]sb haben [im Urlaub]mo [viel]mo gesehen .", "'viel' is tagged as an adverbial where it is the object",
             "[Wir]sb haben [im Urlaub]mo [viel]oa gesehen ."),
            ("[Sie]sb verdient [mehr]mo als [ihr Mann]sb .", "'mehr' is tagged as an adverbial where it is the object",
             "[Sie]sb verdient [mehr]oa als [ihr Mann]sb ."),
            ("[Was]sb soll [das]pd ?", "'das' is a predicative in a clause without a copula verb",
             "[Was]oa soll [das]sb ?"),
            ("[Ich]sb werde [den Termin]oa nicht vergessen .", "'nicht' is not tagged as an adverbial",
             "[Ich]sb werde [den Termin]oa [nicht]mo vergessen ."),
        ]
        for wrong, report, right in table:
            with self.subTest(sentence=wrong):
                problems = self.problems(wrong)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(report, problems[0])
                self.assertEqual(self.problems(right), [])

    def test_look_alikes_that_are_right(self):
        table = [
            "[Die Ausbildung]sb dauerte [drei Jahre]mo .",                # a measure without an adjective
            "[Wie]mo geht [es]sb [dir]da ?",                              # wie with a full verb
            "[Wie alt]pd bist [du]sb ?",
            "[Ich]sb bin [viel]mo gereist .",                             # viel with an intransitive verb
            "[Mein Vater]sb hat [heute]mo [viel]mo gearbeitet .",
            "[Ich]sb habe [viel Erfahrung]oa [mit Kindern]mo .",          # the object is there already
            "[Ich]sb fahre [mit dem Bus]mo [zum Flughafen]mo .",          # a place after a noun is no attribute
            "[Wegen des Wetters]mo bleiben [wir]sb [zu Hause]mo .",       # a genitive after a preposition
            "[Das Zimmer]sb war [klein]pd , aber [sauber]pd .",           # the copula left out after the comma
            "[Das]sb ist [nicht]mo [mein Auto]pd , sondern [das Auto meines Bruders]pd .",
            "[Ich]sb lerne [sowohl{=sowohl … als auch} Deutsch als{=sowohl … als auch} "
            "auch{=sowohl … als auch} Englisch]oa .",
        ]
        for line in table:
            with self.subTest(sentence=line):
                self.assertEqual(self.problems(line), [])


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
