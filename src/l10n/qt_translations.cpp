/*
 * Swaps the application's toolkit translators when the interface language changes. use() removes
 * the installed ones, then tries one file per module and keeps in m_installed only those that both
 * load and install. If neither does for Romanian, the built-in label table is installed instead.
 * The destructor goes through the same removeAll(), so the application is left with none of this
 * object's translators.
 */
#include "l10n/qt_translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQtTranslations, "quillavar.l10n.qt")

namespace {

/** The toolkit's own translation files the views use. */
const char *const kModules[] = {"qtbase", "qtdeclarative"};

/** The standard button labels in Romanian, for which the system has no toolkit translation. */
class RomanianButtonLabels : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // No file is loaded here, so the base class would answer true, and installTranslator() returns
    // false for an empty translator.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static const QHash<QByteArray, QString> labels{
            {"OK", QStringLiteral("OK")},
            {"Cancel", QStringLiteral("Anulează")},
            {"Close", QStringLiteral("Închide")},
            {"Save", QStringLiteral("Salvează")},
            {"Save All", QStringLiteral("Salvează tot")},
            {"Open", QStringLiteral("Deschide")},
            {"&Yes", QStringLiteral("&Da")},
            {"Yes to &All", QStringLiteral("Da la &toate")},
            {"&No", QStringLiteral("&Nu")},
            {"N&o to All", QStringLiteral("N&u la toate")},
            {"Abort", QStringLiteral("Abandonează")},
            {"Retry", QStringLiteral("Reîncearcă")},
            {"Ignore", QStringLiteral("Ignoră")},
            {"Discard", QStringLiteral("Renunță")},
            {"Help", QStringLiteral("Ajutor")},
            {"Apply", QStringLiteral("Aplică")},
            {"Reset", QStringLiteral("Resetează")},
            {"Restore Defaults", QStringLiteral("Restabilește valorile implicite")},
        };
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        // A label not in the table gives a null string, on which Qt goes on to the next translator
        // and finally to the source text.
        return labels.value(QByteArray(sourceText));
    }
};

} // namespace

QtTranslations::QtTranslations(QObject *parent)
    : QObject(parent)
{
}

QtTranslations::~QtTranslations()
{
    removeAll();
}

QString QtTranslations::directory()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void QtTranslations::removeAll()
{
    // The application does not own the translators, so each is unregistered before clear() deletes
    // it.
    for (const auto &translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
}

void QtTranslations::use(const QString &languageCode)
{
    if (languageCode == m_language)
        return;
    removeAll();
    // Kept even when nothing gets installed, so a repeated call with this code returns early
    // without searching again.
    m_language = languageCode;
    if (languageCode.isEmpty() || !QCoreApplication::instance())
        return;
    for (const char *module : kModules) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLatin1String(module) + QLatin1Char('_') + languageCode, directory())
            && QCoreApplication::installTranslator(translator.get()))
            m_installed.push_back(std::move(translator));
    }
    if (m_installed.empty() && languageCode == QLatin1String("ro")) {
        auto labels = std::make_unique<RomanianButtonLabels>();
        if (QCoreApplication::installTranslator(labels.get()))
            m_installed.push_back(std::move(labels));
    }
    // English needs no file, as the toolkit's source texts are English.
    if (m_installed.empty() && languageCode != QLatin1String("en"))
        qCInfo(lcQtTranslations) << "No toolkit translations for" << languageCode << "in" << directory();
}
