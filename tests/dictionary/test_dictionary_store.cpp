// The dictionary without a backend: the sync decision, the data lines, key splitting, search
// order and limits, look-ups and their cache, the markdown of translations; the encrypted box;
// and whole loads against a content network of temporary files, with the mends: a download
// that breaks off keeps the previous dictionary, a damaged or foreign box file (or an unreadable
// key) is replaced by a new download, and nothing of it throws out of the state holder.

#include "support/test_support.h"

#include "core/utils/gzip.h"
#include "shared/data/repositories/dictionary_repository.h"
#include "shared/data/services/markdown_tooltip_parser.h"
#include "shared/providers/dictionary_provider.h"
#include "shared/data/repositories/media_access_exception.h"
#include "platform/box/encrypted_box.h"
#include "platform/http/http_client.h"
#include "platform/prefs/preference_store.h"
#include "platform/secure_store/secure_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using Action = DictionaryService::SyncDecision::Action;

namespace {

// Text that does not parse, or whose top level is not an object, comes back as an empty object and
// not as a failure. A typo in a table row would therefore act like a manifest without version and
// languages.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

/** A content network of files in a temporary folder, with the stores of one installation. */
struct Installation
{
    // The folders are declared before the stores and the service, so they are destroyed, and their
    // files deleted, after them.
    QTemporaryDir cdn;
    QTemporaryDir home;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SecureStore> secure;
    // Holds raw pointers to prefs and secure. It is declared after both, so it is also destroyed
    // before them.
    std::unique_ptr<DictionaryService> service;
    // The path is noted before refuseLinks is looked at, so refused requests are listed too.
    // restart() does not empty the list; a test that counts requests clears it first.
    QStringList fetched;  ///< paths asked for a signed link
    // While true, each request for a link ends in a MediaAccessException, as for a user who is not
    // signed in. restart() leaves the flag as it is.
    bool refuseLinks = false;

    // The first start takes the same path as every later one, so both have the same wiring.
    Installation() { restart(); }

    /** A new start of the application on the same disk. */
    void restart()
    {
        // The old service goes first, because it still points to the stores that the next two
        // lines replace.
        service.reset();
        // Both stores are built anew over the same files in home. What a test reads after a
        // restart has to come from disk, not from objects left in memory.
        prefs = std::make_unique<PreferenceStore>(home.filePath(u"preferences.json"_s));
        secure = std::make_unique<SecureStore>(home.filePath(u"secure.json"_s), SecureStore::Backend::File);
        DictionaryService::Dependencies deps;
        // The lambda is a coroutine that captures this, so the Installation has to stay at its
        // address while its service lives. The path is taken by value and is kept in the
        // coroutine's frame.
        deps.signedUrl = [this](QString path) -> QCoro::Task<QString> {
            fetched.append(path);
            // Thrown inside the coroutine, the exception is kept in the task and reaches the
            // caller at its co_await.
            if (refuseLinks)
                throw MediaAccessException(u"not_authenticated"_s, u"no user"_s);
            // A file link with a query behind it has the shape of a signed link, while the path
            // still names a file in the cdn folder.
            co_return QUrl::fromLocalFile(cdn.path() + path).toString() + u"?expires=1&sig=x"_s;
        };
        // The service's own fetch reads the links, so its handling of missing files is covered as
        // well.
        deps.get = &DictionaryService::fetch;
        deps.prefs = prefs.get();
        deps.secureStore = secure.get();
        // The data folder lies under home and so outlives restart(), like the two stores.
        deps.folder = home.filePath(u"data"_s);
        service = std::make_unique<DictionaryService>(std::move(deps));
    }

    // The path must begin with a slash, since it is appended to the folder's path as it is.
    // Missing folders are made, and an existing file is overwritten. If the file can't be opened,
    // ASSERT_TRUE leaves only this method; the calling test runs on with a recorded failure.
    void put(const QString &path, const QByteArray &bytes)
    {
        const QString file = cdn.path() + path;
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    /** Publishes \a lines for \a lang under version \a version. */
    void publish(const QString &version, const QString &lang, const QStringList &lines)
    {
        // Each call writes a manifest that names just this one language and replaces the manifest
        // before it. The empty language object names no file, so the service falls back to
        // sozluk_<lang>.jsonl.gz, the name written below.
        put(u"/premium/SozlukData/manifest.json"_s,
            QJsonDocument(QJsonObject{{u"version"_s, version},
                                      {u"languages"_s, QJsonObject{{lang, QJsonObject{}}}}})
                .toJson());
        put(u"/premium/SozlukData/sozluk_"_s + lang + u".jsonl.gz"_s, gzip::compress(lines.join(u'\n').toUtf8()));
    }

    // A key that was never written reads as an empty string, so the two can't be told apart here.
    QString stored(const char *key) const { return prefs->getString(QString::fromLatin1(key)).value_or(QString()); }
};

// In the raw string the \n of the first entry stays a JSON escape: the value gets a line break,
// but the entry remains one line of the data file.
const QStringList kV1{uR"({"k":"haus-noun","v":"**ev**\n_das Haus_"})"_s, uR"({"k":"hand-noun","v":"el"})"_s,
                      uR"({"k":"gehen-verb","v":"gitmek"})"_s};
// Only haus is in both versions, with another value, while hand and gehen are gone. Looking up
// hand shows whether old entries were replaced or merely merged, and looking up haus shows which
// version serves.
const QStringList kV2{uR"({"k":"haus-noun","v":"**bina**"})"_s, uR"({"k":"hafen-noun","v":"liman"})"_s};

} // namespace

// The rows follow the order of the decision. Without a manifest, the box decides between Offline
// and DownloadFailed. A manifest without a usable version or the language gives UsingLocal or
// NotFound, again by the box. Otherwise only a filled box with the same version and the same
// language avoids a download.
TEST(DictionarySync, DecidesFromTheManifestTheBoxAndTheStoredVersion)
{
    const auto none = std::optional<QJsonObject>();
    // Every row asks for "tr". The path stays empty unless the action is Download. It then takes
    // the manifest's "file" if there is one, as in tr-v3.gz, and sozluk_tr.jsonl.gz if not.
    const struct
    {
        const char *name;
        std::optional<QJsonObject> manifest;
        // An empty box outweighs matching version and language: with "2" and "tr" stored and
        // published, the row with the empty box still downloads.
        bool boxEmpty;
        const char *storedVersion;
        const char *storedLang;
        Action action;
        const char *path;
    } cases[] = {
        {"no manifest, data kept", none, false, "1", "tr", Action::Offline, ""},
        {"no manifest, nothing yet", none, true, "", "", Action::DownloadFailed, ""},
        {"no version", json(R"({"languages":{"tr":{}}})"), false, "1", "tr", Action::UsingLocal, ""},
        {"empty version, empty box", json(R"({"version":"","languages":{"tr":{}}})"), true, "", "", Action::NotFound, ""},
        {"language missing", json(R"({"version":"2","languages":{"en":{}}})"), false, "1", "en", Action::UsingLocal, ""},
        {"languages not an object", json(R"({"version":"2","languages":[1]})"), true, "", "", Action::NotFound, ""},
        {"current", json(R"({"version":"2","languages":{"tr":{}}})"), false, "2", "tr", Action::LocalCurrent, ""},
        {"numeric version is its text", json(R"({"version":2,"languages":{"tr":{}}})"), false, "2", "tr",
         Action::LocalCurrent, ""},
        {"current but the box is empty", json(R"({"version":"2","languages":{"tr":{}}})"), true, "2", "tr",
         Action::Download, "/premium/SozlukData/sozluk_tr.jsonl.gz"},
        {"new version", json(R"({"version":"3","languages":{"tr":{"file":"tr-v3.gz"}}})"), false, "2", "tr",
         Action::Download, "/premium/SozlukData/tr-v3.gz"},
        {"other language in the box", json(R"({"version":"2","languages":{"tr":{}}})"), false, "2", "en",
         Action::Download, "/premium/SozlukData/sozluk_tr.jsonl.gz"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = DictionaryService::decideSync(c.manifest, u"tr"_s, c.boxEmpty, QString::fromLatin1(c.storedVersion),
                                                     QString::fromLatin1(c.storedLang));
        EXPECT_EQ(d.action, c.action);
        EXPECT_EQ(d.path, QString::fromLatin1(c.path));
    }
    // A language entry of the wrong type is an error and not a missing language, so it throws
    // instead of giving NotFound. DictionaryProvider turns such an exception into its error
    // status, which the last test checks.
    EXPECT_THROW(DictionaryService::decideSync(json(R"({"version":"2","languages":{"tr":"x"}})"), u"tr"_s, true, {}, {}),
                 std::runtime_error);
}

// The first row has ten lines: five carry both k and v and count as parsed, the line without v and
// the four broken ones count as skipped. The list of errors is checked on its own and holds just
// two.
TEST(DictionarySync, ParsesLinesCountingWhatItSkips)
{
    const struct
    {
        const char *name;
        QByteArray text;
        // Counts lines, not distinct keys: the row that gives a-noun twice has 2 parsed lines but
        // a single entry, with the value of the later line.
        int parsed;
        int skipped;
        int errors;
        // Only the entries listed here are compared. An empty map leaves the row to its counts,
        // and further entries in the result go unnoticed.
        QMap<QString, QVariantMap> entries;
    } cases[] = {
        {"a line without v and four that are not JSON",
         "{\"k\":\"a-noun\"}\n{\nx\n[1]\n\"s\"\n{\"k\":\"b-noun\",\"v\":\"1\"}\n{\"k\":\"c-noun\",\"v\":\"2\"}\n"
         "{\"k\":\"d-noun\",\"v\":\"3\"}\n{\"k\":\"e-noun\",\"v\":\"4\"}\n{\"k\":\"f-noun\",\"v\":\"5\"}",
         5, 5, 2, {}},
        {"the later line wins, empty lines count nowhere", "{\"k\":\"a-noun\",\"v\":\"1\"}\n\n{\"k\":\"a-noun\",\"v\":\"2\"}\n",
         2, 0, 0, {{u"a-noun"_s, QVariantMap{{u"tr"_s, u"2"_s}}}}},
        {"lang given, numbers as text", "{\"k\":7,\"v\":8,\"lang\":\"en\"}", 1, 0, 0,
         {{u"7"_s, QVariantMap{{u"en"_s, u"8"_s}}}}},
        {"malformed UTF-8 is replaced", "{\"k\":\"x-noun\",\"v\":\"a\xff\"}", 1, 0, 0,
         {{u"x-noun"_s, QVariantMap{{u"tr"_s, u"a\uFFFD"_s}}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // "tr" is the language for lines that name none. A line with its own "lang" keeps that
        // one, so the third row files its value under "en".
        const auto r = DictionaryService::parseLines(c.text, u"tr"_s);
        EXPECT_EQ(r.parsed, c.parsed);
        EXPECT_EQ(r.skipped, c.skipped);
        EXPECT_EQ(r.errors.size(), c.errors);
        for (auto it = c.entries.cbegin(); it != c.entries.cend(); ++it)
            EXPECT_EQ(r.entries.value(it.key()).toMap(), it.value());
    }
}

// A key is split only where text stands on both sides of the last dash. "a-b-noun" gives "a-b" and
// "noun", while "abc-" and "-abc" stay whole, dash included, with an empty part of speech.
TEST(DictionarySync, SplitsKeysAtTheirLastDash)
{
    const struct
    {
        const char *key, *word, *pos;
    } cases[] = {{"haus-noun", "haus", "noun"}, {"a-b-noun", "a-b", "noun"}, {"abc-", "abc-", ""}, {"-abc", "-abc", ""},
                 {"abc", "abc", ""}};
    for (const auto &c : cases) {
        const auto [word, pos] = DictionaryService::splitKey(QString::fromLatin1(c.key));
        EXPECT_EQ(word, QString::fromLatin1(c.word)) << c.key;
        EXPECT_EQ(pos, QString::fromLatin1(c.pos)) << c.key;
    }
}

TEST(DictionaryMarkdown, TurnsMarkersIntoRuns)
{
    using S = TooltipRun::Style;
    // Markers don't nest: inside the bold run the single stars of "x *y* z" stay as text. A marker
    // without its partner stays as text too. Empty text still gives one empty plain run, and
    // "a\n\nb" gives five runs, with an empty plain one for the blank line between the breaks.
    const struct
    {
        const char *text;
        QList<TooltipRun> runs;
    } cases[] = {
        {"", {{u""_s, S::Plain}}},
        {"plain text", {{u"plain text"_s, S::Plain}}},
        {"**ev** yapı\n*home*", {{u"ev"_s, S::Bold}, {u" yapı"_s, S::Plain}, {u"\n"_s, S::LineBreak}, {u"home"_s, S::Italic}}},
        {"a_b_c", {{u"a"_s, S::Plain}, {u"b"_s, S::Italic}, {u"c"_s, S::Plain}}},
        {"**x *y* z**", {{u"x *y* z"_s, S::Bold}}},
        {"**open only", {{u"**open only"_s, S::Plain}}},
        {"a\n\nb", {{u"a"_s, S::Plain}, {u"\n"_s, S::LineBreak}, {u""_s, S::Plain}, {u"\n"_s, S::LineBreak}, {u"b"_s, S::Plain}}},
    };
    for (const auto &c : cases) {
        // The texts are read as UTF-8, because "yapı" has a letter that Latin-1 lacks.
        const QList<TooltipRun> runs = markdown_tooltip::parseMarkdownTooltip(QString::fromUtf8(c.text));
        // The sizes must agree before the loop indexes both lists, hence an assertion that ends
        // the test.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text << " run " << i;
            EXPECT_EQ(runs[i].style, c.runs[i].style) << c.text << " run " << i;
        }
    }
    // Text is escaped but the tags made from markers are not: the <b> typed between the stars
    // appears as &lt;b&gt; inside a real bold element.
    EXPECT_EQ(markdown_tooltip::markdownToHtml(u"**<b>** & _x_"_s), u"<b>&lt;b&gt;</b> &amp; <i>x</i>"_s);
}

TEST(EncryptedBox, SealsAndRefusesWhatItCannotAuthenticate)
{
    // The box takes 32-byte keys. The last row of the table below uses 16 bytes and gets BadKey.
    const QByteArray key(32, 'k');
    const EncryptedBox::Contents contents{{u"haus-noun"_s, QVariantMap{{u"tr"_s, u"ev, konut"_s}}}};
    const QByteArray sealed = EncryptedBox::seal(contents, key);
    // Texts long enough that random cipher bytes never spell them by chance (two letters
    // did, once in some hundred runs).
    EXPECT_FALSE(sealed.contains("haus-noun")) << "the file is not readable as text";
    EXPECT_FALSE(sealed.contains("ev, konut"));
    // Sealing and unsealing with the same key has to give back equal contents, nested language
    // maps included.
    EXPECT_EQ(EncryptedBox::unseal(sealed, key), contents);

    // XOR changes the byte whatever it was (writing a fixed value would not
    // change it when it already had that value).
    QByteArray flipped = sealed;
    flipped[flipped.size() - 1] = char(flipped.at(flipped.size() - 1) ^ 0x01);
    ASSERT_NE(flipped, sealed);
    // A wrong key of the right length can't be told from a damaged file, so both give Damaged.
    // BadKey is expected only for a key of the wrong length.
    const struct
    {
        const char *name;
        QByteArray file;
        QByteArray key;
        EncryptedBox::Error::Kind kind;
    } cases[] = {
        {"another key", sealed, QByteArray(32, 'x'), EncryptedBox::Error::Kind::Damaged},
        {"truncated", sealed.left(sealed.size() - 5), key, EncryptedBox::Error::Kind::Damaged},
        {"only the header", sealed.left(20), key, EncryptedBox::Error::Kind::Damaged},
        {"a flipped byte", flipped, key, EncryptedBox::Error::Kind::Damaged},
        {"not a box", QByteArray("{\"haus-noun\":{\"tr\":\"ev\"}}"), key, EncryptedBox::Error::Kind::Damaged},
        {"a short key", sealed, QByteArray(16, 'k'), EncryptedBox::Error::Kind::BadKey},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EncryptedBox::unseal(c.file, c.key);
            // Reached only if unseal accepted the file. An exception of another type isn't caught
            // here and fails the test through the framework.
            ADD_FAILURE() << "opened";
        } catch (const EncryptedBox::Error &e) {
            EXPECT_EQ(e.kind(), c.kind);
        }
    }
    // Truncated gzip data is refused as well (the download's first check).
    const QByteArray gz = gzip::compress(QByteArray(5000, 'a'));
    EXPECT_EQ(gzip::decompress(gz), QByteArray(5000, 'a'));
    // A stream cut in half gives no value at all, not the part that could still be read. This
    // keeps a broken download from passing as a shorter dictionary.
    EXPECT_FALSE(gzip::decompress(gz.left(gz.size() / 2)).has_value());
    EXPECT_FALSE(gzip::decompress("not gzip at all, long enough").has_value());
}

TEST(DictionaryService, LoadsSearchesAndLooksUpOffline)
{
    Installation app;
    QStringList lines;
    // Makes haus00 to haus59. The number fills both %1 places, and its two digits with a leading
    // zero make the alphabetical order the same as the numerical one.
    for (int i = 0; i < 60; ++i)
        lines.append(uR"({"k":"haus%1-noun","v":"w%1"})"_s.arg(i, 2, 10, QChar(u'0')));
    // The verb is listed before the noun, so finding the noun first shows that the results are
    // sorted and not left in file order. The hauch entry has a value for "en" only.
    lines += {uR"({"k":"haus-verb","v":"hausen"})"_s, uR"({"k":"haus-noun","v":"ev"})"_s,
              uR"({"k":"hausarzt-noun","v":"doktor"})"_s, uR"({"k":"hauch-noun","v":"x","lang":"en"})"_s,
              uR"({"k":"haut-det","v":"deri"})"_s};
    app.publish(u"1"_s, u"tr"_s, lines);
    // The capture has to exist before the load starts, or the lines logged during it would be
    // missed.
    testing_support::LogCapture log;
    QList<std::pair<QString, double>> steps;
    await(app.service->initialize(u"tr"_s, [&](const QString &s, double f) { steps.append({s, f}); }));
    // 60 numbered words and 5 further lines make 65. No key occurs twice, so the lines read and
    // the entries in the box agree.
    EXPECT_TRUE(log.contains(u"DICT-CDN: Tamamlandı. 65 kelime, box=65, v=1"_s));
    QStringList keys;
    for (const auto &[s, f] : steps)
        keys.append(s);
    // A status may carry an argument after a colon, here the language and the number of entries.
    // The fractions in steps are not compared here; that they only rise is checked through the
    // provider.
    EXPECT_EQ(keys, (QStringList{u"dictStatusHiveInit"_s, u"dictStatusHiveKey"_s, u"dictStatusOpeningBox"_s,
                                 u"dictStatusCheckSync"_s, u"dictStatusConnecting"_s, u"dictStatusDownloading:tr"_s,
                                 u"dictStatusDecrypting"_s, u"dictStatusSaving:65"_s, u"dictStatusCompleted"_s}));
    // Version and language are stored together, because the next sync compares both with the
    // manifest before it decides to download.
    EXPECT_EQ(app.stored(DictionaryService::kVersionKey), u"1"_s);
    EXPECT_EQ(app.stored(DictionaryService::kLangKey), u"tr"_s);

    // Exact matches first (noun before verb), then the prefix matches in word order, at most 50.
    const QList<DictionaryEntry> found = app.service->search(u"  Haus "_s, u"tr"_s);
    // The size is asserted because the lines below read up to index 49.
    ASSERT_EQ(found.size(), 50);
    EXPECT_EQ(found[0], (DictionaryEntry{u"haus"_s, u"noun"_s, u"ev"_s, true}));
    EXPECT_EQ(found[1], (DictionaryEntry{u"haus"_s, u"verb"_s, u"hausen"_s, true}));
    // isExact gets a check of its own, so this doesn't depend on whether comparing two entries
    // takes the flag into account.
    EXPECT_TRUE(found[1].isExact);
    EXPECT_EQ(found[2].word, u"haus00"_s);
    EXPECT_FALSE(found[2].isExact);
    // Two exact matches leave 48 of the 50 places for prefix matches, which are haus00 to haus47.
    // hausarzt would come after the numbered words and no longer fits.
    EXPECT_EQ(found[49].word, u"haus47"_s);
    EXPECT_TRUE(app.service->search(u"h"_s, u"tr"_s).isEmpty()) << "one letter finds nothing";
    const QList<DictionaryEntry> ha = app.service->search(u"hau"_s, u"tr"_s);
    // In word order hauch would stand before every haus word, so it can't be missing merely
    // because the limit of 50 cut it off.
    EXPECT_FALSE(std::any_of(ha.begin(), ha.end(), [](const DictionaryEntry &e) { return e.word == u"hauch"_s; }))
        << "a value without the language is no result";

    // Look-ups ignore the case of the word: "Haus" finds the key haus-noun.
    EXPECT_EQ(app.service->getTranslation(u"Haus"_s, u"noun"_s, u"tr"_s), u"ev"_s);
    // A word that has a value only in another language gives the same empty result as an unknown
    // word.
    EXPECT_EQ(app.service->getTranslation(u"hauch"_s, u"noun"_s, u"tr"_s), std::nullopt);
    EXPECT_EQ(app.service->getTranslation(u"nichts"_s, u"noun"_s, u"tr"_s), std::nullopt);
    EXPECT_EQ(app.service->getTranslationSpan(u"Haus"_s, u"noun"_s, u"tr"_s), u"ev"_s);
    // No line of this test's data has the word hand, so the look-up finds nothing.
    EXPECT_EQ(app.service->getTranslationSpan(u"Hand"_s, u"noun"_s, u"tr"_s), std::nullopt);

    // The box on disk is not readable as text.
    QFile box(app.service->boxPath());
    ASSERT_TRUE(box.open(QIODevice::ReadOnly));
    const QByteArray bytes = box.readAll();
    EXPECT_FALSE(bytes.contains("haus")) << bytes.left(80).toStdString();
    EXPECT_FALSE(bytes.contains("doktor"));
    // The key is 32 random bytes in base64url, 44 characters ending in "=".
    const QString keyText = await(app.secure->read(QString::fromLatin1(DictionaryService::kHiveKey))).value_or(QString());
    // Ten groups of three bytes give 40 characters. The two bytes left over give three more and
    // one "=", 44 in total.
    EXPECT_EQ(keyText.size(), 44);
    EXPECT_TRUE(keyText.endsWith(u'='));
}

// The sorted index finds exactly what a pass over the whole box finds, in the same order, for
// queries of every kind: a prefix of many words, a whole word with several parts of speech, a
// word that is a prefix of others, keys without a part of speech or with a dash in the word,
// letters beyond ASCII, values without the language or that are no map, capitals in keys.
TEST(DictionaryService, TheIndexFindsWhatAPassOverTheWholeBoxFinds)
{
    EncryptedBox::Contents box;
    const QStringList stems{u"haus"_s, u"hausarzt"_s, u"häuser"_s, u"hauch"_s, u"hand"_s, u"handy"_s, u"e-mail"_s,
                            u"über"_s, u"übung"_s, u"öl"_s, u"straße"_s, u"strand"_s, u"ab"_s, u"abend"_s};
    const QStringList parts{u"noun"_s, u"verb"_s, u"adj"_s};
    // Each stem gets 12 words, the bare stem and stem1 to stem11, with one, two or three parts of
    // speech in turn: 24 entries per stem. Words 4 and 9 have a value for "en" only, so 21 of the
    // 24 can be found in "tr".
    for (const QString &stem : stems)
        for (int i = 0; i < 12; ++i)
            for (const QString &pos : parts.mid(0, 1 + i % 3))
                box.insert((i == 0 ? stem : stem + QString::number(i)) + u'-' + pos,
                           QVariantMap{{i % 5 == 4 ? u"en"_s : u"tr"_s, stem + u' ' + pos}});
    // The odd cases: a key without a dash, a key ending in one, a capital letter in a key, a value
    // that is a plain string and no map, and an empty translation.
    box.insert(u"ohnewortart"_s, QVariantMap{{u"tr"_s, u"x"_s}});
    box.insert(u"endet-"_s, QVariantMap{{u"tr"_s, u"y"_s}});
    box.insert(u"Grosses-noun"_s, QVariantMap{{u"tr"_s, u"büyük"_s}});
    box.insert(u"hauskein-noun"_s, u"no map"_s);
    box.insert(u"hausleer-noun"_s, QVariantMap{{u"tr"_s, QString()}});
    // Built after the last insert, so the index and the box given to searchIn describe the same
    // entries.
    const std::shared_ptr<const DictionarySearchIndex> index = DictionaryService::buildSearchIndex(box);

    // Besides words that are found, the list has queries with spaces and capitals, a single
    // letter, an empty text and words without any match. Both ways of searching have to agree on
    // these too.
    QStringList queries{u"ha"_s, u"hau"_s, u"haus"_s, u" HAUS "_s, u"haus1"_s, u"häu"_s, u"e-"_s, u"e-mail"_s, u"üb"_s,
                        u"öl"_s, u"stra"_s, u"straße1"_s, u"ab"_s, u"abend11"_s, u"ohne"_s, u"endet"_s, u"endet-"_s,
                        u"grosses"_s, u"gr"_s, u"zz"_s, u"h"_s, u""_s, u"hauskein"_s, u"hausleer"_s};
    // Adds the first two and three letters of each stem and the whole stem. Repeated queries do no
    // harm.
    for (const QString &stem : stems)
        queries << stem.left(2) << stem.left(3) << stem;
    for (const QString &language : {u"tr"_s, u"en"_s}) {
        for (const QString &q : queries) {
            SCOPED_TRACE((language + u": \""_s + q + u'"').toStdString());
            const QList<DictionaryEntry> viaIndex = DictionaryService::searchIn(box, index.get(), q, language);
            // Without an index searchIn goes through the whole box. That slower result is the
            // reference for the one above, in content and in order.
            const QList<DictionaryEntry> overAll = DictionaryService::searchIn(box, nullptr, q, language);
            ASSERT_EQ(viaIndex.size(), overAll.size());
            for (qsizetype i = 0; i < viaIndex.size(); ++i) {
                EXPECT_EQ(viaIndex[i], overAll[i]) << i;
                EXPECT_EQ(viaIndex[i].isExact, overAll[i].isExact) << i;
            }
        }
    }
    // Shows that the comparison also covered a cut-off list: haus, hausarzt, hauch, hand and handy
    // alone bring 5 times 21, or 105, entries for "ha" in "tr", well above the limit.
    EXPECT_EQ(DictionaryService::searchIn(box, index.get(), u"ha"_s, u"tr"_s).size(), DictionaryService::kMaxResults);
}

// The dictionary writes today's spelling: a word typed as before 1996, with ß for today's ss, finds
// its entry after the words that keep their ß; with the index and without it.
TEST(DictionaryService, AWordTypedInTheOldSpellingFindsTodaysEntry)
{
    EncryptedBox::Contents box;
    // The key doubles as its own translation, since only the words found matter here. Both straße
    // and strasse are present to show the order, while fuss is left out on purpose.
    for (const QString &key : {u"dass-conj"_s, u"schluss-noun"_s, u"schlussfolgerung-noun"_s, u"straße-noun"_s,
                               u"strasse-noun"_s, u"fuß-noun"_s, u"haus-noun"_s})
        box.insert(key, QVariantMap{{u"tr"_s, key}});
    const std::shared_ptr<const DictionarySearchIndex> index = DictionaryService::buildSearchIndex(box);
    // query: the words found, in order
    const QList<std::pair<QString, QStringList>> table{
        {u"daß"_s, {u"dass"_s}},
        {u"Daß"_s, {u"dass"_s}},
        {u"schluß"_s, {u"schluss"_s, u"schlussfolgerung"_s}},
        {u"schlußf"_s, {u"schlussfolgerung"_s}},
        {u"straße"_s, {u"straße"_s, u"strasse"_s}},
        {u"fuß"_s, {u"fuß"_s}},
        {u"dass"_s, {u"dass"_s}},
        {u"fuss"_s, {}},
    };
    // The cast gives both elements of the braced list the same type; with a bare nullptr the list
    // would not compile.
    for (const DictionarySearchIndex *from : {index.get(), static_cast<const DictionarySearchIndex *>(nullptr)}) {
        for (const auto &[query, words] : table) {
            SCOPED_TRACE((query + (from ? u" (index)"_s : u" (whole box)"_s)).toStdString());
            QStringList found;
            for (const DictionaryEntry &e : DictionaryService::searchIn(box, from, query, u"tr"_s))
                found << e.word;
            EXPECT_EQ(found, words);
        }
    }
    const QList<DictionaryEntry> dass = DictionaryService::searchIn(box, index.get(), u"daß"_s, u"tr"_s);
    ASSERT_EQ(dass.size(), 1);
    EXPECT_TRUE(dass.front().isExact) << "the word itself, in its other spelling";
}

// The index is built on a worker once the box is open, and again for every box a download
// brings: a search never answers from an index of the box before.
TEST(DictionaryService, TheIndexFollowsTheBox)
{
    Installation app;
    app.publish(u"1"_s, u"tr"_s, kV1);
    await(app.service->initialize(u"tr"_s, {}));
    // initialize() may complete before the worker has finished, so the test waits for the index
    // before it searches.
    ASSERT_TRUE(testing_support::waitUntil([&] { return app.service->hasSearchIndex(); }));
    EXPECT_EQ(app.service->search(u"han"_s, u"tr"_s), (QList<DictionaryEntry>{{u"hand"_s, u"noun"_s, u"el"_s, false}}));

    app.publish(u"2"_s, u"tr"_s, kV2);
    // The manifest now says 2 while 1 is stored, so this sync downloads and replaces the box.
    await(app.service->syncIfNeeded(u"tr"_s, {}));
    // Until the new index is there, the whole box is searched: the old entries are gone at once.
    EXPECT_TRUE(app.service->search(u"han"_s, u"tr"_s).isEmpty());
    // The search above may have run before the new index was ready. Once it is there the same
    // query is asked again, so that the answer from the index is checked too.
    ASSERT_TRUE(testing_support::waitUntil([&] { return app.service->hasSearchIndex(); }));
    EXPECT_TRUE(app.service->search(u"han"_s, u"tr"_s).isEmpty());
    EXPECT_EQ(app.service->search(u"HAF"_s, u"tr"_s), (QList<DictionaryEntry>{{u"hafen"_s, u"noun"_s, u"liman"_s, false}}));
    EXPECT_EQ(app.service->search(u"haus"_s, u"tr"_s), (QList<DictionaryEntry>{{u"haus"_s, u"noun"_s, u"**bina**"_s, true}}));
}

TEST(DictionaryService, DownloadsAgainOnlyWhenTheManifestChanges)
{
    Installation app;
    app.publish(u"1"_s, u"tr"_s, kV1);
    // The second argument tells the provider the current content language. Look-ups through the
    // provider, such as the one below, pass no language of their own.
    DictionaryProvider provider(app.service.get(), [] { return u"tr"_s; });
    await(provider.loadDictionary(u"tr"_s));
    ASSERT_TRUE(provider.isLoaded());
    EXPECT_EQ(provider.getTranslation(u"hand"_s, u"noun"_s), u"el"_s);

    // A new start with the same manifest: no download.
    app.restart();
    // Cleared after the restart, so that only the requests of the second start are counted.
    app.fetched.clear();
    // A new provider is needed because restart() destroyed the service the first one points to.
    // The first one must not be used from here on.
    DictionaryProvider again(app.service.get(), [] { return u"tr"_s; });
    testing_support::LogCapture log;
    await(again.loadDictionary(u"tr"_s));
    // The manifest is asked for even when the data turns out to be current; the data file is not.
    EXPECT_EQ(app.fetched, QStringList{u"/premium/SozlukData/manifest.json"_s});
    EXPECT_EQ(again.status(), u"dictStatusCompleted"_s);
    EXPECT_TRUE(log.contains(u"DICT-CDN: Veri güncel (v=1, lang=tr)."_s));
    EXPECT_EQ(again.getTranslation(u"hand"_s, u"noun"_s), u"el"_s) << "the box was read back from disk";
    // Loading the loaded language again does nothing.
    app.fetched.clear();
    await(again.loadDictionary(u"tr"_s));
    // Not even the manifest is requested when the language is already loaded.
    EXPECT_TRUE(app.fetched.isEmpty());

    // A changed version downloads again and replaces every entry.
    app.publish(u"2"_s, u"tr"_s, kV2);
    app.restart();
    DictionaryProvider third(app.service.get(), [] { return u"tr"_s; });
    await(third.loadDictionary(u"tr"_s));
    EXPECT_EQ(third.getTranslation(u"haus"_s, u"noun"_s), u"**bina**"_s);
    // hand is missing from the second version, so a new download replaces the box and does not add
    // to it.
    EXPECT_EQ(third.getTranslation(u"hand"_s, u"noun"_s), std::nullopt);
    EXPECT_EQ(app.stored(DictionaryService::kVersionKey), u"2"_s);

    // A forced reload downloads although the data is current.
    app.fetched.clear();
    await(third.forceSync(u"tr"_s));
    // The stored version already equals the manifest's, so decideSync alone would not have asked
    // for this file.
    EXPECT_TRUE(app.fetched.contains(u"/premium/SozlukData/sozluk_tr.jsonl.gz"_s));
    EXPECT_TRUE(third.isLoaded());
}

TEST(DictionaryService, AFailureHalfWayKeepsThePreviousDictionary)
{
    Installation app;
    app.publish(u"1"_s, u"tr"_s, kV1);
    await(app.service->initialize(u"tr"_s, {}));
    ASSERT_EQ(app.service->boxLength(), 3);

    const QByteArray v2 = gzip::compress(kV2.join(u'\n').toUtf8());
    // The first two files fail while unpacking. The third unpacks well but has no usable line, and
    // storing it would leave an empty dictionary. The fourth is not there at all. In each case the
    // three entries of version 1 have to survive.
    const struct
    {
        const char *name;
        std::optional<QByteArray> file; // none: the file is missing (the server says 404)
        const char *status;
        const char *logLine;
    } cases[] = {
        {"the download broke off", v2.left(v2.size() / 2), "dictStatusCorrupt", "DICT-CDN: gzip açma hatası: "},
        {"not gzip", QByteArray("<html>error</html> and more text"), "dictStatusCorrupt", "DICT-CDN: gzip açma hatası: "},
        {"no valid line", gzip::compress("x\ny\n"), "dictStatusNotFound", "DICT-CDN: Hiç geçerli kayıt yok!"},
        {"missing on the server", std::nullopt, "dictStatusDownloadServerError", "DICT-CDN: .gz HTTP 404"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The manifest announces version 2 in every row, so a download is due each time, and its
        // "file" leads to v2.gz.
        app.put(u"/premium/SozlukData/manifest.json"_s, R"({"version":"2","languages":{"tr":{"file":"v2.gz"}}})");
        // Takes away the file of the row before; the last row depends on its absence.
        QFile::remove(app.cdn.path() + u"/premium/SozlukData/v2.gz"_s);
        if (c.file)
            app.put(u"/premium/SozlukData/v2.gz"_s, *c.file);
        testing_support::LogCapture log;
        // The service and its box stay the same over all rows, but the provider is new. One that
        // had already loaded "tr" would return without trying the download.
        DictionaryProvider provider(app.service.get(), [] { return u"tr"_s; });
        QStringList statuses;
        // Every status is collected, as the failure may be followed by others before the load
        // ends.
        QObject::connect(&provider, &DictionaryProvider::changed, [&] { statuses.append(provider.status()); });
        await(provider.loadDictionary(u"tr"_s));
        EXPECT_TRUE(statuses.contains(QString::fromLatin1(c.status))) << statuses.join(u", "_s).toStdString();
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.logLine))) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(provider.isLoaded());
        EXPECT_EQ(provider.getTranslation(u"hand"_s, u"noun"_s), u"el"_s) << "the previous data serves";
        // The version may change only once the new entries are in the box. If 2 were stored now,
        // the next sync would take the old words for current and never fetch the new ones.
        EXPECT_EQ(app.stored(DictionaryService::kVersionKey), u"1"_s);
    }
    // And it is still there after a restart without a network.
    app.refuseLinks = true;
    // The service starts anew with nothing in memory, so the words found below were read from the
    // box on disk.
    app.restart();
    app.refuseLinks = true;
    testing_support::LogCapture log;
    DictionaryProvider offline(app.service.get(), [] { return u"tr"_s; });
    QList<double> progress;
    QObject::connect(&offline, &DictionaryProvider::changed, [&] { progress.append(offline.progress()); });
    await(offline.loadDictionary(u"tr"_s));
    EXPECT_TRUE(log.contains(u"DICT-CDN: Manifest alınamadı, lokal veri kullanılacak."_s));
    EXPECT_TRUE(progress.contains(0.15)) << "the refusal for a missing session is reported";
    EXPECT_EQ(offline.getTranslation(u"hand"_s, u"noun"_s), u"el"_s);
}

TEST(DictionaryService, ADamagedOrForeignBoxIsDownloadedAgain)
{
    const struct
    {
        const char *name;
        // Runs after a restart and before the load, so the service meets the damage when it opens
        // the box for the first time.
        std::function<void(Installation &)> damage;
        const char *logLine;
    } cases[] = {
        {"truncated box",
         [](Installation &app) {
             // The path comes from the service itself, so the damage hits the very file it will
             // open.
             QFile f(app.service->boxPath());
             // ReadWrite keeps the content. WriteOnly alone would empty the file before resize()
             // could halve it.
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.resize(f.size() / 2);
         },
         "DICT-CDN: Şifrelenmiş box açılırken hata: "},
        {"foreign file",
         [](Installation &app) {
             QFile f(app.service->boxPath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // Readable JSON with a plausible entry: the box must be refused because it isn't
             // sealed, not because its content makes no sense.
             f.write("{\"haus-noun\":{\"tr\":\"ev\"}}");
         },
         "DICT-CDN: Şifrelenmiş box açılırken hata: "},
        {"another installation's key",
         [](Installation &app) {
             // This key is well formed, 32 bytes in base64url, but not the one the box was sealed
             // with. It is read without complaint, and only opening the box fails. The text %%% in
             // the last row fails earlier, when the key is decoded, and so has its own log line.
             await(app.secure->write(QString::fromLatin1(DictionaryService::kHiveKey),
                                     QString::fromLatin1(QByteArray(32, 'z').toBase64(QByteArray::Base64UrlEncoding))));
         },
         "DICT-CDN: Şifrelenmiş box açılırken hata: "},
        {"a key that is not base64url",
         [](Installation &app) { await(app.secure->write(QString::fromLatin1(DictionaryService::kHiveKey), u"%%%"_s)); },
         "DICT-CDN: Şifreleme anahtarı okunamadı, kutu sıfırlanıyor: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has its own folders, so no damage carries over to the next one.
        Installation app;
        app.publish(u"1"_s, u"tr"_s, kV1);
        await(app.service->initialize(u"tr"_s, {}));
        app.restart();
        c.damage(app);
        testing_support::LogCapture log;
        DictionaryProvider provider(app.service.get(), [] { return u"tr"_s; });
        await(provider.loadDictionary(u"tr"_s));
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.logLine))) << log.lines().join(u'\n').toStdString();
        // The stored version is still 1, like the manifest's. The download happens because the
        // refused box counts as empty, the case that decideSync puts above a matching version.
        EXPECT_TRUE(log.contains(u"DICT-CDN: Tamamlandı. 3 kelime"_s)) << "downloaded again although the version was current";
        EXPECT_TRUE(provider.isLoaded());
        EXPECT_EQ(provider.getTranslation(u"gehen"_s, u"verb"_s), u"gitmek"_s);
        // The new box opens on the next start.
        app.restart();
        await(app.service->initialize(u"tr"_s, {}));
        EXPECT_EQ(app.service->boxLength(), 3);
    }
}

TEST(DictionaryProvider, TheLatestLanguageAskedForDuringALoadIsLoadedWhenItEnds)
{
    Installation app;
    // publish() can name one language only, so the manifest with three is put together by hand.
    QJsonObject languages;
    // The same word has another meaning in each language, so a single look-up shows which
    // dictionary is held.
    const QList<std::pair<QString, QString>> meanings{{u"tr"_s, u"ev"_s}, {u"en"_s, u"house"_s}, {u"uk"_s, u"dim"_s}};
    for (const auto &[lang, meaning] : meanings) {
        languages.insert(lang, QJsonObject{});
        app.put(u"/premium/SozlukData/sozluk_"_s + lang + u".jsonl.gz"_s,
                gzip::compress(uR"({"k":"haus-noun","v":"%1"})"_s.arg(meaning).toUtf8()));
    }
    app.put(u"/premium/SozlukData/manifest.json"_s,
            QJsonDocument(QJsonObject{{u"version"_s, u"1"_s}, {u"languages"_s, languages}}).toJson());
    // Stands for the language chosen in the application. The provider reads it through the
    // callback, so the test sets it before each request.
    QString content = u"tr"_s;
    DictionaryProvider provider(app.service.get(), [&] { return content; });
    int loadsEnded = 0;
    // Counts the notifications that arrive while no load is running. A pause between two chained
    // loads would show up as a second one.
    QObject::connect(&provider, &DictionaryProvider::changed, [&] { loadsEnded += provider.isLoading() ? 0 : 1; });

    // In the second row "en" is running while "uk" and then "tr" are asked for: once "en" ends,
    // "tr" is loaded and the file for "uk" is never requested. In the third row the last request
    // is the running language itself, so no further load follows.
    const struct
    {
        const char *what;
        QString running;
        QStringList askedDuringTheLoad;
        QString loaded;
        QStringList notFetched;
    } cases[] = {
        {"a change during the load", u"en"_s, {u"uk"_s}, u"uk"_s, {}},
        {"two changes: the latest wins, the one between is skipped", u"en"_s, {u"uk"_s, u"tr"_s}, u"tr"_s, {u"uk"_s}},
        {"back to the running language: nothing more is loaded", u"en"_s, {u"uk"_s, u"en"_s}, u"en"_s, {u"uk"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        content = u"tr"_s;
        // Brings every row to the same starting point, whatever language the row before ended
        // with.
        await(provider.loadDictionary(u"tr"_s));
        ASSERT_EQ(provider.loadedLanguage(), u"tr"_s);
        // Requests and notifications of that preparing load must not count for the row.
        app.fetched.clear();
        loadsEnded = 0;
        content = c.running;
        // Started but not awaited yet: the load runs up to its first suspension, which is enough
        // for isLoading() to be true below.
        auto load = provider.loadDictionary(c.running);
        ASSERT_TRUE(provider.isLoading());
        for (const QString &lang : c.askedDuringTheLoad) {
            content = lang;
            await(provider.loadDictionary(lang)); // completes at once while the load runs
            EXPECT_TRUE(provider.isLoading());
        }
        // Waits for the running load and for the one chained to it, since the provider is no
        // longer loading afterwards. The task is moved because it can't be copied.
        await(std::move(load));
        EXPECT_FALSE(provider.isLoading());
        EXPECT_EQ(loadsEnded, 1) << "one loading phase for the whole change";
        EXPECT_EQ(provider.loadedLanguage(), c.loaded);
        // Each language in the loaded column is also in meanings, so the search always finds one
        // and held may be dereferenced.
        const auto held = std::find_if(meanings.begin(), meanings.end(), [&](const auto &m) { return m.first == c.loaded; });
        EXPECT_EQ(provider.getTranslation(u"Haus"_s, u"noun"_s), held->second);
        for (const QString &skipped : c.notFetched)
            EXPECT_FALSE(app.fetched.contains(u"/premium/SozlukData/sozluk_"_s + skipped + u".jsonl.gz"_s))
                << skipped.toStdString();
    }
}

TEST(DictionaryProvider, ReportsProgressAndEndsErrorsInItsState)
{
    Installation app;
    app.publish(u"1"_s, u"tr"_s, kV1);
    DictionaryProvider provider(app.service.get(), [] { return u"tr"_s; });
    EXPECT_TRUE(provider.search(u"haus"_s).isEmpty()) << "nothing before a load";
    QList<double> progress;
    bool loadingSeen = false;
    QObject::connect(&provider, &DictionaryProvider::changed, [&] {
        progress.append(provider.progress());
        loadingSeen = loadingSeen || provider.isLoading();
    });
    auto first = provider.loadDictionary(u"tr"_s);
    // Asks for the same language as the running load, so it must neither start another load nor
    // wait for the first.
    auto second = provider.loadDictionary(u"tr"_s); // returns at once while the first runs
    await(std::move(second));
    EXPECT_TRUE(provider.isLoading());
    await(std::move(first));
    EXPECT_TRUE(loadingSeen);
    EXPECT_EQ(progress.first(), 0.0);
    // Equal neighbours are allowed: several notifications may carry the same progress, but it must
    // never fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "the bar only rises";
    EXPECT_EQ(progress.last(), 1.0);
    EXPECT_FALSE(provider.isLoading());
    EXPECT_EQ(provider.loadedLanguage(), u"tr"_s);
    // haus and hand begin with "ha"; gehen, the third entry, does not.
    EXPECT_EQ(provider.search(u"ha"_s).size(), 2);

    // A language entry that is not an object ends the load with an error, not an exception.
    app.put(u"/premium/SozlukData/manifest.json"_s, R"({"version":"2","languages":{"en":"x"}})");
    await(provider.loadDictionary(u"en"_s));
    EXPECT_FALSE(provider.isLoaded());
    // The failed change also gives up "tr" as the loaded language, so the state names no
    // dictionary at all.
    EXPECT_EQ(provider.loadedLanguage(), std::nullopt);
    EXPECT_EQ(provider.progress(), 0.0);
    EXPECT_TRUE(provider.status().startsWith(u"dictStatusError:"_s));
    // The same search had results while "tr" was loaded. After the error the provider must not
    // answer with words of the language before.
    EXPECT_TRUE(provider.search(u"haus"_s).isEmpty());
}
