/*
 * Reads the word lists and what belongs to them through the backend client, in coroutines that
 * turn a failed request into an empty result. Except for the progress read, which is handed to
 * kelimeListesiIlerleme, each one copies the client pointer, tests it before a request and carries
 * an exception out of the try block to be logged at the end. getListeKelimeler builds on
 * getListeKelimeIds, so it takes two round trips. No method changes the service, so calls may
 * overlap and come in any order.
 */
#include "shared/data/services/kelime_listesi_service.h"

#include "core/utils/error_text.h"
#include "shared/data/services/liste_ilerleme.h"
#include "platform/backend/backend_client.h"

#include <QHash>

#include <QDebug>
#include <QJsonArray>
#include <exception>
#include <stdexcept>

KelimeListesiService::KelimeListesiService(BackendClient *client)
    : m_client(client)
{
}

QCoro::Task<QList<QJsonObject>> KelimeListesiService::getListeler(QString dil) const
{
    // The copy lives in the coroutine frame. After the first co_await the body touches only locals
    // and its by-value parameter, so it does not depend on the service still existing, and the
    // QPointer turns null if the client is destroyed meanwhile.
    const QPointer<BackendClient> client = m_client;
    QList<QJsonObject> listeler;
    std::exception_ptr failure;
    try {
        if (!client)
            throw std::runtime_error("no backend client");
        const QJsonArray rows = co_await client->from(QStringLiteral("kelime_listeleri"))
                                    .select(QStringLiteral("*"))
                                    .order(QStringLiteral("olusturma_tarihi"), true, false)
                                    .execute();
        for (const QJsonValue &row : rows) {
            const QJsonObject liste = row.toObject();
            // The modal-verb list serves the modal-verb drill; it is never offered as a list.
            if (liste.value(u"liste_adi").toString() != u"Modalverben")
                listeler << liste;
        }
        // With no list left there is nothing to translate, so the second request is saved.
        if (listeler.isEmpty())
            co_return listeler;
        // Tested again because the client may have been destroyed while the first request was
        // pending.
        if (!client)
            throw std::runtime_error("no backend client");
        // One request brings the translations of all lists in this language; they are matched in
        // memory below instead of being asked for list by list.
        const QJsonArray ceviriler = co_await client->from(QStringLiteral("kelime_listesi_cevirileri"))
                                         .select(QStringLiteral("liste_id, liste_adi, aciklama"))
                                         .eq(QStringLiteral("dil"), dil)
                                         .execute();
        // Keyed by list id. If two rows name the same list, the later one replaces the earlier.
        QHash<qint64, QJsonObject> dilde;
        for (const QJsonValue &row : ceviriler) {
            const QJsonObject ceviri = row.toObject();
            dilde.insert(ceviri.value(u"liste_id").toInteger(), ceviri);
        }
        // The loop variable is a reference, so the translation is written into the result itself.
        // A list without a numeric id or without a translation keeps its own texts.
        for (QJsonObject &liste : listeler) {
            const QJsonValue id = liste.value(u"id");
            if (!id.isDouble())
                continue;
            const auto it = dilde.constFind(id.toInteger());
            if (it == dilde.cend())
                continue;
            liste.insert(QStringLiteral("liste_adi"), it->value(u"liste_adi"));
            // The description is replaced only where the translation has one. A list named "A"
            // with description "x", whose translation has the name "B" and a null description,
            // ends up as "B" with "x".
            const QJsonValue aciklama = it->value(u"aciklama");
            if (!aciklama.isNull() && !aciklama.isUndefined())
                liste.insert(QStringLiteral("aciklama"), aciklama);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure of the translation request also drops the lists already read, so the caller never
    // gets a list set that is only half processed.
    if (failure) {
        qDebug().noquote() << QStringLiteral("[KelimeListesiService] getListeler hata: ") + errorText(failure);
        co_return QList<QJsonObject>{};
    }
    co_return listeler;
}

QCoro::Task<QMap<QString, QString>> KelimeListesiService::getKategoriCevirileri(QString dil) const
{
    const QPointer<BackendClient> client = m_client;
    QMap<QString, QString> basliklar;
    std::exception_ptr failure;
    try {
        if (!client)
            throw std::runtime_error("no backend client");
        const QJsonArray rows = co_await client->from(QStringLiteral("kelime_listesi_kategori_cevirileri"))
                                    .select(QStringLiteral("kategori, baslik"))
                                    .eq(QStringLiteral("dil"), dil)
                                    .execute();
        for (const QJsonValue &row : rows) {
            const QJsonObject o = row.toObject();
            // A repeated category keeps the title of its last row.
            basliklar.insert(o.value(u"kategori").toString(), o.value(u"baslik").toString());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << QStringLiteral("[KelimeListesiService] getKategoriCevirileri hata: ") + errorText(failure);
        co_return QMap<QString, QString>{};
    }
    co_return basliklar;
}

QCoro::Task<double> KelimeListesiService::getListeIlerleme(qint64 listeId, QString userId, QString statsTablo) const
{
    // There is no try block here because the helper catches and logs its own errors and answers
    // 0.0.
    co_return co_await kelimeListesiIlerleme(m_client, int(listeId), userId, statsTablo);
}

QCoro::Task<QList<qint64>> KelimeListesiService::getListeKelimeIds(qint64 listeId) const
{
    const QPointer<BackendClient> client = m_client;
    QList<qint64> ids;
    std::exception_ptr failure;
    try {
        if (!client)
            throw std::runtime_error("no backend client");
        const QJsonArray rows = co_await client->from(QStringLiteral("kelime_listesi_ogeleri"))
                                    .select(QStringLiteral("kelime_id"))
                                    .eq(QStringLiteral("liste_id"), listeId)
                                    .order(QStringLiteral("sira"), true, false)
                                    .execute();
        // Appending in row order keeps the order the query asked for. A row whose kelime_id is not
        // a number gives 0.
        for (const QJsonValue &row : rows)
            ids << row.toObject().value(u"kelime_id").toInteger();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << QStringLiteral("[KelimeListesiService] getListeKelimeIds hata: ") + errorText(failure);
        co_return QList<qint64>{};
    }
    co_return ids;
}

QCoro::Task<QList<QJsonObject>> KelimeListesiService::getListeKelimeler(qint64 listeId, QString userId) const
{
    const QPointer<BackendClient> client = m_client;
    QList<QJsonObject> out;
    std::exception_ptr failure;
    try {
        // The id read catches its own errors, so a failed read and a list without words both
        // arrive here as an empty list and end without the procedure call.
        const QList<qint64> ids = co_await getListeKelimeIds(listeId);
        if (ids.isEmpty())
            co_return out;
        if (!client)
            throw std::runtime_error("no backend client");
        QJsonArray idler;
        for (qint64 id : ids)
            idler.append(id);
        const QJsonObject params{{QStringLiteral("p_kelime_idleri"), idler},
                                 {QStringLiteral("p_user_id"), userId},
                                 {QStringLiteral("p_stats_tablo"), QStringLiteral("user_stat_kelime")}};
        const QJsonValue answer = co_await client->rpc(QStringLiteral("kelimelistesi_kelime_getir"), params);
        // An answer that is not an array becomes an empty one, so it yields no rows and no error.
        // The rows stay in the order of the answer; they are not sorted back to the order of the
        // ids.
        for (const QJsonValue &row : answer.toArray())
            out << row.toObject();
        qDebug().noquote() << QStringLiteral("[KelimeListesiService] ") + QString::number(out.size())
                + QStringLiteral(" kelime yuklendi (RPC)");
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << QStringLiteral("[KelimeListesiService] getListeKelimeler hata: ") + errorText(failure);
        co_return QList<QJsonObject>{};
    }
    co_return out;
}
