#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class PreferenceStore;

/** An interface locale: a language code and an optional country code. */
struct AppLocale
{
    QString languageCode;
    QString countryCode; // empty: no country

    bool operator==(const AppLocale &) const = default;
};

/** The interface locale and the content language, kept across runs. */
class LocaleProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    /** The interface language in effect: the stored one, or "tr" before the load. */
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY changed)
    Q_PROPERTY(bool loaded READ hasLocale NOTIFY changed)
    Q_PROPERTY(QString contentLanguage READ contentLanguage NOTIFY changed)
    /** The content choice kept for a German interface, or empty. */
    Q_PROPERTY(QString contentChoice READ contentChoice NOTIFY changed)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)

public:
    /** The language codes of the interface, in the order the app lists them. */
    static const QStringList &supportedLanguageCodes();

    explicit LocaleProvider(PreferenceStore &prefs, QObject *parent = nullptr);

    /** Starts reading the stored choices; the owner calls it once after construction. */
    void load();

    std::optional<AppLocale> locale() const { return m_locale; }
    bool hasLocale() const { return m_locale.has_value(); }
    QString languageCode() const;
    QString countryCode() const;
    QString contentLanguage() const;
    QString contentChoice() const { return m_contentChoice.value_or(QString()); }
    bool rightToLeft() const;

    QCoro::Task<void> setLocale(AppLocale locale);
    QCoro::Task<void> setContentLanguage(QString code);

    /** Starts setLocale from a view; a failure is logged. */
    Q_INVOKABLE void changeLocale(const QString &languageCode, const QString &countryCode = {});
    /** Starts setContentLanguage from a view; a failure is logged. */
    Q_INVOKABLE void changeContentLanguage(const QString &code);

    /** The content language for code without a view: a copy updated on every change. */
    static QString currentContentLanguage();

    /** Replaces deprecated language or region subtags by their current ones. */
    static QString canonicalLanguage(const QString &code);
    static QString canonicalCountry(const QString &code);

    QCoro::Task<void> _loadLocale();

Q_SIGNALS:
    void changed();

private:
    void updateCurrentContentLanguage();

    PreferenceStore &m_prefs;
    std::optional<AppLocale> m_locale;
    std::optional<QString> m_contentChoice;
    static QString s_currentContentLanguage;
};
