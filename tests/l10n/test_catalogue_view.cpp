// An open view reads its texts through L10n and follows a change of the
// interface language without being built again.
#include "l10n/app_localizations_lookup.h"
#include "l10n/catalogue.h"
#include "support/test_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A plain text that differs between Turkish and German, when the catalogue has one.
QString plainKeyDifferingBetweenTurkishAndGerman()
{
    // Without a setLocale() call the view below shows Turkish, so tr is the text before the change
    // and de the text after it.
    const auto tr = lookupAppLocalizations(u"tr");
    const auto de = lookupAppLocalizations(u"de");
    // The first differing key in list order wins, so the choice depends only on the catalogue
    // data.
    for (const QString &key : AppLocalizations::plainTextKeys()) {
        if (tr->text(key) != de->text(key))
            return key;
    }
    // With no such key the test binds an empty string literal and skips both checks of the plain
    // property.
    return {};
}

// Builds an object from inline QML and hands it to the caller. If the QML is faulty, create()
// gives null and the non-fatal check prints the reason, so each caller asserts on the result
// before reading properties.
std::unique_ptr<QObject> createView(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    // The URL serves as the base address and the name in error messages; the source itself comes
    // from qml.
    component.setData(qml, QUrl(u"qrc:/test/View.qml"_s));
    std::unique_ptr<QObject> view(component.create());
    EXPECT_TRUE(view) << component.errorString().toStdString();
    return view;
}

TEST(CatalogueView, SwitchingTheLanguageChangesTheTextsOfAnOpenView)
{
    // Set up before the view is built, so the check at the end covers its creation and both
    // language changes.
    testing_support::LogCapture log;
    const QString plainKey = plainKeyDifferingBetweenTurkishAndGerman();
    const QByteArray plainBinding = plainKey.isEmpty()
        ? QByteArray("\"\"")
        : QByteArray("L10n.t.") + plainKey.toLatin1();

    // Declared before the engine and the view, so it is destroyed after them and their bindings do
    // not outlive it.
    Catalogue catalogue;
    QQmlEngine engine;
    catalogue.publish(engine);
    // The first four texts are bindings on L10n.t and follow a change. The property kept is
    // assigned once on completion, so it holds on to the Turkish object, and keptText is evaluated
    // again at that moment.
    const auto view = createView(engine, "import QtQml\nimport Quillavar\nQtObject {\n"
                                         "  property string language: L10n.t.localeName\n"
                                         "  property string count: L10n.t.wordsFound(3)\n"
                                         "  property string words: L10n.t.settingsSummaryWords(2)\n"
                                         "  property string plain: " + plainBinding + "\n"
                                         "  property AppLocalizations kept\n"
                                         "  Component.onCompleted: kept = L10n.t\n"
                                         "  property string keptText: kept ? kept.wordsFound(5) : \"\"\n"
                                         "}\n");
    ASSERT_TRUE(view);

    EXPECT_EQ(view->property("language").toString(), u"tr");
    EXPECT_EQ(view->property("count").toString(), u"3 kelime bulundu");
    EXPECT_EQ(view->property("words").toString(), u"2 kelime");
    EXPECT_EQ(view->property("keptText").toString(), u"5 kelime bulundu");
    const auto tr = lookupAppLocalizations(u"tr");
    if (!plainKey.isEmpty()) {
        EXPECT_EQ(view->property("plain").toString(), tr->text(plainKey));
    }

    // A regional name resolves to its language: de_AT gives the catalogue whose localeName is de.
    catalogue.setLocale(u"de_AT");
    EXPECT_EQ(view->property("language").toString(), u"de");
    EXPECT_EQ(view->property("count").toString(), u"3 Wörter gefunden");
    EXPECT_EQ(view->property("words").toString(), u"2 Wörter");
    const auto de = lookupAppLocalizations(u"de");
    if (!plainKey.isEmpty()) {
        EXPECT_EQ(view->property("plain").toString(), de->text(plainKey));
    }
    // A view that kept the earlier catalogue (a sheet opened before the change) keeps its language.
    EXPECT_EQ(view->property("keptText").toString(), u"5 kelime bulundu");

    // A second change also reaches the open view; 2 takes the Ukrainian few form.
    catalogue.setLocale(u"uk");
    EXPECT_EQ(view->property("words").toString(), u"2 слова");

    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(CatalogueView, AViewWithoutACatalogueShowsItsOwnTexts)
{
    // L10n.t is falsy here, so the conditional in the view must pick its literal instead of
    // calling wordsFound().
    QQmlEngine engine; // nothing published
    const auto view = createView(engine, "import QtQml\nimport Quillavar\nQtObject {\n"
                                         "  property string title: L10n.t ? L10n.t.wordsFound(1) : \"Başla\"\n"
                                         "}\n");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->property("title").toString(), u"Başla");
}

} // namespace
