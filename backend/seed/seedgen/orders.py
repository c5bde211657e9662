"""Other orders German allows for a sentence, found from its analysis by the rules of German word
order, and the check of the reviewed list (source/sentence_orders.txt).

Only a single main clause with its finite verb second gets candidates (a statement or a
negation, one finite verb, no comma and no conjunction between clauses). The rules:

- one element in the front field: an adverbial or a noun object of the middle field moves before
  the finite verb and the subject follows the verb (Ich stehe jeden Tag um sieben Uhr auf. ->
  Jeden Tag stehe ich um sieben Uhr auf.); a fronted adverbial or object goes back after the
  subject and the pronouns that follow it (Am Wochenende besuche ich dich. -> Ich besuche dich am
  Wochenende.), and from there another element may take the front field;
- adverbials are movable within the middle field: in each of these orders two neighbours, two
  adverbials or an adverbial and a noun object, may change places once (Wir kaufen Brot im
  Supermarkt. -> Wir kaufen im Supermarkt Brot.);
- pronouns come before nouns: a pronoun never leaves its place after the verb or the subject,
  and a pronoun object may come before a noun subject (Um sechs Uhr weckt mich meine Mutter.);
- a dative noun comes before an accusative noun: two noun objects never change places;
- particles such as nicht, auch, nur and predicatives keep their places.

An element moves whole, with its words in their order; the verb keeps its places (finite verb
second, the rest of the verb at the end). The rules give what German grammar allows, not what
sounds natural without a context (the head of source/sentence_orders.txt says how each shape is
judged): every candidate is reviewed by hand and listed as accepted or not, and the
generator takes an order only when it is one of the candidates of its sentence."""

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


# Roles of the middle field that may change places with an adverbial next to them; two noun
# objects keep the order dative before accusative, so they never change places with each other.
SWAPPABLE = {("mo", "mo"), ("mo", "oa"), ("oa", "mo"), ("mo", "da"), ("da", "mo"), ("mo", "op"), ("op", "mo")}


def _movable(toks: list[list], u: Unit) -> bool:
    """An element that may open the sentence or change places in the middle field: an adverbial
    or an object that is neither a pronoun nor a particle such as nicht."""
    return _frontable(toks, u)


def _arrangements(toks: list[list], first: Unit, middle: list[Unit]) -> list[tuple[Unit, list[Unit]]]:
    """(front field, middle field) of the stored order and of each order with another element in
    the front field: the subject, or an adverbial or object. The subject then stands first in the
    middle field, followed by the pronouns that followed it; an element that leaves the front
    field goes after them."""
    out = [(first, middle)]
    if first.role != "sb":
        k = next((k for k, u in enumerate(middle) if u.role == "sb"), None)
        if k is None:
            return out
        subject = middle[k]
        rest = middle[:k] + middle[k + 1:]
        j = k
        while j < len(rest) and _pronoun(toks, rest[j]):
            j += 1
        back = rest[:j] + [first] + rest[j:] if first.role in ("mo", "oa", "da", "op") else None
        if back is None:
            return out
        out.append((subject, back))
        subject_first = back
    else:
        subject = first
        subject_first = middle
    for k, u in enumerate(subject_first):
        if _movable(toks, u) and u is not first:
            out.append((u, [subject] + subject_first[:k] + subject_first[k + 1:]))
    return out


def _swaps(toks: list[list], middle: list[Unit]) -> list[list[Unit]]:
    """Middle fields with two neighbours exchanged: two adverbials, or an adverbial and a noun
    object; a pronoun object may also come before a noun subject just before it."""
    out = []
    for k in range(len(middle) - 1):
        a, b = middle[k], middle[k + 1]
        if (a.role, b.role) in SWAPPABLE and _movable(toks, a) and _movable(toks, b):
            out.append(middle[:k] + [b, a] + middle[k + 2:])
        elif a.role == "sb" and not _pronoun(toks, a) and b.role in ("oa", "da") and _pronoun(toks, b):
            out.append(middle[:k] + [b, a] + middle[k + 2:])
    return out


def candidates(toks: list[list]) -> list[list[int]]:
    """Token orders other than the stored one that the rules above give, without repeats: first
    each other element in the front field, then each of these orders (the stored one included)
    with two neighbours of its middle field exchanged once."""
    layout = _layout(toks)
    if layout is None:
        return []
    first, verb, middle, tail, mark = layout
    flat = lambda units: [i for u in units for i in u.indexes]
    arrangements = _arrangements(toks, first, middle)
    out = [flat([front, verb] + mid + tail + [mark]) for front, mid in arrangements]
    for front, mid in arrangements:
        for swapped in _swaps(toks, mid):
            out.append(flat([front, verb] + swapped + tail + [mark]))
    stored = list(range(len(toks)))
    unique = []
    for o in out:
        if o != stored and o not in unique:
            unique.append(o)
    return unique


# The reviewed list ---------------------------------------------------------------------------------

def read_list(path: Path) -> list[tuple[str, str, str, bool]]:
    """(stored sentence, order, location, accepted) from the reviewed list: "=" before an order
    that is accepted, "-" before one that was reviewed and is not natural German."""
    out = []
    current = None
    if not path.exists():
        return out
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        m = re.match(r"\s+([=-])\s*(.+)$", raw)
        if m:
            if current is None:
                raise OrderError(f"{path.name}:{number}: an order without its sentence")
            out.append((current, m.group(2).strip(), f"{path.name}:{number}", m.group(1) == "="))
        elif raw[0].isspace():
            raise OrderError(f"{path.name}:{number}: an indented line must start with '=' or '-'")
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


def accepted_orders(rows: list[dict], listed: list[tuple[str, str, str, bool]]):
    """(order rows, problems): one row per accepted order {cumle_id, sira, dizilis, cumle}. Every
    order the rules give for a sentence must be on the list, accepted or not: a candidate that
    nobody reviewed is a problem, so a new or changed sentence cannot go out unchecked."""
    by_text: dict[str, list[dict]] = {}
    for row in rows:
        by_text.setdefault(row["AlmancaCumle"], []).append(row)
    out, problems = [], []
    count: dict[int, int] = {}
    seen = set()
    for sentence, text, where, accepted in listed:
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
            if not accepted:
                continue
            order = next(c for c in candidates(toks) if render(toks, c) == text)
            count[row["id"]] = count.get(row["id"], 0) + 1
            out.append({"cumle_id": row["id"], "sira": count[row["id"]], "dizilis": order, "cumle": text})
    for row in rows:
        toks = json.loads(row["CumleYapi"])
        for c in candidates(toks):
            text = render(toks, c)
            if (row["id"], text) not in seen:
                problems.append(f"sentence_orders.txt: {text!r} of {row['AlmancaCumle']!r} is not reviewed "
                                "(list it with = or -)")
    return out, problems
