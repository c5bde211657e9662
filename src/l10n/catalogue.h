#pragma once

#include "l10n/app_localizations.h"
#include "l10n/qml_app_localizations.h"
#include "l10n/qt_translations.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <array>

class QQmlEngine;
class QJSEngine;

/**
 * The catalogue of the interface language, owned by the application and
 * shared with every view: C++ reads current(), views read L10n.t.
 */
class Catalogue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the catalogue; views read it as L10n")
    /** The interface language's texts; null only for views that have no catalogue at all. */
    Q_PROPERTY(QmlAppLocalizations *t READ t NOTIFY languageChanged)
    /** The language code of the catalogue in use ("ar" ... "uk"), empty without a catalogue. */
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QStringList supportedLocales READ supportedLocales CONSTANT)

public:
    /** A catalogue in Turkish, the interface language before a stored one is known. */
    explicit Catalogue(QObject *parent = nullptr);

    /** A catalogue object that holds no texts: what views see where no catalogue was installed. */
    static Catalogue *createWithoutTexts(QObject *parent = nullptr);

    /**
     * Makes the locale's language the interface language ("de", "de_AT",
     * "mo", ...): views are told to read their texts again. Answers false and
     * keeps the current language when the locale is not supported.
     */
    bool setLocale(QStringView localeTag);
    bool setLocale(const QLocale &locale);

    /** The catalogue in use; null only for an object made by createWithoutTexts(). */
    const AppLocalizations *current() const;

    QmlAppLocalizations *t() const;
    QString languageCode() const;
    QStringList supportedLocales() const;

    /** Makes this catalogue the singleton L10n of \a engine's views; call before loading any view. */
    void publish(QQmlEngine &engine);
    /** The catalogue published to \a engine, or null. */
    static Catalogue *publishedTo(const QQmlEngine &engine);

Q_SIGNALS:
    /** The interface language changed: every text a view shows is to be read again. */
    void languageChanged();

private:
    struct WithoutTexts {};
    Catalogue(WithoutTexts, QObject *parent);

    // One view-side catalogue per language, made when first used and kept, so
    // that a view still holding an earlier language's catalogue keeps working.
    mutable std::array<QmlAppLocalizations *, 8> m_byLanguage{};
    int m_language = -1;
    // The toolkit's own texts follow the interface language with the catalogue.
    QtTranslations m_qtTranslations;
};

/** Gives views the application's catalogue as the singleton L10n. */
struct L10nSingleton
{
    Q_GADGET
    QML_FOREIGN(Catalogue)
    QML_NAMED_ELEMENT(L10n)
    QML_SINGLETON

public:
    static Catalogue *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
};
