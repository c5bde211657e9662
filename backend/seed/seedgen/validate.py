"""Checks of the generated content that catch the mistakes the analysis and the morphology
once made: question words tagged as conjunctions, the degree word zu tagged as a
preposition, Konjunktiv II forms tagged as Präteritum, als before a role tagged as the
comparative, reflexive verbs without the R mark, and inflected forms that German spelling
does not know; and the role tags a reviewer found wrong: a part of a phrase bracketed as an
element of its own (a quantity word before its noun, a measure before its adjective, a
prepositional attribute after its noun, a genitive attribute after its noun), wie with sein
tagged as an adverbial, viel or mehr tagged as an adverbial where it is the object, a
predicative in a clause without a copula verb, and an untagged nicht.

The tagging checks read sentence rows as the generator writes them (AlmancaCumle,
CumleYapi, extras, kaynak), so that a fixture of rows can show each mistake.
"""

from __future__ import annotations

import json
import shutil
import subprocess
from dataclasses import dataclass
from pathlib import Path

from . import lexicon as lx
from .morph import IRREGULAR

SURFACE, ELEMENT, LEMMA, POS, FUNCTION, TAGS = 0, 1, 2, 3, 5, 7

# Forms that are only ever Konjunktiv II (hätte, wäre, könnte, würde, möchte …), and the forms
# of sollen that are Konjunktiv II or Präteritum: sollte gives advice unless the sentence is
# set in the past (wollte is a Präteritum far more often and is left to the analysis).
_PAST = {f for v in IRREGULAR.values() for f in (v.past or [])}
ONLY_SUBJUNCTIVE = {f for v in IRREGULAR.values() for f in (v.subjunctive or []) if f not in _PAST}
SUBJUNCTIVE_OR_PAST = set(IRREGULAR["sollen"].subjunctive)
REFLEXIVE_OBJECTS = {"mich": "ich", "mir": "ich", "dich": "du", "dir": "du", "uns": "wir", "euch": "ihr"}

# Words that quantify the noun after them (mehr has the lemma viel).
QUANTIFIERS = {"viel", "wenig", "etwas", "genug"}
QUANTIFIER_MODIFIERS = {"so", "zu", "sehr", "noch", "ein", "bisschen"}
# A measure and the adjective it measures form one element (zehn Jahre alt, zwei Meter lang).
MEASURE_NOUNS = {"Jahr", "Monat", "Woche", "Tag", "Stunde", "Minute", "Meter", "Kilometer", "Zentimeter",
                 "Kilo", "Gramm", "Grad"}
MEASURE_ADJECTIVES = {"alt", "lang", "hoch", "breit", "tief", "schwer", "weit", "groß", "dick", "warm", "kalt"}
# Nouns whose prepositional attribute belongs to them (der Weg zum Bahnhof).
NOUN_ATTRIBUTE_PREPOSITIONS = {"Weg": {"zu", "nach"}, "Lust": {"auf", "zu"}, "Angst": {"vor"},
                               "Interesse": {"an", "für"}, "Frage": {"nach"}, "Antwort": {"auf"}}
# Verbs whose quantity word (viel, mehr, wenig) is their object: what is seen, learnt, read …
QUANTITY_OBJECT_VERBS = {"sehen", "lesen", "lernen", "essen", "trinken", "kaufen", "verdienen", "erleben",
                         "erzählen", "sagen", "tun", "wissen", "vergessen"}
QUANTITY_WORDS = {"viel", "wenig"}
COPULAS = {"sein", "werden", "bleiben", "heißen"}
# Parts of speech that can make up a predicative (no function code in the output).
PREDICATIVE_POS = set("#ADGJNPR")


def _tokens(row: dict) -> list[list]:
    out = []
    for t in json.loads(row["CumleYapi"]):
        t = list(t) + [""] * (8 - len(t))
        out.append(t)
    return out


def _where(row: dict) -> str:
    return f"{row.get('kaynak', row.get('id', '?'))}: {row['AlmancaCumle']}"


def tagging_problems(rows: list[dict]) -> list[str]:
    problems = []
    for row in rows:
        toks = _tokens(row)
        words = [t for t in toks if t[POS] != "."]
        tags = [set(t[TAGS].split("|")) for t in toks]
        where = _where(row)
        # 1. a question does not open with a conjunction that could be its question word
        if toks and toks[-1][SURFACE] == "?" and words:
            first = words[0]
            if first[POS] == "c" and first[LEMMA] not in lx.PURE_COORDINATORS and "…" not in first[LEMMA]:
                problems.append(f"{where}: the question word {first[SURFACE]!r} is tagged as a conjunction")
        for i, t in enumerate(toks):
            low = t[SURFACE].lower()
            # 2. zu before an adjective or adverb is the degree word, not the preposition
            if t[LEMMA] == "zu" and t[POS] == "A" and t[SURFACE].lower() == "zu":
                rest = [x for x in toks[i + 1:] if x[ELEMENT] == t[ELEMENT] and x[POS] != "."]
                # (zu viel Kaffee: the degree word before a quantity word that the noun follows)
                if rest and (all(x[POS] in ("J", "R") for x in rest) or rest[0][POS] == "R"):
                    problems.append(f"{where}: zu before {rest[0][SURFACE]!r} is tagged as a preposition")
            # 3. moods of the modal and auxiliary verbs
            if t[POS] in ("V", "X") and low in ONLY_SUBJUNCTIVE and "MS" not in tags[i]:
                problems.append(f"{where}: {t[SURFACE]!r} is not tagged as Konjunktiv II")
            if t[POS] in ("V", "X") and low in SUBJUNCTIVE_OR_PAST and "MI" in tags[i] and \
                    not _past_context(toks, i):
                problems.append(f"{where}: {t[SURFACE]!r} is tagged as Präteritum in a sentence without a past")
            # 4. als before a role is not the comparative
            if t[LEMMA] == "als" and t[POS] == "c" and not any(
                    "EC" in tags[j] or toks[j][LEMMA] in ("anders", "ander") for j in range(i)):
                problems.append(f"{where}: als without a comparative is tagged as the comparative conjunction")
        # 5. a reflexive pronoun marks the sentence as reflexive
        if "R" not in row.get("extras", "") and _has_reflexive(toks):
            problems.append(f"{where}: the reflexive verb is not marked R")
        problems += [f"{where}: {p}" for p in role_problems(toks)]
    return problems


def _elements(toks: list[list]) -> list[list[list]]:
    """The sentence elements in order: runs of tokens with the same element number."""
    out: list[list[list]] = []
    for t in toks:
        if t[POS] == "." or t[ELEMENT] == 0:
            out.append([])
            continue
        if out and out[-1] and out[-1][-1][ELEMENT] == t[ELEMENT]:
            out[-1].append(t)
        else:
            out.append([t])
    return out


def _text(element: list[list]) -> str:
    return " ".join(t[SURFACE] for t in element)


def _clauses(toks: list[list]) -> list[list[list]]:
    """Stretches of the sentence between commas (the clauses as far as the rows show them)."""
    out: list[list[list]] = [[]]
    for t in toks:
        if t[SURFACE] == ",":
            out.append([])
        else:
            out[-1].append(t)
    return [c for c in out if c]


def role_problems(toks: list[list]) -> list[str]:
    """Role tags that split a phrase or give an element the wrong function."""
    problems = []
    elements = _elements(toks)
    for first, second in zip(elements, elements[1:]):
        if not first or not second:
            continue
        last, head = first[-1], second[0]
        # a quantity word before its noun: [mehr]mo [Wasser]oa is [mehr Wasser]oa
        if last[LEMMA] in QUANTIFIERS and all(t[LEMMA] in QUANTIFIERS | QUANTIFIER_MODIFIERS for t in first) \
                and head[POS] == "N":
            problems.append(f"{_text(first)!r} is split off its noun {_text(second)!r}")
        # a measure before its adjective: [zehn Jahre]mo alt is [zehn Jahre alt]
        if last[POS] == "N" and last[LEMMA] in MEASURE_NOUNS and any(t[POS] == "#" for t in first) \
                and len(second) == 1 and head[POS] == "J" and head[LEMMA] in MEASURE_ADJECTIVES:
            problems.append(f"the measure {_text(first)!r} is split off its adjective {head[SURFACE]!r}")
        # a prepositional attribute after its noun: [den Weg]oa [zum Bahnhof]mo
        if last[POS] == "N" and head[POS] == "A" and head[LEMMA] in NOUN_ATTRIBUTE_PREPOSITIONS.get(last[LEMMA], ()):
            problems.append(f"the attribute {_text(second)!r} is split off its noun {_text(first)!r}")
        # a genitive attribute after its noun: [Das Auto]sb [meines Vaters]og
        if last[POS] == "N" and head[POS] != "A" and \
                all("CG" in t[TAGS].split("|") for t in second if t[POS] in ("D", "J", "N")) and \
                any(t[POS] == "N" for t in second):
            problems.append(f"the genitive attribute {_text(second)!r} is split off its noun {_text(first)!r}")
    sentence_copula = any(t[POS] in ("V", "X") and t[LEMMA] in COPULAS for t in toks)
    for clause in _clauses(toks):
        verbs = [t for t in clause if t[POS] in ("V", "X")]
        # a clause without a verb leaves out the one of the clause before (klein, aber sauber)
        copula = any(t[LEMMA] in COPULAS for t in verbs) or (not verbs and sentence_copula)
        full_verbs = [t for t in verbs if t[LEMMA] not in COPULAS and t[FUNCTION] == "fi"]
        has_object = any(t[FUNCTION] == "oa" for t in clause)
        for element in _elements(clause):
            if not element:
                continue
            lemmas = [t[LEMMA] for t in element]
            # wie asking for the state with sein is the predicative: [Wie]mo ist [dein Name]sb
            if lemmas == ["wie"] and element[0][FUNCTION] == "mo" and copula and not full_verbs:
                problems.append(f"{element[0][SURFACE]!r} with sein is tagged as an adverbial (it is the predicative)")
            # viel or mehr alone as what is seen, learnt, read: [viel]mo gesehen is [viel]oa
            if lemmas[-1] in QUANTITY_WORDS and element[0][FUNCTION] == "mo" and not has_object and \
                    all(t[LEMMA] in QUANTITY_WORDS | QUANTIFIER_MODIFIERS for t in element) and \
                    any(t[LEMMA] in QUANTITY_OBJECT_VERBS for t in full_verbs):
                problems.append(f"{_text(element)!r} is tagged as an adverbial where it is the object")
            # a predicative needs a copula: [Was]sb soll [das]pd
            content = [t for t in element if t[POS] in PREDICATIVE_POS]
            if not copula and content and all(t[FUNCTION] == "" for t in content):
                problems.append(f"{_text(element)!r} is a predicative in a clause without a copula verb")
        # every nicht is an adverbial of its own
        for t in clause:
            if t[LEMMA] == "nicht" and t[FUNCTION] != "mo":
                problems.append(f"{t[SURFACE]!r} is not tagged as an adverbial")
    return problems


def _past_context(toks: list[list], i: int) -> bool:
    for j, t in enumerate(toks):
        if j == i:
            continue
        if t[SURFACE].lower() in lx.PAST_MARKERS or t[LEMMA] in lx.PAST_MARKERS:
            return True
        tags = set(t[TAGS].split("|"))
        if t[POS] in ("V", "X") and {"MI", "TT"} <= tags or "VP" in tags:
            return True
    return False


def _has_reflexive(toks: list[list]) -> bool:
    segment_subjects: set[str] = set()
    segment_objects: set[str] = set()
    for t in toks + [[",", 0, ",", ".", "", "", "", ""]]:
        if t[SURFACE] == ",":
            if segment_subjects & segment_objects:
                return True
            segment_subjects, segment_objects = set(), set()
            continue
        if t[POS] != "P":
            continue
        low = t[SURFACE].lower()
        if low == "sich":
            return True
        if t[FUNCTION] == "sb":
            segment_subjects.add(t[LEMMA])
        elif low in REFLEXIVE_OBJECTS and t[FUNCTION] in ("oa", "da"):
            segment_objects.add(REFLEXIVE_OBJECTS[low])
    return False


# ------------------------------------------------------------------ spelling

@dataclass(frozen=True)
class Form:
    """One generated form of a word, with what the spelling check needs to know of it."""
    surface: str
    lemma: str
    feats: tuple = ()           # sorted (key, value) pairs of its feature map
    particle: str = ""          # separable particle of the verb


def read_allow_list(path: Path) -> set[str]:
    """One entry a line: a whole form, or a stem ending in '-' that stands for the stem with
    every adjective ending (röter- is röter, rötere, röterem, röteren, röterer, röteres)."""
    out = set()
    for raw in path.read_text(encoding="utf-8").splitlines():
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if line.endswith("-"):
            stem = line[:-1]
            out |= {stem} | {stem + e for e in ("e", "em", "en", "er", "es")}
        else:
            out.add(line)
    return out


def _spellings(form: Form, word: str) -> list[str]:
    """The spellings a dictionary may know for one word of a form: the word itself, the word
    without the separable particle that it starts with (aufzustehen: stehen, ferngesehen:
    gesehen), and for a du imperative without -e also the one with -e (bau/baue)."""
    out = [word]
    p = form.particle
    if p and word.startswith(p) and len(word) > len(p) + 2:
        rest = word[len(p):]
        out.append(rest[2:] if rest.startswith("zu") and dict(form.feats).get("v") == 0 and
                   form.lemma.endswith(rest[2:]) else rest)
    feats = dict(form.feats)
    if feats.get("M") == 2 and feats.get("n") == 0 and not word.endswith("e"):
        out.append(word + "e")
    return out


def spelling_problems(forms: list[Form], allowed: set[str], hunspell=None) -> list[str]:
    """Every word of every form must be known to the German dictionary (hunspell de_DE) or be on
    the reviewed allow-list of names and rare forms."""
    checks: dict[str, list[tuple[Form, str, list[str]]]] = {}
    candidates: set[str] = set()
    for f in forms:
        for word in f.surface.split():
            if word == f.particle or word in allowed:
                continue
            spellings = _spellings(f, word)
            candidates.update(spellings)
            checks.setdefault(word, []).append((f, word, spellings))
    unknown = (hunspell or run_hunspell)(sorted(candidates))
    problems = []
    for word, uses in sorted(checks.items()):
        f, _, spellings = uses[0]
        if all(s in unknown for s in spellings):
            problems.append(f"{word} ({f.lemma}) is not a German word form; fix its rule or add it to the allow-list")
    return problems


def run_hunspell(words: list[str]) -> set[str]:
    """The words that hunspell -d de_DE does not know."""
    if shutil.which("hunspell") is None or not Path("/usr/share/hunspell/de_DE.dic").exists():
        raise RuntimeError("the spelling check needs hunspell and its de_DE dictionary "
                           "(Debian hunspell and hunspell-de-de; scripts/install-deps installs them)")
    out = subprocess.run(["hunspell", "-d", "de_DE", "-i", "UTF-8", "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, encoding="utf-8", check=True).stdout
    return {line.strip() for line in out.splitlines() if line.strip()}


def forms_of(words) -> list[Form]:
    """The generated forms of every word (paradigms and surface lists)."""
    out = []
    for w in words:
        particle = w.separable if w.type == "VERB" else ""
        surfaces = set()
        for surface, feats in w.forms + w.alt_forms:
            out.append(Form(surface, w.lemma, tuple(sorted(feats.items())), particle))
            surfaces.add(surface)
        out += [Form(s, w.lemma, (), particle) for s in w.surfaces if s not in surfaces]
    return out
