#include "features/dersler/presentation/widgets/markdown_govde.h"

#include "core/utils/yeni_deger.h"
#include "shared/presentation/yon_metni.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QRegularExpression>
#include <algorithm>

namespace {

/** What \a cell holds; with \a bosalt, the cell is emptied as well. */
QTextDocumentFragment hucreIcerigi(const QTextTableCell &cell, bool bosalt)
{
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    const QTextDocumentFragment parca = c.selection();
    if (bosalt)
        c.removeSelectedText();
    return parca;
}

/** Puts the columns of \a t in the opposite order, so that a right-to-left table reads from the right. */
void sutunlariTersCevir(QTextTable *t)
{
    const int n = t->columns();
    for (int r = 0; r < t->rows(); ++r) {
        for (int a = 0, b = n - 1; a < b; ++a, --b) {
            const QTextDocumentFragment sol = hucreIcerigi(t->cellAt(r, a), true);
            const QTextDocumentFragment sag = hucreIcerigi(t->cellAt(r, b), true);
            t->cellAt(r, a).firstCursorPosition().insertFragment(sag);
            t->cellAt(r, b).firstCursorPosition().insertFragment(sol);
        }
    }
}

/** Every block of \a doc, also those in tables, reads in \a yon. */
void yonuKoy(QTextDocument *doc, Qt::LayoutDirection yon)
{
    QTextOption secenek = doc->defaultTextOption();
    secenek.setTextDirection(yon);
    doc->setDefaultTextOption(secenek);
    QTextCursor c(doc);
    c.beginEditBlock();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().layoutDirection() == yon)
            continue;
        QTextBlockFormat bf;
        bf.setLayoutDirection(yon);
        QTextCursor(b).mergeBlockFormat(bf);
    }
    c.endEditBlock();
}

/** Stands between an Arabic letter and the emphasis that opens after it (below). */
constexpr QChar kIncePosluk(0x200A);

/**
 * The Arabic lessons join "و" to the word after it, also to a German ending in emphasis
 * ("و*-heit*"); markdown opens no emphasis after a letter before a punctuation mark, so a hair
 * space (white space to the reader of markdown) goes between them, and goes again after reading.
 */
QString arapcaVurguAcilisi(const QString &markdown)
{
    static const QRegularExpression acilis(QStringLiteral("(?<=\\p{Arabic})(?=(?:\\*{1,3}|_{1,3})\\p{P}+\\p{Latin})"));
    QString out = markdown;
    out.replace(acilis, QString(kIncePosluk));
    return out;
}

/** Removes the hair spaces arapcaVurguAcilisi() put in, once the emphasis is read. */
void incePosluklariKaldir(QTextDocument *doc)
{
    QTextCursor c(doc);
    c.beginEditBlock();
    for (QTextCursor bulunan = doc->find(QString(kIncePosluk)); !bulunan.isNull();
         bulunan = doc->find(QString(kIncePosluk), bulunan)) {
        const QString metin = bulunan.block().text();
        const int i = bulunan.selectionStart() - bulunan.block().position();
        if (i > 0 && metin.at(i - 1).script() == QChar::Script_Arabic)
            bulunan.removeSelectedText();
    }
    c.endEditBlock();
}

/**
 * Isolates each Latin run of every line of \a doc as left-to-right (LRI … PDI), so that a German
 * line in an Arabic lesson keeps its order and its final mark at its own right end; the emphasis
 * of each character (bold, italic, code) tells whether a mark after a run belongs to it; an arrow
 * joining two German parts of a run points the way the German reads.
 */
void belgedekiLatinParcalariniAyir(QTextDocument *doc)
{
    QList<std::pair<int, QChar>> eklemeler; // position, mark
    QList<int> oklar;                       // arrows inside a run
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QString metin = b.text();
        QList<int> vurgu(metin.size(), 0);
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            const int sinif = (cf.fontWeight() > QFont::Normal ? 1 : 0) | (cf.fontItalic() ? 2 : 0)
                              | (cf.fontFixedPitch() ? 4 : 0);
            const int bas = f.position() - b.position();
            for (int k = std::max(bas, 0); k < std::min<int>(bas + f.length(), int(metin.size())); ++k)
                vurgu[k] = sinif;
        }
        const auto parcalar = yon::latinParcalari(metin, vurgu);
        for (const qsizetype ok : yon::dondurulecekOklar(metin, parcalar))
            oklar.append(b.position() + int(ok));
        for (const auto &[bas, son] : parcalar) {
            eklemeler.append({b.position() + int(bas), QChar(0x2066)});
            eklemeler.append({b.position() + int(son), QChar(0x2069)});
        }
    }
    QTextCursor c(doc);
    c.beginEditBlock();
    // An arrow between two German parts of one run is turned the way the German reads, in its own format.
    for (const int ok : std::as_const(oklar)) {
        c.setPosition(ok + 1);
        const QTextCharFormat bicim = c.charFormat();
        c.setPosition(ok, QTextCursor::KeepAnchor);
        c.insertText(QString(QChar(0x2192)), bicim);
    }
    // From the end, so that each position still holds when it is reached; in one change.
    for (auto it = eklemeler.crbegin(); it != eklemeler.crend(); ++it) {
        c.setPosition(it->first);
        c.insertText(QString(it->second));
    }
    c.endEditBlock();
}

} // namespace

MarkdownGovdeBicimi::MarkdownGovdeBicimi(QObject *parent)
    : QObject(parent)
{
    connect(this, &MarkdownGovdeBicimi::changed, this, &MarkdownGovdeBicimi::yenile, Qt::QueuedConnection);
}

void MarkdownGovdeBicimi::setBelge(QQuickTextDocument *belge)
{
    if (yeniDeger(m_belge, belge))
        Q_EMIT changed();
}

void MarkdownGovdeBicimi::setMarkdown(const QString &markdown)
{
    if (yeniDeger(m_markdown, markdown))
        Q_EMIT changed();
}

void MarkdownGovdeBicimi::setVurgu(const QColor &c)
{
    if (yeniDeger(m_vurgu, c))
        Q_EMIT changed();
}

void MarkdownGovdeBicimi::setBolucu(const QColor &c)
{
    if (yeniDeger(m_bolucu, c))
        Q_EMIT changed();
}

void MarkdownGovdeBicimi::setKoyu(bool koyu)
{
    if (yeniDeger(m_koyu, koyu))
        Q_EMIT changed();
}

void MarkdownGovdeBicimi::setSagdanSola(bool sagdanSola)
{
    if (yeniDeger(m_sagdanSola, sagdanSola))
        Q_EMIT changed();
}

void MarkdownGovdeBicimi::yenile()
{
    if (m_belge && m_belge->textDocument())
        uygula(m_belge->textDocument());
}

void MarkdownGovdeBicimi::uygula(QTextDocument *doc) const
{
    doc->setMarkdown(arapcaVurguAcilisi(m_markdown), QTextDocument::MarkdownDialectGitHub);
    incePosluklariKaldir(doc);
    const Qt::LayoutDirection yon = m_sagdanSola ? Qt::RightToLeft : Qt::LeftToRight;
    yonuKoy(doc, yon);

    const QColor kodZemini = m_koyu ? QColor(255, 255, 255, 20) : QColor(0xFFEEEEEEu);
    // Blocks: headings, paragraph line height, code boxes; the quotes are collected for below.
    QList<std::pair<int, int>> alintilar; // start and end position of each run of quote blocks
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        QTextBlockFormat bf = b.blockFormat();
        const int seviye = bf.headingLevel();
        if (seviye >= 1 && seviye <= 3) {
            c.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat cf;
            cf.setFontWeight(seviye == 3 ? QFont::DemiBold : QFont::Bold);
            cf.setProperty(QTextFormat::FontPixelSize, seviye == 1 ? m_h1 : seviye == 2 ? m_h2 : m_h3);
            if (seviye == 1)
                cf.setForeground(m_vurgu);
            QTextCursor sec(b);
            sec.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            sec.mergeCharFormat(cf);
            bf.setTopMargin(seviye == 1 ? 8 : 14);
            bf.setBottomMargin(6);
            c.setBlockFormat(bf);
            continue;
        }
        if (bf.hasProperty(QTextFormat::BlockCodeFence) || bf.nonBreakableLines()) {
            bf.setBackground(kodZemini);
            bf.setLeftMargin(8);
            bf.setRightMargin(8);
            c.setBlockFormat(bf);
            continue;
        }
        if (!b.textList() && !c.currentTable())
            bf.setLineHeight(160, QTextBlockFormat::ProportionalHeight);
        c.setBlockFormat(bf);
        if (bf.intProperty(QTextFormat::BlockQuoteLevel) > 0) {
            const int bas = b.position();
            const int son = b.position() + b.length() - 1;
            if (!alintilar.isEmpty() && alintilar.last().second + 1 == bas)
                alintilar.last().second = son;
            else
                alintilar.append({bas, son});
        }
    }

    // Tables: thin borders in the divider colour, bold header cells.
    QList<QTextTable *> tablolar;
    for (QTextFrame *f : doc->rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            tablolar.append(t);
    for (QTextTable *t : tablolar) {
        QTextTableFormat tf = t->format();
        tf.setBorder(0.5);
        tf.setBorderBrush(m_bolucu);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setBorderCollapse(true);
        tf.setCellSpacing(0);
        tf.setCellPadding(6);
        tf.setTopMargin(8);
        tf.setBottomMargin(8);
        // A right-to-left table starts at the right edge, its first column on the right (the
        // text layout itself always puts the first column on the left).
        if (m_sagdanSola) {
            tf.setAlignment(Qt::AlignRight);
            sutunlariTersCevir(t);
        }
        t->setFormat(tf);
        const int basliklar = qMax(1, tf.headerRowCount());
        for (int r = 0; r < qMin(basliklar, t->rows()); ++r) {
            for (int col = 0; col < t->columns(); ++col) {
                QTextTableCell cell = t->cellAt(r, col);
                QTextCursor sec = cell.firstCursorPosition();
                sec.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QTextCharFormat cf;
                cf.setFontWeight(QFont::Bold);
                cf.setProperty(QTextFormat::FontPixelSize, m_tabloBasligi);
                sec.mergeCharFormat(cf);
            }
        }
    }

    // Quotes: each run moves into a one-cell table whose left border is the bar.
    for (auto it = alintilar.crbegin(); it != alintilar.crend(); ++it) {
        QTextCursor c(doc);
        c.setPosition(it->first);
        c.setPosition(it->second, QTextCursor::KeepAnchor);
        // The bar stands where the quote's lines begin: on the right of a right-to-left quote.
        const bool sagdanSola = m_sagdanSola;
        const QTextDocumentFragment parca = c.selection();
        c.removeSelectedText();
        QTextBlockFormat sade;
        c.setBlockFormat(sade);
        QTextTableFormat tf;
        tf.setBorder(0);
        tf.setCellSpacing(0);
        tf.setCellPadding(0);
        tf.setTopMargin(6);
        tf.setBottomMargin(6);
        tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // Two cells: the bar (a narrow cell filled with the family's colour) and the quote; the
        // bar first, or last in a right-to-left quote.
        const int cubukSutunu = sagdanSola ? 1 : 0;
        QList<QTextLength> genislikler{QTextLength(QTextLength::FixedLength, 4),
                                       QTextLength(QTextLength::VariableLength, 0)};
        if (sagdanSola)
            std::swap(genislikler[0], genislikler[1]);
        tf.setColumnWidthConstraints(genislikler);
        QTextTable *t = c.insertTable(1, 2, tf);
        QTextTableCellFormat cubuk;
        cubuk.setBackground(m_vurgu);
        t->cellAt(0, cubukSutunu).setFormat(cubuk);
        QTextTableCellFormat hf;
        if (sagdanSola)
            hf.setRightPadding(12);
        else
            hf.setLeftPadding(12);
        hf.setTopPadding(4);
        hf.setBottomPadding(4);
        QTextTableCell hucre = t->cellAt(0, 1 - cubukSutunu);
        hucre.setFormat(hf);
        QTextCursor ic = hucre.firstCursorPosition();
        ic.insertFragment(parca);
        for (QTextFrame::iterator fi = hucre.begin(); !fi.atEnd(); ++fi) {
            QTextBlock b = fi.currentBlock();
            if (!b.isValid())
                continue;
            QTextBlockFormat bf = b.blockFormat();
            bf.clearProperty(QTextFormat::BlockQuoteLevel);
            bf.setLeftMargin(0);
            bf.setRightMargin(0);
            bf.setIndent(0);
            QTextCursor(b).setBlockFormat(bf);
        }
    }

    // The blocks the quotes' tables made take the body's direction too.
    yonuKoy(doc, yon);
    if (m_sagdanSola)
        belgedekiLatinParcalariniAyir(doc);
}
