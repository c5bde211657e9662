#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QTextDocument;

/**
 * Puts a lesson's markdown into a text view's document with Qt's own markdown reader (GitHub
 * dialect: tables, strike-through, links) and gives it the lesson look: level-1 headings bold in
 * the family's colour, level-2 and level-3 headings bold, paragraphs with a line height of 1.6,
 * quotes with a bar in the family's colour, tables with thin borders in the divider colour and
 * bold header cells, code blocks on a grey box. The whole body reads in one direction, the one
 * the view gives (`sagdanSola`): right to left, every block starts at the right, tables and quote
 * bars are mirrored and each Latin run is isolated left to right, so that a German line keeps its
 * final mark at its end.
 */
class MarkdownGovdeBicimi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *belge READ belge WRITE setBelge NOTIFY changed)
    Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY changed)
    Q_PROPERTY(QColor vurgu MEMBER m_vurgu WRITE setVurgu NOTIFY changed)
    Q_PROPERTY(QColor bolucu MEMBER m_bolucu WRITE setBolucu NOTIFY changed)
    Q_PROPERTY(bool koyu MEMBER m_koyu WRITE setKoyu NOTIFY changed)
    /** The body reads from right to left (the view's direction), not from its first letter. */
    Q_PROPERTY(bool sagdanSola MEMBER m_sagdanSola WRITE setSagdanSola NOTIFY changed)
    /** Pixel sizes: level-1, level-2 and level-3 headings, body, table headers. */
    Q_PROPERTY(double h1 MEMBER m_h1 NOTIFY changed)
    Q_PROPERTY(double h2 MEMBER m_h2 NOTIFY changed)
    Q_PROPERTY(double h3 MEMBER m_h3 NOTIFY changed)
    Q_PROPERTY(double tabloBasligi MEMBER m_tabloBasligi NOTIFY changed)

public:
    explicit MarkdownGovdeBicimi(QObject *parent = nullptr);

    QQuickTextDocument *belge() const { return m_belge; }
    void setBelge(QQuickTextDocument *belge);
    QString markdown() const { return m_markdown; }
    void setMarkdown(const QString &markdown);
    void setVurgu(const QColor &c);
    void setBolucu(const QColor &c);
    void setKoyu(bool koyu);
    void setSagdanSola(bool sagdanSola);

    /** Reads \a markdown into \a doc and styles it (the view-free part, for tests). */
    void uygula(QTextDocument *doc) const;

Q_SIGNALS:
    void changed();

private:
    void yenile();

    QPointer<QQuickTextDocument> m_belge;
    QString m_markdown;
    QColor m_vurgu = QColor(0xFF2196F3u);
    QColor m_bolucu = QColor(0x1F000000u);
    bool m_koyu = false;
    bool m_sagdanSola = false;
    double m_h1 = 24;
    double m_h2 = 22;
    double m_h3 = 16;
    double m_tabloBasligi = 14;
};
