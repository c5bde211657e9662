/*
 * Starts a test program: it sets up Qt without a display and runs GoogleTest, if asked only for
 * the tests of certain source files. That choice is cut out of the arguments first, so neither Qt
 * nor GoogleTest meets an unknown flag. Once GoogleTest has registered its own options, the tests
 * are matched by file and by the filter already given, and the names found become the new filter.
 * The environment has to be ready before the application object is built.
 */
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

Q_IMPORT_QML_PLUGIN(QuillavarPlugin)

namespace {

constexpr char kSourcesFlag[] = "--quillavar-sources=";

// Takes --quillavar-sources=a.cpp,b.cpp out of the arguments: the file names
// whose tests this run is limited to (a folder's program holds the tests of
// several CTest entries).
QSet<QString> takeSourceFiles(int &argc, char **argv)
{
    QSet<QString> files;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        // sizeof counts the closing zero byte, so one less compares just the prefix, and the same
        // offset lands on the first character after the equals sign.
        if (std::strncmp(argv[i], kSourcesFlag, sizeof kSourcesFlag - 1) == 0) {
            const QString list = QString::fromUtf8(argv[i] + sizeof kSourcesFlag - 1);
            for (const QString &file : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
                files.insert(file);
            continue;
        }
        // kept never runs ahead of i, so the arguments can be moved up in place: of program, flag
        // and x, x lands at index 1 and argc becomes 2.
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return files;
}

// GoogleTest's filter syntax: positive patterns, then '-' and negative ones,
// separated by ':', with '*' and '?' as wildcards.
bool matchesPatterns(const QString &name, const QStringList &patterns)
{
    for (const QString &pattern : patterns) {
        // Escaping comes first so that dots stay literal; the escaped wildcards are then turned
        // into their regular-expression form. Foo.* ends up as Foo\..* and has to match the whole
        // name.
        QString expression = QRegularExpression::escape(pattern);
        expression.replace(QLatin1String("\\*"), QLatin1String(".*"));
        expression.replace(QLatin1String("\\?"), QLatin1String("."));
        const QRegularExpression re(QRegularExpression::anchoredPattern(expression));
        if (re.match(name).hasMatch())
            return true;
    }
    return false;
}

bool passesFilter(const QString &name, const QString &filter)
{
    // A.*:B.*-A.Slow splits into the positives A.* and B.* and the negative A.Slow. With nothing
    // before the dash, every name passes that no negative pattern matches.
    const int dash = filter.indexOf(QLatin1Char('-'));
    const QString positive = dash < 0 ? filter : filter.left(dash);
    const QString negative = dash < 0 ? QString() : filter.mid(dash + 1);
    const QStringList positives = positive.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!positives.isEmpty() && !matchesPatterns(name, positives))
        return false;
    return !matchesPatterns(name, negative.split(QLatin1Char(':'), Qt::SkipEmptyParts));
}

// Narrows the run to the tests defined in `files`, within the filter already
// given. A run left with no test fails: a test file whose tests vanished must
// not pass unnoticed.
bool limitToSourceFiles(const QSet<QString> &files)
{
    const QString filter = QString::fromStdString(GTEST_FLAG_GET(filter));
    QStringList chosen;
    const testing::UnitTest &unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite &suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo &info = *suite.GetTestInfo(t);
            // Just the last part of the path is compared, so the flag takes bare file names, and
            // files of the same name in different folders are chosen together.
            const QString file = QString::fromUtf8(info.file()).section(QLatin1Char('/'), -1);
            const QString name = QString::fromUtf8(info.test_suite_name()) + QLatin1Char('.')
                + QString::fromUtf8(info.name());
            if (files.contains(file) && passesFilter(name, filter))
                chosen.append(name);
        }
    }
    if (chosen.isEmpty()) {
        std::fprintf(stderr, "No test of %s passes the filter \"%s\".\n",
                     qPrintable(QStringList(files.values()).join(QLatin1Char(','))),
                     qPrintable(filter));
        return false;
    }
    // The chosen names have already passed the negative patterns, so those need not be carried
    // over.
    GTEST_FLAG_SET(filter, chosen.join(QLatin1Char(':')).toStdString());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const QSet<QString> sourceFiles = takeSourceFiles(argc, argv);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("QT_QUICK_BACKEND").isEmpty())
        qputenv("QT_QUICK_BACKEND", "software");
    // Sends the standard paths to separate test locations, away from the user's own settings and
    // data.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillavar"));
    QCoreApplication::setApplicationName(QStringLiteral("quillavar-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    if (!sourceFiles.isEmpty() && !limitToSourceFiles(sourceFiles))
        return 1;
    return RUN_ALL_TESTS();
}
