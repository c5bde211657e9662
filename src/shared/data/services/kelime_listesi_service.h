#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class BackendClient;

/**
 * Data access of the word lists: the lists in a content language, their categories' titles, the
 * word ids of a list, its words with the learner's statistics and the learner's progress on it.
 * Holds only the backend client, which it does not own. Failures are logged under
 * "[KelimeListesiService]" and give an empty list or map, or 0.0.
 */
class KelimeListesiService
{
public:
    explicit KelimeListesiService(BackendClient *client);

    /** The lists in order of creation, without the hidden "Modalverben", named in \a dil where a translation exists. */
    QCoro::Task<QList<QJsonObject>> getListeler(QString dil) const;
    /** Category key → title in \a dil. */
    QCoro::Task<QMap<QString, QString>> getKategoriCevirileri(QString dil) const;
    /** The share (0..1) of the list's words the learner knows in \a statsTablo (mean score 8 or more). */
    QCoro::Task<double> getListeIlerleme(qint64 listeId, QString userId,
                                         QString statsTablo = QStringLiteral("user_stat_kelime")) const;
    /** The list's word ids in list order ("sira"). */
    QCoro::Task<QList<qint64>> getListeKelimeIds(qint64 listeId) const;
    /** The list's word rows with the learner's statistics, in one procedure call; empty for a list without words. */
    QCoro::Task<QList<QJsonObject>> getListeKelimeler(qint64 listeId, QString userId) const;

private:
    QPointer<BackendClient> m_client;
};
