/*
 * Turns the short name of a legal page into a web address and hands it to the platform, telling
 * the user when that fails. open() joins base address, language and slug through address(), then
 * calls the injected opener or QDesktopServices. An invalid address, a false result and an
 * exception end in reportFailure(), which logs the detail and shows a message if a messenger can
 * be found. The environment is read once, at construction, so a later change of the variable does
 * not reach an existing object.
 */
#include "shared/presentation/widgets/legal_links/legal_links.h"

#include "core/services/messenger.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/providers/app_shell.h"
#include "shared/providers/locale_provider.h"

#include <QDebug>
#include <QDesktopServices>
#include <QRegularExpression>
#include <exception>

const QUrl LegalLinks::defaultBaseUrl(QStringLiteral("https://quillavar.app"));
const QString LegalLinks::defaultErrorText = QStringLiteral("Bağlantı açılamadı.");

namespace {

bool isPlainName(const QString &text)
{
    // Language codes and page names are single path segments of letters, digits and dashes:
    // anything else could leave the legal pages' folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return plain.match(text).hasMatch();
}

} // namespace

LegalLinks::LegalLinks(QObject *parent)
    : QObject(parent)
    , m_baseUrl(configuredBaseUrl())
{
}

LegalLinks *LegalLinks::create(QQmlEngine *, QJSEngine *)
{
    // Created without a parent: the QML engine that asked for the singleton takes ownership of
    // what this factory returns.
    return new LegalLinks();
}

QUrl LegalLinks::configuredBaseUrl()
{
    const QString value = qEnvironmentVariable(baseUrlSetting).trimmed();
    if (value.isEmpty())
        return defaultBaseUrl;
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A value without a scheme parses as a bare path with no host, so a plain host name is refused
    // here.
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http")) {
        qWarning().noquote() << "LegalLinks: ignoring" << baseUrlSetting << "that is not an http(s) address:" << value;
        return defaultBaseUrl;
    }
    return url;
}

QUrl LegalLinks::address(const QUrl &base, const QString &language, const QString &slug)
{
    if (!base.isValid() || !isPlainName(language) || !isPlainName(slug))
        return {};
    QUrl url = base;
    QString path = url.path();
    // A base path of /site// with de and agb becomes /site/de/agb; untrimmed, the slashes would
    // pile up.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1Char('/') + language + QLatin1Char('/') + slug);
    // A query or fragment on the base must not trail the page's path.
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void LegalLinks::setBaseUrl(const QUrl &base)
{
    m_baseUrl = base;
}

void LegalLinks::setOpener(Opener opener)
{
    m_opener = std::move(opener);
}

void LegalLinks::setLanguageSource(LanguageSource source)
{
    m_languageSource = std::move(source);
}

void LegalLinks::setMessenger(Messenger *messenger)
{
    m_messenger = messenger;
}

QString LegalLinks::language() const
{
    QString code;
    // An installed source wins even when it returns an empty code: the application state is then
    // not asked and the fallback below applies.
    if (m_languageSource) {
        code = m_languageSource();
    } else if (AppShell *app = AppShell::instance()) {
        code = app->localeProvider()->languageCode();
    }
    if (code.isEmpty())
        code = QStringLiteral("tr");
    return LocaleProvider::canonicalLanguage(code);
}

void LegalLinks::open(const QString &slug, const QString &errorText)
{
    const QUrl url = address(m_baseUrl, language(), slug);
    if (!url.isValid()) {
        reportFailure(QStringLiteral("invalid page address for ") + slug, errorText);
        return;
    }
    // The opener may throw and open() can be called from QML, so exceptions stop here and become
    // ordinary failures.
    try {
        const bool opened = m_opener ? m_opener(url) : QDesktopServices::openUrl(url);
        if (!opened)
            reportFailure(QStringLiteral("could not open ") + url.toString(), errorText);
    } catch (const std::exception &e) {
        reportFailure(QString::fromUtf8(e.what()), errorText);
    } catch (...) {
        reportFailure(QStringLiteral("unknown error"), errorText);
    }
}

void LegalLinks::reportFailure(const QString &detail, const QString &errorText)
{
    qDebug().noquote() << QStringLiteral("LegalLinks.open hatası: ") + detail;
    // The QPointer reads as null once the messenger is destroyed, and the lookup then moves on to
    // the application's own.
    Messenger *messenger = m_messenger;
    if (!messenger) {
        if (AppShell *app = AppShell::instance())
            messenger = app->messenger();
    }
    if (messenger)
        SnackBarHelper::error(*messenger, errorText.isEmpty() ? defaultErrorText : errorText);
}
