// Two accounts in turn on one computer: what one learner opened and chose (the last listening
// content and reading text, the player's speed and subtitle view, the grammar drills' settings)
// stays that learner's. A second account sees none of it in the libraries, the first finds it
// again when it signs back in and after a restart; values an older version kept for the whole
// computer go to the account that was signed in then, not to a new one.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "platform/backend/auth_client.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

class HesapTercihleri : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }

    HoerenCalismaProvider *hoeren() { return run->state().get<HoerenCalismaProvider>(); }
    LesenCalismaProvider *lesen() { return run->state().get<LesenCalismaProvider>(); }
    MgAyarlar *mg() { return run->state().get<MgAyarlar>(); }

    void girisYap(const QString &email)
    {
        if (run->client().auth()->currentUser())
            await(run->client().auth()->signOut());
        const AuthResponse cevap = await(run->client().auth()->signInWithPassword(email, ui_test::kPassword));
        ASSERT_TRUE(cevap.user.has_value());
    }

    /** The library of \a route from home: whether its continue card shows, and with which title. */
    std::optional<QString> devamKarti(const QString &route)
    {
        run->state().navigator()->pushNamed(route);
        EXPECT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
        EXPECT_NE(run->waitForItem(u"kategoriKarti_0"_s, 10000), nullptr);
        std::optional<QString> baslik;
        QQuickItem *kart = run->item(u"kutuphaneDevamKarti"_s);
        if (kart && kart->isVisible())
            baslik = run->item(u"kutuphaneSonBaslik"_s)->property("text").toString();
        run->state().navigator()->pop();
        EXPECT_TRUE(run->waitForPage(u"homepage"_s));
        return baslik;
    }

    testing_support::LogCapture log;
    QTemporaryDir profile;
    std::unique_ptr<ui_test::AppRun> run;
};

} // namespace

TEST_F(HesapTercihleri, ASecondAccountSeesNoneOfTheFirstAndTheFirstFindsItsOwnAgain)
{
    const QString birinci = ui_test::makeAccount(u"hesap-bir"_s);
    const QString ikinci = ui_test::makeAccount(u"hesap-iki"_s);
    const int icerikId = backend_test::adminValue(u"select min(id) from hoeren_basliklari"_s).toInt();
    const int metinId = backend_test::adminValue(u"select min(id) from lesen_metinleri"_s).toInt();
    const QString icerikBasligi = backend_test::adminValue(u"select baslik from hoeren_basliklari where id = %1"_s.arg(icerikId));
    const QString metinKonusu = backend_test::adminValue(u"select konu from lesen_metinleri where id = %1"_s.arg(metinId));

    run = std::make_unique<ui_test::AppRun>(profile.path());
    girisYap(birinci);
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    ASSERT_TRUE(await(hoeren()->icerikAc(icerikId, u"tr"_s)));
    await(hoeren()->oynatmaHiziAyarla(1.25));
    await(hoeren()->altyaziListeModuAyarla(false));
    ASSERT_TRUE(await(lesen()->metinAc(metinId)));
    mg()->updateOturumHedefi(20);
    await(run->prefs().flush());
    EXPECT_EQ(devamKarti(u"/hoeren_calisma"_s), icerikBasligi);

    // Another account on the same computer.
    girisYap(ikinci);
    EXPECT_EQ(devamKarti(u"/hoeren_calisma"_s), std::nullopt) << "the first account's last content is not offered";
    EXPECT_EQ(devamKarti(u"/lesen_calisma"_s), std::nullopt);
    EXPECT_DOUBLE_EQ(hoeren()->oynatmaHizi(), 1.0);
    EXPECT_TRUE(hoeren()->altyaziListeModu());
    EXPECT_EQ(mg()->oturumHedefi(), 0);
    mg()->updateOturumHedefi(50);

    // The first account again, then after a restart.
    girisYap(birinci);
    EXPECT_EQ(devamKarti(u"/hoeren_calisma"_s), icerikBasligi);
    EXPECT_EQ(devamKarti(u"/lesen_calisma"_s), metinKonusu);
    EXPECT_DOUBLE_EQ(hoeren()->oynatmaHizi(), 1.25);
    EXPECT_FALSE(hoeren()->altyaziListeModu());
    EXPECT_EQ(mg()->oturumHedefi(), 20);
    await(run->prefs().flush());
    {
        ui_test::WritesSettled settled;
    }
    run.reset();
    run = std::make_unique<ui_test::AppRun>(profile.path());
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    EXPECT_EQ(devamKarti(u"/hoeren_calisma"_s), icerikBasligi);
    EXPECT_EQ(mg()->oturumHedefi(), 20);
    {
        ui_test::WritesSettled settled;
    }
    run.reset();
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST_F(HesapTercihleri, WhatAnOlderVersionKeptForTheComputerGoesToTheAccountSignedInThen)
{
    const QString sahibi = ui_test::makeAccount(u"hesap-eski"_s);
    const QString yeni = ui_test::makeAccount(u"hesap-yeni"_s);
    run = std::make_unique<ui_test::AppRun>(profile.path());
    girisYap(sahibi);
    await(run->prefs().flush());
    run.reset();

    // An older version's file: the learner's settings beside the session, not under an account.
    const QString dosya = profile.filePath(u"preferences.json"_s);
    QFile okunan(dosya);
    ASSERT_TRUE(okunan.open(QIODevice::ReadOnly));
    QJsonObject degerler = QJsonDocument::fromJson(okunan.readAll()).object();
    okunan.close();
    degerler.insert(u"mg_yazma_modu"_s, true);
    degerler.insert(u"hoeren_oynatma_hizi"_s, 0.75);
    QFile yazilan(dosya);
    ASSERT_TRUE(yazilan.open(QIODevice::WriteOnly | QIODevice::Truncate));
    yazilan.write(QJsonDocument(degerler).toJson());
    yazilan.close();

    run = std::make_unique<ui_test::AppRun>(profile.path());
    ASSERT_TRUE(run->client().auth()->currentUser().has_value()) << "the session of the older version is restored";
    EXPECT_TRUE(mg()->yazmaModu());
    await(hoeren()->prefsYukle());
    EXPECT_DOUBLE_EQ(hoeren()->oynatmaHizi(), 0.75);

    girisYap(yeni);
    EXPECT_FALSE(mg()->yazmaModu()) << "a new account does not inherit them";
    await(hoeren()->prefsYukle());
    EXPECT_DOUBLE_EQ(hoeren()->oynatmaHizi(), 1.0);
    {
        ui_test::WritesSettled settled;
    }
    run.reset();
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}
