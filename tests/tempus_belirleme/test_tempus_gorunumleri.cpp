// The tense question layout, its result sheet and the last-answers sheet on the application's
// state holder and the local backend: a right and a wrong answer clicked through, the countdown,
// the learner's font scale, the plain sentence without a token structure, and screenshots.

#include "view_page_fixture.h"

#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "features/tempus_belirleme/presentation/tempus_gorunum.h"

#include <QFont>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

// The page and the tests share one TempusBelirlemeProvider, the one held by the running
// application's state, so a click on a tile and a direct call on p act on the same session. Tests
// start that session through basla() before looking up tiles, because the tiles need a question to
// show.
class TempusGorunumleri : public ViewPageFixture
{
protected:
    void SetUp() override
    {
        ViewPageFixture::SetUp();
        // The base SetUp can leave run empty. Then p stays null, and TearDown has to test it
        // before use.
        if (!run)
            return;
        p = run->state().get<TempusBelirlemeProvider>();
        // No sound device here: the answers play and speak nothing.
        await(p->updateSesEfekti(false));
        await(p->updateOtomatikSeslendirme(false));
        // The countdown test depends on this one second: it compares the sheet's text with
        // autoContinue(1) and expects the sheet to close within 5 s.
        await(p->updateBeklemeSuresi(1));
        openPage(QStringLiteral(TEST_QML_DIR "/TempusViewsPage.qml"), u"tempusViewsPage"_s);
    }

    void TearDown() override
    {
        if (p)
            p->oturumuBitir();
        ViewPageFixture::TearDown();
    }

    // Waits for both conditions, the end of loading and a question being there, since the fetch
    // finishes later than the call. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void basla()
    {
        p->oturumuBaslat();
        ASSERT_TRUE(waitUntil([&] { return !p->yukleniyor() && p->soru().has_value(); }, 20000));
        ASSERT_NE(item(u"tempusSik_0"_s), nullptr);
    }
    QQuickItem *sik(int index) { return item(u"tempusSik_%1"_s.arg(index)); }
    // Looks the tile up afresh on each call, so no pointer is kept across a change of question.
    // The tile must exist, as the result is dereferenced unchecked.
    QString durum(int index) { return sik(index)->property("durum").toString(); }
    int fontOf(const QString &name) { return item(name)->property("font").value<QFont>().pixelSize(); }

    TempusBelirlemeProvider *p = nullptr;
};

} // namespace

// Before the check only the chosen option stands out. After it the correct option is "dogru"
// whether or not it was chosen, a wrong choice is "yanlis" and the rest are "pasif". With 3
// chosen, option 1 gives "dogru", 3 gives "yanlis" and 0 gives "pasif".
TEST(TempusGorunumKurallari, OptionLooksBeforeAndAfterTheCheck)
{
    struct Case { int index; int secili; bool cevaplandi; const char *durum; };
    // The correct option is 1 throughout.
    const Case cases[] = {{0, -1, false, "normal"}, {2, 2, false, "secili"}, {1, 1, true, "dogru"},
                          {0, 1, true, "pasif"},    {1, 3, true, "dogru"},   {3, 3, true, "yanlis"},
                          {0, 3, true, "pasif"}};
    for (const Case &c : cases)
        EXPECT_EQ(TempusKurallari::sikDurumu(c.index, 1, c.secili, c.cevaplandi), QString::fromLatin1(c.durum))
            << c.index << ' ' << c.secili << ' ' << c.cevaplandi;
}

TEST_F(TempusGorunumleri, ARightAnswerThenAWrongOneWithTheirSheetsAndTheHistory)
{
    setLook(u"en"_s, false);
    const AppLocalizations &t = texts(*run);
    basla();
    EXPECT_EQ(text(u"tempusSoruSatiri"_s), t.tempusWhatTense());
    // A copy, because sonrakiSoru() later replaces the provider's own question while this one is
    // still compared.
    TempusSorusu ilk = *p->soru();
    for (int i = 0; i < ilk.secenekler.size(); ++i) {
        EXPECT_EQ(sik(i)->property("metin").toString(), ilk.secenekler.at(i));
        EXPECT_EQ(durum(i), u"normal"_s);
    }
    // An empty structure counts like a missing one, so exactly one of the coloured and the plain
    // sentence is visible.
    const bool yapiVar = ilk.cumleYapi && !ilk.cumleYapi->isEmpty();
    EXPECT_EQ(run->item(u"tempusRenkliCumle"_s)->isVisible(), yapiVar);
    EXPECT_EQ(run->item(u"tempusDuzCumle"_s)->isVisible(), !yapiVar);
    run->click(item(u"tempusSpeak"_s));
    EXPECT_EQ(page()->property("seslendirmeler").toInt(), 1);

    // The right tile: it alone turns green with its check mark; the sheet opens with the explanation.
    run->click(sik(ilk.dogruIndex));
    ASSERT_NE(item(u"tempusResultSheet"_s), nullptr);
    EXPECT_TRUE(p->sonDogru());
    for (int i = 0; i < ilk.secenekler.size(); ++i)
        EXPECT_EQ(durum(i), i == ilk.dogruIndex ? u"dogru"_s : u"pasif"_s) << i;
    EXPECT_EQ(run->item(u"tempusAciklama"_s)->isVisible(), !p->ddAciklama().isEmpty());
    if (!p->ddAciklama().isEmpty()) {
        EXPECT_EQ(text(u"tempusAciklamaMetni"_s), p->ddAciklama());
    }
    run->click(item(u"tempusDevam"_s));
    // The page counts how often the result sheet closed. This first closing comes from the button;
    // the count of 2 further down has to come from the countdown.
    ASSERT_TRUE(waitUntil([&] { return page()->property("sonucKapanislari").toInt() == 1; }));

    // After the check a tap answers nothing more.
    run->click(sik((ilk.dogruIndex + 1) % ilk.secenekler.size()));
    // An ignored tap sends no signal to wait for, so a fixed pause comes before checking that the
    // count and the popups are unchanged.
    QTest::qWait(150);
    EXPECT_EQ(p->cevaplanan(), 1);
    EXPECT_EQ(run->state().popups()->openCount(), 0);

    // A wrong tile: the right one green, the chosen one red; the countdown closes the sheet.
    await(p->sonrakiSoru());
    ASSERT_TRUE(waitUntil([&] { return p->soru().has_value() && !p->cevaplandi(); }));
    const TempusSorusu ikinci = *p->soru();
    const int yanlis = (ikinci.dogruIndex + 1) % ikinci.secenekler.size();
    // The provider may already hold the new question while the tiles still show the old result, so
    // the click waits until the tile looks normal again.
    ASSERT_TRUE(waitUntil([&] { return durum(ikinci.dogruIndex) == u"normal"_s; }));
    run->click(sik(yanlis));
    ASSERT_NE(item(u"tempusResultSheet"_s), nullptr);
    EXPECT_EQ(durum(ikinci.dogruIndex), u"dogru"_s);
    EXPECT_EQ(durum(yanlis), u"yanlis"_s);
    ASSERT_NE(item(u"tempusGeriSayim"_s), nullptr);
    EXPECT_EQ(text(u"tempusGeriSayimMetni"_s), t.autoContinue(1));
    ASSERT_TRUE(waitUntil([&] { return page()->property("sonucKapanislari").toInt() == 2; }, 5000));

    // The history: newest first; only the wrong answer names the right tense.
    QMetaObject::invokeMethod(page(), "sonCevaplariGoster");
    ASSERT_NE(item(u"cevapKarti_1"_s), nullptr);
    EXPECT_EQ(text(u"cevapListesiSayi"_s), u"2"_s);
    QQuickItem *yeni = item(u"cevapKarti_0"_s);
    QQuickItem *eski = item(u"cevapKarti_1"_s);
    EXPECT_EQ(textBelow(yeni, u"cevapCumle"_s), ikinci.almancaCumle);
    EXPECT_EQ(textBelow(yeni, u"cevapDogrusu"_s),
              t.correctAnswer() + u": "_s + p->cevapGecmisi().first().dogruCevap);
    EXPECT_EQ(textBelow(eski, u"cevapDogrusu"_s), QString()) << "a right answer names nothing more";
    // The expected points are read from the history, because a right answer may carry a bonus on
    // top of its score.
    EXPECT_EQ(textBelow(eski, u"cevapPuan"_s), u"+%1"_s.arg(p->cevapGecmisi().at(1).puan));
    EXPECT_TRUE(textBelow(yeni, u"cevapSatiri"_s).contains(ikinci.secenekler.at(yanlis)));
    closeTopPopup();
}

TEST_F(TempusGorunumleri, TheFontScaleResizesTheLayoutAndAQuestionWithoutStructureIsPlain)
{
    basla();
    const int satir = fontOf(u"tempusSoruSatiri"_s);
    const int sikYazi = sik(0)->findChild<QObject *>(u"tempusSikMetni"_s)->property("font").value<QFont>().pixelSize();
    await(p->updateYaziBoyutu(1.5));
    ASSERT_TRUE(waitUntil([&] { return fontOf(u"tempusSoruSatiri"_s) != satir; }));
    // The font size is a whole number of pixels, hence the tolerance of 1: a size of 17 scaled by
    // 1.5 would be 25.5.
    EXPECT_NEAR(fontOf(u"tempusSoruSatiri"_s), satir * 1.5, 1);
    EXPECT_NEAR(sik(0)->findChild<QObject *>(u"tempusSikMetni"_s)->property("font").value<QFont>().pixelSize(), sikYazi * 1.5, 1);
    await(p->updateYaziBoyutu(1.0));

    // An empty list and an invalid QVariant are the two ways a question can lack a structure, and
    // both must lead to the plain sentence.
    for (const QVariant &yapi : {QVariant(QVariantList{}), QVariant()}) {
        page()->setProperty("fixtureSoru", QVariantMap{{u"almancaCumle"_s, u"Ich habe gegessen."_s},
                                                       {u"tokenler"_s, yapi},
                                                       {u"secenekler"_s, QStringList{u"Präsens"_s, u"Perfekt"_s}},
                                                       {u"dogruIndex"_s, 1}});
        ASSERT_TRUE(waitUntil([&] { return text(u"tempusDuzCumle"_s) == u"Ich habe gegessen."_s; }));
        EXPECT_FALSE(run->item(u"tempusRenkliCumle"_s)->isVisible());
    }
}

TEST_F(TempusGorunumleri, ScreenshotsInBothThemesAndScriptDirections)
{
    // 600000 ms is ten minutes, so the countdown does not close the result sheet while the
    // pictures are taken.
    page()->setProperty("gecikmeMs", 600000);
    basla();
    shotInEveryLook(u"tempus_layout"_s);
    const TempusSorusu s = *p->soru();
    // A wrong tile is chosen so that the pictures show the red and the green state together.
    run->click(sik((s.dogruIndex + 1) % s.secenekler.size()));
    ASSERT_NE(item(u"tempusResultSheet"_s), nullptr);
    QTest::qWait(1900);
    shotInEveryLook(u"tempus_result"_s);
    run->click(item(u"tempusDevam"_s));
    // Waits until no popup is open, otherwise the sheet could still cover the checked tiles in the
    // next picture.
    ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 0; }));
    shotInEveryLook(u"tempus_checked"_s);
    QMetaObject::invokeMethod(page(), "sonCevaplariGoster");
    ASSERT_NE(item(u"cevapKarti_0"_s), nullptr);
    shotInEveryLook(u"tempus_answers"_s);
    closeTopPopup();
}
