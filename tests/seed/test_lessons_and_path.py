"""The checks of the lessons and of the learning path's titles: a topic missing a title or its
content in one of the eight languages, broken lesson markdown, a path step without a title in a
language, and a word-finding title that lost its "prefix: topic" form are all reported."""

import sys
import types
import unittest
from pathlib import Path

SEED = Path(__file__).resolve().parents[2] / "backend" / "seed"
LANGS = ["tr", "en", "de", "ar", "pl", "ro", "ru", "uk"]


def load(name):
    """A seed script (no file extension) as a module."""
    path = SEED / name
    module = types.ModuleType(name)
    module.__file__ = str(path)
    sys.modules[name] = module
    exec(compile(path.read_text(encoding="utf-8"), str(path), "exec"), module.__dict__)
    return module


lessons = load("load_lessons")
lernpfad = load("load_lernpfad")


def lesson_file(skip_title=None, skip_content=None, body="# Titel\n\nText."):
    out = ["@kategori 1 | A1"] + [f"{l}: Kategorie {l}" for l in LANGS] + ["", "@konu 1"]
    out += [f"{l}: Thema {l} | Beschreibung" for l in LANGS if l != skip_title]
    for l in LANGS:
        if l != skip_content:
            out += [f"@icerik {l}", body, ""]
    return "\n".join(out)


class LessonChecks(unittest.TestCase):
    def problems(self, text):
        # a topic missing a title is refused by the parser itself (its category has the language)
        return lessons.problems_of({"gramer": lessons.parse("gramer", text, "gramer.txt")})

    def test_a_complete_topic_passes(self):
        self.assertEqual(self.problems(lesson_file()), [])

    def test_a_language_without_content_is_reported(self):
        for lang in LANGS:
            with self.subTest(lang):
                problems = self.problems(lesson_file(skip_content=lang))
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(f"no content in {lang}", problems[0])

    def test_a_topic_outside_its_categorys_languages_is_refused(self):
        with self.assertRaises(ValueError):
            self.problems(lesson_file(skip_title="ar"))

    def test_broken_markdown_is_reported(self):
        # body: reported?
        table = [
            ("# Titel\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\nText.", False),
            ("Titel ohne Überschrift", True),
            ("## Zweite Ebene zuerst", True),
            ("# Titel\n\n| a | b |\n|---|---|\n| 1 | 2 | 3 |", True),
            ("# Titel\n\n| a | b |\n| 1 | 2 |", True),
            ("# Titel\n\n```\ncode", True),
            # German in an Arabic lesson as it is written, and with a direction mark typed in
            ("# التعريف\n\n**Anna:** Wie heißt du?\n\n| Woher kommst du? | من أين أنت؟ |\n|---|---|", False),
            ("# التعريف\n\n**Anna:** Wie heißt du?\u200e", True),
            ("# التعريف\n\n| Woher kommst du?\u200e | من أين أنت؟ |\n|---|---|", True),
            ("# التعريف\n\n*sein* \u200f**war**", True),
            ("# التعريف\n\n\u2066Wie heißt du?\u2069", True),
        ]
        for body, reported in table:
            with self.subTest(body):
                self.assertEqual(bool(lessons.markdown_problems(body)), reported)


class PathTitleChecks(unittest.TestCase):
    PATH = ("1 | A1 | liste | Wortfindung: Familie | {\"mod\": \"anlamdan\", \"liste_id\": 3} | {}\n"
            "2/7 | A1 | liste | Familie im Satz | {\"mod\": \"cumle\", \"liste_id\": 3} | {}\n")

    def titles(self, *rows):
        return lernpfad.parse_titles("\n".join(rows), "titles.txt")

    def test_complete_titles_pass_and_are_attached_by_key(self):
        steps = lernpfad.parse(self.PATH, "path.txt")
        titles = self.titles("1 | Kelime bulma: Aile | Word finding: Family | ع: ع | p: p | r: r | р: р | у: у",
                             "7 | Cümlede aile | Family in sentences | ع | p | r | р | у")
        self.assertEqual(lernpfad.title_problems(steps, titles), [])
        lernpfad.attach_titles(steps, titles)
        self.assertEqual(steps[1]["baslik_ceviri"]["tr"], "Cümlede aile")

    def test_gaps_strays_and_lost_prefixes_are_reported(self):
        steps = lernpfad.parse(self.PATH, "path.txt")
        problems = lernpfad.title_problems(steps, self.titles(
            "1 | Kelime bulma: Aile | Family | ع: ع | p: p | r: r | р: р | у: у",
            "7 | Cümlede aile | Family in sentences |  | p | r | р | у",
            "2 | x | x | x | x | x | x | x"))
        self.assertEqual(len(problems), 3, problems)
        self.assertIn("key 2: the path has no such step", problems[0])
        self.assertIn("'Family' has no \"prefix: topic\" form", problems[1])
        self.assertIn("no title in ar", problems[2])


if __name__ == "__main__":
    unittest.main()
