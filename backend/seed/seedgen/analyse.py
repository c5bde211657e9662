"""Token analysis of a hand-written German sentence.

The source marks each sentence element with brackets and its function code:
    [Ich]sb stehe [jeden Tag]mo [um sieben Uhr]mo auf .
Verbs, conjunctions, subordinators, the infinitive "zu" and punctuation stay outside the
brackets; "nicht" is an adverbial of its own ([nicht]mo). An element holds its whole phrase:
attributes after the head noun ([das Auto meines Vaters]sb, [den Weg zum Bahnhof]oa), a
quantity word before its noun ([mehr Wasser]oa) and a measure before its adjective
([zehn Jahre alt]pd). A token may carry a note in braces: one part-of-speech letter ({R}), a
lemma ({=entweder … oder}) or a case ({c=D}). The analyser finds lemma, part of
speech and morphological tags of every token from the lexicon and the paradigms,
resolving case, gender and number by agreement inside each element, and the verbs'
person and number by agreement with the subject.
"""

from __future__ import annotations

import re
from dataclasses import dataclass, field

from . import lexicon as lx
from .morph import KONJ_OWN_WORD, MODALS
from .words import Word

FUNCTIONS = {"sb", "oa", "da", "mo", "og", "od", "op", "pd", "xx"}
FN_CASE = {"sb": {0}, "oa": {3}, "da": {2}, "og": {1}, "pd": {0}, "mo": {3}}
CASE_LETTER = {"N": 0, "G": 1, "D": 2, "A": 3}
PUNCT = {".", ",", "!", "?", ";", ":"}
REFLEXIVE_FORMS = {"sich", "mich", "dich", "uns", "euch", "mir", "dir"}
# Verbs after which a clause opened by wie is an indirect question (Ich weiß nicht, wie …).
KNOW_VERBS = {"wissen", "fragen", "sagen", "erklären", "zeigen", "verstehen", "erzählen", "beschreiben", "vergessen",
              "hören", "sehen", "überlegen", "lernen"}


class AnalysisError(Exception):
    pass


@dataclass
class Tok:
    surface: str
    note: dict
    group: int
    bracketed: bool
    lemma: str = ""
    pos: str = ""
    fn: str = ""
    tags: str = ""
    element: int = 0
    cands: list = field(default_factory=list)
    done: bool = False


@dataclass
class Group:
    index: int
    tokens: list[Tok]
    fn: str | None
    bracketed: bool


@dataclass
class Clause:
    groups: list[Group]
    kind: str = "main"
    finite: Tok | None = None
    finite_map: dict | None = None
    main_lemma: str = ""
    aux_kind: str = ""            # perfekt, plusq, futur, passiv, modal, konj
    subject_pn: set = field(default_factory=set)


@dataclass
class Result:
    tokens: list[Tok]
    text: str
    tempus: int | None
    struktur: int
    person: int | None
    extras: str
    aux_count: int
    verb_count: int
    lemmas: set
    polite_level: str | None = None    # A1/A2 when the Konjunktiv II is an everyday polite phrase
    tense_level: str | None = None     # A1/A2: a sentence of that level's tense drills (@A1, @A2)
    main_tenses: list = field(default_factory=list)   # the tense of every main clause, in order


# ------------------------------------------------------------------ source syntax

def tokenize(line: str) -> tuple[list[Group], set[str]]:
    flags = set()
    while " @" in line:
        line, flag = line.rsplit(" @", 1)
        flags.add(flag.strip())
    groups: list[Group] = []

    def words(chunk: str) -> list[tuple[str, dict]]:
        out = []
        for m in re.finditer(r"([^\s{}]+)(\{([^}]*)\})?", chunk):
            surface, note = m.group(1), m.group(3)
            trailing = []
            while len(surface) > 1 and surface[-1] in PUNCT:
                trailing.insert(0, surface[-1])
                surface = surface[:-1]
            parsed = {}
            if note:
                for part in note.split(","):
                    part = part.strip()
                    if part.startswith("="):
                        parsed["lemma"] = part[1:].strip()
                    elif part.startswith("n="):
                        parsed["number"] = {"S": 0, "P": 1}[part[2:]]
                    elif part.startswith("c="):
                        parsed["case"] = CASE_LETTER[part[2:]]
                    elif part.startswith("M="):
                        parsed["mood"] = {"I": 0, "S": 1}[part[2:]]
                    elif len(part) == 1:
                        parsed["pos"] = part
                    else:
                        raise AnalysisError(f"bad note {part!r}")
            out.append((surface, parsed))
            out += [(p, {}) for p in trailing]
        return out

    # Split into bracketed and loose chunks, keeping notes with spaces together.
    pos = 0
    pattern = re.compile(r"\[([^\]]*)\]([a-z]{2})?")
    chunks: list[tuple[str, str | None, bool]] = []
    for m in pattern.finditer(line):
        if m.start() > pos:
            chunks.append((line[pos:m.start()], None, False))
        chunks.append((m.group(1), m.group(2), True))
        pos = m.end()
    chunks.append((line[pos:], None, False))
    for text, fn, bracketed in chunks:
        if bracketed:
            if fn is not None and fn not in FUNCTIONS:
                raise AnalysisError(f"unknown function {fn!r}")
            g = Group(len(groups), [], fn, True)
            for surface, note in words(text):
                g.tokens.append(Tok(surface, note, g.index, True))
            if not g.tokens:
                raise AnalysisError("empty brackets")
            groups.append(g)
        else:
            for surface, note in words(text):
                g = Group(len(groups), [], None, False)
                g.tokens.append(Tok(surface, note, g.index, False))
                groups.append(g)
    return groups, flags


# ------------------------------------------------------------------ lexicon lookup

class Lexicon:
    def __init__(self, words: list[Word]):
        self.index: dict[str, list[dict]] = {}
        self.words = {(w.lemma, w.type): w for w in words}
        for w in words:
            if w.type == "NOUN":
                for s, m in w.forms + w.alt_forms:
                    self._add(s, {"lemma": w.lemma, "pos": "N", "kind": "noun", "map": m, "word": w})
            elif w.type == "VERB":
                own = KONJ_OWN_WORD.get(w.lemma)
                for s, m in w.forms:
                    if own and m.get("M") == 1 and any(o.lemma == own and o.type == "VERB" for o in words):
                        continue  # möchte belongs to the word möchten, not to mögen
                    if " " not in s:
                        self._add(s, {"lemma": w.lemma, "pos": "V", "kind": "verb", "map": m, "word": w, "split": ""})
                if w.separable:
                    for s, m in w.verb.finite_stem_forms():
                        self._add(s, {"lemma": w.lemma, "pos": "V", "kind": "verb", "map": m, "word": w,
                                      "split": w.separable})
            elif w.type == "ADJ":
                for s, m in w.forms:
                    self._add(s, {"lemma": w.lemma, "pos": "J", "kind": "adj", "map": m, "word": w})
            elif w.type == "PROPN":
                self._add(w.lemma, {"lemma": w.lemma, "pos": "G", "kind": "propn", "word": w})
            elif w.type == "ADV":
                for s, m in w.forms or [(w.lemma, None)]:
                    a = {"lemma": w.lemma, "pos": "R", "kind": "adv", "word": w}
                    if m is not None:
                        a["map"] = m
                    self._add(s, a)
            elif w.type in ("ADP", "CCONJ") and not w.parts:
                pass  # closed classes come from the lexicon module

    def _add(self, surface: str, analysis: dict) -> None:
        self.index.setdefault(surface, []).append(analysis)

    def lookup(self, surface: str, initial: bool) -> list[dict]:
        found = list(self.index.get(surface, [])) + [dict(a) for a in lx.LEX.get(surface, [])]
        if initial and surface[:1].isupper():
            lower = surface[0].lower() + surface[1:]
            found += [a for a in self.index.get(lower, []) if a["pos"] != "N"]
            found += [dict(a) for a in lx.LEX.get(lower, []) if dict(a) not in found]
        return found

    def word(self, lemma: str, pos: str) -> Word | None:
        type_ = {"N": "NOUN", "V": "VERB", "X": "VERB", "J": "ADJ", "R": "ADV", "A": "ADP", "c": "CCONJ"}.get(pos)
        return self.words.get((lemma, type_)) if type_ else None


# ------------------------------------------------------------------ helpers

def tag_case(c): return "CNCGCDCA"[2 * c:2 * c + 2]
def tag_gender(g): return ["GM", "GF", "GN"][g]
def tag_number(n): return ["NS", "NP"][n]
def tag_degree(d): return ["EP", "EC", "ES"][d]


def verb_tags(m: dict) -> str:
    if "v" in m:
        return ["VI", "VP"][m["v"]]
    parts = [["MI", "MS", "MM"][m["M"]], tag_number(m["n"]), f"P{m['p']}"]
    if "t" in m:
        parts.append(["TP", "TT"][m["t"]])
    return "|".join(parts)


# ------------------------------------------------------------------ analysis

class Analyser:
    def __init__(self, lexicon: Lexicon):
        self.lex = lexicon

    def fail(self, message: str):
        raise AnalysisError(message)

    def analyse(self, line: str) -> Result:
        groups, flags = tokenize(line)
        tokens = [t for g in groups for t in g.tokens]
        if not tokens or tokens[-1].surface not in (".", "!", "?"):
            self.fail("a sentence ends with . ! or ?")
        for i, t in enumerate(tokens):
            initial = i == 0
            if t.surface in PUNCT:
                t.lemma, t.pos, t.done = t.surface, ".", True
                continue
            if "lemma" in t.note and " " in t.note["lemma"] or "…" in t.note.get("lemma", ""):
                t.cands = [{"lemma": t.note["lemma"], "pos": "c", "kind": "conj"}]
            else:
                t.cands = self.lex.lookup(t.surface, initial)
                if "pos" in t.note:
                    t.cands = [a for a in t.cands if a["pos"] == t.note["pos"]]
                if "lemma" in t.note:
                    t.cands = [a for a in t.cands if a["lemma"] == t.note["lemma"]]
            if not t.cands:
                self.fail(f"unknown word {t.surface!r}{' with ' + str(t.note) if t.note else ''}")
        self.sentence_end = tokens[-1].surface
        clauses = self.clauses(groups)
        self.all_clauses = clauses
        for ci, clause in enumerate(clauses):
            self.verbs(clause, clauses[ci - 1] if ci else None, ci == 0)
        for ci, clause in enumerate(clauses):
            self.narrow(clause, clauses[ci - 1] if ci else None)
        for clause in clauses:
            for g in clause.groups:
                if g.bracketed:
                    self.group(g, clause)
                else:
                    self.loose(g.tokens[0], clause)
        for t in tokens:
            if not t.done:
                self.fail(f"no analysis for {t.surface!r}")
        self.number_elements(clauses)
        return self.codes(tokens, clauses, flags)

    # -------------------------------------------------------------- clauses

    def has(self, t: Tok, *kinds) -> bool:
        return any(a.get("kind") in kinds for a in t.cands)

    def clauses(self, groups: list[Group]) -> list[Clause]:
        out: list[Clause] = []
        current: list[Group] = []
        for gi, g in enumerate(groups):
            t = g.tokens[0]
            split = False
            if not g.bracketed and t.surface == ",":
                split = True
            elif not g.bracketed and current and self.has(t, "conj") and t.pos != "." and "lemma" not in t.note and \
                    any(not h.bracketed and self.has(h.tokens[0], "verb") for h in self._until_comma(groups, gi + 1)):
                split = True
            if split:
                if current:
                    out.append(Clause(current))
                current = [g] if t.surface != "," else []
                if t.surface == ",":
                    t.element = 0
                continue
            current.append(g)
        if current:
            out.append(Clause(current))
        for i, c in enumerate(out):
            c.kind = self.clause_kind(c, i)
        # A main clause interrupted by a relative or subordinate clause continues after it.
        i = 0
        while i + 2 < len(out):
            head, inner, tail = out[i], out[i + 1], out[i + 2]
            if head.kind == "main" and inner.kind in ("rel", "sub") and tail.kind == "main" \
                    and not any(not g.bracketed and self.has(g.tokens[0], "verb") for g in head.groups) \
                    and not any(g.fn == "sb" for g in tail.groups):
                head.groups += tail.groups
                del out[i + 2]
            i += 1
        return out

    @staticmethod
    def _until_comma(groups, start):
        for g in groups[start:]:
            if not g.bracketed and g.tokens[0].surface in PUNCT:
                return
            yield g

    def clause_kind(self, c: Clause, index: int) -> str:
        body = [g for g in c.groups if not (not g.bracketed and self.has(g.tokens[0], "conj")
                                             and g.tokens[0].surface not in ("als", "Als", "wie", "Wie"))]
        if not body:
            return "main"
        first = body[0]
        t = first.tokens[0]
        if not first.bracketed and self.has(t, "sub"):
            if t.surface.lower() == "um" or index > 0 or self.sentence_end != "?" or t.surface.lower() != "wie":
                if t.surface.lower() in ("als", "wie") and index > 0 and not self._has_finite_later(body):
                    return "main"
                return "sub"
        if first.bracketed and index > 0:
            last = first.tokens[-1]
            if last.surface in lx.REL_FEATS and not any(self.has(x, "noun") for x in first.tokens):
                return "rel"
            if any(x.surface.lower() in lx.WH_WORDS or x.surface.lower().startswith("welch") for x in first.tokens):
                return "sub"
        return "main"

    def _has_finite_later(self, body):
        return any(not g.bracketed and self.has(g.tokens[0], "verb") for g in body[1:])

    # -------------------------------------------------------------- verbs

    def subject_pn(self, clause: Clause) -> set:
        for g in clause.groups:
            if g.fn == "sb":
                return self.group_pn(g)
        return set()

    def group_pn(self, g: Group) -> set:
        toks = [t for t in g.tokens if t.pos != "."]
        if len(toks) == 1 and toks[0].surface in lx.REL_FEATS and not self.has(toks[0], "pers", "pron"):
            return {(3, f[2]) for f in lx.REL_FEATS[toks[0].surface] if f[0] == 0}
        if any(self.has(t, "conj") and t.surface.lower() in ("und", "sowohl") or t.surface == ","
               or t.note.get("lemma", "").startswith("sowohl") for t in g.tokens):
            return {(3, 1)} if not any(t.surface in ("ich", "wir") for t in toks) else {(1, 1)}
        # the head of a noun phrase comes before its attributes (das Auto meines Vaters,
        # der Weg zum Bahnhof): a determiner or preposition after a noun opens an attribute
        phrase = []
        for t in toks:
            if phrase and any(any(a["pos"] == "N" for a in x.cands) for x in phrase) and self.has(t, "det", "prep"):
                break
            phrase.append(t)
        heads = [t for t in phrase if any(a["pos"] in ("N", "P", "G") for a in t.cands)]
        if not heads:
            if any(self.has(t, "num") for t in toks):
                return {(3, 0), (3, 1)}
            return set()
        head = heads[-1] if any(a["pos"] == "N" for a in heads[-1].cands) else heads[0]
        pn = set()
        for a in head.cands:
            if a["pos"] == "N" and a["map"]["c"] == 0:
                pn.add((3, a["map"]["n"]))
            elif a["pos"] == "G":
                pn.add((3, 0))
            elif a["pos"] == "P":
                for f in a["feats"]:
                    if len(f) == 4 and f[0] == 0:
                        pn.add((f[1], f[2]))
            elif a["pos"] == "D" and len(toks) == 1:
                pass
        if head.surface in lx.REL_FEATS:
            pn |= {(3, f[2]) for f in lx.REL_FEATS[head.surface] if f[0] == 0}
        if head.surface.lower() in ("wer", "was", "das", "dies", "man", "alles", "nichts", "etwas", "jemand", "niemand", "es"):
            pn.add((3, 0))
        return pn

    def verbs(self, clause: Clause, previous: Clause | None, first: bool) -> None:
        loose = [g.tokens[0] for g in clause.groups if not g.bracketed]
        vtoks = [t for t in loose if any(a.get("kind") == "verb" for a in t.cands) and "pos" not in t.note
                 or t.note.get("pos") in ("V", "X")]
        vtoks = [t for t in vtoks if any(a.get("kind") == "verb" for a in t.cands)]
        if not vtoks:
            clause.kind = "none"
            return
        if clause.kind == "main":
            fin = vtoks[0]
            if not any("p" in a["map"] for a in fin.cands if a.get("kind") == "verb"):
                fin = None
        else:
            finite_options = [t for t in vtoks if any("p" in a["map"] for a in t.cands if a.get("kind") == "verb")]
            fin = vtoks[-1] if any("p" in a["map"] for a in vtoks[-1].cands if a.get("kind") == "verb") else None
            if fin is None and finite_options and clause.kind in ("sub", "rel"):
                fin = finite_options[-1]
        zu_inf = any(t.surface == "zu" for t in loose)
        if fin is None or (zu_inf and clause.kind in ("sub", "main") and not self._clause_has_subject(clause)
                           and loose and loose[0].surface.lower() == "um") or \
                (zu_inf and not self._clause_has_subject(clause) and not first):
            clause.kind = "inf"
            fin = None
        # separable particle: the last loose word of a main clause
        particle = None
        content_loose = [t for t in loose if t.surface not in PUNCT]
        if fin is not None and clause.kind == "main" and content_loose and content_loose[-1] is not fin:
            last = content_loose[-1]
            prefixes = {a["split"] for a in fin.cands if a.get("kind") == "verb" and a.get("split")}
            if last.surface in prefixes:
                particle = last
        # finite analyses
        if fin is not None:
            options = [a for a in fin.cands if a.get("kind") == "verb" and "p" in a["map"]]
            if particle is not None:
                options = [a for a in options if a.get("split") == particle.surface]
            else:
                options = [a for a in options if not a.get("split")]
            subject = self.subject_pn(clause)
            if not subject and previous is not None and clause.groups and not clause.groups[0].bracketed \
                    and self.has(clause.groups[0].tokens[0], "conj"):
                subject = previous.subject_pn
            imperative = clause.kind == "main" and self.sentence_end == "!" and loose and loose[0] is fin \
                and clause.groups[0].tokens[0] is fin
            if imperative:
                options = [a for a in options if a["map"]["M"] == 2 and (not subject or (a["map"]["p"], a["map"]["n"]) in subject)]
            else:
                options = [a for a in options if a["map"]["M"] != 2]
                if not subject:
                    self.fail(f"clause of {fin.surface!r} has no subject")
                options = [a for a in options if (a["map"]["p"], a["map"]["n"]) in subject]
            maps = []
            for a in options:
                if a["map"] not in maps:
                    maps.append(a["map"])
            if len(maps) == 2 and {m["M"] for m in maps} == {0, 1} and \
                    all({k: v for k, v in m.items() if k != "M"} == {k: v for k, v in maps[0].items() if k != "M"}
                        for m in maps):
                mood = self._mood(fin, options[0]["lemma"])
                maps = [m for m in maps if m["M"] == mood]
                options = [a for a in options if a["map"]["M"] == mood]
            lemmas = {a["lemma"] for a in options}
            if len(maps) != 1 or len(lemmas) != 1:
                self.fail(f"finite verb {fin.surface!r}: {len(maps)} readings {maps} lemmas {lemmas}")
            chosen = options[0]
            clause.finite, clause.finite_map = fin, maps[0]
            clause.subject_pn = {(maps[0]["p"], maps[0]["n"])}
            fin.lemma, fin.cands = chosen["lemma"], [chosen]
        # non-finite verbs
        others = [t for t in vtoks if t is not fin]
        fin_lemma = fin.lemma if fin is not None else ""
        nonfinite = []
        for t in others:
            opts = [a for a in t.cands if a.get("kind") == "verb" and "v" in a["map"] and not a.get("split")]
            if not opts:
                if fin is None:
                    self.fail(f"verb {t.surface!r} has no non-finite reading")
                continue  # e.g. a second finite verb of a coordination is handled by its own clause
            want = None
            if fin_lemma in ("haben", "sein"):
                part = [a for a in opts if a["map"]["v"] == 1 and a["word"].verb.aux == fin_lemma]
                want = 1 if part else 0
            elif fin_lemma in ("werden",) and fin is not None:
                want = 0 if any(a["map"]["v"] == 0 for a in opts) and clause.finite_map.get("M") != 9 else 1
                if self._has_participle_only(opts):
                    want = 1
            else:
                want = 0
            opts = [a for a in opts if a["map"]["v"] == want]
            if fin_lemma in ("haben", "sein") and want == 1:
                opts = [a for a in opts if a["word"].verb.aux == fin_lemma]
            lemmas = {a["lemma"] for a in opts}
            if len(lemmas) != 1:
                self.fail(f"verb {t.surface!r}: readings {lemmas} (finite {fin_lemma!r})")
            t.lemma, t.cands = opts[0]["lemma"], [opts[0]]
            nonfinite.append(t)
        if fin is not None and fin_lemma == "werden" and nonfinite and nonfinite[0].cands[0]["map"]["v"] == 1:
            clause.aux_kind = "passiv"
        elif fin is not None and fin_lemma in ("haben", "sein") and nonfinite and nonfinite[0].cands[0]["map"]["v"] == 1:
            clause.aux_kind = "perfekt" if clause.finite_map["t"] == 0 else "plusq"
        elif fin is not None and fin_lemma == "werden" and nonfinite:
            clause.aux_kind = "konj" if clause.finite_map["M"] == 1 else "futur"
        elif fin is not None and fin_lemma in MODALS and nonfinite:
            clause.aux_kind = "modal"
        # token results
        if fin is not None:
            aux = bool(clause.aux_kind)
            fin.pos = "X" if aux else "V"
            fin.fn = "ax" if aux else "fi"
            fin.tags = verb_tags(clause.finite_map)
            fin.done = True
        for t in nonfinite:
            t.pos, t.fn, t.tags, t.done = "V", "fi", verb_tags(t.cands[0]["map"]), True
        if particle is not None:
            particle.lemma, particle.pos, particle.fn, particle.tags, particle.done = fin.lemma, "V", "fi", "", True
            particle.cands = [{"kind": "particle"}]
        main = nonfinite[0] if clause.aux_kind and nonfinite else fin
        clause.main_lemma = main.lemma if main is not None else (nonfinite[0].lemma if nonfinite else "")
        clause.particle = particle

    def _mood(self, fin: Tok, lemma: str) -> int:
        """Präteritum (0) or Konjunktiv II (1) for a form that is both (sollte, wollte).
        sollte gives advice (Du solltest mehr schlafen) unless the sentence is set in the past;
        other verbs are in the Präteritum unless the sentence is unreal (wenn … hätte, als ob)."""
        if "mood" in fin.note:
            return fin.note["mood"]
        tokens = [t for c in self.all_clauses for g in c.groups for t in g.tokens]
        past = any(t.surface.lower() in lx.PAST_MARKERS or
                   any(a.get("lemma") in lx.PAST_MARKERS for a in t.cands if a.get("kind") == "adj")
                   for t in tokens) or \
            any(c.kind == "sub" and c.groups and c.groups[0].tokens[0].surface.lower() == "als"
                for c in self.all_clauses)
        if lemma == "sollen":
            return 0 if past else 1
        unreal = any(t is not fin and self._only_subjunctive(t) for t in tokens) or \
            any(t.surface.lower() == "als" and i + 1 < len(tokens) and tokens[i + 1].surface == "ob"
                for i, t in enumerate(tokens))
        return 1 if unreal and not past else 0

    @staticmethod
    def _only_subjunctive(t: Tok) -> bool:
        verbs = [a for a in t.cands if a.get("kind") == "verb" and "M" in a.get("map", {})]
        return bool(verbs) and all(a["map"]["M"] == 1 for a in verbs)

    @staticmethod
    def _has_participle_only(opts):
        return all(a["map"]["v"] == 1 for a in opts)

    def _clause_has_subject(self, clause: Clause) -> bool:
        return any(g.fn == "sb" for g in clause.groups)


    # -------------------------------------------------------------- readings by context

    def narrow(self, clause: Clause, previous: Clause | None) -> None:
        """Keeps, for every word with more than one reading, the reading its context calls for.
        What stays ambiguous after this makes the analysis fail; no reading wins by list order."""
        toks = [t for g in clause.groups for t in g.tokens]
        for g in clause.groups:
            for gi, t in enumerate(g.tokens):
                if t.done or t.pos == "." or len({(a["lemma"], a["pos"], a.get("kind")) for a in t.cands}) < 2:
                    continue
                i = toks.index(t)
                keep = self._context_reading(t, clause, previous, g, gi, toks, i)
                if keep is not None:
                    narrowed = [a for a in t.cands if keep(a)]
                    if not narrowed:
                        self.fail(f"{t.surface!r}: no reading fits its context")
                    t.cands = narrowed

    def _clause_initial(self, t: Tok, toks: list[Tok]) -> bool:
        for x in toks:
            if x is t:
                return True
            if x.surface == "," or x.surface.lower() in lx.PURE_COORDINATORS:
                continue
            return False
        return False

    def _comparative_before(self, toks: list[Tok], i: int) -> bool:
        return any(a.get("map", {}).get("d") == 1 for x in toks[:i] for a in x.cands
                   if a.get("kind") in ("adj", "adv"))

    def _context_reading(self, t, clause, previous, g, gi, toks, i):
        """A predicate over the token's analyses, or None to leave them as they are."""
        kinds = {a.get("kind") for a in t.cands}
        low = t.surface.lower()
        rest_of_group = g.tokens[gi + 1:] if g.bracketed else []
        initial = self._clause_initial(t, toks)
        if low == "wie" and kinds >= {"conj", "wh"}:
            # a wie that opens a question, or an indirect question after wissen, fragen …, asks
            asks = initial and (self.sentence_end == "?" or previous is not None and previous.main_lemma in KNOW_VERBS)
            return (lambda a: a.get("kind") == "wh") if asks else (lambda a: a.get("kind") == "conj")
        if low == "als":
            nxt = toks[i + 1] if i + 1 < len(toks) else None
            if not g.bracketed and (initial and clause.kind == "sub" or nxt is not None and nxt.surface == "ob"):
                return lambda a: a.get("kind") == "sub"        # als ich ein Kind war; als ob
            if self._comparative_before(toks, i) or "lemma" in t.note:
                return lambda a: a.get("kind") == "conj"       # größer als ich
            return lambda a: a.get("kind") == "role"           # als Kind, als Lehrer
        if "sub" in kinds and not g.bracketed:
            if initial and clause.kind in ("sub", "rel", "inf"):
                return lambda a: a.get("kind") == "sub"        # bis der Bus kommt; um … zu
            return lambda a: a.get("kind") != "sub"
        if low == "zu" and g.bracketed and rest_of_group:
            if all(self._modifier_only(x) for x in rest_of_group) or \
                    rest_of_group[0].surface.lower() in ("viel", "wenig"):
                return lambda a: a.get("kind") == "degree"     # zu teuer, zu spät, zu viel (Kaffee)
            return lambda a: a.get("kind") == "prep"           # zu Hause, zum Arzt
        if low == "zu" and not g.bracketed:
            nxt = toks[i + 1] if i + 1 < len(toks) else None
            if nxt is not None and self.has(nxt, "verb"):
                return lambda a: a.get("kind") == "inf"        # zu sehen
        if kinds >= {"noun", "prep"} and g.bracketed and gi == 0 and rest_of_group:
            return lambda a: a.get("kind") == "prep"           # Wegen des Wetters
        if kinds >= {"noun", "adv"} and g.bracketed and len(g.tokens) == 1:
            return lambda a: a.get("kind") == "adv"            # Morgen fahren wir …
        if low == "mehr" and kinds == {"adv"} and len({a["lemma"] for a in t.cands}) > 1:
            negated = any(x.surface.lower() in ("nicht", "nie") or x.surface.lower().startswith("kein")
                          for x in toks[:i])
            return (lambda a: a["lemma"] == "mehr") if negated else (lambda a: a["lemma"] != "mehr")
        if kinds >= {"adj", "adv"}:
            if rest_of_group and not self._modifier_only(rest_of_group[0]) and \
                    any(a.get("kind") == "adj" and "P" not in a["map"] for a in t.cands):
                return lambda a: a.get("kind") == "adj"        # eine lange Reise
            if any(a.get("kind") == "adj" and a.get("map", {}).get("d") == 1 for a in t.cands):
                # früher als … is the comparative of früh; früher alone means formerly
                compared = any(x.surface.lower() == "als" for x in toks[i + 1:])
                return (lambda a: a.get("kind") == "adj") if compared else (lambda a: a.get("kind") == "adv")
            if rest_of_group and self._modifier_only(rest_of_group[0]):
                return lambda a: a.get("kind") == "adv"        # ganz einfach
            if g.bracketed and len(g.tokens) == 1 and g.fn in ("pd", None):
                return lambda a: a.get("kind") == "adj"        # Die Tasse ist ganz.
            return lambda a: a.get("kind") == "adv"
        if kinds >= {"pron", "adv"}:
            alone = g.bracketed and len(g.tokens) == 1
            if alone and g.fn in ("sb", "oa", "da", "op", "og"):
                return lambda a: a.get("kind") == "pron"       # Ich möchte etwas trinken.
            return lambda a: a.get("kind") == "adv"            # etwas Deutsch, etwas müde
        return None

    def _modifier_only(self, t: Tok) -> bool:
        """An adjective, adverb or degree word that cannot head a noun phrase."""
        kinds = {a.get("kind") for a in t.cands}
        return bool(kinds & {"adj", "adv", "degree"}) and not kinds & {"noun", "propn", "pers", "pron", "det", "num"}

    # -------------------------------------------------------------- loose tokens

    def loose(self, t: Tok, clause: Clause) -> None:
        if t.done:
            return
        kinds = {a.get("kind") for a in t.cands}
        if t.surface == "zu" and "inf" in kinds and clause.kind in ("inf",):
            t.lemma, t.pos, t.done = "zu", "T", True
            return
        readings = [a for a in t.cands if a.get("kind") in ("conj", "sub", "neg", "adv", "wh", "inf", "role")]
        if readings:
            self.take(t, readings)
            return
        adj = [a for a in t.cands if a.get("kind") == "adj" and a["map"].get("P") == 1]
        if adj:
            self.take(t, adj)
            return
        self.fail(f"loose word {t.surface!r} needs brackets ({sorted(k for k in kinds if k)})")

    def take(self, t: Tok, readings: list[dict]) -> None:
        """Gives the token its one remaining reading; more than one is an error, not a choice."""
        distinct = {(a["lemma"], a["pos"]) for a in readings}
        if len(distinct) != 1:
            self.fail(f"{t.surface!r} is ambiguous here: {sorted(distinct)}")
        a = readings[0]
        t.lemma, t.pos, t.done = a["lemma"], a["pos"], True
        m = a.get("map")
        if m is not None and "d" in m and a.get("kind") in ("adj", "adv"):
            degrees = {r["map"]["d"] for r in readings}
            if len(degrees) != 1:
                self.fail(f"{t.surface!r}: degrees {sorted(degrees)}")
            t.tags = tag_degree(m["d"])

    # -------------------------------------------------------------- groups

    def group(self, g: Group, clause: Clause) -> None:
        units: list[list[Tok]] = []
        unit: list[Tok] = []
        conj_split = False
        measure = False
        for ti, t in enumerate(g.tokens):
            kinds = {a.get("kind") for a in t.cands}
            if t.surface == ",":
                kinds = {"conj"}
            # a measure before the adjective it measures: [zehn Jahre alt]pd
            measured = g.fn == "pd" and ti == len(g.tokens) - 1 and "adj" in kinds and not kinds & {"noun", "propn"}
            if unit and any(self._is_head(x) for x in unit) and \
                    (kinds & {"prep", "det", "conj", "noun", "propn", "num"} or measured):
                measure = measure or measured
                units.append(unit)
                unit = []
            unit.append(t)
        if unit:
            units.append(unit)
        base_case = None
        if g.fn in FN_CASE:
            base_case = set(FN_CASE[g.fn])
        number = None
        coordinated = any(t.surface == "," or t.pos == "c" or self.has(t, "conj") and not self._is_head(t)
                          and "lemma" not in t.note and t.surface.lower() in ("und", "oder", "sowie")
                          or t.note.get("lemma", "").startswith("sowohl") for t in g.tokens)
        if g.fn in ("sb", "pd") and clause.subject_pn and not coordinated and not measure:
            number = {n for (_, n) in clause.subject_pn}
        previous_case = base_case
        for ui, u in enumerate(units):
            toks = list(u)
            conj = None
            while toks and (toks[0].surface == "," or self.has(toks[0], "conj") and not self._is_head(toks[0])
                            and not self.has(toks[0], "num")):
                conj = toks.pop(0)
                if conj.surface != ",":
                    conj.lemma, conj.pos, conj.done = next(a for a in conj.cands if a.get("kind") == "conj")["lemma"], "c", True
            if not toks:
                continue
            if ui == 0 or conj is not None:
                case = previous_case if conj is not None else base_case
            elif self.has(toks[0], "det"):
                case = {1}  # a following noun phrase with a determiner is a genitive attribute
            else:
                case = previous_case  # a bare noun after a measure (ein Glas Milch) takes its case
            used = self.unit(toks, case, number if ui == 0 or conj is not None else None, g, clause)
            if ui == 0:
                previous_case = used if used else base_case
        for t in g.tokens:
            t.fn = "" if g.fn in (None, "pd", "xx") or t.pos in (".", "c") else g.fn

    def _is_head(self, t: Tok) -> bool:
        kinds = {a.get("kind") for a in t.cands}
        if "particle" in kinds:
            return False
        if kinds & {"noun", "propn"}:
            return True
        if kinds & {"pers", "refl"} and not kinds & {"det"}:
            return True
        if "pron" in kinds and not kinds & {"det", "adv"}:
            return True
        return False

    def unit(self, toks: list[Tok], case: set | None, number: set | None, g: Group, clause: Clause) -> set | None:
        """Resolves one noun phrase (or headless phrase); returns the case it took."""
        toks = [t for t in toks if not t.done]
        if not toks:
            return case
        i = 0
        prep = None
        det_feats = None
        decl = 0
        if self.has(toks[0], "prep", "sup") and len(toks) > 1:
            prep = toks[0]
            pa = [a for a in prep.cands if a.get("kind") == "prep"]
            sup = [a for a in prep.cands if a.get("kind") == "sup"]
            rest_adj_sup = all(self._superlative_predicative(t) or self.has(t, "adv", "degree") for t in toks[1:])
            if sup and rest_adj_sup:
                prep.lemma, prep.pos, prep.done = "an", "A", True
                for t in toks[1:]:
                    self.headless(t, superlative=True)
                return case
            a = pa[0]
            prep.lemma, prep.pos, prep.done = a["lemma"], "A", True
            case = set(a["govern"])
            if "feats" in a:
                det_feats = a["feats"]
                decl = 1
            i = 1
        if i == 0 and len(toks) > 1 and self.has(toks[0], "wh") and not self._is_head(toks[0]):
            self.take(toks[0], [a for a in toks[0].cands if a.get("kind") == "wh"])
            i = 1                                   # Wie viele Sprachen
        if i == 0 and len(toks) > 1 and self.has(toks[0], "role"):
            self.take(toks[0], [a for a in toks[0].cands if a.get("kind") == "role"])
            i = 1                                   # als Kind: the noun phrase keeps its own case
        if "number" in toks[-1].note:
            number = {toks[-1].note["number"]}
        if "case" in toks[-1].note:
            case = {toks[-1].note["case"]}
        body = toks[i:]
        head = body[-1] if body and self._is_head(body[-1]) else None
        if head is None:
            # headless: a pronoun-like determiner, predicative adjectives, adverbs or numbers
            if len(body) == 1 and self.has(body[0], "det", "pron", "pers", "rel") and not self.has(body[0], "adj", "adv"):
                self.pronoun(body[0], case, number, clause, g)
                return case
            for t in body:
                self.headless(t)
            return case
        mods = body[:-1]
        det = None
        adjs = []
        for t in mods:
            kinds = {a.get("kind") for a in t.cands}
            if det is None and not adjs and "det" in kinds:
                det = t
            elif "num" in kinds and "adj" not in kinds:
                t.lemma, t.pos, t.done = t.cands[0]["lemma"], "#", True
            elif "adj" in kinds:
                adjs.append(t)
            elif kinds & {"adv", "degree"}:
                self.take(t, [a for a in t.cands if a.get("kind") in ("adv", "degree")])
            else:
                self.fail(f"{t.surface!r} in front of {head.surface!r} is neither determiner nor adjective")
        hk = {a.get("kind") for a in head.cands}
        if "propn" in hk and not hk & {"noun"}:
            head.lemma, head.pos, head.done = head.cands[0]["lemma"], "G", True
            if det is not None:
                self.fail(f"determiner before the name {head.surface!r}")
            return case
        if hk & {"pers", "pron", "refl"} and not hk & {"noun"}:
            if det is not None or adjs:
                self.fail(f"modifiers before the pronoun {head.surface!r}")
            self.pronoun(head, case, number, clause, g)
            return case
        nouns = [a for a in head.cands if a.get("kind") == "noun"]
        if len({a["lemma"] for a in nouns}) != 1:
            self.fail(f"noun {head.surface!r}: lemmas {[a['lemma'] for a in nouns]}")
        cands = []
        for a in nouns:
            m = a["map"]
            cands.append((m["c"], m["g"], m["n"]))
        if case is not None:
            cands = [x for x in cands if x[0] in case]
        if number is not None:
            cands = [x for x in cands if x[2] in number]
        if det_feats is not None:
            cands = [x for x in cands if (x[0], x[1], x[2]) in det_feats]
        if any(self.has(t, "num") and t.surface not in ("1", "ein", "eine") for t in body[:-1]) and \
                any(x[2] == 1 for x in cands):
            cands = [x for x in cands if x[2] == 1]  # after a number above one the noun is plural
        det_a = None
        if det is not None:
            das = [a for a in det.cands if a.get("kind") == "det"]
            keep = []
            for x in cands:
                for a in das:
                    if any(f[0] == x[0] and f[2] == x[2] and (f[1] is None or f[1] == x[1]) for f in a["feats"]):
                        keep.append(x)
                        break
            cands = keep
            lemmas = {a["lemma"] for a in das}
            if len(lemmas) > 1:
                lemmas_ok = [a for a in das if any(any(f[0] == x[0] and f[2] == x[2] and (f[1] is None or f[1] == x[1])
                                                       for f in a["feats"]) for x in cands)]
                if len({a["lemma"] for a in lemmas_ok}) != 1:
                    self.fail(f"determiner {det.surface!r}: lemmas {lemmas}")
                das = lemmas_ok
            det_a = das[0]
        def adj_decl(x):
            if det_a is not None:
                d = det_a["decl"]
                return (2 if x[2] == 0 else 1) if d == "pl-weak" else d
            return decl
        adj_maps = {}
        for t in adjs:
            keep = []
            for x in cands:
                fm = adj_decl(x)
                ms = [a for a in t.cands if a.get("kind") == "adj" and a["map"].get("c") == x[0] and a["map"]["n"] == x[2]
                      and a["map"]["fm"] == fm and (x[2] == 1 or a["map"].get("g") == x[1])]
                if ms:
                    keep.append(x)
                    adj_maps[(id(t), x)] = ms[0]["map"]
            cands = keep
        cands = sorted(set(cands))
        if len(cands) != 1:
            self.fail(f"noun phrase ending in {head.surface!r}: {len(cands)} readings {cands}"
                      f" (case {case}, function {g.fn})")
        c, gd, n = cands[0]
        head.lemma, head.pos, head.done = nouns[0]["lemma"], "N", True
        head.tags = "|".join([tag_case(c), tag_gender(gd), tag_number(n)])
        if det is not None:
            det.lemma, det.pos, det.done = det_a["lemma"], "D", True
            det.tags = "|".join([tag_case(c)] + ([tag_gender(gd)] if n == 0 else []) + [tag_number(n)])
        for t in adjs:
            m = adj_maps[(id(t), cands[0])]
            t.lemma, t.pos, t.done = next(a for a in t.cands if a.get("kind") == "adj")["lemma"], "J", True
            t.tags = "|".join([tag_case(c)] + ([tag_gender(gd)] if n == 0 else []) + [tag_number(n), tag_degree(m["d"])])
            if len({a["lemma"] for a in t.cands if a.get("kind") == "adj"}) != 1:
                self.fail(f"adjective {t.surface!r} belongs to several lemmas")
        return {c}

    def _superlative_predicative(self, t: Tok) -> bool:
        """am schnellsten, am liebsten: a predicative superlative or the superlative of an adverb."""
        return any(a.get("kind") == "adj" and a["map"].get("P") == 1 and a["map"]["d"] == 2
                   or a.get("kind") == "adv" and a.get("map", {}).get("d") == 2 for a in t.cands)

    def headless(self, t: Tok, superlative: bool = False) -> None:
        if t.done:
            return
        kinds = {a.get("kind") for a in t.cands}
        readings = [a for a in t.cands if a.get("kind") == "adj" and a["map"].get("P") == 1
                    or a.get("kind") in ("adv", "degree", "wh", "neg", "num", "conj", "role")]
        if superlative:
            readings = [a for a in readings if a.get("map", {}).get("d") == 2]
        if not readings:
            self.fail(f"{t.surface!r} cannot stand alone in its element ({sorted(k for k in kinds if k)})")
        self.take(t, readings)

    def pronoun(self, t: Tok, case: set | None, number: set | None, clause: Clause, g: Group) -> None:
        rel = clause.kind == "rel" and t is clause.groups[0].tokens[-1] and t.surface in lx.REL_FEATS
        if rel:
            feats = [f for f in lx.REL_FEATS[t.surface] if case is None or f[0] in case]
            if number is not None:
                feats = [f for f in feats if f[2] in number]
            if len({(f[0], f[2]) for f in feats}) != 1:
                self.fail(f"relative pronoun {t.surface!r}: readings {feats}")
            c, gd, n = feats[0]
            if len({f[1] for f in feats}) != 1:
                gd = None
            t.lemma, t.pos, t.done = "der", "P", True
            t.tags = "|".join([tag_case(c)] + ([tag_gender(gd)] if gd is not None else []) + [tag_number(n)])
            return
        opts = []
        for a in t.cands:
            if a.get("kind") not in ("pers", "pron", "refl"):
                continue
            for f in a["feats"]:
                if case is not None and f[0] not in case:
                    continue
                if number is not None and f[2] not in number:
                    continue
                if g.fn == "sb" and clause.subject_pn and (f[1], f[2]) not in clause.subject_pn:
                    continue
                opts.append((a, f))
        if not opts:
            self.fail(f"pronoun {t.surface!r}: no reading for case {case}")
        lemmas = {a["lemma"] for a, _ in opts}
        if len(lemmas) != 1:
            self.fail(f"pronoun {t.surface!r}: lemmas {lemmas}")
        readings = {f for _, f in opts}
        cases = {f[0] for f in readings}
        if len(cases) != 1:
            self.fail(f"pronoun {t.surface!r}: cases {cases}")
        a, f = opts[0]
        t.lemma, t.pos, t.done = a["lemma"], "P", True
        if len(readings) == 1:
            c, p, n, gd = f
            parts = [tag_case(c), tag_number(n), f"P{p}"]
            if gd is not None:
                parts.append(tag_gender(gd))
            t.tags = "|".join(parts)
        else:
            t.tags = tag_case(f[0])

    # -------------------------------------------------------------- numbering and codes

    def number_elements(self, clauses: list[Clause]) -> None:
        n = 0
        for clause in clauses:
            predicate = None
            for g in clause.groups:
                if g.bracketed:
                    n += 1
                    for t in g.tokens:
                        t.element = 0 if t.pos == "." else n
                    continue
                t = g.tokens[0]
                if t.pos in (".", "c", "S"):
                    t.element = 0
                elif t.fn == "fi":
                    if predicate is None:
                        n += 1
                        predicate = n
                    t.element = predicate
                else:
                    n += 1
                    t.element = n

    def codes(self, tokens: list[Tok], clauses: list[Clause], flags: set[str]) -> Result:
        main = next((c for c in clauses if c.kind == "main" and c.finite is not None), None)
        if main is None:
            self.fail("no main clause with a finite verb")
        m = main.finite_map
        tempus = self.clause_tense(main)
        person = (m["p"] - 1) + 3 * m["n"]
        konj_clauses = [c for c in clauses if c.finite is not None and c.finite_map.get("M") == 1]
        polite = [self._polite_level(c, clauses) for c in konj_clauses]
        konj = bool(konj_clauses) and None in polite
        polite_level = max(polite, key=["A1", "A2"].index) if konj_clauses and not konj else None
        struktur = 0
        first_main_group = main.groups[0].tokens if main.groups else []
        if konj:
            struktur = 7
        elif any(c.kind == "rel" for c in clauses):
            struktur = 6
        elif any(c.kind == "sub" for c in clauses):
            struktur = 5
        elif m.get("M") == 2:
            struktur = 4
        elif tokens[-1].surface == "?":
            wh = any(t.lemma in lx.WH_WORDS and t.pos in ("R", "P", "D") for t in first_main_group)
            struktur = 2 if wh else 3
        elif any(t.lemma in lx.NEGATIONS for t in tokens):
            struktur = 1
        extras = []
        if any(t.lemma in MODALS and t.pos in ("V", "X") for t in tokens):
            extras.append("M")
        if any(c.aux_kind == "passiv" for c in clauses):
            extras.append("P")
        if any(getattr(c, "particle", None) is not None for c in clauses):
            extras.append("T")
        # V is the comparison of adjectives; gern/lieber and viel/mehr are A1 words and set no V
        if any(t.pos == "J" and ("EC" in t.tags or "ES" in t.tags) for t in tokens):
            extras.append("V")
        if any(c.kind == "inf" or any(t.lemma == "zu" and t.pos == "T" for g in c.groups for t in g.tokens)
               for c in clauses):
            extras.append("Z")
        if any("CG" in t.tags.split("|") for t in tokens if t.pos in ("N", "D", "J", "P")) or \
                any(t.pos == "A" and t.lemma in ("wegen", "trotz", "während", "statt", "innerhalb", "außerhalb")
                    for t in tokens):
            extras.append("G")
        if self._reflexive(clauses):
            extras.append("R")
        if "X" in flags:
            extras.append("X")
        aux_count = verb_count = 0
        for c in clauses:
            if c.finite is None or c.finite_map.get("t") != 1 or c.finite_map.get("M") != 0:
                continue
            if c.finite.lemma in MODALS:
                continue
            if c.finite.pos == "V" and c.finite.lemma in ("sein", "haben"):
                aux_count += 1
            elif c.aux_kind in ("perfekt", "plusq"):
                continue
            else:
                verb_count += 1
        text = ""
        for i, t in enumerate(tokens):
            if i and t.surface not in PUNCT:
                text += " "
            text += t.surface
        tense_level = next((lv for lv in ("A1", "A2") if lv in flags), None)
        main_tenses = [self.clause_tense(c) for c in clauses if c.kind == "main" and c.finite is not None]
        return Result(tokens, text, tempus, struktur, person, "".join(extras), aux_count, verb_count,
                      {(t.lemma, t.pos) for t in tokens}, polite_level, tense_level, main_tenses)

    @staticmethod
    def clause_tense(c: Clause) -> int:
        """0 Präsens, 1 Präteritum, 2 Perfekt, 3 Plusquamperfekt, 4 Futur I (the imperative and
        the Konjunktiv II count as Präsens)."""
        m = c.finite_map
        tempus = {"perfekt": 2, "plusq": 3, "futur": 4}.get(c.aux_kind)
        if tempus is None:
            tempus = 0 if m.get("M") == 2 else (0 if c.aux_kind == "konj" or m.get("M") == 1 else m["t"])
        return tempus

    def _polite_level(self, c: Clause, clauses: list[Clause]) -> str | None:
        """The level of a Konjunktiv II clause that is an everyday polite phrase, or None for a
        Konjunktiv II of its own (unreal conditions and comparisons, wishes and hypotheses)."""
        if any(x.kind == "sub" and x.groups and x.groups[0].tokens[0].surface.lower() in ("wenn", "als", "falls")
               for x in clauses):
            return None                                   # Wenn ich Zeit hätte, …; als ob …
        lemma = c.finite.lemma
        if lemma == "möchten":
            return "A1"                                   # Ich möchte einen Kaffee.
        if c.kind != "main":
            return None
        p, n = c.finite_map["p"], c.finite_map["n"]
        toks = [t for g in c.groups for t in g.tokens]
        addressee = p == 2 or (p, n) == (3, 1) and any(t.lemma == "Sie" for t in toks)
        if self.sentence_end == "?" and lemma in ("können", "werden", "dürfen", "haben") and \
                (addressee or p == 1 and lemma in ("können", "dürfen")):
            return "A2"                                   # Könntest du …? Würden Sie …? Dürfte ich …?
        if lemma in ("haben", "werden", "sein") and any(t.lemma == "gern" for t in toks):
            return "A2"                                   # Ich hätte gern …; Ich würde gern …
        # Du solltest mehr schlafen is no polite phrase of its clause's structure: solltest is also
        # the Präteritum, which the tense exercise would offer beside the Präsens it is counted as.
        if lemma == "können" and (p, n) == (1, 1) and self.sentence_end != "?":
            return "A2"                                   # Wir könnten ins Kino gehen.
        return None

    def _reflexive(self, clauses: list[Clause]) -> bool:
        """A reflexive verb: an object pronoun that refers to the clause's own subject
        (sich; mich, mir with ich; uns with wir …), whatever the verb (sich entscheiden,
        sich verändern, sich waschen, sich treffen)."""
        main_subject = next((c.subject_pn for c in clauses if c.kind == "main" and c.subject_pn), set())
        for c in clauses:
            subject = c.subject_pn or (main_subject if c.kind == "inf" else set())
            for g in c.groups:
                if not g.bracketed or g.fn == "sb":
                    continue
                for ti, t in enumerate(g.tokens):
                    if t.pos != "P" or t.surface.lower() not in REFLEXIVE_FORMS:
                        continue
                    if any(x.pos == "A" for x in g.tokens[:ti]):
                        continue          # für mich: a pronoun after a preposition makes no reflexive verb
                    if t.surface.lower() == "sich":
                        return True
                    tags = t.tags.split("|")
                    pn = next(((int(x[1]), 0 if "NS" in tags else 1) for x in tags if x in ("P1", "P2")), None)
                    if pn is not None and pn in subject and ("CA" in tags or "CD" in tags):
                        return True
        return False
