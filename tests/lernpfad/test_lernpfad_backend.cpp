// The learning path on a database of its own (backend/migrate --local, then the seeded path):
// the repository's path choice, the tables' row-level security, progress that never goes back,
// the state holder's load and list evaluation, and the step-progress protocol.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "features/lernpfad/data/lernpfad_repository.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/presentation/lernpfad_adim_acici.h"
#include "platform/prefs/preference_store.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "platform/backend/backend_client.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

using backend_test::kPassword;

/** Runs SQL as the owner on \a url; the first value of the first row (empty for none). */
QString sql(const QString &url, const QString &text)
{
    // adminRows takes the statement first and the URL second, the reverse of this function.
    const QList<QStringList> rows = backend_test::adminRows(text, url);
    // Both levels are checked before first() is called, so updates and inserts that return no row
    // can go through this helper too.
    return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
}

// One signed-in person with a client of their own. Repositories and providers in the tests get a
// raw pointer to that client, so the Oturum has to outlive them.
struct Oturum
{
    std::unique_ptr<BackendClient> client;
    QString userId;
    // Kept for signing in again after a sign-out or from a second client; empty for a guest.
    QString email;
};

// Six words and a list of them for the list steps (the seeded path's list 2 is this list).
const char *const kIcerik = R"SQL(
insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi") values
  (1, 'Kaffee', 'NOUN', 'A1', 1, 900), (2, 'Tee', 'NOUN', 'A1', 1, 800), (3, 'Wasser', 'NOUN', 'A1', 1, 700),
  (4, 'Brot', 'NOUN', 'A1', 1, 600), (5, 'Apfel', 'NOUN', 'A1', 1, 500);
insert into kelime_listeleri (id, liste_adi) values (1, 'Modalverben'), (2, 'Essen und Trinken'), (3, 'Familie');
insert into kelime_listesi_ogeleri (liste_id, kelime_id, sira) values (2, 1, 1), (2, 2, 2), (2, 3, 3), (2, 4, 4), (2, 5, 5);
)SQL";

// All tests share one migrated and seeded database that is created once for the suite. They stay
// apart by making new accounts with unique addresses, and progress is stored per account. A test
// that alters the seeded path has to put it back, as the reload test does at its end.
class LernpfadBackend : public ::testing::Test
{
protected:
    // Runs once before the first test. A failure is kept in s_hazir and s_hata instead of being
    // asserted here, and SetUp then reports it for each test.
    static void SetUpTestSuite()
    {
        // Without a configured server nothing is created and s_veritabani stays empty; the macro
        // in SetUp deals with that case.
        if (backend_test::databaseUrl().isEmpty())
            return;
        s_veritabani = backend_test::migratedDatabase(u"lernpfad_"_s, &s_hata);
        s_admin = backend_test::adminUrlOf(s_veritabani);
        s_hazir = s_hata.empty();
        if (!s_hazir)
            return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DATABASE_URL"_s, s_admin);
        // The bcrypt cost is an exponent: 4 means 2^4 = 16 rounds, which keeps the many sign-ups
        // in these tests quick.
        sql(s_admin, u"update auth.settings set bcrypt_cost = 4"_s);
        // The list ids are fixed because the seeded steps refer to them by number; list 2 has five
        // words, which the percentages in later tests rely on.
        sql(s_admin, QString::fromUtf8(kIcerik));
        QProcess seed;
        seed.setProcessEnvironment(environment);
        seed.start(testing_support::sourceDir() + u"/backend/seed/load_lernpfad"_s, {});
        // waitForFinished() is false if the loader did not start or ran for more than a minute;
        // the exit code is read only once it has ended.
        s_hazir = seed.waitForFinished(60000) && seed.exitCode() == 0;
        if (!s_hazir)
            s_hata = seed.readAllStandardError().toStdString();
        // Read after the loader has run, as the tests need the id of the path it leaves behind.
        s_sistemYol = sql(s_admin, u"select id from lernpfad where kaynak = 'sistem'"_s);
    }

    static void TearDownTestSuite()
    {
        // "with (force)" ends connections that are still open, which would otherwise make the
        // server refuse the drop. The name is empty when no database was made.
        if (!s_veritabani.isEmpty())
            backend_test::adminExec(u"drop database if exists %1 with (force)"_s.arg(s_veritabani));
    }

    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        ASSERT_TRUE(s_hazir) << "setting up the database failed: " << s_hata;
    }

    // Gives a new client for the shared database on each call. It still has to be initialized
    // before signing in or sending a request.
    static std::unique_ptr<BackendClient> istemci() { return backend_test::localClientOf(s_veritabani); }

    /** A new account; an administrator unless \a yonetici is false (the path is open to administrators only). */
    static Oturum uye(const QString &etiket, bool yonetici = true)
    {
        // The address is made unique from the label, so the same label can be used again without a
        // clash.
        Oturum o{istemci(), {}, backend_test::uniqueEmail(etiket)};
        await(o.client->initialize());
        await(o.client->auth()->signUp(o.email, kPassword));
        o.userId = o.client->auth()->currentUser()->id;
        // Set on the owner's connection once the sign-up has finished, so that the account exists.
        // The client need not sign in again, since the role is looked up at each request.
        if (yonetici)
            sql(s_admin, u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(o.userId));
        return o;
    }

    // An anonymous session: it has a user id but no address, and it is not given the administrator
    // role.
    static Oturum misafir()
    {
        Oturum o{istemci(), {}, {}};
        await(o.client->initialize());
        await(o.client->auth()->signInAnonymously());
        o.userId = o.client->auth()->currentUser()->id;
        return o;
    }

    /** The id of the seeded step with order \a sira. */
    static QString adimId(int sira)
    {
        // Gives an empty string if the path has no step with this order.
        return sql(s_admin, u"select id from lernpfad_adim where pfad_id = '%1' and sira = %2"_s.arg(s_sistemYol)
                                .arg(sira));
    }

    // Returns state and counter in one string, such as "acik 7", or an empty string if no row is
    // stored. It reads on the owner's connection, so the tests see what is really in the table and
    // not what a learner's session may see.
    static QString ilerleme(const QString &userId, const QString &adim)
    {
        return sql(s_admin, u"select durum || ' ' || sayac from user_lernpfad_ilerleme "
                            "where user_id = '%1' and adim_id = '%2'"_s.arg(userId, adim));
    }

    // Name of the database made for this suite; the admin URL and each client are derived from it.
    static inline QString s_veritabani;
    static inline QString s_admin;
    static inline QString s_sistemYol;
    // Stays false until migration and seeding have both succeeded.
    static inline bool s_hazir = false;
    static inline std::string s_hata;
};

} // namespace

TEST_F(LernpfadBackend, SeededPathLoadsInOrderAndStartsAtItsFirstMainLineStep)
{
    Oturum ogrenci = uye(u"lp-seed"_s);
    LernpfadProvider provider(nullptr, ogrenci.client.get());
    await(provider.yukle());
    EXPECT_FALSE(provider.yukleniyor());
    EXPECT_FALSE(provider.hata().has_value()) << provider.hataMetni().toStdString();
    ASSERT_FALSE(provider.adimlar().isEmpty());
    QStringList bloklar;
    int onceki = -1;
    for (const LernpfadAdim &a : provider.adimlar()) {
        // Starting from -1, each order must be greater than the one before, which rules out
        // duplicates as well as a wrong sequence.
        EXPECT_GT(a.sira, onceki);
        onceki = a.sira;
        if (!bloklar.contains(a.blok))
            bloklar << a.blok;
        // Every step's parameters read without a type error.
        EXPECT_NO_THROW((void)a.hedefSoru(); (void)a.motor(); (void)a.prufungBilesenler(); (void)a.listeId());
    }
    // Blocks are collected at their first appearance, so this checks their order too.
    EXPECT_EQ(bloklar, (QStringList{u"A1"_s, u"A2"_s, u"B1"_s}));
    ASSERT_TRUE(provider.aktifAdim());
    // With no progress stored, the first step is the active one.
    EXPECT_EQ(provider.aktifAdim()->sira, 1);
    EXPECT_EQ(provider.yuzde(), 0);
    EXPECT_FALSE(provider.yolYok());
    // The topic cluster of list 2 (steps 1 and 2) and the block exams are there.
    const QList<LpfSatir> satirlar = lernpfadSatirlar(hatFiltre(provider.adimlar(), false));
    // Steps 1 and 2 both use list 2, so the row builder puts them into one cluster, and that
    // cluster is the first row.
    ASSERT_TRUE(std::holds_alternative<LpfKonuObegi>(satirlar.first()));
    int sinavlar = 0;
    for (const LernpfadAdim &a : provider.adimlar())
        sinavlar += a.prufungMu() ? 1 : 0;
    EXPECT_EQ(sinavlar, 3);

    // Every step is titled in all eight content languages, and a word list's cluster takes the
    // topic of its translated title.
    for (const LernpfadAdim &a : provider.adimlar()) {
        SCOPED_TRACE(a.baslik.toStdString());
        EXPECT_FALSE(a.baslik.isEmpty());
        // German is left out because baslik itself is the German title. Each translation must also
        // differ from it, so a title spelled the same in both languages would fail here.
        for (const QString &dil : {u"tr"_s, u"en"_s, u"ar"_s, u"pl"_s, u"ro"_s, u"ru"_s, u"uk"_s}) {
            EXPECT_TRUE(a.baslikCevirileri.contains(dil)) << dil.toStdString();
            EXPECT_NE(a.baslikDilde(dil), a.baslik) << dil.toStdString();
        }
    }
    // The same steps give another cluster title when the language argument changes; nothing is
    // loaded again.
    EXPECT_EQ(std::get<LpfKonuObegi>(lernpfadSatirlar(hatFiltre(provider.adimlar(), false), u"tr"_s).first()).baslik,
              u"Yiyecek ve İçecek"_s);
    EXPECT_EQ(std::get<LpfKonuObegi>(lernpfadSatirlar(hatFiltre(provider.adimlar(), false), u"de"_s).first()).baslik,
              u"Essen und Trinken"_s);
}

TEST_F(LernpfadBackend, CoursePathWinsOverTheGeneralPath)
{
    Oturum ogrenci = uye(u"lp-kurs"_s);
    Oturum digeri = uye(u"lp-kurssuz"_s);
    const QString kurs = sql(s_admin, u"insert into kurs (name) values ('Kurs') returning id"_s);
    // The learner is enrolled in this course as well, which has no path. It must not hide the path
    // of the other course.
    const QString bos = sql(s_admin, u"insert into kurs (name) values ('Ohne Pfad') returning id"_s);
    sql(s_admin, u"insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2'), ('%3', '%2')"_s.arg(
                     kurs, ogrenci.userId, bos));
    // The course gets two paths, one dated two days back and one dated now; the newer one is
    // expected to win.
    sql(s_admin, u"insert into lernpfad (kurs_id, olusturma_tarihi) values ('%1', now() - interval '2 days')"_s.arg(kurs));
    const QString yeni = sql(s_admin, u"insert into lernpfad (kurs_id, olusturma_tarihi) values ('%1', now()) "
                                      "returning id"_s.arg(kurs));
    // Step 1 is inactive and step 2 active, so the list holds "harf" alone, while reading by id
    // still finds the inactive "sayi".
    sql(s_admin, u"insert into lernpfad_adim (pfad_id, sira, adim_tipi, is_active) values "
                 "('%1', 2, 'harf', true), ('%1', 1, 'sayi', false)"_s.arg(yeni));
    const QString pasif = sql(s_admin, u"select id from lernpfad_adim where pfad_id = '%1' and sira = 1"_s.arg(yeni));

    LernpfadRepository repo(ogrenci.client.get());
    EXPECT_EQ(await(repo.aktifYolIdBul()), yeni);
    const QList<LernpfadAdim> adimlar = await(repo.getAdimlar());
    ASSERT_EQ(adimlar.size(), 1);
    EXPECT_EQ(adimlar.first().adimTipi, u"harf"_s);
    // One step by id is read whether it is active or not.
    const std::optional<LernpfadAdim> tek = await(repo.getAdim(pasif));
    ASSERT_TRUE(tek);
    EXPECT_FALSE(tek->isActive);

    // A learner without a course falls back to the seeded path. The temporary repository lives
    // until the whole expression, including the wait, has ended.
    EXPECT_EQ(await(LernpfadRepository(digeri.client.get()).aktifYolIdBul()), s_sistemYol);
    // A course whose path is switched off leaves the learner on the general path.
    sql(s_admin, u"update lernpfad set is_active = false where kurs_id = '%1'"_s.arg(kurs));
    // The update matches by course and so switches off both of its paths; otherwise the older one
    // could have taken over.
    EXPECT_EQ(await(repo.aktifYolIdBul()), s_sistemYol);
}

// Each refused write is checked twice: the call has to throw, and a read on the owner's connection
// has to show the old value.
TEST_F(LernpfadBackend, LearnersReadAndWriteOnlyTheirOwnProgressAndNeverThePath)
{
    Oturum a = uye(u"lp-a"_s);
    Oturum b = uye(u"lp-b"_s);
    const QString adim = adimId(3);
    LernpfadRepository repoA(a.client.get());
    LernpfadRepository repoB(b.client.get());
    await(repoA.upsertIlerleme(adim, 7, a.userId));
    EXPECT_EQ(await(repoA.getIlerleme(a.userId, adim)), (LpfIlerleme{u"acik"_s, 7}));

    // B sees none of A's rows and cannot write one in A's name.
    EXPECT_TRUE(await(repoB.getIlerlemeMap(a.userId)).isEmpty());
    // A hidden row looks just like a missing one: the result is the default progress and not an
    // error.
    EXPECT_EQ(await(repoB.getIlerleme(a.userId, adim)), LpfIlerleme{});
    // The user id is an explicit argument, so this request really asks for a row in A's name while
    // B is signed in. The refusal comes from the database.
    EXPECT_ANY_THROW(await(repoB.upsertIlerleme(adim, 99, a.userId)));
    EXPECT_ANY_THROW(await(repoB.adimTamamla(adim, a.userId, 99)));
    EXPECT_EQ(ilerleme(a.userId, adim), u"acik 7"_s);

    // The path itself is read-only.
    EXPECT_ANY_THROW(await(b.client->from(u"lernpfad_adim"_s)
                               .update(QJsonObject{{u"baslik"_s, u"x"_s}})
                               .eq(u"id"_s, adim)
                               .select(u"id"_s)
                               .execute()));
    // Confirms in the table that the title was not changed, whatever the refused update reported.
    EXPECT_NE(sql(s_admin, u"select baslik from lernpfad_adim where id = '%1'"_s.arg(adim)), u"x"_s);
    EXPECT_ANY_THROW(await(b.client->from(u"lernpfad"_s).insert(QJsonObject{{u"kaynak"_s, u"sistem"_s}}).execute()));

    // A guest neither reads the path nor writes progress.
    Oturum g = misafir();
    // Reading gives a guest an empty list without an error, whereas writing throws.
    EXPECT_TRUE(await(LernpfadRepository(g.client.get()).getAdimlar()).isEmpty());
    EXPECT_ANY_THROW(await(LernpfadRepository(g.client.get()).upsertIlerleme(adim, 1, g.userId)));
}

TEST_F(LernpfadBackend, OnlyAdministratorsReadThePathAndItsSteps)
{
    Oturum yonetici = uye(u"lp-yonetici"_s);
    // An account that has signed up normally but lacks the administrator role.
    Oturum ogrenci = uye(u"lp-ogrenci"_s, /*yonetici=*/false);
    const QString adim = adimId(1);

    LernpfadRepository yoneticiRepo(yonetici.client.get());
    EXPECT_FALSE(await(yoneticiRepo.getAdimlar()).isEmpty());
    EXPECT_TRUE(await(yoneticiRepo.getAdim(adim)).has_value());

    // An ordinary account asking the tables directly gets no path, no step, not even by id.
    LernpfadRepository ogrenciRepo(ogrenci.client.get());
    // Row-level security filters rows on reading and does not fail the request, so the expected
    // results are "no value" and empty lists.
    EXPECT_EQ(await(ogrenciRepo.aktifYolIdBul()), std::nullopt);
    EXPECT_TRUE(await(ogrenciRepo.getAdimlar()).isEmpty());
    EXPECT_EQ(await(ogrenciRepo.getAdim(adim)), std::nullopt);
    // Goes past the repository to the table, so the result does not depend on any check in the
    // client code.
    EXPECT_TRUE(await(ogrenci.client->from(u"lernpfad_adim"_s).select(u"id"_s).execute()).isEmpty());

    // The role is read at each request: a demoted administrator loses the path at once.
    sql(s_admin, u"update kullanicilar set app_role = 'user' where id = '%1'"_s.arg(yonetici.userId));
    // Same client, same session: no new sign-in is needed before the changed role takes effect.
    EXPECT_TRUE(await(yoneticiRepo.getAdimlar()).isEmpty());
}

// State and counter are each kept at their highest: "tamam" does not return to "acik", and the
// counter stays at 20 when 5 and then 3 are written.
TEST_F(LernpfadBackend, ProgressNeverGoesBack)
{
    Oturum o = uye(u"lp-ileri"_s);
    LernpfadRepository repo(o.client.get());
    const QString adim = adimId(4);
    EXPECT_EQ(await(repo.getIlerleme(o.userId, adim)), LpfIlerleme{});
    await(repo.adimTamamla(adim, o.userId));
    // Completing without a counter stores 0, so the following call with 20 still raises it.
    EXPECT_EQ(ilerleme(o.userId, adim), u"tamam 0"_s);
    await(repo.adimTamamla(adim, o.userId, 20));
    // A later open write lowers neither the state nor the counter (checked before anything
    // could set them again).
    await(repo.upsertIlerleme(adim, 5, o.userId));
    EXPECT_EQ(ilerleme(o.userId, adim), u"tamam 20"_s);
    await(repo.adimTamamla(adim, o.userId, 3));
    EXPECT_EQ(await(repo.getIlerleme(o.userId, adim)), (LpfIlerleme{u"tamam"_s, 20}));

    // Writes of two sessions that overlap keep the largest counter.
    Oturum ikinci{istemci(), o.userId, o.email};
    // The second client signs in to the same account, which gives two independent sessions writing
    // to one row.
    await(ikinci.client->initialize());
    await(ikinci.client->auth()->signInWithPassword(o.email, kPassword));
    LernpfadRepository repo2(ikinci.client.get());
    const QString acik = adimId(5);
    std::vector<std::unique_ptr<testing_support::Pending<bool>>> yazimlar;
    // The writes are started without waiting for each other. Odd values go through the first
    // session and even ones through the second; whatever order they arrive in, 12 has to remain.
    for (int i = 1; i <= 12; ++i)
        yazimlar.push_back(testing_support::start((i % 2 ? repo : repo2).upsertIlerleme(acik, i, o.userId)));
    // done only says that a write has ended, so errors are checked separately afterwards.
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return std::all_of(yazimlar.begin(), yazimlar.end(), [](const auto &p) { return p->done; }); }, 20000));
    for (const auto &p : yazimlar)
        EXPECT_FALSE(p->error);
    EXPECT_EQ(ilerleme(o.userId, acik), u"acik 12"_s);
}

TEST_F(LernpfadBackend, StepProtocolCountsFromTheStoredCounterAndCompletesOnce)
{
    Oturum o = uye(u"lp-protokol"_s);
    const QString adim = adimId(8);
    LernpfadRepository repo(o.client.get());
    // Stands for an earlier run, so that the protocol starts from a counter other than zero.
    await(repo.upsertIlerleme(adim, 15, o.userId));

    LernpfadAdimIlerlemesi ilerlemesi(o.client.get(), u"[Satzglied] "_s);
    await(ilerlemesi.baslat(adim, o.userId));
    EXPECT_FALSE(ilerlemesi.zatenTamam());
    EXPECT_EQ(ilerlemesi.baslangicSayac(), 15);
    // The argument counts the answers of this run and is added to the counter read at the start:
    // 15 + 4 = 19.
    await(ilerlemesi.yaz(4));
    EXPECT_EQ(ilerleme(o.userId, adim), u"acik 19"_s);
    // Again counted from the start value, not from the last write: 15 + 5 = 20, not 19 + 5 = 24.
    await(ilerlemesi.tamamla(5));
    EXPECT_EQ(ilerleme(o.userId, adim), u"tamam 20"_s);
    // A second completion is ignored; had it been written, the counter would be 24.
    await(ilerlemesi.tamamla(9));
    EXPECT_EQ(ilerleme(o.userId, adim), u"tamam 20"_s);

    // A new run of the done step writes nothing.
    LernpfadAdimIlerlemesi tekrar(o.client.get(), u"[Satzglied] "_s);
    // Reading a finished step at the start is what turns the later writes of this run into no-ops.
    await(tekrar.baslat(adim, o.userId));
    EXPECT_TRUE(tekrar.zatenTamam());
    await(tekrar.yaz(1));
    await(tekrar.tamamla(1));
    EXPECT_EQ(ilerleme(o.userId, adim), u"tamam 20"_s);
}

TEST_F(LernpfadBackend, FinishedStepStaysFinishedAfterAFailedReadAndAnotherAnswer)
{
    Oturum o = uye(u"lp-okumahatasi"_s);
    const QString adim = adimId(9);
    await(LernpfadRepository(o.client.get()).adimTamamla(adim, o.userId, 20));

    // Signed out, the read fails; the run goes on believing the step open.
    LernpfadAdimIlerlemesi ilerlemesi(o.client.get(), u"[Tempus] "_s);
    // The sign-out has to come before baslat(), because its read is the one meant to fail. It does
    // not throw; it leaves the default values, open and 0.
    await(o.client->auth()->signOut());
    await(ilerlemesi.baslat(adim, o.userId));
    EXPECT_FALSE(ilerlemesi.zatenTamam());
    EXPECT_EQ(ilerlemesi.baslangicSayac(), 0);
    await(o.client->auth()->signInWithPassword(o.email, kPassword));
    // The run believes it starts from 0, so its counts are 1 and then 2. Neither the state nor the
    // counter 20 may be replaced by them.
    await(ilerlemesi.yaz(1));
    await(ilerlemesi.tamamla(2));
    EXPECT_EQ(ilerleme(o.userId, adim), u"tamam 20"_s);
}

TEST_F(LernpfadBackend, ACompletionWhoseWriteFailedIsWrittenByTheNextCall)
{
    Oturum o = uye(u"lp-yeniden"_s);
    const QString adim = adimId(10);
    ASSERT_FALSE(adim.isEmpty());
    LernpfadAdimIlerlemesi ilerlemesi(o.client.get(), u"[MiniGramer] "_s);
    await(ilerlemesi.baslat(adim, o.userId));
    // The start read worked this time, unlike in the previous test, so only the completion itself
    // is going to fail.
    ASSERT_TRUE(ilerlemesi.okundu());

    // Signed out, the done mark cannot be written; the completion dialog's retry writes it later.
    await(o.client->auth()->signOut());
    // A failed write is reported as false and not thrown. It must not count as stored, or the
    // retry below would write nothing.
    EXPECT_FALSE(await(ilerlemesi.tamamla(6)));
    await(o.client->auth()->signInWithPassword(o.email, kPassword));
    EXPECT_EQ(ilerleme(o.userId, adim), QString());
    // The retry passes the same count as the failed call, and the row then holds exactly that
    // count.
    EXPECT_TRUE(await(ilerlemesi.tamamla(6)));
    EXPECT_EQ(ilerleme(o.userId, adim), u"tamam 6"_s);
    EXPECT_TRUE(await(ilerlemesi.tamamla(9))) << "stored once: later calls write nothing";
    EXPECT_EQ(ilerleme(o.userId, adim), u"tamam 6"_s);
}

TEST_F(LernpfadBackend, LoadIsSingleFlightAndRefreshKeepsTheSteps)
{
    Oturum o = uye(u"lp-tek"_s);
    LernpfadProvider provider(nullptr, o.client.get());
    // Connected before the first load starts, so the notification sent at the start is counted
    // too.
    QSignalSpy bildirimler(&provider, &LernpfadProvider::changed);
    auto birinci = testing_support::start(provider.yukle());
    auto ikinci = testing_support::start(provider.yukle());
    // The second call ends at once while the first is still running. Its completion therefore does
    // not mean that the steps are loaded.
    EXPECT_TRUE(ikinci->done);
    EXPECT_FALSE(birinci->done);
    ASSERT_TRUE(testing_support::waitUntil([&] { return birinci->done; }, 20000));
    // One load: notified when it started and when it ended.
    EXPECT_EQ(bildirimler.count(), 2);
    const qsizetype adimSayisi = provider.adimlar().size();
    ASSERT_GT(adimSayisi, 0);

    // Written through a separate repository, so the provider learns of it only by the refresh
    // below.
    await(LernpfadRepository(o.client.get()).adimTamamla(provider.adimlar().first().id, o.userId));
    EXPECT_TRUE(await(provider.ekranaGiris()));
    EXPECT_EQ(provider.adimlar().size(), adimSayisi);
    EXPECT_TRUE(provider.ilerlemeOf(provider.adimlar().first()).tamam());
    // With step 1 done, the active step moves on to step 2.
    EXPECT_EQ(provider.aktifAdim()->sira, 2);
}

TEST_F(LernpfadBackend, SignedOutLoadReportsItAndRefreshGivesFalse)
{
    const std::unique_ptr<BackendClient> client = istemci();
    await(client->initialize());
    LernpfadProvider provider(nullptr, client.get());
    await(provider.yukle());
    // The error text is compared literally, so rewording it means changing this line as well.
    EXPECT_EQ(provider.hata(), u"Bitte melde dich an."_s);
    EXPECT_FALSE(provider.yukleniyor());
    // A load that failed must not be shown as a missing path; the two states are kept apart.
    EXPECT_FALSE(provider.yolYok());
    EXPECT_FALSE(await(provider.tazele()));
    EXPECT_FALSE(await(provider.ekranaGiris()));
}

TEST_F(LernpfadBackend, VocabularyStepOpenedThroughTheRouterCompletesAtItsPassRule)
{
    Oturum o = uye(u"lp-router"_s);
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(u"p.json"_s));
    AppState app(prefs);
    // Both routes are registered before the first navigation: the start page and the exercise that
    // the step leads to.
    app.routes().add(u"/"_s, {u"A.qml"_s, {}, {}, {}});
    app.routes().add(u"/cumlede_kelime_calisma"_s, {u"B.qml"_s, {}, {}, {}});
    app.navigator()->setInitialRoute(u"/"_s);
    // Owned by app as its parent. The account, and with it the client used by the provider, is
    // declared earlier and so outlives both.
    auto *provider = new LernpfadProvider(&app, o.client.get());
    await(provider->yukle());
    // The second step of the path, which practises the words of list 2 in sentences.
    const LernpfadAdim cumleAdimi = provider->adimlar().at(1);
    QObject baglam;

    // Started without waiting for its end, because the call stays pending until the learner leaves
    // the exercise. A depth of 2 shows that the page has been pushed.
    auto acilis = testing_support::start(lernpfadAdimAc(&app, &baglam, cumleAdimi, provider));
    ASSERT_TRUE(testing_support::waitUntil([&] { return app.navigator()->depth() == 2; }, 10000));
    // The arguments are read back the way the page would read them: the list, an immediate start,
    // and the level forced by the step's block.
    const auto args = KelimeListesiSayfaArgs::from(app.navigator()->current()->arguments());
    ASSERT_TRUE(args);
    EXPECT_EQ(args->liste.value(u"id"_s).toInt(), 2);
    EXPECT_TRUE(args->direktBasla);
    EXPECT_EQ(args->zorunluSeviye, u"A1"_s);
    EXPECT_FALSE(args->modalFiiller);

    // The learner answers in the exercise until four of the list's five words are known.
    for (int id = 1; id <= 4; ++id) {
        // Answers are simulated as statistics rows. Four of the list's five words with an average
        // of 10 make 80 percent.
        sql(s_admin, u"insert into user_stat_kelime (user_id, kelime_id, soru_toplam, soru_dogru, soru_ort) "
                     "values ('%1', %2, 3, 3, 10)"_s.arg(o.userId).arg(id));
    }
    // Leaving the page lets the pending call go on: it evaluates the list and stores the result
    // before it ends.
    app.navigator()->pop();
    ASSERT_TRUE(testing_support::waitUntil([&] { return acilis->done; }, 10000));
    EXPECT_FALSE(acilis->error);
    // For a list step the counter holds the percentage, hence 80 and not 4.
    EXPECT_EQ(ilerleme(o.userId, cumleAdimi.id), u"tamam 80"_s);
    EXPECT_TRUE(provider->ilerlemeOf(cumleAdimi).tamam());
}

TEST_F(LernpfadBackend, VocabularyListStepCompletesAtEightyPercentAndNeverReopens)
{
    Oturum o = uye(u"lp-liste"_s);
    LernpfadProvider provider(nullptr, o.client.get());
    await(provider.yukle());
    const LernpfadAdim cumleAdimi = provider.adimlar().at(1);
    ASSERT_EQ(cumleAdimi.listeId(), 2);
    ASSERT_EQ(cumleAdimi.listeModu(), u"cumle"_s);
    // No statistics exist for this new account, so no word counts as known.
    EXPECT_EQ(provider.listeYuzdesi(cumleAdimi), 0.0);

    // Rewrites the statistics of all five words. The question and answer counts are the same in
    // each row, so only the average decides: 9.0 counts as known and 4.0 does not.
    auto bilinen = [&](int adet) {
        sql(s_admin, u"delete from user_stat_kelime where user_id = '%1'"_s.arg(o.userId));
        for (int id = 1; id <= 5; ++id) {
            sql(s_admin, u"insert into user_stat_kelime (user_id, kelime_id, soru_toplam, soru_dogru, soru_ort) "
                         "values ('%1', %2, 2, 2, %3)"_s.arg(o.userId).arg(id).arg(id <= adet ? 9.0 : 4.0));
        }
    };
    // 3 of 5 words are 60 percent, below the pass mark: the step stays open with counter 60.
    bilinen(3);
    await(provider.listeAdimDegerlendir(cumleAdimi.id, 2));
    EXPECT_EQ(ilerleme(o.userId, cumleAdimi.id), u"acik 60"_s);
    EXPECT_DOUBLE_EQ(provider.listeYuzdesi(cumleAdimi), 0.6);

    // 4 of 5 words are 80 percent, which is enough; the limit itself passes.
    bilinen(4);
    await(provider.listeAdimDegerlendir(cumleAdimi.id, 2));
    EXPECT_EQ(ilerleme(o.userId, cumleAdimi.id), u"tamam 80"_s);
    EXPECT_TRUE(provider.ilerlemeOf(cumleAdimi).tamam());

    // Fewer known words later write nothing: the step stays done.
    bilinen(1);
    // The two values now part: the stored row keeps "tamam 80", while the live share drops to 1 of
    // 5, or 0.2.
    await(provider.listeAdimDegerlendir(cumleAdimi.id, 2));
    EXPECT_EQ(ilerleme(o.userId, cumleAdimi.id), u"tamam 80"_s);
    EXPECT_DOUBLE_EQ(provider.listeYuzdesi(cumleAdimi), 0.2);
}

TEST_F(LernpfadBackend, SeededGrammarDrillStepOpensDrillOneWithItsVerbsAndPassRule)
{
    Oturum o = uye(u"lp-mg"_s);
    LernpfadProvider provider(nullptr, o.client.get());
    await(provider.yukle());
    // Held in a variable so that all iterators below belong to one list and stay valid to the end
    // of the test.
    const auto adimlar = provider.adimlar();
    const auto it = std::find_if(adimlar.begin(), adimlar.end(),
                                 [](const LernpfadAdim &a) { return a.motor() == u"minigramer"_s; });
    ASSERT_NE(it, adimlar.end()) << "the A1 block has a drill step";
    EXPECT_EQ(it->blok, u"A1"_s);
    const LpfAcilis acilis = lernpfadAdimHedefi(*it);
    EXPECT_EQ(acilis.rota, u"/lernpfad_miniGramer_1"_s);
    // If the variant held another type, value() would give a default object, and the check of the
    // verbs would then fail.
    const auto args = acilis.args.value<LernpfadMiniGramerArgs>();
    EXPECT_EQ(args.fiiller, (QStringList{u"sein"_s, u"haben"_s}));
    EXPECT_EQ(args.zaman, u"prasent"_s);
    EXPECT_GT(args.gecisDogru, 0);
    // It comes before the block exam, which closes the block.
    const auto sinav = std::find_if(adimlar.begin(), adimlar.end(),
                                    [](const LernpfadAdim &a) { return a.blok == u"A1"_s && a.adimTipi == u"test"_s; });
    ASSERT_NE(sinav, adimlar.end());
    EXPECT_LT(it->sira, sinav->sira);
}

TEST_F(LernpfadBackend, ReloadWithAnInsertedStepKeepsEveryLearnersProgressOnItsOwnStep)
{
    // Runs the loader with a file of steps, or without an argument for the seeded path. The result
    // is true only if it ended normally within a minute with exit code 0.
    const auto yukle = [](const QString &dosya) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DATABASE_URL"_s, s_admin);
        QProcess seed;
        seed.setProcessEnvironment(environment);
        seed.start(testing_support::sourceDir() + u"/backend/seed/load_lernpfad"_s,
                   dosya.isEmpty() ? QStringList{} : QStringList{dosya});
        return seed.waitForFinished(60000) && seed.exitStatus() == QProcess::NormalExit && seed.exitCode() == 0;
    };
    QTemporaryDir dir;
    // Writes a step file and returns its path. The QFile closes when the function returns, so the
    // text is on disk before the loader opens it.
    const auto yaz = [&](const QString &ad, const QByteArray &metin) {
        QFile f(dir.filePath(ad));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(metin);
        return f.fileName();
    };
    const QString ilk = yaz(u"ilk.txt"_s, "1 | A1 | alistirma | Eins | {\"motor\": \"tempus\", \"asama_id\": 1} | {}\n"
                                         "2 | A1 | alistirma | Zwei | {\"motor\": \"tempus\", \"asama_id\": 2} | {}\n");
    // The first field is the order, optionally followed by a slash and a lasting key; alone, the
    // number is both. "3/2" therefore moves the step with key 2 to place 3, and "2/3" inserts a
    // new step with key 3 at place 2.
    const QString sonra = yaz(u"sonra.txt"_s, "1 | A1 | alistirma | Eins | {\"motor\": \"tempus\", \"asama_id\": 1} | {}\n"
                                             "2/3 | A1 | alistirma | Neu | {\"motor\": \"tempus\", \"asama_id\": 3} | {}\n"
                                             "3/2 | A1 | alistirma | Zwei | {\"motor\": \"tempus\", \"asama_id\": 2} | {}\n");
    // The first line has key 1 because its order is 1, and "2/1" names key 1 again.
    const QString ikiKez = yaz(u"ikikez.txt"_s, "1 | A1 | alistirma | Eins | {} | {}\n2/1 | A1 | alistirma | Zwei | {} | {}\n");
    const QString sifir = yaz(u"sifir.txt"_s, "0 | A1 | alistirma | Null | {} | {}\n");

    Oturum o = uye(u"lp-reload"_s);
    // Finds a step's id by its title, which is unique within these small files.
    const QString kimlik = u"select id from lernpfad_adim where pfad_id = '%1' and baslik = '%2'"_s;
    ASSERT_TRUE(yukle(ilk));
    const QString zwei = sql(s_admin, kimlik.arg(s_sistemYol, u"Zwei"_s));
    ASSERT_FALSE(zwei.isEmpty());
    // Stored before the reload, so that there is progress which could be lost or end up on the
    // wrong step.
    await(LernpfadRepository(o.client.get()).upsertIlerleme(zwei, 6, o.userId));

    ASSERT_TRUE(yukle(sonra));
    EXPECT_EQ(sql(s_admin, kimlik.arg(s_sistemYol, u"Zwei"_s)), zwei) << "the moved step keeps its id";
    // The step has moved from place 2 to place 3, while its id and the progress tied to it remain.
    EXPECT_EQ(sql(s_admin, u"select sira from lernpfad_adim where id = '%1'"_s.arg(zwei)), u"3"_s);
    EXPECT_EQ(ilerleme(o.userId, zwei), u"acik 6"_s);
    const QString neu = sql(s_admin, kimlik.arg(s_sistemYol, u"Neu"_s));
    // The new step takes over place 2 but must not inherit what was stored for the step that stood
    // there before.
    EXPECT_EQ(ilerleme(o.userId, neu), QString()) << "the inserted step starts without progress";

    // A key given twice, or an order or key below 1, is refused and changes nothing.
    EXPECT_FALSE(yukle(ikiKez));
    EXPECT_FALSE(yukle(sifir));
    // Three is the number of steps from the last accepted file, so neither refused file added or
    // removed one.
    EXPECT_EQ(sql(s_admin, u"select count(*) from lernpfad_adim where pfad_id = '%1'"_s.arg(s_sistemYol)), u"3"_s);

    // The seeded path comes back for the tests that follow.
    ASSERT_TRUE(yukle(QString()));
}
