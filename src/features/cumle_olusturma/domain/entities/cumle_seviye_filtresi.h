#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

/** What the sentence-building question pool of a CEFR level holds: structures, tenses and what it leaves out. */
struct CumleSeviyeFiltresi
{
    /** Structure codes (AS, VN, WF, JN, IM, NS, RS, K2), in canonical order. */
    QStringList struktur;
    /** Tense names (Pr, Pt, Pe, Pq, F1). */
    QStringList tempus;
    /** Extras letters whose sentences are left out. */
    QSet<QString> extrasBlacklist;
    /** Construction names whose sentences are left out. */
    QSet<QString> yapilarBlacklist;

    bool operator==(const CumleSeviyeFiltresi &) const = default;
};

/** The eight structure codes of sentence building, in canonical order. */
const QStringList &cumleStrukturKodlari();
/** The filter of a level; the B2 row for a text that is not a CEFR level. */
const CumleSeviyeFiltresi &cumleSeviyeFiltresiGetir(const QString &seviye);
/** The filter of the highest level of the set; none when it holds no CEFR level. */
std::optional<CumleSeviyeFiltresi> efektifCumleFiltresiHesapla(const QSet<QString> &seviyeler);
/** Tense codes to names: 0 Pr, 1 Pt, 2 Pe, 3 Pq, 4 F1, anything else Pr. */
QStringList tempusIntToString(const QList<int> &kodlar);
