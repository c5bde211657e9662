// The dictionary in the application's window on the local backend, for a signed-in member: the
// home screen shows the download's progress instead of its content, then the learner goes
// home → "Learn" → "Dictionary", types "ha" and sees the matches; a word tapped in an exercise's
// sentence opens the meaning dialog. Screenshots in light and dark, Turkish and Arabic; no view
// warning may appear (the fixture checks).

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "shared/data/repositories/auth_repository.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/dictionary_provider.h"
#include "features/dictionary/presentation/screens/dictionary_screen.h"
#include "features/kelime_ogrenme_v2/presentation/widgets/grammar_rich_text/grammar_rich_text_model.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class DictionaryEkrani : public ui_test::ViewPageFixture
{
protected:
    DictionaryProvider *sozluk() { return run->state().get<DictionaryProvider>(); }

    /** Opens home and waits until the dictionary has loaded; what the screen showed meanwhile. */
    struct Loading
    {
        bool viewShown = false;
        bool contentHidden = false;
        QList<double> progress;
        QStringList percents;
    };
    Loading openHomeAndLoad()
    {
        Loading seen;
        const QMetaObject::Connection watch = QObject::connect(
            sozluk(), &DictionaryProvider::changed, sozluk(),
            [&] {
                if (!sozluk()->isLoading())
                    return;
                seen.progress.append(sozluk()->progress());
                if (QQuickItem *view = run->item(u"homepageDictLoading"_s))
                    seen.viewShown = seen.viewShown || view->isVisible();
                if (QQuickItem *percent = run->item(u"homepageDictPercent"_s))
                    seen.percents.append(percent->property("text").toString());
                if (QQuickItem *grid = run->item(u"homepageScroll"_s))
                    seen.contentHidden = seen.contentHidden || !grid->isVisible();
            },
            Qt::QueuedConnection);
        run->openOn(u"/homepage"_s);
        EXPECT_TRUE(run->waitForPage(u"homepage"_s));
        EXPECT_TRUE(testing_support::waitUntil([&] { return sozluk()->isLoaded() && !sozluk()->isLoading(); }, 15000));
        QTest::qWait(50);
        QObject::disconnect(watch);
        return seen;
    }
};

QVariantList cumle()
{
    return {QVariantList{u"Das"_s, u"x"_s, u"der"_s, u"D"_s, 0, u"sb"_s},
            QVariantList{u"Haus"_s, u"x"_s, u"Haus"_s, u"N"_s, 0, u"sb"_s},
            QVariantList{u"ist"_s, u"x"_s, u"sein"_s, u"V"_s, 0, QVariant()},
            QVariantList{u"groß"_s, u"x"_s, u"groß"_s, u"J"_s, 0, u"pd"_s},
            QVariantList{u"."_s, u"x"_s, u"."_s, u"."_s, 0, QVariant()}};
}

} // namespace

TEST_F(DictionaryEkrani, HomeShowsTheDownloadThenTheLearnerSearchesFromTheDictionaryCard)
{
    const Loading seen = openHomeAndLoad();
    EXPECT_TRUE(seen.viewShown) << "the loading view replaced the home content";
    EXPECT_TRUE(seen.contentHidden);
    EXPECT_TRUE(std::any_of(seen.progress.begin(), seen.progress.end(), [](double p) { return p > 0.0 && p < 1.0; }));
    // The percent in the interface language's order ("%20" in Turkish).
    const AppLocalizations &t = ui_test::texts(*run);
    EXPECT_TRUE(seen.percents.contains(t.percentValue(20)) || seen.percents.contains(t.percentValue(55)))
        << seen.percents.join(u',').toStdString();
    EXPECT_TRUE(run->waitForItem(u"homepageScroll"_s)->isVisible()) << "the content is back once loaded";

    // Home → Learn → Dictionary.
    run->click(run->waitForItem(u"kategoriKarti_ogren"_s));
    ASSERT_TRUE(run->waitForPage(u"kategoriSayfasi"_s));
    run->click(run->waitForItem(u"modulKarti_/sozluk"_s));
    ASSERT_TRUE(run->waitForPage(u"dictionaryScreen"_s));
    EXPECT_TRUE(item(u"dictionaryEmptyHint"_s)->isVisible());
    shotInEveryLook(u"dictionary_empty"_s);
    setLook(u"tr"_s, false);

    QQuickItem *field = item(u"dictionarySearchField"_s);
    run->click(field);
    QTest::keyClick(run->window(), 'h');
    QTest::keyClick(run->window(), 'a');
    // The look's language change reloads the words; the results show once they are there.
    QQuickItem *results = run->waitForItem(u"dictionaryResults"_s, 15000);
    ASSERT_NE(results, nullptr);
    EXPECT_GE(results->property("count").toInt(), 20);
    EXPECT_FALSE(item(u"dictionaryClear"_s) == nullptr);
    shotInEveryLook(u"dictionary_results"_s);
    setLook(u"tr"_s, false);

    // An exact match comes first; the clear button empties the field and the results at once.
    field->setProperty("text", u"haus"_s);
    QTest::keyClick(run->window(), Qt::Key_Backspace);
    QTest::keyClick(run->window(), 's');
    ASSERT_TRUE(testing_support::waitUntil([&] {
        const QVariantList list = results->property("model").toList();
        return !list.isEmpty() && list.first().toMap().value(u"word"_s) == u"Haus"_s;
    }));
    EXPECT_TRUE(results->property("model").toList().first().toMap().value(u"exact"_s).toBool());

    // A query searched while the words load again finds nothing: the list is empty (a new
    // version), or it still holds the other content language's words while the new language's
    // load (the provider stays "loaded" meanwhile). It is searched again once the words are there.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !sozluk()->isLoading(); }, 15000));
    auto *ekran = page()->findChild<DictionaryScreenController *>();
    ASSERT_NE(ekran, nullptr);
    ekran->setInitialQuery(u"haus"_s);
    const struct
    {
        const char *name;
        std::function<QCoro::Task<void>()> reload;
        QString translation;
    } reloads[] = {
        {"a new version", [&] { return sozluk()->forceSync(u"tr"_s); }, u"ev"_s},
        {"another content language",
         [&] { return run->state().localeProvider()->setLocale(AppLocale{u"ar"_s, {}}); }, u"بيت"_s},
    };
    for (const auto &c : reloads) {
        SCOPED_TRACE(c.name);
        bool searchedWhileLoading = false;
        const QMetaObject::Connection whileLoading
            = QObject::connect(sozluk(), &DictionaryProvider::changed, ekran, [&] {
                  if (sozluk()->isLoading() && !searchedWhileLoading) {
                      searchedWhileLoading = true;
                      ekran->baslat();
                  }
              });
        auto yukleme = testing_support::start(c.reload());
        ASSERT_TRUE(testing_support::waitUntil([&] { return yukleme->done && !sozluk()->isLoading(); }, 15000));
        QObject::disconnect(whileLoading);
        ASSERT_TRUE(searchedWhileLoading);
        ASSERT_TRUE(testing_support::waitUntil([&] {
            QQuickItem *liste = run->item(u"dictionaryResults"_s);
            const QVariantList list = liste ? liste->property("model").toList() : QVariantList();
            return !list.isEmpty() && list.first().toMap().value(u"word"_s) == u"Haus"_s
                && list.first().toMap().value(u"html"_s).toString().contains(c.translation);
        })) << "the query found its word in the loaded words";
    }
    // In the Arabic interface the translation starts on the right, as the word above it does.
    QTest::qWait(200);
    QQuickItem *translation = run->waitForItem(u"dictionaryEntryTranslation"_s);
    ASSERT_NE(translation, nullptr);
    ASSERT_TRUE(translation->property("text").toString().contains(u"بيت"_s));
    EXPECT_EQ(translation->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    results = run->waitForItem(u"dictionaryResults"_s);
    run->click(item(u"dictionaryClear"_s));
    EXPECT_TRUE(item(u"dictionaryEmptyHint"_s)->isVisible());
    EXPECT_EQ(field->property("text").toString(), QString());

    QTest::keyClick(run->window(), 'q');
    EXPECT_TRUE(run->waitForItem(u"dictionaryNoResults"_s, 3000) != nullptr) << "one letter finds nothing";
    // The looks changed the content language: those loads end before the run does.
    EXPECT_TRUE(testing_support::waitUntil([&] { return !sozluk()->isLoading(); }, 15000));
}

TEST_F(DictionaryEkrani, AWordTappedInAnExerciseSentenceOpensItsMeaning)
{
    openHomeAndLoad();
    // The sentence view the exercises share links the words the dictionary knows.
    GrammarRichTextModel sentence;
    sentence.setTokens(cumle());
    ASSERT_TRUE(sentence.html().contains(u"href=\"token:1\""_s)) << sentence.html().toStdString();
    EXPECT_TRUE(sentence.tooltipFor(u"token:1"_s).startsWith(u"<b>ev</b>"_s)) << sentence.tooltipFor(u"token:1"_s).toStdString();
    sentence.activate(u"token:1"_s);
    QQuickItem *meaning = run->waitForItem(u"wordMeaningText"_s);
    ASSERT_NE(meaning, nullptr);
    EXPECT_TRUE(meaning->property("text").toString().startsWith(u"<b>ev</b>"_s));
    shotInEveryLook(u"dictionary_meaning_dialog"_s);
    closeTopPopup();
    setLook(u"tr"_s, false);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !sozluk()->isLoading(); }, 15000));

    // Opened with a word, the screen shows its matches without focusing the field.
    run->state().navigator()->pushNamed(u"/sozluk"_s, u"Haus"_s);
    ASSERT_TRUE(run->waitForPage(u"dictionaryScreen"_s));
    // The look's language change reloads the words; the results show once they are there.
    QQuickItem *results = run->waitForItem(u"dictionaryResults"_s, 15000);
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(item(u"dictionarySearchField"_s)->hasActiveFocus());
    EXPECT_EQ(results->property("model").toList().first().toMap().value(u"word"_s), u"Haus"_s);
    EXPECT_TRUE(testing_support::waitUntil([&] { return !sozluk()->isLoading(); }, 15000));
}

// Headwords are written as German writes them: a noun with its capital, an adjective or a verb
// with its small letter (a capital would teach a wrong spelling).
TEST_F(DictionaryEkrani, HeadwordsKeepTheirGermanSpelling)
{
    testing_support::await(sozluk()->loadDictionary(u"tr"_s));
    run->openOn(u"/sozluk"_s);
    ASSERT_TRUE(run->waitForPage(u"dictionaryScreen"_s));
    run->click(item(u"dictionarySearchField"_s));
    for (const char harf : {'h', 'a', 'a'})
        QTest::keyClick(run->window(), harf);
    QQuickItem *results = run->waitForItem(u"dictionaryResults"_s, 3000);
    ASSERT_NE(results, nullptr);
    QHash<QString, QString> etiketler;
    for (const QVariant &v : results->property("model").toList())
        etiketler.insert(v.toMap().value(u"word"_s).toString(), v.toMap().value(u"label"_s).toString());
    const AppLocalizations &t = ui_test::texts(*run);
    const struct
    {
        QString word;
        QString label;
    } cases[] = {{u"haargenau"_s, t.adjective()}, {u"haarig"_s, t.adjective()}, {u"Haarknoten"_s, t.noun()}};
    for (const auto &c : cases)
        EXPECT_EQ(etiketler.value(c.word, u"(none)"_s), c.label) << c.word.toStdString();
    EXPECT_FALSE(etiketler.contains(u"Haarig"_s));
    shotInEveryLook(u"dictionary_headwords"_s);
    EXPECT_TRUE(testing_support::waitUntil([&] { return !sozluk()->isLoading(); }, 15000));

    // Words the dictionary data once filed wrongly: an adjective as a noun ("Interessant"), a
    // masculine noun with "das".
    setLook(u"tr"_s, false);
    const struct
    {
        QString query;
        QString word;
        QString label;
        QString article; // the article line of a noun, empty for other words
        QString wrongWord;
    } filed[] = {{u"interessant"_s, u"interessant"_s, t.adjective(), {}, u"Interessant"_s},
                 {u"sockel"_s, u"Sockel"_s, t.noun(), u"der Sockel"_s, {}},
                 {u"flicken"_s, u"Flicken"_s, t.noun(), u"der Flicken"_s, {}}};
    for (const auto &c : filed) {
        QQuickItem *field = item(u"dictionarySearchField"_s);
        field->setProperty("text", c.query.chopped(1));
        run->click(field);
        QTest::keyClick(run->window(), c.query.back().toLatin1());
        QVariantMap found;
        ASSERT_TRUE(testing_support::waitUntil([&] {
            QQuickItem *list = run->item(u"dictionaryResults"_s);
            if (!list)
                return false;
            for (const QVariant &v : list->property("model").toList())
                if (v.toMap().value(u"word"_s) == c.word && v.toMap().value(u"label"_s) == c.label)
                    found = v.toMap();
            return !found.isEmpty();
        }, 15000)) << c.query.toStdString();
        if (!c.article.isEmpty()) {
            EXPECT_TRUE(found.value(u"html"_s).toString().contains(c.article)) << found.value(u"html"_s).toString().toStdString();
        }
        if (!c.wrongWord.isEmpty()) {
            for (const QVariant &v : item(u"dictionaryResults"_s)->property("model").toList())
                EXPECT_NE(v.toMap().value(u"word"_s), c.wrongWord);
        }
        if (c.query == u"sockel"_s) {
            EXPECT_TRUE(run->screenshot(QStringLiteral(SCREENSHOT_DIR "/dictionary_sockel_tr_light.png")));
        }
    }
}

// Words a beginner meets in the app's own sentences are found with a first sense that is theirs,
// in Turkish and in English; a noun of two genders shows each with its own meaning.
TEST_F(DictionaryEkrani, ABeginnersWordsAreFoundWithTheirFirstSense)
{
    const struct
    {
        QString language;
        QString query;
        QString word;
        QStringList shown; // what the exact match's text holds, in this order
    } cases[] = {
        {u"tr"_s, u"haar"_s, u"Haar"_s, {u"<b>saç</b>"_s, u"das Haar"_s}},
        {u"tr"_s, u"hand"_s, u"Hand"_s, {u"<b>el</b>"_s, u"die Hand"_s}},
        {u"tr"_s, u"bus"_s, u"Bus"_s, {u"<b>otobüs</b>"_s, u"der Bus"_s}},
        {u"tr"_s, u"stunde"_s, u"Stunde"_s, {u"<b>saat</b>"_s, u"die Stunde"_s}},
        {u"tr"_s, u"ticket"_s, u"Ticket"_s, {u"<b>bilet</b>"_s, u"das Ticket"_s}},
        {u"tr"_s, u"see"_s, u"See"_s, {u"<b>göl</b>"_s, u"der See"_s, u"<b>deniz</b>"_s, u"die See"_s}},
        {u"en"_s, u"haar"_s, u"Haar"_s, {u"<b>hair</b>"_s, u"das Haar"_s}},
        {u"en"_s, u"hand"_s, u"Hand"_s, {u"<b>hand</b>"_s, u"die Hand"_s}},
        {u"en"_s, u"bus"_s, u"Bus"_s, {u"<b>bus</b>"_s, u"der Bus"_s}},
        {u"en"_s, u"stunde"_s, u"Stunde"_s, {u"<b>hour</b>"_s, u"die Stunde"_s}},
        {u"en"_s, u"ticket"_s, u"Ticket"_s, {u"<b>ticket</b>"_s, u"das Ticket"_s}},
        {u"en"_s, u"see"_s, u"See"_s, {u"<b>lake</b>"_s, u"der See"_s, u"<b>sea</b>"_s, u"die See"_s}},
        // today's spelling, found also as it was written before 1996
        {u"tr"_s, u"dass"_s, u"dass"_s, {u"<b>ki</b>"_s}},
        {u"tr"_s, u"daß"_s, u"dass"_s, {u"<b>ki</b>"_s}},
        {u"tr"_s, u"bisschen"_s, u"bisschen"_s, {u"<b>biraz</b>"_s}},
        {u"en"_s, u"dass"_s, u"dass"_s, {u"<b>that</b>"_s}},
        {u"en"_s, u"bißchen"_s, u"bisschen"_s, {u"<b>a bit</b>"_s}},
        // nouns used only in the plural, shown as plural
        {u"tr"_s, u"eltern"_s, u"Eltern"_s, {u"<b>anne baba</b>"_s, u"die Eltern (çoğul)"_s}},
        {u"tr"_s, u"ferien"_s, u"Ferien"_s, {u"<b>tatil</b>"_s, u"die Ferien (çoğul)"_s}},
        {u"en"_s, u"eltern"_s, u"Eltern"_s, {u"<b>parents</b>"_s, u"die Eltern (plural)"_s}},
        {u"en"_s, u"ferien"_s, u"Ferien"_s, {u"<b>holidays</b>"_s, u"die Ferien (plural)"_s}},
        // words of more than plain letters
        {u"tr"_s, u"e-mail"_s, u"E-Mail"_s, {u"<b>e-posta</b>"_s, u"die E-Mail"_s}},
        {u"tr"_s, u"café"_s, u"Café"_s, {u"<b>kafe</b>"_s, u"das Café"_s}},
        {u"en"_s, u"e-mail"_s, u"E-Mail"_s, {u"<b>e-mail</b>"_s, u"die E-Mail"_s}},
        {u"en"_s, u"café"_s, u"Café"_s, {u"<b>café</b>"_s, u"das Café"_s}},
        // the genders of every source, and homographs found from them
        {u"tr"_s, u"kiefer"_s, u"Kiefer"_s, {u"<b>çene</b>"_s, u"der Kiefer"_s, u"<b>çam</b>"_s, u"die Kiefer"_s}},
        {u"en"_s, u"kiefer"_s, u"Kiefer"_s, {u"<b>jaw</b>"_s, u"der Kiefer"_s, u"<b>pine</b>"_s, u"die Kiefer"_s}},
        {u"tr"_s, u"pedal"_s, u"Pedal"_s, {u"<b>pedal</b>"_s, u"das Pedal"_s}},
        {u"en"_s, u"pedal"_s, u"Pedal"_s, {u"<b>pedal</b>"_s, u"das Pedal"_s}},
        {u"tr"_s, u"püree"_s, u"Püree"_s, {u"<b>püre</b>"_s, u"das Püree"_s}},
        {u"en"_s, u"püree"_s, u"Püree"_s, {u"<b>puree</b>"_s, u"das Püree"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.language + u' ' + c.query).toStdString());
        testing_support::await(run->state().localeProvider()->setLocale(AppLocale{c.language, {}}));
        ASSERT_TRUE(testing_support::waitUntil([&] { return !sozluk()->isLoading(); }, 15000));
        testing_support::await(sozluk()->loadDictionary(c.language));
        run->openOn(u"/sozluk"_s);
        ASSERT_TRUE(run->waitForPage(u"dictionaryScreen"_s));
        QQuickItem *field = item(u"dictionarySearchField"_s);
        // The last letter is typed; a query ending in é or ß has one letter more, taken back.
        const bool ascii = c.query.back().unicode() < 0x80;
        field->setProperty("text", ascii ? c.query.chopped(1) : c.query + u'x');
        run->click(field);
        if (ascii)
            QTest::keyClick(run->window(), c.query.back().toLatin1());
        else
            QTest::keyClick(run->window(), Qt::Key_Backspace);
        QVariantMap found;
        ASSERT_TRUE(testing_support::waitUntil([&] {
            QQuickItem *list = run->item(u"dictionaryResults"_s);
            const QVariantList model = list ? list->property("model").toList() : QVariantList();
            if (!model.isEmpty() && model.first().toMap().value(u"word"_s) == c.word)
                found = model.first().toMap();
            return !found.isEmpty();
        }, 15000));
        EXPECT_TRUE(found.value(u"exact"_s).toBool());
        const QString html = found.value(u"html"_s).toString();
        qsizetype from = 0;
        for (const QString &part : c.shown) {
            const qsizetype at = html.indexOf(part, from);
            EXPECT_GE(at, from) << part.toStdString() << " in " << html.toStdString();
            from = at < 0 ? from : at + part.size();
        }
        EXPECT_TRUE(html.startsWith(c.shown.first())) << html.toStdString();
    }
    run->screenshot(ui_test::shotPath(u"dictionary_see_en"_s));
}

// A guest who signs up while the members-only view is shown gets the dictionary at once, with the
// word typed meanwhile searched, even when the dictionary of that language was loaded before.
TEST_F(DictionaryEkrani, SigningUpFromTheGuestViewShowsTheDictionaryAtOnce)
{
    testing_support::await(sozluk()->loadDictionary(u"tr"_s));
    testing_support::await(run->client().auth()->signOut());
    ui_test::signInAsGuest(*run);
    run->openOn(u"/sozluk"_s);
    ASSERT_TRUE(run->waitForPage(u"dictionaryScreen"_s));
    ASSERT_NE(run->waitForItem(u"dictionaryGuest"_s), nullptr);
    run->click(item(u"dictionarySearchField"_s));
    for (const char harf : {'h', 'a', 'u', 's'})
        QTest::keyClick(run->window(), harf);
    ASSERT_TRUE(testing_support::waitUntil([&] { return run->state().popups()->openCount() > 0; }))
        << "a guest's search opens the members-only sheet";
    closeTopPopup();

    const AuthResult kayit = testing_support::await(AuthRepository(&run->client())
                                                        .convertWithEmail(backend_test::uniqueEmail(u"sozluk-kayit"_s),
                                                                          ui_test::kPassword, u"Deniz"_s));
    ASSERT_TRUE(kayit.isSuccess);
    // No keystroke: the screen follows the sign-up by itself.
    QQuickItem *results = run->waitForItem(u"dictionaryResults"_s, 2000);
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(run->item(u"dictionaryGuest"_s) && run->item(u"dictionaryGuest"_s)->isVisible());
    const QVariantList list = results->property("model").toList();
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first().toMap().value(u"word"_s).toString(), u"Haus"_s);
}

// In Arabic the search field has its magnifier on the right and its clear button on the left, a
// word's meaning starts on the right; the alphabet's German letters run from A on the left in
// every language. Turkish the other way round.
TEST_F(DictionaryEkrani, TheSearchFieldTheMeaningAndTheAlphabetReadTheirWay)
{
    openHomeAndLoad();
    for (const QString &language : {u"tr"_s, u"ar"_s}) {
        SCOPED_TRACE(language.toStdString());
        const bool rtl = language == u"ar"_s;
        setLook(language, false);
        ASSERT_TRUE(testing_support::waitUntil([&] { return !sozluk()->isLoading(); }, 15000));

        GrammarRichTextModel sentence;
        sentence.setTokens(cumle());
        sentence.activate(u"token:1"_s);
        QQuickItem *meaning = run->waitForItem(u"wordMeaningText"_s);
        ASSERT_NE(meaning, nullptr);
        EXPECT_EQ(meaning->property("effectiveHorizontalAlignment").toInt(), int(rtl ? Qt::AlignRight : Qt::AlignLeft));
        closeTopPopup();

        run->state().navigator()->pushNamedAndRemoveUntil(u"/sozluk"_s);
        ASSERT_TRUE(run->waitForPage(u"dictionaryScreen"_s));
        QQuickItem *field = item(u"dictionarySearchField"_s);
        run->click(field);
        for (const char harf : {'h', 'a'})
            QTest::keyClick(run->window(), harf);
        QQuickItem *clear = item(u"dictionaryClear"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return clear->isVisible(); }));
        const qreal middle = ui_test::sceneRect(field).center().x();
        EXPECT_EQ(ui_test::sceneRect(item(u"dictionarySearchIcon"_s)).center().x() > middle, rtl);
        EXPECT_EQ(ui_test::sceneRect(clear).center().x() < middle, rtl);
        if (rtl)
            run->screenshot(ui_test::shotPath(u"dictionary_search_ar"_s));

        run->state().navigator()->pushNamedAndRemoveUntil(u"/almanca_harflerle_pratik"_s);
        QQuickItem *a = run->waitForItem(u"harf_A"_s, 10000);
        QQuickItem *b = run->waitForItem(u"harf_B"_s, 10000);
        ASSERT_TRUE(a && b);
        QTest::qWait(200);
        EXPECT_LT(ui_test::sceneRect(a).center().x(), ui_test::sceneRect(b).center().x()) << "A before B, on the left";
        if (rtl)
            run->screenshot(ui_test::shotPath(u"alphabet_ar"_s));
        run->state().navigator()->pushNamedAndRemoveUntil(u"/homepage"_s);
        ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    }
    setLook(u"tr"_s, false);
    EXPECT_TRUE(testing_support::waitUntil([&] { return !sozluk()->isLoading(); }, 15000));
}
