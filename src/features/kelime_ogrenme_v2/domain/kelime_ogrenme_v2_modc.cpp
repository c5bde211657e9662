// The guided mode of the vocabulary state holder: stage load, answer mode, climb check.

#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"

#include "features/kelime_ogrenme_v2/domain/modc_gosterim_hesap.h"
#include "features/kelime_ogrenme_v2/domain/modc_tirmanis.h"
#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonArray>

using namespace modc_gosterim_hesap;

namespace {

void logSatiri(const QString &line)
{
    qDebug().noquote() << line;
}

} // namespace

// Fetches the active stage and lets it replace the learner's word and sentence filters. False
// means that the stage was not found or that this object was destroyed while waiting.
QCoro::Task<bool> KelimeOgrenmeV2Provider::modCAsamaYukle(QString userId)
{
    // The object can be destroyed during an await, so the guard is tested after each one before a
    // member is touched.
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    if (!m_profilSenkronize) {
        // Set before the await, so that a second call arriving meanwhile does not start another
        // profile read.
        m_profilSenkronize = true;
        co_await syncUserPreferencesFromSupabase(userId);
        if (!guard)
            co_return false;
    }
    // Must follow the sync, which can restore a saved stage. Tested earlier, a returning learner
    // would count as new and start at stage 1.
    m_modCIlkGiris = !m_aktifAsama.has_value();
    if (!m_aktifAsama)
        m_aktifAsama = 1;
    const int asamaNo = *m_aktifAsama;
    const std::optional<ModCAsama> asama = co_await m_questionService.getKelimeOgrenmeModCAsama(asamaNo);
    if (!guard)
        co_return false;
    if (!asama) {
        logSatiri(QStringLiteral("modCAsamaYukle: aşama ") + QString::number(asamaNo) + QStringLiteral(" bulunamadı"));
        co_return false;
    }
    m_modCAsama = asama;
    m_seciliKelimeSeviyeleri = QStringList{asama->seviye};
    m_seciliKelimeTurleri = QStringList(asama->kelimeTurleri);
    m_seciliKelimeGoethe = QList<int>(asama->goetheB1List);
    m_seciliTempuslar = QList<int>(asama->tempuslar);
    m_seciliStrukturler = QList<int>(asama->strukturler);
    m_extrasBlacklist = QSet<QString>(asama->extrasBlacklist.begin(), asama->extrasBlacklist.end());
    m_seciliPrateritumTurleri = QSet<QString>();
    // The pool and the session counters belong to the previous filters, so they are dropped once
    // the new ones are in place.
    _invalidateForFilterChange();

    // Without a saved preference "m2" is applied and then kept as the preference. The stage's own
    // cevaplamaModu is written to the log but does not choose the mode.
    const bool tercihYok = !m_cevaplamaTercihi.has_value();
    _modCCevaplamaModuSet(m_cevaplamaTercihi.value_or(QStringLiteral("m2")));
    if (tercihYok)
        m_cevaplamaTercihi = QStringLiteral("m2");
    degisti({"seciliKelimeSeviyeleri", "seciliKelimeTurleri", "seciliKelimeGoethe", "seciliTempuslar",
             "seciliStrukturler", "seciliPrateritumTurleri", "cevaplamaCoktanSecme", "altSiksizMod", "modC"});
    Q_EMIT changed();
    kaydetBaslat();
    logSatiri(QStringLiteral("modCAsamaYukle: aşama ") + QString::number(asama->asamaId) + QStringLiteral(" (")
              + asama->blok + QLatin1Char('.') + QString::number(asama->blokSirasi) + QStringLiteral(") | tür=")
              + rpc_row::listText(asama->kelimeTurleri) + QStringLiteral(" mod=") + asama->cevaplamaModu);
    co_return true;
}

// Reverse of cevaplamaKodu(): "m2" sets both flags, "y" clears both, and other text, such as "c",
// means multiple choice without altSiksizMod.
void KelimeOgrenmeV2Provider::_modCCevaplamaModuSet(const QString &mod)
{
    if (mod == u"m2") {
        m_cevaplamaCoktanSecme = true;
        m_altSiksizMod = true;
    } else if (mod == u"y") {
        m_cevaplamaCoktanSecme = false;
        m_altSiksizMod = false;
    } else {
        m_cevaplamaCoktanSecme = true;
        m_altSiksizMod = false;
    }
}

void KelimeOgrenmeV2Provider::updateCevaplamaTercihi(const QString &mod)
{
    _modCCevaplamaModuSet(mod);
    m_cevaplamaTercihi = mod;
    degisti({"cevaplamaCoktanSecme", "altSiksizMod", "modC"});
    Q_EMIT changed();
    kaydetBaslat();
}

QCoro::Task<std::optional<ModCMastery>> KelimeOgrenmeV2Provider::modCCevapSonrasi(QString userId)
{
    if (m_calismaModu != CalismaModu::rehberli)
        co_return std::nullopt;
    // Counts answers since the last applied check. The tenth answer makes it 10 and starts a
    // check. The count returns to 0 in _modCTirmanisUygula(), so a check without a result is tried
    // again after the next answer.
    ++m_sonKontrolSoruNo;
    Q_EMIT changed();
    if (m_sonKontrolSoruNo > 9)
        co_return co_await modCMasteryKontrol(userId);
    co_return std::nullopt;
}

QCoro::Task<std::optional<ModCMastery>> KelimeOgrenmeV2Provider::modCMasteryKontrol(QString userId)
{
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    if (!m_aktifAsama)
        co_return std::nullopt;
    const int baslangic = *m_aktifAsama;
    // The climb is asked of the question service in one call first; without a result it is worked
    // out step by step in _modCTirmanisYerelFallback().
    const std::optional<ModCTirmanis> t = co_await m_questionService.kelimeOgrenmeModCCokluGecis(baslangic);
    if (!guard)
        co_return std::nullopt;
    if (t)
        co_return co_await _modCTirmanisUygula(userId, *t);
    co_return co_await _modCTirmanisYerelFallback(userId);
}

QCoro::Task<std::optional<ModCMastery>> KelimeOgrenmeV2Provider::_modCTirmanisYerelFallback(QString userId)
{
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    if (!m_aktifAsama)
        co_return std::nullopt;
    // A copy, so the two callbacks below work without touching this object while the climb runs.
    const QuestionService servis = m_questionService;
    const int baslangic = *m_aktifAsama;
    // A coroutine lambda reads its captures from the closure, which must outlive the run. As named
    // locals of the awaiting coroutine, oku and yaz stay until the climb has ended.
    modc_tirmanis::MasteryOku oku = [servis](int asama) -> QCoro::Task<std::optional<ModCMastery>> {
        co_return co_await servis.getKelimeOgrenmeModCMastery(asama);
    };
    modc_tirmanis::GecisYaz yaz = [servis](int asama, int yuzde) -> QCoro::Task<void> {
        co_await servis.kelimeOgrenmeModCGecisYaz(asama, yuzde);
    };
    const std::optional<ModCTirmanis> t = co_await modc_tirmanis::yerelTirmanis(baslangic, oku, yaz);
    if (!guard || !t)
        co_return std::nullopt;
    co_return co_await _modCTirmanisUygula(userId, *t);
}

QCoro::Task<ModCMastery> KelimeOgrenmeV2Provider::_modCTirmanisUygula(QString userId, ModCTirmanis t)
{
    const QPointer<KelimeOgrenmeV2Provider> guard(this);
    // Copied out first, so the result can be returned even when this object is gone after the
    // stage load.
    const ModCMastery m = t.mastery;
    // Whether this climb is the entry check after the learner's very first stage load. The
    // flag is taken now and spent: a later check of the same stage is no entry scan.
    const bool girisTaramasi = m_modCIlkGiris;
    m_modCIlkGiris = false;
    m_modCMasteryYuzde = m.ustalasildiYuzde;
    m_modCHavuzToplam = m.havuzToplam;
    m_modCGecisYuzdesi = m.gecisYuzdesi;
    m_sonKontrolSoruNo = 0;
    // The first check sets the display base to 0. Later the base moves down only after a drop of
    // more than 5 points: with base 40, a mastery of 35 keeps it and 34 makes it 34.
    if (!m_gosterimBazi)
        m_gosterimBazi = 0.0;
    else if (m.ustalasildiYuzde < *m_gosterimBazi - 5)
        m_gosterimBazi = m.ustalasildiYuzde;
    Q_EMIT changed();

    // m_aktifAsama still holds the old stage here, so a climb into the last stage passes, while a
    // learner already there gets no new notice.
    if (!t.gecilenAsamalar.isEmpty() && m_aktifAsama.value_or(0) < kSonAsama) {
        m_aktifAsama = t.ulasilanAsama;
        logSatiri(QStringLiteral("Mod C: tırmanış ") + QString::number(t.baslangicAsama) + QStringLiteral(" → ")
                  + QString::number(*m_aktifAsama) + QStringLiteral(" (") + QString::number(t.gecilenAsamalar.size())
                  + QStringLiteral(" aşama)"));
        // The load takes its stage number from m_aktifAsama, so that is set just before.
        co_await modCAsamaYukle(userId);
        if (!guard)
            co_return m;
        // The new stage counts from its own start, so the base goes back to 0 before the shown
        // percentage is worked out.
        m_gosterimBazi = 0.0;
        m_sonGosterilenYuzde = ddModCGosterilenYuzde();
        modc_gecis::ModCGecisBildirimi bildirim;
        bildirim.gecilenAsamalar = t.gecilenAsamalar;
        bildirim.gecilenYuzdeler = t.gecilenYuzdeler;
        bildirim.yeniAsama = m_aktifAsama.value_or(t.ulasilanAsama);
        bildirim.girisTaramasi = girisTaramasi;
        m_modCGecisBildirimi = bildirim;
        Q_EMIT changed();
    } else {
        m_sonGosterilenYuzde = ddModCGosterilenYuzde();
    }
    co_return m;
}

void KelimeOgrenmeV2Provider::modCGecisBildirimTemizle()
{
    m_modCGecisBildirimi.reset();
    Q_EMIT changed();
}

std::optional<QString> KelimeOgrenmeV2Provider::modCSeviye() const
{
    if (!m_aktifAsama)
        return std::nullopt;
    if (const auto blok = asamaBlogu(*m_aktifAsama))
        return blok->seviye;
    return std::nullopt;
}

int KelimeOgrenmeV2Provider::ddModCGosterilenYuzde() const
{
    // The last shown value goes into the result, but this const method does not store the new one;
    // _modCTirmanisUygula() does that.
    return modcGosterimTamponla(m_sonGosterilenYuzde,
                                modcGosterilenYuzdeHesapla(m_gosterimBazi, m_modCGecisYuzdesi, m_modCMasteryYuzde));
}

QVariantMap KelimeOgrenmeV2Provider::modCAsamaMap() const
{
    if (!m_modCAsama)
        return {};
    return m_modCAsama->toJson().toVariantMap();
}
