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
    if (uygulananKriter == u"zayif")
        return KelimeSecimNedeni::odaklan;
    if (uygulananKriter == u"gelisim")
        return KelimeSecimNedeni::gelisim;
    if (uygulananKriter == u"guclendirme")
        return KelimeSecimNedeni::guclendirme;
    return std::nullopt;
}

RastgeleKaynak sistemRastgeleKaynagi()
{
    auto generator = std::make_shared<QRandomGenerator>(QRandomGenerator::securelySeeded());
    return [generator](int bound) { return static_cast<int>(generator->bounded(bound)); };
}

QString kriterSec(int r)
{
    if (r < 15)
        return QStringLiteral("yeni");
    if (r < 50)
        return QStringLiteral("zayif");
    if (r < 80)
        return QStringLiteral("gelisim");
    return QStringLiteral("guclendirme");
}

HavuzKaynagi::HavuzKaynagi(QuestionService service, RastgeleKaynak random, QObject *parent)
    : KelimeKaynagi(parent)
    , m_service(std::move(service))
    , m_random(random ? std::move(random) : sistemRastgeleKaynagi())
{
}

QCoro::Task<std::optional<QJsonObject>> HavuzKaynagi::sonrakiKelime(KelimeSecimKriteri kriter)
{
    const QPointer<HavuzKaynagi> guard(this);
    const QString rolled = kriterSec(m_random(100));
    m_sonKriter = rolled;
    m_sonRpcDeneme = 0;
    const QList<int> goethe = kriter.seciliKelimeGoethe.value_or(QList<int>{0, 1});
    std::optional<QJsonObject> row;
    for (int attempt = 0; attempt < kDenemeSayisi; ++attempt) {
        ++m_sonRpcDeneme;
        row = co_await m_service.getKelimeOgrenKriterli(goethe, rolled, kriter.seciliKelimeSeviyeleri, kriter.userId,
                                                        kriter.seciliKelimeTurleri);
        if (!guard)
            co_return std::nullopt;
        if (!row || !_sonSorulanKuyrugu.contains(row->value(u"id").toInteger()))
            break;
    }
    if (!row) {
        qDebug().noquote() << QStringLiteral("[HavuzKaynagi] Havuz boş — kriter=") + rolled
                + QStringLiteral(", filtre sonucu yok");
        co_return std::nullopt;
    }
    _sonSorulanKuyrugu.append(row->value(u"id").toInteger());
    while (_sonSorulanKuyrugu.size() > kKuyrukBoyu)
        _sonSorulanKuyrugu.removeFirst();
    qDebug().noquote() << QStringLiteral("[HavuzKaynagi] Seçilen: ") + rpc_row::text(row->value(u"AlmancaKelime"))
            + QStringLiteral(", kriter=") + rolled + QStringLiteral("→") + rpc_row::text(row->value(u"uygulanan_kriter"))
            + QStringLiteral(", deneme=") + QString::number(m_sonRpcDeneme) + QLatin1Char('/')
            + QString::number(kDenemeSayisi) + QStringLiteral(", sonSorulan=")
            + QString::number(_sonSorulanKuyrugu.size()) + QLatin1Char('/') + QString::number(kKuyrukBoyu);
    co_return row;
}

void HavuzKaynagi::reset()
{
    _sonSorulanKuyrugu.clear();
    m_sonKriter.clear();
    m_sonRpcDeneme = 0;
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
    const QList<qint64> seen = _gorulenIdler;
    const std::optional<QJsonObject> row = co_await m_service.getMisafirV2Siradaki(seen);
    if (!guard || !row)
        co_return std::nullopt;
    const QJsonValue id = row->value(u"id");
    if (id.isDouble() && id.toDouble() == std::trunc(id.toDouble()) && !_gorulenIdler.contains(id.toInteger()))
        _gorulenIdler.append(id.toInteger());
    qDebug().noquote() << QStringLiteral("[MisafirV2Kaynagi] Seçilen: ") + rpc_row::text(row->value(u"AlmancaKelime"))
            + QStringLiteral(" | görülen=") + QString::number(_gorulenIdler.size());
    co_return row;
}
