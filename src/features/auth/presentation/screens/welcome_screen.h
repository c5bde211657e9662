#pragma once

#include <QCoro/QCoroTask>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;

/** The welcome screen's own colours: warm sand by day, dark navy by night. */
struct WelcomePalette
{
    Q_GADGET
    QML_VALUE_TYPE(welcomePalette)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor glowTopLeft MEMBER glowTopLeft)
    Q_PROPERTY(QColor glowBottomRight MEMBER glowBottomRight)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QColor selectedSurface MEMBER selectedSurface)
    Q_PROPERTY(QColor selectedBorder MEMBER selectedBorder)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor mutedText MEMBER mutedText)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor logoBorder MEMBER logoBorder)
    Q_PROPERTY(QColor logoGlow MEMBER logoGlow)
    Q_PROPERTY(QColor buttonFill MEMBER buttonFill)
    Q_PROPERTY(QColor buttonBorder MEMBER buttonBorder)
    Q_PROPERTY(QColor buttonHoverShadow MEMBER buttonHoverShadow)
    Q_PROPERTY(QColor buttonText MEMBER buttonText)
    Q_PROPERTY(bool dark MEMBER dark)
public:
    QColor background, glowTopLeft, glowBottomRight, surface, border, selectedSurface, selectedBorder, text,
        mutedText, accent, logoBorder, logoGlow, buttonFill, buttonBorder, buttonHoverShadow, buttonText;
    bool dark = false;

    static WelcomePalette _LightPalette();
    static WelcomePalette _DarkPalette();
};

/** The state and rules of the welcome screen: language, theme, tagline and Continue. */
class WelcomeScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WelcomePalette palette READ palette NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QVariantList interfaceLanguages READ interfaceLanguages CONSTANT)
    Q_PROPERTY(QVariantList contentLanguages READ contentLanguages CONSTANT)
    /** The entry of interfaceLanguages shown as the current language. */
    Q_PROPERTY(int currentLanguageIndex READ currentLanguageIndex NOTIFY changed)
    /** The interface language whose card is selected ("en" before the stored one is read). */
    Q_PROPERTY(QString selectedInterfaceCode READ selectedInterfaceCode NOTIFY changed)
    Q_PROPERTY(QString selectedContentCode READ selectedContentCode NOTIFY changed)
    Q_PROPERTY(bool showsContentLanguages READ showsContentLanguages NOTIFY changed)
    Q_PROPERTY(QStringList taglines READ taglines CONSTANT)
    Q_PROPERTY(int taglineIndex READ taglineIndex NOTIFY taglineChanged)

public:
    static constexpr int kTaglineIntervalMs = 2400;

    explicit WelcomeScreenController(QObject *parent = nullptr);
    /** For tests: a controller on \a app instead of the application's state. */
    WelcomeScreenController(AppState *app, QObject *parent);

    WelcomePalette palette() const;
    bool dark() const;
    bool busy() const { return m_busy; }
    QVariantList interfaceLanguages() const;
    QVariantList contentLanguages() const;
    int currentLanguageIndex() const;
    QString selectedInterfaceCode() const;
    QString selectedContentCode() const;
    bool showsContentLanguages() const;
    QStringList taglines() const;
    int taglineIndex() const { return m_taglineIndex; }

    /** Upper case by the language-independent Unicode mapping ("İçerik dili" → "İÇERIK DILI"). */
    Q_INVOKABLE static QString upper(const QString &text);

    Q_INVOKABLE void toggleTheme();
    Q_INVOKABLE void chooseInterfaceLanguage(const QString &code);
    Q_INVOKABLE void chooseContentLanguage(const QString &code);
    Q_INVOKABLE void openLanguageSheet();
    /** The Continue rule; a tap while busy does nothing. */
    Q_INVOKABLE void tapContinue();
    QCoro::Task<void> continueFlow();

Q_SIGNALS:
    void changed();
    void taglineChanged();

private:
    QPointer<AppState> m_app;
    bool m_busy = false;
    int m_taglineIndex = 0;
    QTimer m_taglineTimer;
};
