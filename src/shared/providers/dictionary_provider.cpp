/*
 * Loads a language's dictionary through the service and lets look-ups through only after a load
 * has succeeded. loadDictionary() and forceSync() set the loading state and hand over to run(),
 * which awaits the service, records success or failure and goes on to a language queued meanwhile.
 * Look-ups use the language the content-language callback gives, which is separate from the loaded
 * one.
 */
#include "shared/providers/dictionary_provider.h"

#include "shared/data/repositories/dictionary_repository.h"

#include <QDebug>

#include <utility>

DictionaryProvider::DictionaryProvider(DictionaryService *service, std::function<QString()> contentLanguage,
                                       QObject *parent)
    : QObject(parent)
    , m_service(service ? service : &DictionaryService::instance())
    , m_contentLanguage(std::move(contentLanguage))
{
}

QString DictionaryProvider::contentLanguage() const
{
    // The callback is asked anew on each call, so a changed content language applies from the next
    // look-up on.
    return m_contentLanguage ? m_contentLanguage() : QStringLiteral("tr");
}

void DictionaryProvider::_updateProgress(const QString &status, double fraction)
{
    m_status = status;
    m_progress = fraction;
    Q_EMIT changed();
}

QCoro::Task<void> DictionaryProvider::loadDictionary(QString language)
{
    // While "de" loads, a request for "tr" is queued; a later request for "de" drops it again,
    // because the running load already serves it.
    if (m_isLoading) {
        // The latest language asked for wins: the running load goes on to it when it ends
        // (a content-language change during a load would otherwise be lost).
        if (language == m_runningLanguage)
            m_nextLanguage.reset();
        else
            m_nextLanguage = language;
        co_return;
    }
    if (m_isLoaded && m_loadedLanguage == language)
        co_return;
    m_isLoading = true;
    _updateProgress(QStringLiteral("dictStatusPreparing"), 0.0);
    co_await run(language, false);
}

QCoro::Task<void> DictionaryProvider::forceSync(QString language)
{
    m_isLoaded = false;
    m_isLoading = true;
    _updateProgress(QStringLiteral("dictStatusReloading"), 0.0);
    co_await run(language, true);
}

QCoro::Task<void> DictionaryProvider::run(QString language, bool force)
{
    // The provider can be destroyed while the service is awaited; this guarded pointer keeps the
    // progress callback and the code after the wait off a dead object.
    QPointer<DictionaryProvider> self(this);
    auto progress = [self](const QString &status, double fraction) {
        if (self)
            self->_updateProgress(status, fraction);
    };
    for (;;) {
        m_runningLanguage = language;
        QString failure;
        try {
            if (force)
                co_await m_service->forceSync(language, progress);
            else
                co_await m_service->initialize(language, progress);
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        if (!self)
            co_return;
        // Null, not merely empty, means success: an exception whose message is empty still counts
        // as a failure.
        if (failure.isNull()) {
            m_loadedLanguage = language;
            m_isLoaded = true;
            m_status = QStringLiteral("dictStatusCompleted");
            m_progress = 1.0;
        } else {
            qDebug().noquote() << QStringLiteral("DICT-CDN: yükleme hatası: ") + failure;
            m_isLoaded = false;
            m_loadedLanguage.reset();
            m_status = QStringLiteral("dictStatusError:") + failure;
            m_progress = 0.0;
        }
        // Takes the queued language and empties the slot in one step, so a request made during the
        // next round is kept for the round after it.
        std::optional<QString> next = std::exchange(m_nextLanguage, std::nullopt);
        if (!next || (m_isLoaded && m_loadedLanguage == next))
            break;
        // A language asked for while this load ran: load it now, still as one loading phase.
        language = *next;
        // The forced download applies to the first language only; a queued one came from
        // loadDictionary() and goes through initialize().
        force = false;
        _updateProgress(QStringLiteral("dictStatusPreparing"), 0.0);
    }
    m_runningLanguage.clear();
    m_isLoading = false;
    Q_EMIT changed();
}

QList<DictionaryEntry> DictionaryProvider::search(const QString &query) const
{
    if (!m_isLoaded)
        return {};
    return m_service->search(query, contentLanguage());
}

std::optional<QString> DictionaryProvider::getTranslation(const QString &word, const QString &pos) const
{
    if (!m_isLoaded)
        return std::nullopt;
    return m_service->getTranslation(word, pos, contentLanguage());
}

std::optional<QString> DictionaryProvider::getTranslationSpan(const QString &word, const QString &pos) const
{
    if (!m_isLoaded)
        return std::nullopt;
    return m_service->getTranslationSpan(word, pos, contentLanguage());
}
