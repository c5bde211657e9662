/*
 * Connects the comparison drill to its screen: the route argument decides which session starts, a
 * typed answer goes to the provider and through the shared after-answer flow, and the provider's
 * counts feed the goal line and the statistics. _lernpfadArgsIsle tries the quick start, then the
 * path or homework record, then free practice. Only the record changes the level, form, limit and
 * targets kept here, and _yenidenDene reads the first three back during a run. The provider is
 * held through a QPointer; once it is gone, the counts read as 0.
 */
#include "features/mini_gramer_6/presentation/screens/derece_screen.h"

#include "core/services/popup_host.h"
#include "shared/domain/mini_gramer_hizli_args.h"
#include "features/mini_gramer_6/domain/providers/derece_provider.h"
#include "l10n/app_localizations.h"
#include "shared/providers/app_shell.h"

#include <algorithm>

using namespace Qt::StringLiterals;

DereceScreenController::DereceScreenController(DereceProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                               QObject *parent)
    : MgEkranTabani(host, ayarlar, provider == nullptr, u"[MiniGramer6] "_s, parent)
    , m_provider(standartSaglayiciKur(provider, &DereceProvider::soruSayisi, false))
{
}

QString DereceScreenController::sayfa() const
{
    return ortakSayfa().value_or(u"soru"_s);
}

// Route argument ---------------------------------------------------------------------------------

QCoro::Task<void> DereceScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    if (const std::optional<MiniGramerHizliArgs> hizli = MiniGramerHizliArgs::from(arguments)) {
        if (m_provider) {
            // The task is not awaited: a QCoro coroutine runs on after its Task object is gone, so
            // the argument is handled without waiting for the pool.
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
        // The starter takes copies and a guarded pointer instead of this, so it does not depend on
        // the screen's members whenever the run calls it.
        QPointer<DereceProvider> p = m_provider;
        const QString duzey = m_duzey;
        const DereceFormu form = m_lpForm;
        const int limit = m_limit;
        std::function<QCoro::Task<void>()> baslat = [p, duzey, form, limit]() -> QCoro::Task<void> {
            if (p)
                co_await p->oturumuBaslat(duzey, form, limit);
        };
        co_await kosuyuBaslat(ayar, std::move(baslat));
        co_return;
    }
    if (m_provider) {
        auto task = m_provider->oturumuBaslat();
        Q_UNUSED(task);
    }
}

// Title, strip and goals -------------------------------------------------------------------------

QString DereceScreenController::baslik() const
{
    const AppLocalizations *t = katalog();
    // The title follows the provider's form rather than m_lpForm, which a quick start leaves
    // unchanged.
    if (m_provider && m_provider->form() == DereceFormu::superlativ)
        return t ? t->cardMg6S() : u"Mini Gramer: Superlativ"_s;
    return t ? t->cardMg6K() : u"Mini Gramer: Komparativ"_s;
}

bool DereceScreenController::kriterHedefte() const
{
    if (!m_provider)
        return false;
    const auto [sayilan, yuzde] = m_provider->havuzIlerleme();
    // Both conditions must hold: with targets of 50 and 75, 50 counted adjectives at 74 % do not
    // pass. A pool without a percentage is taken as 0 %.
    return sayilan >= m_hedefEleman && yuzde.value_or(0) >= m_gecisYuzde;
}

int DereceScreenController::_lpSayilan() const
{
    const int sayilan = m_provider ? m_provider->sayilanSifat() : 0;
    if (!kosu()->aktif())
        return sayilan;
    // In a run both the number of questions and the counted adjectives are handed over, and the
    // run decides which value to return.
    return kosu()->deger(m_provider ? m_provider->soruSayisi() : 0, sayilan);
}

int DereceScreenController::_lpHedef() const
{
    return kosu()->aktif() ? kosu()->hedef(m_hedefEleman) : m_hedefEleman;
}

bool DereceScreenController::_lpHedefteMi() const
{
    return kosu()->hedefte(m_provider ? m_provider->soruSayisi() : 0, kriterHedefte());
}

QString DereceScreenController::hedefEtiketi() const
{
    return hedefMetni(_lpSayilan(), _lpHedef());
}

void DereceScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    const DereceSoru &soru = *m_provider->soru();
    // The question count tells two askings of the same adjective apart, as in K:12#3 and K:12#7.
    soruyuOkut(soru.kombinasyonAnahtari() + u'#' + QString::number(m_provider->soruSayisi()), soru.sifat.pozitiv);
}

// Answers ----------------------------------------------------------------------------------------

void DereceScreenController::_cevaplaYaz(const QString &text)
{
    auto task = cevaplaYaz(text);
    Q_UNUSED(task);
}

QCoro::Task<void> DereceScreenController::cevaplaYaz(QString text)
{
    MgCevapAkisi adimlar;
    // These are functions, not values, so each call reads the count and the criterion as they
    // stand at that moment, including an answer just recorded.
    adimlar.kriterDegeri = [provider = m_provider]() { return provider ? provider->sayilanSifat() : 0; };
    adimlar.kriterHedefi = [this]() { return m_hedefEleman; };
    adimlar.kriterHedefte = [this]() { return kriterHedefte(); };
    return soruCevabi(
        m_provider.data(), [p = m_provider.data(), text] { p->cevapVerYaz(text); },
        [](const DereceSoru &soru) { return soru.beklenen; },
        [](DereceProvider &p, const DereceSoru &soru, MgSonucGirdisi &g) {
            const MiniGramerCekimStat hucre = p.sifatStat(soru.kombinasyonAnahtari());
            g.soruMetni = soru.sifat.pozitiv;
            g.dogruForm = soru.beklenen;
            g.verilenForm = p.verilenCevap();
            g.hucreYuzde = hucre.dogrulukYuzde();
            g.hucreSoru = hucre.soruToplam;
        },
        std::move(adimlar));
}

void DereceScreenController::_yenidenDene()
{
    if (!m_provider)
        return;
    // A run repeats its record's level, form and limit; without one the free practice values
    // apply, A1 in the comparative with at most 50 adjectives.
    auto task = kosu()->aktif() ? m_provider->oturumuBaslat(m_duzey, m_lpForm, m_limit)
                                : m_provider->oturumuBaslat(u"A1"_s, DereceFormu::komparativ, 50);
    Q_UNUSED(task);
}


// Statistics -------------------------------------------------------------------------------------

QuizStatsData DereceScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    d.title = baslik();
    if (!m_provider)
        return d;
    const DereceProvider &p = *m_provider;
    oturumuKoy(d, p);
    havuzuKoy(d, p.ddHavuz(), [&p](const DereceSifat &s) { return p.sifatStat(s.anahtar(p.form())).soruToplam > 0; });
    d.levelLabels = {p.form() == DereceFormu::superlativ ? u"Superlativ"_s : u"Komparativ"_s};
    // uzmanlasmaKoy runs first and its result goes into dogrulukKoy, so the two calls cannot be
    // swapped.
    dogrulukKoy(d, uzmanlasmaKoy(d, _lpSayilan(), _lpHedef()));
    return d;
}
