"""The listening and reading generator: the text as read from the bracket notation, the quiz
lines it accepts and refuses, and the lexicon-only analysis of a sentence the analyser cannot take."""

import unittest
from pathlib import Path

from seedgen import hoeren_lesen as hl

SOURCE = Path(__file__).resolve().parents[2] / "backend" / "seed" / "source"


class Plain(unittest.TestCase):
    def test_brackets_codes_and_notes_go_and_punctuation_attaches(self):
        cases = [
            ("[Ich]sb stehe [um sieben Uhr]mo auf .", "Ich stehe um sieben Uhr auf."),
            ("Weil [die Hotels]sb [sehr teuer]pd waren , haben [sie]sb geschlafen .",
             "Weil die Hotels sehr teuer waren, haben sie geschlafen."),
            ("[Morgen{N}]sb ist [Sonntag]pd !", "Morgen ist Sonntag!"),
            ("[Liebe Oma]xx ,", "Liebe Oma,"),
        ]
        for source, read in cases:
            with self.subTest(source):
                self.assertEqual(hl.plain(source), read)


class Quiz(unittest.TestCase):
    def test_accepted_lines_keep_their_answer_among_the_options(self):
        q = hl.quiz([("lueckentext", "Ich ___ nach Hause. | gehe | gehe; geht; gehen"),
                     ("rf", "Es regnet. | falsch | Die Sonne scheint."),
                     ("mc", "Wann? | um acht | um sieben; um acht; um neun")], reading=False, where="t")
        self.assertEqual(q["lueckentext"][0]["optionen"], ["gehe", "geht", "gehen"])
        self.assertEqual(q["rf"][0]["erklaerung"], "Die Sonne scheint.")
        self.assertEqual(q["mc"][0]["antwort"], "um acht")

    def test_refused_lines(self):
        bad = [
            ("lueckentext", "Ich gehe nach Hause. | gehe | gehe; geht", False),   # no gap
            ("lueckentext", "Ich ___ nach Hause. | ging | gehe; geht", False),    # answer not an option
            ("rf", "Es regnet. | ja", False),                                   # listening says richtig/falsch
            ("janein", "Es regnet. | richtig", True),                           # reading says ja/nein
            ("mc", "Wann? | um acht | um acht; um neun", True),                 # fewer than three options
            ("mc", "Wann? | um acht | um acht; um acht; um neun", True),        # an option twice
            ("janein", "Es regnet. | ja", False),                               # not a listening question
        ]
        for kind, line, reading in bad:
            with self.subTest(line):
                with self.assertRaises(hl.HoerenLesenError):
                    hl.quiz([(kind, line)], reading=reading, where="t")


class OptionPositions(unittest.TestCase):
    @staticmethod
    def title(name, *places, key="quiz_mc"):
        # One question per place: the right option "r" stands at that place among three.
        questions = []
        for place in places:
            options = ["a", "b"]
            options.insert(place, "r")
            questions.append({"antwort": "r", "optionen": options})
        return {"baslik": name, key: questions}

    def test_places_of_the_right_option(self):
        # titles (places of the right option per title): problems found
        cases = [
            ([("A", 0, 1), ("B", 2, 0), ("C", 1, 2)], []),
            # one place for more than half of all answers
            ([("A", 1, 0), ("B", 1, 2), ("C", 1, 0, 1)],
             ["mc: 4 of 7 right options are number 2; vary their place"]),
            # exactly half is not yet a pattern
            ([("A", 1, 0), ("B", 1, 2)], []),
            # a title whose answers all stand in one place
            ([("A", 2, 2), ("B", 0, 1), ("C", 0, 1)], ["A: every right option is number 3; vary its place"]),
            # a title with one question has no pattern of its own
            ([("A", 0), ("B", 1), ("C", 2)], []),
        ]
        for titles, problems in cases:
            with self.subTest(titles=titles):
                built = [self.title(name, *places) for name, *places in titles]
                self.assertEqual(hl.option_positions(built, "mc"), problems)

    def test_a_title_is_judged_over_its_gaps_and_choices_together(self):
        t = self.title("A", 0, key="quiz_lueckentext")
        t["quiz_mc"] = self.title("A", 0)["quiz_mc"]
        self.assertEqual(hl.option_positions([t, self.title("B", 1, key="quiz_lueckentext")], "lueckentext"),
                         ["A: every right option is number 1; vary its place"])

    def test_the_content_varies_the_places(self):
        import json
        content = json.loads((SOURCE.parent / "generated" / "hoeren_lesen.json").read_text(encoding="utf-8"))
        for kind, question_kinds in (("hoeren", ("lueckentext", "mc")), ("lesen", ("mc",))):
            for q in question_kinds:
                with self.subTest(kind=kind, question=q):
                    self.assertEqual(hl.option_positions(content[kind], q), [])


class LightAnalysis(unittest.TestCase):
    def test_unknown_words_keep_their_roles_from_the_brackets(self):
        a = hl.TextAnalyser(SOURCE)
        toks = a.tokens("[Die Besitzerin]sb erzählt [von ihrem Laden]op .", "t")
        self.assertEqual(len(a.fallbacks), 1, "the analyser does not know Besitzerin")
        by_surface = {t[0]: t for t in toks}
        self.assertEqual(by_surface["Besitzerin"][3], "N")
        self.assertEqual(by_surface["Besitzerin"][5], "sb")
        self.assertEqual(by_surface["von"][5], "op")
        self.assertEqual(by_surface["."][3], ".")

    def test_the_verb_parts_outside_the_brackets_take_the_verbs_roles(self):
        # Each sentence holds a word the analyser does not know, so the lexicon alone reads it.
        # line: (word, lemma, part of speech, role) of its verb parts
        table = [
            ("[Ich]sb backe [einen Kuchen]oa [mit Äpfeln]mo .", [("backe", "backe", "V", "fi")]),
            ("[Mein Mann]sb hat [schon]mo [Gemüse]oa [für eine Suppe]mo gekauft .",
             [("hat", "haben", "X", "ax"), ("gekauft", "kaufen", "V", "fi")]),
            ("[Am Sonntag]mo ruft [Lukas]sb [seine Oma]oa an .",
             [("ruft", "anrufen", "V", "fi"), ("an", "anrufen", "V", "fi")]),
            ("[Er]sb war [sehr nervös]pd , obwohl [er]sb [sich]oa [gründlich]mo vorbereitet hatte .",
             [("war", "sein", "V", "fi"), ("vorbereitet", "vorbereiten", "V", "fi"), ("hatte", "haben", "X", "ax")]),
            ("[Wir]sb essen , reden und lachen [bis Mitternacht]mo .",
             [("essen", "essen", "V", "fi"), ("reden", "reden", "V", "fi"), ("lachen", "lachen", "V", "fi")]),
        ]
        a = hl.TextAnalyser(SOURCE)
        for line, verbs in table:
            with self.subTest(line):
                before = len(a.fallbacks)
                toks = a.tokens(line, "t")
                self.assertEqual(len(a.fallbacks), before + 1, "read by the lexicon alone")
                got = [(t[0], t[2], t[3], t[5]) for t in toks if t[3] in ("V", "X")]
                self.assertEqual(got, verbs)
                # conjunctions and subordinators keep no role
                self.assertTrue(all(t[5] == "" for t in toks if t[0] in ("und", "obwohl", ",", ".")))


if __name__ == "__main__":
    unittest.main()
