/*
 * Orders, labels and filters lesson data for display, without any state of its own. cefrSira is
 * the base of the level logic: its rank sorts the groups, and its value 99 also tells
 * cefrMetniAnahtari to use the heading for other levels. The search filter works separately on the
 * topics it is given.
 */
#include "features/dersler/presentation/ders_gruplama.h"

#include <algorithm>

using namespace Qt::StringLiterals;

int cefrSira(const QString &anahtar)
{
    static const QStringList sira{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s};
    // The match is exact, so "a1" ranks 99; kategoriGruplari passes keys in capitals for this
    // reason.
    const qsizetype i = sira.indexOf(anahtar);
    return i < 0 ? 99 : int(i);
}

QString cefrMetniAnahtari(const QString &anahtar)
{
    return cefrSira(anahtar) == 99 ? u"cefrSeviyeDiger"_s : u"cefrSeviye"_s + anahtar;
}

QString cefrRenk(const QString &seviye)
{
    const QString s = seviye.toUpper();
    if (s == u"A1")
        return u"#4CAF50"_s;
    if (s == u"A2")
        return u"#03A9F4"_s;
    if (s == u"B1")
        return u"#FF9800"_s;
    if (s == u"B2")
        return u"#FF5722"_s;
    if (s == u"C1" || s == u"C2")
        return u"#F44336"_s;
    return u"#9E9E9E"_s;
}

QList<KategoriGrubu> kategoriGruplari(const QList<DersKategorisi> &kategoriler)
{
    QList<KategoriGrubu> gruplar;
    for (const DersKategorisi &k : kategoriler) {
        const QString anahtar = k.cefrSeviye ? k.cefrSeviye->toUpper() : u"diger"_s.toUpper();
        auto it = std::find_if(gruplar.begin(), gruplar.end(),
                               [&anahtar](const KategoriGrubu &g) { return g.anahtar == anahtar; });
        if (it == gruplar.end())
            gruplar.append(KategoriGrubu{anahtar, {k}});
        else
            it->kategoriler.append(k);
    }
    // The sort must be stable, as all unknown keys share rank 99: groups found as B1, X, A1, DIGER
    // come out as A1, B1, X, DIGER.
    std::stable_sort(gruplar.begin(), gruplar.end(), [](const KategoriGrubu &a, const KategoriGrubu &b) {
        return cefrSira(a.anahtar) < cefrSira(b.anahtar);
    });
    return gruplar;
}

QList<ArananKonu> konuFiltrele(const QList<ArananKonu> &tumu, const QString &sorgu)
{
    const QString igne = sorgu.trimmed().toLower();
    // contains() is true for an empty needle anyway; returning here spares the scan.
    if (igne.isEmpty())
        return tumu;
    QList<ArananKonu> out;
    for (const ArananKonu &a : tumu) {
        if (a.konu.baslik.toLower().contains(igne) || a.konu.aciklama.value_or(QString()).toLower().contains(igne))
            out.append(a);
    }
    return out;
}
