#include "features/kelime_yazma/presentation/screens/kelime_yazma_game_screen.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "core/services/konusma_servisi.h"
#include "core/utils/error_text.h"
#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"
#include "features/oyunlar/presentation/oyun_bitirme_onayi.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/presentation/katalog_metni.h"

#include <QDebug>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const AppLocalizations *yazmaKatalogu()
{
    AppState *app = AppState::instance();
    return app && app->catalogue() ? app->catalogue()->current() : nullptr;
}

QCoro::Task<void> sessiz(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << u"[KyGame] seslendirme hatası: "_s + errorText(std::current_exception());
    }
}

QString sureMetni(int saniye)
{
    saniye = std::max(saniye, 0);
    return u"%1:%2"_s.arg(saniye / 60, 2, 10, QLatin1Char('0')).arg(saniye % 60, 2, 10, QLatin1Char('0'));
}

int yuzde(double oran)
{
    return int(std::lround(oran * 100.0));
}

} // namespace

KelimeYazmaGameController::KelimeYazmaGameController(QObject *parent)
    : QObject(parent)
{
}

KelimeYazmaGameController::~KelimeYazmaGameController()
{
    if (m_tts && m_ttsKendi)
        m_tts->dispose();
}

void KelimeYazmaGameController::setProvider(KelimeYazmaProvider *provider)
{
    if (m_provider == provider)
        return;
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    if (m_provider)
        connect(m_provider, &KelimeYazmaProvider::changed, this, &KelimeYazmaGameController::onProviderChanged);
    Q_EMIT providerChanged();
    Q_EMIT changed();
}

void KelimeYazmaGameController::setKonusmaServisi(KonusmaServisi *tts)
{
    if (m_tts && m_ttsKendi)
        m_tts->dispose();
    m_tts = tts;
    m_ttsKendi = false;
}

void KelimeYazmaGameController::onProviderChanged()
{
    // The state holder's one-shot texts: the word of a new question first, else the answer's.
    if (m_provider) {
        QString text = m_provider->takeSpeechOnLoad();
        if (text.isEmpty())
            text = m_provider->takeSpeechAfterAnswer();
        konus(text);
    }
    Q_EMIT changed();
}

void KelimeYazmaGameController::baslat()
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

void KelimeYazmaGameController::konus(const QString &text)
{
    if (m_tts && !text.isEmpty())
        sessiz(m_tts->speakGerman(text));
}

QString KelimeYazmaGameController::gorunum() const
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

QString KelimeYazmaGameController::alan() const
{
    if (!m_provider)
        return u"waiting"_s;
    if (m_provider->paused())
        return u"paused"_s;
    if (!m_provider->hasQuestion() || m_provider->batchFetchRunning())
        return u"waiting"_s;
    return m_provider->lastResult() == KySonuc::none ? u"question"_s : u"feedback"_s;
}

QString KelimeYazmaGameController::_resolveError(const QString &hata, const AppLocalizations *texts)
{
    if (hata == u"notEnoughWordsError")
        return KatalogMetni{u"notEnoughWordsError"_s, u"Bu filtreler için yeterli kelime bulunamadı."_s}(texts);
    return hata;
}

QString KelimeYazmaGameController::hataMesaji() const
{
    return m_provider ? _resolveError(m_provider->errorText(), yazmaKatalogu()) : QString();
}

QString KelimeYazmaGameController::soruDegeri() const
{
    if (!m_provider)
        return {};
    if (m_provider->endless())
        return QString::number(m_provider->solvedCount());
    return u"%1/%2"_s.arg(m_provider->currentIndex() + 1).arg(m_provider->questionCount());
}

QString KelimeYazmaGameController::soruEtiketi() const
{
    if (!m_provider)
        return {};
    const AppLocalizations *texts = yazmaKatalogu();
    if (!texts)
        return u"Soru"_s;
    const int toplam = m_provider->endless() ? m_provider->solvedCount() : m_provider->questionCount();
    return texts->questionLabel(m_provider->currentIndex() + 1, toplam);
}

QString KelimeYazmaGameController::zamanMetni() const
{
    if (!m_provider || m_provider->endless())
        return u"∞"_s;
    return sureMetni(m_provider->remainingSeconds());
}

QString KelimeYazmaGameController::sureRengi(int kalan, int toplam)
{
    return toplam > 0 && kalan * 4 < toplam ? u"red"_s : u"orange"_s;
}

QString KelimeYazmaGameController::cubukRengi(int kalan, int toplam)
{
    if (toplam <= 0 || kalan * 2 >= toplam)
        return u"green"_s;
    return kalan * 4 >= toplam ? u"orange"_s : u"red"_s;
}

QString KelimeYazmaGameController::zamanRengi() const
{
    return m_provider ? sureRengi(m_provider->remainingSeconds(), m_provider->totalSeconds()) : u"orange"_s;
}

bool KelimeYazmaGameController::zamanCubuguVar() const
{
    return m_provider && !m_provider->endless() && m_provider->totalSeconds() > 0;
}

double KelimeYazmaGameController::zamanOrani() const
{
    if (!zamanCubuguVar())
        return 1.0;
    return std::clamp(double(m_provider->remainingSeconds()) / m_provider->totalSeconds(), 0.0, 1.0);
}

QString KelimeYazmaGameController::zamanCubuguRengi() const
{
    return m_provider ? cubukRengi(m_provider->remainingSeconds(), m_provider->totalSeconds()) : u"green"_s;
}

QVariantMap KelimeYazmaGameController::soru() const
{
    if (!m_provider || !m_provider->currentQuestion())
        return {};
    const KelimeSorusu &s = *m_provider->currentQuestion();
    return {{u"id"_s, s.id},
            {u"almanca"_s, s.almanca},
            {u"ceviri"_s, s.ceviri},
            {u"artikel"_s, s.artikel},
            {u"dogruCevap"_s, s.dogruCevap()},
            {u"artikelRozeti"_s, s.artikelGosterilir()}};
}

QString KelimeYazmaGameController::sonuc() const
{
    if (!m_provider)
        return u"none"_s;
    switch (m_provider->lastResult()) {
    case KySonuc::correct:
        return u"correct"_s;
    case KySonuc::partial:
        return u"partial"_s;
    case KySonuc::wrong:
        return u"wrong"_s;
    case KySonuc::none:
        break;
    }
    return u"none"_s;
}

QString KelimeYazmaGameController::sonucBasligi() const
{
    if (!m_provider)
        return {};
    const AppLocalizations *texts = yazmaKatalogu();
    switch (m_provider->lastResult()) {
    case KySonuc::correct:
        return KatalogMetni{u"correct"_s, u"Mükemmel!"_s}(texts);
    case KySonuc::partial:
        // The similarity of the answer, not the evaluator's score.
        return texts ? texts->partialCorrect(yuzde(m_provider->lastSimilarity())) : u"Neredeyse!"_s;
    case KySonuc::wrong:
        return KatalogMetni{u"incorrect"_s, u"Yanlış"_s}(texts);
    case KySonuc::none:
        break;
    }
    return {};
}

QString KelimeYazmaGameController::comboMetni() const
{
    if (!m_provider || m_provider->combo() < 2)
        return {};
    const AppLocalizations *texts = yazmaKatalogu();
    return texts ? texts->comboBadge(m_provider->combo()) : u"Combo x"_s + QString::number(m_provider->combo());
}

QString KelimeYazmaGameController::benzerlikMetni() const
{
    const AppLocalizations *texts = yazmaKatalogu();
    const int oran = yuzde(m_gosterilen);
    return texts ? texts->similarity(oran) : u"Benzerlik: "_s + QString::number(oran) + u"%"_s;
}

QVariantList KelimeYazmaGameController::kacirilanlar() const
{
    QVariantList out;
    if (!m_provider)
        return out;
    for (const KyKacirilanKelime &k : m_provider->missedWords())
        out << QVariantMap{{u"dogruCevap"_s, k.dogruCevap}, {u"ceviri"_s, k.ceviri}, {u"yazilan"_s, k.yazilan}};
    return out;
}

bool KelimeYazmaGameController::gonder(const QString &text)
{
    const QString cevap = text.trimmed();
    if (cevap.isEmpty())
        return false;
    if (m_provider)
        m_provider->cevapGonder(cevap);
    if (m_gosterilen != 0) {
        m_gosterilen = 0;
        Q_EMIT displayChanged();
    }
    return true;
}

void KelimeYazmaGameController::metinDegisti(const QString &text)
{
    if (!m_benzerlik || !m_provider || !m_provider->currentQuestion())
        return;
    const QString t = text.trimmed().toLower();
    if (t.isEmpty()) {
        if (m_gosterilen != 0) {
            m_gosterilen = 0;
            Q_EMIT displayChanged();
        }
        return;
    }
    // Redrawn only when the value moves visibly: typing does not rebuild the view on every key.
    const double yeni = KelimeYazmaProvider::degerlendir(t, *m_provider->currentQuestion()).benzerlik;
    if (std::abs(yeni - m_gosterilen) > 0.01) {
        m_gosterilen = yeni;
        Q_EMIT displayChanged();
    }
}

void KelimeYazmaGameController::benzerlikDegistir()
{
    m_benzerlik = !m_benzerlik;
    if (!m_benzerlik)
        m_gosterilen = 0;
    Q_EMIT displayChanged();
}

void KelimeYazmaGameController::ipucuDegistir()
{
    m_ipucu = !m_ipucu;
    Q_EMIT displayChanged();
}

void KelimeYazmaGameController::durdur()
{
    if (m_provider)
        m_provider->durdur();
}

void KelimeYazmaGameController::devamEt()
{
    if (m_provider)
        m_provider->devamEt();
}

void KelimeYazmaGameController::yenidenBaslat()
{
    if (m_provider)
        m_provider->oyunuBaslat();
}

void KelimeYazmaGameController::_oyunuBitirOnayi()
{
    oyunBitirmeyiSor(this,
                     [provider = m_provider] {
                         if (provider)
                             provider->_oyunuBitir();
                     },
                     u"[KyGame]"_s);
}
