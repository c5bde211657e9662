// The computing steps of the statistics, as tables of cases. The test runs in
// Europe/Berlin (see CMakeLists.txt): summer time began on 30 March 2025 (a day of
// 23 hours) and ended on 26 October 2025 (a day of 25 hours).

#include "shared/data/services/istatistik_service.h"
#include "shared/providers/istatistik_provider.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A text that is no ISO date raises no error here; it yields an invalid QDate, which differs from
// every valid date it is compared with.
QDate gun(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

/** A local time of the test's zone. */
QDateTime yerel(const char *text)
{
    // The texts carry neither an offset nor a Z, so Qt reads them in the zone of the process;
    // under another TZ the same text would be another instant.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Builds the set of active days for the streak. A set has no order and holds a day once, so the
// order in which a case lists its days has no influence on the result.
QSet<QDate> gunler(std::initializer_list<const char *> texts)
{
    QSet<QDate> out;
    for (const char *text : texts)
        out.insert(gun(text));
    return out;
}

// Guards the precondition of the cases below. Noon is well clear of the change in the night, so
// the two offsets differ by exactly the hour of summer time: 3600 seconds on the 29th, 7200 on the
// 30th.
TEST(IstatistikHesaplari, TheTestRunsInAZoneWithSummerTime)
{
    // Without it the cases below would not meet a 23- or 25-hour day.
    EXPECT_EQ(yerel("2025-03-30T12:00:00").offsetFromUtc(), 7200);
    EXPECT_EQ(yerel("2025-03-29T12:00:00").offsetFromUtc(), 3600);
}

// The streak --------------------------------------------------------------------------

struct StreakDurumu
{
    const char *ad;
    // The clock handed to the calculation. It may be in UTC, as in the last case, and is then
    // converted to the local calendar before the days are compared.
    QDateTime simdi;
    QSet<QDate> gunler;
    int beklenen;
};

// A day without activity ends the run: with 10, 9 and 7 June active, the missing 8th stops the
// count at 2. A missing today is forgiven, so the run may begin yesterday, but not two days ago.
// At the end of summer time, 48 hours before 23:30 on 27 October is 00:30 on the 26th, so hour
// arithmetic would never reach the 25th.
TEST(IstatistikHesaplari, TheStreakCountsCalendarDaysBackFromTodayOrYesterday)
{
    const StreakDurumu durumlar[] = {
        {"no activity", yerel("2025-06-10T12:00:00"), {}, 0},
        {"today, yesterday and three days ago", yerel("2025-06-10T12:00:00"),
         gunler({"2025-06-10", "2025-06-09", "2025-06-07"}), 2},
        {"yesterday and the day before, nothing yet today", yerel("2025-06-10T12:00:00"),
         gunler({"2025-06-09", "2025-06-08"}), 2},
        {"only the day before yesterday", yerel("2025-06-10T12:00:00"), gunler({"2025-06-08"}), 0},
        {"days after today do not count", yerel("2025-06-10T12:00:00"), gunler({"2025-06-11", "2025-06-12"}), 0},
        // Just after midnight that follows the 23-hour day: 24 hours back is the evening
        // before that day, which would skip it.
        {"across the start of summer time", yerel("2025-03-31T00:30:00"),
         gunler({"2025-03-31", "2025-03-30", "2025-03-29", "2025-03-28"}), 4},
        {"the short day itself is not skipped", yerel("2025-03-31T00:30:00"), gunler({"2025-03-31", "2025-03-30"}),
         2},
        // Late on the day after the 25-hour day: 24-hour steps would meet that day twice.
        {"across the end of summer time", yerel("2025-10-27T23:30:00"),
         gunler({"2025-10-27", "2025-10-26", "2025-10-25"}), 3},
        // A clock read in UTC is taken on the learner's calendar: 22:30 UTC is already
        // the next day in Berlin.
        {"the clock's instant in the local calendar", QDateTime(gun("2025-04-01"), QTime(22, 30), Qt::UTC),
         gunler({"2025-04-02"}), 1},
    };
    // The case's name is streamed into the failure, since the loop reports the same source line
    // for each row of the table.
    for (const StreakDurumu &d : durumlar)
        EXPECT_EQ(IstatistikService::_hesaplaStreak(d.gunler, d.simdi).mevcut, d.beklenen) << d.ad;
}

// Sums today's records per module by the word types that belong to it. The NOUN record gives
// kelime_ogrenme its 3 questions and the artikel record gives artikel_calisma its 2.
TEST(IstatistikHesaplari, TodaysQuestionsArePerModule)
{
    const QList<GunlukCalismaKaydi> bugun{{u"NOUN"_s, 3, 1.0}, {u"artikel"_s, 2, 0.5}, {u"mg_akkus"_s, 4, 0.7}};
    // Modules that are not listed are expected to have 0, because value() returns a default int
    // for a missing key. That includes mini_gramer, although an mg_akkus record is among today's
    // rows.
    QMap<QString, int> bekleniyor{{u"kelime_ogrenme"_s, 3}, {u"artikel_calisma"_s, 2}};
    QStringList moduller;
    for (const auto &[modul, turler] : IstatistikService::modulTurleri()) {
        moduller << modul;
        EXPECT_EQ(IstatistikService::_bugunModulSoru(bugun, turler), bekleniyor.value(modul)) << modul.toStdString();
    }
    // The names are collected in the loop to fix the order of the modules as well; the comparison
    // above would pass in whatever order they came.
    EXPECT_EQ(moduller, (QStringList{u"kelime_ogrenme"_s, u"kelime_bulma"_s, u"sayi_ogrenme"_s, u"cumle_olusturma"_s,
                                     u"artikel_calisma"_s, u"mini_gramer"_s}));
}

// Weak spots -------------------------------------------------------------------------------

struct Nokta
{
    // A comparable copy of a weak spot without its route, which has a test of its own below.
    QString tip, etiket, detay;
    double ortalama;
    int sayi;
};

// Keeps the order of the list, because the order from weakest to strongest is part of what the
// tables check.
std::vector<Nokta> noktalar(const QList<ZayifNokta> &liste)
{
    std::vector<Nokta> out;
    for (const ZayifNokta &n : liste)
        out.push_back({n.tip, n.etiket, n.detay, n.ortalama, n.sayi});
    return out;
}

bool operator==(const Nokta &a, const Nokta &b)
{
    // The means of word types come from a division, hence the tolerant comparison. qFuzzyCompare
    // works relative to the size of its operands and is unsuitable against 0; the expected means
    // here lie between 5.0 and 7.9.
    return a.tip == b.tip && a.etiket == b.etiket && a.detay == b.detay && qFuzzyCompare(a.ortalama, b.ortalama)
        && a.sayi == b.sayi;
}

// GoogleTest finds this overload by argument lookup and uses it to print a spot in a failure;
// without it the output would be the raw bytes of the struct.
void PrintTo(const Nokta &n, std::ostream *os)
{
    *os << n.tip.toStdString() << " " << n.etiket.toStdString() << " " << n.detay.toStdString() << " "
        << n.ortalama << " " << n.sayi;
}

// ortToplam is the sum of the words' means, not a mean: a cell of 5 words with 40.0 has the mean
// 8.0. The learned count is passed a second time for the last field.
KelimeDagilimi hucre(const char *duzey, const char *tur, int cevaplanan, int ogrenilen, double ortToplam)
{
    return {QString::fromLatin1(duzey), QString::fromLatin1(tur), cevaplanan, ogrenilen, ortToplam, ogrenilen};
}

struct ZayifDurumu
{
    const char *ad;
    QList<TempusStat> tempuslar;
    QList<SatzgliedStat> roller;
    QList<KelimeDagilimi> dagilim;
    std::vector<Nokta> beklenen;
};

// Word types are first condensed from their level cells, then merged with tenses and sentence
// elements into one ranked list. In the second case VERB reaches its minimum only across levels: 3
// + 2 answered words, 1 + 0 learned and (18 + 12) / 5 = 6.0, while ADJ with 4 words is dropped
// despite a mean of 2.0.
TEST(IstatistikHesaplari, WeakSpotsAreChosenAndOrderedWeakestFirst)
{
    const ZayifDurumu durumlar[] = {
        {"a tense needs 3 questions and a mean below 8",
         {{u"Pr"_s, 2, 0, 3.0}, {u"Pt"_s, 3, 1, 7.9}, {u"Pe"_s, 3, 3, 8.0}},
         {},
         {},
         {{u"tempus"_s, u"Präteritum"_s, u"1/3"_s, 7.9, 3}}},
        {"a word type needs 5 answered words, across its levels",
         {},
         {},
         {hucre("A1", "ADJ", 4, 0, 8.0), hucre("A1", "VERB", 3, 1, 18.0), hucre("A2", "VERB", 2, 0, 12.0)},
         {{u"kelime_tur"_s, u"VERB"_s, u"1/5"_s, 6.0, 5}}},
        {"a word type with a mean of 8 is no weak spot", {}, {}, {hucre("A1", "NOUN", 5, 5, 40.0)}, {}},
        // (mean 5, 10 questions) scores 0.65, (mean 6, 3 questions) 0.60: little
        // evidence makes the second weaker; 2 questions are no spot at all.
        {"the score weighs the mean and the evidence",
         {{u"Pq"_s, 10, 4, 5.0}},
         {{u"da"_s, 2, 1, 6.0}, {u"sb"_s, 3, 1, 6.0}},
         {},
         {{u"satzglied"_s, u"Subjekt"_s, u"1/3"_s, 6.0, 3}, {u"tempus"_s, u"Plusquamperfekt"_s, u"4/10"_s, 5.0, 10}}},
        {"equal scores keep tenses, elements, word types; unknown codes keep their code",
         {{u"X9"_s, 5, 2, 5.0}},
         {{u"oa"_s, 5, 2, 5.0}},
         {hucre("B1", "NOUN", 5, 1, 25.0)},
         {{u"tempus"_s, u"X9"_s, u"2/5"_s, 5.0, 5},
          {u"satzglied"_s, u"Akkusativ-Objekt"_s, u"2/5"_s, 5.0, 5},
          {u"kelime_tur"_s, u"NOUN"_s, u"1/5"_s, 5.0, 5}}},
    };
    for (const ZayifDurumu &d : durumlar) {
        const QList<ZayifNokta> sonuc = IstatistikService::_zayifNoktalariDerle(
            d.tempuslar, d.roller, IstatistikService::_turBazliZayiflar(d.dagilim));
        EXPECT_EQ(noktalar(sonuc), d.beklenen) << d.ad;
    }
}

// One spot of each kind, with means of 1.0, 2.0 and 15 / 5 = 3.0 on similar evidence, so that the
// ranking puts them in a known order and each index below stands for one kind.
TEST(IstatistikHesaplari, EachWeakSpotLeadsToItsExercise)
{
    const QList<ZayifNokta> sonuc = IstatistikService::_zayifNoktalariDerle(
        {{u"F1"_s, 4, 0, 1.0}}, {{u"mo"_s, 4, 0, 2.0}},
        IstatistikService::_turBazliZayiflar({hucre("A1", "ADV", 5, 0, 15.0)}));
    // An ASSERT, since the lines below index the list and would read past its end if a spot were
    // missing.
    ASSERT_EQ(sonuc.size(), 3);
    EXPECT_EQ(sonuc[0].rota, u"/tempus_belirleme_calisma"_s);
    EXPECT_EQ(sonuc[1].rota, u"/cumle_ogesi_belirleme_calisma"_s);
    EXPECT_EQ(sonuc[2].rota, u"/cumlede_kelime_calisma"_s);
}

// Trend ------------------------------------------------------------------------------------

struct Hafta
{
    // The first day of the seven; the last week starts six days before today and so ends with
    // today.
    QDate baslangic;
    int soru, aktifGun, yeni;
    // Dates and integers compare exactly, so the generated comparison is enough here, unlike for
    // the structs that hold a double.
    bool operator==(const Hafta &) const = default;
};

void PrintTo(const Hafta &h, std::ostream *os)
{
    *os << h.baslangic.toString(Qt::ISODate).toStdString() << " soru=" << h.soru << " gun=" << h.aktifGun
        << " yeni=" << h.yeni;
}

// Cuts the start down to its date; the time of day that comes with it is checked separately at the
// end of the trend test.
std::vector<Hafta> haftalar(const QList<TrendNoktasi> &trend)
{
    std::vector<Hafta> out;
    for (const TrendNoktasi &n : trend)
        out.push_back({n.haftaBaslangici.date(), n.soruSayisi, n.aktifGun, n.yeniOgrenilen});
    return out;
}

// The date stays a text as in the service's rows, which lets a case pass an empty or impossible
// date. Word type and mean are fixed filler; the trend's figures depend on the date and the count.
GunlukCalismaSatiri satir(const char *tarih, int sayi)
{
    return {QString::fromLatin1(tarih), {u"NOUN"_s, sayi, 1.0}};
}

TEST(IstatistikHesaplari, TheTrendHasEightCalendarWeeksEndingToday)
{
    // Just after the first midnight of summer time: the week of 26 March ends 7 calendar
    // days ago, although only 6 days and 23.5 hours have passed.
    const QDateTime simdi = yerel("2025-04-02T00:30:00");
    // Two rows of 2 April are one active day but both add their questions, so the last week has 3
    // + 2 + 1 = 6 questions on 2 days.
    const QList<GunlukCalismaSatiri> aktivite{
        satir("2025-04-02", 3), satir("2025-04-02", 2), satir("2025-03-27", 1), // this week: 2 days
        satir("2025-03-26", 4),                                                 // 7 days ago: the week before
        satir("2025-02-06", 5),                                                 // 55 days ago: the oldest week
        satir("2025-02-05", 9),                                                 // 56 days ago: outside
        satir("", 7),                    satir("2025-02-30", 7)};               // no day: skipped
    // One entry per learned word, so a repeated date counts twice: 26 March gives the week of 20
    // March two new words. 1 January lies outside the 56 days and is dropped.
    const QList<QDate> yeniler{gun("2025-04-01"), gun("2025-03-26"), gun("2025-03-26"), gun("2025-01-01")};

    // Oldest week first. Weeks without activity are present with zeros, so the list has eight
    // entries whatever the learner did.
    const std::vector<Hafta> beklenen{
        {gun("2025-02-06"), 5, 1, 0}, {gun("2025-02-13"), 0, 0, 0}, {gun("2025-02-20"), 0, 0, 0},
        {gun("2025-02-27"), 0, 0, 0}, {gun("2025-03-06"), 0, 0, 0}, {gun("2025-03-13"), 0, 0, 0},
        {gun("2025-03-20"), 4, 1, 2}, {gun("2025-03-27"), 6, 2, 1}};
    const QList<TrendNoktasi> trend = IstatistikService::_trendHesapla(simdi, aktivite, yeniler);
    EXPECT_EQ(haftalar(trend), beklenen);
    // Stepping back by calendar days keeps 00:30 on both sides of the change of clocks. Steps of
    // 24 hours would arrive at 23:30 of the day before for the weeks that start in winter time.
    for (const TrendNoktasi &n : trend)
        EXPECT_EQ(n.haftaBaslangici.time(), simdi.time());
}

// Converts a stored instant, with fractional seconds and an offset, to the local date that the
// trend counts it under.
TEST(IstatistikHesaplari, ALearnedWordsDayIsTheLearnersDay)
{
    // 22:30 UTC on 30 March is half past midnight on the 31st in Berlin.
    EXPECT_EQ(IstatistikService::_yerelGun(u"2025-03-30T22:30:00.123456+00:00"_s), gun("2025-03-31"));
    EXPECT_EQ(IstatistikService::_yerelGun(u"2025-03-30T12:00:00+00:00"_s), gun("2025-03-30"));
    // Null and unreadable values both give an invalid date; neither falls back to today.
    EXPECT_FALSE(IstatistikService::_yerelGun(QJsonValue()).isValid());
    EXPECT_FALSE(IstatistikService::_yerelGun(u"yesterday"_s).isValid());
}

// Module metrics ---------------------------------------------------------------------------

struct Metrik
{
    QString anahtar;
    // A fraction where 1 is a full bar. Coverage may exceed it, as 1.2 in the word metrics shows,
    // while the overall value and the points stop at 1.
    double deger;
    QString metin;
};

bool operator==(const Metrik &a, const ModulMetrik &b)
{
    // An absolute tolerance, because several expected values are 0, where a relative comparison
    // would reject tiny differences.
    return a.anahtar == b.anahtar && std::abs(a.deger - b.deger) < 1e-9 && a.metin == b.metin;
}

std::string yaz(const ModulMetrik &m)
{
    return m.anahtar.toStdString() + "=" + std::to_string(m.deger) + " '" + m.metin.toStdString() + "'";
}

// Must return void for ASSERT_EQ to compile. A wrong size leaves this helper alone, so the calling
// test goes on with its next case.
void metriklerEsit(const QList<ModulMetrik> &gercek, const std::vector<Metrik> &beklenen, const char *ad)
{
    // Also keeps the index in the loop below within the actual list.
    ASSERT_EQ(size_t(gercek.size()), beklenen.size()) << ad;
    for (size_t i = 0; i < beklenen.size(); ++i)
        EXPECT_TRUE(beklenen[i] == gercek[qsizetype(i)]) << ad << " #" << i << ": " << yaz(gercek[qsizetype(i)]);
}

// Sets the three fields that the word metrics are checked with and leaves the rest of the record
// at its defaults.
AccuracyRecord bilgi(double ortalama, int cevaplanan, int havuz)
{
    AccuracyRecord r;
    r.ortalama = ortalama;
    r.cevaplanan = cevaplanan;
    r.havuzToplam = havuz;
    return r;
}

// Quality is the mean on a scale of ten and overall is coverage times quality: 50 / 200 = 0.25, 8
// / 10 = 0.8, and together 0.2.
TEST(IstatistikHesaplari, WordMetricsAreCoverageQualityAndOverall)
{
    metriklerEsit(IstatistikService::_kelimeMetrikleri(bilgi(8, 50, 200)),
                  {{u"coverage"_s, 0.25, u"50 / 200"_s}, {u"quality"_s, 0.8, u"%80"_s}, {u"overall"_s, 0.2, u"%20"_s}},
                  "a usual record");
    // With a pool of 0 the coverage is 0 instead of a division by zero, while the quality still
    // follows from the mean.
    metriklerEsit(IstatistikService::_kelimeMetrikleri(bilgi(6.5, 0, 0)),
                  {{u"coverage"_s, 0, u"0 / 0"_s}, {u"quality"_s, 0.65, u"%65"_s}, {u"overall"_s, 0, u"%0"_s}},
                  "an empty pool");
    // More answered words than the pool holds: the bar is full, the text tells the truth.
    metriklerEsit(IstatistikService::_kelimeMetrikleri(bilgi(10, 120, 100)),
                  {{u"coverage"_s, 1.2, u"120 / 100"_s}, {u"quality"_s, 1, u"%100"_s}, {u"overall"_s, 1, u"%120"_s}},
                  "more answered than the pool");
    // 12.5 percent rounds up to 13.
    EXPECT_EQ(IstatistikService::_pct(0.125), u"%13"_s);
    EXPECT_EQ(IstatistikService::_pct(0.0), u"%0"_s);
}

// The record holds questions, correct answers and mean points. The questions metric is a full bar
// as soon as there is one question; quality is 5 / 7, shown as %71. A mean of 10.84 fills the bar
// at 1 but keeps its text.
TEST(IstatistikHesaplari, ArticleMetricsAreQuestionsQualityAndPoints)
{
    metriklerEsit(IstatistikService::_artikelMetrikleri({}),
                  {{u"questions"_s, 0, u"0"_s}, {u"quality"_s, 0, u"%0"_s}, {u"points"_s, 0, u"0.0/10"_s}},
                  "no questions");
    metriklerEsit(IstatistikService::_artikelMetrikleri({7, 5, 7.43}),
                  {{u"questions"_s, 1, u"7"_s}, {u"quality"_s, 5.0 / 7, u"%71"_s}, {u"points"_s, 0.743, u"7.4/10"_s}},
                  "some questions");
    metriklerEsit(IstatistikService::_artikelMetrikleri({4, 4, 10.84}),
                  {{u"questions"_s, 1, u"4"_s}, {u"quality"_s, 1, u"%100"_s}, {u"points"_s, 1, u"10.8/10"_s}},
                  "bonus points above 10");
}

// The level is a JSON value, not a string, because sentence rows carry a text and number rows a
// number.
QJsonObject seviyeSatiri(const QJsonValue &seviye, int toplam, int dogru)
{
    return {{u"seviye"_s, seviye}, {u"soru_toplam"_s, toplam}, {u"soru_dogru"_s, dogru}};
}

// Rows of one level are added before dividing: B1 has 4 + 2 questions with 3 correct, hence 0.5.
// A2 is left out for having no questions and X for not being a level.
TEST(IstatistikHesaplari, SentenceAndNumberRowsGiveOneMetricPerLevelWithQuestions)
{
    metriklerEsit(IstatistikService::_seviyeBazliSatirlar({seviyeSatiri(u"B1"_s, 4, 3), seviyeSatiri(u"A2"_s, 0, 0),
                                                           seviyeSatiri(u"B1"_s, 2, 0), seviyeSatiri(u"X"_s, 5, 5)}),
                  {{u"B1"_s, 0.5, u"(6)"_s}}, "sentence rows");
    // The number drill's levels are 1 to 8, never a CEFR level.
    EXPECT_TRUE(IstatistikService::_seviyeBazliSatirlar({seviyeSatiri(1, 10, 7)}).isEmpty());
}

TEST(IstatistikHesaplari, GrammarDrillMetricsListKnownModulesFirst)
{
    IstatistikService::MiniGramerToplamlari toplam;
    toplam.toplamSoru = 12;
    toplam.dogruSoru = 9;
    // The rows add up to the totals set above, 5 + 6 + 0 + 1 = 12 questions and 9 correct. dativ
    // stands first here but is expected last under its bare key, and akkus without questions gets
    // no metric.
    toplam.modulBazli = {{u"dativ"_s, {5, 4}}, {u"fiil"_s, {6, 5}}, {u"akkus"_s, {0, 0}}, {u"modal"_s, {1, 0}}};
    metriklerEsit(IstatistikService::_mgMetrikleri(toplam),
                  {{u"questions"_s, 1, u"12"_s},
                   {u"quality"_s, 0.75, u"%75"_s},
                   {u"Verben (Präsens)"_s, 5.0 / 6, u"(6)"_s},
                   {u"Modalverben"_s, 0, u"(1)"_s},
                   {u"dativ"_s, 0.8, u"(5)"_s}},
                  "known and unknown modules");
    metriklerEsit(IstatistikService::_mgMetrikleri({}),
                  {{u"questions"_s, 0, u"0"_s}, {u"quality"_s, 0, u"%0"_s}}, "no drills");
}

// The keys join type, level and mark with bars. A1 adds up to 10 + 2 + 5 = 17; the key without
// bars matches no level, and its 100 would stand out in a sum.
TEST(IstatistikHesaplari, LevelPoolsSpanEveryTypeAndMark)
{
    const QMap<QString, int> sayilar{{u"NOUN|A1|0"_s, 10}, {u"NOUN|A1|1"_s, 2}, {u"VERB|A1|0"_s, 5},
                                     {u"NOUN|A2|0"_s, 7},  {u"bozuk"_s, 100}};
    EXPECT_EQ(IstatistikService::_toplamSeviye(sayilar, u"A1"_s), 17);
    EXPECT_EQ(IstatistikService::_toplamSeviye(sayilar, u"C2"_s), 0);
    // Without knowledge records every level keeps its pool and six empty word types.
    const QList<SeviyeIlerleme> bos = IstatistikService::_bosSeviyeIlerleme(sayilar);
    ASSERT_EQ(bos.size(), 6);
    EXPECT_EQ(bos[1].seviye, u"A2"_s);
    EXPECT_EQ(bos[1].havuzToplam, 7);
    EXPECT_EQ(bos[1].ogrenilen, 0);
    ASSERT_EQ(bos[1].turKirilim.size(), 6);
    EXPECT_EQ(bos[1].turKirilim[5].tur, u"CCONJ"_s);
}

TEST(IstatistikHesaplari, CefrPositionsLeaveOutWordsWithoutALevel)
{
    // The B1 cells of both word types merge into 4 + 1 answered and 1 + 1 learned words. The DD
    // cell and the one with an empty level must not show up in another position.
    const QList<CefrKonum> konumlar = IstatistikService::_cefrKonumHesapla(
        {{u"NOUN|B1|0"_s, 30}}, {hucre("B1", "NOUN", 4, 1, 20), hucre("B1", "VERB", 1, 1, 9),
                                 hucre("DD", "NOUN", 3, 3, 27), hucre("", "ADV", 2, 0, 4)});
    ASSERT_EQ(konumlar.size(), 6);
    EXPECT_EQ(konumlar[2], (CefrKonum{u"B1"_s, 30, 5, 2}));
    // Neither count can be negative here, so a sum of 0 means that both are 0.
    for (int i : {0, 1, 3, 4, 5})
        EXPECT_EQ(konumlar[i].cevaplanan + konumlar[i].ogrenilen, 0) << i;
}

// The state holder without a backend ------------------------------------------------------------

TEST(IstatistikHesaplari, TheCalendarPeriodStartsOnTodaysDayMonthsBack)
{
    // A day the target month lacks runs over into the next month: 29 February 2025 becomes 1
    // March. QDate::addMonths would instead stop at 28 February, so it gives other results for
    // three of these rows.
    const std::tuple<const char *, int, const char *> durumlar[] = {
        {"2025-05-31", 3, "2025-03-03"}, // 31 February rolls over
        {"2024-05-31", 3, "2024-03-02"}, // in a leap year
        {"2025-01-15", 3, "2024-10-15"},
        {"2025-12-31", 12, "2024-12-31"},
        {"2025-03-29", 1, "2025-03-01"},
    };
    for (const auto &[bugun, ay, beklenen] : durumlar)
        EXPECT_EQ(IstatistikProvider::_donemBaslangici(gun(bugun), ay), gun(beklenen)) << bugun << " " << ay;
}

// Without a client both loads must return before they announce a loading state, hence no signal
// and no busy flag.
TEST(IstatistikHesaplari, WithoutASessionNothingLoadsAndNobodyIsNotified)
{
    IstatistikProvider provider(nullptr);
    QSignalSpy spy(&provider, &IstatistikProvider::changed);
    provider.loadDashboard();
    provider.loadHeatmapData(3);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(provider.yukleniyor());
}

// Selecting compares the time specification as well as the instant. QDateTime's own equality
// treats the local and the UTC value as the same moment, which would turn the second call into a
// deselection.
TEST(IstatistikHesaplari, ADaySelectedTwiceIsDeselected)
{
    IstatistikProvider provider(nullptr);
    QSignalSpy spy(&provider, &IstatistikProvider::changed);
    const QDateTime day = yerel("2025-03-01T00:00:00");
    provider.gunSec(day);
    ASSERT_TRUE(provider.seciliGun().has_value());
    EXPECT_TRUE(provider.seciliGunDetay().isEmpty());
    // The same instant in another zone is another selection.
    provider.gunSec(day.toUTC());
    EXPECT_EQ(provider.seciliGun()->timeSpec(), Qt::UTC);
    provider.gunSec(day.toUTC());
    EXPECT_FALSE(provider.seciliGun().has_value());
    // Counted before the level toggles, so the three signals are the selection, the changed
    // selection and the deselection.
    EXPECT_EQ(spy.count(), 3);

    provider.seviyeToggle(u"A2"_s);
    EXPECT_EQ(provider.acikSeviyelerVariant(), QStringList{u"A2"_s});
    provider.seviyeToggle(u"A2"_s);
    EXPECT_TRUE(provider.acikSeviyeler().isEmpty());
}

} // namespace
