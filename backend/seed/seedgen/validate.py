"""Checks of the generated content that catch the mistakes the analysis and the morphology
once made: question words tagged as conjunctions, the degree word zu tagged as a
preposition, Konjunktiv II forms tagged as Präteritum, als before a role tagged as the
comparative, reflexive verbs without the R mark, and inflected forms that German spelling
does not know.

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
                if rest and all(x[POS] in ("J", "R") for x in rest):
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
