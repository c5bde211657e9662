// The word lists' rules without a backend: the window and bucket choice of the list word source
// with scripted rolls, its distractors, and the chooser's ring figures and search.

#include "shared/data/services/kelime_listesi_service.h"
#include "shared/domain/liste_kaynagi.h"
#include "features/kelime_listeleri/presentation/screens/liste_secim_screen.h"
#include "support/test_support.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <deque>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// Builds one word row in the shape the tests hand to _setCache. soru_toplam is how often the word
// was asked and soru_ort its average score. Rows that leave siklik out tie at a frequency of 100.
QJsonObject satir(int id, int toplam, double ort, int siklik = 100, const QString &tur = u"NOUN"_s,
                  const QString &ayrim = {})
{
    QJsonObject row{{u"id"_s, id},
                    {u"AlmancaKelime"_s, u"Wort%1"_s.arg(id)},
                    {u"KelimeTuru"_s, tur},
                    {u"KullanimSikligi"_s, siklik},
                    {u"soru_toplam"_s, toplam},
                    {u"soru_ort"_s, ort}};
    // The key is left out, not stored as an empty text, so a verb without a separability entry can
    // be tested beside one marked untrennbare.
    if (!ayrim.isEmpty())
        row.insert(u"FiilAyrim"_s, ayrim);
    return row;
}

/** Rolls and picks given in advance; 0 once they are used up. */
RastgeleKaynak senaryo(std::deque<int> degerler)
{
    // The numbers sit behind a shared pointer, so copies of the returned function go on in one
    // sequence instead of each starting again from the first number.
    auto kalan = std::make_shared<std::deque<int>>(std::move(degerler));
    return [kalan](int bound) {
        if (kalan->empty())
            return 0;
        const int v = kalan->front();
        kalan->pop_front();
        // A number too large for the asked range becomes its last index: a scripted 9 with a bound
        // of 4 gives 3.
        return std::min(v, bound - 1);
    };
}

} // namespace

// The window is (average / 10 + 0.2) times the list length, held between one word and the whole
// list. For 20 words at 9.5 that would be 1.15 * 20 = 23, so it is cut to 20; for 3 words at 0 it
// is 0.6, raised to 1.
TEST(KelimeListesiKurallari, TheWindowGrowsWithTheListsAverageScore)
{
    const struct
    {
        int n;
        double ort;
        int pencere;
    } cases[] = {
        {10, 0.0, 2},    // nothing known: the fifth most frequent
        {100, 3.0, 50},  // (0.3 + 0.2) of the list
        {20, 8.0, 20},   // from an average of 8 the whole list
        {20, 9.5, 20},   // never more than the list
        {3, 0.0, 1},     // at least one word
    };
    for (const auto &c : cases) {
        QList<QJsonObject> rows;
        for (int i = 1; i <= c.n; ++i)
            rows << satir(i, c.ort > 0 ? 1 : 0, c.ort);
        // The service has no backend behind it; the figures below come from the rows given to
        // _setCache alone.
        ListeKaynagi kaynak({{u"id"_s, 1}}, KelimeListesiService(nullptr), u"u"_s, senaryo({}));
        kaynak._setCache(rows);
        EXPECT_EQ(kaynak.pencereBoyu(), c.pencere) << c.n << " words, average " << c.ort;
        EXPECT_EQ(kaynak.havuzToplam(), c.n);
        EXPECT_DOUBLE_EQ(kaynak.ogrenmeOrani(), c.ort / 10);
    }
}

TEST(KelimeListesiKurallari, TheRollPicksTheBucketAndAnEmptyBucketFallsBackToAnyWord)
{
    // Averages: score (0 + 2 + 9 + 9) / 4 = 5, asked count (2 + 2 + 10) / 3.
    const QList<QJsonObject> rows{satir(1, 0, 0), satir(2, 2, 2), satir(3, 2, 9), satir(4, 10, 9)};
    // Each row fits one bucket. Word 1 was never asked, word 2 scores 2 and is under the average
    // of 5, word 3 scores 9 but was asked twice, under 14 / 3 = 4.67, and word 4 is above both.
    // The cases take the two ends of each range: 0-14, 15-49, 50-79 and 80-99.
    const struct
    {
        int zar;
        const char *kriter;
        int id;
    } cases[] = {
        {0, "yeni", 1}, {14, "yeni", 1}, {15, "zayif", 2}, {49, "zayif", 2},
        {50, "gelisim", 3}, {79, "gelisim", 3}, {80, "guclendirme", 4}, {99, "guclendirme", 4},
    };
    for (const auto &c : cases) {
        // The first scripted number is the roll for the bucket, the second the pick inside it. A
        // new source for each case keeps an already served word from changing the next result.
        ListeKaynagi kaynak({{u"id"_s, 1}}, KelimeListesiService(nullptr), u"u"_s, senaryo({c.zar, 0}));
        kaynak._setCache(rows);
        const std::optional<QJsonObject> row = await(kaynak.sonrakiKelime({}));
        ASSERT_TRUE(row) << c.zar;
        EXPECT_EQ(row->value(u"id"_s).toInt(), c.id) << c.zar;
        EXPECT_EQ(kaynak.uygulananKriter(), QString::fromLatin1(c.kriter)) << c.zar;
        EXPECT_EQ(row->value(u"uygulanan_kriter"_s).toString(), QString::fromLatin1(c.kriter));
        // The served row carries the figures of its choice: one word in the bucket, four in the
        // list, and the list's average score on the scale to 10.
        EXPECT_EQ(row->value(u"filtre_sayi"_s).toInt(), 1);
        EXPECT_EQ(row->value(u"havuz_toplam"_s).toInt(), 4);
        EXPECT_DOUBLE_EQ(row->value(u"bilme_orani"_s).toDouble(), 5.0);
    }

    // A list that nobody practised yet: a weak-word roll finds no word and takes any word.
    ListeKaynagi yeni({{u"id"_s, 1}}, KelimeListesiService(nullptr), u"u"_s, senaryo({30, 0}));
    // Two unpractised words give a window of 0.4, raised to 1, so only the word with frequency 90
    // can come.
    yeni._setCache({satir(1, 0, 0, 50), satir(2, 0, 0, 90)});
    const std::optional<QJsonObject> row = await(yeni.sonrakiKelime({}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(u"uygulanan_kriter"_s).toString(), u"rastgele"_s);
    EXPECT_EQ(row->value(u"filtre_sayi"_s).toInt(), 0);
    EXPECT_EQ(row->value(u"id"_s).toInt(), 2) << "the window holds the most frequent word";
}

// Words outside the frequency window never come in a pass: when the rolled bucket's window is
// used up the source gives nothing itself, and sonrakiKelime loads the list again (here a list
// that the backend no longer gives: nothing is left to serve).
TEST(KelimeListesiKurallari, AUsedUpWindowLoadsTheListAgainInsteadOfServingWordsOutsideIt)
{
    testing_support::LogCapture log;
    QList<QJsonObject> rows;
    for (int i = 1; i <= 10; ++i)
        rows << satir(i, 0, 0, i * 10);
    // The zeros roll the bucket of new words and pick its first word each time. The list id 7 is
    // there to be found again in the log line.
    ListeKaynagi kaynak({{u"id"_s, 7}}, KelimeListesiService(nullptr), u"u"_s, senaryo({0, 0, 0, 0, 0, 0}));
    kaynak._setCache(rows);
    ASSERT_EQ(kaynak.pencereBoyu(), 2);
    QSet<int> sunulan;
    for (int i = 0; i < 2; ++i) {
        const std::optional<QJsonObject> row = await(kaynak.sonrakiKelime({}));
        ASSERT_TRUE(row);
        sunulan.insert(row->value(u"id"_s).toInt());
    }
    // Two draws have to fill a set of two, so this also shows that no word came twice.
    EXPECT_EQ(sunulan, (QSet<int>{9, 10})) << "the two most frequent words, the window";
    EXPECT_FALSE(log.lines().join(u'\n').contains(u"kelime cache'lendi"_s));
    EXPECT_FALSE(await(kaynak.sonrakiKelime({})).has_value()) << "no word outside the window";
    EXPECT_TRUE(log.lines().join(u'\n').contains(u"[ListeKaynagi] 0 kelime cache'lendi (liste=7)"_s))
        << "the used-up window loaded the list again";
    EXPECT_EQ(kaynak.havuzToplam(), 0);
}

TEST(KelimeListesiKurallari, DistractorsComeFromTheSameListByWordTypeAndSeparability)
{
    ListeKaynagi kaynak({{u"id"_s, 1}}, KelimeListesiService(nullptr), u"u"_s, senaryo({}));
    const QJsonObject ayrilan = satir(1, 0, 0, 100, u"VERB"_s, u"trennbare"_s);
    // Word 2 is the one other separable verb. Words 3 and 5 have no separability entry and word 4
    // says untrennbare; all three count as not separable.
    kaynak._setCache({ayrilan, satir(2, 0, 0, 100, u"VERB"_s, u"trennbare"_s), satir(3, 0, 0, 100, u"VERB"_s),
                      satir(4, 0, 0, 100, u"VERB"_s, u"untrennbare"_s), satir(5, 0, 0, 100, u"VERB"_s),
                      satir(6, 0, 0, 100, u"NOUN"_s), satir(7, 0, 0, 100, u"NOUN"_s)});
    QList<int> ids;
    for (const QJsonObject &s : kaynak.getListeIciSiklar(ayrilan))
        ids << s.value(u"id"_s).toInt();
    ASSERT_EQ(ids.size(), 4);
    EXPECT_EQ(ids.first(), 2) << "the other separable verb first";
    EXPECT_EQ(QSet<int>(ids.begin() + 1, ids.end()), (QSet<int>{3, 4, 5})) << "then the inseparable verbs, no noun";

    const QJsonObject isim = satir(10, 0, 0);
    // With two other nouns, the four places are filled up with two of the five adjectives. Which
    // two is left open, so they are only counted.
    kaynak._setCache({isim, satir(11, 0, 0), satir(12, 0, 0), satir(13, 0, 0, 1, u"ADJ"_s), satir(14, 0, 0, 1, u"ADJ"_s),
                      satir(15, 0, 0, 1, u"ADJ"_s), satir(16, 0, 0, 1, u"ADJ"_s), satir(17, 0, 0, 1, u"ADJ"_s)});
    QList<int> isimler;
    int sifat = 0;
    for (const QJsonObject &s : kaynak.getListeIciSiklar(isim)) {
        EXPECT_NE(s.value(u"id"_s).toInt(), 10) << "never the word itself";
        if (s.value(u"KelimeTuru"_s).toString() == u"NOUN"_s)
            isimler << s.value(u"id"_s).toInt();
        else
            ++sifat;
    }
    EXPECT_EQ(QSet<int>(isimler.begin(), isimler.end()), (QSet<int>{11, 12}));
    EXPECT_EQ(sifat, 2);

    // A list that holds nothing but the asked word gives no distractors at all.
    kaynak._setCache({isim});
    EXPECT_TRUE(kaynak.getListeIciSiklar(isim).isEmpty());
}

TEST(KelimeListesiKurallari, RingsRoundHalvesAwayFromZeroAndTheSearchIgnoresCaseAndBlanks)
{
    // 0.125 is exact in binary, so 12.5 is a true half and has to become 13; rounding halves to
    // even would give 12.
    const struct { double oran; int yuzde; } halkalar[] = {
        {0.0, 0}, {0.125, 13}, {0.25, 25}, {0.004, 0}, {0.995, 100}, {1.0, 100},
    };
    for (const auto &h : halkalar)
        EXPECT_EQ(ListeSecimController::yuzde(h.oran), h.yuzde) << h.oran;

    // The trimmed text is looked for as one piece in the name followed by the description. "und
    // trinken lebens" runs across the join and matches, while "trinken getränke" fails although
    // both words occur.
    const struct { const char *arama; bool uyar; } aramalar[] = {
        {"", true}, {"   ", true}, {"essen", true}, {"  ESSEN ", true}, {"getränke", true},
        {"und trinken lebens", true}, {"trinken getränke", false}, {"familie", false},
    };
    for (const auto &a : aramalar)
        EXPECT_EQ(ListeSecimController::aramayaUyar(u"Essen und Trinken"_s, u"Lebensmittel und Getränke"_s,
                                                    QString::fromUtf8(a.arama)),
                  a.uyar)
            << a.arama;
}
