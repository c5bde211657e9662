/*
 * Links the adjective drill's provider to its screen and keeps one choice that steers nearly
 * everything: whether a run's arguments are held. With them, the types, cases and pass marks come
 * from the run and its first type is chosen at once; without them, the wizard makes the choice and
 * fixed goals apply. Chosen and typed answers meet in one method, which hands the shared answer
 * flow functions for reading the run's progress. The provider is held by a guarded pointer and can
 * be null, so it is tested before use.
 */
#include "features/mini_gramer_2/presentation/screens/mini_gramer_sifat_screen.h"

#include "core/services/popup_host.h"
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"
#include "l10n/app_localizations.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/providers/app_shell.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace mini_gramer_sifatlar;

MiniGramerSifatScreenController::MiniGramerSifatScreenController(MiniGramerSifatProvider *provider, PopupHost *host,
                                                                 MgAyarlar *ayarlar, QObject *parent)
    : MgEkranTabani(host, ayarlar, provider == nullptr, u"[MiniGramer2] "_s, parent)
    , m_provider(standartSaglayiciKur(provider, &MiniGramerSifatProvider::cevapSayisi))
{
    setYazmaSecenegi(true);
}

QString MiniGramerSifatScreenController::sayfa() const
{
    return wizardliSayfa(tipSecili(), m_provider && m_provider->soruVar());
}

QString MiniGramerSifatScreenController::baslik() const
{
    const AppLocalizations *t = katalog();
    return t ? t->mgSifatBaslik() : u"Mini Gramer · Adjektive"_s;
}

bool MiniGramerSifatScreenController::tipSecili() const
{
    return m_provider && m_provider->aktifTip().has_value();
}

bool MiniGramerSifatScreenController::yeniSecimVar() const
{
    // A run's types are fixed by its arguments, so a new selection is offered in free practice
    // only; _yeniSecim keeps the same condition.
    return !m_args && tipSecili();
}

bool MiniGramerSifatScreenController::yazmaModu() const
{
    return yazmaModuAcik();
}

// Route argument ---------------------------------------------------------------------------------

QCoro::Task<void> MiniGramerSifatScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    const std::optional<LernpfadMiniGramer2Args> args = LernpfadMiniGramer2Args::from(arguments);
    if (!args) {
        // Free practice (the hub opens it without an argument): the wizard once the pool has loaded.
        if (m_provider) {
            // The load starts here and is not awaited, so this coroutine ends without waiting for
            // the pool.
            auto task = m_provider->oturumuBaslat();
            Q_UNUSED(task);
        }
        co_return;
    }
    // Stored before the first co_await, because the goal getters read it and must already count
    // for the run while the session is loading.
    m_args = *args;
    MgKosuAyari ayar;
    ayar.adimId = args->adimId;
    ayar.odevId = args->odevId;
    ayar.mod = args->mod;
    ayar.hedefSoru = args->odevHedefSoru;
    QPointer<MiniGramerSifatProvider> p = m_provider;
    const QStringList tipler = args->tipler;
    const QStringList haller = args->haller;
    // The start step holds a guarded pointer and its own copies of the lists, not the screen, so
    // it does nothing if the provider has gone by the time it runs.
    std::function<QCoro::Task<void>()> baslat = [p, tipler, haller]() -> QCoro::Task<void> {
        if (p)
            co_await p->oturumuBaslat(tipler, haller);
    };
    // The screen can be destroyed while the start is awaited; the guard is checked before any
    // member is touched again.
    QPointer<MiniGramerSifatScreenController> guard(this);
    co_await kosuyuBaslat(ayar, std::move(baslat));
    if (!guard || !m_provider)
        co_return;
    // A run starts at once with its first allowed type, never with the wizard.
    if (!m_provider->aktifTip() && !m_provider->ddIzinliTipler().isEmpty())
        m_provider->tipSec(tipAdi(m_provider->ddIzinliTipler().first()));
}

// Goals ------------------------------------------------------------------------------------------

int MiniGramerSifatScreenController::_lpDogruToplam() const
{
    if (!m_args)
        return 0;
    // Hands the run both counts, the answers given and the right answers capped per cell, and lets
    // it pick the one its goal uses.
    return kosu()->deger(m_provider ? m_provider->cevapSayisi() : 0,
                         m_provider ? m_provider->hedefIlerleme(m_args->gecisDogru) : 0);
}

int MiniGramerSifatScreenController::_lpHedefDogru() const
{
    if (!m_args)
        return 0;
    // An empty list stands for all, hence 3 types or 4 cases; the last factor 4 is the genders,
    // plural included. One type, two cases and 5 right answers per cell give 1 × 2 × 4 × 5 = 40.
    // The product matches the allowed cells only if each list names known entries once.
    const int tipSayisi = m_args->tipler.isEmpty() ? 3 : int(m_args->tipler.size());
    const int halSayisi = m_args->haller.isEmpty() ? 4 : int(m_args->haller.size());
    return kosu()->hedef(tipSayisi * halSayisi * 4 * m_args->gecisDogru);
}

bool MiniGramerSifatScreenController::_lpHedefteMi() const
{
    if (!m_args)
        return false;
    // The cell criterion needs accuracy as well as right answers in every allowed cell, so a full
    // progress count alone does not meet it.
    return kosu()->hedefte(m_provider ? m_provider->cevapSayisi() : 0,
                           m_provider && m_provider->hucreKumesiHedefteMi(m_args->gecisDogru, m_args->gecisYuzde));
}

QString MiniGramerSifatScreenController::hedefEtiketi() const
{
    if (!m_provider)
        return {};
    if (!m_args)
        return hedefMetni(m_provider->hedefIlerleme(10), m_provider->izinliHucreSayisi() * 10);
    QString metin = hedefMetni(_lpDogruToplam(), _lpHedefDogru());
    if (kosu()->toplamMi())
        return metin;
    // A weakest cell at 100 percent is left out, as nothing lags behind. In the fallback text the
    // first percent sign stays, so an accuracy of 75 reads %75.
    if (const auto zayif = m_provider->enZayifHucre(); zayif && zayif->second < 100) {
        const AppLocalizations *t = katalog();
        metin += u" · "_s
                 + (t ? t->mgEnZayifHucre(zayif->first, zayif->second)
                      : u"en zayıf: %1 · %%2"_s.arg(zayif->first).arg(zayif->second));
    }
    return metin;
}

// Question and answers ---------------------------------------------------------------------------

void MiniGramerSifatScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    const MiniGramerSifatSoru &soru = *m_provider->soru();
    // The question number in the key tells two questions apart even when the same frame and
    // adjective are drawn again.
    soruyuOkut(QString::number(m_provider->soruNo()) + u'#' + soru.kalip + u'#' + soru.sifat.kelime, soru.ttsMetni());
}

void MiniGramerSifatScreenController::_cevapla(int index)
{
    auto task = cevapla(index, QString());
    Q_UNUSED(task);
}

void MiniGramerSifatScreenController::_cevaplaYazma(const QString &text)
{
    auto task = cevapla(std::nullopt, text);
    Q_UNUSED(task);
}

QCoro::Task<void> MiniGramerSifatScreenController::cevapla(std::optional<int> index, QString text)
{
    // The progress goes over as functions, not numbers, so the flow gets the values of the moment
    // it asks, including after the answer has been counted.
    QPointer<MiniGramerSifatProvider> provider = m_provider;
    MgCevapAkisi adimlar;
    adimlar.kriterDegeri = [provider, this]() {
        return provider && m_args ? provider->hedefIlerleme(m_args->gecisDogru) : 0;
    };
    // The same product as in _lpHedefDogru, but without passing through the run's own goal; a
    // change to the cell count must be made in both places.
    adimlar.kriterHedefi = [this]() {
        if (!m_args)
            return 0;
        return (m_args->tipler.isEmpty() ? 3 : int(m_args->tipler.size()))
               * (m_args->haller.isEmpty() ? 4 : int(m_args->haller.size())) * 4 * m_args->gecisDogru;
    };
    adimlar.kriterHedefte = [provider, this]() {
        return provider && m_args && provider->hucreKumesiHedefteMi(m_args->gecisDogru, m_args->gecisYuzde);
    };
    return cekimCevabi(m_provider.data(), index, text, std::move(adimlar));
}

void MiniGramerSifatScreenController::wizardBasla(const QStringList &tipler, const QStringList &haller)
{
    if (!m_provider)
        return;
    // The cases must be set first: choosing the types also builds the first question, which would
    // otherwise be drawn from the old cases.
    m_provider->halKumesiGuncelle(mini_gramer_sifatlar::halKumesi(haller));
    m_provider->tipKumesiSec(tipler);
}

void MiniGramerSifatScreenController::_yenidenDene()
{
    if (!m_provider)
        return;
    std::optional<QStringList> tipler;
    std::optional<QStringList> haller;
    if (m_args) {
        tipler = m_args->tipler;
        haller = m_args->haller;
    }
    auto task = m_provider->oturumuBaslat(tipler, haller);
    Q_UNUSED(task);
}

void MiniGramerSifatScreenController::_yeniSecim()
{
    if (m_provider && !m_args)
        m_provider->oturumuBitir();
}


// Statistics -------------------------------------------------------------------------------------

QuizStatsData MiniGramerSifatScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    d.title = baslik();
    if (!m_provider || !m_provider->aktifTip())
        return d;
    const MiniGramerSifatProvider &p = *m_provider;
    const MiniGramerSifatTipi tip = *p.aktifTip();
    oturumuKoy(d, p);
    // The sheet takes a fraction, so 75 percent becomes 0.75 and a type not yet asked becomes 0.
    dogrulukKoy(d, p.tipDogrulukYuzde(tip).value_or(0) / 100.0);
    const QList<MiniGramerSifatHucre> hucreler = p.seciliTipHucreleri();
    havuzuKoy(d, hucreler,
              [&p](const MiniGramerSifatHucre &h) { return p.hucreStat(h.anahtar()).soruToplam > 0; });
    d.levelLabels = {artikelGrubu(tip)};

    const int hedef = gecisDogru();
    const int yuzdeSiniri = gecisYuzde();
    QList<QuizHucreSatiri> satirlar;
    for (const MiniGramerSifatHucre &h : hucreler) {
        const MiniGramerCekimStat s = p.hucreStat(h.anahtar());
        satirlar.append(mgHucreSatiri(h.kisaEtiket(), s.soruDogru, hedef, s.dogrulukYuzde().value_or(0), s.soruToplam,
                                      yuzdeSiniri));
    }
    d.cells = satirlar;

    // The rows above cover the current type, while this goal spans all allowed cells: 48 cells at
    // 10 give 480. Progress is capped per cell, so 14 right answers in one cell add only 10.
    const int G = hedef * p.izinliHucreSayisi();
    const int g = p.hedefIlerleme(hedef);
    if (m_args && kosu()->toplamMi())
        uzmanlasmaKoy(d, _lpDogruToplam(), _lpHedefDogru());
    else
        uzmanlasmaKoy(d, g, G);
    // Free practice names the ring after the cells worked.
    if (!m_args)
        hucreKapsamasiKoy(d);
    return d;
}
