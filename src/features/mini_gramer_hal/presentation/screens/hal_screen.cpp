/*
 * Connects one drill's provider to the guided exercise screen: it finds the provider, registers
 * how a session starts and when its goal is met, and turns the route argument into a recorded run
 * or free practice. A tap goes through _cevapla to cevapla, which lets the provider judge it,
 * reads the cell and session figures back and passes them to secimSonrasi. A record overwrites
 * m_hedefEleman and m_gecisYuzde, which the goal check reads. The subclasses differ only in the
 * case they pass on.
 */
#include "features/mini_gramer_hal/presentation/screens/hal_screen.h"

#include "shared/domain/lernpfad_args.h"
#include "features/mini_gramer_hal/domain/providers/hal_provider.h"
#include "l10n/app_localizations.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/providers/app_shell.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Looks the drill up by its concrete type, since the three share one base. Without an AppShell the
// result is null, which the methods using m_provider have to expect.
HalProvider *uygulamaninDrili(HalTuru hal)
{
    AppShell *shell = AppShell::instance();
    if (!shell)
        return nullptr;
    switch (hal) {
    case HalTuru::akkusativ: return shell->holder<AkkusativProvider>();
    case HalTuru::dativ: return shell->holder<DativProvider>();
    case HalTuru::genitiv: return shell->holder<GenitivProvider>();
    }
    return nullptr;
}

} // namespace

HalScreenController::HalScreenController(HalTuru hal, HalProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                         QObject *parent)
    : MgRehberliEkran(host, ayarlar, provider == nullptr, HalTanimi::of(hal).etiket, HalTanimi::of(hal).varsayilanDuzey,
                      parent)
    , m_hal(hal)
    , m_provider(provider ? provider : uygulamaninDrili(hal))
{
    saglayiciBagla(m_provider.data(), mgStandartSaglayici(m_provider.data(), &HalProvider::soruSayisi));
    // The callbacks hold a QPointer, which turns null when the provider is destroyed; a start then
    // does nothing and the learnt count reads 0.
    QPointer<HalProvider> p = m_provider;
    setBaslatici([p](QString duzey) -> QCoro::Task<void> {
        if (p)
            co_await p->oturumuBaslat(duzey);
    });
    // Functions rather than values, because kayitIsle changes the goals after construction and the
    // criterion has to follow them.
    setKriter({[p] { return p ? p->ddSayilanNomen() : 0; }, [this] { return m_hedefEleman; },
               [this] { return kriterHedefte(); }});
}

QString HalScreenController::sayfa() const
{
    return ortakSayfa().value_or(u"soru"_s);
}

QString HalScreenController::baslik() const
{
    const HalTanimi &t = HalTanimi::of(m_hal);
    return KatalogMetni{t.baslikAnahtari, t.baslikYedek}(katalog());
}

// Route argument ---------------------------------------------------------------------------------

template<typename Kayit>
QCoro::Task<void> HalScreenController::kayitIsle(const Kayit &kayit)
{
    // Set before the start is awaited, so the session is measured against the record's goals from
    // its beginning.
    m_hedefEleman = kayit.hedefEleman;
    m_gecisYuzde = kayit.gecisYuzde;
    co_await kayittanBaslat(kosuAyari(kayit), kayit.duzey);
}

QCoro::Task<void> HalScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    // Only the drill's own record makes a run; anything else (the hub's quick start too) is free.
    switch (m_hal) {
    case HalTuru::akkusativ:
        if (const auto kayit = LernpfadMiniGramer7Args::from(arguments)) {
            co_await kayitIsle(*kayit);
            co_return;
        }
        break;
    case HalTuru::dativ:
        if (const auto kayit = LernpfadMiniGramer12Args::from(arguments)) {
            co_await kayitIsle(*kayit);
            co_return;
        }
        break;
    case HalTuru::genitiv:
        if (const auto kayit = LernpfadMiniGramer13Args::from(arguments)) {
            co_await kayitIsle(*kayit);
            co_return;
        }
        break;
    }
    // Reached when the argument gave no record for this drill. The co_return in each branch above
    // keeps a recorded run from being followed by a free one.
    serbestBaslat();
}

// Goals ------------------------------------------------------------------------------------------

bool HalScreenController::kriterHedefte() const
{
    // An empty pool is never at its goal, even if a record sets both limits to 0.
    if (!m_provider || m_provider->ddHavuz().isEmpty())
        return false;
    // Both limits must hold: with the defaults, 60 learnt nouns at 79 % are not enough. A pool
    // without answers counts as 0 %.
    return m_provider->ddSayilanNomen() >= m_hedefEleman
           && m_provider->ddKumeDogrulukYuzde().value_or(0) >= m_gecisYuzde;
}

void HalScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    const HalSoru &soru = *m_provider->soru();
    // The key joins noun, layer and question count, for example "belirli:der hund#3", so the same
    // noun and layer at a later count gives a different key.
    soruyuOkut(soru.kimlik() + u'#' + QString::number(m_provider->soruSayisi()), soru.ttsMetni());
}

// Answers ----------------------------------------------------------------------------------------

void HalScreenController::_cevapla(int index)
{
    // Lets QML start the coroutine without awaiting it. A QCoro task runs as soon as it is called,
    // and dropping the task object does not cancel it.
    auto task = cevapla(index);
    Q_UNUSED(task);
}

QCoro::Task<void> HalScreenController::cevapla(int index)
{
    if (!m_provider || mesgul() || !m_provider->soru() || m_provider->cevaplandi())
        co_return;
    m_provider->cevapVer(index);
    // The provider refuses an index outside the options; there is then no result to show.
    if (!m_provider->cevaplandi() || !m_provider->soru())
        co_return;

    const HalProvider &p = *m_provider;
    const HalSoru &soru = *p.soru();
    // Read after cevapVer, so that the result describes the state following this answer.
    const MiniGramerCekimStat hucre = p.nomenStat(soru.nomen.anahtar(), soru.katman);
    const AppLocalizations *t = katalog();
    MgSonucGirdisi girdi;
    girdi.dogru = p.sonDogru();
    girdi.bonus = p.sonBonus();
    girdi.soruMetni = soru.nomTaraf();
    girdi.dogruForm = soru.dogruCevap();
    girdi.verilenForm = soru.secenekler.value(index);
    girdi.hucreYuzde = hucre.dogrulukYuzde();
    girdi.hucreSoru = hucre.soruToplam;
    girdi.oturumYuzde = p.ddOturumDogruluk();
    girdi.butonMetni = t ? t->continueLabel() : u"Devam et"_s;
    // A local copy, because soru refers into the provider, whose question may be replaced while
    // the await below is pending.
    const QString dogruForm = soru.dogruCevap();
    co_await secimSonrasi(girdi, dogruForm);
}


// Statistics -------------------------------------------------------------------------------------

QuizStatsData HalScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    d.title = baslik();
    if (!m_provider)
        return d;
    const HalProvider &p = *m_provider;
    oturumuKoy(d, p);
    // A noun counts as asked as soon as one of its three layers has been.
    havuzuKoy(d, p.ddHavuz(), [&p](const HalNomen &n) { return p.nomenSoruToplami(n.anahtar()) > 0; });
    d.levelLabels = {duzey()};
    // The inner call runs first and its result feeds the accuracy step.
    dogrulukKoy(d, uzmanlasmaKoy(d, _lpSayilan(), _lpHedef()));
    return d;
}

// The three drills -------------------------------------------------------------------------------

AkkusativScreenController::AkkusativScreenController(HalProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                                     QObject *parent)
    : HalScreenController(HalTuru::akkusativ, provider, host, ayarlar, parent)
{
}

DativScreenController::DativScreenController(HalProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                             QObject *parent)
    : HalScreenController(HalTuru::dativ, provider, host, ayarlar, parent)
{
}

GenitivScreenController::GenitivScreenController(HalProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                                 QObject *parent)
    : HalScreenController(HalTuru::genitiv, provider, host, ayarlar, parent)
{
}
