"""Listening and reading content: texts, analyses, quizzes, translations and the listening audio.

    backend/seed/generate_hoeren_lesen            write generated/hoeren_lesen.json and the audio
    backend/seed/generate_hoeren_lesen --check    fail when a check fails or anything is out of date

Sources: source/hoeren_lesen/kategoriler.txt, hoeren.txt and lesen.txt (their headers explain the
format). Each sentence of a text is written in the bracket notation of the sentence files
([Ich]sb stehe [um sieben Uhr]mo auf .) and analysed by the sentence analyser; a sentence with a
word the analyser does not know gets lemma and part of speech from the lexicon alone (the roles
always come from the brackets) and is listed by --report.

The listening audio is synthesised by espeak-ng (German voice, at a learner's speed by level),
with the subtitle cues taken from the synthesiser's own word events (the start of a sentence's
first word to the start of the next sentence's), and encoded to Ogg/Opus by opusenc
(opus-tools). Audio is made again only when its text, voice or speed changed: the JSON keeps a
hash of what the audio was made from and the hash of the file; --check compares both without
synthesising anything.
"""

from __future__ import annotations

import ctypes
import hashlib
import json
import re
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

from . import analyse
from . import words as wordsmod

HERE = Path(__file__).resolve().parent.parent
SOURCE = HERE / "source" / "hoeren_lesen"
OUT = HERE / "generated" / "hoeren_lesen.json"
AUDIO = HERE / "generated" / "horen"
LANGS = ["tr", "en", "ar", "pl", "ro", "ru", "uk"]
LEVELS = ["A1", "A2", "B1", "B2", "C1", "C2"]
# Words per minute of the synthetic voice, by level: slower than the voice's default (175).
RATE = {"A1": 115, "A2": 125, "B1": 135, "B2": 145, "C1": 155, "C2": 160}
VOICE = "de"
BITRATE_KBPS = 12
PUNCT = {".", ",", "!", "?", ";", ":"}
# The verbs that are the auxiliary of a clause with a second verb: the tense auxiliaries and the modals.
AUXILIARIES = {"haben", "sein", "werden", "können", "müssen", "dürfen", "wollen", "sollen", "mögen", "möchten"}


class HoerenLesenError(Exception):
    pass


# ------------------------------------------------------------------ source

def _blocks(path: Path) -> list[tuple[str, list[str], int]]:
    """The "@name args" blocks of a file with their lines (comments before the first block dropped)."""
    blocks, current = [], None
    for n, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if raw.startswith("@"):
            current = (raw[1:].strip(), [], n)
            blocks.append(current)
        elif current is not None:
            current[1].append(raw.rstrip())
    return blocks


def _fields(lines: list[str], where: str) -> dict:
    """key: value lines; "metin:" and "ceviri xx:" open multi-line bodies up to the next key line."""
    out: dict = {"quiz": []}
    body_key = None
    for line in lines:
        m = re.match(r"^(kategori|seviye|konu|baslik|gorev|metin|ceviri [a-z]{2}|lueckentext|rf|janein|mc):\s?(.*)$", line)
        if m:
            key, value = m.group(1), m.group(2)
            if key in ("lueckentext", "rf", "janein", "mc"):
                out["quiz"].append((key, value))
                body_key = None
            elif key == "metin" or key.startswith("ceviri"):
                body_key = key
                out[key] = []
            else:
                out[key] = value.strip()
                body_key = None
            continue
        if line.startswith("#"):
            continue
        if body_key is None:
            if line.strip():
                raise HoerenLesenError(f"{where}: a line outside any field: {line!r}")
            continue
        out[body_key].append(line)
    return out


def _paragraphs(lines: list[str]) -> list[list[str]]:
    paras, cur = [], []
    for line in lines:
        if line.strip():
            cur.append(line.strip())
        elif cur:
            paras.append(cur)
            cur = []
    if cur:
        paras.append(cur)
    return paras


def plain(bracketed: str) -> str:
    """The sentence as it is read: brackets, role codes and notes removed, punctuation attached."""
    s = re.sub(r"\{[^}]*\}", "", bracketed)
    s = re.sub(r"\](sb|oa|da|mo|og|od|op|pd|xx)\b", "", s)
    s = s.replace("[", "").replace("]", "")
    s = re.sub(r"\s+@\w+\s*$", "", s)
    s = re.sub(r"\s+([.,!?;:])", r"\1", s)
    return re.sub(r"\s+", " ", s).strip()


# ------------------------------------------------------------------ analysis

class TextAnalyser:
    def __init__(self, source_root: Path):
        all_words = wordsmod.load(source_root)
        self.lexicon = analyse.Lexicon(all_words)
        self.analyser = analyse.Analyser(self.lexicon)
        self.fallbacks: list[str] = []

    def tokens(self, line: str, where: str) -> list[list]:
        try:
            r = self.analyser.analyse(line)
            return [[t.surface, t.element, t.lemma, t.pos, "", t.fn, "", t.tags] for t in r.tokens]
        except analyse.AnalysisError as e:
            self.fallbacks.append(f"{where}: {e}: {plain(line)}")
            return self._light(line)

    def _light(self, line: str) -> list[list]:
        """Lemma and part of speech from the lexicon alone: a word with one reading takes it, a noun
        form a capital; the element and its role come from the brackets. A word outside the brackets
        that is no conjunction, subordinator or infinitive zu is a part of the verb (the notation
        keeps only those outside), and takes the verb's roles as the full analysis gives them: the
        finite auxiliary or modal of a clause with another verb "ax", every other verb form and a
        separated particle "fi"."""
        groups, _ = analyse.tokenize(line)
        out, element = [], 0
        first = True
        clause: list[tuple[list, list[dict]]] = []   # the verb parts of the current clause
        subordinate = False

        def close_clause() -> None:
            nonlocal clause, subordinate
            verbs = [(row, c) for row, c in clause if not any(a.get("kind") == "ptc" for a in c) or
                     any(a.get("kind") == "verb" for a in c)]
            if len(verbs) >= 2:
                aux = [(row, c) for row, c in verbs if row[2] in AUXILIARIES and
                       any(a.get("kind") == "verb" and "p" in a.get("map", {}) for a in c)]
                only_finite = [v for v in aux if not any("v" in a.get("map", {}) for a in v[1])]
                chosen = only_finite or aux
                if chosen:
                    row = chosen[-1 if subordinate else 0][0]
                    row[3], row[5] = "X", "ax"
            main = next((row for row, c in verbs if row[5] != "ax"), None)
            for row, c in clause:
                if (row, c) not in verbs and main is not None and main[2].startswith(row[2]):
                    row[2] = main[2]      # ruft … an: the particle takes the verb's lemma
            clause, subordinate = [], False

        for g in groups:
            if g.bracketed:
                element += 1
            for t in g.tokens:
                if t.surface in PUNCT:
                    close_clause()
                    out.append([t.surface, 0, t.surface, ".", "", "", "", ""])
                    continue
                if not g.bracketed:
                    element += 1
                cands = self.lexicon.lookup(t.surface, first)
                if g.bracketed:
                    # Inside an element a word is never a verb particle (bei, nach, bis: the preposition).
                    cands = [c for c in cands if c.get("kind") != "ptc"] or cands
                if "lemma" in t.note:
                    cands = [c for c in cands if c["lemma"] == t.note["lemma"]] or [{"lemma": t.note["lemma"], "pos": ""}]
                if "pos" in t.note:
                    cands = [c for c in cands if c["pos"] == t.note["pos"]] or [{"lemma": t.surface, "pos": t.note["pos"]}]
                kinds = {c.get("kind") for c in cands}
                linking = not g.bracketed and (t.surface.lower() == "zu" or (kinds and kinds <= {"conj", "sub"}))
                if not g.bracketed and not linking:
                    verbs = [c for c in cands if c.get("kind") in ("verb", "ptc")] or cands
                    lemmas = {c["lemma"] for c in verbs}
                    lemma = next(iter(lemmas)) if len(lemmas) == 1 else t.surface.lower()
                    maps = [c["map"] for c in verbs if c.get("kind") == "verb" and "map" in c]
                    tags = analyse.verb_tags(maps[0]) if len(maps) == 1 else ""
                    row = [t.surface, element, lemma, "V", "", "fi", "", tags]
                    out.append(row)
                    clause.append((row, verbs))
                    first = False
                    continue
                if linking:
                    if kinds & {"sub"}:
                        close_clause()
                        subordinate = True
                    elif t.surface.lower() != "zu":
                        close_clause()
                readings = {(c["lemma"], c["pos"]) for c in cands}
                if len(readings) == 1:
                    lemma, pos = next(iter(readings))
                elif readings and len({p for _, p in readings}) == 1 and len({l.lower() for l, _ in readings}) == 1:
                    lemma, pos = sorted(readings)[0]
                elif t.surface[:1].isupper() and not first:
                    lemma, pos = t.surface, "N"
                else:
                    lemma, pos = (t.surface if t.surface[:1].isupper() and not first else t.surface.lower()), ""
                out.append([t.surface, element, lemma, pos, "", g.fn or "", "", ""])
                first = False
        close_clause()
        return out


# ------------------------------------------------------------------ quizzes

def _split(value: str, n: int, where: str) -> list[str]:
    parts = [p.strip() for p in value.split("|")]
    if len(parts) < n:
        raise HoerenLesenError(f"{where}: expected {n} fields separated by |: {value!r}")
    return parts


def quiz(items: list[tuple[str, str]], reading: bool, where: str) -> dict:
    out = {"lueckentext": [], "rf": [], "janein": [], "mc": []}
    for kind, value in items:
        if kind == "lueckentext" and not reading:
            satz, antwort, optionen, *rest = _split(value, 3, where)
            opts = [o.strip() for o in optionen.split(";")]
            if antwort not in opts or "___" not in satz:
                raise HoerenLesenError(f"{where}: a gap needs ___ and its answer among the options: {value!r}")
            out["lueckentext"].append({"satz_mit_luecke": satz, "antwort": antwort, "optionen": opts,
                                       "erklaerung": rest[0] if rest else ""})
        elif kind == "rf" and not reading:
            frage, antwort, *rest = _split(value, 2, where)
            if antwort not in ("richtig", "falsch"):
                raise HoerenLesenError(f"{where}: richtig or falsch: {value!r}")
            out["rf"].append({"frage": frage, "antwort": antwort, "erklaerung": rest[0] if rest else ""})
        elif kind == "janein" and reading:
            frage, antwort, *rest = _split(value, 2, where)
            if antwort not in ("ja", "nein"):
                raise HoerenLesenError(f"{where}: ja or nein: {value!r}")
            out["janein"].append({"frage": frage, "antwort": antwort, "erklaerung": rest[0] if rest else ""})
        elif kind == "mc":
            frage, antwort, optionen, *rest = _split(value, 3, where)
            opts = [o.strip() for o in optionen.split(";")]
            if antwort not in opts or len(opts) < 3 or len(set(opts)) != len(opts):
                raise HoerenLesenError(f"{where}: a choice needs three distinct options with its answer: {value!r}")
            out["mc"].append({"frage": frage, "antwort": antwort, "optionen": opts, "erklaerung": rest[0] if rest else ""})
        else:
            raise HoerenLesenError(f"{where}: {kind} is not a question of this kind of text")
    return out


def option_positions(titles: list[dict], kind: str) -> list[str]:
    """Problems with where the right option stands among the options of \a kind ("lueckentext",
    "mc") over \a titles: the cards are shown in the stored order, so a learner who finds the
    answer mostly in one place can answer by place. Over all titles no place may hold more than
    half of the answers, and a title's questions with options may not all have it in one place."""
    key = {"lueckentext": "quiz_lueckentext", "mc": "quiz_mc"}[kind]
    problems = []
    places = []
    for t in titles:
        own = [q["optionen"].index(q["antwort"]) for q in t.get(key, []) if q.get("optionen")]
        places += own
    for t in titles:
        own = [q["optionen"].index(q["antwort"])
               for k in ("quiz_lueckentext", "quiz_mc") for q in t.get(k, []) if q.get("optionen")]
        if len(own) >= 2 and len(set(own)) == 1:
            problems.append(f"{t['baslik']}: every right option is number {own[0] + 1}; vary its place")
    if places:
        worst = max(set(places), key=places.count)
        if places.count(worst) * 2 > len(places):
            problems.append(f"{kind}: {places.count(worst)} of {len(places)} right options are number {worst + 1}; "
                            "vary their place")
    return problems


# ------------------------------------------------------------------ audio

class Espeak:
    """espeak-ng's library in synchronous mode: the samples and the word events of a text."""

    class Event(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("unique_identifier", ctypes.c_uint), ("text_position", ctypes.c_int),
                    ("length", ctypes.c_int), ("audio_position", ctypes.c_int), ("sample", ctypes.c_int),
                    ("user_data", ctypes.c_void_p), ("id", ctypes.c_char * 8)]

    WORD, END = 1, 5

    def __init__(self):
        self.lib = ctypes.CDLL("libespeak-ng.so.1")
        self.rate = self.lib.espeak_Initialize(2, 0, None, 0)  # AUDIO_OUTPUT_SYNCHRONOUS
        if self.rate <= 0:
            raise HoerenLesenError("espeak-ng could not be initialised")
        self._cb_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(ctypes.c_short), ctypes.c_int,
                                         ctypes.POINTER(self.Event))
        self._cb = self._cb_type(self._callback)
        self.lib.espeak_SetSynthCallback(self._cb)

    def _callback(self, wav, n, events):
        if n > 0:
            self._samples.extend(ctypes.string_at(wav, n * 2))
        i = 0
        while events[i].type != 0:
            e = events[i]
            self._events.append((e.type, e.text_position, e.audio_position))
            i += 1
        return 0

    def synth(self, text: str, wpm: int) -> tuple[bytes, list[tuple[int, int, int]]]:
        self._samples, self._events = bytearray(), []
        if self.lib.espeak_SetVoiceByName(VOICE.encode()) != 0:
            raise HoerenLesenError(f"espeak-ng has no voice {VOICE}")
        self.lib.espeak_SetParameter(1, wpm, 0)  # espeakRATE
        data = text.encode("utf-8")
        self.lib.espeak_Synth(data, len(data) + 1, 0, 1, 0, 1, None, None)  # POS_CHARACTER, espeakCHARS_UTF8
        self.lib.espeak_Synchronize()
        return bytes(self._samples), list(self._events)


def audio_for(sentences: list[str], wpm: int, target: Path, espeak: Espeak) -> tuple[float, list[dict]]:
    """Synthesises the sentences as one text into target (Ogg/Opus); the length and one cue per sentence."""
    text, starts = "", []
    for s in sentences:
        if text:
            text += " "
        starts.append(len(text) + 1)  # espeak counts characters from 1
        text += s
    samples, events = espeak.synth(text, wpm)
    duration = len(samples) / 2 / espeak.rate
    words = [(pos, ms) for typ, pos, ms in events if typ == Espeak.WORD]
    begin = []
    for i, st in enumerate(starts):
        end = starts[i + 1] if i + 1 < len(starts) else len(text) + 2
        mine = [ms for pos, ms in words if st <= pos < end]
        if not mine:
            raise HoerenLesenError(f"no word timing for sentence {sentences[i]!r}")
        begin.append(min(mine) / 1000.0)
    cues = []
    for i, s in enumerate(sentences):
        e = begin[i + 1] if i + 1 < len(begin) else duration
        cues.append({"s": round(begin[i], 3), "e": round(e, 3), "text": s})
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "a.wav"
        with wave.open(str(wav), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(espeak.rate)
            w.writeframes(samples)
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["opusenc", "--quiet", "--bitrate", str(BITRATE_KBPS), "--serial", "1",
                        "--comment", "TITLE=" + sentences[0][:60], str(wav), str(target)], check=True)
    return round(duration, 3), cues


def sha256(path: Path) -> str:
    return hashlib.sha256(path.read_bytes()).hexdigest()


# ------------------------------------------------------------------ build

def read_categories() -> dict[str, list[dict]]:
    out = {"hoeren": [], "lesen": []}
    for name, lines, n in _blocks(SOURCE / "kategoriler.txt"):
        kind, rest = name.split(" ", 1)
        parts = [p.strip() for p in rest.split("|")]
        if len(parts) not in (2, 3):
            raise HoerenLesenError(f"kategoriler.txt:{n}: ID | TITLE | ORDER expected")
        ident, baslik = int(parts[0]), parts[1]
        sira = int(parts[2]) if len(parts) == 3 else ident
        out[kind].append({"id": ident, "sira": sira, "baslik": baslik})
    for kind, cats in out.items():
        if len({c["id"] for c in cats}) != len(cats) or len({c["sira"] for c in cats}) != len(cats):
            raise HoerenLesenError(f"kategoriler.txt: a {kind} category id or order is given twice")
        cats.sort(key=lambda c: c["sira"])
    return out


def build(previous: dict, make_audio: bool) -> tuple[dict, list[str], list[str]]:
    analyser = TextAnalyser(HERE / "source")
    categories = read_categories()
    content = {"hoeren_kategorileri": categories["hoeren"], "lesen_kategorileri": categories["lesen"],
               "hoeren": [], "lesen": []}
    problems: list[str] = []
    espeak = None
    old_audio = {t["id"]: t for t in previous.get("hoeren", [])}
    for kind in ("hoeren", "lesen"):
        reading = kind == "lesen"
        cat_ids = {c["id"] for c in categories[kind]}
        sira_in_cat: dict[int, int] = {}
        for name, lines, line_no in _blocks(SOURCE / f"{kind}.txt"):
            where = f"{kind}.txt:{line_no}"
            tag, _, ident = name.partition(" ")
            if tag != "titel":
                raise HoerenLesenError(f"{where}: unknown block @{tag}")
            f = _fields(lines, where)
            tid = int(ident)
            for key in ("kategori", "seviye", "konu", "baslik", "metin"):
                if key not in f:
                    raise HoerenLesenError(f"{where}: {key} is missing")
            kat = int(f["kategori"])
            if kat not in cat_ids or f["seviye"] not in LEVELS:
                raise HoerenLesenError(f"{where}: unknown category or level")
            paras = _paragraphs(f["metin"])
            analiz, plain_paras, sentences = [], [], []
            # Paragraph numbers count the shown paragraphs from 0, as the analysed-text views read them.
            for pi, para in enumerate(paras):
                plains = []
                for line in para:
                    toks = analyser.tokens(line, f"{where} ({f['baslik']})")
                    # The grammar colouring shows the verb by its role: a verb without one looks random.
                    problems.extend(f"{where}: the verb {t[0]!r} of {plain(line)!r} has no sentence role"
                                    for t in toks if t[3] in ("V", "X") and t[5] not in ("fi", "ax", "xx"))
                    p = plain(line)
                    plains.append(p)
                    sentences.append(p)
                    analiz.append({"sira": len(analiz) + 1, "paragrafNo": pi, "cumle": p, "yapi": toks})
                plain_paras.append(" ".join(plains))
            metin = "\n\n".join(plain_paras)
            words = sum(1 for c in analiz for t in c["yapi"] if t[3] != ".")
            translations = {}
            for lang in LANGS:
                body = f.get(f"ceviri {lang}")
                if not body:
                    problems.append(f"{where}: no translation in {lang}")
                    continue
                tparas = [" ".join(p) for p in _paragraphs(body)]
                if len(tparas) != len(paras):
                    problems.append(f"{where}: the {lang} translation has {len(tparas)} paragraphs, the text {len(paras)}")
                translations[lang] = "\n\n".join(tparas)
            q = quiz(f["quiz"], reading, where)
            sira_in_cat[kat] = sira_in_cat.get(kat, 0) + 1
            row = {"id": tid, "kategori_id": kat, "sira": sira_in_cat[kat], "konu": f["konu"], "baslik": f["baslik"],
                   "cefr": f["seviye"], "kelime_sayisi": words, "metin": metin, "analiz": analiz,
                   "gorev": f.get("gorev", "") == "ja", "ceviriler": translations}
            n_questions = len(q["lueckentext"]) + len(q["rf"]) + len(q["mc"]) + len(q["janein"])
            if reading:
                row.update({"quiz_ja_nein": q["janein"], "quiz_mc": q["mc"]})
                if not q["janein"] or not q["mc"] or n_questions < 4:
                    problems.append(f"{where}: a reading text needs yes/no and multiple-choice questions (4 or more)")
            else:
                row.update({"temiz_metin": metin, "quiz_lueckentext": q["lueckentext"], "quiz_rf": q["rf"],
                            "quiz_mc": q["mc"]})
                if not 6 <= n_questions <= 9 or not q["lueckentext"] or not q["rf"] or not q["mc"]:
                    problems.append(f"{where}: a listening title needs 6 to 9 questions of all three kinds")
                wpm = RATE[f["seviye"]]
                source_hash = hashlib.sha256(json.dumps([VOICE, wpm, BITRATE_KBPS, sentences],
                                                        ensure_ascii=False).encode()).hexdigest()
                path = f"hoeren_{tid:02d}.ogg"
                target = AUDIO / path
                old = old_audio.get(tid)
                if old and old.get("ses_kaynak") == source_hash and target.exists() and old.get("ses_yolu") == path:
                    duration, cues = old["duration"], old["altyazi"]
                elif make_audio:
                    espeak = espeak or Espeak()
                    duration, cues = audio_for(sentences, wpm, target, espeak)
                else:
                    problems.append(f"{where}: the audio is out of date; run backend/seed/generate_hoeren_lesen")
                    duration, cues = 0.0, []
                row.update({"duration": duration, "ses_yolu": path, "ses_kaynak": source_hash,
                            "ses_sha256": sha256(target) if target.exists() else "", "altyazi": cues})
            content[kind].append(row)
        for c in categories[kind]:
            titles = [t for t in content[kind] if t["kategori_id"] == c["id"]]
            if sum(t["gorev"] for t in titles) != 1:
                problems.append(f"{kind}: category {c['baslik']} needs exactly one title marked as the path's task")
        for question_kind in (("mc",) if reading else ("lueckentext", "mc")):
            problems += [f"{kind}: {p}" for p in option_positions(content[kind], question_kind)]
        ids = [t["id"] for t in content[kind]]
        if len(set(ids)) != len(ids):
            problems.append(f"{kind}: duplicate title ids")
    return content, problems, analyser.fallbacks


def main(argv: list[str]) -> int:
    check_only = "--check" in argv
    previous = json.loads(OUT.read_text(encoding="utf-8")) if OUT.exists() else {}
    try:
        content, problems, fallbacks = build(previous, make_audio=not check_only)
    except (HoerenLesenError, analyse.AnalysisError, OSError, subprocess.CalledProcessError) as e:
        print(f"hoeren_lesen: {e}", file=sys.stderr)
        return 1
    for t in content["hoeren"]:
        f = AUDIO / t["ses_yolu"]
        if not f.exists() or sha256(f) != t["ses_sha256"]:
            problems.append(f"hoeren {t['id']}: {f.name} is missing or not the one recorded")
        if t["altyazi"] and not all(0 <= c["s"] < c["e"] <= t["duration"] for c in t["altyazi"]):
            problems.append(f"hoeren {t['id']}: a cue lies outside the audio")
    if "--report" in argv:
        print(f"{len(content['hoeren'])} listening titles, {len(content['lesen'])} reading texts")
        print(f"{len(fallbacks)} sentences analysed from the lexicon alone:")
        for x in fallbacks:
            print("  " + x)
    if problems:
        print("hoeren_lesen:\n  " + "\n  ".join(problems), file=sys.stderr)
        return 1
    text = json.dumps(content, ensure_ascii=False, indent=1) + "\n"
    if check_only:
        if not OUT.exists() or OUT.read_text(encoding="utf-8") != text:
            print("hoeren_lesen: generated/hoeren_lesen.json is out of date; run backend/seed/generate_hoeren_lesen",
                  file=sys.stderr)
            return 1
        return 0
    OUT.write_text(text, encoding="utf-8")
    used = {t["ses_yolu"] for t in content["hoeren"]}
    for f in AUDIO.glob("*.ogg"):
        if f.name not in used:
            f.unlink()
    size = sum((AUDIO / p).stat().st_size for p in used)
    print(f"hoeren_lesen: {len(content['hoeren'])} listening titles ({size // 1024} KiB of audio), "
          f"{len(content['lesen'])} reading texts -> {OUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
