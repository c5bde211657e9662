#pragma once

#include "features/tempus_belirleme/domain/entities/tempus_sorusu.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <optional>

/** Turns the tense exercise's question rows into questions and explains an answered one. Holds no state. */
class TempusService
{
public:
    /** The tense codes by index: Pr, Pt, Pe, Pq, F1. */
    static const QStringList &tempusKodlari();
    /** The display name of a code ("Präsens", ...); empty for another text. */
    static QString tempusAdi(const QString &kod);

    /**
     * The question of a row of get_cumle_tempus_kriterli with options from the
     * selected codes (all five when none), or none for a row whose tense is not
     * one of the five codes. There are always at least two options: a lone
     * option (the sentence's own tense) is joined by its neighbouring tense.
     * \a random shuffles the options (default: the global generator).
     */
    std::optional<TempusSorusu> buildSoruFromRpc(const QJsonObject &row, const QStringList &seciliKodlar,
                                                 QRandomGenerator *random = nullptr) const;

    /** The explanation of a question: its parts joined by " · ", or empty text. */
    QString aciklamaUret(const QList<std::pair<QString, QString>> &ekstralar, const QString &tempus) const;

    /** The one-sentence rule of a tense code; empty for another text. */
    static QString _tempusKurali(const QString &kod);
};
