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
        # source line: orders the rules give (frontings first, then swaps in the middle field)
        table = [
            ("[Ich]sb stehe [jeden Tag]mo [um sieben Uhr]mo auf .",
             ["Jeden Tag stehe ich um sieben Uhr auf.", "Um sieben Uhr stehe ich jeden Tag auf.",
              "Ich stehe um sieben Uhr jeden Tag auf."]),
            # a fronted adverbial goes back after the subject, and after a pronoun that follows it
            ("[Im Winter]mo ist [es]sb [sehr kalt]pd .", ["Es ist im Winter sehr kalt."]),
            ("[Gestern]mo habe [ich]sb [dich]oa angerufen .", ["Ich habe dich gestern angerufen."]),
            # the participle stays last; a noun keeps its capital letter; an adverbial and a noun
            # object change places
            ("[Ich]sb habe [gestern]mo [einen Kuchen]oa gemacht .",
             ["Gestern habe ich einen Kuchen gemacht.", "Einen Kuchen habe ich gestern gemacht.",
              "Ich habe einen Kuchen gestern gemacht."]),
            ("[Wir]sb kaufen [Brot]oa [im Supermarkt]mo .",
             ["Brot kaufen wir im Supermarkt.", "Im Supermarkt kaufen wir Brot.", "Wir kaufen im Supermarkt Brot."]),
            # from a fronted adverbial: the subject first, then another element in the front field,
            # and the middle field of each with a swap
            ("[Am Samstag]mo putzen [wir]sb [die Wohnung]oa .",
             ["Wir putzen am Samstag die Wohnung.", "Die Wohnung putzen wir am Samstag.",
              "Wir putzen die Wohnung am Samstag."]),
            ("[Der Zug]sb kommt [heute]mo .", ["Heute kommt der Zug."]),
            # a pronoun object may come before a noun subject, never after a noun object
            ("[Meine Mutter]sb weckt [mich]oa [um sechs Uhr]mo .",
             ["Um sechs Uhr weckt meine Mutter mich.", "Um sechs Uhr weckt mich meine Mutter."]),
            # dative noun before accusative noun: the two objects never change places
            ("[Ich]sb habe [meiner Mutter]da [ein Geschenk]oa gekauft .",
             ["Meiner Mutter habe ich ein Geschenk gekauft.", "Ein Geschenk habe ich meiner Mutter gekauft."]),
            # nicht, a pronoun and a predicative neither open the sentence nor change places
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

    def test_natural_orders_are_accepted_and_others_refused(self):
        # A table checked by hand, read from the content as sentence building gets it: (stored
        # sentence, order built by a learner, scored right). The refused ones are either orders
        # the rules do not give or orders reviewed and found unnatural without a context.
        content = json.loads((SOURCE.parent / "generated" / "content.json").read_text(encoding="utf-8"))
        texts = {s["id"]: s["AlmancaCumle"] for s in content["sentences"]}
        accepted = {(texts[o["cumle_id"]], o["cumle"]) for o in content["sentence_orders"]}
        table = [
            # an adverbial and a noun object change places in the middle field
            ("Wir kaufen Brot im Supermarkt.", "Wir kaufen im Supermarkt Brot.", True),
            ("Wir besuchen am Sonntag unsere Mutter.", "Wir besuchen unsere Mutter am Sonntag.", True),
            ("Die Kinder lernen in der Schule Englisch.", "Die Kinder lernen Englisch in der Schule.", True),
            ("Ich vergesse oft meinen Schlüssel.", "Ich vergesse meinen Schlüssel oft.", True),
            ("Ich habe einen Termin beim Arzt gemacht.", "Ich habe beim Arzt einen Termin gemacht.", True),
            ("Es gibt einen großen Unterschied zwischen den beiden Städten.",
             "Es gibt zwischen den beiden Städten einen großen Unterschied.", True),
            # but an indefinite object does not go before a time, nor a direction before the end
            ("Ich trinke jeden Morgen einen Kaffee.", "Ich trinke einen Kaffee jeden Morgen.", False),
            ("Ich habe gestern einen Kuchen gemacht.", "Ich habe einen Kuchen gestern gemacht.", False),
            ("Ich fahre mit dem Auto zur Arbeit.", "Ich fahre zur Arbeit mit dem Auto.", False),
            ("Wir gehen heute Abend ins Kino.", "Wir gehen ins Kino heute Abend.", False),
            # an indefinite or quantified object, the new information, may follow a direction or a
            # place; a definite one may not
            ("Ich nehme eine Flasche Wasser aus dem Kühlschrank.",
             "Ich nehme aus dem Kühlschrank eine Flasche Wasser.", True),
            ("Ich habe alle Freunde zur Party eingeladen.", "Ich habe zur Party alle Freunde eingeladen.", True),
            ("Ich lege das Buch auf den Tisch.", "Ich lege auf den Tisch das Buch.", False),
            ("Ich stelle die Flasche in den Kühlschrank.", "Ich stelle in den Kühlschrank die Flasche.", False),
            # a noun object without an article or with a definite one before an adverbial phrase,
            # with or without a verb after it
            ("Ich lerne seit einem Jahr Deutsch.", "Ich lerne Deutsch seit einem Jahr.", True),
            ("Die Männer spielen im Park Fußball.", "Die Männer spielen Fußball im Park.", True),
            ("Wir dürfen im Park Fußball spielen.", "Wir dürfen Fußball im Park spielen.", True),
            ("Wir haben am Abend Brot gegessen.", "Wir haben Brot am Abend gegessen.", True),
            # but not before a one-word adverb of time or frequency
            ("Er isst nie Fleisch.", "Er isst Fleisch nie.", False),
            # two adverbials: time before manner and place, a frequency before the time of day
            ("Ich stehe jeden Tag um sieben Uhr auf.", "Ich stehe um sieben Uhr jeden Tag auf.", False),
            ("Ich stehe jeden Tag um sieben Uhr auf.", "Um sieben Uhr stehe ich jeden Tag auf.", True),
            ("Wir kochen heute zusammen.", "Wir kochen zusammen heute.", False),
            ("Er wohnt seit zwei Jahren in Berlin.", "Er wohnt in Berlin seit zwei Jahren.", False),
            # one element in the front field: an adverbial of time, place, means or company
            ("Mein Kollege arbeitet in Frankfurt.", "In Frankfurt arbeitet mein Kollege.", True),
            ("Der Vater spielt mit den Kindern Fußball.", "Mit den Kindern spielt der Vater Fußball.", True),
            ("Die Mutter kauft Äpfel für die Kinder.", "Für die Kinder kauft die Mutter Äpfel.", True),
            ("Er wohnt seit zwei Jahren in Berlin.", "In Berlin wohnt er seit zwei Jahren.", True),
            ("Nach dem Essen trinken wir einen Kaffee.", "Wir trinken nach dem Essen einen Kaffee.", True),
            ("Vielleicht kommt er morgen.", "Er kommt vielleicht morgen.", True),
            # a duration in the front field, but not the length that dauern needs
            ("Wir mussten lange warten.", "Lange mussten wir warten.", True),
            ("Wir telefonieren stundenlang.", "Stundenlang telefonieren wir.", True),
            ("Wir sparen jahrelang für ein Haus.", "Jahrelang sparen wir für ein Haus.", True),
            ("Ich schlafe mindestens sieben Stunden.", "Mindestens sieben Stunden schlafe ich.", True),
            ("Die Vorbereitung dauert lange.", "Lange dauert die Vorbereitung.", False),
            # a sentence adverb of extent, certainty or negation in the front field, but not a word
            # that belongs to one phrase, the degree of an adjective or one that opens no clause
            ("Ich esse hauptsächlich Gemüse.", "Hauptsächlich esse ich Gemüse.", True),
            ("Ich mag besonders Äpfel.", "Besonders mag ich Äpfel.", True),
            ("Die Arbeit ist teilweise fertig.", "Teilweise ist die Arbeit fertig.", True),
            ("Das ist keineswegs einfach.", "Keineswegs ist das einfach.", True),
            ("Er kommt bestimmt.", "Bestimmt kommt er.", True),
            ("Er ist sozusagen mein Chef.", "Sozusagen ist er mein Chef.", False),
            ("Die Musik ist wirklich laut.", "Wirklich ist die Musik laut.", False),
            ("Ich bin nämlich krank.", "Nämlich bin ich krank.", False),
            # an object, a prepositional object or a direction in front as a topic, with an element
            # left behind that takes the stress
            ("Ich trinke gern warme Milch.", "Warme Milch trinke ich gern.", True),
            ("Ich fahre mit dem Bus zum Flughafen.", "Zum Flughafen fahre ich mit dem Bus.", True),
            ("Ich lerne seit einem Jahr Deutsch.", "Deutsch lerne ich seit einem Jahr.", True),
            ("Die Männer spielen im Park Fußball.", "Fußball spielen die Männer im Park.", True),
            ("Wir dürfen im Park Fußball spielen.", "Fußball dürfen wir im Park spielen.", True),
            ("Ich habe meiner Mutter ein Geschenk gekauft.", "Meiner Mutter habe ich ein Geschenk gekauft.", True),
            ("Wir denken oft an dich.", "An dich denken wir oft.", True),
            ("Er hat den Brief nicht geschrieben.", "Den Brief hat er nicht geschrieben.", True),
            # but not with only the subject, a pronoun or a sentence adverb left behind, not an
            # object with ein or kein, not the noun of Geburtstag haben, not a manner adverb
            ("Wir sind zum Flughafen gefahren.", "Zum Flughafen sind wir gefahren.", False),
            ("Ich lade dich zum Essen ein.", "Zum Essen lade ich dich ein.", False),
            ("Hoffentlich bestehst du die Prüfung.", "Die Prüfung bestehst du hoffentlich.", False),
            ("Ich habe gestern einen Kuchen gemacht.", "Einen Kuchen habe ich gestern gemacht.", False),
            ("Meine Schwester hatte gestern Geburtstag.", "Geburtstag hatte meine Schwester gestern.", False),
            ("Der Mann trinkt einen Kaffee.", "Einen Kaffee trinkt der Mann.", False),
            ("Ich helfe meiner Mutter.", "Meiner Mutter helfe ich.", False),
            ("Ich gehe zum Arzt.", "Zum Arzt gehe ich.", False),
            ("Der Kuchen schmeckt gut.", "Gut schmeckt der Kuchen.", False),
            ("Die Reise wird zwei Wochen dauern.", "Zwei Wochen wird die Reise dauern.", False),
            # a particle stays with the word it belongs to
            ("Der Zug kommt erst um neun Uhr.", "Erst kommt der Zug um neun Uhr.", False),
            ("Ich putze meine Zähne zweimal am Tag.", "Am Tag putze ich meine Zähne zweimal.", False),
            # pronouns before nouns
            ("Meine Mutter weckt mich um sechs Uhr.", "Um sechs Uhr weckt mich meine Mutter.", True),
            # orders the rules never give: two elements before the verb, the verb not second,
            # a dative noun after an accusative noun, a pronoun after a noun object
            ("Ich trinke jeden Morgen einen Kaffee.", "Jeden Morgen einen Kaffee trinke ich.", False),
            ("Ich trinke jeden Morgen einen Kaffee.", "Jeden Morgen ich trinke einen Kaffee.", False),
            ("Ich habe meiner Mutter ein Geschenk gekauft.", "Ich habe ein Geschenk meiner Mutter gekauft.", False),
            ("Ich habe ihn im Supermarkt getroffen.", "Ich habe im Supermarkt ihn getroffen.", False),
        ]
        for stored, order, right in table:
            with self.subTest(order=order):
                self.assertIn(stored, texts.values())
                self.assertEqual((stored, order) in accepted, right)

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
                            "  - Um sieben Uhr stehe ich jeden Tag auf.\n"
                            "Ich stehe nie auf.\n"
                            "  = Nie stehe ich auf.\n", encoding="utf-8")
            out, problems = orders.accepted_orders(rows, orders.read_list(path))
        # a refused order makes no row; only the accepted one does
        self.assertEqual(out, [{"cumle_id": 7, "sira": 1, "dizilis": [2, 3, 1, 0, 4, 5, 6, 7, 8],
                                "cumle": "Jeden Tag stehe ich um sieben Uhr auf."}])
        self.assertEqual(len(problems), 4, problems)
        self.assertIn("sentence_orders.txt:4: 'Jeden Tag stehe ich um sieben Uhr auf.' listed twice", problems[0])
        self.assertIn("sentence_orders.txt:5:", problems[1])
        self.assertIn("does not keep the finite verb second", problems[1])
        self.assertIn("sentence_orders.txt:8: no sentence 'Ich stehe nie auf.'", problems[2])
        # a candidate of the rules that nobody reviewed
        self.assertIn("'Ich stehe um sieben Uhr jeden Tag auf.' of 'Ich stehe jeden Tag um sieben Uhr auf.' "
                      "is not reviewed", problems[3])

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
