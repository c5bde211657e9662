// The listening player without a window, on the local backend with the generated content and its
// audio served from the storage bucket through libmpv (silent output): the position is written
// every 5 s while playing and not while paused; the cue under the playhead follows playback (each
// sample checked against the cue times); the end of the audio records the listening as completed
// and turns the button back to play, and play then starts again from the beginning; a saved speed
// is in effect from the first play; opening another content closes this player; leaving the
// screen while playing writes the position once and stops the audio.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "features/hoeren_lesen/domain/oynatici/hoeren_oynatici_kurallari.h"
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/presentation/hoeren_oynatici_ekrani.h"
#include "platform/audio/audio_player.h"
#include "platform/prefs/preference_store.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::waitUntil;
using namespace Qt::StringLiterals;

namespace {

const QString kOynaticiSifre = u"gizli-sifre-123"_s;

class HoerenOynaticiBackend : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(audio_backend::initialize(u"null"_s)); }

    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        ASSERT_TRUE(dir.isValid());
        prefs = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
    }

    /** A member with the listening state holder and the content \a baslikId open. */
    void uyeVeIcerik(const QString &etiket, int baslikId)
    {
        uye = backend_test::signedUpMember(etiket, kOynaticiSifre);
        hoeren = std::make_unique<HoerenCalismaProvider>(uye.client.get(), prefs.get());
        ASSERT_TRUE(await(hoeren->icerikAc(baslikId, u"tr"_s)));
    }

    /** A player screen's controller over the open content, its audio loaded. */
    std::unique_ptr<HoerenOynaticiController> oynatici()
    {
        auto ctl = std::make_unique<HoerenOynaticiController>();
        ctl->setProvider(hoeren.get());
        await(ctl->sesiKur());
        return ctl;
    }

    /** "<son_saniye>|<tamamlandi>" of the member's row for \a baslikId, or "yok". */
    QString ilerleme(int baslikId)
    {
        return backend_test::adminValue(
            u"select coalesce((select son_saniye::text || '|' || tamamlandi::text from user_hoeren_ilerleme "
            "where user_id = '%1' and baslik_id = %2), 'yok')"_s.arg(uye.id).arg(baslikId));
    }

    static int ilkBaslik() { return backend_test::adminValue(u"select min(id) from hoeren_basliklari"_s).toInt(); }

    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
    backend_test::SignedUpMember uye;
    std::unique_ptr<HoerenCalismaProvider> hoeren;
};

} // namespace

TEST_F(HoerenOynaticiBackend, PlaybackWritesThePositionEveryFiveSecondsAndTheCueFollowsIt)
{
    const int id = ilkBaslik();
    uyeVeIcerik(u"hoeren-oynatici-konum"_s, id);
    const QList<HoerenCue> cues = hoeren->icerik()->altyazi;
    ASSERT_GE(cues.size(), 2);
    std::unique_ptr<HoerenOynaticiController> ctl = oynatici();
    ASSERT_TRUE(ctl->oynaticiVar()) << ctl->dinleMesaji().toStdString();
    EXPECT_NEAR(ctl->sure(), hoeren->icerik()->duration, 0.1) << "the length comes with the load";
    EXPECT_FALSE(ctl->caliyor()) << "loaded paused";
    EXPECT_EQ(hoeren->aktifOynaticiKancasi() != nullptr, true) << "the player registered its close hook";
    QTest::qWait(5500);
    EXPECT_EQ(ilerleme(id), u"yok"_s) << "nothing is written before play";

    ctl->oynatDuraklat();
    ASSERT_TRUE(ctl->caliyor());
    // Sample the playback for 11 s: every write the server got, and the cue under each position.
    QList<double> yazilanlar;
    QSet<int> gorulenCueler;
    QElapsedTimer saat;
    saat.start();
    while (saat.elapsed() < 11500) {
        QTest::qWait(100);
        const QString satir = ilerleme(id);
        if (satir != u"yok"_s) {
            const double s = satir.section(u'|', 0, 0).toDouble();
            if (yazilanlar.isEmpty() || yazilanlar.last() != s)
                yazilanlar.append(s);
        }
        const double p = ctl->konum();
        const int i = ctl->aktifIndex();
        ASSERT_GE(i, 0);
        const HoerenCue &c = cues.at(i);
        EXPECT_LE(c.s, p) << "the active cue has begun at " << p;
        if (i + 1 < cues.size()) {
            EXPECT_LT(p, cues.at(i + 1).s) << "and the next one has not at " << p;
        }
        EXPECT_TRUE(p < c.e || i + 1 == cues.size() || p < cues.at(i + 1).s) << p;
        gorulenCueler.insert(i);
    }
    ASSERT_GE(yazilanlar.size(), 2) << "two writes in 11 s of playing";
    for (int k = 1; k < yazilanlar.size(); ++k)
        EXPECT_NEAR(yazilanlar.at(k) - yazilanlar.at(k - 1), 5.0, 0.7) << "writes 5 s apart";
    EXPECT_GE(gorulenCueler.size(), 2) << "the active cue moved with the audio";

    // A pause writes the position at once (not completed this far from the end), then nothing more.
    ctl->oynatDuraklat();
    EXPECT_FALSE(ctl->caliyor());
    const double durdugu = ctl->konum();
    ASSERT_TRUE(waitUntil([&] { return std::abs(ilerleme(id).section(u'|', 0, 0).toDouble() - durdugu) < 0.3; }, 3000));
    EXPECT_EQ(ilerleme(id).section(u'|', 1, 1), u"false"_s);
    const QString pausedaki = ilerleme(id);
    QTest::qWait(5500);
    EXPECT_EQ(ilerleme(id), pausedaki) << "no writes while paused";
}

TEST_F(HoerenOynaticiBackend, TheEndOfTheAudioCompletesTheListeningAndOffersPlayAgain)
{
    const int id = ilkBaslik();
    uyeVeIcerik(u"hoeren-oynatici-son"_s, id);
    std::unique_ptr<HoerenOynaticiController> ctl = oynatici();
    ASSERT_TRUE(ctl->oynaticiVar());
    const double sure = ctl->sure();
    // A seek while paused to a cue boundary: the player's time a frame short of it (or still where it
    // was) does not move the shown cue back to the one before.
    const QList<HoerenCue> &cueler = hoeren->icerik()->altyazi;
    ASSERT_GE(cueler.size(), 2);
    ctl->seek(cueler.at(1).s);
    ASSERT_EQ(ctl->aktifIndex(), 1);
    Q_EMIT ctl->oynatici()->positionChanged(0);                                        // from before the seek
    Q_EMIT ctl->oynatici()->positionChanged(std::llround(cueler.at(1).s * 1000) - 20); // a frame short
    EXPECT_DOUBLE_EQ(ctl->konum(), cueler.at(1).s);
    EXPECT_EQ(ctl->aktifIndex(), 1);

    QTest::qWait(400); // the player's own reports of the landing point
    EXPECT_DOUBLE_EQ(ctl->konum(), cueler.at(1).s);
    Q_EMIT ctl->oynatici()->positionChanged(std::llround(cueler.at(1).s * 1000) - 20);
    EXPECT_EQ(ctl->aktifIndex(), 1) << "a later report of the same landing point keeps it";

    ctl->seek(sure - 2.0);
    ctl->oynatDuraklat();
    ASSERT_TRUE(ctl->caliyor());
    ASSERT_TRUE(waitUntil([&] { return !ctl->caliyor(); }, 8000)) << "the button shows play after the end";
    EXPECT_EQ(ctl->oynatici()->state(), AudioPlayer::State::Completed);
    QTest::qWait(300);
    EXPECT_NEAR(ctl->konum(), sure, 0.05) << "the position stays at the end";
    EXPECT_EQ(ctl->aktifIndex(), hoeren->icerik()->altyazi.size() - 1) << "the last cue stays shown";
    ASSERT_TRUE(waitUntil([&] { return ilerleme(id).endsWith(u"|true"_s); }, 5000)) << ilerleme(id).toStdString();
    EXPECT_NEAR(ilerleme(id).section(u'|', 0, 0).toDouble(), hoeren->icerik()->duration, 0.01);

    // Play again: from the beginning.
    ctl->oynatDuraklat();
    EXPECT_TRUE(ctl->caliyor());
    ASSERT_TRUE(waitUntil([&] { return ctl->oynatici()->state() == AudioPlayer::State::Playing; }, 3000));
    ASSERT_TRUE(waitUntil([&] { return ctl->konum() > 0.3 && ctl->konum() < 3.0; }, 3000)) << ctl->konum();
    EXPECT_EQ(ctl->aktifIndex(), 0);
}

TEST_F(HoerenOynaticiBackend, PlaybackWithoutASoundOutputEndsThePlayerSayingThatThereIsNoSoundOutput)
{
    // Outputs that answer on no test machine (no JACK server; "oss" is not built into libmpv here).
    // Depending on when the player first tries the output, the load or the first play fails; either
    // way the player ends with the load failure's text.
    ASSERT_TRUE(audio_backend::initialize(u"jack,oss"_s));
    const auto geriAl = qScopeGuard([] { audio_backend::initialize(u"null"_s); });
    uyeVeIcerik(u"hoeren-oynatici-sessiz"_s, ilkBaslik());
    std::unique_ptr<HoerenOynaticiController> ctl = oynatici();
    if (ctl->oynaticiVar()) {
        EXPECT_TRUE(ctl->dinleMesaji().isEmpty());
        ctl->oynatDuraklat();
    }
    ASSERT_TRUE(waitUntil([&] { return !ctl->oynaticiVar(); }, 8000)) << "a player that cannot sound is not left spinning";
    EXPECT_FALSE(ctl->caliyor());
    // The recording loaded; only the output failed: the player says so, not that it could not load.
    EXPECT_EQ(ctl->dinleMesaji(), u"Ses çıkışı yok: kayıt çalınamıyor. Metni ve çevirisini diğer sekmelerde okuyabilirsin."_s);
}

TEST_F(HoerenOynaticiBackend, ASavedSpeedAnotherContentAndLeavingTheScreen)
{
    const QList<QStringList> basliklar = backend_test::adminRows(u"select id from hoeren_basliklari order by id limit 2"_s);
    ASSERT_EQ(basliklar.size(), 2);
    const int ilk = basliklar.at(0).at(0).toInt();
    const int ikinci = basliklar.at(1).at(0).toInt();
    uyeVeIcerik(u"hoeren-oynatici-hiz"_s, ilk);
    await(hoeren->oynatmaHiziAyarla(0.85));

    std::unique_ptr<HoerenOynaticiController> ctl = oynatici();
    ASSERT_TRUE(ctl->oynaticiVar());
    EXPECT_TRUE(waitUntil([&] { return std::abs(ctl->oynatici()->speed() - 0.85) < 1e-6; }, 3000))
        << "the saved speed is in effect from the first play";
    ctl->hizDongusu();
    EXPECT_EQ(hoeren->oynatmaHizi(), 1.0);
    EXPECT_TRUE(waitUntil([&] { return std::abs(ctl->oynatici()->speed() - 1.0) < 1e-6; }, 3000));

    // Opening another content runs this player's close hook: it has no player any more.
    ctl->oynatDuraklat();
    ASSERT_TRUE(await(hoeren->icerikAc(ikinci, u"tr"_s)));
    EXPECT_FALSE(ctl->oynaticiVar());
    EXPECT_FALSE(ctl->caliyor());
    EXPECT_EQ(hoeren->aktifOynaticiKancasi(), nullptr);

    // A new screen on the second content; leaving it while playing writes its position once.
    ctl = oynatici();
    ASSERT_TRUE(ctl->oynaticiVar());
    ctl->seek(3.0);
    ctl->oynatDuraklat();
    ASSERT_TRUE(waitUntil([&] { return ctl->konum() > 3.5; }, 4000));
    QPointer<AudioPlayer> ses = ctl->oynatici();
    ctl.reset();
    EXPECT_TRUE(ses.isNull()) << "the audio is released with the screen";
    EXPECT_EQ(hoeren->aktifOynaticiKancasi(), nullptr) << "the screen's hook left the slot";
    ASSERT_TRUE(waitUntil([&] { return ilerleme(ikinci) != u"yok"_s; }, 5000));
    const double yazilan = ilerleme(ikinci).section(u'|', 0, 0).toDouble();
    EXPECT_GT(yazilan, 3.4);
    EXPECT_LT(yazilan, 6.0);
    EXPECT_EQ(ilerleme(ikinci).section(u'|', 1, 1), u"false"_s);
}
