#include "features/mini_gramer/presentation/screens/mini_gramer_screen.h"

#include "core/services/konusma_servisi.h"
#include "core/services/popup_host.h"
#include "features/lernpfad/domain/entities/lernpfad_args.h"
#include "features/lernpfad/domain/entities/mini_gramer_hizli_args.h"
#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/data/services/sfx_service.h"
#include "shared/domain/mini_gramer_fiil.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/presentation/exercise_scaffold/mg_cevap_akisi.h"
#include "shared/presentation/exercise_scaffold/mg_settings_sheet.h"
#include "shared/presentation/exercise_scaffold/mg_tts_mixin.h"
#include "shared/presentation/widgets/session_strip.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"
#include "shared/providers/app_shell.h"

#include <QDebug>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const AppLocalizations *katalog()
{
    AppShell *shell = AppShell::instance();
    return shell && shell->catalogue() ? shell->catalogue()->current() : nullptr;
}

} // namespace

MiniGramerScreenController::MiniGramerScreenController(QObject *parent)
    : MiniGramerScreenController(nullptr, nullptr, nullptr, parent)
{
}

MiniGramerScreenController::MiniGramerScreenController(MiniGramerProvider *provider, PopupHost *host,
                                                       MgAyarlar *ayarlar, QObject *parent)
    : QObject(parent)
    , m_provider(provider)
    , m_host(host)
    , m_ayarlar(ayarlar)
    , m_kosu(new MgKosu(nullptr, u"[MiniGramer] "_s, this))
{
    if (!m_provider && AppShell::instance())
        m_provider = AppShell::instance()->holder<MiniGramerProvider>();
    if (m_provider)
        connect(m_provider, &MiniGramerProvider::changed, this, &MiniGramerScreenController::changed);
    if (AppShell *shell = AppShell::instance(); shell && shell->catalogue())
        connect(shell->catalogue(), &Catalogue::languageChanged, this, &MiniGramerScreenController::changed);
    // The drills' speech and sounds, for the screen's life (not in tests that bring their own holder).
    if (!provider) {
        m_tts = new MgTtsMixin(ayarlar, this);
        auto baslat = m_tts->mgTtsBaslat();
        Q_UNUSED(baslat);
    }
}

MiniGramerScreenController::~MiniGramerScreenController()
{
    if (m_tts)
        m_tts->mgTtsDispose();
}

PopupHost *MiniGramerScreenController::host() const
{
    if (m_host)
        return m_host;
    AppShell *shell = AppShell::instance();
    return shell ? shell->popups() : nullptr;
}

MgAyarlar *MiniGramerScreenController::ayarlar() const
{
    return m_ayarlar ? m_ayarlar.data() : MgAyarlar::instance();
}

QString MiniGramerScreenController::sayfa() const
{
    if (m_lpYukleniyor || (m_provider && m_provider->yukleniyor()))
        return u"yukleniyor"_s;
    if (!m_kosu->aktif() && !m_grup)
        return u"grupSecim"_s;
    if (m_kosu->aktif() || *m_grup != u"hilfsverben"_s || m_seciliFiil)
        return u"soru"_s;
    return u"fiilSecim"_s;
}

// Route argument ---------------------------------------------------------------------------------

void MiniGramerScreenController::acilis(const QVariant &arguments)
{
    if (m_acildi)
        return;
    m_acildi = true;
    auto task = _lernpfadArgsIsle(arguments);
    Q_UNUSED(task);
}

QCoro::Task<void> MiniGramerScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    QPointer<MiniGramerScreenController> guard(this);
    try {
        if (const std::optional<MiniGramerHizliArgs> hizli = MiniGramerHizliArgs::from(arguments);
            hizli && hizli->grup && *hizli->grup == u"hilfsverben"_s) {
            const QString zaman = hizli->zaman.value_or(QString()) == u"prateritum"_s ? u"prateritum"_s : u"prasent"_s;
            m_grup = *hizli->grup;
            m_zaman = zaman;
            Q_EMIT fiilKartlariChanged();
            if (!hizli->fiil) {
                Q_EMIT changed();
                co_return;
            }
            m_seciliFiil = *hizli->fiil;
            Q_EMIT changed();
            const QStringList tekFiil{*hizli->fiil};
            const QString grup = *hizli->grup;
            if (m_provider)
                co_await m_provider->oturumuBaslat(tekFiil, zaman, grup);
            co_return;
        }
        if (const std::optional<LernpfadMiniGramerArgs> args = LernpfadMiniGramerArgs::from(arguments)) {
            m_lpFiiller = args->fiiller;
            m_gecisDogru = args->gecisDogru;
            m_gecisYuzde = args->gecisYuzde;
            m_zaman = args->zaman.isEmpty() ? u"prasent"_s : args->zaman;
            m_lpYukleniyor = true;
            Q_EMIT changed();
            const QStringList fiiller = args->fiiller;
            const QString zaman = m_zaman;
            if (m_provider)
                co_await m_provider->oturumuBaslat(fiiller, zaman);
            if (!guard)
                co_return;
            MgKosuAyari ayar;
            ayar.adimId = args->adimId;
            ayar.odevId = args->odevId;
            ayar.mod = args->mod;
            ayar.hedefSoru = args->odevHedefSoru;
            const std::optional<QString> userId = OturumBaglami(nullptr, nullptr).kullaniciId();
            co_await m_kosu->baslat(ayar, userId);
            if (!guard)
                co_return;
            m_lpYukleniyor = false;
            Q_EMIT changed();
            co_return;
        }
        m_grup.reset();
        Q_EMIT changed();
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[MiniGramer] açılış: "_s + QString::fromUtf8(e.what());
        if (guard) {
            m_lpYukleniyor = false;
            Q_EMIT changed();
        }
    }
}

// Choosers ---------------------------------------------------------------------------------------

void MiniGramerScreenController::_grupSecildi(const QString &key)
{
    if (key != u"hilfsverben"_s && key != u"hilfsverben_pt"_s)
        return;
    m_grup = u"hilfsverben"_s;
    m_zaman = key == u"hilfsverben_pt"_s ? u"prateritum"_s : u"prasent"_s;
    m_seciliFiil.reset();
    Q_EMIT fiilKartlariChanged();
    Q_EMIT changed();
}

void MiniGramerScreenController::_hilfsFiilSecildi(const QString &mastar)
{
    m_seciliFiil = mastar;
    Q_EMIT changed();
    if (m_provider) {
        auto task = m_provider->oturumuBaslat({mastar}, m_zaman, u"hilfsverben"_s);
        Q_UNUSED(task);
    }
}

QVariantList MiniGramerScreenController::fiilKartlari() const
{
    QVariantList kartlar;
    for (const MiniGramerFiil &fiil : mini_gramer_fiiller::fiillerOfGrup()) {
        const QStringList formlar =
            fiil.cekimlerFor(m_zaman == u"prateritum"_s && fiil.prateritumFormlari ? m_zaman : u"prasent"_s)
                .value_or(fiil.prasensFormlari);
        kartlar.append(QVariantMap{{u"mastar"_s, fiil.mastar},
                                   {u"anlam"_s, fiil.anlam},
                                   {u"ornek"_s, fiil.mastar + u" → Ich "_s + formlar.value(0) + u" ..."_s}});
    }
    return kartlar;
}

// Titles and goal line ---------------------------------------------------------------------------

QString MiniGramerScreenController::_appBarBasligi() const
{
    const AppLocalizations *t = katalog();
    const QString varsayilan = t ? t->modMiniGramer() : u"Mini Gramer"_s;
    if (m_kosu->aktif() || !m_grup || !m_provider)
        return varsayilan;
    if (m_provider->grup() != u"hilfsverben"_s)
        return varsayilan;
    if (m_provider->zaman() == u"prateritum"_s)
        return t ? t->cardMg1Pt() : u"Hilfsverben (Präteritum)"_s;
    return t ? t->cardMg1Pr() : u"Hilfsverben (Präsens)"_s;
}

QString MiniGramerScreenController::_grupLegend() const
{
    if (!m_provider)
        return {};
    const AppLocalizations *t = katalog();
    QString grupParca;
    if (m_provider->grup() == u"hilfsverben"_s)
        grupParca = t ? t->mgGrupHilfs() : u"Hilfsverben"_s;
    else if (m_provider->grup() == u"tumu"_s)
        grupParca = t ? t->allDifficulty() : u"Tümü"_s;
    if (grupParca.isEmpty())
        return {};
    QString zamanParca;
    if (m_provider->zaman() == u"prateritum"_s)
        zamanParca = t ? t->calismaPraeteritum() : u"Präteritum"_s;
    else if (m_provider->zaman() == u"prasent"_s)
        zamanParca = t ? t->calismaPraesens() : u"Präsens"_s;
    return zamanParca.isEmpty() ? grupParca : grupParca + u" · "_s + zamanParca;
}

QString MiniGramerScreenController::hedefEtiketi() const
{
    if (!m_provider)
        return {};
    const AppLocalizations *t = katalog();
    const std::optional<MiniGramerFiil> &fiil = m_provider->aktifFiil();
    if (!m_kosu->aktif()) {
        if (!fiil)
            return _grupLegend();
        const int b = m_provider->fiilHedefIlerleme(fiil->mastar, 30);
        return t ? t->mgHedefDogru(b, 180) : u"%1/180 doğru"_s.arg(b);
    }
    const int deger = _lpDogruToplam();
    const int hedef = _lpHedefDogru();
    if (m_kosu->toplamMi())
        return t ? t->mgHedefCevap(deger, hedef) : u"%1/%2 cevap"_s.arg(deger).arg(hedef);
    QString metin = t ? t->mgHedefDogru(deger, hedef) : u"%1/%2 doğru"_s.arg(deger).arg(hedef);
    if (fiil) {
        if (const auto zayif = m_provider->enZayifHucre(fiil->mastar); zayif && zayif->second < 100)
            metin += u" · "_s
                     + (t ? t->mgEnZayifHucre(zayif->first, zayif->second)
                          : u"en zayıf: %1 · %%2"_s.arg(zayif->first).arg(zayif->second));
    }
    return metin;
}

QVariant MiniGramerScreenController::seritVerisi() const
{
    SessionStripData d;
    d.mode = m_kosu->aktif() ? CalismaModu::rehberli : CalismaModu::serbest;
    if (m_provider) {
        d.questionNo = m_provider->ddSoruToplami();
        d.correctCount = m_provider->dogruSayisi();
        d.wrongCount = m_provider->yanlisSayisi();
    }
    d.label = hedefEtiketi();
    return QVariant::fromValue(d);
}

// Goals ------------------------------------------------------------------------------------------

int MiniGramerScreenController::kriterDegeri() const
{
    if (!m_provider)
        return 0;
    if (!m_lpFiiller.isEmpty()) {
        int toplam = 0;
        for (const QString &mastar : m_lpFiiller)
            toplam += m_provider->fiilHedefIlerleme(mastar, m_gecisDogru);
        return toplam;
    }
    const std::optional<MiniGramerFiil> &fiil = m_provider->aktifFiil();
    return fiil ? m_provider->fiilHedefIlerleme(fiil->mastar, m_gecisDogru) : 0;
}

int MiniGramerScreenController::kriterHedefi() const
{
    return int(std::max<qsizetype>(m_lpFiiller.size(), 1)) * 6 * m_gecisDogru;
}

bool MiniGramerScreenController::kriterHedefte() const
{
    if (!m_provider)
        return false;
    if (!m_lpFiiller.isEmpty()) {
        return std::all_of(m_lpFiiller.begin(), m_lpFiiller.end(), [this](const QString &mastar) {
            return m_provider->fiilHucreHedefteMi(mastar, m_gecisDogru, m_gecisYuzde);
        });
    }
    const std::optional<MiniGramerFiil> &fiil = m_provider->aktifFiil();
    return fiil && m_provider->fiilHucreHedefteMi(fiil->mastar, m_gecisDogru, m_gecisYuzde);
}

int MiniGramerScreenController::_lpDogruToplam() const
{
    return m_kosu->deger(m_provider ? m_provider->ddSoruToplami() : 0, kriterDegeri());
}

int MiniGramerScreenController::_lpHedefDogru() const
{
    return m_kosu->hedef(kriterHedefi());
}

bool MiniGramerScreenController::_lpHedefteMi() const
{
    return m_kosu->hedefte(m_provider ? m_provider->ddSoruToplami() : 0, kriterHedefte());
}

// Answers ----------------------------------------------------------------------------------------

void MiniGramerScreenController::_cevapla(int index)
{
    auto task = cevapla(index);
    Q_UNUSED(task);
}

QCoro::Task<void> MiniGramerScreenController::cevapla(int index)
{
    if (!m_provider || m_mesgul || !m_provider->soru() || m_provider->cevaplandi())
        co_return;
    QPointer<MiniGramerScreenController> guard(this);
    QPointer<MiniGramerProvider> provider = m_provider;
    provider->cevapVer(index);
    if (!provider->cevaplandi() || !provider->soru())
        co_return;
    m_mesgul = true;
    Q_EMIT changed();

    const MiniGramerSoru soru = *provider->soru();
    if (m_tts) {
        auto ses = m_tts->mgCevapSonrasi(provider->sonDogru(), soru.secenekler.value(soru.dogruIndex));
        Q_UNUSED(ses);
    }

    MgCevapAkisi adimlar;
    adimlar.sonucGirdisi = [provider, soru]() {
        MgSonucGirdisi g;
        if (!provider)
            return g;
        const MiniGramerCekimStat hucre = provider->_statCek(soru.fiil.mastar, soru.kisiIndex);
        const AppLocalizations *t = katalog();
        g.dogru = provider->sonDogru();
        g.bonus = provider->sonBonus();
        g.soruMetni = kisiEtiketleri().value(soru.kisiIndex);
        g.dogruForm = soru.secenekler.value(soru.dogruIndex);
        g.verilenForm = provider->secilenIndex() >= 0 ? soru.secenekler.value(provider->secilenIndex()) : QString();
        g.hucreYuzde = hucre.dogrulukYuzde();
        g.hucreSoru = hucre.soruToplam;
        g.oturumYuzde = provider->ddOturumDogruluk();
        g.butonMetni = t ? t->continueLabel() : u"Devam et"_s;
        return g;
    };
    adimlar.cevapSayisi = [provider]() { return provider ? provider->ddSoruToplami() : 0; };
    adimlar.dogruSayisi = [provider]() { return provider ? provider->dogruSayisi() : 0; };
    adimlar.kriterDegeri = [this]() { return kriterDegeri(); };
    adimlar.kriterHedefi = [this]() { return kriterHedefi(); };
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

void MiniGramerScreenController::ayrilirken()
{
    if (m_kosu->aktif() && m_provider)
        m_provider->hariciOturumuKapat();
}

// Sheets -----------------------------------------------------------------------------------------

void MiniGramerScreenController::_showSettings()
{
    if (PopupHost *h = host()) {
        auto task = MgSettingsSheet::show(*h, false);
        Q_UNUSED(task);
    }
}

void MiniGramerScreenController::_showHistory()
{
    if (PopupHost *h = host(); h && m_provider)
        SonCevaplarSheet::show(*h, m_provider->ddCevapGecmisi());
}

void MiniGramerScreenController::_showStatsDialog()
{
    if (PopupHost *h = host(); h && m_provider)
        QuizStatsSheet::show(*h, istatistikVerisi());
}

QuizStatsData MiniGramerScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *t = katalog();
    d.title = t ? t->modMiniGramer() : u"Mini Gramer"_s;
    if (!m_provider)
        return d;
    const MiniGramerProvider &p = *m_provider;
    d.sessionTotal = p.ddSoruToplami();
    d.sessionCorrect = p.dogruSayisi();
    d.sessionWrong = p.yanlisSayisi();
    d.sessionAccuracy = p.ddSoruToplami() == 0 ? 0 : p.ddOturumDogruluk() / 100.0;
    const std::optional<int> kume = p.ddKumeDogrulukYuzde();
    d.overallAccuracy = d.criteriaAccuracy = kume.value_or(0) / 100.0;
    d.averageScore = kume.value_or(0) / 10.0;
    const QList<MiniGramerFiil> havuz = p.ddIzinliFiiller();
    d.poolSize = int(havuz.size());
    d.answeredCount = int(std::count_if(havuz.begin(), havuz.end(),
                                        [&p](const MiniGramerFiil &f) { return p.fiilSoruToplami(f.mastar) > 0; }));
    switch (p.sonNeden()) {
    case MiniGramerSecimNedeni::yeni: d.currentReason = KelimeSecimNedeni::yeni; break;
    case MiniGramerSecimNedeni::odaklan: d.currentReason = KelimeSecimNedeni::odaklan; break;
    case MiniGramerSecimNedeni::guclendirme: d.currentReason = KelimeSecimNedeni::guclendirme; break;
    case MiniGramerSecimNedeni::tam: d.currentReason = KelimeSecimNedeni::gelisim; break;
    }
    const QString legend = _grupLegend();
    d.levelLabels = {legend.isEmpty() ? (t ? t->allDifficulty() : u"Tümü"_s) : legend};

    const int n = m_kosu->aktif() ? m_gecisDogru : 30;
    const int yuzdeSiniri = m_kosu->aktif() ? m_gecisYuzde : 80;
    QList<QuizHucreSatiri> satirlar;
    for (const MiniGramerFiil &fiil : havuz) {
        for (int i = 0; i < 6; ++i) {
            const MiniGramerCekimStat s = p._statCek(fiil.mastar, i);
            QuizHucreSatiri satir;
            satir.etiket = kisiEtiketleri().at(i);
            satir.dogru = s.soruDogru;
            satir.hedef = n;
            satir.dogrulukYuzde = s.dogrulukYuzde().value_or(0);
            satir.soruSayisi = s.soruToplam;
            satir.tamam = s.soruDogru >= n && satir.dogrulukYuzde >= yuzdeSiniri;
            if (havuz.size() > 1)
                satir.grup = fiil.mastar;
            satirlar.append(satir);
        }
    }
    d.cells = satirlar;

    int deger = 0;
    int toplam = 0;
    if (m_kosu->toplamMi()) {
        deger = _lpDogruToplam();
        toplam = _lpHedefDogru();
        d.coverageValue = toplam < 1 ? 0.0 : std::clamp(double(deger) / toplam, 0.0, 1.0);
        d.coverageTitle = t ? t->mgUzmanlasma() : u"Uzmanlaşma"_s;
        d.coverageCaption = t ? t->mgHedefCevap(deger, toplam) : u"%1/%2 cevap"_s.arg(deger).arg(toplam);
    } else {
        toplam = n * 6 * int(std::max<qsizetype>(havuz.size(), 1));
        for (const MiniGramerFiil &fiil : havuz)
            deger += p.fiilHedefIlerleme(fiil.mastar, n);
        d.coverageValue = std::clamp(double(deger) / toplam, 0.0, 1.0);
        d.coverageTitle = t ? t->mgUzmanlasma() : u"Uzmanlaşma"_s;
        d.coverageCaption = t ? t->mgHedefDogru(deger, toplam) : u"%1/%2 doğru"_s.arg(deger).arg(toplam);
    }
    if (!m_kosu->aktif()) {
        d.coverageTitle = t ? t->mgFiilSec() : u"Fiiller"_s;
        d.coverageCaption = t ? t->wordsStudied(d.answeredCount, d.poolSize)
                              : u"%1/%2 fiil çalışıldı"_s.arg(d.answeredCount).arg(d.poolSize);
    }
    return d;
}
