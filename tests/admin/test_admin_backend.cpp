// The administrators' procedures on the local test backend: an administrator searches the
// accounts, reads an account's role history, changes its role and finds the change in the
// history; members, guests and requests without a session are refused by every one of them;
// role names outside the fixed list and overlong searches are refused; the last administrator
// keeps the role (on a database of its own, where the administrators are known).

#include "backend_test_support.h"

#include "features/admin/data/admin_users_repository.h"
#include "features/profile/presentation/sheets/delete_account_sheet.h"
#include "l10n/app_localizations_lookup.h"
#include "platform/backend/auth_client.h"
#include "shared/data/repositories/auth_repository.h"

#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>
#include <gtest/gtest.h>
#include <functional>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

const QString kYoneticiSifre = u"yonetici-sifre-1"_s;

/** A member of the test backend made administrator by the owner. */
backend_test::SignedUpMember yoneticiUye(const QString &tag)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(tag, kYoneticiSifre);
    backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(uye.id));
    return uye;
}

QString seedId(const QString &email)
{
    return backend_test::adminValue(u"select id from kullanicilar where email = '%1'"_s.arg(email));
}

QStringList emails(const QList<AdminKullanici> &liste)
{
    QStringList out;
    for (const AdminKullanici &k : liste)
        out.append(k.email.value_or(u"-"_s));
    return out;
}

class AdminBackend : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

} // namespace

TEST_F(AdminBackend, AnAdministratorSearchesOpensAUserChangesTheRoleAndFindsItInTheHistory)
{
    backend_test::SignedUpMember yonetici = yoneticiUye(u"admin-arayan"_s);
    backend_test::SignedUpMember hedef = backend_test::signedUpMember(u"admin-hedef"_s, kYoneticiSifre);
    // The name holds the search's wildcards, and a mark of this run: the database may hold
    // the accounts of earlier runs of this test.
    const QString isaret = hedef.id.left(8);
    const QString ad = u"Zofia Ölçüm_% "_s + isaret;
    backend_test::adminExec(u"update kullanicilar set full_name = '%1' where id = '%2'"_s.arg(ad, hedef.id));
    AdminUsersRepository repo(yonetici.client.get());

    // Without a search: every account, newest first (the seed's demo accounts among them).
    const QList<AdminKullanici> hepsi = await(repo.kullanicilariGetir(u"   "_s));
    ASSERT_GE(hepsi.size(), 20);
    // Other tests make accounts at the same time: the new one is there, among the newest.
    EXPECT_TRUE(std::any_of(hepsi.cbegin(), hepsi.cend(), [&](const AdminKullanici &k) { return k.id == hedef.id; }));
    for (qsizetype i = 1; i < hepsi.size(); ++i)
        ASSERT_GE(*hepsi[i - 1].createdAt, *hepsi[i].createdAt) << i;

    // Names and addresses, case-insensitive; the search text's wildcards match only themselves.
    const QList<AdminKullanici> bulunan = await(repo.kullanicilariGetir(u" zofia ölçüm_% "_s + isaret.toUpper() + u" "_s));
    ASSERT_EQ(bulunan.size(), 1);
    EXPECT_EQ(bulunan.first().id, hedef.id);
    EXPECT_EQ(bulunan.first().fullName, ad);
    EXPECT_EQ(bulunan.first().appRole, u"user"_s);
    EXPECT_TRUE(bulunan.first().createdAt && bulunan.first().createdAt->timeSpec() == Qt::UTC);
    // A lone % finds only the names and addresses that hold one (this run's account among them).
    const QList<AdminKullanici> yuzde = await(repo.kullanicilariGetir(u"%"_s));
    EXPECT_TRUE(std::any_of(yuzde.cbegin(), yuzde.cend(), [&](const AdminKullanici &k) { return k.id == hedef.id; }));
    for (const AdminKullanici &k : yuzde)
        EXPECT_TRUE(k.fullName.value_or(QString()).contains(u'%') || k.email.value_or(QString()).contains(u'%'))
            << k.email.value_or(u"-"_s).toStdString();
    EXPECT_TRUE(await(repo.kullanicilariGetir(u"Zofia_Ölçüm"_s)).isEmpty()) << "_ is no wildcard";
    EXPECT_EQ(emails(await(repo.kullanicilariGetir(u"HADDAD"_s))), QStringList{u"leila.haddad@benutzer.demo.invalid"_s});

    // The seed's history of an account, newest first, with the changer's address.
    const QList<RolGecmisiKaydi> jonas = await(repo.rolGecmisi(seedId(u"jonas.weber@benutzer.demo.invalid"_s)));
    ASSERT_EQ(jonas.size(), 4);
    EXPECT_EQ(jonas.first().eskiRol, u"admin"_s);
    EXPECT_EQ(jonas.first().yeniRol, u"user"_s);
    EXPECT_EQ(jonas.first().adminEmail, u"leila.haddad@benutzer.demo.invalid"_s);
    EXPECT_EQ(jonas.first().createdAt, QDateTime(QDate(2025, 6, 2), QTime(12, 40), QTimeZone::utc()));
    EXPECT_EQ(jonas.last().adminEmail, u"helga.brandt@benutzer.demo.invalid"_s);

    // The change: the account is administrator now, and the history says who made it.
    EXPECT_TRUE(await(repo.rolGecmisi(hedef.id)).isEmpty());
    const AdminKullanici degisen = await(repo.rolDegistir(hedef.id, u"admin"_s));
    EXPECT_EQ(degisen.id, hedef.id);
    EXPECT_EQ(degisen.appRole, u"admin"_s);
    EXPECT_EQ(backend_test::adminValue(u"select app_role from kullanicilar where id = '%1'"_s.arg(hedef.id)), u"admin"_s);
    QList<RolGecmisiKaydi> gecmis = await(repo.rolGecmisi(hedef.id));
    ASSERT_EQ(gecmis.size(), 1);
    EXPECT_EQ(gecmis.first().eskiRol, u"user"_s);
    EXPECT_EQ(gecmis.first().yeniRol, u"admin"_s);
    EXPECT_EQ(gecmis.first().adminEmail, yonetici.client->auth()->currentUser()->email);
    ASSERT_TRUE(gecmis.first().createdAt);
    EXPECT_LT(std::abs(gecmis.first().createdAt->secsTo(QDateTime::currentDateTimeUtc())), 120);

    // The same role again changes nothing and records nothing; back to user records a second row.
    EXPECT_EQ(await(repo.rolDegistir(hedef.id, u"admin"_s)).appRole, u"admin"_s);
    EXPECT_EQ(await(repo.rolGecmisi(hedef.id)).size(), 1);
    await(repo.rolDegistir(hedef.id, u"user"_s));
    gecmis = await(repo.rolGecmisi(hedef.id));
    ASSERT_EQ(gecmis.size(), 2);
    EXPECT_EQ(gecmis.first().yeniRol, u"user"_s) << "newest first";
}

TEST_F(AdminBackend, RoleNamesOutsideTheListUnknownAccountsAndOverlongSearchesAreRefused)
{
    backend_test::SignedUpMember yonetici = yoneticiUye(u"admin-sinir"_s);
    backend_test::SignedUpMember hedef = backend_test::signedUpMember(u"admin-sinir-hedef"_s, kYoneticiSifre);
    AdminUsersRepository repo(yonetici.client.get());
    for (const QString &rol : {u"superadmin"_s, u"Admin"_s, u""_s, u"admin "_s}) {
        const auto red = backend_test::refusal(repo.rolDegistir(hedef.id, rol));
        ASSERT_TRUE(red) << rol.toStdString();
        EXPECT_EQ(red->code(), u"22023"_s) << rol.toStdString();
    }
    EXPECT_EQ(backend_test::adminValue(u"select app_role from kullanicilar where id = '%1'"_s.arg(hedef.id)), u"user"_s);
    const auto yok = backend_test::refusal(repo.rolDegistir(u"00000000-0000-4000-8000-000000000000"_s, u"admin"_s));
    ASSERT_TRUE(yok);
    EXPECT_EQ(yok->code(), u"P0002"_s);
    const auto uzun = backend_test::refusal(repo.kullanicilariGetir(QString(101, u'a')));
    ASSERT_TRUE(uzun);
    EXPECT_EQ(uzun->code(), u"22023"_s);
    EXPECT_NO_THROW(await(repo.kullanicilariGetir(QString(100, u'a'))));
}

TEST_F(AdminBackend, EveryAdministratorProcedureRefusesMembersGuestsAndRequestsWithoutASession)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"admin-uye"_s, kYoneticiSifre);
    const QString hedefId = seedId(u"olga.smirnova@benutzer.demo.invalid"_s);
    ASSERT_FALSE(hedefId.isEmpty());

    auto misafir = backend_test::localClient();
    await(misafir->initialize());
    await(misafir->auth()->signInAnonymously());
    auto oturumsuz = backend_test::localClient();
    await(oturumsuz->initialize());

    struct Cagiran
    {
        const char *ad;
        BackendClient *client;
    } cagiranlar[] = {{"member", uye.client.get()}, {"guest", misafir.get()}, {"no session", oturumsuz.get()}};
    struct Prosedur
    {
        const char *ad;
        std::function<QCoro::Task<void>(AdminUsersRepository &)> cagri;
    } prosedurler[] = {
        {"admin_list_users", [](AdminUsersRepository &r) -> QCoro::Task<void> { co_await r.kullanicilariGetir(QString()); }},
        {"admin_get_rol_gecmisi",
         [hedefId](AdminUsersRepository &r) -> QCoro::Task<void> { co_await r.rolGecmisi(hedefId); }},
        {"admin_rol_degistir",
         [hedefId](AdminUsersRepository &r) -> QCoro::Task<void> {
             const QString rol = u"admin"_s;
             co_await r.rolDegistir(hedefId, rol);
         }},
    };
    // Every procedure that the exposure list opens under the administrators' heading is in the table.
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from pg_proc p join pg_namespace n on n.oid = p.pronamespace "
                                       "where n.nspname = 'public' and p.proname like 'admin\\_%' "
                                       "and has_function_privilege('authenticated', p.oid, 'execute')"_s),
              QString::number(std::size(prosedurler)));
    // The target's own history (other tests change roles of their own accounts meanwhile).
    const QString gecmisSorgusu = u"select count(*) from rol_gecmisi where hedef_id = '%1'"_s.arg(hedefId);
    const QString onceki = backend_test::adminValue(gecmisSorgusu);
    for (const Cagiran &c : cagiranlar) {
        AdminUsersRepository repo(c.client);
        for (const Prosedur &p : prosedurler) {
            const auto red = backend_test::refusal(p.cagri(repo));
            ASSERT_TRUE(red) << p.ad << " as " << c.ad;
            EXPECT_EQ(red->code(), u"42501"_s) << p.ad << " as " << c.ad << ": " << red->message().toStdString();
        }
    }
    EXPECT_EQ(backend_test::adminValue(u"select app_role from kullanicilar where id = '%1'"_s.arg(hedefId)), u"user"_s);
    EXPECT_EQ(backend_test::adminValue(gecmisSorgusu), onceki);

    // Nor do the tables open what the procedures keep: a member reads no history and no other account.
    const QJsonArray okunan = await(uye.client->from(u"rol_gecmisi"_s).select(u"id"_s).execute());
    EXPECT_TRUE(okunan.isEmpty());
}

namespace {

/** Two administrators nobody can sign in as: one the seed made, one whose address was never confirmed. */
const QString kUnusableAdministrators = uR"(
    insert into auth.users (email, encrypted_password, email_confirmed_at, raw_app_meta_data)
    values ('saat-seed@kurse.demo.invalid', extensions.crypt('seed-sifre-1', extensions.gen_salt('bf', 4)), now(), '{"seed": true}')
    on conflict do nothing;
    insert into auth.users (email, encrypted_password) values ('unbestaetigt@example.com', 'x') on conflict do nothing;
    update kullanicilar set app_role = 'admin' where email in ('saat-seed@kurse.demo.invalid', 'unbestaetigt@example.com'))"_s;

/** A database of its own, where the test knows every administrator. */
class AdminSonYonetici : public backend_test::OwnDatabaseTest
{
protected:
    struct Hesap
    {
        std::unique_ptr<BackendClient> client;
        QString id;
    };

    Hesap hesap(const QString &tag)
    {
        Hesap h{backend_test::localClientOf(s_database), {}};
        await(h.client->initialize());
        await(h.client->auth()->signUp(backend_test::uniqueEmail(tag), kYoneticiSifre));
        h.id = h.client->auth()->currentUser()->id;
        return h;
    }
    QString rol(const QString &id) { return value(u"select app_role from kullanicilar where id = '%1'"_s.arg(id)); }
};

} // namespace

TEST_F(AdminSonYonetici, TheLastAdministratorKeepsTheRole)
{
    sql(u"update auth.settings set first_account_is_admin = false"_s);
    Hesap a = hesap(u"son-a"_s);
    Hesap b = hesap(u"son-b"_s);
    sql(u"update kullanicilar set app_role = 'user'; update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(a.id));
    // Administrators nobody can sign in as do not count: one the seed made (with a password and a
    // confirmed address, so that only its seed mark keeps it out), one whose address was never confirmed.
    sql(kUnusableAdministrators);
    ASSERT_EQ(value(u"select count(*) from kullanicilar where app_role = 'admin'"_s), u"3"_s);
    AdminUsersRepository repoA(a.client.get());

    const auto red = backend_test::refusal(repoA.rolDegistir(a.id, u"user"_s));
    ASSERT_TRUE(red);
    EXPECT_TRUE(red->message().contains(u"last_admin"_s)) << red->message().toStdString();
    EXPECT_EQ(rol(a.id), u"admin"_s);

    // With a second administrator, the first may step down; then the second is the last.
    await(repoA.rolDegistir(b.id, u"admin"_s));
    await(repoA.rolDegistir(a.id, u"user"_s));
    EXPECT_EQ(rol(a.id), u"user"_s);
    AdminUsersRepository repoB(b.client.get());
    EXPECT_TRUE(backend_test::refusal(repoB.rolDegistir(b.id, u"user"_s)));
    EXPECT_EQ(rol(b.id), u"admin"_s);
    // The one who stepped down is refused from now on.
    const auto artik = backend_test::refusal(repoA.kullanicilariGetir(QString()));
    ASSERT_TRUE(artik);
    EXPECT_EQ(artik->code(), u"42501"_s);
    // A's own step down is in A's history, made by A.
    EXPECT_EQ(value(u"select count(*) from rol_gecmisi where hedef_id = '%1' and degistiren_id = '%1' "
                    "and eski_rol = 'admin' and yeni_rol = 'user'"_s.arg(a.id)),
              u"1"_s);
}

TEST_F(AdminSonYonetici, TheListShowsAndSearchesTheAddressAnAccountSignsInWith)
{
    sql(u"update auth.settings set first_account_is_admin = false"_s);
    Hesap yonetici = hesap(u"liste-yonetici"_s);
    Hesap bob = hesap(u"bob"_s);
    Hesap taklitci = hesap(u"taklit"_s);
    sql(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(yonetici.id));
    const QString bobAdresi = bob.client->auth()->currentUser()->email;
    const QString taklitciAdresi = taklitci.client->auth()->currentUser()->email;
    // The impostor gives his profile Bob's address, as the profile screen lets him.
    await(taklitci.client->from(u"kullanicilar"_s)
              .update(QJsonObject{{u"email"_s, bobAdresi}})
              .eq(u"id"_s, taklitci.id)
              .execute());
    ASSERT_EQ(value(u"select email from kullanicilar where id = '%1'"_s.arg(taklitci.id)), bobAdresi);

    AdminUsersRepository repo(yonetici.client.get());
    const QList<AdminKullanici> bulunan = await(repo.kullanicilariGetir(bobAdresi));
    ASSERT_EQ(bulunan.size(), 1);
    EXPECT_EQ(bulunan.first().id, bob.id);
    EXPECT_EQ(bulunan.first().email, std::optional<QString>(bobAdresi));
    const QList<AdminKullanici> hepsi = await(repo.kullanicilariGetir(QString()));
    const auto satir = std::find_if(hepsi.cbegin(), hepsi.cend(), [&](const AdminKullanici &k) { return k.id == taklitci.id; });
    ASSERT_NE(satir, hepsi.cend());
    EXPECT_EQ(satir->email, std::optional<QString>(taklitciAdresi)) << "the impostor appears under his own address";
    // A name is still found.
    sql(u"update kullanicilar set full_name = 'Roberta Beispiel' where id = '%1'"_s.arg(bob.id));
    EXPECT_EQ(await(repo.kullanicilariGetir(u"berta bei"_s)).size(), 1);
}

TEST_F(AdminSonYonetici, TheLastAdministratorCannotDeleteTheAccountAndIsToldWhy)
{
    sql(u"update auth.settings set first_account_is_admin = false"_s);
    Hesap a = hesap(u"silen-a"_s);
    Hesap b = hesap(u"silen-b"_s);
    sql(u"update kullanicilar set app_role = 'user'; update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(a.id));
    sql(kUnusableAdministrators);
    // The seed's administrator could sign in but for its mark: a password, a confirmed address.
    ASSERT_EQ(value(u"select count(*) from auth.users where email = 'saat-seed@kurse.demo.invalid' "
                    "and encrypted_password = extensions.crypt('seed-sifre-1', encrypted_password) and email_confirmed_at is not null"_s),
              u"1"_s);
    const QString hesapVar = u"select count(*) from auth.users where id = '%1'"_s;

    // The profile screen's deletion of the last administrator: refused, and the learner is told why.
    const auto red = backend_test::refusal(AuthRepository(a.client.get()).deleteAccount());
    ASSERT_TRUE(red);
    EXPECT_TRUE(red->message().contains(u"last_admin"_s)) << red->message().toStdString();
    EXPECT_EQ(value(hesapVar.arg(a.id)), u"1"_s);
    EXPECT_EQ(rol(a.id), u"admin"_s);
    const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(u"en");
    EXPECT_EQ(DeleteAccountSheet::_hataMetni(QString::fromUtf8(red->what()), en.get()),
              u"You are the last administrator: give the role to another account before you delete yours."_s);
    EXPECT_EQ(DeleteAccountSheet::_hataMetni(u"network down"_s, en.get()), *en->text(u"accountDeleteFailed"));

    // A member who is no administrator deletes as before.
    Hesap uye = hesap(u"silen-uye"_s);
    await(AuthRepository(uye.client.get()).deleteAccount());
    EXPECT_EQ(value(hesapVar.arg(uye.id)), u"0"_s);

    // With a second administrator who can sign in, the first may go; the second then stays.
    await(AdminUsersRepository(a.client.get()).rolDegistir(b.id, u"admin"_s));
    await(AuthRepository(a.client.get()).deleteAccount());
    EXPECT_EQ(value(hesapVar.arg(a.id)), u"0"_s);
    const auto ikinci = backend_test::refusal(b.client->rpc(u"delete_own_account"_s));
    ASSERT_TRUE(ikinci);
    EXPECT_TRUE(ikinci->message().contains(u"last_admin"_s)) << ikinci->message().toStdString();
    EXPECT_EQ(value(hesapVar.arg(b.id)), u"1"_s);
}
