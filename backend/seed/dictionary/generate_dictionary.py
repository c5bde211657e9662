#!/usr/bin/env python3
"""Builds the dictionary files that the local content network serves.

    backend/seed/dictionary/generate_dictionary.py [--check] [--review LANG N] [--freedict DIR] [--out DIR]

Inputs:
  * backend/seed/generated/content.json: every practised word with its meaning in
    the eight content languages (tr en ar de pl ro ru uk);
  * backend/seed/generated/hoeren_lesen.json and source/lessons: the words of the listening and
    reading texts and of the German lessons;
  * Debian's FreeDict dictionaries (packages dict-freedict-deu-eng and
    dict-freedict-deu-tur, in /usr/share/dictd): more German words with English and
    Turkish meanings, and more meanings of the practised words; the other German FreeDict
    dictionaries (dict-freedict-deu-*) tell how common a word is (see MIN_DICTIONARIES);
  * Debian's German-English lexicon trans-de-en (/usr/share/trans/de-en) and the content's noun
    paradigms (source/words): the genders and plurals of the nouns;
  * backend/seed/source/dictionary/<lang>.txt: the entries checked by hand (see there);
    homographs.txt: the nouns of two genders; no_entry.txt: the content's words no source has.

What is taken from FreeDict, entry by entry:
  * only entries whose headword is the word itself: an abbreviation ("ALS" under als), a
    phrase and a plural form ("Drosseln", "Taschen", "Ränder") are not entries of the word;
  * a noun's article is the content's own, else the gender the lexicon gives it (noun_article);
    a plural form is no headword unless it is a noun of its own (das Fliegen, die Reife), and
    then it keeps only its own senses; a Turkish headword with a capital letter and no gender in either
    dictionary is no noun ("Interessant", "Stöbern") and is filed by what the German-English
    dictionary knows it as, or left out;
  * only senses of the key's part of speech, with a capital letter for nouns and none for the
    rest; the Turkish dictionary names no part of speech, so a Turkish sense is a verb when it is
    a Turkish infinitive (-mak/-mek) and the word is a verb, and any other part of speech the
    German-English dictionary knows for the word otherwise;
  * no sense marked vulgar, slang or offensive, no translation marked rare, archaic or dated, no
    abbreviation among the translations, and no translation with a German word or junk in it
    (stray_tokens: hunspell's Turkish, English and German dictionaries decide);
  * senses in a useful order: the plain ones first, then colloquial, figurative and regional
    ones, then those of a special field (techn., med. …); among equals the one with more
    examples and references first (the core sense of a word has most), the order of the source
    after that. Turkish senses given twice come first; misspellings of the Turkish dictionary
    are mended ("dastek", "dükkän") and translations with German left in are left out.
For every practised word the project's own meaning comes first, in bold.

Output (default backend/seed/generated/sozluk/):
  * sozluk_<lang>.jsonl.gz: one JSON object per line, {"k": "<word>-<pos>", "v": markdown,
    "lang": <lang>}, keys in lower case;
  * manifest.json: {"version": <hash of the data files>, "languages": {lang: {"file": name}}};
  * LICENSES/: the FreeDict dictionaries' copyright and licence texts (GPL), with a note of what
    was changed, also written to assets/licenses/ for the application's page of licences.

--check builds everything in memory and fails when the output differs from what is checked in
or a rule of the content is broken: an entry without a meaning, a practised word whose own
meaning is not first, a Turkish verb with senses that are not verbs, a noun without an
article or with another article than the lexicon's, a headword that is the plural of another
noun, a checked entry that is missing, a word of the content without an entry (unless
no_entry.txt gives the reason), a German word or junk in a Turkish or English meaning, a
word of a Turkish meaning that neither hunspell tr_TR nor tr_words.txt knows (a misread letter, a
field label: "kd saç"), a headword or German example in the spelling before 1996 (daß), a noun used
only in the plural without its entry or not shown as plural (Eltern), a noun whose sources disagree
on its gender that no line of GENDER_REVIEWED settles (run by scripts/checks/seed-content). --review LANG N prints
the N entries a learner meets most often (by the words of the sentences and texts), for the
check by hand.

The output is deterministic: the same inputs give the same bytes.
"""
from __future__ import annotations

import argparse
import collections
import gzip
import hashlib
import io
import itertools
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SEED = HERE.parent
REVIEWED = SEED / "source" / "dictionary"
LANGS = ["tr", "en", "ar", "de", "pl", "ro", "ru", "uk"]
FREEDICT_SOURCE = {"en": "freedict-deu-eng", "tr": "freedict-deu-tur"}
# Which words are taken: the German-Turkish dictionary is a learner's size (20,000 headwords), so
# every word it explains is; of the German-English one (280,000) every word that the Turkish one
# has too, and every word that stands in at least MIN_DICTIONARIES of Debian's FreeDict German
# dictionaries, a measure of how common a word is (Bus, Haar and Hand stand in nearly all of them,
# Gerüste and Schwengel in two). The words of the content are taken wherever a source has them.
COMMONNESS_SOURCES = ["freedict-deu-" + x for x in ("bul", "ell", "eng", "fin", "fra", "ind", "ita", "kur",
                                                     "nld", "pol", "por", "rus", "spa", "swe", "tur")]
MIN_DICTIONARIES = 4
# Debian's German-English dictionary of the TU Chemnitz (package trans-de-en): every noun of a
# sense with its gender, and its plural ("Leiter {f} (Aufstiegshilfe) | Leitern {pl}").
LEXICON = Path("/usr/share/trans/de-en")
WORDS = SEED / "source" / "words"
LESSONS = SEED / "source" / "lessons"
# The parts of speech of the content's tokens that the dictionary explains (the letters of the
# analysed sentences: noun, verb, auxiliary or modal verb, adjective, adverb).
TOKEN_POS = {"N": "noun", "V": "verb", "X": "verb", "J": "adj", "R": "adv"}
WORD_POS = {"NOUN": "noun", "VERB": "verb", "ADJ": "adj", "ADV": "adv", "ADP": "prep", "CCONJ": "conj"}
FD_POS = {"n": "noun", "v": "verb", "adj": "adj", "adv": "adv", "prep": "prep", "conj": "conj",
          "pron": "pron", "num": "num", "art": "art", "int": "interj"}
ARTICLE = {"masc": "der", "fem": "die", "neut": "das", "m": "der", "f": "die", "n": "das"}
B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
# A word of the dictionary or the content, whatever its letters (Café, E-Mail, Vier-Tage-Woche): in
# lower case, two characters at least, letters joined by hyphens; no phrase, number or abbreviation.
HEADWORD = re.compile(r"^(?=..)[^\W\d_A-Z]+(?:-[^\W\d_A-Z]+)*$")
# At most this many translations after the first, per entry.
MORE_SENSES = 5

# Usage labels of the German-English dictionary (Ding) that leave a sense out.
DROPPED_LABELS = {
    # vulgar and offensive
    "vulg.", "slang", "Southern slang", "pej.", "disapproving", "often disapproving",
    # rare
    "rare", "selten",
    # archaic and dated
    "archaic", "obs.", "veraltet", "veraltend", "dated", "becoming dated", "altertümlich", "alt",
    "former name", "frühere Bezeichnung",
}
VULGAR_LABELS = {"vulg.", "slang", "Southern slang", "pej.", "disapproving", "often disapproving"}
# Labels of register and region: such a sense comes after the plain ones.
MINOR_LABELS = {
    "coll.", "ugs.", "humor.", "iron.", "euphem.", "Jugendsprache", "children's speech", "Kindersprache",
    "fig.", "übtr.", "formal", "geh.", "poet.", "lit.", "literary", "stud.", "school.",
    "Ös.", "Schw.", "Bayr.", "Norddt.", "Süddt.", "Mitteldt.", "Westdt.", "Ostdt.", "Nordostdt.",
    "Nordwestdt.", "Südwestdt.", "Mittelwestdt.", "Mittelostdt.", "Westös.", "Ostös.", "Südtirol",
    "Tirol", "Sachsen", "Franken", "Berlin", "BW", "Lux.", "Lie.", "Sc.", "NZ", "Austr.", "Can.", "Ir.",
    "India", "South Africa", "Northern English", "eAm.", "eBr.", "dialect",
}
# Labels of a special field without a final full stop (the others end in one: techn., med. …).
FIELD_WORDS = {"auto", "sport", "art", "school", "print", "tm", "police", "railway", "public", "fossil",
               "Jägersprache", "hunters' parlance", "professional"}
# Labels that only say where a word is used (British or American spelling): no weight.
NEUTRAL_LABELS = {"Br.", "Am.", "Dt."}
ABBREVIATION = re.compile(r"[A-Z][a-z]\.?|[A-Z]\.|[A-Z][A-Z0-9]+\.?|[A-Z][a-z]{1,2}\.")
TURKISH_INFINITIVE = re.compile(r"(mak|mek)$")
# Misspellings of the Turkish dictionary, word by word: Turkish writes â where it has "ä", and a
# few words lost or gained a letter. An empty replacement drops the word (the field label "müz"
# left in front of a translation).
TURKISH_SPELLING = {
    "dükkän": "dükkân", "lütufkär": "lütufkâr", "şikäyet": "şikâyet", "rüzgär": "rüzgâr",
    "dastek": "destek", "dasteklemek": "desteklemek", "elektirikli": "elektrikli",
    "ylım": "ılım", "ylıman": "ılıman", "ylımlı": "ılımlı", "ylıca": "ılıca",
    # letters misread by the scan the dictionary was made from (ı for i, r for ı, y for ı or İ, ii for l)
    "srnavr": "sınavı", "devtete": "devlete", "yrza": "ırza", "yrk": "ırk", "yrksal": "ırksal",
    "yzgara": "ızgara", "Yçişleri": "İçişleri", "yhlamur": "ıhlamur", "atler": "atlet",
    "dolandırıcış": "dolandırıcı", "düzeftme": "düzeltme", "eskr": "eski", "İskoçıa": "İskoçya",
    "İngiitere'ye": "İngiltere'ye", "elkitabı": "el kitabı", "eltopu": "hentbol", "acaip": "acayip",
    "acıklamak": "açıklamak", "alçakgönullü": "alçakgönüllü", "anksiklopedi": "ansiklopedi",
    "anlamiı": "anlamlı", "asağılamak": "aşağılamak", "beili": "belli", "bileğı": "bileği", "birincı": "birinci",
    "böige": "bölge", "bugünku": "bugünkü", "canlandırmek": "canlandırmak", "carpışmak": "çarpışmak",
    "dargin": "dargın", "dikatli": "dikkatli", "dilbilgısi": "dilbilgisi", "dinlenıe": "dinleme",
    "dipsız": "dipsiz", "dokunmek": "dokunmak", "dısarı": "dışarı", "düşunce": "düşünce", "elektirik": "elektrik",
    "elektrolitık": "elektrolitik", "getırmek": "getirmek", "gorüşlü": "görüşlü", "gövdasel": "bedensel",
    "gözkapaği": "gözkapağı", "güçiü": "güçlü", "hastalıği": "hastalığı", "haydütluk": "haydutluk",
    "iadasi": "iadesi", "ifadasi": "ifadesi", "ilgisız": "ilgisiz", "indirım": "indirim", "indrmek": "indirmek",
    "istatiksel": "istatistiksel", "iyilikbilır": "iyilikbilir", "iyilikseverer": "iyiliksever",
    "içınde": "içinde", "içıüzünü": "içyüzünü", "kalbıni": "kalbini", "kalitım": "kalıtım", "kanit": "kanıt",
    "kararlıştırmak": "kararlaştırmak", "kararlıştırılan": "kararlaştırılan", "karidas": "karides",
    "kendinı": "kendini", "keyti": "keyfi", "keçişi": "keçisi", "kitlık": "kıtlık",
    "kuwetlendirmek": "kuvvetlendirmek", "küçuk": "küçük", "kıımık": "kıymık", "lezettli": "lezzetli",
    "liiet": "jilet", "materyaliim": "materyalizm", "meterolojik": "meteorolojik", "midasi": "midesi",
    "namiu": "namlu", "objektit": "objektif", "oiduğu": "olduğu", "oımak": "olmak",
    "parekendecilik": "perakendecilik", "perakendencilik": "perakendecilik", "perdasini": "perdesini",
    "propektüs": "prospektüs", "rendasi": "rendesi", "sadakatlı": "sadakatli", "saldrrmak": "saldırmak",
    "sarılk": "sarılık", "sehvetli": "şehvetli", "senıis": "servis", "sergilemk": "sergilemek",
    "serınletici": "serinletici", "sıkntı": "sıkıntı", "tahvıl": "tahvil", "takımııldız": "takımyıldız",
    "tanritanımaz": "tanrıtanımaz", "teps": "tepe", "vadasi": "vadesi", "yetkinleşıirmek": "yetkinleştirmek",
    "yöniü": "yönlü", "öiümsüzlük": "ölümsüzlük", "öldürrnek": "öldürmek", "çekirdeksız": "çekirdeksiz",
    "çoşkunluk": "coşkunluk", "çöküWü": "çöküntü", "şöför": "şoför", "şöförü": "şoförü", "dastan": "destan",
    "daste": "deste", "dastesi": "destesi", "daspot": "despot", "daspotluk": "despotluk", "deodran": "deodorant",
    "mozayik": "mozaik", "gutaş": "gulaş", "cokey": "jokey", "til": "fil", "tacia": "facia", "bos": "pos",
    "keyf": "keyif", "enstantene": "enstantane", "yakalam": "yakalama",
    "almek": "almak", "alâka": "alaka", "görmeğe": "görmeye",
    # field labels left in front of a translation (konuşma dili, hekimlik, spor, maç, müzik): dropped
    "kd": "", "hek": "", "sp": "", "ma": "", "müz": "", "fz.": "",
}
# Misspellings of the English dictionary's translations.
ENGLISH_SPELLING = {"ominuosly": "ominously"}
# Genders of nouns of two genders whose entries weigh the other way than the sense a learner
# looks for: der Ober (waiter), die Elf (eleven, a team), das Polster, der Moment (instant).
# And a few the lexicon gets wrong (das Schnitzel, the cutlet) or lacks (das Homeoffice).
GENDER_OF = {"ober": "der", "elf": "die", "polster": "das", "moment": "der", "schnitzel": "das",
             "homeoffice": "das", "reisende": "der", "sachertorte": "die", "bahnunternehmen": "das",
             "einsetzen": "das", "schaubild": "das", "wettlauf": "der", "bord": "der"}
# Nouns used only in the plural, which every dictionary must have (Ich wohne bei meinen Eltern):
# their article is the plural's, and their article line says they are plural ("die Eltern (plural)").
# The sources give more (knowledge: "pluralia").
PLURALIA_TANTUM = {"leute", "eltern", "ferien", "geschwister", "kosten", "jeans", "pommes"}
PLURAL_NOTE = {"tr": "çoğul", "en": "plural"}
# Umlauts of a plural form (Platz - Plätze, Rand - Ränder).
UMLAUT = {"a": "ä", "o": "ö", "u": "ü", "au": "äu"}
# English words that no translation and no example of a learner's dictionary needs; a few
# translations and examples carry them without a label ("in Strömen regnen" - "piss"). Such a
# translation is left out, and such an example is not shown.
OFFENSIVE = {"piss", "pissed", "pissing", "fuck", "fucking", "fucked", "shit", "shitty", "cum", "cunt", "bitch",
             "dick", "cock", "pussy", "bastard", "whore", "slut", "wank", "wanker", "bugger", "crap", "arse",
             "tits", "boobs", "horny", "shag", "bonk"}


def _offensive(text):
    return any(w in OFFENSIVE for w in re.findall(r"[a-z]+", text.lower()))


def _without_abbreviation(term):
    """\a term without an abbreviation of itself at its end: "road Rd" is "road", "medical doctor
    M.D." is "medical doctor" (the letters of the last word appear in order in the words before)."""
    words = term.split(" ")
    if len(words) < 2:
        return term
    last = words[-1].replace(".", "").lower()
    if not last.isalpha() or not (len(last) <= 3 or len(last) <= 5 and (words[-1].endswith(".")
                                                                      or not re.search(r"[aeiou]", last))):
        return term   # up to three letters, or five with a full stop or no vowel (Pres., Cath., Blvd)
    rest = iter(" ".join(words[:-1]).lower())
    if words[-1][:1].lower() == words[0][:1].lower() and all(ch in rest for ch in last):
        return " ".join(words[:-1])
    return term


def respell(term, table):
    """\a term with the misspellings of \a table mended, word by word."""
    words = [table.get(w, w) for w in term.split(" ")]
    return " ".join(w for w in words if w)


def _same_spelling(term):
    """A translation as compared with another: "şikayet" and "şikâyet" are one."""
    return term.translate(str.maketrans("âîû", "aiu")).lower()


def b64(text):
    n = 0
    for c in text:
        n = n * 64 + B64.index(c)
    return n


SHARP_S_TOKEN = re.compile(r"[^\W\d_]*ß[^\W\d_]*")


def today_spelling(words, spelling):
    """{word (lower case): its spelling today (lower case)} of the \a words (as written: nouns with a
    capital letter) written as before the reform of 1996, which writes ss for an ß after a short
    vowel (daß - dass, Schluß - Schluss, Rußland - Russland, Mißverständnis - Missverständnis).
    Today's German spelling (hunspell de_DE, \a spelling: Spelling) decides: a word is respelled when
    it does not know it but knows it written alike with ss for one or more of its ß (Maße and Masse,
    Buße and Busse are two words: neither changes; Straße and Fuß keep their ß; rußen is not the
    noun Russen)."""
    variants = {}
    for word in {w for w in words if "ß" in w}:
        places = [i for i, c in enumerate(word) if c == "ß"][:3]
        variants[word] = ["".join("ss" if i in chosen else c for i, c in enumerate(word))
                          for k in range(1, len(places) + 1) for chosen in itertools.combinations(places, k)]
    spelling.learn({v for w, vs in variants.items() for v in [w, *vs]}, ("de",))
    out, known = {}, set()
    for word, vs in sorted(variants.items()):
        if spelling.knows("de", word):
            known.add(word.lower())
            continue
        today = next((v for v in vs if spelling.knows("de", v)), None)
        if today:
            out[word.lower()] = today.lower()
    return {w: t for w, t in out.items() if w not in known}


def respell_german(text, table):
    """\a text with its words of \a table (today_spelling) in today's spelling."""
    def today(m):
        word = m.group(0)
        new = table.get(word.lower())
        if new is None:
            return word
        return new[:1].upper() + new[1:] if word[:1].isupper() else new
    return SHARP_S_TOKEN.sub(today, text) if "ß" in text else text


def in_todays_spelling(source, table):
    """A dictionary (read_dictd) with its headwords and German examples in today's spelling; the
    entries of a word written both ways become one, today's first (Nuss, then Nuß). The German-English
    dictionary labels an entry in the old spelling "[alt]", which leaves it out as archaic: respelled,
    it loses the label (bißchen: "a bit")."""
    out = collections.defaultdict(list)
    for word in sorted(source, key=lambda w: w in table):
        texts = [respell_german(t, table) for t in source[word]]
        if word in table:
            texts = [re.sub(r"(\n)? \[alt\] ", lambda m: m.group(1) or " ", t, count=1) for t in texts]
        out[table.get(word, word)] += texts
    return dict(out)


def sharp_s_words(folder, names, dictionaries):
    """The words with ß of the index of each dictionary \a names in \a folder and of the texts of
    \a dictionaries (read_dictd): those today_spelling decides on."""
    words = set()
    for name in names:
        path = folder / f"{name}.index"
        if path.exists():
            with open(path, encoding="utf-8") as index:
                words |= {w for w in (line.split("\t", 1)[0] for line in index) if "ß" in w}   # lower case
    for source in dictionaries:
        for texts in source.values():
            for text in texts:
                if "ß" in text:
                    words |= set(SHARP_S_TOKEN.findall(text))
    return words


def read_dictd(folder, name):
    """{headword (lower case): [entry text, ...]} of one dictd database."""
    data = gzip.open(folder / f"{name}.dict.dz").read()
    out = collections.defaultdict(list)
    with open(folder / f"{name}.index", encoding="utf-8") as index:
        for line in index:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or not HEADWORD.match(parts[0]):
                continue
            start, length = b64(parts[1]), b64(parts[2])
            text = data[start:start + length].decode("utf-8", "replace")
            # The index leaves out a word's hyphens (email: E-Mail and Email): an entry is filed
            # under its own headword.
            head = head_of(text.split("\n", 1)[0])[0].lower()
            word = head if head != parts[0] and head.replace("-", "") == parts[0] and HEADWORD.match(head) \
                else parts[0]
            out[word].append(text)
    return out


def noun_spelling(word):
    """A noun (lower case) as German writes it, each part after a hyphen too (E-Mail, Vier-Tage-Woche)."""
    return "-".join(p[:1].upper() + p[1:] for p in word.split("-"))


def clean(text):
    """Markers of the dictionary's markdown cannot appear inside a value's own text."""
    return re.sub(r"\s+", " ", text.replace("*", "").replace("_", " ")).strip()


def _split_top(text, sep=","):
    """\\a text split at \\a sep outside brackets, parentheses and angle brackets."""
    parts, depth, cur = [], 0, []
    for ch in text:
        if ch in "[(<{":
            depth += 1
        elif ch in "])>}":
            depth = max(0, depth - 1)
        if ch == sep and depth == 0:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(ch)
    parts.append("".join(cur))
    return parts


def label_class(labels):
    """0 plain, 1 register or region, 2 special field; None for a sense that is left out."""
    if any(l in DROPPED_LABELS for l in labels):
        return None
    cls = 0
    for l in labels:
        if l in NEUTRAL_LABELS:
            continue
        if l in MINOR_LABELS:
            cls = max(cls, 1)
        elif l in FIELD_WORDS or re.fullmatch(r"[a-zäöü]+\.", l):
            cls = 2
    return cls


def head_of(line):
    """(headword, part-of-speech tags) of an entry's first line; the headword is the text before
    its pronunciation, abbreviation or tags."""
    word = re.split(r" /| \(| <", line, maxsplit=1)[0].strip()
    tags = re.findall(r"<([^>]*)>\s*$", line)
    return word, [t.strip() for t in tags[0].split(",")] if tags else []


def english_senses(index_word, text):
    """[(pos, article, capitalised, rank, translations, example)] of one German-English entry,
    or [] when it is not an entry of \\a index_word or its senses are left out."""
    lines = text.split("\n")
    word, tags = head_of(lines[0])
    if word.lower() != index_word:
        return []   # an abbreviation of another word, or a phrase
    pos = next((FD_POS[t] for t in tags if t in FD_POS), "")
    article = next((ARTICLE[t] for t in tags if t in ("masc", "fem", "neut")), "")
    if "pl" in tags and "sg" not in tags:
        if not word[:1].isupper():
            return []
        pos, article = "noun", "pl"   # a plural form, or a noun used only in the plural (freedict_entries)
    body, example, examples, refs = None, None, 0, 0
    for line in lines[1:]:
        stripped = line.strip()
        if not stripped:
            continue
        if stripped.startswith('"'):
            examples += 1
            ex = re.match(r'^"([^"]+)"\s+-\s+(.+)$', stripped)
            if ex and example is None and not _offensive(ex.group(2)) \
                    and label_class(re.findall(r"\[([^\]]*)\]", stripped)) is not None:
                example = (clean(ex.group(1)), clean(ex.group(2)))
            continue
        if stripped.startswith("see:"):
            refs += stripped.count("{")
            continue
        if line.startswith(" ") and not line.startswith(" ["):
            continue  # notes and synonyms
        if body is None:
            body = stripped
    if body is None:
        return []
    lead = re.match(r"^((?:\[[^\]]*\]\s*)*)(.*)$", body)
    labels = [l.strip() for l in re.findall(r"\[([^\]]*)\]", lead.group(1))]
    translations = []
    for term in _split_top(lead.group(2)):
        own = [l.strip() for l in re.findall(r"\[([^\]]*)\]", term)]
        if any(l in VULGAR_LABELS for l in own):
            return []   # a vulgar translation marks the sense as one
        if label_class(own) is None:
            continue   # a translation marked dated or rare leaves only itself out ("bioscope" of Kino)
        labels += own
        t = re.sub(r"\[[^\]]*\]|<[^>]*>|/[^/]*/", "", term)
        t = respell(_without_abbreviation(clean(t).strip(" ,;")), ENGLISH_SPELLING)
        if not t or ABBREVIATION.fullmatch(t):
            continue
        if _offensive(t):
            continue
        translations.append(t)
    cls = label_class(labels)
    if cls is None or not translations:
        return []
    return [(pos, article, word[:1].isupper(), (cls, -(3 * examples + refs)), translations, example)]


def turkish_senses(index_word, text, english, gender=""):
    """[(pos, article, capitalised, rank, translations, example)] of one German-Turkish entry.
    \\a english: what the German-English dictionary knows of the words (english_knowledge);
    \\a gender: the article that another Turkish entry of the word gives it."""
    lines = text.split("\n")
    word, tags = head_of(lines[0])
    if word.lower() != index_word:
        return []
    body = next((l.strip() for l in lines[1:] if l.strip()), "")
    # A few lines carry an example after two blanks ("neden olmak  Zararı yok!").
    term = respell(clean(re.split(r"\s{2,}", body)[0]), TURKISH_SPELLING) if body else ""
    if not term or re.search(r"[äß]", term):
        return []   # German left in a translation ("zählen zu arasında sayılmak"): Turkish has no ä

    capital = word[:1].isupper()
    article = ""
    if capital and index_word in english.get("pluralia", ()):
        article = "pl"   # used only in the plural (Eltern, Jeans)
    elif capital:
        if "pl" in tags and not any(t in ("m", "f", "n") for t in tags) or index_word in english["plurals"]:
            return []   # a plural form (Taschen, Plätze), not an entry of its own
        article = english["articles"].get(index_word) or next((ARTICLE[t] for t in tags if t in ("m", "f", "n")), gender)
    if article:
        pos = "noun"
    else:
        # A word with no gender in either dictionary is no noun: the Turkish dictionary writes
        # some adjectives and verbs with a capital letter (Interessant, Stöbern). It is filed by
        # what the German-English dictionary knows it as, in lower case.
        known = english["pos"].get(index_word, [])
        if TURKISH_INFINITIVE.search(term):
            pos = "verb" if "verb" in known else ""
        else:
            pos = next((p for p in known if p != "verb"), "")
        capital = False
    if not pos:
        return []
    return [(pos, article, capital, (0, 0), [term], None)]


def plural_guesses(singular):
    """The plural forms German builds from \\a singular (lower case) by its regular patterns:
    Tasche - Taschen, Platz - Plätze, Rand - Ränder, Ergebnis - Ergebnisse, Zentrum - Zentren."""
    stems = {singular}
    last = re.match(r"^(.*?)(au|a|o|u)([^aeiouäöü]*)$", singular)
    if last:
        stems.add(last.group(1) + UMLAUT[last.group(2)] + last.group(3))
    forms = {stem + end for stem in stems for end in ("", "e", "er", "n", "en", "s", "se", "nen")}
    if re.search(r"(um|us|a)$", singular):
        forms.add(re.sub(r"(um|us|a)$", "en", singular))
    forms.discard(singular)
    return forms


def singular_of(form, nouns):
    """A noun of \a nouns that \a form is a regular plural of (Kindergärten - Kindergarten, Fachleute -
    Fachmann), or None."""
    stems = {form[:-len(end)] for end in ("e", "er", "n", "en", "s", "se", "nen", "ten") if form.endswith(end)} | {form}
    if form.endswith("en"):
        stems |= {form[:-2] + end for end in ("o", "um", "us", "a")}   # Salden - Saldo, Zentren - Zentrum
    if form.endswith("leute"):
        stems.add(form[:-5] + "mann")
    for stem in stems:
        for variant in {stem, stem.replace("äu", "au"), stem.replace("ä", "a"), stem.replace("ö", "o"), stem.replace("ü", "u")}:
            if variant != form and variant in nouns:
                return variant
    return None


def english_knowledge(eng):
    """What the German-English dictionary tells of its words:
    "pos": {word: [parts of speech of its lower-case entries, most frequent first]};
    "articles": {word: the article of its singular noun entries that weigh most, each by its
    examples and references as the senses are ranked (Sockel: eight masculine entries, one neuter
    - der; Junge: the masculine "boy" with its examples before three neuter names of young animals)};
    "rank": {word: its number of entries, as a rank of how common it is};
    "plurals": {plural form: singular} of the headwords that are only the plural of another noun:
    entered as a plural, referring to a singular noun of which they are a regular plural form
    (Ränder <pl> see {Rand}); a word that is only used in the plural (Leute, Eltern) is none."""
    pos, articles, rank, plurals, plural_only = {}, {}, {}, {}, set()
    singular_nouns = set()
    for word, senses in eng.items():
        for sense in senses:
            head, tags = head_of(sense.split("\n", 1)[0])
            if head.lower() == word and head[:1].isupper() and "sg" in tags:
                singular_nouns.add(head)
    for word, senses in eng.items():
        counts, genders, singular, refs = collections.Counter(), collections.Counter(), False, []
        for sense in senses:
            head, tags = head_of(sense.split("\n", 1)[0])
            if head.lower() != word:
                continue
            p = next((FD_POS[t] for t in tags if t in FD_POS), "")
            if p and not head[:1].isupper():
                counts[p] += 1
            if head[:1].isupper():
                if "pl" in tags and "sg" not in tags:
                    refs += re.findall(r"\{([^}]*)\}", sense)
                else:
                    singular = singular or p == "noun" or "sg" in tags
            if p == "noun" and "pl" not in tags:
                a = next((ARTICLE[t] for t in tags if t in ("masc", "fem", "neut")), "")
                if a:
                    genders[a] += 1 + 3 * sum(1 for l in sense.split("\n") if l.strip().startswith('"')) \
                        + sum(l.count("{") for l in sense.split("\n") if l.strip().startswith("see:"))
        pos[word] = [p for p, _ in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))]
        if word in GENDER_OF:
            articles[word] = GENDER_OF[word]
        elif genders:
            # most_common keeps the order of first appearance among equals
            articles[word] = genders.most_common(1)[0][0]
        rank[word] = len(senses)
        if refs and not singular:
            base = next((r for r in refs if r in singular_nouns and word in plural_guesses(r.lower())), None)
            if base:
                plurals[word] = base.lower()
            else:
                plural_only.add(word)
    return {"pos": pos, "articles": articles, "rank": rank, "plurals": plurals, "plural_only": plural_only}


LEXICON_TERM = re.compile(r"^([A-ZÄÖÜ][\wäöüß]*) \{([mfn](?:,[mfn])*|pl)\}(?:\s*(?:\([^)]*\)|\[[^\]]*\]|/[^/]*/|<[^>]*>))*$")


def read_lexicon(path):
    """What the German-English lexicon (trans-de-en) tells of the nouns, by lower-case word:
    "genders": {word: Counter(article: weight)}, a line that begins with the noun weighing 300 and a
    line that names it among other nouns 100 (Meißel: the tool, first of its line, der; a drill bit
    after "Bohrer {m};", das); among equals the lines with more parts (plural, compounds, phrases:
    the core sense has most) weigh more, one for each (der Rasen, the lawn with its compounds and
    phrases; das Rasen, a rage); "plurals": {plural form: {singulars}}, from a line's plural part,
    form by form (Leiter {f} | Leitern {pl}: leitern - leiter). An empty lexicon when \a path is None."""
    genders, plurals = collections.defaultdict(collections.Counter), collections.defaultdict(set)
    plural_heads = set()
    if path is None:
        return {"genders": {}, "plurals": {}, "plural_heads": set()}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or " :: " not in line:
                continue
            parts = line.split(" :: ", 1)[0].split(" | ")
            heads = [LEXICON_TERM.match(t.strip()) for t in parts[0].split("; ")]
            if heads[0] and heads[0].group(2) == "pl":
                plural_heads.add(heads[0].group(1).lower())   # Eltern {pl}, Kosten {pl}
            for n, m in enumerate(heads):
                if m and m.group(2) != "pl":
                    for g in m.group(2).split(","):
                        genders[m.group(1).lower()][ARTICLE[g]] += 300 + len(parts) if n == 0 else 100
            if len(parts) < 2:
                continue
            for n, t in enumerate(parts[1].split("; ")):
                m = LEXICON_TERM.match(t.strip())
                if m and m.group(2) == "pl" and n < len(heads) and heads[n] and heads[n].group(2) != "pl" \
                        and m.group(1) != heads[n].group(1):
                    plurals[m.group(1).lower()].add(heads[n].group(1).lower())
    return {"genders": dict(genders), "plurals": dict(plurals), "plural_heads": plural_heads}


def gender_votes(dictionaries, lexicon, nouns):
    """{word (lower case): {source: {articles}}}: the genders every source marks on a noun's
    singular entries. \a dictionaries: {name: read_dictd} of Debian's FreeDict German dictionaries
    (the German-Turkish one writes m, f, n; the others masc, fem, neut); \a lexicon: read_lexicon
    (the genders of the lines the noun heads, else of those that name it); \a nouns: project_nouns,
    the content's own paradigms."""
    votes = collections.defaultdict(dict)
    for name, source in dictionaries.items():
        marks = {"m": "der", "f": "die", "n": "das"} if name.endswith("-tur") else \
            {"masc": "der", "fem": "die", "neut": "das"}
        for word, texts in source.items():
            found = set()
            for text in texts:
                head, tags = head_of(text.split("\n", 1)[0])
                if head[:1].isupper() and head.lower() == word and not ("pl" in tags and "sg" not in tags
                                                                        and not name.endswith("-tur")):
                    found |= {marks[t] for t in tags if t in marks}
            if found:
                votes[word][name] = found
    for word, weights in lexicon["genders"].items():
        heads = {a for a, w in weights.items() if w >= 300}
        votes[word]["trans-de-en"] = heads or set(weights)
    for word, (article, _) in nouns.items():
        votes[word]["paradigms"] = {article}
    return dict(votes)


# Genders decided by hand where the sources disagree with no clear majority (gender_by_vote), each
# with its reason: the gender a learner meets, and for a noun of two genders of one meaning the
# commoner one; a noun made from an adjective (der/die Geistliche) is given as the masculine.
GENDER_REVIEWED = {
    # one meaning, two genders in use: the commoner first
    **{w: ("der", "der and das both in use, der the commoner") for w in (
        "meter", "millimeter", "dezimeter", "dekameter", "hektometer", "nanometer", "pikometer", "kilometer",
        "zentimeter", "hotdog", "blog", "curry", "ketchup", "radar", "poker", "zölibat", "biskuit", "gulasch",
        "kalkül", "sims", "tentakel", "viadukt", "paravent", "piment", "kataster", "katarakt", "pentameter",
        "haspel", "bommel", "trüffel", "avis", "alias", "azimut", "barock", "daus", "habit", "kajak", "pogrom",
        "schlamassel", "liebstöckel", "knäuel", "lackmus", "häcksel", "brösel", "tüpfel", "fuder", "kader",
        "zimt", "positiv", "modul", "mandarin", "limerick", "bongo", "backbord", "kraftaufwand",
        "abwasch", "triangel", "klafter", "frottee", "gazpacho", "nugat", "feldlager", "biotop",
        "anakoluth", "palimpsest", "attache", "langmut", "batik", "erbteil")},
    **{w: ("das", "das and der both in use, das the commoner") for w in (
        "hektoliter", "fax", "modem", "yoga", "pesto", "schaschlik", "kuddelmuddel", "kaschmir", "trikot",
        "bärenklau", "borax", "henna", "guttapercha", "tara", "rosa", "tram", "boccia", "hundertstel",
        "korpus", "computervirus", "bauteil", "adjunkt", "zaziki", "schmalz")},
    # the sources' majority is wrong or there is none (Duden)
    "püree": ("das", "das Püree: the lexicon and the German-Turkish dictionary give der"),
    "triathlon": ("der", "der Triathlon, like der Marathon-Lauf; two sources give das"),
    "krake": ("der", "der Krake; the one source that marks it gives die"),
    "primel": ("die", "die Primel; the German-Turkish dictionary alone gives das"),
    "großmut": ("die", "die Großmut, like die Langmut; two sources give der"),
    "schwermut": ("die", "die Schwermut; the German-Turkish dictionary gives der"),
    "vokabel": ("die", "die Vokabel; das is Austrian"),
    "matrone": ("die", "die Matrone, a woman"),
    "ballerina": ("die", "die Ballerina, a woman"),
    "verkehrspolizist": ("der", "der Verkehrspolizist, -ist nouns are masculine"),
    "single": ("der", "der Single (a person living alone), the sense a learner meets; die Single is a record"),
    "bar": ("die", "die Bar (a bar); das Bar is the unit of pressure"),
    "orange": ("die", "die Orange (the fruit); das Orange is the colour"),
    "kiwi": ("die", "die Kiwi (the fruit); der Kiwi is the bird"),
    "konstanz": ("die", "die Konstanz (constancy); the city Konstanz takes no article"),
    "moldau": ("die", "die Moldau (the river)"),
    "colorado": ("der", "der Colorado (the river)"),
    "tessin": ("das", "das Tessin (the canton); der Tessin is the river"),
    "kosovo": ("das", "das Kosovo, the commoner"),
    "peloponnes": ("die", "die Peloponnes, the commoner"),
    "jade": ("die", "die Jade, the river and the stone (der Jade: Austrian)"),
    "elter": ("das", "das Elter (biology); everyday German has only die Eltern"),
    "teil": ("der", "der Teil (a part), the commoner; das Teil is a piece, a thing"),
    "linke": ("die", "die Linke: the left hand, the political left"),
    "rechte": ("die", "die Rechte: the right hand, the political right"),
    # nouns of a verb's letters that are no infinitive made a noun (der Glaube(n), der Funke(n))
    **{w: ("der", "a noun of its own, not the infinitive made a noun") for w in (
        "glauben", "funken", "tupfen", "zacken", "stopfen", "stutzen", "rupfen", "haken", "posten")},
    # compounds the vote gets wrong: the last part's gender
    "apartheidpolitik": ("die", "die Politik"), "butylalkohol": ("der", "der Alkohol"),
    "eckball": ("der", "der Ball"),
    "curaçao": ("der", "der Curaçao (the liqueur); the island takes no article"),
    "komi": ("das", "das Komi (the language)"),
    "gute": ("das", "das Gute (the good)"),
    # nouns made from adjectives and numbers: the masculine as the entry's form
    **{w: ("der", "a noun made from an adjective: der/die, given as the masculine") for w in (
        "geistliche", "sachverständige", "verbündete", "irre", "delegierte", "eingeborene", "dritte", "zweite",
        "vorletzte", "zwölfte", "dreißigste", "hundertste",
        # most of the FreeDict dictionaries give these as feminine (the woman), the lexicon as masculine
        "angestellte", "bekannte", "deutsche", "intellektuelle", "verlobte", "gesandte", "zollbeamte", "erwachsene",
        "arbeitslose", "beteiligte", "tote", "verletzte", "jugendliche", "untergebene", "gelehrte", "abgeordnete",
        "vorsitzende", "geliebte", "verwandte", "obdachlose", "heilige", "gläubige", "erziehungsberechtigte",
        "fremde", "kranke", "alte", "reiche", "blinde", "gefangene", "beamte", "vorgesetzte",
        "angehörige", "reisende", "jugendliche", "selbstständige", "selbständige", "studierende", "auszubildende")},
}


def gender_by_vote(word, votes, infinitive=False):
    """(article, scores) of a noun by the genders its sources mark (gender_votes, one vote per source,
    shared among the genders it gives): the gender with at least one and a half times the votes of
    any other. A noun made from an infinitive (\a infinitive) is neuter unless another gender has
    three votes and that majority (der Rasen, der Braten: das Abstauben, das Knacken). The article is
    empty when the sources disagree with no such majority: then only GENDER_REVIEWED settles it."""
    scores = collections.Counter()
    for source, genders in votes.get(word, {}).items():
        if source != "paradigms":
            for g in genders:
                scores[g] += 1 / len(genders)
    ranked = [(a, x) for a, x in sorted(scores.items(), key=lambda kv: (-kv[1], kv[0]))]
    if infinitive:
        best = next(((a, x) for a, x in ranked if a != "das"), None)
        if best is None or best[1] < 3 or best[1] < 1.5 * scores.get("das", 0):
            return "das", dict(scores)
    if not ranked:
        return "", {}
    if len(ranked) == 1 or ranked[0][1] >= 1.5 * ranked[1][1]:
        return ranked[0][0], dict(scores)
    return "", dict(scores)


def project_nouns(folder=WORDS):
    """{lower-case lemma: (article, plural form or "")} of the nouns the content declines itself
    (the practised nouns and the words that only fill sentences)."""
    out = {}
    for name in ("nouns.txt", "extra.txt"):
        path = folder / name
        if not path.exists():
            continue
        for line in path.read_text(encoding="utf-8").splitlines():
            cols = [c.strip() for c in line.split("|")]
            if line.startswith("#") or len(cols) < 4:
                continue
            if name == "extra.txt":
                if cols[0] != "N":
                    continue
                cols = cols[1:]
            lemma, article, plural = cols[0], cols[1], cols[3]
            if article not in ("der", "die", "das"):
                continue
            form = "" if plural == "-" else lemma if plural == "=" else \
                lemma + plural[1:] if plural.startswith("-") else plural
            out[lemma.lower()] = (article, form.lower())
    return out


def commonness(folder, names=COMMONNESS_SOURCES, table=None):
    """{lower-case word: in how many of the dictionaries \a names (those in \a folder) it stands},
    a word in the spelling before 1996 counting as today's (\a table: today_spelling)."""
    counts = collections.Counter()
    table = table or {}
    for name in names:
        path = folder / f"{name}.index"
        if not path.exists():
            continue
        with open(path, encoding="utf-8") as index:
            counts.update({table.get(w, w) for w in (line.split("\t", 1)[0] for line in index) if HEADWORD.match(w)})
    return counts


def content_counts(content, texts=None):
    """{key: how often a learner meets it}: the lemmas of the nouns, verbs, adjectives and adverbs
    of the sentences and of the listening and reading texts (\a texts: hoeren_lesen.json), and the
    practised words (word lists, games and drills draw on them), each at least once."""
    counts = collections.Counter()
    sentences = [json.loads(s["CumleYapi"]) for s in content.get("sentences", [])]
    for kind in ("hoeren", "lesen"):
        for t in (texts or {}).get(kind, []):
            sentences += [c["yapi"] for c in t["analiz"]]
    for toks in sentences:
        for t in toks:
            pos = TOKEN_POS.get(t[3])
            if pos and HEADWORD.match(t[2].lower()):
                counts[f"{t[2].lower()}-{pos}"] += 1
    for w in content.get("words", []):
        pos = WORD_POS.get(w.get("KelimeTuru"), "")
        if pos:
            counts[f"{w['AlmancaKelime'].lower()}-{pos}"] += 0
    return counts


def lesson_words(folder=LESSONS):
    """{word as written: times} of the German lessons' texts (their "@icerik de" parts)."""
    counts = collections.Counter()
    if not folder.exists():
        return counts
    for path in sorted(folder.glob("*.txt")):
        german = False
        for line in path.read_text(encoding="utf-8").splitlines():
            if line.startswith("@"):
                german = line.strip() == "@icerik de"
                continue
            if german:
                counts.update(re.findall(r"(?<![\w-])[^\W\d_]+(?:-[^\W\d_]+)*(?![\w-])", line))
    return counts


MEANING_TOKEN = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)*")
# Words of one letter that a meaning may hold ("o" is Turkish for he, she, it, that); a letter
# after a hyphen is a suffix ("-a, -e": the dative's endings).
ONE_LETTER_WORDS = {"tr": {"o"}}
# German words that English never writes, the ones a German example left in an English meaning
# consists of ("Ich gehe nicht", "es gibt").
GERMAN_SMALL_WORDS = {"ich", "du", "ist", "sind", "bist", "nicht", "und", "oder", "aber", "sich", "mich", "dich",
                      "mir", "dir", "ihm", "ihn", "uns", "euch", "ein", "eine", "einen", "einem", "einer", "eines",
                      "kein", "keine", "keinen", "mein", "meine", "dein", "deine", "sein", "seine", "ihre",
                      "der", "den", "dem", "des", "das", "zum", "zur", "vom", "beim", "ins", "im", "auf", "für",
                      "mit", "von", "gibt", "hat", "haben", "wird", "werden", "kann", "muss", "alles", "nichts",
                      "welcher", "welche", "schon", "noch", "sehr", "auch", "nur", "wenn", "weil", "dass"}
# Words of a meaning that German and Turkish spell alike and Turkish uses ("Atlantik Okyanusu"),
# and Turkish abbreviations ("Hz. İsa").
TURKISH_AS_GERMAN = {"Atlantik", "Hz", "internet"}
# Names that English writes as German does (Sacher torte).
ENGLISH_AS_GERMAN = {"Sacher"}
HUNSPELL = {"tr": "tr_TR", "en": "en_US,en_GB", "de": "de_DE"}
# The words of the Turkish meanings that the Turkish spell-checker does not know, checked by hand
# (compounds written as one word, names, loanwords, suffixes): any other word it does not know is a
# misreading or a label, and fails the check.
TURKISH_WORDS_FILE = REVIEWED / "tr_words.txt"


def turkish_words(path=TURKISH_WORDS_FILE):
    if not path.exists():
        return frozenset()
    return frozenset(w for line in path.read_text(encoding="utf-8").splitlines()
                     for w in [line.split("#", 1)[0].strip()] if w)


class Spelling:
    """Which words hunspell's Turkish, English and German dictionaries know. \a words(lang) are
    looked up all at once (hunspell is started once per language)."""

    # What hunspell said, kept for the whole run: the generator and its tests ask about the same
    # words many times, and each start of hunspell loads a dictionary.
    known = {}
    # The Turkish words checked by hand (tr_words.txt).
    turkish = turkish_words()

    def learn_for(self, lang, text):
        """Looks up at once the words of \a text that stray_tokens asks about in \a lang."""
        words = set(MEANING_TOKEN.findall(text))
        if lang == "en":
            self.learn({v for w in words for v in (w, w.lower())}, ("en",))
            self.learn({v for w in words if not self.known[("en", w)] and not self.known[("en", w.lower())]
                        for v in (w, w.capitalize())}, ("de",))
        elif lang == "tr":
            words = {w.split("'")[0] for w in words}
            self.learn({w for w in words if len(w) > 1}, ("tr",))
            self.learn({v for w in words if len(w) > 1 for v in (w, w.capitalize())}, ("de",))

    def learn(self, words, langs=tuple(HUNSPELL)):
        words = sorted(set(words))
        for lang in langs:
            dic = HUNSPELL[lang]
            if shutil.which("hunspell") is None:
                raise RuntimeError("the meanings' check needs hunspell with its tr_TR, en_US, en_GB and de_DE "
                                   "dictionaries (Debian hunspell-tr, hunspell-en-us, hunspell-en-gb, hunspell-de-de)")
            todo = [w for w in words if (lang, w) not in self.known]
            out = subprocess.run(["hunspell", "-d", dic, "-i", "UTF-8", "-l"], input="\n".join(todo) + "\n",
                                 capture_output=True, text=True, encoding="utf-8", check=True).stdout
            unknown = {line.strip() for line in out.splitlines()}
            for w in todo:
                self.known[(lang, w)] = w not in unknown

    def knows(self, lang, word):
        if (lang, word) not in self.known:
            self.learn([word], (lang,))
        return self.known[(lang, word)]


def meaning_text(value):
    """The text of an entry that is in the meaning's language: its meanings and the translation
    of its example, without the article lines and the German of the example."""
    out = []
    for line in value.split("\n"):
        if re.fullmatch(r"_[^_]+_", line):
            continue
        if line.startswith("*") and not line.startswith("**"):
            example = re.match(r"^\*.*?\* – (.*)$", line)
            line = example.group(1) if example else ""
        out.append(line.replace("*", ""))
    return "\n".join(out)


def stray_tokens(lang, text, spelling):
    """The words of a meaning \a text in \a lang that do not belong there: a German word that the
    language's spelling does not know ("zucker" as well: German writes it with a capital; in English:
    a German word English never writes), a letter
    standing alone ("a bölge", "i istek"), a Turkish word broken by a misread letter ("çöküWü",
    "güçiü", "liiet")."""
    if lang not in ("tr", "en"):
        return []
    found = []
    for m in MEANING_TOKEN.finditer(text):
        t = m.group(0)
        suffix = m.start() > 0 and text[m.start() - 1] == "-" or text[m.end():m.end() + 1] == "-"   # -e, e-posta
        if lang == "tr":
            t = t.split("'")[0]   # a name's suffix stands after an apostrophe (İngiltere'ye)
            if len(t) == 1:
                if not suffix and t not in ONE_LETTER_WORDS["tr"]:
                    found.append(t)
                continue
            if t in TURKISH_AS_GERMAN or spelling.knows("tr", t):
                continue
            if t not in spelling.turkish or spelling.knows("de", t) or t.islower() and spelling.knows("de", t.capitalize()) \
                    or re.search(r"[a-zçğıöşü][A-ZÇĞİÖŞÜ]|[iıuü]{2}|[wqxäß]", t):
                found.append(t)   # a misread word or a label ("kd"), or German
        elif t not in ENGLISH_AS_GERMAN and not spelling.knows("en", t) and not spelling.knows("en", t.lower()) and (
                t.lower() in GERMAN_SMALL_WORDS or len(t) > 2 and (spelling.knows("de", t) or spelling.knows("de", t.capitalize()))):
            found.append(t)   # German left in an English meaning (fett, priesterlich)
    return found


def freedict_entries(source, lang, english, spelling=None):
    """{key: {"word", "senses" (ranked), "article", "example"}} of one FreeDict dictionary; with
    \a spelling (Spelling), a translation or example with a word that is no word of the language
    (stray_tokens) is left out."""
    merged = {}
    for word in sorted(source):
        genders = [ARTICLE[t] for text in source[word] for t in head_of(text.split("\n", 1)[0])[1]
                   if t in ("m", "f", "n")] if lang == "tr" else []
        for n, text in enumerate(source[word]):
            parsed = english_senses(word, text) if lang == "en" else \
                turkish_senses(word, text, english, genders[0] if genders else "")
            for pos, article, capital, rank, translations, example in parsed:
                if not pos or capital != (pos == "noun"):
                    continue   # a noun is written with a capital letter, nothing else is
                if (article == "pl") != (word in english.get("pluralia", ())) and pos == "noun":
                    continue   # a plural form; a noun used only in the plural keeps its plural senses only
                entry = merged.setdefault(f"{word}-{pos}", {"word": word, "senses": [], "article": "",
                                                            "example": None})
                head = head_of(text.split("\n", 1)[0])[0]
                if pos == "noun" and head.lower() == word and "spelt" not in entry:
                    entry["spelt"] = head   # as the source writes it (Know-how, E-Mail)
                entry["senses"].append((rank, n, translations, example))
                if article == "pl":
                    entry["article"], entry["plural"] = "die", PLURAL_NOTE[lang]
                elif pos == "noun" and not entry["article"]:
                    # The gender of most of the word's noun entries in the German-English
                    # dictionary, which knows the genders better than the Turkish one.
                    entry["article"] = english["articles"].get(word) or article
    for entry in merged.values():
        if lang == "tr":
            # The Turkish dictionary lists one translation per sense, often the same one twice:
            # a translation given more often comes first.
            times = collections.Counter(t for _, _, ts, _ in entry["senses"] for t in ts)
            entry["senses"].sort(key=lambda s: (-times[s[2][0]], s[1]))
        else:
            entry["senses"].sort(key=lambda s: (s[0], s[1]))
        terms, said = [], set()
        for _, _, translations, _ in entry["senses"]:
            for t in translations:
                if _same_spelling(t) not in said:
                    terms.append(t)
                    said.add(_same_spelling(t))
        if lang == "tr" and entry["word"] + "-noun" in merged and entry is merged[entry["word"] + "-noun"]:
            # A Turkish infinitive under a noun is a sense of the verb of the same letters (regen:
            # "kımıldamak" under Regen), unless it is all the noun has (Essen: "yemek").
            nouns = [t for t in terms if not TURKISH_INFINITIVE.search(t)]
            terms = nouns or terms
        entry["terms"] = terms
        entry["example"] = entry["senses"][0][3]
    if lang == "tr":
        # The Turkish dictionary files the senses of a plural under the plural's letters (Reife:
        # "bilezik, yüzük" of der Reif, rings; Fliegen: "sinek" of die Fliege): a noun that is also
        # a form of another noun keeps only the senses that are not the other noun's.
        for key, entry in merged.items():
            if not key.endswith("-noun"):
                continue
            word = entry["word"]
            bases = set(english.get("forms_of", {}).get(word, ()))
            theirs = {_same_spelling(t) for b in bases if b != word and b + "-noun" in merged
                      for t in merged[b + "-noun"]["terms"]}
            if theirs:
                entry["terms"] = [t for t in entry["terms"] if _same_spelling(t) not in theirs]
    if spelling is not None:
        spelling.learn_for(lang, " ".join(
            " ".join(e["terms"]) + " " + (e["example"][1] if e["example"] else "") for e in merged.values()))
        for entry in merged.values():
            entry["terms"] = [t for t in entry["terms"] if not stray_tokens(lang, t, spelling)]
            if entry["example"] and stray_tokens(lang, entry["example"][1], spelling):
                entry["example"] = None
    return merged


def read_reviewed(lang, folder=REVIEWED):
    """{key: (terms or None, example or None)} of the entries checked by hand: "ok" keeps an
    entry as built (terms None); a list replaces its FreeDict translations ([] drops them); the
    optional third field is the example "German – translation"."""
    path = folder / f"{lang}.txt"
    out = {}
    if not path.exists():
        return out
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        parts = [p.strip() for p in line.split("|")]
        if len(parts) not in (2, 3) or not re.fullmatch(r"[^|A-Z]+-[a-z]+", parts[0]):
            raise ValueError(f"{path.name}:{number}: expected 'key | ok', 'key | -' or 'key | terms [| example]'")
        if parts[0] in out:
            raise ValueError(f"{path.name}:{number}: {parts[0]} is listed twice")
        example = None
        if len(parts) == 3:
            de, sep, tr = parts[2].partition(" – ")
            if not sep:
                raise ValueError(f"{path.name}:{number}: an example is 'German – translation'")
            example = (de.strip(), tr.strip())
        if parts[1] == "ok":
            out[parts[0]] = (None, example)
        elif parts[1] == "-":
            out[parts[0]] = ([], example)
        else:
            out[parts[0]] = ([t.strip() for t in parts[1].split(",") if t.strip()], example)
    return out


def _plain(term):
    """A translation as compared with the project's meaning: "to come" and "come" say the same."""
    t = re.sub(r"\([^)]*\)", "", term).strip().lower()
    return t[3:] if t.startswith("to ") else t


def value_of(project, fd, reviewed):
    """The markdown of one entry: the project's meaning in bold, or FreeDict's first translation;
    then more translations, the article of a noun and an example."""
    terms = list(fd["terms"]) if fd else []
    example = fd["example"] if fd else None
    if reviewed is not None:
        if reviewed[0] is not None:
            terms = reviewed[0]
            example = None
        if reviewed[1] is not None:
            example = reviewed[1]
    lines = []
    if project:
        meaning, article = project
        lines.append(f"**{meaning}**")
        said = {_plain(m) for m in meaning.split(",")}
        extra = [t for t in terms if _plain(t) not in said][:MORE_SENSES]
        if extra:
            lines.append(", ".join(extra))
        if article:
            lines.append(f"_{article}_")
    else:
        if not terms:
            return None
        lines.append(f"**{terms[0]}**" + (", " + ", ".join(terms[1:1 + MORE_SENSES]) if len(terms) > 1 else ""))
        if fd["article"]:
            plural = f" ({fd['plural']})" if fd.get("plural") else ""
            lines.append(f"_{fd['article']} {fd.get('spelt') or noun_spelling(fd['word'])}{plural}_")
    if example:
        lines.append(f"*{clean(example[0])}* – {clean(example[1])}")
    return "\n".join(lines)


def project_entries(content, lang):
    """{key: (main meaning, article line)} of the practised words."""
    out = {}
    for w in content["words"]:
        meaning = (w.get("anlam") or {}).get(lang)
        pos = WORD_POS.get(w.get("KelimeTuru"), "")
        if not meaning or not pos:
            continue
        lemma = w["AlmancaKelime"]
        key = f"{lemma.lower()}-{pos}"
        article = f"{w['KelimeArtikel']} {lemma}" if pos == "noun" and w.get("KelimeArtikel") else ""
        out[key] = (clean(meaning), article)
    return out


def noun_article(word, nouns, lexicon, english):
    """The article of the noun \a word (lower case): the content's own paradigm; a gender fixed
    by hand where the lexicon leads astray (GENDER_OF); das for an infinitive used as a noun that
    the lexicon gives no heavier other gender (das Glänzen, das Einordnen; der Rasen, der Glauben);
    the gender of the lexicon's lines (weighed as read_lexicon says); else the German-English
    dictionary's. Empty when nobody knows."""
    if word in nouns:
        return nouns[word][0]
    if word in GENDER_OF:
        return GENDER_OF[word]
    genders = lexicon["genders"].get(word)
    if re.search(r"[^e]e[rl]?n$", word) and "verb" in english["pos"].get(word, []):
        if not genders or genders.get("das", 0) == max(genders.values()) or set(genders) == {"die"}:
            return "das"   # a feminine infinitive is a slip of the lexicon (Einordnen {f})
    if genders:
        best = max(genders.values())
        tied = [a for a in ("der", "die", "das") if genders.get(a) == best]
        fd = english["articles"].get(word)
        return fd if fd in tied else tied[0]
    return english["articles"].get(word, "")


def own_noun(word, nouns, lexicon, english):
    """\a word is a noun of its own, not only a form of another: a noun of the content's
    paradigms, an infinitive used as a noun (das Fliegen), or a noun that heads a line of the
    lexicon (die Reife, ripeness; der Fächer, a fan; not "Reste {f}", named once among others)."""
    if word in nouns:
        return True
    if noun_article(word, nouns, lexicon, english) == "das" and "verb" in english["pos"].get(word, []):
        return True
    return max(lexicon["genders"].get(word, {}).values(), default=0) >= 300   # heads a line


def knowledge(eng, lexicon, nouns, votes=None):
    """english_knowledge of the German-English dictionary with the lexicon's and the content's
    genders and plurals: "articles" for every noun they know, "plurals" {plural form: singular} of
    the forms that are no noun of their own, "forms_of" {word: the nouns it is a plural of}."""
    english = english_knowledge(eng)
    words = set(english["articles"]) | set(lexicon["genders"]) | set(nouns)
    english["articles"] = {w: a for w in sorted(words) if (a := noun_article(w, nouns, lexicon, english))}
    # The genders by the vote of every source (votes: gender_votes); the content's paradigms, GENDER_OF
    # and GENDER_REVIEWED before it. "disputed": {word: scores} of the nouns no majority and no line settle.
    english["disputed"], english["votes"] = {}, votes or {}
    for word in sorted(votes or {}):
        if word in nouns or word in GENDER_OF:
            continue
        if word in GENDER_REVIEWED:
            english["articles"][word] = GENDER_REVIEWED[word][0]
            continue
        infinitive = bool(re.search(r"[^e]e[rl]?n$", word)) and "verb" in english["pos"].get(word, [])
        article, scores = gender_by_vote(word, votes, infinitive)
        if article:
            english["articles"][word] = article
        elif scores:
            english["disputed"][word] = scores
    forms = collections.defaultdict(set)
    for form, singular in english["plurals"].items():
        forms[form].add(singular)
    for form, singulars in lexicon["plurals"].items():
        forms[form] |= {s for s in singulars if form in plural_guesses(s)}
    for lemma, (_, plural) in nouns.items():
        if plural and plural != lemma:
            forms[plural].add(lemma)
    english["genders"] = lexicon["genders"]
    english["forms_of"] = {f: sorted(s - {f}) for f, s in forms.items() if s - {f}}
    # Nouns used only in the plural (Eltern, Ferien, Geschwister, Jeans): entered as a plural by both
    # the German-English dictionary and the lexicon, in no singular, and a plural form of no other noun
    # (Kindergärten, Fachleute); and those listed.
    english["pluralia"] = {w for w in english.get("plural_only", set()) & lexicon.get("plural_heads", set())
                           if w not in english["articles"] and w not in english["forms_of"] and HEADWORD.match(w)
                           and not singular_of(w, english["articles"])} | PLURALIA_TANTUM
    english["plurals"] = {f: s[0] for f, s in english["forms_of"].items()
                          if not own_noun(f, nouns, lexicon, english) and f not in english["pluralia"]}
    return english


def read_homographs(folder=REVIEWED):
    """{word: [(article, {lang: [senses]})]} of the nouns of one spelling and two or three genders
    with meanings of their own (der See, lake; die See, sea), as homographs.txt lists them."""
    path = folder / "homographs.txt"
    out = {}
    if not path.exists():
        return out
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        parts = [p.strip() for p in line.split("|")]
        if len(parts) != 4 or parts[1] not in ("der", "die", "das") or not HEADWORD.match(parts[0]):
            raise ValueError(f"homographs.txt:{number}: expected 'word | article | tr senses | en senses'")
        senses = {lang: [t.strip() for t in text.split(",") if t.strip()] for lang, text in zip(("tr", "en"), parts[2:])}
        out.setdefault(parts[0], []).append((parts[1], senses))
    return out


def homograph_value(word, genders, project, lang):
    """The entry of a homograph: one block per gender, its senses in bold first and its article
    line; the project's meaning first in the block of the project's gender."""
    blocks = []
    for article, senses in genders:
        terms = senses.get(lang, [])
        if project and project[1] == f"{article} {word.capitalize()}":
            said = {_plain(m) for m in project[0].split(",")}
            extra = [t for t in terms if _plain(t) not in said]
            blocks.append(f"**{project[0]}**" + ("\n" + ", ".join(extra) if extra else ""))
        elif terms:
            blocks.append(f"**{terms[0]}**" + (", " + ", ".join(terms[1:]) if len(terms) > 1 else ""))
        else:
            continue
        blocks[-1] += f"\n_{article} {word.capitalize()}_"
    return "\n\n".join(blocks) if blocks else None   # an empty line between the genders


def wanted_keys(fd, counts, common, lessons, least=MIN_DICTIONARIES, also=frozenset()):
    """The keys of \a fd a learner needs: the content's words, the lesson's words a source has as
    headwords, every word that stands in \a least of the FreeDict dictionaries and the words
    \a also (the entries checked by hand are taken too)."""
    lesson_nouns = {w.lower() for w in lessons if w[:1].isupper()}
    lesson_others = {w for w in lessons if w[:1].islower()}
    out = []
    for key, entry in fd.items():
        word, pos = entry["word"], key.rsplit("-", 1)[1]
        if key in counts or common.get(word.replace("-", ""), common.get(word, 0)) >= least or word in also \
                or (word in lesson_nouns if pos == "noun" else word in lesson_others):
            out.append(key)
    return out


def build(content, freedict_folder, reviewed_folder=REVIEWED, lexicon=None, texts=None, lessons=None, nouns=None,
          least=MIN_DICTIONARIES):
    """{lang: {key: value}} and what the German-English dictionary knows of the words
    (knowledge), whose plural forms the rules of the entries need. \a lexicon: read_lexicon;
    \a texts: the listening and reading texts; \a lessons: lesson_words; \a nouns: project_nouns;
    \a least: in how many FreeDict dictionaries a word must stand to be taken."""
    lexicon = lexicon or read_lexicon(None)
    nouns = nouns or {}
    spelling = Spelling()
    sources = {lang: read_dictd(freedict_folder, name) for lang, name in FREEDICT_SOURCE.items()}
    # Headwords and examples in today's spelling: the German-Turkish dictionary writes the spelling
    # before 1996 (daß, Schluß, Nuß beside Nuss).
    today = today_spelling(sharp_s_words(freedict_folder, COMMONNESS_SOURCES, sources.values()), spelling)
    sources = {lang: in_todays_spelling(source, today) for lang, source in sources.items()}
    eng = sources["en"]
    others = {name: in_todays_spelling(read_dictd(freedict_folder, name), today) for name in COMMONNESS_SOURCES
              if name not in FREEDICT_SOURCE.values() and (freedict_folder / f"{name}.index").exists()}
    votes = gender_votes({**others, **{FREEDICT_SOURCE[l]: d for l, d in sources.items()}}, lexicon, nouns)
    english = knowledge(eng, lexicon, nouns, votes)
    counts = content_counts(content, texts)
    common = commonness(freedict_folder, table=today)
    homographs = read_homographs(reviewed_folder)
    out = {}
    for lang in LANGS:
        project = project_entries(content, lang)
        reviewed = read_reviewed(lang, reviewed_folder)
        fd = freedict_entries(sources[lang], lang, english, spelling) if lang in sources else {}
        entries = {}
        plurals = plural_headwords(content, english)
        for key in project:
            entries[key] = value_of(project[key], fd.get(key), reviewed.get(key))
        also = {k.rsplit("-", 1)[0] for k in out.get("tr", {})}
        wanted = wanted_keys(fd, counts, common, lessons or {}, 0 if lang == "tr" else least, also)
        for key in sorted(set(wanted) | (set(reviewed) & set(fd))):
            if key in project or key.endswith("-noun") and (not fd[key]["article"] or fd[key]["word"] in plurals):
                continue   # a noun of no known gender (Arbeitsloser: an adjective's form), a plural form
            value = value_of(None, fd[key], reviewed.get(key))
            if value is not None:
                entries[key] = value
        for key, (terms, example) in reviewed.items():
            if key not in entries and key not in fd and terms:
                # A word of the content that no FreeDict dictionary of the language has, given
                # its meaning by hand (Ticket: "bilet").
                word, pos = key.rsplit("-", 1)
                plural = pos == "noun" and word in english.get("pluralia", ())
                # a compound of hyphenated parts has its last part's gender (die Vier-Tage-Woche)
                article = "die" if plural else english["articles"].get(word) or GENDER_OF.get(word) \
                    or english["articles"].get(word.rsplit("-", 1)[-1] if "-" in word else "") or "" \
                    if pos == "noun" else ""
                entries[key] = value_of(project.get(key), {"word": word, "terms": [], "example": None,
                                                           "article": article,
                                                           "plural": PLURAL_NOTE.get(lang) if plural else None},
                                        (terms, example))
        if lang in sources:
            for word, genders in homographs.items():
                value = homograph_value(word, genders, project.get(f"{word}-noun"), lang)
                if value is not None:
                    entries[f"{word}-noun"] = value
        out[lang] = entries
    return out, english


def plural_headwords(content, english):
    """{plural form: singular} of the nouns: the plural forms of the German-English dictionary
    and of the lexicon that are no noun of their own (knowledge), and the nominative plurals of the
    practised nouns' paradigms that are no noun either (Reisen, plural of Reise, is also the noun
    "das Reisen"). \a english: knowledge."""
    plurals = dict(english.get("plurals", {}))
    singulars = {w["AlmancaKelime"].lower() for w in content["words"] if w.get("KelimeTuru") == "NOUN"}
    singulars |= set(english.get("articles", {})) - set(plurals)
    for w in content["words"]:
        if w.get("KelimeTuru") != "NOUN" or not w.get("HalKat_v3_Kompakt"):
            continue
        forms = json.loads(w["HalKat_v3_Kompakt"]).get("f", {})
        for form, places in forms.items():
            if any(p.get("n") == 1 and p.get("c") == 0 for p in places):
                plurals.setdefault(form.lower(), w["AlmancaKelime"].lower())
    return {p: s for p, s in plurals.items() if p not in singulars}


def read_no_entry(folder=REVIEWED):
    """{key: reason} of the content's words that no source explains (no_entry.txt)."""
    path = folder / "no_entry.txt"
    out = {}
    if path.exists():
        for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            key, sep, reason = (p.strip() for p in line.partition("|"))
            if not sep or not reason or not re.fullmatch(r"[^|A-Z\s]+-[a-z]+", key):
                raise ValueError(f"no_entry.txt:{number}: expected 'key | reason'")
            out[key] = reason
    return out


def problems_of(entries, content, reviewed_folder=REVIEWED, english=None, counts=None, spelling=None):
    """What the rules of the dictionary find wrong in the built entries. \a english: knowledge
    (the plural forms and the genders of the lexicon); \a counts: content_counts, the words a
    learner meets (by default those of \a content); \a spelling: Spelling."""
    problems = []
    english = english or {}
    plurals = plural_headwords(content, english)
    articles = english.get("articles", {})
    genders = english.get("genders", {})
    homographs = read_homographs(reviewed_folder)
    counts = content_counts(content) if counts is None else counts
    no_entry = read_no_entry(reviewed_folder)
    spelling = spelling or Spelling()
    examples = {v: re.findall(r"^\*([^*]+)\* – ", v, re.M) for values in entries.values() for v in values.values()
                if "ß" in v}
    old_spelling = today_spelling({(k[:1].upper() + k[1:] if k.endswith("-noun") else k).rsplit("-", 1)[0]
                                   for values in entries.values() for k in values}
                                  | {w for found in examples.values() for e in found for w in SHARP_S_TOKEN.findall(e)},
                                  spelling)
    votes = english.get("votes", {})
    for word, blocks in homographs.items():
        known = set(genders.get(word, ())) | {a for source in votes.get(word, {}).values() for a in source}
        for article, _ in blocks:
            if known and article not in known:
                problems.append(f"homographs.txt: no source knows {article} {word.capitalize()}")
    for lang, values in entries.items():
        project = project_entries(content, lang)
        for key, (meaning, _) in project.items():
            if not values.get(key, "").startswith(f"**{meaning}**"):
                problems.append(f"{lang}: {key} does not begin with the project's meaning {meaning!r}")
        if lang in FREEDICT_SOURCE:
            spelling.learn_for(lang, meaning_text("\n".join(values.values())))
            for key in sorted(counts):
                if key not in values and key not in no_entry:
                    problems.append(f"{lang}: the content's word {key} has no entry")
            for word in sorted(PLURALIA_TANTUM & set(english.get("pluralia", ()))):
                value = values.get(f"{word}-noun", "")
                if not value:
                    problems.append(f"{lang}: the noun {word}-noun, used only in the plural, has no entry")
                elif f"_die {word.capitalize()} ({PLURAL_NOTE[lang]})_" not in value.split("\n"):
                    problems.append(f"{lang}: {word}-noun is not shown as a plural")
        for key, value in values.items():
            first = value.split("\n", 1)[0]
            if not re.match(r"^\*\*[^*]+\*\*", first):
                problems.append(f"{lang}: {key} has no meaning")
            if key.endswith("-noun"):
                word = key[:-5]
                shown = re.findall(r"^_(der|die|das) [^_]+_$", value, re.M)
                if not shown:
                    problems.append(f"{lang}: the noun {key} has no article")
                elif word in homographs:
                    wrong = [a for a in shown if a not in {a for a, _ in homographs[word]}]
                    if wrong:
                        problems.append(f"{lang}: {key} has the article {wrong[0]}, not one of homographs.txt")
                elif word in english.get("disputed", {}):
                    scores = english["disputed"][word]
                    problems.append(f"{lang}: the sources disagree on the gender of {key} ("
                                    + ", ".join(f"{a} {scores[a]:g}" for a in sorted(scores))
                                    + "), and no line of GENDER_REVIEWED settles it")
                elif articles.get(word) and shown[0] != articles[word] and word not in english.get("pluralia", ()):
                    problems.append(f"{lang}: {key} has the article {shown[0]}, its sources give {articles[word]}")
                if word in plurals:
                    problems.append(f"{lang}: {key} is the plural of {plurals[word]}, not a headword")
            word = key.rsplit("-", 1)[0]
            if word in old_spelling:
                problems.append(f"{lang}: {key} is spelt as before 1996, today {old_spelling[word]}")
            for example in examples.get(value, []):
                old = [w for w in SHARP_S_TOKEN.findall(example) if w.lower() in old_spelling]
                if old:
                    problems.append(f"{lang}: {key} has an example spelt as before 1996: {', '.join(old)}")
            stray = stray_tokens(lang, meaning_text(value), spelling)
            if stray:
                problems.append(f"{lang}: {key} has words that are no {lang} in its meaning: {', '.join(stray)}")
            if lang == "tr" and key.endswith("-verb") and key not in project:
                senses = [t.strip() for t in first.replace("*", "").split(",")]
                wrong = [t for t in senses if not TURKISH_INFINITIVE.search(t)]
                if wrong:
                    problems.append(f"tr: {key} has senses that are not verbs: {', '.join(wrong)}")
        for key, (terms, _) in read_reviewed(lang, reviewed_folder).items():
            if key not in values and terms != []:
                problems.append(f"{lang}: the reviewed entry {key} is not in the dictionary")
    with_sources = [lang for lang in FREEDICT_SOURCE if lang in entries]
    for key in sorted(no_entry):
        if with_sources and all(key in entries[lang] for lang in with_sources):
            problems.append(f"no_entry.txt: {key} has an entry now")
    return problems


def files_of(entries):
    """{file name: bytes} of the data files and the manifest."""
    files, manifest_langs, digest = {}, {}, hashlib.sha256()
    for lang in LANGS:
        buf = io.BytesIO()
        with gzip.GzipFile(fileobj=buf, mode="wb", mtime=0, filename="") as gz:
            for key in sorted(entries[lang]):
                line = json.dumps({"k": key, "v": entries[lang][key], "lang": lang}, ensure_ascii=False)
                gz.write(line.encode("utf-8") + b"\n")
        name = f"sozluk_{lang}.jsonl.gz"
        files[name] = buf.getvalue()
        digest.update(buf.getvalue())
        manifest_langs[lang] = {"file": name, "entries": len(entries[lang])}
    manifest = {"version": digest.hexdigest()[:16], "languages": manifest_langs}
    files["manifest.json"] = (json.dumps(manifest, indent=2, sort_keys=True) + "\n").encode("utf-8")
    return files


# The copyright files carry the whole GNU FDL 1.1 in their "GFDL-1.1+" paragraph; the licence
# allows any later version, whose complete text every Debian system has, so the paragraph is
# written as the same files write their other licences: the grant and where the text is.
GFDL_11_KURZ = """License: GFDL-1.1+
 Permission is granted to copy, distribute and/or modify this document
 under the terms of the GNU Free Documentation License, Version 1.1
 or any later version published by the Free Software Foundation.
 .
 On Debian systems, the complete text of the GNU Free Documentation
 License, version 1.3, can be found in the file
 `/usr/share/common-licenses/GFDL-1.3'; version 1.1 is at
 <https://www.gnu.org/licenses/old-licenses/fdl-1.1.html>.
"""

# What Quillavar changed: the GPL asks modified copies to say so.
CHANGES = """Changes made by Quillavar

Quillavar's dictionary for {language} learners (sozluk_{lang}.jsonl.gz) holds a
selection of this dictionary, changed as follows: only the commonest headwords
are taken; a headword keeps only the senses of one part of speech; senses
marked vulgar, slang, offensive, rare, archaic or dated and abbreviations are
left out; the senses are put in a new order and at most six translations and
one example are kept; for the words that Quillavar teaches, its own meaning
comes first, and some entries were corrected by hand (listed in
backend/seed/source/dictionary/{lang}.txt of Quillavar's source). The changed
data is distributed under the same licence as this dictionary.

========================================================================

"""


def gfdl_kisalt(text):
    """The copyright file's text with its "License: GFDL-1.1+" paragraph shortened (see above)."""
    return re.sub(r"^License: GFDL-1\.1\+\n(?: .*\n)*", GFDL_11_KURZ, text, flags=re.M)


def licences(freedict_folder):
    """{file name: text} of the licence files."""
    out = {}
    for lang, name in FREEDICT_SOURCE.items():
        package = "dict-" + name
        text = gfdl_kisalt(Path(f"/usr/share/doc/{package}/copyright").read_text(encoding="utf-8"))
        with gzip.open(freedict_folder / f"{name}.dict.dz", "rt", encoding="utf-8") as d:
            header = d.read(6000).split("Changelog:")[0]
        language = {"en": "English", "tr": "Turkish"}[lang]
        out[f"{name}.txt"] = (CHANGES.format(language=language, lang=lang) + header.strip() + "\n\n"
                              + "=" * 72 + "\n\n" + text)
    return out


def frequent_keys(content, lang, entries, n, rank=None, texts=None):
    """The \a n keys of \a entries that a learner meets most often: by how often the word is a
    token of the sentences and texts (\a texts: hoeren_lesen.json), then by the practised words'
    frequency, then by how common a word is (\a rank: commonness), then by key."""
    rank = rank or {}
    counts = content_counts(content, texts)
    frequency = {f"{w['AlmancaKelime'].lower()}-{WORD_POS.get(w['KelimeTuru'], '')}": w.get("KullanimSikligi") or 0
                 for w in content["words"]}
    return sorted(entries, key=lambda k: (-counts[k], -frequency.get(k, 0), -rank.get(k.rsplit("-", 1)[0], 0),
                                          k))[:n]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--freedict", default="/usr/share/dictd", type=Path)
    parser.add_argument("--out", default=SEED / "generated" / "sozluk", type=Path)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--review", nargs=2, metavar=("LANG", "N"))
    args = parser.parse_args()
    missing = [f"dict-{name}" for name in COMMONNESS_SOURCES if not (args.freedict / f"{name}.index").exists()]
    if missing or not LEXICON.exists():
        sys.exit(f"generate_dictionary: {args.freedict} or {LEXICON} lacks a dictionary "
                 f"(apt-get install {' '.join(missing + ['trans-de-en'])})")
    content = json.loads((SEED / "generated" / "content.json").read_text(encoding="utf-8"))
    hl = SEED / "generated" / "hoeren_lesen.json"
    texts = json.loads(hl.read_text(encoding="utf-8")) if hl.exists() else {}
    try:
        entries, english = build(content, args.freedict, lexicon=read_lexicon(LEXICON), texts=texts,
                                 lessons=lesson_words(), nouns=project_nouns())
    except ValueError as e:
        sys.exit(f"generate_dictionary: {e}")
    if args.review:
        lang, n = args.review[0], int(args.review[1])
        reviewed = read_reviewed(lang)
        for key in frequent_keys(content, lang, entries[lang], n, commonness(args.freedict), texts):
            mark = "checked" if key in reviewed else ""
            print(f"{key}\t{mark}\t{entries[lang][key]!r}")
        return
    problems = problems_of(entries, content, english=english, counts=content_counts(content, texts))
    files = files_of(entries)
    texts = licences(args.freedict)
    if args.check:
        for name, data in files.items():
            path = args.out / name
            if not path.exists() or path.read_bytes() != data:
                problems.append(f"{path} is out of date; run backend/seed/dictionary/generate_dictionary.py")
        for name, text in texts.items():
            for path in (args.out / "LICENSES" / name, SEED.parent.parent / "assets" / "licenses" / name):
                if not path.exists() or path.read_text(encoding="utf-8") != text:
                    problems.append(f"{path} is out of date; run backend/seed/dictionary/generate_dictionary.py")
        if problems:
            sys.exit("generate_dictionary:\n  " + "\n  ".join(problems))
        return
    if problems:
        sys.exit("generate_dictionary:\n  " + "\n  ".join(problems))
    args.out.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (args.out / name).write_bytes(data)
    for folder in (args.out / "LICENSES", SEED.parent.parent / "assets" / "licenses"):
        folder.mkdir(exist_ok=True)
        for name, text in texts.items():
            (folder / name).write_text(text, encoding="utf-8")
    print("generate_dictionary: " + ", ".join(f"{k} {len(v)}" for k, v in entries.items()))


if __name__ == "__main__":
    main()
