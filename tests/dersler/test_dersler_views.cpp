// The lesson screens clicked through on the local backend as a guest: a family's categories, a
// category's topics, a lesson with its table and quote (screenshots light and dark), the
// favourite and completion marks that the topic list shows on the way back, the search, the
// log-in state of a lesson without a session, and the German lines of an Arabic lesson.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/theme/theme_provider.h"
#include "features/dersler/domain/providers/dersler_provider.h"
#include "shared/providers/locale_provider.h"

#include <QGlyphRun>
#include <QQuickItem>
#include <QMap>
#include <QRegularExpression>
#include <QQuickTextDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>

using testing_support::await;
using ui_test::AppRun;
using namespace Qt::StringLiterals;

namespace {

using ui_test::shotPath;

/** The visible items named \a objectName under \a root, in tree order. */
void gorunenler(QQuickItem *root, const QString &objectName, QList<QQuickItem *> &out)
{
    if (!root || !root->isVisible())
        return;
    if (root->objectName() == objectName)
        out.append(root);
    for (QQuickItem *child : root->childItems())
        gorunenler(child, objectName, out);
}

QList<QQuickItem *> gorunenler(AppRun &run, const QString &objectName)
{
    QList<QQuickItem *> out;
    gorunenler(run.currentPage(), objectName, out);
    return out;
}

} // namespace

TEST(DerslerViews, BrowseReadMarkAndSearchAsAGuest)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        ui_test::signInAsGuest(run);
        run.openOn(u"/gramer_dersleri"_s);
        ASSERT_TRUE(run.waitForPage(u"kategorilerScreen"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return !gorunenler(run, u"kategoriKart"_s).isEmpty(); }, 10000));
        const QList<QQuickItem *> basliklar = gorunenler(run, u"seviyeBasligi"_s);
        ASSERT_GE(basliklar.size(), 3) << "the categories stand under level headings";
        // The back button's tip comes from the catalogue, in the interface language.
        QQuickItem *geri = run.waitForItem(u"dersGeri"_s);
        ASSERT_NE(geri, nullptr);
        geri->setProperty("hoverEnabled", true); // the offscreen platform asks for no hover effects
        QTest::mouseMove(run.window(), geri->mapToScene(QPointF(geri->width() / 2, geri->height() / 2)).toPoint());
        EXPECT_TRUE(testing_support::waitUntil([&] { return run.visibleToolTip() == ui_test::texts(run).backButton(); }, 3000))
            << run.visibleToolTip().toStdString();
        QTest::mouseMove(run.window(), QPoint(5, run.window()->height() - 5));

        run.click(gorunenler(run, u"kategoriKart"_s).first());
        ASSERT_TRUE(run.waitForPage(u"konularScreen"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return !gorunenler(run, u"konuKart"_s).isEmpty(); }, 10000));
        QQuickItem *ilk = gorunenler(run, u"konuKart"_s).first();
        EXPECT_TRUE(gorunenler(run, u"konuFavoriIsareti"_s).isEmpty());

        run.click(ilk);
        ASSERT_TRUE(run.waitForPage(u"icerikScreen"_s));
        QQuickItem *metin = run.waitForItem(u"dersMetni"_s, 10000);
        ASSERT_NE(metin, nullptr);
        ASSERT_TRUE(testing_support::waitUntil([&] { return metin->property("length").toInt() > 100; }));
        EXPECT_FALSE(run.item(u"dersSesliOkuma"_s)->isVisible()) << "grammar lessons are not read aloud";
        QTest::qWait(200);
        EXPECT_TRUE(run.screenshot(shotPath(u"ders_icerik_light"_s)));
        await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode::Dark));
        QTest::qWait(600);
        EXPECT_TRUE(run.screenshot(shotPath(u"ders_icerik_dark"_s)));
        await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode::Light));

        DerslerProvider *dersler = run.state().get<DerslerProvider>();
        run.click(run.item(u"dersFavori"_s));
        run.click(run.item(u"dersTamamla"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] {
            return !dersler->konular().isEmpty() && dersler->ddKonuFavoriMi(dersler->konular().first().id)
                && dersler->ddKonuTamamlandi(dersler->konular().first().id);
        }));

        // Back on the topic list the card shows both marks without a reload.
        run.state().navigator()->pop();
        ASSERT_TRUE(run.waitForPage(u"konularScreen"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] {
            return gorunenler(run, u"konuFavoriIsareti"_s).size() == 1 && gorunenler(run, u"konuTamamIsareti"_s).size() == 1;
        }));

        // The search finds topics by title or description and lists them with their category.
        run.state().navigator()->pop();
        ASSERT_TRUE(run.waitForPage(u"kategorilerScreen"_s));
        run.click(run.item(u"dersAramaAc"_s));
        ASSERT_TRUE(run.waitForPage(u"dersAramaScreen"_s));
        ASSERT_NE(run.waitForItem(u"dersAramaIstem"_s, 10000), nullptr);
        QQuickItem *alan = run.item(u"dersAramaAlani"_s);
        ASSERT_NE(alan, nullptr);
        alan->setProperty("text", u"KONJUNKTIV"_s);
        ASSERT_TRUE(testing_support::waitUntil([&] { return gorunenler(run, u"konuKart"_s).size() == 1; }));
        EXPECT_EQ(gorunenler(run, u"konuKategoriEtiketi"_s).size(), 1);
        alan->setProperty("text", u"zzzz"_s);
        EXPECT_NE(run.waitForItem(u"dersAramaSonucYok"_s), nullptr);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(DerslerViews, TheGuideShowsTilesAndALessonWithoutASessionAsksToLogIn)
{
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path(), /*offline=*/true);
        run.openOn(u"/"_s);
        QVariantMap konu{{u"id"_s, 1}, {u"kategori_id"_s, 1}, {u"dil"_s, u"de"_s}, {u"baslik"_s, u"Die Anmeldung"_s},
                         {u"icerik_var"_s, true}};
        run.state().navigator()->pushPage(u"IcerikScreen.qml"_s, QVariantMap{{u"tip"_s, 4}, {u"konu"_s, konu}});
        ASSERT_TRUE(run.waitForPage(u"icerikScreen"_s));
        EXPECT_NE(run.waitForItem(u"dersGirisGerekli"_s), nullptr);
        EXPECT_FALSE(run.item(u"dersSesliOkuma"_s)->isVisible()) << "nothing to read without content";
        run.click(run.waitForItem(u"dersEmptyAction"_s));
        EXPECT_TRUE(run.waitForPage(u"loginScreen"_s));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// The guide's topic tiles stand in rows centred under the title, the last row's too, at any width
// and in either direction.
TEST(DerslerViews, TheGuidesTilesStandInCentredRows)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        ui_test::signInAsGuest(run);
        run.openOn(u"/almanya_rehberi"_s);
        ASSERT_TRUE(run.waitForPage(u"kategorilerScreen"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return !gorunenler(run, u"entegrasyonKategoriKart"_s).isEmpty(); }, 10000));
        for (const QString &language : {u"tr"_s, u"ar"_s}) {
            await(run.state().localeProvider()->setLocale(AppLocale{language, {}}));
            for (const int width : {1100, 700, 420}) {
                SCOPED_TRACE((language + u' ' + QString::number(width)).toStdString());
                run.window()->resize(width, 760);
                QTest::qWait(300);
                const QList<QQuickItem *> tiles = gorunenler(run, u"entegrasyonKategoriKart"_s);
                ASSERT_FALSE(tiles.isEmpty());
                const QRectF area = ui_test::sceneRect(tiles.first()->parentItem());
                QMap<int, std::pair<double, double>> rows; // top → leftmost, rightmost edge
                for (QQuickItem *tile : tiles) {
                    const QRectF r = ui_test::sceneRect(tile);
                    auto it = rows.find(qRound(r.top()));
                    if (it == rows.end())
                        rows.insert(qRound(r.top()), {r.left(), r.right()});
                    else
                        *it = {std::min(it->first, r.left()), std::max(it->second, r.right())};
                }
                for (auto it = rows.cbegin(); it != rows.cend(); ++it)
                    EXPECT_NEAR(it->first - area.left(), area.right() - it->second, 1.0) << "the row at " << it.key();
                if (width == 700)
                    run.screenshot(shotPath(u"rehber_kutulari_"_s + language));
            }
        }
        await(run.state().localeProvider()->setLocale(AppLocale{u"tr"_s, {}}));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// The first dialogue lesson in Arabic as a learner opens it: right to left, and each German line,
// table cell and quote ends with its own mark at its right end (photographed).
TEST(DerslerViews, AnArabicDialogueLessonKeepsTheGermanMarksAtTheirEnds)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        ui_test::signInAsGuest(run);
        await(run.state().localeProvider()->setLocale(AppLocale{u"ar"_s, {}}));
        run.openOn(u"/diyalog_dersleri"_s);
        ASSERT_TRUE(run.waitForPage(u"kategorilerScreen"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return !gorunenler(run, u"kategoriKart"_s).isEmpty(); }, 10000));
        run.click(gorunenler(run, u"kategoriKart"_s).first());
        ASSERT_TRUE(run.waitForPage(u"konularScreen"_s));
        ASSERT_TRUE(testing_support::waitUntil([&] { return !gorunenler(run, u"konuKart"_s).isEmpty(); }, 10000));
        run.click(gorunenler(run, u"konuKart"_s).first());
        ASSERT_TRUE(run.waitForPage(u"icerikScreen"_s));
        QQuickItem *metin = run.waitForItem(u"dersMetni"_s, 10000);
        ASSERT_NE(metin, nullptr);
        ASSERT_TRUE(testing_support::waitUntil([&] { return metin->property("length").toInt() > 100; }));
        QTest::qWait(300);
        auto *belge = metin->property("textDocument").value<QQuickTextDocument *>();
        ASSERT_NE(belge, nullptr);
        const QTextDocument *doc = belge->textDocument();
        // Each wholly German line or cell: its last mark is drawn at the right end of the line.
        int almancaSatir = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QString satir = b.text();
            const bool latin = std::any_of(satir.cbegin(), satir.cend(), [](QChar c) { return c.isLetter() && c.unicode() < 0x0250; });
            const bool arapca = std::any_of(satir.cbegin(), satir.cend(), [](QChar c) { return c.direction() == QChar::DirAL; });
            if (!latin || arapca)
                continue;
            SCOPED_TRACE(satir.toStdString());
            ++almancaSatir;
            EXPECT_EQ(b.textDirection(), Qt::RightToLeft) << "the page is right to left";
            int son = int(satir.size()) - 1;
            while (son > 0 && (satir.at(son).isSpace() || satir.at(son).category() == QChar::Other_Format))
                --son;
            QRectF isaret, satirin;
            for (const QGlyphRun &r : b.layout()->glyphRuns(son, 1))
                isaret |= r.boundingRect();
            for (const QGlyphRun &r : b.layout()->glyphRuns(0, int(satir.size())))
                satirin |= r.boundingRect();
            EXPECT_GE(isaret.right(), satirin.right() - 0.5) << "its last mark at its right end";
        }
        EXPECT_GE(almancaSatir, 10) << "six lines of dialogue and four table cells";
        EXPECT_TRUE(run.screenshot(shotPath(u"ders_icerik_ar"_s)));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// A list row's chevron points to the end of the row, where the row leads: right in Turkish, left in
// Arabic, on Learn's modules, the lesson families' categories and a category's topics.
TEST(DerslerViews, EveryRowsChevronPointsToTheEndOfItsRow)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        ui_test::signInAsGuest(run);
        // The window opens in Turkish; the language changes while it is open, as a learner changes it.
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));
        for (const QString &language : {u"tr"_s, u"ar"_s}) {
            SCOPED_TRACE(language.toStdString());
            await(run.state().localeProvider()->setLocale(AppLocale{language, {}}));
            const int end = language == u"ar"_s ? -1 : 1;
            // Home, Learn, grammar lessons, a category: the way a learner takes.
            run.state().navigator()->pushNamedAndRemoveUntil(u"/homepage"_s);
            ASSERT_TRUE(run.waitForPage(u"homepage"_s));
            QTest::qWait(800);
            run.click(run.waitForItem(u"kategoriKarti_ogren"_s));
            ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s));
            const struct
            {
                const char *page;
                const char *row;
                const char *next; // the row clicked to go on
            } lists[] = {{"kategoriSayfasi", "modulKarti_/gramer_dersleri", "modulKarti_/gramer_dersleri"},
                         {"kategorilerScreen", "kategoriKart", "kategoriKart"},
                         {"konularScreen", "konuKart", nullptr}};
            for (const auto &list : lists) {
                SCOPED_TRACE(list.row);
                ASSERT_TRUE(run.waitForPage(QString::fromLatin1(list.page)));
                ASSERT_TRUE(testing_support::waitUntil(
                    [&] { return !gorunenler(run, QString::fromLatin1(list.row)).isEmpty(); }, 10000));
                QTest::qWait(300);
                for (QQuickItem *row : gorunenler(run, QString::fromLatin1(list.row))) {
                    QQuickItem *chevron = ui_test::directionalGlyph(row);
                    ASSERT_NE(chevron, nullptr);
                    EXPECT_EQ(ui_test::drawnDirection(chevron), end);
                    // And it stands at that end.
                    const qreal middle = ui_test::sceneRect(row).center().x();
                    EXPECT_EQ(ui_test::sceneRect(chevron).center().x() > middle, end > 0);
                    // In Arabic a row's title reads from the right, also one that starts with
                    // German ("sein وhaben").
                    if (language == u"ar"_s) {
                        for (QQuickItem *title : ui_test::visibleItems(row, u"navigableCardTitle"_s)
                                                     + ui_test::visibleItems(row, u"konuBaslik"_s)) {
                            QString why;
                            EXPECT_TRUE(ui_test::readsFromTheRight(title, &why)) << why.toStdString();
                        }
                    }
                }
                if (language == u"ar"_s && QLatin1String(list.row) == "konuKart"_L1) {
                    bool germanFirst = false;
                    for (QQuickItem *title : gorunenler(run, u"konuBaslik"_s)) {
                        QString plain = title->property("text").toString();
                        plain.remove(QRegularExpression(u"[\\x{200F}\\x{2066}-\\x{2069}]"_s));
                        germanFirst = germanFirst || plain.startsWith(u"sein و"_s);
                    }
                    EXPECT_TRUE(germanFirst) << "the topics show a title that starts with German";
                }
                if (language == u"ar"_s)
                    run.screenshot(shotPath(u"chevrons_ar_"_s + QString::fromLatin1(list.page)));
                if (list.next)
                    run.click(gorunenler(run, QString::fromLatin1(list.next)).first());
            }
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}
