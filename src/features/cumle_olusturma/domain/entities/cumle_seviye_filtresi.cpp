/*
 * Maps a CEFR level to the fixed row of structures, tenses and exclusions that decides which
 * sentences its pool holds. The rows are function-local statics, built on the first call and
 * handed out by reference afterwards. A set of levels is first reduced to one by efektifSeviye,
 * whose row is then copied out. The exclusions shrink from level to level, down to none at B2.
 */
#include "features/cumle_olusturma/domain/entities/cumle_seviye_filtresi.h"

#include "shared/domain/satzglied_preset.h"

using namespace Qt::StringLiterals;

const QStringList &cumleStrukturKodlari()
{
    static const QStringList codes{u"AS"_s, u"VN"_s, u"WF"_s, u"JN"_s, u"IM"_s, u"NS"_s, u"RS"_s, u"K2"_s};
    return codes;
}

const CumleSeviyeFiltresi &cumleSeviyeFiltresiGetir(const QString &seviye)
{
    static const QStringList alleTempus{u"Pr"_s, u"Pt"_s, u"Pe"_s, u"Pq"_s, u"F1"_s};
    static const CumleSeviyeFiltresi a1{
        {u"AS"_s, u"VN"_s, u"WF"_s, u"JN"_s, u"IM"_s},
        {u"Pr"_s},
        {u"M"_s, u"P"_s, u"T"_s, u"V"_s, u"Z"_s, u"G"_s, u"R"_s, u"X"_s},
        {u"nebensatz"_s, u"relativsatz"_s, u"konditionalis"_s, u"zustandspassiv"_s, u"trennbargetrennt"_s}};
    static const CumleSeviyeFiltresi a2{{u"AS"_s, u"VN"_s, u"WF"_s, u"JN"_s, u"IM"_s, u"NS"_s},
                                        {u"Pr"_s, u"Pe"_s},
                                        {u"P"_s, u"Z"_s, u"G"_s, u"X"_s},
                                        {u"nebensatz"_s, u"relativsatz"_s, u"konditionalis"_s, u"zustandspassiv"_s}};
    static const CumleSeviyeFiltresi b1{{u"AS"_s, u"VN"_s, u"WF"_s, u"JN"_s, u"IM"_s, u"NS"_s, u"RS"_s},
                                        alleTempus,
                                        {u"X"_s},
                                        {u"konditionalis"_s, u"zustandspassiv"_s}};
    // Takes the whole code list, so a structure added to cumleStrukturKodlari() reaches B2 by
    // itself; the other rows list theirs by hand.
    static const CumleSeviyeFiltresi b2{cumleStrukturKodlari(), alleTempus, {}, {}};
    if (seviye == u"A1"_s)
        return a1;
    if (seviye == u"A2"_s)
        return a2;
    if (seviye == u"B1"_s)
        return b1;
    return b2;
}

std::optional<CumleSeviyeFiltresi> efektifCumleFiltresiHesapla(const QSet<QString> &seviyeler)
{
    const std::optional<QString> level = efektifSeviye(seviyeler);
    if (!level)
        return std::nullopt;
    return cumleSeviyeFiltresiGetir(*level);
}

QStringList tempusIntToString(const QList<int> &kodlar)
{
    static const QStringList names{u"Pr"_s, u"Pt"_s, u"Pe"_s, u"Pq"_s, u"F1"_s};
    QStringList out;
    out.reserve(kodlar.size());
    // The range test guards at(), which must not get an index outside the list: 4 gives F1, while
    // 5 and -1 give Pr. The output keeps the input's length.
    for (int code : kodlar)
        out.append(code >= 0 && code < names.size() ? names.at(code) : names.first());
    return out;
}
