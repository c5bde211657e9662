"""Other orders of a sentence: the candidates the rules give from the analysis, and the check of
the reviewed list, which fails on an order that is not the same elements rearranged the way
German allows. The sentences are those of the demo content."""

import json
import tempfile
import unittest
from pathlib import Path

from seedgen import analyse, generate, orders, words

SOURCE = Path(__file__).resolve().parents[2] / "backend" / "seed" / "source"


class Orders(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.analyser = analyse.Analyser(analyse.Lexicon(words.load(SOURCE)))

    def toks(self, line):
        return json.loads(generate.cumle_yapi(self.analyser.analyse(line)))

    def candidates(self, line):
        toks = self.toks(line)
        return [orders.render(toks, c) for c in orders.candidates(toks)]

    def test_candidates_of_the_rules(self):
        # source line: orders the rules give (in the generator's order)
        table = [
            ("[Ich]sb stehe [jeden Tag]mo [um sieben Uhr]mo auf .",
             ["Jeden Tag stehe ich um sieben Uhr auf.", "Um sieben Uhr stehe ich jeden Tag auf.",
              "Ich stehe um sieben Uhr jeden Tag auf."]),
            # a fronted adverbial goes back after the subject, and after a pronoun that follows it
            ("[Im Winter]mo ist [es]sb [sehr kalt]pd .", ["Es ist im Winter sehr kalt."]),
            ("[Gestern]mo habe [ich]sb [dich]oa angerufen .", ["Ich habe dich gestern angerufen."]),
            # the participle stays last; a noun keeps its capital letter
            ("[Ich]sb habe [gestern]mo [einen Kuchen]oa gemacht .",
             ["Gestern habe ich einen Kuchen gemacht.", "Einen Kuchen habe ich gestern gemacht."]),
            ("[Der Zug]sb kommt [heute]mo .", ["Heute kommt der Zug."]),
            # nicht, a pronoun and a predicative do not open the sentence
            ("[Er]sb kommt [heute]mo [nicht]mo .", ["Heute kommt er nicht."]),
            ("[Wir]sb treffen [uns]oa [am Bahnhof]mo .", ["Am Bahnhof treffen wir uns."]),
            ("[Mein Bruder]sb ist [sehr jung]pd .", []),
            # questions, imperatives and sentences of two clauses get none
            ("[Wann]mo kommst [du]sb ?", []),
            ("Komm [bitte]mo [schnell]mo !", []),
            ("[Ich]sb bleibe [zu Hause]mo , weil [ich]sb [krank]pd bin .", []),
        ]
        for line, expected in table:
            with self.subTest(line=line):
                self.assertEqual(self.candidates(line), expected)

    def test_the_check_of_a_listed_order(self):
        line = "[Ich]sb stehe [jeden Tag]mo [um sieben Uhr]mo auf ."
        toks = self.toks(line)
        # order: why it is refused (None: accepted)
        table = [
            ("Jeden Tag stehe ich um sieben Uhr auf.", None),
            ("Ich stehe um sieben Uhr jeden Tag auf.", None),
            ("Ich stehe jeden Tag um sieben Uhr auf.", "is the stored order itself"),
            ("Jeden Tag stehe ich um acht Uhr auf.", "is not a permutation of the same words"),
            ("Jeden Tag stehe ich um sieben Uhr.", "is not a permutation of the same words"),
            ("Tag stehe ich jeden um sieben Uhr auf.", "splits an element or the verb's parts"),
            ("Jeden Tag ich stehe um sieben Uhr auf.", "does not keep the finite verb second"),
            ("Um sieben Uhr jeden Tag stehe ich auf.", "does not keep the finite verb second"),
            ("Ich stehe auf jeden Tag um sieben Uhr.", "is not an order the rules allow for this sentence"),
        ]
        for text, problem in table:
            with self.subTest(order=text):
                self.assertEqual(orders.order_problem(toks, text), problem)

    def test_accepted_orders_become_rows_and_faults_are_reported(self):
        rows = [{"id": 7, "AlmancaCumle": "Ich stehe jeden Tag um sieben Uhr auf.",
                 "CumleYapi": json.dumps(self.toks("[Ich]sb stehe [jeden Tag]mo [um sieben Uhr]mo auf ."))}]
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "sentence_orders.txt"
            path.write_text("# reviewed\n"
                            "Ich stehe jeden Tag um sieben Uhr auf.\n"
                            "  = Jeden Tag stehe ich um sieben Uhr auf.\n"
                            "  = Jeden Tag stehe ich um sieben Uhr auf.\n"
                            "  = Jeden Tag ich stehe um sieben Uhr auf.\n"
                            "Ich stehe nie auf.\n"
                            "  = Nie stehe ich auf.\n", encoding="utf-8")
            out, problems = orders.accepted_orders(rows, orders.read_list(path))
        self.assertEqual(out, [{"cumle_id": 7, "sira": 1, "dizilis": [2, 3, 1, 0, 4, 5, 6, 7, 8],
                                "cumle": "Jeden Tag stehe ich um sieben Uhr auf."}])
        self.assertEqual(len(problems), 3, problems)
        self.assertIn("sentence_orders.txt:4: 'Jeden Tag stehe ich um sieben Uhr auf.' listed twice", problems[0])
        self.assertIn("sentence_orders.txt:5:", problems[1])
        self.assertIn("does not keep the finite verb second", problems[1])
        self.assertIn("sentence_orders.txt:7: no sentence 'Ich stehe nie auf.'", problems[2])

    def test_a_malformed_list_is_an_error(self):
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "sentence_orders.txt"
            path.write_text("  = Jeden Tag stehe ich um sieben Uhr auf.\n", encoding="utf-8")
            with self.assertRaises(orders.OrderError):
                orders.read_list(path)

    def test_the_content_has_reviewed_orders_for_at_least_31_sentences_up_to_b1(self):
        content = json.loads((SOURCE.parent / "generated" / "content.json").read_text(encoding="utf-8"))
        levels = {s["id"]: s["Duzey"] for s in content["sentences"]}
        ids = {o["cumle_id"] for o in content["sentence_orders"] if levels[o["cumle_id"]] in ("A1", "A2", "B1")}
        self.assertGreaterEqual(len(ids), 31)


if __name__ == "__main__":
    unittest.main()
