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
 * The senses a meaning names: split at "," ";" and "/", each trimmed, lower-cased, inner blanks
 * made one. A bracketed note stays part of its sense ("saat (aygıt)" is not "saat (süre)").
 */
QStringList anlamlar(const QString &anlam);

/** The two meanings name a sense in common (an empty meaning shares none). */
bool ortakAnlamVar(const QString &a, const QString &b);

/**
 * The candidate rows, in their order, without those whose meaning (the value of \a anahtar)
 * shares a sense with the asked word's meaning \a dogruAnlam or with a candidate kept before.
 * A candidate without a meaning is kept: there is nothing to compare.
 */
QList<QJsonObject> ayikla(const QString &dogruAnlam, const QList<QJsonObject> &adaylar, const QString &anahtar);

} // namespace secenek_anlamlari
