/*
 * Stores finished game runs, reads a best score and reports the day's activity, for whichever game
 * its settings describe. Each request method copies client and settings into locals and ends early
 * when kullaniciKimligi() gives no user id. Request errors are caught and logged under the game's
 * tag, so a caller cannot tell a failed save from a successful one. The methods do not call each
 * other: saving a score does not report the day's activity, so a caller that wants both must call
 * both.
 */
#include "shared/data/services/oyun_skor_servisi.h"

#include "core/utils/error_text.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDate>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Sends an empty text as JSON null, so the procedure receives "no value" instead of an empty
// string.
QJsonValue bosIseNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

OyunSkorServisi::OyunSkorServisi(BackendClient *client, Ayarlar ayarlar)
    : m_client(client)
    , m_ayarlar(std::move(ayarlar))
{
}

OyunSkorServisi::~OyunSkorServisi() = default;

// An empty result stands alike for no client, no auth client and no signed-in user, so callers
// need a single test.
QString OyunSkorServisi::kullaniciKimligi() const
{
    if (!m_client || !m_client->auth())
        return {};
    const std::optional<AuthUser> user = m_client->auth()->currentUser();
    return user ? user->id : QString();
}

QCoro::Task<void> OyunSkorServisi::saveSkor(OyunSkorKaydi kayit)
{
    // Client and settings are copied into the coroutine frame, and after the co_await only locals
    // and the parameter are used. The call can therefore finish even if the service is gone by
    // then.
    const QPointer<BackendClient> client = m_client;
    const Ayarlar ayarlar = m_ayarlar;
    // The id serves only as a sign-in test here; it is not among the parameters sent to the
    // procedure.
    const QString userId = kullaniciKimligi();
    if (userId.isEmpty()) {
        qDebug().noquote() << ayarlar.logEtiketi + u" Kayıt atlandı: kullanıcı giriş yapmamış."_s;
        co_return;
    }
    std::exception_ptr failure;
    try {
        // The server checks the figures against each other and works the stars (and, for a game the
        // learner ended, the won flag) out of them itself; the stars sent are not read.
        const QJsonObject params{{u"p_skor"_s, kayit.skor},
                                 {u"p_seviye"_s, bosIseNull(kayit.seviye)},
                                 {u"p_kelime_turu"_s, bosIseNull(kayit.kelimeTuru)},
                                 {u"p_mod"_s, kayit.mod},
                                 {u"p_kazanildi"_s, kayit.kazanildi},
                                 {u"p_cozulen_adet"_s, kayit.cozulenAdet},
                                 {u"p_toplam_deneme"_s, kayit.toplamDeneme},
                                 {u"p_dogru_deneme"_s, kayit.dogruDeneme},
                                 {u"p_en_uzun_combo"_s, kayit.enUzunCombo},
                                 {u"p_kalan_can"_s, kayit.kalanCan},
                                 {u"p_baslangic_can"_s, kayit.baslangicCan},
                                 {u"p_yildiz"_s, kayit.yildiz},
                                 {u"p_erken_bitti"_s, kayit.erkenBitti},
                                 {u"p_kelime_hedefi"_s, kayit.kelimeHedefi}};
        if (!client)
            throw std::runtime_error("no backend client");
        co_await client->rpc(ayarlar.kayitProsedur, params);
        // Reached whenever the call returns without throwing; the procedure's answer itself is not
        // looked at.
        qDebug().noquote() << ayarlar.logEtiketi + u" Skor kaydedildi: skor="_s + QString::number(kayit.skor)
                                  + u", mod="_s + kayit.mod + u", yildiz="_s + QString::number(kayit.yildiz);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        qDebug().noquote() << ayarlar.logEtiketi + u" Skor kayıt hatası: "_s + errorText(failure);
}

QCoro::Task<int> OyunSkorServisi::getBestSkor(QString mod, QString seviye)
{
    const QPointer<BackendClient> client = m_client;
    const Ayarlar ayarlar = m_ayarlar;
    const QString userId = kullaniciKimligi();
    if (userId.isEmpty())
        co_return 0;
    std::exception_ptr failure;
    int best = 0;
    try {
        if (!client)
            throw std::runtime_error("no backend client");
        QueryBuilder query = client->from(ayarlar.tablo);
        query.select(u"skor"_s).eq(u"user_id"_s, userId).eq(u"mod"_s, mod);
        // Without a level the query spans all levels of the mode.
        if (!seviye.isEmpty())
            query.eq(u"seviye"_s, seviye);
        // Sorting and cutting to one row is left to the server, so no maximum is worked out here.
        query.order(u"skor"_s, false).limit(1);
        const QJsonArray rows = co_await query.execute();
        if (!rows.isEmpty()) {
            const QJsonValue skor = rows.first().toObject().value(u"skor");
            // Accepts a JSON number only if it is whole: 120 passes, while 12.5 differs from its
            // integer form and goes to the text branch.
            if (skor.isDouble() && skor.toDouble() == double(skor.toInteger()))
                best = int(skor.toInteger());
            else {
                bool ok = false;
                // A score delivered as the text "120" still gives 120. A null or 12.5 does not
                // parse as an integer and gives 0.
                const QString text = skor.isString() ? skor.toString() : skor.toVariant().toString();
                best = text.toInt(&ok);
                if (!ok)
                    best = 0;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << ayarlar.logEtiketi + u" En iyi skor okuma hatası: "_s + errorText(failure);
        co_return 0;
    }
    co_return best;
}

QCoro::Task<void> OyunSkorServisi::updateDailyStats(int skor)
{
    const QPointer<BackendClient> client = m_client;
    const Ayarlar ayarlar = m_ayarlar;
    // A guest's game counts nowhere; a member's row is the session's own on the server.
    if (kullaniciKimligi().isEmpty())
        co_return;
    std::exception_ptr failure;
    try {
        if (!client)
            throw std::runtime_error("no backend client");
        // The date is the device's local calendar day in ISO form, so a game finished just after
        // local midnight carries the new day even where UTC is still on the previous one.
        const QJsonObject params{{u"puan_val"_s, skor},
                                 {u"kelime_tur_val"_s, ayarlar.gunlukTur},
                                 {u"p_yerel_tarih"_s, QDate::currentDate().toString(Qt::ISODate)}};
        co_await client->rpc(u"update_daily_stats"_s, params);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        qDebug().noquote() << ayarlar.logEtiketi + u" Günlük istatistik hatası: "_s + errorText(failure);
}
