// The profile state and the learner's own account on the real local backend: saving and the
// user-name rules, the suggestion, the picture upload and its bucket's rules, the role that
// stays the owner's, and an account deletion that leaves no row of the learner behind.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/services/app_services.h"
#include "shared/providers/profile_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/storage_client.h"
#include "shared/data/repositories/auth_repository.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using testing_support::await;

namespace {

const QString kProfilePassword = QStringLiteral("gizli-sifre-123");

// Appends six random digits, as in "ayse_482913", so that names from earlier runs in the same
// database rarely collide. Nothing checks that the name is free.
QString uniqueName(const QString &stem)
{
    return stem + QString::number(QRandomGenerator::global()->bounded(100000, 999999));
}

/** Every (table.column = count) of the schemas the app uses whose uuid or text column holds \a id. */
QStringList rowsNaming(const QString &id)
{
    const QString sql = QStringLiteral(
        "select c.table_schema || '.' || c.table_name || '.' || c.column_name || '=' || n.cnt "
        "from information_schema.columns c "
        "join information_schema.tables t on t.table_schema = c.table_schema and t.table_name = c.table_name "
        "  and t.table_type = 'BASE TABLE' "
        "cross join lateral (select (xpath('/row/n/text()', query_to_xml(format('select count(*) as n from %I.%I "
        "  where %I::text = %L', c.table_schema, c.table_name, c.column_name, '%1'), false, true, '')))[1]::text::int "
        "  as cnt) n "
        "where c.table_schema in ('public', 'ic', 'storage', 'auth') "
        "  and c.data_type in ('uuid', 'text', 'character varying') and n.cnt > 0 "
        "order by 1").arg(id);
    QStringList out;
    for (const QStringList &row : backend_test::adminRows(sql))
        out.append(row.value(0));
    return out;
}

/** The files under \a folder (paths relative to it), sorted; none when it does not exist. */
QStringList filesUnder(const QString &folder)
{
    // Hidden files count too, because unfinished uploads have names that start with a dot. Folders
    // themselves are not listed, and sorting makes the result comparable with a fixed list.
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    found.sort();
    return found;
}

// Gives each test a freshly signed-up member and a ProfileProvider working on that member's
// client. Tests act through the provider or the client and then check the outcome through the
// administrator's connection, so a wrong state in the provider can't hide a wrong row. The clock
// is the field now, which a test moves by hand.
class ProfileBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        member = backend_test::signedUpMember(QStringLiteral("profil"), kProfilePassword);
        // The global services only borrow the client; member keeps owning it.
        appServices().backend = member.client.get();
        // The lambda reads the field at each call, so changing now takes effect in the provider at
        // once.
        provider = std::make_unique<ProfileProvider>(member.client.get(), nullptr, [this] { return now; });
    }
    void TearDown() override
    {
        // The provider goes first because it holds a bare pointer to the member's client. The
        // global services are then emptied, or they would keep that pointer after the fixture is
        // destroyed.
        provider.reset();
        appServices() = AppServices{};
    }

    // Reads one column of the member's row as text. A null comes back as "<null>", which keeps it
    // apart from an empty text. The name is pasted into the SQL as it is, so it must be a column
    // name or an expression.
    QString column(const QString &name) const
    {
        return backend_test::adminValue(
            QStringLiteral("select coalesce(%1::text, '<null>') from kullanicilar where id = '%2'").arg(name, member.id));
    }

    /** A picture file named \a name in the test's folder. */
    QString pictureFile(const QString &name, const QByteArray &bytes)
    {
        // The file is closed when the function returns, so its bytes are on disk before an upload
        // reads them.
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QDateTime now = QDateTime::currentDateTime();
    // Declared before provider and therefore destroyed after it, which keeps the client alive for
    // as long as the provider can use it.
    backend_test::SignedUpMember member;
    std::unique_ptr<ProfileProvider> provider;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ProfileBackend, SaveWritesTheBuffersAndTheUserNameRulesHold)
{
    await(provider->loadProfile());
    ASSERT_TRUE(provider->hasProfile()) << provider->errorMessage().toStdString();
    EXPECT_FALSE(provider->hasError());

    // User names are unique across accounts, so a fixed one would be refused on the next run
    // against the same database.
    const QString name = uniqueName(QStringLiteral("ayse_"));
    provider->setDuzenlemeModu(true);
    provider->setEditFullName(QStringLiteral("  Ayşe Yılmaz "));
    // Saving trims and lowers the name: "  AYSE_482913 " has to end up as "ayse_482913".
    provider->setEditKullaniciAdi(QStringLiteral("  ") + name.toUpper() + QStringLiteral(" "));
    provider->setEditCurrentLevelText(QStringLiteral("B1"));
    // Nothing but blanks counts as no value and is stored as null, not as an empty text.
    provider->setEditNativeLanguage(QStringLiteral("   "));
    ASSERT_TRUE(await(provider->saveProfile())) << provider->errorMessage().toStdString();
    EXPECT_FALSE(provider->duzenlemeModu());
    EXPECT_EQ(column(QStringLiteral("full_name")), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(column(QStringLiteral("kullanici_adi")), name);
    EXPECT_EQ(column(QStringLiteral("current_level")), QStringLiteral("B1"));
    EXPECT_EQ(column(QStringLiteral("native_language")), QStringLiteral("<null>"));
    // The provider's own copy must follow the save without another load.
    EXPECT_EQ(provider->profile()->kullaniciAdi.value_or(QString()), name);

    // The stored name in capitals and blanks is no change: no rule is tested, the save succeeds.
    provider->setDuzenlemeModu(true);
    // The name was changed a moment ago, so this save would fail on the 30-day rule if the
    // comparison were made before trimming and lowering.
    provider->setEditKullaniciAdi(QStringLiteral(" ") + name.toUpper());
    provider->setEditNativeLanguage(QStringLiteral("Türkçe"));
    ASSERT_TRUE(await(provider->saveProfile())) << provider->errorMessage().toStdString();
    EXPECT_EQ(column(QStringLiteral("native_language")), QStringLiteral("Türkçe"));

    // A second change within 30 days is refused; what was written before it stays written.
    provider->setDuzenlemeModu(true);
    provider->setEditFullName(QStringLiteral("Neuer Name"));
    // Really a different name, so the 30-day rule applies. The full name set above is valid and
    // gets written before the refusal: a save is not all or nothing.
    provider->setEditKullaniciAdi(name + QStringLiteral("x"));
    EXPECT_FALSE(await(provider->saveProfile()));
    EXPECT_TRUE(provider->errorMessage().contains(QLatin1String(ProfileProvider::kSinir)))
        << provider->errorMessage().toStdString();
    EXPECT_TRUE(provider->duzenlemeModu()) << "a failed save stays in edit mode";
    // A failure must also end the saving state, or the profile could not be saved again.
    EXPECT_FALSE(provider->isSaving());
    EXPECT_EQ(column(QStringLiteral("full_name")), QStringLiteral("Neuer Name"));
    EXPECT_EQ(column(QStringLiteral("kullanici_adi")), name);

    // Thirty days later (by the state holder's clock and the server's record) it may change.
    backend_test::adminExec(QStringLiteral("update kullanicilar set kullanici_adi_degisti_at = now() - interval '31 days' "
                                           "where id = '%1'").arg(member.id));
    // The time was changed behind the provider's back, so it has to load the row again before it
    // can allow the change.
    await(provider->loadProfile());
    provider->setDuzenlemeModu(true);
    provider->setEditKullaniciAdi(name + QStringLiteral("x"));
    EXPECT_TRUE(await(provider->saveProfile())) << provider->errorMessage().toStdString();
    EXPECT_EQ(column(QStringLiteral("kullanici_adi")), name + QStringLiteral("x"));
}

TEST_F(ProfileBackend, RefusedNamesAndAddressesSayWhy)
{
    const QString taken = uniqueName(QStringLiteral("vergeben"));
    // The name must belong to another account, because a member's own stored name counts as no
    // change. The administrator writes it directly, past the rules under test.
    const backend_test::SignedUpMember other = backend_test::signedUpMember(QStringLiteral("andere"), kProfilePassword);
    backend_test::adminExec(QStringLiteral("update kullanicilar set kullanici_adi = '%1' where id = '%2'").arg(taken, other.id));
    await(provider->loadProfile());

    // An empty email means that the address is left alone. The expected text only has to occur
    // somewhere in the message.
    struct Case
    {
        QString name;
        QString email;
        const char *expected;
    } cases[] = {
        {taken, {}, ProfileProvider::kAlinmis},
        {QStringLiteral("ab"), {}, ProfileProvider::kGecersiz},
        {QStringLiteral("-abc"), {}, ProfileProvider::kGecersiz},
        // Reserved: the server keeps the list, and its answer says that the name cannot be used.
        {QStringLiteral("admin"), {}, ProfileProvider::kAyrilmis},
        {QStringLiteral("misafir"), {}, ProfileProvider::kAyrilmis},
        {QString(), QStringLiteral(" a@example.org"), "Exception: Please enter a valid email"},
    };
    for (const Case &c : cases) {
        provider->setDuzenlemeModu(true);
        if (!c.email.isEmpty())
            provider->setEditEmail(c.email);
        provider->setEditKullaniciAdi(c.name);
        EXPECT_FALSE(await(provider->saveProfile())) << c.name.toStdString();
        EXPECT_TRUE(provider->errorMessage().contains(QLatin1String(c.expected)))
            << c.name.toStdString() << ": " << provider->errorMessage().toStdString();
        // The new member has no user name, so any refused name that slipped through would show
        // here as something other than null.
        EXPECT_EQ(column(QStringLiteral("kullanici_adi")), QStringLiteral("<null>"));
        // Brings the provider back to the stored profile, so that the next case doesn't build on
        // the refused one.
        await(provider->loadProfile());
    }
}

TEST_F(ProfileBackend, TheSuggestionIsAFreeValidName)
{
    // Suggestions are drawn at random, so several are tried: a single one could be valid and free
    // by luck.
    for (int i = 0; i < 5; ++i) {
        const std::optional<QString> suggestion = await(provider->rastgeleKullaniciAdiOner());
        ASSERT_TRUE(suggestion.has_value());
        EXPECT_TRUE(ProfileProvider::kullaniciAdiGecerli(*suggestion)) << suggestion->toStdString();
        EXPECT_EQ(backend_test::adminValue(
                      QStringLiteral("select count(*) from kullanicilar where kullanici_adi = '%1'").arg(*suggestion)),
                  QStringLiteral("0"));
    }
    // Passing the checks above is not enough: a suggestion must also be accepted by a real save,
    // with the server's rules included.
    const std::optional<QString> suggestion = await(provider->rastgeleKullaniciAdiOner());
    await(provider->loadProfile());
    provider->setDuzenlemeModu(true);
    provider->setEditKullaniciAdi(*suggestion);
    EXPECT_TRUE(await(provider->saveProfile())) << provider->errorMessage().toStdString();

    // Without a session the procedure is refused, and the suggestion is simply absent.
    await(member.client->auth()->signOut());
    // The missing session shows as an empty optional and not as an exception, so a caller needs no
    // error handling for it.
    EXPECT_FALSE(await(provider->rastgeleKullaniciAdiOner()).has_value());
}

TEST_F(ProfileBackend, APictureIsStoredUnderTheLearnersFolderAndShown)
{
    await(provider->loadProfile());
    // Only the beginning resembles a PNG. The upload goes by the file's name, so no decodable
    // picture is needed.
    const QByteArray bytes("\x89PNG fake picture bytes");
    ASSERT_TRUE(await(provider->uploadProfilePicture(pictureFile(QStringLiteral("photo.PNG"), bytes))))
        << provider->errorMessage().toStdString();
    ASSERT_TRUE(provider->profile()->profilePictureUrl.has_value());
    // The local backend hands out file addresses, which lets the test read the stored picture
    // straight from disk.
    const QUrl url(*provider->profile()->profilePictureUrl);
    ASSERT_TRUE(url.isLocalFile()) << url.toString().toStdString();
    QFile stored(url.toLocalFile());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), bytes);
    EXPECT_TRUE(url.fileName().startsWith(QLatin1String("profile_"))) << url.fileName().toStdString();
    // The extension keeps its capitals, and the content type checked next is formed from it:
    // "photo.PNG" gives "image/PNG", which the bucket has to accept as well.
    EXPECT_TRUE(url.fileName().endsWith(QLatin1String(".PNG")));
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select metadata ->> 'mimetype' from storage.objects "
                                                      "where bucket_id = 'avatars' and name like '%1/%'").arg(member.id)),
              QStringLiteral("image/PNG"));

    // Nobody writes into another learner's folder, and a guest writes no picture at all.
    const backend_test::SignedUpMember other = backend_test::signedUpMember(QStringLiteral("fremd"), kProfilePassword);
    // An allowed content type, so that the next two refusals can come only from the folder and
    // from the guest account.
    FileOptions options;
    options.contentType = QStringLiteral("image/png");
    EXPECT_TRUE(backend_test::refusal(other.client->storage().from(QStringLiteral("avatars"))
                                          .upload(member.id + QStringLiteral("/x.png"), "x", options)).has_value());
    std::unique_ptr<BackendClient> guest = backend_test::localClient();
    await(guest->initialize());
    await(guest->auth()->signInAnonymously());
    // The guest tries a folder named after its own id, which leaves the anonymous session as the
    // only reason to refuse.
    const QString guestId = guest->auth()->currentUser()->id;
    EXPECT_TRUE(backend_test::refusal(guest->storage().from(QStringLiteral("avatars"))
                                          .upload(guestId + QStringLiteral("/x.png"), "x", options)).has_value());
    // Now the account and the folder are right and only the type is wrong.
    options.contentType = QStringLiteral("text/plain");
    EXPECT_TRUE(backend_test::refusal(member.client->storage().from(QStringLiteral("avatars"))
                                          .upload(member.id + QStringLiteral("/x.txt"), "x", options)).has_value())
        << "only images";
}

TEST_F(ProfileBackend, OnePictureStaysPerAccountAndAStoredRowsOwnerIsAlwaysTheCaller)
{
    // Joins all pictures of the member's folder into one text of "name owner" pairs, so a single
    // comparison checks their number, names and owners together. One picture reads "<id>/x.png
    // <id>"; a second would follow after a comma.
    const QString klasor = QStringLiteral("select string_agg(name || ' ' || owner, ',' order by name) from storage.objects "
                                          "where bucket_id = 'avatars' and name like '%1/%'")
                               .arg(member.id);
    await(provider->loadProfile());
    ASSERT_TRUE(await(provider->uploadProfilePicture(pictureFile(QStringLiteral("eins.png"), "one"))))
        << provider->errorMessage().toStdString();
    // The stored name depends on the provider's clock, so time has to move on for the second
    // picture to get a name of its own.
    now = now.addSecs(5);
    ASSERT_TRUE(await(provider->uploadProfilePicture(pictureFile(QStringLiteral("zwei.png"), "two"))))
        << provider->errorMessage().toStdString();
    // The change of picture leaves one object: the new one, which the profile shows.
    const QString ikinci = QUrl(*provider->profile()->profilePictureUrl).fileName();
    // %1 is the member's id in both places, as the folder and as the owner.
    EXPECT_EQ(backend_test::adminValue(klasor), QStringLiteral("%1/%2 %1").arg(member.id, ikinci));

    // A row written in one's own folder naming another account as owner gets the caller as owner,
    // on insert as on update.
    const backend_test::SignedUpMember other = backend_test::signedUpMember(QStringLiteral("sahip"), kProfilePassword);
    // Runs SQL the way a request from the member would: with the role authenticated and the
    // member's claims instead of the administrator's rights. Both settings are local to the
    // transaction and end with the commit, so the administrator's later queries are not affected.
    const auto istekte = [&](const QString &sql) {
        backend_test::adminExec(QStringLiteral("begin; set local role authenticated;"
                                               "select set_config('request.jwt.claims', json_build_object('sub', '%1', "
                                               "'role', 'authenticated', 'is_anonymous', false)::text, true);"
                                               "%2; commit;")
                                    .arg(member.id, sql));
    };
    // The folder is the member's own and the type is allowed, so the row is accepted; just the
    // owner is foreign and has to be replaced.
    istekte(QStringLiteral("insert into storage.objects (bucket_id, name, owner, metadata) values "
                           "('avatars', '%1/sahte.png', '%2', '{\"mimetype\": \"image/png\"}')")
                .arg(member.id, other.id));
    EXPECT_EQ(backend_test::adminValue(klasor), QStringLiteral("%1/sahte.png %1").arg(member.id))
        << "the caller's row, and the only picture of the folder";
    // The update succeeds too, but leaves the owner as it was.
    istekte(QStringLiteral("update storage.objects set owner = '%2' where name = '%1/sahte.png'").arg(member.id, other.id));
    EXPECT_EQ(backend_test::adminValue(klasor), QStringLiteral("%1/sahte.png %1").arg(member.id));
    // The other account never stored a picture, so even one row would mean that the forged owner
    // got through.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from storage.objects where owner = '%1'").arg(other.id)),
              QStringLiteral("0"));
}

TEST_F(ProfileBackend, TheRoleIsRefusedEvenWhereAColumnRightWouldAllowIt)
{
    // The column rights already refuse it; the trigger refuses it too, with those rights opened.
    backend_test::adminExec(QStringLiteral("grant update (app_role) on public.kullanicilar to authenticated"));
    // The filter names the member's own row, so the attempt is not turned away for touching
    // somebody else's.
    const std::optional<BackendError> refused = backend_test::refusal(
        member.client->from(QStringLiteral("kullanicilar"))
            .update(QJsonObject{{QStringLiteral("app_role"), QStringLiteral("admin")}})
            .eq(QStringLiteral("id"), member.id)
            .execute());
    // Taken back before the first ASSERT: a failing one leaves the test at once, and the opened
    // right would stay in the database for the tests after it.
    backend_test::adminExec(QStringLiteral("revoke update (app_role) on public.kullanicilar from authenticated"));
    ASSERT_TRUE(refused.has_value());
    // 42501 is the SQLSTATE for insufficient privilege, so the update was refused for lack of
    // rights and not for some other error.
    EXPECT_EQ(refused->code(), QStringLiteral("42501"));
    EXPECT_EQ(column(QStringLiteral("app_role")), QStringLiteral("user"));
    // The owner still sets roles.
    backend_test::adminExec(QStringLiteral("update kullanicilar set app_role = 'admin' where id = '%1'").arg(member.id));
    EXPECT_EQ(column(QStringLiteral("app_role")), QStringLiteral("admin"));
}

TEST_F(ProfileBackend, DeletionLeavesNoRowOfTheLearner)
{
    // Rows in the learner's tables: the account, settings, activity, a picture.
    await(provider->loadProfile());
    ASSERT_TRUE(await(provider->uploadProfilePicture(pictureFile(QStringLiteral("me.jpg"), "jpeg"))))
        << provider->errorMessage().toStdString();
    await(member.client->rpc(QStringLiteral("profil_tercih_yaz"),
                             QJsonObject{{QStringLiteral("p_anahtar"), QStringLiteral("gunluk_hedef")},
                                         {QStringLiteral("p_deger"), QJsonObject{{QStringLiteral("aktif"), true},
                                                                                {QStringLiteral("soru"), 20}}}}));
    await(member.client->rpc(QStringLiteral("update_daily_stats"),
                             QJsonObject{{QStringLiteral("puan_val"), 10},
                                         {QStringLiteral("kelime_tur_val"), QStringLiteral("kelime")}}));
    // And rows in every other table that holds an account's rows: as a learner, as the teacher of
    // a course (her homework and her message written by herself) and as an administrator.
    const backend_test::SignedUpMember student = backend_test::signedUpMember(QStringLiteral("schueler"), kProfilePassword);
    // Gives back the id of the course that the homework and the message below belong to; an empty
    // one means that the set-up failed.
    const QString course = backend_test::fillEveryAccountTable(member.id, student.id);
    ASSERT_FALSE(course.isEmpty());
    // Written through the member's own client and without naming an author, which leaves it to the
    // server to enter the caller.
    await(member.client->from(QStringLiteral("hausaufgabe"))
              .insert(QJsonObject{{QStringLiteral("kurs_id"), course}, {QStringLiteral("titel"), QStringLiteral("Kapitel 1")},
                                  {QStringLiteral("adim_tipi"), QStringLiteral("odev")}})
              .execute());
    await(member.client->from(QStringLiteral("kurs_nachricht"))
              .insert(QJsonObject{{QStringLiteral("kurs_id"), course}, {QStringLiteral("titel"), QStringLiteral("Hallo")}})
              .execute());
    // A table added later without a row here fails this test until it gets one.
    EXPECT_EQ(backend_test::accountColumnsNaming(member.id), backend_test::accountColumns())
        << "every column that refers to an account holds a row of the learner";
    // Taken before the deletion to prove that the search finds something. If it were broken and
    // found nothing, the empty result expected afterwards would pass for the wrong reason.
    const QStringList before = rowsNaming(member.id);
    // There is one entry per column, however many rows it counts, so exactly one must contain each
    // of these names.
    for (const char *table : {"storage.objects.owner", "auth.users.id"})
        EXPECT_TRUE(before.filter(QLatin1String(table)).size() == 1) << table << " in " << before.join(u' ').toStdString();

    await(member.client->rpc(QStringLiteral("delete_own_account")));
    // Comparing whole lists makes a failure print the columns that still hold the id, with their
    // counts.
    EXPECT_EQ(rowsNaming(member.id), QStringList()) << "rows of the deleted learner remain";
    // The message belongs to the course, so it outlives its teacher: lehrer_id becomes null and
    // the row stays.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from kurs_nachricht where kurs_id = '%1' and lehrer_id is null")
                                           .arg(course)),
              QStringLiteral("1")) << "the course keeps its message, without a sender";

    // Another learner's rows stay.
    const backend_test::SignedUpMember other = backend_test::signedUpMember(QStringLiteral("bleibt"), kProfilePassword);
    EXPECT_FALSE(rowsNaming(other.id).isEmpty());
}

TEST_F(ProfileBackend, WithoutASessionTheLoadSaysSo)
{
    // Signed out before the first load, so there is no earlier profile that could still be shown.
    await(member.client->auth()->signOut());
    await(provider->loadProfile());
    EXPECT_EQ(provider->errorMessage(), QStringLiteral("Exception: User not logged in"));
    // The early failure must also end the loading state, or a view would wait forever.
    EXPECT_FALSE(provider->isLoading());
    EXPECT_FALSE(provider->hasProfile());
}


TEST_F(ProfileBackend, ReplacedPicturesAndThoseOfADeletedAccountLeaveNoFile)
{
    // The member's folder on disk, to be compared with the rows that satirlar lists: a picture
    // consists of a file and a row, and neither may remain without the other.
    const QString klasor = backend_test::storageRoot() + QStringLiteral("/avatars/") + member.id;
    const QString satirlar = QStringLiteral("select string_agg(name, ',' order by name) from storage.objects "
                                            "where bucket_id = 'avatars' and name like '%1/%'").arg(member.id);
    // Takes the file name from the profile anew at each call, so after an upload it gives the
    // current picture. It needs a loaded profile with a picture, since both are dereferenced
    // unchecked.
    const auto resim = [&]() { return QUrl(*provider->profile()->profilePictureUrl).fileName(); };
    await(provider->loadProfile());
    ASSERT_TRUE(await(provider->uploadProfilePicture(pictureFile(QStringLiteral("eins.png"), "one"))))
        << provider->errorMessage().toStdString();
    EXPECT_EQ(filesUnder(klasor), QStringList{resim()});

    // A change of picture leaves the new file alone in the folder.
    now = now.addSecs(5);
    ASSERT_TRUE(await(provider->uploadProfilePicture(pictureFile(QStringLiteral("zwei.jpg"), "two"))))
        << provider->errorMessage().toStdString();
    EXPECT_EQ(filesUnder(klasor), QStringList{resim()});
    EXPECT_TRUE(resim().endsWith(QLatin1String(".jpg")));

    // Two changes started at once run one after the other: one row, one file, the one the
    // profile names.
    now = now.addSecs(5);
    // A QCoro task starts running when it is called, not when it is awaited, so both uploads are
    // under way before the first await below. The clock moves on between the two calls.
    QCoro::Task<bool> first = provider->uploadProfilePicture(pictureFile(QStringLiteral("drei.png"), "three"));
    now = now.addSecs(5);
    QCoro::Task<bool> second = provider->uploadProfilePicture(pictureFile(QStringLiteral("vier.webp"), "four"));
    // Tasks can't be copied, so each is moved into await. Both must report success: the later one
    // waits for its turn and does not cancel the earlier.
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_TRUE(await(std::move(second)));
    // The upload started last wins, recognizable by its extension.
    EXPECT_TRUE(resim().endsWith(QLatin1String(".webp"))) << resim().toStdString();
    EXPECT_EQ(filesUnder(klasor), QStringList{resim()});
    EXPECT_EQ(backend_test::adminValue(satirlar), member.id + u'/' + resim());

    // The account's deletion removes its pictures, files and rows.
    await(AuthRepository(member.client.get()).deleteAccount());
    // Holds whether the folder is empty or gone, as filesUnder gives an empty list for both.
    EXPECT_EQ(filesUnder(klasor), QStringList());
    // Over no rows string_agg yields null, which arrives here as an empty text.
    EXPECT_EQ(backend_test::adminValue(satirlar), QString());
}

TEST_F(ProfileBackend, TheStartSweepRemovesOnlyFilesThatNoObjectNames)
{
    // A storage folder of its own: the sweep looks at every bucket's folder.
    QTemporaryDir root;
    BackendOptions options;
    options.url = backend_test::databaseUrl();
    options.anonKey = QStringLiteral("local");
    // A root of its own also keeps the sweep away from the files of other tests. It is declared
    // before the client, so the folder is removed only after the client is gone.
    options.localStorageRoot = root.path();
    BackendClient client(options);
    await(client.initialize());
    await(client.auth()->signUp(backend_test::uniqueEmail(QStringLiteral("supurge")), kProfilePassword));
    const QString id = client.auth()->currentUser()->id;
    FileOptions image;
    image.contentType = QStringLiteral("image/png");
    // The one file that gets a row in storage.objects, because it goes through a real upload; put
    // writes the others straight to disk.
    await(client.storage().from(QStringLiteral("avatars")).upload(id + QStringLiteral("/kept.png"), "kept", image));

    // Creates a file below the root, with its folders, but without a row. An age above 0 moves its
    // modification time back by that many hours. A failed ASSERT leaves only the lambda.
    const auto put = [&](const QString &path, int ageInHours = 0) {
        const QString full = root.filePath(path);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        // The byte has to be written before the time is set: a write on closing would make the
        // file new again.
        file.flush();
        if (ageInHours > 0)
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600LL * ageInHours), QFileDevice::FileModificationTime);
    };
    put(QStringLiteral("avatars/%1/profile_1.png").arg(id));         // a replaced picture: no row
    put(QStringLiteral("avatars/4b1e0d57-0000-4000-8000-00000000dead/profile_2.png")); // a deleted account's
    put(QStringLiteral("avatars/%1/.upload-running").arg(id));        // an upload being written
    // 23 hours here and 25 in the next line lie on either side of the one-day limit for unfinished
    // uploads.
    put(QStringLiteral("avatars/%1/.upload-slow").arg(id), 23);        // one of the last day: may still run
    put(QStringLiteral("avatars/%1/.upload-stale").arg(id), 25);       // older than a day: never finished
    put(QStringLiteral("avatars/%1/.upload-crashed").arg(id), 48);     // one that never finished
    put(QStringLiteral("cdn/premium/SozlukData/manifest.json"));     // no bucket: not the storage's
    await(client.sweepStorage());
    // Compares the whole tree, so a file removed by mistake fails the test just like one left
    // behind. The order is that of filesUnder, where a dot sorts before letters.
    EXPECT_EQ(filesUnder(root.path()),
              (QStringList{QStringLiteral("avatars/%1/.upload-running").arg(id), QStringLiteral("avatars/%1/.upload-slow").arg(id),
                           QStringLiteral("avatars/%1/kept.png").arg(id),
                           QStringLiteral("cdn/premium/SozlukData/manifest.json")}));
    // Its only file had no row. The member's own folder stays because files remain in it.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("avatars/4b1e0d57-0000-4000-8000-00000000dead"))))
        << "the emptied folder goes too";
}

TEST_F(ProfileBackend, TwoPicturesWrittenAtTheSameMomentLeaveOne)
{
    // Two sessions of the same account write a picture each, the second while the first one's
    // transaction is still open: the last to commit removes the other's row.
    const auto inRequest = [&](const QString &name) {
        // Begins a transaction as the member and inserts one picture, but leaves out the commit:
        // the caller decides how long the transaction, and with it any lock it took, stays open.
        return QStringLiteral("begin; set local role authenticated;"
                              "select set_config('request.jwt.claims', json_build_object('sub', '%1', 'role', "
                              "'authenticated', 'is_anonymous', false)::text, true);"
                              "insert into storage.objects (bucket_id, name, metadata) values "
                              "('avatars', '%1/%2', '{\"mimetype\": \"image/png\"}');")
            .arg(member.id, name)
            .toUtf8();
    };
    // Two plain libpq connections, since the test needs two transactions open at once and a query
    // that it can leave running.
    PGconn *first = PQconnectdb(backend_test::adminUrl().toUtf8().constData());
    PGconn *second = PQconnectdb(backend_test::adminUrl().toUtf8().constData());
    ASSERT_EQ(PQstatus(first), CONNECTION_OK);
    ASSERT_EQ(PQstatus(second), CONNECTION_OK);
    // Empty processors keep the server's notices out of the test output; libpq would otherwise
    // print them to stderr.
    PQsetNoticeProcessor(first, [](void *, const char *) {}, nullptr);
    PQsetNoticeProcessor(second, [](void *, const char *) {}, nullptr);
    PQclear(PQexec(first, inRequest(QStringLiteral("erstes.png")).constData()));
    // An open transaction without an error: had the insert failed, the state would be
    // PQTRANS_INERROR.
    ASSERT_EQ(PQtransactionStatus(first), PQTRANS_INTRANS);
    // Sent without waiting for the answer. PQexec would block here for good, because the commit
    // that lets the second session go on comes from this same thread.
    ASSERT_EQ(PQsendQuery(second, (inRequest(QStringLiteral("zweites.png")) + "commit;").constData()), 1);
    // Time for the second insert to reach the server and run into the first one's lock.
    QTest::qWait(400);
    // PQisBusy judges only by what has already been read from the connection, so pending input is
    // taken in first. Without this, an answer that had arrived would still look like waiting.
    PQconsumeInput(second);
    // Kept in a variable and checked at the end, so the first transaction is committed and both
    // connections are closed whatever the outcome.
    const bool secondWaited = PQisBusy(second) == 1;
    PQclear(PQexec(first, "commit"));
    // Blocks until the second session has finished all its statements, its commit included. The
    // null result marks the end, and each result before it has to be freed.
    while (PGresult *result = PQgetResult(second))
        PQclear(result);
    PQfinish(first);
    PQfinish(second);
    EXPECT_TRUE(secondWaited) << "the second picture did not wait for the first";
    // The second session commits last, so its picture is the one that stays; two surviving rows
    // would appear as two names joined by a comma.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select string_agg(name, ',') from storage.objects "
                                                      "where bucket_id = 'avatars' and name like '%1/%'").arg(member.id)),
              member.id + QStringLiteral("/zweites.png"));
}
