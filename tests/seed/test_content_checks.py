"""The content promises the generator checks beside the tagging: every sentence in every
content language, one tense in the main clauses of a sentence, and no two words of one type
with the same meaning in a language (they would both be right in one word-from-meaning
question)."""

import tempfile
import unittest
from pathlib import Path

from seedgen import analyse, exercise_content, generate, words

SOURCE = Path(__file__).resolve().parents[2] / "backend" / "seed" / "source"
ALL = {"tr": "a", "en": "a", "ar": "a", "pl": "a", "ro": "a", "ru": "a", "uk": "a"}


class Sentences(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.analyser = analyse.Analyser(analyse.Lexicon(words.load(SOURCE)))

    def sentence(self, line, translations=None):
        return generate.Sentence(1, line, "test.txt:1", self.analyser.analyse(line), dict(translations or ALL))

    def test_a_missing_translation_in_any_language_is_reported(self):
        line = "[Der Mann]sb arbeitet [im Büro]mo ."
        self.assertEqual(generate.missing_translations([self.sentence(line)]), [])
        for lang in ALL:
            with self.subTest(language=lang):
                for gap in ({k: v for k, v in ALL.items() if k != lang}, {**ALL, lang: "  "}):
                    problems = generate.missing_translations([self.sentence(line, gap)])
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(f"without {lang}", problems[0])

    def test_main_clauses_in_two_tenses_are_reported(self):
        # line: reported?
        table = [
            ("[Ich]sb war [müde]pd , [trotzdem]mo habe [ich]sb gearbeitet .", True),
            ("[Er]sb hatte [wenig Zeit]oa , doch [er]sb hat [uns]da geholfen .", True),
            ("[Ich]sb bleibe [heute]mo [zu Hause]mo , [morgen]mo werde [ich]sb arbeiten .", True),
            ("[Ich]sb war [müde]pd , [trotzdem]mo arbeitete [ich]sb .", False),
            ("[Ich]sb kann [heute]mo [nicht]mo kommen , [ich]sb muss arbeiten .", False),
            # a subordinate clause may have a tense of its own
            ("Als [ich]sb [ein Kind]pd war , hatte [ich]sb [einen Hund]oa .", False),
            ("[Er]sb ist [glücklich]pd , weil [er]sb [die Prüfung]oa bestanden hat .", False),
        ]
        for line, reported in table:
            with self.subTest(line=line):
                self.assertEqual(bool(generate.mixed_tense_problems([self.sentence(line)])), reported)


class Meanings(unittest.TestCase):
    def row(self, lemma, kind, **meanings):
        return {"AlmancaKelime": lemma, "KelimeTuru": kind, "anlam": meanings}

    def test_two_words_of_one_type_with_one_meaning_are_reported(self):
        rows = [self.row("aus", "ADP", tr="-den", uk="з"), self.row("von", "ADP", tr="-den", uk="від"),
                self.row("zu", "ADP", tr="-e", uk="до"), self.row("bis", "ADP", tr="-e kadar", uk=" До ")]
        problems = exercise_content.same_meanings(rows)
        self.assertEqual(len(problems), 2, problems)
        self.assertIn("aus and von (ADP) have the same tr meaning '-den'", problems[0])
        self.assertIn("zu and bis (ADP) have the same uk meaning 'до'", problems[1])

    def test_words_of_different_types_may_share_a_meaning(self):
        rows = [self.row("Morgen", "NOUN", en="morning"), self.row("morgen", "ADV", en="tomorrow"),
                self.row("früh", "ADJ", en="early"), self.row("früh", "ADV", en="early")]
        self.assertEqual(exercise_content.same_meanings(rows), [])

    def test_arabic_vowel_marks_do_not_make_two_meanings_different(self):
        rows = [self.row("lieben", "VERB", ar="يحبّ"), self.row("mögen", "VERB", ar="يحب")]
        self.assertEqual(exercise_content.same_meanings(rows),
                         ["lieben and mögen (VERB) have the same ar meaning 'يحب'"])

    def test_an_arabic_meaning_separates_its_alternatives_with_the_arabic_comma(self):
        # Arabic meaning: reported?
        table = [("سميك، سمين", False), ("سميك, سمين", True), ("سميك", False)]
        for meaning, reported in table:
            with self.subTest(meaning=meaning), tempfile.TemporaryDirectory() as tmp:
                folder = Path(tmp) / "meanings"
                folder.mkdir()
                for lang in exercise_content.MEANING_LANGUAGES[2:]:
                    text = meaning if lang == "ar" else "dick"
                    (folder / f"{lang}.txt").write_text(f"ADJ | dick | {text}\n", encoding="utf-8")
                rows = [self.row("dick", "ADJ", tr="kalın", en="thick")]
                problems = exercise_content.add_meanings(rows, Path(tmp))
                self.assertEqual(problems, ["dick (ADJ): the Arabic meaning separates its alternatives with a "
                                            "Latin comma, not with \"،\""] if reported else [])


class GameWords(unittest.TestCase):
    def rows(self, counts):
        return [{"KelimeTuru": t, "Duzey": lv} for (t, lv), n in counts.items() for _ in range(n)]

    def full(self):
        return {(t, lv): 60 for t in ("NOUN", "VERB", "ADJ", "ADV") for lv in ("A1", "A2", "B1")}

    def test_every_type_and_level_of_the_game_needs_sixty_words(self):
        self.assertEqual(generate.game_word_problems(self.rows(self.full())), [])
        for cell in self.full():
            with self.subTest(cell=cell):
                problems = generate.game_word_problems(self.rows({**self.full(), cell: 59}))
                self.assertEqual(problems, [f"{cell[0]} {cell[1]}: 59 words, the word game needs 60"])

    def test_words_of_other_types_and_levels_do_not_fill_a_cell(self):
        # sixty prepositions, conjunctions or B2 nouns do not make up for missing A1 nouns
        counts = {**self.full(), ("NOUN", "A1"): 0, ("ADP", "A1"): 60, ("CCONJ", "A1"): 60, ("NOUN", "B2"): 60}
        self.assertEqual(generate.game_word_problems(self.rows(counts)),
                         ["NOUN A1: 0 words, the word game needs 60"])

    def test_the_content_holds_sixty_words_in_every_cell(self):
        rows = [{"KelimeTuru": w.type, "Duzey": w.level} for w in words.load(SOURCE) if w.vocab]
        self.assertEqual(generate.game_word_problems(rows), [])


if __name__ == "__main__":
    unittest.main()


class StageTitles(unittest.TestCase):
    def test_every_stage_has_a_title_in_every_language(self):
        stages = {"cumle": [{"asama_id": 1, "aciklama": "Kurze Aussagesätze"}, {"asama_id": 2, "aciklama": None}]}
        full = {lang: f"t-{lang}" for lang in exercise_content.TITLE_LANGUAGES}
        titles = {("cumle", 1): full, ("cumle", 2): {**full, "uk": ""}, ("tempus", 3): full}
        problems = exercise_content.add_stage_titles(stages, titles)
        self.assertEqual(stages["cumle"][0]["aciklama_ceviri"], {**full, "de": "Kurze Aussagesätze"})
        self.assertEqual(problems, ["sentence_stages: cumle stage 2 has no title in de, uk",
                                    "sentence_stages/titles.txt: no stage 3 of tempus"])

    def test_the_content_titles_every_stage(self):
        stages = exercise_content.read_stages(SOURCE)
        self.assertEqual(exercise_content.add_stage_titles(
            stages, exercise_content.read_stage_titles(SOURCE / "sentence_stages" / "titles.txt")), [])
