#include "features/mini_gramer_6/presentation/screens/derece_screen.h"

#include "core/services/konusma_servisi.h"
#include "core/services/popup_host.h"
#include "features/lernpfad/domain/entities/mini_gramer_hizli_args.h"
#include "features/mini_gramer_6/domain/providers/derece_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/data/services/sfx_service.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/presentation/exercise_scaffold/mg_cevap_akisi.h"
#include "shared/presentation/exercise_scaffold/mg_settings_sheet.h"
#include "shared/presentation/exercise_scaffold/mg_tts_mixin.h"
#include "shared/presentation/widgets/session_strip.h"
#include "shared/providers/app_shell.h"

#include <QDebug>
#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const AppLocalizations *katalog()
{
    AppShell *shell = AppShell::instance();
    return shell && shell->catalogue() ? shell->catalogue()->current() : nullptr;
}

} // namespace

DereceScreenController::DereceScreenController(QObject *parent)
    : DereceScreenController(nullptr, nullptr, nullptr, parent)
{
}

DereceScreenController::DereceScreenController(DereceProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                               QObject *parent)
    : QObject(parent)
    , m_provider(provider)
    , m_host(host)
    , m_ayarlar(ayarlar)
    , m_kosu(new MgKosu(nullptr, u"[MiniGramer6] "_s, this))
{
    if (!m_provider && AppShell::instance())
        m_provider = AppShell::instance()->holder<DereceProvider>();
    if (m_provider) {
        connect(m_provider, &DereceProvider::changed, this, &DereceScreenController::changed);
        connect(m_provider, &DereceProvider::changed, this, &DereceScreenController::soruyuOku);
    }
    if (AppShell *shell = AppShell::instance(); shell && shell->catalogue())
        connect(shell->catalogue(), &Catalogue::languageChanged, this, &DereceScreenController::changed);
    // The drills' speech and sounds, for the screen's life (not in tests that bring their own holder).
    if (!provider) {
        m_tts = new MgTtsMixin(ayarlar, this);
        auto baslat = m_tts->mgTtsBaslat();
        Q_UNUSED(baslat);
    }
}

DereceScreenController::~DereceScreenController()
{
    if (m_tts)
        m_tts->mgTtsDispose();
}

PopupHost *DereceScreenController::host() const
{
    if (m_host)
        return m_host;
    AppShell *shell = AppShell::instance();
    return shell ? shell->popups() : nullptr;
}

MgAyarlar *DereceScreenController::ayarlar() const
{
    return m_ayarlar ? m_ayarlar.data() : MgAyarlar::instance();
}

QString DereceScreenController::sayfa() const
{
    if (m_lpYukleniyor || !m_provider || m_provider->yukleniyor())
        return u"yukleniyor"_s;
    if (m_provider->ddHavuzBos())
        return u"havuzHata"_s;
    return u"soru"_s;
}

bool DereceScreenController::yeniSecimVar() const
{
    return !m_kosu->aktif() && m_provider && m_provider->oturumAktif() && !m_provider->yukleniyor();
}

// Route argument ---------------------------------------------------------------------------------

void DereceScreenController::acilis(const QVariant &arguments)
{
    if (m_acildi)
        return;
    m_acildi = true;
    auto task = _lernpfadArgsIsle(arguments);
    Q_UNUSED(task);
}

QCoro::Task<void> DereceScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    QPointer<DereceScreenController> guard(this);
    try {
        if (const std::optional<MiniGramerHizliArgs> hizli = MiniGramerHizliArgs::from(arguments)) {
            if (m_provider) {
                auto task = m_provider->oturumuBaslat(u"A1"_s, dereceFormuCoz(hizli->form.value_or(QString())));
                Q_UNUSED(task);
            }
            co_return;
        }
        if (const std::optional<LernpfadMiniGramer6Args> args = LernpfadMiniGramer6Args::from(arguments)) {
            m_lpForm = args->form;
            m_duzey = args->duzey.isEmpty() ? u"A1"_s : args->duzey;
            m_limit = args->havuzLimit;
            m_hedefEleman = args->hedefEleman;
            m_gecisYuzde = args->gecisYuzde;
            MgKosuAyari ayar;
            ayar.adimId = args->adimId;
            ayar.odevId = args->odevId;
            ayar.mod = args->mod;
            // A "toplam" goal without an answer target asks 20 answers.
            ayar.hedefSoru = args->odevHedefSoru.value_or(20);
            m_lpYukleniyor = true;
            Q_EMIT changed();
            if (m_provider)
                co_await m_provider->oturumuBaslat(m_duzey, m_lpForm, m_limit);
            if (!guard)
                co_return;
            const std::optional<QString> userId = OturumBaglami(nullptr, nullptr).kullaniciId();
            co_await m_kosu->baslat(ayar, userId);
            if (!guard)
                co_return;
            m_lpYukleniyor = false;
            Q_EMIT changed();
            co_return;
        }
        if (m_provider) {
            auto task = m_provider->oturumuBaslat();
            Q_UNUSED(task);
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[MiniGramer6] açılış: "_s + QString::fromUtf8(e.what());
        if (guard) {
            m_lpYukleniyor = false;
            Q_EMIT changed();
        }
    }
}

// Title, strip and goals -------------------------------------------------------------------------

QString DereceScreenController::_baslik() const
{
    const AppLocalizations *t = katalog();
    if (m_provider && m_provider->form() == DereceFormu::superlativ)
        return t ? t->cardMg6S() : u"Mini Gramer: Superlativ"_s;
    return t ? t->cardMg6K() : u"Mini Gramer: Komparativ"_s;
}

bool DereceScreenController::kriterHedefte() const
{
    if (!m_provider)
        return false;
    const auto [sayilan, yuzde] = m_provider->havuzIlerleme();
    return sayilan >= m_hedefEleman && yuzde.value_or(0) >= m_gecisYuzde;
}

int DereceScreenController::_lpSayilan() const
{
    const int sayilan = m_provider ? m_provider->sayilanSifat() : 0;
    if (!m_kosu->aktif())
        return sayilan;
    return m_kosu->deger(m_provider ? m_provider->soruSayisi() : 0, sayilan);
}

int DereceScreenController::_lpHedef() const
{
    return m_kosu->aktif() ? m_kosu->hedef(m_hedefEleman) : m_hedefEleman;
}

bool DereceScreenController::_lpHedefteMi() const
{
    return m_kosu->hedefte(m_provider ? m_provider->soruSayisi() : 0, kriterHedefte());
}

QString DereceScreenController::hedefEtiketi() const
{
    const AppLocalizations *t = katalog();
    const int deger = _lpSayilan();
    const int hedef = _lpHedef();
    if (m_kosu->toplamMi())
        return t ? t->mgHedefCevap(deger, hedef) : u"%1/%2 cevap"_s.arg(deger).arg(hedef);
    return t ? t->mgHedefDogru(deger, hedef) : u"%1/%2 doğru"_s.arg(deger).arg(hedef);
}

QVariant DereceScreenController::seritVerisi() const
{
    SessionStripData d;
    d.mode = m_kosu->aktif() ? CalismaModu::rehberli : CalismaModu::serbest;
    if (m_provider) {
        d.questionNo = m_provider->soruSayisi();
        d.correctCount = m_provider->dogruSayisi();
        d.wrongCount = m_provider->yanlisSayisi();
    }
    d.label = hedefEtiketi();
    return QVariant::fromValue(d);
}

void DereceScreenController::soruyuOku()
{
    if (!m_tts || !m_provider || !m_provider->soru())
        return;
    const DereceSoru &soru = *m_provider->soru();
    const QString kimlik = soru.kombinasyonAnahtari() + u'#' + QString::number(m_provider->soruSayisi());
    if (kimlik == m_sonOkunan)
        return;
    m_sonOkunan = kimlik;
    const QString metin = soru.sifat.pozitiv;
    QPointer<DereceScreenController> guard(this);
    QTimer::singleShot(0, this, [guard, metin] {
        if (guard && guard->m_tts) {
            auto oku = guard->m_tts->mgSoruOku(metin);
            Q_UNUSED(oku);
        }
    });
}

// Answers ----------------------------------------------------------------------------------------

void DereceScreenController::_cevaplaYaz(const QString &text)
{
    auto task = cevaplaYaz(text);
    Q_UNUSED(task);
}

QCoro::Task<void> DereceScreenController::cevaplaYaz(QString text)
{
    if (!m_provider || m_mesgul || !m_provider->soru() || m_provider->cevaplandi())
        co_return;
    QPointer<DereceScreenController> guard(this);
    QPointer<DereceProvider> provider = m_provider;
    provider->cevapVerYaz(text);
    if (!provider->cevaplandi() || !provider->soru())
        co_return;
    m_mesgul = true;
    Q_EMIT changed();

    const DereceSoru soru = *provider->soru();
    if (m_tts) {
        auto ses = m_tts->mgCevapSonrasi(provider->sonDogru(), soru.beklenen);
        Q_UNUSED(ses);
    }

    MgCevapAkisi adimlar;
    adimlar.sonucGirdisi = [provider, soru]() {
        MgSonucGirdisi g;
        if (!provider)
            return g;
        const MiniGramerCekimStat hucre = provider->sifatStat(soru.kombinasyonAnahtari());
        const AppLocalizations *t = katalog();
        g.dogru = provider->sonDogru();
        g.bonus = provider->sonBonus();
        g.soruMetni = soru.sifat.pozitiv;
        g.dogruForm = soru.beklenen;
        g.verilenForm = provider->verilenCevap();
        g.hucreYuzde = hucre.dogrulukYuzde();
        g.hucreSoru = hucre.soruToplam;
        g.oturumYuzde = provider->ddOturumDogruluk();
        g.butonMetni = t ? t->continueLabel() : u"Devam et"_s;
        return g;
    };
    adimlar.cevapSayisi = [provider]() { return provider ? provider->soruSayisi() : 0; };
    adimlar.dogruSayisi = [provider]() { return provider ? provider->dogruSayisi() : 0; };
    adimlar.kriterDegeri = [provider]() { return provider ? provider->sayilanSifat() : 0; };
    adimlar.kriterHedefi = [this]() { return m_hedefEleman; };
    adimlar.kriterHedefte = [this]() { return kriterHedefte(); };
    adimlar.sonrakiSoru = [provider]() {
        if (provider)
            provider->sonrakiSoru();
    };
    adimlar.oturumuYenile = [provider]() {
        if (provider)
            provider->oturumuYenile();
    };
    adimlar.hariciOturumuKapat = [provider]() {
        if (provider)
            provider->hariciOturumuKapat();
    };
    adimlar.ekraniKapat = [this]() { Q_EMIT kapatIstendi(); };

    co_await mgCevapSonrasiAkisi(this, host(), m_kosu, ayarlar(), adimlar);
    if (!guard)
        co_return;
    m_mesgul = false;
    Q_EMIT changed();
}

void DereceScreenController::_yenidenDene()
{
    if (!m_provider)
        return;
    auto task = m_kosu->aktif() ? m_provider->oturumuBaslat(m_duzey, m_lpForm, m_limit)
                                : m_provider->oturumuBaslat(u"A1"_s, DereceFormu::komparativ, 50);
    Q_UNUSED(task);
}

void DereceScreenController::_ayarlarAc()
{
    if (PopupHost *h = host()) {
        auto task = MgSettingsSheet::show(*h, false);
        Q_UNUSED(task);
    }
}

void DereceScreenController::ayrilirken()
{
    if (m_kosu->aktif() && m_provider)
        m_provider->hariciOturumuKapat();
}

// Statistics -------------------------------------------------------------------------------------

void DereceScreenController::_showStatsDialog()
{
    if (PopupHost *h = host(); h && m_provider)
        QuizStatsSheet::show(*h, istatistikVerisi());
}

QuizStatsData DereceScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *t = katalog();
    d.title = _baslik();
    if (!m_provider)
        return d;
    const DereceProvider &p = *m_provider;
    d.sessionTotal = p.soruSayisi();
    d.sessionCorrect = p.dogruSayisi();
    d.sessionWrong = p.yanlisSayisi();
    d.sessionAccuracy = p.soruSayisi() == 0 ? 0 : p.ddOturumDogruluk() / 100.0;
    const QList<DereceSifat> havuz = p.ddHavuz();
    d.poolSize = int(havuz.size());
    d.answeredCount = int(std::count_if(havuz.begin(), havuz.end(), [&p](const DereceSifat &s) {
        return p.sifatStat(s.anahtar(p.form())).soruToplam > 0;
    }));
    switch (p.sonNeden()) {
    case MiniGramerSecimNedeni::yeni: d.currentReason = KelimeSecimNedeni::yeni; break;
    case MiniGramerSecimNedeni::odaklan: d.currentReason = KelimeSecimNedeni::odaklan; break;
    case MiniGramerSecimNedeni::guclendirme: d.currentReason = KelimeSecimNedeni::guclendirme; break;
    case MiniGramerSecimNedeni::tam: d.currentReason = KelimeSecimNedeni::gelisim; break;
    }
    d.levelLabels = {p.form() == DereceFormu::superlativ ? u"Superlativ"_s : u"Komparativ"_s};

    const int deger = _lpSayilan();
    const int hedef = _lpHedef();
    const double oran = hedef < 1 ? 0.0 : std::clamp(double(deger) / hedef, 0.0, 1.0);
    d.coverageTitle = t ? t->mgUzmanlasma() : u"Uzmanlaşma"_s;
    if (m_kosu->toplamMi())
        d.coverageCaption = t ? t->mgHedefCevap(deger, hedef) : u"%1/%2 cevap"_s.arg(deger).arg(hedef);
    else
        d.coverageCaption = t ? t->mgHedefDogru(deger, hedef) : u"%1/%2 doğru"_s.arg(deger).arg(hedef);
    d.coverageValue = oran;
    d.overallAccuracy = d.criteriaAccuracy = oran;
    d.averageScore = 10 * oran;
    return d;
}
