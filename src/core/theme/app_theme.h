#pragma once

#include "core/theme/color_scheme.h"
#include "core/theme/theme_extensions.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Sizes are in device-independent pixels (QML's font.pixelSize and item units).

/** Size, weight (400 normal, 700 bold) and colour of one role of the type scale. */
class TextStyle
{
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(double size MEMBER size)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(QColor color MEMBER color)
public:
    double size = 14;
    int weight = 400;
    QColor color;

    TextStyle lerp(const TextStyle &other, double t) const;
    bool operator==(const TextStyle &) const = default;
};

/** The fifteen roles of the Material 3 type scale. */
class TextTheme
{
    Q_GADGET
    QML_VALUE_TYPE(textTheme)
    Q_PROPERTY(TextStyle displayLarge MEMBER displayLarge)
    Q_PROPERTY(TextStyle displayMedium MEMBER displayMedium)
    Q_PROPERTY(TextStyle displaySmall MEMBER displaySmall)
    Q_PROPERTY(TextStyle headlineLarge MEMBER headlineLarge)
    Q_PROPERTY(TextStyle headlineMedium MEMBER headlineMedium)
    Q_PROPERTY(TextStyle headlineSmall MEMBER headlineSmall)
    Q_PROPERTY(TextStyle titleLarge MEMBER titleLarge)
    Q_PROPERTY(TextStyle titleMedium MEMBER titleMedium)
    Q_PROPERTY(TextStyle titleSmall MEMBER titleSmall)
    Q_PROPERTY(TextStyle bodyLarge MEMBER bodyLarge)
    Q_PROPERTY(TextStyle bodyMedium MEMBER bodyMedium)
    Q_PROPERTY(TextStyle bodySmall MEMBER bodySmall)
    Q_PROPERTY(TextStyle labelLarge MEMBER labelLarge)
    Q_PROPERTY(TextStyle labelMedium MEMBER labelMedium)
    Q_PROPERTY(TextStyle labelSmall MEMBER labelSmall)
public:
    TextStyle displayLarge, displayMedium, displaySmall, headlineLarge, headlineMedium,
        headlineSmall, titleLarge, titleMedium, titleSmall, bodyLarge, bodyMedium, bodySmall,
        labelLarge, labelMedium, labelSmall;

    TextTheme lerp(const TextTheme &other, double t) const;
    bool operator==(const TextTheme &) const = default;
};

/** The top app bar: flat, title centred. */
class AppBarStyle
{
    Q_GADGET
    QML_VALUE_TYPE(appBarStyle)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(double elevation MEMBER elevation)
    Q_PROPERTY(bool centerTitle MEMBER centerTitle)
    Q_PROPERTY(TextStyle titleStyle MEMBER titleStyle)
public:
    QColor background, foreground;
    double elevation = 0;
    bool centerTitle = true;
    TextStyle titleStyle;

    bool operator==(const AppBarStyle &) const = default;
};

/** Raised (filled) buttons. */
class ButtonStyle
{
    Q_GADGET
    QML_VALUE_TYPE(buttonStyle)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(TextStyle labelStyle MEMBER labelStyle)
    Q_PROPERTY(double paddingHorizontal MEMBER paddingHorizontal)
    Q_PROPERTY(double paddingVertical MEMBER paddingVertical)
    Q_PROPERTY(double radius MEMBER radius)
public:
    QColor background, foreground;
    TextStyle labelStyle;
    double paddingHorizontal = 20;
    double paddingVertical = 12;
    double radius = 8;

    bool operator==(const ButtonStyle &) const = default;
};

/** Cards. */
class CardStyle
{
    Q_GADGET
    QML_VALUE_TYPE(cardStyle)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(double elevation MEMBER elevation)
    Q_PROPERTY(double margin MEMBER margin)
    Q_PROPERTY(double radius MEMBER radius)
public:
    QColor color;
    double elevation = 2;
    double margin = 8;
    double radius = 12;

    bool operator==(const CardStyle &) const = default;
};

/** Text fields: filled, outlined; the border thickens and takes the brand colour on focus. */
class InputStyle
{
    Q_GADGET
    QML_VALUE_TYPE(inputStyle)
    Q_PROPERTY(bool filled MEMBER filled)
    Q_PROPERTY(QColor fillColor MEMBER fillColor)
    Q_PROPERTY(double paddingHorizontal MEMBER paddingHorizontal)
    Q_PROPERTY(double paddingVertical MEMBER paddingVertical)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(QColor borderColor MEMBER borderColor)
    Q_PROPERTY(double borderWidth MEMBER borderWidth)
    Q_PROPERTY(QColor focusedBorderColor MEMBER focusedBorderColor)
    Q_PROPERTY(double focusedBorderWidth MEMBER focusedBorderWidth)
    /** The label moves above the text once the field has focus or content. */
    Q_PROPERTY(bool floatingLabelAuto MEMBER floatingLabelAuto)
    /** The floating label sits at the start edge, not centred. */
    Q_PROPERTY(bool floatingLabelAtStart MEMBER floatingLabelAtStart)
    Q_PROPERTY(bool dense MEMBER dense)
public:
    bool filled = true;
    QColor fillColor;
    double paddingHorizontal = 16;
    double paddingVertical = 12;
    double radius = 8;
    QColor borderColor;
    double borderWidth = 1;
    QColor focusedBorderColor;
    double focusedBorderWidth = 2;
    bool floatingLabelAuto = true;
    bool floatingLabelAtStart = true;
    bool dense = false;

    bool operator==(const InputStyle &) const = default;
};

/** Divider lines. */
class DividerStyle
{
    Q_GADGET
    QML_VALUE_TYPE(dividerStyle)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(double thickness MEMBER thickness)
    Q_PROPERTY(double space MEMBER space)
public:
    QColor color;
    double thickness = 1;
    double space = 1;

    bool operator==(const DividerStyle &) const = default;
};

/** One complete theme: colour scheme, component settings, type scale and the four colour sets. */
class AppTheme
{
    Q_GADGET
    QML_VALUE_TYPE(appTheme)
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(ColorScheme scheme MEMBER scheme)
    Q_PROPERTY(QColor scaffoldBackground MEMBER scaffoldBackground)
    /**
     * The brand colour as text, icons, links and marks (selected tabs, page dots, ticked boxes,
     * focus rings): the brand's hue in the tone that reads at 4.5:1 on every surface text stands on
     * in this theme (textSurfaces()): the brand cyan itself on dark surfaces, a deep cyan on light
     * ones, where the brand cyan reads at 1.3 to 1.8:1. Text and icons never take `scheme.primary`,
     * which is a fill (buttons, bars, gradients) that carries `scheme.onPrimary`.
     */
    Q_PROPERTY(QColor accent MEMBER accent)
    /** The colours of a sentence's roles as text: `grammar` in tones that read at 4.5:1 on textSurfaces(). */
    Q_PROPERTY(GrammarThemeColors grammarText MEMBER grammarText)
    /**
     * The brand's deep band (the set-up wizards' sidebar, gradient headers): a gradient from
     * `header` to `headerEnd`, deep tones of the brand on which `onHeader` reads at 4.5:1 at every
     * point. `header` is also the brand as text or icon on a white tile laid on such a band.
     */
    /**
     * Error and success as text and icons (a wrong answer's mark, a delete key, a count of right
     * answers): `scheme.error` and `semantic.success` in the tones that read at 4.5:1 on
     * textSurfaces() and on their own tints (up to 25 %) over them.
     */
    Q_PROPERTY(QColor errorText MEMBER errorText)
    Q_PROPERTY(QColor successText MEMBER successText)
    Q_PROPERTY(QColor header MEMBER header)
    Q_PROPERTY(QColor headerEnd MEMBER headerEnd)
    Q_PROPERTY(QColor onHeader MEMBER onHeader)
    Q_PROPERTY(AppBarStyle appBar MEMBER appBar)
    Q_PROPERTY(ButtonStyle elevatedButton MEMBER elevatedButton)
    Q_PROPERTY(CardStyle card MEMBER card)
    Q_PROPERTY(InputStyle textField MEMBER textField)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(DividerStyle divider MEMBER divider)
    Q_PROPERTY(TextTheme textTheme MEMBER textTheme)
    Q_PROPERTY(GrammarThemeColors grammar MEMBER grammar)
    Q_PROPERTY(AppSemanticColors semantic MEMBER semantic)
    Q_PROPERTY(ArtikelColors artikel MEMBER artikel)
    Q_PROPERTY(WordTypeColors wordTypes MEMBER wordTypes)
public:
    /** The brand colour every scheme is generated from. */
    static constexpr QRgb kSeedColor = 0xFF22D3EE;

    bool dark = false;
    ColorScheme scheme;
    QColor scaffoldBackground;
    QColor accent;
    AppBarStyle appBar;
    ButtonStyle elevatedButton;
    CardStyle card;
    InputStyle textField;
    QColor iconColor;
    DividerStyle divider;
    TextTheme textTheme;
    GrammarThemeColors grammar;
    GrammarThemeColors grammarText;
    QColor errorText;
    QColor successText;
    QColor header;
    QColor headerEnd;
    QColor onHeader;
    AppSemanticColors semantic;
    ArtikelColors artikel;
    WordTypeColors wordTypes;
    /** The surfaces the text roles were made for (see textSurfaces()). */
    QList<QColor> madeForSurfaces;

    /**
     * The surfaces text stands on in this theme, from which the text roles are made readable: the
     * page, cards, the surface containers and the brand's tints (up to 25 % over a card), or the
     * surfaces the text roles were last made for (makeTextRoles).
     */
    QList<QColor> textSurfaces() const;
    /** \a color, or the nearest tone of its hue that reads at 4.5:1 on every one of textSurfaces(). */
    Q_INVOKABLE QColor textTone(const QColor &color) const { return textToneOn(color, textSurfaces()); }
    /** \a color, or the nearest tone of its hue that reads at 4.5:1 on every one of \a surfaces (all light or all dark). */
    static QColor textToneOn(const QColor &color, const QList<QColor> &surfaces);
    /**
     * Makes the text roles (accent, grammarText, errorText, successText) from \a brand, `grammar`,
     * `scheme.error` and `semantic.success` for \a surfaces, and keeps them.
     */
    void makeTextRoles(const QColor &brand, const QList<QColor> &surfaces);

    /** A new light theme on every call. */
    static AppTheme lightTheme();
    /** A new dark theme on every call. */
    static AppTheme darkTheme();

    /**
     * The theme \a t of the way to \a other: colours interpolated channel by
     * channel, sizes and flags switching at the midpoint.
     */
    AppTheme lerp(const AppTheme &other, double t) const;

    bool operator==(const AppTheme &) const = default;
};
