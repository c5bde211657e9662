// The lessons' pure rules: the markdown cleaning before speech, the speech language of a topic,
// the grouping of categories under level headings, the topic search, reading the rows, and the
// lesson look that the markdown body gives a document.

#include "features/dersler/data/models/ders_icerigi.h"
#include "features/dersler/data/models/ders_kategorisi.h"
#include "features/dersler/data/models/ders_konusu.h"
#include "features/dersler/data/models/ders_okuma.h"
#include "features/dersler/data/services/markdown_temizle.h"
#include "features/dersler/presentation/ders_gruplama.h"
#include "features/dersler/presentation/widgets/markdown_govde.h"

#include <QAbstractTextDocumentLayout>
#include <algorithm>
#include <QGlyphRun>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the lesson rules without an app, a window or a database. The tests of plain functions run
// a table of inputs and compare complete results, so order and grouping count as much as content.
// The tests of the markdown body first set the text, direction and colours on a
// MarkdownGovdeBicimi, then let uygula fill a QTextDocument, and inspect that document. Where the
// question is on which side something appears, they force a layout and read painted pixels, block
// rectangles or glyph rectangles, because the text alone cannot show it. The helpers in the
// unnamed namespaces build input rows and find where a character is drawn.
QJsonObject row(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Derives the title from the id (7 gives "K7") and leaves the other fields at their defaults. A
// seviye of std::nullopt means no level at all, which the grouping keeps apart from an empty
// string.
DersKategorisi kategori(int id, std::optional<QString> seviye)
{
    DersKategorisi k;
    k.id = id;
    k.baslik = u"K"_s + QString::number(id);
    k.cefrSeviye = std::move(seviye);
    return k;
}

} // namespace

TEST(MarkdownTemizle, EachReplacementInItsOrder)
{
    // The name serves the failure message; the input and the whole expected output decide the
    // case, so a stray space or line break fails it too.
    struct Case
    {
        const char *name;
        QString input;
        QString expected;
    };
    // Line breaks are treated by context. Table rows join with single spaces and the separator row
    // disappears, giving "a b 1 2", while list items stay on lines of their own. The blank line
    // between a heading and its list goes, yet five breaks between plain lines shrink to two.
    const Case cases[] = {
        {"heading mark", u"## Title"_s, u"Title"_s},
        {"strong and link", u"**Wichtig:** [Link](seite)"_s, u"Wichtig: Link"_s},
        {"only an image", u"![Bild](bild.png)"_s, u""_s},
        {"image inside text", u"Vor ![x](a.png) nach"_s, u"Vor nach"_s},
        {"table to one line", u"| a | b |\n|---|---|\n| 1 | 2 |"_s, u"a b 1 2"_s},
        {"aligned separator row", u"| a | b |\n|:--|--:|\n| 1 | 2 |"_s, u"a b 1 2"_s},
        {"heading, blank line, list", u"# Başlık\n\n- eins\n- zwei"_s, u"Başlık\neins\nzwei"_s},
        {"numbered list", u"1. eins\n2. zwei"_s, u"eins\nzwei"_s},
        {"five line breaks become two", u"a\n\n\n\n\nb"_s, u"a\n\nb"_s},
        {"spaces and tabs collapse", u"x  \ty"_s, u"x y"_s},
        {"underscore pair inside a word", u"a_b_c"_s, u"abc"_s},
        {"single asterisk between spaces stays", u"3 * 4"_s, u"3 * 4"_s},
        {"fenced code block goes", u"Vor\n```\ncode()\n```\nNach"_s, u"Vor\n\nNach"_s},
        {"inline code keeps its text", u"Das Wort `der` ist ein Artikel."_s, u"Das Wort der ist ein Artikel."_s},
        {"quote mark", u"> **Tipp:** Lerne den Artikel."_s, u"Tipp: Lerne den Artikel."_s},
        {"horizontal rule", u"oben\n\n---\n\nunten"_s, u"oben\n\nunten"_s},
        {"strike-through", u"~~alt~~ neu"_s, u"alt neu"_s},
        {"emphasis", u"*der Tisch* und _die Lampe_"_s, u"der Tisch und die Lampe"_s},
        {"surrounding white space", u"  \n Text \n\n"_s, u"Text"_s},
    };
    for (const Case &c : cases) {
        // Without the trace a failure would show just the two strings, since every case reaches
        // the same EXPECT_EQ. As that check is not fatal, the remaining cases still run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(markdownTemizle(c.input), c.expected);
    }
}

TEST(MarkdownTemizle, SpeechLanguageOfATopic)
{
    // An upper-case code is accepted, as "TR" shows. Codes without a voice mapping of their own,
    // here pl, ro and uk, and an empty code fall back to German.
    const std::pair<const char *, const char *> cases[] = {
        {"tr", "tr-TR"}, {"TR", "tr-TR"}, {"en", "en-US"}, {"de", "de-DE"}, {"ru", "ru-RU"},
        {"ar", "ar-SA"}, {"pl", "de-DE"}, {"ro", "de-DE"}, {"uk", "de-DE"}, {"", "de-DE"},
    };
    for (const auto &[dil, kod] : cases)
        EXPECT_EQ(konuDilKodu(QString::fromLatin1(dil)), QString::fromLatin1(kod)) << dil;
}

TEST(KategoriGruplari, LevelsSortedOthersEachOnTheirOwn)
{
    struct Case
    {
        const char *name;
        QList<DersKategorisi> kategoriler;
        // A list of pairs, not a map, because the order of the groups and of the ids inside them
        // is part of what is checked.
        QList<std::pair<QString, QList<int>>> expected; // key, category ids
    };
    // In the first case ids 2 and 4 share A1 and come before id 1, whose "b1" becomes the key B1.
    // The category without a level gets the key DIGER and the unknown X keeps its own; both follow
    // the known levels, in the order the input has them.
    const Case cases[] = {
        {"levels in mixed case, none and an unknown one",
         {kategori(1, u"b1"_s), kategori(2, u"A1"_s), kategori(3, std::nullopt), kategori(4, u"A1"_s),
          kategori(5, u"X"_s)},
         {{u"A1"_s, {2, 4}}, {u"B1"_s, {1}}, {u"DIGER"_s, {3}}, {u"X"_s, {5}}}},
        {"an empty level is a group of its own",
         {kategori(1, u""_s), kategori(2, std::nullopt), kategori(3, u"C2"_s)},
         {{u"C2"_s, {3}}, {u""_s, {1}}, {u"DIGER"_s, {2}}}},
        {"all six levels in reverse",
         {kategori(1, u"C2"_s), kategori(2, u"C1"_s), kategori(3, u"B2"_s), kategori(4, u"B1"_s),
          kategori(5, u"A2"_s), kategori(6, u"a1"_s)},
         {{u"A1"_s, {6}}, {u"A2"_s, {5}}, {u"B1"_s, {4}}, {u"B2"_s, {3}}, {u"C1"_s, {2}}, {u"C2"_s, {1}}}},
        {"nothing", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reduces each group to its key and category ids, which is enough to tell the categories
        // apart and can be compared with the table in one step.
        QList<std::pair<QString, QList<int>>> actual;
        for (const KategoriGrubu &g : kategoriGruplari(c.kategoriler)) {
            QList<int> ids;
            for (const DersKategorisi &k : g.kategoriler)
                ids << k.id;
            actual.append({g.anahtar, ids});
        }
        EXPECT_EQ(actual, c.expected);
    }
}

TEST(KategoriGruplari, HeadingKeysAndBadgeColours)
{
    // C1 and C2 share a badge colour but have separate heading texts. An unknown or empty key gets
    // the same text and grey as DIGER, so a group with an odd level still has a heading.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"A1", "cefrSeviyeA1", "#4CAF50"}, {"A2", "cefrSeviyeA2", "#03A9F4"}, {"B1", "cefrSeviyeB1", "#FF9800"},
        {"B2", "cefrSeviyeB2", "#FF5722"}, {"C1", "cefrSeviyeC1", "#F44336"}, {"C2", "cefrSeviyeC2", "#F44336"},
        {"DIGER", "cefrSeviyeDiger", "#9E9E9E"}, {"X", "cefrSeviyeDiger", "#9E9E9E"},
        {"", "cefrSeviyeDiger", "#9E9E9E"},
    };
    for (const auto &[anahtar, metin, renk] : cases) {
        EXPECT_EQ(cefrMetniAnahtari(QString::fromLatin1(anahtar)), QString::fromLatin1(metin)) << anahtar;
        EXPECT_EQ(cefrRenk(QString::fromLatin1(anahtar)), QString::fromLatin1(renk)) << anahtar;
    }
    EXPECT_EQ(cefrRenk(u"b1"_s), u"#FF9800"_s) << "the badge colour ignores case";
}

TEST(KonuFiltrele, TitleOrDescriptionIgnoringCase)
{
    // Wraps a topic the way the search takes it. The second member of ArananKonu stays empty, as
    // the checks below look just at topic ids.
    auto konu = [](int id, const QString &baslik, std::optional<QString> aciklama) {
        DersKonusu k;
        k.id = id;
        k.baslik = baslik;
        k.aciklama = std::move(aciklama);
        return ArananKonu{k, std::nullopt};
    };
    // "Artikel" stands in the title of topic 1 and in the description of topic 2, so a search of
    // one field alone would miss one of them. Topic 3 has no description, which the filter must
    // cope with. "Akkusativ" does not contain "dativ", so that query finds topic 3 alone.
    const QList<ArananKonu> tumu{konu(1, u"Der Artikel"_s, u"Grundlagen"_s),
                                 konu(2, u"Präsens"_s, u"Verben ohne Artikel"_s),
                                 konu(3, u"Dativ"_s, std::nullopt),
                                 konu(4, u"Akkusativ"_s, u"das direkte Objekt"_s)};
    const std::pair<QString, QList<int>> cases[] = {
        {u"ARTIKEL"_s, {1, 2}},        // title and description, in list order
        {u"  dativ "_s, {3}},          // trimmed; a topic without a description by its title
        {u"objekt"_s, {4}},            // description only
        {u"   "_s, {1, 2, 3, 4}},      // blank: everything
        {u""_s, {1, 2, 3, 4}},
        {u"genitiv"_s, {}},
        {u"präsens"_s, {2}},           // umlauts fold like other letters
    };
    for (const auto &[sorgu, ids] : cases) {
        // Collects the ids in the order returned; a filter that reordered the topics would fail
        // even with the right set.
        QList<int> actual;
        for (const ArananKonu &a : konuFiltrele(tumu, sorgu))
            actual << a.konu.id;
        EXPECT_EQ(actual, ids) << sorgu.toStdString();
    }
}

TEST(DersSatirlari, ReadingRules)
{
    struct Case
    {
        const char *json;
        int id;
        int sira;
    };
    // Numbers are read leniently: "12" as text gives 12, while "x", null, true, an array or a
    // missing key give 0. Fractions are cut towards zero, so 3.9 becomes 3 and -2.7 becomes -2,
    // where rounding down would give -3.
    const Case cases[] = {
        {R"({"id": "12", "sira": 3.9})", 12, 3},
        {R"({"id": "x", "sira": -2.7})", 0, -2},
        {R"({"sira": "7"})", 0, 7},
        {R"({"id": 5, "sira": null})", 5, 0},
        {R"({"id": true, "sira": [1]})", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        // None of these rows has text fields, so each also checks the defaults: a missing language
        // or title reads as an empty string, but a missing level stays without a value. The
        // grouping relies on that difference.
        const DersKategorisi k = DersKategorisi::fromJson(row(c.json));
        EXPECT_EQ(k.id, c.id);
        EXPECT_EQ(k.sira, c.sira);
        EXPECT_EQ(k.dil, u""_s);
        EXPECT_EQ(k.baslik, u""_s);
        EXPECT_FALSE(k.cefrSeviye.has_value());
    }

    // Has none of the three flags, which must then read as false. Flags are stricter than numbers:
    // the row with "true" as text raises SatirHatasi instead of being converted.
    const DersKonusu bos = DersKonusu::fromJson(row(R"({"id": 1, "baslik": "T", "cefr_seviye": 2})"));
    EXPECT_FALSE(bos.icerikVar);
    EXPECT_FALSE(bos.tamamlandi);
    EXPECT_FALSE(bos.favori);
    EXPECT_EQ(bos.cefrSeviye, std::optional<QString>(u"2"_s)) << "a present value of another kind becomes its text";
    EXPECT_THROW(DersKonusu::fromJson(row(R"({"id": 1, "favori": "true"})")), ders_okuma::SatirHatasi);

    // Starts with one flag off and two on, so a copy that resets or swaps the flags it was not
    // given would show.
    const DersKonusu konu = DersKonusu::fromJson(row(R"({"id": 1, "favori": false, "tamamlandi": true, "icerik_var": true})"));
    const DersKonusu favori = konu.copyWithFlags(true);
    EXPECT_TRUE(favori.favori);
    EXPECT_TRUE(favori.tamamlandi) << "a flag that is not given keeps its value";
    // std::nullopt leaves the favourite flag alone, while an explicit false clears completion.
    // False is therefore a value to set and not the same as an argument left out.
    EXPECT_FALSE(konu.copyWithFlags(std::nullopt, false).tamamlandi);
    // Writing a topic and reading it back must give an equal one, so a field added to the
    // comparison has to be covered by both toJson and fromJson.
    EXPECT_EQ(DersKonusu::fromJson(favori.toJson()), favori);

    // Text made up of nothing but spaces, tabs and line breaks counts as no content, just like
    // null or a missing key.
    const std::pair<const char *, bool> icerikler[] = {
        {R"({"icerik_metni": "# Text"})", true},
        {R"({"icerik_metni": "  \n\t \n"})", false},
        {R"({"icerik_metni": null})", false},
        {R"({})", false},
    };
    for (const auto &[json, dolu] : icerikler)
        EXPECT_EQ(DersIcerigi::fromJson(row(json)).doluMu(), dolu) << json;
}

// A quote's bar stands where its lines begin: on the left of a German or Turkish quote, on the
// right of an Arabic one; an Arabic table starts at the right edge as its lines do.
TEST(MarkdownGovde, QuoteBarAndTableFollowTheWritingDirection)
{
    const struct
    {
        const char *markdown;
        bool rightToLeft;
        /** Two header cells, in the order the markdown writes them. */
        const char *first;
        const char *second;
    } cases[] = {
        {"Text.\n\n| Genus | Artikel |\n|---|---|\n| maskulin | der |\n\n> **Tipp:** Lerne den Artikel mit dem Wort.\n", false,
         "Genus", "Artikel"},
        {"نص.\n\n| الجنس | الأداة |\n|---|---|\n| مذكر | der |\n\n> **نصيحة:** تعلّم كل اسم مع أداته دائمًا.\n", true,
         "الجنس", "الأداة"},
        // A header whose first cell is empty, as the guide's insurance table has it.
        {"نص.\n\n| | القانوني | الخاص |\n|---|---|---|\n| الاشتراك | ٪١٤٫٦ | حسب العمر |\n\n> **نصيحة:** قارن قبل أن تختار.\n", true,
         "القانوني", "الخاص"},
    };
    // The pixel search below matches this colour exactly. The markdown of these cases has no
    // heading, as a level-1 heading would be drawn in the same colour and widen the columns found.
    const QColor bar(0xFF009688u);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markdown);
        MarkdownGovdeBicimi bicim;
        bicim.setMarkdown(QString::fromUtf8(c.markdown));
        bicim.setSagdanSola(c.rightToLeft); // as the view of an Arabic interface sets it
        bicim.setVurgu(bar);
        QTextDocument doc;
        bicim.uygula(&doc);
        // Fixes the page width that the limits below refer to: on 800 units, above 780 means the
        // right edge and below 20 the left edge.
        doc.setTextWidth(800);
        // Child frames need not be tables, hence the cast. The list follows the document: index 0
        // is the markdown table and index 1 the table that holds the quote and its bar. The size
        // is asserted first because both tests read by these indexes.
        QList<QTextTable *> tablolar;
        for (QTextFrame *f : doc.rootFrame()->childFrames())
            if (auto *t = qobject_cast<QTextTable *>(f))
                tablolar.append(t);
        ASSERT_EQ(tablolar.size(), 2);

        // Where the bar is painted: the columns of the page in its colour.
        QImage sayfa(800, int(doc.size().height()) + 1, QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels; unfilled, leftovers could match the bar's colour.
        sayfa.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read.
            QPainter p(&sayfa);
            doc.drawContents(&p);
        }
        // Starts with the range inside out, 800 and -1, so the first match sets both ends. If
        // nothing matches, sag stays -1 and the assertion below stops the test before the
        // positions are judged.
        int sol = sayfa.width(), sag = -1;
        for (int y = 0; y < sayfa.height(); ++y)
            for (int x = 0; x < sayfa.width(); ++x)
                if (sayfa.pixelColor(x, y) == bar) {
                    sol = std::min(sol, x);
                    sag = std::max(sag, x);
                }
        ASSERT_GE(sag, 0) << "the bar is painted";
        // The span runs from the leftmost to the rightmost match, so a second bar on the other
        // side would make it nearly as wide as the page.
        EXPECT_LT(sag - sol, 8) << "one narrow bar";
        if (c.rightToLeft)
            EXPECT_GT(sol, 780) << "the bar on the right of the quote";
        else
            EXPECT_LT(sag, 20) << "the bar on the left of the quote";

        QAbstractTextDocumentLayout *yerlesim = doc.documentLayout();
        const QRectF tablo = yerlesim->frameBoundingRect(tablolar.at(0));
        // The header's first column against its second, as written in the markdown.
        const QStringList basliklar{QString::fromUtf8(c.first), QString::fromUtf8(c.second)};
        // find returns the first match from the start of the document. "Artikel" also occurs in
        // the quote, but the header cell comes earlier, so the block found is the header's.
        const QRectF ilk = yerlesim->blockBoundingRect(doc.find(basliklar.at(0)).block());
        const QRectF ikinci = yerlesim->blockBoundingRect(doc.find(basliklar.at(1)).block());
        if (c.rightToLeft) {
            EXPECT_GT(tablo.right(), 780) << "the table starts at the right edge";
            EXPECT_GT(ilk.left(), ikinci.left()) << "the first column on the right";
        } else {
            EXPECT_LT(tablo.left(), 20) << "the table starts at the left edge";
            EXPECT_LT(ilk.left(), ikinci.left()) << "the first column on the left";
        }
    }
}

TEST(MarkdownGovde, LessonLookOfTablesQuotesAndHeadings)
{
    MarkdownGovdeBicimi bicim;
    bicim.setMarkdown(u"# Der Artikel\n\nText vor der Tabelle.\n\n| Genus | Artikel |\n|---|---|\n| maskulin | der |\n\n"
                      "> **Tipp:** Lerne den Artikel.\n\n## Regeln\n\nEnde."_s);
    // Accent and divider get different colours, so a border drawn in the accent colour, or a bar
    // in the divider's, would fail.
    bicim.setVurgu(QColor(0xFF009688u));
    bicim.setBolucu(QColor(0xFFCCCCCCu));
    QTextDocument doc;
    bicim.uygula(&doc);

    QList<QTextTable *> tablolar;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            tablolar.append(t);
    ASSERT_EQ(tablolar.size(), 2) << "the markdown table, and the quote in a table for its bar";

    QTextTable *tablo = tablolar.at(0);
    // The header and one body row: the line of dashes in the markdown is syntax and yields no row.
    EXPECT_EQ(tablo->rows(), 2);
    EXPECT_DOUBLE_EQ(tablo->format().border(), 0.5);
    EXPECT_EQ(tablo->format().borderBrush().color(), QColor(0xFFCCCCCCu));
    QTextCursor baslikHucresi = tablo->cellAt(0, 0).firstCursorPosition();
    // charFormat describes the character before the cursor, so one step places it just behind the
    // cell's first letter.
    baslikHucresi.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(baslikHucresi.charFormat().fontWeight(), QFont::Bold) << "header cells are bold";

    QTextTable *alinti = tablolar.at(1);
    EXPECT_EQ(alinti->rows(), 1);
    ASSERT_EQ(alinti->columns(), 2);
    EXPECT_EQ(alinti->cellAt(0, 0).format().background().color(), QColor(0xFF009688u))
        << "the quote bar is a narrow cell in the family's colour";
    // value(0) yields a default length, which is not fixed, when there are no constraints; the
    // check then fails instead of reading past the end of the list.
    EXPECT_EQ(alinti->format().columnWidthConstraints().value(0).type(), QTextLength::FixedLength);
    QTextCursor ic = alinti->cellAt(0, 1).firstCursorPosition();
    // Selects to the end of the cell's first block, so the comparison also shows that the quote is
    // one paragraph with its emphasis marks gone.
    ic.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    EXPECT_EQ(ic.selectedText(), u"Tipp: Lerne den Artikel."_s) << "the quote's text moved into the cell";

    QTextBlock h1 = doc.begin();
    EXPECT_EQ(h1.text(), u"Der Artikel"_s);
    QTextCursor h1c(h1);
    h1c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(h1c.charFormat().foreground().color(), QColor(0xFF009688u)) << "a level-1 heading is in the family's colour";
    EXPECT_TRUE(doc.toPlainText().contains(u"Ende."_s));
    EXPECT_FALSE(doc.toPlainText().contains(u"|"_s)) << "the table is a table, not text";
}

namespace {

/** Where the character at \a index of block \a b is drawn. */
QRectF karakterYeri(const QTextBlock &b, int index)
{
    // Joins the rectangles of all runs, as one character may come in several. The result is
    // relative to the block's layout, so compare only characters of the same block. It stays empty
    // if nothing is drawn there, which callers assert against before comparing.
    QRectF out;
    for (const QGlyphRun &run : b.layout()->glyphRuns(index, 1))
        out |= run.boundingRect();
    return out;
}

} // namespace

// In an Arabic lesson, which the view shows right to left, a German line ends with its own mark
// at its right end, and a German word in an Arabic sentence leaves the sentence its full stop.
TEST(MarkdownGovde, GermanInAnArabicLessonKeepsItsMarkAtItsEnd)
{
    MarkdownGovdeBicimi bicim;
    bicim.setMarkdown(u"# التعريف بالنفس\n\n**Anna:** Hallo! Ich heiße Anna. Wie heißt du?\n\n"
                      "**النادل:** Guten Tag! Was möchten Sie trinken?\n\n"
                      "| الألمانية | العربية |\n|---|---|\n| Ich komme aus … | أنا من … |\n\n"
                      "فاعل أفعال الطقس دائمًا **es**.\n\n"
                      "> في المواقف الرسمية نقول *Sie* بدل *du*: *Wie heißen **Sie**?*\n"_s);
    bicim.setSagdanSola(true); // as the view of a right-to-left interface sets it
    QTextDocument doc;
    // Laid out after every change, as the text view does while the lesson look is applied.
    doc.setTextWidth(800);
    // size() makes the document lay itself out, so every edit made by uygula meets a finished
    // layout, as it would on screen.
    QObject::connect(&doc, &QTextDocument::contentsChanged, &doc, [&doc] { doc.size(); });
    bicim.uygula(&doc);
    doc.size();

    const struct
    {
        const char *ad;
        QString sonKelime; // the last word of a run
        QString isaret;
        bool isaretSagda;
    } durumlar[] = {
        {"a German line", u"du"_s, u"?"_s, true},
        {"German after an Arabic speaker", u"trinken"_s, u"?"_s, true},
        {"a table cell", u"aus"_s, u"…"_s, true},
        {"a German question in a quote", u"heißen"_s, u"?"_s, true},
        {"the Arabic sentence's full stop after a German word", u"es"_s, u"."_s, false},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Whole words keep "es" from matching inside a longer word. The first hit counts: "du" is
        // found in Anna's line, before the one in the quote.
        const QTextCursor bulunan = doc.find(d.sonKelime, 0, QTextDocument::FindWholeWords);
        ASSERT_FALSE(bulunan.isNull());
        const QTextBlock b = bulunan.block();
        // In a left-to-right block the question mark would stand on the right anyway, and the
        // check would prove nothing.
        ASSERT_EQ(b.textDirection(), Qt::RightToLeft);
        // selectionEnd lies one past the word, so minus one is its last letter; subtracting the
        // block's position turns it into an offset in the block.
        const int harf = bulunan.selectionEnd() - 1 - b.position();
        int isaret = harf + 1;
        // Steps over direction marks and further words: after "heißen" it passes "Sie" to reach
        // the question mark. The mark has to follow the word in the same block, because nothing
        // else ends the loop.
        while (b.text().at(isaret) != d.isaret.at(0))
            ++isaret;
        const QRectF harfYeri = karakterYeri(b, harf);
        const QRectF isaretYeri = karakterYeri(b, isaret);
        ASSERT_FALSE(harfYeri.isEmpty());
        ASSERT_FALSE(isaretYeri.isEmpty());
        if (d.isaretSagda)
            EXPECT_GE(isaretYeri.left(), harfYeri.right() - 0.5) << "the mark to the right of the run's last letter";
        else
            EXPECT_LE(isaretYeri.right(), harfYeri.left() + 0.5) << "the Arabic full stop at the left end";
    }
    // German text without the marks reads as before.
    EXPECT_TRUE(doc.toPlainText().remove(QChar(0x2066)).remove(QChar(0x2069)).contains(u"Anna: Hallo! Ich heiße Anna."_s));
}

// In an Arabic lesson a German ending keeps its hyphen in front ("-ung", not "ung-"), a stem its
// hyphen behind, and an arrow that joins two German parts points the way the German reads.
TEST(MarkdownGovde, GermanFragmentsAndArrowsInAnArabicLessonReadTheGermanWay)
{
    MarkdownGovdeBicimi bicim;
    // The arrows are written pointing left, as Arabic reads, while the table below expects them
    // pointing right between German parts. Several endings are bold inside italics, so the text
    // looked for crosses changes of format.
    bicim.setMarkdown(u"# أداة التعريف\n\n"
                      "- الأسماء المنتهية بـ *-ung* و*-heit* و*-keit* مؤنثة: **die** Zeitung.\n\n"
                      "> إذا انتهى الجذر بـ *-t* أو *-d* نضيف **e** قبل اللاحقة.\n\n"
                      "> في الجمع يأخذ الاسم **-n**: *mit den Kinder**n***.\n\n"
                      "نحصل على جذر الفعل بحذف *-en* من المصدر: *mach**en*** ← *mach-*. ثم نضيف لواحق الأشخاص.\n\n"
                      "> الضمير يتبع جنس الاسم: *die Jacke* ← ***sie** ist zu klein*، *der Pullover* ← ***er** passt*.\n\n"
                      "*Das ist der Mann. Der Mann wohnt neben uns.* ← *Das ist der Mann, **der** neben uns **wohnt**.* (هذا هو الرجل)\n\n"
                      "وفي *siebzehn* يسقط المقطع -en.\n"_s);
    bicim.setSagdanSola(true);
    QTextDocument doc;
    // Wide enough to keep these paragraphs from wrapping; characters on different lines could not
    // be compared as left and right.
    doc.setTextWidth(4000);
    QObject::connect(&doc, &QTextDocument::contentsChanged, &doc, [&doc] { doc.size(); });
    bicim.uygula(&doc);
    doc.size();

    // The two offsets count characters in metin. In "machen → mach-" 0 is the first m and 9 the m
    // after the arrow, so the first word must be drawn left of the second. The last row includes
    // the Arabic word before "-en" because the bare ending already occurs in an earlier paragraph.
    const struct
    {
        const char *ad;
        QString metin; // as the view holds it, found whole
        int sol;       // the character drawn left …
        int sag;       // … of this one
    } durumlar[] = {
        {"-ung", u"-ung"_s, 0, 1},
        {"-heit", u"-heit"_s, 0, 1},
        {"-keit", u"-keit"_s, 0, 1},
        {"-t", u"-t "_s, 0, 1},
        {"-d", u"-d"_s, 0, 1},
        {"-n before its example", u"-n: mit den Kindern"_s, 0, 1},
        {"the example after -n", u"-n: mit den Kindern"_s, 1, 18},
        {"-en", u"-en"_s, 0, 1},
        {"a stem's trailing hyphen", u"mach-"_s, 3, 4},
        {"machen → mach-", u"machen → mach-"_s, 0, 9},
        {"die Jacke → sie ist zu klein", u"die Jacke → sie ist zu klein"_s, 8, 12},
        {"der Pullover → er passt", u"der Pullover → er passt"_s, 11, 15},
        {"two sentences of a relative clause", u"Der Mann wohnt neben uns. → Das ist der Mann"_s, 0, 28},
        {"the numbers lesson's -en", u"المقطع -en"_s, 7, 8},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString duz;
        QList<int> asil; // the text without its direction marks, and where each character stands
        const QString belge = doc.toPlainText();
        for (int i = 0; i < belge.size(); ++i) {
            // U+2066 opens a left-to-right isolate and U+2069 closes it. Both are left out of duz,
            // while asil keeps the original index: with one mark before "-ung", the hyphen is 0 in
            // duz but 1 in belge.
            if (belge.at(i) != QChar(0x2066) && belge.at(i) != QChar(0x2069)) {
                duz += belge.at(i);
                asil << i;
            }
        }
        const qsizetype yer = duz.indexOf(d.metin);
        ASSERT_GE(yer, 0) << "not in the lesson as \"" << d.metin.toStdString() << "\"";
        // Goes from the offset in metin to the place in duz and through asil back to the index in
        // the document, which findBlock takes as a position.
        const int solYer = asil.at(int(yer) + d.sol);
        const int sagYer = asil.at(int(yer) + d.sag);
        const QTextBlock b = doc.findBlock(solYer);
        ASSERT_EQ(b.textDirection(), Qt::RightToLeft);
        // Both characters are measured in the block of the first, so each metin must lie within
        // one paragraph.
        const QRectF sol = karakterYeri(b, solYer - b.position());
        const QRectF sag = karakterYeri(b, sagYer - b.position());
        ASSERT_FALSE(sol.isEmpty());
        ASSERT_FALSE(sag.isEmpty());
        EXPECT_LE(sol.right(), sag.left() + 0.5) << "\"" << QString(duz.at(yer + d.sol)).toStdString() << "\" left of \""
                                                 << QString(duz.at(yer + d.sag)).toStdString() << "\"";
    }
    // An ending in emphasis right after the Arabic "and" is emphasised, without its marks.
    EXPECT_FALSE(doc.toPlainText().contains(u'*')) << doc.toPlainText().toStdString();
    for (const QString &ek : {u"-heit"_s, u"-keit"_s}) {
        QTextCursor c = doc.find(ek);
        ASSERT_FALSE(c.isNull());
        // Two past the start makes charFormat look at the letter after the hyphen. Both words
        // stand directly behind an Arabic letter in the source, where their asterisks could easily
        // be left as text.
        c.setPosition(c.selectionStart() + 2);
        EXPECT_TRUE(c.charFormat().fontItalic()) << ek.toStdString();
    }
    EXPECT_FALSE(doc.toPlainText().contains(QChar(0x200A))) << "no space left between the and and its word";
}

// A lesson in a left-to-right language gets no marks.
TEST(MarkdownGovde, ALeftToRightLessonStaysAsWritten)
{
    // The direction is not set, so this also relies on left to right being the default. The text
    // has the same mix as the Arabic lesson, a German question and cells with an ellipsis, so the
    // absence of marks comes from the direction and not from simpler content.
    MarkdownGovdeBicimi bicim;
    bicim.setMarkdown(u"# Kendini tanıtmak\n\n**Anna:** Hallo! Wie heißt du?\n\n| Almanca | Türkçe |\n|---|---|\n| Ich komme aus … | … lıyım |\n"_s);
    QTextDocument doc;
    bicim.uygula(&doc);
    EXPECT_FALSE(doc.toPlainText().contains(QChar(0x2066)));
    EXPECT_FALSE(doc.toPlainText().contains(QChar(0x2069)));
}
