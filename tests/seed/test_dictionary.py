"""The dictionary generator: which FreeDict senses a learner sees and in which order, on a small
fixture in the dictd format of Debian's FreeDict packages, and the rules of the built entries."""

import gzip
import json
import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "backend" / "seed" / "dictionary"))
import generate_dictionary as gd  # noqa: E402

# German-English entries in the layout of freedict-deu-eng (Ding), under their index words.
ENG = {
    "kommen": [
        "kommen /kˈɔmən/ <v>\n [ugs.] have an orgasm <v>, cum <v> [slang]\n see: {Orgasmus}\n",
        "kommen /kˈɔmən/ <v, intr>\n [school] be tested <v>, be asked <v>\n"
        "      \"an die Reihe kommend\"  - being tested\n",
        "kommen /kˈɔmən/ <v, intr>\ncome <v>\n      \"er ist gekommen\"  - he has come\n"
        "      \"Woher kommst du?\"  - Where do you come from?\n see: {ich komme}, {du kommst}, {er kommt}\n",
    ],
    "als": [
        "amyotrophische Lateralsklerose /ˌɑmyːɔtɾˈoːfɪʃə/ (ALS /ˈals/) <fem, n, sg>\n"
        "amyotrophic lateral sclerosis <n>ALS,  /ˈals/ , motor neurone disease <n>MND\n",
        "als /ˈals/ <conj>\nthan <conj>\n      \"besser als nichts\"  - better than nothing\n",
        "als /ˈals/ <conj>\nwhen <conj>\n",
    ],
    "drosseln": [
        "Drosseln /dɾˈɔsəln/ <pl>\n [ornith.] thrushes\n",
        "drosseln /dɾˈɔsəln/ <v>\nthrottle <v>\n",
    ],
    "herr": [
        "Herr /hˈɛɾ/ (Hr. /hˌɑːˈɛɾ/) <masc, n, sg>\nMister <n>, Mr <n> [Br.] , Mr. <n> [Am.] , MR. <n>\n"
        "      \"Herr Sowieso\"  - Mr What's-his-name\n",
        "Herr /hˈɛɾ/ <masc, n, sg>\n [hist.] liege lord <n> [archaic]\n",
        "Herr /hˈɛɾ/ <masc, n, sg>\ngentleman <n>\n",
    ],
    "regnen": [
        "regnen /rˈɛɡnən/ <v, intr>\n [meteo.] rain <v>\n      \"in Strömen regnen\"  - piss\n",
    ],
    "straße": [
        "Straße /ʃtɾˈɑːsə/ <fem, n, sg>\nstreet <n> St, road <n> Rd\n",
    ],
    "regen": [
        "Regen /rˈeːɡən/ <masc, n, sg>\nrain <n>\n",
        "regen /rˈeːɡən/ <v>\nmove <v>\n",
    ],
    "gut": [
        "gut /ɡˈuːt/ <adj>\ngood <adj>\n",
        "Gut /ɡˈuːt/ <neut, n, sg>\nestate <n>\n",
    ],
    "machen": ["machen /mˈaxən/ <v>\nmake <v>\n"],
    "essen": [
        "essen /ˈɛsən/ <v>\neat <v>\n",
        "Essen /ˈɛsən/ <neut, n, sg>\nfood <n>\n",
    ],
    # plural forms entered as headwords of their own, referring to their singular
    "tasche": ["Tasche /tˈaʃə/ <fem, n, sg>\nbag <n>\n see: {Taschen}\n"],
    "taschen": ["Taschen /tˈaʃən/ <pl>\nbags\n see: {Tasche}, {Beutel}\n"],
    "rand": ["Rand /rˈant/ <masc, n, sg>\nedge <n>\n see: {Ränder}\n"],
    "ränder": ["Ränder /rˈɛndɜ/ <pl>\nedges\n see: {Rand}\n"],
    "kerl": ["Kerl /kˈɛɾl/ <masc, n, sg>\nguy <n>\n"],
    # only used in the plural: no plural of another word
    "leute": ["Leute /lˈɔøtə/ <pl>\npeople\n see: {Kerl}\n"],
    "interessant": ["interessant /ˌɪntərɛsˈant/ <adj>\ninteresting <adj>\n"],
    "stöbern": ["stöbern /ʃtˈøːbɜn/ <v>\nrummage <v>\n"],
    "hetzen": ["hetzen /hˈɛtsən/ <v>\nrush <v>\n"],
    # one neuter entry of a special field, more masculine ones
    "sockel": ["Sockel /zˈɔkəl/ <neut, n, sg>\n [constr.] socle <n>\n",
               "Sockel /zˈɔkəl/ <masc, n, sg>\nbase <n>\n",
               "Sockel /zˈɔkəl/ <masc, n, sg>\npedestal <n>\n"],
    # two genders: the one with the examples weighs more than two without
    "junge": ["Junge /jˈʊŋə/ <neut, n, sg>\n [zool.] cub <n>\n",
              "Junge /jˈʊŋə/ <neut, n, sg>\n [zool.] whelp <n>\n",
              "Junge /jˈʊŋə/ <masc, n, sg>\nboy <n>\n      \"ein kleiner Junge\"  - a little boy\n"],
    "verstimmt": ["verstimmt /fɛɾʃtˈɪmt/ <adj>\nupset <adj>\n"],
    "zählen": ["zählen /tsˈɛːlən/ <v>\ncount <v>\n"],
    "unheilvoll": ["unheilvoll /ˈʊnhaɪlfɔl/ <adv>\nominuosly <adv>, ominously <adv>, balefully <adv>\n"],
    # the spelling before 1996, labelled "[alt]", with an example in it
    "bißchen": ["bißchen /bˈiːsçən/ <adv>\n [alt] a bit <adv>, a little <adv>\n"],
    "dass": ["dass /dˈas/ <conj>\nthat <conj>\n      \"vermuten, daß …\"  - figure that …\n"],
    "maße": ["Maße /mˈaːsə/ <pl>\ndimensions\n see: {Maß}\n"],
    "maß": ["Maß /mˈaːs/ <neut, n, sg>\nmeasure <n>\n"],
    # nouns used only in the plural
    "eltern": ["Eltern /ˈɛltɜn/ <pl, n>\nparents <n>\n      \"Teenager-Eltern\"  - teenage parents\n"],
    "jeans": ["Jeans /dʒˈiːnz/ <pl, n>\njeans <n>, denims <n>\n"],
    # words of more than plain letters; the index leaves out the hyphen (email: E-Mail, Email)
    "email": ["E-Mail /ˈeːmeɪl/ <fem, n, sg>\ne-mail <n>, email <n>\n",
              "Email /ˈiːmeɪl/ <neut, n, sg>\nenamel <n>\n"],
    "café": ["Café /kafˈeː/ <neut, n, sg>\ncafé <n>, coffee house <n>\n"],
}
# German-Turkish entries (Ferheng): no part of speech, one translation each.
TUR = {
    "drosseln": ["drosseln /dɾˈɔsəln/\nardıçkuşu\n", "drosseln /dɾˈɔsəln/\nsıkıştırmak\n"],
    "kommen": ["kommen /kˈɔmən/\ngelmek\n"],
    "regen": ["Regen /rˈeːɡən/ <m>\nyağmur\n", "Regen /rˈeːɡən/\nkımıldamak\n"],
    "essen": ["Essen /ˈɛsən/ <n>\nyemek\n"],
    "gut": ["gut /ɡˈuːt/\niyi\n", "gut /ɡˈuːt/\nmal\n"],
    "machen": ["machen /mˈaxən/\netmek\n", "machen /mˈaxən/\nyapmak\n", "machen /mˈaxən/\nyapmak\n",
               "machen /mˈaxən/\nneden olmak  Zararı yok!\n"],
    # plural forms as headwords, with a gender or without
    "taschen": ["Taschen /tˈaʃən/\ncep\n", "Taschen /tˈaʃən/\nçanta\n"],
    "tasche": ["Tasche /tˈaʃə/ <f>\ncep\n", "Tasche /tˈaʃə/ <f>\nçanta\n"],
    "ränder": ["Ränder /rˈɛndɜ/ <m, pl>\nkenar\n"],
    # an adjective and verbs written with a capital letter and no gender
    "interessant": ["Interessant /ˌɪntərɛsˈant/\nilginç\n"],
    "stöbern": ["Stöbern /ʃtˈøːbɜn/\naraştırmak\n"],
    "hetzen": ["Hetzen /hˈɛtsən/\nacele\n"],
    # "<m, pl>" for a noun whose plural is the singular
    "sockel": ["Sockel /zˈɔkəl/ <m, pl>\nkaide\n"],
    "junge": ["Junge /jˈʊŋə/ <m>\noğlan\n"],
    # a gender on one entry of the word is the gender of all
    "polizei": ["Polizei /pˌoːliːtsˈaɪ/\nemniyet\n", "Polizei /pˌoːliːtsˈaɪ/ <f>\npolis\n"],
    # misspellings, a field label left in, German left in
    "stütze": ["Stütze /ʃtˈʏtsə/ <f>\ndastek\n", "Stütze /ʃtˈʏtsə/ <f>\ndestek\n"],
    "laden": ["Laden /lˈɑːdən/ <m>\ndükkân\n", "Laden /lˈɑːdən/ <m>\ndükkän\n"],
    "verstimmt": ["verstimmt /fɛɾʃtˈɪmt/\nmüz akordu bozulmuş\n"],
    "zählen": ["zählen /tsˈɛːlən/\nzählen zu arasında sayılmak\n", "zählen /tsˈɛːlən/\nsaymak\n"],
    # the spelling before 1996 beside today's: one entry
    "nuß": ["Nuß /nˈʊs/ <f>\nceviz\n"],
    "nuss": ["Nuss /nˈʊs/ <f>\nfındık\n"],
    "daß": ["daß /dˈas/\n-diği\n"],
    "bißchen": ["bißchen /bˈiːsçən/\nbiraz\n"],
    "eltern": ["Eltern /ˈɛltɜn/ <pl>\nana-baba\n"],
    "jeans": ["Jeans /dʒˈiːnz/\nblucin\n"],
    "café": ["Café /kafˈeː/ <n>\nkahve\n", "Café /kafˈeː/ <n>\npastane\n"],
}


def write_dictd(folder, name, entries):
    data, index = b"", []
    for word in sorted(entries):
        for text in entries[word]:
            raw = text.encode("utf-8")
            index.append(f"{word}\t{b64(len(data))}\t{b64(len(raw))}")
            data += raw
    (folder / f"{name}.index").write_text("\n".join(index) + "\n", encoding="utf-8")
    with gzip.open(folder / f"{name}.dict.dz", "wb") as f:
        f.write(data)


def b64(n):
    digits = gd.B64
    out = ""
    while True:
        out = digits[n % 64] + out
        n //= 64
        if n == 0:
            return out


CONTENT = {"words": [
    {"AlmancaKelime": "kommen", "KelimeTuru": "VERB", "anlam": {l: ("to come" if l == "en" else "gelmek")
                                                                for l in gd.LANGS}},
    {"AlmancaKelime": "Regen", "KelimeTuru": "NOUN", "KelimeArtikel": "der",
     "anlam": {l: ("rain" if l == "en" else "yağmur") for l in gd.LANGS}},
]}


class Dictionary(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        folder = Path(cls.tmp.name)
        write_dictd(folder, "freedict-deu-eng", ENG)
        write_dictd(folder, "freedict-deu-tur", TUR)
        reviewed = folder / "reviewed"
        reviewed.mkdir()
        (reviewed / "en.txt").write_text("# checked\nherr-noun | ok\n", encoding="utf-8")
        cls.entries, _ = gd.build(CONTENT, folder, reviewed, least=1)
        cls.reviewed = reviewed

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_english_entries(self):
        en = self.entries["en"]
        # entry key: its value as a learner reads it
        table = {
            # the project's meaning first; the vulgar sense is gone; the core sense (most examples
            # and references) before one of a special field
            "kommen-verb": "**to come**\nbe tested, be asked\n*er ist gekommen* – he has come",
            # the abbreviation ALS of another headword is not an entry of als
            "als-conj": "**than**, when\n*besser als nichts* – better than nothing",
            # the plural form Drosseln is not a sense of the verb, nor an entry of its own
            "drosseln-verb": "**throttle**",
            # abbreviations and archaic senses left out
            "herr-noun": "**Mister**, gentleman\n_der Herr_\n*Herr Sowieso* – Mr What's-his-name",
            # an offensive example is not shown
            "regnen-verb": "**rain**",
            # abbreviations after a word ("street St") go
            "straße-noun": "**street**, road\n_die Straße_",
            # nouns and other words of the same letters are two entries
            "gut-adj": "**good**",
            "gut-noun": "**estate**\n_das Gut_",
        }
        for key, value in table.items():
            with self.subTest(key=key):
                self.assertEqual(en.get(key), value)
        self.assertNotIn("als-noun", en)
        self.assertNotIn("drosseln-noun", en)

    def test_turkish_entries(self):
        tr = self.entries["tr"]
        table = {
            # a verb keeps its Turkish infinitives only: the bird (Drosseln) is not a sense of drosseln
            "drosseln-verb": "**sıkıştırmak**",
            "kommen-verb": "**gelmek**",
            # a translation given twice comes first; an example glued to a translation is cut off
            "machen-verb": "**yapmak**, etmek, neden olmak",
            # an infinitive under a noun belongs to the verb, unless the noun has nothing else
            "regen-noun": "**yağmur**\n_der Regen_",
            "essen-noun": "**yemek**\n_das Essen_",
            # an adjective takes no noun's sense it cannot be told from
            "gut-adj": "**iyi**, mal",
        }
        for key, value in table.items():
            with self.subTest(key=key):
                self.assertEqual(tr.get(key), value)

    def test_plural_forms_and_words_filed_as_nouns(self):
        # entry key: its value, or None where the entry must not exist
        table = {
            ("tr", "taschen-noun"): None,       # a plural form without a gender
            ("tr", "tasche-noun"): "**cep**, çanta\n_die Tasche_",
            ("tr", "ränder-noun"): None,        # a plural form with the gender of its singular
            ("en", "taschen-noun"): None,
            ("tr", "interessant-noun"): None,   # an adjective with a capital letter
            ("tr", "interessant-adj"): "**ilginç**",
            ("tr", "stöbern-noun"): None,       # a verb with a capital letter
            ("tr", "stöbern-verb"): "**araştırmak**",
            ("tr", "hetzen-noun"): None,        # a verb's noun sense with no gender: nothing to file
            ("tr", "hetzen-verb"): None,
            ("tr", "polizei-noun"): "**emniyet**, polis\n_die Polizei_",
            # genders: the weight of the English entries, not the first one, nor the Turkish tag
            ("tr", "sockel-noun"): "**kaide**\n_der Sockel_",
            ("en", "sockel-noun"): "**base**, pedestal, socle\n_der Sockel_",
            ("tr", "junge-noun"): "**oğlan**\n_der Junge_",
            ("en", "junge-noun"): "**boy**, cub, whelp\n_der Junge_\n*ein kleiner Junge* – a little boy",
            # misspellings mended, a spelling given twice shown once, labels and German left out
            ("tr", "stütze-noun"): "**destek**\n_die Stütze_",
            ("tr", "laden-noun"): "**dükkân**\n_der Laden_",
            ("tr", "verstimmt-adj"): "**akordu bozulmuş**",
            ("tr", "zählen-verb"): "**saymak**",
            ("en", "unheilvoll-adv"): "**ominously**, balefully",
        }
        for (lang, key), value in table.items():
            with self.subTest(lang=lang, key=key):
                self.assertEqual(self.entries[lang].get(key), value)

    def test_headwords_and_examples_in_todays_spelling(self):
        # (language, key): its value, or None where there is no such entry
        table = {
            ("tr", "dass-conj"): "**-diği**", ("tr", "daß-conj"): None,
            ("tr", "bisschen-adv"): "**biraz**", ("tr", "bißchen-adv"): None,
            # both spellings: one entry, today's senses first
            ("tr", "nuss-noun"): "**fındık**, ceviz\n_die Nuss_", ("tr", "nuß-noun"): None,
            # "[alt]" marked the old spelling, not an archaic word; the example respelled
            ("en", "bisschen-adv"): "**a bit**, a little",
            ("en", "dass-conj"): "**that**\n*vermuten, dass …* – figure that …",
            # Straße and Maß keep their ß
            ("en", "straße-noun"): "**street**, road\n_die Straße_", ("en", "maß-noun"): "**measure**\n_das Maß_",
        }
        for (lang, key), value in table.items():
            with self.subTest(lang=lang, key=key):
                self.assertEqual(self.entries[lang].get(key), value)
        spelling = gd.Spelling()
        self.assertEqual(gd.today_spelling({"daß", "Schluß", "Rußland", "Mißverständnis", "Straße", "Maße", "Buße",
                                            "rußen", "Fuß", "Schlußstraße"}, spelling),
                         {"daß": "dass", "schluß": "schluss", "rußland": "russland",
                          "mißverständnis": "missverständnis", "schlußstraße": "schlussstraße"})

    def test_nouns_used_only_in_the_plural_and_words_of_more_than_plain_letters(self):
        # (language, key): its value, or None where there is no such entry
        table = {
            ("en", "eltern-noun"): "**parents**\n_die Eltern (plural)_\n*Teenager-Eltern* – teenage parents",
            ("tr", "eltern-noun"): "**ana-baba**\n_die Eltern (çoğul)_",
            ("en", "jeans-noun"): "**jeans**, denims\n_die Jeans (plural)_",
            ("tr", "jeans-noun"): "**blucin**\n_die Jeans (çoğul)_",
            # a plural form of another noun stays out
            ("en", "taschen-noun"): None, ("tr", "taschen-noun"): None,
            ("en", "e-mail-noun"): "**e-mail**, email\n_die E-Mail_",
            ("en", "email-noun"): "**enamel**\n_das Email_",
            ("en", "café-noun"): "**café**, coffee house\n_das Café_",
            ("tr", "café-noun"): "**kahve**, pastane\n_das Café_",
        }
        for (lang, key), value in table.items():
            with self.subTest(lang=lang, key=key):
                self.assertEqual(self.entries[lang].get(key), value)

    def test_plural_guesses(self):
        table = [("tasche", "taschen", True), ("platz", "plätze", True), ("rand", "ränder", True),
                 ("ergebnis", "ergebnisse", True), ("zentrum", "zentren", True), ("auto", "autos", True),
                 ("lehrerin", "lehrerinnen", True), ("haus", "häuser", True),
                 ("kerl", "leute", False), ("kost", "kosten", True), ("rand", "rand", False)]
        for singular, form, plural in table:
            with self.subTest(singular=singular, form=form):
                self.assertEqual(form in gd.plural_guesses(singular), plural)
        # Kosten is a regular plural form of Kost, but the dictionary refers it to no Kost: not a plural
        plurals = gd.english_knowledge({"kosten": ["Kosten /kˈɔstən/ <pl>\ncosts\n see: {Gebühr}\n"],
                                        "kost": ["Kost /kˈɔst/ <fem, n, sg>\nfood <n>\n"],
                                        "gebühr": ["Gebühr /ɡəbˈyːɐ/ <fem, n, sg>\nfee <n>\n"]})["plurals"]
        self.assertEqual(plurals, {})

    def test_every_language_has_the_project_meanings_first(self):
        for lang in gd.LANGS:
            with self.subTest(lang=lang):
                self.assertTrue(self.entries[lang]["kommen-verb"].startswith("**gelmek**" if lang != "en" else "**to come**"))
        self.assertEqual(gd.problems_of(self.entries, CONTENT, self.reviewed), [])

    def test_the_rules_of_the_built_entries(self):
        broken = {lang: dict(values) for lang, values in self.entries.items()}
        broken["en"]["kommen-verb"] = "**come**\nto come"
        broken["tr"]["drosseln-verb"] = "**sıkıştırmak**, ardıçkuşu"
        broken["de"]["leer-adj"] = "_die Leere_"
        del broken["en"]["herr-noun"]
        self.assertEqual(gd.problems_of(broken, CONTENT, self.reviewed), [
            "tr: drosseln-verb has senses that are not verbs: ardıçkuşu",
            "en: kommen-verb does not begin with the project's meaning 'to come'",
            "en: the reviewed entry herr-noun is not in the dictionary",
            "de: leer-adj has no meaning",
        ])

    def test_nouns_without_article_and_plural_headwords_are_problems(self):
        content = {"words": CONTENT["words"] + [
            {"AlmancaKelime": "Haus", "KelimeTuru": "NOUN", "KelimeArtikel": "das", "anlam": {"en": "house"},
             "HalKat_v3_Kompakt": '{"f":{"Haus":[{"c":0,"g":2,"n":0}],"Häuser":[{"c":0,"g":2,"n":1}],'
                                  '"Häusern":[{"c":2,"g":2,"n":1}]}}'}]}
        english = {"plurals": {"taschen": "tasche"}, "articles": {"reisen": "das"}}
        # a broken entry: the problem it is
        table = [
            (("tr", "interessant-noun", "**ilginç**"), "tr: the noun interessant-noun has no article"),
            (("tr", "taschen-noun", "**cep**\n_die Taschen_"), "tr: taschen-noun is the plural of tasche, not a headword"),
            (("en", "häuser-noun", "**houses**\n_die Häuser_"), "en: häuser-noun is the plural of haus, not a headword"),
            (("en", "häusern-noun", "**houses**\n_die Häusern_"), None),  # a dative, not a headword anyway
            (("en", "reisen-noun", "**travelling**\n_das Reisen_"), None),  # a noun of its own too
            (("en", "haus-noun", "**house**\n_das Haus_"), None),
        ]
        for (lang, key, value), problem in table:
            with self.subTest(key=key):
                broken = {l: {} for l in gd.LANGS}
                broken[lang][key] = value
                found = [p for p in gd.problems_of(broken, content, self.reviewed, english, counts={})
                         if key in p.split(":")[1]]
                self.assertEqual(found, [problem] if problem else [])

    def test_the_content_genders_and_meanings_checks(self):
        content = {"words": [], "sentences": [{"CumleYapi": json.dumps([["Bus", 1, "Bus", "N", "", "sb"]])}]}
        english = {"plurals": {"gerüste": "gerüst"}, "articles": {"meißel": "der", "bus": "der"}}
        # a built entry (or None: no entry): the problem it is, of those the new checks find
        table = [
            (("tr", "haus-noun", "**ev**\n_das Haus_"), "tr: the content's word bus-noun has no entry"),
            (("tr", "gerüste-noun", "**iskele**\n_das Gerüste_"), "tr: gerüste-noun is the plural of gerüst, not a headword"),
            (("tr", "meißel-noun", "**keski**\n_das Meißel_"), "tr: meißel-noun has the article das, its sources give der"),
            (("tr", "ursache-noun", "**neden Keine Ursache! Bir şey değil!**\n_die Ursache_"),
             "tr: ursache-noun has words that are no tr in its meaning: Keine, Ursache"),
            (("tr", "revier-noun", "**a bölge**\n_das Revier_"), "tr: revier-noun has words that are no tr in its meaning: a"),
            (("tr", "senke-noun", "**çöküWü**\n_die Senke_"), "tr: senke-noun has words that are no tr in its meaning: çöküWü"),
            (("tr", "eindringlich-adj", "**güçiü**"), "tr: eindringlich-adj has words that are no tr in its meaning: güçiü"),
            (("en", "wortspiel-noun", "**pun**\n_das Wortspiel_\n*Das ist ein Wortspiel.* – das ist a pun"),
             "en: wortspiel-noun has words that are no en in its meaning: das, ist"),
            # the spelling before 1996 as a headword or in an example
            (("tr", "daß-conj", "**ki**"), "tr: daß-conj is spelt as before 1996, today dass"),
            (("tr", "nuß-noun", "**ceviz**\n_die Nuß_"), "tr: nuß-noun is spelt as before 1996, today nuss"),
            (("en", "vermuten-verb", "**suppose**\n*vermuten, daß er kommt* – suppose that he comes"),
             "en: vermuten-verb has an example spelt as before 1996: daß"),
            (("tr", "straße-noun", "**cadde**\n_die Straße_"), None),
            (("tr", "maße-noun", "**ölçüler**\n_die Maße_"), None),
            # sound entries: a suffix, a German example, Turkish "o"
            (("tr", "an-prep", "**-e, -a**, o\n*an der Wand* – duvarda"), None),
            (("en", "bus-noun", "**bus**\n_der Bus_\n*mit dem Bus* – by bus"), None),
        ]
        for (lang, key, value), problem in table:
            with self.subTest(key=key):
                broken = {"tr": {"bus-noun": "**otobüs**\n_der Bus_"}, "en": {"bus-noun": "**bus**\n_der Bus_"}}
                if key != "haus-noun":
                    broken[lang][key] = value
                else:
                    del broken[lang]["bus-noun"]
                found = [p for p in gd.problems_of(broken, content, self.reviewed, english) if "reviewed entry" not in p]
                self.assertEqual(found, [problem] if problem else [])

    def test_a_content_word_of_any_letters_and_a_plural_noun_need_their_entries(self):
        content = {"words": [], "sentences": [{"CumleYapi": json.dumps([["E-Mail", 1, "E-Mail", "N", "", "sb"]])}]}
        english = {"pluralia": {"eltern"}}
        good = {"tr": {"e-mail-noun": "**e-posta**\n_die E-Mail_", "eltern-noun": "**anne baba**\n_die Eltern (çoğul)_"},
                "en": {"e-mail-noun": "**e-mail**\n_die E-Mail_", "eltern-noun": "**parents**\n_die Eltern (plural)_"}}
        # what the Turkish entries lack or show: the problem found
        table = [
            ({"e-mail-noun": None}, "tr: the content's word e-mail-noun has no entry"),
            ({"eltern-noun": None}, "tr: the noun eltern-noun, used only in the plural, has no entry"),
            ({"eltern-noun": "**anne baba**\n_die Eltern_"}, "tr: eltern-noun is not shown as a plural"),
            ({}, None),
        ]
        for change, problem in table:
            with self.subTest(change=change):
                broken = {lang: dict(values) for lang, values in good.items()}
                for key, value in change.items():
                    if value is None:
                        del broken["tr"][key]
                    else:
                        broken["tr"][key] = value
                found = gd.problems_of(broken, content, self.reviewed, english)
                self.assertEqual([p for p in found if "reviewed entry" not in p], [problem] if problem else [])

    def test_genders_by_the_vote_of_every_source(self):
        many = {f"freedict-deu-{x}": {"das"} for x in ("bul", "fin", "fra", "ind", "pol", "rus", "spa", "swe")}
        # word: (its sources' genders, made from an infinitive), the article decided ("" : disputed)
        table = {
            "pedal": ({**many, "freedict-deu-eng": {"das", "der"}, "freedict-deu-tur": {"der"},
                       "trans-de-en": {"das", "der"}}, False, "das"),
            "püree": ({"freedict-deu-bul": {"das"}, "freedict-deu-fra": {"das"}, "freedict-deu-rus": {"das"},
                       "freedict-deu-eng": {"der"}, "freedict-deu-tur": {"der"}, "trans-de-en": {"der"}}, False, ""),
            "kiefer": ({**{k: {"die"} for k in many}, "freedict-deu-eng": {"das", "der"},
                        "trans-de-en": {"das", "der"}}, False, "die"),
            # a noun made from an infinitive is neuter, unless most sources know another gender well
            "abstauben": ({"freedict-deu-eng": {"der"}, "trans-de-en": {"der"}}, True, "das"),
            "knacken": ({"freedict-deu-eng": {"das", "der"}, "trans-de-en": {"der"}}, True, "das"),
            "rasen": ({**{k: {"der"} for k in many}, "freedict-deu-eng": {"das", "der"},
                       "trans-de-en": {"das", "der"}}, True, "der"),
            "erlassen": ({"freedict-deu-eng": {"die"}, "trans-de-en": {"die"}}, True, "das"),
        }
        for word, (votes, infinitive, article) in table.items():
            with self.subTest(word=word):
                self.assertEqual(gd.gender_by_vote(word, {word: votes}, infinitive)[0], article)
        # a reviewed line settles a dispute; without one the word is disputed
        votes = {"püree": table["püree"][0], "zaziki": {"freedict-deu-eng": {"das"}, "trans-de-en": {"der"}},
                 "pedal": table["pedal"][0]}
        english = gd.knowledge({}, gd.read_lexicon(None), {}, votes)
        self.assertEqual((english["articles"]["püree"], english["articles"]["pedal"]), ("das", "das"))
        self.assertNotIn("püree", english["disputed"])
        del gd.GENDER_REVIEWED["zaziki"]
        try:
            english = gd.knowledge({}, gd.read_lexicon(None), {}, votes)
        finally:
            gd.GENDER_REVIEWED["zaziki"] = ("das", "test")
        self.assertEqual(english["disputed"], {"zaziki": {"das": 1, "der": 1}})
        # the check: an article the sources outvote, a dispute no line settles
        table = [
            (("tr", "pedal-noun", "**pedal**\n_der Pedal_"), "tr: pedal-noun has the article der, its sources give das"),
            (("en", "zaziki-noun", "**tzatziki**\n_das Zaziki_"),
             "en: the sources disagree on the gender of zaziki-noun (das 1, der 1), and no line of GENDER_REVIEWED settles it"),
            (("tr", "pedal-noun", "**pedal**\n_das Pedal_"), None),
        ]
        for (lang, key, value), problem in table:
            with self.subTest(key=key, value=value):
                found = gd.problems_of({lang: {key: value}}, {"words": []}, self.reviewed, english, counts={})
                self.assertEqual([p for p in found if key in p], [problem] if problem else [])

    def test_labels_and_misread_letters_in_meanings(self):
        # a meaning: the problem the check finds, or None
        table = [
            (("tr", "haar-noun", "**kd saç**\n_das Haar_"), "tr: haar-noun has words that are no tr in its meaning: kd"),
            (("tr", "klo-noun", "**tuvalet**, hek kangren\n_das Klo_"), "tr: klo-noun has words that are no tr in its meaning: hek"),
            (("tr", "aufnahmeprüfung-noun", "**giriş srnavr**\n_die Aufnahmeprüfung_"),
             "tr: aufnahmeprüfung-noun has words that are no tr in its meaning: srnavr"),
            (("tr", "gitter-noun", "**yzgara**\n_das Gitter_"), "tr: gitter-noun has words that are no tr in its meaning: yzgara"),
            (("en", "feist-adj", "**fett**, plump"), "en: feist-adj has words that are no en in its meaning: fett"),
            (("en", "hieratisch-adj", "**priesterlich**"), "en: hieratisch-adj has words that are no en in its meaning: priesterlich"),
            # listed words the spell-checker does not know, a prefix before a hyphen
            (("tr", "eisberg-noun", "**buzdağı**\n_der Eisberg_"), None),
            (("tr", "e-mail-noun", "**e-posta**\n_die E-Mail_"), None),
            (("en", "kindergarten-noun", "**kindergarten**, nursery school\n_der Kindergarten_"), None),
        ]
        for (lang, key, value), problem in table:
            with self.subTest(key=key):
                found = gd.problems_of({lang: {key: value}}, {"words": []}, self.reviewed, {}, counts={})
                self.assertEqual([p for p in found if key in p], [problem] if problem else [])
        # the generator mends the misread letters and drops the labels
        for term, mended in [("kd iğrenç", "iğrenç"), ("giriş srnavr", "giriş sınavı"), ("sp sağ iç", "sağ iç"),
                             ("ma turnuva", "turnuva"), ("yrza tecavüz", "ırza tecavüz"), ("İskoçıa", "İskoçya")]:
            with self.subTest(term=term):
                self.assertEqual(gd.respell(term, gd.TURKISH_SPELLING), mended)

    def test_the_lexicon_gives_genders_and_plurals(self):
        path = Path(self.tmp.name) / "de-en"
        path.write_text("# Version :: test\n"
                        "Leiter {m}; Leiterin {f} (eines Bereichs) | Leiter {pl}; Leiterinnen {pl} :: head | heads\n"
                        "Leiter {f} (Aufstiegshilfe) | Leitern {pl} :: ladder | ladders\n"
                        "Bohrer {m}; Meißel {n} [techn.] | Bohrer {pl}; Meißel {pl} :: cutter | cutters\n"
                        "Meißel {m} (Werkzeug) | Meißel {pl} :: chisel | chisels\n"
                        "Korn {n} | Körner {pl} :: grain | grains\n"
                        "Einsortieren {n}; Einordnen {f} :: shelving\n"
                        "Rasen {m} [agr.] | Zierrasen {m} | den Rasen mähen :: lawn | ornamental lawn | mow the lawn\n"
                        "Rasen {n} :: rage\n", encoding="utf-8")
        lexicon = gd.read_lexicon(path)
        self.assertEqual(lexicon["genders"]["leiter"], {"der": 302, "die": 302})
        self.assertEqual(lexicon["plurals"], {"leitern": {"leiter"}, "leiterinnen": {"leiterin"}, "körner": {"korn"}})
        english = {"pos": {"einordnen": ["verb"], "rasen": ["verb"]}, "articles": {"meißel": "das"}}
        for word, article in [("meißel", "der"), ("einordnen", "das"), ("korn", "das"), ("schnitzel", "das"),
                              ("rasen", "der")]:
            with self.subTest(word=word):
                self.assertEqual(gd.noun_article(word, {}, lexicon, english), article)

    def test_reviewed_entries_replace_freedict(self):
        folder = Path(self.tmp.name) / "reviewed2"
        folder.mkdir(exist_ok=True)
        (folder / "en.txt").write_text("kommen-verb | arrive | Woher kommst du? – Where are you from?\n"
                                       "herr-noun | gentleman, sir\n"
                                       "regnen-verb | -\n", encoding="utf-8")
        entries, _ = gd.build(CONTENT, Path(self.tmp.name), folder, least=1)
        self.assertEqual(entries["en"]["kommen-verb"], "**to come**\narrive\n*Woher kommst du?* – Where are you from?")
        self.assertEqual(entries["en"]["herr-noun"], "**gentleman**, sir\n_der Herr_")
        self.assertNotIn("regnen-verb", entries["en"])
        (folder / "en.txt").write_text("kommen-verb | ok\nkommen-verb | -\n", encoding="utf-8")
        with self.assertRaises(ValueError):
            gd.build(CONTENT, Path(self.tmp.name), folder, least=1)

    def test_homographs_are_blocks_of_their_own(self):
        folder = Path(self.tmp.name) / "reviewed3"
        folder.mkdir(exist_ok=True)
        (folder / "homographs.txt").write_text("see | der | göl | lake\nsee | die | deniz | sea, ocean\n", encoding="utf-8")
        entries, _ = gd.build(CONTENT, Path(self.tmp.name), folder, least=1)
        self.assertEqual(entries["tr"]["see-noun"], "**göl**\n_der See_\n\n**deniz**\n_die See_")
        self.assertEqual(entries["en"]["see-noun"], "**lake**\n_der See_\n\n**sea**, ocean\n_die See_")
        self.assertNotIn("see-noun", entries["ar"])   # no source of Arabic meanings
        # a gender the lexicon does not know, an article that is no block's
        english = {"genders": {"see": {"der": 300, "die": 300}}}
        (folder / "homographs.txt").write_text("see | der | göl | lake\nsee | das | deniz | sea\n", encoding="utf-8")
        broken = {"tr": {"see-noun": "**göl**\n_der See_\n\n**deniz**\n_die See_"}}
        found = [p for p in gd.problems_of(broken, CONTENT, folder, english, counts={}) if "see" in p.lower()]
        self.assertEqual(found, ["homographs.txt: no source knows das See",
                                 "tr: see-noun has the article die, not one of homographs.txt"])

    def test_abbreviations(self):
        table = [("road Rd", "road"), ("medical doctor M.D.", "medical doctor"), ("apartment apt.", "apartment"),
                 ("president Pres.", "president"), ("Catholic Cath.", "Catholic"), ("boulevard Blvd", "boulevard"),
                 ("bed bug", "bed bug"), ("ice tea", "ice tea"), ("black book", "black book")]
        for term, kept in table:
            with self.subTest(term=term):
                self.assertEqual(gd._without_abbreviation(term), kept)
        for term, abbreviation in [("Mr", True), ("MR.", True), ("Dr.", True), ("I", False), ("God", False),
                                   ("house", False)]:
            with self.subTest(term=term):
                self.assertEqual(bool(gd.ABBREVIATION.fullmatch(term)), abbreviation)


GENERATED = ROOT / "backend" / "seed" / "generated" / "sozluk"


def shipped(lang):
    """{key: value} of the dictionary file the application loads for \\a lang."""
    with gzip.open(GENERATED / f"sozluk_{lang}.jsonl.gz", "rt", encoding="utf-8") as f:
        return {e["k"]: e["v"] for e in map(json.loads, f)}


class ShippedDictionary(unittest.TestCase):
    """The entries a teacher found wrong, as the application shows them."""

    @classmethod
    def setUpClass(cls):
        cls.entries = {lang: shipped(lang) for lang in ("tr", "en", "ar")}

    def test_entries_that_are_no_headwords_are_gone(self):
        table = {
            # plural forms
            "tr": ["taschen-noun", "plätze-noun", "ergebnisse-noun", "pläne-noun", "ringe-noun", "ränder-noun",
                   "spülen-noun",
                   # adjectives and verbs filed as nouns
                   "interessant-noun", "intensiv-noun", "charmant-noun", "schwerwiegend-noun",
                   "stöbern-noun", "hetzen-noun", "pflegen-noun",
                   # old spellings
                   "greulich-adj", "rauh-adj", "steckenbleiben-verb", "as-noun"],
            "en": ["alt-adv",
                   # plural forms with invented articles
                   "gerüste-noun", "gräber-noun", "noten-noun", "modelle-noun", "reste-noun"],
        }
        table["tr"] += ["gerüste-noun", "körner-noun", "gräber-noun", "noten-noun", "modelle-noun", "reste-noun"]
        # the spelling before 1996
        for lang in ("tr", "en"):
            table[lang] += ["daß-conj", "bißchen-adv", "nuß-noun", "schluß-noun", "abschluß-noun", "einfluß-noun",
                            "bewußt-adj", "naß-adj", "rußland-noun", "mißverständnis-noun", "ungewißheit-noun",
                            "kindergärten-noun", "fachleute-noun", "gelder-noun", "antibiotika-noun"]
        for lang, keys in table.items():
            for key in keys:
                with self.subTest(lang=lang, key=key):
                    self.assertNotIn(key, self.entries[lang])

    def test_first_senses_and_articles(self):
        # (language, key): how the entry begins, or its article line
        table = {
            ("tr", "interessant-adj"): "**ilginç**",
            ("tr", "stöbern-verb"): "**araştırmak**",
            ("tr", "das-pron"): "**bu**",
            ("tr", "auslöser-noun"): "**tetikleyici**",
            ("tr", "hinweis-noun"): "**ipucu**",
            ("tr", "abbiegen-verb"): "**sapmak**, dönmek",
            ("tr", "gekritzel-noun"): "**karalama**",
            ("tr", "schwärmen-verb"): "**hayran olmak**",
            ("tr", "zählen-verb"): "**saymak**",
            ("en", "klagen-verb"): "**complain**",
            ("en", "umfassen-verb"): "**include**",
            ("en", "verzweifelt-adj"): "**desperate**",
            ("en", "befriedigend-adj"): "**satisfactory**",
            ("ar", "lieben-verb"): "**يحبّ**",
            # common words whose first sense was a rare one
            ("tr", "arm-noun"): "**kol**", ("tr", "heft-noun"): "**defter**", ("tr", "geschäft-noun"): "**dükkân**",
            ("tr", "boden-noun"): "**yer**", ("tr", "koffer-noun"): "**bavul**", ("tr", "birne-noun"): "**armut**",
            ("tr", "haar-noun"): "**saç**", ("tr", "ticket-noun"): "**bilet**", ("tr", "bus-noun"): "**otobüs**",
            ("en", "arm-noun"): "**arm**", ("en", "koffer-noun"): "**suitcase**", ("en", "spiegel-noun"): "**mirror**",
            ("en", "birne-noun"): "**pear**", ("en", "bad-noun"): "**bath**", ("en", "verkäufer-noun"): "**shop assistant**",
            ("en", "bedeutend-adj"): "**important**", ("en", "aufgeben-verb"): "**give up**",
            # homographs: each gender with its own senses
            ("tr", "see-noun"): "**göl**\n_der See_\n\n**deniz**\n_die See_",
            ("tr", "steuer-noun"): "**vergi**\n_die Steuer_\n\n**direksiyon**",
            ("en", "leiter-noun"): "**head**", ("tr", "mark-noun"): "**mark (eski Alman parası)**\n_die Mark_",
            # a word that is a form of another keeps its own senses
            ("tr", "reife-noun"): "**olgunluk**, erginlik\n", ("en", "fliegen-noun"): "**flying**",
            # today's spelling, nouns used only in the plural, words of any letters
            ("tr", "dass-conj"): "**ki**", ("en", "dass-conj"): "**that**", ("tr", "bisschen-adv"): "**biraz**",
            ("en", "bisschen-adv"): "**a bit**", ("tr", "kuss-noun"): "**öpücük**", ("tr", "pass-noun"): "**pasaport**",
            ("tr", "imbiss-noun"): "**büfe**", ("tr", "erdgeschoss-noun"): "**zemin kat**",
            ("tr", "eltern-noun"): "**anne baba**", ("en", "eltern-noun"): "**parents**",
            ("tr", "ferien-noun"): "**tatil**", ("en", "ferien-noun"): "**holidays**",
            ("tr", "geschwister-noun"): "**kardeşler**", ("en", "geschwister-noun"): "**siblings**",
            ("tr", "kosten-noun"): "**masraflar**", ("en", "kosten-noun"): "**costs**",
            ("tr", "jeans-noun"): "**kot pantolon**", ("en", "jeans-noun"): "**jeans**",
            ("tr", "pommes-noun"): "**patates kızartması**", ("en", "pommes-noun"): "**chips**",
            ("tr", "e-mail-noun"): "**e-posta**", ("en", "e-mail-noun"): "**e-mail**",
            ("tr", "café-noun"): "**kafe**", ("en", "café-noun"): "**café**",
            ("tr", "vier-tage-woche-noun"): "**dört günlük çalışma haftası**\n_die Vier-Tage-Woche_",
            # homographs found from the sources
            ("tr", "kiefer-noun"): "**çene**\n_der Kiefer_\n\n**çam**", ("en", "kiefer-noun"): "**jaw**",
            ("tr", "pony-noun"): "**midilli**\n_das Pony_\n\n**kâkül**", ("en", "zink-noun"): "**zinc**\n_das Zink_",
            # borrowed senses and the first senses a teacher named
            ("tr", "karate-noun"): "**karate**", ("tr", "zeuge-noun"): "**tanık**", ("tr", "sekte-noun"): "**mezhep**",
            ("en", "murmeln-verb"): "**murmur**", ("en", "mole-noun"): "**pier**",
            ("en", "pass-noun"): "**passport**", ("en", "mönch-noun"): "**monk**", ("en", "plan-noun"): "**plan**",
            ("en", "legende-noun"): "**legend**", ("en", "ober-noun"): "**waiter**", ("tr", "ober-noun"): "**garson**",
            ("en", "hut-noun"): "**hat**", ("tr", "tasche-noun"): "**çanta**", ("en", "tasche-noun"): "**bag**",
            ("en", "keller-noun"): "**cellar**", ("en", "telefon-noun"): "**telephone**", ("en", "dach-noun"): "**roof**",
            ("tr", "dach-noun"): "**çatı**", ("en", "stumpf-noun"): "**stump**", ("tr", "dazugehören-verb"): "**ait olmak**",
            ("en", "prima-adj"): "**great**", ("en", "präsident-noun"): "**president**",
            ("en", "katholisch-adj"): "**Catholic**", ("en", "feist-adj"): "**fat**",
            ("tr", "falke-noun"): "**doğan**, şahin\n_der Falke_", ("tr", "klo-noun"): "**tuvalet**", ("tr", "brand-noun"): "**yangın**", ("tr", "gitter-noun"): "**ızgara**",
        }
        for (lang, key), start in table.items():
            with self.subTest(lang=lang, key=key):
                self.assertTrue(self.entries[lang].get(key, "").startswith(start), self.entries[lang].get(key))
        for lang in ("tr", "en"):
            for key, article in [("sockel-noun", "_der Sockel_"), ("flicken-noun", "_der Flicken_"),
                                 ("meißel-noun", "_der Meißel_"), ("schnitzel-noun", "_das Schnitzel_"),
                                 ("leiter-noun", "_die Leiter_"), ("weise-noun", "_der Weise_"),
                                 # genders by the vote of the sources
                                 ("pedal-noun", "_das Pedal_"), ("püree-noun", "_das Püree_"),
                                 ("kompott-noun", "_das Kompott_"), ("deutsche-noun", "_der Deutsche_"),
                                 ("linke-noun", "_die Linke_"), ("eltern-noun", f"_die Eltern ({gd.PLURAL_NOTE[lang]})_")]:
                with self.subTest(lang=lang, key=key):
                    self.assertIn(article, self.entries[lang][key].split("\n"))

    def test_no_misspelling_or_leftover_is_shown(self):
        table = {
            "tr": ["dükkän", "lütufkär", "şikäyet", "dastek", "elektirikli", "ylım", "müz ", "zählen zu",
                   "-für jan",
                   # German and junk left in Turkish meanings
                   "Keine Ursache", "Unbefugten", "meine-schaften", "liiet", "çöküWü", "güçiü", "a bölge", "i istek",
                   "e deniz",
                   # field labels and misread letters
                   "kd ", "hek ", "sp ", "srnavr", "devtete", "yrza", "yrk", "yzgara", "Yçişleri", "atler",
                   "dolandırıcış", "düzeftme", "İskoçıa", "elkitabı", "eltopu"],
            "en": ["ominuosly", "oldly", "dumbass", "Chase", "Pres.", "Cath.", "Blvd", "priesterlich"],
            "ar": [","],   # Arabic alternatives are separated by "،"
        }
        for lang, words in table.items():
            for word in words:
                with self.subTest(lang=lang, word=word):
                    shown = re.compile(r"(?<!\w)" + re.escape(word))
                    self.assertEqual([k for k, v in self.entries[lang].items() if shown.search(v)], [])

    def test_every_noun_has_its_article(self):
        for lang, values in self.entries.items():
            with self.subTest(lang=lang):
                self.assertEqual([k for k, v in values.items() if k.endswith("-noun")
                                  and not re.search(r"^_(der|die|das) [^_]+_$", v, re.M)], [])


if __name__ == "__main__":
    unittest.main()
