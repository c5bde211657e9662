// Listening end to end in the application's window on the local backend: a member reaches the
// listening library from the home screen's "Hören" card, opens a category's list and a content,
// plays it with the subtitles following the audio (list and single-cue views), reads its
// translation and answers its quiz (the result is saved); a learning-path step is completed and
// announced after a perfect quiz; a daily-practice session saves the score and ends at its target
// while the quiz goes on. Screenshots of the library, the player with subtitles in both views and
// the quiz in Turkish and Arabic, light and dark.

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "core/services/messenger.h"
#include "shared/providers/dictionary_provider.h"
#include "features/hoeren_lesen/domain/oynatici/hoeren_oynatici_kurallari.h"
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/presentation/hoeren_oynatici_ekrani.h"
#include "features/hoeren_lesen/presentation/hoeren_quiz_ekrani.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "platform/audio/audio_player.h"
#include "shared/domain/gunluk_calisma_args.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

/** The visible items named \a ad under \a kok. */
int gorunurOgeSayisi(QQuickItem *kok, const QString &ad)
{
    if (!kok || !kok->isVisible())
        return 0;
    int n = kok->objectName() == ad ? 1 : 0;
    for (QQuickItem *c : kok->childItems())
        n += gorunurOgeSayisi(c, ad);
    return n;
}

class HoerenEkranlari : public ui_test::ViewPageFixture
{
protected:
    static void SetUpTestSuite() { audio_backend::initialize(u"null"_s); }

    HoerenCalismaProvider *hoeren() { return run->state().get<HoerenCalismaProvider>(); }
    QString uid() { return run->client().auth()->currentUser()->id; }
    HoerenOynaticiController *oynatici()
    {
        return page() ? page()->findChild<HoerenOynaticiController *>() : nullptr;
    }

    /** From the open library: the first category, then its first item, into the player with its audio loaded. */
    void ilkIcerigiAc()
    {
        ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
        QQuickItem *kart = run->waitForItem(u"kategoriKarti_0"_s, 10000);
        ASSERT_NE(kart, nullptr);
        run->click(kart);
        ASSERT_TRUE(run->waitForPage(u"calismaListeScreen"_s));
        QQuickItem *oge = run->waitForItem(u"listeOgesi_0"_s, 10000);
        ASSERT_NE(oge, nullptr);
        run->click(oge);
        ASSERT_TRUE(run->waitForPage(u"hoerenOynaticiScreen"_s));
        ASSERT_TRUE(waitUntil([&] { return oynatici() && oynatici()->oynaticiVar(); }, 15000));
    }

    /** True once the shown position has not moved for a second (at most ten seconds). */
    bool konumDurdu()
    {
        double onceki = oynatici()->konum();
        int sabit = 0;
        for (int i = 0; i < 40 && sabit < 4; ++i) {
            QTest::qWait(250);
            const double simdi = oynatici()->konum();
            sabit = simdi == onceki ? sabit + 1 : 0;
            onceki = simdi;
        }
        return sabit >= 4;
    }

    /** The quiz of the open content, every question answered right or wrong; stops at the result. */
    void quizCoz(bool dogru)
    {
        run->click(item(u"hoerenQuizBasla"_s));
        ASSERT_TRUE(run->waitForPage(u"hoerenQuizScreen"_s));
        const QList<SecmeliSoru> sorular = hoerenQuizSorulari(*hoeren()->icerik());
        for (int i = 0; i < sorular.size(); ++i) {
            const SecmeliSoru &s = sorular.at(i);
            int secim = -1;
            for (int j = 0; j < s.degerler.size() && secim < 0; ++j)
                if ((s.degerler.at(j) == s.dogruDeger) == dogru)
                    secim = j;
            ASSERT_GE(secim, 0) << s.frage.toStdString();
            QQuickItem *kart = item(u"quizSecenek_%1"_s.arg(secim));
            ASSERT_NE(kart, nullptr);
            run->click(kart);
            ASSERT_TRUE(waitUntil([&] { return item(u"quizDevam"_s)->isVisible(); }));
            if (i == 0 && dogru)
                shotInEveryLook(u"hoeren_quiz"_s);
            run->click(item(u"quizDevam"_s));
        }
        ASSERT_NE(run->waitForItem(u"quizSkor"_s), nullptr);
    }
};

} // namespace

TEST_F(HoerenEkranlari, MeaningsComeIntoAnOpenTextWhenTheDictionaryLoadEnds)
{
    // A load that ends while the player is open shows its meanings in the text tab at once.
    DictionaryProvider *sozluk = run->state().get<DictionaryProvider>();
    run->openOn(u"/hoeren_calisma"_s);
    ilkIcerigiAc();
    ASSERT_FALSE(sozluk->isLoaded()) << "no screen of this test loads the dictionary";
    run->click(item(u"segment_1"_s));
    ASSERT_TRUE(waitUntil([&] { return item(u"hoerenMetinSekmesi"_s)->isVisible(); }));
    EXPECT_EQ(gorunurOgeSayisi(page(), u"anlamliKelime"_s), 0) << "no meanings without a dictionary";

    await(sozluk->loadDictionary(u"tr"_s));
    EXPECT_TRUE(waitUntil([&] { return gorunurOgeSayisi(page(), u"anlamliKelime"_s) > 0; }))
        << "the text was built again with the loaded dictionary";
}

TEST_F(HoerenEkranlari, AMemberListensWithSubtitlesAndAnswersTheQuizFromHome)
{
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->click(run->waitForItem(u"kategoriKarti_horen"_s));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    ASSERT_NE(run->waitForItem(u"kategoriKarti_0"_s, 10000), nullptr);
    shotInEveryLook(u"hoeren_kutuphane"_s);
    setLook(u"tr"_s, false);

    ilkIcerigiAc();
    const HoerenIcerik icerik = *hoeren()->icerik();
    ASSERT_GE(icerik.altyazi.size(), 2);
    EXPECT_EQ(text(u"hoerenSureEtiketi"_s), hoeren_oynatici::saatEtiketi(icerik.duration, icerik.duration));
    EXPECT_TRUE(item(u"hoerenQuizBasla"_s)->isEnabled());

    // Play until the second cue is under the playhead; the list marks it.
    run->click(item(u"hoerenOynat"_s));
    ASSERT_TRUE(waitUntil([&] { return oynatici()->konum() > icerik.altyazi.at(1).s + 0.3; }, 15000));
    run->click(item(u"hoerenOynat"_s));
    ASSERT_FALSE(oynatici()->caliyor());
    // The pause takes effect on the player's side, and the player may still report a last position
    // after it (on a loaded machine well after the pause): the position is read once it has stayed
    // put for a second.
    ASSERT_TRUE(waitUntil([&] { return oynatici()->oynatici()->state() == AudioPlayer::State::Paused; }));
    ASSERT_TRUE(konumDurdu());
    const int aktif = oynatici()->aktifIndex();
    ASSERT_GE(aktif, 1);
    EXPECT_LE(icerik.altyazi.at(aktif).s, oynatici()->konum());
    QQuickItem *aktifSatir = item(u"hoerenAktifCue"_s);
    ASSERT_NE(aktifSatir, nullptr);
    EXPECT_EQ(aktifSatir->property("index").toInt(), aktif) << "the list marks the cue under the playhead";
    shotInEveryLook(u"hoeren_oynatici_altyazi"_s);
    setLook(u"tr"_s, false);

    // One cue at a time: the active cue alone; "→" moves to the next, a tap on the text to its start.
    run->click(item(u"hoerenAltyaziModu"_s));
    ASSERT_TRUE(waitUntil([&] { return text(u"hoerenTekCueMetni"_s) == icerik.altyazi.at(aktif).text; }))
        << text(u"hoerenTekCueMetni"_s).toStdString() << " / " << icerik.altyazi.at(aktif).text.toStdString();
    shotInEveryLook(u"hoeren_oynatici_tek_cue"_s);
    setLook(u"tr"_s, false);
    if (aktif + 1 < icerik.altyazi.size()) {
        run->click(item(u"hoerenCueSonraki"_s));
        EXPECT_TRUE(waitUntil([&] { return text(u"hoerenTekCueMetni"_s) == icerik.altyazi.at(aktif + 1).text; }));
        EXPECT_DOUBLE_EQ(oynatici()->konum(), icerik.altyazi.at(aktif).e);
    }
    run->click(item(u"hoerenCueOnceki"_s));
    EXPECT_TRUE(waitUntil([&] { return text(u"hoerenTekCueMetni"_s) == icerik.altyazi.at(aktif).text; }));
    EXPECT_TRUE(hoeren()->altyaziListeModu() == false);
    run->click(item(u"hoerenAltyaziModu"_s));
    EXPECT_TRUE(hoeren()->altyaziListeModu());

    // The translation tab asks once in the content language (Turkish here).
    run->click(item(u"segment_2"_s));
    EXPECT_NE(run->waitForItem(u"hoerenCeviriParagrafi"_s, 10000), nullptr);
    run->click(item(u"segment_0"_s));

    // The quiz, all right: the score is saved.
    quizCoz(true);
    shotInEveryLook(u"hoeren_quiz_sonuc"_s);
    setLook(u"tr"_s, false);
    const int n = int(icerik.quizLueckentext.size() + icerik.quizRf.size() + icerik.quizMc.size());
    const QString kosul = u"user_id = '%1' and baslik_id = %2"_s.arg(uid()).arg(icerik.baslikId);
    EXPECT_TRUE(waitUntil(
        [&] {
            return backend_test::adminValue(u"select coalesce((select quiz_en_iyi || '/' || quiz_toplam from "
                                            "user_hoeren_ilerleme where "_s + kosul + u"), 'yok')"_s)
                == u"%1/%1"_s.arg(n);
        },
        8000));
    EXPECT_TRUE(item(u"quizYanlis"_s) == nullptr || !item(u"quizYanlis"_s)->isVisible());

    // Back to the player, then to the library.
    run->click(item(u"quizMetneDon"_s));
    ASSERT_TRUE(run->waitForPage(u"hoerenOynaticiScreen"_s));
    run->state().navigator()->popUntil(u"/hoeren_calisma"_s);
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
}

// A library opened while its library is already held (a second visit, a path step, the daily
// tour) lays its category cards out as on the first visit: each card has its height, no two
// overlap, and a click opens the category's list.
TEST_F(HoerenEkranlari, EveryLibraryReopensWithItsGridIntact)
{
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    for (const QString &route : {u"/hoeren_calisma"_s, u"/lesen_calisma"_s}) {
        const bool dinleme = route == u"/hoeren_calisma"_s;
        LernpfadHoerenArgs hoerenAdim;
        hoerenAdim.adimId = u"adim-yok"_s;
        hoerenAdim.blok = u"A1"_s;
        LernpfadLesenArgs lesenAdim;
        lesenAdim.adimId = u"adim-yok"_s;
        lesenAdim.blok = u"A1"_s;
        const QList<std::pair<const char *, QVariant>> ziyaretler{
            {"first visit", {}},
            {"second visit", {}},
            {"path step", dinleme ? QVariant::fromValue(hoerenAdim) : QVariant::fromValue(lesenAdim)},
            {"daily tour", QVariant::fromValue(GunlukCalismaArgs{20, 0})},
            {"fourth visit", {}},
        };
        for (const auto &[ne, arguman] : ziyaretler) {
            SCOPED_TRACE(route.toStdString() + " " + ne);
            run->state().navigator()->pushNamed(route, arguman);
            ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
            QQuickItem *ilk = run->waitForItem(u"kategoriKarti_0"_s, 10000);
            QQuickItem *ikinci = run->waitForItem(u"kategoriKarti_1"_s, 10000);
            ASSERT_NE(ilk, nullptr);
            ASSERT_NE(ikinci, nullptr);
            ASSERT_TRUE(waitUntil([&] { return ilk->height() > 40 && ikinci->height() > 40; }, 3000))
                << ilk->height() << " / " << ikinci->height();
            const QRectF a = ilk->mapRectToScene(ilk->boundingRect());
            const QRectF b = ikinci->mapRectToScene(ikinci->boundingRect());
            EXPECT_FALSE(a.intersects(b)) << "the cards do not overlap";
            EXPECT_NEAR(a.width() / a.height(), 1.15, 0.05);
            run->click(ikinci);
            ASSERT_TRUE(run->waitForPage(u"calismaListeScreen"_s)) << "the category's list opens";
            run->state().navigator()->pop();
            ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
            run->state().navigator()->pop();
            ASSERT_TRUE(run->waitForPage(u"homepage"_s));
        }
    }
}

// The play button's tooltip says what a press does now, also while the pointer stays on it; the
// speed marks under the slider run the way the slider does, in Turkish and in Arabic.
TEST_F(HoerenEkranlari, ThePlayTipFollowsThePlayerAndTheSpeedMarksFollowTheSlider)
{
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->state().navigator()->pushNamed(u"/hoeren_calisma"_s);
    ilkIcerigiAc();
    const AppLocalizations &t = ui_test::texts(*run);
    const auto ipucu = [&] { return run->visibleToolTip(); };
    QQuickItem *oynat = item(u"hoerenOynat"_s);
    oynat->setProperty("hoverEnabled", true); // the offscreen platform asks for no hover effects
    const QPoint orta = oynat->mapToScene(QPointF(oynat->width() / 2, oynat->height() / 2)).toPoint();
    QTest::mouseMove(run->window(), orta);
    ASSERT_TRUE(waitUntil([&] { return ipucu() == t.hoerenOynat(); }, 3000)) << ipucu().toStdString();
    QTest::mouseClick(run->window(), Qt::LeftButton, Qt::NoModifier, orta);
    ASSERT_TRUE(waitUntil([&] { return oynatici()->caliyor(); }));
    EXPECT_TRUE(waitUntil([&] { return ipucu() == t.hoerenDuraklat(); }, 3000)) << ipucu().toStdString();
    QTest::mouseClick(run->window(), Qt::LeftButton, Qt::NoModifier, orta);
    ASSERT_TRUE(waitUntil([&] { return !oynatici()->caliyor(); }));
    EXPECT_TRUE(waitUntil([&] { return ipucu() == t.hoerenOynat(); }, 3000)) << ipucu().toStdString();

    for (const QString &dil : {u"tr"_s, u"ar"_s}) {
        SCOPED_TRACE(dil.toStdString());
        setLook(dil, false);
        run->click(item(u"hoerenAyarlarAc"_s));
        QQuickItem *kaydirici = run->waitForItem(u"hoerenAyarHizSlider"_s);
        ASSERT_NE(kaydirici, nullptr);
        QTest::qWait(300);
        const bool ayna = kaydirici->property("mirrored").toBool();
        EXPECT_EQ(ayna, dil == u"ar"_s);
        const qreal enAz = item(u"hoerenHizEnAz"_s)->mapToScene(QPointF(0, 0)).x();
        const qreal enCok = item(u"hoerenHizEnCok"_s)->mapToScene(QPointF(0, 0)).x();
        // The slider's start (0.5) is on the left, or on the right when it is mirrored; its mark too.
        EXPECT_EQ(enAz < enCok, !ayna) << enAz << " / " << enCok;
        if (dil == u"ar"_s)
            EXPECT_TRUE(run->screenshot(ui_test::shotPath(u"hoeren_ayar_ar"_s)));
        closeTopPopup();
    }
    setLook(u"tr"_s, false);
}

TEST_F(HoerenEkranlari, APerfectQuizCompletesTheLearningPathStep)
{
    LernpfadProvider *lernpfad = run->state().get<LernpfadProvider>();
    await(lernpfad->yukle());
    const QString adimId = backend_test::adminValue(
        u"select id from lernpfad_adim where adim_tipi = 'horen' and parametre->>'motor' = 'kutuphane'"_s);
    ASSERT_FALSE(adimId.isEmpty()) << "the path has a listening-library step";
    LernpfadHoerenArgs args;
    args.adimId = adimId;
    args.blok = u"A1"_s;
    args.seviyeKilit = true;
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->state().navigator()->pushNamed(u"/hoeren_calisma"_s, QVariant::fromValue(args));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    ASSERT_TRUE(waitUntil([&] { return item(u"kutuphaneLpfBandi"_s)->isVisible(); }));
    QSignalSpy snack(run->state().messenger(), &Messenger::shown);

    ilkIcerigiAc();
    EXPECT_EQ(hoeren()->seciliSeviye(), u"A1"_s) << "the list opens at the step's level";
    quizCoz(true);
    const QString durum = u"select coalesce((select durum || ':' || sayac from user_lernpfad_ilerleme where "
                          "user_id = '%1' and adim_id = '%2'), 'yok')"_s.arg(uid(), adimId);
    EXPECT_TRUE(waitUntil([&] { return backend_test::adminValue(durum) == u"tamam:100"_s; }, 8000));
    EXPECT_TRUE(waitUntil([&] {
        for (const QList<QVariant> &s : snack)
            if (s.at(0).toString() == ui_test::texts(*run).lpHoerenDoneToast())
                return true;
        return false;
    }));

    // Leaving the library ends the session.
    run->click(item(u"quizKutuphaneyeDon"_s));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    EXPECT_TRUE(waitUntil([&] { return !hoeren()->lpfOturumAktif(); }));
}

TEST_F(HoerenEkranlari, ADailyPracticeTargetSavesTheScoreAndTheQuizGoesOn)
{
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->state().navigator()->pushNamed(u"/hoeren_calisma"_s, QVariant::fromValue(GunlukCalismaArgs{2, 1}));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    ASSERT_TRUE(waitUntil([&] { return item(u"kutuphaneGcGostergesi"_s)->isVisible(); }));
    ilkIcerigiAc();
    const HoerenIcerik icerik = *hoeren()->icerik();

    run->click(item(u"hoerenQuizBasla"_s));
    ASSERT_TRUE(run->waitForPage(u"hoerenQuizScreen"_s));
    const QList<SecmeliSoru> sorular = hoerenQuizSorulari(icerik);
    ASSERT_GE(sorular.size(), 2);
    const int dogruKart = int(sorular.first().degerler.indexOf(sorular.first().dogruDeger));
    ASSERT_GE(dogruKart, 0);
    run->click(item(u"quizSecenek_%1"_s.arg(dogruKart)));
    // One answer after one done before: the target of 2 is reached; the score so far is saved.
    EXPECT_TRUE(waitUntil([&] { return !hoeren()->hariciOturumAktif(); }));
    const QString kosul = u"user_id = '%1' and baslik_id = %2"_s.arg(uid()).arg(icerik.baslikId);
    EXPECT_TRUE(waitUntil(
        [&] { return backend_test::adminValue(u"select count(*) from user_hoeren_quiz where "_s + kosul) == u"1"_s; },
        8000));
    EXPECT_EQ(backend_test::adminValue(u"select puan || '/' || toplam from user_hoeren_quiz where "_s + kosul),
              u"1/%1"_s.arg(sorular.size()));
    EXPECT_TRUE(item(u"quizDevam"_s)->isVisible()) << "the quiz goes on";
    EXPECT_EQ(run->currentPage()->objectName(), u"hoerenQuizScreen"_s);
}

// Moved onto the play button and clicked at once, before the tip's delay is out: the tip that
// then opens says what the next click does (pause while playing, play while paused), not what
// the button said when the pointer arrived.
TEST_F(HoerenEkranlari, ATipAfterAClickAtOnceSaysWhatTheNextClickDoes)
{
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->state().navigator()->pushNamed(u"/hoeren_calisma"_s);
    ilkIcerigiAc();
    const AppLocalizations &t = ui_test::texts(*run);
    QQuickItem *oynat = item(u"hoerenOynat"_s);
    oynat->setProperty("hoverEnabled", true); // the offscreen platform asks for no hover effects
    const QPoint orta = oynat->mapToScene(QPointF(oynat->width() / 2, oynat->height() / 2)).toPoint();
    const struct
    {
        bool caliyor;
        QString ipucu;
    } adimlar[] = {{true, t.hoerenDuraklat()}, {false, t.hoerenOynat()}};
    for (const auto &adim : adimlar) {
        SCOPED_TRACE(adim.ipucu.toStdString());
        // Away, then onto the button and a click in the same moment.
        QTest::mouseMove(run->window(), QPoint(2, run->window()->height() - 2));
        ASSERT_TRUE(waitUntil([&] { return run->visibleToolTip().isEmpty(); }, 3000));
        QTest::mouseMove(run->window(), orta);
        QTest::mouseClick(run->window(), Qt::LeftButton, Qt::NoModifier, orta);
        ASSERT_TRUE(waitUntil([&] { return oynatici()->caliyor() == adim.caliyor; }));
        EXPECT_TRUE(waitUntil([&] { return !run->visibleToolTip().isEmpty(); }, 3000));
        EXPECT_EQ(run->visibleToolTip(), adim.ipucu);
    }
}

// The continue card opens the last content wherever it is clicked (its title, not only its play
// icon); the category tiles of a library at 1100 px stand in the middle of the page.
TEST_F(HoerenEkranlari, TheContinueCardOpensWhereverItIsClickedAndTheTilesStandInTheMiddle)
{
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->state().navigator()->pushNamed(u"/hoeren_calisma"_s);
    ilkIcerigiAc();
    run->state().navigator()->pushNamedAndRemoveUntil(u"/hoeren_calisma"_s);
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    QQuickItem *sonBaslik = run->waitForItem(u"kutuphaneSonBaslik"_s, 10000);
    ASSERT_NE(sonBaslik, nullptr);
    QTest::qWait(300);
    run->click(sonBaslik);
    EXPECT_TRUE(run->waitForPage(u"hoerenOynaticiScreen"_s));

    ASSERT_EQ(run->window()->width(), 1100);
    for (const QString &dil : {u"tr"_s, u"ar"_s}) {
        SCOPED_TRACE(dil.toStdString());
        setLook(dil, false);
        for (const QString &rota : {u"/hoeren_calisma"_s, u"/lesen_calisma"_s}) {
            SCOPED_TRACE(rota.toStdString());
            run->state().navigator()->pushNamedAndRemoveUntil(rota);
            ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
            ASSERT_NE(run->waitForItem(u"kategoriKarti_0"_s, 10000), nullptr);
            QTest::qWait(300);
            QRectF kutular;
            for (int i = 0; QQuickItem *kart = run->item(u"kategoriKarti_%1"_s.arg(i)); ++i)
                kutular = kutular.united(ui_test::sceneRect(kart));
            const QRectF sayfa = ui_test::sceneRect(page());
            EXPECT_NEAR(kutular.left() - sayfa.left(), sayfa.right() - kutular.right(), 1.0);
            if (dil == u"ar"_s)
                run->screenshot(ui_test::shotPath(u"kutuphane_izgara_ar"_s + rota.mid(1)));
        }
    }
    setLook(u"tr"_s, false);
}
