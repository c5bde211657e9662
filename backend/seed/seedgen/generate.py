"""Builds the content set from the source files: words with paradigms and sentence
indexes, analysed sentences, translations, stages and word lists."""

from __future__ import annotations

import json
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

from . import analyse, exercise_content, orders, validate, words as wordsmod
from .morph import MODALS, merge_forms
from .words import LEVELS, SourceError, Word

CONTENT_LANGUAGES = ["tr", "en", "ar", "pl", "ro", "ru", "uk"]
# Every sentence is shown with its translation in the learner's language (German is the sentence).
REQUIRED_LANGUAGES = CONTENT_LANGUAGES
WIZARD_TYPES = ["NOUN", "VERB", "ADJ", "ADV", "ADP", "CCONJ"]

GRAMMAR_LEVEL_TENSE = {0: "A1", 2: "A2", 3: "B1", 4: "B1"}
GRAMMAR_LEVEL_STRUCTURE = {0: "A1", 1: "A1", 2: "A1", 3: "A1", 4: "A1", 5: "A2", 6: "B1", 7: "B2"}
TENSE_DRILL_LEVELS = ["A1", "A2", "B1"]
MIN_SENTENCES_PER_TENSE = 5
# The word-matching game's endless mode asks for sixty pairs of one word type at one level.
GAME_WORD_TYPES = ["NOUN", "VERB", "ADJ", "ADV"]
GAME_LEVELS = ["A1", "A2", "B1"]
MIN_GAME_WORDS_PER_CELL = 60
GRAMMAR_LEVEL_EXTRA = {"M": "A1", "T": "A1", "R": "A2", "V": "A2", "P": "B1", "Z": "B1", "G": "B1", "X": "B2"}


class ContentError(Exception):
    pass


@dataclass
class Sentence:
    id: int
    source: str
    where: str
    result: analyse.Result
    translations: dict[str, str]
    level: str = "A1"
    code: str = ""


def max_level(*levels: str) -> str:
    return max(levels, key=LEVELS.index)


def grammar_level(r: analyse.Result) -> str:
    if r.tense_level and r.tempus is not None:
        # written for the tense drills of that level, which ask every tense (its words still count)
        tense = r.tense_level
    elif r.tempus == 1:
        if r.aux_count >= 1 and r.verb_count == 0:
            tense = "A1"
        elif r.verb_count == 0 and "M" in r.extras:
            tense = "A2"
        else:
            tense = "B1"
    else:
        tense = GRAMMAR_LEVEL_TENSE[r.tempus]
    levels = [tense, GRAMMAR_LEVEL_STRUCTURE[r.struktur]] + [GRAMMAR_LEVEL_EXTRA[x] for x in r.extras]
    if r.polite_level:
        levels.append(r.polite_level)   # ich möchte, ich hätte gern, könntest du …?
    return max_level(*levels)


def entry_code(s: Sentence) -> str:
    r = s.result
    digit = lambda v: "?" if v is None else str(v)
    return (f"{s.id}:{digit(r.tempus)}{digit(r.struktur)}{digit(r.person)}{r.extras}"
            f"|0000{min(r.aux_count, 9)}{min(r.verb_count, 9)}")


def cumle_yapi(r: analyse.Result) -> str:
    """The token list of an analysed sentence as the CumleYapi column holds it."""
    tokens = [[t.surface, t.element, t.lemma, t.pos, "", t.fn, "", t.tags] for t in r.tokens]
    return json.dumps(tokens, ensure_ascii=False, separators=(",", ":"))


def read_sentences(source: Path) -> list[tuple[str, str, dict[str, str]]]:
    """(German line, location, translations) in file order."""
    out = []
    for path in sorted((source / "sentences").glob("*.txt")):
        current = None
        for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not raw.strip() or raw.lstrip().startswith("#"):
                continue
            if raw[0].isspace():
                if current is None:
                    raise ContentError(f"{path.name}:{number}: translation without a sentence")
                m = re.match(r"\s+([a-z]{2}):\s*(.+)$", raw)
                if not m:
                    raise ContentError(f"{path.name}:{number}: bad translation line")
                lang, text = m.group(1), m.group(2).strip()
                if lang not in CONTENT_LANGUAGES:
                    raise ContentError(f"{path.name}:{number}: language {lang} is not a content language")
                if lang in current[2]:
                    raise ContentError(f"{path.name}:{number}: second {lang} translation")
                current[2][lang] = text
            else:
                current = (raw.strip(), f"{path.name}:{number}", {})
                out.append(current)
    return out


def paradigm_json(w: Word) -> str:
    if w.type not in ("NOUN", "VERB", "ADJ") and not w.forms:
        return ""
    doc: dict = {"f": merge_forms(w.forms)}
    if w.alt_forms:
        doc["a"] = [{"f": merge_forms(w.alt_forms)}]
    return json.dumps(doc, ensure_ascii=False, separators=(",", ":"))


def similar_words(w: Word, vocab: list[Word]) -> list:
    if w.type not in ("NOUN", "ADJ", "ADV", "CCONJ", "ADP"):
        return []
    others = [o for o in vocab if o.type == w.type and o.lemma != w.lemma]
    others.sort(key=lambda o: (o.topic != w.topic, abs(LEVELS.index(o.level) - LEVELS.index(w.level)), -o.freq, o.lemma))
    return [[o.lemma, 0.9 if o.topic == w.topic else 0.5, o.level] for o in others[:8]]


def read_table(path: Path) -> list[list[str]]:
    rows = []
    for raw in path.read_text(encoding="utf-8").splitlines():
        line = raw.strip()
        if line and not line.startswith("#"):
            rows.append([c.strip() for c in line.split("|")])
    return rows


def int_list(text: str) -> list[int]:
    return [int(x) for x in text.split(",") if x.strip()] if text not in ("", "-") else []


def text_list(text: str) -> list[str]:
    return [x.strip() for x in text.split(",") if x.strip()] if text not in ("", "-") else []


def build(source: Path, strict: bool = True) -> dict:
    all_words = wordsmod.load(source)
    vocab = [w for w in all_words if w.vocab]
    lexicon = analyse.Lexicon(all_words)
    analyser = analyse.Analyser(lexicon)
    errors = []
    sentences: list[Sentence] = []
    for line, where, translations in read_sentences(source):
        try:
            result = analyser.analyse(line)
        except analyse.AnalysisError as e:
            errors.append(f"{where}: {e}\n    {line}")
            continue
        s = Sentence(len(sentences) + 1, line, where, result, translations)
        sentences.append(s)
    if errors:
        raise ContentError("sentences that do not analyse:\n" + "\n".join(errors))

    by_key = {(w.lemma, w.letter): w for w in all_words if w.type in wordsmod.POS_LETTER}
    for s in sentences:
        levels = [grammar_level(s.result)]
        for lemma, pos in s.result.lemmas:
            if pos == "X" and s.result.tense_level:
                continue  # the auxiliary of a marked sentence's tense is part of its grammar (werden in Futur I)
            w = by_key.get((lemma, "V" if pos == "X" else pos))
            if w is not None:
                levels.append(w.level)
        s.level = max_level(*levels)
        s.code = entry_code(s)

    word_rows = []
    skipped = []
    for i, w in enumerate(vocab, 1):
        stall: dict[str, list[str]] = {}
        forms = {f.lower() for f in w.surfaces}
        for s in sentences:
            if (w.lemma, w.letter) not in s.result.lemmas:
                continue
            # The question blanks every token of the word; the blanked text must be one of its forms
            # (a sentence that uses the word twice cannot be asked).
            answer = " ".join(t.surface for t in s.result.tokens if t.lemma == w.lemma and t.pos == w.letter)
            if answer.lower() not in forms:
                skipped.append(f"{w.lemma}: {s.result.text}")
                continue
            stall.setdefault(s.level, []).append(s.code)
        stall = {lv: stall[lv] for lv in LEVELS if lv in stall}
        word_rows.append({
            "id": i,
            "AlmancaKelime": w.lemma,
            "KelimeTuru": w.type,
            "Duzey": w.level,
            "GoetheB1": w.goethe,
            "KullanimSikligi": w.freq,
            "KelimeArtikel": ["der", "die", "das"][w.gender] if w.type == "NOUN" else None,
            "konu": w.topic,
            "STALL": json.dumps(stall, ensure_ascii=False, separators=(",", ":")),
            "HalKat_v3_Kompakt": paradigm_json(w),
            "HalTum_v3": json.dumps(w.surfaces, ensure_ascii=False, separators=(",", ":")),
            "benzeme_anlam": json.dumps(similar_words(w, vocab), ensure_ascii=False, separators=(",", ":")),
            "FiilAyrim": w.fiil_ayrim,
            "misafir": "guest" in w.flags,
            "anlam": {"tr": w.tr, "en": w.en},
        })

    sentence_rows = []
    translation_rows = {lang: [] for lang in CONTENT_LANGUAGES}
    for s in sentences:
        r = s.result
        sentence_rows.append({
            "id": s.id,
            "AlmancaCumle": r.text,
            "CumleYapi": cumle_yapi(r),
            "Duzey": s.level,
            "tempus": r.tempus,
            "struktur": r.struktur,
            "person": r.person,
            "extras": r.extras,
            "kod": s.code,
            "kaynak": s.where,
        })
        for lang, text in s.translations.items():
            translation_rows[lang].append({"sid": s.id, "translate": text, "skor": 1.0, "kalite": 5})

    stages = []
    for row in read_table(source / "stages.txt"):
        (asama, blok, sira, seviye, turler, tempus, struktur, extras, goethe, mod, gecis) = row
        stages.append({"asama_id": int(asama), "blok": blok, "blok_sirasi": int(sira), "seviye": seviye,
                       "kelime_turleri": text_list(turler), "tempuslar": int_list(tempus),
                       "strukturler": int_list(struktur), "extras_blacklist": text_list(extras),
                       "goethe_b1_list": int_list(goethe), "cevaplama_modu": mod,
                       "gecis_yuzdesi": int(gecis) if gecis not in ("", "-") else None})

    ids = {(r["AlmancaKelime"], r["KelimeTuru"]): r["id"] for r in word_rows}
    lists = []
    for n, row in enumerate(read_table(source / "lists.txt"), 1):
        name, description, category, type_, members = row
        members = [m.strip() for m in members.split(",")]
        missing = [m for m in members if (m, type_) not in ids]
        if missing:
            raise ContentError(f"list {name}: unknown words {missing}")
        lists.append({"id": n, "liste_adi": name, "aciklama": description, "kategori": category,
                      "kelime_idleri": [ids[(m, type_)] for m in members]})

    list_ids = {l["liste_adi"]: l["id"] for l in lists}
    categories = {l["kategori"] for l in lists if l["kategori"]}
    list_texts, category_texts = [], []
    for row in read_table(source / "list_texts.txt"):
        if row and row[0] == "liste" and len(row) == 5:
            _, name, lang, title, description = row
            if name not in list_ids:
                raise ContentError(f"list_texts.txt: unknown list {name}")
            list_texts.append({"liste_id": list_ids[name], "dil": lang, "liste_adi": title,
                               "aciklama": description or None})
        elif row and row[0] == "kategori" and len(row) == 4:
            _, key, lang, title = row
            if key not in categories:
                raise ContentError(f"list_texts.txt: unknown category {key}")
            category_texts.append({"kategori": key, "dil": lang, "baslik": title})
        else:
            raise ContentError(f"list_texts.txt: a line {row!r} is neither a list nor a category")

    modal_ids = [ids[(m, "VERB")] for m in MODALS]
    modal_pool = []
    for s in sentences:
        for t in s.result.tokens:
            if t.lemma in MODALS and t.pos == "X" and t.fn == "ax":
                modal_pool.append({"kelime_id": ids[(t.lemma, "VERB")], "cumle_id": s.id, "Duzey": s.level})
                break

    try:
        order_rows, order_problems = orders.accepted_orders(sentence_rows,
                                                            orders.read_list(source / "sentence_orders.txt"))
    except orders.OrderError as e:
        raise ContentError(str(e)) from e

    content = {"words": word_rows, "sentences": sentence_rows, "translations": translation_rows,
               "stages": stages, "lists": lists, "list_texts": list_texts,
               "list_category_texts": category_texts, "modal_pool": modal_pool, "sentence_orders": order_rows}
    problems = check(content, vocab, sentences)
    problems += order_problems
    problems += validate.tagging_problems(sentence_rows)
    try:
        problems += validate.spelling_problems(validate.forms_of(all_words),
                                               validate.read_allow_list(source / "spelling_allow.txt"))
    except RuntimeError as e:
        problems.append(str(e))
    problems += exercise_content.extend(content, source,
                                        {row["id"]: json.loads(row["CumleYapi"]) for row in sentence_rows})
    if problems and strict:
        raise ContentError("content check failed:\n" + "\n".join(problems))
    content_problems[:] = problems
    return content


content_problems: list[str] = []


def check(content: dict, vocab: list[Word], sentences: list[Sentence]) -> list[str]:
    """What the seed promises: counts, coverage, translations, stages and lists."""
    problems = []
    words = content["words"]
    if len(words) < 200:
        problems.append(f"only {len(words)} words (at least 200)")
    for t in WIZARD_TYPES:
        for lv in ("A1", "A2", "B1"):
            n = sum(1 for w in words if w["KelimeTuru"] == t and w["Duzey"] == lv)
            if n < 6:
                problems.append(f"{t} {lv}: {n} words (at least 6)")
    problems += game_word_problems(words)
    for w in words:
        stall = json.loads(w["STALL"])
        total = sum(len(v) for v in stall.values())
        if total == 0:
            problems.append(f"word {w['AlmancaKelime']} ({w['KelimeTuru']}) has no sentence")
        elif not stall.get(w["Duzey"]):
            # a vocabulary session teaches a word in a sentence of the word's own level
            problems.append(f"word {w['AlmancaKelime']} ({w['KelimeTuru']}) has no sentence at its level {w['Duzey']}")
    if len(sentences) < 600:
        problems.append(f"only {len(sentences)} sentences (at least 600)")
    problems += missing_translations(sentences)
    problems += mixed_tense_problems(sentences)
    tenses = {s.result.tempus for s in sentences}
    structures = {s.result.struktur for s in sentences}
    if tenses != {0, 1, 2, 3, 4}:
        problems.append(f"tenses covered: {sorted(tenses)}")
    # The tense presets ask every tense from A1 on, and a level's pool holds the levels up to it.
    for lv in TENSE_DRILL_LEVELS:
        for t in range(5):
            n = sum(1 for s in sentences if s.level == lv and s.result.tempus == t)
            if n < MIN_SENTENCES_PER_TENSE:
                problems.append(f"{lv}: {n} sentences in tense {t} (at least {MIN_SENTENCES_PER_TENSE})")
    if structures != set(range(8)):
        problems.append(f"structures covered: {sorted(structures)}")
    extras = set("".join(s.result.extras for s in sentences))
    if not set("MPTVZGRX") <= extras:
        problems.append(f"extras covered: {sorted(extras)}")
    kinds = {"seinhaben": any(s.result.tempus == 1 and s.result.aux_count >= 1 and s.result.verb_count == 0 for s in sentences),
             "modal": any(s.result.tempus == 1 and "M" in s.result.extras for s in sentences),
             "other": any(s.result.tempus == 1 and s.result.verb_count >= 1 for s in sentences)}
    for k, ok in kinds.items():
        if not ok:
            problems.append(f"no Präteritum sentence of kind {k}")
    guests = [w for w in words if w["misafir"]]
    if len(guests) < 30 or any(w["KelimeTuru"] != "NOUN" or w["Duzey"] != "A1" for w in guests):
        problems.append(f"guest pool: {len(guests)} words, all must be A1 nouns (at least 30)")
    if len(content["stages"]) != 31 or [s["asama_id"] for s in content["stages"]] != list(range(1, 32)):
        problems.append("the stages must be 1 to 31")
    expected = ["A1"] * 7 + ["A2"] * 6 + ["B1"] * 6 + ["B2"] * 5 + ["C1"] * 4 + ["C2"] * 3
    if [s["seviye"] for s in content["stages"]] != expected:
        problems.append("stage levels do not follow 7 A1, 6 A2, 6 B1, 5 B2, 4 C1, 3 C2")
    modal = [l for l in content["lists"] if l["liste_adi"] == "Modalverben"]
    if len(modal) != 1 or len(modal[0]["kelime_idleri"]) != 6:
        problems.append("the Modalverben list must hold the six modal verbs")
    pool_by_word = {}
    for p in content["modal_pool"]:
        pool_by_word.setdefault(p["kelime_id"], []).append(p)
    for w in words:
        if w["AlmancaKelime"] in MODALS:
            # the modal run asks for A1 sentences and widens to A1 and A2 when there are none
            early = [p for p in pool_by_word.get(w["id"], []) if p["Duzey"] in ("A1", "A2")]
            if len(early) < 3:
                problems.append(f"modal {w['AlmancaKelime']}: {len(early)} A1/A2 sentences with it as an auxiliary")
    return problems


def game_word_problems(words: list[dict]) -> list[str]:
    """The endless word game draws sixty distinct words of one type and one level at a time."""
    problems = []
    for t in GAME_WORD_TYPES:
        for lv in GAME_LEVELS:
            n = sum(1 for w in words if w["KelimeTuru"] == t and w["Duzey"] == lv)
            if n < MIN_GAME_WORDS_PER_CELL:
                problems.append(f"{t} {lv}: {n} words, the word game needs {MIN_GAME_WORDS_PER_CELL}")
    return problems


def missing_translations(sentences) -> list[str]:
    problems = []
    for lang in REQUIRED_LANGUAGES:
        missing = [s.where for s in sentences if not s.translations.get(lang, "").strip()]
        if missing:
            problems.append(f"{len(missing)} sentences without {lang}: {missing[:5]}")
    return problems


def mixed_tense_problems(sentences) -> list[str]:
    """A sentence of the tense exercise has one right answer: its main clauses share one tense
    (subordinate clauses may differ, as in als ich ein Kind war, hatte ich …)."""
    return [f"{s.where}: main clauses in different tenses {s.result.main_tenses} ({s.result.text})"
            for s in sentences if s.result.tempus is not None and len(set(s.result.main_tenses)) > 1]


def coverage_report(content: dict) -> str:
    lines = []
    for w in content["words"]:
        n = sum(len(v) for v in json.loads(w["STALL"]).values())
        if n < 3:
            lines.append(f"  {w['AlmancaKelime']} ({w['KelimeTuru']} {w['Duzey']}): {n} sentences")
    return "\n".join(lines)


def main(argv: list[str]) -> int:
    here = Path(__file__).resolve().parent.parent
    out = here / "generated" / "content.json"
    check_only = "--check" in argv
    report = "--report" in argv
    try:
        content = build(here / "source", strict="--draft" not in argv)
    except (ContentError, SourceError, analyse.AnalysisError) as e:
        print(f"seed: {e}", file=sys.stderr)
        return 1
    text = json.dumps(content, ensure_ascii=False, indent=1) + "\n"
    if report or "--draft" in argv:
        print(coverage_report(content))
        print("\n".join(content_problems))
        if "--draft" in argv:
            return 0
    if check_only:
        if not out.exists() or out.read_text(encoding="utf-8") != text:
            print("seed: generated/content.json is out of date; run backend/seed/generate", file=sys.stderr)
            return 1
        return 0
    out.parent.mkdir(exist_ok=True)
    out.write_text(text, encoding="utf-8")
    print(f"seed: {len(content['words'])} words, {len(content['sentences'])} sentences -> {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
