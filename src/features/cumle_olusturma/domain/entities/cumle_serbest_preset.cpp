/*
 * Looks up the preset for a level and a difficulty in a constant table. The table is built on
 * first use under keys of the form "level|difficulty" and then shared by all calls. A missing
 * difficulty or a pair without an entry gives nullopt, so the caller has to handle the case of no
 * preset.
 */
#include "features/cumle_olusturma/domain/entities/cumle_serbest_preset.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, CumleSerbestPreset> &tablo()
{
    // The static local is initialised once, even with several threads, and lives until the program
    // ends, so returning a reference to it is valid.
    static const QHash<QString, CumleSerbestPreset> table = [] {
        const QStringList all8{u"AS"_s, u"VN"_s, u"WF"_s, u"JN"_s, u"IM"_s, u"NS"_s, u"RS"_s, u"K2"_s};
        const QStringList all5{u"Pr"_s, u"Pt"_s, u"Pe"_s, u"Pq"_s, u"F1"_s};
        // The exclusion sets shrink as the level rises: the x sets hold eight codes for A1, four
        // for A2 and one for B1, and each is contained in the one before it.
        const QSet<QString> xA1{u"M"_s, u"P"_s, u"T"_s, u"V"_s, u"Z"_s, u"G"_s, u"R"_s, u"X"_s};
        const QSet<QString> yA1{u"nebensatz"_s, u"relativsatz"_s, u"konditionalis"_s, u"zustandspassiv"_s,
                                u"trennbargetrennt"_s};
        const QSet<QString> xA2{u"P"_s, u"Z"_s, u"G"_s, u"X"_s};
        const QSet<QString> yA2{u"nebensatz"_s, u"relativsatz"_s, u"konditionalis"_s, u"zustandspassiv"_s};
        const QSet<QString> xB1{u"X"_s};
        const QSet<QString> yB1{u"konditionalis"_s, u"zustandspassiv"_s};
        QHash<QString, CumleSerbestPreset> t;
        // The values are positional, so they must follow the field order of CumleSerbestPreset.
        // Each "zor" entry has nullopt as its fourth value, where the others have a number.
        t.insert(u"A1|kolay"_s, {{u"AS"_s}, {u"Pr"_s}, 3, 5, xA1, yA1});
        t.insert(u"A1|orta"_s, {{u"AS"_s, u"VN"_s, u"WF"_s, u"JN"_s}, {u"Pr"_s}, 4, 6, xA1, yA1});
        t.insert(u"A1|zor"_s, {{u"AS"_s, u"VN"_s, u"WF"_s, u"JN"_s, u"IM"_s}, {u"Pr"_s}, 5, std::nullopt, xA1, yA1});
        t.insert(u"A2|kolay"_s, {{u"AS"_s, u"WF"_s}, {u"Pr"_s, u"Pe"_s}, 4, 7, xA2, yA2});
        t.insert(u"A2|orta"_s, {{u"AS"_s, u"WF"_s, u"JN"_s, u"VN"_s}, {u"Pr"_s, u"Pe"_s}, 4, 8, xA2, yA2});
        t.insert(u"A2|zor"_s, {{u"AS"_s, u"WF"_s, u"JN"_s, u"VN"_s, u"NS"_s}, {u"Pr"_s, u"Pt"_s, u"Pe"_s}, 5,
                               std::nullopt, xA2, yA2});
        t.insert(u"B1|kolay"_s,
                 {{u"AS"_s, u"WF"_s, u"JN"_s, u"VN"_s, u"NS"_s}, {u"Pr"_s, u"Pt"_s, u"Pe"_s}, 5, 10, xB1, yB1});
        t.insert(u"B1|orta"_s, {{u"AS"_s, u"WF"_s, u"JN"_s, u"VN"_s, u"NS"_s, u"RS"_s}, {u"Pr"_s, u"Pt"_s, u"Pe"_s},
                                6, 11, xB1, yB1});
        t.insert(u"B1|zor"_s, {all8, all5, 7, std::nullopt, xB1, yB1});
        const CumleSerbestPreset b2Kolay{all8, all5, 7, 15, {}, {u"konditionalis"_s}};
        const CumleSerbestPreset b2Orta{all8, all5, 8, 18, {}, {}};
        const CumleSerbestPreset b2Zor{all8, all5, 8, std::nullopt, {}, {}};
        // The three upper levels share the same presets, so "C1|orta" gives the same values as
        // "B2|orta".
        for (const QString &level : {u"B2"_s, u"C1"_s, u"C2"_s}) {
            t.insert(level + u"|kolay"_s, b2Kolay);
            t.insert(level + u"|orta"_s, b2Orta);
            t.insert(level + u"|zor"_s, b2Zor);
        }
        return t;
    }();
    return table;
}

} // namespace

std::optional<CumleSerbestPreset> cumleSerbestPresetGetir(const QString &seviye, const std::optional<QString> &zorluk)
{
    if (!zorluk)
        return std::nullopt;
    // The key must match exactly, including case: "A1" with "kolay" finds "A1|kolay", while "a1"
    // finds nothing.
    const auto it = tablo().constFind(seviye + u'|' + *zorluk);
    if (it == tablo().constEnd())
        return std::nullopt;
    // The entry is copied out, so changes made by the caller do not reach the shared table.
    return *it;
}
