/*
 * Decides which page of the article practice is shown and opens and closes the session behind it.
 * The page follows from two flags, mode chosen and quiz started, together with the provider's
 * practice mode; the steps below set the flags and emit changed() so that the view asks again.
 * acilis() comes first and can skip the choice pages for a daily-tour visit or a guest.
 * ayrilirken() is its counterpart, saving and closing the tour's session. The remaining code turns
 * provider state into values for the statistics sheet and the stage-change notice.
 */
#include "features/artikel_calisma/presentation/screens/artikel_calisma_screen.h"

#include "app/app_state.h"
#include "app_localizations.h"
#include "core/utils/error_text.h"
#include "core/utils/yeni_deger.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "features/entitlement/entitlement_provider.h"
#include "shared/presentation/widgets/asama_etiketi.h"

#include <QDebug>
#include <cmath>

using namespace Qt::StringLiterals;

namespace artikel_calisma {

namespace {
const QString kEkranRotasi = u"/artikel_calisma"_s;

// Logs exceptions of work nobody waits for; the name must be a string literal, as it is read after
// the wait.
QCoro::Task<void> ekranGuvenli(QCoro::Task<void> task, const char *ad)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << u"[ArtikelCalisma] "_s + QLatin1String(ad) + u" hatası: "_s
                                  + errorText(std::current_exception());
    }
}
} // namespace

ArtikelCalismaController::ArtikelCalismaController(QObject *parent)
    : KelimeEgzersizEkrani(kEkranRotasi, parent)
{
    if (AppState *app = AppState::instance()) {
        setProvider(app->get<ArtikelProvider>());
        // The role arrives after sign-in, possibly after the screen opened: the administrator entry follows it.
        if (EntitlementProvider *yetki = app->entitlementProvider())
            connect(yetki, &EntitlementProvider::changed, this, &ArtikelCalismaController::changed);
    }
}

void ArtikelCalismaController::setProvider(ArtikelProvider *provider)
{
    if (!yeniDeger(m_provider, provider))
        return;
    temelBagla(provider);
    Q_EMIT changed();
}

// The quiz flag is tested first because both flags can be set, as in a guest session. Without a
// provider a chosen mode still falls back to the mode choice.
QString ArtikelCalismaController::sayfa() const
{
    if (m_quizBasladi)
        return u"quiz"_s;
    if (m_modSecildi && m_provider)
        return m_provider->calismaModu() == CalismaModu::rehberli ? u"rehberli_stage"_s : u"wizard"_s;
    return u"mod_secim"_s;
}

bool ArtikelCalismaController::adminVar() const
{
    if (!m_quizBasladi)
        return false;
    // A value set here wins over the entitlement, even when it is false.
    if (m_admin)
        return *m_admin;
    AppState *app = AppState::instance();
    EntitlementProvider *yetki = app ? app->entitlementProvider() : nullptr;
    return yetki && yetki->isAdmin();
}

void ArtikelCalismaController::acilis(const QVariant &arguments)
{
    if (!m_provider)
        return;
    _gcArgsIsle(arguments);
    // The tour arguments are handled first; a guest session starts only if no tour is in place
    // afterwards.
    if (!m_gcArgs && misafirMi()) {
        m_misafirOturumu = true;
        m_provider->misafirOturumuBaslat();
        m_modSecildi = true;
        m_quizBasladi = true;
        Q_EMIT changed();
    }
}

void ArtikelCalismaController::_gcArgsIsle(const QVariant &arguments)
{
    const std::optional<GunlukCalismaArgs> args = GunlukCalismaArgs::from(arguments);
    if (!args || !m_provider)
        return;
    gunlukTurBaslat(*args);
    // Asked for after gunlukTurBaslat(), which has received the arguments by then.
    m_provider->hariciOturumKur(_gcKalanHedef());
    if (m_provider->calismaModu() == CalismaModu::rehberli) {
        // Guided practice needs a user id. Without one the session and the tour just set up are
        // both taken back, and no page flag is set.
        if (!m_provider->_currentUserId()) {
            m_provider->hariciOturumuKapat();
            gunlukTurBirak();
            Q_EMIT changed();
            return;
        }
        _rehberliOturumuBaslat();
    } else if (!m_provider->seciliSeviyeler().isEmpty()) {
        // With levels already chosen the set-up is skipped; otherwise the flag below leads sayfa()
        // to "wizard".
        m_quizBasladi = true;
    } else {
        m_modSecildi = true;
    }
    Q_EMIT changed();
}

void ArtikelCalismaController::_rehberliOturumuBaslat()
{
    if (!m_provider || !m_provider->_currentUserId())
        return;
    // Not awaited: the quiz page opens while the guided session may still be loading.
    ekranGuvenli(m_provider->rehberliModuBaslat(), "rehberliModuBaslat");
    m_quizBasladi = true;
    Q_EMIT changed();
}

void ArtikelCalismaController::_onWizardComplete()
{
    m_quizBasladi = true;
    Q_EMIT changed();
}

void ArtikelCalismaController::_onRestart()
{
    if (!m_provider)
        return;
    // A guest stays in the quiz with a fresh session, so no flag changes. Other learners lose
    // their chosen levels and return to the mode choice.
    if (m_misafirOturumu) {
        m_provider->misafirOturumuBaslat();
        return;
    }
    m_provider->updateSeciliSeviyeler({});
    m_modSecildi = false;
    m_quizBasladi = false;
    Q_EMIT changed();
}

QuizStatsData ArtikelCalismaController::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *katalog = AppState::instance() ? AppState::instance()->catalogue()->current() : nullptr;
    d.title = katalog ? katalog->modArtikelCalisma() : u"Article Practice"_s;
    if (!m_provider)
        return d;
    const ArtikelProvider &p = *m_provider;
    d.sessionTotal = p.oturumSoruSayisi();
    d.sessionCorrect = p.oturumDogruSayisi();
    // An article is either right or wrong, so there are no partly correct answers.
    d.sessionPartial = 0;
    d.sessionWrong = p.oturumYanlisSayisi();
    // 3 correct out of 4 give 0.75; the test avoids dividing by zero before the first answer.
    d.sessionAccuracy = d.sessionTotal > 0 ? double(d.sessionCorrect) / d.sessionTotal : 0.0;
    d.overallAccuracy = p.ortalamaDogruluk();
    d.criteriaAccuracy = p.kriterBasari();
    // The accuracy put on a ten-point scale: 0.85 becomes 8.5.
    d.averageScore = 10.0 * p.ortalamaDogruluk();
    d.answeredCount = p.cevaplananSayisi();
    d.poolSize = p.havuzToplam();
    d.currentReason = p.secimNedeni();
    d.wordTypeLabels = {u"NOUN"_s};
    d.levelLabels = p.seciliSeviyeler();
    d.goetheB1 = false;
    d.showCriteriaAccuracy = true;
    return d;
}

void ArtikelCalismaController::_showStats()
{
    if (AppState *app = AppState::instance())
        QuizStatsSheet::show(*app->popups(), istatistikVerisi());
}

QVariantMap ArtikelCalismaController::gecisDegerleri() const
{
    QVariantMap v;
    // An empty map means there is no stage change to announce.
    if (!m_provider || !m_provider->gecisBildirimi())
        return v;
    const ArtikelGecisBildirimi &b = *m_provider->gecisBildirimi();
    const AppLocalizations *t = AppState::instance() ? AppState::instance()->catalogue()->current() : nullptr;
    // Stages count from 0 inside and from 1 on screen: stage 2 is shown as 3.
    v[u"onceki"_s] = b.oncekiAsama + 1;
    v[u"yeni"_s] = b.yeniAsama + 1;
    // Halves round away from zero.
    v[u"yuzde"_s] = QString::number(std::lround(b.mastery * 100));
    const QString asamaNo = t ? t->modcStageOf(b.yeniAsama + 1) : u"Aşama "_s + QString::number(b.yeniAsama + 1);
    // An index without a stage gives the number alone and leaves out the "asamaAciklama" key, so
    // readers must cope with its absence.
    if (const std::optional<ArtikelAsama> asama = artikelAsamasi(b.yeniAsama)) {
        v[u"asamaSatiri"_s] = asamaNo + u": "_s + asamaAdiMetni(t, asama->ad);
        v[u"asamaAciklama"_s] = asamaAciklamaMetni(t, asama->aciklama);
    } else {
        v[u"asamaSatiri"_s] = asamaNo;
    }
    return v;
}

bool ArtikelCalismaController::misafirGeriIstegi()
{
    // The second call is made only when the first returns true.
    return geriTutuluyor() && misafirUyarisiZamani();
}

void ArtikelCalismaController::ayrilirken()
{
    if (!m_provider || !m_gunlukTur)
        return;
    // The save is started before the session is closed below, so its part up to the first wait
    // still runs with the session open. If the session has ended already, nothing is saved.
    if (m_provider->hariciOturum())
        ekranGuvenli(m_gunlukTur->ayrilirken(), "kaydet");
    m_provider->hariciOturumuKapat();
}

} // namespace artikel_calisma
