/*
 * Carries a drill screen from its opening argument through questions and answers to its closing,
 * reaching the drill's data through a set of std::functions that may be empty. Changes of the
 * state holder arrive in saglayiciDegisti, which makes the view read its page and strip again. An
 * answer goes through soruCevabi into cevapSonrasi, and m_mesgul refuses a second one meanwhile.
 * Coroutines that use the screen after a wait hold a QPointer to it, because it can be destroyed
 * while they are suspended. A subclass has to bind its state holder first: until then ortakSayfa
 * reports loading.
 */
#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include "core/services/popup_host.h"
#include "core/utils/yeni_deger.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/domain/mg_fiil_saglayici.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/presentation/exercise_scaffold/mg_oturum_ozeti.h"
#include "shared/presentation/exercise_scaffold/mg_settings_sheet.h"
#include "shared/presentation/exercise_scaffold/mg_tts_mixin.h"
#include "shared/presentation/widgets/session_strip.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"
#include "shared/providers/app_shell.h"

#include <QDebug>
#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

// Members are initialised in the order the header declares them, so m_kosu reads the label before
// m_etiket moves it away. Declaring m_etiket ahead of m_kosu would hand the run an emptied string.
MgEkranTabani::MgEkranTabani(PopupHost *host, MgAyarlar *ayarlar, bool tts, QString etiket, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_ayarlar(ayarlar)
    , m_kosu(new MgKosu(nullptr, etiket, this))
    , m_etiket(std::move(etiket))
{
    // A language change is passed on as changed(), so that the title, page and goal line are read
    // again in the new language.
    if (AppShell *shell = AppShell::instance(); shell && shell->catalogue())
        connect(shell->catalogue(), &Catalogue::languageChanged, this, &MgEkranTabani::changed);
    if (tts) {
        m_tts = new MgTtsMixin(ayarlar, this);
        // A QCoro task starts at once and runs on when its handle is dropped, so the constructor
        // does not wait for speech to start.
        auto baslat = m_tts->mgTtsBaslat();
        Q_UNUSED(baslat);
    }
}

MgEkranTabani::~MgEkranTabani()
{
    // Repeats the release of ayrilirken for a screen destroyed without that call; a second release
    // finds nothing left to clear. m_kosu is still alive here, since QObject deletes its children
    // only after this body.
    odevKimliginiBirak();
    if (m_tts)
        m_tts->mgTtsDispose();
}

void MgEkranTabani::saglayiciDegisti()
{
    // The view is told first, then the drill's soruyuOku may queue the speech.
    Q_EMIT changed();
    soruyuOku();
}

PopupHost *MgEkranTabani::host() const
{
    if (m_host)
        return m_host;
    AppShell *shell = AppShell::instance();
    return shell ? shell->popups() : nullptr;
}

MgAyarlar *MgEkranTabani::ayarlar() const
{
    // m_ayarlar is a QPointer: if the settings object passed in is destroyed, the application's
    // instance takes over.
    return m_ayarlar ? m_ayarlar.data() : MgAyarlar::instance();
}

const AppLocalizations *MgEkranTabani::katalog()
{
    AppShell *shell = AppShell::instance();
    return shell && shell->catalogue() ? shell->catalogue()->current() : nullptr;
}

KelimeSecimNedeni MgEkranTabani::kelimeNedeni(MiniGramerSecimNedeni neden)
{
    // The names match except for the last: tam becomes gelisim. Without a default branch the
    // compiler can warn when a new reason has no case here.
    switch (neden) {
    case MiniGramerSecimNedeni::yeni: return KelimeSecimNedeni::yeni;
    case MiniGramerSecimNedeni::odaklan: return KelimeSecimNedeni::odaklan;
    case MiniGramerSecimNedeni::guclendirme: return KelimeSecimNedeni::guclendirme;
    case MiniGramerSecimNedeni::tam: return KelimeSecimNedeni::gelisim;
    }
    return KelimeSecimNedeni::gelisim;
}

void MgEkranTabani::ayarlariIzle()
{
    // UniqueConnection keeps a repeated call from sending changed() twice for one change of the
    // settings.
    if (MgAyarlar *a = ayarlar())
        connect(a, &MgAyarlar::changed, this, &MgEkranTabani::changed, Qt::UniqueConnection);
}

bool MgEkranTabani::yazmaModuAcik() const
{
    MgAyarlar *a = ayarlar();
    return a && a->yazmaModu();
}

QString MgEkranTabani::devamMetni()
{
    const AppLocalizations *t = katalog();
    return t ? t->continueLabel() : u"Devam et"_s;
}

QCoro::Task<void> MgEkranTabani::bitti()
{
    co_return;
}

void MgEkranTabani::setLpYukleniyor(bool deger)
{
    if (yeniDeger(m_lpYukleniyor, deger))
        Q_EMIT changed();
}

void MgEkranTabani::setMesgul(bool deger)
{
    if (yeniDeger(m_mesgul, deger))
        Q_EMIT mesgulChanged();
}

// Pages and strip --------------------------------------------------------------------------------

std::optional<QString> MgEkranTabani::ortakSayfa() const
{
    // A missing yukleniyor function counts as loading, which covers the time before a state holder
    // is bound. Loading is tested before the empty pool, so a pool still being filled does not
    // show the error page.
    if (m_lpYukleniyor || !m_saglayici.yukleniyor || m_saglayici.yukleniyor())
        return u"yukleniyor"_s;
    if (m_saglayici.havuzBos && m_saglayici.havuzBos())
        return u"havuzHata"_s;
    return std::nullopt;
}

QString MgEkranTabani::wizardliSayfa(bool secildi, bool soruVar) const
{
    // Loading and pool errors take precedence over the wizard, even when nothing has been selected
    // yet.
    if (const std::optional<QString> ortak = ortakSayfa())
        return *ortak;
    if (!secildi)
        return u"wizard"_s;
    return soruVar ? u"soru"_s : u"soruYok"_s;
}

bool MgEkranTabani::serbestOturumHazir() const
{
    return !m_kosu->aktif() && m_saglayici.oturumAktif && m_saglayici.oturumAktif() && m_saglayici.yukleniyor
           && !m_saglayici.yukleniyor();
}

QString MgEkranTabani::hedefMetni(int deger, int hedef) const
{
    const AppLocalizations *t = katalog();
    // The run decides the unit: with 3 of 10 the built-in texts give "3/10 cevap" when it counts
    // all answers and "3/10 doğru" when it counts right ones.
    if (m_kosu->toplamMi())
        return t ? t->mgHedefCevap(deger, hedef) : u"%1/%2 cevap"_s.arg(deger).arg(hedef);
    return t ? t->mgHedefDogru(deger, hedef) : u"%1/%2 doğru"_s.arg(deger).arg(hedef);
}

QVariant MgEkranTabani::seritVerisi() const
{
    SessionStripData d;
    d.mode = m_kosu->aktif() ? CalismaModu::rehberli : CalismaModu::serbest;
    // cevapSayisi stands for all three counts: a wiring that gives it must give dogruSayisi and
    // yanlisSayisi too, because calling an empty std::function throws.
    if (m_saglayici.cevapSayisi) {
        d.questionNo = m_saglayici.cevapSayisi();
        d.correctCount = m_saglayici.dogruSayisi();
        d.wrongCount = m_saglayici.yanlisSayisi();
        // Rounded down, as the drill's shares beside it (a verb's or a cell's, the session summary).
        d.sessionPercent = MgOturumOzeti::dogrulukYuzde(d.correctCount, d.questionNo);
    }
    d.label = hedefEtiketi();
    return QVariant::fromValue(d);
}

// Route argument and run -------------------------------------------------------------------------

void MgEkranTabani::acilis(const QVariant &arguments)
{
    if (m_acildi)
        return;
    // Set before the task starts, so a call arriving while the argument is still being handled is
    // ignored as well.
    m_acildi = true;
    auto task = acilisiCalistir(arguments);
    Q_UNUSED(task);
}

QCoro::Task<void> MgEkranTabani::acilisiCalistir(QVariant arguments)
{
    QPointer<MgEkranTabani> guard(this);
    // The drill's state holder outlives its screens: a homework of an earlier screen is not this one's.
    odevKimliginiKoy(std::nullopt);
    // kosuyuBaslat catches nothing, so an exception in a run's start leaves the loading flag set.
    // It is cleared in the handler, or the page would stay on "yukleniyor".
    try {
        co_await _lernpfadArgsIsle(arguments);
    } catch (const std::exception &e) {
        qDebug().noquote() << m_etiket + u"açılış: "_s + QString::fromUtf8(e.what());
        if (guard)
            setLpYukleniyor(false);
    }
}

QCoro::Task<void> MgEkranTabani::kosuyuBaslat(MgKosuAyari ayar, std::function<QCoro::Task<void>()> oturumBaslat)
{
    QPointer<MgEkranTabani> guard(this);
    setLpYukleniyor(true);
    // Every answer of a homework run names the homework, from the session's first answer on.
    odevKimliginiKoy(ayar.odevId);
    co_await oturumBaslat();
    // The screen may have gone during the wait; m_kosu is its child and would be gone with it. The
    // same holds after the next wait.
    if (!guard)
        co_return;
    const std::optional<QString> userId = OturumBaglami(nullptr, nullptr).kullaniciId();
    co_await m_kosu->baslat(ayar, userId);
    if (!guard)
        co_return;
    setLpYukleniyor(false);
}

void MgEkranTabani::ayrilirken()
{
    // Only a guided run closes the drill's session. A free session stays open in the state holder,
    // while the homework is released in either case.
    if (m_kosu->aktif() && m_saglayici.hariciOturumuKapat)
        m_saglayici.hariciOturumuKapat();
    odevKimliginiBirak();
}

void MgEkranTabani::odevKimliginiKoy(std::optional<QString> odevId)
{
    if (m_drill)
        m_drill->cekirdek()->setOdevId(std::move(odevId));
}

void MgEkranTabani::odevKimliginiBirak()
{
    // Only this screen's homework: a screen opened since then has set its own.
    if (m_drill && m_kosu->ayar() && m_drill->cekirdek()->odevId() == m_kosu->ayar()->odevId)
        m_drill->cekirdek()->setOdevId(std::nullopt);
}

// Answers ----------------------------------------------------------------------------------------

QCoro::Task<void> MgEkranTabani::cevapSonrasi(MgCevapAkisi adimlar, bool dogru, QString dogruForm)
{
    QPointer<MgEkranTabani> guard(this);
    // The coroutine runs up to its first wait inside the caller, so the card is blocked before
    // soruCevabi returns and a quick second tap finds mesgul() true.
    setMesgul(true);
    if (m_tts) {
        // Not awaited: sound and speech play while the result flow goes on.
        auto ses = m_tts->mgCevapSonrasi(dogru, dogruForm);
        Q_UNUSED(ses);
    }
    // The drill's state holder lives as long as the application; the flow checks the screen.
    const MgEkranSaglayicisi s = m_saglayici;
    // What the drill supplied wins; only empty steps are filled from the state holder.
    if (!adimlar.cevapSayisi)
        adimlar.cevapSayisi = s.cevapSayisi;
    if (!adimlar.dogruSayisi)
        adimlar.dogruSayisi = s.dogruSayisi;
    if (!adimlar.sonrakiSoru)
        adimlar.sonrakiSoru = s.sonrakiSoru;
    if (!adimlar.oturumuYenile)
        adimlar.oturumuYenile = s.oturumuYenile;
    if (!adimlar.hariciOturumuKapat)
        adimlar.hariciOturumuKapat = s.hariciOturumuKapat;
    // Captures the guard instead of this, since the flow may call the step after the screen has
    // been destroyed.
    if (!adimlar.ekraniKapat)
        adimlar.ekraniKapat = [guard]() {
            if (guard)
                Q_EMIT guard->kapatIstendi();
        };
    co_await mgCevapSonrasiAkisi(this, host(), m_kosu, ayarlar(), adimlar);
    if (!guard)
        co_return;
    setMesgul(false);
}

// The question counts as read when it is queued, so several changes before the timer fires still
// give one reading. An empty kimlik equals the initial m_sonOkunan and is not read until another
// question has been.
void MgEkranTabani::soruyuOkut(const QString &kimlik, const QString &metin)
{
    // An answer changes the state holder too; the question it answered is not read again.
    if (!m_tts || kimlik == m_sonOkunan || (m_saglayici.cevaplandi && m_saglayici.cevaplandi()))
        return;
    m_sonOkunan = kimlik;
    QPointer<MgEkranTabani> guard(this);
    // A zero timer fires when control returns to the event loop, after the current change has been
    // handled.
    QTimer::singleShot(0, this, [guard, metin] {
        if (guard && guard->m_tts) {
            auto oku = guard->m_tts->mgSoruOku(metin);
            Q_UNUSED(oku);
        }
    });
}

// Sheets -----------------------------------------------------------------------------------------

void MgEkranTabani::_showStatsDialog()
{
    // Tests that the function exists, not what it returns: the sheet also opens for a bound drill
    // without an active session.
    if (PopupHost *h = host(); h && m_saglayici.oturumAktif)
        QuizStatsSheet::show(*h, istatistikVerisi());
}

void MgEkranTabani::_ayarlarAc()
{
    auto task = ayarlarGorevi();
    Q_UNUSED(task);
}

QCoro::Task<void> MgEkranTabani::ayarlarGorevi()
{
    // Without a host ayarlariGoster would return at once, and ayarlarKapandi would run although no
    // sheet had been open.
    if (!host())
        co_return;
    QPointer<MgEkranTabani> guard(this);
    co_await ayarlariGoster(m_yazmaSecenegi);
    if (guard)
        ayarlarKapandi();
}

QCoro::Task<void> MgEkranTabani::ayarlariGoster(bool yazmaVar)
{
    PopupHost *h = host();
    if (!h)
        co_return;
    co_await MgSettingsSheet::show(*h, yazmaVar);
}

QCoro::Task<void> MgEkranTabani::fiilCevabi(MgFiilSaglayici *saglayici, int index, MgCevapAkisi adimlar)
{
    // soruCevabi checks the pointer for null before it calls the first function, which it does at
    // once. The last one runs when the result sheet is filled, so the cell's stat is read after
    // cevapVer.
    return soruCevabi(
        saglayici, [saglayici, index] { saglayici->cevapVer(index); },
        [](const MiniGramerSoru &soru) { return soru.secenekler.value(soru.dogruIndex); },
        [](const MgFiilSaglayici &p, const MiniGramerSoru &soru, MgSonucGirdisi &g) {
            const MiniGramerCekimStat hucre = p._statCek(soru.fiil.mastar, soru.kisiIndex);
            g.soruMetni = kisiEtiketleri().value(soru.kisiIndex);
            g.dogruForm = soru.secenekler.value(soru.dogruIndex);
            // A negative index means that no option was chosen, and the given form stays empty.
            g.verilenForm = p.secilenIndex() >= 0 ? soru.secenekler.value(p.secilenIndex()) : QString();
            g.hucreYuzde = hucre.dogrulukYuzde();
            g.hucreSoru = hucre.soruToplam;
        },
        std::move(adimlar));
}

void MgEkranTabani::_showHistory()
{
    if (m_drill)
        gecmisiGoster(m_drill->ddCevapGecmisi());
}

void MgEkranTabani::oturumSayilariniKoy(QuizStatsData &d, const MgSaglayici &p)
{
    d.sessionTotal = p.soruSayisi();
    d.sessionCorrect = p.dogruSayisi();
    d.sessionWrong = p.yanlisSayisi();
    // The drill gives a percentage, the sheet takes a share: 75 becomes 0.75.
    d.sessionAccuracy = p.soruSayisi() == 0 ? 0 : p.ddOturumDogruluk() / 100.0;
}

void MgEkranTabani::dogrulukKoy(QuizStatsData &d, double oran)
{
    d.overallAccuracy = d.criteriaAccuracy = oran;
    // The same share on a scale of ten: 0.8 gives 8.
    d.averageScore = 10 * oran;
}

double MgEkranTabani::uzmanlasmaKoy(QuizStatsData &d, int deger, int hedef) const
{
    const AppLocalizations *t = katalog();
    d.coverageTitle = t ? t->mgUzmanlasma() : u"Uzmanlaşma"_s;
    d.coverageCaption = hedefMetni(deger, hedef);
    // The cast avoids integer division, which would turn 3 of 4 into 0 instead of 0.75. 12 of 10
    // is cut to 1.0 for the ring, while the caption still reads 12/10.
    const double oran = hedef < 1 ? 0.0 : std::clamp(double(deger) / hedef, 0.0, 1.0);
    d.coverageValue = oran;
    return oran;
}

void MgEkranTabani::hucreKapsamasiKoy(QuizStatsData &d)
{
    const AppLocalizations *t = katalog();
    d.coverageTitle = t ? t->mgHucreler() : u"Hücreler"_s;
    // Needs answeredCount and poolSize already filled, so havuzuKoy has to come first. The ring's
    // share is not set here.
    d.coverageCaption = t ? t->mgHucreCalisildi(d.answeredCount, d.poolSize)
                          : u"%1/%2 hücre çalışıldı"_s.arg(d.answeredCount).arg(d.poolSize);
}

QuizHucreSatiri mgHucreSatiri(QString etiket, int dogru, int hedef, int dogrulukYuzde, int soruSayisi, int gecisYuzde)
{
    QuizHucreSatiri satir;
    satir.etiket = std::move(etiket);
    satir.dogru = dogru;
    satir.hedef = hedef;
    satir.dogrulukYuzde = dogrulukYuzde;
    satir.soruSayisi = soruSayisi;
    // Both conditions must hold: 5 right of a goal of 5 at 80 % is not done when the pass mark is
    // 85 %.
    satir.tamam = dogru >= hedef && dogrulukYuzde >= gecisYuzde;
    return satir;
}

void MgEkranTabani::gecmisiGoster(const QList<AnswerHistoryItem> &gecmis)
{
    if (PopupHost *h = host())
        SonCevaplarSheet::show(*h, gecmis);
}
