/*
 * Connects the forms drill to its screen, as free practice or as a guided run with a goal.
 * _lernpfadArgsIsle reads the route argument, makes a provider if none was set, and starts the
 * session directly or through the shared run. Answers go through cevapla to the base class's flow,
 * which gets the goal as three callables. The goal line and the statistics are worked out from the
 * provider's current counts.
 */
#include "features/mini_gramer_9/presentation/screens/modal_cekim_screen.h"

#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "features/mini_gramer_9/domain/providers/modal_cekim_provider.h"
#include "l10n/app_localizations.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/yuzde_metni.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ModalCekimScreenController::ModalCekimScreenController(ModalCekimProvider *provider, PopupHost *host,
                                                       MgAyarlar *ayarlar, QObject *parent)
    : MgEkranTabani(host, ayarlar, provider == nullptr, u"[ModalCekim] "_s, parent)
    , m_provider(provider)
{
    bagla();
}

void ModalCekimScreenController::setProvider(ModalCekimProvider *provider)
{
    if (m_provider == provider)
        return;
    // Without this the former provider's signals would still reach the screen. The new pointer is
    // stored before bagla, which reads it.
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    bagla();
    Q_EMIT providerChanged();
    Q_EMIT changed();
}

void ModalCekimScreenController::bagla()
{
    saglayiciBagla(m_provider.data(), mgStandartSaglayici(m_provider.data(), &ModalCekimProvider::soruSayisi));
}

QString ModalCekimScreenController::sayfa() const
{
    // The base class's shared pages take precedence; the question page shows only when it names
    // none.
    return ortakSayfa().value_or(u"soru"_s);
}

// Route argument ---------------------------------------------------------------------------------

QCoro::Task<void> ModalCekimScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    // Opened without its route's state holder: one of its own, for the life of the screen.
    if (!m_provider)
        setProvider(new ModalCekimProvider(nullptr, this));
    const std::optional<LernpfadMiniGramer9Args> args = LernpfadMiniGramer9Args::from(arguments);
    // Without a valid argument this is free practice: m_rehberli is not set here, and the session
    // starts outside a run.
    if (!args) {
        if (m_provider)
            co_await m_provider->oturumuBaslat();
        co_return;
    }
    m_rehberli = true;
    m_elemanMinDogru = args->elemanMinDogru;
    m_gecisYuzde = args->gecisYuzde;
    MgKosuAyari ayar;
    ayar.adimId = args->adimId;
    ayar.odevId = args->odevId;
    // The start step holds a guarded pointer, so it does nothing if the provider is gone by the
    // time the run calls it.
    QPointer<ModalCekimProvider> p = m_provider;
    std::function<QCoro::Task<void>()> baslat = [p]() -> QCoro::Task<void> {
        if (p)
            co_await p->oturumuBaslat();
    };
    co_await kosuyuBaslat(ayar, std::move(baslat));
}

// Title, strip and goal --------------------------------------------------------------------------

QString ModalCekimScreenController::baslik() const
{
    return KatalogMetni{u"cardMg9"_s, u"Modalverben"_s}(katalog());
}

int ModalCekimScreenController::_lpDogruToplam() const
{
    if (!m_provider || m_elemanMinDogru <= 0)
        return 0;
    // Right answers are summed without a cap per verb. With 3 wanted from each of six verbs the
    // target is 18, and 18 right answers on one verb alone fill the sum, yet _lpHedefteMi still
    // says no.
    int toplam = 0;
    for (const MiniGramerFiil &fiil : m_provider->havuz())
        toplam += m_provider->fiilDogruSayisi(fiil.mastar);
    return toplam;
}

int ModalCekimScreenController::_lpHedefDogru() const
{
    if (!m_rehberli || !m_provider)
        return 0;
    return m_elemanMinDogru * int(m_provider->havuz().size());
}

bool ModalCekimScreenController::_lpHedefteMi() const
{
    if (!m_rehberli || !m_provider)
        return false;
    // Each verb has to meet both limits by itself. With the defaults of 3 and 75, three right of
    // four passes, while three right of five is 60 percent and fails. A verb without an accuracy
    // counts as 0.
    const QList<MiniGramerFiil> &havuz = m_provider->havuz();
    return std::all_of(havuz.begin(), havuz.end(), [this](const MiniGramerFiil &fiil) {
        return m_provider->fiilDogruSayisi(fiil.mastar) >= m_elemanMinDogru
               && m_provider->fiilDogrulukYuzde(fiil.mastar).value_or(0) >= m_gecisYuzde;
    });
}

QString ModalCekimScreenController::hedefEtiketi() const
{
    // A run shows its goal; otherwise the line shows the current verb with its accuracy, and the
    // plain title while there is no question or the verb has no accuracy yet.
    if (kosu()->aktif())
        return hedefMetni(_lpDogruToplam(), _lpHedefDogru());
    if (m_provider && m_provider->soru()) {
        const QString mastar = m_provider->soru()->fiil.mastar;
        if (const std::optional<int> yuzde = m_provider->fiilDogrulukYuzde(mastar))
            return mastar + u" · "_s + yuzde::metin(*yuzde, katalog());
    }
    return baslik();
}

void ModalCekimScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    const MiniGramerSoru &soru = *m_provider->soru();
    // One reading per question built: an answer (or any other change) does not read it again.
    soruyuOkut(QString::number(m_provider->soruKimligi()), soru.fiil.mastar);
}

// Answers ----------------------------------------------------------------------------------------

void ModalCekimScreenController::_cevapla(int index)
{
    // A QCoro task starts at once and runs on when its handle is dropped, so QML need not wait for
    // it.
    auto task = cevapla(index);
    Q_UNUSED(task);
}

QCoro::Task<void> ModalCekimScreenController::cevapla(int index)
{
    MgCevapAkisi adimlar;
    // Passed as callables and not as numbers, so the flow gets the counts as they stand at the
    // moment it asks.
    adimlar.kriterDegeri = [this]() { return _lpDogruToplam(); };
    adimlar.kriterHedefi = [this]() { return _lpHedefDogru(); };
    adimlar.kriterHedefte = [this]() { return _lpHedefteMi(); };
    return fiilCevabi(m_provider.data(), index, std::move(adimlar));
}

// Sheets -----------------------------------------------------------------------------------------


QuizStatsData ModalCekimScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    d.title = baslik();
    if (!m_provider)
        return d;
    const ModalCekimProvider &p = *m_provider;
    oturumuKoy(d, p);
    // The provider gives whole percents and the sheet gets a fraction: 85 becomes 0.85. Nothing
    // asked yet gives 0.
    dogrulukKoy(d, p.ddKumeDogrulukYuzde().value_or(0) / 100.0);
    havuzuKoy(d, p.havuz(), [&p](const MiniGramerFiil &f) { return p.fiilSoruToplami(f.mastar) > 0; });
    d.levelLabels = {baslik()};
    return d;
}
