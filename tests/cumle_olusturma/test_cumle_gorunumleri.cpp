// The sentence-building session view and statistics sheet on the application's state holder and
// the local backend: words placed by click, number key and typing, Backspace, a right and a wrong
// order with their result views, the three looks, the statistics, and screenshots.

#include "view_page_fixture.h"

#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/cumle_olusturma/presentation/cumle_gorunum.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

TEST(CumleGorunumKurallari, GuestsCountOneToThirtyOverAndOver)
{
    struct Case { int cevaplanan; bool misafir; int numara; };
    const Case cases[] = {{0, false, 0}, {31, false, 31}, {0, true, 0}, {1, true, 1}, {30, true, 30}, {31, true, 1}, {60, true, 30}};
    for (const Case &c : cases)
        EXPECT_EQ(CumleGorunum::soruNumarasi(c.cevaplanan, c.misafir), c.numara) << c.cevaplanan << ' ' << c.misafir;
}

TEST(CumleGorunumKurallari, VerdictAndAccuracy)
{
    EXPECT_EQ(CumleGorunum::sonucTuruOf(10), u"dogru"_s);
    EXPECT_EQ(CumleGorunum::sonucTuruOf(5), u"kismen"_s);
    EXPECT_EQ(CumleGorunum::sonucTuruOf(4), u"yanlis"_s);
    EXPECT_EQ(CumleGorunum::sonucTuruOf(0), u"yanlis"_s);
    EXPECT_EQ(CumleGorunum::dogrulukMetniOf(0, 0), u"%0"_s);
    EXPECT_EQ(CumleGorunum::dogrulukMetniOf(2, 3), u"%67"_s);
    EXPECT_EQ(CumleGorunum::dogrulukMetniOf(1, 3), u"%33"_s);
}

TEST(CumleGorunumKurallari, TypedLettersPickAWholeWordBeforeALongerOne)
{
    const QStringList banka{u"dieser"_s, u"Hund"_s, u"die"_s, u"hat"_s};
    EXPECT_EQ(CumleGorunum::eslesenIndex(banka, u"die"_s), 2) << "typed in full";
    EXPECT_EQ(CumleGorunum::eslesenIndex(banka, u"di"_s), 0);
    EXPECT_EQ(CumleGorunum::eslesenIndex(banka, u"h"_s), 1) << "case does not matter";
    EXPECT_EQ(CumleGorunum::eslesenIndex(banka, u"x"_s), -1);
    EXPECT_EQ(CumleGorunum::eslesenIndex(banka, QString()), -1);
    // Whole words that differ only in case: the one typed as it is written, else the first.
    const QStringList ikiYazim{u"Ich"_s, u"mein"_s, u"ich"_s, u"Mein"_s};
    const struct { const char16_t *yazilan; int index; } cases[] = {
        {u"ich", 2}, {u"Ich", 0}, {u"ICH", 0}, {u"mein", 1}, {u"Mein", 3}, {u"Me", 1}, {u"me", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(CumleGorunum::eslesenIndex(ikiYazim, QString::fromUtf16(c.yazilan)), c.index) << QString::fromUtf16(c.yazilan).toStdString();
}

namespace {

class CumleGorunumleri : public ViewPageFixture
{
protected:
    void SetUp() override
    {
        ViewPageFixture::SetUp();
        if (!run)
            return;
        p = run->state().get<CumleOlusturmaProvider>();
        p->updateOtomatikSeslendirme(false);
        p->updateGorunumTuru(u"klasik"_s);
        if (!p->seciliSeviyeler().contains(u"A1"_s))
            p->seciliSeviyeDegistir(u"A1"_s);
        openPage(QStringLiteral(TEST_QML_DIR "/CumleViewsPage.qml"), u"cumleViewsPage"_s);
    }

    void TearDown() override
    {
        if (p)
            p->oturumuBitir();
        ViewPageFixture::TearDown();
    }

    void basla()
    {
        await(p->oturumuBaslat());
        ASSERT_TRUE(waitUntil([&] { return !p->yukleniyor() && p->soru().has_value(); }, 20000));
        ASSERT_NE(item(u"cumleBanka_0"_s), nullptr);
        klavyeSorudaBekle();
    }
    /** The question area (or the result view) takes the keyboard a turn of the event loop after it shows. */
    void klavyeSorudaBekle(const QString &alan = u"cumleSoruAlani"_s)
    {
        ASSERT_TRUE(waitUntil([&] {
            for (QQuickItem *f = run->window()->activeFocusItem(); f; f = f->parentItem()) {
                if (f->objectName() == alan)
                    return true;
            }
            return false;
        })) << alan.toStdString();
    }
    CumleGorunum *gorunum() { return page()->property("gorunum").value<CumleGorunum *>(); }
    /** The words to place, in the right order. */
    QStringList dogruSira()
    {
        QStringList out;
        for (const KelimeToken &t : p->soru()->karistirilabilirKelimeler())
            out << t.metin.trimmed();
        return out;
    }
    int bankadaki(const QString &kelime) { return int(gorunum()->kelimeBankasi().indexOf(kelime)); }
    void tikla(const QString &kelime)
    {
        const int n = int(p->kullaniciKelimeleri().size());
        run->click(item(u"cumleBanka_%1"_s.arg(bankadaki(kelime))));
        ASSERT_TRUE(waitUntil([&] { return p->kullaniciKelimeleri().size() == n + 1; }));
    }
    void yaz(const QString &kelime)
    {
        const int n = int(p->kullaniciKelimeleri().size());
        for (const QChar c : kelime)
            QTest::sendKeyEvent(QTest::Click, run->window(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        if (p->kullaniciKelimeleri().size() == n)
            QTest::keyClick(run->window(), Qt::Key_Space);
        ASSERT_TRUE(waitUntil([&] { return p->kullaniciKelimeleri().size() == n + 1; }));
        EXPECT_EQ(gorunum()->cumleAlani().constLast(), kelime);
    }
    int kenar() { return item(u"cumleAlani"_s)->property("border").value<QObject *>()->property("width").toInt(); }

    CumleOlusturmaProvider *p = nullptr;
};

} // namespace

TEST_F(CumleGorunumleri, WordsByClickNumberKeyAndTypingThenARightAndAWrongOrder)
{
    setLook(u"en"_s, false);
    const AppLocalizations &t = texts(*run);
    basla();
    QStringList sira = dogruSira();
    ASSERT_GE(sira.size(), 2);
    EXPECT_NE(item(u"cumleBosSlot"_s), nullptr) << "an empty sentence shows its slot";
    EXPECT_FALSE(item(u"cumleKontrol"_s)->isEnabled());
    EXPECT_EQ(kenar(), 1);

    // The number key 1 places the bank's first word; Backspace sends it back to the bank's end.
    const QString ilkBanka = gorunum()->kelimeBankasi().constFirst();
    QTest::keyClick(run->window(), Qt::Key_1);
    ASSERT_TRUE(waitUntil([&] { return gorunum()->cumleAlani() == QStringList{ilkBanka}; }));
    QTest::keyClick(run->window(), Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return gorunum()->cumleAlani().isEmpty(); }));
    EXPECT_EQ(gorunum()->kelimeBankasi().constLast(), ilkBanka);

    // The right order by clicks: Check waits for the last word, then the border turns primary.
    for (int i = 0; i < sira.size(); ++i) {
        EXPECT_FALSE(item(u"cumleKontrol"_s)->isEnabled()) << i;
        tikla(sira.at(i));
    }
    EXPECT_TRUE(item(u"cumleKontrol"_s)->isEnabled());
    EXPECT_EQ(kenar(), 2);
    EXPECT_NE(item(u"cumleHepsiYerlesti"_s), nullptr);

    // A click on a placed word in the middle closes the gap and puts the word at the bank's end.
    if (sira.size() >= 3) {
        run->click(item(u"cumleYerlesik_1"_s));
        ASSERT_TRUE(waitUntil([&] { return gorunum()->cumleAlani().size() == sira.size() - 1; }));
        EXPECT_EQ(gorunum()->cumleAlani().at(1), sira.at(2));
        EXPECT_EQ(gorunum()->kelimeBankasi(), QStringList{sira.at(1)});
        EXPECT_FALSE(item(u"cumleKontrol"_s)->isEnabled());
        EXPECT_EQ(kenar(), 1);
        // Put back in its place: take the tail back with Backspace and type it again.
        while (gorunum()->cumleAlani().size() > 1)
            QTest::keyClick(run->window(), Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return gorunum()->cumleAlani().size() == 1; }));
        for (int i = 1; i < sira.size(); ++i)
            yaz(sira.at(i));
    }
    run->click(item(u"cumleKontrol"_s));
    ASSERT_NE(item(u"cumleSonucGorunumu"_s), nullptr);
    ASSERT_TRUE(waitUntil([&] { return p->cevaplandi(); }));
    EXPECT_EQ(p->sonPuan(), 10);
    EXPECT_EQ(text(u"cumleSonucMetni"_s), p->sonBonus() > 0 ? t.correctWithScoreAndBonus(u"10"_s, QString::number(p->sonBonus()))
                                                              : t.correctWithScore(u"10"_s));
    EXPECT_FALSE(run->item(u"cumleDogruCumle"_s)->isVisible()) << "a right order shows no correction";

    // Enter goes on; the next sentence is typed in reverse order and checked with Enter.
    klavyeSorudaBekle(u"cumleSonucGorunumu"_s);
    QTest::keyClick(run->window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return p->soru().has_value() && !p->cevaplandi() && !p->yukleniyor(); }, 20000));
    ASSERT_NE(item(u"cumleBanka_0"_s), nullptr);
    klavyeSorudaBekle();
    sira = dogruSira();
    // Reversed, or turned further where that is one of the sentence's accepted orders too (the
    // reverse of "Heute gehe ich" is one): an order the sentence does not accept.
    QStringList ters = sira;
    std::reverse(ters.begin(), ters.end());
    for (qsizetype n = 0; n < ters.size() && (ters == sira || p->soru()->degerlendir(ters).puan >= 10); ++n)
        std::rotate(ters.begin(), ters.begin() + 1, ters.end());
    for (const QString &kelime : ters)
        yaz(kelime);
    QTest::keyClick(run->window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return p->cevaplandi(); }));
    if (ters != sira) {
        EXPECT_LT(p->sonPuan(), 10);
        ASSERT_NE(item(u"cumleDogruCumle"_s), nullptr);
        // The accepted order closest to the typed one (a sentence may have several).
        EXPECT_TRUE(text(u"cumleDogruCumle"_s).contains(p->gosterilenCumle().toHtmlEscaped()))
            << text(u"cumleDogruCumle"_s).toStdString() << " / " << p->gosterilenCumle().toStdString();
        EXPECT_EQ(text(u"cumleSonucMetni"_s), p->sonPuan() >= 5 ? t.partiallyCorrectWithScore(QString::number(p->sonPuan()))
                                                                 : t.incorrectZeroPoints());
    }

    // The statistics of the session.
    QMetaObject::invokeMethod(page(), "istatistikGoster");
    ASSERT_NE(item(u"cumleStatsSheet"_s), nullptr);
    EXPECT_EQ(text(u"cumleStatSoru"_s), u"2"_s);
    EXPECT_EQ(text(u"cumleStatDogru"_s), QString::number(p->dogruSayisi()));
    EXPECT_EQ(text(u"cumleStatYanlis"_s), QString::number(p->yanlisSayisi()));
    EXPECT_EQ(text(u"cumleStatDogruluk"_s), CumleGorunum::dogrulukMetniOf(p->dogruSayisi(), 2));
    closeTopPopup();
}

TEST_F(CumleGorunumleri, TheLookSwitchesTheFrameAtOnceAndTheQuizBarCountsCorrectAnswers)
{
    QMetaObject::invokeMethod(page(), "istatistikGoster");
    ASSERT_NE(item(u"cumleStatsSheet"_s), nullptr);
    EXPECT_EQ(text(u"cumleStatSoru"_s), u"0"_s);
    EXPECT_EQ(text(u"cumleStatDogruluk"_s), texts(*run).percentValue(0));
    closeTopPopup();

    basla();
    EXPECT_NE(item(u"cumleKlasikLayout"_s), nullptr);
    p->updateGorunumTuru(u"quizGame"_s);
    ASSERT_NE(item(u"cumleQuizLayout"_s), nullptr);
    EXPECT_EQ(item(u"gameBar"_s)->property("progress").toDouble(), 0.0) << "nothing answered: an empty bar";
    p->updateGorunumTuru(u"immersion"_s);
    ASSERT_NE(item(u"cumleImmersionLayout"_s), nullptr);
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *quiz = run->item(u"cumleQuizLayout"_s);
        return !quiz || !quiz->isVisible();
    })) << "the quiz frame went";
    p->updateGorunumTuru(u"klasik"_s);
}

TEST_F(CumleGorunumleri, ScreenshotsOfEveryLookInBothThemesAndScriptDirections)
{
    basla();
    const QStringList sira = dogruSira();
    for (int i = 0; i + 1 < sira.size(); ++i)
        tikla(sira.at(i));
    for (const QString &gorunumTuru : {u"klasik"_s, u"quizGame"_s, u"immersion"_s}) {
        p->updateGorunumTuru(gorunumTuru);
        shotInEveryLook(u"cumle_question_"_s + gorunumTuru);
    }
    p->updateGorunumTuru(u"klasik"_s);
    tikla(sira.constLast());
    run->click(item(u"cumleKontrol"_s));
    ASSERT_TRUE(waitUntil([&] { return p->cevaplandi(); }));
    for (const QString &gorunumTuru : {u"klasik"_s, u"quizGame"_s, u"immersion"_s}) {
        p->updateGorunumTuru(gorunumTuru);
        shotInEveryLook(u"cumle_result_"_s + gorunumTuru);
    }
    p->updateGorunumTuru(u"klasik"_s);
    QMetaObject::invokeMethod(page(), "istatistikGoster");
    ASSERT_NE(item(u"cumleStatsSheet"_s), nullptr);
    shotInEveryLook(u"cumle_stats"_s);
    closeTopPopup();
}
