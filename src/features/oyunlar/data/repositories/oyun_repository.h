#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class BackendClient;

/** One word pair of a game: "id" (decimal text), "almanca" (with its article) and "ceviri". */
using KelimeCiftiSatiri = QMap<QString, QString>;

/**
 * The word pairs of the word games, read through the backend procedure
 * kelimeeslestirme_soru_getir. Holds only the backend client, which it does not own.
 */
class OyunRepository
{
public:
    explicit OyunRepository(BackendClient *client);
    virtual ~OyunRepository();

    /**
     * At most \a adet pairs of the level and word type (either may be empty: no filter) with their
     * translation in \a dil. Rows without a translation are dropped. Failures reach the caller.
     */
    virtual QCoro::Task<QList<KelimeCiftiSatiri>> getKelimeCiftleri(QString dil, QString kelimeTuru, QString seviye,
                                                                     int adet);

    /** How many rows are asked for when \a adet pairs are wanted: half again as many, 1 to 100. */
    static int istenecekSatir(int adet);
    /** The pair rows of a procedure answer, at most \a adet; throws on an answer that is no list of rows with ids. */
    static QList<KelimeCiftiSatiri> satirlariOku(const QJsonValue &cevap, int adet);

private:
    QPointer<BackendClient> m_client;
};
