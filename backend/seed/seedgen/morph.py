"""German inflection: noun, verb and adjective paradigms from a lemma and its irregular forms.

A paradigm is a list of (surface, features) pairs in a fixed order; features use the
keys of the paradigm column: c case (0 nom, 1 gen, 2 dat, 3 acc), g gender (0 m, 1 f,
2 n), n number, p person, t tense (0 present, 1 past), M mood (0 indicative,
1 subjunctive II, 2 imperative), v verb form (0 infinitive, 1 participle II),
d degree, P predicative, fm declension (0 strong, 1 weak, 2 mixed).
"""

from __future__ import annotations

import re
from dataclasses import dataclass, field

GENDERS = {"der": 0, "die": 1, "das": 2}
VOWELS = "aeiouäöüy"
INSEPARABLE = ("be", "emp", "ent", "er", "ge", "miss", "ver", "zer", "über", "hinter", "wider")
SEPARABLE = ("zurück", "zusammen", "kennen", "spazieren", "fern", "fest", "statt", "weg", "los", "mit", "nach",
             "vor", "auf", "aus", "ein", "an", "ab", "bei", "her", "hin", "um", "zu", "dar", "teil")


class MorphError(Exception):
    pass


# ---------------------------------------------------------------- nouns

@dataclass
class Noun:
    lemma: str
    gender: int                 # 0 m, 1 f, 2 n
    genitive: str               # genitive singular form
    plural: str | None          # nominative plural, None when the noun has none
    weak: bool = False          # n-declension (der Student, den Studenten)
    singular: bool = True       # has singular forms

    def forms(self) -> list[tuple[str, dict]]:
        out: list[tuple[str, dict]] = []
        g = self.gender
        if self.singular:
            obl = self.lemma
            if self.weak:
                obl = self.lemma + ("n" if self.lemma.endswith("e") else "en")
            for c, s in ((0, self.lemma), (1, self.genitive), (2, obl), (3, obl)):
                out.append((s, {"c": c, "g": g, "n": 0}))
        if self.plural:
            dat = self.plural if takes_no_dative_n(self.plural) else self.plural + "n"
            for c, s in ((0, self.plural), (1, self.plural), (2, dat), (3, self.plural)):
                out.append((s, {"c": c, "g": g, "n": 1}))
        return out


def takes_no_dative_n(plural: str) -> bool:
    """Plurals in -n and -s keep their form in the dative, and so do foreign plurals in
    a full vowel (die Visa, den Visa; die Praktika): only -e, -er, -el and the like add -n."""
    return plural.endswith(("n", "s")) or plural[-1] in "aiouyäöü"


def noun_from_spec(lemma: str, article: str, genitive: str, plural: str, flags: set[str]) -> Noun:
    if article not in GENDERS:
        raise MorphError(f"{lemma}: unknown article {article!r}")
    gender = GENDERS[article]
    weak = "weak" in flags
    gen = _expand(lemma, genitive)
    pl = None if plural in ("-", "") else _expand(lemma, plural)
    return Noun(lemma, gender, gen, pl, weak=weak)


def _expand(lemma: str, pattern: str) -> str:
    """'-es' appends to the lemma, '=' is the lemma itself, anything else is a whole form."""
    if pattern == "=":
        return lemma
    if pattern.startswith("-"):
        return lemma + pattern[1:]
    return pattern


# ---------------------------------------------------------------- verbs

PERSONS = [(1, 0), (2, 0), (3, 0), (1, 1), (2, 1), (3, 1)]


@dataclass
class Verb:
    lemma: str
    present: list[str] | None          # ich, du, er, wir, ihr, sie (unseparated); None for möchten
    past: list[str] | None             # Präteritum, same order
    participle: str | None
    imperative: list[str] | None       # du, ihr, Sie (unseparated)
    subjunctive: list[str] | None = None  # Konjunktiv II
    prefix: str = ""                   # separable particle
    aux: str = "haben"
    zu_infinitive: str | None = None   # aufzustehen for separable verbs

    def forms(self) -> list[tuple[str, dict]]:
        """Main forms ("f"); separated finite forms go to split_forms()."""
        out: list[tuple[str, dict]] = [(self.lemma, {"v": 0})]
        if self.participle:
            out.append((self.participle, {"v": 1}))
        for (p, n), s in zip(PERSONS, self.present or []):
            out.append((self.prefix + s, {"M": 0, "n": n, "p": p, "t": 0}))
        if self.past:
            for (p, n), s in zip(PERSONS, self.past):
                out.append((self.prefix + s, {"M": 0, "n": n, "p": p, "t": 1}))
        if self.subjunctive:
            for (p, n), s in zip(PERSONS, self.subjunctive):
                out.append((self.prefix + s, {"M": 1, "n": n, "p": p, "t": 1}))
        if self.imperative:
            for (p, n), s in zip([(2, 0), (2, 1), (3, 1)], self.imperative):
                out.append((s + (" " + self.prefix if self.prefix else ""), {"M": 2, "n": n, "p": p}))
        if self.zu_infinitive:
            out.append((self.zu_infinitive, {"v": 0}))
        return out

    def split_forms(self) -> list[tuple[str, dict]]:
        """Finite forms of a main clause, stem and particle apart ("stehe auf")."""
        if not self.prefix:
            return []
        out = []
        for (p, n), s in zip(PERSONS, self.present):
            out.append((f"{s} {self.prefix}", {"M": 0, "n": n, "p": p, "t": 0}))
        if self.past:
            for (p, n), s in zip(PERSONS, self.past):
                out.append((f"{s} {self.prefix}", {"M": 0, "n": n, "p": p, "t": 1}))
        return out

    def finite_stem_forms(self) -> list[tuple[str, dict]]:
        """The stem tokens of the separated forms, with the features they carry."""
        out = []
        for (p, n), s in zip(PERSONS, self.present):
            out.append((s, {"M": 0, "n": n, "p": p, "t": 0}))
        if self.past:
            for (p, n), s in zip(PERSONS, self.past):
                out.append((s, {"M": 0, "n": n, "p": p, "t": 1}))
        if self.imperative:
            for (p, n), s in zip([(2, 0), (2, 1), (3, 1)], self.imperative):
                out.append((s, {"M": 2, "n": n, "p": p}))
        return out


def _needs_e(stem: str) -> bool:
    """An -e- before -st/-t: after t and d (arbeitest), and after m or n that follow another
    consonant (atmest, öffnest, rechnest, ordnest) unless that consonant is l, r, m, n or a
    lengthening h (lernst, kommst, wohnst)."""
    if stem.endswith(("t", "d")):
        return True
    if len(stem) >= 2 and stem[-1] in "mn":
        before = stem[-2]
        if before in VOWELS or before in "lrmn":
            return False
        if before == "h" and len(stem) >= 3 and stem[-3] in VOWELS:
            return False
        return True
    return False


def _s_stem(stem: str) -> bool:
    return stem.endswith(("s", "ß", "z", "x"))


def split_prefix(lemma: str, sep: str | None) -> tuple[str, str]:
    if sep:
        if not lemma.startswith(sep):
            raise MorphError(f"{lemma}: does not start with {sep}")
        return sep, lemma[len(sep):]
    return "", lemma


def infinitive_stem(base: str) -> str:
    if base.endswith("eln") or base.endswith("ern"):
        return base[:-1]
    if base.endswith("en"):
        return base[:-2]
    if base.endswith("n"):
        return base[:-1]
    raise MorphError(f"{base}: not an infinitive")


def weak_present(base: str) -> list[str]:
    stem = infinitive_stem(base)
    e = "e" if _needs_e(stem) else ""
    if base.endswith(("eln", "ern")):  # sammeln: ich sammle, wir sammeln
        first = stem[:-2] + stem[-1] + "e" if base.endswith("eln") else stem + "e"
        return [first, stem + "st", stem + "t", base, stem + "t", base]
    du = stem + ("t" if _s_stem(stem) else e + "st")
    return [stem + "e", du, stem + e + "t", base, stem + e + "t", base]


def weak_past(stem_past: str) -> list[str]:
    """From the 1st/3rd singular (machte): machte, machtest, machte, machten, machtet, machten."""
    s = stem_past
    return [s, s + "st", s, s + "n", s + "t", s + "n"]


def strong_past(s: str) -> list[str]:
    if s.endswith("te"):
        return weak_past(s)
    if s.endswith(("t", "d")):
        return [s, s + "est", s, s + "en", s + "et", s + "en"]
    if _s_stem(s):
        return [s, s + "est", s, s + "en", s + "t", s + "en"]
    return [s, s + "st", s, s + "en", s + "t", s + "en"]


def _vowel_groups(text: str) -> int:
    return len(re.findall(f"[{VOWELS}]+", text))


def inseparable_prefix(base: str) -> str | None:
    """The unstressed prefix of a verb (bezahlen, erklären), or None when the verb only looks
    prefixed: what follows the prefix must be a verb with a stem vowel of its own, so beten,
    erben, ernten, bellen and zerren are simple verbs (gebetet, geerbt, geerntet)."""
    for prefix in sorted(INSEPARABLE, key=len, reverse=True):
        if not base.startswith(prefix):
            continue
        rest = base[len(prefix):]
        if prefix == "ge" and rest[:1] in VOWELS:
            continue                      # geigen, geizen
        try:
            core = infinitive_stem(rest)
        except MorphError:
            continue
        if rest.endswith(("ern", "eln")):
            core = core[:-2]              # bessern: "ss" has no vowel of its own
        if _vowel_groups(core):
            return prefix
    return None


def regular_participle(prefix: str, base: str) -> str:
    stem = infinitive_stem(base)
    e = "e" if _needs_e(stem) else ""
    ge = "ge"
    if base.endswith("ieren") or inseparable_prefix(base):
        ge = ""
    return prefix + ge + stem + e + "t"


def _last_vowel(stem: str) -> str:
    groups = re.findall(f"[{VOWELS}]+", stem)
    return groups[-1] if groups else ""


def du_imperative(base: str, du: str | None) -> str:
    """The du imperative: verbs that change e to i or ie in the du form keep that vowel and
    take no ending (nimm, lies, gilt, iss, sieh); the others use the infinitive stem (fahr,
    lauf), with -e where the stem needs it (warte, öffne, rechne, sammle, ändere)."""
    stem = infinitive_stem(base)
    if du:
        du_stem = du[:-1] if _s_stem(stem) else du[:-2]   # liest -> lies, nimmst -> nimm
        if _last_vowel(stem) == "e" and _last_vowel(du_stem) in ("i", "ie"):
            return du_stem
    if base.endswith("eln"):
        return stem[:-2] + stem[-1] + "e"
    if base.endswith("ern"):
        return stem + "e"
    return stem + ("e" if _needs_e(stem) else "")


def build_verb(lemma: str, sep: str | None, aux: str, pattern: dict[str, str]) -> Verb:
    """pattern keys: du, er (present 2/3 sg), praet (1/3 sg), part, imp (du imperative), konj (1/3 sg)."""
    prefix, base = split_prefix(lemma, sep)
    present = weak_present(base)
    stem = infinitive_stem(base)
    if "du" in pattern:
        present[1] = pattern["du"]
    if "er" in pattern:
        present[2] = pattern["er"]
    if "ich" in pattern:
        present[0] = pattern["ich"]
    if "ihr" in pattern:
        present[4] = pattern["ihr"]
    if "wir" in pattern:
        present[3] = present[5] = pattern["wir"]
    if "praet" in pattern:
        past = strong_past(pattern["praet"])
    else:
        e = "e" if _needs_e(stem) else ""
        past = weak_past(stem + e + "te")
    participle = pattern.get("part") or regular_participle(prefix, base)
    if "part" in pattern and prefix and not participle.startswith(prefix):
        participle = prefix + participle
    imp_du = pattern["imp"] if "imp" in pattern else du_imperative(base, pattern.get("du"))
    imperative = [imp_du, present[4], base]
    subj = strong_past(pattern["konj"]) if "konj" in pattern else None
    if subj and pattern["konj"].endswith("e"):
        subj = weak_past(pattern["konj"])
    zu = prefix + "zu" + base if prefix else None
    return Verb(lemma, present, past, participle, imperative, subj, prefix, aux, zu)


MOECHTE = ["möchte", "möchtest", "möchte", "möchten", "möchtet", "möchten"]
# Konjunktiv II forms that the analyser gives to a word of their own: mögen -> möchten.
KONJ_OWN_WORD = {"mögen": "möchten"}

IRREGULAR = {
    "sein": Verb("sein", ["bin", "bist", "ist", "sind", "seid", "sind"],
                 ["war", "warst", "war", "waren", "wart", "waren"], "gewesen",
                 ["sei", "seid", "seien"], ["wäre", "wärst", "wäre", "wären", "wärt", "wären"], aux="sein"),
    "haben": Verb("haben", ["habe", "hast", "hat", "haben", "habt", "haben"],
                  ["hatte", "hattest", "hatte", "hatten", "hattet", "hatten"], "gehabt",
                  ["hab", "habt", "haben"], ["hätte", "hättest", "hätte", "hätten", "hättet", "hätten"]),
    "werden": Verb("werden", ["werde", "wirst", "wird", "werden", "werdet", "werden"],
                   ["wurde", "wurdest", "wurde", "wurden", "wurdet", "wurden"], "geworden",
                   ["werde", "werdet", "werden"], ["würde", "würdest", "würde", "würden", "würdet", "würden"],
                   aux="sein"),
    "können": Verb("können", ["kann", "kannst", "kann", "können", "könnt", "können"],
                   ["konnte", "konntest", "konnte", "konnten", "konntet", "konnten"], "gekonnt", None,
                   ["könnte", "könntest", "könnte", "könnten", "könntet", "könnten"]),
    "müssen": Verb("müssen", ["muss", "musst", "muss", "müssen", "müsst", "müssen"],
                   ["musste", "musstest", "musste", "mussten", "musstet", "mussten"], "gemusst", None,
                   ["müsste", "müsstest", "müsste", "müssten", "müsstet", "müssten"]),
    "dürfen": Verb("dürfen", ["darf", "darfst", "darf", "dürfen", "dürft", "dürfen"],
                   ["durfte", "durftest", "durfte", "durften", "durftet", "durften"], "gedurft", None,
                   ["dürfte", "dürftest", "dürfte", "dürften", "dürftet", "dürften"]),
    # The Konjunktiv II of wollen and sollen has the forms of the Präteritum; the analyser
    # tells them apart by context.
    "wollen": Verb("wollen", ["will", "willst", "will", "wollen", "wollt", "wollen"],
                   ["wollte", "wolltest", "wollte", "wollten", "wolltet", "wollten"], "gewollt", None,
                   ["wollte", "wolltest", "wollte", "wollten", "wolltet", "wollten"]),
    "sollen": Verb("sollen", ["soll", "sollst", "soll", "sollen", "sollt", "sollen"],
                   ["sollte", "solltest", "sollte", "sollten", "solltet", "sollten"], "gesollt", None,
                   ["sollte", "solltest", "sollte", "sollten", "solltet", "sollten"]),
    # möchte is the Konjunktiv II of mögen; learners practise it as a modal verb of its own.
    "möchten": Verb("möchten", None, None, None, None, MOECHTE),
    "mögen": Verb("mögen", ["mag", "magst", "mag", "mögen", "mögt", "mögen"],
                  ["mochte", "mochtest", "mochte", "mochten", "mochtet", "mochten"], "gemocht", None, MOECHTE),
    "wissen": Verb("wissen", ["weiß", "weißt", "weiß", "wissen", "wisst", "wissen"],
                   ["wusste", "wusstest", "wusste", "wussten", "wusstet", "wussten"], "gewusst",
                   ["wisse", "wisst", "wissen"], ["wüsste", "wüsstest", "wüsste", "wüssten", "wüsstet", "wüssten"]),
}
MODALS = ("können", "müssen", "dürfen", "wollen", "sollen", "möchten")


# ---------------------------------------------------------------- adjectives

STRONG = {  # (case, gender or 3 for plural) -> ending
    (0, 0): "er", (1, 0): "en", (2, 0): "em", (3, 0): "en",
    (0, 1): "e", (1, 1): "er", (2, 1): "er", (3, 1): "e",
    (0, 2): "es", (1, 2): "en", (2, 2): "em", (3, 2): "es",
    (0, 3): "e", (1, 3): "er", (2, 3): "en", (3, 3): "e",
}
WEAK = {(c, g): "en" for c in range(4) for g in range(4)}
WEAK.update({(0, 0): "e", (0, 1): "e", (3, 1): "e", (0, 2): "e", (3, 2): "e"})
MIXED = dict(WEAK)
MIXED.update({(0, 0): "er", (0, 2): "es", (3, 2): "es"})
DECLENSIONS = [(0, STRONG), (1, WEAK), (2, MIXED)]


@dataclass
class Adjective:
    lemma: str
    stem: str                      # attributive stem (hoh, teur, dunkl)
    comparative: str | None        # größer
    superlative: str | None        # größt (stem of the superlative)
    attributive: bool = True
    predicative: bool = True       # letzt, nächst: only attributive (der letzte Tag)

    def forms(self) -> list[tuple[str, dict]]:
        out: list[tuple[str, dict]] = [(self.lemma, {"P": 1, "d": 0})] if self.predicative else []
        if self.comparative:
            out.append((self.comparative, {"P": 1, "d": 1}))
        if self.superlative:
            out.append((self.superlative + "en", {"P": 1, "d": 2}))
        stems = [(0, self.stem)]
        if self.comparative:
            stems.append((1, self.comparative))
        if self.superlative:
            stems.append((2, self.superlative))
        if not self.attributive:
            return out
        for d, stem in stems:
            for fm, table in DECLENSIONS:
                for g in range(4):
                    for c in range(4):
                        surface = stem + table[(c, g)]
                        feats = {"c": c, "n": 1 if g == 3 else 0, "d": d, "fm": fm}
                        if g != 3:
                            feats["g"] = g
                        out.append((surface, feats))
        return out


def build_adjective(lemma: str, pattern: dict[str, str]) -> Adjective:
    stem = pattern.get("stem")
    if stem is None:
        stem = lemma
        if lemma.endswith("e"):
            stem = lemma[:-1]                # müde -> müd(e)
        elif lemma.endswith("el") and lemma[-3] not in VOWELS:
            stem = lemma[:-2] + "l"          # dunkel -> dunkl
        elif lemma.endswith(("euer", "auer")):
            stem = lemma[:-2] + "r"          # teuer -> teur
    comp = pattern.get("comp")
    sup = pattern.get("sup")
    if comp == "-":
        comp, sup = None, None
    else:
        if comp is None:
            comp = stem + "er"
        if sup is None:
            sup = superlative_stem(lemma)
    return Adjective(lemma, stem, comp, sup, attributive=pattern.get("attr", "1") != "0",
                     predicative=pattern.get("pred", "1") != "0")


def superlative_stem(lemma: str) -> str:
    """-est after d, t, s, ß, sch, x, z and after a vowel (ältest, heißest, frischest,
    kürzest, frühest); -st otherwise and after the unstressed endings -isch and -end
    (schönst, praktischst, spannendst)."""
    base = lemma[:-1] if lemma.endswith("e") else lemma
    if base.endswith("end") and _vowel_groups(base) > 1:
        return base + "st"
    if base.endswith("isch") and _vowel_groups(base) > 1:
        return base + "st"
    hard = base.endswith(("d", "t", "s", "ß", "sch", "z", "x")) or base[-1] in VOWELS \
        or (base.endswith("h") and base[-2] in VOWELS)  # früh -> frühest, but freundlich -> freundlichst
    return base + ("est" if hard else "st")


@dataclass
class Adverb:
    """An adverb with comparison (gern, lieber, am liebsten; viel, mehr, am meisten)."""
    lemma: str
    comparative: str | None
    superlative: str | None            # stem: liebst, meist

    def forms(self) -> list[tuple[str, dict]]:
        out: list[tuple[str, dict]] = [(self.lemma, {"d": 0})]
        if self.comparative:
            out.append((self.comparative, {"d": 1}))
        if self.superlative:
            out.append((self.superlative + "en", {"d": 2}))
        return out


def build_adverb(lemma: str, pattern: dict[str, str]) -> Adverb | None:
    """None for an adverb without comparison (pattern without comp=)."""
    if "comp" not in pattern:
        return None
    return Adverb(lemma, pattern["comp"], pattern.get("sup"))


def merge_forms(forms: list[tuple[str, dict]]) -> dict[str, list[dict]]:
    """Surface -> feature maps, in order of first appearance, without repeated maps."""
    out: dict[str, list[dict]] = {}
    for surface, feats in forms:
        maps = out.setdefault(surface, [])
        if feats not in maps:
            maps.append(feats)
    return out
