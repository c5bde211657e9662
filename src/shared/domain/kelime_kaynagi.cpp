/*
 * Hands out the next word row of an exercise, either from the learner's pool by a rolled criterion
 * or from the guest procedure. Both sources are coroutines that await the backend and then test a
 * QPointer to themselves before they touch a member, so a source deleted during the call yields
 * null. The pool source leaves retries and the window of recent ids to its KriterliSecici and
 * keeps the figures of the last call. The guest source sends the ids it has shown and adds the new
 * one when the row arrives.
 */
#include "shared/domain/kelime_kaynagi.h"

#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>
#include <cmath>
#include <memory>

std::optional<KelimeSecimNedeni> kelimeSecimNedeniOfKriter(const QString &uygulananKriter)
{
    if (uygulananKriter == u"yeni")
        return KelimeSecimNedeni::yeni;
    // The one criterion whose reason has another name: "zayif" becomes odaklan.
    if (uygulananKriter == u"zayif")
        return KelimeSecimNedeni::odaklan;
    if (uygulananKriter == u"gelisim")
        return KelimeSecimNedeni::gelisim;
    if (uygulananKriter == u"guclendirme")
        return KelimeSecimNedeni::guclendirme;
    return std::nullopt;
}

HavuzKaynagi::HavuzKaynagi(QuestionService service, RastgeleKaynak random, QObject *parent)
    : KelimeKaynagi(parent)
    , m_service(std::move(service))
    , m_secici({.denemeSayisi = kDenemeSayisi,
                .pencereBoyu = kKuyrukBoyu,
                .herDenemedeYeniZar = false,
                .bosSonucBitirir = true,
                .sonCareKriteri = {},
                .gunlukOneki = QStringLiteral("[HavuzKaynagi]")},
               std::move(random))
{
}

QCoro::Task<std::optional<QJsonObject>> HavuzKaynagi::sonrakiKelime(KelimeSecimKriteri kriter)
{
    const QPointer<HavuzKaynagi> guard(this);
    // Cleared before the wait, so a cancelled call leaves 0 here and not the counts of the call
    // before it; m_sonKriter keeps its earlier value in that case.
    m_sonRpcDeneme = 0;
    m_sonYedekDeneme = 0;
    KriterliCekimIstegi<QJsonObject> istek;
    // Captures copies and not this, so a request under way does not depend on the source still
    // existing.
    istek.getir = [service = m_service, kriter, goethe = kriter.seciliKelimeGoethe.value_or(QList<int>{0, 1})](
                      QString k) {
        return service.getKelimeOgrenKriterli(goethe, k, kriter.seciliKelimeSeviyeleri, kriter.userId,
                                              kriter.seciliKelimeTurleri);
    };
    istek.kimlik = [](const QJsonObject &row) { return row.value(u"id").toInteger(); };
    // A total of 0 or less means the size is unknown, not that the pool is empty, since a row did
    // come back.
    istek.havuzBoyu = [](const QJsonObject &row) -> std::optional<int> {
        const qint64 havuz = rpc_row::looseInt(row.value(u"havuz_toplam"));
        return havuz > 0 ? std::optional<int>(int(havuz)) : std::nullopt;
    };
    const KriterliCekim<QJsonObject> cekim = co_await m_secici.cek(guard.get(), std::move(istek));
    if (cekim.iptal || !guard)
        co_return std::nullopt;
    // Stored before the test for an empty result, so the criterion and both counts also describe a
    // call that found no word.
    m_sonKriter = cekim.zarKriteri;
    m_sonRpcDeneme = cekim.deneme;
    m_sonYedekDeneme = cekim.yedekDeneme;
    const QString rolled = m_sonKriter;
    if (!cekim.secilen) {
        qDebug().noquote() << QStringLiteral("[HavuzKaynagi] Havuz boş — kriter=") + rolled
                + QStringLiteral(", filtre sonucu yok");
        co_return std::nullopt;
    }
    const QJsonObject &row = *cekim.secilen;
    const SonIdPenceresi &pencere = m_secici.pencere();
    qDebug().noquote() << QStringLiteral("[HavuzKaynagi] Seçilen: ") + rpc_row::text(row.value(u"AlmancaKelime"))
            + QStringLiteral(", kriter=") + rolled + QStringLiteral("→") + rpc_row::text(row.value(u"uygulanan_kriter"))
            + QStringLiteral(", deneme=") + QString::number(m_sonRpcDeneme) + QLatin1Char('/')
            + QString::number(kDenemeSayisi) + QStringLiteral(", sonSorulan=") + QString::number(pencere.boyut())
            + QLatin1Char('/') + QString::number(kKuyrukBoyu)
            + (cekim.yedek ? QStringLiteral(", yedek=") + cekim.kriter : QString());
    co_return row;
}

void HavuzKaynagi::reset()
{
    m_secici.pencere().temizle();
    m_sonKriter.clear();
    m_sonRpcDeneme = 0;
    m_sonYedekDeneme = 0;
}

MisafirV2Kaynagi::MisafirV2Kaynagi(QuestionService service, QObject *parent)
    : KelimeKaynagi(parent)
    , m_service(std::move(service))
{
}

QCoro::Task<std::optional<QJsonObject>> MisafirV2Kaynagi::sonrakiKelime(KelimeSecimKriteri kriter)
{
    Q_UNUSED(kriter)
    const QPointer<MisafirV2Kaynagi> guard(this);
    // The request works on a copy, as reset() or a second call may change the list during the
    // wait.
    const QList<qint64> seen = _gorulenIdler;
    const std::optional<QJsonObject> row = co_await m_service.getMisafirV2Siradaki(seen);
    if (!guard || !row)
        co_return std::nullopt;
    const QJsonValue id = row->value(u"id");
    // Only a whole number not yet listed is remembered: 12 is added once, 12.5 or a missing id is
    // not. The row is handed out either way.
    if (id.isDouble() && id.toDouble() == std::trunc(id.toDouble()) && !_gorulenIdler.contains(id.toInteger()))
        _gorulenIdler.append(id.toInteger());
    qDebug().noquote() << QStringLiteral("[MisafirV2Kaynagi] Seçilen: ") + rpc_row::text(row->value(u"AlmancaKelime"))
            + QStringLiteral(" | görülen=") + QString::number(_gorulenIdler.size());
    co_return row;
}
