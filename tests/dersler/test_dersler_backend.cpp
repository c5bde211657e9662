// The lessons on the real local backend with the seed lessons: browsing a family's categories and
// topics, reading a lesson, marks and favourites that only their owner sees and that come back in
// a new session, the guide's read-aloud, a guest's marks, the search's list of all topics, what the backend refuses,
// and the German of every Arabic lesson as the view isolates it.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "shared/data/repositories/tts_repository.h"
#include "features/dersler/data/services/markdown_temizle.h"
#include "features/dersler/domain/providers/dersler_provider.h"
#include "features/dersler/presentation/screens/ders_ekranlari.h"
#include "platform/audio/audio_player.h"
#include "support/recording_speech_engine.h"
#include "features/dersler/presentation/ders_gruplama.h"
#include "features/dersler/presentation/widgets/markdown_govde.h"
#include "platform/backend/auth_client.h"

#include <QHash>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

using testing_support::await;
using namespace Qt::StringLiterals;

namespace {

using backend_test::kPassword;

// Drives the lesson provider, the lesson screen's controller and the Markdown view against a test
// database. The fixture signs up a learner and hands his client to a DerslerProvider; loading goes
// from categories to topics to content, because a topic load needs a category's id and a content
// load a topic's. What the provider reports is compared with the tables, read through the admin
// helpers. The last test needs no learner: it takes the Arabic texts from the database and checks
// the direction marks in the formatted document.
const DersKonusu *konuBul(const QList<DersKonusu> &konular, const QString &baslik)
{
    // The result points into the list passed in and lasts no longer than that list; a caller that
    // goes on loading should copy the topic first. With equal titles the first one wins, and
    // without a match the result is null.
    for (const DersKonusu &k : konular)
        if (k.baslik == baslik)
            return &k;
    return nullptr;
}

class DerslerBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first, as the sign-up below already talks to the backend.
        REQUIRE_TEST_DATABASE();
        member = backend_test::signedUpMember(u"dersler"_s, kPassword);
        provider = std::make_unique<DerslerProvider>(member.client.get());
    }

    /** The first category of \a tip in \a dil and its topics, loaded into the provider. */
    DersKategorisi ilkKategoriyiAc(DersTipi tip, const QString &dil)
    {
        // Categories first: the topic load below takes its id from this result.
        await(provider->loadKategoriler(dil, tip));
        EXPECT_FALSE(provider->kategoriler().isEmpty());
        // A failed EXPECT does not leave the function, and ASSERT cannot be used in one that
        // returns a value. This check keeps first() from being called on an empty list; the caller
        // then gets a default category and no topics are loaded.
        if (provider->kategoriler().isEmpty())
            return {};
        const DersKategorisi k = provider->kategoriler().first();
        await(provider->loadKonular(dil, k.id, tip));
        return k;
    }

    backend_test::SignedUpMember member;
    // Declared after member and so destroyed before it: the provider holds a bare pointer to the
    // client that member owns.
    std::unique_ptr<DerslerProvider> provider;
};

} // namespace

TEST_F(DerslerBackend, EveryFamilyHasLevelledCategoriesAndEveryTopicItsContentInAllEightLanguages)
{
    // Topics per language, summed over the five families. With 2 to 4 categories of 2 to 5 topics
    // each, a family adds between 4 and 20, so a language ends between 20 and 100.
    QHash<QString, int> konuSayisi;
    for (const DersTipi tip : {DersTipi::gramer, DersTipi::diyalog, DersTipi::kelime, DersTipi::sinav,
                               DersTipi::entegrasyon}) {
        for (const QString &dil :
             {u"tr"_s, u"en"_s, u"de"_s, u"ar"_s, u"pl"_s, u"ro"_s, u"ru"_s, u"uk"_s}) {
            // Forty combinations run through the same lines; the trace tells which family and
            // language a failure belongs to.
            SCOPED_TRACE((rpcOnEki(tip) + u' ' + dil).toStdString());
            await(provider->loadKategoriler(dil, tip));
            const QList<DersKategorisi> kategoriler = provider->kategoriler();
            ASSERT_GE(kategoriler.size(), 2);
            ASSERT_LE(kategoriler.size(), 4);
            QStringList seviyeler;
            for (const DersKategorisi &k : kategoriler) {
                EXPECT_EQ(k.dil, dil);
                EXPECT_FALSE(k.baslik.isEmpty());
                // A missing level is written as "-", so the guide's categories can be compared
                // with a list of as many dashes, and a level on just one of them shows up.
                seviyeler << k.cefrSeviye.value_or(u"-"_s);
            }
            if (tip == DersTipi::entegrasyon)
                EXPECT_EQ(seviyeler, QStringList(kategoriler.size(), u"-"_s)) << "the guide's tiles have no level";
            else
                EXPECT_TRUE(seviyeler.contains(u"A1"_s)) << seviyeler.join(u',').toStdString();

            int icerikli = 0, iceriksiz = 0;
            for (const DersKategorisi &k : kategoriler) {
                await(provider->loadKonular(dil, k.id, tip));
                EXPECT_GE(provider->konular().size(), 2);
                EXPECT_LE(provider->konular().size(), 5);
                for (const DersKonusu &konu : provider->konular()) {
                    EXPECT_EQ(konu.kategoriId, k.id);
                    EXPECT_EQ(konu.dil, dil);
                    // The learner was signed up for this test and has marked nothing, so a set
                    // flag here would have to come from somewhere else.
                    EXPECT_FALSE(konu.tamamlandi);
                    EXPECT_FALSE(konu.favori);
                    (konu.icerikVar ? icerikli : iceriksiz)++;
                    await(provider->loadIcerik(konu.dil, konu.id, tip));
                    // The flag in the topic list and the content itself come from two loads. They
                    // have to agree in both directions: no flag without text, and no text without
                    // its flag.
                    EXPECT_EQ(provider->icerik().has_value() && provider->icerik()->doluMu(), konu.icerikVar)
                        << konu.baslik.toStdString();
                }
            }
            EXPECT_GT(icerikli, 0);
            EXPECT_EQ(iceriksiz, 0) << "no topic is still being prepared";
            konuSayisi[dil] += icerikli + iceriksiz;
        }
    }
    // The same topics in every language.
    for (const QString &dil : konuSayisi.keys())
        EXPECT_EQ(konuSayisi.value(dil), konuSayisi.value(u"de"_s)) << dil.toStdString();
}

TEST_F(DerslerBackend, ReadingALessonLoadsItsMarkdownAndMarksNothing)
{
    ilkKategoriyiAc(DersTipi::gramer, u"de"_s);
    const DersKonusu *konu = konuBul(provider->konular(), u"Der bestimmte Artikel: der, die, das"_s);
    ASSERT_NE(konu, nullptr);
    // Copied, because the pointer leads into a topic list while the loads below still need the id
    // and the language.
    const DersKonusu artikel = *konu;

    // Attached after the categories and topics are loaded, so that the count covers the content
    // load alone.
    QSignalSpy spy(provider.get(), &DerslerProvider::changed);
    await(provider->loadIcerik(artikel.dil, artikel.id, DersTipi::gramer));
    EXPECT_EQ(spy.count(), 2) << "loading starts and ends with a notification";
    ASSERT_TRUE(provider->icerik().has_value());
    EXPECT_EQ(provider->icerik()->konuId, artikel.id);
    // The provider hands on the raw Markdown: table bars and quote signs are still in it, and
    // turning them into a layout is left to the view.
    EXPECT_TRUE(provider->icerik()->icerikMetni->contains(u"| maskulin | der |"_s));
    EXPECT_TRUE(provider->icerik()->icerikMetni->contains(u"> **Tipp:**"_s));
    EXPECT_FALSE(provider->ddKonuTamamlandi(artikel.id)) << "reading never marks a topic completed";

    // The same topic asked under another family's procedure has no content there.
    await(provider->loadIcerik(artikel.dil, artikel.id, DersTipi::diyalog));
    // The provider still held the article from the load before, so this also shows that a load
    // without a result clears the old content.
    EXPECT_FALSE(provider->icerik().has_value());
}

TEST_F(DerslerBackend, MarksAndFavouritesAreTheOwnersAndSurviveANewSession)
{
    const DersKategorisi kategori = ilkKategoriyiAc(DersTipi::gramer, u"tr"_s);
    ASSERT_GE(provider->konular().size(), 2);
    // The ids are kept as plain numbers, because the same two topics are looked up later through
    // two other providers.
    const int birinci = provider->konular().at(0).id;
    const int ikinci = provider->konular().at(1).id;

    // One topic gets both marks, the other is completed and then taken back, so that a mark set, a
    // mark removed and a mark not given can be told apart in the tables and in the new session.
    await(provider->toggleFavori(birinci, DersTipi::gramer));
    await(provider->toggleTamamlandi(birinci, DersTipi::gramer));
    await(provider->toggleTamamlandi(ikinci, DersTipi::gramer));
    EXPECT_TRUE(provider->ddKonuFavoriMi(birinci));
    EXPECT_TRUE(provider->ddKonuTamamlandi(birinci));
    EXPECT_TRUE(provider->ddKonuTamamlandi(ikinci));
    await(provider->toggleTamamlandi(ikinci, DersTipi::gramer));
    EXPECT_FALSE(provider->ddKonuTamamlandi(ikinci)) << "a second toggle removes the mark";

    // string_agg joins the learner's rows into one text, so a single comparison covers type, id,
    // percentage and number of rows. Had the second toggle left its row behind, a further part
    // would follow the comma.
    EXPECT_EQ(backend_test::adminValue(
                  u"select string_agg(lesson_type || ':' || lesson_id || ':' || progress_percentage, ',') "
                  "from user_lesson_progress where user_id = '%1'"_s.arg(member.id)),
              u"gramer:%1:100"_s.arg(birinci));
    EXPECT_EQ(backend_test::adminValue(u"select string_agg(ders_tipi || ':' || konu_id, ',') "
                                       "from user_lesson_favorites where user_id = '%1'"_s.arg(member.id)),
              u"gramer:%1"_s.arg(birinci));

    // A new session of the same learner reads the marks back from the backend.
    const QString email = member.client->auth()->currentUser()->email;
    // A client and provider of their own hold nothing from the first session, so the flags read
    // below have to come from the backend. The client is initialized before it signs in.
    std::unique_ptr<BackendClient> yeni = backend_test::localClient();
    await(yeni->initialize());
    await(yeni->auth()->signInWithPassword(email, kPassword));
    DerslerProvider yeniDurum(yeni.get());
    // Loading the topics is enough to bring the marks along; no separate call fetches them.
    await(yeniDurum.loadKonular(u"tr"_s, kategori.id, DersTipi::gramer));
    EXPECT_TRUE(yeniDurum.ddKonuFavoriMi(birinci));
    EXPECT_TRUE(yeniDurum.ddKonuTamamlandi(birinci));
    EXPECT_FALSE(yeniDurum.ddKonuTamamlandi(ikinci));
    EXPECT_FALSE(yeniDurum.ddKonuFavoriMi(ikinci));

    // Another learner sees none of them, neither through the procedures nor in the tables.
    backend_test::SignedUpMember baska = backend_test::signedUpMember(u"dersler2"_s, kPassword);
    DerslerProvider baskaDurum(baska.client.get());
    await(baskaDurum.loadKonular(u"tr"_s, kategori.id, DersTipi::gramer));
    EXPECT_FALSE(baskaDurum.ddKonuFavoriMi(birinci));
    EXPECT_FALSE(baskaDurum.ddKonuTamamlandi(birinci));
    // The query names no user on purpose: the first learner's favourite is still in the table, so
    // an empty answer means that the backend keeps his row from this learner.
    const QJsonArray gorunen =
        await(baska.client->from(u"user_lesson_favorites"_s).select(u"*"_s).execute());
    EXPECT_TRUE(gorunen.isEmpty());
}

TEST_F(DerslerBackend, RefusedWritesChangeNothing)
{
    ilkKategoriyiAc(DersTipi::kelime, u"en"_s);
    ASSERT_FALSE(provider->konular().isEmpty());
    const int konu = provider->konular().first().id;

    // A favourite that is there already: the plain insert is refused; the flag stays as the backend has it.
    backend_test::adminExec(u"insert into user_lesson_favorites (user_id, ders_tipi, konu_id) "
                            "values ('%1', 'kelime_dersleri', %2)"_s.arg(member.id).arg(konu));
    // Set up before the toggle, as it has to be there when the messages are written.
    testing_support::LogCapture log;
    await(provider->toggleFavori(konu, DersTipi::kelime));
    // The topics were loaded before the admin insert, so the provider still takes this one for no
    // favourite and tries to add it. The refused write must not turn the flag on.
    EXPECT_FALSE(provider->ddKonuFavoriMi(konu));
    // The failure is logged twice, by the service that made the call and by the provider that
    // asked for it.
    EXPECT_TRUE(log.contains(u"[DerslerService] favoriEkle hata: "_s));
    EXPECT_TRUE(log.contains(u"[Dersler] toggleFavori hata: "_s));

    // A topic of another family is refused as well.
    const auto sahte = backend_test::refusal(member.client->rpc(
        u"ders_tamamlandi_isaretle"_s, QJsonObject{{u"p_ders_tipi"_s, u"gramer"_s}, {u"p_konu_id"_s, konu}}));
    EXPECT_TRUE(sahte.has_value());

    // The tables take no direct writes from a learner.
    const auto dogrudan = backend_test::refusal(
        member.client->from(u"user_lesson_progress"_s)
            .insert(QJsonObject{{u"user_id"_s, member.id}, {u"lesson_type"_s, u"kelime_dersleri"_s},
                                {u"lesson_id"_s, konu}})
            .execute());
    EXPECT_TRUE(dogrudan.has_value());
    // Covers both attempts above: the procedure called with the wrong family and the direct
    // insert. The insert carried the learner's own id, so it was not refused for naming somebody
    // else.
    EXPECT_EQ(backend_test::adminValue(
                  u"select count(*) from user_lesson_progress where user_id = '%1'"_s.arg(member.id)),
              u"0"_s);
    // Content is read-only: whatever the answer, nothing changes.
    (void)backend_test::refusal(
        member.client->from(u"ders_icerikleri"_s).update(QJsonObject{{u"icerik_metni"_s, u"x"_s}}).eq(u"konu_id"_s, konu).execute());
    // An update that reaches no rows can come back without an error, so the answer proves little.
    // The table is asked instead, across all lessons and not just this one.
    EXPECT_EQ(backend_test::adminValue(
                  u"select count(*) from ders_icerikleri where icerik_metni = 'x'"_s),
              u"0"_s);
}

TEST_F(DerslerBackend, AGuestMarksButNobodyWithoutASession)
{
    // The fixture's learner plays no part here; the guest has a client of his own that signs in
    // without an account.
    std::unique_ptr<BackendClient> misafir = backend_test::localClient();
    await(misafir->initialize());
    await(misafir->auth()->signInAnonymously());
    DerslerProvider misafirDurum(misafir.get());
    await(misafirDurum.loadKategoriler(u"de"_s, DersTipi::entegrasyon));
    ASSERT_FALSE(misafirDurum.kategoriler().isEmpty());
    await(misafirDurum.loadKonular(u"de"_s, misafirDurum.kategoriler().first().id, DersTipi::entegrasyon));
    ASSERT_FALSE(misafirDurum.konular().isEmpty());
    const int konu = misafirDurum.konular().first().id;
    await(misafirDurum.toggleTamamlandi(konu, DersTipi::entegrasyon));
    EXPECT_TRUE(misafirDurum.ddKonuTamamlandi(konu));
    // Read while the guest is signed in, because the tables are asked for this id again after the
    // sign-out.
    const QString misafirId = misafir->auth()->currentUser()->id;
    EXPECT_EQ(backend_test::adminValue(
                  u"select count(*) from user_lesson_progress where user_id = '%1'"_s.arg(misafirId)),
              u"1"_s);

    // Signed out: the guest's marks go with its account, and the toggle writes nothing and tells nobody.
    await(misafir->auth()->signOut());
    // No load happens between the sign-out and this check: the provider drops the marks by itself
    // when the user goes.
    EXPECT_FALSE(misafirDurum.ddKonuTamamlandi(konu));
    // Attached after the sign-out, so that a notification caused by the sign-out itself is not
    // counted.
    QSignalSpy spy(&misafirDurum, &DerslerProvider::changed);
    await(misafirDurum.toggleTamamlandi(konu, DersTipi::entegrasyon));
    EXPECT_EQ(spy.count(), 0);
    // Still the one row from before. The toggle without a session neither added a row nor removed
    // the guest's.
    EXPECT_EQ(backend_test::adminValue(
                  u"select count(*) from user_lesson_progress where user_id = '%1'"_s.arg(misafirId)),
              u"1"_s);
}

TEST_F(DerslerBackend, SearchListsEveryTopicOfTheFamilyWithItsCategory)
{
    await(provider->loadTumKonular(u"de"_s, DersTipi::gramer));
    // Kept in a list of its own, since the provider is used for other loads further down.
    const QList<DersKonusu> tumu = provider->konular();
    await(provider->loadKategoriler(u"de"_s, DersTipi::gramer));
    int toplam = 0;
    QList<ArananKonu> aranan;
    // Joins each topic to the title of its category by id, the form konuFiltrele() takes. A topic
    // whose category is not loaded finds no partner and makes aranan shorter than tumu.
    for (const DersKategorisi &k : provider->kategoriler()) {
        for (const DersKonusu &konu : tumu)
            if (konu.kategoriId == k.id)
                aranan.append({konu, k.baslik});
    }
    for (const DersKategorisi &k : provider->kategoriler()) {
        // A separate provider for the loads by category, so that their sum is gained independently
        // of the load of all topics.
        DerslerProvider tek(member.client.get());
        await(tek.loadKonular(u"de"_s, k.id, DersTipi::gramer));
        toplam += int(tek.konular().size());
    }
    EXPECT_EQ(int(tumu.size()), toplam) << "all topics of every category of the family";
    EXPECT_EQ(aranan.size(), tumu.size()) << "every topic belongs to a loaded category";

    QStringList bulunan;
    // Written in capitals to show that case does not matter: "ARTIKEL" has to find "Der bestimmte
    // Artikel".
    for (const ArananKonu &a : konuFiltrele(aranan, u"ARTIKEL"_s))
        bulunan << a.konu.baslik;
    EXPECT_TRUE(bulunan.contains(u"Der bestimmte Artikel: der, die, das"_s)) << bulunan.join(u" / ").toStdString();
    EXPECT_TRUE(bulunan.contains(u"Der unbestimmte Artikel: ein, eine"_s));
    EXPECT_TRUE(bulunan.contains(u"Der Akkusativ"_s)) << "found by its description";

    // Another family's topics are not among them.
    await(provider->loadTumKonular(u"de"_s, DersTipi::diyalog));
    for (const DersKonusu &k : provider->konular())
        EXPECT_FALSE(k.baslik.contains(u"Artikel"_s)) << k.baslik.toStdString();

    // Polish learners get their own lessons; a language without lessons of its own gets the German ones.
    await(provider->loadKategoriler(u"pl"_s, DersTipi::gramer));
    ASSERT_FALSE(provider->kategoriler().isEmpty());
    // The language of the returned category tells which lessons were served; the request for "fr"
    // further down is answered with "de".
    EXPECT_EQ(provider->kategoriler().first().dil, u"pl"_s);
    await(provider->loadKategoriler(u"fr"_s, DersTipi::gramer));
    ASSERT_FALSE(provider->kategoriler().isEmpty());
    EXPECT_EQ(provider->kategoriler().first().dil, u"de"_s);
}

TEST_F(DerslerBackend, TheGuideReadsItsLessonAloudInTheTopicsLanguageAndStopsOnRequestAndOnClose)
{
    ASSERT_TRUE(audio_backend::initialize(u"null"_s));
    ilkKategoriyiAc(DersTipi::entegrasyon, u"tr"_s);
    ASSERT_FALSE(provider->konular().isEmpty());
    const DersKonusu konu = provider->konular().first();

    // Declared before the controller, because the speech engine writes into this list by reference
    // and the list has to outlive it.
    QStringList said;
    IcerikController ekran;
    ekran.setProvider(provider.get());
    ekran.setTipIndex(int(DersTipi::entegrasyon));
    ekran.setKonu(konu);
    // The controller gets a real TtsService whose engine notes down what it is asked to say. The
    // service is created with the parent passed in, which ties its lifetime to that object.
    ekran.setTtsFactory([&said](QObject *parent) {
        return new TtsService([&said] { return std::make_unique<testing_support::RecordingSpeechEngine>(said, 3.0); },
                              parent);
    });
    // The provider, family, topic and speech factory are set before this call, which starts the
    // loading. The content and the speech service become ready later, hence the two waits.
    ekran.acilis();
    ASSERT_TRUE(testing_support::waitUntil([&] { return ekran.govde() == u"icerik"_s; }, 10000));
    ASSERT_NE(ekran.tts(), nullptr);
    ASSERT_TRUE(testing_support::waitUntil([&] { return ekran.tts()->isInitialized(); }, 10000));
    EXPECT_TRUE(ekran.okumaGoster());

    // Reading: the lesson's text without its Markdown, in the topic's language.
    ekran.toggleTts();
    ASSERT_TRUE(testing_support::waitUntil([&] { return ekran.konusuyor(); }, 10000));
    ASSERT_EQ(said.size(), 1);
    // The engine notes the language code, a colon and the text. The expected text goes through
    // markdownTemizle() as well, so this shows that the controller reads the cleaned text of the
    // lesson on the screen.
    EXPECT_EQ(said.first(), u"tr-TR:"_s + markdownTemizle(ekran.markdown()));
    EXPECT_FALSE(said.first().contains(u"**"_s)) << "no Markdown is read out";

    // The same action stops it, before the audio ends.
    ekran.toggleTts();
    ASSERT_TRUE(testing_support::waitUntil([&] { return !ekran.konusuyor(); }, 2000));
    // Still one entry: the second toggle stopped the speech and did not start the text again.
    EXPECT_EQ(said.size(), 1);

    // Closing the screen while it reads stops and releases the speech.
    ekran.toggleTts();
    ASSERT_TRUE(testing_support::waitUntil([&] { return ekran.konusuyor(); }, 10000));
    // A QPointer turns null when its object is deleted. The service may be gone or merely silent
    // by the time of the check below, and a bare pointer could not tell the first case.
    QPointer<TtsService> tts = ekran.tts();
    ekran.kapanis();
    EXPECT_EQ(ekran.tts(), nullptr);
    EXPECT_TRUE(testing_support::waitUntil([&] { return !tts || !tts->isSpeaking(); }, 2000));
}

TEST_F(DerslerBackend, OnlyTheGuideHasReadAloud)
{
    ilkKategoriyiAc(DersTipi::gramer, u"de"_s);
    ASSERT_FALSE(provider->konular().isEmpty());
    IcerikController ekran;
    ekran.setProvider(provider.get());
    ekran.setTipIndex(int(DersTipi::gramer));
    ekran.setKonu(provider->konular().first());
    // The factory fails the test if it is called at all, which catches a speech service that is
    // created but not shown.
    ekran.setTtsFactory([](QObject *) -> TtsService * {
        ADD_FAILURE() << "no speech service for a grammar lesson";
        return nullptr;
    });
    ekran.acilis();
    ASSERT_TRUE(testing_support::waitUntil([&] { return ekran.govde() == u"icerik"_s; }, 10000));
    EXPECT_FALSE(ekran.okumaGoster());
    EXPECT_EQ(ekran.tts(), nullptr);
    ekran.toggleTts(); // nothing to stop or read
    ekran.kapanis();
}

// Every Arabic lesson of the seed as the view shows it: right to left, each German run isolated
// left to right with its own punctuation, a German line or table cell whole, brackets with their
// partners inside one run.
TEST(DerslerSeed, EveryGermanLineOfTheArabicLessonsIsIsolatedWithItsMarks)
{
    REQUIRE_TEST_DATABASE();
    const QList<QStringList> dersler =
        backend_test::adminRows(u"select konu_id, icerik_metni from ders_icerikleri where dil = 'ar' order by konu_id"_s);
    // Without a lower bound an empty answer would pass, as the loop below would have nothing to
    // check.
    ASSERT_GE(dersler.size(), 50);
    // U+200E is the left-to-right mark: invisible, but of direction L like a letter. Counted as
    // Latin, it would make a purely Arabic line look like one with German in it.
    const auto latin = [](QChar c) { return c.direction() == QChar::DirL && c.unicode() != 0x200E; };
    const auto arapca = [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; };
    int ayrilanSatir = 0;
    int almancaSatir = 0;
    for (const QStringList &ders : dersler) {
        SCOPED_TRACE(ders.at(0).toStdString());
        MarkdownGovdeBicimi bicim;
        bicim.setSagdanSola(true); // as the view of an Arabic interface sets it
        bicim.setMarkdown(ders.at(1));
        QTextDocument doc;
        bicim.uygula(&doc);
        // A table cell has a text block of its own in the document, so this walk sees cells as
        // well as lines.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QString satir = b.text();
            if (!std::any_of(satir.cbegin(), satir.cend(), latin))
                continue;
            SCOPED_TRACE(satir.toStdString());
            ++ayrilanSatir;
            // Counts open isolates: U+2066 opens a left-to-right one and U+2069 closes it. The
            // rules checked are a depth of 0 or 1, and 0 again at the end of the line.
            int derinlik = 0;
            int parantez = 0;
            bool disarida = false;
            for (const QChar c : satir) {
                if (c.unicode() == 0x2066) {
                    ++derinlik;
                    parantez = 0;
                } else if (c.unicode() == 0x2069) {
                    --derinlik;
                    EXPECT_EQ(parantez, 0) << "a bracket without its partner in a run";
                } else if (derinlik > 0) {
                    // Within a run "(" adds one and ")" takes one away. "(der)" goes to 1 and back
                    // to 0; a run that ends as "der)" closes at -1 and fails at its end mark.
                    parantez += c == u'(' ? 1 : c == u')' ? -1 : 0;
                }
                // A closing mark without an opening one would give -1. ASSERT stops there, since
                // the counts after it would mean nothing.
                ASSERT_GE(derinlik, 0);
                EXPECT_LE(derinlik, 1);
                // Once set it stays set for the line, so a stretch of unprotected letters is
                // reported once below and not letter by letter.
                disarida = disarida || (latin(c) && derinlik == 0);
            }
            EXPECT_FALSE(disarida) << "a Latin letter outside a run";
            EXPECT_EQ(derinlik, 0);
            // A German line or cell: one run from its first to its last mark.
            if (!std::any_of(satir.cbegin(), satir.cend(), arapca)) {
                ++almancaSatir;
                // Spaces around the run are allowed and cut off. The text cannot be empty here,
                // because the line holds at least one Latin letter, so front() and back() are
                // valid.
                const QString gorunen = satir.trimmed();
                EXPECT_EQ(gorunen.front().unicode(), 0x2066);
                EXPECT_EQ(gorunen.back().unicode(), 0x2069);
                // Together with the two checks above this means one run over the whole line: with
                // "Das ist gut." the full stop stands inside it and cannot jump to the other side
                // in a right-to-left paragraph.
                EXPECT_EQ(gorunen.count(QChar(0x2066)), 1);
            }
        }
    }
    std::cout << "Arabic lessons: " << dersler.size() << ", lines with Latin text isolated: " << ayrilanSatir
              << ", of them German lines or cells: " << almancaSatir << std::endl;
}
