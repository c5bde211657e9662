// The homework engine on the local test backend with the seeded content: a homework answered to
// its target becomes done and a second visit records nothing; progress never goes back (count,
// completion time) and the opening time is written once; stored progress decides where a run
// starts; production tasks are scored; a learning-path word step records its step; the start
// errors; the homework read through the course it belongs to.

#include "question_test_support.h"

#include "features/odev/domain/providers/odev_provider.h"
#include "platform/backend/auth_client.h"
#include "shared/data/repositories/odev_repository.h"

#include <QJsonDocument>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

// The tests pick row ids themselves, so a helper can use one id in several statements and return
// it without reading the row back.
QString yeniId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/** A course named \a kursAdi with \a uyeId as an active member; its id. */
QString kurs(const QString &uyeId, const QString &kursAdi = u"Deutsch A1"_s)
{
    const QString id = yeniId();
    // Both inserts go in one call, and the numbered places let the id fill %1 twice. The enrolment
    // names only the two ids and leaves its other columns to their defaults.
    backend_test::adminExec(u"insert into kurs (id, name) values ('%1', '%3');"
                            "insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2');"_s
                                .arg(id, uyeId, kursAdi));
    return id;
}

/** A homework of \a kursId with the parameters \a parametre (JSON); its id. */
QString odev(const QString &kursId, const QString &parametre, const QString &modul = u"odev"_s,
             bool aktif = true)
{
    const QString id = yeniId();
    // The JSON stands between $j$ marks, PostgreSQL's dollar quoting, so its quotation marks need
    // no escaping. The title is fixed, and the first test compares against it. \a modul goes into
    // adim_tipi, which lets a test make a homework of another kind.
    backend_test::adminExec(u"insert into hausaufgabe (id, kurs_id, titel, adim_tipi, parametre, is_active) values "
                            "('%1', '%2', 'Wörter im Satz', '%3', $j$%4$j$::jsonb, %5)"_s
                                .arg(id, kursId, modul, parametre, aktif ? u"true"_s : u"false"_s));
    return id;
}

/** The student's row: status, count, and whether the completion and opening times are set. */
struct Abgabe
{
    // Empty when the student has no row, which is how the tests see that nothing was written.
    QString status;
    // -1 means no row, as distinct from a stored count of 0.
    int fragen = -1;
    QString erledigtAm;
    QString geoeffnetAm;
    // Kept as text and compared before and after a visit, to notice a write that leaves the other
    // values as they were.
    QString updatedAt;
};

// Reads through the admin helper and not through a provider, so the tests compare what is stored
// with what the engine reports.
Abgabe abgabe(const QString &odevId, const QString &uyeId)
{
    // The column order must match the order of the members of Abgabe, because the result is built
    // by position. coalesce turns a time that is not set into an empty string.
    const QList<QStringList> rows = backend_test::adminRows(
        u"select status, fragen_geloest, coalesce(erledigt_am::text, ''), coalesce(geoeffnet_am::text, ''), "
        "updated_at::text from hausaufgabe_abgabe where hausaufgabe_id = '%1' and schueler_id = '%2'"_s
            .arg(odevId, uyeId));
    if (rows.isEmpty())
        return {};
    const QStringList r = rows.first();
    return {r.at(0), r.at(1).toInt(), r.at(2), r.at(3), r.at(4)};
}

/** Waits until the engine has an item (or an item error) and is not preparing one. */
bool ogeHazir(OdevProvider &p, int timeoutMs = 20000)
{
    // The loading flag must be down as well, so an item seen while the next one is being prepared
    // does not end the wait. An error text ends it too, so true does not mean that there is an
    // item: callers check hataMetni() afterwards.
    return waitUntil([&] { return !p.soruYukleniyor() && (p.soruVar() || p.uretimVar() || !p.hataMetni().isEmpty()); },
                     timeoutMs);
}

/** Answers the current item right (its expected text) or wrong. */
void cevapla(OdevProvider &p, bool dogru)
{
    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    ASSERT_TRUE(ogeHazir(p)) << p.hataMetni().toStdString();
    ASSERT_TRUE(p.hataMetni().isEmpty()) << p.hataMetni().toStdString();
    // The awaited result says whether the answer was taken, not whether it was right, so it must
    // be true for the wrong text as well.
    ASSERT_TRUE(await(p.cevapVer({dogru ? p.dogruCevap() : u"qqqqqq"_s, 0})));
}

/** Moves on to the next item and waits for it. */
void sonraki(OdevProvider &p)
{
    // The result of devam() is not looked at; the wait on the next line decides. Meant for a run
    // still short of its target, as a done run does not move on.
    await(p.devam());
    ASSERT_TRUE(ogeHazir(p)) << p.hataMetni().toStdString();
}

class OdevBackend : public ::testing::Test
{
protected:
    // gtest runs SetUp before the test body, so the database is asked for before a member or a
    // course is made.
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

} // namespace

// The target is 3 and the answers are right, wrong, right: the stored count goes 1, 2, 3 and the
// homework closes on the third, so the number of answers decides and not how many were right.
TEST_F(OdevBackend, AHomeworkAnsweredToItsTargetIsDoneAndASecondVisitChangesNothing)
{
    question_test::Session s = question_test::member(u"odev_hedef"_s);
    const QString kursId = kurs(s.userId);
    const QString id = odev(kursId, uR"({"asama_id": 1, "hedef_soru": 3})"_s);
    // Another open homework of the same kind, and the same answers given outside any homework.
    const QString baska = odev(kursId, uR"({"asama_id": 1, "hedef_soru": 3})"_s);
    // Reads kayitli_cevap, a different column from the fragen_geloest that abgabe() reads. The
    // coalesce stands around the whole subquery, so a homework without a row gives 0 and not null.
    const auto sayilan = [&](const QString &odevId) {
        return backend_test::adminValue(u"select coalesce((select kayitli_cevap from hausaufgabe_abgabe "
                                        "where hausaufgabe_id = '%1' and schueler_id = '%2'), 0)"_s.arg(odevId, s.userId));
    };

    OdevProvider p(nullptr, s.client.get());
    await(p.baslat(id, u"tr"_s));
    ASSERT_EQ(p.durum(), OdevProvider::Durum::hazir) << p.hataMetni().toStdString();
    EXPECT_EQ(p.kaynak(), u"hausaufgabe"_s);
    EXPECT_EQ(p.kursAdi(), u"Deutsch A1"_s);
    EXPECT_EQ(p.titel(), u"Wörter im Satz"_s);
    EXPECT_EQ(p.hedefSoru(), 3);
    EXPECT_EQ(abgabe(id, s.userId).status, QString()) << "opening alone writes nothing";

    cevapla(p, true);
    EXPECT_EQ(p.puan(), 10);
    const Abgabe ilk = abgabe(id, s.userId);
    EXPECT_EQ(ilk.status, u"offen"_s);
    EXPECT_EQ(ilk.fragen, 1);
    EXPECT_FALSE(ilk.geoeffnetAm.isEmpty());
    EXPECT_TRUE(ilk.erledigtAm.isEmpty());

    // Lets the clock move on, so that an opening time written again with the second answer would
    // differ from the first one.
    QTest::qWait(20);
    sonraki(p);
    cevapla(p, false);
    // The score belongs to the last answer. Only a loss against the full 10 is asked for here, not
    // a certain value.
    EXPECT_LT(p.puan(), 10);
    const Abgabe ikinci = abgabe(id, s.userId);
    EXPECT_EQ(ikinci.fragen, 2) << "a wrong answer counts too";
    EXPECT_EQ(ikinci.geoeffnetAm, ilk.geoeffnetAm) << "the opening time is written once";

    sonraki(p);
    cevapla(p, true);
    // Done is reached by the third answer itself, before any call of devam().
    EXPECT_EQ(p.durum(), OdevProvider::Durum::tamamlandi);
    const Abgabe bitti = abgabe(id, s.userId);
    EXPECT_EQ(bitti.status, u"erledigt"_s);
    EXPECT_EQ(bitti.fragen, 3);
    EXPECT_FALSE(bitti.erledigtAm.isEmpty());
    EXPECT_EQ(bitti.geoeffnetAm, ilk.geoeffnetAm);
    EXPECT_EQ(sayilan(id), u"3"_s) << "each answer names its homework";
    EXPECT_EQ(sayilan(baska), u"0"_s) << "and counts for no other";
    await(p.devam());
    EXPECT_EQ(p.durum(), OdevProvider::Durum::tamamlandi) << "a done run does not move on";

    // The second visit opens done, asks nothing and writes nothing.
    OdevProvider tekrar(nullptr, s.client.get());
    // A new provider knows nothing of the first run, so its done state and its count of 3 can only
    // come from the stored progress.
    await(tekrar.baslat(id, u"tr"_s));
    EXPECT_EQ(tekrar.durum(), OdevProvider::Durum::tamamlandi);
    EXPECT_EQ(tekrar.cozulen(), 3);
    EXPECT_FALSE(tekrar.soruVar());
    const Abgabe sonra = abgabe(id, s.userId);
    EXPECT_EQ(sonra.status, bitti.status);
    EXPECT_EQ(sonra.fragen, bitti.fragen);
    EXPECT_EQ(sonra.erledigtAm, bitti.erledigtAm);
    // Status, count and completion time would look the same if they were written again with equal
    // values; the update time is compared to catch that.
    EXPECT_EQ(sonra.updatedAt, bitti.updatedAt);
}

// Calls the repository directly, because a provider that opens a done homework asks nothing and so
// would not send the lower counts tried here.
TEST_F(OdevBackend, RedoingADoneHomeworkNeverLowersItsCountNorMovesItsTimes)
{
    question_test::Session s = question_test::member(u"odev_geri"_s);
    const QString id = odev(kurs(s.userId), uR"({"asama_id": 1, "hedef_soru": 5})"_s);
    OdevRepository repo(s.client.get());
    backend_test::recordAnswers(s.userId, 5); // the answers the counts below stand for
    // The first write makes the row and sets its opening time; the later writes are compared with
    // that time.
    await(repo.upsertFortschritt(id, 4));
    const Abgabe acik = abgabe(id, s.userId);
    QTest::qWait(20);
    // Raises the count from 4 to 5 and closes the homework, while the opening time must stay that
    // of the first write.
    await(repo.markErledigt(id, 5));
    const Abgabe bitti = abgabe(id, s.userId);
    ASSERT_EQ(bitti.status, u"erledigt"_s);
    EXPECT_EQ(bitti.geoeffnetAm, acik.geoeffnetAm);

    // A later run (a drill redone, a client that read no progress) writes lower counts and done again.
    QTest::qWait(20);
    // Both late writes are below the stored 5. The larger count has to win: after 1 and then 2 the
    // row still says 5, and an upsert for open progress does not reopen it.
    await(repo.upsertFortschritt(id, 1));
    await(repo.markErledigt(id, 2));
    const Abgabe sonra = abgabe(id, s.userId);
    EXPECT_EQ(sonra.status, u"erledigt"_s);
    EXPECT_EQ(sonra.fragen, 5);
    EXPECT_EQ(sonra.erledigtAm, bitti.erledigtAm);
    EXPECT_EQ(sonra.geoeffnetAm, acik.geoeffnetAm);

    // The same state read as the student through the repository, not through the admin helper.
    const OdevIlerleme ilerleme = await(repo.getIlerleme(id));
    EXPECT_TRUE(ilerleme.erledigt());
    EXPECT_EQ(ilerleme.fragenGeloest, 5);
}

// Either sign is enough to open a homework as done: the status erledigt, even with 3 of 20
// answers, or a count that has reached the target, even with the status offen. Only 19 of 20 with
// offen leaves something to ask.
TEST_F(OdevBackend, StoredProgressDecidesWhereTheRunStarts)
{
    question_test::Session s = question_test::member(u"odev_kayit"_s);
    const QString kursId = kurs(s.userId);
    struct Case
    {
        const char *status;
        int fragen;
        OdevProvider::Durum durum;
    };
    const Case cases[] = {
        {"erledigt", 3, OdevProvider::Durum::tamamlandi},
        {"offen", 20, OdevProvider::Durum::tamamlandi},
        {"offen", 19, OdevProvider::Durum::hazir},
    };
    for (const Case &c : cases) {
        // Each case gets its own homework, so the row of one case cannot decide the start of the
        // next.
        const QString id = odev(kursId, uR"({"asama_id": 1, "hedef_soru": 20})"_s);
        // The first arg() call fills the three text places and the second one the number in %4.
        // The row is written before the provider starts, as if left by an earlier run.
        backend_test::adminExec(u"insert into hausaufgabe_abgabe (hausaufgabe_id, schueler_id, status, fragen_geloest) "
                                "values ('%1', '%2', '%3', %4)"_s
                                    .arg(id, s.userId, QString::fromLatin1(c.status))
                                    .arg(c.fragen));
        // The answers the stored count stands for.
        backend_test::recordAnswers(s.userId, c.fragen);
        OdevProvider p(nullptr, s.client.get());
        await(p.baslat(id, u"tr"_s));
        EXPECT_EQ(p.durum(), c.durum) << c.status << " " << c.fragen;
        // The count is shown as stored, so the homework closed early reports 3 and not its target
        // of 20.
        EXPECT_EQ(p.cozulen(), c.fragen);
        if (c.durum != OdevProvider::Durum::hazir)
            continue;
        // 19 of 20: the next answer, wrong as it is, finishes the homework at 20.
        cevapla(p, false);
        EXPECT_EQ(p.durum(), OdevProvider::Durum::tamamlandi);
        const Abgabe a = abgabe(id, s.userId);
        EXPECT_EQ(a.status, u"erledigt"_s);
        EXPECT_EQ(a.fragen, 20);
    }
}

TEST_F(OdevBackend, AnswersScoreIgnoringCaseAndTypedAnswersWithoutTheirBlanks)
{
    question_test::Session s = question_test::member(u"odev_puan"_s);
    const QString kursId = kurs(s.userId);
    OdevProvider p(nullptr, s.client.get());
    // A target of 10 keeps the run open after the first answer, so the refusal of a second answer
    // comes from the item and not from a finished run.
    await(p.baslat(odev(kursId, uR"({"asama_id": 1, "hedef_soru": 10})"_s), u"tr"_s));
    ASSERT_TRUE(ogeHazir(p));
    ASSERT_TRUE(p.soruVar()) << p.hataMetni().toStdString();
    EXPECT_LE(p.soru()->secenekler.size(), 5);
    EXPECT_TRUE(p.soruCumlesi().contains(u"_______"_s));
    // The case of the first letter turned round ("Straße" → "straße"): upper-casing the whole
    // word would also turn ß into SS, which is another spelling, not another case.
    QString andersGeschrieben = p.dogruCevap();
    andersGeschrieben[0] = andersGeschrieben[0].isUpper() ? andersGeschrieben[0].toLower() : andersGeschrieben[0].toUpper();
    ASSERT_TRUE(await(p.cevapVer({andersGeschrieben, 0})));
    EXPECT_EQ(p.puan(), 10);
    // The refused answer is the right one, yet the count stays at 1: what matters is that the item
    // has been answered, not what is sent.
    EXPECT_FALSE(await(p.cevapVer({p.dogruCevap(), 10}))) << "a second answer to the same item is ignored";
    EXPECT_EQ(p.cozulen(), 1);

    // A typed stage: blanks around the word are not held against it; blanks alone are no answer.
    OdevProvider yazili(nullptr, s.client.get());
    // Stage 13 offers no options, so its answers go through yaziliCevapVer().
    await(yazili.baslat(odev(kursId, uR"({"asama_id": 13, "hedef_soru": 10})"_s), u"tr"_s));
    ASSERT_TRUE(ogeHazir(yazili));
    EXPECT_FALSE(yazili.secenekli());
    ASSERT_TRUE(yazili.soruVar()) << yazili.hataMetni().toStdString();
    // Comes before the real answer on purpose: the blank one must be refused and leave the item
    // open, or the next one could not be taken.
    EXPECT_FALSE(await(yazili.yaziliCevapVer(u"   "_s)));
    EXPECT_FALSE(yazili.cevaplandi());
    ASSERT_TRUE(await(yazili.yaziliCevapVer(u"  "_s + yazili.dogruCevap() + u"  "_s)));
    EXPECT_EQ(yazili.puan(), 10);
    // The answer is kept without its blanks, not merely compared without them.
    EXPECT_EQ(yazili.cevap()->first, yazili.dogruCevap());
}

TEST_F(OdevBackend, ProductionTasksAreScoredAndMixedRunsDrawThem)
{
    question_test::Session s = question_test::member(u"odev_uretim"_s);
    const QString kursId = kurs(s.userId);
    const QString id = odev(kursId, uR"({"asama_id": 4, "hedef_soru": 3, "soru_tipi": "uretim"})"_s);
    OdevProvider p(nullptr, s.client.get());
    await(p.baslat(id, u"tr"_s));
    ASSERT_EQ(p.durum(), OdevProvider::Durum::hazir) << p.hataMetni().toStdString();
    // Stage 4 asks nouns and verbs: each has a form to produce, unless it lacks one (then a question).
    bool uretimGoruldu = false;
    // Bounded by the target of 3 as well as by the state, so a run that fails to finish ends the
    // loop and is caught by the check for tamamlandi below.
    for (int i = 0; i < 3 && p.durum() == OdevProvider::Durum::hazir; ++i) {
        ASSERT_TRUE(ogeHazir(p));
        ASSERT_TRUE(p.hataMetni().isEmpty()) << p.hataMetni().toStdString();
        if (p.uretimVar()) {
            uretimGoruldu = true;
            EXPECT_FALSE(p.soruVar());
            EXPECT_FALSE(p.uretimEtiket().isEmpty());
            // Only the second round is answered wrong. A task answered right in the third round
            // must score 10 again, so puan() stands for the current item and is neither a sum nor
            // an average.
            const bool dogru = i != 1;
            ASSERT_TRUE(await(p.yaziliCevapVer(dogru ? p.dogruCevap() : u"qqqqqq"_s)));
            EXPECT_EQ(p.puan() == 10, dogru);
        } else {
            ASSERT_TRUE(await(p.cevapVer({p.dogruCevap(), 0})));
        }
        // The last answer closes the run, so there is no next item to ask for.
        if (p.durum() == OdevProvider::Durum::hazir)
            await(p.devam());
    }
    // Without this the test would pass on questions alone, as the loop accepts an item of either
    // kind.
    EXPECT_TRUE(uretimGoruldu);
    EXPECT_EQ(p.durum(), OdevProvider::Durum::tamamlandi);
    EXPECT_EQ(abgabe(id, s.userId).status, u"erledigt"_s);

    // A mixed run tries a production task when the draw below 5 is 0 or 1, and otherwise asks a question.
    for (const int zar : {0, 4}) {
        OdevProvider karisik(nullptr, s.client.get());
        // Set before baslat(), because the first item is already drawn during the start. Only the
        // draw with the bound 5 is steered; other draws give 0, which is within any positive
        // bound. So 0 leads to a production task where the noun has one, and 4 to a question.
        karisik.setRastgele([zar](int sinir) { return sinir == 5 ? zar : 0; });
        await(karisik.baslat(odev(kursId, uR"({"asama_id": 1, "hedef_soru": 5, "soru_tipi": "karisik"})"_s), u"tr"_s));
        ASSERT_TRUE(ogeHazir(karisik));
        ASSERT_TRUE(karisik.hataMetni().isEmpty()) << karisik.hataMetni().toStdString();
        // Stage 1 asks nouns; a noun whose plural is its lemma has no task and gets a question.
        if (zar == 4)
            EXPECT_TRUE(karisik.soruVar() && !karisik.uretimVar());
        else
            EXPECT_TRUE(karisik.uretimVar() || karisik.soruVar());
    }
}

TEST_F(OdevBackend, ALearningPathWordStepRecordsItsStep)
{
    question_test::Session s = question_test::member(u"odev_adim"_s);
    // The path's steps are readable by administrators.
    backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(s.userId));
    const QString yol = backend_test::adminValue(
        u"insert into lernpfad (kaynak, baslik, is_active) values ('test', 'Odev', false) returning id"_s);
    // The parameter asks for 30 answers and the pass value for 2. The run below closes after two
    // answers, which shows that the pass value is the one used.
    const QString adim = backend_test::adminValue(
        u"insert into lernpfad_adim (pfad_id, sira, adim_tipi, baslik, blok, parametre, gecis) values "
        "('%1', 1, 'uretim', 'Wörter', 'A1', '{\"motor\": \"kelime\", \"asama_id\": 1, \"hedef_soru\": 30}', "
        "'{\"deger\": 2}') returning id"_s.arg(yol));
    // A step that exists but is not a word step; it is used at the end to try a start with the
    // wrong kind.
    const QString liste = backend_test::adminValue(
        u"insert into lernpfad_adim (pfad_id, sira, adim_tipi, baslik, blok, parametre) values "
        "('%1', 2, 'liste', 'Liste', 'A1', '{\"liste_id\": 1}') returning id"_s.arg(yol));
    // Joins status and count into one text, so that a single comparison such as "acik 1" checks
    // both.
    const auto ilerleme = [&] {
        return backend_test::adminValue(u"select durum || ' ' || sayac from user_lernpfad_ilerleme "
                                        "where user_id = '%1' and adim_id = '%2'"_s.arg(s.userId, adim));
    };

    OdevProvider p(nullptr, s.client.get());
    await(p.baslatLernpfad(adim, u"tr"_s));
    ASSERT_EQ(p.durum(), OdevProvider::Durum::hazir) << p.hataMetni().toStdString();
    EXPECT_EQ(p.kaynak(), u"lernpfad"_s);
    EXPECT_EQ(p.kursAdi(), u"Lernpfad"_s);
    EXPECT_EQ(p.hedefSoru(), 2) << "the pass value comes before the parameter";
    EXPECT_EQ(p.gorev()->soruTipi, u"cloze"_s) << "an uretim step without a question type asks questions";
    cevapla(p, false);
    // The wrong answer counts here as it does in a homework: 1 of 2, and the step stays open.
    EXPECT_EQ(ilerleme(), u"acik 1"_s);
    sonraki(p);
    cevapla(p, true);
    EXPECT_EQ(p.durum(), OdevProvider::Durum::tamamlandi);
    EXPECT_EQ(ilerleme(), u"tamam 2"_s);
    // Looks for a homework row under the step's id and expects none, since progress on a path goes
    // to user_lernpfad_ilerleme.
    EXPECT_TRUE(abgabe(adim, s.userId).status.isEmpty()) << "a step writes no homework";

    OdevProvider tekrar(nullptr, s.client.get());
    await(tekrar.baslatLernpfad(adim, u"tr"_s));
    EXPECT_EQ(tekrar.durum(), OdevProvider::Durum::tamamlandi);

    OdevProvider yanlisTur(nullptr, s.client.get());
    // A step of another kind ends in the same error as a step that does not exist.
    await(yanlisTur.baslatLernpfad(liste, u"tr"_s));
    EXPECT_EQ(yanlisTur.durum(), OdevProvider::Durum::hata);
    EXPECT_EQ(yanlisTur.hataKoduMetni(), u"stepNotFound"_s);
    EXPECT_EQ(yanlisTur.hataMetni(), u"Schritt nicht gefunden."_s);
}

TEST_F(OdevBackend, StartErrors)
{
    question_test::Session s = question_test::member(u"odev_hata"_s);
    const QString kursId = kurs(s.userId);
    // A course with a different member: its homework exists and is active, but the student of this
    // test is not enrolled.
    const QString baskaKurs = kurs(question_test::member(u"odev_hata_baska"_s).userId);
    struct Case
    {
        QString odevId;
        const char *hata;
        const char *kod;
    };
    // The first five rows share one message and one code, so a student cannot tell a homework of
    // another course, or one switched off, from an id that does not exist. The last one is found
    // but names an unknown stage; it gives a text with the stage's number and no code.
    const Case cases[] = {
        {yeniId(), "Hausaufgabe nicht gefunden.", "exerciseNotFound"},
        {u"kein-uuid"_s, "Hausaufgabe nicht gefunden.", "exerciseNotFound"},
        {odev(kursId, u"{}"_s, u"minigramer"_s), "Hausaufgabe nicht gefunden.", "exerciseNotFound"},
        {odev(kursId, u"{}"_s, u"odev"_s, false), "Hausaufgabe nicht gefunden.", "exerciseNotFound"},
        {odev(baskaKurs, u"{}"_s), "Hausaufgabe nicht gefunden.", "exerciseNotFound"},
        {odev(kursId, uR"({"asama_id": 999})"_s), "Stufe 999 nicht gefunden.", ""},
    };
    for (const Case &c : cases) {
        // A new provider for each case, so an error left from the case before cannot pass for this
        // one.
        OdevProvider p(nullptr, s.client.get());
        await(p.baslat(c.odevId, u"tr"_s));
        EXPECT_EQ(p.durum(), OdevProvider::Durum::hata) << c.odevId.toStdString();
        EXPECT_EQ(p.hataMetni(), QString::fromUtf8(c.hata)) << c.odevId.toStdString();
        EXPECT_EQ(p.hataKoduMetni(), QString::fromLatin1(c.kod)) << c.odevId.toStdString();
    }

    // Without a session user nothing is read.
    std::unique_ptr<BackendClient> bos = backend_test::localClient();
    // The provider gets a plain pointer to the client, so the client is declared first and is
    // destroyed after it.
    OdevProvider oturumsuz(nullptr, bos.get());
    // The homework itself is an active one of an existing course, which leaves the missing session
    // as the reason for the error.
    await(oturumsuz.baslat(odev(kursId, u"{}"_s), u"tr"_s));
    EXPECT_EQ(oturumsuz.durum(), OdevProvider::Durum::hata);
    EXPECT_EQ(oturumsuz.hataMetni(), u"Bitte melde dich an."_s);
}

TEST_F(OdevBackend, TheSeededCourseHasHomeworkOfTheEngineForItsMembers)
{
    question_test::Session s = question_test::member(u"odev_seed"_s);
    // The name is compared exactly, long dash included; a renamed course in the seed gives an
    // empty id and stops the test on the next line.
    const QString demo = backend_test::adminValue(u"select id from kurs where name = 'Deutsch A1 – Demokurs'"_s);
    ASSERT_FALSE(demo.isEmpty()) << "the seed has a demo course";
    const QList<QStringList> odevler = backend_test::adminRows(
        u"select id from hausaufgabe where kurs_id = '%1' and adim_tipi = 'odev' and is_active"_s.arg(demo));
    // An ASSERT, because first() below needs a row and the loop would otherwise pass without
    // having tested anything.
    ASSERT_GE(odevler.size(), 1);

    OdevRepository repo(s.client.get());
    // Read before the enrolment below: the same homework must be hidden now and found afterwards,
    // so that membership alone makes the difference.
    EXPECT_FALSE(await(repo.getOdev(odevler.first().first()))) << "not a member yet";
    backend_test::adminExec(
        u"insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2')"_s.arg(demo, s.userId));
    for (const QStringList &row : odevler) {
        const std::optional<OdevGorevi> g = await(repo.getOdev(row.first()));
        ASSERT_TRUE(g) << row.first().toStdString();
        EXPECT_EQ(g->kursAdi, u"Deutsch A1 – Demokurs"_s);
        OdevProvider p(nullptr, s.client.get());
        await(p.baslat(row.first(), u"tr"_s));
        EXPECT_EQ(p.durum(), OdevProvider::Durum::hazir) << g->titel.toStdString();
        // Waiting for the first item goes further than the ready state: each seeded homework must
        // really yield something to answer. The wait also ends on an error, hence the check of the
        // error text after it.
        ASSERT_TRUE(ogeHazir(p));
        EXPECT_TRUE(p.hataMetni().isEmpty()) << g->titel.toStdString() << ": " << p.hataMetni().toStdString();
    }
}
