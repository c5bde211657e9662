/*
 * Speaks letters, words and whole texts while publishing which part is highlighted, and counts
 * distinct letters towards a learning-path step. Opening it prepares the speech service and, if
 * the arguments name a step, reads that step's earlier progress. Presses and that read can
 * overlap, so letters are gathered in a set and written only once the read has ended. Invokable
 * entry points start coroutines without waiting for them, which is why these check after each wait
 * whether the controller still exists.
 */
#include "features/harf_ogrenme/presentation/screens/harf_ogrenme_screen.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "core/services/konusma_servisi.h"
#include "core/utils/error_text.h"
#include "shared/domain/lernpfad_args.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "platform/backend/backend_client.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QCoro/QCoroTimer>
#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<void> sessizce(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << u"[Harf] "_s + errorText(std::current_exception());
    }
}

} // namespace

HarfOgrenmeController::HarfOgrenmeController(QObject *parent)
    : QObject(parent)
    , m_client(appServices().backend)
{
}

HarfOgrenmeController::~HarfOgrenmeController()
{
    m_okuyor = false;
    if (m_tts) {
        // A service made by acilis() is disposed of; one handed in through setBaglam() belongs to
        // someone else and is only stopped.
        if (m_ttsKendi)
            m_tts->dispose();
        else
            sessizce(m_tts->stop());
    }
}

void HarfOgrenmeController::setBaglam(BackendClient *client, KonusmaServisi *tts)
{
    m_client = client;
    m_tts = tts;
    // Call this before acilis(), which creates a service of its own only when none is set.
    m_ttsKendi = false;
}

QStringList HarfOgrenmeController::harfler()
{
    static const QStringList liste{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"J"_s,
                                   u"K"_s, u"L"_s, u"M"_s, u"N"_s, u"O"_s, u"P"_s, u"Q"_s, u"R"_s, u"S"_s, u"T"_s,
                                   u"U"_s, u"V"_s, u"W"_s, u"X"_s, u"Y"_s, u"Z"_s, u"Ä"_s, u"Ö"_s, u"Ü"_s, u"ß"_s};
    return liste;
}

QStringList HarfOgrenmeController::ilkKelimeler()
{
    static const QStringList liste{u"Hallo"_s, u"Guten Tag"_s,      u"Danke"_s,
                                   u"Bitte"_s, u"Entschuldigung"_s, u"Tschüss"_s};
    return liste;
}

void HarfOgrenmeController::acilis(const QVariant &arguments)
{
    if (!m_tts && appServices().konusmaServisi) {
        m_tts = appServices().konusmaServisi(this);
        m_ttsKendi = true;
    }
    if (m_tts)
        sessizce(m_tts->init());
    sessizce(_lernpfadArgsIsle(arguments));
}

QCoro::Task<void> HarfOgrenmeController::_lernpfadArgsIsle(QVariant arguments)
{
    const std::optional<LernpfadHarfArgs> args = LernpfadHarfArgs::from(arguments);
    // Without step arguments the screen is free practice: m_adimId stays empty and _lpSayacIsle()
    // counts nothing.
    if (!args)
        co_return;
    m_adimId = args->adimId;
    m_hedefSoru = args->hedefSoru;
    AppShell *shell = AppShell::instance();
    m_ilerleme = shell ? shell->adimIlerlemesi(m_client.data(), u"[Harf] "_s) : nullptr;
    if (!m_ilerleme)
        co_return;
    std::optional<AuthUser> user;
    if (m_client)
        user = m_client->auth()->currentUser();
    if (user && !user->id.isEmpty())
        m_userId = user->id;
    // While this is false, _lpSayacIsle() collects letters but writes nothing, because the
    // starting count is not known yet.
    m_okumaBitti = false;
    QPointer<HarfOgrenmeController> guard(this);
    AdimIlerlemesi *ilerleme = m_ilerleme.get();
    co_await ilerleme->baslat(args->adimId, m_userId);
    if (!guard)
        co_return;
    m_okumaBitti = true;
    // Letters pressed while the read ran are counted now.
    if (!m_ziyaretHarfleri.isEmpty())
        _sayacYaz();
    Q_EMIT changed();
}

void HarfOgrenmeController::vurguAyarla(std::optional<QString> vurgu)
{
    m_vurgu = std::move(vurgu);
    Q_EMIT changed();
}

QCoro::Task<void> HarfOgrenmeController::_konus(QString metin)
{
    if (!m_tts)
        co_return;
    // Held locally, since the controller and its member may be gone while the speech is running.
    QPointer<KonusmaServisi> tts = m_tts;
    try {
        co_await tts->speakGerman(metin);
    } catch (...) {
        qDebug().noquote() << u"[Harf] TTS hatası: "_s + errorText(std::current_exception());
    }
}

void HarfOgrenmeController::harfiOku(const QString &harf)
{
    sessizce(_harfiOku(harf, true));
}

void HarfOgrenmeController::kelimeyiOku(const QString &kelime)
{
    sessizce(_harfiOku(kelime, false));
}

QCoro::Task<void> HarfOgrenmeController::_harfiOku(QString harf, bool say)
{
    vurguAyarla(harf);
    QPointer<HarfOgrenmeController> guard(this);
    co_await _konus(harf);
    // A letter counts after its speech has ended. _konus() swallows errors and returns at once
    // without a service, so a letter that could not be spoken counts too. Words come with say
    // false and are only highlighted.
    if (!guard || !say)
        co_return;
    _lpSayacIsle(harf);
}

void HarfOgrenmeController::_lpSayacIsle(const QString &harf)
{
    if (!m_adimId || !m_ilerleme)
        return;
    // Each letter counts once per visit: A, B, A gives 2.
    if (m_ziyaretHarfleri.contains(harf))
        return;
    m_ziyaretHarfleri.insert(harf);
    if (!m_userId || !m_okumaBitti)
        return;
    _sayacYaz();
}

void HarfOgrenmeController::_sayacYaz()
{
    if (!m_userId || !m_ilerleme || !m_ilerleme->okundu())
        return;
    // A step completed earlier or during this visit is not written again, so adimTamamlandi() is
    // emitted at most once.
    if (m_ilerleme->zatenTamam() || m_tamamlandi)
        return;
    const int ziyaret = int(m_ziyaretHarfleri.size());
    // With 3 letters from before and 2 visited now the total is 5. A target of 10 leads to yaz(2),
    // a target of 5 to tamamla(2): both receive this visit's count, not the total.
    const int sayi = m_ilerleme->baslangicSayac() + ziyaret;
    AdimIlerlemesi *ilerleme = m_ilerleme.get();
    if (sayi < m_hedefSoru) {
        sessizce(ilerleme->yaz(ziyaret));
        return;
    }
    // Set before the signal goes out, so a handler that leads back here finds the step already
    // closed.
    m_tamamlandi = true;
    [](AdimIlerlemesi *ilerleme, int ziyaret) -> QCoro::Task<void> { co_await ilerleme->tamamla(ziyaret); }(ilerleme, ziyaret);
    Q_EMIT adimTamamlandi();
    if (AppState *app = AppState::instance()) {
        const AppLocalizations *t = app->catalogue() ? app->catalogue()->current() : nullptr;
        SnackBarHelper::success(*app->messenger(), t ? t->lpDone() : u"Erledigt"_s);
    }
}

void HarfOgrenmeController::metniOku(const QString &metin)
{
    const QString t = metin.trimmed();
    // A text that is blank after trimming is ignored, and so is a request made while another text
    // is being read.
    if (t.isEmpty() || m_okuyor)
        return;
    sessizce(_metniOku(t));
}

QCoro::Task<void> HarfOgrenmeController::_metniOku(QString metin)
{
    m_okuyor = true;
    Q_EMIT changed();
    QPointer<HarfOgrenmeController> guard(this);
    for (const QChar c : metin) {
        // m_okuyor doubles as the stop flag that durdur() clears. It is looked at again here after
        // the pause and below after each spoken character. The guard is tested first, as the flag
        // belongs to the controller.
        if (!guard || !m_okuyor)
            break;
        if (c.isSpace()) {
            // A space is not spoken; it clears the highlight and leaves just the pause.
            vurguAyarla(std::nullopt);
        } else {
            vurguAyarla(QString(c));
            co_await _konus(QString(c));
            if (!guard || !m_okuyor)
                break;
        }
        co_await QCoro::sleepFor(kHarfAraligi);
    }
    if (!guard)
        co_return;
    // Reached both at the end of the text and after a stop, so the flag and highlight are reset
    // either way.
    m_okuyor = false;
    vurguAyarla(std::nullopt);
}

void HarfOgrenmeController::durdur()
{
    // Cleared before the speech is stopped, so a reading loop that wakes up because of the stop
    // already sees the flag.
    m_okuyor = false;
    if (m_tts)
        sessizce(m_tts->stop());
    vurguAyarla(std::nullopt);
}
