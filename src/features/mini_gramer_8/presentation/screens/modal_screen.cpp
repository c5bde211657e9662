/*
 * Connects the drill's provider to the screen: provider state is turned into page names, labels,
 * cards and chips, and taps are turned into provider calls. The controller itself keeps the tokens
 * placed so far and the limits of a path or homework run. A route argument starts either free
 * practice or such a run, which then picks the first verb itself. Both kinds of answer meet in
 * _cevapla, which lets the provider judge and then hands callbacks for the result and the run's
 * goal to the shared follow-up.
 */
#include "features/mini_gramer_8/presentation/screens/modal_screen.h"

#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "features/mini_gramer_8/domain/providers/modal_provider.h"
#include "l10n/app_localizations.h"
#include "shared/presentation/exercise_scaffold/mg_anlam_satiri.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/providers/app_shell.h"
#include "shared/presentation/yuzde_metni.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ModalScreenController::ModalScreenController(ModalProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                             QObject *parent)
    : MgEkranTabani(host, ayarlar, provider == nullptr, u"[MiniGramer8] "_s, parent)
    , m_provider(provider)
{
    // Without a given provider the application-wide one is used. If there is no shell either, the
    // pointer stays null, which is why the methods below test it.
    if (!m_provider && AppShell::instance())
        m_provider = AppShell::instance()->holder<ModalProvider>();
    // The check button waits while an answer is followed up.
    connect(this, &MgEkranTabani::mesgulChanged, this, &MgEkranTabani::changed);
    // The callbacks hold guarded pointers, so they can outlive either object. With the provider
    // gone the screen counts as loading, with all counters at zero.
    QPointer<ModalProvider> p = m_provider;
    QPointer<ModalScreenController> ekran(this);
    // A new question starts with no token placed.
    auto dizilimiBosalt = [ekran] {
        if (ekran && !ekran->m_dizilim.isEmpty()) {
            ekran->m_dizilim.clear();
            Q_EMIT ekran->changed();
        }
    };
    // The drill has a built-in table: no pool-error page.
    saglayiciBagla(m_provider.data(),
                   {[p] { return p && p->oturumAktif(); }, [p] { return !p || p->yukleniyor(); }, {},
                    [p] { return p ? p->soruSayisi() : 0; }, [p] { return p ? p->dogruSayisi() : 0; },
                    [p] { return p ? p->yanlisSayisi() : 0; },
                    [p, dizilimiBosalt] {
                        // The row is emptied before the next question is drawn; old tokens would
                        // otherwise be subtracted from the new question's pool.
                        dizilimiBosalt();
                        if (p)
                            p->sonrakiSoru();
                    },
                    [p, dizilimiBosalt] {
                        dizilimiBosalt();
                        if (p)
                            p->oturumuYenile();
                    },
                    [p] {
                        if (p)
                            p->hariciOturumuKapat();
                    },
                    [p] { return p && p->cevaplandi(); }});
}

QString ModalScreenController::sayfa() const
{
    // A shared page takes precedence; the chosen verb decides between chooser and question only
    // when none applies.
    if (const std::optional<QString> ortak = ortakSayfa())
        return *ortak;
    if (!m_provider || !m_provider->seciliFiil())
        return u"secim"_s;
    return u"soru"_s;
}

bool ModalScreenController::yeniSecimVar() const
{
    // During a run there is no way back to the chooser; _yeniSecim refuses it under the same
    // condition.
    return !kosu()->aktif() && m_provider && m_provider->seciliFiil().has_value();
}

bool ModalScreenController::istatistikVar() const
{
    return m_provider && m_provider->seciliFiil().has_value();
}

// Route argument ---------------------------------------------------------------------------------

QCoro::Task<void> ModalScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    const std::optional<LernpfadMiniGramer8Args> args = LernpfadMiniGramer8Args::from(arguments);
    if (!args) {
        // Free practice (the hub's quick start too): all three types, the verb from the chooser.
        if (m_provider)
            co_await m_provider->oturumuBaslat();
        co_return;
    }
    m_lpTipler = args->tipler;
    // Both limits are read by the goal methods below, so they are set before the run starts.
    m_elemanMinDogru = args->elemanMinDogru;
    m_gecisYuzde = args->gecisYuzde;
    MgKosuAyari ayar;
    ayar.adimId = args->adimId;
    ayar.odevId = args->odevId;
    QPointer<ModalProvider> p = m_provider;
    const QStringList tipler = m_lpTipler;
    std::function<QCoro::Task<void>()> baslat = [p, tipler]() -> QCoro::Task<void> {
        if (!p)
            co_return;
        // The verb list has to be filled before its first entry can be taken. The provider may
        // vanish during the wait and is tested again afterwards; a verb chosen meanwhile is
        // already current and is kept.
        co_await p->oturumuBaslat(tipler);
        // A run starts on the first verb; the chips move between verbs.
        if (p && !p->seciliFiil() && !p->ddIzinliFiiller().isEmpty())
            p->fiilSec(p->ddIzinliFiiller().first().mastar);
    };
    co_await kosuyuBaslat(ayar, std::move(baslat));
}

// Choosers and tokens ----------------------------------------------------------------------------

void ModalScreenController::_fiilSec(const QString &mastar)
{
    // Once a question is answered the verb cannot be changed until the next question has replaced
    // it.
    if (!m_provider || mesgul() || m_provider->cevaplandi())
        return;
    m_dizilim.clear();
    m_provider->fiilSec(mastar);
    // Needed even when the provider ignores the call, as it does for the verb already chosen: the
    // question then stays, but the placed tokens have gone back to the pool.
    Q_EMIT changed();
}

void ModalScreenController::_yeniSecim()
{
    if (!m_provider || kosu()->aktif() || mesgul())
        return;
    m_dizilim.clear();
    m_provider->oturumuBitir();
}


QStringList ModalScreenController::havuzTokenlari() const
{
    if (!m_provider || !m_provider->mevcutSoru())
        return {};
    // The pool is worked out on each call as the shuffled tokens minus the placed ones, so it
    // needs no bookkeeping of its own. removeOne takes out a single occurrence: of two equal
    // tokens with one placed, the other remains.
    QStringList havuz = m_provider->mevcutSoru()->karisikDizilim;
    for (const QString &token : m_dizilim)
        havuz.removeOne(token);
    return havuz;
}

bool ModalScreenController::kontrolVar() const
{
    // Asks for a full row, not a right one: of three tokens, two placed keep the check off and
    // three allow it.
    return m_provider && m_provider->mevcutSoru() && !m_provider->cevaplandi() && !mesgul()
           && m_provider->mevcutSoru()->tip == ModalSoruTipu::sira
           && m_dizilim.size() == m_provider->mevcutSoru()->dogruDizilim.size();
}

void ModalScreenController::_tokenEkle(const QString &token)
{
    if (!m_provider || !m_provider->mevcutSoru() || m_provider->cevaplandi() || mesgul())
        return;
    const QStringList &karisik = m_provider->mevcutSoru()->karisikDizilim;
    // A token may be placed as often as it occurs in the sentence. One that occurs once is refused
    // the second time (1 >= 1), and a foreign one at once (0 >= 0).
    if (m_dizilim.count(token) >= karisik.count(token))
        return;
    m_dizilim.append(token);
    Q_EMIT changed();
}

void ModalScreenController::_tokenSil()
{
    if (!m_provider || m_provider->cevaplandi() || mesgul() || m_dizilim.isEmpty())
        return;
    // Tokens come off in reverse order of placing, and havuzTokenlari then lists the removed one
    // again.
    m_dizilim.removeLast();
    Q_EMIT changed();
}

// Labels -----------------------------------------------------------------------------------------

QString ModalScreenController::baslik() const
{
    return KatalogMetni{u"cardMg8"_s, u"Mini Gramer: Modalverben"_s}(katalog());
}

QString ModalScreenController::anlamEtiketi(const QString &anahtar)
{
    const std::optional<ModalAnlam> anlam = modal_fiiller::anlamBul(anahtar);
    // A key without an entry is shown as it is, so an option does not end up blank.
    if (!anlam)
        return anahtar;
    return KatalogMetni{anlam->etiketAnahtari, anlam->yedekEtiket}(katalog());
}

QString ModalScreenController::anlamIpucu() const
{
    if (!m_provider || !m_provider->mevcutSoru())
        return {};
    const ModalSoru &soru = *m_provider->mevcutSoru();
    // On a meaning question the hint would be the right option.
    if (soru.tip == ModalSoruTipu::anlam)
        return {};
    // The infinitive leads to its meaning key and the key to the entry with the label; without an
    // entry the hint stays empty.
    const std::optional<ModalAnlam> anlam = modal_fiiller::anlamBul(modal_fiiller::anlamAnahtari(soru.fiil.mastar));
    return anlam ? mgAnlamCoz(katalog(), anlam->etiketAnahtari, QString()) : QString();
}

QStringList ModalScreenController::anlamSecenekEtiketleri() const
{
    QStringList etiketler;
    if (!m_provider)
        return etiketler;
    // Labels keep the order of the provider's options, because the tapped position is passed on as
    // the answer's index.
    for (const QString &anahtar : m_provider->anlamSecenekleri())
        etiketler.append(anlamEtiketi(anahtar));
    return etiketler;
}

QVariantList ModalScreenController::fiilKartlari() const
{
    QVariantList kartlar;
    if (!m_provider)
        return kartlar;
    const AppLocalizations *t = katalog();
    for (const MiniGramerFiil &fiil : m_provider->ddIzinliFiiller()) {
        QString alt = fiil.zamanEtiketi + u" · "_s + KatalogMetni{u"mg8SoruTurleri"_s, u"çekim / anlam / Satzbau"_s}(t);
        // The count is added from the first answer on, so an unused verb does not show a zero.
        if (const int n = m_provider->fiilSoruToplami(fiil.mastar); n >= 1)
            alt += u" · "_s + (t ? t->nQuestions(n) : QString::number(n) + u" soru"_s);
        // An invalid QVariant stands for "nothing asked yet" and stays distinct from 0, which
        // means that all answers were wrong.
        const std::optional<int> yuzde = m_provider->fiilDogrulukYuzde(fiil.mastar);
        kartlar.append(QVariantMap{{u"mastar"_s, fiil.mastar},
                                   {u"altBaslik"_s, alt},
                                   {u"yuzde"_s, yuzde ? QVariant(*yuzde) : QVariant()}});
    }
    return kartlar;
}

QVariantList ModalScreenController::fiilCipleri() const
{
    QVariantList cipler;
    if (!m_provider)
        return cipler;
    const QString secili = m_provider->seciliMastar();
    for (const MiniGramerFiil &fiil : m_provider->ddIzinliFiiller()) {
        QString etiket = fiil.mastar;
        // The local yuzde does not hide the namespace of the same name: a name before :: is looked
        // up among namespaces, types and templates, not variables.
        if (const std::optional<int> yuzde = m_provider->fiilDogrulukYuzde(fiil.mastar))
            etiket += u' ' + yuzde::metin(*yuzde, katalog());
        cipler.append(QVariantMap{{u"mastar"_s, fiil.mastar}, {u"etiket"_s, etiket}, {u"secili"_s, fiil.mastar == secili}});
    }
    return cipler;
}

// Strip and goal ---------------------------------------------------------------------------------

int ModalScreenController::_lpDogruToplam() const
{
    if (!m_provider)
        return 0;
    const QList<MiniGramerFiil> fiiller = m_provider->ddIzinliFiiller();
    // Without a verb list the sum falls back to the chosen verb, or to 0 when there is none.
    if (fiiller.isEmpty())
        return m_provider->seciliFiil() ? m_provider->etkinToplam(m_provider->seciliMastar()).soruDogru : 0;
    int toplam = 0;
    // Right answers above a verb's minimum count too, so this sum shows progress, while
    // _lpHedefteMi decides verb by verb whether the goal is reached.
    for (const MiniGramerFiil &fiil : fiiller)
        toplam += m_provider->etkinToplam(fiil.mastar).soruDogru;
    return toplam;
}

int ModalScreenController::_lpHedefDogru() const
{
    if (!m_provider)
        return 0;
    // Six verbs with a minimum of 5 right answers each give a target of 30.
    return int(m_provider->ddIzinliFiiller().size()) * m_elemanMinDogru;
}

bool ModalScreenController::_lpHedefteMi() const
{
    if (!kosu()->aktif() || !m_provider)
        return false;
    const QList<MiniGramerFiil> fiiller = m_provider->ddIzinliFiiller();
    // std::all_of is true for an empty range, so without this test an empty verb list would count
    // as a reached goal.
    if (fiiller.isEmpty())
        return false;
    // Only the cells of the run's types count: a conjugation step is not held back by meaning cells.
    return std::all_of(fiiller.begin(), fiiller.end(), [this](const MiniGramerFiil &fiil) {
        // Both limits must hold. With a minimum of 5 and 80 percent, 5 right of 6 passes, but 5 of
        // 7 does not. A verb not asked yet counts as 0 percent.
        const MiniGramerCekimStat s = m_provider->etkinToplam(fiil.mastar);
        return s.soruDogru >= m_elemanMinDogru && s.dogrulukYuzde().value_or(0) >= m_gecisYuzde;
    });
}

QString ModalScreenController::hedefEtiketi() const
{
    // A run shows right answers against the target; free practice shows the chosen verb's accuracy
    // over all its cells, and nothing before its first answer.
    if (kosu()->aktif())
        return hedefMetni(_lpDogruToplam(), _lpHedefDogru());
    if (!m_provider || !m_provider->seciliFiil())
        return {};
    const std::optional<int> yuzde = m_provider->fiilDogrulukYuzde(m_provider->seciliMastar());
    if (!yuzde)
        return {};
    return m_provider->seciliMastar() + u" · "_s + yuzde::metin(*yuzde, katalog());
}

void ModalScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->mevcutSoru())
        return;
    const ModalSoru &soru = *m_provider->mevcutSoru();
    // The number tells two questions apart when the same verb comes twice in a row and the text is
    // equal.
    soruyuOkut(QString::number(soru.kimlik), soru.fiil.mastar);
}

// Answers ----------------------------------------------------------------------------------------

void ModalScreenController::_cevaplaSecim(int index)
{
    // A QCoro task starts running at the call and goes on after its task object is dropped, so the
    // result need not be kept.
    auto task = _cevapla(std::nullopt, index);
    Q_UNUSED(task);
}

void ModalScreenController::_kontrol()
{
    // The same condition as for the button, so a call with an incomplete row does nothing.
    if (!kontrolVar())
        return;
    auto task = _cevapla(m_dizilim, std::nullopt);
    Q_UNUSED(task);
}

QCoro::Task<void> ModalScreenController::_cevapla(std::optional<QStringList> dizilim, std::optional<int> secilen)
{
    if (!m_provider || mesgul() || !m_provider->mevcutSoru() || m_provider->cevaplandi())
        co_return;
    QPointer<ModalProvider> provider = m_provider;
    if (dizilim) {
        // The row on screen is set to the one being judged, and the result below takes its given
        // sentence from it.
        m_dizilim = *dizilim;
        Q_EMIT changed();
    }
    provider->cevapVer(dizilim, secilen);
    // The provider refuses an empty row or an index out of range and leaves the question open; no
    // result may follow then.
    if (!provider->cevaplandi() || !provider->mevcutSoru())
        co_return;

    // Question and row are copied because the callbacks below can run after the provider has moved
    // on and the row has been cleared.
    const ModalSoru soru = *provider->mevcutSoru();
    const QStringList verilenDizilim = m_dizilim;
    MgCevapAkisi adimlar;
    adimlar.sonucGirdisi = [provider, soru, verilenDizilim]() {
        MgSonucGirdisi g;
        if (!provider)
            return g;
        // Read when the callback runs, after cevapVer has recorded the answer. It is the single
        // cell of this question, not the verb's total.
        const MiniGramerCekimStat hucre = provider->fiilStat(soru.fiil.mastar, soru.hucreAnahtari());
        // A word-order answer from this screen carries no index, so this is -1 there and the given
        // text comes from the row instead.
        const int secilen = provider->secilenIndeks();
        g.dogru = provider->sonDogru();
        g.bonus = provider->sonBonus();
        switch (soru.tip) {
        case ModalSoruTipu::cekim:
            g.soruMetni = kisiEtiketleri().value(soru.kisiIndeks);
            g.dogruForm = soru.dogruForm();
            g.verilenForm = secilen >= 0 ? soru.cekimSecenekleri.value(secilen) : QString();
            break;
        case ModalSoruTipu::anlam:
            g.soruMetni = soru.fiil.mastar;
            // Meaning options are keys and need their label here; conjugation options are already
            // the forms to show.
            g.dogruForm = anlamEtiketi(soru.anlamSecenekleri.value(soru.anlamDogruIndeks));
            g.verilenForm = secilen >= 0 ? anlamEtiketi(soru.anlamSecenekleri.value(secilen)) : QString();
            break;
        case ModalSoruTipu::sira:
            g.soruMetni = u"Satzbau"_s;
            g.dogruForm = soru.dogruDizilim.join(u' ');
            g.verilenForm = verilenDizilim.join(u' ');
            break;
        }
        g.hucreYuzde = hucre.dogrulukYuzde();
        g.hucreSoru = hucre.soruToplam;
        g.oturumYuzde = provider->ddOturumDogruluk();
        g.butonMetni = KatalogMetni{u"continueLabel"_s, u"Devam et"_s}(katalog());
        return g;
    };
    // The goal is passed as functions, not numbers, so it is worked out from the cells as they
    // stand when the follow-up asks.
    adimlar.kriterDegeri = [this]() { return _lpDogruToplam(); };
    adimlar.kriterHedefi = [this]() { return _lpHedefDogru(); };
    adimlar.kriterHedefte = [this]() { return _lpHedefteMi(); };
    co_await cevapSonrasi(adimlar, provider->sonDogru(), soru.dogruForm());
}

// Statistics -------------------------------------------------------------------------------------

QuizStatsData ModalScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *t = katalog();
    d.title = baslik();
    // Without a verb only the title is filled in.
    if (!m_provider || !m_provider->seciliFiil())
        return d;
    const ModalProvider &p = *m_provider;
    const QString mastar = p.seciliMastar();
    oturumuKoy(d, p);
    // The percentage becomes a fraction, 80 turning into 0.8; a verb without answers gives 0.
    dogrulukKoy(d, p.fiilDogrulukYuzde(mastar).value_or(0) / 100.0);
    // Coverage counts cells with at least one answer among those of the session's types: the pool
    // is 6 for conjugation alone and 8 for all three types.
    havuzuKoy(d, p.etkinHucreler(), [&](const QString &h) { return p.fiilStat(mastar, h).soruToplam > 0; });
    d.levelLabels = {mastar};
    d.coverageTitle = KatalogMetni{u"mgCekimler"_s, u"Çekimler"_s}(t);
    // The caption reads its two counts back from d, so it has to come after the calls above that
    // fill d. Three used cells of eight give "3/8" in the fallback text.
    d.coverageCaption = t ? t->mgCekimCalisildi(d.answeredCount, d.poolSize)
                          : u"%1/%2 hücre çalışıldı"_s.arg(d.answeredCount).arg(d.poolSize);
    return d;
}
