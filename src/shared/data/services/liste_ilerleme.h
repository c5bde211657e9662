#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class BackendClient;

/**
 * The share (0..1) of a word list's words that the learner knows: those whose mean score `soru_ort`
 * in \a statsTablo ("user_stat_kelime" or "user_stat_kelime_bulma") is at least 8. 0.0 for an empty
 * list, an unknown table or any error, which is logged. The word-list service's list-progress read.
 */
QCoro::Task<double> kelimeListesiIlerleme(BackendClient *client, int listeId, QString userId,
                                          QString statsTablo = QStringLiteral("user_stat_kelime"));
