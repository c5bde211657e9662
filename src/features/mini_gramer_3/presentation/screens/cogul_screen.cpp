#include "features/mini_gramer_3/presentation/screens/cogul_screen.h"

#include "core/services/popup_host.h"
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"
#include "l10n/app_localizations.h"
#include "shared/providers/app_shell.h"

#include <algorithm>

using namespace Qt::StringLiterals;

CogulScreenController::CogulScreenController(QObject *parent)
    : CogulScreenController(nullptr, nullptr, nullptr, parent)
{
}

CogulScreenController::CogulScreenController(CogulProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                             QObject *parent)
    : MgEkranTabani(host, ayarlar, provider == nullptr, u"[MiniGramer3] "_s, parent)
    , m_provider(standartSaglayiciKur(provider, &CogulProvider::soruSayisi, false))
{
}

CogulScreenController::~CogulScreenController() = default;

QString CogulScreenController::sayfa() const
{
    return ortakSayfa().value_or(u"soru"_s);
}

QString CogulScreenController::_baslik() const
{
    const AppLocalizations *t = katalog();
    return t ? t->cardMg3() : u"Mini Gramer: Plural"_s;
}

// Route argument ---------------------------------------------------------------------------------

QCoro::Task<void> CogulScreenController::oturumBaslat()
{
    QPointer<CogulProvider> p = m_provider;
    if (p)
        co_await p->oturumuBaslat(m_kelimeler, m_duzenler, m_duzey, m_limit);
}

QCoro::Task<void> CogulScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    if (const std::optional<LernpfadMiniGramer3Args> args = LernpfadMiniGramer3Args::from(arguments)) {
        m_kelimeler = args->kelimeler.isEmpty() ? std::nullopt : std::optional<QStringList>(args->kelimeler);
        m_duzenler = args->duzenler.isEmpty() ? std::nullopt : std::optional<QStringList>(args->duzenler);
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
        QPointer<CogulScreenController> guard(this);
        std::function<QCoro::Task<void>()> baslat = [guard]() -> QCoro::Task<void> {
            if (guard)
                co_await guard->oturumBaslat();
        };
        co_await kosuyuBaslat(ayar, std::move(baslat));
        co_return;
    }
    auto task = oturumBaslat();
    Q_UNUSED(task);
}

// Goals ------------------------------------------------------------------------------------------

QStringList CogulScreenController::_lpDuzenler() const
{
    QStringList liste;
    if (kosu()->aktif() && m_duzenler) {
        for (const QString &duzen : cogul_duzen::hepsi()) {
            if (m_duzenler->contains(duzen))
                liste.append(duzen);
        }
    }
    return liste.isEmpty() ? cogul_duzen::hepsi() : liste;
}

QList<MgSinifDurumu> CogulScreenController::siniflar() const
{
    const AppLocalizations *t = katalog();
    QList<MgSinifDurumu> liste;
    if (!m_provider)
        return liste;
    const QList<CogulKelime> izinli = m_provider->ddIzinliKelimeler();
    for (const QString &duzen : _lpDuzenler()) {
        MgSinifDurumu s;
        s.etiket = duzen == cogul_duzen::regelmaessig ? (t ? t->mgDuzenli() : u"Düzenli"_s)
                                                      : (t ? t->mgDuzensiz() : u"Düzensiz"_s);
        s.sayilan = m_provider->duzenSayilanKelime(duzen);
        s.yuzde = m_provider->duzenDogrulukYuzde(duzen);
        s.ogeSayisi = int(std::count_if(izinli.begin(), izinli.end(), [&](const CogulKelime &k) { return k.duzen == duzen; }));
        liste.append(s);
    }
    return liste;
}

bool CogulScreenController::kriterHedefte() const
{
    return m_provider && sinifHedefi().tamam(siniflar(), !m_provider->ddIzinliKelimeler().isEmpty());
}

int CogulScreenController::_lpSayilan() const
{
    if (!m_provider)
        return 0;
    if (!kosu()->aktif())
        return m_provider->ddSayilanKelime();
    return kosu()->deger(m_provider->soruSayisi(), sinifHedefi().sayilan(siniflar()));
}

int CogulScreenController::_lpHedefEleman() const
{
    if (!kosu()->aktif())
        return m_provider ? int(m_provider->ddIzinliKelimeler().size()) : 0;
    return kosu()->hedef(sinifHedefi().boyut(siniflar()));
}

bool CogulScreenController::_lpHedefteMi() const
{
    return kosu()->hedefte(m_provider ? m_provider->soruSayisi() : 0, kriterHedefte());
}

QString CogulScreenController::hedefEtiketi() const
{
    const AppLocalizations *t = katalog();
    const int sayilan = _lpSayilan();
    const int hedef = _lpHedefEleman();
    if (kosu()->toplamMi())
        return hedefMetni(sayilan, hedef);
    return t ? t->mgKelimeIlerleme(sayilan, hedef) : u"%1/%2 kelime"_s.arg(sayilan).arg(hedef);
}

void CogulScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    const CogulKelime &k = m_provider->soru()->kelime;
    soruyuOkut(k.anahtar() + u'#' + QString::number(m_provider->soruNumarasi()), k.gosterim());
}

// Answers ----------------------------------------------------------------------------------------

void CogulScreenController::_cevapla(const QString &text)
{
    auto task = cevapla(text);
    Q_UNUSED(task);
}

QCoro::Task<void> CogulScreenController::cevapla(QString text)
{
    if (!m_provider || mesgul() || !m_provider->soru() || m_provider->cevaplandi())
        co_return;
    QPointer<CogulProvider> provider = m_provider;
    provider->cevapVer(text);
    if (!provider->cevaplandi() || !provider->soru())
        co_return;

    const CogulKelime kelime = provider->soru()->kelime;
    MgCevapAkisi adimlar;
    adimlar.sonucGirdisi = [provider, kelime]() {
        MgSonucGirdisi g;
        if (!provider)
            return g;
        const MiniGramerCekimStat hucre = provider->kelimeStat(kelime.anahtar());
        const AppLocalizations *t = katalog();
        g.dogru = provider->sonDogru();
        g.bonus = provider->sonBonus();
        g.soruMetni = kelime.gosterim();
        g.dogruForm = u"die "_s + kelime.plural;
        g.verilenForm = provider->sonCevap();
        g.hucreYuzde = hucre.dogrulukYuzde();
        g.hucreSoru = hucre.soruToplam;
        g.oturumYuzde = provider->oturumDogruluk();
        g.butonMetni = t ? t->continueLabel() : u"Devam et"_s;
        g.benzerlik = provider->sonBenzerlik();
        if (kelime.duzensizMi())
            g.ipucu = t ? t->mg3DuzensizIpucu() : u"Düzensiz çoğul — özel halini ezberle"_s;
        g.hucreBasligi = t ? t->mgKelime() : u"Kelime"_s;
        return g;
    };
    QPointer<CogulScreenController> guard(this);
    adimlar.kriterDegeri = [guard]() { return guard ? guard->sinifHedefi().sayilan(guard->siniflar()) : 0; };
    adimlar.kriterHedefi = [guard]() { return guard ? guard->sinifHedefi().boyut(guard->siniflar()) : 0; };
    adimlar.kriterHedefte = [guard]() { return guard && guard->kriterHedefte(); };
    co_await cevapSonrasi(adimlar, provider->sonDogru(), kelime.plural);
}

void CogulScreenController::_yenidenDene()
{
    auto task = oturumBaslat();
    Q_UNUSED(task);
}

void CogulScreenController::_ayarlarAc()
{
    auto task = ayarlariGoster(false);
    Q_UNUSED(task);
}

void CogulScreenController::_gecmisiAc()
{
    if (m_provider)
        gecmisiGoster(m_provider->ddCevapGecmisi());
}

// Statistics -------------------------------------------------------------------------------------

QuizStatsData CogulScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *t = katalog();
    d.title = _baslik();
    if (!m_provider)
        return d;
    const CogulProvider &p = *m_provider;
    d.sessionTotal = p.soruSayisi();
    d.sessionCorrect = p.dogruSayisi();
    d.sessionWrong = p.yanlisSayisi();
    d.sessionAccuracy = p.soruSayisi() == 0 ? 0 : p.oturumDogruluk() / 100.0;
    const std::optional<int> kume = p.ddKumeDogrulukYuzde();
    d.overallAccuracy = d.criteriaAccuracy = kume.value_or(0) / 100.0;
    d.averageScore = kume.value_or(0) / 10.0;
    const QList<CogulKelime> izinli = p.ddIzinliKelimeler();
    d.poolSize = int(izinli.size());
    d.answeredCount = int(std::count_if(izinli.begin(), izinli.end(), [&p](const CogulKelime &k) {
        return p.kelimeStat(k.anahtar()).soruToplam > 0;
    }));
    d.currentReason = kelimeNedeni(p.sonNeden());
    d.levelLabels = {t ? t->mgHavuz() : u"Havuz"_s};
    sinifHedefiYaz(d, sinifHedefi(), siniflar(), false, kosu()->deger(p.soruSayisi(), 0),
                   kosu()->hedef(0));
    return d;
}
