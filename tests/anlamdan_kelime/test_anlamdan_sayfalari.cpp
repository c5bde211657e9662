// The pages before a word-from-meaning session, without a window: the set-up wizard's steps,
// badge and hint, the mode choice and the guided stage's mastery card.

#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/anlamdan_kelime/presentation/widgets/anlamdan_mod_controller.h"
#include "features/anlamdan_kelime/presentation/widgets/anlamdan_wizard_controller.h"
#include "support/test_support.h"

#include "l10n/app_localizations_lookup.h"
#include "platform/prefs/preference_store.h"

#include <QGlyphRun>
#include <QSignalSpy>
#include <QTextLayout>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

class AnlamdanSayfaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
        provider = std::make_unique<AnlamdanKelimeProvider>(nullptr, nullptr, store.get());
        katalogSahibi = lookupAppLocalizations(u"en"_s);
        katalog = katalogSahibi.get();
    }

    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<AnlamdanKelimeProvider> provider;
    std::unique_ptr<AppLocalizations> katalogSahibi;
    const AppLocalizations *katalog = nullptr;
};

} // namespace

TEST_F(AnlamdanSayfaTest, TheWizardStepsFollowTheSelection)
{
    AnlamdanWizardController wizard;
    wizard.setKatalog(katalog);
    wizard.setProvider(provider.get());
    EXPECT_EQ(wizard.adim(), AnlamdanWizardController::wordType);
    EXPECT_FALSE(wizard.ileriAcik());
    EXPECT_TRUE(wizard.ipucu().isEmpty()) << "no reason before a try to go on";
    wizard.ileri();
    EXPECT_EQ(wizard.adim(), AnlamdanWizardController::wordType);
    EXPECT_EQ(wizard.ipucu(), katalog->text(u"selectAtLeastOneType"_s).value_or(
                                  u"Select at least one word type to continue"_s));
    EXPECT_TRUE(wizard.rozetYukleniyor()); // the counts are not loaded yet

    provider->turDegistir(u"NOUN"_s);
    EXPECT_TRUE(wizard.ileriAcik());
    EXPECT_TRUE(wizard.ipucu().isEmpty());
    wizard.ileri();
    EXPECT_EQ(wizard.adim(), AnlamdanWizardController::wordLevel);
    EXPECT_TRUE(wizard.geriVar());
    EXPECT_FALSE(wizard.ileriAcik());
    wizard.ileri(); // no level: stays
    EXPECT_EQ(wizard.adim(), AnlamdanWizardController::wordLevel);
    provider->seviyeDegistir(u"A1"_s);
    wizard.ileri();
    EXPECT_EQ(wizard.adim(), AnlamdanWizardController::settings);
    // No counts: no word matches, so the session cannot start.
    EXPECT_FALSE(wizard.ileriAcik());
    QSignalSpy baslat(&wizard, &AnlamdanWizardController::baslat);
    wizard.ileri();
    EXPECT_EQ(baslat.count(), 0);
    wizard.geri();
    wizard.geri();
    EXPECT_EQ(wizard.adim(), AnlamdanWizardController::wordType);
    EXPECT_EQ(provider->seciliSeviyeler(), QStringList{u"A1"_s}); // going back clears nothing
}

TEST_F(AnlamdanSayfaTest, TheMasteryCardMeetsItsGoalsAtTheThresholds)
{
    const struct
    {
        double mastery, kapsama;
        int yuzde;
        bool mTamam, kTamam;
        QString key;
    } cases[] = {
        {0.7, 0.7, 70, true, true, u"nextStageUnlocked"_s},
        {0.7, 0.69, 70, true, false, u"modcAnswerMoreWords"_s},
        {0.69, 0.9, 69, false, true, u"modcRaiseQuality"_s},
        {0.2, 0.0, 20, false, false, u"modcThresholdsHint"_s},
        {1.4, 1.0, 100, true, true, u"nextStageUnlocked"_s},
        {-0.1, 0.0, 0, false, false, u"modcThresholdsHint"_s},
    };
    for (const auto &c : cases) {
        const AnlamdanMasteryDurumu d = anlamdanMasteryDurumu(c.mastery, c.kapsama, 0.7);
        EXPECT_EQ(d.yuzde, c.yuzde) << c.mastery;
        EXPECT_EQ(d.masteryTamam, c.mTamam) << c.mastery;
        EXPECT_EQ(d.kapsamaTamam, c.kTamam) << c.kapsama;
        EXPECT_EQ(d.durumKey, c.key) << c.mastery << " " << c.kapsama;
    }
}

TEST_F(AnlamdanSayfaTest, TheModeChoiceAndTheStageIntro)
{
    AnlamdanModController mod;
    mod.setKatalog(katalog);
    mod.setProvider(provider.get());
    EXPECT_FALSE(mod.rehberli());
    EXPECT_TRUE(mod.asamaAdi().isEmpty()); // free work has no stage

    QSignalSpy devam(&mod, &AnlamdanModController::devam);
    mod.modSec(u"rehberli"_s);
    EXPECT_TRUE(mod.rehberli());
    EXPECT_EQ(provider->seciliTurler(), QStringList{u"NOUN"_s});
    // The stage's name and description in the interface language (English here).
    EXPECT_EQ(mod.asamaAdi(), u"Beginner 1"_s);
    EXPECT_EQ(mod.asamaAciklama(), u"A1 · Nouns"_s);
    EXPECT_EQ(mod.asamaSayaci(), katalog->modcStageProgress(1, 8));
    // A pool of 0: coverage 0, shown as the answered count over 0, never unlocked.
    EXPECT_EQ(mod.kapsamaMetni(), u"0/0"_s);
    EXPECT_NE(mod.durumMetni(), katalog->text(u"nextStageUnlocked"_s).value_or(QString()));

    QSignalSpy changed(provider.get(), &AnlamdanKelimeProvider::changed);
    mod.modSec(u"rehberli"_s); // the selected card again: nothing
    EXPECT_EQ(changed.count(), 0);
    mod.devamEt();
    ASSERT_EQ(devam.count(), 1);
    EXPECT_TRUE(devam.first().first().toBool());

    const QStringList etiketler{mod.asamaEtiketi(0), mod.asamaEtiketi(1), mod.asamaEtiketi(2), mod.asamaEtiketi(3),
                                mod.asamaEtiketi(7)};
    EXPECT_EQ(etiketler, (QStringList{u"A1·"_s + *katalog->text(u"noun"_s), u"+"_s + *katalog->text(u"verb"_s),
                                      *katalog->text(u"allTypes"_s), u"+A2"_s, u"+C2"_s}));
    mod.serbesteGec();
    EXPECT_FALSE(mod.rehberli());
    // The stage's filters stay for the wizard.
    EXPECT_EQ(provider->seciliSeviyeler(), QStringList{u"A1"_s});
}

// The first stage's label joins a level and a word type: in Arabic the level comes first from the
// right, as the line is read, and the same in Turkish from the left.
TEST_F(AnlamdanSayfaTest, TheFirstStagesLabelReadsInTheInterfacesDirection)
{
    for (const QString &dil : {u"tr"_s, u"ar"_s}) {
        SCOPED_TRACE(dil.toStdString());
        const std::unique_ptr<AppLocalizations> t = lookupAppLocalizations(dil);
        AnlamdanModController mod;
        mod.setKatalog(t.get());
        const QString etiket = mod.asamaEtiketi(0);
        const QString tur = *t->text(u"noun"_s);
        QTextLayout yerlesim(etiket, QFont(u"Noto Sans"_s, 11));
        yerlesim.beginLayout();
        yerlesim.createLine().setLineWidth(10000);
        yerlesim.endLayout();
        const auto kutu = [&](const QString &parca) {
            QRectF r;
            for (const QGlyphRun &g : yerlesim.glyphRuns(int(etiket.indexOf(parca)), int(parca.size())))
                r = r.united(g.boundingRect());
            return r;
        };
        const QRectF seviye = kutu(u"A1"_s);
        const QRectF turKutusu = kutu(tur);
        ASSERT_FALSE(seviye.isEmpty());
        ASSERT_FALSE(turKutusu.isEmpty());
        if (dil == u"ar"_s)
            EXPECT_GE(seviye.left(), turKutusu.right() - 0.5) << "A1 stands right of the word type";
        else
            EXPECT_LE(seviye.right(), turKutusu.left() + 0.5) << "A1 stands left of the word type";
    }
}

TEST_F(AnlamdanSayfaTest, AWordListOpensTheWizardOnItsSettingsStep)
{
    // An empty list (its ids could not be read): list mode is on without words.
    await(provider->listeModunaGir(QJsonObject{{u"id"_s, 1}, {u"liste_adi"_s, u"Boş"_s}}));
    AnlamdanWizardController wizard;
    wizard.setKatalog(katalog);
    wizard.setProvider(provider.get());
    EXPECT_EQ(wizard.adim(), AnlamdanWizardController::settings);
    EXPECT_FALSE(wizard.geriVar());
    EXPECT_FALSE(wizard.ileriAcik());
    wizard.ileri();
    EXPECT_FALSE(wizard.ipucu().isEmpty());
    EXPECT_EQ(wizard.rozetMetni(), katalog->wordsFound(0));
    EXPECT_TRUE(wizard.rozetTamOpak());
}
