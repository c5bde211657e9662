#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>

/** One answered question of the vocabulary exercise, as the answers sheet lists it. */
struct V2AnswerHistoryItem
{
    /** The sentence's surfaces joined by blanks, "_______" at each target position. */
    QString maskedSentence;
    /** The answer given: a picked surface, the "I don't know" text or the typed text. */
    QString userAnswer;
    QString correctAnswer;
    /** The stored score 0..10, bonus included. */
    int score = 0;
    /** Local time of the answer. */
    QDateTime answeredAt;
    /** The sentence's token arrays. */
    QJsonArray tokens;

    /** The masked sentence of \a tokens: surfaces [0] joined by single blanks, targets as seven underscores. */
    static QString maskele(const QJsonArray &tokens, const QList<int> &targetIndexes);
};
