#pragma once

#include "shared/data/services/kelime_listesi_service.h"
#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class BackendClient;

/**
 * The word lists as the list chooser shows them: the lists in the content language, their
 * categories' titles, and for a learner with an account the progress on every list in the
 * vocabulary exercise and in word-from-meaning. One instance for the whole run.
 */
class KelimeListesiProvider : public QObject, public HesabaBagli
{
    Q_OBJECT

public:
    /** Reads through \a client, or the application's backend when none is given. */
    explicit KelimeListesiProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    /** Another account: the lists and the previous one's progress on them are dropped. */
    void hesapDegisti() override;

    /** Reloads lists, category titles and (for a learner with an account) the progress. */
    QCoro::Task<void> loadListeler(QString dil);
    /** The category's title, or the key itself without one. */
    QString kategoriAdi(const QString &kategori) const;

    const QList<QJsonObject> &listeler() const { return m_listeler; }
    const QHash<qint64, double> &cumleIlerlemeleri() const { return m_cumle; }
    const QHash<qint64, double> &anlamIlerlemeleri() const { return m_anlam; }
    const QMap<QString, QString> &kategoriCevirileri() const { return m_kategoriler; }
    bool yukleniyor() const { return m_yukleniyor; }
    BackendClient *client() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<BackendClient> m_client;
    QList<QJsonObject> m_listeler;
    QHash<qint64, double> m_cumle;
    QHash<qint64, double> m_anlam;
    QMap<QString, QString> m_kategoriler;
    bool m_yukleniyor = false;
};
