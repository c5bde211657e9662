#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/**
 * One question of a listen-or-read task: multiple choice ("mcq", the right option's text in
 * `dogru`) or true/false ("dy", `dogru` "d" or "y"). Any type but "dy" counts as multiple choice.
 */
struct HorenLesenSoru
{
    QString soru;
    QString tip = QStringLiteral("mcq");
    QStringList secenekler;
    QString dogru;

    /** Text fields take the text form of any JSON value; a non-array "secenekler" gives no options. */
    static HorenLesenSoru fromJson(const QJsonObject &json);
    bool mcqMu() const { return tip != QLatin1String("dy"); }
    /** The values of the question's tiles, in order: the options, or "d" and "y". */
    QStringList degerler() const;
    /** The question can be answered right: its answer is the value of one of its tiles. */
    bool cevaplanabilir() const { return degerler().contains(dogru); }
};

/** The content the backend picks for a listen-or-read step: title, text or transcript and audio, questions. */
struct HorenLesenIcerik
{
    QString baslik;
    std::optional<QString> metin;
    std::optional<QString> transkript;
    std::optional<QString> sesYolu; ///< the audio's full address, used as it is
    QList<HorenLesenSoru> sorular;

    /** From the procedure's map; missing or null keys stay absent, non-object questions are dropped. */
    static HorenLesenIcerik fromRpc(const QJsonObject &json);
    /** A title and at least one question. */
    bool gecerliMi() const { return !baslik.isEmpty() && !sorular.isEmpty(); }
};
