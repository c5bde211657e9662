// The shared parts every exercise's views use: the result sheet's countdown, the word-type labels
// and the step logic of the set-up wizards.

#include "l10n/app_localizations_lookup.h"
#include "l10n/qml_app_localizations.h"
#include "shared/presentation/result_sheet/sonuc_geri_sayimi.h"
#include "shared/presentation/widgets/focus/key_hold.h"
#include "shared/presentation/widgets/kelime_turu_etiketi.h"
#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWindow>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// --- Result sheet countdown ---------------------------------------------------------------

TEST(SonucGeriSayimi, ShowsAfterTheDelayCountsDownOncePerTickAndClosesOnce)
{
    const struct
    {
        int bekleme, gecikmeMs, tikMs;
        QList<int> gorulen;
    } cases[] = {
        {2, 170, 100, {2, 1, 0}},
        {3, 40, 20, {3, 2, 1, 0}},
        // No wait: the line shows 0 and the sheet closes on the first tick, never at once.
        {0, 40, 20, {0, -1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bekleme);
        SonucGeriSayimi sayac;
        sayac.setBekleme(c.bekleme);
        sayac.setGecikmeMs(c.gecikmeMs);
        sayac.setTikMs(c.tikMs);
        QList<int> gorulen;
        QObject::connect(&sayac, &SonucGeriSayimi::durumChanged, [&] {
            if (sayac.gosteriliyor() && (gorulen.isEmpty() || gorulen.last() != sayac.kalanSaniye()))
                gorulen << sayac.kalanSaniye();
        });
        QSignalSpy kapat(&sayac, &SonucGeriSayimi::kapat);
        QElapsedTimer clock;
        clock.start();
        sayac.baslat();
        EXPECT_FALSE(sayac.gosteriliyor());
        EXPECT_EQ(sayac.kalanSaniye(), c.bekleme);
        ASSERT_TRUE(kapat.wait(3000));
        // Never before its time: the delay plus one tick per second of wait (at least one).
        EXPECT_GE(clock.elapsed(), c.gecikmeMs + c.tikMs * std::max(1, c.bekleme));
        EXPECT_EQ(gorulen, c.gorulen);
        EXPECT_FALSE(sayac.calisiyor());
        EXPECT_FALSE(kapat.wait(3 * c.tikMs));
        EXPECT_EQ(kapat.count(), 1);
    }
}

TEST(SonucGeriSayimi, AStoppedOrRestartedCountdownNeverClosesEarlyOrTwice)
{
    enum class Adim { durdurGecikmede, durdurSayarken, yenidenBaslat };
    for (const Adim adim : {Adim::durdurGecikmede, Adim::durdurSayarken, Adim::yenidenBaslat}) {
        SCOPED_TRACE(int(adim));
        SonucGeriSayimi sayac;
        sayac.setBekleme(1);
        sayac.setGecikmeMs(40);
        sayac.setTikMs(40);
        QSignalSpy kapat(&sayac, &SonucGeriSayimi::kapat);
        QElapsedTimer clock;
        sayac.baslat();
        switch (adim) {
        case Adim::durdurGecikmede:
            sayac.durdur();
            EXPECT_FALSE(kapat.wait(200));
            EXPECT_FALSE(sayac.gosteriliyor());
            break;
        case Adim::durdurSayarken:
            ASSERT_TRUE(QTest::qWaitFor([&] { return sayac.gosteriliyor(); }, 1000));
            sayac.durdur();
            EXPECT_FALSE(kapat.wait(200));
            EXPECT_FALSE(sayac.calisiyor());
            break;
        case Adim::yenidenBaslat:
            // The sheet opened again while counting: the count starts over, and closes once.
            ASSERT_TRUE(QTest::qWaitFor([&] { return sayac.gosteriliyor(); }, 1000));
            clock.start();
            sayac.baslat();
            EXPECT_FALSE(sayac.gosteriliyor());
            ASSERT_TRUE(kapat.wait(1000));
            EXPECT_GE(clock.elapsed(), 80);
            EXPECT_FALSE(kapat.wait(200));
            EXPECT_EQ(kapat.count(), 1);
            break;
        }
    }
}

namespace {

/** A window that notes the keys it is given. */
class KeyWindow : public QWindow
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

} // namespace

// When the countdown closes its sheet, the keys pressed in that moment were meant for the result
// that goes: Enter, Space and typed characters reach no window for a moment, while Tab and
// Escape do; a moment later every key does again.
TEST(SonucGeriSayimi, KeysPressedAsItClosesTheSheetActOnNothingForAMoment)
{
    KeyWindow window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SonucGeriSayimi sayac;
    sayac.setBekleme(0);
    sayac.setGecikmeMs(10);
    sayac.setTikMs(10);
    const QList<Qt::Key> pressed{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_1, Qt::Key_A, Qt::Key_Tab, Qt::Key_Escape};
    QObject::connect(&sayac, &SonucGeriSayimi::kapat, &sayac, [&] {
        for (Qt::Key key : pressed)
            QTest::keyClick(&window, key);
    });
    QSignalSpy kapat(&sayac, &SonucGeriSayimi::kapat);
    sayac.baslat();
    ASSERT_TRUE(kapat.wait(2000));
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Tab, Qt::Key_Escape}));
    window.keys.clear();
    QTest::qWait(KeyHold::kHoldMs + 50);
    for (Qt::Key key : pressed)
        QTest::keyClick(&window, key);
    EXPECT_EQ(window.keys.size(), pressed.size());
}

namespace {

/** A press of \a key that the keyboard repeats while it is held down. */
void repeatKey(QWindow *window, Qt::Key key, const QString &text)
{
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QCoreApplication::sendEvent(window, &release);
    QCoreApplication::sendEvent(window, &press);
}

} // namespace

// The learner goes on by Enter on the sheet's button as the countdown would: the sheet is asked to
// close once and the countdown stops; a second Enter (or a number key) in the moment after acts on
// nothing, and an Enter held down from the press that went on repeats into nothing until it is
// let go, however long it is held. A key pressed anew after the moment acts, its repeats too. After
// the button taken by a click, the keys act at once.
TEST(SonucGeriSayimi, GoingOnByTheButtonHoldsTheKeysAsTheCountdownDoesAndAHeldEnterRepeatsIntoNothing)
{
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "the button by Enter" : "the countdown");
        KeyWindow window;
        window.resize(100, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        SonucGeriSayimi sayac;
        sayac.setBekleme(0);
        sayac.setGecikmeMs(byButton ? 5000 : 10);
        sayac.setTikMs(10);
        QSignalSpy kapat(&sayac, &SonucGeriSayimi::kapat);
        sayac.baslat();
        // Enter goes down: its press goes on (by the button, or just as the countdown ends).
        QTest::keyPress(&window, Qt::Key_Return);
        if (byButton)
            sayac.devam();
        else
            ASSERT_TRUE(kapat.wait(2000));
        EXPECT_EQ(kapat.count(), 1);
        EXPECT_FALSE(sayac.calisiyor());
        window.keys.clear();

        repeatKey(&window, Qt::Key_Return, u"\r"_s);
        QTest::keyClick(&window, Qt::Key_1);
        QTest::keyClick(&window, Qt::Key_Enter);
        EXPECT_TRUE(window.keys.isEmpty()) << "in the moment after the move";
        QTest::qWait(KeyHold::kHoldMs + 50);
        repeatKey(&window, Qt::Key_Return, u"\r"_s);
        repeatKey(&window, Qt::Key_Return, u"\r"_s);
        EXPECT_TRUE(window.keys.isEmpty()) << "Enter held down since the move repeats into nothing";
        QTest::keyRelease(&window, Qt::Key_Return);
        QTest::keyPress(&window, Qt::Key_Return);
        repeatKey(&window, Qt::Key_Return, u"\r"_s);
        QTest::keyRelease(&window, Qt::Key_Return);
        QTest::keyClick(&window, Qt::Key_1);
        EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Return, Qt::Key_Return, Qt::Key_1})) << "pressed anew";
        EXPECT_FALSE(kapat.wait(100)) << "asked to close once";
    }
    // The button taken by a click: no key was pressed to go on, the next keys are the learner's.
    KeyWindow window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);
    SonucGeriSayimi sayac;
    sayac.baslat();
    sayac.devam();
    QTest::keyClick(&window, Qt::Key_1);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_1, Qt::Key_Return})) << "after a click";
}

TEST(SonucGeriSayimi, WithAutoAdvanceOffItNeverShowsNorCloses)
{
    // Off before the start (the learner's switch), or switched off while the line counts.
    for (const bool sayarken : {false, true}) {
        SCOPED_TRACE(sayarken);
        SonucGeriSayimi sayac;
        sayac.setBekleme(1);
        sayac.setGecikmeMs(40);
        sayac.setTikMs(40);
        QSignalSpy kapat(&sayac, &SonucGeriSayimi::kapat);
        if (!sayarken)
            sayac.setOtomatik(false);
        sayac.baslat();
        if (sayarken) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return sayac.gosteriliyor(); }, 1000));
            sayac.setOtomatik(false);
        }
        EXPECT_FALSE(kapat.wait(300));
        EXPECT_FALSE(sayac.gosteriliyor());
        EXPECT_FALSE(sayac.calisiyor());
    }
}

// --- Word-type labels ---------------------------------------------------------------------

TEST(KelimeTuruEtiketi, EveryCodeHasItsLabelInTheCatalogueOrInEnglish)
{
    const auto turkce = lookupAppLocalizations(u"tr");
    const auto almanca = lookupAppLocalizations(u"de");
    const struct
    {
        QString kod, tr, de, yedek;
    } cases[] = {
        {u"NOUN"_s, u"İsim"_s, u"Nomen"_s, u"Noun"_s},
        {u"VERB"_s, u"Fiil"_s, u"Verb"_s, u"Verb"_s},
        {u"ADJ"_s, u"Sıfat"_s, u"Adjektiv"_s, u"Adjective"_s},
        {u"ADV"_s, u"Zarf"_s, u"Adverb"_s, u"Adverb"_s},
        {u"ADP"_s, u"Edat"_s, u"Präposition"_s, u"Preposition"_s},
        {u"CCONJ"_s, u"Bağlaç"_s, u"Konjunktion"_s, u"Conjunction"_s},
        // Unknown codes (and the lower-case form, which no table uses) stay as they are.
        {u"PRON"_s, u"PRON"_s, u"PRON"_s, u"PRON"_s},
        {u"noun"_s, u"noun"_s, u"noun"_s, u"noun"_s},
        {QString(), QString(), QString(), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(kelimeTuruEtiketi(turkce.get(), c.kod), c.tr) << c.kod.toStdString();
        EXPECT_EQ(kelimeTuruEtiketi(almanca.get(), c.kod), c.de) << c.kod.toStdString();
        EXPECT_EQ(kelimeTuruEtiketi(nullptr, c.kod), c.yedek) << c.kod.toStdString();
    }
    EXPECT_EQ(KelimeTuruEtiketi::etiketler(nullptr, {u"VERB"_s, u"NOUN"_s, u"X"_s}),
              (QStringList{u"Verb"_s, u"Noun"_s, u"X"_s}));
}

// Word types listed in a line ("İsim, Fiil…" on the wizards' step list) take the language's own
// comma: the Arabic one in Arabic.
TEST(KelimeTuruEtiketi, AListOfWordTypesTakesTheLanguagesComma)
{
    const struct
    {
        const char *dil;
        const char *liste;
    } cases[] = {
        {"tr", "İsim, Fiil"}, {"en", "Noun, Verb"}, {"de", "Nomen, Verb"}, {"ar", "اسم، فعل"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dil);
        QmlAppLocalizations katalog(lookupAppLocalizations(QString::fromLatin1(c.dil)));
        EXPECT_EQ(KelimeTuruEtiketi::liste(&katalog, {u"NOUN"_s, u"VERB"_s}), QString::fromUtf8(c.liste));
    }
    EXPECT_EQ(KelimeTuruEtiketi::liste(nullptr, {u"NOUN"_s, u"VERB"_s}), u"Noun, Verb"_s);
}

// --- Wizard steps -------------------------------------------------------------------------

namespace {

/** A wizard whose mode may skip to its last step (as list mode does), with a hint while blocked. */
class AtlayanWizard : public WizardAdimlari
{
public:
    AtlayanWizard()
        : WizardAdimlari(3, nullptr)
    {
    }
    void atla(bool evet)
    {
        m_atla = evet;
        adimAyarla(_ilkAdim());
    }

protected:
    QString _engelMetni() const override { return u"Bir seçim yapın"_s; }
    int _ilkAdim() const override { return m_atla ? 2 : 0; }

private:
    bool m_atla = false;
};

} // namespace

TEST(WizardAdimlari, MovesOnlyWhereAllowedAndStartsFromTheLastStepOnly)
{
    // i: next, g: back, x: the step may not be left, o: it may again, a: the mode skips to the last step.
    const struct
    {
        const char *hamleler;
        int adim, baslat;
        bool geriVar;
        QString ipucu;
    } cases[] = {
        {"", 0, 0, false, {}},
        {"g", 0, 0, false, {}},
        {"ii", 2, 0, true, {}},
        {"iii", 2, 1, true, {}},
        {"iiii", 2, 2, true, {}}, // confirming again starts again; the step stays
        {"iiig", 1, 1, true, {}},
        // The reason shows only once the learner tried to go on from the blocked step.
        {"x", 0, 0, false, {}},
        {"xi", 0, 0, false, u"Bir seçim yapın"_s},
        {"xiox", 0, 0, false, u"Bir seçim yapın"_s},
        {"ix", 1, 0, true, {}},
        {"ixi", 1, 0, true, u"Bir seçim yapın"_s},
        {"ixig", 0, 0, false, {}}, // back is always allowed; the try belonged to the step left
        {"ixigi", 0, 0, false, u"Bir seçim yapın"_s},
        {"xiio", 0, 0, false, {}},
        {"xiioi", 1, 0, true, {}},
        {"a", 2, 0, false, {}},
        {"ag", 2, 0, false, {}},
        {"ai", 2, 1, false, {}},
        {"ax", 2, 0, false, {}},
        {"axi", 2, 0, false, u"Bir seçim yapın"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hamleler);
        AtlayanWizard wizard;
        QSignalSpy baslat(&wizard, &WizardAdimlari::baslat);
        for (const char *h = c.hamleler; *h; ++h) {
            switch (*h) {
            case 'i': wizard.ileri(); break;
            case 'g': wizard.geri(); break;
            case 'x': wizard.setIleriSarti(false); break;
            case 'o': wizard.setIleriSarti(true); break;
            case 'a': wizard.atla(true); break;
            }
        }
        EXPECT_EQ(wizard.adim(), c.adim);
        EXPECT_EQ(baslat.count(), c.baslat);
        EXPECT_EQ(wizard.geriVar(), c.geriVar);
        EXPECT_EQ(wizard.sonAdim(), c.adim == 2);
        EXPECT_EQ(wizard.ipucu(), c.ipucu);
    }
}

TEST(WizardAdimlari, AViewSetsTheStepCountAndTheCondition)
{
    // The way a view uses it (the article wizard): two steps, "next" bound to its selection.
    WizardAdimlari wizard;
    QSignalSpy changed(&wizard, &WizardAdimlari::changed);
    QSignalSpy baslat(&wizard, &WizardAdimlari::baslat);
    wizard.setAdimSayisi(2);
    wizard.setIleriSarti(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(wizard.ileriAcik());
    EXPECT_TRUE(wizard.ipucu().isEmpty()) << "no hint of its own: the frame shows the view's";
    wizard.ileri();
    EXPECT_EQ(wizard.adim(), 0);
    EXPECT_TRUE(wizard.engelGoster()) << "the blocked try is noted (and notified), so the view may say why";
    wizard.setIleriSarti(true);
    wizard.ileri();
    EXPECT_TRUE(wizard.sonAdim());
    wizard.ileri();
    EXPECT_EQ(baslat.count(), 1);
    wizard.setIleriSarti(true);
    EXPECT_EQ(changed.count(), 5) << "an unchanged condition does not notify";
}
