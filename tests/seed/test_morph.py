"""Morphology rules of the seed generator, each with a table of words."""

import unittest

from seedgen import morph


def verb(lemma, sep=None, **pattern):
    return morph.build_verb(lemma, sep, "haben", pattern)


def forms(v, **wanted):
    return [s for s, f in v.forms() if all(f.get(k) == x for k, x in wanted.items())]


class VerbStems(unittest.TestCase):
    def test_e_before_endings(self):
        # lemma: du, er/ihr, participle, Präteritum
        table = {
            "rechnen": ("rechnest", "rechnet", "gerechnet", "rechnete"),
            "zeichnen": ("zeichnest", "zeichnet", "gezeichnet", "zeichnete"),
            "öffnen": ("öffnest", "öffnet", "geöffnet", "öffnete"),
            "ordnen": ("ordnest", "ordnet", "geordnet", "ordnete"),
            "atmen": ("atmest", "atmet", "geatmet", "atmete"),
            "arbeiten": ("arbeitest", "arbeitet", "gearbeitet", "arbeitete"),
            "wohnen": ("wohnst", "wohnt", "gewohnt", "wohnte"),       # lengthening h
            "lernen": ("lernst", "lernt", "gelernt", "lernte"),
            "filmen": ("filmst", "filmt", "gefilmt", "filmte"),
        }
        for lemma, (du, er, part, praet) in table.items():
            with self.subTest(lemma=lemma):
                v = verb(lemma)
                self.assertEqual(v.present[1], du)
                self.assertEqual(v.present[2], er)
                self.assertEqual(v.present[4], er)
                self.assertEqual(v.participle, part)
                self.assertEqual(v.past[0], praet)

    def test_participle_prefix(self):
        table = {
            ("beten", None): "gebetet",         # only look prefixed
            ("erben", None): "geerbt",
            ("ernten", None): "geerntet",
            ("bellen", None): "gebellt",
            ("zerren", None): "gezerrt",
            ("bessern", None): "gebessert",
            ("bezahlen", None): "bezahlt",      # real unstressed prefixes
            ("erklären", None): "erklärt",
            ("gehören", None): "gehört",
            ("verbessern", None): "verbessert",
            ("erinnern", None): "erinnert",
            ("reparieren", None): "repariert",
            ("einkaufen", "ein"): "eingekauft",
            ("vorbereiten", "vor"): "vorbereitet",
        }
        for (lemma, sep), part in table.items():
            with self.subTest(lemma=lemma):
                self.assertEqual(verb(lemma, sep).participle, part)


class Imperative(unittest.TestCase):
    def test_du_imperative(self):
        table = [
            ("nehmen", None, {"du": "nimmst"}, "nimm"),
            ("lesen", None, {"du": "liest"}, "lies"),
            ("gelten", None, {"du": "giltst"}, "gilt"),
            ("essen", None, {"du": "isst"}, "iss"),
            ("sehen", None, {"du": "siehst"}, "sieh"),
            ("helfen", None, {"du": "hilfst"}, "hilf"),
            ("empfehlen", None, {"du": "empfiehlst"}, "empfiehl"),
            ("vergessen", None, {"du": "vergisst"}, "vergiss"),
            ("fahren", None, {"du": "fährst"}, "fahr"),                # a -> ä keeps the stem
            ("laufen", None, {"du": "läufst"}, "lauf"),
            ("warten", None, {}, "warte"),
            ("öffnen", None, {}, "öffne"),
            ("rechnen", None, {}, "rechne"),
            ("sammeln", None, {}, "sammle"),
            ("ändern", None, {}, "ändere"),
            ("kaufen", None, {}, "kauf"),
            ("teilnehmen", "teil", {"du": "nimmst"}, "nimm teil"),
        ]
        for lemma, sep, pattern, imp in table:
            with self.subTest(lemma=lemma):
                self.assertEqual(forms(verb(lemma, sep, **pattern), M=2, n=0, p=2), [imp])


class Adjectives(unittest.TestCase):
    def test_superlative(self):
        # lemma: am …sten, and the attributive form after der
        table = {
            "praktisch": "praktischst", "typisch": "typischst",        # unstressed -isch
            "frisch": "frischest", "hübsch": "hübschest",              # one syllable in -sch
            "heiß": "heißest", "stolz": "stolzest", "wild": "wildest", "laut": "lautest",
            "müde": "müdest", "neu": "neuest", "früh": "frühest",
            "spannend": "spannendst", "schön": "schönst", "freundlich": "freundlichst",
        }
        for lemma, sup in table.items():
            with self.subTest(lemma=lemma):
                a = morph.build_adjective(lemma, {})
                self.assertEqual([s for s, f in a.forms() if f == {"P": 1, "d": 2}], [sup + "en"])
                self.assertEqual({s for s, f in a.forms() if f.get("d") == 2 and f.get("fm") == 1 and f["c"] == 0 and f.get("g") == 0},
                                 {sup + "e"})

    def test_attributive_only_adjective_has_no_predicative_form(self):
        a = morph.build_adjective("letzt", {"comp": "-", "pred": "0"})
        self.assertFalse([s for s, f in a.forms() if f.get("P") == 1])
        self.assertIn("letzte", [s for s, _ in a.forms()])


class Nouns(unittest.TestCase):
    def test_dative_plural(self):
        table = [
            ("Visum", "das", "-s", "Visa", "Visa"),
            ("Praktikum", "das", "-s", "Praktika", "Praktika"),
            ("Taxi", "das", "-s", "-s", "Taxis"),
            ("Auto", "das", "-s", "-s", "Autos"),
            ("Frau", "die", "=", "-en", "Frauen"),
            ("Kind", "das", "-es", "-er", "Kindern"),
            ("Apfel", "der", "-s", "Äpfel", "Äpfeln"),
            ("Lehrer", "der", "-s", "=", "Lehrern"),
            ("Tag", "der", "-es", "-e", "Tagen"),
        ]
        for lemma, article, gen, pl, dat in table:
            with self.subTest(lemma=lemma):
                n = morph.noun_from_spec(lemma, article, gen, pl, set())
                self.assertEqual([s for s, f in n.forms() if f == {"c": 2, "g": n.gender, "n": 1}], [dat])


class Comparison(unittest.TestCase):
    def test_adverbs_with_degrees(self):
        table = {
            "gern": ({"comp": "lieber", "sup": "liebst"}, ["gern", "lieber", "liebsten"]),
            "viel": ({"comp": "mehr", "sup": "meist"}, ["viel", "mehr", "meisten"]),
        }
        for lemma, (pattern, surfaces) in table.items():
            with self.subTest(lemma=lemma):
                a = morph.build_adverb(lemma, pattern)
                self.assertEqual(a.forms(), [(s, {"d": d}) for d, s in enumerate(surfaces)])
        self.assertIsNone(morph.build_adverb("oft", {}))


class ModalMoods(unittest.TestCase):
    def test_konjunktiv_forms(self):
        moegen = morph.IRREGULAR["mögen"]
        self.assertEqual(forms(moegen, M=1, p=1, n=0), ["möchte"])
        self.assertEqual(forms(moegen, M=0, t=1, p=1, n=0), ["mochte"])
        # möchten, the word of its own, has only the Konjunktiv II
        moechten = morph.IRREGULAR["möchten"]
        self.assertFalse(forms(moechten, M=0))
        self.assertEqual(forms(moechten, M=1, p=2, n=0), ["möchtest"])
        for lemma, konj in (("sollen", "sollte"), ("wollen", "wollte"), ("können", "könnte"), ("haben", "hätte")):
            with self.subTest(lemma=lemma):
                self.assertEqual(forms(morph.IRREGULAR[lemma], M=1, p=3, n=0), [konj])


if __name__ == "__main__":
    unittest.main()
