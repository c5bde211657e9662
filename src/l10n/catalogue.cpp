/*
 * Keeps the interface language as an index into the supported locales and creates the view-side
 * texts of a language when they are first asked for. setLocale() changes the index, switches Qt's
 * own texts and then signals the views, which read t() again. publish() leaves the catalogue on
 * the QML engine as a property, where L10nSingleton::create() looks for it, so it has to run
 * before a view first uses L10n.
 */
#include "l10n/catalogue.h"

#include "l10n/app_localizations_lookup.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcCatalogue, "quillavar.l10n")

namespace {

constexpr const char *kPublishedProperty = "_quillavar_catalogue";

} // namespace

// Qt's own texts are set to Turkish here as well, so both agree before the first setLocale().
Catalogue::Catalogue(QObject *parent)
    : QObject(parent)
    , m_language(int(l10n::supportedLocales().indexOf(QStringLiteral("tr"))))
{
    m_qtTranslations.use(languageCode());
}

// m_language stays at −1, which makes t() and current() null and languageCode() empty.
Catalogue::Catalogue(WithoutTexts, QObject *parent)
    : QObject(parent)
{
}

Catalogue *Catalogue::createWithoutTexts(QObject *parent)
{
    return new Catalogue(WithoutTexts{}, parent);
}

bool Catalogue::setLocale(QStringView localeTag)
{
    // indexOf() gives −1 for an unsupported language, and the method returns before any state has
    // changed.
    const int language = int(l10n::supportedLocales().indexOf(l10n::languageCodeOf(localeTag)));
    if (language < 0) {
        qCWarning(lcCatalogue) << "No catalogue for the locale" << localeTag << "- keeping" << languageCode();
        return false;
    }
    // Asking for the language in use counts as success but sends no signal: after "de", "de_AT"
    // gives the same index and the views are not made to read again.
    if (language == m_language)
        return true;
    m_language = language;
    // Before the views are told: they read Qt's texts again at the same time as ours.
    m_qtTranslations.use(languageCode());
    Q_EMIT languageChanged();
    return true;
}

bool Catalogue::setLocale(const QLocale &locale)
{
    return setLocale(locale.name());
}

const AppLocalizations *Catalogue::current() const
{
    QmlAppLocalizations *texts = t();
    return texts ? &texts->catalogue() : nullptr;
}

QmlAppLocalizations *Catalogue::t() const
{
    if (m_language < 0)
        return nullptr;
    // A reference to the array element, so the assignment below fills the cache. The index fits:
    // eight locales, eight slots.
    QmlAppLocalizations *&slot = m_byLanguage[size_t(m_language)];
    if (!slot) {
        // The new object needs a non-const parent, through which it is deleted together with the
        // catalogue.
        auto *self = const_cast<Catalogue *>(this);
        slot = new QmlAppLocalizations(lookupAppLocalizations(l10n::supportedLocales().at(m_language)), self);
        // Keeps the QML engine from garbage-collecting an object that the cache still points to.
        QQmlEngine::setObjectOwnership(slot, QQmlEngine::CppOwnership);
    }
    return slot;
}

QString Catalogue::languageCode() const
{
    return m_language < 0 ? QString() : l10n::supportedLocales().at(m_language);
}

QStringList Catalogue::supportedLocales() const
{
    return l10n::supportedLocales();
}

void Catalogue::publish(QQmlEngine &engine)
{
    engine.setProperty(kPublishedProperty, QVariant::fromValue<QObject *>(this));
}

Catalogue *Catalogue::publishedTo(const QQmlEngine &engine)
{
    // If nothing was published, the property is an invalid QVariant, which yields a null pointer,
    // and the cast passes it on.
    return qobject_cast<Catalogue *>(engine.property(kPublishedProperty).value<QObject *>());
}

Catalogue *L10nSingleton::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    if (Catalogue *catalogue = Catalogue::publishedTo(*qmlEngine)) {
        QQmlEngine::setObjectOwnership(catalogue, QQmlEngine::CppOwnership);
        return catalogue;
    }
    // Views loaded into an engine without the application's catalogue show
    // their own built-in texts; they find L10n.t empty.
    qCInfo(lcCatalogue) << "No catalogue published to this engine; views read no texts";
    Catalogue *empty = Catalogue::createWithoutTexts();
    // This object has no parent and no other holder, so the engine is given the task of deleting
    // it.
    QQmlEngine::setObjectOwnership(empty, QQmlEngine::JavaScriptOwnership);
    return empty;
}
