#!/usr/bin/env python3
"""The text catalogue's build tool.

Reads the translators' data files and either writes the C++ catalogue
classes (generate), lists the keys (keys), or checks that the QML views only
read keys that exist (check-qml).

Data files (UTF-8 JSON, key order kept):

* plain texts, src/l10n/data/<area>.json:
    {"keyName": {"ar": "...", "de": "...", ..., "uk": "..."}, ...}

* formatting operations, src/l10n/data/formats/<area>.json:
    {"wordsFound": {
        "params": {"count": "int"},
        "ar": "{count} ...", ..., "uk": "..."},
     "settingsSummaryWords": {
        "params": {"count": "int"},
        "plural": "count",
        "ar": {"one": "...", "other": "..."}, ...},
     "resetPasswordError": {
        "params": {"detail": "text"},
        "unused": ["detail"],
        ...}}
  Parameter types: "int" (whole number, plain decimal digits), "text"
  (inserted unchanged) and "value" (a whole number or a text).
  Placeholders are written {name}; "{{" and "}}" stand for literal braces.
  A plural operation names its count parameter under "plural" and gives,
  per language, an object of forms: "one" and "other" always, and any of
  "zero", "two", "few", "many".
  "through": {"pairs": "pairCount"} shows a whole number through another
  count text (pairCount(pairs) in place of {pairs}).
  A count text, one whose English text puts a word after a whole number
  ("{count} words", "{done}/{total} words", "{left} left"), is a plural
  operation on the number before that word; one text counts one thing
  (compose two counts from two texts).

Only the Python standard library is used.
"""

import argparse
import json
import os
import re
import sys
from collections import OrderedDict

LANGUAGES = ["ar", "de", "en", "pl", "ro", "ru", "tr", "uk"]
CLASS_SUFFIX = {lang: lang[0].upper() + lang[1:] for lang in LANGUAGES}
PARAM_TYPES = {"int": "qint64", "text": "const QString &", "value": "const QVariant &"}
PLURAL_FORMS = ["zero", "one", "two", "few", "many", "other"]
KEY_RE = re.compile(r"^[a-z][A-Za-z0-9]*$")
PARAM_RE = re.compile(r"^[a-z][A-Za-z0-9]*$")
PLACEHOLDER_LIKE_RE = re.compile(r"\{[A-Za-z_][A-Za-z0-9_]*\}")
# A whole number followed by a word: the word is what the number counts.
COUNTED_WORD_RE = re.compile(r"\{([a-z][A-Za-z0-9]*)\}[ \u00a0]+([^\W\d_][\w'-]*)")
# Words after a number that count nothing: joining words and unit abbreviations.
NOT_COUNTED = {"of", "then", "with", "and", "or", "to", "in", "at", "for", "from", "by",
               "per", "than", "min", "s", "sec", "h", "ms"}

# Names a key cannot take: C++ and JavaScript words, members every QObject or
# catalogue already has, and names QML gives a meaning of its own.
RESERVED = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
char16_t char32_t class compl concept const consteval constexpr constinit const_cast
continue co_await co_return co_yield decltype default delete do double dynamic_cast else
enum explicit export extern false float for friend goto if inline int long mutable
namespace new noexcept not not_eq nullptr operator or or_eq private protected public
register reinterpret_cast requires return short signed sizeof static static_assert
static_cast struct switch template this thread_local throw true try typedef typeid
typename union unsigned using virtual void volatile wchar_t while xor xor_eq
arguments await eval function import in instanceof let of super typeof var with yield
undefined null NaN Infinity
emit signals slots foreach forever
objectName parent children destroyed deleteLater metaObject staticMetaObject tr
property setProperty connect disconnect event eventFilter blockSignals signalsBlocked
thread moveToThread startTimer killTimer findChild findChildren setParent isWidgetType
isWindowType isQuickItemType inherits dumpObjectInfo dumpObjectTree dynamicPropertyNames
bindingStorage sender senderSignalIndex receivers isSignalConnected customEvent
childEvent timerEvent connectNotify disconnectNotify objectNameChanged setObjectName
localeName catalogue text toString valueOf constructor hasOwnProperty isPrototypeOf
propertyIsEnumerable toLocaleString
""".split())


class DataError(Exception):
    pass


class Errors:
    def __init__(self):
        self.items = []

    def add(self, where, message):
        self.items.append(f"{where}: {message}")

    def __bool__(self):
        return bool(self.items)


def _pairs_keeping_duplicates(pairs):
    return pairs


def load_json_pairs(path, errors):
    """Loads a JSON file as nested lists of (key, value) pairs, so that
    duplicate keys inside one object are seen instead of silently merged."""
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        errors.add(path, f"cannot read: {e}")
        return None
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        errors.add(path, f"not UTF-8: {e}")
        return None
    if text.startswith("\ufeff"):
        text = text[1:]
    try:
        return json.loads(text, object_pairs_hook=_pairs_keeping_duplicates)
    except json.JSONDecodeError as e:
        errors.add(path, f"not valid JSON: {e}")
        return None


def unique_object(pairs, where, errors, what):
    """Turns a list of pairs into an ordered dict, reporting duplicate names."""
    if not isinstance(pairs, list):
        errors.add(where, f"{what} must be a JSON object")
        return None
    result = OrderedDict()
    for name, value in pairs:
        if name in result:
            errors.add(where, f"{what} holds '{name}' twice")
            continue
        result[name] = value
    return result


def parse_template(template, params, where, errors):
    """Splits a format text into pieces: ("lit", text) or ("param", name)."""
    pieces = []
    literal = []
    i = 0
    n = len(template)
    while i < n:
        c = template[i]
        if c == "{":
            if i + 1 < n and template[i + 1] == "{":
                literal.append("{")
                i += 2
                continue
            end = template.find("}", i)
            if end < 0:
                errors.add(where, f"unclosed '{{' in {template!r}")
                return None
            name = template[i + 1:end]
            if name not in params:
                errors.add(where, f"unknown placeholder {{{name}}} in {template!r}")
                return None
            if literal:
                pieces.append(("lit", "".join(literal)))
                literal = []
            pieces.append(("param", name))
            i = end + 1
            continue
        if c == "}":
            if i + 1 < n and template[i + 1] == "}":
                literal.append("}")
                i += 2
                continue
            errors.add(where, f"lone '}}' in {template!r} (write '}}}}' for a brace)")
            return None
        literal.append(c)
        i += 1
    if literal:
        pieces.append(("lit", "".join(literal)))
    return pieces


def check_key_name(key, where, errors):
    if not KEY_RE.match(key):
        errors.add(where, f"key '{key}' is not a lower camel case name")
        return False
    if key in RESERVED:
        errors.add(where, f"key '{key}' is a reserved name")
        return False
    return True


def check_language_set(entry, where, errors):
    missing = [lang for lang in LANGUAGES if lang not in entry]
    unknown = [name for name in entry if name not in LANGUAGES]
    if missing:
        errors.add(where, "missing language(s): " + ", ".join(missing))
    if unknown:
        errors.add(where, "unknown language(s): " + ", ".join(unknown))
    return not missing and not unknown


def read_plain(paths, errors, seen):
    keys = OrderedDict()
    for path in paths:
        data = load_json_pairs(path, errors)
        if data is None:
            continue
        top = unique_object(data, path, errors, "the file")
        if top is None:
            continue
        for key, value in top.items():
            where = f"{path}: {key}"
            if key in seen:
                errors.add(where, f"duplicate key, already defined in {seen[key]}")
                continue
            seen[key] = path
            if not check_key_name(key, where, errors):
                continue
            entry = unique_object(value, where, errors, "the entry")
            if entry is None:
                continue
            if not check_language_set(entry, where, errors):
                continue
            ok = True
            for lang in LANGUAGES:
                text = entry[lang]
                if not isinstance(text, str):
                    errors.add(f"{where} [{lang}]", "the text must be a string")
                    ok = False
                elif not text.strip():
                    errors.add(f"{where} [{lang}]", "empty text")
                    ok = False
                elif PLACEHOLDER_LIKE_RE.search(text):
                    errors.add(f"{where} [{lang}]",
                               f"a plain text holds a placeholder ({text!r}); "
                               "texts with values belong to the formats files")
                    ok = False
            if ok:
                keys[key] = {lang: entry[lang] for lang in LANGUAGES}
    return keys


def read_formats(paths, errors, seen):
    ops = OrderedDict()
    for path in paths:
        data = load_json_pairs(path, errors)
        if data is None:
            continue
        top = unique_object(data, path, errors, "the file")
        if top is None:
            continue
        for key, value in top.items():
            where = f"{path}: {key}"
            if key in seen:
                errors.add(where, f"duplicate key, already defined in {seen[key]}")
                continue
            seen[key] = path
            if not check_key_name(key, where, errors):
                continue
            op = parse_operation(key, value, where, errors)
            if op is not None:
                ops[key] = op
    return ops


def parse_operation(key, value, where, errors):
    entry = unique_object(value, where, errors, "the entry")
    if entry is None:
        return None
    params_raw = entry.pop("params", None)
    plural = entry.pop("plural", None)
    unused = entry.pop("unused", [])
    params = unique_object(params_raw, where, errors, "'params'") if params_raw is not None else None
    if not params:
        errors.add(where, "a formatting operation needs 'params' with at least one parameter")
        return None
    ok = True
    for name, ptype in params.items():
        if not PARAM_RE.match(name) or name in RESERVED:
            errors.add(where, f"parameter name '{name}' is not usable")
            ok = False
        if ptype not in PARAM_TYPES:
            errors.add(where, f"parameter '{name}' has type {ptype!r}; use int, text or value")
            ok = False
    if plural is not None and (plural not in params or params[plural] not in ("int", "value")):
        errors.add(where, f"'plural' must name a parameter of type int or value, not {plural!r}")
        ok = False
    through = entry.pop("through", [])
    through = unique_object(through, where, errors, "'through'") if isinstance(through, list) else None
    if through is None or any(p not in params or params[p] != "int" for p in through):
        errors.add(where, "'through' must map whole-number parameters to count texts")
        ok = False
    if not isinstance(unused, list) or any(u not in params for u in unused):
        errors.add(where, "'unused' must list declared parameters")
        ok = False
    if not check_language_set(entry, where, errors):
        ok = False
    if not ok:
        return None

    expected = [p for p in params if p not in unused]
    texts = OrderedDict()
    used_by_lang = OrderedDict()
    for lang in LANGUAGES:
        lwhere = f"{where} [{lang}]"
        raw = entry[lang]
        if plural is None:
            if not isinstance(raw, str):
                errors.add(lwhere, "the text must be a string (only plural operations give forms)")
                ok = False
                continue
            forms = OrderedDict([("other", raw)])
        else:
            forms = unique_object(raw, lwhere, errors, "the plural forms")
            if forms is None:
                ok = False
                continue
            bad = [f for f in forms if f not in PLURAL_FORMS]
            if bad:
                errors.add(lwhere, "unknown plural form(s): " + ", ".join(bad))
                ok = False
                continue
            for needed in ("one", "other"):
                if needed not in forms:
                    errors.add(lwhere, f"the '{needed}' form is missing")
                    ok = False
        parsed = OrderedDict()
        used = set()
        for form, template in forms.items():
            fwhere = lwhere if plural is None else f"{lwhere} {form}"
            if not isinstance(template, str) or not template.strip():
                errors.add(fwhere, "empty text")
                ok = False
                continue
            pieces = parse_template(template, params, fwhere, errors)
            if pieces is None:
                ok = False
                continue
            form_used = {name for kind, name in pieces if kind == "param"}
            for name in form_used & set(unused):
                errors.add(fwhere, f"{{{name}}} is listed as unused but appears")
                ok = False
            if plural is not None:
                # Every form shows the values besides the count; a form may
                # write the count out as a literal (the "1" of a one form).
                for name in expected:
                    if name != plural and name not in form_used:
                        errors.add(fwhere, f"the form lacks {{{name}}}")
                        ok = False
            used |= form_used
            parsed[form] = pieces
        texts[lang] = parsed
        used_by_lang[lang] = used
    if not ok:
        return None
    reference = set(expected)
    for lang, used in used_by_lang.items():
        if used != reference:
            missing = sorted(reference - used)
            detail = []
            if missing:
                detail.append("lacks " + ", ".join("{" + m + "}" for m in missing))
            others = [l for l in LANGUAGES if used_by_lang[l] == reference]
            errors.add(f"{where} [{lang}]",
                       "placeholders differ from the other languages (" + "; ".join(detail)
                       + (f"; as in {', '.join(others)}" if others else "") + ")")
            ok = False
    if not ok:
        return None
    counted = counted_parameters(texts["en"], params)
    if len(counted) > 1:
        errors.add(where, "one text counts " + " and ".join("{" + c + "}" for c in sorted(counted))
                   + "; give each count a text of its own")
        return None
    if counted and plural not in counted:
        name = next(iter(counted))
        errors.add(where, f"a count text needs plural forms: add \"plural\": \"{name}\" "
                   "and the forms of every language")
        return None
    return {"params": params, "plural": plural, "unused": unused, "texts": texts,
            "through": dict(through)}


def check_through(ops, errors):
    """A parameter shown through a count text names a plural operation of one whole number."""
    for key, op in list(ops.items()):
        for name, target in op["through"].items():
            other = ops.get(target)
            if (other is None or other["plural"] is None or len(other["params"]) != 1
                    or next(iter(other["params"].values())) != "int" or other["through"]):
                errors.add(key, f"{{{name}}} is shown through '{target}', which is not a count "
                           "text of one whole number")
                del ops[key]
                break


def counted_parameters(english_forms, params):
    """The whole-number parameters the English text puts a counted word after."""
    counted = set()
    for pieces in english_forms.values():
        text = "".join(v if kind == "lit" else "{" + v + "}" for kind, v in pieces)
        for m in COUNTED_WORD_RE.finditer(text):
            name, word = m.group(1), m.group(2)
            if params.get(name) in ("int", "value") and word.lower() not in NOT_COUNTED:
                counted.add(name)
    return counted


def data_files(data_dir):
    plain = sorted(os.path.join(data_dir, f) for f in os.listdir(data_dir)
                   if f.endswith(".json") and os.path.isfile(os.path.join(data_dir, f)))
    fdir = os.path.join(data_dir, "formats")
    formats = []
    if os.path.isdir(fdir):
        formats = sorted(os.path.join(fdir, f) for f in os.listdir(fdir) if f.endswith(".json"))
    return plain, formats


def read_catalogue(plain_paths, format_paths):
    errors = Errors()
    seen = {}
    plain = read_plain(plain_paths, errors, seen)
    ops = read_formats(format_paths, errors, seen)
    check_through(ops, errors)
    if errors:
        raise DataError("\n".join(errors.items))
    return plain, ops


# ---------------------------------------------------------------- C++ output

def cpp_string(text):
    out = ['QStringLiteral("']
    for ch in text:
        o = ord(ch)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif o < 0x20 or o == 0x7F:
            # Octal escapes end after three digits, whatever follows.
            out.append("\\%03o" % o)
        else:
            out.append(ch)
    out.append('")')
    return "".join(out)


def param_list(params):
    return ", ".join(f"{PARAM_TYPES[t]}{'' if PARAM_TYPES[t].endswith('&') else ' '}{n}"
                     for n, t in params.items())


def param_unused_casts(op):
    return "".join(f"    Q_UNUSED({name})\n" for name in op["unused"])


def piece_expr(piece, params, through=None):
    kind, value = piece
    if kind == "lit":
        return cpp_string(value)
    if through and value in through:
        return f"{through[value]}({value})"
    ptype = params[value]
    if ptype == "int":
        return f"QString::number({value})"
    if ptype == "text":
        return value
    return f"l10n::valueText({value})"


def pieces_expr(pieces, params, through=None):
    if not pieces:
        return "QString()"
    exprs = [piece_expr(p, params, through) for p in pieces]
    if len(exprs) == 1:
        return exprs[0] if pieces[0][0] == "lit" else f"QString({exprs[0]})"
    # The first operand is a QString so that the chain stays in QString.
    first = exprs[0]
    if pieces[0][0] == "param" and (params[pieces[0][1]] == "text" or (through and pieces[0][1] in through)):
        first = f"QString({first})"
    return " + ".join([first] + exprs[1:])


def form_enum(form):
    return "l10n::PluralForm::" + form.capitalize()


HEADER_NOTE = "// Generated by scripts/l10n/catalogue.py from src/l10n/data. Do not edit.\n"


def open_ns(ns):
    return f"namespace {ns} {{\n\n" if ns else ""


def close_ns(ns):
    return f"\n}} // namespace {ns}\n" if ns else ""


def gen_base_header(plain, ops, ns):
    lines = [HEADER_NOTE, "#pragma once\n\n",
             "#include \"l10n/l10n_support.h\"\n\n",
             "#include <QString>\n#include <QStringList>\n#include <QStringView>\n",
             "#include <QVariant>\n#include <optional>\n\n", open_ns(ns)]
    lines.append("/** The catalogue of every text the user sees, in one interface language. */\n")
    lines.append("class AppLocalizations\n{\npublic:\n")
    lines.append("    virtual ~AppLocalizations() = default;\n")
    lines.append("    AppLocalizations(const AppLocalizations &) = delete;\n")
    lines.append("    AppLocalizations &operator=(const AppLocalizations &) = delete;\n\n")
    lines.append("    /** The language's canonical code: \"ar\", \"de\", \"en\", \"pl\", \"ro\", \"ru\", \"tr\" or \"uk\". */\n")
    lines.append("    const QString &localeName() const { return m_localeName; }\n\n")
    lines.append("    /** The plain text stored under \\a key, or nothing when no plain text has that name. */\n")
    lines.append("    std::optional<QString> text(QStringView key) const;\n")
    lines.append("    /** The names of the plain texts, in the order of the data files. */\n")
    lines.append("    static QStringList plainTextKeys();\n")
    lines.append("    /** The names of the formatting operations, in the order of the data files. */\n")
    lines.append("    static QStringList formatKeys();\n\n")
    if plain:
        lines.append("    // Plain texts\n")
        for key in plain:
            lines.append(f"    virtual QString {key}() const = 0;\n")
        lines.append("\n")
    if ops:
        lines.append("    // Formatting operations\n")
        for key, op in ops.items():
            lines.append(f"    virtual QString {key}({param_list(op['params'])}) const = 0;\n")
        lines.append("\n")
    lines.append("protected:\n")
    lines.append("    explicit AppLocalizations(const QString &localeName) : m_localeName(localeName) {}\n\n")
    lines.append("private:\n    const QString m_localeName;\n};\n")
    for lang in LANGUAGES:
        cls = "AppLocalizations" + CLASS_SUFFIX[lang]
        lines.append(f"\n/** The catalogue's {lang} texts. */\nclass {cls} final : public AppLocalizations\n{{\npublic:\n")
        lines.append(f"    {cls}() : AppLocalizations(QStringLiteral(\"{lang}\")) {{}}\n\n")
        for key in plain:
            lines.append(f"    QString {key}() const override;\n")
        for key, op in ops.items():
            lines.append(f"    QString {key}({param_list(op['params'])}) const override;\n")
        lines.append("};\n")
    lines.append(close_ns(ns))
    return "".join(lines)


def gen_base_source(plain, ops, ns):
    lines = [HEADER_NOTE, "#include \"l10n/app_localizations.h\"\n\n",
             "#include <algorithm>\n#include <array>\n#include <iterator>\n\n", open_ns(ns)]
    lines.append("namespace {\n\n")
    lines.append("struct PlainEntry\n{\n    const char16_t *name;\n    QString (AppLocalizations::*read)() const;\n};\n\n")
    ordered = sorted(plain)
    lines.append(f"// Sorted by name (UTF-16 order) for a binary search.\n")
    if ordered:
        lines.append(f"const std::array<PlainEntry, {len(ordered)}> kPlainByName = {{{{\n")
        for key in ordered:
            lines.append(f"    {{u\"{key}\", &AppLocalizations::{key}}},\n")
        lines.append("}};\n\n")
    lines.append("} // namespace\n\n")
    lines.append("std::optional<QString> AppLocalizations::text(QStringView key) const\n{\n")
    if ordered:
        lines.append("    const auto it = std::lower_bound(kPlainByName.begin(), kPlainByName.end(), key,\n")
        lines.append("        [](const PlainEntry &e, QStringView k) { return QStringView(e.name) < k; });\n")
        lines.append("    if (it == kPlainByName.end() || QStringView(it->name) != key)\n")
        lines.append("        return std::nullopt;\n")
        lines.append("    return (this->*(it->read))();\n}\n\n")
    else:
        lines.append("    Q_UNUSED(key)\n    return std::nullopt;\n}\n\n")
    for fn, names in (("plainTextKeys", list(plain)), ("formatKeys", list(ops))):
        lines.append(f"QStringList AppLocalizations::{fn}()\n{{\n    return {{\n")
        for key in names:
            lines.append(f"        QStringLiteral(\"{key}\"),\n")
        lines.append("    };\n}\n\n")
    lines.append(close_ns(ns))
    return "".join(lines)


def gen_language_source(lang, plain, ops, ns):
    cls = "AppLocalizations" + CLASS_SUFFIX[lang]
    lines = [HEADER_NOTE, "#include \"l10n/app_localizations.h\"\n\n", open_ns(ns)]
    for key, texts in plain.items():
        lines.append(f"QString {cls}::{key}() const\n{{\n    return {cpp_string(texts[lang])};\n}}\n\n")
    for key, op in ops.items():
        params = op["params"]
        lines.append(f"QString {cls}::{key}({param_list(params)}) const\n{{\n")
        lines.append(param_unused_casts(op))
        forms = op["texts"][lang]
        if op["plural"] is None:
            lines.append(f"    return {pieces_expr(forms['other'], params, op['through'])};\n}}\n\n")
            continue
        count = op["plural"]
        available = " | ".join(form_enum(f) for f in forms)
        lines.append(f"    switch (l10n::choosePluralForm(localeName(), {count}, {available})) {{\n")
        for form, pieces in forms.items():
            if form == "other":
                continue
            lines.append(f"    case {form_enum(form)}:\n        return {pieces_expr(pieces, params, op['through'])};\n")
        lines.append("    default:\n        break;\n    }\n")
        lines.append(f"    return {pieces_expr(forms['other'], params, op['through'])};\n}}\n\n")
    lines.append(close_ns(ns))
    return "".join(lines)


def qml_param_list(params):
    return param_list(params)


def gen_qml_header(plain, ops):
    lines = [HEADER_NOTE, "#pragma once\n\n", "#include \"l10n/app_localizations.h\"\n\n",
             "#include <QObject>\n#include <QtQml/qqmlregistration.h>\n#include <memory>\n\n"]
    lines.append("/** One language's catalogue as views see it: plain texts as properties, formatting operations as functions. */\n")
    lines.append("class QmlAppLocalizations : public QObject\n{\n    Q_OBJECT\n")
    lines.append("    QML_NAMED_ELEMENT(AppLocalizations)\n")
    lines.append("    QML_UNCREATABLE(\"Views read the catalogue through L10n.t\")\n")
    lines.append("    Q_PROPERTY(QString localeName READ localeName CONSTANT)\n")
    for key in plain:
        lines.append(f"    Q_PROPERTY(QString {key} READ {key} CONSTANT)\n")
    lines.append("public:\n")
    lines.append("    explicit QmlAppLocalizations(std::unique_ptr<const AppLocalizations> catalogue, QObject *parent = nullptr);\n\n")
    lines.append("    const AppLocalizations &catalogue() const { return *m_catalogue; }\n")
    lines.append("    QString localeName() const { return m_catalogue->localeName(); }\n\n")
    for key in plain:
        lines.append(f"    QString {key}() const {{ return m_catalogue->{key}(); }}\n")
    if plain:
        lines.append("\n")
    for key, op in ops.items():
        args = ", ".join(op["params"])
        lines.append(f"    Q_INVOKABLE QString {key}({qml_param_list(op['params'])}) const {{ return m_catalogue->{key}({args}); }}\n")
    lines.append("\nprivate:\n    std::unique_ptr<const AppLocalizations> m_catalogue;\n};\n")
    return "".join(lines)


def gen_qml_source():
    return (HEADER_NOTE + "#include \"l10n/qml_app_localizations.h\"\n\n"
            "QmlAppLocalizations::QmlAppLocalizations(std::unique_ptr<const AppLocalizations> catalogue, QObject *parent)\n"
            "    : QObject(parent)\n    , m_catalogue(std::move(catalogue))\n{\n"
            "    Q_ASSERT(m_catalogue);\n}\n\n"
            "// The meta-object code of the class (one property per text) is compiled\n"
            "// here rather than in the library's collection of all the others.\n"
            "#include \"moc_qml_app_localizations.cpp\"\n")


def write_if_changed(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)
    os.replace(tmp, path)


def generated_files(out_dir, with_qml):
    base = os.path.join(out_dir, "l10n")
    files = [os.path.join(base, "app_localizations.h"), os.path.join(base, "app_localizations.cpp")]
    files += [os.path.join(base, f"app_localizations_{lang}.cpp") for lang in LANGUAGES]
    if with_qml:
        files += [os.path.join(base, "qml_app_localizations.h"), os.path.join(base, "qml_app_localizations.cpp")]
    return files


def generate(plain, ops, out_dir, ns, with_qml):
    base = os.path.join(out_dir, "l10n")
    write_if_changed(os.path.join(base, "app_localizations.h"), gen_base_header(plain, ops, ns))
    write_if_changed(os.path.join(base, "app_localizations.cpp"), gen_base_source(plain, ops, ns))
    for lang in LANGUAGES:
        write_if_changed(os.path.join(base, f"app_localizations_{lang}.cpp"),
                         gen_language_source(lang, plain, ops, ns))
    if with_qml:
        write_if_changed(os.path.join(base, "qml_app_localizations.h"), gen_qml_header(plain, ops))
        write_if_changed(os.path.join(base, "qml_app_localizations.cpp"), gen_qml_source())


# ------------------------------------------------------------- QML key check

QML_DIRECT_RE = re.compile(r"\bL10n\s*\.\s*t\s*\??\.\s*([A-Za-z_$][\w$]*)(\s*\()?")
QML_TYPED_DECL_RE = re.compile(r"\bproperty\s+AppLocalizations\s+([A-Za-z_$][\w$]*)")
ALWAYS_PRESENT = {"localeName"}


def check_qml(plain, ops, roots):
    problems = []
    for root in roots:
        for dirpath, dirnames, filenames in os.walk(root):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(".qml"):
                    path = os.path.join(dirpath, name)
                    problems += check_qml_file(path, plain, ops)
    return problems


def check_qml_file(path, plain, ops):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    uses = list(QML_DIRECT_RE.finditer(source))
    for decl in QML_TYPED_DECL_RE.finditer(source):
        holder = re.escape(decl.group(1))
        uses += list(re.finditer(r"(?<![\w$.])" + holder + r"\s*\??\.\s*([A-Za-z_$][\w$]*)(\s*\()?", source))
    problems = []
    for m in sorted(uses, key=lambda m: m.start()):
        key, called = m.group(1), m.group(2) is not None
        line = source.count("\n", 0, m.start()) + 1
        where = f"{path}:{line}"
        if key in ALWAYS_PRESENT:
            continue
        if key in plain:
            if called:
                problems.append(f"{where}: '{key}' is a plain text; read it without parentheses")
        elif key in ops:
            if not called:
                problems.append(f"{where}: '{key}' is a formatting operation; call it with its values")
        else:
            problems.append(f"{where}: the catalogue has no key '{key}'")
    return problems


# -------------------------------------------------------------------- main

def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)

    def add_inputs(p):
        p.add_argument("--data-dir", help="folder with <area>.json and formats/<area>.json")
        p.add_argument("--plain", nargs="*", default=[], help="plain-text data files")
        p.add_argument("--formats", nargs="*", default=[], help="formatting-operation data files")

    g = sub.add_parser("generate", help="write the C++ catalogue")
    add_inputs(g)
    g.add_argument("--out", required=True, help="output folder (files go to <out>/l10n/)")
    g.add_argument("--namespace", default="", help="namespace for the catalogue classes")
    g.add_argument("--no-qml", action="store_true", help="skip the QML-facing class")

    k = sub.add_parser("keys", help="print the keys as JSON")
    add_inputs(k)

    c = sub.add_parser("check-qml", help="fail when a QML file reads a key that does not exist")
    add_inputs(c)
    c.add_argument("--qml-root", action="append", required=True, dest="roots",
                   help="folder searched for .qml files (may be repeated)")

    args = parser.parse_args(argv)
    plain_paths, format_paths = list(args.plain), list(args.formats)
    if args.data_dir:
        p, f = data_files(args.data_dir)
        plain_paths += p
        format_paths += f

    try:
        plain, ops = read_catalogue(plain_paths, format_paths)
    except DataError as e:
        print("catalogue: the text data has errors:\n" + str(e), file=sys.stderr)
        return 1

    if args.command == "generate":
        generate(plain, ops, args.out, args.namespace, not args.no_qml)
        return 0
    if args.command == "keys":
        json.dump({"plain": list(plain),
                   "formats": {k: list(op["params"]) for k, op in ops.items()}},
                  sys.stdout, ensure_ascii=False, indent=1)
        print()
        return 0
    problems = check_qml(plain, ops, args.roots)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"catalogue: {len(problems)} QML use(s) of the catalogue do not match its keys", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
