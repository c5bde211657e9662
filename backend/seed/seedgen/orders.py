"""Other orders German allows for a sentence, found from its analysis, and the check of the
reviewed list of accepted orders (source/sentence_orders.txt).

Only a single main clause with its finite verb second gets candidates (a statement or a
negation, one finite verb, no comma and no conjunction between clauses):

- fronting: an adverbial or an object of the middle field moves before the finite verb, and the
  subject that stood there follows the verb (Ich stehe jeden Tag um sieben Uhr auf. -> Jeden Tag
  stehe ich um sieben Uhr auf.);
- subject first: a fronted adverbial or object goes back after the subject and the pronouns that
  follow it (Am Wochenende besuche ich dich. -> Ich besuche dich am Wochenende.);
- two adverbials next to each other in the middle field change places (time and place).

An element moves whole, with its words in their order; the verb keeps its places (finite verb
second, the rest of the verb at the end). Not every candidate is natural German: the list of
accepted orders is checked by hand, and the generator takes an order only when it is one of the
candidates of its sentence."""

from __future__ import annotations

import json
import re
from dataclasses import dataclass
from pathlib import Path

SURFACE, ELEMENT, LEMMA, POS, FN = 0, 1, 2, 3, 5

VERB_POS = ("V", "X")
# Words that do not open a sentence without changing what it says, and pronouns, which keep
# their place in the middle field.
NOT_FRONTED = {"nicht", "auch", "nur", "noch", "schon", "sogar", "sehr", "ja", "doch", "mal", "denn",
               "wohl", "eben", "halt", "zu", "etwa", "fast", "gar", "immer", "gern", "lieber", "selbst"}


class OrderError(Exception):
    pass


@dataclass
class Unit:
    """A stretch of the sentence: one element, one part of the verb, or the final mark."""
    kind: str              # "element", "verb" or "mark"
    indexes: list[int]
    role: str = ""         # sb, oa, da, op, mo or "" (predicative) for elements


def _units(toks: list[list]) -> list[Unit]:
    units: list[Unit] = []
    for i, t in enumerate(toks):
        if t[POS] == ".":
            units.append(Unit("mark", [i]))
            continue
        verb = t[POS] in VERB_POS and t[FN] in ("fi", "ax", "")
        kind = "verb" if verb else ("element" if t[ELEMENT] else "other")
        last = units[-1] if units else None
        if kind == "element" and last is not None and last.kind == "element" \
                and toks[last.indexes[-1]][ELEMENT] == t[ELEMENT]:
            last.indexes.append(i)
            if not last.role and t[FN]:
                last.role = t[FN]
            continue
        units.append(Unit(kind, [i], t[FN] if kind == "element" else ""))
    return units


def _layout(toks: list[list]):
    """(first element, finite verb, middle field, verb at the end, final mark) of a simple main
    clause with its finite verb second; None for any other sentence."""
    units = _units(toks)
    if len(units) < 4 or units[-1].kind != "mark" or toks[units[-1].indexes[0]][SURFACE] != ".":
        return None
    if any(u.kind == "other" for u in units) or any(toks[i][SURFACE] == "," for u in units for i in u.indexes):
        return None
    body = units[:-1]
    if body[0].kind != "element" or body[1].kind != "verb":
        return None
    rest = body[2:]
    end = len(rest)
    while end > 0 and rest[end - 1].kind == "verb":
        end -= 1
    middle, tail = rest[:end], rest[end:]
    if any(u.kind != "element" for u in middle):
        return None
    return body[0], body[1], middle, tail, units[-1]


def _pronoun(toks: list[list], u: Unit) -> bool:
    return all(toks[i][POS] == "P" for i in u.indexes)


def _frontable(toks: list[list], u: Unit) -> bool:
    if u.role not in ("mo", "oa", "da", "op") or _pronoun(toks, u):
        return False
    return not (len(u.indexes) == 1 and toks[u.indexes[0]][LEMMA].lower() in NOT_FRONTED)


def render(toks: list[list], order: list[int]) -> str:
    """The sentence in the token order \\a order: its first word capitalised, the word that opened
    the stored sentence in lower case unless its lemma is capitalised (nouns, names, Sie)."""
    words = []
    for n, i in enumerate(order):
        s = toks[i][SURFACE]
        if i == 0 and n != 0 and not toks[0][LEMMA][:1].isupper():
            s = s[:1].lower() + s[1:]
        if n == 0:
            s = s[:1].upper() + s[1:]
        if words and toks[i][POS] == ".":
            words[-1] += s
        else:
            words.append(s)
    return " ".join(words)


def candidates(toks: list[list]) -> list[list[int]]:
    """Token orders other than the stored one that the rules above give, without repeats."""
    layout = _layout(toks)
    if layout is None:
        return []
    first, verb, middle, tail, mark = layout
    flat = lambda units: [i for u in units for i in u.indexes]
    out: list[list[int]] = []
    if first.role == "sb":
        for k, u in enumerate(middle):
            if _frontable(toks, u):
                rest = middle[:k] + middle[k + 1:]
                out.append(flat([u, verb, first] + rest + tail + [mark]))
    elif first.role in ("mo", "oa", "da", "op") and middle and middle[0].role == "sb":
        subject = middle[0]
        k = 1
        while k < len(middle) and _pronoun(toks, middle[k]):
            k += 1
        out.append(flat([subject, verb] + middle[1:k] + [first] + middle[k:] + tail + [mark]))
    for k in range(len(middle) - 1):
        a, b = middle[k], middle[k + 1]
        if a.role == b.role == "mo" and _frontable(toks, a) and _frontable(toks, b):
            out.append(flat([first, verb] + middle[:k] + [b, a] + middle[k + 2:] + tail + [mark]))
    stored = list(range(len(toks)))
    unique = []
    for o in out:
        if o != stored and o not in unique:
            unique.append(o)
    return unique


# The reviewed list ---------------------------------------------------------------------------------

def read_list(path: Path) -> list[tuple[str, str, str]]:
    """(stored sentence, accepted order, location) from the reviewed list."""
    out = []
    current = None
    if not path.exists():
        return out
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        m = re.match(r"\s+=\s*(.+)$", raw)
        if m:
            if current is None:
                raise OrderError(f"{path.name}:{number}: an order without its sentence")
            out.append((current, m.group(1).strip(), f"{path.name}:{number}"))
        elif raw[0].isspace():
            raise OrderError(f"{path.name}:{number}: an indented line must start with '='")
        else:
            current = raw.strip()
    return out


def _words(text: str) -> list[str]:
    return re.findall(r"[^\s.,!?;:]+|[.,!?;:]", text)


def order_problem(toks: list[list], text: str) -> str | None:
    """Why \\a text is not an accepted order of the sentence \\a toks, or None when it is one of
    its candidates."""
    stored = render(toks, list(range(len(toks))))
    if text == stored:
        return "is the stored order itself"
    words = _words(text)
    surfaces = [t[SURFACE] for t in toks]
    if sorted(w.lower() for w in words) != sorted(s.lower() for s in surfaces):
        return "is not a permutation of the same words"
    cands = candidates(toks)
    if any(render(toks, c) == text for c in cands):
        return None
    # Which rule the order breaks: an element cut apart, or the finite verb not second.
    units = _units(toks)
    unit_words = [[surfaces[i].lower() for i in u.indexes] for u in units if u.kind != "mark"]
    lowered = [w.lower() for w in words if w not in ".,!?;:"]
    pos = 0
    kept = []
    for _ in unit_words:
        match = next((k for k, uw in enumerate(unit_words) if k not in kept and lowered[pos:pos + len(uw)] == uw),
                     None)
        if match is None:
            return "splits an element or the verb's parts"
        kept.append(match)
        pos += len(unit_words[match])
    if len(kept) > 1 and units[kept[1]].kind != "verb":
        return "does not keep the finite verb second"
    return "is not an order the rules allow for this sentence"


def accepted_orders(rows: list[dict], listed: list[tuple[str, str, str]]):
    """(order rows, problems): one row per accepted order {cumle_id, sira, dizilis, cumle}."""
    by_text: dict[str, list[dict]] = {}
    for row in rows:
        by_text.setdefault(row["AlmancaCumle"], []).append(row)
    out, problems = [], []
    count: dict[int, int] = {}
    seen = set()
    for sentence, text, where in listed:
        found = by_text.get(sentence)
        if not found:
            problems.append(f"{where}: no sentence {sentence!r}")
            continue
        for row in found:
            toks = json.loads(row["CumleYapi"])
            problem = order_problem(toks, text)
            if problem:
                problems.append(f"{where}: {text!r} {problem} ({sentence})")
                continue
            if (row["id"], text) in seen:
                problems.append(f"{where}: {text!r} listed twice")
                continue
            seen.add((row["id"], text))
            order = next(c for c in candidates(toks) if render(toks, c) == text)
            count[row["id"]] = count.get(row["id"], 0) + 1
            out.append({"cumle_id": row["id"], "sira": count[row["id"]], "dizilis": order, "cumle": text})
    return out, problems
