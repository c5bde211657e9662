// The settings holders of the three sentence exercises live for the whole run while accounts come and
// go: on the local test backend, one account's settings never pass to the next account that signs in
// on the same client, neither in memory nor into its profile, and the first account gets its own back.

#include "backend_test_support.h"

#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/prefs/preference_store.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;

/** One exercise's holder, driven through what the three have in common. */
struct Tutucu
{
    std::unique_ptr<QObject> nesne;
    std::function<void(const QString &)> gorunumSec; ///< the look by name; completes once set
    std::function<QString()> gorunum;                ///< the look by name
    std::function<void()> rehberliSec;               ///< a setting that saves the whole entry
};

QString gorunumAdi(int i)
{
    return i == 1 ? u"quizGame"_s : i == 2 ? u"immersion"_s : u"klasik"_s;
}

int gorunumNo(const QString &ad)
{
    return ad == u"quizGame"_s ? 1 : ad == u"immersion"_s ? 2 : 0;
}

struct Durum
{
    const char *ad;
    const char *anahtar;
    /** How the profile stores the look "immersion". */
    const char *saklananGorunum;
    std::function<Tutucu(BackendClient *, PreferenceStore *)> yap;
};

const Durum kDurumlar[] = {
    {"cumle_olusturma", "cumle_olusturma", "immersion",
     [](BackendClient *client, PreferenceStore *store) {
         auto p = std::make_unique<CumleOlusturmaProvider>(nullptr, client, store);
         CumleOlusturmaProvider *h = p.get();
         await(h->initPreferences());
         return Tutucu{std::move(p), [h](const QString &ad) { h->updateGorunumTuru(ad); },
                       [h] { return h->gorunumTuru(); }, [h] { h->updateSeciliMod(u"rehberli"_s); }};
     }},
    {"cumle_ogesi_belirleme", "cumle_ogesi_belirleme", "2",
     [](BackendClient *client, PreferenceStore *store) {
         auto p = std::make_unique<CumleOgesiBelirlemeProvider>(nullptr, client, store);
         CumleOgesiBelirlemeProvider *h = p.get();
         await(h->initPreferences());
         return Tutucu{std::move(p), [h](const QString &ad) { await(h->updateGorunumTuru(gorunumNo(ad))); },
                       [h] { return gorunumAdi(h->gorunumTuru()); }, [h] { h->updateSeciliMod(u"rehberli"_s); }};
     }},
    {"tempus_belirleme", "tempus_belirleme", "2",
     [](BackendClient *client, PreferenceStore *store) {
         auto p = std::make_unique<TempusBelirlemeProvider>(nullptr, client, store);
         TempusBelirlemeProvider *h = p.get();
         await(h->initPreferences());
         return Tutucu{std::move(p), [h](const QString &ad) { await(h->updateGorunumTuru(gorunumNo(ad))); },
                       [h] { return gorunumAdi(h->gorunumTuru()); }, [h] { h->updateSeciliMod(u"rehberli"_s); }};
     }},
};

QString saklanan(const QString &userId, const char *anahtar, const char *alan)
{
    return backend_test::adminValue(u"select preferences -> '%1' ->> '%2' from kullanici_profilleri where id = '%3'"_s.arg(
        QLatin1String(anahtar), QLatin1String(alan), userId));
}

class HesapDegisimi : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

TEST_P(HesapDegisimi, AnotherAccountStartsFromItsOwnSettingsAndTheFirstGetsItsBack)
{
    const Durum &d = kDurumlar[GetParam()];
    SCOPED_TRACE(d.ad);
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(u"prefs.json"_s));
    auto client = backend_test::localClient();
    await(client->initialize());
    const QString birinciPosta = backend_test::uniqueEmail(u"hesap-bir"_s);
    await(client->auth()->signUp(birinciPosta, kPassword));
    const QString birinci = client->auth()->currentUser()->id;

    Tutucu t = d.yap(client.get(), &store);
    t.gorunumSec(u"immersion"_s);
    const QString saklananGorunum = QString::fromLatin1(d.saklananGorunum);
    ASSERT_TRUE(waitUntil([&] { return saklanan(birinci, d.anahtar, "gorunumTuru") == saklananGorunum; }));

    // A logout, then a new account on the same client and the same device.
    await(client->auth()->signOut());
    await(client->auth()->signUp(backend_test::uniqueEmail(u"hesap-iki"_s), kPassword));
    const QString ikinci = client->auth()->currentUser()->id;
    EXPECT_TRUE(waitUntil([&] { return t.gorunum() == u"klasik"_s; })) << "the first account's look is not inherited";

    // The second account's first save writes its own entry and leaves the first account's alone.
    t.rehberliSec();
    ASSERT_TRUE(waitUntil([&] { return saklanan(ikinci, d.anahtar, "calismaModu") == u"rehberli"_s; }));
    EXPECT_EQ(saklanan(ikinci, d.anahtar, "gorunumTuru"),
              QString::fromLatin1(d.anahtar) == u"cumle_olusturma"_s ? u"klasik"_s : u"0"_s);
    EXPECT_EQ(saklanan(birinci, d.anahtar, "gorunumTuru"), saklananGorunum);
    EXPECT_EQ(saklanan(birinci, d.anahtar, "calismaModu"), u"serbest"_s);

    // Back to the first account: its own settings again.
    await(client->auth()->signOut());
    await(client->auth()->signInWithPassword(birinciPosta, kPassword));
    EXPECT_TRUE(waitUntil([&] { return t.gorunum() == u"immersion"_s; }));
}

INSTANTIATE_TEST_SUITE_P(UcCumleAlistirmasi, HesapDegisimi, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(kDurumlar[info.param].ad);
                         });

} // namespace
