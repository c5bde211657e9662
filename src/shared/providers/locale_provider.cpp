/*
 * Keeps the interface locale and the content language in memory and in the preference store. Both
 * setters change the members first, refresh the static copy that code without a view reads, then
 * wait for the store and signal changed(). The content language follows the interface language
 * except for German, where a separate choice applies. IcerikDiliKaynagi's call operator is defined
 * here too and falls back on that static copy.
 */
#include "shared/providers/locale_provider.h"
#include "shared/providers/icerik_dili.h"

#include "platform/prefs/preference_store.h"

#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLocale, "quillavar.locale")

namespace {
const QString kLanguageCode = QStringLiteral("languageCode");
const QString kCountryCode = QStringLiteral("countryCode");
const QString kContentLanguage = QStringLiteral("contentLanguage");
} // namespace

// Matches what contentLanguage() returns before a load, so early readers get the same answer from
// either.
QString LocaleProvider::s_currentContentLanguage = QStringLiteral("tr");

const QStringList &LocaleProvider::supportedLanguageCodes()
{
    static const QStringList codes{QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("en"),
                                   QStringLiteral("pl"), QStringLiteral("ro"), QStringLiteral("ru"),
                                   QStringLiteral("tr"), QStringLiteral("uk")};
    return codes;
}

LocaleProvider::LocaleProvider(PreferenceStore &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
{
}

void LocaleProvider::load()
{
    // _loadLocale() has no co_await and QCoro starts it at once, so the stored choices are in
    // place when load() returns.
    auto task = _loadLocale();
    Q_UNUSED(task);
}

// Looks the code up in lower case and returns it in lower case when it is not in the table: "IW"
// gives "he", "PL" gives "pl".
QString LocaleProvider::canonicalLanguage(const QString &code)
{
    static const QHash<QString, QString> deprecated{
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}, {QStringLiteral("sh"), QStringLiteral("sr")},
        {QStringLiteral("tl"), QStringLiteral("fil")}, {QStringLiteral("no"), QStringLiteral("nb")},
    };
    const QString lower = code.toLower();
    return deprecated.value(lower, lower);
}

QString LocaleProvider::canonicalCountry(const QString &code)
{
    static const QHash<QString, QString> deprecated{
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    const QString upper = code.toUpper();
    return deprecated.value(upper, upper);
}

QString LocaleProvider::languageCode() const
{
    return m_locale ? m_locale->languageCode : QStringLiteral("tr");
}

QString LocaleProvider::countryCode() const
{
    return m_locale ? m_locale->countryCode : QString();
}

bool LocaleProvider::rightToLeft() const
{
    return canonicalLanguage(languageCode()) == QLatin1String("ar");
}

// A German interface takes the stored choice, or English without one; with any other language the
// choice is ignored but kept. So "pl" gives "pl", and "de" without a choice gives "en".
QString LocaleProvider::contentLanguage() const
{
    if (!m_locale)
        return QStringLiteral("tr");
    const QString language = canonicalLanguage(m_locale->languageCode);
    if (language != QLatin1String("de"))
        return language;
    return m_contentChoice.value_or(QStringLiteral("en"));
}

QString LocaleProvider::currentContentLanguage()
{
    return s_currentContentLanguage;
}

QString IcerikDiliKaynagi::operator()() const
{
    return m_fn ? m_fn() : LocaleProvider::currentContentLanguage();
}

void LocaleProvider::updateCurrentContentLanguage()
{
    s_currentContentLanguage = contentLanguage();
}

QCoro::Task<void> LocaleProvider::_loadLocale()
{
    const std::optional<QString> language = m_prefs.getString(kLanguageCode);
    const std::optional<QString> country = m_prefs.getString(kCountryCode);
    // An empty language counts as none stored, and a stored country is then ignored as well.
    if (!language || language->isEmpty())
        m_locale = AppLocale{QStringLiteral("tr"), {}};
    else
        m_locale = AppLocale{*language, country.value_or(QString())};
    m_contentChoice = m_prefs.getString(kContentLanguage);
    updateCurrentContentLanguage();
    Q_EMIT changed();
    co_return;
}

QCoro::Task<void> LocaleProvider::setLocale(AppLocale locale)
{
    // Memory keeps the codes as given while the store gets the canonical ones: "no" stays "no"
    // until the next load, which reads "nb". That is why readers such as contentLanguage()
    // canonicalize again.
    m_locale = locale;
    updateCurrentContentLanguage();
    co_await m_prefs.setString(kLanguageCode, canonicalLanguage(locale.languageCode));
    if (!locale.countryCode.isEmpty())
        co_await m_prefs.setString(kCountryCode, canonicalCountry(locale.countryCode));
    else
        co_await m_prefs.remove(kCountryCode);
    Q_EMIT changed();
}

QCoro::Task<void> LocaleProvider::setContentLanguage(QString code)
{
    m_contentChoice = code;
    updateCurrentContentLanguage();
    co_await m_prefs.setString(kContentLanguage, code);
    Q_EMIT changed();
}

namespace {
// Takes the task by value so that it lives in this coroutine's frame until it ends. The text is
// held only as a pointer, so callers must pass something that lasts, such as a literal.
QCoro::Task<void> logFailure(QCoro::Task<void> task, const char *what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        qCWarning(lcLocale) << what << e.what();
    }
}
} // namespace

void LocaleProvider::changeLocale(const QString &languageCode, const QString &countryCode)
{
    // Dropping the outer task does not stop it; a std::exception from the store ends in the log.
    auto task = logFailure(setLocale(AppLocale{languageCode, countryCode}), "Locale could not be stored:");
    Q_UNUSED(task);
}

void LocaleProvider::changeContentLanguage(const QString &code)
{
    auto task = logFailure(setContentLanguage(code), "Content language could not be stored:");
    Q_UNUSED(task);
}
