#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

/** The two plural classes of the plural drill, in the order every list of classes follows. */
namespace cogul_duzen {
inline const QString regelmaessig = QStringLiteral("regelmäßig");
inline const QString unregelmaessig = QStringLiteral("unregelmäßig");
/** "regelmäßig", then "unregelmäßig". */
const QStringList &hepsi();
} // namespace cogul_duzen

/** One noun of the plural drill's pool. */
struct CogulKelime
{
    /** 0 when the row has none. */
    int id = 0;
    /** The singular article as delivered ("der"). */
    QString artikel;
    /** The singular noun as delivered ("Hund"). */
    QString kelime;
    /** The expected plural without article, trimmed; empty when the row has none. */
    QString plural;
    /** "regelmäßig" or "unregelmäßig". */
    QString duzen = cogul_duzen::regelmaessig;
    /** The meaning in the learner's content language, trimmed. */
    QString anlam;

    /** The noun's identity everywhere in the drill: the noun in lower case (hund). */
    QString anahtar() const { return kelime.toLower(); }
    /** The article in lower case, a space and the noun ("der Hund"). */
    QString gosterim() const { return artikel.toLower() + QLatin1Char(' ') + kelime; }
    bool duzensizMi() const { return duzen == cogul_duzen::unregelmaessig; }

    /**
     * A pool row: the plural is the paradigm's first nominative plural, else its first plural, else
     * the row's `plural` column. Throws when `id` is present but not a number.
     */
    static CogulKelime fromRpcRow(const QJsonObject &row);

    bool operator==(const CogulKelime &) const = default;
};

/** One question of the plural drill: the noun asked. */
struct CogulSoru
{
    CogulKelime kelime;
    bool operator==(const CogulSoru &) const = default;
};
