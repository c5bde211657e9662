// The learning-path screen in the application's window on the local backend: an administrator
// sees the seeded path and F5 reloads it; a member gets the page that says why it is closed and
// a way back; a load that fails shows the error with a retry. Screenshots of each.

#include "backend_test_support.h"
#include "view_page_fixture.h"

#include "app/navigator.h"
#include "features/entitlement/entitlement_provider.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "platform/backend/backend_client.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class LernpfadEkrani : public ui_test::ViewPageFixture
{
protected:
    void yoneticiYap()
    {
        backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(
            run->client().auth()->currentUser()->id));
        rolYukle();
    }
    void rolYukle() { testing_support::await(run->state().entitlementProvider()->load()); }

    void ac()
    {
        run->openOn(u"/lernpfad"_s);
        ASSERT_TRUE(run->waitForPage(u"lernpfadScreen"_s));
    }

    bool gorunur(const QString &name)
    {
        QQuickItem *found = run->item(name);
        return found && found->isVisible();
    }
};

TEST_F(LernpfadEkrani, AdministratorSeesThePathAndF5ReloadsIt)
{
    yoneticiYap();
    ac();
    ASSERT_NE(item(u"lpfBlokSekmesi_A1"_s), nullptr);
    ASSERT_NE(item(u"lpDevamKarti"_s), nullptr);
    EXPECT_EQ(text(u"lernpfadYuzde"_s), ui_test::texts(*run).percentValue(0));
    // Step titles are in the interface language (Turkish here), not the German of the path.
    const QString ilkAdim = text(u"lpDevamBaslik"_s);
    EXPECT_EQ(ilkAdim, u"Kelime bulma: Yiyecek ve İçecek"_s);
    EXPECT_EQ(textBelow(item(u"lernpfadSekme_A1"_s), u"lernpfadSekmeEtiketi"_s), u"A1 · %0"_s);
    // Each language writes the block's percentage its own way.
    for (const auto &[dil, etiket] : {std::pair{u"en"_s, u"A1 · 0%"_s}, std::pair{u"ru"_s, u"A1 · 0%"_s},
                                      std::pair{u"de"_s, u"A1 · 0 %"_s}}) {
        setLook(dil, false);
        EXPECT_TRUE(testing_support::waitUntil([&] {
            return textBelow(item(u"lernpfadSekme_A1"_s), u"lernpfadSekmeEtiketi"_s) == etiket;
        })) << dil.toStdString() << ": " << textBelow(item(u"lernpfadSekme_A1"_s), u"lernpfadSekmeEtiketi"_s).toStdString();
    }
    setLook(u"tr"_s, false);

    // The first step is done elsewhere; F5 brings the screen up to date.
    backend_test::adminExec(u"insert into user_lernpfad_ilerleme (user_id, adim_id, durum, sayac) "
                            "select '%1', id, 'tamam', 0 from lernpfad_adim a "
                            "where a.pfad_id = (select id from lernpfad where kaynak = 'sistem') and a.sira = 1"_s
                                .arg(run->client().auth()->currentUser()->id));
    QTest::qWait(100);
    EXPECT_EQ(text(u"lpDevamBaslik"_s), ilkAdim) << "nothing reloads by itself";
    QTest::keyClick(run->window(), Qt::Key_F5);
    EXPECT_TRUE(testing_support::waitUntil([&] { return text(u"lpDevamBaslik"_s) != ilkAdim; }));
    EXPECT_EQ(text(u"lpDevamBaslik"_s), u"Cümlede yiyecek ve içecek"_s);
    EXPECT_NE(text(u"lernpfadYuzde"_s), ui_test::texts(*run).percentValue(0));

    shotInEveryLook(u"lernpfad_yonetici"_s);
}

TEST_F(LernpfadEkrani, AnAdministratorOpensThePathFromTheLearnCategory)
{
    yoneticiYap();
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->click(run->waitForItem(u"kategoriKarti_ogren"_s));
    ASSERT_TRUE(run->waitForPage(u"kategoriSayfasi"_s));
    run->click(run->waitForItem(u"modulKarti_/lernpfad"_s));
    ASSERT_TRUE(run->waitForPage(u"lernpfadScreen"_s));
    ASSERT_NE(run->waitForItem(u"lpDevamKarti"_s), nullptr);
}

TEST_F(LernpfadEkrani, AMemberSeesNoPathCard)
{
    rolYukle();
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->click(run->waitForItem(u"kategoriKarti_ogren"_s));
    ASSERT_TRUE(run->waitForPage(u"kategoriSayfasi"_s));
    ASSERT_NE(run->waitForItem(u"modulKarti_/sozluk"_s), nullptr);
    EXPECT_EQ(run->item(u"modulKarti_/lernpfad"_s), nullptr);
}

TEST_F(LernpfadEkrani, MemberGetsThePageThatSaysWhyAndAWayBack)
{
    rolYukle();
    ac();
    ASSERT_NE(item(u"lernpfadKapaliMetin"_s), nullptr);
    EXPECT_EQ(text(u"lernpfadKapaliMetin"_s), ui_test::texts(*run).lpClosedBody());
    EXPECT_EQ(text(u"lernpfadBaslik"_s), ui_test::texts(*run).lpTitle());
    EXPECT_EQ(run->item(u"lpfBlokSekmesi_A1"_s), nullptr);
    EXPECT_FALSE(run->state().isCreated<LernpfadProvider>()) << "a member's page loads no path";
    shotInEveryLook(u"lernpfad_uye"_s);

    // Opened as the only page, the way back leads home.
    run->click(item(u"lernpfadKapaliGeri"_s));
    EXPECT_TRUE(run->waitForPage(u"homepage"_s));
}

TEST_F(LernpfadEkrani, FailingLoadShowsTheErrorWithARetry)
{
    // The path is read through a backend that cannot be reached.
    BackendOptions options;
    options.url = u"postgresql:///nowhere?host=/nonexistent-socket-dir"_s;
    options.anonKey = u"local"_s;
    auto erisilemez = std::make_shared<std::unique_ptr<BackendClient>>(std::make_unique<BackendClient>(options));
    run->state().registerHolder<LernpfadProvider>(
        [erisilemez](AppState &) { return new LernpfadProvider(nullptr, erisilemez->get()); });
    yoneticiYap();
    ac();
    ASSERT_NE(item(u"lernpfadTekrarDene"_s), nullptr);
    EXPECT_EQ(text(u"lernpfadMesaj"_s), ui_test::texts(*run).lpLoadError());
    EXPECT_FALSE(gorunur(u"lernpfadYukleniyor"_s));
    shotInEveryLook(u"lernpfad_hata"_s);

    LernpfadProvider *provider = run->state().get<LernpfadProvider>();
    QSignalSpy yeniden(provider, &LernpfadProvider::changed);
    run->click(item(u"lernpfadTekrarDene"_s));
    EXPECT_TRUE(testing_support::waitUntil([&] { return yeniden.count() >= 2; })) << "the retry loads again";
    EXPECT_TRUE(testing_support::waitUntil([&] { return gorunur(u"lernpfadTekrarDene"_s); }));
    EXPECT_FALSE(gorunur(u"lernpfadYukleniyor"_s));
}

} // namespace

TEST_F(LernpfadEkrani, BlockTabsAreInSightWhenThePathOpensMirrored)
{
    // Opened in Arabic from the start (not switched over afterwards), the tabs stand at the
    // window's right edge, inside it.
    yoneticiYap();
    setLook(u"ar"_s, false);
    ac();
    QQuickItem *sekme = run->waitForItem(u"lernpfadSekme_A1"_s);
    ASSERT_NE(sekme, nullptr);
    const qreal genislik = run->window()->width();
    const auto yer = [&] { return sekme->mapRectToScene(QRectF(0, 0, sekme->width(), sekme->height())); };
    EXPECT_TRUE(testing_support::waitUntil([&] { return sekme->width() > 0 && yer().left() >= 0 && yer().right() <= genislik; }))
        << "the tab stands at " << yer().left() << ".." << yer().right();
    EXPECT_GT(yer().left(), genislik / 2) << "the first tab of a mirrored bar is on the right";
    EXPECT_TRUE(sekme->property("checked").toBool());
    EXPECT_EQ(text(u"lpDevamBaslik"_s), u"إيجاد الكلمات: الطعام والشراب"_s) << "the step's Arabic title";
    // A click on the next block's tab shows that block.
    QQuickItem *ikinci = run->waitForItem(u"lernpfadSekme_A2"_s);
    ASSERT_NE(ikinci, nullptr);
    run->click(ikinci);
    EXPECT_TRUE(testing_support::waitUntil([&] { return ikinci->property("checked").toBool(); }));
    EXPECT_FALSE(sekme->property("checked").toBool());
}

// A second visit opens as the first did: at the top of the block, its "today" card (the next step
// to continue with) in sight, not scrolled past it.
TEST_F(LernpfadEkrani, ASecondVisitOpensWithTheTodayCardInSight)
{
    yoneticiYap();
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    Navigator *nav = run->state().navigator();
    qreal ilkKaydirma = -1;
    for (int ziyaret = 0; ziyaret < 2; ++ziyaret) {
        SCOPED_TRACE(ziyaret);
        nav->pushNamed(u"/lernpfad"_s);
        ASSERT_TRUE(run->waitForPage(u"lernpfadScreen"_s));
        QQuickItem *kart = item(u"lpDevamKarti"_s);
        ASSERT_NE(kart, nullptr);
        QTest::qWait(1200); // the slide and the one scroll to the active step are over
        QQuickItem *sekme = run->item(u"lpfBlokSekmesi_A1"_s);
        ASSERT_NE(sekme, nullptr);
        const QRectF gorunen = ui_test::sceneRect(sekme);
        const QRectF kartYeri = ui_test::sceneRect(kart);
        EXPECT_TRUE(gorunen.contains(kartYeri)) << "the card at y " << kartYeri.top() << " to " << kartYeri.bottom()
                                                << ", the tab shows y " << gorunen.top() << " to " << gorunen.bottom();
        const qreal kaydirma = sekme->property("contentY").toReal();
        if (ziyaret == 0)
            ilkKaydirma = kaydirma;
        else
            EXPECT_DOUBLE_EQ(kaydirma, ilkKaydirma);
        nav->pop();
        ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    }
}

// The continue card's weak spot: the weakest spot is named with its count, and the card lays out
// in every language and width without a layout loop (the fixture fails on any view warning; a
// long spot name used to make the card's row lay itself out again without end when it was made).
TEST_F(LernpfadEkrani, TheWeakSpotCardNamesTheSpotAndLaysOutAtEveryWidth)
{
    yoneticiYap();
    const QString uid = run->client().auth()->currentUser()->id;
    backend_test::adminExec(u"insert into user_stat_tempus (user_id, tempus, soru_toplam, soru_dogru, soru_yanlis, soru_ort) "
                            "values ('%1', 'Pr', 5, 2, 3, 3.5)"_s.arg(uid));
    backend_test::adminExec(u"insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_yanlis, soru_ort) "
                            "values ('%1', 'ax', 20, 1, 19, 0.5)"_s.arg(uid));
    testing_support::await(run->state().istatistikProvider()->loadDashboard());
    ac();
    ASSERT_NE(item(u"lpZayifKarti"_s), nullptr);
    EXPECT_EQ(text(u"lpZayifSatir"_s), u"Akkusativ-Präpositional (1/20)"_s);
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
    for (const char *dil : {"tr", "pl", "ar"}) {
        setLook(QString::fromLatin1(dil), false);
        for (const int genislik : {1280, 900, 700, 420, 360}) {
            run->window()->resize(genislik, 800);
            QTest::qWait(60);
            QQuickItem *kart = item(u"lpZayifKarti"_s);
            ASSERT_NE(kart, nullptr);
            QQuickItem *buton = item(u"lpZayifUygula"_s);
            const QRectF kutu = buton->mapRectToItem(kart, QRectF(0, 0, buton->width(), buton->height()));
            EXPECT_TRUE(QRectF(0, 0, kart->width(), kart->height()).contains(kutu)) << dil << " " << genislik;
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
    run->window()->resize(1280, 800);
    shotInEveryLook(u"lernpfad_zayif"_s);
}

// The path loads the statistics its weak-point card shows: weak spots that came after the
// statistics were last read (the home reads them at the start) show when the path opens, without
// the statistics screen opened first, and again after practising on a page over it. With the card,
// the first step is in view from the top: the tab does not scroll the line switch half under the
// block tabs.
TEST_F(LernpfadEkrani, ThePathLoadsTheWeakSpotItShowsAndOpensAtTheTop)
{
    yoneticiYap();
    const QString uid = run->client().auth()->currentUser()->id;
    testing_support::await(run->state().istatistikProvider()->loadDashboard());
    ASSERT_TRUE(run->state().istatistikProvider()->zayifNoktalar().isEmpty());
    backend_test::adminExec(u"insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_yanlis, soru_ort) "
                            "values ('%1', 'ax', 20, 1, 19, 0.5)"_s.arg(uid));
    ac();
    run->window()->resize(1100, 760); // the window's first size
    EXPECT_TRUE(testing_support::waitUntil([&] { return gorunur(u"lpZayifKarti"_s); }, 10000))
        << "the weak spot practised before the path opened";
    EXPECT_EQ(text(u"lpZayifSatir"_s), u"Akkusativ-Präpositional (1/20)"_s);

    QTest::qWait(1200); // the slide and the one scroll to the active step are over
    QQuickItem *sekme = run->item(u"lpfBlokSekmesi_A1"_s);
    QQuickItem *hat = item(u"lpHatCipi"_s);
    ASSERT_TRUE(sekme && hat);
    EXPECT_DOUBLE_EQ(sekme->property("contentY").toReal(), 0.0);
    EXPECT_TRUE(ui_test::sceneRect(sekme).contains(ui_test::sceneRect(hat)))
        << "the line switch at y " << ui_test::sceneRect(hat).top() << ", the tab from y " << ui_test::sceneRect(sekme).top();
    EXPECT_TRUE(ui_test::sceneRect(sekme).contains(ui_test::sceneRect(item(u"lpDevamKarti"_s))));

    // Practised on a page over the path: back on it, the card says what the statistics say now.
    Navigator *nav = run->state().navigator();
    nav->pushNamed(u"/oyunlar"_s);
    ASSERT_TRUE(run->waitForPage(u"oyunlarMenuScreen"_s));
    backend_test::adminExec(u"update user_stat_satzglied set soru_toplam = 25, soru_dogru = 0, soru_yanlis = 25 "
                            "where user_id = '%1' and rol = 'ax'"_s.arg(uid));
    nav->pop();
    ASSERT_TRUE(run->waitForPage(u"lernpfadScreen"_s));
    EXPECT_TRUE(testing_support::waitUntil([&] { return text(u"lpZayifSatir"_s) == u"Akkusativ-Präpositional (0/25)"_s; }, 10000))
        << text(u"lpZayifSatir"_s).toStdString();
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
    shotInEveryLook(u"lernpfad_zayif_ustte"_s);
}

// Further on the path, the tab scrolls once to the active step; whatever its top edge would cut
// (the line switch, the continue or weak-point card) is shown whole or not at all.
TEST_F(LernpfadEkrani, TheOneScrollToTheActiveStepCutsNoRowAtTheTop)
{
    yoneticiYap();
    const QString uid = run->client().auth()->currentUser()->id;
    backend_test::adminExec(u"insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_yanlis, soru_ort) "
                            "values ('%1', 'ax', 20, 1, 19, 0.5)"_s.arg(uid));
    for (int done = 3; done <= 9; done += 2) {
        SCOPED_TRACE(done);
        backend_test::adminExec(u"insert into user_lernpfad_ilerleme (user_id, adim_id, durum, sayac) "
                                "select '%1', id, 'tamam', 0 from lernpfad_adim a "
                                "where a.pfad_id = (select id from lernpfad where kaynak = 'sistem') and a.sira <= %2 "
                                "on conflict do nothing"_s.arg(uid).arg(done));
        run->openOn(u"/lernpfad"_s);
        ASSERT_TRUE(run->waitForPage(u"lernpfadScreen"_s));
        run->window()->resize(1100, 760);
        ASSERT_TRUE(testing_support::waitUntil([&] { return gorunur(u"lpZayifKarti"_s); }, 10000));
        QTest::qWait(1200); // the slide and the one scroll to the active step are over
        QQuickItem *sekme = run->item(u"lpfBlokSekmesi_A1"_s);
        ASSERT_NE(sekme, nullptr);
        const QRectF gorunen = ui_test::sceneRect(sekme);
        for (const QString &ad : {u"lpHatCipi"_s, u"lpDevamKarti"_s, u"lpZayifKarti"_s}) {
            const QRectF yer = ui_test::sceneRect(item(ad));
            EXPECT_TRUE(gorunen.contains(yer) || yer.bottom() <= gorunen.top() + 0.5)
                << ad.toStdString() << " at y " << yer.top() << " to " << yer.bottom() << ", the tab from y " << gorunen.top();
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}
