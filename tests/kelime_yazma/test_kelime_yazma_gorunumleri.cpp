// The word-writing game's answer field and speaker button on the application's root window: Enter
// hands the field's text to the submit action (also when empty), the field never moves or glows
// and runs no animation while it waits, its hint shows until something is typed (focused too), the
// button's rings run half a period apart, and the pulse stops when the button is hidden.

#include "view_page_fixture.h"

using namespace Qt::StringLiterals;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

class YazmaGorunumleri : public ViewPageFixture
{
protected:
    void SetUp() override
    {
        ViewPageFixture::SetUp();
        if (!run)
            return;
        openPage(QStringLiteral(TEST_QML_DIR "/YazmaWidgetsPage.qml"), u"yazmaWidgetsPage"_s);
    }
};

} // namespace

TEST_F(YazmaGorunumleri, EnterHandsTheTextToTheSubmitActionAndTheFieldStaysStill)
{
    QQuickItem *field = item(u"testField"_s);
    ASSERT_NE(field, nullptr);
    run->click(field);
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    QTest::keyClick(run->window(), Qt::Key_Return);
    field->setProperty("text", u"der Hund"_s);
    QTest::keyClick(run->window(), Qt::Key_Return);
    EXPECT_EQ(page()->property("gonderilenler").toStringList(), QStringList({QString(), u"der Hund"_s}));
    // The focus border settles and nothing keeps running while the field waits for input.
    ASSERT_TRUE(waitUntil([&] { return !field->property("animating").toBool(); }, 2000));
    QTest::qWait(300);
    EXPECT_FALSE(field->property("animating").toBool());
    EXPECT_EQ(field->property("glow").toReal(), 0.0);
    EXPECT_TRUE(run->screenshot(QStringLiteral(SCREENSHOT_DIR "/kelime_yazma_widgets.png")));
}

TEST_F(YazmaGorunumleri, TheHintShowsInTheFocusedFieldUntilSomethingIsTyped)
{
    QQuickItem *field = item(u"testField"_s);
    ASSERT_NE(field, nullptr);
    // Whether some item of the field shows the hint.
    const auto ipucuGorunur = [&] {
        std::function<bool(QQuickItem *)> ara = [&](QQuickItem *node) {
            if (node->isVisible() && node->opacity() > 0 && node->property("text").toString() == u"Type here..."_s)
                return true;
            for (QQuickItem *child : node->childItems())
                if (ara(child))
                    return true;
            return false;
        };
        return field->isVisible() && ara(field);
    };
    EXPECT_TRUE(ipucuGorunur()) << "not focused";
    run->click(field);
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    EXPECT_TRUE(ipucuGorunur()) << "focused and empty";
    QTest::keyClick(run->window(), Qt::Key_D);
    EXPECT_EQ(field->property("text").toString(), u"d"_s);
    EXPECT_FALSE(ipucuGorunur()) << "something typed";
    QTest::keyClick(run->window(), Qt::Key_Backspace);
    EXPECT_TRUE(ipucuGorunur()) << "emptied again";
}

TEST_F(YazmaGorunumleri, TheTwoRingsRunHalfAPeriodApartAndStopWhenHidden)
{
    QQuickItem *pulse = item(u"testPulse"_s);
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->property("animating").toBool());
    QQuickItem *bir = item(u"pulseRingOne"_s);
    QQuickItem *iki = item(u"pulseRingTwo"_s);
    // When ring one has just started at full opacity and scale 1, ring two is half grown and half faded.
    pulse->setVisible(false);
    EXPECT_FALSE(pulse->property("animating").toBool());
    pulse->setProperty("phase", 0.0);
    EXPECT_DOUBLE_EQ(bir->scale(), 1.0);
    EXPECT_DOUBLE_EQ(bir->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(iki->scale(), 1.2);
    EXPECT_DOUBLE_EQ(iki->opacity(), 0.5);
    pulse->setProperty("phase", 0.75);
    EXPECT_DOUBLE_EQ(bir->scale(), 1.3);
    EXPECT_NEAR(iki->scale(), 1.1, 1e-9);
    EXPECT_NEAR(iki->opacity(), 0.75, 1e-9);
    pulse->setVisible(true);
    EXPECT_TRUE(pulse->property("animating").toBool());
    // A tap runs the tap action.
    run->click(item(u"pulseButton"_s));
    EXPECT_EQ(page()->property("dokunmalar").toInt(), 1);
}
