#include "shared/presentation/yon_metni.h"

#include <QStringView>
#include <algorithm>
#include "l10n/app_localizations.h"

#include <QLocale>

namespace yon {

namespace {

constexpr QChar lri(0x2066);
constexpr QChar pdi(0x2069);

/** An explicit direction mark (LRM, RLM, embeddings, isolates): neither a letter nor a run's end. */
bool isaret(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

/**
 * A right-to-left letter, an Arabic digit or an Arabic mark (the comma ، between two German words
 * of an Arabic list): the bound of a Latin run.
 */
bool sagdanSola(QChar c)
{
    if (isaret(c))
        return false;
    const QChar::Direction d = c.direction();
    const char16_t u = c.unicode();
    const bool arapcaBlok = (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF)
                            || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN || arapcaBlok;
}

bool latinHarf(QChar c)
{
    return !isaret(c) && c.direction() == QChar::DirL;
}

bool rakam(QChar c)
{
    return c.direction() == QChar::DirEN;
}

/** What may open a run before its first letter: quotes, brackets, ¿ ¡. */
bool acilis(QChar c)
{
    return QStringView(u"„‚“\"«»([¿¡").contains(c);
}

/** What may end a run after its last letter: sentence marks and closing quotes (no Arabic marks). */
bool kapanis(QChar c)
{
    return QStringView(u".!?…“”\"'’‘»«").contains(c);
}

/** A comma, colon or semicolon: the run's own only at the end of the line, else the Arabic text's. */
bool araIsareti(QChar c)
{
    return QStringView(u",:;").contains(c);
}

/** A hyphen: before or after a run's letters it marks a German fragment (-ung, mach-) and is the run's. */
bool tire(QChar c)
{
    return c == u'-' || c == QChar(0x2010) || c == QChar(0x2011);
}

/** Between the digits of a number before a run (6,50 Euro; 10 %). */
bool sayiArasi(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirES || d == QChar::DirET || d == QChar::DirCS || c == u' ';
}

/**
 * Whether the full stop (or dots) at \a nokta ends a German sentence of the run of \a satir that starts at
 * \a bas: the sentence (from a colon or sentence mark inside the run, else from the run's start)
 * starts with a capital letter or a number, and a run's start is not inside an Arabic sentence
 * ("النادل: Das macht 6,50 Euro.", "kein: Das ist kein Hund.", not "… و die Freiheit.").
 */
bool almancaCumle(const QString &satir, qsizetype bas, qsizetype nokta)
{
    qsizetype k = nokta - 1;
    while (k >= bas && (satir.at(k) == u'.' || satir.at(k) == QChar(0x2026))) // the dots of "..."
        --k;
    while (k >= bas && !QStringView(u":.!?").contains(satir.at(k)))
        --k;
    qsizetype ilk = k >= bas ? k + 1 : bas;
    while (ilk < nokta && (satir.at(ilk).isSpace() || acilis(satir.at(ilk))))
        ++ilk;
    if (ilk >= nokta || !(satir.at(ilk).isUpper() || rakam(satir.at(ilk))))
        return false;
    if (k >= bas)
        return true;
    qsizetype once = bas - 1;
    while (once >= 0 && (satir.at(once).isSpace() || isaret(satir.at(once)) || acilis(satir.at(once))))
        --once;
    return once < 0 || !sagdanSola(satir.at(once));
}

} // namespace

QString soldanSaga(const QString &metin)
{
    if (metin.isEmpty())
        return metin;
    return lri + metin + pdi;
}

QList<std::pair<qsizetype, qsizetype>> latinParcalari(const QString &satir, const QList<int> &vurgu)
{
    QList<std::pair<qsizetype, qsizetype>> out;
    const qsizetype n = satir.size();
    // A mark belongs to the letter before it when they share their emphasis, or have none: the
    // question mark in italics after a word in bold italics does, the plain full stop after a
    // word in bold does not.
    const auto ayniVurgu = [&vurgu](qsizetype a, qsizetype b) {
        return vurgu.size() <= std::max(a, b) || vurgu.at(a) == vurgu.at(b) || (vurgu.at(a) & vurgu.at(b)) != 0;
    };
    const auto gorunur = [&satir](qsizetype i) { return !satir.at(i).isSpace() && !isaret(satir.at(i)); };

    bool sagdanSolaVar = false;
    bool latinVar = false;
    for (const QChar c : satir) {
        sagdanSolaVar = sagdanSolaVar || sagdanSola(c);
        latinVar = latinVar || latinHarf(c);
    }
    if (!latinVar)
        return out;
    if (!sagdanSolaVar) {
        qsizetype bas = 0;
        qsizetype son = n;
        while (bas < son && !gorunur(bas))
            ++bas;
        while (son > bas && !gorunur(son - 1))
            --son;
        out.append({bas, son});
        return out;
    }

    qsizetype i = 0;
    while (i < n) {
        if (sagdanSola(satir.at(i))) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && !sagdanSola(satir.at(j)))
            ++j;
        // The run within [i, j): from its first Latin letter to its last letter or digit.
        qsizetype a = i;
        while (a < j && !latinHarf(satir.at(a)))
            ++a;
        if (a == j) {
            i = j;
            continue;
        }
        qsizetype z = j - 1;
        while (!latinHarf(satir.at(z)) && !rakam(satir.at(z)))
            --z;
        // A hyphen just before its first letter is the fragment's own (-ung, -t): left outside,
        // the right-to-left line would draw the suffix as "ung-".
        const qsizetype ilk = a > i && tire(satir.at(a - 1)) ? a - 1 : a;
        // Before it: a number and opening marks, without the space or colon of the sentence around.
        qsizetype bas = ilk;
        while (bas > i && (rakam(satir.at(bas - 1)) || sayiArasi(satir.at(bas - 1)) || acilis(satir.at(bas - 1))))
            --bas;
        while (bas < ilk && !rakam(satir.at(bas)) && !acilis(satir.at(bas)))
            ++bas;
        // After it: the brackets it opened, then its own punctuation.
        int parantez = 0;
        int koseli = 0;
        for (qsizetype k = bas; k <= z; ++k) {
            const QChar c = satir.at(k);
            parantez += c == u'(' ? 1 : c == u')' ? -1 : 0;
            koseli += c == u'[' ? 1 : c == u']' ? -1 : 0;
        }
        qsizetype son = z + 1;
        bool parantezKapandi = false;
        while (son < j) {
            const QChar c = satir.at(son);
            if ((c == u')' && parantez > 0) || (c == u']' && koseli > 0)) {
                (c == u')' ? parantez : koseli) -= 1;
                parantezKapandi = true;
                ++son;
                continue;
            }
            // A hyphen right after its last letter (mach-) is the fragment's too.
            if (son == z + 1 && tire(c) && ayniVurgu(z, son)) {
                ++son;
                continue;
            }
            if (parantezKapandi || !(kapanis(c) || (araIsareti(c) && j == n)) || !ayniVurgu(z, son))
                break;
            // A full stop or the dots of "and so on" after German words that continue the Arabic
            // sentence ("… و die Freiheit.", "(Präsens، Perfekt...)") are that sentence's, drawn
            // at its end; a German sentence keeps its own.
            if ((c == u'.' || c == QChar(0x2026)) && !almancaCumle(satir, bas, son))
                break;
            ++son;
        }
        // An opening bracket before it whose partner comes after Arabic text stays with that text.
        while (bas < ilk && ((satir.at(bas) == u'(' && parantez > 0) || (satir.at(bas) == u'[' && koseli > 0))) {
            (satir.at(bas) == u'(' ? parantez : koseli) -= 1;
            ++bas;
            while (bas < ilk && !rakam(satir.at(bas)) && !acilis(satir.at(bas)))
                ++bas;
        }
        out.append({bas, son});
        i = j;
    }
    return out;
}

QList<qsizetype> dondurulecekOklar(const QString &satir, const QList<std::pair<qsizetype, qsizetype>> &parcalar)
{
    QList<qsizetype> out;
    for (const auto &[bas, son] : parcalar) {
        for (qsizetype k = bas; k < son; ++k) {
            if (satir.at(k) == QChar(0x2190))
                out << k;
        }
    }
    return out;
}

QString latinParcalariniAyir(const QString &satir, const QList<int> &vurgu)
{
    QString out = satir;
    const auto parcalar = latinParcalari(satir, vurgu);
    for (const qsizetype ok : dondurulecekOklar(satir, parcalar))
        out[ok] = QChar(0x2192);
    for (auto it = parcalar.crbegin(); it != parcalar.crend(); ++it) {
        out.insert(it->second, pdi);
        out.insert(it->first, lri);
    }
    return out;
}

QString karisikSatir(const QString &satir, bool sagdanSolaArayuz)
{
    if (!sagdanSolaArayuz || satir.isEmpty())
        return satir;
    constexpr QChar rlm(0x200F);
    return rlm + latinParcalariniAyir(satir);
}

QString karisikSatir(const QString &satir, const AppLocalizations *t)
{
    return karisikSatir(satir, sagdanSola(t));
}

bool sagdanSola(const AppLocalizations *t)
{
    return t && QLocale(t->localeName()).textDirection() == Qt::RightToLeft;
}

QString satir(const QStringList &parcalar, const AppLocalizations *t, const QString &ayirac)
{
    QStringList dolu;
    for (const QString &parca : parcalar) {
        if (!parca.isEmpty())
            dolu << parca;
    }
    if (!sagdanSola(t))
        return dolu.join(ayirac);
    if (dolu.isEmpty())
        return QString();
    constexpr QChar rlm(0x200F);
    constexpr QChar fsi(0x2068);
    constexpr QChar pdi(0x2069);
    QString out(rlm);
    for (qsizetype i = 0; i < dolu.size(); ++i) {
        if (i > 0)
            out += ayirac;
        out += fsi + dolu.at(i) + pdi;
    }
    return out;
}

} // namespace yon
