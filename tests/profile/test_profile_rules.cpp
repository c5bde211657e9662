// The profile's pure rules: the user-name pattern and the 30-day limit, the avatar's object
// name and type, the deletion sheet's e-mail match and the profile screen's error messages; the
// profile load of a guest and of a member on a loopback stand-in of the backend.

#include "shared/providers/profile_provider.h"
#include "features/profile/presentation/screens/profile_screen.h"
#include "features/profile/presentation/sheets/delete_account_sheet.h"
#include "l10n/app_localizations_lookup.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "shared/data/repositories/auth_repository.h"
#include "support/loopback_http_server.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(ProfileRules, UserNamePattern)
{
    // The rows hold both edges of the accepted length: one character passes, two fail, three pass
    // again, 30 pass and 31 fail. A hyphen or an underscore is accepted between other characters
    // and refused in the rows where it stands first or last. A change to the pattern has to keep
    // the gap at two characters.
    struct Case
    {
        const char *name;
        bool valid;
    } cases[] = {
        {"a", true},          // one letter
        {"7", true},          // one digit
        {"ab", false},        // two characters never match
        {"abc", true},
        {"a-b", true},
        {"a_b", true},
        {"-ab", false},       // begins with a hyphen
        {"ab_", false},       // ends with an underscore
        {"_", false},
        {"Abc", false},       // upper case (the save lower-cases first)
        {"ab c", false},
        {"äbc", false},
        {"abc.def", false},
        {"", false},
        {"a23456789012345678901234567890", true},   // 30 characters
        {"a234567890123456789012345678901", false}, // 31 characters
    };
    // The table's literals are UTF-8, so fromUtf8 makes "ä" one character that the pattern then
    // refuses. EXPECT keeps the loop going after a failing row, and the streamed name tells which
    // row it was.
    for (const Case &c : cases)
        EXPECT_EQ(ProfileProvider::kullaniciAdiGecerli(QString::fromUtf8(c.name)), c.valid) << c.name;
}

TEST(ProfileRules, WholeDaysSinceTheLastChange)
{
    // A fixed moment keeps the rows independent of the day the test runs. Going back 29 days and
    // 23 hours from 31 March 12:00 lands on 1 March, 30 calendar dates earlier, yet the expected
    // count is 29: elapsed whole days are counted, not differences of dates.
    const QDateTime now(QDate(2025, 3, 31), QTime(12, 0));
    struct Case
    {
        qint64 secondsAgo;
        qint64 days;
    } cases[] = {
        {0, 0},
        {29 * 86400 + 23 * 3600, 29}, // 29 days and 23 hours: still inside the limit
        {30 * 86400 - 1, 29},
        {30 * 86400, 30},             // 30 whole days: a change is allowed again
        {45 * 86400, 45},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ProfileProvider::tamGun(now.addSecs(-c.secondsAgo), now), c.days) << c.secondsAgo;
        // This pins the constant without naming its value. The rows with 29 days demand 29 <
        // kDegisimGunu and the row with 30 days demands that 30 < kDegisimGunu is false, so only
        // 30 satisfies both. It also fixes the comparison a caller has to use: strictly less means
        // that the change is still blocked.
        EXPECT_EQ(ProfileProvider::tamGun(now.addSecs(-c.secondsAgo), now) < ProfileProvider::kDegisimGunu,
                  c.days < 30);
    }
}

TEST(ProfileRules, AvatarObjectNameKeepsTheExtensionAsGiven)
{
    // The extension comes from the last dot of the file's own name, in the case it was given;
    // without one, "jpg" stands in for both the object name and the type. The type is "image/" and
    // that same extension, which is why photo.jpg gives "image/jpg".
    struct Case
    {
        const char *file;
        const char *object;
        const char *type;
    } cases[] = {
        {"/home/a/photo.PNG", "u1/profile_1700000000000.PNG", "image/PNG"},
        {"/home/a/photo.jpg", "u1/profile_1700000000000.jpg", "image/jpg"},
        {"/home/a/photo", "u1/profile_1700000000000.jpg", "image/jpg"},
        {"/home/a.b/photo", "u1/profile_1700000000000.jpg", "image/jpg"}, // a dot in the folder is not an extension
        {"/home/a/my.holiday.webp", "u1/profile_1700000000000.webp", "image/webp"},
    };
    for (const Case &c : cases) {
        // The user's id and the time in milliseconds are passed in, so the path can be compared as
        // a whole: "u1", a slash, "profile_", the stamp, a dot and the extension. The id as the
        // first folder keeps the pictures of one user under one prefix.
        EXPECT_EQ(ProfileProvider::avatarObjectPath(QStringLiteral("u1"), QString::fromUtf8(c.file), 1700000000000),
                  QString::fromUtf8(c.object));
        EXPECT_EQ(ProfileProvider::avatarContentType(QString::fromUtf8(c.file)), QString::fromUtf8(c.type));
    }
}

TEST(ProfileRules, DeletionEmailMatch)
{
    // No address and an address that was not typed are different cases: with an empty optional the
    // empty input matches, while with a registered address the same empty input does not. Treating
    // the two alike would either block accounts without an address or let the others skip the
    // confirmation.
    const std::optional<QString> none;
    const std::optional<QString> mixed = QStringLiteral("Ayse.Test@Example.org");
    // Outer spaces and letter case are ignored, on the registered side as well, since the stored
    // address here has capitals. Anything else has to agree in full: one missing last letter
    // fails, and so does a space typed in place of the dot.
    struct Case
    {
        std::optional<QString> registered;
        const char *typed;
        bool matches;
    } cases[] = {
        {none, "", true}, // an account without an e-mail needs no confirmation
        {mixed, "", false},
        {mixed, "ayse.test@example.org", true},
        {mixed, "  AYSE.TEST@EXAMPLE.ORG ", true},
        {mixed, "ayse.test@example.or", false},
        {mixed, "ayse test@example.org", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeleteAccountSheet::_emailMatches(c.registered, QString::fromUtf8(c.typed)), c.matches) << c.typed;
}

TEST(ProfileRules, SaveFailureMessages)
{
    const std::unique_ptr<AppLocalizations> catalogue = lookupAppLocalizations(u"tr");
    // The test has to stop here if there is no Turkish catalogue, because the table below
    // dereferences it while it is being built. The raw pointer taken next only borrows the object,
    // so the unique_ptr must live until the loop is done.
    ASSERT_NE(catalogue, nullptr);
    const AppLocalizations *tr = catalogue.get();
    // A row gives the failure's description, whether there was one, the text expected on the
    // screen and the form field it belongs to. The known keys are recognised after "Exception: "
    // as well as before a colon and an explanation. An empty field name means that the message
    // belongs to no single field.
    struct Case
    {
        const char *description;
        bool present;
        QString expected;
        const char *field;
    } cases[] = {
        {"", false, *tr->text(u"authErrorUnknown"), ""},
        {"Exception: kullaniciAdiAlinmis", true, *tr->text(u"kullaniciAdiAlinmis"), "kullaniciAdi"},
        {"kullaniciAdiSinir: the user name was changed less than 30 days ago", true, *tr->text(u"kullaniciAdiSinir"),
         "kullaniciAdi"},
        {"Exception: kullaniciAdiGecersiz", true, *tr->text(u"kullaniciAdiGecersiz"), "kullaniciAdi"},
        {"kullaniciAdiAyrilmis: the user name is reserved", true, *tr->text(u"kullaniciAdiAyrilmis"), "kullaniciAdi"},
        {"Exception: Please enter a valid email", true, *tr->text(u"emailInvalid"), "email"},
        // No failure's own text reaches the learner.
        {"Exception: User not logged in", true, *tr->text(u"authErrorUnknown"), ""},
        {"network down", true, *tr->text(u"authErrorUnknown"), ""},
        {"new row for relation \"kullanicilar\" violates check constraint", true, *tr->text(u"authErrorUnknown"), ""},
    };
    for (const Case &c : cases) {
        const QString description = QString::fromUtf8(c.description);
        // Message and field are worked out separately from the same description, so both have to
        // recognise the same keys. "Exception: kullaniciAdiGecersiz" must give the Turkish text
        // for that key and also "kullaniciAdi"; if just one of them knew the key, the reason would
        // appear without its field or the field without its reason.
        EXPECT_EQ(ProfileScreenController::_hataMesaji(description, c.present, tr), c.expected) << c.description;
        EXPECT_EQ(ProfileScreenController::_hataAlani(description), QLatin1String(c.field)) << c.description;
    }
}

TEST(ProfileLoad, AGuestAsksForNoAccountRowsAndAMemberWithoutOneIsToldSo)
{
    using testing_support::CannedResponse;
    // Both passes sign in through the same call. The difference lies in the is_anonymous value of
    // the server's answer, so the test covers the decision the provider makes from the session and
    // not the way the session was obtained.
    for (const bool misafir : {true, false}) {
        SCOPED_TRACE(misafir ? "guest" : "member");
        testing_support::LoopbackHttpServer server;
        // Paths under /auth/ get a session, and everything else gets an empty array. For a member,
        // that empty array is the case under test: the query succeeds but finds no row for the
        // account.
        server.setHandler([&](const testing_support::RecordedRequest &request) {
            if (request.path.startsWith(QStringLiteral("/auth/")))
                return CannedResponse::json(200, QByteArray(R"({"access_token":"t","token_type":"bearer","expires_in":3600,
                    "expires_at":4102444800,"refresh_token":"r","user":{"id":"5d1b1c1e-0000-4000-8000-00000000000a",
                    "aud":"authenticated","role":"authenticated","email":"","is_anonymous":)")
                                                     + (misafir ? "true" : "false")
                                                     + R"(,"user_metadata":{},"app_metadata":{}}})");
            return CannedResponse::json(200, "[]");
        });
        ASSERT_TRUE(server.start());
        BackendOptions options;
        options.url = server.url().toString();
        options.anonKey = QStringLiteral("anon");
        // Automatic renewal of the token is switched off so that no request of its own can slip
        // into the recorded list, which is compared below.
        options.autoRefreshToken = false;
        BackendClient client(options);
        testing_support::await(client.initialize());
        testing_support::await(client.auth()->signInAnonymously());
        ASSERT_EQ(client.auth()->currentUser()->isAnonymous, misafir);
        // Initialising and signing in have already reached the server. Without this the guest's
        // list could not be empty, and the check would say nothing about loadProfile.
        server.clearRequests();

        testing_support::LogCapture log;
        ProfileProvider provider(&client);
        testing_support::await(provider.loadProfile());
        EXPECT_FALSE(provider.isLoading());
        EXPECT_FALSE(provider.hasProfile());
        // One flag drives both passes: the member's missing row has to be logged and reported as
        // an error, while a guest without a row is an ordinary state with neither. In both cases
        // loading has ended and there is no profile.
        EXPECT_EQ(log.contains(QStringLiteral("Error fetching user data: ")), !misafir);
        EXPECT_EQ(provider.hasError(), !misafir);
        // The streamed text is evaluated only when the expectation fails, so first() is not called
        // on the empty list of a passing run.
        if (misafir)
            EXPECT_TRUE(server.requests().isEmpty()) << server.requests().first().path.toStdString();
        else
            EXPECT_TRUE(provider.errorMessage().contains(QStringLiteral("User not found in database")))
                << provider.errorMessage().toStdString();
    }
}

TEST(ProfilePictures, OnAHostedBackendADeletedAccountsPicturesGoThroughTheStorageService)
{
    using testing_support::CannedResponse;
    const QString id = QStringLiteral("5d1b1c1e-0000-4000-8000-00000000000b");
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the deletion is refused" : "the account is deleted");
        testing_support::LoopbackHttpServer server;
        // The listing answers with bare file names, without the user's folder, so the client has
        // to put the id in front before it asks for their removal. Requests that match no branch,
        // among them the account's deletion when it is not refused, get an empty 204.
        server.setHandler([&](const testing_support::RecordedRequest &request) {
            if (request.path.startsWith(QStringLiteral("/auth/v1/token")))
                return CannedResponse::json(200, QByteArray(R"({"access_token":"t","token_type":"bearer","expires_in":3600,
                    "expires_at":4102444800,"refresh_token":"r","user":{"id":")") + id.toUtf8() + R"(",
                    "aud":"authenticated","role":"authenticated","email":"a@example.org","is_anonymous":false,
                    "user_metadata":{},"app_metadata":{}}})");
            if (request.path == u"/storage/v1/object/list/avatars")
                return CannedResponse::json(200, R"([{"name":"profile_1.png","id":"0b5d6d7e-0000-4000-8000-000000000001"},
                                                     {"name":"profile_2.jpg","id":"0b5d6d7e-0000-4000-8000-000000000002"}])");
            if (request.method == "DELETE" && request.path == u"/storage/v1/object/avatars")
                return CannedResponse::json(200, QByteArray(R"([{"name":")") + id.toUtf8() + R"(/profile_1.png"},{"name":")"
                                                     + id.toUtf8() + R"(/profile_2.jpg"}])");
            // The refusal arrives as a 400 with a code and a message, which the client has to turn
            // into a BackendError. It is checked before the common 204, since otherwise the
            // deletion would succeed in both passes.
            if (request.path == u"/rest/v1/rpc/delete_own_account" && refused)
                return CannedResponse::json(400, R"({"code":"P0001","message":"last_admin: the last administrator cannot delete the account"})");
            return CannedResponse{204, {}, {}};
        });
        ASSERT_TRUE(server.start());
        BackendOptions options;
        options.url = server.url().toString();
        options.anonKey = QStringLiteral("anon");
        options.autoRefreshToken = false;
        BackendClient client(options);
        testing_support::await(client.initialize());
        testing_support::await(client.auth()->signInWithPassword(QStringLiteral("a@example.org"), QStringLiteral("gizli-123")));
        server.clearRequests();

        bool failed = false;
        // Awaiting the call rethrows its failure here. Only BackendError is caught; an exception
        // of another type leaves the test body and is reported by the framework as a failure.
        try {
            testing_support::await(AuthRepository(&client).deleteAccount());
        } catch (const BackendError &) {
            failed = true;
        }
        QStringList sent;
        for (const testing_support::RecordedRequest &request : server.requests())
            sent.append(QString::fromLatin1(request.method) + u' ' + request.path);
        if (refused) {
            EXPECT_TRUE(failed);
            // The whole list is compared, so an extra request fails the test too. The pictures are
            // listed before the account is deleted but removed only afterwards; a refusal between
            // the two steps therefore costs the user nothing.
            EXPECT_EQ(sent, (QStringList{QStringLiteral("POST /storage/v1/object/list/avatars"),
                                         QStringLiteral("POST /rest/v1/rpc/delete_own_account")}))
                << "an account that stays keeps its pictures";
            continue;
        }
        EXPECT_FALSE(failed);
        // The size is asserted first because at(2) is read further down. Only the first three
        // requests are fixed, in their order; further ones may follow the deletion.
        ASSERT_GE(sent.size(), 3) << sent.join(u',').toStdString();
        EXPECT_EQ(sent.mid(0, 3), (QStringList{QStringLiteral("POST /storage/v1/object/list/avatars"),
                                               QStringLiteral("POST /rest/v1/rpc/delete_own_account"),
                                               QStringLiteral("DELETE /storage/v1/object/avatars")}));
        const QJsonObject listed = QJsonDocument::fromJson(server.requests().at(0).body).object();
        EXPECT_EQ(listed.value(QStringLiteral("prefix")).toString(), id);
        const QJsonObject removed = QJsonDocument::fromJson(server.requests().at(2).body).object();
        // The listed "profile_1.png" has to come back as the id, a slash and "profile_1.png". The
        // removal works with full object paths, while the listing was asked with the folder as its
        // prefix.
        EXPECT_EQ(removed.value(QStringLiteral("prefixes")).toArray(),
                  (QJsonArray{id + QStringLiteral("/profile_1.png"), id + QStringLiteral("/profile_2.jpg")}));
        // The token is the "t" handed out at sign-in. The removal follows the account's deletion,
        // so the session must not be dropped before this request has been sent.
        EXPECT_EQ(server.requests().at(2).header("authorization"), "Bearer t") << "with the session's token";
    }
}

TEST(ProfilePictures, OnAHostedBackendAChangedPicturesPredecessorsGoThroughTheStorageService)
{
    using testing_support::CannedResponse;
    const QString id = QStringLiteral("5d1b1c1e-0000-4000-8000-00000000000c");
    // The provider's clock is fixed at this moment, so the new object's name is known in advance:
    // 1800000000000 milliseconds and the extension of neu.png give profile_1800000000000.png.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1800000000000);
    const QString yeni = id + QStringLiteral("/profile_1800000000000.png");
    testing_support::LoopbackHttpServer server;
    server.setHandler([&](const testing_support::RecordedRequest &request) {
        if (request.path.startsWith(QStringLiteral("/auth/v1/token")))
            return CannedResponse::json(200, QByteArray(R"({"access_token":"t","token_type":"bearer","expires_in":3600,
                "expires_at":4102444800,"refresh_token":"r","user":{"id":")") + id.toUtf8() + R"(",
                "aud":"authenticated","role":"authenticated","email":"a@example.org","is_anonymous":false,
                "user_metadata":{},"app_metadata":{}}})");
        if (request.method == "POST" && request.path == QStringLiteral("/storage/v1/object/avatars/") + yeni)
            return CannedResponse::json(200, QByteArray(R"({"Key":"avatars/)") + yeni.toUtf8() + R"("})");
        // The listing contains the picture that was just uploaded beside the old one, as a real
        // listing after the upload would. The provider has to leave its own new object out of the
        // removal.
        if (request.path == u"/storage/v1/object/list/avatars")
            return CannedResponse::json(200, R"([{"name":"profile_1.png","id":"0b5d6d7e-0000-4000-8000-000000000001"},
                                                 {"name":"profile_1800000000000.png","id":"0b5d6d7e-0000-4000-8000-000000000002"}])");
        if (request.method == "DELETE")
            return CannedResponse::json(200, QByteArray(R"([{"name":")") + id.toUtf8() + R"(/profile_1.png"}])");
        return CannedResponse::json(200, "[]");
    });
    ASSERT_TRUE(server.start());
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = QStringLiteral("anon");
    options.autoRefreshToken = false;
    BackendClient client(options);
    testing_support::await(client.initialize());
    testing_support::await(client.auth()->signInWithPassword(QStringLiteral("a@example.org"), QStringLiteral("gizli-123")));
    QTemporaryDir dir;
    QFile picture(dir.filePath(QStringLiteral("neu.png")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    // Three bytes are enough because the name is built from the file's path. The file is closed
    // before the upload so that the bytes have left QFile's buffer and can be read.
    picture.write("png");
    picture.close();
    server.clearRequests();

    // The third argument replaces the clock. The lambda refers to the local moment above, which
    // outlives the provider because it was declared earlier.
    ProfileProvider provider(&client, nullptr, [&] { return at; });
    EXPECT_TRUE(testing_support::await(provider.uploadProfilePicture(picture.fileName())));
    QStringList sent;
    for (const testing_support::RecordedRequest &request : server.requests())
        sent.append(QString::fromLatin1(request.method) + u' ' + request.path);
    const qsizetype removal = sent.indexOf(QStringLiteral("DELETE /storage/v1/object/avatars"));
    // indexOf gives -1 when no removal was sent, and the same index is used below to fetch the
    // request's body, so the test must stop here in that case.
    ASSERT_GE(removal, 0) << sent.join(u',').toStdString();
    EXPECT_LT(sent.indexOf(QStringLiteral("POST /storage/v1/object/avatars/") + yeni), removal) << "the new one first";
    // Two names were listed and one is expected: profile_1.png goes, profile_1800000000000.png
    // stays. Removing the whole listing would delete the picture the profile now points to.
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().at(removal).body).object().value(QStringLiteral("prefixes")).toArray(),
              (QJsonArray{id + QStringLiteral("/profile_1.png")}))
        << "only the pictures it replaces";
}
