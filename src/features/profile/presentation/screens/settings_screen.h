#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;
class KonusmaServisi;

/**
 * The settings screen ("/ayarlar"): theme, interface language, the content language of a German
 * interface, speech output, the daily goal, licences, legal pages and the version. It keeps no
 * setting itself: every choice goes to the state holder that owns it, which stores it.
 */
class SettingsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The theme mode as its stored index: 0 system, 1 light, 2 dark. */
    Q_PROPERTY(int themeMode READ themeMode NOTIFY changed)
    /** One map per interface language, in display order: code, name, flag (a resource URL). */
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    /** The same rows without German, for the content language. */
    Q_PROPERTY(QVariantList contentLanguages READ contentLanguages CONSTANT)
    /** The code of the selected interface language (English while none is held). */
    Q_PROPERTY(QString selectedLanguage READ selectedLanguage NOTIFY changed)
    /** The content-language block is shown only for a German interface. */
    Q_PROPERTY(bool contentLanguageShown READ contentLanguageShown NOTIFY changed)
    /** The stored content language, "en" when none is stored. */
    Q_PROPERTY(QString selectedContentLanguage READ selectedContentLanguage NOTIFY changed)
    /** Questions answered today in all exercises, for the daily-goal band. */
    Q_PROPERTY(int bugunSoru READ bugunSoru NOTIFY changed)
    /** The statistics' weak spots, for the goal sheet's recommendation. */
    Q_PROPERTY(QVariantList zayifNoktalar READ zayifNoktalar NOTIFY changed)
    /** True when the online neural voice speaks; otherwise espeak-ng does. */
    Q_PROPERTY(bool onlineSpeech READ onlineSpeech CONSTANT)
    /** The version row's subtitle: version and, when the build has one, the build number. */
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

public:
    explicit SettingsController(QObject *parent = nullptr);
    SettingsController(AppState *app, QObject *parent);
    ~SettingsController() override;

    int themeMode() const;
    static QVariantList languages();
    static QVariantList contentLanguages();
    QString selectedLanguage() const;
    bool contentLanguageShown() const;
    QString selectedContentLanguage() const;
    int bugunSoru() const;
    QVariantList zayifNoktalar() const;
    bool onlineSpeech() const;
    static QString versionText();

    /** A segment of the theme choice; choosing the current one changes nothing. */
    Q_INVOKABLE void chooseTheme(int mode);
    /** A row of the interface languages: the whole application switches at once. */
    Q_INVOKABLE void chooseLanguage(const QString &code);
    Q_INVOKABLE void chooseContentLanguage(const QString &code);
    /** Reads a German sample sentence aloud with the voice in use. */
    Q_INVOKABLE void speakSample();
    /** Pushes the screen of content sources and licences. */
    Q_INVOKABLE void openLicenses();

    /** The sentence the speech row reads. */
    static QString sampleSentence();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    QPointer<KonusmaServisi> m_speech;
};
