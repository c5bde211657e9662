#include "features/mini_gramer_4/presentation/screens/fiil_cekim_screen.h"

#include "core/services/popup_host.h"
#include "shared/domain/mini_gramer_hizli_args.h"
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"
#include "l10n/app_localizations.h"
#include "shared/domain/mg_fiil_cekirdek.h"
#include "shared/providers/app_shell.h"

#include <algorithm>

using namespace Qt::StringLiterals;

FiilCekimScreenController::FiilCekimScreenController(QObject *parent)
    : FiilCekimScreenController(nullptr, nullptr, nullptr, parent)
{
}

FiilCekimScreenController::FiilCekimScreenController(FiilCekimProvider *provider, PopupHost *host,
                                                     MgAyarlar *ayarlar, QObject *parent)
    : MgEkranTabani(host, ayarlar, provider == nullptr, u"[MiniGramer4] "_s, parent)
    , m_provider(provider)
{
    if (!m_provider && AppShell::instance())
        m_provider = AppShell::instance()->holder<FiilCekimProvider>();
    saglayiciBagla(m_provider.data(), mgStandartSaglayici(m_provider.data(), &FiilCekimProvider::soruSayisi));
}

FiilCekimScreenController::~FiilCekimScreenController() = default;

QString FiilCekimScreenController::sayfa() const
{
    if (!m_argOkundu)
        return u"yukleniyor"_s;
    // Free practice waits for the chooser; a session of an earlier visit does not count.
    if (!kosu()->aktif() && !lpYukleniyor() && !m_secilenAyrim)
        return u"secim"_s;
    return ortakSayfa().value_or(u"soru"_s);
}

QString FiilCekimScreenController::_baslik() const
{
    const AppLocalizations *t = katalog();
    const bool secimde = !kosu()->aktif() && !m_secilenAyrim;
    const QString zaman = secimde || !m_provider ? m_zaman : m_provider->zaman();
    if (zaman == u"prateritum"_s)
        return t ? t->cardMg4Pt() : u"Mini Gramer: Verb Präteritum"_s;
    return t ? t->cardMg4Pr() : u"Mini Gramer: Verb Präsens"_s;
}

// Route argument and starts ----------------------------------------------------------------------

QCoro::Task<void> FiilCekimScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    m_argOkundu = true;
    if (const std::optional<MiniGramerHizliArgs> hizli = MiniGramerHizliArgs::from(arguments)) {
        m_zaman = hizli->zaman.value_or(u"prasent"_s);
        m_secilenAyrim.reset();
        Q_EMIT changed();
        co_return;
    }
    if (const std::optional<LernpfadMiniGramer4Args> args = LernpfadMiniGramer4Args::from(arguments)) {
        m_args = args;
        m_zaman = args->zaman;
        m_hedefEleman = args->hedefEleman;
        m_gecisYuzde = args->gecisYuzde;
        MgKosuAyari ayar;
        ayar.adimId = args->adimId;
        ayar.odevId = args->odevId;
        ayar.mod = args->mod;
        // A "toplam" goal without an answer target asks 20 answers.
        ayar.hedefSoru = args->odevHedefSoru.value_or(20);
        QPointer<FiilCekimProvider> p = m_provider;
        const LernpfadMiniGramer4Args kayit = *args;
        std::function<QCoro::Task<void>()> baslat = [p, kayit]() -> QCoro::Task<void> {
            const QString duzey = kayit.duzey.isEmpty() ? QStringLiteral("A1") : kayit.duzey;
            if (p)
                co_await p->oturumuBaslat(kayit.ayrim, kayit.zaman, duzey, kayit.havuzLimit);
        };
        co_await kosuyuBaslat(ayar, std::move(baslat));
        co_return;
    }
    m_zaman = u"prasent"_s;
    Q_EMIT changed();
}

void FiilCekimScreenController::_ayrimSecildi(const QString &ayrim)
{
    if (!m_provider)
        return;
    m_secilenAyrim = ayrim;
    Q_EMIT changed();
    const QString duzey = u"A1"_s;
    auto task = m_provider->oturumuBaslat(ayrim, m_zaman, duzey, 1000);
    Q_UNUSED(task);
}

void FiilCekimScreenController::_yenidenDene()
{
    if (!m_provider)
        return;
    const QString ayrim = m_args ? m_args->ayrim : m_secilenAyrim.value_or(fiil_ayrim::karisik);
    const QString zaman = m_args ? m_args->zaman : m_zaman;
    const QString duzey = m_args && !m_args->duzey.isEmpty() ? m_args->duzey : u"A1"_s;
    const int limit = m_args ? m_args->havuzLimit : 1000;
    auto task = m_provider->oturumuBaslat(ayrim, zaman, duzey, limit);
    Q_UNUSED(task);
}

void FiilCekimScreenController::_ayarlarAc()
{
    auto task = ayarlariGoster(false);
    Q_UNUSED(task);
}

void FiilCekimScreenController::_gecmisiAc()
{
    if (m_provider)
        gecmisiGoster(m_provider->ddCevapGecmisi());
}

// Goals ------------------------------------------------------------------------------------------

QStringList FiilCekimScreenController::_lpIzinliAyrimlar() const
{
    if (kosu()->aktif() && m_args && fiil_ayrim::siniflar().contains(m_args->ayrim))
        return {m_args->ayrim};
    return fiil_ayrim::siniflar();
}

QList<MgSinifDurumu> FiilCekimScreenController::siniflar() const
{
    const AppLocalizations *t = katalog();
    QList<MgSinifDurumu> liste;
    if (!m_provider)
        return liste;
    const QList<FiilCekim> havuz = m_provider->ddIzinliFiiller();
    for (const QString &sinif : _lpIzinliAyrimlar()) {
        MgSinifDurumu s;
        s.etiket = sinif == fiil_ayrim::trennbar ? (t ? t->mgTrennbar() : u"Ayrılabilir"_s)
                                                 : (t ? t->mgUntrennbar() : u"Ayrılamaz"_s);
        s.sayilan = m_provider->ayrimSayilanFiil(sinif);
        s.yuzde = m_provider->ayrimDogrulukYuzde(sinif);
        s.ogeSayisi = int(std::count_if(havuz.begin(), havuz.end(), [&](const FiilCekim &f) { return f.sinif() == sinif; }));
        liste.append(s);
    }
    return liste;
}

bool FiilCekimScreenController::kriterHedefte() const
{
    return m_provider && sinifHedefi().tamam(siniflar(), !m_provider->ddIzinliFiiller().isEmpty());
}

int FiilCekimScreenController::_lpSayilan() const
{
    if (!m_provider)
        return 0;
    if (!kosu()->aktif())
        return m_provider->ddSayilanFiil();
    return kosu()->deger(m_provider->soruSayisi(), sinifHedefi().sayilan(siniflar()));
}

int FiilCekimScreenController::_lpHedefEleman() const
{
    if (!kosu()->aktif())
        return 100;
    return kosu()->hedef(sinifHedefi().boyut(siniflar()));
}

bool FiilCekimScreenController::_lpHedefteMi() const
{
    return kosu()->hedefte(m_provider ? m_provider->soruSayisi() : 0, kriterHedefte());
}

QString FiilCekimScreenController::hedefEtiketi() const
{
    const AppLocalizations *t = katalog();
    if (!kosu()->aktif()) {
        if (m_provider && m_provider->aktifFiil()) {
            if (const std::optional<int> yuzde = m_provider->fiilDogrulukYuzde(m_provider->aktifFiil()->anahtar()))
                return m_provider->aktifFiil()->kelime + u" · %"_s + QString::number(*yuzde);
        }
        const QString ayrim = m_secilenAyrim.value_or(QString());
        if (ayrim == fiil_ayrim::untrennbar)
            return t ? t->mgAyrimLegendUntrennbar() : u"Ayrılamayan fiiller"_s;
        if (ayrim == fiil_ayrim::trennbar)
            return t ? t->mgAyrimLegendTrennbar() : u"Ayrılabilir fiiller"_s;
        if (ayrim == fiil_ayrim::karisik)
            return t ? t->mgAyrimKarisik() : u"Karışık"_s;
        return QString();
    }
    const int sayilan = _lpSayilan();
    const int hedef = _lpHedefEleman();
    if (kosu()->toplamMi())
        return hedefMetni(sayilan, hedef);
    return t ? t->mgKelimeIlerleme(sayilan, hedef) : u"%1/%2 kelime"_s.arg(sayilan).arg(hedef);
}

void FiilCekimScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    const FiilCekimSoru &soru = *m_provider->soru();
    soruyuOkut(soru.fiil.anahtar() + u':' + QString::number(soru.kisiIndex) + u'#'
                   + QString::number(m_provider->soruSayisi()),
               soru.fiil.kelime);
}

// Answers ----------------------------------------------------------------------------------------

void FiilCekimScreenController::_cevapla(int index)
{
    auto task = cevapla(index);
    Q_UNUSED(task);
}

QCoro::Task<void> FiilCekimScreenController::cevapla(int index)
{
    if (!m_provider || mesgul() || !m_provider->soru() || m_provider->cevaplandi())
        co_return;
    QPointer<FiilCekimProvider> provider = m_provider;
    provider->cevapVer(index);
    if (!provider->cevaplandi() || !provider->soru())
        co_return;

    const FiilCekimSoru soru = *provider->soru();
    const QString dogruForm = soru.secenekler.at(soru.dogruIndex);
    MgCevapAkisi adimlar;
    adimlar.sonucGirdisi = [provider, soru, dogruForm, index]() {
        MgSonucGirdisi g;
        if (!provider)
            return g;
        const MiniGramerCekimStat hucre = provider->cekimStat(soru.fiil.anahtar(), soru.kisiIndex);
        const AppLocalizations *t = katalog();
        g.dogru = provider->sonDogru();
        g.bonus = provider->sonBonus();
        g.soruMetni = kisiEtiketleri().at(soru.kisiIndex);
        g.dogruForm = dogruForm;
        g.verilenForm = soru.secenekler.value(index);
        g.hucreYuzde = hucre.dogrulukYuzde();
        g.hucreSoru = hucre.soruToplam;
        g.oturumYuzde = provider->oturumDogruluk();
        g.butonMetni = t ? t->lpContinue() : u"Devam"_s;
        return g;
    };
    QPointer<FiilCekimScreenController> guard(this);
    adimlar.kriterDegeri = [guard]() { return guard ? guard->sinifHedefi().sayilan(guard->siniflar()) : 0; };
    adimlar.kriterHedefi = [guard]() { return guard ? guard->sinifHedefi().boyut(guard->siniflar()) : 0; };
    adimlar.kriterHedefte = [guard]() { return guard && guard->kriterHedefte(); };
    co_await cevapSonrasi(adimlar, provider->sonDogru(), dogruForm);
}

// Statistics -------------------------------------------------------------------------------------

QuizStatsData FiilCekimScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *t = katalog();
    d.title = _baslik();
    if (!m_provider)
        return d;
    const FiilCekimProvider &p = *m_provider;
    d.sessionTotal = p.soruSayisi();
    d.sessionCorrect = p.dogruSayisi();
    d.sessionWrong = p.yanlisSayisi();
    d.sessionAccuracy = p.soruSayisi() == 0 ? 0 : p.oturumDogruluk() / 100.0;
    const std::optional<int> kume = p.ddKumeDogrulukYuzde();
    d.overallAccuracy = d.criteriaAccuracy = kume.value_or(0) / 100.0;
    d.averageScore = kume.value_or(0) / 10.0;
    const QList<FiilCekim> havuz = p.ddIzinliFiiller();
    d.poolSize = int(havuz.size());
    d.answeredCount = int(std::count_if(havuz.begin(), havuz.end(),
                                        [&p](const FiilCekim &f) { return p.fiilSoruToplami(f.anahtar()) > 0; }));
    d.currentReason = kelimeNedeni(p.sonNeden());
    d.levelLabels = {t ? t->mgHavuz() : u"Havuz"_s};
    sinifHedefiYaz(d, sinifHedefi(), siniflar(), true, kosu()->deger(p.soruSayisi(), 0), kosu()->hedef(0));
    return d;
}
