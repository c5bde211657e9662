// The listening player's rules by tables: the cue under a playback position (end exclusive, gaps
// and overlaps, before the first start, after the last end), the single-cue buttons' targets, the
// completion margin of a pause, the ±10 s jumps, the speed cycle and the time labels; and the
// listening quiz over the shared card quiz (lettered answers, kinds without questions).

#include "features/hoeren_lesen/domain/oynatici/hoeren_oynatici_kurallari.h"
#include "features/hoeren_lesen/presentation/hoeren_quiz_ekrani.h"
#include "shared/domain/secmeli_quiz.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace hoeren_oynatici;

namespace {

QList<HoerenCue> cueler(std::initializer_list<std::pair<double, double>> araliklar)
{
    QList<HoerenCue> out;
    for (const auto &[s, e] : araliklar)
        out.append(HoerenCue{s, e, u"cue %1"_s.arg(out.size())});
    return out;
}

HoerenSoru hoerenSorusu(const QString &frage, const QString &antwort, const QStringList &optionen = {})
{
    HoerenSoru s;
    s.frage = frage;
    s.antwort = antwort;
    s.optionen = optionen;
    return s;
}

} // namespace

TEST(HoerenOynaticiKurallari, TheActiveCueOfAPosition)
{
    const QList<HoerenCue> bitisik = cueler({{0, 2}, {2, 5}, {5, 9}});
    const QList<HoerenCue> bosluklu = cueler({{1, 2}, {3, 4}});
    const QList<HoerenCue> ortusen = cueler({{0, 5}, {4, 8}});
    const struct
    {
        const QList<HoerenCue> *cueler;
        double konum;
        int aktif;
        const char *neden;
    } tablo[] = {
        {&bitisik, 0.0, 0, "the first start"},
        {&bitisik, 1.99, 0, "inside the first"},
        {&bitisik, 2.0, 1, "the end is exclusive"},
        {&bitisik, 8.99, 2, "inside the last"},
        {&bitisik, 9.0, 2, "at the last end: the last cue that started"},
        {&bitisik, 12.0, 2, "after the last end"},
        {&bosluklu, 0.5, 0, "before every start: cue 0"},
        {&bosluklu, 2.5, 0, "a gap keeps the earlier cue"},
        {&bosluklu, 3.0, 1, "the next start"},
        {&bosluklu, 4.5, 1, "after the end"},
        {&ortusen, 4.5, 0, "overlapping cues: the earliest in list order"},
        {&ortusen, 6.0, 1, "only the second covers it"},
    };
    for (const auto &c : tablo)
        EXPECT_EQ(aktifCueIndex(*c.cueler, c.konum), c.aktif) << c.konum << " " << c.neden;
    EXPECT_EQ(aktifCueIndex({}, 3.0), -1) << "no cues";

    // The cues of the seeded contents are in order; a cue list out of order still answers by list order.
    const QList<HoerenCue> karisik = cueler({{5, 9}, {0, 2}});
    EXPECT_EQ(aktifCueIndex(karisik, 1.0), 1);
    EXPECT_EQ(aktifCueIndex(karisik, 3.0), 1) << "going backward, the last cue that has begun";
}

TEST(HoerenOynaticiKurallari, TheSingleCueButtonsAndTheEndOfAListening)
{
    const QList<HoerenCue> c = cueler({{0, 2}, {2, 5}});
    EXPECT_DOUBLE_EQ(oncekiCueHedefi(c.at(1)), 1.95) << "just before the shown cue: the previous one shows";
    EXPECT_EQ(aktifCueIndex(c, oncekiCueHedefi(c.at(1))), 0);
    EXPECT_EQ(oncekiCueHedefi(HoerenCue{0.03, 1.0, {}}), 0.0) << "never below the start of the audio";
    EXPECT_EQ(oncekiCueHedefi(HoerenCue{0.05, 1.0, {}}), 0.0);

    const struct
    {
        double konum;
        double sure;
        bool son;
    } sonlar[] = {{58.6, 60.0, true}, {58.4, 60.0, false}, {60.0, 60.0, true}, {61.0, 60.0, true}, {30.0, 0.0, false}};
    for (const auto &s : sonlar)
        EXPECT_EQ(sonaYakin(s.konum, s.sure), s.son) << s.konum << " of " << s.sure;
}

TEST(HoerenOynaticiKurallari, WhichReportedTimeConfirmsASeek)
{
    const struct
    {
        double fark;
        bool caliyor;
        bool hedefte;
    } durumlar[] = {
        {0.0, false, true},   {-0.026, false, true}, {0.026, false, true}, // a whole audio frame either side
        {-0.1, false, true},  {-0.15, false, false}, {0.2, false, false},  // where it came from, paused
        {0.25, true, true},   {0.35, true, false},   {-0.15, true, false}, // playing on from the target
        {-3.0, true, false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(seekHedefinde(d.fark, d.caliyor), d.hedefte) << d.fark << (d.caliyor ? " playing" : " paused");
}

TEST(HoerenOynaticiKurallari, JumpsSpeedsAndTimeLabels)
{
    EXPECT_EQ(ileriSarHedefi(55, 60), 60);
    EXPECT_EQ(ileriSarHedefi(20, 60), 30);
    EXPECT_EQ(geriSarHedefi(4, 60), 0);
    EXPECT_EQ(geriSarHedefi(25, 60), 15);
    EXPECT_EQ(ileriSarHedefi(5, 0), 0) << "unknown length";
    EXPECT_EQ(geriSarHedefi(5, 0), 0);

    EXPECT_EQ(sonrakiHiz(1.0), 0.75);
    EXPECT_EQ(sonrakiHiz(0.75), 0.85);
    EXPECT_EQ(sonrakiHiz(0.85), 1.0);
    EXPECT_EQ(sonrakiHiz(1.2), 1.0) << "a slider speed goes back to normal";
    EXPECT_EQ(sonrakiHiz(0.755), 0.85) << "within a hundredth";
    EXPECT_EQ(hizEtiketi(0.75), u"0.75×"_s);
    EXPECT_EQ(hizEtiketi(1.0), u"1.00×"_s);

    const struct
    {
        double saniye;
        double sure;
        const char *etiket;
    } saatler[] = {{0, 0, "00:00"}, {187.4, 0, "03:07"}, {6005, 0, "100:05"}, {70, 65, "01:05"}, {-3, 60, "00:00"},
                   {59.6, 0, "01:00"}};
    for (const auto &s : saatler)
        EXPECT_EQ(saatEtiketi(s.saniye, s.sure), QString::fromUtf8(s.etiket)) << s.saniye;
}

TEST(HoerenQuizKurallari, LetteredAnswersKindsAndASecondTap)
{
    HoerenIcerik icerik;
    icerik.quizLueckentext = {hoerenSorusu(u"Ich ___ Anna."_s, u"b"_s, {u"a"_s, u"b"_s, u"heiße"_s})};
    icerik.quizRf = {hoerenSorusu(u"Anna ist müde."_s, u"falsch"_s)};
    icerik.quizMc = {hoerenSorusu(u"Wann?"_s, u"b"_s, {u"früh"_s, u"spät"_s, u"nie"_s, u"oft"_s}),
                     hoerenSorusu(u"Wo?"_s, u"E"_s, {u"hier"_s, u"dort"_s, u"oben"_s, u"unten"_s})};
    SecmeliQuizOturumu q(hoerenQuizSorulari(icerik));
    ASSERT_EQ(q.soruSayisi(), 4);

    // Gap fill: a one-letter answer is compared as it is; no option is looked up.
    EXPECT_EQ(q.soru()->tur, u"lueckentext"_s);
    EXPECT_EQ(q.cevapla(u"b"_s), true);
    EXPECT_EQ(q.cevapla(u"heiße"_s), std::nullopt) << "a second tap changes nothing";
    EXPECT_EQ(q.kartDurumu(u"b"_s), u"dogru"_s);
    EXPECT_TRUE(q.kartDurumu(u"heiße"_s).isEmpty());
    ASSERT_FALSE(q.devam());

    // True/false: the two fixed cards.
    EXPECT_EQ(q.degerler(), QStringList({u"richtig"_s, u"falsch"_s}));
    EXPECT_EQ(q.cevapla(u"richtig"_s), false);
    EXPECT_EQ(q.kartDurumu(u"richtig"_s), u"yanlis"_s);
    EXPECT_EQ(q.kartDurumu(u"falsch"_s), u"dogru"_s);
    ASSERT_FALSE(q.devam());

    // Multiple choice: the letter b picks the second option.
    EXPECT_EQ(q.cevapla(u"spät"_s), true);
    ASSERT_FALSE(q.devam());
    // The letter E names no option: no card is right, and the answer stays E.
    EXPECT_EQ(q.soru()->dogruDeger, u"E"_s);
    for (const QString &d : q.degerler())
        EXPECT_NE(d, q.soru()->dogruDeger);
    EXPECT_EQ(q.cevapla(u"hier"_s), false);
    EXPECT_TRUE(q.devam());
    EXPECT_TRUE(q.bitti());
    EXPECT_EQ(q.soru(), nullptr);

    EXPECT_EQ(q.dogruSayisi(), 2);
    EXPECT_EQ(q.dogruSayisi(u"lueckentext"_s), 1);
    EXPECT_EQ(q.dogruSayisi(u"rf"_s), 0);
    EXPECT_EQ(q.dogruSayisi(u"mc"_s), 1);
    EXPECT_EQ(q.toplam(u"mc"_s), 2);
    ASSERT_EQ(q.cevaplar().size(), 4);
    EXPECT_EQ(q.cevaplar().at(3).soruIndex, 3);
    EXPECT_FALSE(q.cevaplar().at(3).dogru);

    // Only true/false questions: the other kinds count 0 of 0.
    HoerenIcerik rf;
    rf.quizRf = {hoerenSorusu(u"A?"_s, u"richtig"_s)};
    SecmeliQuizOturumu yalnizRf(hoerenQuizSorulari(rf));
    EXPECT_EQ(yalnizRf.toplam(u"lueckentext"_s), 0);
    EXPECT_EQ(yalnizRf.toplam(u"mc"_s), 0);
    EXPECT_EQ(yalnizRf.toplam(u"rf"_s), 1);

    SecmeliQuizOturumu bos(hoerenQuizSorulari(HoerenIcerik{}));
    EXPECT_TRUE(bos.bitti()) << "a content without questions has nothing to answer";
    EXPECT_EQ(bos.cevapla(u"x"_s), std::nullopt);
}
