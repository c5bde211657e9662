// The statistics service and state holder on a database of their own, built from the
// backend's SQL alone with a small word pool, so that every figure of a learner with a
// known history is fixed: the state holder's fields are compared whole with a golden
// file. The test runs in Europe/Berlin (see CMakeLists.txt) on a fixed clock just after
// the start of summer time.
//
// Set QUILLAVAR_UPDATE_GOLDEN=1 to write the golden file from the current result.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/utils/answer_evaluator.h"
#include "shared/data/services/istatistik_service.h"
#include "shared/providers/istatistik_provider.h"
#include "features/istatistikler/presentation/screens/istatistik_dashboard_screen.h"
#include "features/istatistikler/presentation/screens/istatistik_heatmap_screen.h"
#include "features/istatistikler/presentation/widgets/activity_heatmap.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSaveFile>
#include <QSignalSpy>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <time.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

using backend_test::kPassword;
// Relative to the source directory; it serves both to open the file and to name it in failures.
const QString kGoldenFile = u"tests/istatistikler/golden/dashboard.json"_s;

/** Wednesday 2 April 2025, 09:30 in Berlin: three days into summer time. */
QDateTime sabitSaat()
{
    // A local time without a stated zone, so it depends on the process running in Berlin. The
    // function itself is passed as the clock, which makes streak, trend and today's figures
    // independent of the real date.
    return QDateTime(QDate(2025, 4, 2), QTime(9, 30));
}

// Swaps the path of the URL and with it the database, keeping user, password, host and query. Full
// encoding leaves special characters of a password escaped for the programs that parse the URL
// again.
QString urlOf(const QString &url, const QString &database)
{
    QUrl parsed(url);
    parsed.setPath(u'/' + database);
    return parsed.toString(QUrl::FullyEncoded);
}

/** Runs SQL as the owner on \a url; the first value of the first row (empty for none). */
QString sql(const QString &url, const QString &text)
{
    // Each call opens and closes a connection of its own, so no session state carries over between
    // calls. Failures are reported to the test without an exception, and the caller then gets an
    // empty string.
    PGconn *conn = PQconnectdb(url.toUtf8().constData());
    QString value;
    if (PQstatus(conn) != CONNECTION_OK) {
        ADD_FAILURE() << "cannot reach " << url.toStdString() << ": " << PQerrorMessage(conn);
    } else {
        // Drops server notices, such as those of skipped statements, which libpq would otherwise
        // print to stderr.
        PQsetNoticeProcessor(conn, [](void *, const char *) {}, nullptr);
        // Several statements in one text run as a single transaction, so a fixture that fails
        // halfway leaves no rows behind. The result is that of the last statement.
        PGresult *result = PQexec(conn, text.toUtf8().constData());
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            ADD_FAILURE() << "fixture SQL failed: " << PQresultErrorMessage(result) << "\n" << text.toStdString();
        else if (PQntuples(result) > 0 && !PQgetisnull(result, 0, 0))
            value = QString::fromUtf8(PQgetvalue(result, 0, 0));
        // The value was copied into a QString above; the pointer from PQgetvalue dies with the
        // result.
        PQclear(result);
    }
    // Needed after a failed connection too, since PQconnectdb returns an object to be freed in
    // both cases.
    PQfinish(conn);
    return value;
}

// A signed-in client with its user's id. It owns the client, so it has to outlive the providers
// and services that are given the raw pointer.
struct Oturum
{
    std::unique_ptr<BackendClient> client;
    QString userId;
};

// The word pool: 29 words of every level, six word types and a word of level DD.
const char *const kKelimeler = R"SQL(
insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi") values
  (1, 'Haus', 'NOUN', 'A1', 1, 900), (2, 'Tisch', 'NOUN', 'A1', 1, 800), (3, 'Stuhl', 'NOUN', 'A1', 1, 700),
  (4, 'Buch', 'NOUN', 'A1', 1, 600), (5, 'Auto', 'NOUN', 'A1', 0, 500), (6, 'Katze', 'NOUN', 'A1', 0, 400),
  (7, 'Hund', 'NOUN', 'A1', 0, 300), (8, 'Baum', 'NOUN', 'A1', 0, 200),
  (9, 'gehen', 'VERB', 'A1', 1, 900), (10, 'kommen', 'VERB', 'A1', 1, 800), (11, 'sehen', 'VERB', 'A1', 1, 700),
  (12, 'machen', 'VERB', 'A1', 0, 600), (13, 'sagen', 'VERB', 'A1', 0, 500), (14, 'geben', 'VERB', 'A1', 0, 400),
  (15, 'gut', 'ADJ', 'A1', 1, 900), (16, 'klein', 'ADJ', 'A1', 1, 800), (17, 'groß', 'ADJ', 'A1', 0, 700),
  (18, 'Bahnhof', 'NOUN', 'A2', 1, 500), (19, 'Rechnung', 'NOUN', 'A2', 1, 400), (20, 'Urlaub', 'NOUN', 'A2', 0, 300),
  (21, 'Termin', 'NOUN', 'A2', 0, 200), (22, 'gestern', 'ADV', 'A2', 1, 500), (23, 'bald', 'ADV', 'A2', 0, 400),
  (24, 'obwohl', 'CCONJ', 'B1', 1, 300), (25, 'sondern', 'CCONJ', 'B1', 1, 200), (26, 'wegen', 'ADP', 'B1', 1, 300),
  (27, 'trotz', 'ADP', 'B1', 0, 200), (28, 'Anliegen', 'NOUN', 'C1', 0, 100), (29, 'Moin', 'NOUN', 'DD', 0, 50);
)SQL";

// The learner's history, %1 the learner's id. Answers and their scores per word, the
// article practice in the same rows, the learned words' last answers at chosen
// instants (the trigger stamps the insert; a later update that leaves the counters
// alone keeps the time given), and the other exercises' tables.
const char *const kGecmis = R"SQL(
insert into user_stat_kelime (user_id, kelime_id, soru_toplam, soru_dogru, soru_kismi_dogru, soru_yanlis,
                              soru_toplam_puan, soru_ort, soru_art_toplam, soru_art_dogru, soru_art_yanlis,
                              soru_art_toplam_puan, soru_art_ort) values
  ('%1', 1, 3, 3, 0, 0, 30, 10.0, 4, 3, 1, 35, 8.75), ('%1', 2, 2, 1, 1, 0, 18, 9.0, 2, 2, 0, 20, 10.0),
  ('%1', 3, 2, 1, 0, 1, 16, 8.0, 0, 0, 0, 0, 0), ('%1', 4, 4, 1, 1, 2, 24, 6.0, 3, 1, 2, 10, 3.33),
  ('%1', 5, 5, 1, 0, 4, 20, 4.0, 0, 0, 0, 0, 0), ('%1', 6, 1, 0, 0, 1, 2, 2.0, 0, 0, 0, 0, 0),
  ('%1', 7, 0, 0, 0, 0, 0, 0, 2, 1, 1, 12, 6.0),
  ('%1', 9, 2, 1, 0, 1, 10, 5.0, 0, 0, 0, 0, 0), ('%1', 10, 2, 1, 0, 1, 10, 5.0, 0, 0, 0, 0, 0),
  ('%1', 11, 3, 1, 1, 1, 18, 6.0, 0, 0, 0, 0, 0), ('%1', 12, 3, 2, 0, 1, 21, 7.0, 0, 0, 0, 0, 0),
  ('%1', 13, 4, 3, 0, 1, 32, 8.0, 0, 0, 0, 0, 0),
  ('%1', 15, 1, 1, 0, 0, 10, 10.0, 0, 0, 0, 0, 0), ('%1', 16, 2, 0, 1, 1, 8, 4.0, 0, 0, 0, 0, 0),
  ('%1', 18, 2, 1, 1, 0, 18, 9.0, 0, 0, 0, 0, 0), ('%1', 19, 3, 0, 1, 2, 9, 3.0, 0, 0, 0, 0, 0),
  ('%1', 24, 2, 1, 1, 0, 16, 8.0, 0, 0, 0, 0, 0), ('%1', 29, 1, 0, 1, 0, 9, 9.0, 0, 0, 0, 0, 0);
update user_stat_kelime s set son_cevap_tarihi = t.zaman::timestamptz
  from (values (1, '2025-04-01T20:00:00Z'), (2, '2025-03-26T23:30:00Z'), (3, '2025-03-20T10:00:00Z'),
               (13, '2025-03-05T10:00:00Z'), (15, '2025-02-06T10:00:00Z'), (18, '2025-02-05T10:00:00Z'),
               (24, '2025-01-10T10:00:00Z'), (29, null)) as t (kelime_id, zaman)
  where s.user_id = '%1' and s.kelime_id = t.kelime_id;

insert into user_stat_kelime_bulma (user_id, kelime_id, soru_toplam, soru_dogru, soru_kismi_dogru, soru_yanlis,
                                    soru_toplam_puan, soru_ort) values
  ('%1', 1, 4, 3, 1, 0, 34, 8.5), ('%1', 9, 2, 0, 0, 2, 6, 3.0), ('%1', 18, 1, 1, 0, 0, 10, 10.0);

insert into user_stat_tempus (user_id, tempus, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort) values
  ('%1', 'Pr', 5, 5, 0, 45, 9.0), ('%1', 'Pt', 4, 2, 2, 22, 5.5), ('%1', 'Pe', 2, 0, 2, 4, 2.0),
  ('%1', 'F1', 3, 2, 1, 24, 7.99);
insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort) values
  ('%1', 'sb', 10, 5, 5, 50, 5.0), ('%1', 'da', 3, 2, 1, 18, 6.0), ('%1', 'fi', 6, 6, 0, 60, 10.0);

insert into user_stat_sayi (user_id, seviye, kategori, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort) values
  ('%1', 1, 'cardinal', 10, 7, 3, 70, 7.0), ('%1', 3, 'saat', 4, 2, 2, 21, 5.25);
insert into user_stat_cumle (user_id, seviye, mod, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort) values
  ('%1', 'A1', 'tam', 8, 6, 2, 65, 8.125), ('%1', 'B1', 'yanlis', 2, 1, 1, 10, 5.0), ('%1', 'C1', 'tam', 0, 0, 0, 0, 0);
insert into user_stat_mini_gramer (user_id, modul, anahtar, soru_toplam, soru_dogru, soru_yanlis, bonus_toplam, guncelleme) values
  ('%1', 'fiil', 'sein:ich', 4, 3, 1, 0, '2025-03-29T10:00:00.000'), ('%1', 'fiil', 'haben:du', 2, 2, 0, 0, null),
  ('%1', 'derece', 'schnell:komparativ', 3, 1, 2, 0, null), ('%1', 'dativ', 'dem:Mann', 5, 4, 1, 1, null);

insert into user_daily_activity (user_id, tarih, kelime_tur, calisma_sayi, toplam_puan, calisma_oran) values
  ('%1', '2025-04-02', 'NOUN', 3, 27, 0.9), ('%1', '2025-04-02', 'artikel', 2, 20, 1.0),
  ('%1', '2025-04-02', 'mg_akkus', 4, 30, 0.75), ('%1', '2025-04-01', 'VERB', 4, 28, 0.7),
  ('%1', '2025-04-01', 'kelime_bulma', 6, 48, 0.8), ('%1', '2025-03-31', 'cumle', 2, 15, 0.75),
  ('%1', '2025-03-30', 'sayi_saat', 3, 30, 1.0), ('%1', '2025-03-29', 'mg_fiil', 5, 40, 0.8),
  ('%1', '2025-03-28', 'NOUN', 1, 10, 1.0), ('%1', '2025-03-26', 'ADJ', 2, 12, 0.6),
  ('%1', '2025-03-10', 'NOUN', 7, 63, 0.9), ('%1', '2025-02-20', 'NOUN', 8, 40, 0.5),
  ('%1', '2025-01-05', 'VERB', 9, 81, 0.9), ('%1', '2024-12-31', 'NOUN', 4, 40, 1.0);
)SQL";

// An invalid time becomes null. A local time is written without an offset and without
// milliseconds.
QJsonValue tarihJson(const QDateTime &zaman)
{
    return zaman.isValid() ? QJsonValue(zaman.toString(Qt::ISODate)) : QJsonValue();
}

/** Everything the state holder holds, as the views read it (dates written out). */
QJsonObject durum(const IstatistikProvider &p)
{
    // The date in each point's variant map is replaced by text, so that the snapshot does not
    // depend on how JSON conversion treats a QDateTime.
    QJsonArray trend;
    for (const TrendNoktasi &n : p.trend()) {
        QJsonObject nokta = QJsonObject::fromVariantMap(n.toVariant());
        nokta[u"haftaBaslangici"_s] = tarihJson(n.haftaBaslangici);
        trend.append(nokta);
    }
    QJsonObject gunDetaylari;
    for (auto it = p.gunDetaylari().cbegin(); it != p.gunDetaylari().cend(); ++it)
        gunDetaylari[it.key()] = QJsonArray::fromVariantList(kayitlarVariant(it.value()));
    // An array of pairs instead of an object: a JSON object sorts its keys and would hide a
    // changed order of the modules.
    QJsonArray modulOzetleri;
    for (const auto &[modul, ozet] : p.modulOzetleri())
        modulOzetleri.append(QJsonArray{modul, ozet.bugunSoru});
    return {{u"yukleniyor"_s, p.yukleniyor()},
            {u"yuklendi"_s, p.yuklendi()},
            {u"ogrenilenKelime"_s, p.ogrenilenKelime()},
            {u"toplamSoru"_s, p.toplamSoru()},
            {u"genelDogruluk"_s, p.genelDogruluk()},
            {u"streak"_s, p.streak()},
            {u"bugunAktivite"_s, QJsonArray::fromVariantList(p.bugunAktiviteVariant())},
            {u"modulOzetleri"_s, modulOzetleri},
            {u"acikSeviyeler"_s, QJsonArray::fromStringList(p.acikSeviyelerVariant())},
            {u"modulIstatistikleri"_s, QJsonArray::fromVariantList(p.modulIstatistikleriVariant())},
            {u"cefrKonumlari"_s, QJsonArray::fromVariantList(p.cefrKonumlariVariant())},
            {u"zayifNoktalar"_s, QJsonArray::fromVariantList(p.zayifNoktalarVariant())},
            {u"trend"_s, trend},
            {u"heatmapData"_s, QJsonObject::fromVariantMap(p.heatmapDataVariant())},
            {u"gunDetaylari"_s, gunDetaylari},
            {u"seciliGun"_s, tarihJson(p.seciliGunVariant())},
            {u"seciliGunDetay"_s, QJsonArray::fromVariantList(p.seciliGunDetayVariant())}};
}

// One database is created and migrated for the whole suite, which is slow, and the tests share it.
// They stay apart by registering a learner each; a test that changes the schema has to undo it
// before it ends.
class IstatistikVeritabani : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Without a configured database nothing is created; SetUp then deals with its absence for
        // each test.
        if (backend_test::databaseUrl().isEmpty())
            return;
        // Twelve hex digits of a random UUID keep parallel runs apart, and a name of lower-case
        // letters, digits and underscores needs no quoting in the SQL below.
        s_veritabani = u"istatistik_"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
        backend_test::adminExec(u"create database %1"_s.arg(s_veritabani));
        s_admin = urlOf(backend_test::adminUrl(), s_veritabani);
        QProcess runner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the migration program at the new database; the rest of the environment is passed
        // on unchanged.
        environment.insert(u"DATABASE_URL"_s, s_admin);
        runner.setProcessEnvironment(environment);
        runner.start(testing_support::sourceDir() + u"/backend/migrate"_s, {u"--local"_s});
        // False as well if the program cannot be started or runs longer than three minutes. The
        // exit code is asked for only once the process has finished.
        s_hazir = runner.waitForFinished(180000) && runner.exitCode() == 0;
        if (!s_hazir) {
            // Kept for SetUp, which repeats it in each test's failure.
            s_hata = runner.readAllStandardError().toStdString();
            return;
        }
        // 4 is the lowest cost bcrypt allows. The tests sign up many learners, and hashing at a
        // usual cost would dominate their running time.
        sql(s_admin, u"update auth.settings set bcrypt_cost = 4"_s);
        sql(s_admin, QString::fromUtf8(kKelimeler));
    }

    static void TearDownTestSuite()
    {
        // The name is set before the database is created, hence "if exists". The force option ends
        // sessions that are still connected, which would otherwise make the drop fail.
        if (!s_veritabani.isEmpty())
            backend_test::adminExec(u"drop database if exists %1 with (force)"_s.arg(s_veritabani));
    }

    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        // Stops each test with the migration's own message instead of letting it fail later on
        // missing tables.
        ASSERT_TRUE(s_hazir) << "backend/migrate --local failed: " << s_hata;
    }

    // Connects through the URL from databaseUrl(), whereas the fixture SQL goes through
    // adminUrl(); both lead to the suite's database.
    static std::unique_ptr<BackendClient> istemci()
    {
        BackendOptions options;
        options.url = urlOf(backend_test::databaseUrl(), s_veritabani);
        options.anonKey = u"local"_s;
        options.localStorageRoot = backend_test::storageRoot();
        return std::make_unique<BackendClient>(options);
    }

    // Initialises the client before signing up. currentUser() is an optional that is dereferenced
    // right after, so the sign-up must have opened a session by then. The label goes into a unique
    // address, which lets tests reuse the shared database.
    static Oturum uye(const QString &etiket)
    {
        Oturum o{istemci(), {}};
        await(o.client->initialize());
        await(o.client->auth()->signUp(backend_test::uniqueEmail(etiket), kPassword));
        o.userId = o.client->auth()->currentUser()->id;
        return o;
    }

    // An anonymous session has a user id like a member's, so the same statistics calls can be made
    // with it.
    static Oturum misafir()
    {
        Oturum o{istemci(), {}};
        await(o.client->initialize());
        await(o.client->auth()->signInAnonymously());
        o.userId = o.client->auth()->currentUser()->id;
        return o;
    }

    /** A learner with the known history. */
    static Oturum gecmisliUye(const QString &etiket)
    {
        Oturum o = uye(etiket);
        // The learner has to exist first because the rows carry the id. arg() replaces every %1 in
        // the text, so one argument fills all the statements.
        sql(s_admin, QString::fromUtf8(kGecmis).arg(o.userId));
        return o;
    }

    // Empty as long as no database was named; the teardown relies on that.
    static inline QString s_veritabani;
    static inline QString s_admin;
    // Stays false until the migration has succeeded.
    static inline bool s_hazir = false;
    static inline std::string s_hata;
};

// Compares the whole state with the golden file, so a changed figure anywhere in the provider
// shows up, even one that no other test names.
TEST_F(IstatistikVeritabani, ALearnersKnownHistoryGivesTheGoldenState)
{
    // Declared before the provider so that it is destroyed after it; the provider works with the
    // raw client pointer.
    const Oturum ogrenci = gecmisliUye(u"altin"_s);
    IstatistikProvider provider(ogrenci.client.get(), nullptr, sabitSaat);
    QSignalSpy spy(&provider, &IstatistikProvider::changed);
    // Toggled before loading: the snapshot then has an open level, and the load must leave it
    // open.
    provider.seviyeToggle(u"B2"_s);

    // Installed before the loads, since the provider logs a failed load; the snapshot alone would
    // not tell why figures are missing.
    testing_support::LogCapture log;
    await(provider.loadDashboard());
    await(provider.loadHeatmapData(3));
    // Selected after the calendar has loaded, so that the day's rows are there to go into the
    // snapshot.
    provider.gunSec(QDateTime(QDate(2025, 4, 1), QTime(0, 0)));
    EXPECT_FALSE(log.contains(u"hatası"_s)) << log.lines().join(u'\n').toStdString();
    // toggle; loading and loaded; calendar loading and loaded; the selection
    EXPECT_EQ(spy.count(), 6);

    const QByteArray gercek = QJsonDocument(durum(provider)).toJson(QJsonDocument::Indented);
    const QString yol = testing_support::sourceDir() + u'/' + kGoldenFile;
    if (qEnvironmentVariableIntValue("QUILLAVAR_UPDATE_GOLDEN") == 1) {
        // QSaveFile replaces the golden file on commit only, so a failed write leaves the old one
        // in place. The comparison below still runs and reads back what was written.
        QSaveFile out(yol);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(gercek) == gercek.size() && out.commit());
    }
    QFile golden(yol);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "missing " << kGoldenFile.toStdString();
    const QByteArray beklenen = golden.readAll();
    // Compares parsed documents, so indentation and the order of keys in the file do not matter. A
    // golden file that is not valid JSON parses to an empty document and counts as a difference.
    if (QJsonDocument::fromJson(beklenen) != QJsonDocument::fromJson(gercek)) {
        // The result beside the golden file, for a diff.
        const QString fail = QDir::temp().filePath(u"dashboard.json.fail"_s);
        QSaveFile out(fail);
        if (out.open(QIODevice::WriteOnly) && out.write(gercek) == gercek.size())
            out.commit();
        QProcess diff;
        diff.start(u"diff"_s, {u"-u"_s, yol, fail});
        // If diff is missing or too slow, the failure below is still reported, just without a
        // listing.
        diff.waitForFinished(10000);
        ADD_FAILURE() << "the state differs from " << kGoldenFile.toStdString() << " (result in "
                      << fail.toStdString() << "):\n"
                      << diff.readAllStandardOutput().toStdString();
    }
}

/** One text field of each row. */
QStringList alan(const QVariantList &rows, const QString &key)
{
    QStringList out;
    for (const QVariant &row : rows)
        out << row.toMap().value(key).toString();
    return out;
}

// The dashboard and the calendar show the golden state's figures: the learner of the golden
// file, read through the rows the screens draw.
TEST_F(IstatistikVeritabani, TheDashboardAndCalendarShowTheGoldenFigures)
{
    const Oturum ogrenci = gecmisliUye(u"ekran"_s);
    IstatistikProvider provider(ogrenci.client.get(), nullptr, sabitSaat);
    await(provider.loadDashboard());
    ASSERT_TRUE(provider.yuklendi());
    using C = IstatistikDashboardController;

    QVariantList cefr;
    for (const CefrKonum &k : provider.cefrKonumlari())
        cefr << C::cefrSatiri(nullptr, k);
    // Learned words, pool and answered words. For A1, 13 of the 17 words have answers and five of
    // them a mean of at least 8 (words 1, 2, 3, 13 and 15). Word 7 has article practice alone and
    // counts as unanswered.
    EXPECT_EQ(alan(cefr, u"satir"_s),
              (QStringList{u"5 / 17 (Solved 13)"_s, u"1 / 6 (Solved 2)"_s, u"1 / 4 (Solved 1)"_s,
                           u"0 / 0 (No activity yet today)"_s, u"0 / 1 (No activity yet today)"_s,
                           u"0 / 0 (No activity yet today)"_s}));
    // 5 / 17 is 29.4 and 1 / 6 is 16.7 percent, rounded to whole numbers. Levels with an empty
    // pool show 0.
    EXPECT_EQ(alan(cefr, u"yuzde"_s), (QStringList{u"%29"_s, u"%17"_s, u"%25"_s, u"%0"_s, u"%0"_s, u"%0"_s}));

    const QVariantList kartlar = C::aktiviteKartlariOf(nullptr, provider.ogrenilenKelime(), provider.toplamSoru(),
                                                       provider.genelDogruluk(), provider.streak());
    // The 98 questions are 42 for words, 7 from meaning to word, 11 articles, 14 numbers, 10
    // sentences and 14 grammar drills; tenses and sentence elements are not added. 55 correct
    // answers give %56. The streak runs from 28 March to 2 April, as the 27th is empty.
    EXPECT_EQ(alan(kartlar, u"deger"_s), (QStringList{u"10"_s, u"98"_s, u"%56"_s, u"6"_s}));

    QVariantList zayif;
    for (const ZayifNokta &z : provider.zayifNoktalar())
        zayif << C::zayifSatiri(nullptr, z);
    // Ordered by score, not by mean: Dativ-Objekt with a mean of 6.0 from 3 questions ranks before
    // Subjekt with 5.0 from 10. The tense Pe has a mean of 2.0 but just 2 questions and is left
    // out.
    EXPECT_EQ(alan(zayif, u"baslik"_s), (QStringList{u"Dativ-Objekt"_s, u"Präteritum"_s, u"Subjekt"_s, u"Verb"_s,
                                                     u"Futur I"_s, u"Noun"_s}));
    EXPECT_EQ(alan(zayif, u"rozet"_s), (QStringList{u"6.0"_s, u"5.5"_s, u"5.0"_s, u"6.2"_s, u"8.0"_s, u"6.7"_s}));
    // None of the six counts as critical; the flag is read as text, hence the strings.
    EXPECT_EQ(alan(zayif, u"kritik"_s), QStringList(6, u"false"_s));

    const QVariantList trend = C::trendCubuklariOf(nullptr, provider.trend());
    // The start of each week as day/month, oldest first; the last one covers 27 March to 2 April.
    EXPECT_EQ(alan(trend, u"etiket"_s), (QStringList{u"6/2"_s, u"13/2"_s, u"20/2"_s, u"27/2"_s, u"6/3"_s, u"13/3"_s,
                                                     u"20/3"_s, u"27/3"_s}));
    // Against the busiest week's 30 questions: questions on 100, new words on 40.
    EXPECT_EQ(alan(trend, u"mavi"_s), (QStringList{u"0"_s, u"0"_s, u"27"_s, u"0"_s, u"23"_s, u"0"_s, u"7"_s, u"100"_s}));
    // Two new words in the last week make 2 / 30 of 40 = 2.7, drawn as 3. One of them was answered
    // at 23:30 UTC on 26 March, which is already the 27th in Berlin; by the UTC date it would
    // belong to the week before.
    EXPECT_EQ(alan(trend, u"yesil"_s), (QStringList{u"1"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"1"_s, u"3"_s}));

    const QVariantList moduller = C::modulKartlariOf(nullptr, provider.modulIstatistikleri());
    EXPECT_EQ(alan(moduller, u"baslik"_s),
              (QStringList{u"Word Learning"_s, u"Meaning to Word Practice"_s, u"Article Practice"_s,
                           u"Sentence Building"_s, u"Number Learning"_s, u"Mini Gramer"_s}));
    const QVariantList kelime = moduller[0].toMap()[u"metrikler"_s].toList();
    EXPECT_EQ(alan(kelime, u"etiket"_s), (QStringList{u"Coverage"_s, u"Success"_s, u"Overall"_s}));
    // 17 answered words of the pool of 29, the DD word included. Their means add up to 113, so the
    // success is 113 / 17 = 6.65 of ten, and 17 / 29 of that gives %39.
    EXPECT_EQ(alan(kelime, u"metin"_s), (QStringList{u"17 / 29"_s, u"%66"_s, u"%39"_s}));
    // Learned words against the pool, the same pairs that open the level lines above.
    EXPECT_EQ(alan(moduller[0].toMap()[u"seviyeler"_s].toList(), u"sayim"_s),
              (QStringList{u"5 / 17"_s, u"1 / 6"_s, u"1 / 4"_s, u"0 / 0"_s, u"0 / 1"_s, u"0 / 0"_s}));

    // The calendar of three months: the busiest day is level 4, and a tap on 1 April
    // lists that day's two rows.
    await(provider.loadHeatmapData(3));
    ActivityHeatmapModel takvim;
    takvim.setSaat(sabitSaat);
    // The same start that the provider uses for three months, 2 January 2025. The activity of 31
    // December lies before it.
    takvim.setBaslangic(IstatistikProvider::_donemBaslangici(sabitSaat().date(), 3));
    takvim.setGenislik(900);
    takvim.setVeri(provider.heatmapDataVariant());
    // The position of the day's cell. One pixel further in both directions lands inside the cell,
    // so the tap goes the way back from coordinates to a date.
    const QPointF yer = takvim.konum(QDateTime(QDate(2025, 4, 1), QTime(0, 0)));
    const QDateTime gun = takvim.dokunus(yer.x() + 1, yer.y() + 1);
    EXPECT_EQ(gun.date(), QDate(2025, 4, 1));
    // Uses the tapped time rather than a literal one, so the lookup of the day's rows is checked
    // with what the calendar really returns.
    provider.gunSec(gun);
    QVariantList satirlar;
    for (const GunlukCalismaKaydi &k : provider.seciliGunDetay())
        satirlar << IstatistikHeatmapController::detaySatiri(nullptr, k);
    EXPECT_EQ(alan(satirlar, u"etiket"_s), (QStringList{u"Verb"_s, u"Meaning to Word Practice"_s}));
    EXPECT_EQ(alan(satirlar, u"soru"_s), (QStringList{u"4 questions"_s, u"6 questions"_s}));
    // The stored ratio of 0.7 is shown on a scale of ten.
    EXPECT_EQ(alan(satirlar, u"ortalama"_s), (QStringList{u"Avg: 7.0"_s, u"Avg: 8.0"_s}));
    int dorduncu = 0;
    // Adds 1 for each cell in the colour of the highest level. 10 March with its 7 questions is
    // inside the period but does not reach that level.
    for (const QVariant &h : takvim.hucreler())
        dorduncu += h.toMap()[u"renk"_s].value<QColor>() == QColor(u"#216E39"_s);
    EXPECT_EQ(dorduncu, 4); // 5 January (9), 20 February (8), 1 April (10) and 2 April (9)
}

TEST_F(IstatistikVeritabani, AGuestAndANewLearnerSeeOnlyTheirOwnEmptyFigures)
{
    // Not read below: this learner's rows exist in the same database so that figures reaching
    // another user would show up as non-zero.
    const Oturum dolu = gecmisliUye(u"dolu"_s);
    for (const bool guest : {true, false}) {
        const Oturum o = guest ? misafir() : uye(u"bos"_s);
        IstatistikProvider provider(o.client.get(), nullptr, sabitSaat);
        await(provider.loadDashboard());
        const char *kim = guest ? "guest" : "new learner";
        EXPECT_TRUE(provider.yuklendi()) << kim;
        EXPECT_EQ(provider.ogrenilenKelime(), 0) << kim;
        EXPECT_EQ(provider.toplamSoru(), 0) << kim;
        EXPECT_EQ(provider.genelDogruluk(), 0.0) << kim;
        EXPECT_EQ(provider.streak(), 0) << kim;
        EXPECT_TRUE(provider.bugunAktivite().isEmpty()) << kim;
        EXPECT_TRUE(provider.zayifNoktalar().isEmpty()) << kim;
        // Someone without activity still gets all six modules, eight weeks and six levels, filled
        // with zeros. The ASSERTs on the sizes also protect the indexing that follows.
        ASSERT_EQ(provider.modulOzetleri().size(), 6) << kim;
        for (const auto &[modul, ozet] : provider.modulOzetleri())
            EXPECT_EQ(ozet.bugunSoru, 0) << kim << " " << modul.toStdString();
        ASSERT_EQ(provider.cefrKonumlari().size(), 6) << kim;
        // The pool of 17 words belongs to the level, not the learner, and is therefore there for a
        // guest as well.
        EXPECT_EQ(provider.cefrKonumlari()[0], (CefrKonum{u"A1"_s, 17, 0, 0})) << kim;
        ASSERT_EQ(provider.trend().size(), 8) << kim;
        // Counts cannot be negative, so a sum of 0 means that the three of them are 0.
        for (const TrendNoktasi &n : provider.trend())
            EXPECT_EQ(n.soruSayisi + n.aktifGun + n.yeniOgrenilen, 0) << kim;
    }
}

TEST_F(IstatistikVeritabani, WithoutASessionNothingIsReadOrNotified)
{
    const std::unique_ptr<BackendClient> client = istemci();
    await(client->initialize());
    // The precondition of the test: a connected client that has no user, unlike the null client in
    // the tests of the computing steps.
    ASSERT_FALSE(client->auth()->currentUser().has_value());
    IstatistikProvider provider(client.get(), nullptr, sabitSaat);
    QSignalSpy spy(&provider, &IstatistikProvider::changed);
    await(provider.loadDashboard());
    await(provider.loadHeatmapData(3));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(provider.yuklendi());
    EXPECT_FALSE(provider.yukleniyor());
    // Empty, in contrast to the six zero entries of a signed-in learner without activity: the load
    // stopped before it built anything.
    EXPECT_TRUE(provider.modulOzetleri().isEmpty());
}

// The service fetches until a page is not full, so the interesting sizes are those where the rows
// fill the last page exactly and those where they do not.
TEST_F(IstatistikVeritabani, ActivityIsReadPageByPageToTheEnd)
{
    const Oturum ogrenci = gecmisliUye(u"sayfa"_s);
    IstatistikService service(ogrenci.client.get(), sabitSaat);
    // The database itself lists the expected rows by date and type. Comparing the joined text also
    // catches rows that are repeated, lost or out of order at a page boundary.
    const QString hepsi = sql(s_admin, u"select string_agg(tarih || ' ' || kelime_tur, ',' order by tarih, kelime_tur)"
                                       " from user_daily_activity where user_id = '%1'"_s.arg(ogrenci.userId));
    // 14 rows: pages of 2 (full to the last) and of 5 (a short last page); 3 rows of one
    // day in pages of 3 (an empty last page).
    for (const int sayfa : {2, 5, 1000}) {
        service.setSayfaBoyu(sayfa);
        // The range covers both years of the history, so all 14 rows are expected whatever the
        // page size; with 1000 they fit in one page.
        const QList<GunlukCalismaSatiri> satirlar =
            await(service.fetchGunlukCalisma(QDate(2024, 1, 1), QDate(2025, 12, 31), ogrenci.userId));
        QStringList okunan;
        for (const GunlukCalismaSatiri &s : satirlar)
            okunan << s.tarih + u' ' + s.kayit.kelimeTur;
        EXPECT_EQ(okunan.join(u','), hepsi) << "pages of " << sayfa;
    }
    service.setSayfaBoyu(3);
    // Equal bounds return that day's rows, so both ends of the range are inclusive.
    EXPECT_EQ(await(service.fetchGunlukCalisma(QDate(2025, 4, 2), QDate(2025, 4, 2), ogrenci.userId)).size(), 3);
}

TEST_F(IstatistikVeritabani, AFailingKnowledgeReadLeavesTheDashboardAsItWas)
{
    const Oturum ogrenci = gecmisliUye(u"hata"_s);
    IstatistikProvider provider(ogrenci.client.get(), nullptr, sabitSaat);
    await(provider.loadDashboard());
    ASSERT_TRUE(provider.yuklendi());
    // The snapshot to compare with, taken after a successful load.
    const QJsonObject once = durum(provider);

    // The word-from-meaning knowledge read fails while its table is away; every other
    // read still succeeds.
    sql(s_admin, u"alter table user_stat_kelime_bulma rename to user_stat_kelime_bulma_yok"_s);
    testing_support::LogCapture log;
    QSignalSpy spy(&provider, &IstatistikProvider::changed);
    await(provider.refresh());
    // Put back before the first check, since the other tests use the same table.
    sql(s_admin, u"alter table user_stat_kelime_bulma_yok rename to user_stat_kelime_bulma"_s);

    EXPECT_TRUE(log.contains(u"[Istatistik] Dashboard yükleme hatası: "_s)) << log.lines().join(u'\n').toStdString();
    EXPECT_FALSE(provider.yuklendi());
    EXPECT_FALSE(provider.yukleniyor());
    QJsonObject sonra = durum(provider);
    // The loaded flag is the one field that may differ after the failure. It is set back here so
    // that the rest, old figures included, can be compared whole.
    sonra[u"yuklendi"_s] = true;
    EXPECT_EQ(sonra, once);
    // refresh, loading, failed
    EXPECT_EQ(spy.count(), 3);
}

// The server accepts the date the device sends if it is at most one day from the UTC date, which
// covers every time zone. For a date further off, or none, it takes its own current date.
TEST_F(IstatistikVeritabani, AnAnswerIsFiledUnderTheLearnersLocalDate)
{
    const Oturum ogrenci = uye(u"gunluk"_s);
    // Both dates come from the server's clock, so a difference to the clock of the machine running
    // the test does not matter. They are kept apart because current_date follows the zone of the
    // server's session.
    const QDate utc = QDate::fromString(sql(s_admin, u"select (now() at time zone 'UTC')::date"_s), Qt::ISODate);
    const QDate sunucu = QDate::fromString(sql(s_admin, u"select current_date"_s), Qt::ISODate);
    struct Durum
    {
        const char *ad;
        // Undefined leaves the parameter out of the call altogether, which is not the same as
        // sending null.
        QJsonValue yerelTarih; ///< undefined: a caller that does not send it
        QDate beklenen;
    };
    const Durum durumlar[] = {
        {"east of Greenwich, after local midnight", IstatistikService::_formatDate(utc.addDays(1)), utc.addDays(1)},
        {"west of Greenwich, before local midnight", IstatistikService::_formatDate(utc.addDays(-1)), utc.addDays(-1)},
        {"the same day", IstatistikService::_formatDate(utc), utc},
        {"a clock two days ahead", IstatistikService::_formatDate(utc.addDays(2)), sunucu},
        {"a clock a week behind", IstatistikService::_formatDate(utc.addDays(-7)), sunucu},
        {"an old caller", QJsonValue(QJsonValue::Undefined), sunucu},
    };
    for (const Durum &d : durumlar) {
        // Empties the learner's activity so that each case starts without rows from the one
        // before.
        sql(s_admin, u"delete from user_daily_activity where user_id = '%1'"_s.arg(ogrenci.userId));
        QJsonObject parametreler{{u"puan_val"_s, 7}, {u"kelime_tur_val"_s, u"NOUN"_s},
                                 {u"user_id_val"_s, ogrenci.userId}};
        if (!d.yerelTarih.isUndefined())
            parametreler[u"p_yerel_tarih"_s] = d.yerelTarih;
        // Called twice to see both answers added to one row: 2 questions with 14 points of 20 give
        // the ratio 0.7. Two rows would appear as two entries joined by a comma.
        await(ogrenci.client->rpc(u"update_daily_stats"_s, parametreler));
        await(ogrenci.client->rpc(u"update_daily_stats"_s, parametreler));
        EXPECT_EQ(sql(s_admin, u"select string_agg(tarih || ' ' || calisma_sayi || ' ' || calisma_oran, ',')"
                               " from user_daily_activity where user_id = '%1'"_s.arg(ogrenci.userId)),
                  IstatistikService::_formatDate(d.beklenen) + u" 2 0.7"_s)
            << d.ad;
    }

    // The once-a-day point of opening a title takes the device's date by the same rule: a forged
    // clock's date is not the day it counts for, and a second opening that day counts nothing.
    sql(s_admin, u"insert into hoeren_kategorileri (id, baslik, sira) values (9001, 'Uhr', 9001) on conflict do nothing;"
                 "insert into hoeren_basliklari (id, kategori_id, sira, konu, baslik, cefr, metin, temiz_metin) "
                 "values (9001, 9001, 1, 'Uhr', 'Die Uhr', 'A1', 'Uhr.', 'Uhr.') on conflict do nothing"_s);
    for (const Durum &d : durumlar) {
        // Both tables have to be emptied: the record of openings would otherwise make the first
        // opening of the next case count as a repeated one when its date is the same.
        sql(s_admin, u"delete from user_daily_activity where user_id = '%1'; delete from user_icerik_acilis where user_id = '%1'"_s
                         .arg(ogrenci.userId));
        QJsonObject parametreler{{u"p_tur"_s, u"hoeren"_s}, {u"p_baslik_id"_s, 9001}};
        if (!d.yerelTarih.isUndefined())
            parametreler[u"p_yerel_tarih"_s] = d.yerelTarih;
        EXPECT_EQ(await(ogrenci.client->rpc(u"icerik_acilis_kaydet"_s, parametreler)), QJsonValue(true)) << d.ad;
        // The second opening on the same day returns false and, as the count of 1 below shows,
        // adds nothing to the activity.
        EXPECT_EQ(await(ogrenci.client->rpc(u"icerik_acilis_kaydet"_s, parametreler)), QJsonValue(false)) << d.ad;
        const QString beklenen = IstatistikService::_formatDate(d.beklenen);
        EXPECT_EQ(sql(s_admin, u"select string_agg(tarih || ' ' || kelime_tur || ' ' || calisma_sayi, ',')"
                               " from user_daily_activity where user_id = '%1'"_s.arg(ogrenci.userId)),
                  beklenen + u" hoeren 1"_s)
            << d.ad;
        // The record of the opening must carry the same date as the activity row; with different
        // dates the limit and the count would apply to different days.
        EXPECT_EQ(sql(s_admin, u"select string_agg(tarih::text, ',') from user_icerik_acilis where user_id = '%1'"_s
                                   .arg(ogrenci.userId)),
                  beklenen)
            << d.ad;
    }

    const Oturum konuk = misafir();
    // The call has to throw. The line after it is reached only if it does not, and an exception of
    // another type would fail the test as well.
    try {
        const QJsonObject parametreler{{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, u"NOUN"_s},
                                       {u"p_yerel_tarih"_s, IstatistikService::_formatDate(utc)}};
        await(konuk.client->rpc(u"update_daily_stats"_s, parametreler));
        ADD_FAILURE() << "a guest's activity was written";
    } catch (const BackendError &error) {
        // PostgreSQL's code for insufficient privilege, so the refusal is one of rights and not a
        // mistake in the parameters.
        EXPECT_EQ(error.code(), u"42501"_s);
    }
}

/** Puts the process in another time zone while it lives. */
struct SaatDilimi
{
    // Remembers the old value in the initialiser list, before the body overwrites the variable.
    explicit SaatDilimi(const QByteArray &zone)
        : eski(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library caches the zone; without this call a changed TZ need not take effect.
        tzset();
    }
    // Restores the zone on leaving the scope, a failed ASSERT included, because the variable
    // belongs to the process and later tests rely on Berlin.
    ~SaatDilimi()
    {
        qputenv("TZ", eski);
        tzset();
    }
    QByteArray eski;
};

TEST_F(IstatistikVeritabani, AnAnswerCountsForTodayOnTheLearnersCalendar)
{
    const Oturum ogrenci = uye(u"takvim"_s);
    // A zone whose date differs from the UTC date at this moment: fourteen hours east
    // from 11:00 UTC on, twelve hours west before.
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    // The sign in Etc names is reversed, so GMT+12 is twelve hours behind UTC. At 11:00 UTC it is
    // 01:00 of the next day in Kiritimati; at 10:59 it is 22:59 of the day before in the other
    // zone. Either way midnight is about an hour off at the least.
    const SaatDilimi dilim(utc.time().hour() >= 11 ? "Pacific/Kiritimati" : "Etc/GMT+12");
    const QDate bugun = QDate::currentDate();
    // If the dates were equal, the checks below would pass even for an answer filed under the UTC
    // date.
    ASSERT_NE(bugun, utc.date());

    await(AnswerEvaluator(ogrenci.client.get()).updateDailyStats(8, u"NOUN"_s));
    EXPECT_EQ(sql(s_admin, u"select string_agg(tarih::text, ',') from user_daily_activity where user_id = '%1'"_s
                               .arg(ogrenci.userId)),
              IstatistikService::_formatDate(bugun));

    // The statistics read the same day as today's.
    IstatistikProvider provider(ogrenci.client.get());
    await(provider.loadDashboard());
    // One answer with 8 points of ten is stored as the ratio 0.8.
    EXPECT_EQ(provider.bugunAktivite(), (QList<GunlukCalismaKaydi>{{u"NOUN"_s, 1, 0.8}}));
    EXPECT_EQ(provider.streak(), 1);
}

TEST_F(IstatistikVeritabani, TheLatestRunOfActiveDaysComesFromTheServer)
{
    const Oturum ogrenci = uye(u"seri"_s);
    // Three runs: 1 to 2 March, 4 to 6 March and 9 March alone. 2 March has two rows but is one
    // day, and 5 March counts with another kind of exercise, so the type plays no part.
    sql(s_admin, uR"(insert into user_daily_activity (user_id, tarih, kelime_tur, calisma_sayi) values
        ('%1', '2025-03-01', 'NOUN', 1), ('%1', '2025-03-02', 'NOUN', 1), ('%1', '2025-03-02', 'VERB', 1),
        ('%1', '2025-03-04', 'NOUN', 1), ('%1', '2025-03-05', 'cumle', 1), ('%1', '2025-03-06', 'NOUN', 1),
        ('%1', '2025-03-09', 'NOUN', 1))"_s.arg(ogrenci.userId));
    // The function returns the latest run up to the given day. For 7 March it is the run that
    // ended on the 6th, and the 9th is ignored as later; before the first activity there is no
    // row. Null sets no such limit, so the 9th is found.
    const std::tuple<QJsonValue, QString> durumlar[] = {
        {u"2025-03-06"_s, u"2025-03-04 2025-03-06"_s},
        {u"2025-03-07"_s, u"2025-03-04 2025-03-06"_s},
        {u"2025-03-03"_s, u"2025-03-01 2025-03-02"_s},
        {u"2025-02-28"_s, QString()},
        {QJsonValue(), u"2025-03-09 2025-03-09"_s},
    };
    for (const auto &[bugun, beklenen] : durumlar) {
        const QJsonObject parametreler{{u"p_bugun"_s, bugun}};
        const QJsonArray rows = await(ogrenci.client->rpc(u"istatistik_son_seri"_s, parametreler)).toArray();
        QStringList okunan;
        // Joined from all rows, so a second run in the answer would fail the comparison too.
        for (const QJsonValue &row : rows)
            okunan << row[u"baslangic"_s].toString() + u' ' + row[u"bitis"_s].toString();
        EXPECT_EQ(okunan.join(u','), beklenen) << bugun.toString().toStdString();
    }
    // Someone else's days are not this learner's.
    const Oturum baska = uye(u"seri2"_s);
    // Called without the parameter by a learner who has no activity; the days inserted above must
    // not show up here.
    EXPECT_TRUE(await(baska.client->rpc(u"istatistik_son_seri"_s, QJsonObject())).toArray().isEmpty());
}

} // namespace
