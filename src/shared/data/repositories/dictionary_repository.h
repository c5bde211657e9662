#pragma once

#include "shared/data/models/dictionary_entry.h"
#include "platform/box/encrypted_box.h"
#include "platform/http/http_client.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class PreferenceStore;
class SecureStore;
struct DictionarySearchIndex;

/**
 * The offline dictionary: the encrypted local box of one content language, its
 * synchronisation with the manifest on the content network, and the searches and
 * look-ups that run on the box in memory.
 *
 * Unlike a plain download-and-replace, a box file that cannot be read (truncated,
 * damaged, written under another key, or not a box at all) is deleted and the
 * dictionary is downloaded again into an empty box; a key in the secure store that
 * is not 32 bytes of base64url text is replaced the same way. A download, gzip or
 * write that fails half-way leaves the previous box, on disk and in memory, in use.
 */
class DictionaryService
{
public:
    /** A status key (see the log of a load) and a fraction 0..1. */
    using Progress = std::function<void(const QString &status, double fraction)>;

    /** What the service needs from the platform; tests give their own. */
    struct Dependencies
    {
        /** The signed link of a protected path; throws MediaAccessException when refused. */
        std::function<QCoro::Task<QString>(QString path)> signedUrl;
        /** An HTTP GET with a time limit; never throws. */
        std::function<QCoro::Task<HttpResponse>(QUrl url, std::chrono::milliseconds timeout)> get;
        /** The stores; null: the application's (appServices()) at each use. */
        PreferenceStore *prefs = nullptr;
        SecureStore *secureStore = nullptr;
        /** The folder of the box file; empty: the application's data folder. */
        QString folder;
    };

    static constexpr const char *kFolder = "/premium/SozlukData";
    static constexpr const char *kManifest = "/premium/SozlukData/manifest.json";
    static constexpr const char *kBoxName = "dictionaryBox";
    static constexpr const char *kVersionKey = "sozluk_local_version";
    static constexpr const char *kLangKey = "sozluk_local_lang";
    static constexpr const char *kHiveKey = "hive_key";
    static constexpr int kMaxResults = 50;

    explicit DictionaryService(Dependencies deps);
    ~DictionaryService();

    /** The shared instance on the application's services, made on first use. */
    static DictionaryService &instance();

    /** Opens the box on the first call, then synchronises. Throws when the box cannot be
     *  set up or the synchronisation raised an error. */
    QCoro::Task<void> initialize(QString language, Progress progress);
    /** Compares the stored version with the manifest and downloads when needed. */
    QCoro::Task<void> syncIfNeeded(QString language, Progress progress);
    /** Forgets the stored version and language, then initialize(). */
    QCoro::Task<void> forceSync(QString language, Progress progress);

    bool isInitialized() const { return m_initialized; }
    /** Entries in the box (0 before it is open). */
    qsizetype boxLength() const;
    QString boxPath() const;

    // Offline reads of the box (none or empty before initialisation).
    /** Exact matches of the word first, then the words it begins, each by word and part of speech,
     *  at most kMaxResults: read from the sorted index once it is built (on a worker, after the
     *  box is opened or replaced), from the whole box until then. A query with ß also finds the
     *  words written with ss for it (the spelling before 1996: "daß" finds "dass"), after its own. */
    QList<DictionaryEntry> search(const QString &query, const QString &language) const;
    /** Whether the index of the box as it now stands is built. */
    bool hasSearchIndex() const;
    std::optional<QString> getTranslation(const QString &word, const QString &pos, const QString &language) const;
    /** The translation as rich text, cached per lower-case word, part of speech and language. */
    std::optional<QString> getTranslationSpan(const QString &word, const QString &pos, const QString &language);

    // ---- the steps, pure, for tests ----

    /** What one synchronisation does. */
    struct SyncDecision
    {
        enum class Action {
            LocalCurrent,   ///< box holds this version and language
            UsingLocal,     ///< manifest names no version or not this language; box not empty
            NotFound,       ///< the same with an empty box
            Offline,        ///< no manifest; box not empty
            DownloadFailed, ///< no manifest; box empty
            Download,       ///< fetch `path`, store `version`
        };
        Action action = Action::DownloadFailed;
        QString version;
        QString path;
    };
    /** The decision for a manifest (none: it could not be had). Throws std::runtime_error when
     *  the language's entry is not an object. */
    static SyncDecision decideSync(const std::optional<QJsonObject> &manifest, const QString &language, bool boxEmpty,
                                   const QString &storedVersion, const QString &storedLanguage);

    /** The entries of a data file's text and how many lines counted. */
    struct ParseResult
    {
        EncryptedBox::Contents entries;
        int parsed = 0;
        int skipped = 0;
        /** The errors of the first three skipped lines that were not JSON objects. */
        QStringList errors;
    };
    static ParseResult parseLines(const QByteArray &utf8, const QString &language);

    /** The keys of \a contents sorted by word and part of speech (as search() orders them). */
    static std::shared_ptr<const DictionarySearchIndex> buildSearchIndex(const EncryptedBox::Contents &contents);
    /** search() over \a contents through \a index, or over every entry without one. */
    static QList<DictionaryEntry> searchIn(const EncryptedBox::Contents &contents, const DictionarySearchIndex *index,
                                           const QString &query, const QString &language);

    /** Splits a box key at its last "-" into word and part of speech. */
    static std::pair<QString, QString> splitKey(const QString &key);

    /** The default GET: http(s) through the application's client, file:// links (the local
     *  content network) read from disk off the window's thread. */
    static QCoro::Task<HttpResponse> fetch(QUrl url, std::chrono::milliseconds timeout);

private:
    PreferenceStore *prefs() const;
    SecureStore *secureStore() const;
    QString folder() const;
    QCoro::Task<QByteArray> _getEncryptionKey();
    QCoro::Task<std::optional<QString>> _signedUrl(QString path, Progress progress);
    QCoro::Task<std::optional<QJsonObject>> _fetchJson(QString url);
    QCoro::Task<void> _downloadAndSave(QString path, QString language, Progress progress, QString version);
    /** Builds the index of the box as it now stands on a worker; a later change of the box
     *  makes a build that is still running useless (its result is not taken). */
    void _rebuildSearchIndex();

    /** The index and the box contents it was built for; shared with the build on the worker. */
    struct IndexSlot
    {
        std::shared_ptr<const DictionarySearchIndex> index;
        quint64 generation = 0; ///< counts the box's changes
    };

    Dependencies m_deps;
    std::unique_ptr<EncryptedBox> m_box;
    bool m_initialized = false;
    QHash<QString, std::optional<QString>> m_spanCache;
    std::shared_ptr<IndexSlot> m_indexSlot = std::make_shared<IndexSlot>();
};
