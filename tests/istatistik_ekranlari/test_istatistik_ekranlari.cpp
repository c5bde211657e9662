// The statistics screens and the mini-grammar hub without a window: the rows the dashboard
// builds from the statistics records, the calendar heatmap's arithmetic, and the hub's cards.

#include "support/test_support.h"

#include "features/auth/presentation/screens/mini_gramer_hub_screen.h"
#include "features/istatistikler/presentation/istatistik_etiketleri.h"
#include "features/istatistikler/presentation/screens/istatistik_dashboard_screen.h"
#include "features/istatistikler/presentation/screens/istatistik_heatmap_screen.h"
#include "features/istatistikler/presentation/widgets/activity_heatmap.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"

#include <QColor>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;
namespace H = HeatmapHesap;

namespace {

// The catalogue for the language \a dil, looked up at the first request and kept for the rest of
// the run. The map owns it, so callers may hold the pointer but must not delete it.
const AppLocalizations *katalog(const char *dil)
{
    static std::map<std::string, std::unique_ptr<AppLocalizations>> kataloglar;
    // Indexing creates an empty slot for a new language, and the reference lets the lookup fill
    // that slot in place. A slot that is still null is looked up again at the next call.
    std::unique_ptr<AppLocalizations> &k = kataloglar[dil];
    if (!k)
        k = lookupAppLocalizations(QString::fromLatin1(dil));
    return k.get();
}

const AppLocalizations *tr() { return katalog("tr"); }

} // namespace

// ---------------------------------------------------------------- dashboard rows

TEST(IstatistikDashboard, CefrRowsWriteCountsSeenPartAndPercent)
{
    struct Durum
    {
        CefrKonum konum;
        QString satir;
        QString yuzde;
        // The learned part of the pool as a fraction from 0 to 1, which is the unrounded form of
        // the percentage.
        double oran;
        // The space below the row: 10 between levels, 0 after C2.
        int bosluk;
    };
    // The figures after the level are the pool's size, the answered words and the learned words.
    // For A1, 5 learned of 17 is 0.294, written %29; the 13 answered words appear in the note and
    // do not affect the bar.
    const Durum durumlar[] = {
        {{u"A1"_s, 17, 13, 5}, u"5 / 17 (Solved 13)"_s, u"%29"_s, 5.0 / 17, 10},
        // An empty pool: an empty bar and %0, never a division by zero.
        {{u"B2"_s, 0, 0, 0}, u"0 / 0 (No activity yet today)"_s, u"%0"_s, 0, 10},
        // Nothing answered at a level that has words.
        {{u"C1"_s, 1, 0, 0}, u"0 / 1 (No activity yet today)"_s, u"%0"_s, 0, 10},
        // The last level has no gap after it.
        {{u"C2"_s, 3, 3, 3}, u"3 / 3 (Solved 3)"_s, u"%100"_s, 1, 0},
    };
    for (const Durum &d : durumlar) {
        // Without a catalogue the row falls back to its English texts, which the table expects.
        const QVariantMap row = IstatistikDashboardController::cefrSatiri(nullptr, d.konum);
        EXPECT_EQ(row[u"satir"_s].toString(), d.satir) << d.konum.seviye.toStdString();
        EXPECT_EQ(row[u"yuzde"_s].toString(), d.yuzde) << d.konum.seviye.toStdString();
        EXPECT_DOUBLE_EQ(row[u"oran"_s].toDouble(), d.oran) << d.konum.seviye.toStdString();
        EXPECT_EQ(row[u"bosluk"_s].toInt(), d.bosluk) << d.konum.seviye.toStdString();
    }
    EXPECT_EQ(IstatistikDashboardController::cefrSatiri(tr(), {u"A2"_s, 6, 2, 1})[u"satir"_s].toString(),
              u"1 / 6 ("_s + tr()->questionsSolved() + u" 2)"_s);
    // In Arabic the line reads from the right: the figures isolated in their order, the note
    // after them Arabic text of the line, not part of a left-to-right stretch.
    const AppLocalizations *ar = katalog("ar");
    // One level with answers and one without, so that both forms of the note are checked in
    // Arabic.
    for (const CefrKonum &k : {CefrKonum{u"A2"_s, 6, 2, 1}, CefrKonum{u"B1"_s, 4, 0, 0}}) {
        const QString satir = IstatistikDashboardController::cefrSatiri(ar, k)[u"satir"_s].toString();
        const QString not_ = k.cevaplanan >= 1 ? ar->questionsSolved() + u" 2"_s : ar->noActivityToday();
        // The direction is taken from the first strong character, which is why the line has to
        // open with a right-to-left mark and not with the figures.
        EXPECT_TRUE(satir.isRightToLeft()) << satir.toStdString();
        // U+200F sets the line's direction; U+2066 and U+2069 enclose the figures as a
        // left-to-right isolate. Without the isolate "1 / 6" could be displayed with its two
        // numbers swapped.
        EXPECT_EQ(satir, u"\u200F\u2066%1 / %2\u2069 (%3)"_s.arg(k.ogrenilen).arg(k.havuzToplam).arg(not_))
            << satir.toStdString();
    }
}

// The critical flag compares the raw mean with 5, while the badge shows it rounded to one decimal.
// A mean of 4.99 therefore reads "5.0" and is critical, and 5.0 reads the same and is not.
TEST(IstatistikDashboard, AWeakSpotIsCriticalBelowFiveEvenWhenItsBadgeReadsFive)
{
    struct Durum
    {
        ZayifNokta nokta;
        QString baslik;
        QString rozet;
        bool kritik;
    };
    const Durum durumlar[] = {
        {{u"tempus"_s, u"Perfekt"_s, u"0/2"_s, 5.0, 2, u"/tempus_belirleme_calisma"_s}, u"Perfekt"_s, u"5.0"_s, false},
        {{u"tempus"_s, u"Perfekt"_s, u"0/2"_s, 4.99, 2, u"/tempus_belirleme_calisma"_s}, u"Perfekt"_s, u"5.0"_s, true},
        {{u"kelime_tur"_s, u"ADJ"_s, u"1/3"_s, 4.33, 3, u"/cumlede_kelime_calisma"_s}, u"Adjective"_s, u"4.3"_s, true},
        // Only word types are translated; another label stays as it is.
        {{u"kelime_tur"_s, u"PROPN"_s, u"0/1"_s, 6.0, 1, u"/x"_s}, u"PROPN"_s, u"6.0"_s, false},
    };
    for (const Durum &d : durumlar) {
        const QVariantMap row = IstatistikDashboardController::zayifSatiri(nullptr, d.nokta);
        EXPECT_EQ(row[u"baslik"_s].toString(), d.baslik);
        EXPECT_EQ(row[u"rozet"_s].toString(), d.rozet);
        EXPECT_EQ(row[u"kritik"_s].toBool(), d.kritik) << d.nokta.ortalama;
        // The record's detail is a ready "right/asked" text; the row adds just the word after it,
        // in the catalogue's language or in English without one.
        EXPECT_EQ(row[u"detay"_s].toString(), d.nokta.detay + u" Correct"_s);
        // The route is passed on unchanged, since it is what the row opens.
        EXPECT_EQ(row[u"rota"_s].toString(), d.nokta.rota);
    }
    EXPECT_EQ(IstatistikDashboardController::zayifSatiri(tr(), {u"kelime_tur"_s, u"NOUN"_s, u"2/5"_s, 3, 5, {}})
                  [u"detay"_s].toString(),
              u"2/5 Doğru"_s);
}

TEST(IstatistikDashboard, TrendBarsWeighQuestionsAndNewWordsAgainstTheLargestWeek)
{
    const QDateTime pazartesi(QDate(2025, 3, 3), QTime(9, 30));
    // After the week's date come the solved questions, the active days and the new words. The hint
    // further down names them in another order: solved, new words, days.
    const QList<TrendNoktasi> trend{
        {pazartesi, 0, 0, 0},                // nothing: an empty bar
        {pazartesi.addDays(7), 0, 1, 2},     // only new words: green above a weight-1 empty segment
        {pazartesi.addDays(14), 40, 3, 10},  // the largest week
        {pazartesi.addDays(21), 1, 1, 0},    // a tiny week still gets weight 1
    };
    const QVariantList bars = IstatistikDashboardController::trendCubuklariOf(nullptr, trend);
    ASSERT_EQ(bars.size(), 4);
    // Reads one whole-number entry of bar \a i. A key that the bar does not have reads as 0.
    auto w = [&](int i, const char *k) { return bars[i].toMap()[QString::fromLatin1(k)].toInt(); };
    // The empty segment has weight 1 in the weeks without a solved question and 0 in the others,
    // so a week with nothing at all still has one segment with weight.
    EXPECT_EQ(std::tuple(w(0, "yesil"), w(0, "mavi"), w(0, "bos")), std::tuple(0, 0, 1));
    EXPECT_EQ(std::tuple(w(1, "yesil"), w(1, "mavi"), w(1, "bos")), std::tuple(2, 0, 1));
    // Forty questions are the largest week's figure and give the full blue weight of 100.
    EXPECT_EQ(std::tuple(w(2, "yesil"), w(2, "mavi"), w(2, "bos")), std::tuple(10, 100, 0));
    // One question against the largest week's 40 is 2.5 of 100, which is expected as 3.
    EXPECT_EQ(std::tuple(w(3, "yesil"), w(3, "mavi"), w(3, "bos")), std::tuple(0, 3, 0));
    EXPECT_EQ(bars[0].toMap()[u"etiket"_s].toString(), u"3/3"_s);
    // The label is day and month without leading zeros: two weeks after 3 March is 17 March,
    // "17/3".
    EXPECT_EQ(bars[2].toMap()[u"etiket"_s].toString(), u"17/3"_s);
    EXPECT_EQ(bars[2].toMap()[u"ipucu"_s].toString(), u"40 solved, 10 new mastered, 3 days"_s);
    // Every bar fits the chart.
    for (const QVariant &bar : bars)
        EXPECT_LE(bar.toMap()[u"oran"_s].toDouble(), 1.0);

    // An all-empty trend: the maximum is held at 1.
    const QVariantList bos = IstatistikDashboardController::trendCubuklariOf(nullptr, {{pazartesi, 0, 0, 0}});
    EXPECT_EQ(bos[0].toMap()[u"bos"_s].toInt(), 1);
}

TEST(IstatistikDashboard, ActivityCardsPerRowByWidth)
{
    // The limits belong to the narrower layout: four cards need more than 600, two need more than
    // 350, and from 350 down there is one.
    const std::pair<double, int> durumlar[] = {{1200, 4}, {601, 4}, {600, 2}, {351, 2}, {350, 1}, {200, 1}};
    for (const auto &[w, n] : durumlar)
        EXPECT_EQ(IstatistikDashboardController::aktiviteSutunu(w), n) << w;
}

TEST(IstatistikDashboard, ActivityCardsShowWholeNumbersAndTheAccuracyColour)
{
    // The accuracy goes in as a fraction and is shown as a whole percentage, so 0.5612 reads %56;
    // the other three figures are shown as they are.
    const QVariantList kartlar = IstatistikDashboardController::aktiviteKartlariOf(nullptr, 12, 98, 0.5612, 3);
    ASSERT_EQ(kartlar.size(), 4);
    EXPECT_EQ(kartlar[0].toMap()[u"deger"_s].toString(), u"12"_s);
    EXPECT_EQ(kartlar[1].toMap()[u"deger"_s].toString(), u"98"_s);
    EXPECT_EQ(kartlar[2].toMap()[u"deger"_s].toString(), u"%56"_s);
    EXPECT_EQ(kartlar[3].toMap()[u"deger"_s].toString(), u"3"_s);
    // The accuracy card's colour for the accuracy \a x; the other figures are 0 because the colour
    // check does not need them.
    const auto renk = [](double x) {
        return IstatistikDashboardController::aktiviteKartlariOf(nullptr, 0, 0, x, 0)[2].toMap()[u"renk"_s].value<QColor>();
    };
    // The channels are compared instead of exact shades: red has to prevail at 0 and green at 1,
    // which leaves the steps between them free.
    EXPECT_GT(renk(0).red(), renk(0).green());
    EXPECT_GT(renk(1).green(), renk(1).red());
    EXPECT_EQ(IstatistikDashboardController::aktiviteKartlariOf(nullptr, 0, 0, 0, 0)[2].toMap()[u"deger"_s].toString(),
              u"%0"_s);
}

TEST(IstatistikDashboard, ModuleCardsLabelTheirKeysAndKeepUnknownOnes)
{
    // One module that combines known and unknown keys: a metric without a label, a level with a
    // total of 0, and a word type without a translation or metrics.
    ModulIstatistik kelime{u"kelime_ogrenme"_s,
                           {{u"coverage"_s, 0.25, u"5 / 20"_s}, {u"raw_metric"_s, 1.4, u"x"_s}},
                           {{u"A1"_s, 0, 0, {{u"NOUN"_s, {{u"quality"_s, 0.5, u"%50"_s}}}, {u"INTJ"_s, {}}}}}};
    ModulIstatistik bilinmeyen{u"yeni_modul"_s, {}, {}};
    const QVariantList kartlar = IstatistikDashboardController::modulKartlariOf(nullptr, {kelime, bilinmeyen});
    ASSERT_EQ(kartlar.size(), 2);
    const QVariantMap k0 = kartlar[0].toMap();
    EXPECT_EQ(k0[u"baslik"_s].toString(), u"Word Learning"_s);
    EXPECT_EQ(k0[u"ikon"_s].toString(), u"school"_s);
    const QVariantList metrikler = k0[u"metrikler"_s].toList();
    EXPECT_EQ(metrikler[0].toMap()[u"etiket"_s].toString(), u"Coverage"_s);
    EXPECT_EQ(metrikler[1].toMap()[u"etiket"_s].toString(), u"raw_metric"_s);
    // A metric's value is limited to 1 for its bar, so 1.4 fills the bar and does not run past it.
    EXPECT_DOUBLE_EQ(metrikler[1].toMap()[u"deger"_s].toDouble(), 1.0);
    const QVariantMap a1 = k0[u"seviyeler"_s].toList()[0].toMap();
    EXPECT_EQ(a1[u"sayim"_s].toString(), u"0 / 0"_s);
    // A level with a total of 0 must give a plain 0; a division 0 / 0 would give a value that
    // fails this comparison.
    EXPECT_DOUBLE_EQ(a1[u"oran"_s].toDouble(), 0);
    const QVariantList turler = a1[u"turler"_s].toList();
    EXPECT_EQ(turler[0].toMap()[u"etiket"_s].toString(), u"Noun"_s);
    EXPECT_EQ(turler[0].toMap()[u"renk"_s].value<QColor>(), QColor(u"#2196F3"_s));
    EXPECT_EQ(turler[1].toMap()[u"etiket"_s].toString(), u"INTJ"_s);
    // A word type outside the table keeps its key as the label and gets the neutral grey, where a
    // noun has its own blue.
    EXPECT_EQ(turler[1].toMap()[u"renk"_s].value<QColor>(), QColor(u"#9E9E9E"_s));

    const QVariantMap k1 = kartlar[1].toMap();
    // An unlisted module still gets a card: its key serves as the title, with a default colour and
    // icon.
    EXPECT_EQ(k1[u"baslik"_s].toString(), u"yeni_modul"_s);
    EXPECT_EQ(k1[u"renk"_s].value<QColor>(), QColor(u"#2196F3"_s));
    EXPECT_EQ(k1[u"ikon"_s].toString(), u"grid_view"_s);
}

// ---------------------------------------------------------------- calendar

TEST(IstatistikTakvim, LevelsByQuarterOfTheBusiestDay)
{
    // Each row is the day's count, the busiest day's count and the expected level. With a busiest
    // day of 8 a quarter is 2, and the upper edge belongs to the lower level: 2 is level 1, 3 is
    // already level 2. No activity is level 0 even when the busiest day is 0 too.
    const std::tuple<int, int, int> durumlar[] = {
        {0, 0, 0}, {0, 8, 0}, {1, 8, 1}, {2, 8, 1}, {3, 8, 2}, {4, 8, 2}, {5, 8, 3}, {6, 8, 3}, {7, 8, 4}, {8, 8, 4},
        {1, 1, 4}, // a single active day is the busiest
    };
    for (const auto &[sayi, enBuyuk, seviye] : durumlar)
        EXPECT_EQ(H::seviye(sayi, enBuyuk), seviye) << sayi << "/" << enBuyuk;
}

TEST(IstatistikTakvim, CellSizeGapAndLabelsFollowTheWidth)
{
    // 53 weeks: (w − 40) / 54 less the gap.
    EXPECT_DOUBLE_EQ(H::hucreBoyu(2000, 53), 20);
    // (958 − 40) / 54 is 17, and less a gap of 2 it gives 15. In the same way 742 gives 13 − 2 =
    // 11. The widths 2000 and 300 run into the limits of 20 and 8.
    EXPECT_DOUBLE_EQ(H::hucreBoyu(958, 53), 15);
    EXPECT_DOUBLE_EQ(H::hucreBoyu(742, 53), 11);
    EXPECT_DOUBLE_EQ(H::hucreBoyu(300, 53), 8);
    // The 54 columns and their gaps fit beside the day labels.
    for (const double w : {600.0, 742.0, 958.0, 1200.0}) {
        // The tightest case is 958: 54 × (15 + 2) + 40 is exactly 958. Narrower widths such as 300
        // are left out, because the minimum cell of 8 makes the grid wider than the space.
        const double c = H::hucreBoyu(w, 53);
        EXPECT_LE(54 * (c + H::bosluk(c)) + H::kGunEtiketiGenisligi, w) << w;
    }
    // A cell of up to 12 takes the small gap, corner and label size; 12.5 stands for the sizes
    // just above that limit.
    EXPECT_EQ(H::bosluk(12), 1);
    EXPECT_EQ(H::kose(12), 2);
    EXPECT_EQ(H::etiketBoyu(12), 8);
    EXPECT_EQ(H::bosluk(12.5), 2);
    EXPECT_EQ(H::kose(12.5), 3);
    EXPECT_EQ(H::etiketBoyu(12.5), 10);
}

TEST(IstatistikTakvim, WeeksCountFromThePeriodStart)
{
    // The count is whole sevens of days since the start, plus one, whatever weekday the start
    // falls on. 27 March to 2 April spans a Monday and is still one week, so the grid can need one
    // column more than this count.
    const QDateTime simdi(QDate(2025, 4, 2), QTime(9, 30));
    EXPECT_EQ(H::haftaSayisi(QDate(2025, 4, 2), simdi), 1);
    EXPECT_EQ(H::haftaSayisi(QDate(2025, 3, 27), simdi), 1);  // 6 days + 1
    EXPECT_EQ(H::haftaSayisi(QDate(2025, 3, 26), simdi), 2);  // 7 days + 1
    // 365 days hold 52 whole weeks, and the one added makes 53.
    EXPECT_EQ(H::haftaSayisi(QDate(2024, 4, 2), simdi), 53);
}

TEST(IstatistikTakvim, MonthLabelsStandOnlyWhereTheMondaysMonthChanges)
{
    // 2 January 2025 is a Thursday: column 0 is Monday 30 December.
    const QList<H::AyEtiketi> etiketler = H::ayEtiketleri(QDate(2025, 1, 2), 9, u"en"_s);
    // Column 1 begins on 6 January, column 5 on 3 February and column 9 on 3 March. The columns
    // run from 0 up to and including the week count given, or March would have no label here.
    const QList<H::AyEtiketi> beklenen{{u"Dec"_s, 0}, {u"Jan"_s, 1}, {u"Feb"_s, 5}, {u"Mar"_s, 9}};
    EXPECT_EQ(etiketler, beklenen);
    // A count of 1 covers columns 0 and 1, so the last label is January, in the German short form
    // with its full stop. The count of 0 below still labels column 0.
    EXPECT_EQ(H::ayEtiketleri(QDate(2025, 1, 2), 1, u"de"_s).constLast().metin, u"Jan."_s);
    // No usable locale: English names.
    EXPECT_EQ(H::ayEtiketleri(QDate(2025, 1, 2), 0, QString()).constFirst().metin, u"Dec"_s);
}

TEST(IstatistikTakvim, ATapFindsItsDayAndIgnoresTheFutureAndTheMargins)
{
    // Start Thursday 2 January 2025, today Wednesday 2 April; step 10.
    const QDate baslangic(2025, 1, 2);
    const QDate bugun(2025, 4, 2);
    struct Durum
    {
        double x, y;
        // The day that the tap selects; empty when the tap hits none.
        std::optional<QDate> gun;
    };
    // The column is x / 10 and the row y / 10, with Monday as row 0, counted from Monday 30
    // December. For (135, 25) that is column 13, which begins on 31 March, and row 2: 2 April. The
    // point at x = −1 matters because cutting −0.1 to a whole number would give column 0.
    const Durum durumlar[] = {
        {5, 35, QDate(2025, 1, 2)},       // column 0, Thursday: the start
        {5, 5, QDate(2024, 12, 30)},      // a blank day before the start can be selected
        {15, 65, QDate(2025, 1, 12)},     // column 1, Sunday
        {135, 25, QDate(2025, 4, 2)},     // today, in the column past the week count
        {135, 35, std::nullopt},          // tomorrow
        {-1, 5, std::nullopt},            // left of the grid
        {5, 70, std::nullopt},            // below Sunday
        {145, 5, std::nullopt},           // a column that holds only future days
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(H::dokunulanGun(d.x, d.y, 10, baslangic, bugun), d.gun) << d.x << "," << d.y;
}

TEST(IstatistikTakvim, ThePainterDrawsEveryDayFromTheStartToTodayAndMarksTheSelection)
{
    ActivityHeatmapModel model;
    QDateTime simdi(QDate(2025, 4, 2), QTime(9, 30));
    // The clock captures the variable by reference, so assigning to it later moves the model's
    // "today" without another call to the model.
    model.setSaat([&simdi] { return simdi; });
    model.setBaslangic(QDate(2025, 3, 2)); // a Sunday
    model.setGenislik(800);
    // The period of five weeks needs few columns, so a width of 800 reaches the maximum cell size.
    EXPECT_EQ(model.hucre(), 20);

    // An empty map: every day in the level-0 colour, nothing before the start or after today.
    QVariantList hucreler = model.hucreler();
    // 30 days from 2 to 31 March and 2 in April.
    EXPECT_EQ(hucreler.size(), 32);
    for (const QVariant &h : hucreler)
        EXPECT_EQ(h.toMap()[u"renk"_s].value<QColor>(), QColor(u"#EBEDF0"_s));
    // Sunday is the last row, so the first cell stands six steps down in its column.
    EXPECT_DOUBLE_EQ(hucreler.first().toMap()[u"y"_s].toDouble(), 6 * model.adim());
    EXPECT_EQ(model.paletRenkleri().size(), 5);

    // The busiest day has 4, so 5 March reaches level 4, and the single activity of 6 March is one
    // quarter, level 1. The dark palette set below decides the shades expected for them.
    model.setVeri({{u"2025-03-05"_s, 4}, {u"2025-03-06"_s, 1}});
    model.setSecili(QDateTime(QDate(2025, 3, 6), QTime(0, 0)));
    model.setKoyu(true);
    hucreler = model.hucreler();
    // The cells are in date order from the start day, so 5 March has index 3.
    const QVariantMap c5 = hucreler[3].toMap(); // 2, 3, 4, 5 March
    const QVariantMap c6 = hucreler[4].toMap();
    EXPECT_EQ(c5[u"renk"_s].value<QColor>(), QColor(u"#39D353"_s));
    EXPECT_FALSE(c5[u"secili"_s].toBool());
    EXPECT_EQ(c6[u"renk"_s].value<QColor>(), QColor(u"#0E4429"_s));
    EXPECT_TRUE(c6[u"secili"_s].toBool());

    // The next morning, with nothing else changed, brings that day's cell.
    simdi = QDateTime(QDate(2025, 4, 3), QTime(7, 0));
    // The list is built from the clock at the time of the call, so a screen left open overnight
    // does not depend on a setter to gain the new day.
    EXPECT_EQ(model.hucreler().size(), 33);
    // The clock goes back to 2 April because the tap and cursor checks below count on that day as
    // the last one.
    simdi = QDateTime(QDate(2025, 4, 2), QTime(9, 30));

    // The day a release hits, and the keyboard cursor kept inside the period.
    EXPECT_EQ(model.dokunus(model.adim() + 1, 2 * model.adim() + 1), QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    // Column 5 begins on 31 March, so its fifth row is 4 April, after today: the result is an
    // invalid date and not the nearest day.
    EXPECT_FALSE(model.dokunus(5 * model.adim() + 1, 4 * model.adim() + 1).isValid());
    // A week on from 1 April would be 8 April and is held at today; a week back from 3 March would
    // be 24 February and is held at the start.
    EXPECT_EQ(model.kaydir(QDateTime(QDate(2025, 4, 1), QTime(0, 0)), 7).date(), QDate(2025, 4, 2));
    EXPECT_EQ(model.kaydir(QDateTime(QDate(2025, 3, 3), QTime(0, 0)), -7).date(), QDate(2025, 3, 2));
}

TEST(IstatistikTakvim, EveryLabelledDrillKindHasItsOwnLabelInEveryLanguage)
{
    // The daily-activity keys the grammar drills write ("mg_" and the drill's module) that the
    // calendar names; the keys of drills 7, 8, 12 and 13 stay as they are (see below).
    const std::pair<QString, QString> turler[] = {
        {u"mg_fiil"_s, u"Mini Grammar: Verbs"_s},
        {u"mg_fiil_pt"_s, u"Mini Grammar: Auxiliary (Präteritum)"_s},
        {u"mg_sifat"_s, u"Mini Grammar: Adjectives"_s},
        {u"mg_cogul"_s, u"Mini Grammar: Plurals"_s},
        {u"mg_fiilcek"_s, u"Mini Grammar: Verb Conjugation"_s},
        {u"mg_seinsifat"_s, u"Mini Grammar: Sein in Sentences"_s},
        {u"mg_derece"_s, u"Mini Grammar: Adjective Degrees"_s},
        {u"mg_artikel"_s, u"Mini Grammar: Article Words"_s},
        {u"mg_possesiv"_s, u"Mini Grammar: Possessives"_s},
        {u"mg_akkus"_s, u"Mini Gramer: Akkusativ"_s},
        {u"mg_modal"_s, u"Mini Grammar: Modal Verbs"_s},
        {u"mg_dativ"_s, u"Mini Gramer: Dativ"_s},
        {u"mg_genitiv"_s, u"Mini Gramer: Genitiv"_s},
    };
    // Without a catalogue the built-in texts are used, and the table gives them exactly as they
    // stand.
    for (const auto &[tur, ingilizce] : turler)
        EXPECT_EQ(IstatistikEtiketleri::takvimTurAdi(nullptr, tur), ingilizce) << tur.toStdString();
    for (const char *dil : {"ar", "de", "en", "pl", "ro", "ru", "tr", "uk"}) {
        const AppLocalizations *t = katalog(dil);
        ASSERT_NE(t, nullptr) << dil;
        QSet<QString> etiketler;
        for (const auto &[tur, ingilizce] : turler) {
            const QString etiket = IstatistikEtiketleri::takvimTurAdi(t, tur);
            // A label equal to its key means that the drill was not found in the table and fell
            // through to the raw key.
            EXPECT_FALSE(etiket.isEmpty() || etiket == tur) << dil << " " << tur.toStdString();
            etiketler.insert(etiket);
        }
        // The set drops duplicates, so its size reaches the table's 13 just when no two labels are
        // the same in this language.
        EXPECT_EQ(etiketler.size(), qsizetype(std::size(turler))) << dil << ": two drills share a label";
    }
}

TEST(IstatistikTakvim, DayRowsNameTheActivityAndWriteCountAndMean)
{
    const QVariantMap satir = IstatistikHeatmapController::detaySatiri(nullptr, {u"mg_derece"_s, 3, 0.75});
    EXPECT_EQ(satir[u"etiket"_s].toString(), u"Mini Grammar: Adjective Degrees"_s);
    EXPECT_EQ(satir[u"soru"_s].toString(), u"3 questions"_s);
    // The mean is stored as a fraction and written out of ten with one decimal: 0.75 becomes 7.5.
    EXPECT_EQ(satir[u"ortalama"_s].toString(), u"Avg: 7.5"_s);
    // A drill that the table does not list keeps its key.
    EXPECT_EQ(IstatistikHeatmapController::detaySatiri(tr(), {u"mg_yeni_alistirma"_s, 1, 1})[u"etiket"_s].toString(),
              u"mg_yeni_alistirma"_s);
    EXPECT_EQ(IstatistikHeatmapController::detaySatiri(tr(), {u"NOUN"_s, 2, 0.9})[u"ortalama"_s].toString(),
              tr()->avgScore(u"9,0"_s)) << "Turkish writes a decimal comma";
}

// ---------------------------------------------------------------- mini-grammar hub

TEST(MiniGramerHub, ColumnsByWidth)
{
    // More than 900 gives four columns and more than 600 gives three; anything narrower keeps two,
    // even at 320.
    const std::pair<double, int> durumlar[] = {{1200, 4}, {901, 4}, {900, 3}, {601, 3}, {600, 2}, {320, 2}};
    for (const auto &[w, n] : durumlar)
        EXPECT_EQ(MiniGramerHubController::sutunSayisi(w), n) << w;
}

TEST(MiniGramerHub, TheCardsOpenTheirDrillsWithTheQuickStartArguments)
{
    const QList<MiniGramerKarti> kartlar = MiniGramerHubController::kartListesi(nullptr);
    // The checks below go up to index 21, so another number of cards has to stop the test here.
    ASSERT_EQ(kartlar.size(), 22);
    // First the auxiliary-verb drill in free practice: no record, so it starts on its group choice.
    EXPECT_EQ(kartlar[0].rota, u"/lernpfad_miniGramer_1"_s);
    EXPECT_FALSE(kartlar[0].args.has_value());
    EXPECT_EQ(kartlar[0].altBaslik, u"sein · haben · werden"_s);
    const QStringList basliklar{u"sein · Präsens"_s, u"haben · Präsens"_s, u"werden · Präsens"_s,
                                u"sein · Präteritum"_s, u"haben · Präteritum"_s};
    const QStringList altlar{u"ich bin · du bist"_s, u"ich habe · du hast"_s, u"ich werde · du wirst"_s,
                             u"ich war · du warst"_s, u"ich hatte · du hattest"_s};
    // Card 0 is the free practice, so the five verb cards stand at index 1 to 5. They share its
    // route and differ from it by their arguments.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(kartlar[i + 1].baslik, basliklar[i]);
        EXPECT_EQ(kartlar[i + 1].altBaslik, altlar[i]);
        EXPECT_EQ(kartlar[i + 1].rota, u"/lernpfad_miniGramer_1"_s);
    }
    using A = MiniGramerHizliArgs;
    // An empty optional stands for an argument that the card does not set, which is not the same
    // as an empty text.
    const std::optional<QString> yok;
    auto s = [](const char *v) { return std::optional<QString>(QString::fromLatin1(v)); };
    struct Durum
    {
        int index;
        QString rota;
        std::optional<A> args;
    };
    // In the arguments the first place holds the tense, the second the degree of the adjective and
    // the fourth the verb. Cards 6 and 20 have a route without arguments; card 21 has neither.
    const Durum durumlar[] = {
        {1, u"/lernpfad_miniGramer_1"_s, A{s("prasent"), yok, s("hilfsverben"), s("sein")}},
        {5, u"/lernpfad_miniGramer_1"_s, A{s("prateritum"), yok, s("hilfsverben"), s("haben")}},
        {6, u"/lernpfad_miniGramer_2"_s, std::nullopt},
        {9, u"/lernpfad_miniGramer_4"_s, A{s("prateritum"), yok, yok, yok}},
        {10, u"/lernpfad_miniGramer_5"_s, A{s("prasent"), yok, yok, yok}},
        {13, u"/lernpfad_miniGramer_6"_s, A{yok, s("superlativ"), yok, yok}},
        {20, u"/lernpfad_miniGramer_13"_s, std::nullopt},
        {21, QString(), std::nullopt},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(kartlar[d.index].rota, d.rota) << d.index;
        EXPECT_EQ(kartlar[d.index].args, d.args) << d.index;
    }
    EXPECT_EQ(kartlar[14].baslik, u"Mini Gramer: Akkusativ"_s);
    EXPECT_EQ(kartlar[21].baslik, u"Modalverben im Satz"_s);

    // With a catalogue the verb titles come from its formatting of verb and tense.
    const QList<MiniGramerKarti> ar = MiniGramerHubController::kartListesi(katalog("ar"));
    EXPECT_EQ(ar[0].baslik, katalog("ar")->cardMg1());
    // The catalogue receives the German verb and tense names and places them itself, so the word
    // order can follow the language. The last card's title stays German with the Arabic catalogue
    // too.
    EXPECT_EQ(ar[4].baslik, katalog("ar")->cardMg1Verb(u"sein"_s, u"Präteritum"_s));
    EXPECT_EQ(ar[21].baslik, u"Modalverben im Satz"_s);
}

TEST(MiniGramerHub, TheExampleLineFallsBackToTheInfinitive)
{
    EXPECT_EQ(MiniGramerHubController::mg1Ornek(u"werden"_s, u"prateritum"_s), u"ich wurde · du wurdest"_s);
    // An unknown tense falls back to the present line; with an unknown verb the verb itself is
    // returned. The match is sensitive to case, so "Sein" counts as unknown.
    EXPECT_EQ(MiniGramerHubController::mg1Ornek(u"werden"_s, u"anything"_s), u"ich werde · du wirst"_s);
    EXPECT_EQ(MiniGramerHubController::mg1Ornek(u"gehen"_s, u"prasent"_s), u"gehen"_s);
    EXPECT_EQ(MiniGramerHubController::mg1Ornek(u"Sein"_s, u"prasent"_s), u"Sein"_s);
}
