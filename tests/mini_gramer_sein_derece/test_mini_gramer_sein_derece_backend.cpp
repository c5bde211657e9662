// The drills "sein with an adjective" and "comparison" on the local backend: the adjective pools
// (levels, order, irregular forms, meanings, refusals, guests), each drill's answers counted in
// its cells and in the day's activity and read back by the next session, and their runs: a
// comparison step that completes, a "toplam" homework of the sein drill, and the per-form goal of
// a sein step in the past.

#include "backend_test_support.h"
#include "mini_gramer/mini_gramer_test_support.h"
#include "support/test_support.h"

#include "core/services/app_services.h"
#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "shared/domain/mini_gramer_hizli_args.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"
#include "features/mini_gramer_5/domain/providers/cumle_sein_provider.h"
#include "features/mini_gramer_5/presentation/screens/cumle_sein_screen.h"
#include "features/mini_gramer_6/domain/providers/derece_provider.h"
#include "features/mini_gramer_6/presentation/screens/derece_screen.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/data/repositories/odev_repository.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/domain/mg_kosu.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;
using backend_test::adminValue;
using mini_gramer_test::hucreToplami;

// Joins the answer count and the points into one text, so a single comparison checks both: six
// answers with four right read "6/40", ten points for each right one. The query filters by member
// and word type but not by date, so the member may have only one row of that type.
QString gunluk(const QString &userId, const QString &tur)
{
    return adminValue(u"select calisma_sayi || '/' || toplam_puan from user_daily_activity "
                 "where user_id = '%1' and kelime_tur = '%2'"_s
                     .arg(userId, tur));
}

using backend_test::yeniId;

// Waits for the pool function and gives its rows in the order the backend sent them. The refusal
// checks call rpc directly instead, because they need the failed reply and not an array.
QJsonArray havuz(BackendClient &client, const QString &ad, const QString &duzey, int limit,
                 const QString &dil = u"tr"_s)
{
    return await(client.rpc(ad, QJsonObject{{u"p_duzey"_s, duzey}, {u"p_limit"_s, limit}, {u"p_dil"_s, dil}}))
        .toArray();
}

/** The rows of a pool by their first form. */
QHash<QString, QJsonObject> adaGore(const QJsonArray &satirlar, const QString &alan)
{
    // A hash forgets the order of the rows, so checks on the order of practice must read the array
    // itself. If two rows shared a first form, the later one would replace the earlier.
    QHash<QString, QJsonObject> sonuc;
    for (const QJsonValue &v : satirlar)
        sonuc.insert(v.toObject().value(alan).toString(), v.toObject());
    return sonuc;
}

/** \a metin with ä, ö, ü and ß typed as ae, oe, ue and ss. */
QString katlanmis(QString metin)
{
    // The parameter is a copy, so replacing in place leaves the caller's text alone. Only small
    // letters are folded: "größten" becomes "groessten", while a capital Ö would stay as it is.
    return metin.replace(u"ä"_s, u"ae"_s).replace(u"ö"_s, u"oe"_s).replace(u"ü"_s, u"ue"_s).replace(u"ß"_s, u"ss"_s);
}

} // namespace

class SeinDereceBackend : public ::testing::Test
{
protected:
    // A derived fixture that calls this must ask IsSkipped() afterwards, since a skip raised here
    // ends only this function and not the SetUp that called it.
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

TEST_F(SeinDereceBackend, ThePoolsGiveALevelsAdjectivesInOrderWithTheirIrregularFormsAndMeanings)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg56-havuz"_s, kPassword);

    const QJsonArray a1 = havuz(*uye.client, u"mg_derece_havuzu"_s, u"A1"_s, 200);
    const QHash<QString, QJsonObject> derece = adaGore(a1, u"pozitiv"_s);
    // The table holds forms that a rule of adding "-er" and "am -sten" would get wrong: a new stem
    // (gut, besser), an umlaut (alt, älter), a changed consonant (hoch, höher) or a dropped e
    // (teuer, teurer).
    const struct
    {
        QString pozitiv;
        QString komparativ;
        QString superlativ;
    } duzensiz[] = {{u"gut"_s, u"besser"_s, u"am besten"_s},     {u"viel"_s, u"mehr"_s, u"am meisten"_s},
                    {u"hoch"_s, u"höher"_s, u"am höchsten"_s},   {u"nah"_s, u"näher"_s, u"am nächsten"_s},
                    {u"gern"_s, u"lieber"_s, u"am liebsten"_s},  {u"groß"_s, u"größer"_s, u"am größten"_s},
                    {u"teuer"_s, u"teurer"_s, u"am teuersten"_s}, {u"alt"_s, u"älter"_s, u"am ältesten"_s}};
    for (const auto &d : duzensiz) {
        // Asserting the key first names the missing adjective. Without it, value() would give an
        // empty object, and the two comparisons below would fail without saying which adjective
        // they belong to.
        ASSERT_TRUE(derece.contains(d.pozitiv)) << d.pozitiv.toStdString();
        EXPECT_EQ(derece.value(d.pozitiv).value(u"komparativ"_s).toString(), d.komparativ);
        EXPECT_EQ(derece.value(d.pozitiv).value(u"superlativ"_s).toString(), d.superlativ);
    }
    EXPECT_EQ(derece.value(u"gut"_s).value(u"anlam"_s).toString(), u"iyi"_s);
    EXPECT_EQ(a1.first().toObject().value(u"pozitiv"_s).toString(), u"gut"_s); // the order of practice
    // A1 holds no A2 adjective; A2 adds them; an adjective that is not compared is never in this pool.
    EXPECT_FALSE(derece.contains(u"glücklich"_s));
    // The level is passed as "a2" here, so this call also checks that the backend takes a level in
    // small letters.
    const QHash<QString, QJsonObject> a2 = adaGore(havuz(*uye.client, u"mg_derece_havuzu"_s, u"a2"_s, 200), u"pozitiv"_s);
    EXPECT_TRUE(a2.contains(u"glücklich"_s) && a2.contains(u"gut"_s));
    // "fertig" is the adjective without comparison: it must be missing here, while the sein pool
    // below must contain it.
    EXPECT_FALSE(a2.contains(u"fertig"_s));
    // With a limit of 200 the same level gave at least the eight adjectives of the table, so
    // exactly five rows show that the limit cuts the pool.
    EXPECT_EQ(havuz(*uye.client, u"mg_derece_havuzu"_s, u"A1"_s, 5).size(), 5);

    // The sein pool: adjectives that describe a person, with the meaning asked for.
    const QJsonArray sein = havuz(*uye.client, u"mg_sein_sifat_havuzu"_s, u"A1"_s, 3, u"en"_s);
    ASSERT_EQ(sein.size(), 3);
    // Comparing the whole object fixes the set of fields as well: a row with a fourth field, or
    // one without its id, would fail.
    EXPECT_EQ(sein.first().toObject(), (QJsonObject{{u"id"_s, 1}, {u"sifat"_s, u"gut"_s}, {u"anlam"_s, u"good"_s}}));
    const QHash<QString, QJsonObject> seinTum =
        adaGore(havuz(*uye.client, u"mg_sein_sifat_havuzu"_s, u"B1"_s, 200), u"sifat"_s);
    EXPECT_TRUE(seinTum.contains(u"müde"_s) && seinTum.contains(u"fertig"_s));
    // These four are in the comparison table above, so their absence shows that the sein pool
    // makes its own selection and is not the comparison pool under another name.
    for (const QString &yok : {u"viel"_s, u"gern"_s, u"hoch"_s, u"teuer"_s})
        EXPECT_FALSE(seinTum.contains(yok)) << yok.toStdString();
    EXPECT_EQ(seinTum.value(u"müde"_s).value(u"anlam"_s).toString(), u"yorgun"_s);

    // Every adjective has its meaning in all eight languages.
    EXPECT_EQ(adminValue(u"select count(*) from mg_sifatlar s where (select count(*) from mg_sifat_anlamlari a "
                    "where a.sifat_id = s.id) <> 8"_s),
              u"0"_s);

    // Unknown levels and languages are refused; guests read the pools too.
    for (const auto &[duzey, dil] : {std::pair{u"Z9"_s, u"tr"_s}, std::pair{u"A1"_s, u"xx"_s}}) {
        // Each pair spoils one argument and keeps the other valid, first the level and then the
        // language, so a refusal can only come from the argument being tested. Both pool functions
        // are tried with each pair.
        EXPECT_TRUE(backend_test::refusal(uye.client->rpc(
            u"mg_derece_havuzu"_s, QJsonObject{{u"p_duzey"_s, duzey}, {u"p_limit"_s, 5}, {u"p_dil"_s, dil}})));
        EXPECT_TRUE(backend_test::refusal(uye.client->rpc(
            u"mg_sein_sifat_havuzu"_s, QJsonObject{{u"p_duzey"_s, duzey}, {u"p_limit"_s, 5}, {u"p_dil"_s, dil}})));
    }
    // The guest has a client of its own, so the member's session plays no part in what the guest
    // may read or write.
    std::unique_ptr<BackendClient> misafir = backend_test::localClient();
    await(misafir->initialize());
    await(misafir->auth()->signInAnonymously());
    EXPECT_EQ(havuz(*misafir, u"mg_sein_sifat_havuzu"_s, u"A1"_s, 4).size(), 4);
    // Nobody writes the content.
    EXPECT_TRUE(backend_test::refusal(
        misafir->from(u"mg_sifatlar"_s).update(QJsonObject{{u"pozitiv"_s, u"x"_s}}).eq(u"id"_s, 1).execute()));
    // Reading the row back as admin shows that the content itself is unchanged, which the refusal
    // of the call alone would not prove.
    EXPECT_EQ(adminValue(u"select pozitiv from mg_sifatlar where id = 1"_s), u"gut"_s);
}

TEST_F(SeinDereceBackend, TheSeinDrillBuildsItsItemsAndCountsItsAnswersInCellsAndDailyActivity)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg5-serbest"_s, kPassword);
    CumleSeinProvider drill(uye.client.get());
    drill.setSeed(7);
    await(drill.oturumuBaslat(u"secmeli"_s, u"prasent"_s, u"A1"_s, 3));
    const QList<SeinKombinasyon> havuzu = drill.ddKombinasyonlar();
    // Three adjectives times the fourteen subjects listed in the key pattern further down make 42
    // combinations. They are grouped by adjective: indexes 0 to 13 belong to the first one, so
    // index 14 is the first combination of the second.
    ASSERT_EQ(havuzu.size(), 42);
    EXPECT_EQ(havuzu.at(0).sifat.sifat, u"gut"_s);
    EXPECT_EQ(havuzu.at(14).sifat.sifat, u"groß"_s);
    ASSERT_TRUE(drill.soruVar());

    int dogru = 0;
    for (int i = 0; i < 10; ++i) {
        const CumleSeinSoru soru = *drill.soru();
        EXPECT_EQ(soru.tip, CumleSeinSoruTipi::secmeli);
        EXPECT_EQ(soru.secenekler.size(), 4);
        // Wrong answers fall on i = 3 and i = 7, which leaves eight right ones out of ten. The
        // typed answer below makes it nine of eleven.
        const bool sag = i % 4 != 3;
        // Adding one and wrapping at four always gives a valid index that differs from the right
        // one: a right answer at 3 turns into a wrong choice of 0.
        drill.cevapVer(sag ? soru.dogruIndex : (soru.dogruIndex + 1) % 4);
        EXPECT_EQ(drill.sonDogru(), sag);
        dogru += sag ? 1 : 0;
        drill.sonrakiSoru(); // the writes are not awaited
    }
    // A typed question: the switch replaces the unanswered choice question.
    drill.updateSoruTipi(u"yazma"_s);
    // Both the answer type and the accessors used below depend on a question being there, so the
    // test stops here if the switch did not produce a typed one.
    ASSERT_EQ(drill.soru()->tip, CumleSeinSoruTipi::yazma);
    drill.cevapVer(0); // not a choice question: ignored
    EXPECT_FALSE(drill.cevaplandi());
    drill.cevapVerYaz(u"  "_s); // a blank answer is not taken (nor counted below)
    EXPECT_FALSE(drill.cevaplandi());
    // For "ist" this types " IST. ": blanks around it, capitals and a full stop must not make the
    // answer wrong.
    drill.cevapVerYaz(u" "_s + drill.soru()->dogruForm.toUpper() + u". "_s);
    EXPECT_TRUE(drill.sonDogru());
    // The answer shown back is trimmed but otherwise kept as typed, so " IST. " is stored as
    // "IST." and neither put in small letters nor stripped of its full stop.
    EXPECT_EQ(drill.yazilanCevap(), drill.soru()->dogruForm.toUpper() + u'.');
    ++dogru;

    // The writes finish on their own time, so the test polls until the cells add up to eleven, ten
    // choices and one typed answer. The ignored choice and the blank answer would push the sum
    // past eleven, and the wait would then fail.
    ASSERT_TRUE(waitUntil([&] { return hucreToplami(uye.id, u"seinsifat"_s) == 11; }, 15000));
    EXPECT_EQ(hucreToplami(uye.id, u"seinsifat"_s, u"soru_dogru"_s), dogru);
    // Nine right answers at ten points each make this "11/90"; wrong ones add to the count but not
    // to the points.
    EXPECT_EQ(gunluk(uye.id, u"mg_seinsifat"_s), u"11/%1"_s.arg(dogru * 10));
    // Counts the keys that do not fit the pattern, so "0" means that every stored cell is named by
    // tense, subject and one of the adjectives 1 to 3, as in "Pr:ich:1". Renaming a subject in the
    // key would cut members off from their stored counts.
    EXPECT_EQ(adminValue(u"select count(*) from user_stat_mini_gramer where user_id = '%1' and modul = 'seinsifat' and "
                    "anahtar !~ '^Pr:(ich|du|er|sie|es|wir|ihr|siepl|sieformal|alex|lisa|tom|annalisa|duundich):(1|2|3)$'"_s
                        .arg(uye.id)),
              u"0"_s);

    // The next session reads what was stored; a session in the past sees none of it.
    CumleSeinProvider ikinci(uye.client.get());
    await(ikinci.oturumuBaslat(u"secmeli"_s, u"prasent"_s, u"A1"_s, 3));
    int okunan = 0;
    // This provider has answered nothing itself, so whatever it counts was loaded from the
    // backend. Adding up all combinations finds the eleven answers wherever the questions happened
    // to fall.
    for (const SeinKombinasyon &k : ikinci.ddKombinasyonlar())
        okunan += ikinci.hucreStat(k.anahtar()).soruToplam;
    EXPECT_EQ(okunan, 11);
    CumleSeinProvider gecmis(uye.client.get());
    // Same member, level and limit as before, with only the tense changed, so a sum of zero shows
    // that the tense is part of the cell's key.
    await(gecmis.oturumuBaslat(u"secmeli"_s, u"prateritum"_s, u"A1"_s, 3));
    int gecmisteOkunan = 0;
    for (const SeinKombinasyon &k : gecmis.ddKombinasyonlar())
        gecmisteOkunan += gecmis.hucreStat(k.anahtar()).soruToplam;
    EXPECT_EQ(gecmisteOkunan, 0);
    ASSERT_TRUE(gecmis.soruVar());
    // The options are compared as a set because their order on the card is not fixed. All four
    // past forms must be there.
    EXPECT_EQ(QSet<QString>(gecmis.soru()->secenekler.begin(), gecmis.soru()->secenekler.end()),
              (QSet<QString>{u"war"_s, u"warst"_s, u"waren"_s, u"wart"_s}));
}

TEST_F(SeinDereceBackend, TheComparisonDrillAcceptsTheFormsAsLearnersTypeThemAndCountsThem)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg6-serbest"_s, kPassword);
    DereceProvider drill(uye.client.get());
    drill.setSeed(3);
    // The limit of 50 is used again by the sessions that read the counts back, so that they load
    // the same pool and can find every cell answered here.
    await(drill.oturumuBaslat(u"A1"_s, DereceFormu::superlativ, 50));
    ASSERT_FALSE(drill.ddHavuz().isEmpty());
    ASSERT_TRUE(drill.soruVar());
    // Six rounds go through the three kinds of answer twice: rounds 0, 1, 3 and 4 are right,
    // rounds 2 and 5 are wrong.
    for (int i = 0; i < 6; ++i) {
        const QString beklenen = drill.soru()->beklenen;
        ASSERT_TRUE(beklenen.startsWith(u"am "_s)) << beklenen.toStdString();
        QString yazilan;
        switch (i % 3) {
        // "am besten" is typed as "BESTEN!". Capitals turn ß into SS as well, so "am größten"
        // would arrive as "GRÖSSTEN!".
        case 0: yazilan = beklenen.mid(3).toUpper() + u'!'; break;           // without "am", shouted
        // "am größten" is typed as "Am groessten", so the capital A and the two-letter spellings
        // are checked together.
        case 1: yazilan = u"Am "_s + katlanmis(beklenen.mid(3)); break;      // umlauts typed as two letters
        default: yazilan = u"am falsch"_s; break;
        }
        drill.cevapVerYaz(yazilan);
        EXPECT_EQ(drill.sonDogru(), i % 3 != 2) << yazilan.toStdString();
        EXPECT_EQ(drill.hataGoster(), i % 3 == 2);
        drill.cevapVerYaz(beklenen); // a second answer to the same question is ignored
        // The count would run ahead of i + 1 if the second answer were taken. In the wrong rounds
        // that second answer is the right form, so taking it would also spoil the total of four
        // checked below.
        EXPECT_EQ(drill.soruSayisi(), i + 1);
        drill.sonrakiSoru();
    }
    ASSERT_TRUE(waitUntil([&] { return hucreToplami(uye.id, u"derece"_s) == 6; }, 15000));
    EXPECT_EQ(hucreToplami(uye.id, u"derece"_s, u"soru_dogru"_s), 4);
    EXPECT_EQ(gunluk(uye.id, u"mg_derece"_s), u"6/40"_s);
    // Every key must be S and the adjective's number. The comparative needs a different key for
    // the same adjective, which the next session relies on.
    EXPECT_EQ(adminValue(u"select count(*) from user_stat_mini_gramer where user_id = '%1' and modul = 'derece' and "
                    "anahtar !~ '^S:[0-9]+$'"_s
                        .arg(uye.id)),
              u"0"_s);

    // The superlative's cells are not the comparative's.
    DereceProvider ikinci(uye.client.get());
    await(ikinci.oturumuBaslat(u"A1"_s, DereceFormu::komparativ, 50));
    int okunan = 0;
    // Keys are built with the same form the session was opened in. The pool holds the same
    // adjectives as before, so only the form in the key keeps the superlative's answers out of
    // this sum.
    for (const DereceSifat &s : ikinci.ddHavuz())
        okunan += ikinci.sifatStat(s.anahtar(DereceFormu::komparativ)).soruToplam;
    EXPECT_EQ(okunan, 0);
    DereceProvider ucuncu(uye.client.get());
    await(ucuncu.oturumuBaslat(u"A1"_s, DereceFormu::superlativ, 50));
    okunan = 0;
    // The counterpart of the zero above: the six answers are found under the superlative's keys,
    // so the comparative's zero does not come from counts that were never stored.
    for (const DereceSifat &s : ucuncu.ddHavuz())
        okunan += ucuncu.sifatStat(s.anahtar(DereceFormu::superlativ)).soruToplam;
    EXPECT_EQ(okunan, 6);
}

// The screens' runs, with a popup host of their own whose sheets the test closes.
class SeinDereceKosu : public SeinDereceBackend
{
protected:
    void SetUp() override
    {
        SeinDereceBackend::SetUp();
        // A skip in the base class returns only to here. Without this check the fixture would go
        // on to sign up a member with no database to do it in.
        if (IsSkipped())
            return;
        uye = backend_test::signedUpMember(u"mg56-kosu"_s, kPassword);
        onceki = appServices().backend;
        // The run tests build their drills without a client, so the member's client has to stand
        // in the app services before a test body starts. The member owns it, and TearDown puts the
        // earlier backend back before the member is destroyed.
        appServices().backend = uye.client.get();
        // With automatic advance off, a run waits at the result sheet until sonucuKapat closes it.
        ayarlar.updateOtomatikIlerleme(false);
    }
    void TearDown() override { appServices().backend = onceki; }

    /** Closes the result sheet that an answer opened; \a dogru: what it should say. */
    void sonucuKapat(bool dogru)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // next wait may report a second failure that follows from the first.
        ASSERT_TRUE(waitUntil([&] { return !host.openRequests().isEmpty(); }));
        PopupRequest *sheet = host.openRequests().first();
        // Checking the file name keeps the helper from closing the dialog of a finished step by
        // mistake when that one is first in the host.
        ASSERT_EQ(sheet->url().fileName(), u"MiniGramerSonucSheet.qml"_s);
        EXPECT_EQ(sheet->properties().value(u"dogru"_s).toBool(), dogru);
        sheet->close();
    }

    // Stores a path with a single comparison step and gives back the step's id. The path is
    // inserted first because the step refers to it, and new ids on each call keep repeated runs on
    // one database apart.
    QString adimOlustur()
    {
        const QString yol = yeniId();
        const QString adim = yeniId();
        backend_test::adminExec(u"insert into lernpfad (id, kaynak, baslik) values ('%1', 'test', 'mg');"
                                "insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, parametre) values "
                                "('%2', '%1', 1, 'minigramer6', '{\"motor\": \"minigramer6\"}')"_s
                                    .arg(yol, adim));
        return adim;
    }

    backend_test::SignedUpMember uye;
    // A QPointer turns null if the earlier backend is destroyed during the test, so TearDown
    // cannot put back a dangling pointer.
    QPointer<BackendClient> onceki;
    // The screen controllers keep a pointer to this host and to the settings. They are locals of
    // the test bodies, so they are gone before these members are destroyed.
    PopupHost host;
    MgAyarlar ayarlar{nullptr};
};

TEST_F(SeinDereceKosu, AComparisonStepCompletesAtItsGoalAndLeavesTheScreen)
{
    const QString adim = adimOlustur();
    DereceProvider drill;
    DereceScreenController ekran(&drill, &host, &ayarlar);
    // The factory has to be set before acilis, which starts the step. It hands the run a progress
    // object that writes as the signed-up member, the one whose row is read at the end.
    ekran.kosu()->setAdimFabrikasi(
        [this] { return std::make_unique<LernpfadAdimIlerlemesi>(uye.client.get(), u"[MiniGramer6] "_s); });
    QSignalSpy kapat(&ekran, &DereceScreenController::kapatIstendi);
    LernpfadMiniGramer6Args args;
    args.adimId = adim;
    args.form = DereceFormu::komparativ;
    args.havuzLimit = 1; // one adjective: it counts after two right answers
    args.hedefEleman = 1;
    args.gecisYuzde = 60;
    ekran.acilis(QVariant::fromValue(args));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(ekran.hedefEtiketi(), u"0/1 doğru"_s);
    EXPECT_FALSE(ekran.yeniSecimVar());

    ekran._cevaplaYaz(u"falsch"_s);
    sonucuKapat(false);
    // The screen stays busy for a while after the sheet closes, and the next answer may only be
    // given once it is idle again.
    ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
    // Three rounds are the upper bound; the loop ends as soon as the dialog stands open, which the
    // goal should bring about after two.
    for (int i = 0; i < 3; ++i) {
        ekran._cevaplaYaz(drill.soru()->beklenen);
        sonucuKapat(true);
        // Either the next question is ready or the step is done. Waiting for idle alone could hang
        // on the last round, where the dialog is what follows.
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul() || host.openRequests().size() == 1; }));
        if (!host.openRequests().isEmpty())
            break;
    }
    // The wrong answer, then two right ones (the first with its make-up point): the cell counts.
    ASSERT_EQ(host.openRequests().size(), 1);
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    EXPECT_EQ(dialog->properties().value(u"hedef"_s).toInt(), 1);
    // Behind the dialog the finished session stays, with the count it reached.
    EXPECT_EQ(ekran.sayfa(), u"soru"_s);
    EXPECT_EQ(ekran.hedefEtiketi(), u"1/1 doğru"_s);
    // There is no wait before this read, so the status must already be stored when the dialog
    // opens. The two value(0) calls give an empty text if there is no row, so that case fails the
    // comparison instead of crashing.
    EXPECT_EQ(backend_test::adminRows(
                  u"select durum from user_lernpfad_ilerleme where adim_id = '%1' and user_id = '%2'"_s.arg(adim, uye.id))
                  .value(0)
                  .value(0),
              u"tamam"_s);
    EXPECT_TRUE(drill.oturumAktif()) << "the dialog stands over the finished session";
    // Only closing the dialog sends the request to leave, and with it the session ends and the
    // pool is emptied.
    dialog->close(true);
    ASSERT_TRUE(waitUntil([&] { return kapat.count() == 1; }));
    EXPECT_FALSE(drill.oturumAktif());
    EXPECT_TRUE(drill.ddHavuz().isEmpty());
}

TEST_F(SeinDereceKosu, AToplamSeinHomeworkCountsEarlierAnswersAndEndsAtItsTarget)
{
    const QString kurs = yeniId();
    const QString odev = yeniId();
    // The rows go in from the course outwards, since the enrolment and the homework both refer to
    // it. The target of 3 must match odevHedefSoru below.
    backend_test::adminExec(u"insert into kurs (id, name) values ('%1', 'Kurs');"
                            "insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2');"
                            "insert into hausaufgabe (id, kurs_id, adim_tipi, mod, hedef_soru) values "
                            "('%3', '%1', 'minigramer5', 'toplam', 3)"_s
                                .arg(kurs, uye.id, odev));
    backend_test::recordAnswers(uye.id, 1); // the earlier answer
    // One answer is on the homework before the screen opens, so the run has to begin at "1/3" and
    // needs only two more answers.
    await(OdevRepository(uye.client.get()).upsertFortschritt(odev, 1));

    CumleSeinProvider drill;
    CumleSeinScreenController ekran(&drill, &host, &ayarlar);
    LernpfadMiniGramer5Args args;
    args.odevId = odev;
    args.mod = u"toplam"_s;
    args.odevHedefSoru = 3;
    args.soruTipi = u"yazma"_s;
    args.havuzLimit = 2;
    ekran.acilis(QVariant::fromValue(args));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(drill.soru()->tip, CumleSeinSoruTipi::yazma);
    EXPECT_EQ(ekran.hedefEtiketi(), u"1/3 cevap"_s);

    ekran._cevaplaYaz(u"falsch"_s); // wrong answers count too
    sonucuKapat(false);
    ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
    EXPECT_EQ(ekran.hedefEtiketi(), u"2/3 cevap"_s);
    ekran._cevaplaYaz(drill.soru()->dogruForm + u'.');
    sonucuKapat(true);
    // This last answer reaches the target, so the test waits for the dialog and not for the next
    // question.
    ASSERT_TRUE(waitUntil([&] { return host.openRequests().size() == 1; }));
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    // One earlier answer, one wrong and one right make three. In this mode the total counts, not
    // the right answers.
    EXPECT_EQ(dialog->properties().value(u"cozulen"_s).toInt(), 3);
    EXPECT_EQ(dialog->properties().value(u"hedef"_s).toInt(), 3);
    // Status and count are compared as one row, and a missing row gives an empty list that fails
    // the comparison. The stored count must include the earlier answer, so it is 3 and not 2.
    EXPECT_EQ(backend_test::adminRows(u"select status, fragen_geloest from hausaufgabe_abgabe where "
                                      "hausaufgabe_id = '%1' and schueler_id = '%2'"_s
                                          .arg(odev, uye.id))
                  .value(0),
              (QStringList{u"erledigt"_s, u"3"_s}));
    dialog->close(true);
}

TEST_F(SeinDereceKosu, TheSettingsEntryOffersTypingWhereTheDrillHasItAndTheSeinCardFollowsItOnClosing)
{
    // The comparison drill's sheet has no typing option.
    {
        // The inner block ends this drill and its screen before the sein screen uses the same
        // host.
        DereceProvider drill;
        DereceScreenController ekran(&drill, &host, &ayarlar);
        ekran._ayarlarAc();
        ASSERT_EQ(host.openRequests().size(), 1);
        PopupRequest *sheet = host.openRequests().first();
        EXPECT_EQ(sheet->url().fileName(), u"MgSettingsSheet.qml"_s);
        EXPECT_FALSE(sheet->properties().value(u"sifatYazmaVar"_s).toBool());
        sheet->close();
        // The next part expects exactly one open request, so the closed sheet must have left the
        // host first.
        ASSERT_TRUE(waitUntil([&] { return host.openRequests().isEmpty(); }));
    }
    // The sein drill's has; the card changes to typing only once the sheet has closed.
    CumleSeinProvider drill;
    CumleSeinScreenController ekran(&drill, &host, &ayarlar);
    // Empty arguments open free practice, which starts with choice questions as long as typing is
    // off in the settings.
    ekran.acilis(QVariant());
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    ASSERT_EQ(drill.soru()->tip, CumleSeinSoruTipi::secmeli);
    ekran._ayarlarAc();
    ASSERT_EQ(host.openRequests().size(), 1);
    PopupRequest *sheet = host.openRequests().first();
    EXPECT_EQ(sheet->url().fileName(), u"MgSettingsSheet.qml"_s);
    EXPECT_TRUE(sheet->properties().value(u"sifatYazmaVar"_s).toBool());
    // The setting changes while the sheet is still open. The question must stay a choice question
    // until the sheet closes, so the card does not change behind it.
    ayarlar.updateYazmaModu(true);
    EXPECT_EQ(drill.soru()->tip, CumleSeinSoruTipi::secmeli);
    sheet->close();
    // The question may be missing for a moment while it is replaced, so soruVar() is asked before
    // the pointer is used.
    ASSERT_TRUE(waitUntil([&] { return drill.soruVar() && drill.soru()->tip == CumleSeinSoruTipi::yazma; }));
    // Puts typing back to off, the state in which the sein card opened at the start of this part.
    ayarlar.updateYazmaModu(false);
}

TEST_F(SeinDereceKosu, ThePastHasFourFormsOfTenAndTheFreeRetryReturnsToThePresent)
{
    // A path step in the past: four forms, ten items each.
    {
        CumleSeinProvider drill;
        CumleSeinScreenController ekran(&drill, &host, &ayarlar);
        ekran.kosu()->setAdimFabrikasi(
            [this] { return std::make_unique<LernpfadAdimIlerlemesi>(uye.client.get(), u"[MiniGramer5] "_s); });
        LernpfadMiniGramer5Args args;
        args.adimId = yeniId(); // a step the backend does not know: nothing is stored, the run goes on
        args.zaman = u"prateritum"_s;
        args.hedefEleman = 10;
        args.gecisYuzde = 80;
        ekran.acilis(QVariant::fromValue(args));
        ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
        // Lists are compared in order, so this also fixes the order of the forms: war, warst,
        // wart, waren.
        EXPECT_EQ(ekran._lpIzinliFormlar(), (QStringList{u"war"_s, u"warst"_s, u"wart"_s, u"waren"_s}));
        // The step's goal of 10 is meant per form, so four forms make a goal of 40.
        EXPECT_EQ(ekran._lpHedefEleman(), 40);
        EXPECT_EQ(ekran.hedefEtiketi(), u"0/40 doğru"_s);
        EXPECT_FALSE(ekran._lpHedefteMi());
        EXPECT_EQ(ekran.baslik(), u"Mini Gramer: sein im Satz Präteritum"_s);
        ekran.ayrilirken(); // leaving a run closes the session
        EXPECT_FALSE(drill.oturumAktif());
        EXPECT_TRUE(drill.ddKombinasyonlar().isEmpty());
    }
    // Free practice from the hub's past card: four rows of ten; a retry runs in the present.
    CumleSeinProvider drill;
    CumleSeinScreenController ekran(&drill, &host, &ayarlar);
    // Only the tense is given; the other three choices are left empty for the screen to settle.
    ekran.acilis(QVariant::fromValue(MiniGramerHizliArgs{u"prateritum"_s, std::nullopt, std::nullopt, std::nullopt}));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_TRUE(ekran.yeniSecimVar());
    QuizStatsData d = ekran.istatistikVerisi();
    // The cells are optional, so the test must stop here if they are missing, before they are
    // dereferenced.
    ASSERT_TRUE(d.cells.has_value());
    EXPECT_EQ(d.cells->size(), 4);
    EXPECT_EQ(d.coverageCaption, std::optional<QString>(u"0/40 doğru"_s));
    EXPECT_EQ(d.levelLabels, QStringList{u"Präteritum"_s});
    ekran._yenidenDene();
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(drill.zaman(), u"prasent"_s);
    d = ekran.istatistikVerisi();
    // The present has five forms, bin, bist, ist, sind and seid, so there are five rows, and at
    // ten each the goal grows from 40 to 50.
    EXPECT_EQ(d.cells->size(), 5);
    EXPECT_EQ(d.coverageCaption, std::optional<QString>(u"0/50 doğru"_s));
    // The same call closed the session of the path step above. Here there is no step behind the
    // run, so the session has to outlive the screen.
    ekran.ayrilirken(); // free practice keeps its session
    EXPECT_TRUE(drill.oturumAktif());
}
