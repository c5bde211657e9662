#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The theme's own named colour sets beside the colour scheme. Each set
// interpolates towards another set of its kind; towards nothing, or towards a
// set of another kind, it stays as it is.

/** The colours of the roles of a sentence's elements. */
class GrammarThemeColors
{
    Q_GADGET
    QML_VALUE_TYPE(grammarThemeColors)
    Q_PROPERTY(QColor subject MEMBER subject)
    Q_PROPERTY(QColor verb MEMBER verb)
    Q_PROPERTY(QColor object MEMBER object)
    Q_PROPERTY(QColor dative MEMBER dative)
    Q_PROPERTY(QColor other MEMBER other)
public:
    /** The member a token's role code is shown in. */
    enum class Role { Subject, Verb, Object, Dative, Other };
    Q_ENUM(Role)

    QColor subject, verb, object, dative, other;

    static GrammarThemeColors light();
    static GrammarThemeColors dark();

    /** "sb" subject; "fi" verb; "oa", "og" object; "od", "da", "op" dative; else other. */
    static Role roleForCode(const QString &code);
    /** The colour of the member that \a code maps to. */
    Q_INVOKABLE QColor colorForCode(const QString &code) const;

    GrammarThemeColors lerp(const std::optional<GrammarThemeColors> &other, double t) const;
    Q_INVOKABLE QVariant lerp(const QVariant &other, double t) const;
    bool operator==(const GrammarThemeColors &) const = default;
};

/** The colours of messages and results, each with a light background tint. */
class AppSemanticColors
{
    Q_GADGET
    QML_VALUE_TYPE(appSemanticColors)
    Q_PROPERTY(QColor success MEMBER success)
    Q_PROPERTY(QColor successBackground MEMBER successBackground)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor errorBackground MEMBER errorBackground)
    Q_PROPERTY(QColor warning MEMBER warning)
    Q_PROPERTY(QColor warningBackground MEMBER warningBackground)
    Q_PROPERTY(QColor info MEMBER info)
    Q_PROPERTY(QColor infoBackground MEMBER infoBackground)
    Q_PROPERTY(QColor purple MEMBER purple)
    Q_PROPERTY(QColor purpleBackground MEMBER purpleBackground)
public:
    QColor success, successBackground, error, errorBackground, warning, warningBackground, info,
        infoBackground, purple, purpleBackground;

    static AppSemanticColors light();
    static AppSemanticColors dark();

    AppSemanticColors lerp(const std::optional<AppSemanticColors> &other, double t) const;
    Q_INVOKABLE QVariant lerp(const QVariant &other, double t) const;
    bool operator==(const AppSemanticColors &) const = default;
};

/** The colours of the three German definite articles. */
class ArtikelColors
{
    Q_GADGET
    QML_VALUE_TYPE(artikelColors)
    Q_PROPERTY(QColor der MEMBER der)
    Q_PROPERTY(QColor die MEMBER die)
    Q_PROPERTY(QColor das MEMBER das)
    /** The article texts, capitalised ("Der", "Die", "Das"), to their colours. */
    Q_PROPERTY(QVariantMap asMap READ asVariantMap)
public:
    QColor der, die, das;

    static ArtikelColors light();
    static ArtikelColors dark();

    QMap<QString, QColor> asMap() const;
    QVariantMap asVariantMap() const;

    ArtikelColors lerp(const std::optional<ArtikelColors> &other, double t) const;
    Q_INVOKABLE QVariant lerp(const QVariant &other, double t) const;
    bool operator==(const ArtikelColors &) const = default;
};

/** Six word-type colours in a fixed order. */
class WordTypeColors
{
    Q_GADGET
    QML_VALUE_TYPE(wordTypeColors)
    Q_PROPERTY(QVariantList colors READ colorList)
public:
    QList<QColor> colors;

    static WordTypeColors light();
    static WordTypeColors dark();

    QVariantList colorList() const;

    WordTypeColors lerp(const std::optional<WordTypeColors> &other, double t) const;
    Q_INVOKABLE QVariant lerp(const QVariant &other, double t) const;
    bool operator==(const WordTypeColors &) const = default;
};
