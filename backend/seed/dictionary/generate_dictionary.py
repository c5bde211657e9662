#!/usr/bin/env python3
"""Builds the dictionary files that the local content network serves.

    backend/seed/dictionary/generate_dictionary.py [--freedict DIR] [--out DIR]

Inputs:
  * backend/seed/generated/content.json: every practised word with its meaning in
    the eight content languages (tr en ar de pl ro ru uk);
  * Debian's FreeDict dictionaries (packages dict-freedict-deu-eng and
    dict-freedict-deu-tur, in /usr/share/dictd): more German words with English and
    Turkish meanings. They are only read here; the output is checked in.

Output (default backend/seed/generated/sozluk/):
  * sozluk_<lang>.jsonl.gz: one JSON object per line, {"k": "<word>-<pos>", "v": markdown,
    "lang": <lang>}, keys in lower case;
  * manifest.json: {"version": <hash of the data files>, "languages": {lang: {"file": name}}};
  * LICENSES/: the FreeDict dictionaries' copyright and licence texts (GPL), also written to
    assets/licenses/ for the application's page of licences.

The output is deterministic: the same inputs give the same bytes.
"""
import argparse
import collections
import gzip
import hashlib
import io
import json
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SEED = HERE.parent
LANGS = ["tr", "en", "ar", "de", "pl", "ro", "ru", "uk"]
# How many FreeDict entries are added per language, at most.
FREEDICT_LIMIT = {"en": 4200, "tr": 4200}
FREEDICT_SOURCE = {"en": "freedict-deu-eng", "tr": "freedict-deu-tur"}
WORD_POS = {"NOUN": "noun", "VERB": "verb", "ADJ": "adj", "ADV": "adv", "ADP": "prep", "CCONJ": "conj"}
FD_POS = {"n": "noun", "v": "verb", "adj": "adj", "adv": "adv", "prep": "prep", "conj": "conj",
          "pron": "pron", "num": "num", "art": "art", "interj": "interj"}
ARTICLE = {"masc": "der", "fem": "die", "neut": "das"}
B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
HEADWORD = re.compile(r"^[a-zäöüß]{2,}$")


def b64(text):
    n = 0
    for c in text:
        n = n * 64 + B64.index(c)
    return n


def read_dictd(folder, name):
    """{headword (lower case): [entry text, ...]} of one dictd database."""
    data = gzip.open(folder / f"{name}.dict.dz").read()
    out = collections.defaultdict(list)
    with open(folder / f"{name}.index", encoding="utf-8") as index:
        for line in index:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or not HEADWORD.match(parts[0]):
                continue
            start, length = b64(parts[1]), b64(parts[2])
            out[parts[0]].append(data[start:start + length].decode("utf-8", "replace"))
    return out


def parse_sense(text):
    """(headword, pos, article, translations, example) of one FreeDict entry."""
    lines = text.split("\n")
    head = lines[0]
    m = re.match(r"^(\S+)(?: /[^/]*/)?(?: <([^>]*)>)?", head)
    if not m:
        return None
    word = m.group(1)
    tags = [t.strip() for t in (m.group(2) or "").split(",")]
    pos = next((FD_POS[t] for t in tags if t in FD_POS), "")
    article = next((ARTICLE[t] for t in tags if t in ARTICLE), "")
    translations, example = [], None
    for line in lines[1:]:
        if not line.strip():
            continue
        stripped = line.strip()
        if stripped.startswith('"') and example is None:
            ex = re.match(r'^"([^"]+)"\s+-\s+(.+)$', stripped)
            if ex:
                example = (ex.group(1), ex.group(2))
            continue
        if line.startswith(" ") and not line.startswith(" ["):
            continue  # notes, synonyms, references
        if translations:
            continue
        body = re.sub(r"\[[^\]]*\]", "", stripped)
        body = re.sub(r"<[^>]*>", "", body)
        body = re.sub(r"\s+", " ", body).strip(" ,;")
        if body:
            translations = [t.strip() for t in body.split(",") if t.strip()]
    return word, pos, article, translations, example


def clean(text):
    """Markers of the dictionary's markdown cannot appear inside a value's own text."""
    return text.replace("*", "").replace("_", " ").strip()


def project_entries(content, lang):
    """{key: (main meaning, article line)} of the practised words."""
    out = {}
    for w in content["words"]:
        meaning = (w.get("anlam") or {}).get(lang)
        pos = WORD_POS.get(w.get("KelimeTuru"), "")
        if not meaning or not pos:
            continue
        lemma = w["AlmancaKelime"]
        key = f"{lemma.lower()}-{pos}"
        article = f"{w['KelimeArtikel']} {lemma}" if pos == "noun" and w.get("KelimeArtikel") else ""
        out[key] = (clean(meaning), article)
    return out


def freedict_entries(folder, lang, reference):
    """{key: (translations, article, example)} from the FreeDict dictionary of \a lang, the
    headwords ranked by how many senses the German-English dictionary knows of them."""
    source = read_dictd(folder, FREEDICT_SOURCE[lang])
    merged = {}
    for word, senses in source.items():
        for sense in senses:
            parsed = parse_sense(sense)
            if not parsed:
                continue
            head, pos, article, translations, example = parsed
            if not translations:
                continue
            if not pos:
                # The Turkish dictionary names no part of speech: nouns are capitalised,
                # the rest takes the most frequent one the English dictionary gives.
                if head[:1].isupper():
                    pos, article = "noun", article or reference.get((word, "article"), "")
                else:
                    pos = reference.get((word, "pos"), "")
            if not pos:
                continue
            key = f"{word}-{pos}"
            entry = merged.setdefault(key, {"tr": [], "article": article, "example": None, "word": word})
            for t in translations:
                t = clean(t)
                if t and t not in entry["tr"]:
                    entry["tr"].append(t)
            if example and not entry["example"]:
                entry["example"] = (clean(example[0]), clean(example[1]))
    return merged


def reference_of(eng):
    """The most frequent part of speech (and noun article) per headword in the English dictionary,
    and the number of senses as a rank of how common a word is."""
    ref, rank = {}, {}
    for word, senses in eng.items():
        counts = collections.Counter()
        for sense in senses:
            parsed = parse_sense(sense)
            if parsed and parsed[1]:
                counts[parsed[1]] += 1
                if parsed[1] == "noun" and parsed[2]:
                    ref.setdefault((word, "article"), parsed[2])
        if counts:
            ref[(word, "pos")] = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))[0][0]
        rank[word] = len(senses)
    return ref, rank


def value_of(project, fd):
    lines = []
    if project:
        meaning, article = project
        lines.append(f"**{meaning}**")
        extra = [t for t in (fd["tr"] if fd else []) if t != meaning][:5]
        if extra:
            lines.append(", ".join(extra))
        if article:
            lines.append(f"_{article}_")
    else:
        lines.append(f"**{fd['tr'][0]}**" + (", " + ", ".join(fd["tr"][1:6]) if len(fd["tr"]) > 1 else ""))
        if fd["article"]:
            lines.append(f"_{fd['article']} {fd['word'].capitalize()}_")
    if fd and fd["example"]:
        de, tr = fd["example"]
        lines.append(f"*{de}* – {tr}")
    return "\n".join(lines)


# The copyright files carry the whole GNU FDL 1.1 in their "GFDL-1.1+" paragraph; the licence
# allows any later version, whose complete text every Debian system has, so the paragraph is
# written as the same files write their other licences: the grant and where the text is.
GFDL_11_KURZ = """License: GFDL-1.1+
 Permission is granted to copy, distribute and/or modify this document
 under the terms of the GNU Free Documentation License, Version 1.1
 or any later version published by the Free Software Foundation.
 .
 On Debian systems, the complete text of the GNU Free Documentation
 License, version 1.3, can be found in the file
 `/usr/share/common-licenses/GFDL-1.3'; version 1.1 is at
 <https://www.gnu.org/licenses/old-licenses/fdl-1.1.html>.
"""


def gfdl_kisalt(text):
    """The copyright file's text with its "License: GFDL-1.1+" paragraph shortened (see above)."""
    return re.sub(r"^License: GFDL-1\.1\+\n(?: .*\n)*", GFDL_11_KURZ, text, flags=re.M)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--freedict", default="/usr/share/dictd", type=Path)
    parser.add_argument("--out", default=SEED / "generated" / "sozluk", type=Path)
    args = parser.parse_args()
    for name in FREEDICT_SOURCE.values():
        if not (args.freedict / f"{name}.index").exists():
            sys.exit(f"generate_dictionary: {args.freedict}/{name}.index is missing "
                     "(apt-get install dict-freedict-deu-eng dict-freedict-deu-tur)")
    content = json.loads((SEED / "generated" / "content.json").read_text(encoding="utf-8"))
    eng = read_dictd(args.freedict, FREEDICT_SOURCE["en"])
    reference, rank = reference_of(eng)
    args.out.mkdir(parents=True, exist_ok=True)
    manifest_langs, digest, counts = {}, hashlib.sha256(), {}
    for lang in LANGS:
        project = project_entries(content, lang)
        entries = {}
        fd = freedict_entries(args.freedict, lang, reference) if lang in FREEDICT_SOURCE else {}
        for key in project:
            entries[key] = value_of(project[key], fd.get(key))
        ranked = sorted((k for k in fd if k not in project),
                        key=lambda k: (-rank.get(fd[k]["word"], 0), k))
        for key in ranked[:FREEDICT_LIMIT.get(lang, 0)]:
            entries[key] = value_of(None, fd[key])
        buf = io.BytesIO()
        with gzip.GzipFile(fileobj=buf, mode="wb", mtime=0, filename="") as gz:
            for key in sorted(entries):
                line = json.dumps({"k": key, "v": entries[key], "lang": lang}, ensure_ascii=False)
                gz.write(line.encode("utf-8") + b"\n")
        name = f"sozluk_{lang}.jsonl.gz"
        (args.out / name).write_bytes(buf.getvalue())
        digest.update(buf.getvalue())
        manifest_langs[lang] = {"file": name, "entries": len(entries)}
        counts[lang] = len(entries)
    manifest = {"version": digest.hexdigest()[:16], "languages": manifest_langs}
    (args.out / "manifest.json").write_text(json.dumps(manifest, indent=2, sort_keys=True) + "\n", encoding="utf-8")
    licences = args.out / "LICENSES"
    licences.mkdir(exist_ok=True)
    for name in FREEDICT_SOURCE.values():
        package = "dict-" + name
        text = gfdl_kisalt(Path(f"/usr/share/doc/{package}/copyright").read_text(encoding="utf-8"))
        with gzip.open(args.freedict / f"{name}.dict.dz", "rt", encoding="utf-8") as d:
            header = d.read(6000).split("Changelog:")[0]
        licence = header.strip() + "\n\n" + "=" * 72 + "\n\n" + text
        (licences / f"{name}.txt").write_text(licence, encoding="utf-8")
        # The application shows the same text on its page of open-source licences.
        shipped = SEED.parent.parent / "assets" / "licenses"
        shipped.mkdir(exist_ok=True)
        (shipped / f"{name}.txt").write_text(licence, encoding="utf-8")
    print("generate_dictionary: " + ", ".join(f"{k} {v}" for k, v in counts.items()))


if __name__ == "__main__":
    main()
