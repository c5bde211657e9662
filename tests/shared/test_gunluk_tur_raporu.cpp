// The daily-tour report every exercise opened as a tour module uses: what it tells the tour after
// an answer, at the target and when the learner leaves, counted by itself or by the exercise.

#include "shared/domain/gunluk_tur_raporu.h"
#include "support/test_support.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

/** A tour that writes down what it is told, as "yaz /rota n", "tamam /rota" and "kaydet". */
class Tour : public QObject, public GunlukTurKaydi
{
public:
    void cevapYaz(const QString &rota, int sayi) override { log << u"yaz %1 %2"_s.arg(rota).arg(sayi); }
    bool adimTamamlandi(const QString &rota) override
    {
        log << u"tamam "_s + rota;
        return false;
    }
    QCoro::Task<void> kaydet() override
    {
        log << u"kaydet"_s;
        co_return;
    }
    QStringList log;
};

} // namespace

TEST(GunlukTurRaporu, TellsTheTourWhatEachStepOfAVisitGives)
{
    // Steps: "a" the exercise counts one answer (its own counter), "y" cevapYaz, "t" tamamla,
    // "s" cevapSayildi, "l" ayrilirken. The exercise's counter starts at zero for the visit.
    const struct
    {
        const char *name;
        GunlukCalismaArgs args;
        bool exerciseCounts;
        QString steps;
        QStringList told;
        QList<bool> results;
    } cases[] = {
        {"answers reported on top of the count at opening", {30, 12}, true, u"ayay"_s,
         {u"yaz /r 13"_s, u"yaz /r 14"_s}, {}},
        {"the target reports the total and the step done, once", {5, 3}, true, u"aayttyl"_s,
         {u"yaz /r 5"_s, u"yaz /r 5"_s, u"tamam /r"_s}, {true, false}},
        {"leaving early reports the total and saves", {20, 0}, true, u"aayl"_s,
         {u"yaz /r 2"_s, u"yaz /r 2"_s, u"kaydet"_s}, {}},
        {"leaving with no answer still saves the count at opening", {20, 7}, true, u"l"_s,
         {u"yaz /r 7"_s, u"kaydet"_s}, {}},
        {"self-counted: true once, at the step's target", {3, 1}, false, u"sss"_s,
         {u"yaz /r 2"_s, u"yaz /r 3"_s, u"yaz /r 3"_s, u"tamam /r"_s}, {false, true, false}},
        {"self-counted: nothing after the target, not even on leaving", {1, 0}, false, u"sl"_s,
         {u"yaz /r 1"_s, u"yaz /r 1"_s, u"tamam /r"_s}, {true}},
        {"a record done before opening asks one question and closes at it", {10, 10}, false, u"s"_s,
         {u"yaz /r 11"_s, u"yaz /r 11"_s, u"tamam /r"_s}, {true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Tour tour;
        int exerciseCount = 0;
        GunlukTurRaporu report(&tour, u"/r"_s, c.args,
                               c.exerciseCounts ? GunlukTurRaporu::Sayac([&] { return exerciseCount; })
                                                : GunlukTurRaporu::Sayac());
        QList<bool> results;
        for (const QChar step : c.steps) {
            switch (step.unicode()) {
            case 'a': ++exerciseCount; break;
            case 'y': report.cevapYaz(); break;
            case 't': results << report.tamamla(); break;
            case 's': results << report.cevapSayildi(); break;
            case 'l': await(report.ayrilirken()); break;
            }
        }
        EXPECT_EQ(tour.log, c.told);
        EXPECT_EQ(results, c.results);
    }
}

TEST(GunlukTurRaporu, AsksTheRestOfTheTargetAndCountsTheIndicator)
{
    int answers = 0;
    GunlukTurRaporu report(nullptr, u"/r"_s, GunlukCalismaArgs{30, 28}, [&] { return answers; });
    EXPECT_EQ(report.hedef(), 2);
    EXPECT_EQ(report.cozulen(), 28);
    EXPECT_FALSE(report.hedefte());
    answers = 2;
    EXPECT_EQ(report.cozulen(), 30);
    EXPECT_TRUE(report.hedefte());
}

TEST(GunlukTurRaporu, ATourThatIsGoneIsToldNothing)
{
    auto tour = std::make_unique<Tour>();
    GunlukTurRaporu report(tour.get(), u"/r"_s, GunlukCalismaArgs{2, 0});
    tour.reset();
    EXPECT_FALSE(report.cevapSayildi());
    EXPECT_TRUE(report.tamamla()) << "the exercise still closes at its target";
    await(report.ayrilirken());

    GunlukTurRaporu without(nullptr, u"/r"_s, GunlukCalismaArgs{1, 0});
    EXPECT_FALSE(without.cevapSayildi());
    await(without.ayrilirken());
}
