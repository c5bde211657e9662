"""What the word-from-meaning, article and sentence exercises need beyond the words and
sentences: the words' meanings in every content language (source/meanings/) and the guided
stages of the three sentence exercises (source/sentence_stages/)."""

from __future__ import annotations

import re
from pathlib import Path

LEVELS = ["A1", "A2", "B1", "B2", "C1", "C2"]
# Meanings: tr and en come with the words; the others from source/meanings/<language>.txt.
MEANING_LANGUAGES = ["tr", "en", "ar", "de", "pl", "ro", "ru", "uk"]
ROLES = ["sb", "fi", "ax", "oa", "da", "mo"]
STRUCTURES = ["AS", "VN", "WF", "JN", "IM", "NS", "RS", "K2"]
EXTRAS = set("MPTVZGRX")
CONSTRUCTIONS = ["nebensatz", "relativsatz", "konditionalis", "zustandspassiv", "trennbargetrennt"]
PUNCTUATION = {".", ",", "!", "?", ":", ";", '"', ")", "(", "-"}
# The short vowels, tanwin, shadda and sukun of Arabic script.
ARABIC_MARKS = re.compile("[\u064b-\u0652]")
STAGE_COUNT = 12
# Enough different sentences for a stage to be practised.
MIN_STAGE_POOL = 8


class ExerciseContentError(Exception):
    pass


def _rows(path: Path):
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if line and not line.startswith("#"):
            yield f"{path.name}:{number}", [c.strip() for c in line.split("|")]


def _list(text: str) -> list[str]:
    return [] if text in ("", "-") else [x.strip() for x in text.split(",") if x.strip()]


def read_meanings(source: Path) -> dict[str, dict[tuple[str, str], str]]:
    """language -> (word type, lemma) -> meaning."""
    out: dict[str, dict[tuple[str, str], str]] = {}
    for lang in MEANING_LANGUAGES[2:]:
        path = source / "meanings" / f"{lang}.txt"
        table: dict[tuple[str, str], str] = {}
        for where, cols in _rows(path):
            if len(cols) != 3 or not all(cols):
                raise ExerciseContentError(f"{where}: expected word type | lemma | meaning")
            key = (cols[0], cols[1])
            if key in table:
                raise ExerciseContentError(f"{where}: {cols[1]} ({cols[0]}) has a second meaning")
            table[key] = cols[2]
        out[lang] = table
    return out


def add_meanings(word_rows: list[dict], source: Path) -> list[str]:
    """Puts every language's meaning into the rows' "anlam"; returns what is missing or unknown."""
    problems = []
    meanings = read_meanings(source)
    known = {(w["KelimeTuru"], w["AlmancaKelime"]) for w in word_rows}
    for lang, table in meanings.items():
        unknown = sorted(k for k in table if k not in known)
        if unknown:
            problems.append(f"meanings/{lang}.txt: words that are not practised: {unknown[:5]}")
    for w in word_rows:
        key = (w["KelimeTuru"], w["AlmancaKelime"])
        anlam = dict(w.get("anlam") or {})
        for lang in MEANING_LANGUAGES:
            if lang in meanings:
                if key in meanings[lang]:
                    anlam[lang] = meanings[lang][key]
            if not anlam.get(lang):
                problems.append(f"{w['AlmancaKelime']} ({w['KelimeTuru']}) has no meaning in {lang}")
            elif lang == "ar" and "," in anlam[lang]:
                problems.append(f"{w['AlmancaKelime']} ({w['KelimeTuru']}): the Arabic meaning separates its "
                                "alternatives with a Latin comma, not with \"،\"")
        w["anlam"] = {lang: anlam[lang] for lang in MEANING_LANGUAGES if anlam.get(lang)}
    return problems


def same_meanings(word_rows: list[dict]) -> list[str]:
    """Words of one type can be options of one word-from-meaning question, so no two of them may
    share a meaning in any language: the question would have two right answers."""
    problems = []
    for lang in MEANING_LANGUAGES:
        seen: dict[tuple[str, str], str] = {}
        for w in word_rows:
            # Arabic vowel marks do not make two meanings different (يحب, يحبّ)
            meaning = " ".join(ARABIC_MARKS.sub("", (w.get("anlam") or {}).get(lang, "")).lower().split())
            if not meaning:
                continue
            key = (w["KelimeTuru"], meaning)
            if key in seen:
                problems.append(f"{seen[key]} and {w['AlmancaKelime']} ({w['KelimeTuru']}) have the same "
                                f"{lang} meaning {meaning!r}")
            else:
                seen[key] = w["AlmancaKelime"]
    return problems


def _ints(text: str, where: str, top: int) -> list[int]:
    values = [int(x) for x in _list(text)]
    if any(v < 0 or v > top for v in values):
        raise ExerciseContentError(f"{where}: a value outside 0..{top}: {text}")
    return values


def _checked(values: list[str], allowed, where: str, what: str) -> list[str]:
    bad = [v for v in values if v not in allowed]
    if bad:
        raise ExerciseContentError(f"{where}: unknown {what} {bad}")
    return values


def _common(cols: list[str], where: str) -> dict:
    asama, blok, sira, seviye = cols[:4]
    if seviye not in LEVELS:
        raise ExerciseContentError(f"{where}: bad level {seviye!r}")
    return {"asama_id": int(asama), "blok": blok, "blok_sirasi": int(sira), "seviye": seviye}


def _tail(cols: list[str], where: str) -> dict:
    extras, yapilar, mod, gecis, aciklama = cols
    if mod not in ("c", "m2", "y"):
        raise ExerciseContentError(f"{where}: bad answer mode {mod!r}")
    return {"extras_blacklist": _checked(_list(extras), EXTRAS, where, "extras letters"),
            "yapilar_blacklist": _checked(_list(yapilar), CONSTRUCTIONS, where, "constructions"),
            "cevaplama_modu": mod,
            "gecis_yuzdesi": int(gecis) if gecis not in ("", "-") else None,
            "aciklama": aciklama or None}


def read_stages(source: Path) -> dict[str, list[dict]]:
    d = source / "sentence_stages"
    out: dict[str, list[dict]] = {"tempus": [], "satzglied": [], "cumle": []}
    for where, cols in _rows(d / "tempus.txt"):
        if len(cols) != 10:
            raise ExerciseContentError(f"{where}: expected 10 columns")
        out["tempus"].append({**_common(cols, where), "tempuslar": _ints(cols[4], where, 4), **_tail(cols[5:], where)})
    for where, cols in _rows(d / "satzglied.txt"):
        if len(cols) != 11:
            raise ExerciseContentError(f"{where}: expected 11 columns")
        out["satzglied"].append({**_common(cols, where), "roller": _checked(_list(cols[4]), ROLES, where, "roles"),
                                 "tempuslar": _ints(cols[5], where, 4), **_tail(cols[6:], where)})
    for where, cols in _rows(d / "cumle.txt"):
        if len(cols) != 13:
            raise ExerciseContentError(f"{where}: expected 13 columns")
        low, high = int(cols[5]), int(cols[6])
        if low > high:
            raise ExerciseContentError(f"{where}: fewest words above most words")
        out["cumle"].append({**_common(cols, where),
                             "strukturler": _checked(_list(cols[4]), STRUCTURES, where, "structures"),
                             "kelime_sayisi_min": low, "kelime_sayisi_max": high,
                             "tempuslar": _ints(cols[7], where, 4), **_tail(cols[8:], where)})
    for name, stages in out.items():
        if [s["asama_id"] for s in stages] != list(range(1, STAGE_COUNT + 1)):
            raise ExerciseContentError(f"sentence_stages/{name}.txt: the stages must be 1 to {STAGE_COUNT}")
    return out


def sentence_features(row: dict, tokens: list[list]) -> dict:
    """The values a stage filters on, derived as the database derives them (migration 0015)."""
    roles = {t[5] for t in tokens if len(t) > 5 and t[5] in ROLES}
    constructions = set()
    if row["struktur"] == 5 or any(t[3] == "S" for t in tokens):
        constructions.add("nebensatz")
    if row["struktur"] == 6:
        constructions.add("relativsatz")
    if any(t[2] == "werden" and len(t) > 7 and "MS" in str(t[7]).split("|") for t in tokens):
        constructions.add("konditionalis")
    if "T" in row["extras"]:
        constructions.add("trennbargetrennt")
    return {"level": row["Duzey"], "tempus": row["tempus"], "struktur": row["struktur"],
            "extras": set(row["extras"]), "roles": roles, "constructions": constructions,
            "words": sum(1 for t in tokens if str(t[0]).strip() not in PUNCTUATION)}


def _up_to(level: str) -> list[str]:
    return LEVELS[:LEVELS.index(level) + 1]


def stage_pools(stages: dict[str, list[dict]], features: list[dict]) -> dict[str, list[tuple[int, int]]]:
    """(stage, pool size) per exercise, with the pools the procedures use."""
    def passes(f, s):
        return not (f["extras"] & set(s["extras_blacklist"])) and not (f["constructions"] & set(s["yapilar_blacklist"]))

    pools: dict[str, list[tuple[int, int]]] = {}
    pools["tempus"] = [(s["asama_id"], sum(
        1 for f in features
        if f["tempus"] is not None and f["level"] in _up_to(s["seviye"])
        and (not s["tempuslar"] or f["tempus"] in s["tempuslar"]) and passes(f, s))) for s in stages["tempus"]]
    pools["satzglied"] = [(s["asama_id"], sum(
        1 for f in features
        if f["level"] in _up_to(s["seviye"]) and (not s["tempuslar"] or f["tempus"] in s["tempuslar"])
        and f["roles"] & set(s["roller"] or ROLES) and passes(f, s))) for s in stages["satzglied"]]
    pools["cumle"] = [(s["asama_id"], sum(
        1 for f in features
        if f["level"] == s["seviye"] and s["kelime_sayisi_min"] <= f["words"] <= s["kelime_sayisi_max"]
        and (not s["strukturler"] or (f["struktur"] is not None and STRUCTURES[f["struktur"]] in s["strukturler"]))
        and (not s["tempuslar"] or f["tempus"] in s["tempuslar"]) and passes(f, s))) for s in stages["cumle"]]
    return pools


TITLE_LANGUAGES = ["tr", "en", "ar", "pl", "ro", "ru", "uk"]


def read_stage_titles(path: Path) -> dict[tuple[str, int], dict[str, str]]:
    """(exercise, stage) -> language -> title, for the languages besides German."""
    out: dict[tuple[str, int], dict[str, str]] = {}
    for where, cols in _rows(path):
        if len(cols) != 2 + len(TITLE_LANGUAGES):
            raise ExerciseContentError(f"{where}: expected exercise | stage | {' | '.join(TITLE_LANGUAGES)}")
        key = (cols[0], int(cols[1]))
        if key in out:
            raise ExerciseContentError(f"{where}: a second row for {cols[0]} stage {cols[1]}")
        out[key] = {lang: text for lang, text in zip(TITLE_LANGUAGES, cols[2:]) if text}
    return out


def add_stage_titles(stages: dict[str, list[dict]], titles: dict[tuple[str, int], dict[str, str]]) -> list[str]:
    """Puts each stage's titles into its "aciklama_ceviri" (German is its "aciklama"); returns the
    stages without a title in one of the eight languages and the titles of unknown stages."""
    problems = []
    for name, rows in stages.items():
        for s in rows:
            texts = dict(titles.get((name, s["asama_id"]), {}))
            if s.get("aciklama"):
                texts["de"] = s["aciklama"]
            s["aciklama_ceviri"] = {lang: texts[lang] for lang in MEANING_LANGUAGES if lang in texts}
            missing = [lang for lang in MEANING_LANGUAGES if not texts.get(lang, "").strip()]
            if missing:
                problems.append(f"sentence_stages: {name} stage {s['asama_id']} has no title in {', '.join(missing)}")
    known = {(name, s["asama_id"]) for name, rows in stages.items() for s in rows}
    for key in titles:
        if key not in known:
            problems.append(f"sentence_stages/titles.txt: no stage {key[1]} of {key[0]}")
    return problems


def add_stages(content: dict, source: Path, sentence_tokens: dict[int, list[list]]) -> list[str]:
    """Puts the sentence exercises' stages into the content; returns the stages with too small a pool
    or without a title in every language."""
    stages = read_stages(source)
    content["sentence_stages"] = stages
    features = [sentence_features(row, sentence_tokens[row["id"]]) for row in content["sentences"]]
    problems = add_stage_titles(stages, read_stage_titles(source / "sentence_stages" / "titles.txt"))
    for name, pools in stage_pools(stages, features).items():
        for stage, size in pools:
            if size < MIN_STAGE_POOL:
                problems.append(f"sentence_stages/{name}.txt: stage {stage} has {size} sentences "
                                f"(at least {MIN_STAGE_POOL})")
    return problems


def extend(content: dict, source: Path, sentence_tokens: dict[int, list[list]]) -> list[str]:
    """Adds the meanings and the sentence exercises' stages; returns the problems found."""
    try:
        return add_meanings(content["words"], source) + same_meanings(content["words"]) + \
            add_stages(content, source, sentence_tokens)
    except (OSError, ValueError, ExerciseContentError) as e:
        return [f"exercise content: {e}"]
