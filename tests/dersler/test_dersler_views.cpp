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
#include <QAbstractTextDocumentLayout>
#include <QTextTable>
#include <optional>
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

namespace {

/** The text of \a cell without the direction marks the lesson look puts in. */
QString tabloHucresiMetni(const QTextTableCell &cell)
{
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString out = c.selectedText();
    out.remove(QRegularExpression(u"[\u2066-\u2069]"_s));
    return out.trimmed();
}

/** The first and last named header cells of the first table of \a markdown, as written. */
std::optional<std::pair<QString, QString>> markdownTablosununBasliklari(const QString &markdown)
{
    for (const QString &satir : markdown.split(u'\n')) {
        if (!satir.trimmed().startsWith(u'|'))
            continue;
        QStringList hucreler;
        for (QString h : satir.split(u'|')) {
            h.remove(u'*').remove(u'`');
            if (!h.trimmed().isEmpty())
                hucreler << h.trimmed();
        }
        if (hucreler.size() >= 2)
            return std::pair{hucreler.first(), hucreler.last()};
        return std::nullopt;
    }
    return std::nullopt;
}

/** Where the character at \a index of \a b is drawn, in its block. */
QRectF dersteCizildigiYer(const QTextBlock &b, int index)
{
    QRectF out;
    for (const QGlyphRun &r : b.layout()->glyphRuns(index, 1))
        out |= r.boundingRect();
    return out;
}

} // namespace

// The Arabic lessons as a learner opens them after choosing Arabic: from the family's page, its
// category, the topic. Each body reads from the right whatever letter it starts with (six of them
// start with a German word): every heading and paragraph starts at the right, a table's first
// column stands on the right; no emphasis mark is left as a literal asterisk; and an Arabic
// sentence that ends in German words draws its full stop at the end of its line, on the left.
TEST(DerslerViews, ArabicLessonsReadFromTheRightWhateverTheirFirstLetter)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    const struct
    {
        const char *rota;
        const char *kategori;
        const char *konu;
        /** German words an Arabic sentence of the lesson ends with, before its full stop. */
        QStringList sonlar;
    } dersler[] = {
        {"/gramer_dersleri", "الأساسيات: أدوات التعريف والأفعال", "sein وhaben", {}},
        {"/gramer_dersleri", "حالات الإعراب", "Akkusativ", {}},
        {"/gramer_dersleri", "حالات الإعراب", "Dativ", {}},
        {"/gramer_dersleri", "بناء الجملة", "Konjunktiv II: الطلب والتمنّي", {}},
        {"/gramer_dersleri", "الإملاء والنطق", "ß أم ss؟", {}},
        {"/sinav_dersleri", "امتحانات B1", "telc وGoethe B1", {u"B1"_s}},
        {"/gramer_dersleri", "الأساسيات: أدوات التعريف والأفعال", "أداة التعريف: der وdie وdas",
         {u"die Freiheit"_s, u"das Mädchen"_s, u"der Sommer"_s}},
        {"/kelime_dersleri", "المفردات الأساسية", "الأعداد من 1 إلى 20", {u"-en"_s}},
    };
    {
        AppRun run(profile.path());
        ui_test::signInAsGuest(run);
        run.state().localeProvider()->changeLocale(u"ar"_s); // as the settings' language list does
        ASSERT_TRUE(testing_support::waitUntil([&] { return run.state().localeProvider()->rightToLeft(); }));
        for (const auto &d : dersler) {
            const QString konu = QString::fromUtf8(d.konu);
            SCOPED_TRACE(konu.toStdString());
            run.openOn(QString::fromUtf8(d.rota));
            ASSERT_TRUE(run.waitForPage(u"kategorilerScreen"_s));
            QQuickItem *kategori = nullptr;
            ASSERT_TRUE(testing_support::waitUntil([&] {
                for (QQuickItem *k : gorunenler(run, u"kategoriKart"_s))
                    if (k->property("title").toString() == QString::fromUtf8(d.kategori))
                        kategori = k;
                return kategori != nullptr;
            }, 10000));
            run.click(kategori);
            ASSERT_TRUE(run.waitForPage(u"konularScreen"_s));
            QQuickItem *kart = nullptr;
            ASSERT_TRUE(testing_support::waitUntil([&] {
                for (QQuickItem *k : gorunenler(run, u"konuKart"_s))
                    if (k->property("title").toString() == konu)
                        kart = k;
                return kart != nullptr;
            }, 10000));
            run.click(kart);
            ASSERT_TRUE(run.waitForPage(u"icerikScreen"_s));
            QQuickItem *metin = run.waitForItem(u"dersMetni"_s, 10000);
            ASSERT_NE(metin, nullptr);
            ASSERT_TRUE(testing_support::waitUntil([&] { return metin->property("length").toInt() > 100; }));
            QTest::qWait(300);
            const QString markdown = run.item(u"markdownGovde"_s)->property("markdown").toString();
            const QTextDocument *doc = metin->property("textDocument").value<QQuickTextDocument *>()->textDocument();
            const QString duz = doc->toPlainText();
            EXPECT_FALSE(duz.contains(u'*')) << "no literal emphasis marks: " << duz.toStdString();

            // Headings and paragraphs start at the right.
            int satirlar = 0;
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
                QTextCursor c(b);
                if (b.text().trimmed().isEmpty() || c.currentTable() || b.textList())
                    continue;
                ++satirlar;
                SCOPED_TRACE(b.text().toStdString());
                EXPECT_EQ(b.textDirection(), Qt::RightToLeft);
                const QTextLine ilk = b.layout()->lineAt(0);
                ASSERT_TRUE(ilk.isValid());
                EXPECT_GE(ilk.naturalTextRect().right(), ilk.x() + ilk.width() - 2) << "the line starts at the right";
            }
            EXPECT_GE(satirlar, 1);
            if (konu.startsWith(u"sein"_s)) {
                EXPECT_TRUE(run.screenshot(shotPath(u"ders_sein_haben_ar"_s)));
            }

            // The table's first column, as written, stands right of its last.
            if (const auto basliklar = markdownTablosununBasliklari(markdown)) {
                const QTextTable *tablo = nullptr;
                for (QTextFrame *f : doc->rootFrame()->childFrames())
                    if (auto *t = qobject_cast<QTextTable *>(f); t && !tablo)
                        tablo = t;
                ASSERT_NE(tablo, nullptr);
                QRectF ilkSutun, sonSutun;
                for (int k = 0; k < tablo->columns(); ++k) {
                    const QTextTableCell cell = tablo->cellAt(0, k);
                    const QRectF yer = doc->documentLayout()->blockBoundingRect(cell.firstCursorPosition().block());
                    if (tabloHucresiMetni(cell) == basliklar->first)
                        ilkSutun = yer;
                    if (tabloHucresiMetni(cell) == basliklar->second)
                        sonSutun = yer;
                }
                ASSERT_FALSE(ilkSutun.isNull()) << basliklar->first.toStdString();
                ASSERT_FALSE(sonSutun.isNull()) << basliklar->second.toStdString();
                EXPECT_GT(ilkSutun.left(), sonSutun.left()) << "the first column on the right";
            }

            // The full stop after the German words that end an Arabic sentence: the last thing of
            // its line in reading order, drawn at the line's end, left of everything on it.
            for (const QString &son : d.sonlar) {
                SCOPED_TRACE(son.toStdString());
                QTextCursor bulunan;
                for (QTextBlock b = doc->begin(); b.isValid() && bulunan.isNull(); b = b.next()) {
                    // The block's text without direction marks, and where each character stands.
                    QString sade;
                    QList<int> asil;
                    for (int i = 0; i < b.text().size(); ++i) {
                        if (b.text().at(i).unicode() < 0x2066 || b.text().at(i).unicode() > 0x2069) {
                            sade += b.text().at(i);
                            asil << i;
                        }
                    }
                    const QString kirpik = sade.trimmed();
                    if (kirpik.endsWith(son + u'.')) {
                        bulunan = QTextCursor(b);
                        bulunan.setPosition(b.position() + asil.at(int(sade.lastIndexOf(u'.'))));
                    }
                }
                ASSERT_FALSE(bulunan.isNull()) << "a line ending in \"" << son.toStdString() << ".\"";
                const QTextBlock b = bulunan.block();
                const int nokta = bulunan.position() - b.position();
                const QTextLine satir = b.layout()->lineForTextPosition(nokta);
                const QRectF noktaYeri = dersteCizildigiYer(b, nokta);
                ASSERT_FALSE(noktaYeri.isEmpty());
                for (int i = satir.textStart(); i < satir.textStart() + satir.textLength(); ++i) {
                    if (i == nokta || b.text().at(i).isSpace())
                        continue;
                    const QRectF yer = dersteCizildigiYer(b, i);
                    if (yer.isEmpty())
                        continue;
                    EXPECT_LE(noktaYeri.left(), yer.left() + 0.5) << "the full stop left of \"" << QString(b.text().at(i)).toStdString() << "\"";
                }
            }
        }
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
