/*
 * Steers one visit of a sentence exercise's page, from the route argument to the leave, by calling
 * the hooks each exercise implements over its holder. A path or daily record sets up an external
 * session and starts it without the mode choice; a guest without a record also goes straight in,
 * and other visitors choose a mode first. The shown page is not stored but derived from the flags
 * and the holder, so a change of them must be followed by changed(). Tasks started here run
 * unawaited through guvenli, and since the page can vanish during a wait, they check it again
 * before touching members.
 */
#include "shared/presentation/sentence_frame/cumle_ekran_akisi.h"

#include "app_localizations.h"
#include "core/services/messenger.h"
#include "core/utils/error_text.h"
#include "l10n/catalogue.h"
#include "shared/providers/app_shell.h"
#include "shared/presentation/sentence_frame/cumle_ekran_adimi.h"
#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QDebug>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

/** Runs a task started from a tap or a timer; a failure is logged, never raised. */
QCoro::Task<void> guvenli(QCoro::Task<void> task, QString etiket)
{
    // The task and the label are taken by value, so both live in this coroutine's frame after the
    // caller has returned.
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << etiket + errorText(std::current_exception());
    }
}

/** Writes the step's progress after an answer; whether the target is reached is asked at the next button. */
QCoro::Task<void> ilerlemeYaz(QPointer<CumleEkranAdimi> adim)
{
    // The guarded pointer covers a step object that is already gone.
    if (adim)
        co_await adim->cevapSonrasi();
}

} // namespace

CumleEkranAkisi::CumleEkranAkisi(QString etiket, QObject *parent)
    : QObject(parent)
    , m_etiket(std::move(etiket))
{
    // The step run reaches the exercise's holder through this page's hooks; none of them is
    // called before the page has its holder.
    CumleEkranAdimi::Kancalar k;
    // The one hook without a holder check: it is reached through _lernpfadArgsIsle, which tests
    // the holder before it calls kur.
    k.hariciKur = [this](int hedefSoru, int asamaId) { return _hariciKur(hedefSoru, asamaId); };
    k.hariciKapat = [this] {
        if (_holder())
            _hariciKapat();
    };
    k.hariciAktif = [this] { return _holder() && _hariciAktif(); };
    k.cevaplanan = [this] { return _holder() ? _cevaplanan() : 0; };
    k.hedefSoruSayisi = [this] { return _holder() ? _hedefSoruSayisi() : std::nullopt; };
    m_adim = new CumleEkranAdimi(std::move(k), m_etiket, nullptr, this);
    // The page name and the route flag depend on the step's state, so its changes have to reach
    // this object's bindings too.
    connect(m_adim, &CumleEkranAdimi::changed, this, &CumleEkranAkisi::changed);
}

CumleEkranAkisi::~CumleEkranAkisi() = default;

std::optional<QString> CumleEkranAkisi::kullaniciId() const
{
    return m_baglam.kullaniciId();
}

bool CumleEkranAkisi::misafirMi() const
{
    return m_misafirMi ? *m_misafirMi : m_baglam.misafirMi();
}

bool CumleEkranAkisi::rotaArgumaniVar() const
{
    return m_adim->aktif() || m_gunlukTur.has_value();
}

QString CumleEkranAkisi::sayfa() const
{
    // The order matters: during a step's set-up the mode is not yet chosen, so a later test would
    // show the mode choice instead. A running session likewise wins over the guided intro and the
    // wizard.
    if (m_adim->kuruluyor())
        return u"lp_kurulum"_s;
    if (!m_modSecildi || !_holder())
        return u"mod_secim"_s;
    if (_oturumAktif())
        return u"soru_modu"_s;
    if (_rehberli())
        return u"rehberli_stage"_s;
    return u"wizard"_s;
}

int CumleEkranAkisi::gcCozulen() const
{
    return m_gunlukTur ? m_gunlukTur->cozulen() : 0;
}

bool CumleEkranAkisi::yeniSecimVar() const
{
    return _holder() && _oturumAktif() && !rotaArgumaniVar();
}

bool CumleEkranAkisi::gecmisVar() const
{
    return _holder() && _oturumAktif();
}

bool CumleEkranAkisi::istatistikVar() const
{
    return gecmisVar() && !m_misafirModu;
}

bool CumleEkranAkisi::geriTutuluyor() const
{
    return m_misafirModu && _holder() && _oturumAktif() && !rotaArgumaniVar();
}

void CumleEkranAkisi::uyariGoster(const QString &key, const QString &fallback)
{
    AppShell *shell = AppShell::instance();
    const AppLocalizations *katalog = shell ? shell->catalogue()->current() : nullptr;
    // A messenger set on this object comes first, then the application's; with neither, the
    // warning is dropped.
    Messenger *messenger = m_messenger ? m_messenger.data() : (shell ? shell->messenger() : nullptr);
    if (messenger)
        SnackBarHelper::warning(*messenger, cumleMetin(katalog, key, fallback));
}

void CumleEkranAkisi::rotaArgumani(const QVariant &arguments)
{
    // QCoro tasks run at once up to their first real wait, so a record is already kept when
    // misafirKontrolu runs below.
    if (LernpfadYanMotorArgs::from(arguments))
        guvenli(_lernpfadArgsIsle(arguments), _etiket() + u"_lernpfadArgsIsle hata: "_s);
    if (const std::optional<GunlukCalismaArgs> gc = GunlukCalismaArgs::from(arguments))
        guvenli(_gcArgsIsle(*gc), _etiket() + u"_gcArgsIsle hata: "_s);
    misafirKontrolu();
}

QCoro::Task<void> CumleEkranAkisi::_lernpfadArgsIsle(QVariant arguments)
{
    QPointer<CumleEkranAkisi> self(this);
    if (!_holder())
        co_return;
    // The step keeps its record before its first wait, so the guest check that follows sees it.
    const std::optional<bool> kuruldu = co_await m_adim->kur(std::move(arguments), kullaniciId());
    // No value means the argument was no step record or the step object is gone; false, handled
    // next, means the stage is missing.
    if (!self || !kuruldu)
        co_return;
    if (!*kuruldu) {
        uyariGoster(u"lpStepContentMissing"_s, u"Bu adımın içeriği bulunamadı."_s);
        Q_EMIT kapat();
        co_return;
    }
    if (!_holder())
        co_return;
    _holderBaslat(false);
    m_modSecildi = true;
    Q_EMIT changed();
}

QCoro::Task<void> CumleEkranAkisi::_gcArgsIsle(GunlukCalismaArgs args)
{
    QPointer<CumleEkranAkisi> self(this);
    if (!_holder())
        co_return;
    // Must come before the first wait, or the guest check would take this visit for one without a
    // record.
    m_gunlukTur.emplace(AppShell::instance() ? AppShell::instance()->gunlukTur() : nullptr, _rota(), args,
                        [this] { return _holder() ? _cevaplanan() : 0; });
    Q_EMIT changed();
    // The session asks only for what is left of the module: a target of 10 with 4 done gives 6.
    co_await _hariciKur(_gcKalanHedef(), std::nullopt);
    if (!self || !_holder())
        co_return;
    const std::optional<QString> kullanici = kullaniciId();
    // The stage is loaded before its mastery is checked. If there is none, the session leaves the
    // guided mode before it starts; without a user id both steps are skipped.
    if (_rehberli() && kullanici) {
        const bool yuklendi = co_await _asamaYukle();
        if (!self || !_holder())
            co_return;
        if (yuklendi) {
            co_await _masteryKontrol(kullanici);
            if (!self || !_holder())
                co_return;
        } else {
            _serbesteGec();
        }
    }
    _holderBaslat(false);
    m_modSecildi = true;
    Q_EMIT changed();
}

void CumleEkranAkisi::misafirKontrolu()
{
    if (!_holder() || rotaArgumaniVar() || !misafirMi())
        return;
    // Set before _oturumuBaslat, which passes this flag on to the holder as the kind of session to
    // start.
    m_misafirModu = true;
    _misafirHazirla();
    m_modSecildi = true;
    Q_EMIT changed();
    _oturumuBaslat();
}

void CumleEkranAkisi::_onModSecildi(bool rehberli)
{
    m_modSecildi = true;
    Q_EMIT changed();
    // The flag limits the mastery check to one per visit to the guided mode; _oturumuBitir clears
    // it, so a new guided choice is checked again.
    if (!rehberli || m_rehberliHazirlandi)
        return;
    m_rehberliHazirlandi = true;
    // The mode choice has loaded the stage; its mastery is checked after the next frame.
    QPointer<CumleEkranAkisi> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->_holder())
            return;
        if (const std::optional<QString> kullanici = self->kullaniciId())
            guvenli(self->_masteryKontrol(kullanici), self->_etiket() + u"modCMasteryKontrol hata: "_s);
    });
}

void CumleEkranAkisi::_oturumuBaslat()
{
    if (_holder())
        _holderBaslat(m_misafirModu);
}

void CumleEkranAkisi::_rehberliOturumuBaslat()
{
    _oturumuBaslat();
}

void CumleEkranAkisi::_onTune()
{
    if (!_holder())
        return;
    // A guest has no mode choice to return to, so the session is prepared afresh and restarted in
    // place.
    if (m_misafirModu) {
        _misafirHazirla();
        _oturumuBaslat();
        return;
    }
    _oturumuBitir();
}

void CumleEkranAkisi::_oturumuBitir()
{
    _konusmayiDurdur();
    if (_holder())
        _holderBitir();
    m_modSecildi = false;
    m_rehberliHazirlandi = false;
    Q_EMIT changed();
}

void CumleEkranAkisi::cevapVerildi()
{
    // Only answers of an external session count towards a step or a daily module; free practice
    // writes nothing here.
    if (!_holder() || !_hariciAktif())
        return;
    if (m_adim->aktif())
        guvenli(ilerlemeYaz(m_adim), _etiket());
    if (m_gunlukTur)
        m_gunlukTur->cevapYaz();
}

void CumleEkranAkisi::_sonrakiSoru()
{
    _konusmayiDurdur();
    if (!_holder())
        return;
    // Targets are tested at the button, not when the answer is scored, so the last question stays
    // until the learner moves on. For a step target of 10 with a start counter of 7, the third
    // answer makes 7 + 3 = 10 and the next press completes the step.
    if (m_adim->aktif() && _hariciAktif() && m_adim->hedefeUlasti()) {
        guvenli(_lpHedefiTamamla(), _etiket());
        return;
    }
    const std::optional<int> hedef = _hedefSoruSayisi();
    // A session without a target of its own never completes the daily module here and simply goes
    // on to the next question.
    if (m_gunlukTur && _hariciAktif() && hedef && _cevaplanan() >= *hedef) {
        _gcHedefiTamamla();
        return;
    }
    _holderSonraki();
}

QCoro::Task<void> CumleEkranAkisi::_lpHedefiTamamla()
{
    // Further presses of the button while the step is being completed, or afterwards, do not bring
    // up a second dialog.
    if (m_adim->tamamlandi())
        co_return;
    QPointer<CumleEkranAkisi> self(this);
    // Both figures are read before the wait, so the dialog shows the state at completion even if
    // the holder changes meanwhile.
    const int cevaplanan = _cevaplanan();
    const int hedef = m_adim->args() ? m_adim->args()->hedefSoru : 0;
    co_await m_adim->tamamla();
    if (!self)
        co_return;
    Q_EMIT odevDialogIste(cevaplanan, hedef);
}

void CumleEkranAkisi::odevDialogKapandi()
{
    // Only asks the page to close; the step's external session is still open and ends in
    // ayrilirken.
    Q_EMIT kapat();
}

void CumleEkranAkisi::_gcHedefiTamamla()
{
    if (!m_gunlukTur || !m_gunlukTur->tamamla())
        return;
    // The external session closes once the page has gone (ayrilirken): the page leaves on the
    // finished session, not on the learner's own settings.
    Q_EMIT kapat();
}

bool CumleEkranAkisi::misafirGeriIstegi()
{
    // With 9 answers the result is false and the question stays unused; from 10 on it is true
    // once, then false for the rest of this object's life.
    if (m_cikisSoruldu || !_holder() || _cevaplanan() < 10)
        return false;
    m_cikisSoruldu = true;
    return true;
}

void CumleEkranAkisi::ayrilirken()
{
    _konusmayiDurdur();
    if (!_holder())
        return;
    m_adim->ayrilirken();
    if (m_gunlukTur) {
        // Started before _hariciKapat because the report's count comes from the running session's
        // answers through the hook given in _gcArgsIsle.
        guvenli(m_gunlukTur->ayrilirken(), _etiket() + u"gunluk kaydet hata: "_s);
        _hariciKapat();
    }
}
