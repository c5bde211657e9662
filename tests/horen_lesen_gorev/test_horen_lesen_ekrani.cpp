// The listen-or-read task and the statistics screens in the application's window on the local
// backend. The step router opens the task for a seeded step of the learning path; a perfect set is
// announced, closes the screen and the refreshed path shows the step done; a partial set shows the
// result in orange with a retry. The statistics open from the reading library's app bar and show
// the learner's seeded days. Screenshots of the listening and reading task and of both statistics
// screens in Turkish and Arabic, light and dark.

#include "backend_test_support.h"
#include "view_page_fixture.h"

#include "app/navigator.h"
#include "core/services/messenger.h"
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "features/lernpfad/presentation/lernpfad_adim_acici.h"
#include "platform/audio/audio_player.h"

#include <QDate>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

class HorenLesenEkrani : public ui_test::ViewPageFixture
{
protected:
    static void SetUpTestSuite() { audio_backend::initialize(u"null"_s); }

    QString uid() { return run->client().auth()->currentUser()->id; }

    /** The seeded listen-or-read step of type \a tip placed first, from the loaded path. */
    std::optional<LernpfadAdim> gorevAdimi(LernpfadProvider *lernpfad, const QString &tip)
    {
        // The path is open to administrators for now.
        backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(uid()));
        waitUntil([&] {
            if (lernpfad->adimlar().isEmpty())
                await(lernpfad->yukle());
            return !lernpfad->adimlar().isEmpty();
        }, 8000);
        for (const LernpfadAdim &a : lernpfad->adimlar())
            if (a.adimTipi == tip && a.kategoriSira())
                return a;
        return std::nullopt;
    }

    /** Clicks the tile of every question: the right one, or a wrong one for the questions in \a yanlislar. */
    void cevapla(const QSet<int> &yanlislar = {})
    {
        for (int i = 0;; ++i) {
            QQuickItem *kart = run->item(u"horenLesenSoru_%1"_s.arg(i));
            if (!kart)
                return;
            for (int j = 0;; ++j) {
                QQuickItem *kutu = run->item(u"horenLesenSecenek_%1_%2"_s.arg(i).arg(j));
                ASSERT_NE(kutu, nullptr) << "question " << i << " has a tile to choose";
                const bool dogru = kutu->property("dogruMu").toBool();
                if (dogru != yanlislar.contains(i)) {
                    gorunurYap(kutu);
                    run->click(kutu);
                    break;
                }
            }
        }
    }

    /** Scrolls the task's list so that \a oge is inside the window, where a mouse click reaches it. */
    void gorunurYap(QQuickItem *oge)
    {
        QQuickItem *liste = item(u"horenLesenListe"_s);
        if (!liste)
            return;
        const double y = oge->mapToItem(liste, QPointF(0, 0)).y();
        if (y < 0 || y + oge->height() > liste->height()) {
            liste->setProperty("contentY", liste->property("contentY").toDouble() + y - 16);
            QTest::qWait(50);
        }
    }

    /** Scrolls the list named \a ad to its end. */
    void sonunaKaydir(const QString &ad)
    {
        QQuickItem *liste = item(ad);
        ASSERT_NE(liste, nullptr);
        QTest::qWait(100);
        liste->setProperty("contentY", std::max(0.0, liste->property("contentHeight").toDouble() - liste->height()));
        QTest::qWait(100);
    }

    QString ilerleme(const QString &adimId)
    {
        return backend_test::adminValue(u"select coalesce((select durum || ':' || sayac from user_lernpfad_ilerleme "
                                         "where user_id = '%1' and adim_id = '%2'), 'yok')"_s.arg(uid(), adimId));
    }
};

} // namespace

TEST_F(HorenLesenEkrani, TheStepRouterOpensTheListeningTaskAndAPerfectSetCompletesTheStep)
{
    LernpfadProvider *lernpfad = run->state().get<LernpfadProvider>();
    const std::optional<LernpfadAdim> adim = gorevAdimi(lernpfad, u"horen"_s);
    ASSERT_TRUE(adim.has_value()) << "the seeded path has a listening task";
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    lernpfadAdimAcBaslat(&run->state(), run->currentPage(), *adim, lernpfad);
    ASSERT_TRUE(run->waitForPage(u"horenLesenScreen"_s));
    ASSERT_NE(run->waitForItem(u"horenLesenSoru_0"_s, 10000), nullptr);
    EXPECT_EQ(text(u"dersBaslik"_s), u"Hören"_s);
    EXPECT_FALSE(text(u"horenLesenBaslik"_s).isEmpty());
    ASSERT_NE(run->waitForItem(u"horenLesenOynat"_s, 5000), nullptr) << "the task's audio loaded";
    run->click(item(u"horenLesenTranskriptAc"_s));
    ASSERT_NE(run->waitForItem(u"horenLesenTranskript"_s), nullptr);
    shotInEveryLook(u"horen_lesen_dinleme"_s);
    setLook(u"tr"_s, false);

    // One wrong: the result in orange with the retry, the step stays open.
    cevapla({0});
    ASSERT_NE(run->waitForItem(u"horenLesenSonuc"_s), nullptr);
    ASSERT_NE(run->waitForItem(u"horenLesenTekrar"_s), nullptr);
    EXPECT_TRUE(waitUntil([&] { return ilerleme(adim->id).startsWith(u"acik:"_s); }, 8000));
    sonunaKaydir(u"horenLesenListe"_s);
    shotInEveryLook(u"horen_lesen_sonuc"_s);
    setLook(u"tr"_s, false);

    // The retry clears the answers; all right: announced, closed, the path shows the step done.
    QSignalSpy snack(run->state().messenger(), &Messenger::shown);
    run->click(item(u"horenLesenTekrar"_s));
    ASSERT_TRUE(waitUntil([&] { QQuickItem *s = run->item(u"horenLesenSonuc"_s); return !s || !s->isVisible(); }));
    cevapla();
    ASSERT_TRUE(run->waitForPage(u"homepage"_s, 10000));
    EXPECT_TRUE(waitUntil([&] {
        for (const QList<QVariant> &s : snack)
            if (s.at(0).toString() == ui_test::texts(*run).hlDone())
                return true;
        return false;
    }));
    EXPECT_TRUE(ilerleme(adim->id).startsWith(u"tamam:"_s));
    EXPECT_TRUE(waitUntil([&] { return lernpfad->ilerlemeOf(*adim).tamam(); }, 8000)) << "the path was refreshed";
}

TEST_F(HorenLesenEkrani, TheReadingTaskShowsItsText)
{
    LernpfadProvider *lernpfad = run->state().get<LernpfadProvider>();
    const std::optional<LernpfadAdim> adim = gorevAdimi(lernpfad, u"lesen"_s);
    ASSERT_TRUE(adim.has_value()) << "the seeded path has a reading task";
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    lernpfadAdimAcBaslat(&run->state(), run->currentPage(), *adim, lernpfad);
    ASSERT_TRUE(run->waitForPage(u"horenLesenScreen"_s));
    ASSERT_NE(run->waitForItem(u"horenLesenSoru_0"_s, 10000), nullptr);
    EXPECT_EQ(text(u"dersBaslik"_s), u"Lesen"_s);
    EXPECT_FALSE(text(u"horenLesenMetin"_s).isEmpty());
    EXPECT_EQ(run->item(u"horenLesenOynat"_s) ? run->item(u"horenLesenOynat"_s)->isVisible() : false, false);
    shotInEveryLook(u"horen_lesen_okuma"_s);
}

TEST_F(HorenLesenEkrani, TheStatisticsOpenFromTheLibraryAndShowTheSeededDays)
{
    backend_test::adminExec(
        u"insert into user_lesen_ilerleme (user_id, baslik_id, ilk_okuma) values "
        "('%1', 1, now() - interval '1 day'), ('%1', 3, now() - interval '3 days'), ('%1', 8, now() - interval '3 days');"
        "insert into user_lesen_quiz (user_id, baslik_id, puan, toplam, zaman) values "
        "('%1', 1, 2, 4, now() - interval '1 day'), ('%1', 3, 4, 4, now());"
        "insert into user_hoeren_ilerleme (user_id, baslik_id, en_uzun_saniye, tamamlandi, tamamlanma) values "
        "('%1', 1, 150, true, now() - interval '4 days');"
        "insert into user_hoeren_quiz (user_id, baslik_id, puan, toplam, zaman) values "
        "('%1', 1, 3, 4, now() - interval '4 days')"_s.arg(uid()));

    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->click(run->waitForItem(u"kategoriKarti_lesen"_s));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    QQuickItem *aksiyon = run->waitForItem(u"kutuphaneIstatistik"_s, 8000);
    ASSERT_NE(aksiyon, nullptr) << "a member sees the statistics action";
    run->click(aksiyon);
    ASSERT_TRUE(run->waitForPage(u"calismaIstatistikScreen"_s));
    ASSERT_NE(run->waitForItem(u"istatistikOzetKarti"_s, 10000), nullptr);
    EXPECT_EQ(text(u"istatistikOzetMetni"_s).section(u" / "_s, 0, 0), u"3"_s);
    EXPECT_EQ(text(u"dersBaslik"_s), ui_test::texts(*run).lesenIstatistikTitle());
    const QDate bugun = QDate::fromString(backend_test::adminValue(u"select current_date::text"_s), Qt::ISODate);
    const QStringList etiketler{u"Pt"_s, u"Sa"_s, u"Ça"_s, u"Pe"_s, u"Cu"_s, u"Ct"_s, u"Pz"_s};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(text(u"grafikGun_%1"_s.arg(i)), etiketler.at(bugun.addDays(i - 6).dayOfWeek() - 1)) << i;
    sonunaKaydir(u"istatistikListe"_s);
    shotInEveryLook(u"lesen_istatistik"_s);
    setLook(u"tr"_s, false);

    run->state().navigator()->pushPage(u"CalismaIstatistikScreen.qml"_s, QVariantMap{{u"tur"_s, u"hoeren"_s}});
    ASSERT_TRUE(waitUntil([&] {
        return run->state().get<HoerenCalismaProvider>()->istatistik().has_value()
               && !run->state().get<HoerenCalismaProvider>()->istatistikYukleniyor();
    }, 10000));
    ASSERT_TRUE(waitUntil([&] { return text(u"dersBaslik"_s) == ui_test::texts(*run).hoerenIstatistikTitle(); }));
    EXPECT_EQ(text(u"istatistikFigur_2"_s), ui_test::texts(*run).hoerenSureDk(3)) << "150 seconds";
    sonunaKaydir(u"istatistikListe"_s);
    shotInEveryLook(u"hoeren_istatistik"_s);
}

TEST(HorenLesenEkraniMisafir, AGuestSeesNoStatisticsAction)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        ui_test::AppRun run(profile.path());
        ui_test::signInAsGuest(run);
        run.openOn(u"/lesen_calisma"_s);
        ASSERT_TRUE(run.waitForPage(u"calismaKutuphaneScreen"_s));
        ASSERT_NE(run.waitForItem(u"kategoriKarti_0"_s, 10000), nullptr);
        QQuickItem *aksiyon = run.item(u"kutuphaneIstatistik"_s);
        EXPECT_TRUE(!aksiyon || !aksiyon->isVisible());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}
