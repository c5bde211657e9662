"""Tests of scripts/l10n/catalogue.py: the data checks that fail the build,
the generated output's shape, and the check of QML key uses."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts", "l10n"))
import catalogue  # noqa: E402

GOOD = os.path.join(HERE, "fixtures", "good")
BAD = os.path.join(HERE, "fixtures", "bad")
GOOD_PLAIN = [os.path.join(GOOD, "texts_a.json"), os.path.join(GOOD, "texts_b.json")]
GOOD_FORMATS = [os.path.join(GOOD, "formats.json")]


def run(*args):
    err = io.StringIO()
    with contextlib.redirect_stderr(err), contextlib.redirect_stdout(io.StringIO()):
        code = catalogue.main(list(args))
    return code, err.getvalue()


class DataChecks(unittest.TestCase):
    def generate_fails(self, plain=(), formats=(), *expected):
        with tempfile.TemporaryDirectory() as out:
            code, err = run("generate", "--out", out,
                            "--plain", *[os.path.join(BAD, p) for p in plain],
                            "--formats", *[os.path.join(BAD, f) for f in formats])
            self.assertEqual(code, 1, err)
            for text in expected:
                self.assertIn(text, err)
            self.assertFalse(os.path.exists(os.path.join(out, "l10n")), "nothing is written on errors")
        return err

    def test_missing_language(self):
        err = self.generate_fails(["missing_language.json"], [], "noUkrainian", "missing language(s): uk")
        self.assertNotIn("fine", err)

    def test_empty_text(self):
        self.generate_fails(["empty_text.json"], [], "blankPolish [pl]", "empty text")

    def test_duplicate_key_across_files(self):
        self.generate_fails(["dup_a.json", "dup_b.json"], [], "dup_b.json: sharedName", "duplicate key", "dup_a.json")

    def test_duplicate_key_across_plain_and_formats(self):
        with tempfile.TemporaryDirectory() as out:
            code, err = run("generate", "--out", out, "--plain", *GOOD_PLAIN,
                            "--formats", GOOD_FORMATS[0], GOOD_FORMATS[0])
            self.assertEqual(code, 1)
            self.assertIn("braces: duplicate key", err)

    def test_duplicate_key_inside_one_file(self):
        self.generate_fails(["dup_in_file.json"], [], "holds 'twice' twice")

    def test_plain_text_with_a_placeholder(self):
        self.generate_fails(["plain_with_placeholder.json"], [], "looksFormatted [en]", "placeholder")

    def test_unusable_key_names(self):
        self.generate_fails(["reserved_key.json"], [], "'delete' is a reserved name", "'Capitalised' is not a lower camel case")

    def test_mismatched_placeholders(self):
        self.generate_fails([], ["formats_mismatch.json"], "scoreLine [ru]", "lacks {total}")

    def test_unknown_placeholder(self):
        self.generate_fails([], ["formats_unknown_placeholder.json"], "countLine [en]", "unknown placeholder {cuont}")

    def test_plural_forms(self):
        self.generate_fails([], ["formats_plural.json"], "noOtherForm [en]", "'other' form is missing",
                            "formLacksName [en] one", "lacks {name}")

    def test_count_texts_need_plural_forms(self):
        err = self.generate_fails([], ["formats_counts.json"],
                                  "wordsWithoutForms: a count text needs plural forms: add \"plural\": \"count\"",
                                  "ratioWithoutForms: a count text needs plural forms: add \"plural\": \"total\"",
                                  "pluralOnTheWrongNumber: a count text needs plural forms: add \"plural\": \"total\"",
                                  "twoCountsInOneText: one text counts {modules} and {questions}",
                                  "throughAPlainText: {pairs} is shown through 'notACount'")
        # A number joined to the next by a word, a unit, a count with its forms, a count
        # composed from another count text and a number in brackets are no faults.
        for fine in ("joinedByWords", "unitAfterNumber", "countedWithForms", "pairCount",
                     "composedCounts", "textAfterNumber", "notACount:"):
            self.assertNotIn(fine, err)

    def test_a_count_shown_through_another_text_calls_it(self):
        errors = catalogue.Errors()
        path = os.path.join(BAD, "formats_counts.json")
        ops = catalogue.read_formats([path], errors, {})
        source = catalogue.gen_language_source("en", {}, {k: ops[k] for k in ("pairCount", "composedCounts")}, "")
        self.assertIn('QStringLiteral(" words (") + pairCount(pairs)', source)
        self.assertIn("l10n::choosePluralForm(localeName(), words,", source)

    def test_unused_parameter_that_appears(self):
        self.generate_fails([], ["formats_unused_used.json"], "saysUnused [en]", "listed as unused")

    def test_good_data_generates_every_file(self):
        with tempfile.TemporaryDirectory() as out:
            code, err = run("generate", "--out", out, "--plain", *GOOD_PLAIN, "--formats", *GOOD_FORMATS)
            self.assertEqual(code, 0, err)
            for path in catalogue.generated_files(out, with_qml=True):
                self.assertTrue(os.path.isfile(path), path)
            with open(os.path.join(out, "l10n", "qml_app_localizations.h"), encoding="utf-8") as f:
                qml = f.read()
            self.assertIn("Q_PROPERTY(QString greeting READ greeting CONSTANT)", qml)
            self.assertIn("Q_INVOKABLE QString apples(qint64 count, const QString &owner) const", qml)

    def test_data_dir_reads_plain_files_and_formats_folder(self):
        with tempfile.TemporaryDirectory() as data:
            os.makedirs(os.path.join(data, "formats"))
            for src, dst in ((GOOD_PLAIN[0], "a.json"), (GOOD_FORMATS[0], os.path.join("formats", "f.json"))):
                with open(src, encoding="utf-8") as f, open(os.path.join(data, dst), "w", encoding="utf-8") as g:
                    g.write(f.read())
            plain, ops = catalogue.read_catalogue(*catalogue.data_files(data))
            self.assertEqual(list(plain), ["greeting", "trickyText"])
            self.assertEqual(list(ops), ["braces", "reordered", "ignored", "apples"])


class QmlKeyCheck(unittest.TestCase):
    def setUp(self):
        self.plain, self.ops = catalogue.read_catalogue(GOOD_PLAIN, GOOD_FORMATS)

    def test_known_keys_pass(self):
        self.assertEqual(catalogue.check_qml(self.plain, self.ops, [os.path.join(HERE, "fixtures", "qml")]), [])

    def test_unknown_and_misused_keys_fail_with_their_lines(self):
        problems = catalogue.check_qml(self.plain, self.ops, [os.path.join(HERE, "fixtures", "qml_bad")])
        text = "\n".join(problems)
        self.assertIn("Bad.qml:6: the catalogue has no key 'greting'", text)
        self.assertIn("Bad.qml:7: 'greeting' is a plain text", text)
        self.assertIn("Bad.qml:8: 'braces' is a formatting operation", text)
        self.assertIn("Bad.qml:9: the catalogue has no key 'noSuchKey'", text)
        self.assertIn("Bad.qml:11: the catalogue has no key 'zebraFirst'", text)
        self.assertNotIn("zebraLast", text)
        self.assertEqual(len(problems), 5)

    def test_command_line_exit_code(self):
        args = ["check-qml", "--plain", *GOOD_PLAIN, "--formats", *GOOD_FORMATS]
        self.assertEqual(run(*args, "--qml-root", os.path.join(HERE, "fixtures", "qml"))[0], 0)
        code, err = run(*args, "--qml-root", os.path.join(HERE, "fixtures", "qml_bad"))
        self.assertEqual(code, 1)
        self.assertIn("greting", err)


if __name__ == "__main__":
    unittest.main()
