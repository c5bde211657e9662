#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * Options asked by their meaning: no two options of one question may share a meaning in the
 * learner's language, or both would be right ("-den" for aus and for von).
 */
namespace secenek_anlamlari {

/**
 * The senses a meaning in language \a dil names: split at "," ";" and "/", each trimmed,
 * lower-cased, inner blanks made one. A bracketed note stays part of its sense ("saat (aygıt)"
 * is not "saat (süre)"). German meanings are explanations, whose commas belong to the sentence
 * ("Gerät, das die Zeit anzeigt"): they split at ";" and "/" only.
 */
QStringList anlamlar(const QString &anlam, const QString &dil = QString());

/** The two meanings in language \a dil name a sense in common (an empty meaning shares none). */
bool ortakAnlamVar(const QString &a, const QString &b, const QString &dil = QString());

/**
 * The candidate rows, in their order, without those whose meaning (the value of \a anahtar)
 * shares a sense (in language \a dil) with the asked word's meaning \a dogruAnlam or with a
 * candidate kept before.
 * A candidate without a meaning is kept: there is nothing to compare.
 */
QList<QJsonObject> ayikla(const QString &dogruAnlam, const QList<QJsonObject> &adaylar, const QString &anahtar,
                          const QString &dil = QString());

} // namespace secenek_anlamlari
