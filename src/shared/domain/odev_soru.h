#pragma once

#include "shared/domain/question_records.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/** A fill-the-gap question of the homework engine. */
struct OdevSoru
{
    /** The sentence tokens; element 0 of each is the token's surface. */
    QJsonArray tokenler;
    /** Positions of the blanked tokens. */
    QList<int> bosluklar;
    /** The blanked words joined by single blanks. */
    QString cevap;
    /** The asked word's row ("AlmancaKelime", "id", "KelimeTuru", ...). */
    QJsonObject kelime;
    QString ceviri;
    QStringList digerCeviriler;
    /** Option word rows; in surface-form mode each may carry "yuzeyForm". */
    QList<QJsonObject> secenekler;
    /** Per option's "AlmancaKelime", the forms offered for it. */
    QMap<QString, QList<SubAnswerOption>> altSecenekler;

    /** A token as the question shows it: a blank or its text, and whether a space follows it. */
    struct GorunumTokeni
    {
        QString metin;
        bool bosluk = false;
        bool boslukSonra = true;
        bool operator==(const GorunumTokeni &) const = default;
    };
    /**
     * The tokens in order: a blank for each blanked position, any other token's surface; each
     * followed by one space, none before . , ; : ! ? (the last token keeps its space).
     */
    QList<GorunumTokeni> gorunumTokenleri() const;

    /** The sentence with each blank as seven underscores, spaced as gorunumTokenleri() spaces it. */
    QString soruCumlesi() const;
};
