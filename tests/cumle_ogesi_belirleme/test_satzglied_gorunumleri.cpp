// The sentence-element question layout, its result sheet and the last-answers sheet on the
// application's state holder and the local backend: a right and a wrong answer clicked through,
// the countdown that closes the sheet, and screenshots in both themes and script directions.

#include "view_page_fixture.h"

#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_ogesi_belirleme/presentation/satzglied_gorunum.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

class SatzgliedGorunumleri : public ViewPageFixture
{
protected:
    void SetUp() override
    {
        ViewPageFixture::SetUp();
        if (!run)
            return;
        p = run->state().get<CumleOgesiBelirlemeProvider>();
        // No sound device here: the answers play and speak nothing.
        await(p->updateSesEfekti(false));
        await(p->updateCevapSonrasiSeslendirme(false));
        await(p->updateOtomatikSeslendirme(false));
        await(p->updateCeviriGoster(true));
        await(p->updateBeklemeSuresi(1));
        openPage(QStringLiteral(TEST_QML_DIR "/SatzgliedViewsPage.qml"), u"satzgliedViewsPage"_s);
    }

    void TearDown() override
    {
        if (p)
            p->oturumuBitir();
        ViewPageFixture::TearDown();
    }

    void basla()
    {
        p->oturumuBaslat();
        ASSERT_TRUE(waitUntil([&] { return !p->yukleniyor() && p->soru().has_value(); }, 20000));
        ASSERT_TRUE(waitUntil([&] { return run->item(u"satzgliedToken_0"_s) != nullptr; }));
    }

    /** The chip of the first token of group \a grup. */
    QQuickItem *chipOf(qint64 grup)
    {
        const QList<SatzgliedToken> &tokens = p->soru()->tokenlar;
        for (int i = 0; i < tokens.size(); ++i) {
            if (tokens.at(i).grup == grup && !tokens.at(i).noktalama)
                return item(u"satzgliedToken_%1"_s.arg(i));
        }
        return nullptr;
    }
    /** A group that is neither punctuation nor part of the answer; 0 when the sentence has none. */
    qint64 yanlisGrup()
    {
        for (const SatzgliedToken &t : p->soru()->tokenlar) {
            if (!t.noktalama && !p->soru()->dogruGruplar.contains(t.grup))
                return t.grup;
        }
        return 0;
    }
    /** Loads questions until one has a group outside the answer. */
    void yanlisSecilebilirSoru()
    {
        for (int i = 0; i < 10 && yanlisGrup() == 0; ++i) {
            await(p->sonrakiSoru());
            ASSERT_TRUE(p->soru().has_value());
        }
        ASSERT_NE(yanlisGrup(), 0);
    }

    CumleOgesiBelirlemeProvider *p = nullptr;
};

} // namespace

TEST_F(SatzgliedGorunumleri, ARightAnswerThenAWrongOneWithTheirSheetsAndTheHistory)
{
    await(run->state().localeProvider()->setLocale(AppLocale{u"en"_s, {}}));
    const AppLocalizations &t = texts(*run);

    // Before any answer the last-answers sheet is empty.
    QMetaObject::invokeMethod(page(), "sonCevaplariGoster");
    ASSERT_NE(item(u"cevapListesiBos"_s), nullptr);
    EXPECT_EQ(text(u"cevapListesiSayi"_s), u"0"_s);
    closeTopPopup();

    basla();
    const SatzgliedSorusu ilk = *p->soru();
    EXPECT_EQ(text(u"satzgliedDurum"_s), t.satzgliedSelectedCount(0));
    EXPECT_FALSE(item(u"satzgliedKontrol"_s)->isEnabled()) << "nothing selected: no check";
    EXPECT_FALSE(run->item(u"satzgliedTemizle"_s)->isVisible());
    EXPECT_FALSE(text(u"satzgliedPrompt"_s).isEmpty());

    // The speaker reads aloud through the caller.
    run->click(item(u"satzgliedSpeak"_s));
    EXPECT_EQ(page()->property("seslendirmeler").toInt(), 1);

    // A tap selects a group, Clear drops the selection.
    run->click(chipOf(ilk.dogruGruplar.first()));
    ASSERT_TRUE(waitUntil([&] { return p->seciliGruplar().size() == 1; }));
    // The count is of the words shown selected: a group of article and noun is two.
    const QVariantMap ilkHarita = SatzgliedKurallari::soruHaritasi(ilk);
    const QVariantList ilkGrup{QVariant(ilk.dogruGruplar.first())};
    EXPECT_EQ(text(u"satzgliedDurum"_s), t.satzgliedSelectedCount(SatzgliedKurallari::kelimeSayisi(ilkHarita, ilkGrup)));
    run->click(item(u"satzgliedTemizle"_s));
    ASSERT_TRUE(waitUntil([&] { return p->seciliGruplar().isEmpty(); }));

    // Every group of the answer, then Check: the chips turn green and the result sheet opens.
    for (qint64 grup : ilk.dogruGruplar)
        run->click(chipOf(grup));
    ASSERT_TRUE(waitUntil([&] { return p->seciliGruplar().size() == ilk.dogruGruplar.size(); }));
    QVariantList dogruGruplar;
    for (qint64 grup : ilk.dogruGruplar)
        dogruGruplar << QVariant(grup);
    const int dogruKelime = SatzgliedKurallari::kelimeSayisi(ilkHarita, dogruGruplar);
    EXPECT_GE(dogruKelime, int(ilk.dogruGruplar.size()));
    EXPECT_EQ(text(u"satzgliedDurum"_s), t.satzgliedSelectedCount(dogruKelime));
    QElapsedTimer acik;
    run->click(item(u"satzgliedKontrol"_s));
    ASSERT_NE(item(u"satzgliedResultSheet"_s), nullptr);
    acik.start();
    EXPECT_TRUE(p->sonDogru());
    EXPECT_EQ(chipOf(ilk.dogruGruplar.first())->property("durum").toString(), u"dogru"_s);
    EXPECT_FALSE(run->item(u"satzgliedKontrol"_s)->isVisible()) << "no check after the answer";
    EXPECT_EQ(text(u"satzgliedDurum"_s), t.satzgliedCorrectCount(dogruKelime));
    EXPECT_FALSE(run->item(u"satzgliedGeriSayim"_s)->isVisible()) << "the countdown line waits 1.7 s";

    // With a wait of one second the line reads 1 from 1.7 s on and the sheet closes by itself.
    ASSERT_NE(item(u"satzgliedGeriSayim"_s), nullptr);
    EXPECT_GE(acik.elapsed(), 1500);
    EXPECT_EQ(text(u"satzgliedGeriSayimMetni"_s), t.autoContinue(1));
    ASSERT_TRUE(waitUntil([&] { return page()->property("sonucKapanislari").toInt() == 1; }, 5000));
    EXPECT_GE(acik.elapsed(), 2500);

    // Next question: a wrong group selected, checked, and the sheet closed early with Continue.
    await(p->sonrakiSoru());
    yanlisSecilebilirSoru();
    const SatzgliedSorusu ikinci = *p->soru();
    const qint64 yanlis = yanlisGrup();
    run->click(chipOf(yanlis));
    ASSERT_TRUE(waitUntil([&] { return p->seciliGruplar() == QList<qint64>{yanlis}; }));
    run->click(item(u"satzgliedKontrol"_s));
    ASSERT_NE(item(u"satzgliedResultSheet"_s), nullptr);
    EXPECT_FALSE(p->sonDogru());
    EXPECT_EQ(chipOf(yanlis)->property("durum").toString(), u"fazla"_s);
    EXPECT_EQ(chipOf(ikinci.dogruGruplar.first())->property("durum").toString(), u"eksik"_s);
    run->click(item(u"satzgliedDevam"_s));
    ASSERT_TRUE(waitUntil([&] { return page()->property("sonucKapanislari").toInt() == 2; }));
    QTest::qWait(2000);
    EXPECT_EQ(page()->property("sonucKapanislari").toInt(), 2) << "no timer fires after Continue";
    EXPECT_EQ(run->state().popups()->openCount(), 0);

    // After the check a tap changes nothing.
    run->click(chipOf(ikinci.dogruGruplar.first()));
    QTest::qWait(100);
    EXPECT_EQ(p->seciliGruplar(), QList<qint64>{yanlis});

    // The history: newest first, with the target role, the learner's selection and the score.
    QMetaObject::invokeMethod(page(), "sonCevaplariGoster");
    ASSERT_NE(item(u"cevapKarti_0"_s), nullptr);
    EXPECT_EQ(text(u"cevapListesiSayi"_s), u"2"_s);
    QQuickItem *yeni = item(u"cevapKarti_0"_s);
    QQuickItem *eski = item(u"cevapKarti_1"_s);
    EXPECT_EQ(textBelow(yeni, u"cevapCumle"_s), ikinci.almancaCumle);
    EXPECT_EQ(textBelow(eski, u"cevapCumle"_s), ilk.almancaCumle);
    EXPECT_EQ(textBelow(yeni, u"cevapPuan"_s), u"+0"_s);
    EXPECT_EQ(textBelow(eski, u"cevapPuan"_s), u"+10"_s);
    EXPECT_TRUE(textBelow(yeni, u"cevapSatiri"_s).contains(ikinci.gruplarinMetni({yanlis}).toHtmlEscaped()));
    EXPECT_TRUE(textBelow(yeni, u"cevapSatiri"_s).contains(t.incorrect()));
    EXPECT_TRUE(textBelow(yeni, u"cevapHedef"_s).startsWith(t.satzgliedTargetRole() + u": "_s));
    closeTopPopup();
}

TEST_F(SatzgliedGorunumleri, WithAutoAdvanceOffTheResultSheetWaitsForItsButton)
{
    page()->setProperty("gecikmeMs", 100);
    page()->setProperty("tikMs", 100);
    await(p->updateOtomatikIlerleme(false));
    basla();
    for (qint64 grup : p->soru()->dogruGruplar)
        run->click(chipOf(grup));
    ASSERT_TRUE(waitUntil([&] { return p->seciliGruplar().size() == p->soru()->dogruGruplar.size(); }));
    run->click(item(u"satzgliedKontrol"_s));
    ASSERT_NE(item(u"satzgliedResultSheet"_s), nullptr);
    // Far past the countdown of 0.1 s plus one tick: still open, without a countdown line.
    QTest::qWait(800);
    EXPECT_EQ(page()->property("sonucKapanislari").toInt(), 0);
    EXPECT_FALSE(run->item(u"satzgliedGeriSayim"_s)->isVisible());
    run->click(item(u"satzgliedDevam"_s));
    ASSERT_TRUE(waitUntil([&] { return page()->property("sonucKapanislari").toInt() == 1; }));
    await(p->updateOtomatikIlerleme(true));
}

TEST_F(SatzgliedGorunumleri, ScreenshotsInBothThemesAndScriptDirections)
{
    page()->setProperty("gecikmeMs", 600000);
    basla();
    yanlisSecilebilirSoru();
    const SatzgliedSorusu s = *p->soru();
    run->click(chipOf(s.dogruGruplar.first()));
    run->click(chipOf(yanlisGrup()));
    ASSERT_TRUE(waitUntil([&] { return p->seciliGruplar().size() == 2; }));
    shotInEveryLook(u"satzglied_layout"_s);
    run->click(item(u"satzgliedKontrol"_s));
    ASSERT_NE(item(u"satzgliedResultSheet"_s), nullptr);
    QTest::qWait(1900); // the result panel's timeline
    shotInEveryLook(u"satzglied_result"_s);
    run->click(item(u"satzgliedDevam"_s));
    ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 0; }));
    shotInEveryLook(u"satzglied_checked"_s);
    QMetaObject::invokeMethod(page(), "sonCevaplariGoster");
    ASSERT_NE(item(u"cevapKarti_0"_s), nullptr);
    shotInEveryLook(u"satzglied_answers"_s);
    closeTopPopup();
}
