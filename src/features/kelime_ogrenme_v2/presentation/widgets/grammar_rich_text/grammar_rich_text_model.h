#pragma once

#include "core/theme/theme_extensions.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class AppState;

/**
 * The grammar-coloured sentence: one rich-text paragraph built from a sentence's token
 * arrays. Each token is coloured by its grammatical function (bold) when colouring is on;
 * the asked word's tokens become "_______" in the error colour; content words (nouns,
 * adjectives, verbs, adverbs) become links to the dictionary — for guests always, with
 * the members-only tooltip, for members when the dictionary has a translation.
 */
class GrammarRichTextModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tokens READ tokens WRITE setTokens NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList targetIndexes READ targetIndexes WRITE setTargetIndexes NOTIFY inputsChanged)
    Q_PROPERTY(bool grammarColoring READ grammarColoring WRITE setGrammarColoring NOTIFY inputsChanged)
    /** The theme's role colours; without them coloured tokens keep the base colour. */
    Q_PROPERTY(QVariant grammarColors READ grammarColors WRITE setGrammarColors NOTIFY inputsChanged)
    /** The blank's colour; red when not given. */
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor NOTIFY inputsChanged)
    /** The paragraph as rich text; each link is "token:<index>". */
    Q_PROPERTY(QString html READ html NOTIFY htmlChanged)

public:
    /** A word's translation from the dictionary, as rich text; none when it has none. */
    using Sozluk = std::function<std::optional<QString>(const QString &lemma, const QString &pos,
                                                        const QString &language)>;

    explicit GrammarRichTextModel(QObject *parent = nullptr);
    /** For tests: on \a app, with \a misafir deciding the guest test and \a sozluk the lookups. */
    GrammarRichTextModel(AppState *app, std::function<bool()> misafir, Sozluk sozluk, QObject *parent);

    QVariantList tokens() const { return m_tokens; }
    void setTokens(const QVariantList &tokens);
    QVariantList targetIndexes() const { return m_targetIndexes; }
    void setTargetIndexes(const QVariantList &indexes);
    bool grammarColoring() const { return m_grammarColoring; }
    void setGrammarColoring(bool on);
    QVariant grammarColors() const { return m_grammarColors; }
    void setGrammarColors(const QVariant &colors);
    QColor errorColor() const { return m_errorColor; }
    void setErrorColor(const QColor &color);
    QColor baseColor() const { return m_baseColor; }
    void setBaseColor(const QColor &color);
    QString html() const;

    /** The tooltip of a link (plain or rich text). */
    Q_INVOKABLE QString tooltipFor(const QString &link) const;
    /** A tap on a link: the dictionary's meaning dialog (for guests, the members-only notice). */
    Q_INVOKABLE void activate(const QString &link);

    /** The lower-case part of speech of a token array ("noun", "adj", ...; empty when unknown). */
    static QString tokenPos(const QVariantList &token);
    /** The function code of a token array ([5] when present), or empty. */
    static QString tokenFunction(const QVariantList &token);

Q_SIGNALS:
    void inputsChanged();
    void htmlChanged();

private:
    struct Span
    {
        QString tooltip;
        QString lemma;
        QString pos;
    };
    void rebuild();
    std::optional<int> linkIndex(const QString &link) const;

    QPointer<AppState> m_app;
    std::function<bool()> m_misafir;
    Sozluk m_sozluk;
    QVariantList m_tokens;
    QVariantList m_targetIndexes;
    bool m_grammarColoring = true;
    QVariant m_grammarColors;
    QColor m_errorColor = QColor(Qt::red);
    QColor m_baseColor;
    QString m_html;
    QHash<int, Span> m_links;
};
