/*
 * Drives the drill's screen from the route argument to the statistics sheet. An argument becomes a
 * quick start, a learning-path run or the free choosers, and sayfa() derives the visible page from
 * the run, the group and the chosen verb. Two modes share the code: free practice uses fixed goals
 * of 30 right answers and 80 %, while a run uses the limits from its argument. The counts are read
 * from the provider each time, so this class keeps only choices and limits.
 */
#include "features/mini_gramer/presentation/screens/mini_gramer_screen.h"

#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "shared/domain/mini_gramer_hizli_args.h"
#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"
#include "l10n/app_localizations.h"
#include "shared/domain/mini_gramer_fiil.h"
#include "shared/providers/app_shell.h"

#include <algorithm>

using namespace Qt::StringLiterals;

MiniGramerScreenController::MiniGramerScreenController(MiniGramerProvider *provider, PopupHost *host,
                                                       MgAyarlar *ayarlar, QObject *parent)
    : MgEkranTabani(host, ayarlar, provider == nullptr, u"[MiniGramer] "_s, parent)
    , m_provider(provider)
{
    if (!m_provider && AppShell::instance())
        m_provider = AppShell::instance()->holder<MiniGramerProvider>();
    // The callbacks hold a guarded pointer of their own and not this. Once the drill is gone they
    // answer false or 0, and the commands do nothing.
    QPointer<MiniGramerProvider> p = m_provider;
    // The drill has no pool of its own to fail: no pool-error page.
    saglayiciBagla(m_provider.data(),
                   {[p] { return p && p->oturumAktif(); }, [p] { return p && p->yukleniyor(); }, {},
                    [p] { return p ? p->ddSoruToplami() : 0; }, [p] { return p ? p->dogruSayisi() : 0; },
                    [p] { return p ? p->yanlisSayisi() : 0; },
                    [p] {
                        if (p)
                            p->sonrakiSoru();
                    },
                    [p] {
                        if (p)
                            p->oturumuYenile();
                    },
                    [p] {
                        if (p)
                            p->hariciOturumuKapat();
                    },
                    [p] { return p && p->cevaplandi(); }});
}

QString MiniGramerScreenController::sayfa() const
{
    // Pages the shared frame decides on take precedence over the choosers and the question.
    if (const std::optional<QString> ortak = ortakSayfa())
        return *ortak;
    if (!kosu()->aktif() && !m_grup)
        return u"grupSecim"_s;
    // The order of the tests matters: a run may have no group, and the first test then keeps
    // *m_grup from being read. Without a run, the check above has already made sure a group is
    // set.
    if (kosu()->aktif() || *m_grup != u"hilfsverben"_s || m_seciliFiil)
        return u"soru"_s;
    return u"fiilSecim"_s;
}

// Route argument ---------------------------------------------------------------------------------

QCoro::Task<void> MiniGramerScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    // Quick-start arguments count only with the group "hilfsverben"; anything else goes on to the
    // learning-path check below.
    if (const std::optional<MiniGramerHizliArgs> hizli = MiniGramerHizliArgs::from(arguments);
        hizli && hizli->grup && *hizli->grup == u"hilfsverben"_s) {
        const QString zaman = hizli->zaman.value_or(QString()) == u"prateritum"_s ? u"prateritum"_s : u"prasent"_s;
        m_grup = *hizli->grup;
        m_zaman = zaman;
        // The cards' example forms depend on the tense, and their property listens to this signal,
        // not to changed().
        Q_EMIT fiilKartlariChanged();
        if (!hizli->fiil) {
            Q_EMIT changed();
            co_return;
        }
        // Set and announced before the session start is awaited, so the page is already "soru"
        // while the cells load.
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
        // An empty tense means the present.
        m_zaman = args->zaman.isEmpty() ? u"prasent"_s : args->zaman;
        MgKosuAyari ayar;
        ayar.adimId = args->adimId;
        ayar.odevId = args->odevId;
        ayar.mod = args->mod;
        ayar.hedefSoru = args->odevHedefSoru;
        QPointer<MiniGramerProvider> p = m_provider;
        const QStringList fiiller = args->fiiller;
        const QString zaman = m_zaman;
        // The starter carries copies of the verbs and the tense plus a guarded pointer, so it
        // needs nothing from this controller when the run calls it. It passes no group, so the
        // default "tumu" applies and the verb list alone narrows the pool.
        std::function<QCoro::Task<void>()> baslat = [p, fiiller, zaman]() -> QCoro::Task<void> {
            if (p)
                co_await p->oturumuBaslat(fiiller, zaman);
        };
        co_await kosuyuBaslat(ayar, std::move(baslat));
        co_return;
    }
    // Neither kind of argument was given: without a group, and with no run active, sayfa() leads
    // to the group chooser.
    m_grup.reset();
    Q_EMIT changed();
}

// Choosers ---------------------------------------------------------------------------------------

void MiniGramerScreenController::_grupSecildi(const QString &key)
{
    if (key != u"hilfsverben"_s && key != u"hilfsverben_pt"_s)
        return;
    // Both keys stand for the same group and differ only in tense: "hilfsverben_pt" becomes
    // "hilfsverben" with "prateritum".
    m_grup = u"hilfsverben"_s;
    m_zaman = key == u"hilfsverben_pt"_s ? u"prateritum"_s : u"prasent"_s;
    // A verb left from an earlier choice would make sayfa() skip the verb chooser.
    m_seciliFiil.reset();
    Q_EMIT fiilKartlariChanged();
    Q_EMIT changed();
}

void MiniGramerScreenController::_hilfsFiilSecildi(const QString &mastar)
{
    // Stored before the session starts, so the page turns to the question at once instead of after
    // the load.
    m_seciliFiil = mastar;
    Q_EMIT changed();
    if (m_provider) {
        // Letting go of the QCoro task does not cancel it; the start runs on while the tap
        // returns.
        auto task = m_provider->oturumuBaslat({mastar}, m_zaman, u"hilfsverben"_s);
        Q_UNUSED(task);
    }
}

QVariantList MiniGramerScreenController::fiilKartlari() const
{
    QVariantList kartlar;
    for (const MiniGramerFiil &fiil : mini_gramer_fiiller::fiillerOfGrup()) {
        // A verb without simple-past forms shows its present ones even when the past is chosen.
        // The first form completes the "Ich" example, and value(0) gives an empty string for an
        // empty list.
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

QString MiniGramerScreenController::baslik() const
{
    const AppLocalizations *t = katalog();
    const QString varsayilan = t ? t->modMiniGramer() : u"Mini Gramer"_s;
    // A run keeps the general title, as does the free screen until a group is chosen.
    if (kosu()->aktif() || !m_grup || !m_provider)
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
    // A group other than the two above has no legend, whatever the tense.
    if (grupParca.isEmpty())
        return {};
    QString zamanParca;
    if (m_provider->zaman() == u"prateritum"_s)
        zamanParca = t ? t->calismaPraeteritum() : u"Präteritum"_s;
    else if (m_provider->zaman() == u"prasent"_s)
        zamanParca = t ? t->calismaPraesens() : u"Präsens"_s;
    // The tense "tumu" adds no part, so only the group name is left; otherwise the result reads
    // like "Hilfsverben · Präsens".
    return zamanParca.isEmpty() ? grupParca : grupParca + u" · "_s + zamanParca;
}

QString MiniGramerScreenController::hedefEtiketi() const
{
    if (!m_provider)
        return {};
    const AppLocalizations *t = katalog();
    const std::optional<MiniGramerFiil> &fiil = m_provider->aktifFiil();
    if (!kosu()->aktif()) {
        if (!fiil)
            return _grupLegend();
        // Free practice aims at 30 right answers in each of the six cells, hence 180. The 30 here
        // and the 180 below have to change together.
        const int b = m_provider->fiilHedefIlerleme(fiil->mastar, 30);
        return t ? t->mgHedefDogru(b, 180) : u"%1/180 doğru"_s.arg(b);
    }
    QString metin = hedefMetni(_lpDogruToplam(), _lpHedefDogru());
    // With toplamMi() the line ends after the goal text; the weakest cell is added for the other
    // runs only.
    if (kosu()->toplamMi())
        return metin;
    if (fiil) {
        // In the fallback text, the first percent sign of "%%2" stays as text and "%2" takes the
        // number, giving for instance "%40".
        if (const auto zayif = m_provider->enZayifHucre(fiil->mastar); zayif && zayif->second < 100)
            metin += u" · "_s
                     + (t ? t->mgEnZayifHucre(zayif->first, zayif->second)
                          : u"en zayıf: %1 · %%2"_s.arg(zayif->first).arg(zayif->second));
    }
    return metin;
}

// Goals ------------------------------------------------------------------------------------------

int MiniGramerScreenController::kriterDegeri() const
{
    if (!m_provider)
        return 0;
    if (!m_lpFiiller.isEmpty()) {
        int toplam = 0;
        // Each cell counts up to m_gecisDogru at most, so surplus answers on one verb cannot stand
        // in for another.
        for (const QString &mastar : m_lpFiiller)
            toplam += m_provider->fiilHedefIlerleme(mastar, m_gecisDogru);
        return toplam;
    }
    const std::optional<MiniGramerFiil> &fiil = m_provider->aktifFiil();
    // Without a verb list, the verb of the current question is measured alone.
    return fiil ? m_provider->fiilHedefIlerleme(fiil->mastar, m_gecisDogru) : 0;
}

int MiniGramerScreenController::kriterHedefi() const
{
    // An empty list counts as one verb, matching the single-verb branch of kriterDegeri(). Three
    // verbs at 30 right answers give 3 * 6 * 30 = 540.
    return int(std::max<qsizetype>(m_lpFiiller.size(), 1)) * 6 * m_gecisDogru;
}

bool MiniGramerScreenController::kriterHedefte() const
{
    if (!m_provider)
        return false;
    if (!m_lpFiiller.isEmpty()) {
        // Every cell of every verb must also reach the accuracy limit. The count can therefore
        // stand at its full goal while this is still false, for example when one cell has 30 right
        // answers at 70 % and the limit is 80.
        return std::all_of(m_lpFiiller.begin(), m_lpFiiller.end(), [this](const QString &mastar) {
            return m_provider->fiilHucreHedefteMi(mastar, m_gecisDogru, m_gecisYuzde);
        });
    }
    const std::optional<MiniGramerFiil> &fiil = m_provider->aktifFiil();
    return fiil && m_provider->fiilHucreHedefteMi(fiil->mastar, m_gecisDogru, m_gecisYuzde);
}

int MiniGramerScreenController::_lpDogruToplam() const
{
    // The run receives both the number of questions asked and the criterion's progress, and
    // returns the value to show.
    return kosu()->deger(m_provider ? m_provider->ddSoruToplami() : 0, kriterDegeri());
}

int MiniGramerScreenController::_lpHedefDogru() const
{
    return kosu()->hedef(kriterHedefi());
}

bool MiniGramerScreenController::_lpHedefteMi() const
{
    return kosu()->hedefte(m_provider ? m_provider->ddSoruToplami() : 0, kriterHedefte());
}

// Answers ----------------------------------------------------------------------------------------

void MiniGramerScreenController::_cevapla(int index)
{
    auto task = cevapla(index);
    Q_UNUSED(task);
}

QCoro::Task<void> MiniGramerScreenController::cevapla(int index)
{
    MgCevapAkisi adimlar;
    // Handed over as functions, not numbers, so the answer flow gets the values as they stand at
    // the moment it asks.
    adimlar.kriterDegeri = [this]() { return kriterDegeri(); };
    adimlar.kriterHedefi = [this]() { return kriterHedefi(); };
    adimlar.kriterHedefte = [this]() { return kriterHedefte(); };
    return fiilCevabi(m_provider.data(), index, std::move(adimlar));
}

// Sheets -----------------------------------------------------------------------------------------


QuizStatsData MiniGramerScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *t = katalog();
    d.title = t ? t->modMiniGramer() : u"Mini Gramer"_s;
    // Without a drill, the sheet gets its title and nothing else.
    if (!m_provider)
        return d;
    const MiniGramerProvider &p = *m_provider;
    oturumuKoy(d, p);
    // The percentage becomes a fraction, 85 to 0.85; a pool with no answers yet counts as 0.
    dogrulukKoy(d, p.ddKumeDogrulukYuzde().value_or(0) / 100.0);
    const QList<MiniGramerFiil> havuz = p.ddIzinliFiiller();
    // A verb counts as studied from its first asked question, right or wrong.
    havuzuKoy(d, havuz, [&p](const MiniGramerFiil &f) { return p.fiilSoruToplami(f.mastar) > 0; });
    const QString legend = _grupLegend();
    d.levelLabels = {legend.isEmpty() ? (t ? t->allDifficulty() : u"Tümü"_s) : legend};

    // Outside a run, the 30 is the same goal that hedefEtiketi() shows; a run brings its own
    // limits.
    const int n = kosu()->aktif() ? m_gecisDogru : 30;
    const int yuzdeSiniri = kosu()->aktif() ? m_gecisYuzde : 80;
    QList<QuizHucreSatiri> satirlar;
    for (const MiniGramerFiil &fiil : havuz) {
        for (int i = 0; i < 6; ++i) {
            const MiniGramerCekimStat s = p._statCek(fiil.mastar, i);
            QuizHucreSatiri satir = mgHucreSatiri(kisiEtiketleri().at(i), s.soruDogru, n,
                                                  s.dogrulukYuzde().value_or(0), s.soruToplam, yuzdeSiniri);
            // The verb's name is needed only when the rows of several verbs stand together.
            if (havuz.size() > 1)
                satir.grup = fiil.mastar;
            satirlar.append(satir);
        }
    }
    d.cells = satirlar;

    // Here the sheet repeats the numbers of the goal line. Otherwise it adds up the capped
    // progress of the whole pool, which in free practice can cover more verbs than the goal line's
    // single one.
    if (kosu()->toplamMi()) {
        uzmanlasmaKoy(d, _lpDogruToplam(), _lpHedefDogru());
    } else {
        int deger = 0;
        for (const MiniGramerFiil &fiil : havuz)
            deger += p.fiilHedefIlerleme(fiil.mastar, n);
        // Counting at least one verb keeps an empty pool from giving a goal of zero.
        uzmanlasmaKoy(d, deger, n * 6 * int(std::max<qsizetype>(havuz.size(), 1)));
    }
    if (!kosu()->aktif()) {
        d.coverageTitle = t ? t->mgFiilSec() : u"Fiiller"_s;
        // Reads counts that the calls above have put into d, so this block has to stay after them.
        d.coverageCaption = t ? t->wordsStudied(d.answeredCount, d.poolSize)
                              : u"%1/%2 fiil çalışıldı"_s.arg(d.answeredCount).arg(d.poolSize);
    }
    return d;
}
