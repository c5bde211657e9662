/*
 * Drives one visit to the exercise screen: it derives the page to show from the provider's state
 * and a few flags of its own, starts sessions, and carries each answer through scoring, sound and
 * the result sheet. Starts come from the wizard, the guest path, a word list or the daily tour,
 * and end in the same few provider calls. An answer runs through _cevapSonrasi to sonucGoster;
 * when the sheet closes, sonucKapandi must be called, since it clears the marks and moves on.
 * ayrilirken undoes what this visit opened in the provider, which outlives the screen.
 */
#include "features/anlamdan_kelime/presentation/screens/anlamdan_kelime_screen.h"

#include "app/app_state.h"
#include "app_localizations.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/anlamdan_kelime/presentation/widgets/anlamdan_wizard_controller.h"
#include "core/utils/error_text.h"
#include "features/anlamdan_kelime/domain/entities/anlamdan_asama.h"
#include "shared/data/repositories/tts_repository.h"
#include "shared/domain/lernpfad_args.h"
#include "shared/data/services/sfx_service.h"
#include "shared/presentation/exercise_scaffold/cevap_sonrasi_ses.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"
#include "shared/presentation/widgets/session_strip.h"
#include "shared/presentation/widgets/asama_etiketi.h"
#include "shared/presentation/widgets/kelime_turu_etiketi.h"

#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
const QString kRota = u"/anlamdan_kelimeye_calisma"_s;

/** Runs a task started from a tap or a timer; a failure is logged, never raised. */
QCoro::Task<void> guvenli(QCoro::Task<void> task, const char *ad)
{
    // Nobody awaits these tasks, so an exception has to end here. The inner task is a by-value
    // parameter and therefore lives in this coroutine's frame until it finishes.
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << u"[AnlamdanKelime] "_s + QLatin1String(ad) + u" hatası: "_s
                                  + errorText(std::current_exception());
    }
}

/** The type summary of a stage on the session strip, in the interface language of \a katalog. */
QString turOzet(const AppLocalizations *katalog, const QStringList &turler)
{
    // Five or more types collapse into one phrase to keep the strip short; fewer are joined, so
    // two types give two labels with a plus sign between them.
    if (turler.size() >= 5)
        return anlamdanMetin(katalog, u"allTypes"_s, u"All types"_s);
    QStringList parcalar;
    for (const QString &tur : turler)
        parcalar << kelimeTuruEtiketi(katalog, tur);
    return parcalar.join(u'+');
}
} // namespace

AnlamdanKelimeScreenController::AnlamdanKelimeScreenController(QObject *parent)
    : KelimeEgzersizEkrani(kRota, parent)
{
    if (AppState *app = AppState::instance()) {
        // The application's holder is only the default; setProvider can replace it later.
        setProvider(app->get<AnlamdanKelimeProvider>());
        connect(app->catalogue(), &Catalogue::languageChanged, this, &AnlamdanKelimeScreenController::changed);
    }
}

void AnlamdanKelimeScreenController::setProvider(AnlamdanKelimeProvider *provider)
{
    if (m_provider == provider)
        return;
    // Cuts every connection from the old holder to this screen, so its later signals no longer
    // refresh the page or switch the sound. This has to happen while m_provider still points to
    // the old one.
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    temelBagla(provider);
    if (m_provider)
        connect(m_provider, &AnlamdanKelimeProvider::changed, this, &AnlamdanKelimeScreenController::sesEfektiniUygula);
    Q_EMIT changed();
}

const AppLocalizations *AnlamdanKelimeScreenController::katalog() const
{
    // A catalogue set through setKatalog wins. Without one and without an AppState the result is
    // null, and the text helpers are called with that null and a fallback text.
    if (m_katalog)
        return m_katalog;
    return AppState::instance() ? AppState::instance()->catalogue()->current() : nullptr;
}

QString AnlamdanKelimeScreenController::sayfa() const
{
    if (!m_provider)
        return u"mod_secim"_s;
    // The order of the tests decides the page. A running session wins over everything, including a
    // mode that was never chosen. List mode then skips both the mode choice and the stage intro
    // and lands on the wizard, even when the work mode is guided.
    if (m_provider->oturumAktif())
        return u"soru_modu"_s;
    const bool liste = m_provider->listeModu();
    if (!m_modSecildi && !liste)
        return u"mod_secim"_s;
    if (m_provider->calismaModu() == CalismaModu::rehberli && !liste)
        return u"rehberli_stage"_s;
    return u"wizard"_s;
}

QString AnlamdanKelimeScreenController::baslik() const
{
    const AppLocalizations *katalog = this->katalog();
    const bool liste = m_provider && m_provider->listeModu();
    if (liste) {
        // The list's own name is the title; a list row without liste_adi, or with an empty one,
        // falls back to the general title.
        const QString ad = m_provider->aktifListe()->value(u"liste_adi"_s).toString();
        if (!ad.isEmpty())
            return ad;
        return anlamdanMetin(katalog, u"modKelimeBulma"_s, u"Meaning to Word"_s);
    }
    return anlamdanMetin(katalog, u"modKelimeBulma"_s, u"Meaning to Word Practice"_s);
}

bool AnlamdanKelimeScreenController::yeniSecimVar() const
{
    // Not offered in a daily tour, whose session is set up from the route argument and not by the
    // learner's selection.
    return m_provider && m_provider->oturumAktif() && !m_gcArgs;
}

bool AnlamdanKelimeScreenController::istatistikVar() const
{
    return m_provider && m_provider->oturumAktif() && !m_misafirOturumu;
}

void AnlamdanKelimeScreenController::_oturumuBaslat()
{
    if (m_provider)
        m_provider->oturumuBaslatIste(m_misafirOturumu);
}

void AnlamdanKelimeScreenController::_rehberliOturumuBaslat()
{
    if (m_provider)
        m_provider->rehberliModuBaslatIste();
}

void AnlamdanKelimeScreenController::misafirBaslangici()
{
    // The start is only for a guest who came without a task: a daily tour or a word list, even one
    // still loading, brings its own session. That is why those paths set their flags before they
    // wait.
    if (!m_provider || m_gcArgs || m_listeyiBuEkranActi || m_provider->listeModu() || !misafirMi())
        return;
    // Set before _oturumuBaslat, which passes the flag on to the provider.
    m_misafirOturumu = true;
    m_provider->misafirOturumuBaslat();
    m_modSecildi = true;
    Q_EMIT changed();
    _oturumuBaslat();
}

void AnlamdanKelimeScreenController::yeniSecim()
{
    if (!m_provider)
        return;
    // A guest never returns to the mode choice: the guest session is set up anew and started, and
    // the page stays on the questions.
    if (m_misafirOturumu) {
        m_provider->misafirOturumuBaslat();
        _oturumuBaslat();
        return;
    }
    // Ending the session already takes sayfa off the questions. Clearing m_modSecildi then leads
    // to the mode choice; in list mode it stays set, and the wizard follows.
    m_provider->oturumuBitir();
    if (!m_provider->listeModu() && m_modSecildi) {
        m_modSecildi = false;
        Q_EMIT changed();
    }
}

void AnlamdanKelimeScreenController::setServisler(TtsService *tts, SfxService *sfx)
{
    // Held as QPointers without taking ownership: a service destroyed elsewhere reads as null
    // here, and the next use creates one as a child of this screen.
    m_tts = tts;
    m_sfx = sfx;
}

TtsService *AnlamdanKelimeScreenController::tts()
{
    if (!m_tts) {
        m_tts = new TtsService(this);
        // Runs on in the background, so the service is returned without waiting for init to
        // finish.
        guvenli(m_tts->init(), "tts");
    }
    return m_tts;
}

SfxService *AnlamdanKelimeScreenController::sfx()
{
    if (!m_sfx)
        m_sfx = new SfxService(this);
    // Read again on each use, because sesEfektiniUygula can't reach a sound service that doesn't
    // exist yet.
    if (m_provider)
        m_sfx->setEnabled(m_provider->sesEfekti());
    return m_sfx;
}

bool AnlamdanKelimeScreenController::geriTutuluyor() const
{
    // Leaving is held back only in a guest's running session outside a daily tour;
    // misafirGeriIstegi then decides between prompt and closing.
    return m_misafirOturumu && m_provider && m_provider->oturumAktif() && !m_gcArgs;
}

bool AnlamdanKelimeScreenController::ileriVar() const
{
    // Without automatic progress an answered question stays: the learner needs a way on,
    // also in the written view, which has no skip button of its own.
    return m_provider && m_provider->oturumAktif() && m_provider->mevcutSoru() && m_provider->cevaplandi()
           && !m_provider->otomatikIlerleme() && !m_cevaplandi && !m_provider->yukleniyor();
}

QVariant AnlamdanKelimeScreenController::seritVerisi() const
{
    SessionStripData d;
    // Without a holder the strip still gets a SessionStripData, with its default values.
    if (!m_provider)
        return QVariant::fromValue(d);
    const AnlamdanKelimeProvider &p = *m_provider;
    const bool liste = p.listeModu();
    d.mode = p.calismaModu();
    const int n = p.oturumSoruSayisi();
    // A guest's number runs in rounds of 30: question 30 shows 30, question 31 shows 1 again, and
    // 0 stays 0 before the first question. Others see the plain count.
    d.questionNo = p.misafir() ? (n >= 1 ? ((n - 1) % 30) + 1 : 0) : n;
    d.correctCount = p.oturumDogruSayisi();
    d.wrongCount = p.oturumYanlisSayisi();
    // The pool figures are set only outside list mode and only when they are above zero; otherwise
    // the fields keep their defaults.
    if (!liste && p.havuzToplam() >= 1)
        d.poolTotal = p.havuzToplam();
    if (!liste && p.cevaplananSayisi() >= 1)
        d.poolAnswered = p.cevaplananSayisi();
    if (!liste && p.ortalamaDogruluk() > 0)
        d.poolAccuracy = p.ortalamaDogruluk();
    if (p.calismaModu() == CalismaModu::rehberli && !liste) {
        // The clamp keeps the lookup inside the stage table for an index outside 0 to
        // kAnlamdanSonAsama.
        const AnlamdanAsama &asama = anlamdanAsamalari().at(std::clamp(p.aktifAsama(), 0, kAnlamdanSonAsama));
        const AppLocalizations *katalog = this->katalog();
        d.stageBlock = asama.seviyeler.join(u'-') + u" · "_s + turOzet(katalog, asama.kelimeTurleri);
        d.stageNo = p.aktifAsama() + 1;
    }
    d.stageCount = 8;
    // Scaled to percent to match the threshold below: a mastery of 0.65 becomes 65 against 70.
    d.mastery = p.asamaMastery() * 100.0;
    d.threshold = 70;
    d.numberOnly = p.misafir();
    return QVariant::fromValue(d);
}

void AnlamdanKelimeScreenController::sesEfektiniUygula()
{
    // Does nothing until a sound service exists; sfx() sets the switch when it makes one.
    if (m_provider && m_sfx)
        m_sfx->setEnabled(m_provider->sesEfekti());
}

void AnlamdanKelimeScreenController::rotaArgumani(const QVariant &arguments)
{
    // A word list comes as the word-list page's record (a learning-path step starts it at once)
    // or as {listeSatiri: {id, liste_adi}, autoStart}.
    if (const std::optional<KelimeListesiSayfaArgs> liste = KelimeListesiSayfaArgs::from(arguments)) {
        listeAc(liste->liste, liste->direktBasla);
        return;
    }
    if (arguments.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap map = arguments.toMap();
        if (map.contains(u"listeSatiri"_s)) {
            listeAc(map.value(u"listeSatiri"_s).toMap(), map.value(u"autoStart"_s).toBool());
            return;
        }
    }
    guvenli(_gcArgsIsle(arguments), "_gcArgsIsle");
}

QCoro::Task<void> AnlamdanKelimeScreenController::_gcArgsIsle(QVariant arguments)
{
    const std::optional<GunlukCalismaArgs> args = GunlukCalismaArgs::from(arguments);
    if (!args || !m_provider)
        co_return;
    // Kept before any wait, so that the guest start already sees it.
    gunlukTurBaslat(*args);
    // Set up after gunlukTurBaslat and before the session start: the remaining target is what
    // sonucKapandi later compares the question count with.
    m_provider->hariciOturumKur(_gcKalanHedef());
    m_modSecildi = true;
    Q_EMIT changed();
    // Guided work has its own start, but list mode overrides it, as it does in sayfa.
    if (m_provider->calismaModu() == CalismaModu::rehberli && !m_provider->listeModu())
        _rehberliOturumuBaslat();
    else
        _oturumuBaslat();
}

void AnlamdanKelimeScreenController::listeAc(const QVariantMap &listeSatiri, bool autoStart)
{
    guvenli(_listeKur(listeSatiri, autoStart), "listeModunaGir");
}

QCoro::Task<void> AnlamdanKelimeScreenController::_listeKur(QVariantMap listeSatiri, bool autoStart)
{
    // Screen and holder can both be destroyed while the list loads, so both are watched and
    // checked after the wait before any member is touched.
    QPointer<AnlamdanKelimeScreenController> self(this);
    if (!m_provider || listeSatiri.isEmpty())
        co_return;
    // Set before the wait, so that misafirBaslangici holds back during loading and ayrilirken
    // leaves list mode even if the screen goes early. If loading throws, guvenli logs it and no
    // session starts.
    m_listeyiBuEkranActi = true;
    QPointer<AnlamdanKelimeProvider> provider(m_provider);
    co_await provider->listeModunaGir(QJsonObject::fromVariantMap(listeSatiri));
    if (!self || !provider)
        co_return;
    m_modSecildi = true;
    Q_EMIT changed();
    if (autoStart)
        _oturumuBaslat();
}

void AnlamdanKelimeScreenController::_cevapla(int index)
{
    guvenli(cevaplaGorevi(index), "_cevapla");
}

QCoro::Task<void> AnlamdanKelimeScreenController::cevaplaGorevi(int index)
{
    QPointer<AnlamdanKelimeScreenController> self(this);
    // Refuses a second tap: m_cevaplandi covers the time from the tap until the sheet has closed,
    // the provider's flag an answer it has already scored.
    if (!m_provider || !m_provider->mevcutSoru() || m_cevaplandi || m_provider->cevaplandi()
        || m_provider->yukleniyor())
        co_return;
    // A copy, because the provider may hold another question by the time the wait below is over,
    // and the sheet needs the answer to this one.
    const AnlamdanKelimeSorusu soru = *m_provider->mevcutSoru();
    if (index < 0 || index >= soru.secenekler.size())
        co_return;
    QElapsedTimer toplam;
    toplam.start();
    const QString verilen = soru.secenekler.at(index);
    // The marks are set and announced before scoring, so the tapped option changes its look
    // without waiting for cevapKontrol.
    m_secilenIndex = index;
    m_dogruIndex = soru.dogruIndex;
    m_cevaplandi = true;
    Q_EMIT changed();
    qDebug().noquote() << u"[AnlamdanTiming] _cevapla visual feedback: "_s + QString::number(toplam.elapsed()) + u"ms"_s;
    QElapsedTimer kontrol;
    kontrol.start();
    m_provider->cevapKontrol(index);
    qDebug().noquote() << u"[AnlamdanTiming] _cevapla cevapKontrol (RPC stat): "_s + QString::number(kontrol.elapsed())
                              + u"ms"_s;
    // Leaves the marked options visible for a moment before the sheet covers them. The screen may
    // be gone afterwards, hence the check of self.
    co_await QCoro::sleepFor(std::chrono::milliseconds(m_sonucGecikmeMs));
    if (!self)
        co_return;
    qDebug().noquote() << u"[AnlamdanTiming] _cevapla TOPLAM: "_s + QString::number(toplam.elapsed())
                              + u"ms (içerideki bekleme dahil)"_s;
    _cevapSonrasi(soru.dogruCevap, verilen);
}

bool AnlamdanKelimeScreenController::_yaziliCevapla(const QString &text)
{
    if (!m_provider || m_provider->cevaplandi() || m_provider->yukleniyor() || !m_provider->mevcutSoru())
        return false;
    // Spaces around the input don't count: "  Haus " is scored as "Haus", and blanks alone are
    // refused without using up the question.
    const QString yazilan = text.trimmed();
    if (yazilan.isEmpty())
        return false;
    // Copied before scoring, so that the sheet gets the answer to the question that was asked.
    // This path sets no option marks and doesn't wait.
    const QString dogruCevap = m_provider->mevcutSoru()->dogruCevap;
    m_provider->cevapYaziliKontrol(yazilan);
    _cevapSonrasi(dogruCevap, yazilan);
    return true;
}

void AnlamdanKelimeScreenController::_cevapSonrasi(const QString &dogruCevap, const QString &verilen)
{
    if (!m_provider)
        return;
    const int puan = m_provider->sonPuan();
    const int bonus = m_provider->bonus();
    // The tour counts an answer only while the provider runs the external session.
    if (m_gunlukTur && m_provider->hariciOturum())
        m_gunlukTur->cevapYaz();
    const std::optional<AnlamdanKelimeSorusu> &soru = m_provider->mevcutSoru();
    // A noun with two articles is spoken bare, one with a single article with it.
    const QString metin = soru && soru->cokArtikelli() && !soru->govde.isEmpty() ? soru->govde : dogruCevap;
    CevapSonrasiSes ses;
    ses.sesEfekti = true; // the sound service follows the sound switch itself
    ses.seslendir = m_provider->cevapSonrasiSeslendirme() && !metin.isEmpty();
    ses.gecikme = std::chrono::milliseconds(m_konusmaGecikmeMs);
    ses.etiket = u"[AnlamdanEkran] "_s;
    // tts() is called only when something is to be spoken; otherwise no speech service is created
    // just for this.
    ses.calistir(puan, metin, sfx(), ses.seslendir ? tts() : nullptr);
    // The sheet gets the sum, so a score of 8 with a bonus of 2 arrives as 10; sonucDegerleri adds
    // the two parts separately.
    Q_EMIT sonucGoster(puan + bonus, dogruCevap, verilen);
}

void AnlamdanKelimeScreenController::isaretleriTemizle()
{
    // All three go together: m_cevaplandi left true would make cevaplaGorevi refuse the next
    // question's taps and keep ileriVar false.
    m_secilenIndex = -1;
    m_dogruIndex = -1;
    m_cevaplandi = false;
    Q_EMIT changed();
}

void AnlamdanKelimeScreenController::sonucKapandi()
{
    if (m_tts)
        m_tts->stopSpeaking();
    isaretleriTemizle();
    if (!m_provider)
        return;
    // Checked before the automatic progress, so a reached target brings no further question. With
    // a target of 10, closing the sheet of the tenth question ends the tour.
    if (m_gunlukTur && m_provider->hariciOturum() && m_provider->hariciHedef()
        && m_provider->oturumSoruSayisi() >= *m_provider->hariciHedef()) {
        _gcHedefiTamamla();
        return;
    }
    // With automatic progress off the answered question stays, and ileriVar turns true to offer
    // the way on.
    if (m_provider->otomatikIlerleme())
        m_provider->sonrakiSoruIste();
}

void AnlamdanKelimeScreenController::_gcHedefiTamamla()
{
    // When tamamla returns false the screen stays open, and kapat isn't sent.
    if (!m_gunlukTur || !m_gunlukTur->tamamla())
        return;
    // The tour's session closes (and ends) once the page has gone (ayrilirken): the page leaves
    // on the finished question, not on the wizard that would follow it.
    Q_EMIT kapat();
}

void AnlamdanKelimeScreenController::_skip()
{
    if (!m_provider)
        return;
    if (m_tts)
        m_tts->stopSpeaking();
    // Cleared before the request, so the next question doesn't appear with the marks of the last
    // one.
    isaretleriTemizle();
    m_provider->sonrakiSoruIste();
}

void AnlamdanKelimeScreenController::_seslendir(const QString &text)
{
    tts()->toggleGerman(text);
}

bool AnlamdanKelimeScreenController::misafirGeriIstegi()
{
    return misafirUyarisiZamani();
}

void AnlamdanKelimeScreenController::ayrilirken()
{
    if (m_tts)
        m_tts->stopSpeaking();
    if (!m_provider)
        return;
    // The tour is told while the external session is still open, since closing it first would make
    // the test below fail and skip the save.
    if (m_gunlukTur) {
        if (m_provider->hariciOturum())
            guvenli(m_gunlukTur->ayrilirken(), "kaydet");
        m_provider->hariciOturumuKapat();
    }
    // Only a list opened by this screen is left; list mode entered from elsewhere stays as it is.
    if (m_listeyiBuEkranActi) {
        m_listeyiBuEkranActi = false;
        m_provider->listeModundanCik();
    }
}

void AnlamdanKelimeScreenController::_gecmisiGoster()
{
    if (AppState *app = AppState::instance(); app && m_provider)
        SonCevaplarSheet::show(*app->popups(), m_provider->cevapGecmisi());
}

QuizStatsData AnlamdanKelimeScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *katalog = this->katalog();
    d.title = anlamdanMetin(katalog, u"modKelimeBulma"_s, u"Word Finding"_s);
    if (!m_provider)
        return d;
    const AnlamdanKelimeProvider &p = *m_provider;
    d.sessionTotal = p.oturumSoruSayisi();
    d.sessionCorrect = p.oturumDogruSayisi();
    d.sessionWrong = p.oturumYanlisSayisi();
    // Guards the division before the first question; 7 correct of 10 give 0.7.
    d.sessionAccuracy = d.sessionTotal > 0 ? double(d.sessionCorrect) / d.sessionTotal : 0.0;
    d.overallAccuracy = p.ortalamaDogruluk();
    d.criteriaAccuracy = p.genelIlerleme();
    // The accuracy fraction on a ten-point scale: 0.85 becomes 8.5.
    d.averageScore = 10.0 * p.ortalamaDogruluk();
    d.answeredCount = p.cevaplananSayisi();
    d.poolSize = p.havuzToplam();
    d.currentReason = p.secimNedeni();
    for (const QString &tur : p.seciliTurler())
        d.wordTypeLabels << kelimeTuruEtiketi(katalog, tur);
    d.levelLabels = p.seciliSeviyeler();
    // True only when the filter holds the single value 1; a filter with further values doesn't
    // count.
    d.goetheB1 = p.goetheFiltresi().size() == 1 && p.goetheFiltresi().first() == 1;
    d.showCriteriaAccuracy = true;
    return d;
}

void AnlamdanKelimeScreenController::_showStats()
{
    if (AppState *app = AppState::instance())
        QuizStatsSheet::show(*app->popups(), istatistikVerisi());
}

QVariantMap AnlamdanKelimeScreenController::sonucDegerleri(int toplam, const QString &dogruCevap,
                                                             const QString &verilen) const
{
    QVariantMap v;
    if (!m_provider)
        return v;
    const AnlamdanKelimeProvider &p = *m_provider;
    // Score, bonus and question figures are read from the provider at the time of the call, so the
    // sheet must fetch them before the next question replaces them. Without a current question the
    // question figures are empty or zero.
    v[u"score"_s] = p.sonPuan();
    v[u"bonus"_s] = p.bonus();
    v[u"userAnswer"_s] = verilen;
    v[u"correctAnswer"_s] = dogruCevap;
    v[u"artikeller"_s] = p.mevcutSoru() ? p.mevcutSoru()->artikeller : QStringList();
    v[u"fontScale"_s] = p.yaziBoyutu();
    v[u"previousCount"_s] = p.mevcutSoru() ? p.mevcutSoru()->soruToplam : 0;
    v[u"previousAverage"_s] = p.mevcutSoru() ? p.mevcutSoru()->soruOrt : 0.0;
    v[u"total"_s] = toplam;
    v[u"waitSeconds"_s] = p.beklemeSuresiSaniye();
    v[u"look"_s] = p.gorunumTuruAdi();
    return v;
}

QVariantMap AnlamdanKelimeScreenController::gecisDegerleri() const
{
    QVariantMap v;
    if (!m_provider || !m_provider->gecisBildirimi())
        return v;
    const RehberliGecisBildirimi &b = *m_provider->gecisBildirimi();
    v[u"oncekiAsama"_s] = b.oncekiAsama;
    v[u"yeniAsama"_s] = b.yeniAsama;
    v[u"mastery"_s] = b.mastery;
    // Name and description are added only for an index inside the stage table; for any other the
    // map carries just the numbers.
    if (b.yeniAsama >= 0 && b.yeniAsama <= kAnlamdanSonAsama) {
        const AnlamdanAsama &asama = anlamdanAsamalari().at(b.yeniAsama);
        const AppLocalizations *katalog = this->katalog();
        v[u"asamaAdi"_s] = asamaAdiMetni(katalog, asama.ad);
        v[u"asamaAciklama"_s] = asamaAciklamaMetni(katalog, asama.aciklama);
    }
    return v;
}
