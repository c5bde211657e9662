// The criterion roll with its recent-id window, as every exercise draws with it:
// which criteria are asked in which order, which row is taken, and what the
// window keeps. The backend is a script of rows per criterion.

#include "support/test_support.h"

#include "shared/domain/kriter_zari.h"

#include <QCoro/QCoroTimer>
#include <QMap>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

/** A row of the script: its id and the pool size it reports (0: none). */
struct Satir
{
    qint64 id = 0;
    int havuz = 0;
};

/** The rolls handed out in turn (0 once they run out). */
RastgeleKaynak zarlar(QList<int> values)
{
    // The queue is shared, so copies of the returned function go on from the same place instead of
    // each replaying the rolls from the start.
    auto queue = std::make_shared<QList<int>>(std::move(values));
    // The requested bound is ignored; a case has to list rolls that are in range.
    return [queue](int) { return queue->isEmpty() ? 0 : queue->takeFirst(); };
}

/** Rows per criterion, each call takes the next; -1 or the end of a list: no row. */
struct Senaryo
{
    QMap<QString, QList<qint64>> satirlar;
    // Reported with each row; 0 reaches the selector as an unknown pool size.
    int havuz = 0;
    // Each criterion asked for, in order, including those that gave no row.
    QStringList cagrilar;

    // The callbacks hold a pointer to this script, so it must stay in place until the draw has
    // ended.
    KriterliCekimIstegi<Satir> istek()
    {
        KriterliCekimIstegi<Satir> i;
        i.getir = [this](QString kriter) -> QCoro::Task<std::optional<Satir>> {
            cagrilar << kriter;
            // A criterion without an entry gets an empty list here, which reads as "no row". The
            // reference matters: taking an id shortens the stored list, so the next call sees the
            // next one.
            QList<qint64> &sira = satirlar[kriter];
            if (sira.isEmpty())
                co_return std::nullopt;
            const qint64 id = sira.takeFirst();
            // The -1 is used up like an id, so {5, -1} gives row 5 on the first call and no row on
            // the second.
            if (id < 0)
                co_return std::nullopt;
            co_return Satir{id, havuz};
        };
        i.kimlik = [](const Satir &s) { return s.id; };
        i.havuzBoyu = [](const Satir &s) { return s.havuz > 0 ? std::optional<int>(s.havuz) : std::nullopt; };
        return i;
    }
};

// One roll holds for all three tries, and a missing row ends the draw, with no last resort.
KriterliSecimAyari kelimeAyari()
{
    return {.denemeSayisi = 3,
            .pencereBoyu = 15,
            .herDenemedeYeniZar = false,
            .bosSonucBitirir = true,
            .sonCareKriteri = {},
            .gunlukOneki = {}};
}

// Each try rolls anew and a missing row only uses up that try. When nothing is found, "rastgele"
// is asked at the end.
KriterliSecimAyari cumleAyari()
{
    return {.denemeSayisi = 3,
            .pencereBoyu = 15,
            .herDenemedeYeniZar = true,
            .bosSonucBitirir = false,
            .sonCareKriteri = u"rastgele"_s,
            .gunlukOneki = {}};
}

} // namespace

TEST(SonIdPenceresi, KeepsTheLatestIdsOldestFirst)
{
    SonIdPenceresi pencere(3);
    // Repeated ids take a place each: after 1, 2, 2 the window is full, 3 pushes out the 1 and 4
    // pushes out the first 2.
    for (qint64 id : {1, 2, 2, 3, 4})
        pencere.ekle(id);
    EXPECT_EQ(pencere.idler(), (QList<qint64>{2, 3, 4}));
    EXPECT_FALSE(pencere.iceriyor(1)) << "the oldest id has left";
    EXPECT_EQ(pencere.farkliSayisi(), 3);
    pencere.ekle(4);
    EXPECT_EQ(pencere.idler(), (QList<qint64>{3, 4, 4}));
    // Three places but two different ids, as 4 is held twice.
    EXPECT_EQ(pencere.farkliSayisi(), 2);
    // The position counts from the oldest and is that of the latest occurrence: 4 stands at 1 and
    // 2, so 2 is given. An id that isn't held gives -1.
    EXPECT_EQ(pencere.sonSira(4), 2);
    EXPECT_EQ(pencere.sonSira(3), 0);
    EXPECT_EQ(pencere.sonSira(9), -1);
    pencere.temizle();
    EXPECT_TRUE(pencere.bos());
}

// Each case: the draw's settings, the rolls, the ids already in the window, the
// rows per criterion, then the calls made and the row taken.
TEST(KriterliSecici, TriesFallbacksAndLastResortInTheirOrder)
{
    struct Durum
    {
        const char *ad;
        KriterliSecimAyari ayar;
        // In these cases 0 leads to "yeni", 20 to "zayif", 60 to "gelisim", and 85 and 90 to
        // "guclendirme".
        QList<int> zar;
        QList<qint64> pencere;
        QMap<QString, QList<qint64>> satirlar;
        // With a window of 15, a pool of 40 lets the fallbacks run and a pool of 1 stops them, as
        // no other criterion could give a fresh id. An unknown size (0) doesn't stop them.
        int havuz;
        // Lets the first row be taken even if its id is in the window.
        bool tekrarSerbest;
        QStringList cagrilar;
        std::optional<qint64> secilen;
        QString kriter;
        // Counts the main tries only; fallback and last-resort calls are counted apart.
        int deneme;
        // True when the row came from a fallback criterion; the last resort doesn't set it.
        bool yedek;
        // True only when every call gave recent ids or none and the draw went back to one of them.
        // A recent id accepted at once, or from the last resort, leaves it false.
        bool tekrar;
    };
    // The fallbacks skip criteria already tried. In the least-recent case the window is 5, 6, 7
    // and the rows found are 7, 6, 5 and 7; 5 stands at position 0, so it wins. In the last case 5
    // comes from "zayif" and again from "gelisim", and the first find keeps its criterion.
    const QList<Durum> durumlar = {
        {"a word outside the window is taken at once", kelimeAyari(), {20}, {5}, {{u"zayif"_s, {7}}}, 0, false,
         {u"zayif"_s}, 7, u"zayif"_s, 1, false, false},
        {"a recent word is asked again with the same criterion", kelimeAyari(), {20}, {5}, {{u"zayif"_s, {5, 5, 8}}},
         0, false, {u"zayif"_s, u"zayif"_s, u"zayif"_s}, 8, u"zayif"_s, 3, false, false},
        {"only recent words: a new word instead of the third recent one", kelimeAyari(), {85}, {5},
         {{u"guclendirme"_s, {5, 5, 5}}, {u"yeni"_s, {9}}}, 40, false,
         {u"guclendirme"_s, u"guclendirme"_s, u"guclendirme"_s, u"yeni"_s}, 9, u"yeni"_s, 3, true, false},
        {"new words only recent: the other criteria in the roll's order", kelimeAyari(), {0}, {5, 6},
         {{u"yeni"_s, {5, 5, 5}}, {u"zayif"_s, {6}}, {u"gelisim"_s, {10}}}, 40, false,
         {u"yeni"_s, u"yeni"_s, u"yeni"_s, u"zayif"_s, u"gelisim"_s}, 10, u"gelisim"_s, 3, true, false},
        {"a fallback without a row is passed over", kelimeAyari(), {20}, {5},
         {{u"zayif"_s, {5, 5, 5}}, {u"yeni"_s, {-1}}, {u"gelisim"_s, {11}}}, 40, false,
         {u"zayif"_s, u"zayif"_s, u"zayif"_s, u"yeni"_s, u"gelisim"_s}, 11, u"gelisim"_s, 3, true, false},
        {"every criterion only recent: the least recent is taken", kelimeAyari(), {20}, {5, 6, 7},
         {{u"zayif"_s, {7, 7, 7}}, {u"yeni"_s, {6}}, {u"gelisim"_s, {5}}, {u"guclendirme"_s, {7}}}, 40, false,
         {u"zayif"_s, u"zayif"_s, u"zayif"_s, u"yeni"_s, u"gelisim"_s, u"guclendirme"_s}, 5, u"gelisim"_s, 3, true,
         true},
        {"a pool no larger than the window asks no other criterion", kelimeAyari(), {20}, {5},
         {{u"zayif"_s, {5, 5, 5}}, {u"yeni"_s, {5}}}, 1, false, {u"zayif"_s, u"zayif"_s, u"zayif"_s}, 5, u"zayif"_s,
         3, false, true},
        {"no row ends the draw", kelimeAyari(), {20}, {}, {{u"zayif"_s, {-1}}}, 0, false, {u"zayif"_s}, std::nullopt,
         u""_s, 1, false, false},
        {"no row after a recent one ends the draw", kelimeAyari(), {20}, {5}, {{u"zayif"_s, {5, -1}}}, 0, false,
         {u"zayif"_s, u"zayif"_s}, std::nullopt, u""_s, 2, false, false},
        {"a small pool takes a recent word at once", kelimeAyari(), {20}, {5}, {{u"zayif"_s, {5}}}, 0, true,
         {u"zayif"_s}, 5, u"zayif"_s, 1, false, false},
        {"sentences roll anew on every try", cumleAyari(), {20, 60, 90}, {5},
         {{u"zayif"_s, {-1}}, {u"gelisim"_s, {5}}, {u"guclendirme"_s, {12}}}, 0, false,
         {u"zayif"_s, u"gelisim"_s, u"guclendirme"_s}, 12, u"guclendirme"_s, 3, false, false},
        {"sentences without rows turn to the last resort, recent or not", cumleAyari(), {20, 20, 20}, {5},
         {{u"zayif"_s, {-1, -1, -1}}, {u"rastgele"_s, {5}}}, 0, false,
         {u"zayif"_s, u"zayif"_s, u"zayif"_s, u"rastgele"_s}, 5, u"rastgele"_s, 3, false, false},
        {"sentences: only recent rows, the fallbacks come before the last resort", cumleAyari(), {20, 20, 60}, {5},
         {{u"zayif"_s, {5, -1}}, {u"gelisim"_s, {5}}, {u"yeni"_s, {-1}}, {u"guclendirme"_s, {-1}},
          {u"rastgele"_s, {-1}}},
         0, false,
         {u"zayif"_s, u"zayif"_s, u"gelisim"_s, u"yeni"_s, u"guclendirme"_s, u"rastgele"_s}, 5, u"zayif"_s, 3, false,
         true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QObject sahip;
        KriterliSecici secici(d.ayar, zarlar(d.zar));
        for (qint64 id : d.pencere)
            secici.pencere().ekle(id);
        // The script works on its own copy of the rows, since drawing uses them up.
        Senaryo senaryo{d.satirlar, d.havuz, {}};
        KriterliCekimIstegi<Satir> istek = senaryo.istek();
        istek.tekrarSerbest = d.tekrarSerbest;
        const KriterliCekim<Satir> cekim = await(secici.cek<Satir>(&sahip, std::move(istek)));
        EXPECT_EQ(senaryo.cagrilar, d.cagrilar);
        // Has to stop the test on a mismatch, because the chosen row is dereferenced further down.
        ASSERT_EQ(cekim.secilen.has_value(), d.secilen.has_value());
        EXPECT_EQ(cekim.deneme, d.deneme);
        // No call may go uncounted: three tries with "guclendirme" and one with "yeni" make 3 + 1
        // = 4 calls.
        EXPECT_EQ(cekim.deneme + cekim.yedekDeneme, int(d.cagrilar.size()));
        EXPECT_FALSE(cekim.iptal);
        if (!d.secilen) {
            EXPECT_EQ(secici.pencere().idler(), d.pencere) << "nothing drawn, nothing remembered";
            continue;
        }
        EXPECT_EQ(cekim.secilen->id, *d.secilen);
        EXPECT_EQ(cekim.kriter, d.kriter);
        EXPECT_EQ(cekim.yedek, d.yedek);
        EXPECT_EQ(cekim.tekrar, d.tekrar);
        // This holds for repeated ids too, so an id taken again becomes the most recent one.
        EXPECT_EQ(secici.pencere().idler().last(), *d.secilen) << "the taken id enters the window";
    }
}

TEST(KriterliSecici, TheWindowHoldsItsSizeAcrossDraws)
{
    QObject sahip;
    KriterliSecimAyari ayar;
    ayar.pencereBoyu = 3;
    // With no rolls listed, each roll is 0, so all four draws ask for "yeni".
    KriterliSecici secici(ayar, zarlar({}));
    Senaryo senaryo{{{u"yeni"_s, {1, 2, 3, 4}}}, 0, {}};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(await(secici.cek<Satir>(&sahip, senaryo.istek())).secilen.has_value());
    // The fourth draw pushes out id 1, as the window holds three.
    EXPECT_EQ(secici.pencere().idler(), (QList<qint64>{2, 3, 4}));
}

// Both the owner and the selector are gone when the row finally arrives, so the draw must end as
// cancelled without touching either.
TEST(KriterliSecici, AnOwnerDeletedDuringACallEndsTheDrawUntouched)
{
    auto *sahip = new QObject;
    // A plain pointer, because the owner's destroyed signal deletes it below.
    KriterliSecici *secici = new KriterliSecici(kelimeAyari(), zarlar({}));
    secici->pencere().ekle(3);
    KriterliCekimIstegi<Satir> istek;
    istek.getir = [](QString) -> QCoro::Task<std::optional<Satir>> {
        // Suspends the draw inside the call, which leaves time to delete the owner before the row
        // comes back. The callback captures nothing, so it can resume safely after that.
        co_await QCoro::sleepFor(std::chrono::milliseconds(50));
        co_return Satir{4, 0};
    };
    istek.kimlik = [](const Satir &s) { return s.id; };
    auto pending = testing_support::start(secici->cek<Satir>(sahip, std::move(istek)));
    // The owner takes its selector with it.
    QObject::connect(sahip, &QObject::destroyed, [secici] { delete secici; });
    delete sahip;
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }, 5000));
    ASSERT_FALSE(pending->error);
    // Row 4 did arrive, but it is dropped: the result is marked as cancelled and holds no row.
    EXPECT_TRUE(pending->value->iptal);
    EXPECT_FALSE(pending->value->secilen.has_value());
}
