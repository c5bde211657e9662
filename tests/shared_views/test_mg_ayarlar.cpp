// The grammar drills' shared settings: defaults, reading once, clamps and writes.

#include "platform/prefs/preference_store.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests run the settings object over a real preference file in a temporary directory, so each
// one starts with nothing stored. Values go in either directly through set(), before load(), or
// through the setters, followed by flush() and reopen() to read them back from a new store.
// reopen() builds the new store before it destroys the old one, so pending writes must be flushed
// first. A settings object made earlier was given the old store's pointer and must not be used for
// further reads or writes afterwards.
struct Store
{
    // Declared before the store so that it is destroyed after it: the directory is removed once
    // the store on its file is gone.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;

    Store() { reopen(); }
    void reopen() { prefs = std::make_unique<PreferenceStore>(dir.filePath(QStringLiteral("prefs.json"))); }
    void set(const char *key, const QJsonValue &value)
    {
        // Awaiting the write makes sure it has completed before the test goes on to load.
        testing_support::await(prefs->setValue(QString::fromLatin1(key), value));
    }
};

} // namespace

TEST(MgAyarlar, NothingStoredGivesTheDefaults)
{
    Store store;
    MgAyarlar ayarlar(store.prefs.get());
    testing_support::await(ayarlar.load());
    EXPECT_TRUE(ayarlar.otomatikIlerleme());
    EXPECT_EQ(ayarlar.beklemeSuresi(), 2);
    EXPECT_TRUE(ayarlar.soruSeslendirme());
    EXPECT_TRUE(ayarlar.cevapSeslendirme());
    EXPECT_TRUE(ayarlar.sesEfekti());
    EXPECT_EQ(ayarlar.oturumHedefi(), 0);
    EXPECT_FALSE(ayarlar.yazmaModu());
}

TEST(MgAyarlar, LoadReadsEveryStoredValueAndNotifies)
{
    Store store;
    // The seven stored values all differ from the defaults, for example 7 against 2 and 20 against
    // 0, so a key that was not read would show up below.
    store.set(MgAyarlar::kOtomatikIlerleme, false);
    store.set(MgAyarlar::kBeklemeSuresi, 7);
    store.set(MgAyarlar::kSoruSeslendirme, false);
    store.set(MgAyarlar::kCevapSeslendirme, false);
    store.set(MgAyarlar::kSesEfekti, false);
    store.set(MgAyarlar::kOturumHedefi, 20);
    store.set(MgAyarlar::kYazmaModu, true);
    MgAyarlar ayarlar(store.prefs.get());
    QSignalSpy changed(&ayarlar, &MgAyarlar::changed);
    testing_support::await(ayarlar.load());
    // One signal covers the whole load, not one for each value.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(ayarlar.otomatikIlerleme());
    EXPECT_EQ(ayarlar.beklemeSuresi(), 7);
    EXPECT_FALSE(ayarlar.soruSeslendirme());
    EXPECT_FALSE(ayarlar.cevapSeslendirme());
    EXPECT_FALSE(ayarlar.sesEfekti());
    EXPECT_EQ(ayarlar.oturumHedefi(), 20);
    EXPECT_TRUE(ayarlar.yazmaModu());
}

TEST(MgAyarlar, AValueOfAnotherTypeStopsTheReadingAndKeepsWhatWasRead)
{
    Store store;
    store.set(MgAyarlar::kOtomatikIlerleme, false);
    store.set(MgAyarlar::kBeklemeSuresi, 5);
    // A string where a boolean is expected ends the reading here. The first two values stay as
    // read, while the valid ones stored below are not reached and keep their defaults.
    store.set(MgAyarlar::kSoruSeslendirme, QStringLiteral("yes")); // third in the reading order
    store.set(MgAyarlar::kCevapSeslendirme, false);
    store.set(MgAyarlar::kYazmaModu, true);
    MgAyarlar ayarlar(store.prefs.get());
    // The capture has to exist before load() runs, since the message is logged during the load.
    testing_support::LogCapture log;
    testing_support::await(ayarlar.load());
    EXPECT_FALSE(ayarlar.otomatikIlerleme());
    EXPECT_EQ(ayarlar.beklemeSuresi(), 5);
    EXPECT_TRUE(ayarlar.soruSeslendirme());
    EXPECT_TRUE(ayarlar.cevapSeslendirme()) << "read after the failure: keeps its default";
    EXPECT_FALSE(ayarlar.yazmaModu());
    EXPECT_TRUE(log.contains(QStringLiteral("[MgAyarlar] yüklenemedi (varsayılanlar kullanılıyor): ")));
}

TEST(MgAyarlar, ASecondLoadInTheSameRunDoesNothing)
{
    Store store;
    MgAyarlar ayarlar(store.prefs.get());
    testing_support::await(ayarlar.load());
    // 9 lies within the accepted range, so a result of 2 can only mean that the store was not read
    // again.
    store.set(MgAyarlar::kBeklemeSuresi, 9);
    // The spy is attached after the first load, so that load's own signal is not counted.
    QSignalSpy changed(&ayarlar, &MgAyarlar::changed);
    testing_support::await(ayarlar.load());
    EXPECT_EQ(ayarlar.beklemeSuresi(), 2);
    EXPECT_EQ(changed.count(), 0);
}

TEST(MgAyarlar, SettersClampThenNotifyBeforeTheStoreIsWritten)
{
    const struct
    {
        // Member pointers let one loop run both integer settings through the same steps.
        void (MgAyarlar::*set)(int);
        int (MgAyarlar::*get)() const;
        const char *key;
        // The wait is clamped to 1 to 10, so 0 becomes 1 and 15 becomes 10. The target works
        // differently: 30 lies between the accepted 10 and 50 and still becomes 0, so it is
        // matched against set values and not clamped to a range.
        int given;
        int kept;
    } cases[] = {
        {&MgAyarlar::updateBeklemeSuresi, &MgAyarlar::beklemeSuresi, MgAyarlar::kBeklemeSuresi, 0, 1},
        {&MgAyarlar::updateBeklemeSuresi, &MgAyarlar::beklemeSuresi, MgAyarlar::kBeklemeSuresi, 15, 10},
        {&MgAyarlar::updateBeklemeSuresi, &MgAyarlar::beklemeSuresi, MgAyarlar::kBeklemeSuresi, 4, 4},
        {&MgAyarlar::updateOturumHedefi, &MgAyarlar::oturumHedefi, MgAyarlar::kOturumHedefi, 30, 0},
        {&MgAyarlar::updateOturumHedefi, &MgAyarlar::oturumHedefi, MgAyarlar::kOturumHedefi, -10, 0},
        {&MgAyarlar::updateOturumHedefi, &MgAyarlar::oturumHedefi, MgAyarlar::kOturumHedefi, 50, 50},
        {&MgAyarlar::updateOturumHedefi, &MgAyarlar::oturumHedefi, MgAyarlar::kOturumHedefi, 10, 10},
    };
    for (const auto &c : cases) {
        Store store;
        MgAyarlar ayarlar(store.prefs.get());
        testing_support::await(ayarlar.load());
        // An empty optional tells a missing signal from a kept value of 0. The targets 30 and -10
        // leave the setting at its default 0, and the signal is expected even then.
        std::optional<int> seenInChange;
        QObject::connect(&ayarlar, &MgAyarlar::changed, [&] { seenInChange = (ayarlar.*c.get)(); });
        (ayarlar.*c.set)(c.given);
        // Checked before the flush: the signal has already come during the setter call, and the
        // getter gave the corrected value inside it.
        EXPECT_EQ(seenInChange, c.kept) << c.key << " " << c.given;
        testing_support::await(store.prefs->flush());
        store.reopen();
        // Read from the reopened store and not through the settings object, so this proves that
        // the corrected value was written and not the given one.
        EXPECT_EQ(store.prefs->getInt(QString::fromLatin1(c.key)), c.kept) << c.key << " " << c.given;
    }
}

TEST(MgAyarlar, BooleanSettersStoreTheValueUnderTheirKeys)
{
    Store store;
    MgAyarlar ayarlar(store.prefs.get());
    // The setters are used without a load before them. Each value is the opposite of its default,
    // so the second object can only pass by reading what was stored.
    ayarlar.updateOtomatikIlerleme(false);
    ayarlar.updateSoruSeslendirme(false);
    ayarlar.updateCevapSeslendirme(false);
    ayarlar.updateSesEfekti(false);
    ayarlar.updateYazmaModu(true);
    testing_support::await(store.prefs->flush());
    store.reopen();
    MgAyarlar again(store.prefs.get());
    testing_support::await(again.load());
    EXPECT_FALSE(again.otomatikIlerleme());
    EXPECT_FALSE(again.soruSeslendirme());
    EXPECT_FALSE(again.cevapSeslendirme());
    EXPECT_FALSE(again.sesEfekti());
    EXPECT_TRUE(again.yazmaModu());
}
