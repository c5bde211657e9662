/*
 * Holds the grammar of the drill and builds its items and options from it. seinKombinasyonlari
 * crosses the adjectives with the subject table, and seinSecenekleri draws wrong options from the
 * paradigm of the same tense. Tenses go by two notations here: names ("prateritum") for form and
 * formHucresi, codes ("Pt") for the rest.
 */
#include "features/mini_gramer_5/domain/sein_yuzey.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString SeinYuzey::form(const QString &zaman) const
{
    return zaman == u"prateritum"_s ? prateritumFormu : prasensFormu;
}

QString SeinYuzey::kapitalize() const
{
    if (metin.isEmpty())
        return metin;
    return metin.left(1).toUpper() + metin.mid(1);
}

const QList<SeinYuzey> &seinYuzeyleri()
{
    // The second field becomes part of the cell keys, so it must stay unique and free of colons:
    // it alone tells the two "sie" rows apart.
    static const QList<SeinYuzey> tablo{
        {u"ich"_s, u"ich"_s, std::nullopt, u"bin"_s, u"war"_s},
        {u"du"_s, u"du"_s, std::nullopt, u"bist"_s, u"warst"_s},
        {u"er"_s, u"er"_s, std::nullopt, u"ist"_s, u"war"_s},
        {u"sie"_s, u"sie"_s, u"sg."_s, u"ist"_s, u"war"_s},
        {u"es"_s, u"es"_s, std::nullopt, u"ist"_s, u"war"_s},
        {u"wir"_s, u"wir"_s, std::nullopt, u"sind"_s, u"waren"_s},
        {u"ihr"_s, u"ihr"_s, std::nullopt, u"seid"_s, u"wart"_s},
        {u"sie"_s, u"siepl"_s, u"pl."_s, u"sind"_s, u"waren"_s},
        {u"Sie"_s, u"sieformal"_s, u"Sie"_s, u"sind"_s, u"waren"_s},
        {u"Alex"_s, u"alex"_s, std::nullopt, u"ist"_s, u"war"_s},
        {u"Lisa"_s, u"lisa"_s, std::nullopt, u"ist"_s, u"war"_s},
        {u"Tom"_s, u"tom"_s, std::nullopt, u"ist"_s, u"war"_s},
        {u"Anna und Lisa"_s, u"annalisa"_s, std::nullopt, u"sind"_s, u"waren"_s},
        {u"Du und ich"_s, u"duundich"_s, std::nullopt, u"sind"_s, u"waren"_s},
    };
    return tablo;
}

QStringList seinUniqueFormlar(const QString &tempus)
{
    // The paradigm in person order (ich, du, er, es, sie, Sie, wir, ihr, man), each form once.
    static const QStringList prasens{u"bin"_s, u"bist"_s, u"ist"_s, u"ist"_s, u"ist"_s,
                                     u"sind"_s, u"sind"_s, u"seid"_s, u"ist"_s};
    static const QStringList prateritum{u"war"_s, u"warst"_s, u"war"_s, u"war"_s, u"war"_s,
                                        u"waren"_s, u"waren"_s, u"wart"_s, u"war"_s};
    QStringList sonuc;
    for (const QString &form : tempus == u"Pt"_s ? prateritum : prasens)
        if (!sonuc.contains(form))
            sonuc.append(form);
    return sonuc;
}

QStringList formHucresi(const QString &zaman)
{
    // These strings are compared with SeinYuzey::form, so each must match the table's spelling
    // exactly. The argument is the tense name; the code "Pt" would give the present cells.
    if (zaman == u"prateritum"_s)
        return {u"war"_s, u"warst"_s, u"wart"_s, u"waren"_s};
    return {u"bin"_s, u"bist"_s, u"ist"_s, u"sind"_s, u"seid"_s};
}

QString SeinKombinasyon::anahtar() const
{
    return tempus + u':' + yuzey.anahtar + u':' + QString::number(sifat.id);
}

int SeinKombinasyon::id() const
{
    // The tense is left out, so an item has the same id in both tenses. The fixed seed 0 makes
    // equal items hash alike.
    return int(qHashMulti(0, yuzey.anahtar, sifat.id));
}

QList<SeinKombinasyon> seinKombinasyonlari(const QList<SeinSifat> &sifatlar, const QString &tempus)
{
    QList<SeinKombinasyon> havuz;
    havuz.reserve(sifatlar.size() * seinYuzeyleri().size());
    for (const SeinSifat &sifat : sifatlar)
        for (const SeinYuzey &yuzey : seinYuzeyleri())
            havuz.append({yuzey, sifat, tempus});
    return havuz;
}

QStringList seinSecenekleri(const QString &dogruForm, const QString &tempus)
{
    // For "ist" in the present, the others are bin, bist, sind and seid; the first three are
    // taken, giving ist, bin, bist, sind.
    QStringList digerleri = seinUniqueFormlar(tempus);
    digerleri.removeAll(dogruForm);
    QStringList secenekler{dogruForm};
    secenekler.append(digerleri.mid(0, 3));
    return secenekler;
}
