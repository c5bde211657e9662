#pragma once

#include "features/dersler/data/enums/ders_tipi.h"
#include "features/dersler/data/models/ders_icerigi.h"
#include "features/dersler/data/models/ders_kategorisi.h"
#include "features/dersler/data/models/ders_konusu.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

class BackendClient;

/**
 * Data access of the lessons: reads through each family's four procedures and writes the
 * learner's completion marks and favourites. Reads never fail toward the caller (a failure is
 * logged and gives an empty list or no content); without a session (a guest's counts) they ask
 * the backend nothing, which serves lessons to sessions only. Writes log and rethrow.
 */
class DerslerService
{
public:
    explicit DerslerService(BackendClient *client);

    QCoro::Task<QList<DersKategorisi>> getKategoriler(QString dil, DersTipi tip) const;
    QCoro::Task<QList<DersKonusu>> getKonular(QString dil, int kategoriId, DersTipi tip) const;
    QCoro::Task<QList<DersKonusu>> getTumKonular(QString dil, DersTipi tip) const;
    QCoro::Task<std::optional<DersIcerigi>> getIcerik(QString dil, int konuId, DersTipi tip) const;

    /** The user is the session's: the backend takes it from the session, \a userId is not sent. */
    QCoro::Task<void> setTamamlandi(int konuId, DersTipi tip, QString userId) const;
    QCoro::Task<void> tamamlanmayiKaldir(int konuId, DersTipi tip, QString userId) const;
    QCoro::Task<void> favoriEkle(int konuId, DersTipi tip, QString userId) const;
    QCoro::Task<void> favoriCikar(int konuId, DersTipi tip, QString userId) const;

private:
    QCoro::Task<QList<DersKonusu>> konuListesi(QString ad, QString prosedur, QJsonObject params) const;
    QCoro::Task<void> yaz(QString ad, QString prosedur, int konuId, DersTipi tip) const;

    QPointer<BackendClient> m_client;
};
