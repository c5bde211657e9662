/*
 * Checks how legal page addresses are built, opened and reported when opening fails. The plain
 * tests drive a LegalLinks directly, with an opener that records each URL instead of starting a
 * browser, and read the outcome from that record, the messenger and the captured log. The fixture
 * tests at the end click the links in the real root window and put the same kind of opener on the
 * engine's singleton. In both, the opener's return value decides between silence and an error
 * message, so a test sets it before the link is opened.
 */
#include "core/services/messenger.h"
#include "root_view_fixture.h"
#include "shared/presentation/widgets/legal_links/legal_links.h"

#include <stdexcept>

namespace {

/** A LegalLinks whose opener records the addresses and answers as told. */
struct RecordingLinks
{
    RecordingLinks()
    {
        links.setBaseUrl(QUrl(QStringLiteral("https://quillavar.example")));
        links.setMessenger(&messenger);
        // The language is handed over as a callback, not a value, so a test can change the field
        // between two calls of open() and get the new language in the next address.
        links.setLanguageSource([this] { return language; });
        links.setOpener([this](const QUrl &url) {
            // Recorded before the failure hook runs, so an opener that throws still leaves its URL
            // in the list.
            opened << url;
            if (failure)
                failure();
            return accept;
        });
    }

    // Declared before links and therefore destroyed after it, which keeps the pointer given to
    // setMessenger() valid for the whole life of links.
    Messenger messenger;
    LegalLinks links;
    QString language = QStringLiteral("tr");
    bool accept = true;
    // Empty by default. The opener tests it first, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> failure;
    QList<QUrl> opened;
};

} // namespace

TEST(LegalLinks, AddressIsBaseLanguageAndSlug)
{
    const struct
    {
        const char *base;
        const char *language;
        const char *slug;
        const char *expected; // empty: refused
    } cases[] = {
        {"https://quillavar.app", "tr", "datenschutz", "https://quillavar.app/tr/datenschutz"},
        {"https://quillavar.app/", "de", "agb", "https://quillavar.app/de/agb"},
        {"https://example.org/site//", "uk", "cookie-policy", "https://example.org/site/uk/cookie-policy"},
        {"https://example.org/site?x=1#top", "ar", "impressum", "https://example.org/site/ar/impressum"},
        {"https://quillavar.app", "tr", "../admin", ""},
        {"https://quillavar.app", "tr", "agb?next=evil", ""},
        {"https://quillavar.app", "tr", "a/b", ""},
        {"https://quillavar.app", "", "agb", ""},
        {"https://quillavar.app", "tr", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.base) + " " + c.language + " " + c.slug);
        const QUrl url = LegalLinks::address(QUrl(QString::fromLatin1(c.base)), QString::fromLatin1(c.language),
                                             QString::fromLatin1(c.slug));
        // An expected string whose first character is the terminator marks a refused case, so
        // validity is checked there instead of text.
        if (*c.expected)
            EXPECT_EQ(url.toString().toStdString(), c.expected);
        else
            EXPECT_FALSE(url.isValid()) << url.toString().toStdString();
    }
}

TEST(LegalLinks, OpensThePageOfEachInterfaceLanguage)
{
    RecordingLinks r;
    const QStringList languages{QStringLiteral("tr"), QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("ar"),
                                QStringLiteral("ru"), QStringLiteral("pl"), QStringLiteral("uk"), QStringLiteral("ro")};
    for (const QString &language : languages) {
        r.language = language;
        r.links.open(QStringLiteral("datenschutz"));
        r.links.open(QStringLiteral("agb"));
    }
    QStringList opened;
    for (const QUrl &url : r.opened)
        opened << url.toString();
    QStringList expected;
    // Built in the order of the calls above, privacy page then terms for each language, so the
    // comparison of the 16 addresses also covers their order.
    for (const QString &language : languages) {
        expected << QStringLiteral("https://quillavar.example/%1/datenschutz").arg(language)
                 << QStringLiteral("https://quillavar.example/%1/agb").arg(language);
    }
    EXPECT_EQ(opened, expected);
    EXPECT_FALSE(r.messenger.isVisible());
}

TEST(LegalLinks, DeprecatedLanguageSubtagIsMapped)
{
    RecordingLinks r;
    // Upper case on purpose: the subtag has to be matched regardless of case and come out as "ro"
    // in the path.
    r.language = QStringLiteral("MO");
    r.links.open(QStringLiteral("agb"));
    ASSERT_EQ(r.opened.size(), 1);
    EXPECT_EQ(r.opened.first().toString(), QStringLiteral("https://quillavar.example/ro/agb"));
}

// A false return and an exception end alike for the user, with one error message, but the log
// differs: a refusal names the address, an exception gives its what() text.
TEST(LegalLinks, RefusalAndFailureShowTheErrorAndAreLogged)
{
    const struct
    {
        const char *name;
        bool accept;
        std::function<void()> failure;
        QString errorText;
        QString shown;
        QString logged;
    } cases[] = {
        {"refused, default text", false, {}, QString(), QStringLiteral("Bağlantı açılamadı."),
         QStringLiteral("LegalLinks.open hatası: could not open https://quillavar.example/tr/agb")},
        {"refused, catalogue text", false, {}, QStringLiteral("Couldn't open the link."),
         QStringLiteral("Couldn't open the link."), QStringLiteral("LegalLinks.open hatası: ")},
        {"opener throws", true, [] { throw std::runtime_error("no browser"); }, QString(),
         QStringLiteral("Bağlantı açılamadı."), QStringLiteral("LegalLinks.open hatası: no browser")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        RecordingLinks r;
        r.accept = c.accept;
        r.failure = c.failure;
        // An empty errorText selects the built-in Turkish message; any other text is shown as
        // given.
        r.links.open(QStringLiteral("agb"), c.errorText);
        // One attempt in every case, the throwing one included: a failure is not retried.
        EXPECT_EQ(r.opened.size(), 1);
        EXPECT_TRUE(r.messenger.isVisible());
        EXPECT_EQ(r.messenger.kind(), Messenger::Error);
        EXPECT_EQ(r.messenger.text(), c.shown);
        EXPECT_TRUE(log.contains(c.logged)) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
}

TEST(LegalLinks, AnUnsafePageNameIsNeverOpened)
{
    testing_support::LogCapture log;
    RecordingLinks r;
    r.links.open(QStringLiteral("../../account/delete"));
    // The page name is refused before the opener is reached, yet the user still sees the default
    // error.
    EXPECT_TRUE(r.opened.isEmpty());
    EXPECT_EQ(r.messenger.text(), QStringLiteral("Bağlantı açılamadı."));
}

TEST(LegalLinks, BaseAddressComesFromTheSetting)
{
    // Surrounding spaces are trimmed, and http with a port is accepted. An unset or empty value,
    // another scheme, a missing host or plain text falls back to the default address.
    const struct
    {
        const char *value; // nullptr: unset
        const char *expected;
    } cases[] = {
        {nullptr, "https://quillavar.app"},
        {"", "https://quillavar.app"},
        {" https://www.example.org/legal ", "https://www.example.org/legal"},
        {"http://localhost:8080", "http://localhost:8080"},
        {"file:///etc", "https://quillavar.app"},
        {"javascript:alert(1)", "https://quillavar.app"},
        {"https://", "https://quillavar.app"},
        {"not a url", "https://quillavar.app"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        testing_support::ScopedEnv env(LegalLinks::baseUrlSetting, c.value);
        EXPECT_EQ(LegalLinks::configuredBaseUrl().toString().toStdString(), c.expected);
        // A new object without setBaseUrl() has to report the same address as the static lookup.
        EXPECT_EQ(LegalLinks().baseUrl(), LegalLinks::configuredBaseUrl());
    }
}

namespace {

class LegalLinksRowTest : public RootViewFixture
{
protected:
    // Returns void because the ASSERT macros leave the function with a plain return.
    void startWithRecorder()
    {
        startRoot();
        // The engine hands out the instance that the QML links use, so the base and opener set
        // here take effect on real clicks.
        links = engine->singletonInstance<LegalLinks *>(qmlTypeId("Quillavar", 1, 0, "LegalLinks"));
        ASSERT_NE(links, nullptr);
        links->setBaseUrl(QUrl(QStringLiteral("https://quillavar.example")));
        links->setOpener([this](const QUrl &url) {
            opened << url.toString();
            return accept;
        });
    }

    LegalLinks *links = nullptr;
    QStringList opened;
    bool accept = true;
};

} // namespace

TEST_F(LegalLinksRowTest, LinksOpenThePagesOfTheInterfaceLanguage)
{
    startWithRecorder();
    QQuickItem *privacy = find(QStringLiteral("legalPrivacyLink"));
    QQuickItem *terms = find(QStringLiteral("legalTermsLink"));
    ASSERT_TRUE(privacy && terms);
    EXPECT_EQ(privacy->property("text").toString(), QStringLiteral("Gizlilik Politikası"));
    EXPECT_EQ(terms->property("text").toString(), QStringLiteral("Kullanım Koşulları"));
    EXPECT_LT(privacy->x(), terms->x());

    // Clicked before the language changes and the other link after it, so the recorded list holds
    // one "tr" and one "de" address.
    click(privacy);
    testing_support::await(app->localeProvider()->setLocale(AppLocale{QStringLiteral("de"), {}}));
    // The texts follow the interface language.
    EXPECT_TRUE(testing_support::waitUntil([&] { return privacy->property("text").toString() == QStringLiteral("Datenschutzerklärung"); }));
    EXPECT_EQ(terms->property("text").toString(), QStringLiteral("Nutzungsbedingungen"));
    click(terms);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("https://quillavar.example/tr/datenschutz"),
                                   QStringLiteral("https://quillavar.example/de/agb")}));
    EXPECT_FALSE(app->messenger()->isVisible());
}

TEST_F(LegalLinksRowTest, RefusedLinkShowsTheErrorSnackBar)
{
    startWithRecorder();
    // Can be set after the opener is installed, since the lambda captures the fixture and reads
    // the field at click time.
    accept = false;
    // The message comes from the catalogue, in the interface language.
    testing_support::await(app->localeProvider()->setLocale(AppLocale{QStringLiteral("de"), {}}));
    QQuickItem *row = find(QStringLiteral("legalLinksRow"));
    ASSERT_NE(row, nullptr);
    click(find(QStringLiteral("legalTermsLink")));
    // The opener was asked once and refused, so the error checked below comes from that refusal
    // and not from a rejected address.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(app->messenger()->kind(), Messenger::Error);
    QQuickItem *text = find(QStringLiteral("snackBarText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Der Link konnte nicht geöffnet werden."));
}
