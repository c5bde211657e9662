/*
 * Keeps an encrypted word box on disk in step with a manifest fetched over signed links, and
 * answers searches from its contents in memory. A first load obtains the key, opens the box,
 * starts an index build on a worker and then synchronises; reads give nothing until that has ended
 * without an exception. A synchronisation turns manifest and stored version into a decision, and a
 * download passes through gzip and line parsing before it replaces the box. Each replacement also
 * empties the cache of rendered translations and starts a new index, while searches fall back to
 * scanning the whole box.
 */
#include "shared/data/repositories/dictionary_repository.h"

#include "core/services/app_services.h"
#include "core/utils/gzip.h"
#include "core/utils/json_metni.h"
#include "shared/data/repositories/media_repository.h"
#include "shared/data/services/markdown_tooltip_parser.h"
#include "platform/http/http_client.h"
#include "platform/prefs/preference_store.h"
#include "platform/secure_store/secure_store.h"

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <sodium.h>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

void cdnLog(const QString &line)
{
    qDebug().noquote() << QStringLiteral("DICT-CDN: ") + line;
}

void report(const DictionaryService::Progress &progress, const QString &status, double fraction)
{
    if (progress)
        progress(status, fraction);
}

/** The text form of a JSON value: strings as they are, whole numbers without decimals. */
QString textOf(const QJsonValue &value)
{
    // A value without a text form becomes the empty string, which decideSync() treats like a
    // missing version.
    return jsonMetni(value).value_or(QString());
}

QByteArray randomKey()
{
    // sodium_init() returns 0 on the first success and 1 when the library is already set up, so
    // only a negative result is a failure. It has to come before the random bytes are drawn.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    QByteArray bytes(EncryptedBox::kKeyBytes, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return bytes;
}

// The padding is kept, so 32 bytes always give 44 characters; _getEncryptionKey() relies on that
// length when it reads the key back.
QString keyText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
}

/** A GET that also reads the local content network's file:// links. */
} // namespace

QCoro::Task<HttpResponse> DictionaryService::fetch(QUrl url, std::chrono::milliseconds timeout)
{
    if (url.isLocalFile()) {
        // The path is copied into the worker's lambda, and the response comes back by value, so
        // the two threads share nothing while the file is read.
        QFuture<HttpResponse> reading = QtConcurrent::run([path = url.toLocalFile()]() {
            HttpResponse response;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                // A file that cannot be opened is answered like a missing page, so callers need
                // just their usual check for status 200.
                response.status = 404;
                return response;
            }
            response.status = 200;
            response.body = file.readAll();
            return response;
        });
        co_return co_await reading;
    }
    static QNetworkAccessManager *network = nullptr;
    // The application's client is looked up at each call. The fallback client is made at most
    // once, on the first call that finds none, and is then kept for the life of the program
    // together with its network manager.
    HttpClient *http = appServices().http;
    if (!http) {
        if (!network)
            network = new QNetworkAccessManager;
        static HttpClient *own = new HttpClient(network);
        http = own;
    }
    HttpOptions options;
    options.timeout = timeout;
    co_return co_await http->get(url, options);
}

DictionaryService::DictionaryService(Dependencies deps)
    : m_deps(std::move(deps))
{
}

DictionaryService::~DictionaryService() = default;

DictionaryService &DictionaryService::instance()
{
    // The service is made once and never deleted, so it is not torn down among the other static
    // objects at exit.
    static DictionaryService *service = [] {
        Dependencies deps;
        deps.signedUrl = [](QString path) -> QCoro::Task<QString> {
            // The repository is a local of the coroutine, so it stays alive in the coroutine's
            // frame until the awaited link has arrived. The backend is looked up anew for each
            // link.
            MediaRepository media(appServices().backend);
            co_return co_await media.signedUrl(path);
        };
        deps.get = &DictionaryService::fetch;
        return new DictionaryService(std::move(deps));
    }();
    return *service;
}

PreferenceStore *DictionaryService::prefs() const
{
    return m_deps.prefs ? m_deps.prefs : appServices().preferences;
}

SecureStore *DictionaryService::secureStore() const
{
    return m_deps.secureStore ? m_deps.secureStore : appServices().secureStore;
}

QString DictionaryService::folder() const
{
    return m_deps.folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                   : m_deps.folder;
}

QString DictionaryService::boxPath() const
{
    return QDir(folder()).filePath(QLatin1String(kBoxName) + QStringLiteral(".box"));
}

qsizetype DictionaryService::boxLength() const
{
    return m_box ? m_box->size() : 0;
}

// ---- pure steps ----

std::pair<QString, QString> DictionaryService::splitKey(const QString &key)
{
    // The last dash separates, so a word may contain dashes itself: "e-mail-noun" gives "e-mail"
    // and "noun". A key without a dash, or with its last dash at either end, such as "-x" or "x-",
    // is returned whole with an empty part of speech. indexEntry() must follow the same rule.
    const qsizetype dash = key.lastIndexOf(u'-');
    if (dash <= 0 || dash == key.size() - 1)
        return {key, QString()};
    return {key.left(dash), key.mid(dash + 1)};
}

DictionaryService::SyncDecision DictionaryService::decideSync(const std::optional<QJsonObject> &manifest,
                                                              const QString &language, bool boxEmpty,
                                                              const QString &storedVersion,
                                                              const QString &storedLanguage)
{
    SyncDecision d;
    // Without a manifest nothing can be compared, so the stored version plays no part and only the
    // state of the box decides between the two outcomes.
    if (!manifest) {
        d.action = boxEmpty ? SyncDecision::Action::DownloadFailed : SyncDecision::Action::Offline;
        return d;
    }
    d.version = textOf(manifest->value(QStringLiteral("version")));
    const QJsonValue languages = manifest->value(QStringLiteral("languages"));
    std::optional<QJsonObject> entry;
    if (languages.isObject() && languages.toObject().contains(language)) {
        const QJsonValue value = languages.toObject().value(language);
        // An absent language is an ordinary outcome, handled below, but an entry of the wrong type
        // raises an error. It passes through syncIfNeeded(), and initialize() reports it on a
        // first load.
        if (!value.isObject())
            throw std::runtime_error(("the manifest's entry of " + language + " is not an object").toStdString());
        entry = value.toObject();
    }
    if (d.version.isEmpty() || !entry) {
        d.action = boxEmpty ? SyncDecision::Action::NotFound : SyncDecision::Action::UsingLocal;
        return d;
    }
    // Version and language must both match, and the box must hold something. With version 5 stored
    // for "de", a manifest at version 5 still leads to a download when "tr" is asked for, because
    // a download replaces the whole box.
    if (!boxEmpty && storedVersion == d.version && storedLanguage == language) {
        d.action = SyncDecision::Action::LocalCurrent;
        return d;
    }
    // The manifest may name the data file; otherwise the name is built from the language. For "de"
    // the path becomes "/premium/SozlukData/sozluk_de.jsonl.gz".
    const QString file = entry->contains(QStringLiteral("file"))
        ? textOf(entry->value(QStringLiteral("file")))
        : QStringLiteral("sozluk_") + language + QStringLiteral(".jsonl.gz");
    d.action = SyncDecision::Action::Download;
    d.path = QLatin1String(kFolder) + u'/' + file;
    return d;
}

// Reads one JSON object per line, so a bad line costs just itself and not the whole file. With
// language "en", the line {"k":"haus-noun","v":"house"} is stored under "haus-noun" as a map from
// "en" to "house". The function touches no member of the service, which lets _downloadAndSave()
// run it on a worker.
DictionaryService::ParseResult DictionaryService::parseLines(const QByteArray &utf8, const QString &language)
{
    ParseResult result;
    const QString text = QString::fromUtf8(utf8); // malformed sequences become U+FFFD
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Empty lines, such as the piece after a final line break, count neither as parsed nor as
        // skipped.
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            ++result.skipped;
            // The count also includes lines skipped below for a missing "k" or "v", which leave no
            // text. Fewer than three errors may therefore be kept even when many lines were
            // skipped.
            if (result.skipped <= 3)
                result.errors.append(error.error != QJsonParseError::NoError ? error.errorString()
                                                                              : QStringLiteral("not an object"));
            continue;
        }
        const QJsonObject object = doc.object();
        if (!object.contains(QStringLiteral("k")) || !object.contains(QStringLiteral("v"))) {
            ++result.skipped;
            continue;
        }
        // A line may name its own language; the requested one is the default. The translation is
        // later looked up under exactly this name.
        const QString lang = object.contains(QStringLiteral("lang")) ? textOf(object.value(QStringLiteral("lang")))
                                                                     : language;
        // A later line with the same key replaces the earlier one, so the number of entries can be
        // smaller than the number of parsed lines.
        result.entries.insert(textOf(object.value(QStringLiteral("k"))),
                              QVariantMap{{lang, textOf(object.value(QStringLiteral("v")))}});
        ++result.parsed;
    }
    return result;
}

// ---- reads ----

/** One key of the box, its word part being the first wordLength characters, its part of speech
    (empty when none) from posStart on. */
struct DictionarySearchIndexEntry
{
    // The two numbers are offsets into this string, and word() and pos() return views of it. Those
    // views must not outlive the entry.
    QString key;
    qsizetype wordLength = 0;
    qsizetype posStart = 0;

    QStringView word() const { return QStringView(key).left(wordLength); }
    QStringView pos() const { return QStringView(key).mid(posStart); }
};

/** The box's keys sorted by word, then part of speech. */
struct DictionarySearchIndex
{
    QList<DictionarySearchIndexEntry> entries;
};

namespace {

// Finds the same parts as splitKey() but as offsets, without making new strings. "haus-noun" gives
// a word length of 4 and a part of speech from 5 on; "haus" gives 4 and 4, which leaves the part
// of speech empty.
DictionarySearchIndexEntry indexEntry(const QString &key)
{
    const qsizetype dash = key.lastIndexOf(u'-');
    if (dash <= 0 || dash == key.size() - 1)
        return {key, key.size(), key.size()};
    return {key, dash, dash + 1};
}

/** The result an entry of the box gives for \a language; none without a map value or a translation. */
std::optional<DictionaryEntry> resultOf(const QVariant &value, QStringView word, QStringView pos, const QString &language,
                                        bool exact)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    // A language that is not in the map gives an empty string here, so it is dropped in the same
    // way as an empty translation.
    const QString translation = value.toMap().value(language).toString();
    if (translation.isEmpty())
        return std::nullopt;
    return DictionaryEntry{word.toString(), pos.toString(), translation, exact};
}

} // namespace

std::shared_ptr<const DictionarySearchIndex> DictionaryService::buildSearchIndex(const EncryptedBox::Contents &contents)
{
    auto index = std::make_shared<DictionarySearchIndex>();
    index->entries.reserve(contents.size());
    for (auto it = contents.cbegin(); it != contents.cend(); ++it)
        index->entries.append(indexEntry(it.key()));
    std::sort(index->entries.begin(), index->entries.end(),
              [](const DictionarySearchIndexEntry &a, const DictionarySearchIndexEntry &b) {
                  // Word and part of speech are compared separately because the dash would disturb
                  // the order of whole keys. A space sorts before a dash, so "haus boot-noun"
                  // would come before "haus-noun", although the word "haus" belongs first. The
                  // binary search in searchWord() needs this order and the same case-sensitive
                  // comparison.
                  const int byWord = a.word().compare(b.word(), Qt::CaseSensitive);
                  return byWord != 0 ? byWord < 0 : a.pos().compare(b.pos(), Qt::CaseSensitive) < 0;
              });
    return index;
}

namespace {

QList<DictionaryEntry> searchWord(const EncryptedBox::Contents &contents, const DictionarySearchIndex *index,
                                  const QString &q, const QString &language, qsizetype limit)
{
    if (index) {
        // The words that begin with the query lie together in the index, the query itself first.
        QList<DictionaryEntry> found;
        // Finds the first word not smaller than the query. With "hau", "haus", "hausboot" and
        // "hut" and the query "haus", it lands on "haus"; the loop then takes "hausboot" and stops
        // at "hut".
        auto it = std::lower_bound(index->entries.cbegin(), index->entries.cend(), q,
                                   [](const DictionarySearchIndexEntry &e, const QString &text) {
                                       return e.word().compare(text, Qt::CaseSensitive) < 0;
                                   });
        // The limit counts results and not visited keys, so entries without a translation in this
        // language do not use up places.
        for (; it != index->entries.cend() && found.size() < limit && it->word().startsWith(q); ++it) {
            const auto value = contents.constFind(it->key);
            if (value == contents.cend())
                continue;
            if (std::optional<DictionaryEntry> e = resultOf(*value, it->word(), it->pos(), language, it->word() == q))
                found.append(std::move(*e));
        }
        return found;
    }
    // Without an index the box's own order cannot be relied on, so all matches are collected and
    // sorted before the list is cut. Cutting earlier could drop matches that belong at the front.
    // Exact matches are kept apart so that they stay ahead of the longer words, as they do in the
    // index.
    QList<DictionaryEntry> exact;
    QList<DictionaryEntry> prefix;
    for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
        const DictionarySearchIndexEntry e = indexEntry(it.key());
        const bool isExact = e.word() == q;
        if (!isExact && !e.word().startsWith(q))
            continue;
        if (std::optional<DictionaryEntry> result = resultOf(it.value(), e.word(), e.pos(), language, isExact))
            (isExact ? exact : prefix).append(std::move(*result));
    }
    auto compare = [](const DictionaryEntry &a, const DictionaryEntry &b) {
        const int byWord = QString::compare(a.word, b.word, Qt::CaseSensitive);
        return byWord != 0 ? byWord < 0 : QString::compare(a.pos, b.pos, Qt::CaseSensitive) < 0;
    };
    std::sort(exact.begin(), exact.end(), compare);
    std::sort(prefix.begin(), prefix.end(), compare);
    exact.append(prefix);
    if (exact.size() > limit)
        exact.resize(limit);
    return exact;
}

} // namespace

QList<DictionaryEntry> DictionaryService::searchIn(const EncryptedBox::Contents &contents,
                                                   const DictionarySearchIndex *index, const QString &query,
                                                   const QString &language)
{
    // Matching is case-sensitive from here on, so the query is lowered once; getTranslation()
    // lowers its key in the same way. Queries shorter than two characters after trimming give no
    // results.
    const QString q = query.trimmed().toLower();
    if (q.size() < 2)
        return {};
    QList<DictionaryEntry> found = searchWord(contents, index, q, language, kMaxResults);
    // The dictionary writes today's spelling: a word typed as before 1996, with ß where today's
    // has ss (daß, Schluß), finds it too; a word that keeps its ß (Straße) comes first.
    if (q.contains(u'ß')) {
        // The second search may only fill the places that the first left free: after 48 results
        // for "daß", at most two for "dass" are added.
        const QString today = QString(q).replace(u'ß', QStringLiteral("ss"));
        for (DictionaryEntry &e : searchWord(contents, index, today, language, kMaxResults)) {
            if (found.size() >= kMaxResults)
                break;
            if (!found.contains(e))
                found.append(std::move(e));
        }
    }
    return found;
}

QList<DictionaryEntry> DictionaryService::search(const QString &query, const QString &language) const
{
    // An open box is not enough: during the first load m_initialized is still false, so the search
    // stays empty until the first synchronisation has ended. Later synchronisations do not block
    // searches.
    if (!m_initialized || !m_box)
        return {};
    return searchIn(m_box->entries(), hasSearchIndex() ? m_indexSlot->index.get() : nullptr, query, language);
}

bool DictionaryService::hasSearchIndex() const
{
    return m_indexSlot->index != nullptr;
}

void DictionaryService::_rebuildSearchIndex()
{
    const std::shared_ptr<IndexSlot> slot = m_indexSlot;
    // Each rebuild takes a new number and drops the old index at once, so that no search uses an
    // index of earlier contents. If build 5 is still running when build 6 starts, it finds the
    // slot at 6 when it ends and discards its result.
    const quint64 generation = ++slot->generation;
    slot->index.reset();
    if (!m_box)
        return;
    // The contents are shared, not copied; a later change of the box makes a copy of its own.
    const EncryptedBox::Contents contents = m_box->entries();
    // Everything the coroutine needs is passed as a parameter and so lives in its own frame. It
    // holds the slot by shared pointer and never touches the service, which may be gone before the
    // build ends.
    auto building = [](std::shared_ptr<IndexSlot> slot, quint64 generation,
                       EncryptedBox::Contents contents) -> QCoro::Task<void> {
        try {
            QFuture<std::shared_ptr<const DictionarySearchIndex>> worker
                = QtConcurrent::run([contents] { return buildSearchIndex(contents); });
            std::shared_ptr<const DictionarySearchIndex> index = co_await worker;
            // The worker only computes the index. The slot is compared and filled after the
            // co_await, back on the thread that started the build, so it needs no lock.
            if (slot->generation == generation)
                slot->index = std::move(index);
        } catch (const std::exception &e) {
            // Searches go on over the whole box.
            cdnLog(QStringLiteral("arama dizini kurulamadı: ") + QString::fromUtf8(e.what()));
        }
    };
    // The coroutine has already started when the task is returned, and dropping the task does not
    // stop it; nobody waits for the index.
    auto task = building(slot, generation, contents);
    Q_UNUSED(task);
}

std::optional<QString> DictionaryService::getTranslation(const QString &word, const QString &pos,
                                                         const QString &language) const
{
    if (!m_initialized || !m_box)
        return std::nullopt;
    // Box keys have the form word, dash, part of speech, and the whole key is lowered. "Haus" with
    // "noun" is looked up as "haus-noun".
    const QVariant value = m_box->value((word + u'-' + pos).toLower());
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    if (!map.contains(language))
        return std::nullopt;
    return map.value(language).toString();
}

std::optional<QString> DictionaryService::getTranslationSpan(const QString &word, const QString &pos,
                                                             const QString &language)
{
    const QString cacheKey = word.toLower() + u'-' + pos + u'-' + language;
    // A word without a translation is cached as none, so the iterator is tested rather than the
    // value; otherwise a cached none would look like a word that was never asked for.
    const auto cached = m_spanCache.constFind(cacheKey);
    if (cached != m_spanCache.constEnd())
        return *cached;
    const std::optional<QString> t = getTranslation(word, pos, language);
    std::optional<QString> span;
    if (t && !t->isEmpty())
        span = markdown_tooltip::markdownToHtml(*t);
    m_spanCache.insert(cacheKey, span);
    return span;
}

// ---- synchronisation ----

QCoro::Task<void> DictionaryService::initialize(QString language, Progress progress)
{
    // Once the box is open and the first load is complete, a further call only synchronises. An
    // exception from that goes straight to the caller, without the error status reported below.
    if (m_initialized) {
        co_await syncIfNeeded(language, progress);
        co_return;
    }
    report(progress, QStringLiteral("dictStatusHiveInit"), 0.05);
    // The system may know no writable location, which leaves the folder name empty; this is
    // checked before a directory is made from it.
    if (folder().isEmpty() || !QDir().mkpath(folder()))
        throw std::runtime_error(("the dictionary folder cannot be made: " + folder()).toStdString());
    report(progress, QStringLiteral("dictStatusHiveKey"), 0.07);
    const QByteArray key = co_await _getEncryptionKey();
    report(progress, QStringLiteral("dictStatusOpeningBox"), 0.09);
    bool damaged = false;
    try {
        m_box = std::make_unique<EncryptedBox>(co_await EncryptedBox::open(boxPath(), key));
    } catch (const EncryptedBox::Error &e) {
        // An input or output error says nothing against the contents of the file, so it is passed
        // on and the box stays on disk. The other kinds mean that the file cannot be used with
        // this key.
        if (e.kind() == EncryptedBox::Error::Kind::Io)
            throw;
        cdnLog(QStringLiteral("Şifrelenmiş box açılırken hata: ") + QString::fromUtf8(e.what()));
        damaged = true;
    }
    if (damaged) {
        // Truncated, damaged, foreign or sealed under another key: never read, start
        // empty, and the synchronisation below downloads it again.
        EncryptedBox::deleteFromDisk(boxPath());
        m_box = std::make_unique<EncryptedBox>(boxPath(), key);
        m_spanCache.clear();
    }
    // This must follow the opening of the box, so that contents already on disk are indexed even
    // when the synchronisation finds nothing to download.
    _rebuildSearchIndex();
    report(progress, QStringLiteral("dictStatusCheckSync"), 0.1);
    QString failure;
    try {
        co_await syncIfNeeded(language, progress);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isNull()) {
        report(progress, QStringLiteral("dictStatusError:") + failure, 0.1);
        throw std::runtime_error(failure.toStdString());
    }
    // Reached only when no exception was raised. Being offline or failing to download is reported
    // as a status and not thrown, so the service then counts as initialised, possibly with an
    // empty box. After an exception the next call goes through the whole opening again.
    m_initialized = true;
}

QCoro::Task<QByteArray> DictionaryService::_getEncryptionKey()
{
    // The failure is carried out of the handler as text because C++ does not allow co_await inside
    // a catch block, and the replacement key has to be written with one.
    QString failure;
    try {
        SecureStore *store = secureStore();
        if (!store)
            throw std::runtime_error("no secure store");
        const std::optional<QString> stored = co_await store->read(QLatin1String(kHiveKey));
        if (!stored) {
            // No key is stored yet, so one is made and written before it is used; the next start
            // needs it to open the box. If the write throws, the handler below takes over and
            // another key is made.
            const QByteArray bytes = randomKey();
            if (SecureStore *again = secureStore())
                co_await again->write(QLatin1String(kHiveKey), keyText(bytes));
            co_return bytes;
        }
        // The option makes decoding fail on a foreign character instead of skipping it. The length
        // check adds that the text is complete: 32 bytes are written as 44 characters, padding
        // included.
        const auto decoded = QByteArray::fromBase64Encoding(
            stored->toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || stored->size() != 44)
            throw std::runtime_error("the stored key is not base64url text");
        if (decoded.decoded.size() != EncryptedBox::kKeyBytes)
            throw std::runtime_error("the stored key is not 32 bytes long");
        co_return decoded.decoded;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    cdnLog(QStringLiteral("Şifreleme anahtarı okunamadı, kutu sıfırlanıyor: ") + failure);
    // This point is reached when the store is absent, when reading or writing it fails, or when
    // its key is malformed. A box sealed under a lost key cannot be opened, so it is deleted and
    // an unrelated key takes its place.
    EncryptedBox::deleteFromDisk(boxPath());
    const QByteArray bytes = randomKey();
    try {
        if (SecureStore *store = secureStore())
            co_await store->write(QLatin1String(kHiveKey), keyText(bytes));
    } catch (const std::exception &) {
        // The next start makes another key and downloads again.
    }
    co_return bytes;
}

QCoro::Task<std::optional<QString>> DictionaryService::_signedUrl(QString path, Progress progress)
{
    // Exceptions derived from std::exception become an empty result, so callers test one value for
    // all these failures. Only a missing login gets a status of its own, because the user can act
    // on it; the caller still reports the outcome of the synchronisation afterwards.
    try {
        if (!m_deps.signedUrl)
            throw std::runtime_error("no signed links");
        co_return co_await m_deps.signedUrl(path);
    } catch (const MediaAccessException &e) {
        cdnLog(QStringLiteral("İmzalı URL alınamadı (") + e.code() + QStringLiteral("): ") + e.message());
        if (e.code() == QLatin1String("not_authenticated"))
            report(progress, QStringLiteral("dictStatusLoginRequired"), 0.15);
    } catch (const std::exception &e) {
        cdnLog(QStringLiteral("İmzalı URL beklenmeyen hata: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QJsonObject>> DictionaryService::_fetchJson(QString url)
{
    // A network error, another status than 200, broken JSON and a document that is not an object
    // all end as none. The manifest gets 20 seconds, while the larger data file gets 60.
    const HttpResponse response = co_await m_deps.get(QUrl(url), 20s);
    if (response.isNetworkError()) {
        cdnLog(QStringLiteral("Manifest indirme hatası: ") + response.describe());
        co_return std::nullopt;
    }
    if (response.status != 200) {
        cdnLog(QStringLiteral("Manifest HTTP ") + QString::number(response.status));
        co_return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(response.body, &error);
    if (error.error != QJsonParseError::NoError) {
        cdnLog(QStringLiteral("Manifest indirme hatası: ") + error.errorString());
        co_return std::nullopt;
    }
    if (!doc.isObject())
        co_return std::nullopt;
    co_return doc.object();
}

QCoro::Task<void> DictionaryService::syncIfNeeded(QString language, Progress progress)
{
    PreferenceStore *store = prefs();
    // Without a preference store both values are empty. An empty version never equals the one in a
    // usable manifest, so each synchronisation that gets one downloads again.
    const QString storedVersion = store ? store->getString(QLatin1String(kVersionKey)).value_or(QString()) : QString();
    const QString storedLanguage = store ? store->getString(QLatin1String(kLangKey)).value_or(QString()) : QString();
    const bool boxEmpty = !m_box || m_box->isEmpty();
    cdnLog(QStringLiteral("localVersion=%1, localLang=%2, currentLang=%3, boxEmpty=%4")
            .arg(storedVersion, storedLanguage, language, boxEmpty ? QStringLiteral("true") : QStringLiteral("false")));

    std::optional<QJsonObject> manifest;
    QString offlineLine;
    const std::optional<QString> url = co_await _signedUrl(QLatin1String(kManifest), progress);
    if (!url) {
        offlineLine = QStringLiteral("Manifest alınamadı, lokal veri kullanılacak.");
    } else {
        manifest = co_await _fetchJson(*url);
        if (!manifest)
            offlineLine = QStringLiteral("Manifest indirme başarısız, lokal veri kullanılacak.");
    }
    // The decision itself does no input or output; everything it needs was gathered above. The
    // text in offlineLine serves the log alone and does not influence it.
    const SyncDecision d = decideSync(manifest, language, boxEmpty, storedVersion, storedLanguage);
    using A = SyncDecision::Action;
    switch (d.action) {
    case A::UsingLocal:
    case A::NotFound:
        cdnLog(QStringLiteral("Manifest'te version/lang(") + language + QStringLiteral(") yok, atlanıyor."));
        report(progress, d.action == A::NotFound ? QStringLiteral("dictStatusNotFound") : QStringLiteral("dictStatusUsingLocal"),
               1.0);
        break;
    case A::LocalCurrent:
        cdnLog(QStringLiteral("Veri güncel (v=") + d.version + QStringLiteral(", lang=") + language + QStringLiteral(")."));
        report(progress, QStringLiteral("dictStatusLocalCurrent"), 1.0);
        break;
    case A::Offline:
        cdnLog(offlineLine);
        report(progress, QStringLiteral("dictStatusOffline"), 1.0);
        break;
    case A::DownloadFailed:
        report(progress, QStringLiteral("dictStatusDownloadFailed"), 1.0);
        break;
    case A::Download:
        cdnLog(QStringLiteral("Güncelleme gerekli → ") + d.path + QStringLiteral(" (remote v=") + d.version + u')');
        co_await _downloadAndSave(d.path, language, progress, d.version);
        break;
    }
}

// Each early return below happens before the box is touched, so a refused link, a failed transfer,
// damaged gzip data or a file without valid entries leaves the previous dictionary in use. The
// caller learns of these cases through the progress status and not through an exception.
QCoro::Task<void> DictionaryService::_downloadAndSave(QString path, QString language, Progress progress, QString version)
{
    report(progress, QStringLiteral("dictStatusConnecting"), 0.15);
    const std::optional<QString> url = co_await _signedUrl(path, progress);
    if (!url) {
        report(progress, QStringLiteral("dictStatusDownloadFailed"), 1.0);
        co_return;
    }
    report(progress, QStringLiteral("dictStatusDownloading:") + language, 0.2);
    const HttpResponse response = co_await m_deps.get(QUrl(*url), 60s);
    if (response.isNetworkError()) {
        cdnLog(QStringLiteral(".gz indirme hatası: ") + response.describe());
        report(progress, QStringLiteral("dictStatusDownloadFailed"), 1.0);
        co_return;
    }
    if (response.status != 200) {
        cdnLog(QStringLiteral(".gz HTTP ") + QString::number(response.status));
        report(progress, QStringLiteral("dictStatusDownloadServerError"), 1.0);
        co_return;
    }
    report(progress, QStringLiteral("dictStatusDecrypting"), 0.55);
    // Decompressing and parsing a few megabytes runs off the window's thread.
    struct Unpacked
    {
        bool gzipOk = false;
        QString gzipError;
        ParseResult parsed;
    };
    // The body and the language are copied into the lambda and the result is returned by value, so
    // the worker does not reach into the service or this coroutine.
    QFuture<Unpacked> unpacking = QtConcurrent::run([body = response.body, language]() {
        Unpacked out;
        const std::optional<QByteArray> plain = gzip::decompress(body, &out.gzipError);
        if (!plain)
            return out;
        out.gzipOk = true;
        out.parsed = parseLines(*plain, language);
        return out;
    });
    Unpacked unpacked = co_await unpacking;
    if (!unpacked.gzipOk) {
        cdnLog(QStringLiteral("gzip açma hatası: ") + unpacked.gzipError);
        report(progress, QStringLiteral("dictStatusCorrupt"), 1.0);
        co_return;
    }
    for (const QString &error : std::as_const(unpacked.parsed.errors))
        cdnLog(QStringLiteral("satır parse atlandı: ") + error);
    cdnLog(QStringLiteral("Parse tamam — %1 kayıt, %2 atlandı.").arg(unpacked.parsed.parsed).arg(unpacked.parsed.skipped));
    if (unpacked.parsed.entries.isEmpty()) {
        cdnLog(QStringLiteral("Hiç geçerli kayıt yok!"));
        report(progress, QStringLiteral("dictStatusNotFound"), 1.0);
        co_return;
    }
    // The count is taken now because the entries are moved into the box below.
    const qsizetype count = unpacked.parsed.entries.size();
    report(progress, QStringLiteral("dictStatusSaving:") + QString::number(count), 0.8);
    // syncIfNeeded() can be called without initialize(), in which case there is no box to fill.
    if (!m_box)
        throw std::runtime_error("the dictionary box is not open");
    // Written to disk first (atomically); the entries in memory change only when that succeeded.
    co_await m_box->replaceAll(std::move(unpacked.parsed.entries));
    // The cached texts were rendered from the old entries and would otherwise go on being shown.
    // The index is rebuilt for the same reason.
    m_spanCache.clear();
    _rebuildSearchIndex();
    // Version and language are recorded only after the box was replaced. If the write fails, the
    // exception leaves the old values in place, and the next synchronisation for the same language
    // tries again.
    if (PreferenceStore *store = prefs())
        co_await store->setString(QLatin1String(kVersionKey), version);
    if (PreferenceStore *store = prefs())
        co_await store->setString(QLatin1String(kLangKey), language);
    cdnLog(QStringLiteral("Tamamlandı. %1 kelime, box=%2, v=%3").arg(count).arg(m_box->size()).arg(version));
    report(progress, QStringLiteral("dictStatusCompleted"), 1.0);
}

QCoro::Task<void> DictionaryService::forceSync(QString language, Progress progress)
{
    cdnLog(QStringLiteral("forceSync başlatılıyor... (lang=") + language + u')');
    // With both values gone, the comparison in decideSync() cannot find the box current, so a
    // usable manifest leads to a download. The box itself is kept, and the old entries remain
    // searchable if that download fails.
    if (PreferenceStore *store = prefs())
        co_await store->remove(QLatin1String(kVersionKey));
    if (PreferenceStore *store = prefs())
        co_await store->remove(QLatin1String(kLangKey));
    cdnLog(QStringLiteral("versiyon geçersiz kılındı, yeniden sync..."));
    co_await initialize(language, progress);
    cdnLog(QStringLiteral("forceSync tamamlandı, box length=") + QString::number(boxLength()));
}
