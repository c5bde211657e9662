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
    /** Whether the screen is seen: the tagline turns and the logo breathes only then. */
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    /** The logo's breath, 0 to 1 and back over 2 × 5 s (ease in and out), once the entrance is over. */
    Q_PROPERTY(qreal breath READ breath NOTIFY breathChanged)
    /**
     * The address of the member whose session was kept without "remember me": Continue would
     * go on as a guest, so the screen says the account is still there and offers its sign-in.
     * Empty for a guest, a remembered member and without a session.
     */
    Q_PROPERTY(QString uyeEposta READ uyeEposta NOTIFY changed)

public:
    static constexpr int kTaglineIntervalMs = 2400;
    /**
     * After the tagline has turned through every language once without the learner
     * moving the pointer, pressing a key or the screen being covered, the tagline and the
     * logo rest: an idle screen draws nothing until the learner is back (wake()).
     */
    /** One way of the logo's breath. */
    static constexpr int kBreathHalfMs = 5000;
    /**
     * How often the breath moves on. The logo grows by 2 % over five seconds, a fraction
     * of a pixel per step at this rate, so fewer frames look the same and cost far less.
     */
    static constexpr int kBreathStepMs = 200;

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
    bool active() const { return m_active; }
    void setActive(bool active);
    /** Whether the tagline's timer runs. */
    bool taglineTurning() const { return m_taglineTimer.isActive(); }
    qreal breath() const;
    /** Whether the breath's timer runs. */
    bool breathing() const { return m_breathTimer.isActive(); }
    /** Whether the tagline and the breath rest after a round without the learner. */
    bool resting() const { return m_resting; }
    /** The learner did something on the screen: the tagline and breath go on for another round. */
    Q_INVOKABLE void wake();
    /** For tests: a shorter turn of the tagline. */
    void setTaglineIntervalMs(int ms) { m_taglineTimer.setInterval(ms); }
    /** The entrance is over: the logo starts breathing (while the screen is seen). */
    Q_INVOKABLE void startBreathing();
    /** The breath after \a elapsedMs of breathing. */
    static qreal breathAt(qint64 elapsedMs);

    /**
     * Upper case by the rules of the language \a localeName the text is written in
     * (Turkish "Arayüz dili" → "ARAYÜZ DİLİ"); the interface language when none is given.
     */
    Q_INVOKABLE QString upper(const QString &text, const QString &localeName = QString()) const;

    /** The native name of the interface language \a code ("Türkçe" for "tr"); empty for none. */
    static QString nativeLanguageName(const QString &code);

    Q_INVOKABLE void toggleTheme();
    Q_INVOKABLE void chooseInterfaceLanguage(const QString &code);
    Q_INVOKABLE void chooseContentLanguage(const QString &code);
    Q_INVOKABLE void openLanguageSheet();
    QString uyeEposta() const;
    /** Opens the login screen with the member's address filled in; nothing while busy. */
    Q_INVOKABLE void uyeGirisi();

    /** The Continue rule; a tap while busy does nothing. */
    Q_INVOKABLE void tapContinue();
    QCoro::Task<void> continueFlow();

Q_SIGNALS:
    void changed();
    void taglineChanged();
    void activeChanged();
    void breathChanged();

private:
    void updateTimers();

    QPointer<AppState> m_app;
    bool m_busy = false;
    int m_taglineIndex = 0;
    bool m_active = true;
    bool m_breathStarted = false;
    bool m_resting = false;
    int m_turnsSinceWake = 0;
    qint64 m_breathElapsedMs = 0;
    QTimer m_breathTimer;
    QTimer m_taglineTimer;
};
