/*
 * Checks how .env text becomes key lookups, first on text given straight to the parser and then on
 * files merged by load. Parsing keeps the good entries and records each rejected line with its
 * source name and number, so one bad line does not cost the rest. Loading puts a user file over a
 * packaged one, where the packaged one must exist and hold entries while the user one may be
 * absent. The last test reads the real packaged file, so it also guards the shipped configuration.
 */
#include "platform/env/env_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    // The returned path stays valid only as long as the caller's QTemporaryDir, which deletes the
    // directory when it goes out of scope.
    const QString path = dir.filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

} // namespace

TEST(EnvFile, ReadsEntriesAndSkipsCommentsBlankAndMalformedLinesByNumber)
{
    testing_support::LogCapture log;
    EnvFile env;
    env.parse("# comment\n"
              "\n"
              "SUPABASE_URL=https://example.org/a=b#frag\n"
              "  SUPABASE_ANON_KEY =  key with spaces  \r\n"
              "just words\n"
              "QUOTED=\"a # b\"\n"
              "SINGLE='x'\n"
              "1BAD=x\n"
              "BROKEN=\"open\n"
              "EMPTY=\n"
              "=novalue\n",
              QStringLiteral("test.env"));

    EXPECT_EQ(env.value(QStringLiteral("SUPABASE_URL")), QStringLiteral("https://example.org/a=b#frag"));
    EXPECT_EQ(env.value(QStringLiteral("SUPABASE_ANON_KEY")), QStringLiteral("key with spaces"));
    EXPECT_EQ(env.value(QStringLiteral("QUOTED")), QStringLiteral("a # b"));
    EXPECT_EQ(env.value(QStringLiteral("SINGLE")), QStringLiteral("x"));
    // An absent key would not compare equal to a QString, so this also proves that an empty value
    // still counts as an entry.
    EXPECT_EQ(env.value(QStringLiteral("EMPTY")), QString());
    EXPECT_FALSE(env.contains(QStringLiteral("1BAD")));
    EXPECT_FALSE(env.contains(QStringLiteral("BROKEN")));
    EXPECT_EQ(env.values().size(), 5);

    std::vector<int> lines;
    for (const auto &problem : env.problems()) {
        EXPECT_EQ(problem.source, QStringLiteral("test.env"));
        lines.push_back(problem.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{5, 8, 9, 11}));
    EXPECT_TRUE(log.contains(QStringLiteral("test.env:5: malformed line skipped")));
    EXPECT_TRUE(log.contains(QStringLiteral("test.env:11: malformed line skipped")));
}

TEST(EnvFile, KeysAreAsciiLettersDigitsAndUnderscoresNotStartingWithADigit)
{
    struct Case
    {
        const char *key;
        bool kept;
    };
    const Case cases[] = {
        {"A", true},      {"_", true},      {"_private", true}, {"lower_case9", true}, {"Z9_z", true},
        {"9LIVES", false}, {"A-B", false},  {"A.B", false},     {"ÄRGER", false},      {"KEY$", false},
        {"A B", false},    {"@KEY", false}, {"KEY\u00e9", false},
    };
    for (const Case &c : cases) {
        testing_support::LogCapture log;
        EnvFile env;
        const QString key = QString::fromUtf8(c.key);
        env.parse(key.toUtf8() + "=value\n", QStringLiteral("keys.env"));
        EXPECT_EQ(env.contains(key), c.kept) << c.key;
        // A rejected key must leave a problem behind and an accepted one must leave none, so a key
        // cannot vanish unreported.
        EXPECT_EQ(env.problems().isEmpty(), c.kept) << c.key;
    }
}

TEST(EnvFile, UserFileOverridesThePackagedOneKeyByKey)
{
    QTemporaryDir dir;
    const QString packaged = writeFile(dir, QStringLiteral("packaged.env"), "SUPABASE_URL=postgresql:///quillavar\nSUPABASE_ANON_KEY=local\n");
    const QString user = writeFile(dir, QStringLiteral("user.env"), "SUPABASE_URL=https://hosted.example.org\n");

    const EnvFile env = EnvFile::load(packaged, user);
    EXPECT_EQ(env.value(QStringLiteral("SUPABASE_URL")), QStringLiteral("https://hosted.example.org"));
    EXPECT_EQ(env.value(QStringLiteral("SUPABASE_ANON_KEY")), QStringLiteral("local"));

    // A user path that does not exist is no error; the packaged values stand alone.
    const EnvFile withoutOverride = EnvFile::load(packaged, dir.filePath(QStringLiteral("absent.env")));
    EXPECT_EQ(withoutOverride.value(QStringLiteral("SUPABASE_URL")), QStringLiteral("postgresql:///quillavar"));
}

TEST(EnvFile, MissingOrEmptyPackagedFileFails)
{
    QTemporaryDir dir;
    EXPECT_THROW(EnvFile::load(dir.filePath(QStringLiteral("none.env")), QString()), EnvFileError);
    // The file exists and is well formed but yields no entry, which fails with the same exception
    // type as a missing file.
    const QString empty = writeFile(dir, QStringLiteral("empty.env"), "# only a comment\n\n");
    EXPECT_THROW(EnvFile::load(empty, QString()), EnvFileError);
}

TEST(EnvFile, PackagedFileIsBuiltInAndNamesTheBackend)
{
    const EnvFile env = EnvFile::load(EnvFile::packagedPath(), QString());
    EXPECT_TRUE(env.problems().isEmpty());
    // value_or folds a missing key into the empty string, so one check covers both absent and
    // blank.
    EXPECT_FALSE(env.value(QStringLiteral("SUPABASE_URL")).value_or(QString()).isEmpty());
    EXPECT_FALSE(env.value(QStringLiteral("SUPABASE_ANON_KEY")).value_or(QString()).isEmpty());
}
