/*
 * Stands between a word game's state holder and its page. Changes of the holder run through the
 * derived game's hook first and are then passed on as changed, from which the page reads the
 * state, time and error again. Speech is set up before the game starts, and its failures are only
 * logged, so the game can go on without sound. Both the holder and the speech service are kept as
 * guarded pointers, hence the null checks throughout.
 */
#include "shared/presentation/kelime_oyunu/kelime_oyunu_ekrani.h"

#include "core/services/app_services.h"
#include "core/services/konusma_servisi.h"
#include "core/utils/error_text.h"
#include "l10n/catalogue.h"
#include "shared/domain/kelime_oyunu_temeli.h"
#include "shared/presentation/kelime_oyunu/oyun_bitirme_onayi.h"
#include "shared/providers/app_shell.h"

#include <QCoro/QCoroTask>
#include <QDebug>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Runs a speech task that nobody waits for. Task and tag are taken by value because the coroutine
// may outlive the caller's variables, and the catch keeps a failure from being lost in the dropped
// task.
QCoro::Task<void> sessiz(QCoro::Task<void> task, QString etiket)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << etiket + u" seslendirme hatası: "_s + errorText(std::current_exception());
    }
}

} // namespace

KelimeOyunuEkrani::KelimeOyunuEkrani(QString etiket, QString sonsuzZaman, QObject *parent)
    : QObject(parent)
    , m_etiket(std::move(etiket))
    , m_sonsuzZaman(std::move(sonsuzZaman))
{
    // The texts made here from the catalogue (labels, errors) follow the interface language.
    if (const AppShell *shell = AppShell::instance(); shell && shell->catalogue())
        connect(shell->catalogue(), &Catalogue::languageChanged, this, &KelimeOyunuEkrani::changed);
}

KelimeOyunuEkrani::~KelimeOyunuEkrani()
{
    // Only the service obtained in baslat() is disposed of here; one handed in by
    // setKonusmaServisi() stays with its giver.
    if (m_tts && m_ttsKendi)
        m_tts->dispose();
}

const AppLocalizations *KelimeOyunuEkrani::katalog()
{
    const AppShell *shell = AppShell::instance();
    return shell && shell->catalogue() ? shell->catalogue()->current() : nullptr;
}

void KelimeOyunuEkrani::oyunuBagla(KelimeOyunuTemeli *oyun)
{
    if (m_oyun == oyun)
        return;
    // The old holder is cut off first, or its later changes would still reach this screen.
    if (m_oyun)
        disconnect(m_oyun, nullptr, this, nullptr);
    m_oyun = oyun;
    if (m_oyun)
        connect(m_oyun, &KelimeOyunuTemeli::changed, this, [this] {
            oyunDegisti();
            Q_EMIT changed();
        });
    Q_EMIT providerChanged();
    Q_EMIT changed();
}

void KelimeOyunuEkrani::setKonusmaServisi(KonusmaServisi *tts)
{
    if (m_tts && m_ttsKendi)
        m_tts->dispose();
    m_tts = tts;
    m_ttsKendi = false;
}

void KelimeOyunuEkrani::baslat()
{
    // A service set beforehand is kept, so the application's own is asked for only when there is
    // none.
    if (!m_tts && appServices().konusmaServisi) {
        m_tts = appServices().konusmaServisi(this);
        m_ttsKendi = true;
        if (m_tts)
            sessiz(m_tts->init(), m_etiket);
    }
    if (m_oyun)
        m_oyun->oyunuBaslat();
}

void KelimeOyunuEkrani::konus(const QString &text)
{
    if (m_tts && !text.isEmpty())
        sessiz(m_tts->speakGerman(text), m_etiket);
}

QString KelimeOyunuEkrani::gorunum() const
{
    // The order decides: loading hides an old error, and an error hides a finished game. A game
    // that is in none of these states and not playing counts as loading too.
    if (!m_oyun || m_oyun->loading())
        return u"loading"_s;
    if (!m_oyun->errorText().isEmpty())
        return u"error"_s;
    if (m_oyun->finished())
        return u"finished"_s;
    if (!m_oyun->playing())
        return u"loading"_s;
    return u"playing"_s;
}

QString KelimeOyunuEkrani::hataMesaji() const
{
    return m_oyun ? hataCoz(m_oyun->errorText(), katalog()) : QString();
}

double KelimeOyunuEkrani::zamanOrani() const
{
    // The check for a total below 1 also keeps the division below from dividing by zero.
    if (!m_oyun || m_oyun->endless() || m_oyun->totalSeconds() < 1)
        return 1.0;
    return std::clamp(double(m_oyun->remainingSeconds()) / m_oyun->totalSeconds(), 0.0, 1.0);
}

QString KelimeOyunuEkrani::zamanMetni() const
{
    if (!m_oyun || m_oyun->endless())
        return m_sonsuzZaman;
    return sureMetni(m_oyun->remainingSeconds());
}

bool KelimeOyunuEkrani::kacirilanYokOvgusu() const
{
    return m_oyun && m_oyun->finished() && !m_oyun->endedEarly() && kacirilanlar().isEmpty();
}

QString KelimeOyunuEkrani::sureMetni(int saniye)
{
    saniye = std::max(saniye, 0);
    // 125 seconds give 02:05; minutes are not carried into hours, so 6000 give 100:00.
    return u"%1:%2"_s.arg(saniye / 60, 2, 10, QLatin1Char('0')).arg(saniye % 60, 2, 10, QLatin1Char('0'));
}

void KelimeOyunuEkrani::durdur()
{
    if (m_oyun)
        m_oyun->durdur();
}

void KelimeOyunuEkrani::devamEt()
{
    if (m_oyun)
        m_oyun->devamEt();
}

void KelimeOyunuEkrani::yenidenBaslat()
{
    if (m_oyun)
        m_oyun->oyunuBaslat();
}

void KelimeOyunuEkrani::_oyunuBitirOnayi()
{
    if (!m_oyun || !m_oyun->playing())
        return;
    // The clock stands while the game asks: the time the learner takes to answer is not the game's.
    const bool zatenDuraklatildi = m_oyun->paused();
    if (!zatenDuraklatildi)
        m_oyun->durdur();
    // The answer may come after the holder is deleted, so the callback keeps a guarded copy of the
    // pointer and checks it before use.
    oyunBitirmeyiSor(this,
                     [oyun = m_oyun, zatenDuraklatildi](bool bitir) {
                         if (!oyun)
                             return;
                         if (bitir)
                             oyun->erkenBitir();
                         else if (!zatenDuraklatildi)
                             oyun->devamEt();
                     },
                     m_etiket);
}
