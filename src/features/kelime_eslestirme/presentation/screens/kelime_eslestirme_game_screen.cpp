#include "features/kelime_eslestirme/presentation/screens/kelime_eslestirme_game_screen.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "core/services/konusma_servisi.h"
#include "core/utils/error_text.h"
#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"
#include "features/oyunlar/presentation/oyun_bitirme_onayi.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/presentation/katalog_metni.h"

#include <QDebug>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

const AppLocalizations *oyunEkraniKatalogu()
{
    AppState *app = AppState::instance();
    return app && app->catalogue() ? app->catalogue()->current() : nullptr;
}

QCoro::Task<void> sessiz(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << u"[KeGame] seslendirme hatası: "_s + errorText(std::current_exception());
    }
}

} // namespace

KelimeEslestirmeGameController::KelimeEslestirmeGameController(QObject *parent)
    : QObject(parent)
{
}

KelimeEslestirmeGameController::~KelimeEslestirmeGameController()
{
    if (m_tts && m_ttsKendi)
        m_tts->dispose();
}

void KelimeEslestirmeGameController::setProvider(KelimeEslestirmeProvider *provider)
{
    if (m_provider == provider)
        return;
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    if (m_provider)
        connect(m_provider, &KelimeEslestirmeProvider::changed, this, &KelimeEslestirmeGameController::onProviderChanged);
    Q_EMIT providerChanged();
    Q_EMIT changed();
}

void KelimeEslestirmeGameController::setKonusmaServisi(KonusmaServisi *tts)
{
    if (m_tts && m_ttsKendi)
        m_tts->dispose();
    m_tts = tts;
    m_ttsKendi = false;
}

void KelimeEslestirmeGameController::onProviderChanged()
{
    // Each correct pair is read once: the word is taken from the state holder before speaking.
    if (m_provider && m_provider->lastResult() == MatchResult::correct && !m_provider->okunacakKelime().isEmpty()) {
        const QString kelime = m_provider->okunacakKelime();
        m_provider->okunacakKelimeyiTemizle();
        konus(kelime);
    }
    Q_EMIT changed();
}

void KelimeEslestirmeGameController::baslat()
{
    if (!m_tts && appServices().konusmaServisi) {
        m_tts = appServices().konusmaServisi(this);
        m_ttsKendi = true;
        if (m_tts)
            sessiz(m_tts->init());
    }
    if (m_provider)
        m_provider->oyunuBaslat();
}

void KelimeEslestirmeGameController::konus(const QString &text)
{
    if (m_tts && !text.isEmpty())
        sessiz(m_tts->speakGerman(text));
}

QString KelimeEslestirmeGameController::gorunum() const
{
    if (!m_provider || m_provider->loading())
        return u"loading"_s;
    if (!m_provider->errorText().isEmpty())
        return u"error"_s;
    if (m_provider->finished())
        return u"finished"_s;
    if (!m_provider->playing())
        return u"loading"_s;
    return u"playing"_s;
}

QString KelimeEslestirmeGameController::_resolveError(const QString &hata, const AppLocalizations *texts)
{
    if (hata == u"notEnoughWordsError")
        return KatalogMetni{u"notEnoughWordsError"_s, hata}(texts);
    const QString onEk = u"notEnoughWordsCountError:"_s;
    if (hata.startsWith(onEk)) {
        bool ok = false;
        int sayi = hata.section(u':', 1).toInt(&ok);
        if (!ok)
            sayi = 0;
        return texts ? texts->notEnoughWordsCountError(sayi)
                     : u"Not enough words for these filters. (%1 words found)"_s.arg(sayi);
    }
    return hata;
}

QString KelimeEslestirmeGameController::hataMesaji() const
{
    return m_provider ? _resolveError(m_provider->errorText(), oyunEkraniKatalogu()) : QString();
}

QVariantList KelimeEslestirmeGameController::kartlar(bool almanca) const
{
    QVariantList out;
    if (!m_provider)
        return out;
    const QList<KelimeCifti> ciftler = m_provider->turCiftleri();
    const auto ciftBul = [&](const QString &text) -> const KelimeCifti * {
        for (const KelimeCifti &c : ciftler)
            if ((almanca ? c.almanca : c.ceviri) == text)
                return &c;
        return nullptr;
    };
    const QString secili = almanca ? m_provider->selectedAlmanca() : m_provider->selectedCeviri();
    const QString yanlis = almanca ? m_provider->wrongAlmanca() : m_provider->selectedCeviri();
    const MatchResult sonuc = m_provider->lastResult();
    QStringList metinler;
    if (almanca) {
        for (const KelimeCifti &c : ciftler)
            metinler << c.almanca;
    } else {
        metinler = m_provider->turCevirileri();
    }
    for (const QString &metin : std::as_const(metinler)) {
        const KelimeCifti *cift = ciftBul(metin);
        const bool eslesti = cift && cift->eslesti;
        out << QVariantMap{{u"text"_s, metin},
                           {u"selected"_s, metin == secili},
                           {u"matched"_s, eslesti},
                           {u"wrong"_s, sonuc == MatchResult::wrong && metin == yanlis},
                           {u"justMatched"_s, sonuc == MatchResult::correct && eslesti}};
    }
    return out;
}

QVariantList KelimeEslestirmeGameController::almancaKartlari() const
{
    return kartlar(true);
}

QVariantList KelimeEslestirmeGameController::ceviriKartlari() const
{
    return kartlar(false);
}

QString KelimeEslestirmeGameController::asamaMetni() const
{
    if (!m_provider)
        return {};
    if (m_provider->endless())
        return QString::number(m_provider->currentStage());
    const AppLocalizations *texts = oyunEkraniKatalogu();
    return texts ? texts->stageLabel(m_provider->currentStage(), m_provider->stageCount())
                 : u"%1/%2"_s.arg(m_provider->currentStage()).arg(m_provider->stageCount());
}

double KelimeEslestirmeGameController::zamanOrani() const
{
    if (!m_provider || m_provider->endless() || m_provider->totalSeconds() < 1)
        return 1.0;
    return std::clamp(double(m_provider->remainingSeconds()) / m_provider->totalSeconds(), 0.0, 1.0);
}

QString KelimeEslestirmeGameController::zamanCubuguRengi() const
{
    const double oran = zamanOrani();
    return oran > 0.5 ? u"green"_s : oran > 0.25 ? u"orange"_s : u"red"_s;
}

QString KelimeEslestirmeGameController::zamanHapRengi() const
{
    return zamanOrani() >= 0.25 ? u"orange"_s : u"red"_s;
}

QString KelimeEslestirmeGameController::sureMetni(int saniye)
{
    saniye = std::max(saniye, 0);
    return u"%1:%2"_s.arg(saniye / 60, 2, 10, QLatin1Char('0')).arg(saniye % 60, 2, 10, QLatin1Char('0'));
}

QString KelimeEslestirmeGameController::zamanMetni() const
{
    if (!m_provider || m_provider->endless())
        return {};
    return sureMetni(m_provider->remainingSeconds());
}

QString KelimeEslestirmeGameController::kalanSureSonucu() const
{
    if (!m_provider || m_provider->endless())
        return u"∞"_s;
    return kalanSureMetni(m_provider->remainingSeconds(), oyunEkraniKatalogu());
}

QString KelimeEslestirmeGameController::kalanSureMetni(int saniye, const AppLocalizations *texts)
{
    // The unit in the interface language; the Turkish one only without a catalogue.
    return QString::number(saniye) + u' ' + (texts ? texts->secondsSuffix() : u"sn"_s);
}

QVariantList KelimeEslestirmeGameController::kacirilanlar() const
{
    QVariantList out;
    if (!m_provider)
        return out;
    for (const KacirilanKelime &k : m_provider->kacirilanlar())
        out << QVariantMap{{u"almanca"_s, k.almanca}, {u"ceviri"_s, k.ceviri}};
    return out;
}

void KelimeEslestirmeGameController::almancaSec(const QString &text)
{
    if (m_provider)
        m_provider->almancaSec(text);
}

void KelimeEslestirmeGameController::ceviriSec(const QString &text)
{
    if (m_provider)
        m_provider->ceviriSec(text);
}

void KelimeEslestirmeGameController::durdur()
{
    if (m_provider)
        m_provider->durdur();
}

void KelimeEslestirmeGameController::devamEt()
{
    if (m_provider)
        m_provider->devamEt();
}

void KelimeEslestirmeGameController::yenidenBaslat()
{
    if (m_provider)
        m_provider->oyunuBaslat();
}

void KelimeEslestirmeGameController::_oyunuBitirOnayi()
{
    oyunBitirmeyiSor(this,
                     [provider = m_provider] {
                         if (provider)
                             provider->_oyunuBitir();
                     },
                     u"[KeGame]"_s);
}
