// Checks run over every key of the generated catalogue, so they cover texts
// added later without change.
#include "l10n/app_localizations_lookup.h"
#include "l10n/catalogue.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QRegularExpression kPlaceholderLike(u"\\{[A-Za-z_][A-Za-z0-9_]*\\}"_s);

QMetaMethod invokableNamed(const QMetaObject *meta, const QString &name)
{
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Method && QString::fromLatin1(m.name()) == name)
            return m;
    }
    return {};
}

// A distinct marker per parameter: whole numbers that pick a form holding the
// count in every language, texts that cannot occur in a translation.
struct Call
{
    QString script;
    QStringList markers;
};

Call markedCall(const QMetaMethod &method)
{
    Call call;
    QStringList args;
    for (int i = 0; i < method.parameterCount(); ++i) {
        if (method.parameterMetaType(i).id() == QMetaType::LongLong) {
            const QString number = QString::number(7305 + 11 * i);
            args << number;
            call.markers << number;
        } else {
            const QString marker = u"⟦p%1⟧"_s.arg(i);
            args << u"'"_s + marker + u"'"_s;
            call.markers << marker;
        }
    }
    call.script = u"t.%1(%2)"_s.arg(QString::fromLatin1(method.name()), args.join(u", "_s));
    return call;
}

TEST(CatalogueTables, EveryPlainTextIsPresentInEveryLanguage)
{
    const QStringList keys = AppLocalizations::plainTextKeys();
    for (const QString &language : l10n::supportedLocales()) {
        const auto catalogue = lookupAppLocalizations(language);
        for (const QString &key : keys) {
            const std::optional<QString> text = catalogue->text(key);
            ASSERT_TRUE(text.has_value()) << key.toStdString();
            EXPECT_FALSE(text->trimmed().isEmpty()) << language.toStdString() << " " << key.toStdString();
            EXPECT_FALSE(text->contains(kPlaceholderLike)) << language.toStdString() << " " << key.toStdString();
        }
    }
}

// The values a language's text shows, read through the object views use.
QSet<QString> shownMarkers(Catalogue &catalogue, QJSEngine &js, const QString &language, const QString &key,
                           QString *text)
{
    catalogue.setLocale(language);
    QmlAppLocalizations *texts = catalogue.t();
    QJSEngine::setObjectOwnership(texts, QJSEngine::CppOwnership);
    js.globalObject().setProperty(u"t"_s, js.newQObject(texts));
    const Call call = markedCall(invokableNamed(texts->metaObject(), key));
    const QJSValue result = js.evaluate(call.script);
    *text = result.isError() ? QString() : result.toString();
    QSet<QString> shown;
    for (const QString &marker : call.markers) {
        if (text->contains(marker))
            shown.insert(marker);
    }
    return shown;
}

TEST(CatalogueTables, EveryFormattingOperationShowsTheSameValuesInEveryLanguage)
{
    Catalogue catalogue;
    QJSEngine js;
    const QStringList keys = AppLocalizations::formatKeys();
    ASSERT_FALSE(keys.isEmpty());
    for (const QString &key : keys) {
        ASSERT_TRUE(invokableNamed(&QmlAppLocalizations::staticMetaObject, key).isValid()) << key.toStdString();
        QString english;
        const QSet<QString> reference = shownMarkers(catalogue, js, u"en"_s, key, &english);
        EXPECT_FALSE(english.trimmed().isEmpty()) << key.toStdString();
        for (const QString &language : l10n::supportedLocales()) {
            QString text;
            const QSet<QString> shown = shownMarkers(catalogue, js, language, key, &text);
            EXPECT_FALSE(text.trimmed().isEmpty()) << language.toStdString() << " " << key.toStdString();
            EXPECT_EQ(shown, reference) << language.toStdString() << " " << key.toStdString() << ": "
                                        << text.toStdString();
        }
    }
}

// The generated classes give exactly the texts of the data files.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString render(const QString &pattern, const QHash<QString, QString> &values)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if ((c == u'{' || c == u'}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == u'{') {
            const qsizetype end = pattern.indexOf(u'}', i);
            out += values.value(pattern.mid(i + 1, end - i - 1));
            i = end;
        } else {
            out += c;
        }
    }
    return out;
}

TEST(CatalogueTables, GeneratedTextsEqualTheDataFiles)
{
    const QDir data(testing_support::sourceDir() + u"/src/l10n/data"_s);
    ASSERT_TRUE(data.exists());
    int checked = 0;
    for (const QString &file : data.entryList({u"*.json"_s}, QDir::Files)) {
        const QJsonObject entries = readJson(data.filePath(file));
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            for (const QString &language : l10n::supportedLocales()) {
                EXPECT_EQ(lookupAppLocalizations(language)->text(it.key()), it.value()[language].toString())
                    << file.toStdString() << " " << it.key().toStdString() << " " << language.toStdString();
                ++checked;
            }
        }
    }

    Catalogue catalogue;
    QJSEngine js;
    const QDir formats(data.filePath(u"formats"_s));
    for (const QString &file : formats.entryList({u"*.json"_s}, QDir::Files)) {
        const QJsonObject entries = readJson(formats.filePath(file));
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const QJsonObject op = it.value().toObject();
            if (op.contains(u"plural"_s))
                continue; // the plural operations have tables of their own
            for (const QString &language : l10n::supportedLocales()) {
                catalogue.setLocale(language);
                QJSEngine::setObjectOwnership(catalogue.t(), QJSEngine::CppOwnership);
                js.globalObject().setProperty(u"t"_s, js.newQObject(catalogue.t()));
                const Call call = markedCall(invokableNamed(catalogue.t()->metaObject(), it.key()));
                QHash<QString, QString> values;
                const QMetaMethod method = invokableNamed(catalogue.t()->metaObject(), it.key());
                for (int i = 0; i < method.parameterCount(); ++i)
                    values.insert(QString::fromLatin1(method.parameterNames().at(i)), call.markers.at(i));
                EXPECT_EQ(js.evaluate(call.script).toString(), render(op[language].toString(), values))
                    << file.toStdString() << " " << it.key().toStdString() << " " << language.toStdString();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace

// The learner's pairs, words and translations come in the content language the learner chose,
// which is not Turkish for every interface language: a text of another interface language names
// Turkish only where it is about Turkish itself (the interface languages, the dictionaries' sources).
TEST(CatalogueTables, TextsOfOtherLanguagesNameTurkishOnlyWhereTheyAreAboutIt)
{
    const struct
    {
        const char *language;
        const char *turkish;
    } names[] = {
        {"en", "\\bTurkish\\b"}, {"de", "Türkisch"}, {"ru", "турецк"}, {"uk", "турецьк"},
        {"ar", "التركي(ة)?(\\s|$|–|\\.)"}, {"pl", "\\bturec"}, {"ro", "\\bturc(ă|a)?\\b"},
    };
    const QSet<QString> aboutTurkish{u"licensesFreedictBody"_s, u"onbBody2"_s};
    for (const auto &n : names) {
        const auto catalogue = lookupAppLocalizations(QString::fromLatin1(n.language));
        const QRegularExpression turkish(QString::fromUtf8(n.turkish),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        for (const QString &key : AppLocalizations::plainTextKeys()) {
            if (aboutTurkish.contains(key))
                continue;
            EXPECT_FALSE(catalogue->text(key).value_or(QString()).contains(turkish))
                << n.language << " " << key.toStdString() << ": " << catalogue->text(key).value_or(QString()).toStdString();
        }
    }
}

// After an Arabic letter, digits take the Arabic number's direction, so a range such as "0-20" or
// "3–30" is drawn backwards ("20-0") unless it is isolated as left-to-right (U+2066 … U+2069).
TEST(CatalogueTables, ArabicTextsIsolateTheirNumberRanges)
{
    const auto catalogue = lookupAppLocalizations(u"ar"_s);
    const QRegularExpression range(u"\\d+\\s*[-–]\\s*\\w+"_s, QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &key : AppLocalizations::plainTextKeys()) {
        const QString text = catalogue->text(key).value_or(QString());
        if (!std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.direction() == QChar::DirAL; }))
            continue;
        for (auto it = range.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype open = text.lastIndexOf(QChar(0x2066), m.capturedStart());
            const qsizetype close = open < 0 ? -1 : text.indexOf(QChar(0x2069), open);
            EXPECT_TRUE(open >= 0 && close >= m.capturedEnd())
                << key.toStdString() << ": " << m.captured().toStdString() << " in " << text.toStdString();
        }
    }
}

// Arabic writes its own comma between Arabic words, and the exam's name as the exam writes it
// ("Goethe B1"): a learner meets one spelling wherever the name stands.
TEST(CatalogueTables, ArabicTextsWriteTheirCommaAndTheExamsName)
{
    const auto catalogue = lookupAppLocalizations(u"ar"_s);
    const QRegularExpression latinVirgul(u"\\p{Arabic}\\s*,"_s, QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression goethe(u"جوت|غوت|جوث"_s);
    int goetheAdi = 0;
    for (const QString &key : AppLocalizations::plainTextKeys()) {
        const QString text = catalogue->text(key).value_or(QString());
        EXPECT_FALSE(text.contains(latinVirgul)) << key.toStdString() << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(goethe)) << key.toStdString() << ": " << text.toStdString();
        goetheAdi += text.contains(u"Goethe"_s) ? 1 : 0;
    }
    EXPECT_GE(goetheAdi, 3) << "the exam is named in several texts";
}

// A row names the screen it opens as the screen's own title does, and one action has one name:
// a learner looks for the words of the row they tapped.
TEST(CatalogueTables, RowsNameTheScreenTheyOpenAsItsTitleDoes)
{
    const struct
    {
        const char *row;
        const char *title;
    } pairs[] = {
        // home rows and the app bar of the screen each opens
        {"cardNumbers", "sayiOgrenmeTitle"},
        {"cardWordWriting", "modKelimeYazma"},
        {"cardWordMatching", "modKelimeEslestirme"},
        {"cardSentences", "cumleOlusturmaTitle"},
        {"cardArticle", "modArtikelCalisma"},
        {"cardMgHub", "modMiniGramer"},
        {"katOyun", "sectionGames"},
        // the hub's card and the adjective drill's title
        {"cardMg2", "mgSifatBaslik"},
        // one skip of the guided tour and of a question, whichever screen shows it
        {"onbSkip", "tutorialSkip"},
        {"onbSkip", "skipQuestion"},
    };
    for (const QString &language : l10n::supportedLocales()) {
        const auto catalogue = lookupAppLocalizations(language);
        for (const auto &p : pairs) {
            const std::optional<QString> row = catalogue->text(QString::fromLatin1(p.row));
            const std::optional<QString> title = catalogue->text(QString::fromLatin1(p.title));
            ASSERT_TRUE(row && title) << p.row << " " << p.title;
            EXPECT_EQ(*row, *title) << language.toStdString() << " " << p.row << " / " << p.title;
        }
    }
}

// The sentence elements' internal codes (sb, fi, ax, oa, da, mo) are no words of any language.
TEST(CatalogueTables, TextsShowNoSentenceElementCodes)
{
    const QRegularExpression codes(u"\\(\\s*(sb|fi|ax|oa|da|mo)(\\s*\\+\\s*(sb|fi|ax|oa|da|mo))*\\s*\\)"
                                   u"|\\b(sb|fi|ax|oa|da|mo)\\s*\\+\\s*(sb|fi|ax|oa|da|mo)\\b"_s);
    for (const QString &language : l10n::supportedLocales()) {
        const auto catalogue = lookupAppLocalizations(language);
        for (const QString &key : AppLocalizations::plainTextKeys()) {
            const QString text = catalogue->text(key).value_or(QString());
            EXPECT_FALSE(text.contains(codes)) << language.toStdString() << " " << key.toStdString() << ": "
                                               << text.toStdString();
        }
    }
}

// German terms (Präsens, Akkusativ) stay German in every language, but a phrase of the interface
// is translated: a Turkish text of several words that equals the German one, where English says it
// otherwise, is an untranslated German text (a page title that asks in German).
TEST(CatalogueTables, TurkishPhrasesAreNotLeftInGerman)
{
    const auto tr = lookupAppLocalizations(u"tr"_s);
    const auto de = lookupAppLocalizations(u"de"_s);
    const auto en = lookupAppLocalizations(u"en"_s);
    for (const QString &key : AppLocalizations::plainTextKeys()) {
        const QString german = de->text(key).value_or(QString());
        if (!german.trimmed().contains(u' ') || en->text(key) == german)
            continue;
        EXPECT_NE(tr->text(key).value_or(QString()), german) << key.toStdString() << ": " << german.toStdString();
    }
}
