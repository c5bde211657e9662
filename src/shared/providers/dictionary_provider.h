#pragma once

#include "shared/data/models/dictionary_entry.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class DictionaryService;

/**
 * The app-wide dictionary state: whether a load runs, whether the dictionary of
 * `loadedLanguage` is loaded, and the progress of the running load; searches and
 * look-ups in the content language while it is loaded.
 */
class DictionaryProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(QString loadedLanguage READ loadedLanguageText NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)

public:
    /** On \a service (the shared one when null); \a contentLanguage gives the language of
     *  searches and look-ups. */
    explicit DictionaryProvider(DictionaryService *service = nullptr, std::function<QString()> contentLanguage = {},
                                QObject *parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool isLoaded() const { return m_isLoaded; }
    std::optional<QString> loadedLanguage() const { return m_loadedLanguage; }
    QString loadedLanguageText() const { return m_loadedLanguage.value_or(QString()); }
    double progress() const { return m_progress; }
    /** The status key of the last progress report (not shown; for logs and tests). */
    QString status() const { return m_status; }

    /** Loads the dictionary of \a language unless it is loaded; never throws. While a load
     *  runs it completes at once and the running load goes on to the latest language asked
     *  for when it ends. */
    QCoro::Task<void> loadDictionary(QString language);
    /** Downloads again even when the data is current; never throws. */
    QCoro::Task<void> forceSync(QString language);

    /** Entries for \a query in the content language; empty while not loaded. */
    QList<DictionaryEntry> search(const QString &query) const;
    /** The translation of a word in the content language; none while not loaded. */
    std::optional<QString> getTranslation(const QString &word, const QString &pos) const;
    /** The same as rich text (cached); none while not loaded or without a translation. */
    std::optional<QString> getTranslationSpan(const QString &word, const QString &pos) const;

    DictionaryService &service() const { return *m_service; }
    QString contentLanguage() const;

    void _updateProgress(const QString &status, double fraction);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> run(QString language, bool force);

    DictionaryService *m_service;
    std::function<QString()> m_contentLanguage;
    bool m_isLoading = false;
    bool m_isLoaded = false;
    std::optional<QString> m_loadedLanguage;
    QString m_runningLanguage;             ///< the language the running load fetches
    std::optional<QString> m_nextLanguage; ///< asked for while a load ran; loaded after it
    double m_progress = 0.0;
    QString m_status;
};
