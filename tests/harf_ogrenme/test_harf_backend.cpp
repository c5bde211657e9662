// The alphabet screen as a learning-path step on the real local backend: distinct letters count
// from the stored counter, the step goes from "acik" to "tamam" at its target and stays there
// in a later visit; letters pressed while the stored progress is read are counted after it.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "app/app_state.h"
#include "features/harf_ogrenme/presentation/screens/harf_ogrenme_screen.h"
#include "features/lernpfad/data/lernpfad_repository.h"
#include "shared/domain/lernpfad_args.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;

/** A new inactive path with one alphabet step of target \a hedef; the step's id. */
QString harfAdimi(int hedef)
{
    const QString yol = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString adim = QUuid::createUuid().toString(QUuid::WithoutBraces);
    backend_test::adminExec(u"insert into lernpfad (id, kaynak, baslik, is_active) values ('%1', 'test', 'Harf', false)"_s.arg(yol));
    backend_test::adminExec(uR"(insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, baslik, blok, parametre, gecis)
                                values ('%1', '%2', 1, 'harf', 'Das Alphabet', 'A1', '{}', '{"deger": %3}'))"_s
                                .arg(adim, yol)
                                .arg(hedef));
    return adim;
}

QString ilerleme(const QString &userId, const QString &adim)
{
    return backend_test::adminValue(
        u"select coalesce((select durum || ' ' || sayac from user_lernpfad_ilerleme where user_id = '%1' and adim_id = '%2'), '')"_s
            .arg(userId, adim));
}

QVariant args(const QString &adim, int hedef)
{
    LernpfadHarfArgs a;
    a.adimId = adim;
    a.hedefSoru = hedef;
    return QVariant::fromValue(a);
}

class HarfBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        // The step's progress writer comes from the application shell, as in the app.
        prefs = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
        app = std::make_unique<AppState>(*prefs);
    }

    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<AppState> app;
};

} // namespace

TEST_F(HarfBackend, DistinctLettersCompleteTheStepOnceAndALaterVisitNeverReopensIt)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"harf-adim"_s, kPassword);
    const QString adim = harfAdimi(20);
    await(LernpfadRepository(uye.client.get()).upsertIlerleme(adim, 15, uye.id));
    ASSERT_EQ(ilerleme(uye.id, adim), u"acik 15"_s);

    {
        HarfOgrenmeController ctl;
        ctl.setBaglam(uye.client.get(), nullptr);
        QSignalSpy tamam(&ctl, &HarfOgrenmeController::adimTamamlandi);
        ctl.acilis(args(adim, 20));
        ASSERT_TRUE(waitUntil([&] { return ctl.hazir(); }));

        for (const QString &harf : {u"A"_s, u"B"_s, u"A"_s, u"A"_s, u"C"_s})
            ctl.harfiOku(harf);
        ASSERT_TRUE(waitUntil([&] { return ilerleme(uye.id, adim) == u"acik 18"_s; })) << ilerleme(uye.id, adim).toStdString();
        EXPECT_EQ(ctl.vurgu(), u"C"_s);
        // Words are spoken and highlighted but not counted.
        ctl.kelimeyiOku(u"Hallo"_s);
        EXPECT_EQ(ctl.vurgu(), u"Hallo"_s);
        EXPECT_EQ(ctl.ziyaretHarfSayisi(), 3);

        ctl.harfiOku(u"Ä"_s);
        ASSERT_TRUE(waitUntil([&] { return ilerleme(uye.id, adim) == u"acik 19"_s; }));
        EXPECT_EQ(tamam.count(), 0);
        ctl.harfiOku(u"ß"_s);
        ASSERT_TRUE(waitUntil([&] { return ilerleme(uye.id, adim) == u"tamam 20"_s; })) << ilerleme(uye.id, adim).toStdString();
        EXPECT_EQ(tamam.count(), 1);
        // Further new letters write nothing.
        ctl.harfiOku(u"Z"_s);
        ctl.harfiOku(u"Y"_s);
        QTest::qWait(300);
        EXPECT_EQ(tamam.count(), 1);
        EXPECT_EQ(ilerleme(uye.id, adim), u"tamam 20"_s);
    }

    // A later visit of the done step, with fewer letters, writes nothing; a lower write sent
    // anyway (a stale client) does not reopen it.
    HarfOgrenmeController tekrar;
    tekrar.setBaglam(uye.client.get(), nullptr);
    QSignalSpy tamam(&tekrar, &HarfOgrenmeController::adimTamamlandi);
    tekrar.acilis(args(adim, 20));
    ASSERT_TRUE(waitUntil([&] { return tekrar.hazir(); }));
    tekrar.harfiOku(u"Q"_s);
    QTest::qWait(300);
    EXPECT_EQ(tamam.count(), 0);
    await(LernpfadRepository(uye.client.get()).upsertIlerleme(adim, 1, uye.id));
    EXPECT_EQ(ilerleme(uye.id, adim), u"tamam 20"_s);
}

TEST_F(HarfBackend, LettersPressedWhileTheProgressIsReadAreCountedAfterTheRead)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"harf-erken"_s, kPassword);
    const QString adim = harfAdimi(5);
    await(LernpfadRepository(uye.client.get()).upsertIlerleme(adim, 3, uye.id));

    HarfOgrenmeController ctl;
    ctl.setBaglam(uye.client.get(), nullptr);
    ctl.acilis(args(adim, 5));
    ASSERT_FALSE(ctl.hazir());
    ctl.harfiOku(u"M"_s);
    ctl.harfiOku(u"N"_s);
    // Counted from the stored 3, never written as 2 over it.
    ASSERT_TRUE(waitUntil([&] { return ilerleme(uye.id, adim) == u"tamam 5"_s; })) << ilerleme(uye.id, adim).toStdString();
    EXPECT_TRUE(ctl.tamamlandi());
}

TEST_F(HarfBackend, WithoutAStepNothingIsWritten)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"harf-serbest"_s, kPassword);
    HarfOgrenmeController ctl;
    ctl.setBaglam(uye.client.get(), nullptr);
    ctl.acilis({});
    for (const QString &harf : HarfOgrenmeController::harfler())
        ctl.harfiOku(harf);
    QTest::qWait(200);
    EXPECT_EQ(ctl.ziyaretHarfSayisi(), 0);
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_lernpfad_ilerleme where user_id = '%1'"_s.arg(uye.id)), u"0"_s);
    EXPECT_EQ(HarfOgrenmeController::harfler().size(), 30);
}

TEST_F(HarfBackend, ReadingATextLightsEachCharacterAndClearsAtSpaces)
{
    HarfOgrenmeController ctl;
    ctl.setBaglam(nullptr, nullptr);
    QStringList vurgular;
    QObject::connect(&ctl, &HarfOgrenmeController::changed, [&] {
        if (vurgular.isEmpty() || vurgular.last() != ctl.vurgu())
            vurgular << ctl.vurgu();
    });
    ctl.metniOku(u"  "_s);
    EXPECT_FALSE(ctl.okuyor());
    ctl.metniOku(u" Ab c "_s);
    EXPECT_TRUE(ctl.okuyor());
    ASSERT_TRUE(waitUntil([&] { return !ctl.okuyor(); }, 5000));
    // Nothing lit when the reading starts; then each character, none at the space and at the end.
    EXPECT_EQ(vurgular, (QStringList{QString(), u"A"_s, u"b"_s, QString(), u"c"_s, QString()}));

    // Stopping ends the reading at its next step.
    ctl.metniOku(u"Hallo Welt"_s);
    ctl.durdur();
    EXPECT_FALSE(ctl.okuyor());
    EXPECT_EQ(ctl.vurgu(), QString());
    QTest::qWait(400);
    EXPECT_EQ(ctl.vurgu(), QString());
}
