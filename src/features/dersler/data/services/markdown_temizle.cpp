/*
 * Reduces lesson markdown to plain text that can be read aloud, and maps a language code to a
 * speech locale. The text passes through a chain of regular expression replacements, each working
 * on what the one before left behind, so their order is part of the result. Every pattern of the
 * chain sits in a small accessor whose static is built on the first call and reused by later ones.
 */
#include "features/dersler/data/services/markdown_temizle.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using RO = QRegularExpression::PatternOption;

// Compiled once, on first use. "." never matches a line break (the default); the line-wise
// patterns let ^ and $ match at every line.
const QRegularExpression &rx(const QString &pattern, QRegularExpression::PatternOptions options = {})
{
    // Each call site keeps its own static; this only builds and optimises it.
    auto *r = new QRegularExpression(pattern, options);
    // Compiles the pattern now rather than at its first match. The object is never deleted, so the
    // reference a call site keeps stays valid until the program ends.
    r->optimize();
    return *r;
}

const QRegularExpression &_resimRegex() { static const auto &r = rx(u"!\\[[^\\]]*\\]\\([^)]+\\)"_s); return r; }
const QRegularExpression &_kodBlokuRegex() { static const auto &r = rx(u"```[\\s\\S]*?```"_s); return r; }
const QRegularExpression &_satiriciKodRegex() { static const auto &r = rx(u"`([^`]+)`"_s); return r; }
const QRegularExpression &_baglantiRegex() { static const auto &r = rx(u"\\[([^\\]]+)\\]\\([^)]+\\)"_s); return r; }
const QRegularExpression &_tabloAyiracRegex()
{
    // Matches "|---|:--:|" but not "| a | b |", since only blanks, colons, pipes and dashes may
    // stand between the outer pipes.
    static const auto &r = rx(u"^\\s*\\|[\\s:|-]+\\|\\s*$"_s, RO::MultilineOption);
    return r;
}
// The back reference asks for one repeated character: "---" and "***" match, "-*-" does not.
const QRegularExpression &_cizgiRegex() { static const auto &r = rx(u"^\\s*([-*_])\\1{2,}\\s*$"_s, RO::MultilineOption); return r; }
const QRegularExpression &_baslikRegex() { static const auto &r = rx(u"^\\s{0,3}#{1,6}\\s*"_s, RO::MultilineOption); return r; }
const QRegularExpression &_alintiRegex() { static const auto &r = rx(u"^\\s{0,3}>\\s?"_s, RO::MultilineOption); return r; }
// The blank after the mark is required, so a line starting with "-5" or "1.5" keeps its number.
const QRegularExpression &_listeRegex() { static const auto &r = rx(u"^\\s*([-*+]|\\d+\\.)\\s+"_s, RO::MultilineOption); return r; }
const QRegularExpression &_vurguRegex() { static const auto &r = rx(u"(\\*\\*|__|~~|`)(.+?)\\1"_s); return r; }
const QRegularExpression &_italikRegex() { static const auto &r = rx(u"(\\*|_)(.+?)\\1"_s); return r; }
const QRegularExpression &_tabloBoruRegex() { static const auto &r = rx(u"\\s*\\|\\s*"_s); return r; }

} // namespace

QString markdownTemizle(const QString &text)
{
    static const QRegularExpression bosluklar(u"[ \\t]{2,}"_s);
    static const QRegularExpression satirlar(u"\\n{3,}"_s);
    QString t = text;
    // Images go before links: the link pattern would also match inside "![alt](url)" and leave
    // "!alt".
    t.replace(_resimRegex(), QString());
    // Fences go before inline code, which would otherwise turn "```x```" into "``x``".
    t.replace(_kodBlokuRegex(), QString());
    t.replace(_satiriciKodRegex(), u"\\1"_s);
    t.replace(_baglantiRegex(), u"\\1"_s);
    // Must precede the pipe replacement, after which a separator row would be loose dashes that no
    // longer match.
    t.replace(_tabloAyiracRegex(), QString());
    // Must precede emphasis: the single-mark pattern would shrink a "***" rule to "*".
    t.replace(_cizgiRegex(), QString());
    t.replace(_baslikRegex(), QString());
    t.replace(_alintiRegex(), QString());
    // Bullets go before emphasis, or the star of "* a *b*" would pair with the one before b.
    t.replace(_listeRegex(), QString());
    // Double marks go first; the single-mark pattern alone would turn "**a**" into "*a*".
    t.replace(_vurguRegex(), u"\\2"_s);
    t.replace(_italikRegex(), u"\\2"_s);
    // The blanks around a pipe include line breaks, so "| a |" above "| b |" becomes one line. The
    // double blanks this leaves are shrunk by the next step.
    t.replace(_tabloBoruRegex(), u" "_s);
    t.replace(bosluklar, u" "_s);
    t.replace(satirlar, u"\n\n"_s);
    return t.trimmed();
}

QString konuDilKodu(const QString &dil)
{
    // Compares the whole code without regard to case: "TR" gives "tr-TR", while a code that
    // already has a region matches no branch and takes the last return.
    const QString d = dil.toLower();
    if (d == u"tr")
        return u"tr-TR"_s;
    if (d == u"en")
        return u"en-US"_s;
    if (d == u"de")
        return u"de-DE"_s;
    if (d == u"ru")
        return u"ru-RU"_s;
    if (d == u"ar")
        return u"ar-SA"_s;
    return u"de-DE"_s;
}
