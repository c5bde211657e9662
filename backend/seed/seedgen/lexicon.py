"""Closed word classes: articles and other determiners, pronouns, prepositions, conjunctions, particles.

An analysis is a dict with "lemma", "pos" (the part-of-speech letter of the token
format) and, by kind, "feats" (a list of (case, gender, number) for determiners,
gender None in the plural; (case, person, number, gender) for pronouns), "decl" (the
declension a determiner gives a following adjective: 0 strong, 1 weak, 2 mixed, or
"pl-weak" for ein-words, mixed in the singular and weak in the plural), "govern" (the
cases a preposition governs) and "kind".
"""

from __future__ import annotations

from collections import defaultdict

LEX: dict[str, list[dict]] = defaultdict(list)


def add(surface: str, **analysis) -> None:
    if analysis not in LEX[surface]:
        LEX[surface].append(analysis)


# (case, gender) cells; gender 3 is the plural
CELLS = [(c, g) for g in range(4) for c in range(4)]


def _feat(c: int, g: int) -> tuple:
    return (c, None, 1) if g == 3 else (c, g, 0)


def _det_family(lemma: str, table: dict, decl, singular=True, plural=True, kind="det") -> None:
    for (c, g) in CELLS:
        if g == 3 and not plural or g != 3 and not singular:
            continue
        form = table[(c, g)]
        if form is None:
            continue
        for surface in {form, form[0].upper() + form[1:]}:
            entry = next((a for a in LEX[surface] if a["lemma"] == lemma and a["pos"] == "D"), None)
            if entry is None:
                entry = {"lemma": lemma, "pos": "D", "feats": [], "decl": decl, "kind": kind}
                LEX[surface].append(entry)
            if _feat(c, g) not in entry["feats"]:
                entry["feats"].append(_feat(c, g))


DEFINITE = {(0, 0): "der", (1, 0): "des", (2, 0): "dem", (3, 0): "den",
            (0, 1): "die", (1, 1): "der", (2, 1): "der", (3, 1): "die",
            (0, 2): "das", (1, 2): "des", (2, 2): "dem", (3, 2): "das",
            (0, 3): "die", (1, 3): "der", (2, 3): "den", (3, 3): "die"}
_det_family("der", DEFINITE, 1)

DIES_END = {(0, 0): "er", (1, 0): "es", (2, 0): "em", (3, 0): "en",
            (0, 1): "e", (1, 1): "er", (2, 1): "er", (3, 1): "e",
            (0, 2): "es", (1, 2): "es", (2, 2): "em", (3, 2): "es",
            (0, 3): "e", (1, 3): "er", (2, 3): "en", (3, 3): "e"}
for stem, lemma, sg, pl in (("dies", "dieser", True, True), ("jed", "jeder", True, False),
                            ("welch", "welcher", True, True), ("all", "alle", False, True)):
    _det_family(lemma, {k: stem + v for k, v in DIES_END.items()}, 1, singular=sg, plural=pl)

EIN_END = {(0, 0): "", (1, 0): "es", (2, 0): "em", (3, 0): "en",
           (0, 1): "e", (1, 1): "er", (2, 1): "er", (3, 1): "e",
           (0, 2): "", (1, 2): "es", (2, 2): "em", (3, 2): "",
           (0, 3): "e", (1, 3): "er", (2, 3): "en", (3, 3): "e"}
_det_family("ein", {k: "ein" + v for k, v in EIN_END.items()}, "pl-weak", plural=False)
for lemma in ("kein", "mein", "dein", "sein", "ihr", "unser"):
    _det_family(lemma, {k: lemma + v for k, v in EIN_END.items()}, "pl-weak")
_det_family("euer", {k: ("eur" + v if v else "euer") for k, v in EIN_END.items()}, "pl-weak")
# The polite possessive is written with a capital letter everywhere.
for (c, g) in CELLS:
    form = "Ihr" + EIN_END[(c, g)]
    entry = next((a for a in LEX[form] if a["lemma"] == "Ihr"), None)
    if entry is None:
        entry = {"lemma": "Ihr", "pos": "D", "feats": [], "decl": "pl-weak", "kind": "det"}
        LEX[form].append(entry)
    entry["feats"].append(_feat(c, g))

# Plural quantifiers: a following adjective takes the strong endings.
for lemma, forms in (("viel", ("viele", "vieler", "vielen", "viele")), ("einige", ("einige", "einiger", "einigen", "einige")),
                     ("wenig", ("wenige", "weniger", "wenigen", "wenige")), ("mehrere", ("mehrere", "mehrerer", "mehreren", "mehrere"))):
    _det_family(lemma, {(c, 3): forms[c] for c in range(4)} | {(c, g): None for c in range(4) for g in range(3)}, 0,
                singular=False)

NUMBERS = ["zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf", "zwanzig",
           "dreißig", "fünfzig", "hundert", "tausend", "halb"]
for n in NUMBERS:
    add(n, lemma=n, pos="#", kind="num", feats=[(c, None, 1) for c in range(4)], decl=0)
for n in range(1, 2100):
    add(str(n), lemma=str(n), pos="#", kind="num", feats=[(c, None, 1) for c in range(4)] + [(c, g, 0) for c in range(4) for g in range(3)], decl=0)

# Personal pronouns: (case, person, number, gender)
PERSONAL = {
    "ich": [(0, 1, 0, None)], "mich": [(3, 1, 0, None)], "mir": [(2, 1, 0, None)],
    "du": [(0, 2, 0, None)], "dich": [(3, 2, 0, None)], "dir": [(2, 2, 0, None)],
    "er": [(0, 3, 0, 0)], "ihn": [(3, 3, 0, 0)], "ihm": [(2, 3, 0, 0), (2, 3, 0, 2)],
    "sie": [(0, 3, 0, 1), (3, 3, 0, 1), (0, 3, 1, None), (3, 3, 1, None)],
    "ihr": [(2, 3, 0, 1), (0, 2, 1, None)],
    "es": [(0, 3, 0, 2), (3, 3, 0, 2)],
    "wir": [(0, 1, 1, None)], "uns": [(2, 1, 1, None), (3, 1, 1, None)],
    "euch": [(2, 2, 1, None), (3, 2, 1, None)], "ihnen": [(2, 3, 1, None)],
}
PERSONAL_LEMMA = {"ich": "ich", "mich": "ich", "mir": "ich", "du": "du", "dich": "du", "dir": "du", "er": "er",
                  "ihn": "er", "ihm": "er", "sie": "sie", "ihr": "ihr", "es": "es", "wir": "wir", "uns": "wir",
                  "euch": "ihr", "ihnen": "sie"}
for surface, feats in PERSONAL.items():
    lemma = PERSONAL_LEMMA[surface]
    if surface == "ihr":
        add("ihr", lemma="sie", pos="P", kind="pers", feats=[(2, 3, 0, 1)])
        add("ihr", lemma="ihr", pos="P", kind="pers", feats=[(0, 2, 1, None)])
        add("Ihr", lemma="ihr", pos="P", kind="pers", feats=[(0, 2, 1, None)])
        continue
    if surface == "ihm":
        add("ihm", lemma="er", pos="P", kind="pers", feats=feats)
        add("Ihm", lemma="er", pos="P", kind="pers", feats=feats)
        continue
    add(surface, lemma=lemma, pos="P", kind="pers", feats=feats)
    add(surface[0].upper() + surface[1:], lemma=lemma, pos="P", kind="pers", feats=feats)
# Polite Sie, capitalised everywhere; it agrees as a third person plural.
add("Sie", lemma="Sie", pos="P", kind="pers", feats=[(0, 3, 1, None), (3, 3, 1, None)])
add("Ihnen", lemma="Sie", pos="P", kind="pers", feats=[(2, 3, 1, None)])
# Reflexive third person
add("sich", lemma="sich", pos="P", kind="refl", feats=[(2, 3, 0, None), (3, 3, 0, None), (2, 3, 1, None), (3, 3, 1, None)])
for s in ("mich", "dich", "uns", "euch", "mir", "dir"):
    pass  # personal forms double as reflexives; the verb decides

# Other pronouns: (case, person, number, gender)
for surface, lemma, feats in (
        ("man", "man", [(0, 3, 0, None)]), ("jemand", "jemand", [(0, 3, 0, None), (3, 3, 0, None)]),
        ("niemand", "niemand", [(0, 3, 0, None), (3, 3, 0, None)]),
        ("etwas", "etwas", [(0, 3, 0, None), (3, 3, 0, None)]), ("nichts", "nichts", [(0, 3, 0, None), (3, 3, 0, None)]),
        ("alles", "alles", [(0, 3, 0, None), (3, 3, 0, None)]),
        ("wer", "wer", [(0, 3, 0, None)]), ("wen", "wer", [(3, 3, 0, None)]), ("wem", "wer", [(2, 3, 0, None)]),
        ("was", "was", [(0, 3, 0, None), (3, 3, 0, None)]), ("das", "der", [(0, 3, 0, 2), (3, 3, 0, 2)]),
        ("dies", "dies", [(0, 3, 0, 2), (3, 3, 0, 2)]), ("einander", "einander", [(2, 3, 1, None), (3, 3, 1, None)]),
        ("jeder", "jeder", [(0, 3, 0, 0)])):
    add(surface, lemma=lemma, pos="P", kind="pron", feats=feats)
    add(surface[0].upper() + surface[1:], lemma=lemma, pos="P", kind="pron", feats=feats)

# Relative pronouns: (case, gender, number) like the determiners
RELATIVE = {(0, 0): "der", (1, 0): "dessen", (2, 0): "dem", (3, 0): "den",
            (0, 1): "die", (1, 1): "deren", (2, 1): "der", (3, 1): "die",
            (0, 2): "das", (1, 2): "dessen", (2, 2): "dem", (3, 2): "das",
            (0, 3): "die", (1, 3): "deren", (2, 3): "denen", (3, 3): "die"}
REL_FEATS: dict[str, list[tuple]] = defaultdict(list)
for (c, g), form in RELATIVE.items():
    REL_FEATS[form].append(_feat(c, g))

for form in ("denen", "dessen", "deren"):
    add(form, lemma="der", pos="P", kind="rel")

PREPOSITIONS = {
    "in": {2, 3}, "an": {2, 3}, "auf": {2, 3}, "über": {2, 3}, "unter": {2, 3}, "vor": {2, 3}, "hinter": {2, 3},
    "neben": {2, 3}, "zwischen": {2, 3},
    "mit": {2}, "nach": {2}, "bei": {2}, "von": {2}, "zu": {2}, "aus": {2}, "seit": {2}, "ab": {2},
    "gegenüber": {2}, "außer": {2},
    "für": {3}, "ohne": {3}, "gegen": {3}, "um": {3}, "durch": {3}, "bis": {3}, "entlang": {3},
    "während": {1}, "wegen": {1}, "trotz": {1}, "statt": {1}, "innerhalb": {1}, "außerhalb": {1},
}
for p, gov in PREPOSITIONS.items():
    add(p, lemma=p, pos="A", kind="prep", govern=gov)
    add(p[0].upper() + p[1:], lemma=p, pos="A", kind="prep", govern=gov)
CONTRACTIONS = {"im": ("in", [(2, 0, 0), (2, 2, 0)]), "ins": ("in", [(3, 2, 0)]), "am": ("an", [(2, 0, 0), (2, 2, 0)]),
                "ans": ("an", [(3, 2, 0)]), "zum": ("zu", [(2, 0, 0), (2, 2, 0)]), "zur": ("zu", [(2, 1, 0)]),
                "vom": ("von", [(2, 0, 0), (2, 2, 0)]), "beim": ("bei", [(2, 0, 0), (2, 2, 0)]),
                "aufs": ("auf", [(3, 2, 0)])}
for surface, (lemma, feats) in CONTRACTIONS.items():
    for s in (surface, surface[0].upper() + surface[1:]):
        add(s, lemma=lemma, pos="A", kind="prep", govern={feats[0][0]}, feats=feats, decl=1)

SUBORDINATORS = ["weil", "dass", "wenn", "ob", "obwohl", "als", "damit", "bevor", "nachdem", "während", "bis",
                 "seit", "seitdem", "sobald", "falls", "sodass", "indem", "um"]
for s in SUBORDINATORS:
    add(s, lemma=s, pos="S", kind="sub")
    add(s[0].upper() + s[1:], lemma=s, pos="S", kind="sub")

COORDINATORS = ["und", "oder", "aber", "denn", "sondern", "doch", "jedoch", "sowie", "beziehungsweise", "plus",
                "minus", "als", "wie"]
for s in COORDINATORS:
    add(s, lemma=s, pos="c", kind="conj")
    add(s[0].upper() + s[1:], lemma=s, pos="c", kind="conj")
# Coordinators that join and never ask or compare.
PURE_COORDINATORS = {"und", "oder", "aber", "denn", "sondern", "doch", "jedoch", "sowie", "beziehungsweise"}
# als before a noun phrase that names a role (als Kind, als Lehrer): "as", not the comparative "than".
add("als", lemma="als", pos="A", kind="role")
add("Als", lemma="als", pos="A", kind="role")

QUESTION_ADVERBS = ["wo", "wann", "wie", "warum", "woher", "wohin", "wieso", "weshalb", "wie viel", "wofür", "worauf",
                    "womit", "worüber"]
for s in QUESTION_ADVERBS:
    add(s, lemma=s, pos="R", kind="wh")
    add(s[0].upper() + s[1:], lemma=s, pos="R", kind="wh")
WH_WORDS = {"wer", "wen", "wem", "wessen", "was", "welcher", "wo", "wann", "wie", "warum", "woher", "wohin", "wieso",
            "weshalb", "wofür", "worauf", "womit", "worüber"}

add("nicht", lemma="nicht", pos="T", kind="neg")
add("Nicht", lemma="nicht", pos="T", kind="neg")
add("zu", lemma="zu", pos="T", kind="inf")      # zu before an infinitive
add("zu", lemma="zu", pos="R", kind="degree")   # zu before an adjective: too
add("Zu", lemma="zu", pos="R", kind="degree")
add("am", lemma="an", pos="A", kind="sup")      # am before a superlative

from .morph import SEPARABLE
for prefix in SEPARABLE:
    add(prefix, lemma=prefix, pos="V", kind="ptc")

NEGATIONS = {"nicht", "kein", "nie", "niemals", "nichts", "niemand"}

# Words that place a sentence in the past: they decide between the Präteritum and the
# Konjunktiv II where both have one form (sollte, wollte).
PAST_MARKERS = {"gestern", "vorgestern", "damals", "früher", "vorher", "neulich", "letzt", "vorig", "nachdem"}
