/*
 * Connects the word-in-sentence engine to its screen. Choices and typed text go to the attached
 * engine, and an accepted answer starts a pause timer that fetches the next item unless the
 * learner continues first. Changes of the engine are passed on as this object's own signal, and
 * they are also where a finished run is noticed and its completion dialog queued. Work that waits
 * runs as coroutines, which check guarded pointers after waiting because the screen or engine may
 * be gone by then.
 */
#include "features/odev/presentation/odev_ekran.h"

#include "l10n/app_localizations.h"
#include "core/async/arkaplan.h"
#include "core/services/popup_host.h"
#include "features/odev/domain/providers/odev_provider.h"
#include "l10n/catalogue.h"
#include "shared/domain/mg_kosu.h"
#include "shared/presentation/exercise_scaffold/tamamlama_dialogu.h"
#include "shared/presentation/widgets/focus/key_hold.h"
#include "shared/providers/app_shell.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Null while there is no shell or no catalogue, so callers need a fallback text.
const AppLocalizations *katalog()
{
    const AppShell *shell = AppShell::instance();
    return shell && shell->catalogue() ? shell->catalogue()->current() : nullptr;
}

/** The completion written again, while the engine is there. */
QCoro::Task<bool> tamamlamayiYenidenKaydet(QPointer<OdevProvider> motor)
{
    if (!motor)
        co_return false;
    co_return co_await motor->tamamlamayiYenidenKaydet();
}

} // namespace

OdevEkran::OdevEkran(QObject *parent)
    : QObject(parent)
{
    // Single shot, so one accepted answer leads to one automatic advance.
    m_devam.setSingleShot(true);
    m_devam.setInterval(kDevamSuresiMs);
    connect(&m_devam, &QTimer::timeout, this, [this] {
        // A key pressed to go on in this moment belongs to the answered question, not the next.
        KeyHold::afterMove();
        Q_EMIT alaniTemizle();
        Q_EMIT changed();
        if (m_motor)
            arkaplandaCalistir(m_motor->devam(), u"[Odev] sonraki soru: "_s);
    });
    // Title and error texts are looked up in the current catalogue on each call, so a language
    // change has to announce them again.
    if (AppShell *shell = AppShell::instance(); shell && shell->catalogue())
        connect(shell->catalogue(), &Catalogue::languageChanged, this, &OdevEkran::changed);
}

OdevEkran::~OdevEkran() = default;

void OdevEkran::setMotor(OdevProvider *motor)
{
    if (m_motor == motor)
        return;
    // Without this the previous engine's changes would keep driving this screen.
    if (m_motor)
        disconnect(m_motor, nullptr, this, nullptr);
    m_motor = motor;
    if (m_motor)
        connect(m_motor, &OdevProvider::changed, this, &OdevEkran::_motorDegisti);
    Q_EMIT motorChanged();
    // Called directly because an engine that is already done may send no further change, and its
    // dialog would not appear.
    _motorDegisti();
}

PopupHost *OdevEkran::popups() const
{
    // A host set on this object wins over the shell's.
    if (m_popups)
        return m_popups;
    return AppShell::instance() ? AppShell::instance()->popups() : nullptr;
}

QString OdevEkran::baslik() const
{
    const AppLocalizations *t = katalog();
    return m_motor ? m_motor->titelDilde(t ? t->localeName() : QString()) : QString();
}

QString OdevEkran::hataMesaji() const
{
    if (!m_motor)
        return {};
    const AppLocalizations *t = katalog();
    const QString hata = m_motor->hataMetni();
    const QString kod = m_motor->hataKoduMetni();
    // The two known codes get a translated text ahead of the engine's own message, which serves
    // only when no catalogue exists.
    if (kod == u"exerciseNotFound"_s)
        return t ? t->lpExerciseNotFound() : hata;
    if (kod == u"stepNotFound"_s)
        return t ? t->lpStepNotFound() : hata;
    if (!hata.isEmpty())
        return hata;
    return t ? t->gallerySnackError() : u"Fehler"_s;
}

void OdevEkran::_motorDegisti()
{
    Q_EMIT changed();
    // Once done (reached now, or already when opened), the dialog comes once, after this frame.
    if (m_motor && m_motor->durum() == OdevProvider::Durum::tamamlandi && !m_motor->tamamYaziliyor()
        && !m_dialogGosterildi && !m_dialogIstendi) {
        // Set before the timer is queued, since several changes can arrive before it fires and
        // each would queue another dialog. The condition above also waits for the completion write
        // to end, because the dialog opens with its stored or not stored result.
        m_dialogIstendi = true;
        QPointer<OdevEkran> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                arkaplandaCalistir(self->_tamamlanmaDialogGoster(), u"[Odev] tamamlandı penceresi: "_s);
        });
    }
}

QCoro::Task<void> OdevEkran::_tamamlanmaDialogGoster()
{
    if (m_dialogGosterildi || !m_motor)
        co_return;
    m_dialogGosterildi = true;
    const QPointer<OdevEkran> self(this);
    const QPointer<OdevProvider> motor = m_motor;
    // Stored: the homework's own words. Not stored: the drills' words for a save that failed,
    // and the offer to save again.
    TamamlamaDialogu dialog;
    // Counts are read when the dialog asks for them. An unsaved run with 7 answers of 10 gives
    // cozulen 7, hedef 10 and the failure title and body; a saved one gives just the counts.
    dialog.degerler = [motor](bool kaydedildi) {
        const int cozulen = motor ? motor->cozulen() : 0;
        const int hedef = motor ? motor->hedefSoru() : 0;
        QVariantMap degerler{{u"cozulen"_s, cozulen}, {u"hedef"_s, hedef}};
        if (!kaydedildi) {
            const MgKosuSonucu sonuc{MgKosuTuru::odev, cozulen, hedef, false};
            degerler.insert(u"baslik"_s, sonuc.baslik(katalog()));
            degerler.insert(u"govde"_s, sonuc.govde(katalog()));
        }
        return degerler;
    };
    dialog.yenidenKaydet = [motor]() { return tamamlamayiYenidenKaydet(motor); };
    co_await tamamlamaDialogGoster(this, popups(), m_motor->tamamKaydedildi(), std::move(dialog));
    if (self)
        Q_EMIT kapat();
}

void OdevEkran::_devamZamanlayiciBaslat()
{
    m_devam.start();
    Q_EMIT changed();
}

void OdevEkran::devamBas()
{
    // Stopped first, or the timer would later ask for another item on behalf of the same answer.
    m_devam.stop();
    // A second Enter of the learner who goes on belongs to the answered question too.
    KeyHold::afterContinue();
    Q_EMIT alaniTemizle();
    Q_EMIT changed();
    if (m_motor)
        arkaplandaCalistir(m_motor->devam(), u"[Odev] sonraki soru: "_s);
}

void OdevEkran::yenidenDene()
{
    if (m_motor)
        arkaplandaCalistir(m_motor->yenidenDene(), u"[Odev] yeniden deneme: "_s);
}

void OdevEkran::anaSikSecildi(const QString &almanca)
{
    arkaplandaCalistir(_anaSikSecildi(almanca), u"[Odev] cevap: "_s);
}

// The word is taken by value because the coroutine can outlive the caller's string.
QCoro::Task<void> OdevEkran::_anaSikSecildi(QString almanca)
{
    if (!m_motor || m_motor->cevaplandi() || m_motor->soruYukleniyor() || !m_motor->soru())
        co_return;
    const QPointer<OdevEkran> self(this);
    const QPointer<OdevProvider> motor = m_motor;
    // Copied out, so the list stays valid if the engine's question changes while the sheet is
    // open.
    const QList<SubAnswerOption> formlar = motor->soru()->altSecenekler.value(almanca);
    // Stands when the option has no forms: the word itself with score 0.
    OdevProvider::Cevap secim{almanca, 0};
    // The sheet opens only for two or more forms outside surface mode. A single form is taken
    // directly, and surface mode takes the first one however many there are.
    if (!motor->yuzeyModu() && formlar.size() >= 2) {
        QVariantList satirlar;
        for (const SubAnswerOption &f : formlar)
            satirlar << QVariantMap{{u"metin"_s, f.surface}, {u"puan"_s, f.score}};
        const AppLocalizations *t = katalog();
        const QVariantMap degerler{
            {u"baslik"_s, t ? t->odevFormPrompt(almanca) : u"Form auswählen: „"_s + almanca + u"“"_s},
            {u"formlar"_s, satirlar}};
        PopupHost *host = popups();
        if (!host)
            co_return;
        const QVariant sonuc = co_await host->showSheet(u"OdevFormSheet.qml"_s, degerler, true);
        if (!self || !motor)
            co_return;
        const QVariantMap secilen = sonuc.toMap();
        // A result without a chosen form leaves the question unanswered, so the learner can pick
        // again.
        if (!secilen.contains(u"metin"_s))
            co_return;
        secim = {secilen.value(u"metin"_s).toString(), secilen.value(u"puan"_s).toInt()};
    } else if (!formlar.isEmpty()) {
        secim = {formlar.first().surface, formlar.first().score};
    }
    const bool alindi = co_await motor->cevapVer(secim);
    // A refused answer starts no pause, so the current item stays.
    if (self && alindi)
        _devamZamanlayiciBaslat();
}

void OdevEkran::yaziliGonder(const QString &metin)
{
    arkaplandaCalistir(_yaziliGonder(metin), u"[Odev] cevap: "_s);
}

QCoro::Task<void> OdevEkran::_yaziliGonder(QString metin)
{
    // "  gehe " is sent as "gehe"; input of spaces alone is dropped and does not use up the item's
    // one answer.
    const QString kirpik = metin.trimmed();
    if (!m_motor || kirpik.isEmpty() || m_motor->cevaplandi())
        co_return;
    const QPointer<OdevEkran> self(this);
    const QPointer<OdevProvider> motor = m_motor;
    const bool alindi = co_await motor->yaziliCevapVer(kirpik);
    if (self && alindi)
        _devamZamanlayiciBaslat();
}
