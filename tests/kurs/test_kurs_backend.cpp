// Courses on the local test backend, end to end: a student joins with a code, sees the course's
// homework, opens one in its grammar drill (which writes his submission) and marks another done;
// wrong codes are refused and limited; nobody reads another student's courses or the homework and
// messages of a course he is not in; only a course's teacher writes its homework and messages, as
// himself; the my-courses and messages lists.

#include "question_test_support.h"
#include "odev_turleri.h"

#include "core/services/app_services.h"
#include "core/services/popup_host.h"
#include "core/utils/answer_evaluator.h"
#include "features/kurs/data/kurs_repository.h"
#include "features/kurs/data/schueler_hausaufgaben_repository.h"
#include "shared/domain/lernpfad_args.h"
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"
#include "features/mini_gramer_2/presentation/screens/mini_gramer_sifat_screen.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/query_builder.h"
#include "shared/data/repositories/odev_repository.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;
using backend_test::yeniId;

/** A join code no other course has. */
QString yeniKod()
{
    for (;;) {
        const QString kod = QString::number(QRandomGenerator::global()->bounded(0x100000, 0xFFFFFF), 16).toUpper();
        if (backend_test::adminValue(u"select count(*) from kurs where join_code = '%1'"_s.arg(kod)) == u"0"_s)
            return kod;
    }
}

struct Kurs
{
    QString id;
    QString kod;
};

/** A course of \a lehrerId (a member's id) named \a ad. */
Kurs kurs(const QString &lehrerId, const QString &ad, bool aktif = true)
{
    Kurs k{yeniId(), yeniKod()};
    backend_test::adminExec(u"insert into kurs (id, name, beschreibung, cefr_level, lehrer_id, join_code, is_active) "
                            "values ('%1', '%2', 'Beschreibung', 'A1', '%3', '%4', %5)"_s
                                .arg(k.id, ad, lehrerId, k.kod, aktif ? u"true"_s : u"false"_s));
    return k;
}

/** A homework of \a kursId; its id. */
QString odev(const QString &kursId, const QString &modul, const QString &parametre, const QString &titel = u"Aufgabe"_s,
             const QString &ekSql = {})
{
    const QString id = yeniId();
    backend_test::adminExec(u"insert into hausaufgabe (id, kurs_id, titel, adim_tipi, parametre) values "
                            "('%1', '%2', '%3', '%4', $j$%5$j$::jsonb);%6"_s
                                .arg(id, kursId, titel, modul, parametre, ekSql));
    return id;
}

void uyeYap(const QString &kursId, const QString &schuelerId, bool aktif = true)
{
    backend_test::adminExec(u"insert into kurs_enrollment (kurs_id, schueler_id, is_active) values ('%1', '%2', %3)"_s
                                .arg(kursId, schuelerId, aktif ? u"true"_s : u"false"_s));
}

QStringList abgabe(const QString &odevId, const QString &uyeId)
{
    return backend_test::adminRows(u"select status, fragen_geloest::text, (geoeffnet_am is not null)::text "
                                   "from hausaufgabe_abgabe where hausaufgabe_id = '%1' and schueler_id = '%2'"_s
                                       .arg(odevId, uyeId))
        .value(0);
}

/** The message of the backend's refusal of \a task ("" when it succeeds). */
template<typename T>
QString red(QCoro::Task<T> task)
{
    try {
        testing_support::await(std::move(task));
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QJsonArray oku(BackendClient *c, const QString &tablo, const QString &sutunlar, const QString &sutun, const QString &deger)
{
    return await(c->from(tablo).select(sutunlar).eq(sutun, deger).execute());
}

class KursBackend : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

} // namespace

TEST_F(KursBackend, AStudentJoinsWithACodeOpensAHomeworkInItsDrillAndMarksAnotherDone)
{
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"kurs-lehrer"_s, kPassword);
    backend_test::adminExec(u"update kullanicilar set full_name = 'Frau Berg' where id = '%1'"_s.arg(lehrer.id));
    const Kurs k = kurs(lehrer.id, u"Deutsch B1"_s);
    const QString drillOdev = odev(k.id, u"minigramer2"_s, uR"({"tipler": ["schwach"], "mod": "toplam", "hedef_soru": 2})"_s,
                                   u"Adjektive"_s);
    const QString kelimeOdev = odev(k.id, u"kelime"_s, u"{}"_s, u"Wörter"_s);
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"kurs-uye"_s, kPassword);
    KursRepository kurse(uye.client.get());
    SchuelerHausaufgabenRepository repo(uye.client.get());

    // Before joining: nothing, and a wrong code changes that not.
    EXPECT_TRUE(await(repo.loadOpenAssignments()).isEmpty());
    const QString yanlis = red(kurse.joinKursByCode(k.kod == u"ABCDEF"_s ? u"ABCDE0"_s : u"ABCDEF"_s));
    EXPECT_TRUE(yanlis.contains(u"INVALID_CODE"_s)) << yanlis.toStdString();
    EXPECT_TRUE(await(repo.loadOpenAssignments()).isEmpty());

    const std::optional<QJsonObject> katilim = await(kurse.joinKursByCode(k.kod));
    ASSERT_TRUE(katilim);
    EXPECT_EQ(katilim->value(u"kurs_name"_s).toString(), u"Deutsch B1"_s);
    EXPECT_EQ(katilim->value(u"lehrer_name"_s).toString(), u"Frau Berg"_s);
    const QString tekrar = red(kurse.joinKursByCode(k.kod));
    EXPECT_TRUE(tekrar.contains(u"ALREADY_ENROLLED"_s)) << tekrar.toStdString();

    QList<SchuelerHausaufgabe> liste = await(repo.loadOpenAssignments());
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste.at(0).id, kelimeOdev) << "newest first";
    const SchuelerHausaufgabe drill = liste.at(1);
    EXPECT_EQ(drill.kursName, u"Deutsch B1"_s);
    EXPECT_EQ(drill.status, u"offen"_s);
    EXPECT_EQ(drill.fragenGeloest, 0);

    // Opened: the mark, then the drill with the argument built for it.
    await(repo.markGeoeffnet(drill.id));
    EXPECT_EQ(abgabe(drill.id, uye.id), (QStringList{u"offen"_s, u"0"_s, u"true"_s}));
    EXPECT_EQ(SchuelerHausaufgabenRepository::modulRoute(drill.modul), u"/lernpfad_miniGramer_2"_s);
    const QVariant args = SchuelerHausaufgabenRepository::argsUret(drill);
    ASSERT_TRUE(LernpfadMiniGramer2Args::from(args));

    QPointer<BackendClient> onceki = appServices().backend;
    appServices().backend = uye.client.get();
    {
        PopupHost host;
        MgAyarlar ayarlar{nullptr};
        MiniGramerSifatProvider provider{nullptr};
        provider.setDilFn([] { return u"tr"_s; });
        provider.setSeed(3);
        ayarlar.updateYazmaModu(true);
        MiniGramerSifatScreenController ekran(&provider, &host, &ayarlar);
        ekran.acilis(args);
        ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s; }));
        EXPECT_EQ(ekran.hedefEtiketi(), u"0/2 cevap"_s);
        auto sonucuKapat = [&] {
            ASSERT_TRUE(waitUntil([&] { return !host.openRequests().isEmpty(); }));
            host.openRequests().first()->close();
        };
        ekran._cevaplaYazma(u"falsch"_s);
        sonucuKapat();
        ASSERT_TRUE(waitUntil([&] { return abgabe(drill.id, uye.id).value(1) == u"1"_s; }))
            << "the drill reports the answer to the homework";
        EXPECT_EQ(await(repo.loadOpenAssignments()).at(1).fragenGeloest, 1);
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
        ekran._cevaplaYazma(u"falsch"_s);
        sonucuKapat();
        ASSERT_TRUE(waitUntil([&] { return host.openRequests().size() == 1; }));
        EXPECT_EQ(host.openRequests().first()->url().fileName(), u"StepDoneDialog.qml"_s);
        // Behind the dialog the finished session stays: its question and its count, not the
        // free practice's wizard.
        EXPECT_EQ(ekran.sayfa(), u"soru"_s);
        EXPECT_EQ(ekran.hedefEtiketi(), u"2/2 cevap"_s);
        host.openRequests().first()->close(true);
        ASSERT_TRUE(waitUntil([&] { return !provider.oturumAktif(); }));
    }
    appServices().backend = onceki;
    EXPECT_EQ(abgabe(drill.id, uye.id).mid(0, 2), (QStringList{u"erledigt"_s, u"2"_s}));

    // The other module opens in its ordinary mode; the student marks it done by hand.
    const SchuelerHausaufgabe kelime = await(repo.loadOpenAssignments()).at(0);
    EXPECT_FALSE(SchuelerHausaufgabenRepository::argsUret(kelime).isValid());
    await(repo.markErledigt(kelime.id));
    liste = await(repo.loadOpenAssignments());
    ASSERT_EQ(liste.size(), 2);
    EXPECT_TRUE(liste.at(0).erledigt());
    EXPECT_TRUE(liste.at(1).erledigt());
    EXPECT_EQ(liste.at(1).fragenGeloest, 2) << "marking done keeps the drill's count";
    // Opening a done homework again leaves it done.
    await(repo.markGeoeffnet(kelime.id));
    EXPECT_EQ(abgabe(kelime.id, uye.id).value(0), u"erledigt"_s);
}

TEST_F(KursBackend, WrongCodesAreRefusedAndLimitedAndGuestsCannotJoin)
{
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"kurs-lehrer-kod"_s, kPassword);
    const Kurs k = kurs(lehrer.id, u"Kurs mit Code"_s);
    const Kurs kapali = kurs(lehrer.id, u"Geschlossen"_s, false);
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"kurs-kod"_s, kPassword);
    KursRepository kurse(uye.client.get());

    // An inactive course's code is as good as none; a code is compared in upper case.
    EXPECT_TRUE(red(kurse.joinKursByCode(kapali.kod)).contains(u"INVALID_CODE"_s));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(red(kurse.joinKursByCode(u"XYZ"_s)).contains(u"INVALID_CODE"_s));
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from ic.kurs_katilim_denemesi where user_id = '%1'"_s.arg(uye.id)),
              u"9"_s)
        << "each failed try is kept, although the call answers an error";
    ASSERT_TRUE(await(kurse.joinKursByCode(k.kod.toLower())));
    EXPECT_TRUE(red(kurse.joinKursByCode(u"000000"_s)).contains(u"INVALID_CODE"_s));
    const QString sinir = red(kurse.joinKursByCode(k.kod));
    EXPECT_TRUE(sinir.contains(u"RATE_LIMITED"_s)) << sinir.toStdString();

    // A quarter of an hour later the tries count no more.
    backend_test::adminExec(
        u"update ic.kurs_katilim_denemesi set at = at - interval '16 minutes' where user_id = '%1'"_s.arg(uye.id));
    EXPECT_TRUE(red(kurse.joinKursByCode(k.kod)).contains(u"ALREADY_ENROLLED"_s));

    // A membership the teacher ended is not renewed by the code.
    backend_test::adminExec(u"update kurs_enrollment set is_active = false where kurs_id = '%1' and schueler_id = '%2'"_s
                                .arg(k.id, uye.id));
    EXPECT_TRUE(red(kurse.joinKursByCode(k.kod)).contains(u"no_access"_s));
    EXPECT_TRUE(red(KursRepository(lehrer.client.get()).joinKursByCode(k.kod)).contains(u"no_access"_s))
        << "the teacher does not join his own course";

    question_test::Session misafir = question_test::guest();
    EXPECT_TRUE(red(KursRepository(misafir.client.get()).joinKursByCode(k.kod)).contains(u"no_access"_s));
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from kurs_enrollment where schueler_id = '%1'"_s.arg(misafir.userId)),
              u"0"_s);
}

TEST_F(KursBackend, NobodyReadsAnotherStudentsCoursesOrTheHomeworkAndMessagesOfACourseHeIsNotIn)
{
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"kurs-lehrer-oku"_s, kPassword);
    backend_test::adminExec(u"update kullanicilar set full_name = 'Herr Roth' where id = '%1'"_s.arg(lehrer.id));
    const Kurs k = kurs(lehrer.id, u"Privat"_s);
    const QString h = odev(k.id, u"odev"_s, uR"({"asama_id": 1})"_s);
    backend_test::adminExec(u"insert into kurs_nachricht (kurs_id, lehrer_id, titel, text) values ('%1', '%2', 'Hallo', 'Text')"_s
                                .arg(k.id, lehrer.id));
    backend_test::SignedUpMember a = backend_test::signedUpMember(u"kurs-a"_s, kPassword);
    backend_test::SignedUpMember b = backend_test::signedUpMember(u"kurs-b"_s, kPassword);
    backend_test::SignedUpMember ehemalig = backend_test::signedUpMember(u"kurs-ehemalig"_s, kPassword);
    uyeYap(k.id, a.id);
    uyeYap(k.id, ehemalig.id, false);

    // The member reads his course (not its code), its homework, its messages and the teacher's name.
    EXPECT_EQ(oku(a.client.get(), u"kurs"_s, u"id, name"_s, u"id"_s, k.id).size(), 1);
    EXPECT_EQ(oku(a.client.get(), u"hausaufgabe"_s, u"id"_s, u"kurs_id"_s, k.id).size(), 1);
    EXPECT_EQ(oku(a.client.get(), u"kurs_nachricht"_s, u"id"_s, u"kurs_id"_s, k.id).size(), 1);
    const QJsonArray lehrerler = oku(a.client.get(), u"kurs_lehrkraefte"_s, u"id, full_name"_s, u"id"_s, lehrer.id);
    ASSERT_EQ(lehrerler.size(), 1);
    EXPECT_EQ(lehrerler.first().toObject().value(u"full_name"_s).toString(), u"Herr Roth"_s);
    EXPECT_EQ(oku(a.client.get(), u"kullanicilar"_s, u"id, email"_s, u"id"_s, lehrer.id).size(), 0)
        << "the teacher's account row stays his own";
    EXPECT_FALSE(red(a.client->from(u"kurs"_s).select(u"join_code"_s).eq(u"id"_s, k.id).execute()).isEmpty())
        << "the code is not readable";

    // Another student and a former member see nothing of it and cannot mark its homework.
    for (const backend_test::SignedUpMember *fremd : {&b, &ehemalig}) {
        BackendClient *c = fremd->client.get();
        EXPECT_EQ(oku(c, u"kurs"_s, u"id"_s, u"id"_s, k.id).size(), 0);
        EXPECT_EQ(oku(c, u"hausaufgabe"_s, u"id"_s, u"kurs_id"_s, k.id).size(), 0);
        EXPECT_EQ(oku(c, u"kurs_nachricht"_s, u"id"_s, u"kurs_id"_s, k.id).size(), 0);
        EXPECT_EQ(oku(c, u"kurs_enrollment"_s, u"kurs_id"_s, u"schueler_id"_s, a.id).size(), 0);
        EXPECT_EQ(oku(c, u"kurs_lehrkraefte"_s, u"id"_s, u"id"_s, lehrer.id).size(), 0);
        EXPECT_TRUE(await(SchuelerHausaufgabenRepository(c).loadOpenAssignments()).isEmpty());
        EXPECT_FALSE(red(SchuelerHausaufgabenRepository(c).markGeoeffnet(h)).isEmpty());
        EXPECT_FALSE(red(SchuelerHausaufgabenRepository(c).markErledigt(h)).isEmpty());
    }
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from hausaufgabe_abgabe where hausaufgabe_id = '%1'"_s.arg(h)),
              u"0"_s);
    // Students write no enrolment and no submission of their own accord.
    EXPECT_FALSE(red(b.client->from(u"kurs_enrollment"_s)
                         .insert(QJsonObject{{u"kurs_id"_s, k.id}, {u"schueler_id"_s, b.id}})
                         .execute())
                     .isEmpty());
    EXPECT_FALSE(red(a.client->from(u"hausaufgabe_abgabe"_s)
                         .insert(QJsonObject{{u"hausaufgabe_id"_s, h}, {u"schueler_id"_s, a.id}, {u"status"_s, u"erledigt"_s}})
                         .execute())
                     .isEmpty());
}

TEST_F(KursBackend, OnlyTheCoursesTeacherWritesItsHomeworkAndMessagesAsHimself)
{
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"kurs-lehrer-yaz"_s, kPassword);
    backend_test::SignedUpMember baska = backend_test::signedUpMember(u"kurs-lehrer-baska"_s, kPassword);
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"kurs-uye-yaz"_s, kPassword);
    const Kurs k = kurs(lehrer.id, u"Schreibkurs"_s);
    kurs(baska.id, u"Anderer Kurs"_s);
    uyeYap(k.id, uye.id);

    const QJsonObject mesaj{{u"kurs_id"_s, k.id}, {u"titel"_s, u"Info"_s}, {u"text"_s, u"Morgen kein Kurs"_s}};
    await(lehrer.client->from(u"kurs_nachricht"_s).insert(mesaj).execute());
    EXPECT_EQ(backend_test::adminValue(u"select lehrer_id from kurs_nachricht where kurs_id = '%1'"_s.arg(k.id)), lehrer.id);
    // Neither a member, nor a teacher of another course, nor a teacher naming another sender.
    EXPECT_FALSE(red(uye.client->from(u"kurs_nachricht"_s).insert(mesaj).execute()).isEmpty());
    EXPECT_FALSE(red(baska.client->from(u"kurs_nachricht"_s).insert(mesaj).execute()).isEmpty());
    QJsonObject sahte = mesaj;
    sahte.insert(u"lehrer_id"_s, baska.id);
    EXPECT_FALSE(red(lehrer.client->from(u"kurs_nachricht"_s).insert(sahte).execute()).isEmpty());
    QJsonObject tarihli = mesaj;
    tarihli.insert(u"created_at"_s, u"2030-01-01T00:00:00Z"_s);
    EXPECT_FALSE(red(lehrer.client->from(u"kurs_nachricht"_s).insert(tarihli).execute()).isEmpty())
        << "the server dates a message";
    red(uye.client->from(u"kurs_nachricht"_s).update(QJsonObject{{u"titel"_s, u"X"_s}}).eq(u"kurs_id"_s, k.id).execute());
    red(uye.client->from(u"kurs_nachricht"_s).remove().eq(u"kurs_id"_s, k.id).execute());
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from kurs_nachricht where kurs_id = '%1'"_s.arg(k.id)), u"1"_s);

    const QJsonObject aufgabe{{u"kurs_id"_s, k.id}, {u"titel"_s, u"Neu"_s}, {u"adim_tipi"_s, u"artikel"_s},
                              {u"faellig_am"_s, u"2027-03-05"_s}};
    await(lehrer.client->from(u"hausaufgabe"_s).insert(aufgabe).execute());
    EXPECT_EQ(backend_test::adminValue(u"select lehrer_id from hausaufgabe where kurs_id = '%1'"_s.arg(k.id)), lehrer.id);
    EXPECT_FALSE(red(uye.client->from(u"hausaufgabe"_s).insert(aufgabe).execute()).isEmpty());
    EXPECT_FALSE(red(baska.client->from(u"hausaufgabe"_s).insert(aufgabe).execute()).isEmpty());
    red(uye.client->from(u"hausaufgabe"_s).update(QJsonObject{{u"titel"_s, u"Geändert"_s}}).eq(u"kurs_id"_s, k.id).execute());
    red(baska.client->from(u"hausaufgabe"_s).remove().eq(u"kurs_id"_s, k.id).execute());
    EXPECT_EQ(backend_test::adminValue(u"select titel from hausaufgabe where kurs_id = '%1'"_s.arg(k.id)), u"Neu"_s);

    // The student sees the homework with its due day at local midnight.
    const QList<SchuelerHausaufgabe> liste = await(SchuelerHausaufgabenRepository(uye.client.get()).loadOpenAssignments());
    ASSERT_EQ(liste.size(), 1);
    ASSERT_TRUE(liste.first().faelligAm);
    EXPECT_EQ(*liste.first().faelligAm, QDateTime(QDate(2027, 3, 5), QTime(0, 0)));
}

TEST_F(KursBackend, TheCourseListCountsOpenHomeworkAndTheMessagesComeNewestFirst)
{
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"kurs-lehrer-liste"_s, kPassword);
    backend_test::adminExec(u"update kullanicilar set full_name = 'Frau Lind' where id = '%1'"_s.arg(lehrer.id));
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"kurs-liste"_s, kPassword);
    KursRepository kurse(uye.client.get());
    EXPECT_EQ(await(kurse.meineKurse(u"Lehrkraft"_s)), QVariantList{}) << "no enrolment: an empty list";
    EXPECT_EQ(await(kurse.nachrichten()), QVariantList{});

    // Two courses of the same name, an inactive one, and a course without a teacher.
    const Kurs a = kurs(lehrer.id, u"Gleich"_s);
    const Kurs b = kurs(lehrer.id, u"Gleich"_s);
    const Kurs kapali = kurs(lehrer.id, u"Alt"_s, false);
    const QString ohneLehrer = yeniId();
    backend_test::adminExec(u"insert into kurs (id, name) values ('%1', 'Ohne')"_s.arg(ohneLehrer));
    for (const QString &id : {a.id, b.id, kapali.id, ohneLehrer})
        uyeYap(id, uye.id);
    odev(a.id, u"kelime"_s, u"{}"_s);
    const QString fertig = odev(a.id, u"artikel"_s, u"{}"_s);
    odev(b.id, u"cumle"_s, u"{}"_s);
    odev(kapali.id, u"odev"_s, u"{}"_s);
    backend_test::adminExec(u"insert into hausaufgabe_abgabe (hausaufgabe_id, schueler_id, status) values ('%1', '%2', 'erledigt')"_s
                                .arg(fertig, uye.id));

    const QVariantList liste = *await(kurse.meineKurse(u"Lehrkraft"_s));
    ASSERT_EQ(liste.size(), 3) << "the inactive course is left out";
    QStringList ozet;
    for (const QVariant &v : liste) {
        const QVariantMap m = v.toMap();
        ozet << u"%1|%2|%3"_s.arg(m.value(u"name"_s).toString(), m.value(u"lehrer_name"_s).toString(),
                                  m.value(u"offen_count"_s).toString());
    }
    EXPECT_EQ(ozet, (QStringList{u"Gleich|Frau Lind|2"_s, u"Gleich|Frau Lind|2"_s, u"Ohne|Lehrkraft|0"_s}))
        << "courses of one name count the open homework of both; a course without a teacher takes the fallback";
    // The inactive course's homework is still listed, with its name.
    const QList<SchuelerHausaufgabe> hausaufgaben = await(SchuelerHausaufgabenRepository(uye.client.get()).loadOpenAssignments());
    EXPECT_EQ(hausaufgaben.size(), 4);
    EXPECT_TRUE(std::any_of(hausaufgaben.begin(), hausaufgaben.end(), [](const SchuelerHausaufgabe &h) { return h.kursName == u"Alt"_s; }));

    // 52 messages: the 50 newest, newest first; the inactive course's without a name.
    backend_test::adminExec(u"insert into kurs_nachricht (kurs_id, titel, text, created_at) "
                            "select '%1', 'M' || n, 'T', now() - n * interval '1 minute' from generate_series(1, 51) n;"
                            "insert into kurs_nachricht (kurs_id, titel, text, created_at) values ('%2', 'Neu', 'T', now())"_s
                                .arg(a.id, kapali.id));
    const QVariantList mesajlar = *await(kurse.nachrichten());
    ASSERT_EQ(mesajlar.size(), 50);
    EXPECT_EQ(mesajlar.first().toMap().value(u"titel"_s).toString(), u"Neu"_s);
    EXPECT_EQ(mesajlar.first().toMap().value(u"kurs_name"_s).toString(), QString());
    EXPECT_EQ(mesajlar.at(1).toMap().value(u"kurs_name"_s).toString(), u"Gleich"_s);
    EXPECT_EQ(mesajlar.last().toMap().value(u"titel"_s).toString(), u"M49"_s);

    // Ended enrolments: both lists empty again.
    backend_test::adminExec(u"update kurs_enrollment set is_active = false where schueler_id = '%1'"_s.arg(uye.id));
    EXPECT_EQ(await(kurse.meineKurse(u"Lehrkraft"_s)), QVariantList{});
    EXPECT_EQ(await(kurse.nachrichten()), QVariantList{});
}

TEST_F(KursBackend, TheDemoCoursesAreSeededWithTheirTeacherCodesHomeworkAndMessages)
{
    EXPECT_EQ(backend_test::adminRows(u"select k.name, k.join_code, u.full_name, u.app_role from kurs k "
                                      "join kullanicilar u on u.id = k.lehrer_id where k.join_code is not null "
                                      "and u.email like '%@kurse.demo.invalid' order by k.name"_s),
              (QList<QStringList>{{u"Deutsch A1 – Demokurs"_s, u"A1B2C3"_s, u"Anna Keller"_s, u"user"_s},
                                  {u"Deutsch A2 – Aufbaukurs"_s, u"A2D4E6"_s, u"Anna Keller"_s, u"user"_s}}));
    // Every module kind: the engine, grammar drills, ordinary exercises, and one unknown module.
    const QStringList moduller = backend_test::adminValue(
        u"select string_agg(distinct h.adim_tipi, ',') from hausaufgabe h join kurs k on k.id = h.kurs_id "
        "where k.join_code in ('A1B2C3', 'A2D4E6')"_s).split(u',');
    EXPECT_TRUE(moduller.contains(u"odev"_s) && moduller.contains(u"minigramer"_s) && moduller.contains(u"kelime"_s));
    EXPECT_EQ(std::count_if(moduller.begin(), moduller.end(),
                            [](const QString &m) { return !SchuelerHausaufgabenRepository::modulBilinen(m); }),
              1);
    for (const QString &m : moduller) {
        SchuelerHausaufgabe h;
        h.id = u"x"_s;
        h.modul = m;
        h.parameter = QJsonDocument::fromJson(backend_test::adminValue(
            u"select parametre::text from hausaufgabe where adim_tipi = '%1' limit 1"_s.arg(m)).toUtf8()).object();
        EXPECT_NO_THROW(SchuelerHausaufgabenRepository::argsUret(h)) << m.toStdString();
    }
    const int mesajlar = backend_test::adminValue(
        u"select count(*) from kurs_nachricht n join kurs k on k.id = n.kurs_id where k.join_code in ('A1B2C3', 'A2D4E6')"_s).toInt();
    EXPECT_GE(mesajlar, 5);
    EXPECT_LE(mesajlar, 10);
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from auth.users where raw_app_meta_data ->> 'seed' = 'kurse' "
                                       "and encrypted_password is null"_s),
              u"3"_s)
        << "the demo accounts have no password";
}

TEST_F(KursBackend, AStudentsCountIsBoundedByTheAnswersRecordedAndAWithdrawnHomeworkTakesNothing)
{
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"sayi-lehrer"_s, kPassword);
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"sayi-uye"_s, kPassword);
    const Kurs k = kurs(lehrer.id, u"Zählkurs"_s);
    uyeYap(k.id, uye.id);
    const QString id = odev(k.id, u"odev"_s, u"{}"_s);
    const auto yaz = [&](const char *prosedur, int sayi) {
        return red(uye.client->rpc(QLatin1String(prosedur),
                                   QJsonObject{{u"p_hausaufgabe_id"_s, id}, {u"p_fragen_geloest"_s, sayi}}));
    };

    // Done "with 10,000 questions" without answering one: done, with at most the one answer that
    // may still be on its way to the server.
    const QString bos = odev(k.id, u"odev"_s, u"{}"_s);
    EXPECT_EQ(red(uye.client->rpc(u"hausaufgabe_erledigt_yap"_s,
                                  QJsonObject{{u"p_hausaufgabe_id"_s, bos}, {u"p_fragen_geloest"_s, 10000}})),
              QString());
    EXPECT_EQ(abgabe(bos, uye.id).mid(0, 2), (QStringList{u"erledigt"_s, u"1"_s}));
    // Opened, then three answers of its kind recorded by the server: the count reaches three (and
    // that one), no further.
    EXPECT_EQ(red(uye.client->rpc(u"hausaufgabe_geoeffnet_yap"_s, QJsonObject{{u"p_hausaufgabe_id"_s, id}})), QString());
    for (int i = 0; i < 3; ++i)
        await(uye.client->rpc(u"update_daily_stats"_s, QJsonObject{{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, u"NOUN"_s},
                                                                   {u"p_hausaufgabe_id"_s, id}}));
    EXPECT_EQ(yaz("hausaufgabe_fortschritt_yaz", 3), QString());
    EXPECT_EQ(abgabe(id, uye.id).value(1), u"3"_s);
    EXPECT_EQ(yaz("hausaufgabe_erledigt_yap", 10000), QString());
    EXPECT_EQ(abgabe(id, uye.id).mid(0, 2), (QStringList{u"erledigt"_s, u"4"_s}));
    // The teacher sees that count.
    const QJsonArray gorulen = oku(lehrer.client.get(), u"hausaufgabe_abgabe"_s, u"fragen_geloest"_s, u"hausaufgabe_id"_s, id);
    ASSERT_EQ(gorulen.size(), 1);
    EXPECT_EQ(gorulen.first().toObject().value(u"fragen_geloest"_s).toInt(), 4);

    // Withdrawn by the teacher: the server takes no progress, no done mark and no opening any more.
    const QString ikinci = odev(k.id, u"odev"_s, u"{}"_s);
    backend_test::adminExec(u"update hausaufgabe set is_active = false where id = '%1'"_s.arg(ikinci));
    for (const char *prosedur : {"hausaufgabe_fortschritt_yaz", "hausaufgabe_erledigt_yap", "hausaufgabe_geoeffnet_yap"}) {
        QJsonObject params{{u"p_hausaufgabe_id"_s, ikinci}};
        if (QLatin1String(prosedur) != QLatin1String("hausaufgabe_geoeffnet_yap"))
            params.insert(u"p_fragen_geloest"_s, 1);
        const auto geri = backend_test::refusal(uye.client->rpc(QLatin1String(prosedur), params));
        ASSERT_TRUE(geri.has_value()) << prosedur;
        EXPECT_EQ(geri->code(), u"42501"_s) << prosedur;
    }
    EXPECT_TRUE(abgabe(ikinci, uye.id).isEmpty());
}

namespace {

/** One answer of \a uye recorded under the activity key \a anahtar (a drill's "mg_…" through its
 *  answer, any other through the day's activity), given in the homework \a odevId when there is one. */
void cevapVer(const backend_test::SignedUpMember &uye, const QString &anahtar, const std::optional<QString> &odevId,
              const QString &hucre = u"tablo:hucre"_s)
{
    QJsonObject params;
    QString prosedur;
    if (anahtar.startsWith(u"mg_"_s)) {
        prosedur = u"mg_cevap_kaydet"_s;
        params = {{u"p_modul"_s, anahtar.mid(3)}, {u"p_anahtar"_s, hucre}, {u"p_dogru"_s, true}};
    } else {
        prosedur = u"update_daily_stats"_s;
        params = {{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, anahtar}};
    }
    if (odevId)
        params.insert(u"p_hausaufgabe_id"_s, *odevId);
    EXPECT_EQ(red(uye.client->rpc(prosedur, params)), QString()) << anahtar.toStdString();
}

/** The answers the server counted for \a uyeId's submission of \a odevId (0 without one). */
int sayilan(const QString &odevId, const QString &uyeId)
{
    return backend_test::adminValue(u"select coalesce((select kayitli_cevap from hausaufgabe_abgabe "
                                    "where hausaufgabe_id = '%1' and schueler_id = '%2'), 0)"_s.arg(odevId, uyeId))
        .toInt();
}

} // namespace

TEST_F(KursBackend, EveryKindOfHomeworkCountsTheAnswersOfItsOwnDrillGivenInIt)
{
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"tur-lehrer"_s, kPassword);
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"tur-uye"_s, kPassword);
    const Kurs k = kurs(lehrer.id, u"Sortierkurs"_s);
    uyeYap(k.id, uye.id);
    for (const odev_turleri::Tur &t : odev_turleri::kTurler) {
        SCOPED_TRACE(t.tur);
        const QString id = odev(k.id, QString::fromUtf8(t.tur), u"{}"_s);
        // Another open homework of the same kind: an answer counts for the homework it was given in alone.
        const QString ikinci = odev(k.id, QString::fromUtf8(t.tur), u"{}"_s);
        int beklenen = 0;
        for (const char *anahtar : odev_turleri::kCevapAnahtarlari) {
            cevapVer(uye, QString::fromUtf8(anahtar), id, u"tablo:"_s + QString::fromUtf8(t.tur));
            for (const char *sayilan : t.sayilanlar)
                beklenen += qstrcmp(sayilan, anahtar) == 0 ? 1 : 0;
            EXPECT_EQ(sayilan(id, uye.id), beklenen) << "after an answer under " << anahtar;
        }
        EXPECT_EQ(beklenen, int(t.sayilanlar.size()));
        EXPECT_EQ(sayilan(ikinci, uye.id), 0);
    }
}

TEST_F(KursBackend, AnswersOfOtherExercisesOtherCoursesAndOtherStudentsCountForNoHomework)
{
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"hic-lehrer"_s, kPassword);
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"hic-uye"_s, kPassword);
    backend_test::SignedUpMember diger = backend_test::signedUpMember(u"hic-diger"_s, kPassword);
    const Kurs k = kurs(lehrer.id, u"Eigenkurs"_s);
    // Courses that have active members, but not him: one he never joined, one whose teacher ended
    // his membership.
    const Kurs baska = kurs(lehrer.id, u"Fremdkurs"_s);
    const Kurs ayrildigi = kurs(lehrer.id, u"Ehemaliger Kurs"_s);
    uyeYap(k.id, uye.id);
    uyeYap(k.id, diger.id);
    uyeYap(baska.id, diger.id);
    uyeYap(ayrildigi.id, uye.id, false);
    uyeYap(ayrildigi.id, diger.id);
    const QString kelimeOdevi = odev(k.id, u"odev"_s, u"{}"_s);
    const QString cogulOdevi = odev(k.id, u"minigramer3"_s, u"{}"_s);
    const QString yabanciOdev = odev(baska.id, u"minigramer3"_s, u"{}"_s);
    const QString ayrildigiOdev = odev(ayrildigi.id, u"odev"_s, u"{}"_s);
    const QString geriCekilen = odev(k.id, u"minigramer3"_s, u"{}"_s);
    backend_test::adminExec(u"update hausaufgabe set is_active = false where id = '%1'"_s.arg(geriCekilen));
    for (const QString &id : {kelimeOdevi, cogulOdevi})
        EXPECT_EQ(red(uye.client->rpc(u"hausaufgabe_geoeffnet_yap"_s, QJsonObject{{u"p_hausaufgabe_id"_s, id}})), QString());
    const auto ilerleme = [&](const QString &id) {
        EXPECT_EQ(red(uye.client->rpc(u"hausaufgabe_fortschritt_yaz"_s,
                                      QJsonObject{{u"p_hausaufgabe_id"_s, id}, {u"p_fragen_geloest"_s, 10000}})),
                  QString());
        return abgabe(id, uye.id).value(1).toInt();
    };
    const QString hucre = u"select coalesce(sum(soru_toplam), 0) from user_stat_mini_gramer "
                          "where user_id = '%1' and modul = 'cogul'"_s.arg(uye.id);

    // Answers of the same kinds given outside the homework (the free vocabulary exercise, the
    // conjugation drill, the exam, a free plural drill) count for none, though the day holds them.
    for (int i = 0; i < 3; ++i) {
        cevapVer(uye, u"NOUN"_s, std::nullopt);
        cevapVer(uye, u"mg_cogul"_s, std::nullopt, u"hund"_s);
    }
    // Given in a homework of a course he is not in, one he was in, or one withdrawn: the answer is
    // recorded, nothing is counted.
    cevapVer(uye, u"mg_cogul"_s, yabanciOdev, u"hund"_s);
    cevapVer(uye, u"mg_cogul"_s, geriCekilen, u"hund"_s);
    cevapVer(uye, u"NOUN"_s, ayrildigiOdev);
    EXPECT_EQ(backend_test::adminValue(hucre), u"5"_s);
    EXPECT_EQ(sayilan(yabanciOdev, uye.id), 0);
    EXPECT_EQ(sayilan(geriCekilen, uye.id), 0);
    EXPECT_EQ(sayilan(ayrildigiOdev, uye.id), 0);
    // Another student's answers named with this homework count for his own submission only.
    cevapVer(diger, u"mg_cogul"_s, cogulOdevi, u"hund"_s);
    cevapVer(diger, u"NOUN"_s, kelimeOdevi);
    EXPECT_EQ(sayilan(cogulOdevi, diger.id), 1);
    EXPECT_EQ(ilerleme(kelimeOdevi), 1) << "only the answer that may be on its way";
    EXPECT_EQ(ilerleme(cogulOdevi), 1);

    // The drills' keys are the server's: a client cannot send them as the day's activity, in any
    // letter case, with or without a homework.
    for (const QString &anahtar : {u"mg_cogul"_s, u"MG_Cogul"_s, u"mg_"_s}) {
        for (const std::optional<QString> &id : {std::optional<QString>(), std::optional<QString>(cogulOdevi)}) {
            QJsonObject params{{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, anahtar}};
            if (id)
                params.insert(u"p_hausaufgabe_id"_s, *id);
            const std::optional<BackendError> geri = backend_test::refusal(uye.client->rpc(u"update_daily_stats"_s, params));
            ASSERT_TRUE(geri.has_value()) << anahtar.toStdString();
            EXPECT_EQ(geri->code(), u"22023"_s);
        }
    }
    EXPECT_EQ(backend_test::adminValue(u"select calisma_sayi from user_daily_activity where user_id = '%1' "
                                       "and kelime_tur = 'mg_cogul'"_s.arg(uye.id)),
              u"5"_s);
    EXPECT_EQ(red(uye.client->rpc(u"hausaufgabe_erledigt_yap"_s,
                                  QJsonObject{{u"p_hausaufgabe_id"_s, cogulOdevi}, {u"p_fragen_geloest"_s, 10000}})),
              QString());
    EXPECT_EQ(abgabe(cogulOdevi, uye.id).mid(0, 2), (QStringList{u"erledigt"_s, u"1"_s}));

    // Answers given in it count; once it is done, no more.
    cevapVer(uye, u"NOUN"_s, kelimeOdevi);
    cevapVer(uye, u"VERB"_s, kelimeOdevi);
    EXPECT_EQ(ilerleme(kelimeOdevi), 3);
    cevapVer(uye, u"mg_cogul"_s, cogulOdevi, u"katze"_s);
    EXPECT_EQ(sayilan(cogulOdevi, uye.id), 0);
}

TEST_F(KursBackend, AHomeworksCountMovesNoFasterThanALearnerCanAnswer)
{
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"tempo-lehrer"_s, kPassword);
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"tempo-uye"_s, kPassword);
    const Kurs k = kurs(lehrer.id, u"Tempokurs"_s);
    uyeYap(k.id, uye.id);
    const QString seri = odev(k.id, u"odev"_s, uR"({"asama_id": 1, "hedef_soru": 20})"_s);
    const QString istek = odev(k.id, u"odev"_s, uR"({"asama_id": 1, "hedef_soru": 20})"_s);
    const QString tempolu = odev(k.id, u"odev"_s, uR"({"asama_id": 1, "hedef_soru": 20})"_s);
    const QString gunluk = u"select calisma_sayi from user_daily_activity where user_id = '%1' and kelime_tur = '%2'"_s;
    // At most five answers closer together than a second count, and one more for each second after.
    const auto siniri = [](const QElapsedTimer &t) { return 5 + int(t.elapsed() / 1000) + 1; };

    // 10,000 answers in one request, as the learner: all are recorded, a handful counts.
    QElapsedTimer tek;
    tek.start();
    backend_test::adminRows(uR"(begin;
select set_config('request.jwt.claims', '{"sub":"%1","role":"authenticated","is_anonymous":false}', true);
set local role authenticated;
select public.update_daily_stats(10, 'VERB', null, null, '%2') from generate_series(1, 10000);
commit;)"_s.arg(uye.id, istek));
    const int tekSinir = siniri(tek);
    EXPECT_EQ(backend_test::adminValue(gunluk.arg(uye.id, u"VERB"_s)), u"10000"_s);
    EXPECT_GE(sayilan(istek, uye.id), 5);
    EXPECT_LE(sayilan(istek, uye.id), tekSinir);

    // A burst of requests through the client's own write, as fast as they go.
    const AnswerEvaluator degerlendirici(uye.client.get());
    QElapsedTimer patlama;
    patlama.start();
    for (int i = 0; i < 40; ++i)
        await(degerlendirici.updateDailyStats(10, u"NOUN"_s, seri));
    const int patlamaSiniri = siniri(patlama);
    EXPECT_EQ(backend_test::adminValue(gunluk.arg(uye.id, u"NOUN"_s)), u"40"_s);
    EXPECT_GE(sayilan(seri, uye.id), 5);
    EXPECT_LE(sayilan(seri, uye.id), patlamaSiniri);
    // Marked done with every question claimed: the teacher sees no more than was counted (and the
    // one that may be on its way).
    EXPECT_EQ(red(uye.client->rpc(u"hausaufgabe_erledigt_yap"_s,
                                  QJsonObject{{u"p_hausaufgabe_id"_s, seri}, {u"p_fragen_geloest"_s, 20}})),
              QString());
    EXPECT_LE(abgabe(seri, uye.id).value(1).toInt(), patlamaSiniri + 1);

    // A learner who answers about once a second: every answer counts.
    for (int i = 0; i < 8; ++i) {
        QElapsedTimer bekleme;
        bekleme.start();
        ASSERT_TRUE(waitUntil([&] { return bekleme.elapsed() >= 900; }, 5000));
        await(degerlendirici.updateDailyStats(10, u"NOUN"_s, tempolu));
    }
    EXPECT_EQ(sayilan(tempolu, uye.id), 8);
}

TEST_F(KursBackend, TheModeAndTargetAreReadFromTheColumnsAndFromTheParameters)
{
    // A teacher gives a homework's mode and answer target either in its columns or in its
    // parameters; the exercise runs the same way. Where both give one, the column wins.
    backend_test::SignedUpMember lehrer = backend_test::signedUpMember(u"kurs-mod-lehrer"_s, kPassword);
    const Kurs k = kurs(lehrer.id, u"Deutsch A2"_s);
    const auto sutunlu = [&](const QString &modul, const QString &parametre, const QString &sutunlar) {
        const QString id = odev(k.id, modul, parametre);
        backend_test::adminExec(u"update hausaufgabe set %1 where id = '%2'"_s.arg(sutunlar, id));
        return id;
    };
    const struct
    {
        const char *ne;
        QString id;
        QString mod;
        std::optional<int> hedef;
    } durumlar[] = {
        {"columns only", sutunlu(u"minigramer"_s, u"{}"_s, u"mod = 'toplam', hedef_soru = 3"_s), u"toplam"_s, 3},
        {"columns, null parameters", sutunlu(u"minigramer"_s, u"{}"_s, u"parametre = null, mod = 'toplam', hedef_soru = 4"_s),
         u"toplam"_s, 4},
        {"parameters only", odev(k.id, u"minigramer"_s, uR"({"mod": "toplam", "hedef_soru": 3})"_s), u"toplam"_s, 3},
        {"the column's target wins",
         sutunlu(u"minigramer"_s, uR"({"mod": "toplam", "hedef_soru": 9})"_s, u"hedef_soru = 5"_s), u"toplam"_s, 5},
        {"the column's toplam wins", sutunlu(u"minigramer"_s, uR"({"mod": "kriter"})"_s, u"mod = 'toplam'"_s),
         u"toplam"_s, std::nullopt},
        {"neither", odev(k.id, u"minigramer"_s, u"{}"_s), u"kriter"_s, std::nullopt},
    };
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"kurs-mod-uye"_s, kPassword);
    uyeYap(k.id, uye.id);
    SchuelerHausaufgabenRepository repo(uye.client.get());
    const QList<SchuelerHausaufgabe> liste = await(repo.loadOpenAssignments());
    for (const auto &d : durumlar) {
        const auto it = std::find_if(liste.begin(), liste.end(), [&](const SchuelerHausaufgabe &h) { return h.id == d.id; });
        ASSERT_NE(it, liste.end()) << d.ne;
        const QVariant args = SchuelerHausaufgabenRepository::argsUret(*it);
        ASSERT_TRUE(args.canConvert<LernpfadMiniGramerArgs>()) << d.ne;
        const LernpfadMiniGramerArgs a = args.value<LernpfadMiniGramerArgs>();
        EXPECT_EQ(a.mod, d.mod) << d.ne;
        EXPECT_EQ(a.odevHedefSoru, d.hedef) << d.ne;
    }

    // The word-in-sentence homework takes its target from the column too.
    const QString kelimeOdev = sutunlu(u"odev"_s, uR"({"hedef_soru": 12, "asama_id": 2})"_s, u"hedef_soru = 7"_s);
    const std::optional<OdevGorevi> gorev = await(OdevRepository(uye.client.get()).getOdev(kelimeOdev));
    ASSERT_TRUE(gorev);
    EXPECT_EQ(gorev->hedefSoru, 7);
    EXPECT_EQ(gorev->asamaId, 2);
}
