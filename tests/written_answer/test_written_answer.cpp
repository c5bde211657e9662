/*
 * Checks the written-answer input first as a bare state object, then as a QML page driven by real
 * key and mouse events. In the state tests an expected answer and a typed text go in, and the
 * submit flag, similarity, caption, percentage and bar colour are read back. The view tests load
 * the test page, find its items by object name, and follow the same values into the button,
 * caption and bar. The page's own submission count and last submitted text serve as the record of
 * what reached the caller.
 */
#include "root_view_fixture.h"

#include "core/theme/theme_provider.h"
#include "core/utils/jaro_winkler.h"
#include "shared/presentation/question_views/written_answer_inline/written_answer_inline.h"
#include "shared/providers/locale_provider.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

// ---------------------------------------------------------------------------
// State

TEST(WrittenAnswerState, InputEnablesSubmitAndShowsTheSimilarity)
{
    WrittenAnswerInlineState state;
    state.setExpectedAnswer(u"haus"_s);
    EXPECT_FALSE(state.hasInput());

    // The steps run in order on one state object, so each also checks that nothing of the previous
    // text lingers. For "hause" against "haus" all 4 letters match: Jaro gives (4/5 + 4/4 + 1) / 3
    // = 0.9333, and the shared prefix of 4 adds 4 * 0.1 * 0.0667, which makes 0.96.
    const struct
    {
        const char *text;
        bool hasInput;
        double similarity;
        bool caption;
    } steps[] = {
        {"x", true, 0.0, false},        // one character enables the button, whatever the similarity
        {"   ", false, 0.0, false},     // blanks only: nothing to submit
        {"Haus ", true, 1.0, true},     // trimmed and lower-cased: a full match
        {"", false, 0.0, false},        // the caller clears the field for the next question
        {"hause", true, 0.96, true},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.text);
        state.setText(QString::fromUtf8(s.text));
        EXPECT_EQ(state.hasInput(), s.hasInput);
        EXPECT_NEAR(state.similarity(), s.similarity, 0.0001);
        EXPECT_EQ(state.captionVisible(), s.caption);
    }

    state.setText(u"Haus "_s);
    EXPECT_EQ(state.percent(), 100);
    // The two colours differ, so the name read back shows which end of the scale was used.
    state.setErrorColor(QColor(u"#ff0000"_s));
    state.setSuccessColor(QColor(u"#00aa00"_s));
    EXPECT_EQ(state.barColor().name(), u"#00aa00"_s) << "a full match is drawn in the success colour";

    WrittenAnswerInlineState noExpectation;
    noExpectation.setText(u"Haus"_s);
    EXPECT_FALSE(noExpectation.hasInput()) << "without an expected answer the button never enables";
}

TEST(WrittenAnswerState, RedrawsOnlyWhenTheSimilarityMovesVisibly)
{
    WrittenAnswerInlineState state;
    state.setExpectedAnswer(u"abcdefghijklmnopqrstuvwxyz"_s);
    // The spy is attached after the expected answer is set, so a signal from that call cannot
    // enter the count.
    QSignalSpy rebuilds(&state, &WrittenAnswerInlineState::changed);
    double shown = 0;
    int expectedRebuilds = 0;
    // Typing the alphabet letter by letter, then a wrong tail: each keystroke moves the
    // similarity by some amount; only moves of more than 0.01 (and the first input) redraw.
    const QString typed = u"abcdefghijklmnopqrstuvwxyzzzzzzzzz"_s;
    for (qsizetype n = 1; n <= typed.size(); ++n) {
        state.setText(typed.left(n));
        const double now = jaroWinklerSimilarity(typed.left(n), u"abcdefghijklmnopqrstuvwxyz"_s);
        // The comparison is with the value last shown, not with the previous keystroke, so small
        // moves add up until they pass the step. From the fourth letter on, each right letter adds
        // about 0.0077: "abcde" (0.8385) leaves 0.8308 on show, and "abcdef" (0.8462) redraws.
        if (n == 1 || std::abs(now - shown) > WrittenAnswerInlineState::kRedrawStep) {
            ++expectedRebuilds;
            shown = now;
        }
        // Between redraws the state must report the value on show, even though the text has moved
        // on.
        EXPECT_DOUBLE_EQ(state.similarity(), shown) << n;
    }
    EXPECT_EQ(rebuilds.count(), expectedRebuilds);
    EXPECT_LT(expectedRebuilds, typed.size()) << "the typing above must include keystrokes below the step";
    // Guards against a run that passes with hardly any redraws after the first input.
    EXPECT_GT(expectedRebuilds, 3);
}

// ---------------------------------------------------------------------------
// View

class WrittenAnswerView : public RootViewFixture
{
protected:
    void open() { startRoot(QStringLiteral(TEST_QML_DIR "/WrittenAnswerTestPage.qml")); }

    QQuickItem *page() { return find(u"writtenAnswerTestPage"_s); }
    void type(const QString &text)
    {
        // The keys go to the window, which passes them to the focused item, so the field needs the
        // focus first. Only Latin-1 characters can be typed this way, as toLatin1() turns others
        // into 0.
        for (QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
};

TEST_F(WrittenAnswerView, TypingFillsTheBarAndSubmitsFromButtonAndKey)
{
    open();
    QQuickItem *field = find(u"writtenAnswerField"_s);
    QQuickItem *submit = find(u"writtenAnswerSubmit"_s);
    QQuickItem *caption = find(u"similarityCaption"_s, false);
    ASSERT_TRUE(field && submit && caption);
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); })) << "the field takes the focus when shown";
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_FALSE(caption->isVisible());

    // The keyboard's submit key submits even an empty field; the caller decides.
    QTest::keyClick(window, Qt::Key_Return);
    // This submission counts as the first, so the button click further down must bring the total
    // to 2.
    EXPECT_EQ(page()->property("submissions").toInt(), 1);

    type(u"Haus"_s);
    ASSERT_TRUE(waitUntil([&] { return submit->isEnabled(); }));
    EXPECT_TRUE(caption->isVisible());
    EXPECT_TRUE(caption->property("text").toString().contains(u"100"_s));
    QQuickItem *bar = find(u"similarityBar"_s);
    QQuickItem *track = find(u"similarityTrack"_s);
    EXPECT_TRUE(waitUntil([&] { return qAbs(bar->width() - track->width()) < 0.5; })) << "the bar fills";

    click(submit);
    EXPECT_EQ(page()->property("submissions").toInt(), 2);
    EXPECT_EQ(page()->property("lastSubmission").toString(), u"Haus"_s);

    // A new question: the caller clears the text and the view is back at its start.
    QObject *answer = page()->property("answer").value<QObject *>();
    // Setting the property directly takes the caller's path, without key events.
    answer->setProperty("text", QString());
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_FALSE(caption->isVisible());
    EXPECT_TRUE(waitUntil([&] { return bar->width() < 0.5; }));
    click(submit);
    EXPECT_EQ(page()->property("submissions").toInt(), 2) << "a disabled button does not submit";
}

TEST_F(WrittenAnswerView, Screenshots)
{
    open();
    // QImage::save() does not create missing folders.
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    QQuickItem *field = find(u"writtenAnswerField"_s);
    ASSERT_NE(field, nullptr);
    type(u"Hause"_s);
    for (const auto &[language, dark] : {std::pair{"tr", false}, std::pair{"tr", true}, std::pair{"ar", false},
                                         std::pair{"ar", true}}) {
        await(app->localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
        await(app->themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark : ThemeProvider::ThemeMode::Light));
        // Lets the window draw the new language and theme before it is grabbed.
        QTest::qWait(300);
        const QString path = QStringLiteral(SCREENSHOT_DIR "/written_answer_%1_%2.png")
                                 .arg(QLatin1String(language), dark ? u"dark"_s : u"light"_s);
        EXPECT_TRUE(window->grabWindow().save(path)) << path.toStdString();
    }
}
