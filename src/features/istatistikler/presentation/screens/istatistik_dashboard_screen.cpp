/*
 * Turns the statistics provider's data into ready-made rows for the dashboard page: translated
 * text, colours and bar shares. The getters compute their rows afresh on each read, through static
 * builders that take plain data and the texts. A change of the provider or of the language leads
 * to providerDegisti, which compares the new rows with the last snapshot and signals only a real
 * difference. Loading, refreshing and opening levels are passed on to the provider, which holds
 * the data.
 */
#include "features/istatistikler/presentation/screens/istatistik_dashboard_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "app/route_table.h"
#include "shared/data/repositories/auth_repository.h"
#include "shared/presentation/kategori_tanimlari.h"
#include "shared/providers/istatistik_provider.h"
#include "features/istatistikler/presentation/istatistik_etiketleri.h"
#include "l10n/catalogue.h"
#include "shared/presentation/widgets/stats/stat_cards.h"
#include "shared/presentation/yuzde_metni.h"
#include "shared/presentation/sayi_metni.h"
#include "shared/presentation/yon_metni.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
namespace E = IstatistikEtiketleri;

namespace {

// For texts used at one place, which need no table: pairs the catalogue key with its fallback and
// resolves it at once.
QString metin(const AppLocalizations *t, const QString &key, const QString &fallback)
{
    return KatalogMetni{key, fallback}(t);
}

// A pool below 1 gives 0 and so avoids a division by zero; more learned than the pool holds is
// capped at a full bar. 30 of 120 gives 0.25.
double oranOf(int ogrenilen, int havuz)
{
    return havuz < 1 ? 0.0 : std::clamp(double(ogrenilen) / havuz, 0.0, 1.0);
}

// Scales a count to a whole-number weight. The lower bound of 1 keeps a small count visible: 3 of
// 1000 at scale 100 rounds to 0 and becomes 1. The caller must pass m above 0 and handle a count
// of 0 itself, since that would also give 1.
int agirlik(double deger, double m, double olcek)
{
    const double oran = std::clamp(deger / m, 0.0, 1.0);
    return std::clamp(int(std::lround(oran * olcek)), 1, 1000);
}

// Only the bar's value is limited to 0..1; the text beside it is passed on as the provider wrote
// it.
QVariantList metrikSatirlari(const AppLocalizations *t, const QList<ModulMetrik> &metrikler)
{
    QVariantList out;
    for (const ModulMetrik &m : metrikler)
        out.append(QVariantMap{{u"etiket"_s, E::metrikEtiketi(t, m.anahtar)},
                               {u"deger"_s, std::clamp(m.deger, 0.0, 1.0)},
                               {u"metin"_s, m.metin}});
    return out;
}

} // namespace

IstatistikDashboardController::IstatistikDashboardController(QObject *parent)
    : IstatistikDashboardController(AppState::instance(), parent)
{
}

IstatistikDashboardController::IstatistikDashboardController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // Without an application nothing is connected, and the getters fall back to empty lists or
    // zeros.
    if (!m_app)
        return;
    connect(m_app->istatistikProvider(), &IstatistikProvider::changed, this,
            &IstatistikDashboardController::providerDegisti);
    // The rows contain translated text, so a new language makes them differ just as new data does
    // and can share the slot.
    connect(m_app->catalogue(), &Catalogue::languageChanged, this, &IstatistikDashboardController::providerDegisti);
    // The starting snapshots: the first signal is compared with what the page could already read,
    // not with an empty map.
    m_gorunum = gorunum();
    m_acik = acikSeviyeler();
}

const AppLocalizations *IstatistikDashboardController::texts() const
{
    return m_app ? m_app->catalogue()->current() : nullptr;
}

IstatistikProvider *IstatistikDashboardController::provider() const
{
    return m_app ? m_app->istatistikProvider() : nullptr;
}

// True during the first load only; a later refresh keeps the rows on screen, because yuklendi is
// already set.
bool IstatistikDashboardController::yukleniyorGoster() const
{
    const IstatistikProvider *p = provider();
    return p && p->yukleniyor() && !p->yuklendi();
}

bool IstatistikDashboardController::misafir() const
{
    return AuthRepository::misafirMi();
}

// Builds a line such as "12 / 300 (Solved 45)"; with no answers the bracket holds the no-activity
// note instead. The spacing below the row is dropped at C2, the last level.
QVariantMap IstatistikDashboardController::cefrSatiri(const AppLocalizations *t, const CefrKonum &k)
{
    const double oran = oranOf(k.ogrenilen, k.havuzToplam);
    const QString gorulen = k.cevaplanan >= 1
                                ? metin(t, u"questionsSolved"_s, u"Solved"_s) + u' ' + QString::number(k.cevaplanan)
                                : metin(t, u"noActivityToday"_s, u"No activity yet today"_s);
    // The figures keep their order inside a right-to-left line; the note after them reads its own way.
    const QString oranMetni = u"%1 / %2"_s.arg(k.ogrenilen).arg(k.havuzToplam);
    const QString sayilar = yon::sagdanSola(t) ? yon::soldanSaga(oranMetni) : oranMetni;
    return {{u"seviye"_s, k.seviye},
            {u"renk"_s, E::seviyeRengi(k.seviye)},
            {u"oran"_s, oran},
            {u"satir"_s, yon::karisikSatir(u"%1 (%2)"_s.arg(sayilar, gorulen), t)},
            {u"yuzde"_s, StatCards::percentText(oran)},
            {u"bosluk"_s, k.seviye == u"C2"_s ? 0 : 10}};
}

// Only a "kelime_tur" spot has a word type as its label to translate; other labels are shown as
// they come. The limit is strict: an average of exactly 5 is not critical.
QVariantMap IstatistikDashboardController::zayifSatiri(const AppLocalizations *t, const ZayifNokta &z)
{
    return {{u"baslik"_s, z.tip == u"kelime_tur"_s ? E::turAdiStatic(t, z.etiket) : z.etiket},
            {u"detay"_s, z.detay + u' ' + metin(t, u"weakSpotCorrect"_s, u"Correct"_s)},
            {u"rozet"_s, sayi::ondalik(z.ortalama, 1, t)},
            {u"kritik"_s, z.ortalama < 5},
            {u"rota"_s, z.rota}};
}

QVariantList IstatistikDashboardController::trendCubuklariOf(const AppLocalizations *t,
                                                             const QList<TrendNoktasi> &trend)
{
    // Both series share one maximum over all weeks, so bars can be compared with each other. With
    // a maximum of 50, a week of 25 questions and 10 new words gets blue 50 and green 8, and fills
    // 58/140, about 0.41 of the height.
    int enBuyuk = 0;
    for (const TrendNoktasi &n : trend)
        enBuyuk = std::max({enBuyuk, n.soruSayisi, n.yeniOgrenilen});
    // At least 1, so that weeks without activity do not divide by zero. Counts above 9999 reach
    // full weight, as agirlik caps the ratio.
    const double m = std::clamp(enBuyuk, 1, 9999);
    const QString cozulen = metin(t, u"questionsSolved"_s, u"solved"_s);
    const QString yeni = metin(t, u"newMastered"_s, u"new mastered"_s);
    const QString gun = metin(t, u"heroStatStreak"_s, u"days"_s);

    QVariantList out;
    for (const TrendNoktasi &n : trend) {
        const int yesil = n.yeniOgrenilen > 0 ? agirlik(n.yeniOgrenilen, m, 40) : 0;
        const int mavi = n.soruSayisi < 1 ? 0 : agirlik(n.soruSayisi, m, 100);
        // A week without questions gets one empty weight, so the three weights never add up to 0.
        // It excludes blue, which keeps the largest sum at 40 + 100 = 140.
        const int bos = n.soruSayisi < 1 ? 1 : 0;
        const QDate d = n.haftaBaslangici.date();
        out.append(QVariantMap{
            {u"yesil"_s, yesil},
            {u"mavi"_s, mavi},
            {u"bos"_s, bos},
            // The bar's share of the chart height: its weights over the largest possible sum.
            {u"oran"_s, double(yesil + mavi + bos) / 140.0},
            {u"etiket"_s, sayi::gunAy(d, t)},
            {u"ipucu"_s, u"%1 %2, %3 %4, %5 %6"_s.arg(n.soruSayisi)
                             .arg(cozulen)
                             .arg(n.yeniOgrenilen)
                             .arg(yeni)
                             .arg(n.aktifGun)
                             .arg(gun)},
        });
    }
    return out;
}

// Nests three levels: module, its CEFR levels, and the word types or activities within each level.
// Modules and types carry metric bars, while a level has one share of its pool.
QVariantList IstatistikDashboardController::modulKartlariOf(const AppLocalizations *t,
                                                            const QList<ModulIstatistik> &moduller)
{
    QVariantList out;
    for (const ModulIstatistik &modul : moduller) {
        QVariantList seviyeler;
        for (const SeviyeIlerleme &s : modul.seviyeler) {
            QVariantList turler;
            for (const TurIlerleme &tur : s.turKirilim)
                turler.append(QVariantMap{{u"tur"_s, tur.tur},
                                          {u"etiket"_s, E::turAdi(t, tur.tur)},
                                          {u"renk"_s, E::turRengi(tur.tur)},
                                          {u"metrikler"_s, metrikSatirlari(t, tur.metrikler)}});
            // The share is capped but the count is not: 130 of 120 fills the bar and still reads
            // "130 / 120".
            seviyeler.append(QVariantMap{{u"seviye"_s, s.seviye},
                                         {u"renk"_s, E::seviyeRengi(s.seviye)},
                                         {u"oran"_s, oranOf(s.ogrenilen, s.havuzToplam)},
                                         {u"sayim"_s, u"%1 / %2"_s.arg(s.ogrenilen).arg(s.havuzToplam)},
                                         {u"turler"_s, turler}});
        }
        out.append(QVariantMap{{u"modul"_s, modul.modul},
                               {u"baslik"_s, E::modulAdi(t, modul.modul)},
                               {u"renk"_s, E::modulRengi(modul.modul)},
                               {u"ikon"_s, E::modulIkonu(modul.modul)},
                               {u"metrikler"_s, metrikSatirlari(t, modul.metrikler)},
                               {u"seviyeler"_s, seviyeler}});
    }
    return out;
}

QVariantList IstatistikDashboardController::cefrSatirlari() const
{
    QVariantList out;
    if (const IstatistikProvider *p = provider())
        for (const CefrKonum &k : p->cefrKonumlari())
            out.append(cefrSatiri(texts(), k));
    return out;
}

QVariantList IstatistikDashboardController::zayifSatirlar() const
{
    QVariantList out;
    if (const IstatistikProvider *p = provider())
        for (const ZayifNokta &z : p->zayifNoktalar())
            out.append(zayifSatiri(texts(), z));
    return out;
}

QVariantList IstatistikDashboardController::trendCubuklari() const
{
    const IstatistikProvider *p = provider();
    return p ? trendCubuklariOf(texts(), p->trend()) : QVariantList();
}

// Unlike the other lists, this one is not empty without a provider: the four cards stay, showing
// zeros.
QVariantList IstatistikDashboardController::aktiviteKartlari() const
{
    const IstatistikProvider *p = provider();
    return p ? aktiviteKartlariOf(texts(), p->ogrenilenKelime(), p->toplamSoru(), p->genelDogruluk(), p->streak())
             : aktiviteKartlariOf(texts(), 0, 0, 0, 0);
}

QVariantList IstatistikDashboardController::aktiviteKartlariOf(const AppLocalizations *t, int ogrenilenKelime,
                                                               int toplamSoru, double genelDogruluk, int streak)
{
    auto kart = [](const QString &ikon, int deger, const QString &etiket, const char *renk) {
        return QVariantMap{{u"tur"_s, u"stat"_s},
                           {u"ikon"_s, ikon},
                           {u"deger"_s, QString::number(deger)},
                           {u"etiket"_s, etiket},
                           {u"renk"_s, QColor(QLatin1String(renk))}};
    };
    // Limited before use, because the percentage and the colour both derive from it and the colour
    // parts must stay within 0..1. At 0.5 the colour lies halfway, about (0.63, 0.47, 0.26).
    const double dogruluk = std::clamp(genelDogruluk, 0.0, 1.0);
    return {kart(u"school"_s, ogrenilenKelime, metin(t, u"learnedWordsCount"_s, u"Learned Words"_s),
                 "#2196F3"),
            kart(u"quiz"_s, toplamSoru, metin(t, u"totalQuestions"_s, u"Total Questions"_s), "#FF9800"),
            QVariantMap{{u"tur"_s, u"dogruluk"_s},
                        {u"oran"_s, dogruluk},
                        {u"deger"_s, yuzde::metin(std::lround(dogruluk * 100), t)},
                        {u"etiket"_s, metin(t, u"overallSuccess"_s, u"Overall Success"_s)},
                        // Red at 0 to green at 1, in a straight line.
                        {u"renk"_s, QColor::fromRgbF(float(0.957 + (0.298 - 0.957) * dogruluk),
                                                     float(0.263 + (0.686 - 0.263) * dogruluk),
                                                     float(0.212 + (0.314 - 0.212) * dogruluk))}},
            kart(u"local_fire_department"_s, streak,
                 metin(t, u"activeStreak"_s, u"Active Streak (days)"_s), "#F44336")};
}

QVariantList IstatistikDashboardController::modulKartlari() const
{
    const IstatistikProvider *p = provider();
    return p ? modulKartlariOf(texts(), p->modulIstatistikleri()) : QVariantList();
}

QStringList IstatistikDashboardController::acikSeviyeler() const
{
    const IstatistikProvider *p = provider();
    return p ? p->acikSeviyelerVariant() : QStringList();
}

// Everything `changed` announces has to be in this map. A getter left out would change without a
// signal, and its view would keep the old value. The open levels are missing on purpose: they have
// their own snapshot and signal.
QVariantMap IstatistikDashboardController::gorunum() const
{
    return {{u"y"_s, yukleniyorGoster()},      {u"m"_s, misafir()},
            {u"c"_s, cefrSatirlari()},         {u"z"_s, zayifSatirlar()},
            {u"t"_s, trendCubuklari()},        {u"a"_s, aktiviteKartlari()},
            {u"k"_s, modulKartlari()}};
}

void IstatistikDashboardController::providerDegisti()
{
    // Views rebuild their rows (and lose the focus in them) only when a row really changed.
    QVariantMap yeni = gorunum();
    // The snapshot is replaced before the signal, so if a handler sets off another change, that
    // one is compared with the new state.
    if (yeni != m_gorunum) {
        m_gorunum = std::move(yeni);
        Q_EMIT changed();
    }
    // Compared separately, so that opening or closing a level does not make the views rebuild
    // their rows.
    QStringList acik = acikSeviyeler();
    if (acik != m_acik) {
        m_acik = std::move(acik);
        Q_EMIT acikChanged();
    }
}

void IstatistikDashboardController::ilkKare()
{
    if (m_yuklendiBirKez || !provider())
        return;
    // Set before the load starts, so a repeated call, even one made during the load, does not
    // start a second. It is not reset; yenile ignores it and can load again at any time.
    m_yuklendiBirKez = true;
    provider()->dashboardYukle();
}

void IstatistikDashboardController::yenile()
{
    if (IstatistikProvider *p = provider())
        p->yenile();
}

// The provider owns the set of open levels; m_acik only remembers what was last announced.
void IstatistikDashboardController::seviyeToggle(const QString &seviye)
{
    if (IstatistikProvider *p = provider())
        p->seviyeToggle(seviye);
}

void IstatistikDashboardController::zayifAc(const QString &rota)
{
    // An exercise this build does not have yet is not pushed, as on the home screen.
    if (m_app && m_app->routes().contains(rota))
        m_app->navigator()->pushNamed(rota);
}

void IstatistikDashboardController::takvimAc()
{
    if (m_app)
        m_app->navigator()->pushPage(u"IstatistikHeatmapScreen.qml"_s);
}

// Both limits are exclusive: a width of 600 gives 2 columns and 350 gives 1. The four cards fill
// whole rows in each case.
int IstatistikDashboardController::aktiviteSutunu(double w)
{
    return w > 600 ? 4 : w > 350 ? 2 : 1;
}
