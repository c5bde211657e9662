/*
 * Connects the sein drill to its screen: it reads the route argument, starts the session, passes
 * answers on and works out goals and statistics. The argument decides between a quick start, a run
 * with a goal and free practice in the present. An answer goes to the provider first, which
 * records it; cevapla then hands a set of callbacks to the shared cevapSonrasi step, so the result
 * and the goal are computed from the updated cells. The goal is counted per form of sein, over the
 * forms given by _lpIzinliFormlar.
 */
#include "features/mini_gramer_5/presentation/screens/cumle_sein_screen.h"

#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "shared/domain/mini_gramer_hizli_args.h"
#include "features/mini_gramer_5/domain/providers/cumle_sein_provider.h"
#include "l10n/app_localizations.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/providers/app_shell.h"

#include <algorithm>

using namespace Qt::StringLiterals;

CumleSeinScreenController::CumleSeinScreenController(CumleSeinProvider *provider, PopupHost *host,
                                                     MgAyarlar *ayarlar, QObject *parent)
    : MgEkranTabani(host, ayarlar, provider == nullptr, u"[MiniGramer5] "_s, parent)
    , m_provider(standartSaglayiciKur(provider, &CumleSeinProvider::ddSoruToplami, false))
{
    setYazmaSecenegi(true);
}

QString CumleSeinScreenController::sayfa() const
{
    return ortakSayfa().value_or(u"soru"_s);
}

QString CumleSeinScreenController::_etkinSoruTipi() const
{
    // A type fixed by the route wins over the learner's setting, but only if it is one of the two
    // concrete ones. Any other value falls through to the setting, and without settings the answer
    // is by choice.
    if (m_kayitSoruTipi && (*m_kayitSoruTipi == u"secmeli"_s || *m_kayitSoruTipi == u"yazma"_s))
        return *m_kayitSoruTipi;
    MgAyarlar *a = ayarlar();
    return a && a->yazmaModu() ? u"yazma"_s : u"secmeli"_s;
}

// Route argument ---------------------------------------------------------------------------------

QCoro::Task<void> CumleSeinScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    if (const std::optional<MiniGramerHizliArgs> hizli = MiniGramerHizliArgs::from(arguments)) {
        if (m_provider) {
            auto task = m_provider->oturumuBaslat(_etkinSoruTipi(), hizli->zaman.value_or(u"prasent"_s));
            Q_UNUSED(task);
        }
        co_return;
    }
    if (const std::optional<LernpfadMiniGramer5Args> args = LernpfadMiniGramer5Args::from(arguments)) {
        m_lpZaman = args->zaman.isEmpty() ? u"prasent"_s : args->zaman;
        m_duzey = args->duzey.isEmpty() ? u"A1"_s : args->duzey;
        m_limit = args->havuzLimit;
        // This must be set before _etkinSoruTipi is called below, which reads it. The target and
        // pass mark are likewise stored before the run starts, because the goal methods use them.
        m_kayitSoruTipi = args->soruTipi;
        m_hedefEleman = args->hedefEleman;
        m_gecisYuzde = args->gecisYuzde;
        MgKosuAyari ayar;
        ayar.adimId = args->adimId;
        ayar.odevId = args->odevId;
        ayar.mod = args->mod;
        // A "toplam" goal without an answer target asks 20 answers.
        ayar.hedefSoru = args->odevHedefSoru.value_or(20);
        QPointer<CumleSeinProvider> p = m_provider;
        const QString soruTipi = _etkinSoruTipi();
        const QString zaman = m_lpZaman;
        const QString duzey = m_duzey;
        const int limit = m_limit;
        // The closure holds copies and a guarded pointer instead of this, so it does not depend on
        // the screen. If the provider is gone by the time it is called, it ends without starting
        // anything.
        std::function<QCoro::Task<void>()> baslat = [p, soruTipi, zaman, duzey, limit]() -> QCoro::Task<void> {
            if (p)
                co_await p->oturumuBaslat(soruTipi, zaman, duzey, limit);
        };
        co_await kosuyuBaslat(ayar, std::move(baslat));
        co_return;
    }
    if (m_provider) {
        auto task = m_provider->oturumuBaslat(_etkinSoruTipi(), u"prasent"_s);
        Q_UNUSED(task);
    }
}

// Title, strip and goals -------------------------------------------------------------------------

QString CumleSeinScreenController::baslik() const
{
    const AppLocalizations *t = katalog();
    if (m_provider && m_provider->zaman() == u"prateritum"_s)
        return t ? t->cardMg5Pt() : u"Mini Gramer: sein im Satz Präteritum"_s;
    return t ? t->cardMg5Pr() : u"Mini Gramer: sein im Satz Präsens"_s;
}

QStringList CumleSeinScreenController::_lpIzinliFormlar() const
{
    // During a run the tense of the run counts, which is known from the route argument even before
    // the provider has taken it over.
    if (kosu()->aktif())
        return formHucresi(m_lpZaman);
    return formHucresi(m_provider ? m_provider->zaman() : u"prasent"_s);
}

int CumleSeinScreenController::kriterDegeri() const
{
    if (!m_provider)
        return 0;
    // Each form adds at most the target, so a surplus in one cannot make up for a gap in another.
    // With a target of 5, forms with 9 and 3 mastered items add 5 + 3 = 8, not 12.
    int toplam = 0;
    for (const QString &form : _lpIzinliFormlar())
        toplam += std::min(m_provider->formSayilanKombinasyon(form), m_hedefEleman);
    return toplam;
}

int CumleSeinScreenController::kriterHedefi() const
{
    return m_hedefEleman * int(_lpIzinliFormlar().size());
}

bool CumleSeinScreenController::kriterHedefte() const
{
    if (!m_provider)
        return false;
    for (const QString &form : _lpIzinliFormlar()) {
        // Every form must pass both tests on its own. A form not asked yet has no accuracy and
        // counts as 0 %, so it fails any pass mark above zero.
        if (m_provider->formSayilanKombinasyon(form) < m_hedefEleman
            || m_provider->formDogrulukYuzde(form).value_or(0) < m_gecisYuzde)
            return false;
    }
    return true;
}

int CumleSeinScreenController::_lpSayilan() const
{
    if (!kosu()->aktif())
        return m_provider ? m_provider->ddSayilanKombinasyon() : 0;
    return kosu()->deger(m_provider ? m_provider->ddSoruToplami() : 0, kriterDegeri());
}

int CumleSeinScreenController::_lpHedefEleman() const
{
    return kosu()->aktif() ? kosu()->hedef(kriterHedefi()) : kriterHedefi();
}

bool CumleSeinScreenController::_lpHedefteMi() const
{
    return kosu()->hedefte(m_provider ? m_provider->ddSoruToplami() : 0, kriterHedefte());
}

QString CumleSeinScreenController::hedefEtiketi() const
{
    return hedefMetni(_lpSayilan(), _lpHedefEleman());
}

// The card ---------------------------------------------------------------------------------------

QString CumleSeinScreenController::_kullaniciFormu() const
{
    if (!m_provider || !m_provider->soru() || !m_provider->cevaplandi())
        return {};
    const CumleSeinSoru &soru = *m_provider->soru();
    if (soru.tip == CumleSeinSoruTipi::yazma)
        return m_provider->yazilanCevap();
    const int i = m_provider->secilenIndex();
    // The index is checked against the options before use; one outside them, such as a negative
    // one, gives the typed text instead.
    return i >= 0 && i < soru.secenekler.size() ? soru.secenekler.at(i) : m_provider->yazilanCevap();
}

bool CumleSeinScreenController::kararDogru() const
{
    if (!m_provider || !m_provider->soru() || !m_provider->cevaplandi())
        return false;
    const CumleSeinSoru &soru = *m_provider->soru();
    if (soru.tip == CumleSeinSoruTipi::secmeli)
        return m_provider->secilenIndex() == soru.dogruIndex;
    // Both sides go through the same normaliser, so "Bist." matches "bist". Comparing the raw text
    // would reject an answer for a capital or a full stop.
    return CumleSeinProvider::_normalize(m_provider->yazilanCevap()) == CumleSeinProvider::_normalize(soru.dogruForm);
}

void CumleSeinScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    const CumleSeinSoru &soru = *m_provider->soru();
    // The counter in the key sets a repeated item apart from its earlier appearance. The filler
    // words stand in the gap, as in "Ich bla bla müde.", so that the reading does not give away
    // the form.
    soruyuOkut(soru.kombinasyon.anahtar() + u'#' + QString::number(m_provider->ddSoruToplami()),
               soru.kombinasyon.yuzey.kapitalize() + u" bla bla "_s + soru.kombinasyon.sifat.sifat + u'.');
}

// Answers ----------------------------------------------------------------------------------------

void CumleSeinScreenController::_cevapla(int index)
{
    auto task = cevapla(index, QString());
    Q_UNUSED(task);
}

void CumleSeinScreenController::_cevaplaYaz(const QString &text)
{
    auto task = cevapla(std::nullopt, text);
    Q_UNUSED(task);
}

QCoro::Task<void> CumleSeinScreenController::cevapla(std::optional<int> index, QString text)
{
    // An answer is taken only while no other is being processed and the question is still open, so
    // a double tap is not booked twice.
    if (!m_provider || mesgul() || !m_provider->soru() || m_provider->cevaplandi())
        co_return;
    QPointer<CumleSeinProvider> provider = m_provider;
    if (index)
        provider->cevapVer(*index);
    else
        provider->cevapVerYaz(text);
    if (!provider->cevaplandi() || !provider->soru())
        co_return;

    // This is a copy, not a reference: the provider may replace its question while cevapSonrasi is
    // awaited, and the result must still describe the question that was answered.
    const CumleSeinSoru soru = *provider->soru();
    const QString verilen = _kullaniciFormu();
    MgCevapAkisi adimlar;
    // The provider is captured as a guarded pointer and tested on each call; if it is gone, an
    // empty result is returned. The cell is read inside the callback, after the answer was
    // recorded, so its percentage includes this answer.
    adimlar.sonucGirdisi = [provider, soru, verilen]() {
        MgSonucGirdisi g;
        if (!provider)
            return g;
        const MiniGramerCekimStat hucre = provider->hucreStat(soru.kombinasyon.anahtar());
        const AppLocalizations *t = katalog();
        const SeinYuzey &yuzey = soru.kombinasyon.yuzey;
        g.dogru = provider->sonDogru();
        g.bonus = provider->sonBonus();
        g.soruMetni = yuzey.kapitalize() + (yuzey.ipucu ? u" ("_s + *yuzey.ipucu + u')' : QString());
        g.dogruForm = soru.dogruForm;
        g.verilenForm = verilen;
        g.hucreYuzde = hucre.dogrulukYuzde();
        g.hucreSoru = hucre.soruToplam;
        g.oturumYuzde = provider->ddOturumDogruluk();
        g.butonMetni = t ? t->continueLabel() : u"Devam et"_s;
        return g;
    };
    adimlar.kriterDegeri = [this]() { return kriterDegeri(); };
    adimlar.kriterHedefi = [this]() { return kriterHedefi(); };
    adimlar.kriterHedefte = [this]() { return kriterHedefte(); };
    co_await cevapSonrasi(adimlar, provider->sonDogru(), soru.dogruForm);
}

void CumleSeinScreenController::_yenidenDene()
{
    if (!m_provider)
        return;
    const QString zaman = kosu()->aktif() ? m_lpZaman : u"prasent"_s;
    auto task = m_provider->oturumuBaslat(_etkinSoruTipi(), zaman, m_duzey, m_limit);
    Q_UNUSED(task);
}

void CumleSeinScreenController::ayarlarKapandi()
{
    if (m_provider)
        m_provider->updateSoruTipi(_etkinSoruTipi());
}

// Statistics -------------------------------------------------------------------------------------

QuizStatsData CumleSeinScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    d.title = baslik();
    if (!m_provider)
        return d;
    const CumleSeinProvider &p = *m_provider;
    oturumuKoy(d, p);
    const QList<SeinKombinasyon> havuz = p.ddKombinasyonlar();
    havuzuKoy(d, havuz, [&p](const SeinKombinasyon &k) { return p.hucreStat(k.anahtar()).soruToplam > 0; });
    d.levelLabels = {p.zaman() == u"prateritum"_s ? u"Präteritum"_s : u"Präsens"_s};

    // Rows per form of the session's tense (free) or of the run's.
    const QStringList formlar = _lpIzinliFormlar();
    QList<QuizHucreSatiri> satirlar;
    int toplamSayilan = 0;
    for (const QString &form : formlar) {
        const int sayilan = p.formSayilanKombinasyon(form);
        // This counts the pool items whose subject takes the form, asked or not. With 10
        // adjectives in the present, "sind" gives 50 because five subjects take it, and "bin"
        // gives 10.
        const int soruSayisi = int(std::count_if(havuz.begin(), havuz.end(), [&](const SeinKombinasyon &k) {
            return k.yuzey.form(p.zaman()) == form;
        }));
        satirlar.append(mgHucreSatiri(form, sayilan, m_hedefEleman, p.formDogrulukYuzde(form).value_or(0), soruSayisi,
                                      m_gecisYuzde));
        // The sum is capped per form just as in kriterDegeri, so the overall progress cannot be
        // filled by one well-known form.
        toplamSayilan += std::min(sayilan, m_hedefEleman);
    }
    d.cells = satirlar;

    // When toplamMi holds, the progress uses the same value and target as the goal label;
    // otherwise it uses the capped sum against the target times the number of forms, 25 for five
    // forms and a target of 5.
    const double oran = kosu()->toplamMi() ? uzmanlasmaKoy(d, _lpSayilan(), _lpHedefEleman())
                                           : uzmanlasmaKoy(d, toplamSayilan, m_hedefEleman * int(formlar.size()));
    dogrulukKoy(d, oran);
    return d;
}
