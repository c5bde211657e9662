"""Reads the word source files and builds every word's paradigm."""

from __future__ import annotations

from dataclasses import dataclass, field
from pathlib import Path

from . import morph

POS_LETTER = {"NOUN": "N", "VERB": "V", "ADJ": "J", "ADV": "R", "ADP": "A", "CCONJ": "c", "PROPN": "G"}
LEVELS = ["A1", "A2", "B1", "B2", "C1", "C2"]


class SourceError(Exception):
    pass


@dataclass
class Word:
    lemma: str
    type: str                  # NOUN, VERB, ADJ, ADV, ADP, CCONJ (PROPN for names)
    level: str
    goethe: int = 1
    freq: int = 0
    topic: str = ""
    tr: str = ""
    en: str = ""
    vocab: bool = True         # False for words that only fill sentences
    flags: set[str] = field(default_factory=set)
    gender: int | None = None  # nouns
    forms: list[tuple[str, dict]] = field(default_factory=list)   # "f" of the paradigm
    alt_forms: list[tuple[str, dict]] = field(default_factory=list)  # "a" of the paradigm
    surfaces: list[str] = field(default_factory=list)  # HalTum_v3
    verb: morph.Verb | None = None
    separable: str = ""
    fiil_ayrim: str | None = None
    parts: list[str] = field(default_factory=list)     # parts of a multi-part conjunction

    @property
    def letter(self) -> str:
        return POS_LETTER[self.type]


def _rows(path: Path):
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        yield number, [c.strip() for c in line.split("|")]


def _kv(text: str) -> dict[str, str]:
    out = {}
    if text in ("", "-", "table"):
        return out
    for item in text.split():
        if "=" not in item:
            raise SourceError(f"bad item {item!r}")
        k, v = item.split("=", 1)
        out[k] = v
    return out


def _level(value: str, where: str) -> str:
    if value not in LEVELS:
        raise SourceError(f"{where}: bad level {value!r}")
    return value


def _noun(cols, where, vocab=True) -> Word:
    lemma, art, gen, pl, level = cols[:5]
    flags = set(cols[10].split()) if len(cols) > 10 and cols[10] else set()
    noun = morph.noun_from_spec(lemma, art, gen, pl, set())
    weak = [f for f in flags if f.startswith("weak=")]
    forms = noun.forms()
    if weak:
        obl = weak[0].split("=", 1)[1]
        forms = [(obl if f["n"] == 0 and f["c"] in (2, 3) else s, f) for s, f in forms]
    alt = []
    for f in flags:
        if f.startswith("dat-e="):
            alt.append((f.split("=", 1)[1], {"c": 2, "g": noun.gender, "n": 0}))
    w = Word(lemma, "NOUN", _level(level, where), vocab=vocab, flags=flags, gender=noun.gender)
    if vocab:
        w.goethe, w.freq, w.topic, w.tr, w.en = int(cols[5]), int(cols[6]), cols[7], cols[8], cols[9]
    w.forms, w.alt_forms = forms, alt
    return w


def _verb(cols, where, vocab=True) -> Word:
    lemma, level, goethe, freq, sep, aux, irregular = cols[:7]
    flags = set(cols[9].split()) if len(cols) > 9 and cols[9] else set()
    sep = "" if sep == "-" else sep
    if irregular == "table":
        v = morph.IRREGULAR[lemma]
    else:
        v = morph.build_verb(lemma, sep or None, aux, _kv(irregular))
    v.aux = aux
    w = Word(lemma, "VERB", _level(level, where), int(goethe), int(freq), "", cols[7], cols[8], vocab, flags)
    w.verb = v
    w.separable = sep
    w.forms = v.forms()
    w.alt_forms = v.split_forms()
    w.fiil_ayrim = "modal" if lemma in morph.MODALS else ("trennbare" if sep else "untrennbare")
    return w


def _adjective(cols, where, vocab=True) -> Word:
    lemma, level, goethe, freq, fieldname, irregular, tr, en = cols[:8]
    a = morph.build_adjective(lemma, _kv(irregular))
    w = Word(lemma, "ADJ", _level(level, where), int(goethe), int(freq), fieldname, tr, en, vocab)
    w.forms = a.forms()
    return w


def _simple(cols, type_, where, vocab=True) -> Word:
    lemma, level, goethe, freq, fieldname, tr, en = cols[:7]
    w = Word(lemma, type_, _level(level, where), int(goethe), int(freq), fieldname, tr, en, vocab)
    if "…" in lemma:
        w.parts = [p.strip() for p in lemma.split("…")]
        w.surfaces = [" ".join(" ".join(p.split()) for p in w.parts)]
    else:
        w.surfaces = [lemma]
    if type_ == "ADP" and len(cols) > 7 and cols[7]:
        w.surfaces += cols[7].split()
    if type_ == "ADV":
        _adverb_forms(w, cols[7] if len(cols) > 7 else "")
    return w


def _adverb_forms(w: Word, irregular: str) -> None:
    """An adverb with comparison (comp= sup=) gets a paradigm with its degrees."""
    adverb = morph.build_adverb(w.lemma, _kv(irregular))
    if adverb is not None:
        w.forms = adverb.forms()
        w.surfaces = []


def load(source: Path) -> list[Word]:
    words: list[Word] = []
    d = source / "words"
    readers = (("nouns.txt", _noun), ("verbs.txt", _verb), ("adjectives.txt", _adjective),
               ("adverbs.txt", lambda c, w: _simple(c, "ADV", w)),
               ("prepositions.txt", lambda c, w: _simple(c, "ADP", w)),
               ("conjunctions.txt", lambda c, w: _simple(c, "CCONJ", w)))
    for name, reader in readers:
        path = d / name
        for number, cols in _rows(path):
            where = f"{path.name}:{number}"
            try:
                words.append(reader(cols, where))
            except (IndexError, ValueError, morph.MorphError, SourceError, KeyError) as e:
                raise SourceError(f"{where}: {e}") from e
    words += load_extra(d / "extra.txt")
    for w in words:
        if not w.surfaces:
            seen = []
            for s, _ in w.forms + w.alt_forms:
                if s not in seen:
                    seen.append(s)
            w.surfaces = seen
    keys = set()
    for w in words:
        key = (w.lemma, w.type)
        if key in keys:
            raise SourceError(f"word {w.lemma} ({w.type}) is listed twice")
        keys.add(key)
    return words


def load_extra(path: Path) -> list[Word]:
    """Words that only fill sentences: a type letter, then the columns of that type's file (no meanings)."""
    out = []
    if not path.exists():
        return out
    for number, cols in _rows(path):
        where = f"{path.name}:{number}"
        kind, rest = cols[0], cols[1:]
        try:
            if kind == "N":
                flags = rest[5] if len(rest) > 5 else ""
                out.append(_noun(rest[:5] + ["0", "0", "", "", "", flags], where, vocab=False))
            elif kind == "V":
                lemma, level, sep, aux, irregular = rest[:5]
                flags = rest[5] if len(rest) > 5 else ""
                out.append(_verb([lemma, level, "0", "0", sep, aux, irregular, "", "", flags], where, vocab=False))
            elif kind == "J":
                lemma, level, irregular = rest[:3]
                out.append(_adjective([lemma, level, "0", "0", "", irregular, "", ""], where, vocab=False))
            elif kind in ("R", "G"):
                lemma, level = rest[:2]
                w = Word(lemma, "ADV" if kind == "R" else "PROPN", _level(level, where), vocab=False)
                w.surfaces = [lemma]
                if kind == "R":
                    _adverb_forms(w, rest[2] if len(rest) > 2 else "")
                out.append(w)
            else:
                raise SourceError(f"unknown kind {kind!r}")
        except (IndexError, ValueError, morph.MorphError, SourceError, KeyError) as e:
            raise SourceError(f"{where}: {e}") from e
    return out
