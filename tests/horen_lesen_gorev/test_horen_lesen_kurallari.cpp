// The listen-or-read task and the statistics screens without a backend: the task content read
// from the procedure's map, questions no tile can answer right (left out and logged, so that a
// malformed item never blocks the task), and the chart's weekday labels, bar heights and figures.

#include "support/test_support.h"

#include "features/hoeren_lesen/data/models/horen_lesen_icerik.h"
#include "features/hoeren_lesen/domain/providers/horen_lesen_gorev_provider.h"
#include "features/hoeren_lesen/presentation/calisma_istatistik_ekrani.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/presentation/sure_metni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Parses a literal into a JSON object. Text that is malformed or not an object comes back as an
// empty object without an error, so a slip in a literal shows up as absent fields in the checks.
QJsonObject hlkJson(const char *metin)
{
    return QJsonDocument::fromJson(QByteArray(metin)).object();
}

// One day's record as the chart reads it, with its count under the listening key. An empty \a
// tarih leaves the date key out altogether, which is a different case from a date that does not
// parse.
QJsonObject hlkGun(const QString &tarih, int sayi, int quiz)
{
    QJsonObject o{{u"dinleme"_s, sayi}, {u"quiz"_s, quiz}};
    if (!tarih.isEmpty())
        o.insert(u"tarih"_s, tarih);
    return o;
}

} // namespace

TEST(HorenLesenIcerigi, ReadsTheProceduresMapWithTextFormsAndAbsences)
{
    // The first question mixes text, a number and a boolean among its options, and its answer is
    // the number 8: options and answer have to become text in the same way, or the right tile
    // would not match.
    const HorenLesenIcerik c = HorenLesenIcerik::fromRpc(hlkJson(R"({
        "baslik": "Mein Morgen", "transkript": "Ich stehe auf.", "ses_yolu": null,
        "sorular": [
            {"soru": "Wann?", "tip": "mcq", "secenekler": ["um 7", 8, true], "dogru": 8},
            {"soru": "Er schläft.", "tip": "dy", "secenekler": ["x", "y", "z"], "dogru": "y"},
            {"soru": "Typ?", "tip": "abc", "secenekler": "nicht eine Liste", "dogru": "a"},
            "kein Objekt", 3
        ]})"));
    EXPECT_EQ(c.baslik, u"Mein Morgen"_s);
    EXPECT_EQ(c.transkript, u"Ich stehe auf."_s);
    EXPECT_FALSE(c.metin.has_value());
    EXPECT_FALSE(c.sesYolu.has_value()) << "a null audio address is no audio";
    // Five elements go in; the string and the number 3 fall away, which leaves three. The checks
    // below index into the list, so a wrong size has to stop the test here.
    ASSERT_EQ(c.sorular.size(), 3) << "elements that are not objects are dropped";
    EXPECT_EQ(c.sorular[0].secenekler, (QStringList{u"um 7"_s, u"8"_s, u"true"_s}));
    EXPECT_EQ(c.sorular[0].dogru, u"8"_s);
    EXPECT_EQ(c.sorular[1].degerler(), (QStringList{u"d"_s, u"y"_s})) << "true/false shows two tiles whatever its options";
    EXPECT_TRUE(c.sorular[2].mcqMu()) << "an unknown type is a choice";
    // Options given as plain text are read as no options. The question still counts as content at
    // this stage; the filter tested below is what drops it.
    EXPECT_TRUE(c.sorular[2].secenekler.isEmpty());
    EXPECT_TRUE(c.gecerliMi());

    // Valid content needs both a title and at least one question: the first map has an empty
    // title, the second has no question list.
    EXPECT_FALSE(HorenLesenIcerik::fromRpc(hlkJson(R"({"baslik": "", "sorular": [{"soru": "a"}]})")).gecerliMi());
    EXPECT_FALSE(HorenLesenIcerik::fromRpc(hlkJson(R"({"baslik": "T"})")).gecerliMi());
    const HorenLesenSoru bos = HorenLesenSoru::fromJson({});
    EXPECT_EQ(bos.tip, u"mcq"_s);
    EXPECT_TRUE(bos.soru.isEmpty());
}

TEST(HorenLesenIcerigi, QuestionsNoTileAnswersRightAreLeftOutAndLogged)
{
    struct Durum
    {
        const char *ad;
        const char *json;
        // Whether the filter keeps the question; the log has to name exactly the cases where this
        // is false.
        bool kalir;
    };
    const Durum durumlar[] = {
        {"a right choice", R"({"soru": "q", "tip": "mcq", "secenekler": ["a", "b"], "dogru": "b"})", true},
        {"answer matches no option", R"({"soru": "q", "tip": "mcq", "secenekler": ["a", "b"], "dogru": "c"})", false},
        {"answer differs in case only", R"({"soru": "q", "tip": "mcq", "secenekler": ["Haus"], "dogru": "haus"})", false},
        {"no options", R"({"soru": "q", "tip": "mcq", "secenekler": [], "dogru": "a"})", false},
        {"options not a list", R"({"soru": "q", "tip": "mcq", "secenekler": {"a": 1}, "dogru": "a"})", false},
        {"an unknown type without options", R"({"soru": "q", "tip": "abc", "dogru": "a"})", false},
        {"no answer", R"({"soru": "q", "tip": "mcq", "secenekler": ["a"]})", false},
        {"true/false right", R"({"soru": "q", "tip": "dy", "dogru": "d"})", true},
        {"true/false with another answer", R"({"soru": "q", "tip": "dy", "dogru": "ja"})", false},
    };
    QList<HorenLesenSoru> sorular;
    QList<HorenLesenSoru> beklenen;
    for (const Durum &d : durumlar) {
        HorenLesenSoru s = HorenLesenSoru::fromJson(hlkJson(d.json));
        // The literals share the text "q", so the case's name takes its place and identifies the
        // question in the filtered list and in the log.
        s.soru = QString::fromUtf8(d.ad);
        EXPECT_EQ(s.cevaplanabilir(), d.kalir) << d.ad;
        sorular.append(s);
        if (d.kalir)
            beklenen.append(s);
    }
    // The capture has to exist before the filter runs, because the filter logs while it drops
    // questions.
    testing_support::LogCapture log;
    const QList<HorenLesenSoru> kalan = HorenLesenGorevProvider::cevaplanabilirSorular(sorular);
    // Two of the nine cases stay, one choice and one true/false question. The loop below indexes
    // both lists, hence the hard stop on a different size.
    ASSERT_EQ(kalan.size(), beklenen.size());
    for (int i = 0; i < kalan.size(); ++i)
        EXPECT_EQ(kalan[i].soru, beklenen[i].soru) << "the order stays";
    for (const Durum &d : durumlar) {
        // The message text is in the log as soon as one question is dropped, so the case's name is
        // what ties the entry to this question.
        const bool loglandi = log.contains(u"[HorenLesen] soru atlandı"_s) && log.contains(QString::fromUtf8(d.ad));
        EXPECT_EQ(loglandi, !d.kalir) << d.ad;
    }
}

TEST(IstatistikGrafigi, WeekdayLabelsComeFromTheDates)
{
    // Thursday to Wednesday across a week boundary, Saturday missing.
    const QList<QJsonObject> gunler{hlkGun(u"2026-12-10"_s, 1, 0), hlkGun(u"2026-12-11"_s, 0, 0),
                                    hlkGun(u"2026-12-13"_s, 0, 2), hlkGun(u"2026-12-14"_s, 2, 2),
                                    hlkGun(u"2026-12-15T00:00:00"_s, 0, 0), hlkGun(u"2026-12-16"_s, 0, 1),
                                    hlkGun(QString(), 1, 0), hlkGun(u"gestern"_s, 0, 0)};
    QStringList etiketler;
    for (const GrafikSutunu &s : calisma_istatistik::grafik(gunler, u"dinleme"_s))
        etiketler << s.gun;
    // Labels counted by position would put Saturday third; read from the dates, the third is
    // Sunday. A time after the date does no harm, and a day whose date is absent or unreadable
    // keeps its column with an empty label.
    EXPECT_EQ(etiketler, (QStringList{u"Pe"_s, u"Cu"_s, u"Pz"_s, u"Pt"_s, u"Sa"_s, u"Ça"_s, QString(), QString()}));
}

TEST(IstatistikGrafigi, BarsScaleToTheLargestDailySum)
{
    // A day with 0 titles and 2 quizzes in a week whose largest daily sum is 4.
    const QList<GrafikSutunu> s =
        calisma_istatistik::grafik({hlkGun(u"2026-12-14"_s, 0, 2), hlkGun(u"2026-12-15"_s, 3, 1)}, u"dinleme"_s);
    ASSERT_EQ(s.size(), 2);
    // The heights fit 8 + 72 × count / largest sum. With a largest sum of 4, no titles give the
    // floor of 8, two quizzes give 8 + 36 = 44 and three titles give 8 + 54 = 62.
    EXPECT_DOUBLE_EQ(s[0].sayiYukseklik, 8.0);
    EXPECT_DOUBLE_EQ(s[0].quizYukseklik, 44.0);
    EXPECT_DOUBLE_EQ(s[1].sayiYukseklik, 62.0);
    // A week without activity: every bar at the floor; the other kind's key counts nothing.
    for (const GrafikSutunu &g : calisma_istatistik::grafik({hlkGun(u"2026-12-14"_s, 5, 0)}, u"okuma"_s)) {
        // The five titles are stored under the listening key, so a chart that asks for the reading
        // key sees none. The largest sum is then 0, and the height must still come out as the
        // floor.
        EXPECT_EQ(g.sayi, 0);
        EXPECT_DOUBLE_EQ(g.sayiYukseklik, 8.0);
    }
    // A fraction is cut, not rounded, so 2.9 gives 2; a number written as text is not parsed and
    // gives 0.
    EXPECT_EQ(calisma_istatistik::tamSayi(QJsonObject{{u"n"_s, 2.9}}, u"n"_s), 2);
    EXPECT_EQ(calisma_istatistik::tamSayi(QJsonObject{{u"n"_s, u"3"_s}}, u"n"_s), 0);
}

TEST(IstatistikGrafigi, SummaryFiguresRoundHalvesAwayFromZero)
{
    EXPECT_EQ(calisma_istatistik::dakika(29), 0);
    // 89 / 60 is 1.48 and gives 1, while 90 / 60 is exactly 1.5 and goes up to 2.
    EXPECT_EQ(calisma_istatistik::dakika(89), 1);
    EXPECT_EQ(calisma_istatistik::dakika(90), 2);
    EXPECT_EQ(calisma_istatistik::quizYuzdesi(0.856), u"%86"_s);
    // 12.5 is an exact half: rounding to the even neighbour would give 12, rounding away from zero
    // gives 13.
    EXPECT_EQ(calisma_istatistik::quizYuzdesi(0.125), u"%13"_s);
    EXPECT_EQ(calisma_istatistik::quizYuzdesi(0.0), u"%0"_s);
}

// A duration under a minute is shown in seconds (a twenty-second recording is not "~0 min"), a
// longer one in whole minutes, with the units of the interface language.
TEST(SureMetni, SecondsUnderAMinuteMinutesFromThereOn)
{
    // The catalogues are owned here and handed on as plain pointers, so they have to outlive the
    // loop.
    const auto tr = lookupAppLocalizations(u"tr");
    const auto de = lookupAppLocalizations(u"de");
    const auto ar = lookupAppLocalizations(u"ar");
    const struct
    {
        double saniye;
        QString tr, de, ar;
    } cases[] = {
        {0, u"~0 sn"_s, u"~0 Sek."_s, u"~0 ث"_s},
        {20.4, u"~20 sn"_s, u"~20 Sek."_s, u"~20 ث"_s},
        {59.4, u"~59 sn"_s, u"~59 Sek."_s, u"~59 ث"_s},
        {59.5, u"~1 dk"_s, u"~1 Min."_s, u"~1 د"_s},
        {89, u"~1 dk"_s, u"~1 Min."_s, u"~1 د"_s},
        {90, u"~2 dk"_s, u"~2 Min."_s, u"~2 د"_s},
    };
    for (const auto &c : cases) {
        // The unit follows the rounded seconds: 59.4 becomes 59 and stays in seconds, 59.5 becomes
        // 60 and moves to one minute, so "~60 sn" does not appear.
        EXPECT_EQ(sure::yaklasik(c.saniye, tr.get()), c.tr) << c.saniye;
        EXPECT_EQ(sure::yaklasik(c.saniye, de.get()), c.de) << c.saniye;
        EXPECT_EQ(sure::yaklasik(c.saniye, ar.get()), c.ar) << c.saniye;
        EXPECT_EQ(sure::yaklasik(c.saniye, nullptr), c.tr) << "without a catalogue, the Turkish form";
    }
}
