#pragma once

#include "features/cumle_ogesi_belirleme/domain/entities/satzglied_sorusu.h"

#include <QJsonObject>
#include <QList>
#include <optional>
#include <stdexcept>

/** A token array that has items but lacks its group number: the row is malformed. */
class SatzgliedFormatHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/**
 * Turns the sentence-element question rows of the backend into questions and
 * names the explanation chips of an answered question. Holds no state.
 */
class SatzgliedService
{
public:
    /**
     * The question of a row of get_cumle_satzglied_kriterli, or none when the row
     * cannot be used (unknown role, unreadable or empty structure, no token of the
     * asked role), with one debug line. A token array without a group number
     * throws SatzgliedFormatHatasi.
     */
    std::optional<SatzgliedSorusu> buildSoruFromRpc(const QJsonObject &row) const;

    /** The chips of a question: its role's, then trennbar, passiv and nebensatz or else relativsatz. */
    QList<AciklamaTipi> aciklamaTipleriUret(const QList<std::pair<QString, QString>> &ekstralar,
                                            const QString &hedefRol) const;

    /** The fourteen marks that make a token punctuation by its trimmed text. */
    static bool noktalamaIsareti(const QString &metin);
};
