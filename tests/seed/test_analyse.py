"""The sentence analysis chooses a word's reading by its context: question words, the degree
word zu, als, comparison of gern and viel, moods of sollte and möchte, polite phrases and
reflexive verbs. The sentences use the words of the demo content."""

import unittest
from pathlib import Path

from seedgen import analyse, generate, words

SOURCE = Path(__file__).resolve().parents[2] / "backend" / "seed" / "source"


class AnalysisCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.analyser = analyse.Analyser(analyse.Lexicon(words.load(SOURCE)))

    def analyse(self, line):
        return self.analyser.analyse(line)

    def token(self, result, surface, nth=0):
        found = [t for t in result.tokens if t.surface == surface]
        self.assertGreater(len(found), nth, f"{surface!r} in {result.text!r}")
        return found[nth]

    def check_readings(self, table):
        """table: (source line, surface, lemma, part of speech, tags or None)."""
        for line, surface, lemma, pos, tags in table:
            with self.subTest(line=line, surface=surface):
                t = self.token(self.analyse(line), surface)
                self.assertEqual((t.lemma, t.pos), (lemma, pos))
                if tags is not None:
                    self.assertEqual(t.tags, tags)


class Readings(AnalysisCase):
    def test_wie(self):
        self.check_readings([
            ("[Wie]mo ist [dein Name]sb ?", "Wie", "wie", "R", None),
            ("[Wie viele Sprachen]oa sprichst [du]sb ?", "Wie", "wie", "R", None),
            ("[Wie alt]pd bist [du]sb ?", "Wie", "wie", "R", None),
            ("[Ich]sb weiß [nicht]mo , [wie]mo [er]sb heißt .", "wie", "wie", "R", None),
            ("[Meine Schwester]sb ist [so alt]pd wie [mein Bruder]pd .", "wie", "wie", "c", None),
            ("[Wie immer]mo kommt [er]sb [zu spät]mo .", "Wie", "wie", "c", None),
        ])

    def test_zu(self):
        self.check_readings([
            ("[Der Tee]sb ist [zu heiß]pd .", "zu", "zu", "R", None),
            ("[Die Wohnung]sb ist [nicht zu teuer]pd .", "zu", "zu", "R", None),
            ("[Ich]sb habe [zu viel]mo [Kaffee]oa getrunken .", "zu", "zu", "R", None),
            ("[Die Kinder]sb haben [zu lange]mo ferngesehen .", "zu", "zu", "R", None),
            ("Sind [die Kinder]sb [zu Hause]mo ?", "zu", "zu", "A", None),
            ("[Wir]sb gehen [zu Fuß]mo .", "zu", "zu", "A", None),
            ("[Es]sb ist [wichtig]pd , [jeden Tag]mo [Deutsch]oa zu sprechen .", "zu", "zu", "T", None),
        ])

    def test_phrases_with_attributes(self):
        # the head agrees with the verb, its attributes keep their own case and number
        self.check_readings([
            ("[Die Möglichkeiten der Zukunft]sb sind [groß]pd .", "Möglichkeiten", "Möglichkeit", "N", "CN|GF|NP"),
            ("[Die Möglichkeiten der Zukunft]sb sind [groß]pd .", "Zukunft", "Zukunft", "N", "CG|GF|NS"),
            ("[Das Auto meines Vaters]sb ist [sehr alt]pd .", "Vaters", "Vater", "N", "CG|GM|NS"),
            ("[Er]sb beschreibt [den Weg zum Bahnhof]oa .", "Bahnhof", "Bahnhof", "N", "CD|GM|NS"),
            # a measure before its adjective is in the accusative, whatever the subject's number
            ("[Mein Sohn]sb ist [zehn Jahre{c=A} alt]pd .", "Jahre", "Jahr", "N", "CA|GN|NP"),
            ("[Mein Sohn]sb ist [zehn Jahre{c=A} alt]pd .", "alt", "alt", "J", "EP"),
            # zu viel before a noun is the degree word
            ("[Ich]sb habe [zu viel Kaffee]oa getrunken .", "zu", "zu", "R", None),
        ])

    def test_als(self):
        self.check_readings([
            ("[Als Kind]mo konnte [ich]sb [nicht]mo schwimmen .", "Als", "als", "A", None),
            ("[Mein Bruder]sb ist [größer]pd als [ich]pd .", "als", "als", "c", None),
            ("[Ich]sb trinke [lieber]mo [Tee]oa als [Kaffee]oa .", "als", "als", "c", None),
            ("Als [ich]sb [ein Kind]pd war , hatte [ich]sb [einen Hund]oa .", "Als", "als", "S", None),
            ("[Er]sb tut [so]mo , als ob [er]sb [alles]oa wüsste .", "als", "als", "S", None),
        ])

    def test_comparison_of_gern_and_viel(self):
        self.check_readings([
            ("[Ich]sb trinke [gern]mo [Tee]oa .", "gern", "gern", "R", "EP"),
            ("[Ich]sb trinke [lieber]mo [Tee]oa als [Kaffee]oa .", "lieber", "gern", "R", "EC"),
            ("[Ich]sb trinke [am liebsten]mo [Tee]oa .", "liebsten", "gern", "R", "ES"),
            ("[Ich]sb brauche [mehr Geld]oa .", "mehr", "viel", "R", "EC"),
            ("[Ich]sb arbeite [am meisten]mo .", "meisten", "viel", "R", "ES"),
            ("[Er]sb raucht [nicht]mo [mehr]mo .", "mehr", "mehr", "R", ""),   # no longer
        ])

    def test_other_words_with_two_readings(self):
        self.check_readings([
            ("[Früher]mo wohnte [ich]sb [in Berlin]mo .", "Früher", "früher", "R", None),
            ("[Heute]mo komme [ich]sb [früher]mo als [gestern]mo .", "früher", "früh", "J", "EC"),
            ("[Ich]sb möchte [etwas]oa trinken .", "etwas", "etwas", "P", None),
            ("[Ich]sb spreche [etwas]mo [Deutsch]oa .", "etwas", "etwas", "R", None),
            ("[Morgen]mo fahren [wir]sb [nach Köln]mo .", "Morgen", "morgen", "R", None),
            ("[Der Morgen]sb ist [kalt]pd .", "Morgen", "Morgen", "N", None),
            ("[Wegen des Wetters]mo bleiben [wir]sb [zu Hause]mo .", "Wegen", "wegen", "A", None),
            ("[Wir]sb haben [eine lange Reise]oa gemacht .", "lange", "lang", "J", None),
            ("[Wir]sb mussten [lange]mo warten .", "lange", "lange", "R", None),
            ("[Das]sb ist [ganz einfach]pd .", "ganz", "ganz", "R", None),
        ])

    def test_moods(self):
        self.check_readings([
            ("[Du]sb solltest [mehr]mo schlafen .", "solltest", "sollen", "X", "MS|NS|P2|TT"),
            ("[Gestern]mo sollte [ich]sb [den Arzt]oa anrufen .", "sollte", "sollen", "X", "MI|NS|P1|TT"),
            ("[Du]sb solltest{M=I} [mehr]mo schlafen .", "solltest", "sollen", "X", "MI|NS|P2|TT"),
            ("[Er]sb wollte [Arzt]pd werden .", "wollte", "wollen", "X", "MI|NS|P3|TT"),
            ("[Ich]sb möchte [einen Kaffee]oa .", "möchte", "möchten", "V", "MS|NS|P1|TT"),
            ("Möchtest [du]sb [einen Tee]oa ?", "Möchtest", "möchten", "V", "MS|NS|P2|TT"),
            ("[Ich]sb mag [keinen Fisch]oa .", "mag", "mögen", "V", "MI|NS|P1|TP"),
            ("Könntest [du]sb [mir]da [bitte]mo helfen ?", "Könntest", "können", "X", "MS|NS|P2|TT"),
        ])


class SentenceCodes(AnalysisCase):
    def test_konjunktiv_structure_and_level(self):
        # line: structure, grammar level, tense
        table = [
            ("[Ich]sb möchte [einen Kaffee]oa trinken .", 0, "A1", 0),
            ("Könntest [du]sb [mir]da [bitte]mo helfen ?", 3, "A2", 0),
            ("Würdest [du]sb [mich]oa [zum Bahnhof]mo bringen ?", 3, "A2", 0),
            ("[Ich]sb hätte [gern]mo [ein Glas Wasser]oa .", 0, "A2", 0),
            # solltest reads as the Präteritum too: the sentence keeps the Konjunktiv II structure,
            # so that no stage asks it beside the Präteritum below B2
            ("[Du]sb solltest [mehr]mo schlafen .", 7, "B2", 0),
            ("Wenn [ich]sb [reich]pd wäre , würde [ich]sb [ein Haus]oa kaufen .", 7, "B2", 0),
            ("[Er]sb tut [so]mo , als ob [er]sb [alles]oa wüsste .", 7, "B2", 0),
            ("[An deiner Stelle]mo würde [ich]sb [einen Arzt]oa anrufen .", 7, "B2", 0),
            ("[Er]sb wollte [Arzt]pd werden .", 0, "A2", 1),
        ]
        for line, struktur, level, tempus in table:
            with self.subTest(line=line):
                r = self.analyse(line)
                self.assertEqual((r.struktur, generate.grammar_level(r), r.tempus), (struktur, level, tempus))

    def test_tense_level_mark(self):
        # line: grammar level, tense; a marked sentence's tense raises it no higher than the mark
        table = [
            ("[Ich]sb werde [morgen]mo [Brot]oa kaufen .", "B1", 4),
            ("[Ich]sb werde [morgen]mo [Brot]oa kaufen . @A1", "A1", 4),
            ("[Tom]sb war [nach Hamburg]mo gefahren .", "B1", 3),
            ("[Tom]sb war [nach Hamburg]mo gefahren . @A2", "A2", 3),
            ("[Ich]sb habe [gut]mo geschlafen . @A1", "A1", 2),
            # the mark lowers only the tense: a relative clause stays B1
            ("[Das Buch]sb , [das]oa [ich]sb gelesen habe , war [gut]pd . @A1", "B1", 1),
        ]
        for line, level, tempus in table:
            with self.subTest(line=line):
                r = self.analyse(line)
                self.assertEqual((generate.grammar_level(r), r.tempus), (level, tempus))

    def test_reflexive(self):
        table = [
            ("[Ich]sb entschied [mich]oa [für das rote Auto]op .", True),
            ("[Die Gesellschaft]sb verändert [sich]oa [schnell]mo .", True),
            ("[Wir]sb treffen [uns]oa [am Bahnhof]mo .", True),
            ("[Ich]sb kaufe [mir]da [ein Buch]oa .", True),
            ("[Es]sb ist [wichtig]pd , [sich]oa [jeden Tag]mo zu waschen .", True),
            ("[Meine Mutter]sb wäscht [mich]oa .", False),
            ("[Ich]sb kaufe [das]oa [für mich]mo .", False),
            ("[Wir]sb treffen [unsere Kollegen]oa .", False),
        ]
        for line, reflexive in table:
            with self.subTest(line=line):
                self.assertEqual("R" in self.analyse(line).extras, reflexive)

    def test_comparison_of_adverbs_is_no_comparative_grammar(self):
        self.assertNotIn("V", self.analyse("[Ich]sb brauche [mehr Geld]oa .").extras)
        self.assertIn("V", self.analyse("[Der Zug]sb ist [schneller]pd als [der Bus]pd .").extras)


class Ambiguity(AnalysisCase):
    def test_an_undecided_reading_is_an_error(self):
        # Sie with a plural verb is polite Sie or they: the source must say which
        with self.assertRaisesRegex(analyse.AnalysisError, "Sie"):
            self.analyse("[Sie]sb haben [ein Auto]oa .")
        self.assertEqual(self.token(self.analyse("[Sie{=sie}]sb haben [ein Auto]oa ."), "Sie").lemma, "sie")


if __name__ == "__main__":
    unittest.main()
