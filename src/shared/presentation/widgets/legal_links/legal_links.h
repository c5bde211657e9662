#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class Messenger;
class QJSEngine;
class QQmlEngine;

/** Opens the legal pages of the product's web site in the external browser. */
class LegalLinks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /** Asks the platform to open an address; false when it reports a failure. May throw. */
    using Opener = std::function<bool(const QUrl &)>;
    /** The interface language in effect, such as "tr" or "de". */
    using LanguageSource = std::function<QString()>;

    /** The environment variable (and .env key) holding the web site's base address. */
    static constexpr const char *baseUrlSetting = "WEBSITE_BASE_URL";
    static const QUrl defaultBaseUrl;
    static const QString defaultErrorText;

    /**
     * Unset parts fall back to the defaults: the configured base address, the interface
     * language of the application state, QDesktopServices, and the app-wide messenger.
     */
    explicit LegalLinks(QObject *parent = nullptr);
    static LegalLinks *create(QQmlEngine *, QJSEngine *);

    /** The base address from the setting, or the default when it is unset or not an http(s) address. */
    static QUrl configuredBaseUrl();
    /** base + "/" + language + "/" + slug; an invalid address when language or slug is not a plain name. */
    static QUrl address(const QUrl &base, const QString &language, const QString &slug);

    void setBaseUrl(const QUrl &base);
    QUrl baseUrl() const { return m_baseUrl; }
    void setOpener(Opener opener);
    void setLanguageSource(LanguageSource source);
    void setMessenger(Messenger *messenger);

    /**
     * Opens the page \a slug ("datenschutz", "agb", "cookie-policy", "impressum") in the
     * interface language; on failure shows \a errorText (default "Bağlantı açılamadı.") as an error.
     */
    Q_INVOKABLE void open(const QString &slug, const QString &errorText = QString());

private:
    QString language() const;
    void reportFailure(const QString &detail, const QString &errorText);

    QUrl m_baseUrl;
    Opener m_opener;
    LanguageSource m_languageSource;
    QPointer<Messenger> m_messenger;
};
