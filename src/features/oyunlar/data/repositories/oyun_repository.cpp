/*
 * Turns one backend call into the word pairs of a game. The wanted count is enlarged first,
 * because answer rows with a blank translation are dropped on reading, and the reader then cuts
 * the result back to the wanted count. The sizing and reading steps are static and keep no state.
 * A failure of any step is logged and passed on to the caller.
 */
#include "features/oyunlar/data/repositories/oyun_repository.h"

#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// An empty filter is sent as JSON null, not as an empty string.
QJsonValue yoksaNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

OyunRepository::OyunRepository(BackendClient *client)
    : m_client(client)
{
}

OyunRepository::~OyunRepository() = default;

// Rounds up, then clamps: 5 pairs ask for 8 rows (7.5), 10 for 15, 0 for 1, and 80 for 100 instead
// of 120.
int OyunRepository::istenecekSatir(int adet)
{
    return std::clamp(int(std::ceil(adet * 1.5)), 1, 100);
}

QList<KelimeCiftiSatiri> OyunRepository::satirlariOku(const QJsonValue &cevap, int adet)
{
    if (!cevap.isArray())
        throw std::runtime_error("kelimeeslestirme_soru_getir: the answer is not a list");
    QList<KelimeCiftiSatiri> out;
    for (const QJsonValue &deger : cevap.toArray()) {
        if (out.size() >= adet)
            break;
        if (!deger.isObject())
            throw std::runtime_error("kelimeeslestirme_soru_getir: a row is not an object");
        const QJsonObject row = deger.toObject();
        const QString ceviri = rpc_row::scalarText(row.value(u"ceviri"));
        // Skipped before the id is checked, so a row without a translation may lack a numeric id
        // without failing the whole answer.
        if (ceviri.trimmed().isEmpty())
            continue;
        const QString almanca = rpc_row::scalarText(row.value(u"almanca"));
        const QString artikel = rpc_row::scalarText(row.value(u"kelime_artikel"));
        const QJsonValue id = row.value(u"id");
        if (!id.isDouble())
            throw std::runtime_error("kelimeeslestirme_soru_getir: a row without a numeric id");
        out << KelimeCiftiSatiri{{u"id"_s, QString::number(id.toInteger())},
                                 {u"almanca"_s, artikel.isEmpty() ? almanca : artikel + u' ' + almanca},
                                 {u"ceviri"_s, ceviri}};
    }
    return out;
}

QCoro::Task<QList<KelimeCiftiSatiri>> OyunRepository::getKelimeCiftleri(QString dil, QString kelimeTuru, QString seviye,
                                                                         int adet)
{
    // After the await only this local and the by-value parameters are used, never a member.
    const QPointer<BackendClient> client = m_client;
    std::exception_ptr failure;
    QList<KelimeCiftiSatiri> out;
    try {
        if (!client)
            throw std::runtime_error("no backend client");
        const QJsonObject params{{u"p_adet"_s, istenecekSatir(adet)},
                                 {u"p_duzey"_s, yoksaNull(seviye)},
                                 {u"p_kelime_turu"_s, yoksaNull(kelimeTuru)},
                                 {u"p_dil"_s, yoksaNull(dil)}};
        const QJsonValue cevap = co_await client->rpc(u"kelimeeslestirme_soru_getir"_s, params);
        out = satirlariOku(cevap, adet);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Logged here, then rethrown unchanged, so the awaiting caller sees the original
        // exception.
        qDebug().noquote() << u"[OyunRepository] getKelimeCiftleri hata: "_s + errorText(failure);
        std::rethrow_exception(failure);
    }
    co_return out;
}
