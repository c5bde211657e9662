/*
 * Fetches the questions of the word-writing game through one backend procedure and turns its
 * answer into KelimeSorusu values. getKelimeler sends the request and hands the raw answer to
 * satirlariOku, which is static and needs no client. An answer of the wrong shape throws, while a
 * row that merely lacks a word or a translation is dropped.
 */
#include "features/kelime_yazma/data/repositories/kelime_yazma_repository.h"

#include "core/utils/error_text.h"
#include "features/oyunlar/data/repositories/oyun_repository.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

KelimeYazmaRepository::KelimeYazmaRepository(BackendClient *client)
    : m_client(client)
{
}

KelimeYazmaRepository::~KelimeYazmaRepository() = default;

QList<KelimeSorusu> KelimeYazmaRepository::satirlariOku(const QJsonValue &cevap, int n)
{
    if (!cevap.isArray())
        throw std::runtime_error("kelimeyazma_soru_getir: the answer is not a list");
    QList<KelimeSorusu> out;
    for (const QJsonValue &deger : cevap.toArray()) {
        // Counts accepted rows, not rows read: with n = 10 and two blank rows in front, reading
        // goes on to the twelfth row. Rows after the limit are not checked at all.
        if (out.size() >= n)
            break;
        if (!deger.isObject())
            throw std::runtime_error("kelimeyazma_soru_getir: a row is not an object");
        const QJsonObject row = deger.toObject();
        const QString ceviri = rpc_row::scalarText(row.value(u"ceviri"));
        if (ceviri.trimmed().isEmpty())
            continue;
        const QString almanca = rpc_row::scalarText(row.value(u"almanca"));
        if (almanca.trimmed().isEmpty())
            continue;
        const QJsonValue id = row.value(u"id");
        const QJsonValue tur = row.value(u"kelime_turu");
        KelimeSorusu soru;
        // A numeric id is written as a whole number, so 42 becomes "42".
        soru.id = id.isDouble() ? QString::number(id.toInteger()) : rpc_row::scalarText(id);
        soru.almanca = almanca;
        soru.ceviri = ceviri;
        soru.kelimeTuru = tur.isString() ? tur.toString() : u"NOUN"_s;
        soru.artikel = rpc_row::scalarText(row.value(u"kelime_artikel"));
        out << soru;
    }
    return out;
}

QCoro::Task<QList<KelimeSorusu>> KelimeYazmaRepository::getKelimeler(QString dil, QString kelimeTuru, QString seviye, int n)
{
    const QPointer<BackendClient> client = m_client;
    // Carries the failure out of the catch block, so that it is logged and the caller still
    // receives the original exception.
    std::exception_ptr failure;
    QList<KelimeSorusu> out;
    try {
        if (!client)
            throw std::runtime_error("no backend client");
        // The number of rows asked for comes from OyunRepository and may differ from n;
        // satirlariOku does the cutting to n.
        const QJsonObject params{{u"p_adet"_s, OyunRepository::istenecekSatir(n)},
                                 {u"p_duzey"_s, seviye},
                                 {u"p_kelime_turu"_s, kelimeTuru},
                                 {u"p_dil"_s, dil}};
        const QJsonValue cevap = co_await client->rpc(u"kelimeyazma_soru_getir"_s, params);
        out = satirlariOku(cevap, n);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << u"[KelimeYazmaRepository] getKelimeler hata: "_s + errorText(failure);
        std::rethrow_exception(failure);
    }
    co_return out;
}
