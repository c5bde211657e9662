/*
 * Connects the drill's screen to ArtikelProvider: it derives the page, title, label and statistics
 * from the provider's state and passes the learner's actions on to it. It keeps no copy of the
 * session, so whether a word is chosen is asked of the provider each time. A start loads the data,
 * the wizard sets cases and words, and answers, picked or typed, meet in cevapla. Most methods
 * test m_provider first and do nothing or return an empty value without it.
 */
#include "features/mini_gramer_10/presentation/screens/mini_gramer_artikel_screen.h"

#include "core/services/popup_host.h"
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"
#include "l10n/app_localizations.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/providers/app_shell.h"
#include "shared/presentation/yuzde_metni.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using mini_gramer_10::ArtikelProvider;

MiniGramerArtikelScreenController::MiniGramerArtikelScreenController(ArtikelProvider *provider, PopupHost *host,
                                                                     MgAyarlar *ayarlar, QObject *parent)
    : MgEkranTabani(host, ayarlar, provider == nullptr, u"[MiniGramer10] "_s, parent)
    , m_provider(standartSaglayiciKur(provider, &ArtikelProvider::soruSayisi))
{
    setYazmaSecenegi(true);
}

QString MiniGramerArtikelScreenController::sayfa() const
{
    // The page rests on two facts, whether a word is current and whether a question exists: a word
    // can be current with no question when no noun fits the chosen cells.
    return wizardliSayfa(kelimeSecili(), m_provider && m_provider->soruVar());
}

QString MiniGramerArtikelScreenController::baslik() const
{
    const AppLocalizations *t = katalog();
    return t ? t->cardMg10() : u"Mini Gramer · Artikelwörter"_s;
}

bool MiniGramerArtikelScreenController::kelimeSecili() const
{
    return m_provider && m_provider->aktifKelime().has_value();
}

bool MiniGramerArtikelScreenController::yazmaModu() const
{
    return yazmaModuAcik();
}

QCoro::Task<void> MiniGramerArtikelScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    Q_UNUSED(arguments);
    if (m_provider) {
        // The load is started but not awaited, so this task finishes at once. A QCoro coroutine
        // runs on after its task object is dropped.
        auto task = m_provider->oturumuBaslat();
        Q_UNUSED(task);
    }
    co_return;
}

QString MiniGramerArtikelScreenController::hedefEtiketi() const
{
    if (!m_provider || !m_provider->aktifKelime())
        return {};
    const std::optional<int> yuzde = m_provider->kelimeDogrulukYuzde(*m_provider->aktifKelime());
    // A word that has not been asked yet gets no label, rather than one showing 0 %.
    if (!yuzde)
        return {};
    return m_provider->aktifKelimeAdi() + u" · "_s + yuzde::metin(*yuzde, katalog());
}

void MiniGramerArtikelScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    soruyuOkut(QString::number(m_provider->soruNo()), m_provider->soru()->ttsMetni());
}

void MiniGramerArtikelScreenController::_cevapla(int index)
{
    // A picked answer carries an index and an empty text; _cevaplaYazma does the reverse, with no
    // index and the typed text.
    auto task = cevapla(index, QString());
    Q_UNUSED(task);
}

void MiniGramerArtikelScreenController::_cevaplaYazma(const QString &text)
{
    auto task = cevapla(std::nullopt, text);
    Q_UNUSED(task);
}

QCoro::Task<void> MiniGramerArtikelScreenController::cevapla(std::optional<int> index, QString text)
{
    // Free practice only: no run goal.
    MgCevapAkisi hedef;
    // A goal of 0 that is never reached: the callbacks are filled in with constants because this
    // drill has no target to meet.
    hedef.kriterDegeri = [] { return 0; };
    hedef.kriterHedefi = [] { return 0; };
    hedef.kriterHedefte = [] { return false; };
    return cekimCevabi(m_provider.data(), index, text, std::move(hedef));
}

void MiniGramerArtikelScreenController::wizardBasla(const QStringList &kelimeler, const QStringList &haller)
{
    if (!m_provider)
        return;
    // The cases must be set first: kelimeKumesiSec draws the first question at once and would
    // otherwise use the previous cases.
    m_provider->halKumesiGuncelle(mini_gramer_sifatlar::halKumesi(haller));
    m_provider->kelimeKumesiSec(kelimeler);
}

// Starts from the beginning: besides reading the nouns again, oturumuBaslat resets the chosen
// words and cases.
void MiniGramerArtikelScreenController::_yenidenDene()
{
    if (!m_provider)
        return;
    auto task = m_provider->oturumuBaslat();
    Q_UNUSED(task);
}

void MiniGramerArtikelScreenController::_yeniSecim()
{
    // Ending the session clears the current word, which makes kelimeSecili false.
    if (m_provider)
        m_provider->oturumuBitir();
}


QuizStatsData MiniGramerArtikelScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    d.title = baslik();
    // Without a current word just the title is filled in; the other fields keep their defaults.
    if (!m_provider || !m_provider->aktifKelime())
        return d;
    const ArtikelProvider &p = *m_provider;
    const ArtikelKelime kelime = *p.aktifKelime();
    oturumuKoy(d, p);
    // Turns a percentage into a fraction, 75 into 0.75; a word without answers counts as 0.
    dogrulukKoy(d, p.kelimeDogrulukYuzde(kelime).value_or(0) / 100.0);
    int sorulan = 0;
    // Counts cells asked at least once, however often: ten answers in mein:dat:f add one.
    for (const ArtikelHucre &h : artikel_cekim::kArtikelHucreler())
        if (h.kelime == kelime && p.hucreStat(h.anahtar()).soruToplam > 0)
            ++sorulan;
    d.answeredCount = sorulan;
    d.poolSize = p.kelimeHucreSayisi(kelime);
    d.levelLabels = {artikel_cekim::grup(kelime)};
    hucreKapsamasiKoy(d);
    // Three of the 12 cells of ein give 0.25. The test for a pool below 1 avoids a division by
    // zero, and the clamp keeps the value between 0 and 1.
    d.coverageValue = d.poolSize < 1 ? 0.0 : std::clamp(double(d.answeredCount) / d.poolSize, 0.0, 1.0);
    return d;
}
