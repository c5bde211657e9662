/*
 * Filters answer options so that no two kept ones share a sense. ayikla compares each candidate
 * with the meanings already taken through ortakAnlamVar, which splits both sides with anlamlar and
 * looks for an equal entry. The comparison works on normalised text, so case and spacing make no
 * difference.
 */
#include "shared/domain/secenek_anlamlari.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace secenek_anlamlari {

QStringList anlamlar(const QString &anlam, const QString &dil)
{
    static const QRegularExpression ayrac(u"[,;/]"_s);
    static const QRegularExpression aciklamaAyraci(u"[;/]"_s);
    const QRegularExpression &bolen = dil == u"de"_s ? aciklamaAyraci : ayrac;
    static const QRegularExpression bosluk(u"\\s+"_s);
    QStringList out;
    // Split outside brackets only: "saat (kol, duvar)" is one sense.
    QString parca;
    // A stray ")" never takes the depth below zero; an unclosed "(" keeps the rest of the text in
    // one sense.
    int derinlik = 0;
    const auto ekle = [&] {
        const QString s = parca.trimmed().replace(bosluk, u" "_s).toLower();
        if (!s.isEmpty() && !out.contains(s))
            out.append(s);
        parca.clear();
    };
    for (const QChar c : anlam) {
        if (c == u'(')
            ++derinlik;
        else if (c == u')' && derinlik > 0)
            --derinlik;
        if (derinlik == 0 && bolen.match(QString(c)).hasMatch())
            ekle();
        else
            parca += c;
    }
    // The last sense has no separator after it, so it is added here.
    ekle();
    return out;
}

bool ortakAnlamVar(const QString &a, const QString &b, const QString &dil)
{
    const QStringList sa = anlamlar(a, dil);
    for (const QString &s : anlamlar(b, dil)) {
        if (sa.contains(s))
            return true;
    }
    return false;
}

QList<QJsonObject> ayikla(const QString &dogruAnlam, const QList<QJsonObject> &adaylar, const QString &anahtar,
                          const QString &dil)
{
    // Seeded with the right answer's meaning. A dropped candidate is not added: with "saat" asked,
    // "saat, zaman" goes but a later "zaman" stays.
    QStringList alinan{dogruAnlam};
    QList<QJsonObject> out;
    for (const QJsonObject &aday : adaylar) {
        const QString anlam = aday.value(anahtar).toString();
        bool cakisir = false;
        for (const QString &onceki : alinan) {
            if (ortakAnlamVar(anlam, onceki, dil)) {
                cakisir = true;
                break;
            }
        }
        if (cakisir)
            continue;
        alinan.append(anlam);
        out.append(aday);
    }
    return out;
}

} // namespace secenek_anlamlari
