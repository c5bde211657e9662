#pragma once

#include "shared/domain/kriter_zari.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/** One question of the conjugation drill: an inflected form of a word, typed or chosen. */
struct KonjugasyonSorusu
{
    /** "Präsens · ich", "Präteritum · du", "Partizip II (Perfekt)" or "Plural". */
    QString label;
    /** The lemma as shown; a noun with its article in front. */
    QString word;
    /** The pronoun of a person form, "die" for a plural, none for a participle. */
    std::optional<QString> hint;
    QString answer;
    /** The spellings taken as right for a typed answer, the answer first. */
    QStringList kabulEdilenler;
    /** Empty for a written question; else the answer and two or three other forms, shuffled. */
    QStringList options;
    /** The word's row as the word source delivered it. */
    QJsonObject row;

    bool coktanSecmeli() const { return !options.isEmpty(); }
    bool operator==(const KonjugasyonSorusu &) const = default;
};

/**
 * The question for \a row, or none when the word gives no form: a verb's person form of a chosen
 * tense or its participle, a noun's plural. A person form becomes multiple choice on a fair coin
 * when its tense has at least two other forms; a plural takes the singular and the plurals given
 * out earlier in the run (\a cogulCevaplari) as distractors; a participle is always written.
 */
std::optional<KonjugasyonSorusu> konjugasyonSorusuUret(const QStringList &cogulCevaplari, const QJsonObject &row,
                                                       const RastgeleKaynak &rastgele, const QString &seviye,
                                                       const QList<int> &tempuslar);
