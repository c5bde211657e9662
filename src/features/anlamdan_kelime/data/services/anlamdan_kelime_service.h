#pragma once

#include "features/anlamdan_kelime/domain/entities/anlamdan_kelime_sorusu.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

class QRandomGenerator;

/**
 * Turns the rows of the word-from-meaning procedures into a question: the answer text (a noun with its
 * first article), the options with distractors and their shuffled order. Holds no state.
 */
class AnlamdanKelimeService
{
public:
    /**
     * The question of the asked row \a dogru with the distractor rows \a yanilticilar: a distractor
     * spelt like the answer (letter case aside), or sharing a sense of its meaning or of a distractor
     * kept before (secenek_anlamlari), is dropped and "???" keeps the option count; the
     * options are shuffled with \a random (the global generator when none is given). \a dil is the
     * language of the meanings.
     */
    static AnlamdanKelimeSorusu buildSoruFromRpc(const QJsonObject &dogru, const QList<QJsonObject> &yanilticilar,
                                                 QRandomGenerator *random = nullptr, const QString &dil = QString());

    /** A noun with at least one article: the first article, a blank and the word; otherwise the word. */
    static QString _formatKelime(const QJsonObject &row);
    /** A noun's articles from `KelimeArtikel`, split at white space, lower-cased; empty for other types. */
    static QStringList _artikeller(const QJsonObject &row);
    /** `AlmancaKelime`, or empty text. */
    static QString _govde(const QJsonObject &row);
    /** An int as is, another number truncated, a numeric text parsed; anything else 0. */
    static qint64 _parseInt(const QJsonValue &value);
    /** A number, or a text parsed as a number; anything else 0. */
    static double _parseDouble(const QJsonValue &value);
};
