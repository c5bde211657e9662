/*
 * Connects the possessive drill's state holder to the shared exercise frame, as free practice or
 * as a run with a goal. The route's arguments decide which: with valid ones the start is handed to
 * the frame along with the step and homework ids, otherwise the session starts directly. An answer
 * goes through the frame's soruCevabi, which gets the drill's own parts as functions: giving the
 * answer, the right form, the result sheet's texts and the goal values. Label, goal and statistics
 * are computed from the state holder's cells at each call, so no second count is kept here.
 */
#include "features/mini_gramer_11/presentation/screens/possesiv_screen.h"

#include "core/services/popup_host.h"
#include "features/mini_gramer_11/domain/providers/possesiv_provider.h"
#include "l10n/app_localizations.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/presentation/yuzde_metni.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using possesiv::possesivKisiler;

PossesivScreenController::PossesivScreenController(PossesivProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                                   bool tts, QObject *parent)
    : MgEkranTabani(host, ayarlar, tts, u"[Possesiv] "_s, parent)
{
    setProvider(provider);
}

void PossesivScreenController::setProvider(PossesivProvider *provider)
{
    // Null and the holder already set are ignored, so a repeated assignment does not connect the
    // same holder twice.
    if (!provider || m_provider == provider)
        return;
    m_provider = provider;
    saglayiciBagla(provider, mgStandartSaglayici(provider, &PossesivProvider::soruSayisi));
    Q_EMIT changed();
}

QString PossesivScreenController::sayfa() const
{
    return ortakSayfa().value_or(u"soru"_s);
}

QString PossesivScreenController::baslik() const
{
    const AppLocalizations *t = katalog();
    return t ? t->cardMg11() : u"Possesiv"_s;
}

QCoro::Task<void> PossesivScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    const std::optional<LernpfadMiniGramer11Args> args = LernpfadMiniGramer11Args::from(arguments);
    QPointer<PossesivProvider> p = m_provider;
    if (!args) {
        if (p)
            co_await p->oturumuBaslat();
        co_return;
    }
    m_args = *args;
    MgKosuAyari ayar;
    ayar.adimId = args->adimId;
    ayar.odevId = args->odevId;
    // The start may run later than this call; the guarded pointer makes it do nothing if the state
    // holder has gone by then.
    std::function<QCoro::Task<void>()> baslat = [p]() -> QCoro::Task<void> {
        if (p)
            co_await p->oturumuBaslat();
    };
    co_await kosuyuBaslat(ayar, std::move(baslat));
}

// Goals ------------------------------------------------------------------------------------------

int PossesivScreenController::_lpDogruToplam() const
{
    int toplam = 0;
    if (m_provider)
        for (const PossesivKisi &k : possesivKisiler())
            toplam += m_provider->kisiDogruSayisi(k.id);
    return toplam;
}

int PossesivScreenController::_lpHedef() const
{
    // Without arguments 3 right answers per person are assumed, which gives 3 × 8 = 24.
    return (m_args ? m_args->elemanMinDogru : 3) * int(possesivKisiler().size());
}

bool PossesivScreenController::_lpHedefteMi() const
{
    if (!m_args || !m_provider)
        return false;
    // The goal is tested person by person, not on the total: with a minimum of 3, 24 right answers
    // on one person equal _lpHedef but leave the other seven short.
    return std::all_of(possesivKisiler().begin(), possesivKisiler().end(), [this](const PossesivKisi &k) {
        return m_provider->kisiDogruSayisi(k.id) >= m_args->elemanMinDogru
               && m_provider->kisiDogrulukYuzde(k.id).value_or(0) >= m_args->gecisYuzde;
    });
}

QString PossesivScreenController::hedefEtiketi() const
{
    // A run with a goal shows its progress; free practice shows the mean accuracy, and the plain
    // title until a first answer exists.
    if (kosu()->aktif())
        return hedefMetni(_lpDogruToplam(), _lpHedef());
    if (m_provider)
        if (const std::optional<int> yuzde = m_provider->ddKumeDogrulukYuzde())
            return u"Possesiv · "_s + yuzde::metin(*yuzde, katalog());
    return baslik();
}

// Question and answers ---------------------------------------------------------------------------

void PossesivScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    // The number goes with the text because two different questions can sound the same: sie and
    // sie (Pl.) are both read as "sie".
    soruyuOkut(QString::number(m_provider->soruNo()), m_provider->soru()->ttsMetni());
}

void PossesivScreenController::_cevapla(int index)
{
    // QML cannot await the task. A QCoro coroutine starts at once and runs on when its task object
    // is dropped, so the result can be ignored.
    auto task = cevapla(index);
    Q_UNUSED(task);
}

QCoro::Task<void> PossesivScreenController::cevapla(int index)
{
    MgCevapAkisi adimlar;
    adimlar.kriterDegeri = [this] { return _lpDogruToplam(); };
    adimlar.kriterHedefi = [this] { return _lpHedef(); };
    adimlar.kriterHedefte = [this] { return _lpHedefteMi(); };
    return soruCevabi(
        m_provider.data(), [p = m_provider.data(), index] { p->cevapVer(index); },
        [](const PossesivSoru &soru) { return soru.kisi.kok; },
        [index](PossesivProvider &p, const PossesivSoru &soru, MgSonucGirdisi &g) {
            const MiniGramerCekimStat hucre = p.kisiStat(soru.kisi.id);
            g.soruMetni = soru.kisi.etiket;
            g.dogruForm = soru.kisi.kok;
            // A negative index stands for no choice and leaves the given form empty; value() also
            // gives an empty text for an index past the end.
            g.verilenForm = index >= 0 ? soru.secenekler.value(index) : QString();
            g.hucreYuzde = hucre.dogrulukYuzde();
            g.hucreSoru = hucre.soruToplam;
        },
        std::move(adimlar));
}


QuizStatsData PossesivScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    d.title = baslik();
    if (!m_provider)
        return d;
    const PossesivProvider &p = *m_provider;
    oturumuKoy(d, p);
    // The statistics take a fraction, so 72 percent becomes 0.72; without any answer it is 0.
    dogrulukKoy(d, p.ddKumeDogrulukYuzde().value_or(0) / 100.0);
    // A person counts as practised from its first stored question, right or wrong.
    havuzuKoy(d, possesivKisiler(), [&p](const PossesivKisi &k) { return p.kisiSoruToplami(k.id) > 0; });
    d.levelLabels = {d.title};
    return d;
}
