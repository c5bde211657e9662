// The pages before a sentence-exercise session without a window: the guided-stage intro's lines,
// the wizard's steps and when "next" is enabled, the mode choice's continue rules, and on the
// local backend the guided fallback and settings that outlive their state holder.

#include "question_test_support.h"

#include "core/services/messenger.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_ogesi_belirleme/presentation/widgets/satzglied_sayfalari.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/cumle_olusturma/presentation/widgets/cumle_olusturma_sayfalari.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "features/tempus_belirleme/presentation/widgets/tempus_sayfalari.h"
#include "l10n/app_localizations_lookup.h"
#include "platform/prefs/preference_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

// Gives each test an empty preference store in a temporary folder and the English catalogue.
// Holders are created inside the tests, mostly with a null client, so those tests need neither
// backend nor window.
class CumleSayfalari : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
        en = lookupAppLocalizations(u"en"_s);
    }

    // Declared first and so removed last, after the store that keeps its file in this folder.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<AppLocalizations> en;
};

} // namespace

TEST_F(CumleSayfalari, TheStageIntroLines)
{
    // The progress line is made by a callback, so the function under test only picks the number to
    // show.
    const auto ilerleme = [&](int n) { return en->modcStageProgress(n, kCumleAsamaSayisi); };
    // The rows show which source wins. The progress line takes the active stage if there is one
    // and otherwise the record's id, while the title stays with the record: its trimmed
    // description, or "Stage" and its id when nothing is left after trimming. In the row with
    // record 3 and active stage 5 this gives "Stage 5/12" above "Stage 3".
    const struct
    {
        const char *ad;
        CumleAsamaKaydi kayit;
        std::optional<int> aktif;
        bool katalog;
        QString ilerleme, baslik, altBaslik;
    } durumlar[] = {
        {"active stage unset", {3, u"A2"_s, QString(), {u"Subjekt"_s, u"Prädikat"_s}}, std::nullopt, true,
         u"Stage 3/12"_s, u"Stage 3"_s, u"A2 · Subjekt, Prädikat"_s},
        {"active stage differs: the title keeps the record's id", {3, u"B1"_s, QString(), {}}, 5, true,
         u"Stage 5/12"_s, u"Stage 3"_s, u"B1 · "_s},
        {"a description of spaces counts as empty", {4, u"A1"_s, u"   "_s, {u"Präsens"_s}}, std::nullopt, true,
         u"Stage 4/12"_s, u"Stage 4"_s, u"A1 · Präsens"_s},
        {"a description is trimmed", {4, u"A1"_s, u"  Objekte  "_s, {}}, std::nullopt, true, u"Stage 4/12"_s,
         u"Objekte"_s, u"A1 · "_s},
        {"no catalogue", {7, u"C1"_s, QString(), {}}, std::nullopt, false, u"Stage 7/12"_s, u"Aşama 7"_s,
         u"C1 · "_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A null catalogue switches the title to the built-in Turkish wording. The progress line
        // stays English even then, because the callback brings its own catalogue. The subtitle
        // keeps its separator when the record lists no names.
        const CumleAsamaMetinleri m = cumleAsamaMetinleri(d.kayit, d.aktif, ilerleme, d.katalog ? en.get() : nullptr);
        EXPECT_EQ(m.ilerleme, d.ilerleme);
        EXPECT_EQ(m.baslik, d.baslik);
        EXPECT_EQ(m.altBaslik, d.altBaslik);
    }
}

TEST_F(CumleSayfalari, TheIntroLabelsOfRolesTensesAndStructures)
{
    // The roles carry the same names as everywhere else in the app.
    const QStringList roller{u"sb"_s, u"fi"_s, u"ax"_s, u"oa"_s, u"da"_s, u"mo"_s, u"xy"_s};
    QStringList rolEtiketleri;
    for (const QString &kod : roller)
        rolEtiketleri << SatzgliedSayfalari::rolEtiketi(kod);
    // A code without a label is shown in capitals, so "xy" gives "XY" rather than an empty chip.
    EXPECT_EQ(rolEtiketleri, (QStringList{u"Subjekt"_s, u"Prädikat"_s, u"Hilfsverb"_s, u"Akkusativobjekt"_s,
                                          u"Dativobjekt"_s, u"Adverbiale"_s, u"XY"_s}));

    QStringList tempusEtiketleri;
    // Codes 0 to 4 are the five tenses. The values 5 and -1 lie just outside on either side and
    // must give a question mark.
    for (int kod : {0, 1, 2, 3, 4, 5, -1})
        tempusEtiketleri << TempusSayfalari::tempusEtiketi(kod);
    EXPECT_EQ(tempusEtiketleri, (QStringList{u"Präsens"_s, u"Präteritum"_s, u"Perfekt"_s, u"Plusquamperfekt"_s,
                                             u"Futur I"_s, u"?"_s, u"?"_s}));

    QStringList yapiEtiketleri;
    // The last two codes have no label and come back unchanged.
    for (const QString &kod : {u"AS"_s, u"WF"_s, u"JN"_s, u"VN"_s, u"NS"_s, u"RS"_s, u"K2"_s, u"IM"_s})
        yapiEtiketleri << CumleOlusturmaSayfalari::strukturEtiketi(kod);
    EXPECT_EQ(yapiEtiketleri, (QStringList{u"Aussagesatz"_s, u"W-Frage"_s, u"Ja/Nein-Frage"_s, u"Verneinung"_s,
                                           u"Nebensatz"_s, u"Relativsatz"_s, u"K2"_s, u"IM"_s}));
}

TEST_F(CumleSayfalari, TheWizardMovesAndStartsOnlyFromItsLastStep)
{
    CumleOlusturmaProvider provider(nullptr, nullptr, store.get());
    CumleWizardWidgetState wizard;
    wizard.setProvider(&provider);
    // Counts start requests. The wizard only sends the signal and does not leave its step, so a
    // start can be asked for again.
    QSignalSpy baslat(&wizard, &CumleWizardDurumu::baslat);

    wizard.geri(); // nothing before the first step
    EXPECT_EQ(wizard.adim(), CumleWizardWidgetState::seviye);
    EXPECT_FALSE(wizard.ileriAcik()) << "no level selected";
    provider.seciliSeviyeDegistir(u"A1"_s);
    EXPECT_TRUE(wizard.ileriAcik());
    wizard.ileri();
    EXPECT_EQ(wizard.adim(), CumleWizardWidgetState::zorluk);
    // This wizard has two steps, so the difficulty step is already the last.
    EXPECT_TRUE(wizard.sonAdim());
    // Selecting a level that is already selected removes it, so this leaves the selection empty on
    // the last step.
    provider.seciliSeviyeDegistir(u"A1"_s);
    EXPECT_FALSE(wizard.ileriAcik()) << "the last step blocks too without a level";
    provider.seciliSeviyeDegistir(u"B2"_s);

    wizard.ileri();
    wizard.ileri(); // confirming again starts again; the step stays
    EXPECT_EQ(baslat.count(), 2);
    EXPECT_EQ(wizard.adim(), CumleWizardWidgetState::zorluk);
    wizard.geri();
    EXPECT_EQ(wizard.adim(), CumleWizardWidgetState::seviye);
    EXPECT_EQ(provider.seciliSeviyeler(), QStringList{u"B2"_s}) << "going back clears nothing";
}

TEST_F(CumleSayfalari, NextIsBlockedOnlyWhereTheSelectionIsEmpty)
{
    TempusBelirlemeProvider tempus(nullptr, nullptr, store.get());
    TempusWizardWidgetState tw;
    tw.setProvider(&tempus);
    EXPECT_TRUE(tw.ileriAcik());
    // Free choice is set first and the tenses are emptied after it, which leaves the one
    // combination that can block this wizard. It does so only on the profile step.
    tempus.updatePreset(TempusPreset::serbest);
    tempus.updateSeciliTempuslar({});
    EXPECT_TRUE(tw.ileriAcik()) << "the level step never blocks";
    tw.ileri();
    ASSERT_EQ(tw.adim(), TempusWizardWidgetState::profile);
    EXPECT_FALSE(tw.ileriAcik()) << "free choice without a tense";
    // Under free choice a tap toggles the tense: the empty selection becomes the list with 3, and
    // that one entry is enough to open the control again.
    tw.tempusDegistir(3);
    EXPECT_TRUE(tw.ileriAcik());
    EXPECT_EQ(tempus.seciliTempuslar(), QList<int>{3});
    tempus.updatePreset(TempusPreset::orta);
    // Emptied again after the preset was changed, so that tenses the preset may bring with it
    // cannot be what keeps the control open.
    tempus.updateSeciliTempuslar({});
    EXPECT_TRUE(tw.ileriAcik()) << "another preset with no tense keeps next enabled";
    // Under any preset but free choice the tap is ignored, so the list must still be empty.
    tw.tempusDegistir(1);
    EXPECT_TRUE(tempus.seciliTempuslar().isEmpty()) << "the chips are tapped only under free choice";
    tw.ileri();
    EXPECT_EQ(tw.adim(), TempusWizardWidgetState::settings);
    EXPECT_TRUE(tw.ileriAcik());

    CumleOgesiBelirlemeProvider satzglied(nullptr, nullptr, store.get());
    SatzgliedWizardWidgetState sw;
    sw.setProvider(&satzglied);
    // This wizard never blocks on the way: three moves from the level step reach the summary.
    for (int adim = 0; adim < 3; ++adim) {
        EXPECT_TRUE(sw.ileriAcik()) << adim;
        sw.ileri();
    }
    EXPECT_EQ(sw.adim(), SatzgliedWizardWidgetState::summary);
}

TEST_F(CumleSayfalari, TheSentenceElementWizardsPresetAndRolePanel)
{
    CumleOgesiBelirlemeProvider provider(nullptr, nullptr, store.get());
    SatzgliedWizardWidgetState wizard;
    wizard.setKatalog(en.get());
    wizard.setProvider(&provider);
    // The recommendation follows the level: A1 and A2 get the beginner preset, B1 the middle one,
    // B2 and C2 the advanced one.
    const struct
    {
        const char *seviye;
        const char *onerilen;
    } oneriler[] = {{"A1", "baslangic"}, {"A2", "baslangic"}, {"B1", "orta"}, {"B2", "ileri"}, {"C2", "ileri"}};
    for (const auto &o : oneriler) {
        await(provider.updateSeviye(QString::fromLatin1(o.seviye)));
        EXPECT_EQ(wizard.onerilenPreset(), QString::fromLatin1(o.onerilen)) << o.seviye;
    }

    // The loop above ended at C2. Going back to A1 makes the level and the preset differ, so the
    // next check can tell which of them the panel follows.
    await(provider.updateSeviye(u"A1"_s));
    wizard.presetSec(u"orta"_s);
    EXPECT_EQ(wizard.paneldekiRoller(), (QStringList{u"sb"_s, u"fi"_s, u"ax"_s, u"oa"_s, u"da"_s}))
        << "the B1 set at level A1";
    provider.toggleRol(u"da"_s);
    EXPECT_FALSE(provider.seciliRoller().contains(u"da"_s)) << "a listed role can be removed under any preset";
    const QStringList vorher = provider.seciliRoller();
    wizard.presetSec(u"serbest"_s);
    EXPECT_EQ(provider.seciliRoller(), vorher) << "free choice keeps the selection";
    // Free choice lists all role codes in the panel so that each can be added, but the selection
    // itself stays as it was, still without "da".
    EXPECT_EQ(wizard.paneldekiRoller(), satzgliedRolKodlari());

    // Free choice belongs to no level, so its level label is empty.
    EXPECT_EQ(wizard.presetSeviyesi(u"serbest"_s), QString());
    EXPECT_EQ(wizard.presetAdi(u"orta"_s), en->text(u"satzgliedPresetOrta"_s).value_or(QString()));
    EXPECT_EQ(wizard.rolAdi(u"oa"_s), en->text(u"grammarRoleObject"_s).value_or(QString()));
    // Perfekt (2) is selected before Präsens (0). Sorting by code would turn the two around, so
    // the summary must keep the order of the list.
    provider.updateSeciliTempuslar({2, 0});
    EXPECT_EQ(wizard.ozetTempuslar(), u"Perfekt, Präsens"_s) << "in selection order";
    wizard.tempusDegistir(2);
    wizard.tempusDegistir(0);
    EXPECT_TRUE(provider.seciliTempuslar().isEmpty()) << "the tense selection may become empty";
}

TEST_F(CumleSayfalari, FreeContinueAppliesThePresetRuleOnlyToSentenceElementsAndTense)
{
    CumleOgesiBelirlemeProvider satzglied(nullptr, nullptr, store.get());
    await(satzglied.updateSeviye(u"B1"_s));
    SatzgliedSayfalari s;
    s.setProvider(&satzglied);
    // The signal's one argument tells guided (true) from free (false). It is what the screen
    // learns from the page.
    QSignalSpy sSecildi(&s, &CumleSayfaDenetcisi::secildi);

    // Free choice on the preset has no fixed set of its own, so continuing in free work replaces
    // it with the preset recommended for the level; at B1 that is the middle one.
    satzglied.updatePreset(SatzgliedPreset::serbest);
    await(s.devamEt());
    EXPECT_EQ(satzglied.seciliPreset(), SatzgliedPreset::orta) << "the preset recommended at B1";
    satzglied.updatePreset(SatzgliedPreset::ileri);
    await(s.devamEt());
    EXPECT_EQ(satzglied.seciliPreset(), SatzgliedPreset::ileri) << "any other preset stays";
    ASSERT_EQ(sSecildi.count(), 2);
    EXPECT_FALSE(sSecildi.last().first().toBool());

    // Guided: at once, the screen loads the stage.
    s.kartSec(u"rehberli"_s);
    // This page announces the guided choice without loading a stage, so asamaYuklu stays false,
    // and it needs no client for that.
    await(s.devamEt());
    ASSERT_EQ(sSecildi.count(), 3);
    EXPECT_TRUE(sSecildi.last().first().toBool());
    EXPECT_FALSE(s.asamaYuklu());

    TempusBelirlemeProvider tempus(nullptr, nullptr, store.get());
    await(tempus.updateSeviye(u"C1"_s));
    // The same rule on the tense page: at C1 the free preset becomes the advanced one.
    tempus.updatePreset(TempusPreset::serbest);
    TempusSayfalari t;
    t.setProvider(&tempus);
    await(t.devamEt());
    EXPECT_EQ(tempus.seciliPreset(), TempusPreset::ileri);

    CumleOlusturmaProvider cumle(nullptr, nullptr, store.get());
    CumleOlusturmaSayfalari c;
    c.setProvider(&cumle);
    QSignalSpy cSecildi(&c, &CumleSayfaDenetcisi::secildi);
    // Both spies are attached after the holder is set, so signals from the set-up are not counted.
    QSignalSpy degisti(&cumle, &CumleOlusturmaProvider::changed);
    c.kartSec(u"serbest"_s); // the selected card again
    await(c.devamEt());
    EXPECT_EQ(degisti.count(), 0) << "free continue and a tap on the selected card change nothing";
    ASSERT_EQ(cSecildi.count(), 1);
    EXPECT_FALSE(cSecildi.first().first().toBool());
}

TEST_F(CumleSayfalari, BothRecognitionPagesShowTheHoldersLevelAndSwitchesTheySet)
{
    TempusBelirlemeProvider tempus(nullptr, nullptr, store.get());
    CumleOgesiBelirlemeProvider satzglied(nullptr, nullptr, store.get());
    TempusSayfalari t;
    SatzgliedSayfalari s;
    // Each page takes its own holder type, so that one step sits in a closure. Everything else in
    // the loop runs through the two base classes, which is where the shared behaviour is tested.
    const struct
    {
        const char *ad;
        CumleBelirlemeSayfalari *sayfa;
        std::function<void()> holderVer;
        CumleBelirlemeTemeli *holder;
    } sayfalar[] = {
        {"tense", &t, [&] { t.setProvider(&tempus); }, &tempus},
        {"sentence elements", &s, [&] { s.setProvider(&satzglied); }, &satzglied},
    };
    for (const auto &d : sayfalar) {
        SCOPED_TRACE(d.ad);
        // Without a holder: the level is empty, the switches are off and the wait is a second.
        EXPECT_EQ(d.sayfa->seviye(), QString());
        EXPECT_FALSE(d.sayfa->sesEfekti());
        EXPECT_FALSE(d.sayfa->otomatikIlerleme());
        EXPECT_EQ(d.sayfa->beklemeSuresi(), 1);

        d.holderVer();
        await(d.holder->updateSeviye(u"B1"_s));
        EXPECT_EQ(d.sayfa->seviye(), u"B1"_s);
        // Each switch is set to the opposite of its present value. The setter then has something
        // to change whatever the defaults are, and a page that ignored it would be caught.
        const bool ses = !d.holder->sesEfekti();
        const bool ilerleme = !d.holder->otomatikIlerleme();
        const bool seslendirme = !d.holder->otomatikSeslendirme();
        // Attached after the level change above, so only signals caused by the setters count.
        QSignalSpy degisti(d.sayfa, &CumleSayfaDenetcisi::changed);
        d.sayfa->setSesEfekti(ses);
        d.sayfa->setOtomatikIlerleme(ilerleme);
        d.sayfa->setOtomatikSeslendirme(seslendirme);
        d.sayfa->setBeklemeSuresi(7);
        EXPECT_GE(degisti.count(), 1) << "the page follows the holder's changes";
        EXPECT_EQ(d.sayfa->sesEfekti(), ses);
        EXPECT_EQ(d.sayfa->otomatikIlerleme(), ilerleme);
        EXPECT_EQ(d.sayfa->otomatikSeslendirme(), seslendirme);
        EXPECT_EQ(d.sayfa->beklemeSuresi(), 7);
    }
}

TEST_F(CumleSayfalari, GuidedContinueWithoutASessionUserDoesNothing)
{
    // With a null client there is no signed-in user to load a stage for. Guided continue then ends
    // quietly: no choice is announced, no message appears and the mode stays guided, unlike a
    // failed load, which shows an error and switches to free work.
    TempusBelirlemeProvider tempus(nullptr, nullptr, store.get());
    TempusSayfalari t;
    t.setProvider(&tempus);
    Messenger messenger;
    t.setMessenger(&messenger);
    QSignalSpy secildi(&t, &CumleSayfaDenetcisi::secildi);
    t.kartSec(u"rehberli"_s);
    await(t.devamEt());
    EXPECT_EQ(secildi.count(), 0);
    EXPECT_FALSE(messenger.isVisible());
    EXPECT_EQ(t.mod(), u"rehberli"_s);
}

TEST_F(CumleSayfalari, AGuidedStageThatCannotLoadFallsBackToFreeWork)
{
    REQUIRE_TEST_DATABASE();
    // The two exercises have different holder and page types, so each row brings a function that
    // builds both. The holder goes out through sahip and the page is returned as its base class,
    // which lets one loop test them alike.
    const struct
    {
        const char *profilAnahtari;
        std::function<std::unique_ptr<CumleSayfaDenetcisi>(BackendClient *, PreferenceStore *, std::unique_ptr<QObject> &)> kur;
    } egzersizler[] = {
        {"tempus_belirleme",
         [](BackendClient *client, PreferenceStore *store, std::unique_ptr<QObject> &sahip) {
             auto *p = new TempusBelirlemeProvider(nullptr, client, store);
             // Ownership passes to the caller before the wait. The holder is deleted through
             // QObject, whose destructor is virtual.
             sahip.reset(p);
             // The preferences have to arrive before the page is used, since the guided mode and
             // the stage number come from the profile written below.
             await(p->initPreferences());
             auto d = std::make_unique<TempusSayfalari>();
             d->setProvider(p);
             return std::unique_ptr<CumleSayfaDenetcisi>(std::move(d));
         }},
        {"cumle_olusturma",
         [](BackendClient *client, PreferenceStore *store, std::unique_ptr<QObject> &sahip) {
             auto *p = new CumleOlusturmaProvider(nullptr, client, store);
             sahip.reset(p);
             await(p->initPreferences());
             auto d = std::make_unique<CumleOlusturmaSayfalari>();
             d->setProvider(p);
             return std::unique_ptr<CumleSayfaDenetcisi>(std::move(d));
         }},
    };
    for (const auto &e : egzersizler) {
        SCOPED_TRACE(e.profilAnahtari);
        const question_test::Session alice = question_test::member(u"sf-fallback"_s);
        // A stage the backend does not have.
        backend_test::adminExec(
            u"update kullanici_profilleri set preferences = jsonb_build_object('%1', '{\"calismaModu\":\"rehberli\",\"modC\":{\"aktifAsama\":99}}'::jsonb) where id = '%2'"_s
                .arg(QLatin1String(e.profilAnahtari), alice.userId));
        // Declared before the page and so destroyed after it, because the page keeps a plain
        // pointer to its holder.
        std::unique_ptr<QObject> provider;
        std::unique_ptr<CumleSayfaDenetcisi> sayfa = e.kur(alice.client.get(), store.get(), provider);
        sayfa->setKatalog(en.get());
        sayfa->setClient(alice.client.get());
        Messenger messenger;
        sayfa->setMessenger(&messenger);
        QSignalSpy secildi(sayfa.get(), &CumleSayfaDenetcisi::secildi);
        // Without this check the test could pass for the wrong reason: a page that had never read
        // the profile might already be in free work.
        ASSERT_EQ(sayfa->mod(), u"rehberli"_s);

        await(sayfa->devamEt());
        EXPECT_EQ(secildi.count(), 0) << "the learner stays on the page";
        EXPECT_TRUE(messenger.isVisible());
        EXPECT_EQ(messenger.kind(), Messenger::Error);
        EXPECT_EQ(messenger.text(), en->modcGuidedFallback());
        EXPECT_EQ(sayfa->mod(), u"serbest"_s);
    }
}

TEST_F(CumleSayfalari, GuidedContinueLoadsTheStageAndItsMasteryBeforeTheIntro)
{
    REQUIRE_TEST_DATABASE();
    const question_test::Session alice = question_test::member(u"sf-guided"_s);
    TempusBelirlemeProvider tempus(nullptr, alice.client.get(), store.get());
    await(tempus.initPreferences());
    TempusSayfalari t;
    t.setKatalog(en.get());
    t.setClient(alice.client.get());
    t.setProvider(&tempus);
    QSignalSpy secildi(&t, &CumleSayfaDenetcisi::secildi);
    t.kartSec(u"rehberli"_s);
    // Choosing the card only changes the mode. Loading starts with devamEt().
    EXPECT_FALSE(t.asamaYuklu()) << "the intro shows its spinner until the stage arrives";
    await(t.devamEt());
    // The choice is announced once, and by then the stage must be there, because the intro is
    // drawn from it.
    ASSERT_EQ(secildi.count(), 1);
    EXPECT_TRUE(secildi.first().first().toBool());
    ASSERT_TRUE(t.asamaYuklu());
    // A new member begins at stage 1 of 12.
    EXPECT_EQ(t.asamaIlerleme(), en->tempusStageProgress(1, 12));
    // Only the level and the separator are compared; the names after them depend on the stage the
    // backend delivered.
    EXPECT_TRUE(t.asamaAltBaslik().startsWith(tempus.modCAsama()->seviye + u" · "_s)) << t.asamaAltBaslik().toStdString();
    EXPECT_GT(t.esik(), 0.0) << "the mastery check ran and brought the threshold";

    // Switching to free work changes only the mode.
    t.serbesteGec();
    // The loaded stage and its number survive the switch, so only the mode may differ afterwards.
    EXPECT_EQ(t.mod(), u"serbest"_s);
    EXPECT_TRUE(t.asamaYuklu());
    EXPECT_EQ(tempus.aktifAsama(), 1);
}

TEST_F(CumleSayfalari, SettingsOutliveTheirStateHolder)
{
    REQUIRE_TEST_DATABASE();
    // One user serves all three blocks, as the settings of the exercises are kept apart from each
    // other.
    const question_test::Session alice = question_test::member(u"sf-settings"_s);
    BackendClient *client = alice.client.get();

    {
        CumleOgesiBelirlemeProvider eski(nullptr, client, store.get());
        // The stored state is read before anything is changed, so that reading cannot overwrite
        // the new values.
        await(eski.initPreferences());
        SatzgliedSayfalari sheet;
        sheet.setProvider(&eski);
        sheet.setCeviriGoster(true);
        sheet.setSesEfekti(false);
        sheet.setBeklemeSuresi(7);
        sheet.setGorunum(u"immersion"_s);
        // The setters return before the saving has finished, so the result is polled. Each round
        // builds a new holder, because a holder takes over stored values when initPreferences()
        // runs and an older one would keep showing its first reading.
        EXPECT_TRUE(waitUntil([&] {
            CumleOgesiBelirlemeProvider yeni(nullptr, client, store.get());
            await(yeni.initPreferences());
            return yeni.ceviriGoster() && !yeni.sesEfekti() && yeni.beklemeSuresiSaniye() == 7 && yeni.gorunumTuru() == 2;
        }, 10000));
    }
    {
        TempusBelirlemeProvider eski(nullptr, client, store.get());
        await(eski.initPreferences());
        TempusSayfalari sheet;
        sheet.setProvider(&eski);
        sheet.setOtomatikIlerleme(false);
        sheet.setYaziBoyutu(1.3);
        sheet.setBeklemeSuresi(4);
        // The page takes the look by name while the holder keeps a number: "quizGame" is 1 here,
        // and "immersion" is 2 in the block above.
        sheet.setGorunum(u"quizGame"_s);
        EXPECT_TRUE(waitUntil([&] {
            TempusBelirlemeProvider yeni(nullptr, client, store.get());
            await(yeni.initPreferences());
            // The font scale is a floating-point value that has been stored and read back, so it
            // is compared with a tolerance.
            return !yeni.otomatikIlerleme() && qFuzzyCompare(yeni.yaziBoyutu(), 1.3) && yeni.beklemeSuresiSaniye() == 4
                   && yeni.gorunumTuru() == 1;
        }, 10000));
    }
    {
        // Sentence building keeps only its look: the font scale and speech switch last for the run.
        CumleOlusturmaProvider eski(nullptr, client, store.get());
        await(eski.initPreferences());
        // This holder takes and returns the look as a name, not as a number, so the same text is
        // expected back.
        eski.updateGorunumTuru(u"immersion"_s);
        EXPECT_TRUE(waitUntil([&] {
            CumleOlusturmaProvider yeni(nullptr, client, store.get());
            await(yeni.initPreferences());
            return yeni.gorunumTuru() == u"immersion"_s;
        }, 10000));
    }
}
