// Connection URLs read without libpq must name the same host and user as libpq's
// own parser does; URLs of any other form are left to libpq.

#include "platform/backend/pg_url.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

QPair<QString, QString> libpqHostAndUser(const QString &url)
{
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(url.toUtf8().constData(), &error);
    if (!options) {
        PQfreemem(error);
        ADD_FAILURE() << "libpq cannot parse " << url.toStdString();
        return {};
    }
    QString host;
    QString user;
    for (PQconninfoOption *option = options; option->keyword; ++option) {
        if (qstrcmp(option->keyword, "host") == 0 && option->val)
            host = QString::fromUtf8(option->val);
        if (qstrcmp(option->keyword, "user") == 0 && option->val)
            user = QString::fromUtf8(option->val);
    }
    PQconninfoFree(options);
    return {host, user};
}

TEST(PgUrl, PlainUrlsNameWhatLibpqReads)
{
    const QStringList urls{
        QStringLiteral("postgresql:///quillavar"),
        QStringLiteral("postgresql://authenticator@/quillavar"),
        QStringLiteral("postgresql://authenticator@/quillavar?host=/tmp/backend/run"),
        QStringLiteral("postgres://u:secret@db.example.org:5433/app"),
        QStringLiteral("postgresql://db.example.org/app?user=other&connect_timeout=5"),
        QStringLiteral("postgresql://first@db/app?user=second"),
        QStringLiteral("postgresql://db/app?host=/run/a&host=/run/b"),
        QStringLiteral("postgresql://localhost"),
        QStringLiteral("postgresql://Someone@LocalHost/App"),
        QStringLiteral("postgresql://us%65r@/app?host=%2Ftmp%2Frun"),
    };
    for (const QString &url : urls) {
        SCOPED_TRACE(url.toStdString());
        const auto simple = simplePgUrlHostAndUser(url);
        ASSERT_TRUE(simple.has_value());
        const auto expected = libpqHostAndUser(url);
        // Host names are case-insensitive; QUrl lowers them.
        EXPECT_EQ(simple->first.toLower(), expected.first.toLower());
        EXPECT_EQ(simple->second, expected.second);
    }
}

TEST(PgUrl, OtherFormsAreLeftToLibpq)
{
    const QStringList urls{
        QStringLiteral("dbname=quillavar host=/tmp/run"),
        QStringLiteral("host=/tmp/run"),
        QStringLiteral("postgresql://h1,h2/app"),
        QStringLiteral("postgresql://%2Fvar%2Frun%2Fpostgresql/app"),
        QStringLiteral("postgresql://[::1]:5432/app"),
        QStringLiteral("postgresql:///app?service=mine"),
        QStringLiteral("postgresql:///app?hostaddr=127.0.0.1"),
        QStringLiteral("postgresql:///app?host=/run/a,/run/b"),
        QStringLiteral("http://example.org/"),
        QStringLiteral("POSTGRESQL://someone@/app"),
        QString(),
    };
    for (const QString &url : urls) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_FALSE(simplePgUrlHostAndUser(url).has_value());
    }
}

} // namespace
