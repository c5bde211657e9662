/*
 * Turns requests for questions, statistics and guided stages into backend procedure calls, and the
 * answers into rows, records or scored options. The free functions carry the common path: call
 * reaches the client, callRows insists on a list of objects, and tekSecim, kriterliCumle,
 * readRecord and readOverallProgress each shape one kind of result. A failed choice is logged and
 * comes back empty, while the accuracy and overall-progress readers log and rethrow. Methods take
 * the client pointer before their first wait, so they can finish without the service object.
 * Choosing sentence ids and scoring answer forms need no backend.
 */
#include "shared/data/repositories/question_repository.h"

#include "core/services/app_services.h"
#include "core/utils/hal_kat_kompakt.h"
#include "core/utils/stall_codec.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "shared/domain/rpc_row.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

using rpc_row::text;

namespace {

// The statistics table that the word choice and the batch statistics name to their procedures;
// getAccuracyRate takes the table from its caller instead.
const QString kStatKelime = QStringLiteral("user_stat_kelime");
// The order carries meaning: sentenceIds compares levels by their index here, so the list must
// stay sorted from easiest to hardest.
const QStringList kCefr = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"),
                           QStringLiteral("B2"), QStringLiteral("C1"), QStringLiteral("C2")};
// The position is the integer tense code that callers pass to kriterliCumle: 0 is "Pr", 2 is "Pe",
// 4 is "F1". Reordering the list would silently change which tense is asked for.
const QStringList kTempusKodlari = {QStringLiteral("Pr"), QStringLiteral("Pt"), QStringLiteral("Pe"),
                                    QStringLiteral("Pq"), QStringLiteral("F1")};
// One bound for several steps: the similar lemmas collected, the verbs requested, the total that
// getAnswerOptions fills up to, and the forms _limitToFive keeps.
constexpr int kMaxOptions = 5;

void log(const QString &line)
{
    // noquote keeps the line as it was built; otherwise QDebug would put the string in quotes and
    // escape characters in it.
    qDebug().noquote() << line;
}

QString errorText(const std::exception &error)
{
    // A BackendError is recognised by its dynamic type, so its own toString is used even though
    // callers catch std::exception; other exceptions give their what() text, read as UTF-8.
    if (const auto *backend = dynamic_cast<const BackendError *>(&error))
        return backend->toString();
    return QString::fromUtf8(error.what());
}

void logFailure(const QString &operation, const std::exception &error)
{
    log(operation + QStringLiteral(" hatası: ") + errorText(error));
}

QJsonArray array(const QStringList &values)
{
    return QJsonArray::fromStringList(values);
}

// Handles the numeric lists, while string lists take the overload above. The cast to qint64
// selects QJsonValue's integer constructor for either width, so large ids are not passed through a
// double.
template<typename Number>
QJsonArray array(const QList<Number> &values)
{
    QJsonArray out;
    for (Number v : values)
        out.append(static_cast<qint64>(v));
    return out;
}

/** A list the backend reads as "no restriction" when empty: sent as null then. */
template<typename List>
QJsonValue nullWhenEmpty(const List &values)
{
    // The null value is sent under its key, so the parameter is present but null. A list whose
    // emptiness must reach the server as an empty array is passed through array() directly.
    return values.isEmpty() ? QJsonValue() : QJsonValue(array(values));
}

// The pointer comes by value and is tested here, because the client may have been destroyed
// between the caller's copy and this call. The exception then takes the caller's ordinary failure
// path. The answer is returned unchecked, for procedures that do not answer with rows.
QCoro::Task<QJsonValue> call(QPointer<BackendClient> client, QString name, QJsonObject params)
{
    if (!client)
        throw std::runtime_error("the backend client is gone");
    co_return co_await client->rpc(name, params);
}

/** A procedure's result read as rows; anything but a list of maps is a failure. */
QCoro::Task<QuestionService::Rows> callRows(QPointer<BackendClient> client, QString name, QJsonObject params)
{
    const QJsonValue result = co_await call(client, name, params);
    if (!result.isArray())
        throw std::runtime_error(QStringLiteral("%1 did not answer with a list of rows").arg(name).toStdString());
    QuestionService::Rows rows;
    for (const QJsonValue &row : result.toArray()) {
        // One entry that is not an object fails the whole call, so callers get either a complete
        // list or an exception, never a list with rows missing.
        if (!row.isObject())
            throw std::runtime_error(QStringLiteral("%1 answered a row that is not a map").arg(name).toStdString());
        rows << row.toObject();
    }
    co_return rows;
}

// The column names are parameters because the procedures name the same five figures differently,
// such as "total_count" in one and "havuz_toplam" in another. The values fill AccuracyRecord by
// position, so their order here must follow its fields: answered, pool, mean, points, questions.
AccuracyRecord accuracyFrom(const QJsonObject &row, const QString &answered, const QString &pool,
                            const QString &mean, const QString &points, const QString &questions)
{
    return {static_cast<int>(rpc_row::looseInt(row.value(answered))),
            static_cast<int>(rpc_row::looseInt(row.value(pool))), rpc_row::looseReal(row.value(mean)),
            static_cast<int>(rpc_row::looseInt(row.value(points))),
            static_cast<int>(rpc_row::looseInt(row.value(questions)))};
}

// Builds a line such as "<getArtikelKriterli | kelime=Haus | uygulanan=yeni | filtre_sayi=12/340".
// The guest choices pass withCriterion false and leave out the "uygulanan" part.
QString choiceLine(const QString &operation, const QJsonObject &row, bool withCriterion)
{
    QString line = QLatin1Char('<') + operation + QStringLiteral(" | kelime=") + text(row.value(u"AlmancaKelime"));
    if (withCriterion)
        line += QStringLiteral(" | uygulanan=") + text(row.value(u"uygulanan_kriter"));
    return line + QStringLiteral(" | filtre_sayi=") + text(row.value(u"filtre_sayi")) + QLatin1Char('/')
        + text(row.value(u"havuz_toplam"));
}

/** The first row of a word choice, with its exit lines. */
std::optional<QJsonObject> firstChoice(const QString &operation, const QuestionService::Rows &rows, bool withCriterion)
{
    // An empty pool is no error: it gets its own log line and gives none. Callers of tekSecim get
    // the same none after a failure, so only the log tells the two apart.
    if (rows.isEmpty()) {
        log(QLatin1Char('<') + operation + QStringLiteral(" | havuz boş"));
        return std::nullopt;
    }
    log(choiceLine(operation, rows.first(), withCriterion));
    return rows.first();
}

/** One row chosen by \a procedure: the first, with its exit lines; none on failure (logged). */
QCoro::Task<std::optional<QJsonObject>> tekSecim(QPointer<BackendClient> client, QString operation, QString procedure,
                                                 QJsonObject params, bool withCriterion)
{
    // The procedure is awaited inside the try, so a missing client, a backend error and a
    // malformed answer all end in the same log line and in none.
    try {
        const QuestionService::Rows rows = co_await callRows(client, procedure, params);
        co_return firstChoice(operation, rows, withCriterion);
    } catch (const std::exception &e) {
        logFailure(operation, e);
    }
    co_return std::nullopt;
}

/** The first row of a sentence choice, with its exit lines; \a itemKey names what the sentence asks for. */
std::optional<QJsonObject> firstSentence(const QString &operation, const QuestionService::Rows &rows, QStringView itemKey)
{
    // Works like firstChoice but for sentences: no rows are logged as empty and give none. Rows
    // after the first are ignored.
    if (rows.isEmpty()) {
        log(QLatin1Char('<') + operation + QStringLiteral(" | boş"));
        return std::nullopt;
    }
    const QJsonObject &row = rows.first();
    log(QLatin1Char('<') + operation + QStringLiteral(" | cumle_id=") + text(row.value(u"id")) + QStringLiteral(" | ")
        + itemKey.toString() + QLatin1Char('=') + text(row.value(itemKey)) + QStringLiteral(" | uygulanan=")
        + text(row.value(u"uygulanan_kriter")) + QStringLiteral(" | filtre_sayi=") + text(row.value(u"filtre_sayi"))
        + QLatin1Char('/') + text(row.value(u"havuz_toplam")));
    return row;
}

/**
 * A sentence chosen by criterion for the tense or sentence-element exercise: the tense codes of
 * \a tempuslar (0..4; another code fails the call when \a kodlarKati, else it is dropped) and the
 * two blacklists join \a params; the first row with its exit lines, none on failure (logged).
 */
QCoro::Task<std::optional<QJsonObject>> kriterliCumle(QPointer<BackendClient> client, QString operation,
                                                      QString procedure, QJsonObject params, QList<int> tempuslar,
                                                      bool kodlarKati, QStringList extrasBlacklist,
                                                      QStringList yapilarBlacklist, QString itemKey)
{
    try {
        QStringList codes;
        // With codes [0, 2] the list becomes ["Pr", "Pe"]. A code of 7 throws when kodlarKati is
        // set, and the catch below turns that into none without asking the backend; otherwise it
        // is skipped and the remaining codes are used.
        for (int code : tempuslar) {
            if (code >= 0 && code < kTempusKodlari.size())
                codes << kTempusKodlari.at(code);
            else if (kodlarKati)
                throw std::out_of_range(QStringLiteral("no tense code %1").arg(code).toStdString());
        }
        // Without a usable code the parameter is left out altogether, unlike the blacklists below,
        // which are sent as null when empty. In the lenient mode this also happens when every code
        // given was out of range.
        if (!codes.isEmpty())
            params.insert(QStringLiteral("p_tempuslar"), array(codes));
        params.insert(QStringLiteral("p_extras_blacklist"), nullWhenEmpty(extrasBlacklist));
        params.insert(QStringLiteral("p_yapilar_blacklist"), nullWhenEmpty(yapilarBlacklist));
        const QuestionService::Rows rows = co_await callRows(client, procedure, params);
        co_return firstSentence(operation, rows, itemKey);
    } catch (const std::exception &e) {
        logFailure(operation, e);
    }
    co_return std::nullopt;
}

/** The one row of a learner's overall progress, empty when the procedure gives none; throws on failure (logged). */
QCoro::Task<QJsonObject> ilerlemeSatiri(QPointer<BackendClient> client, QString operation, QString procedure,
                                        QString userId)
{
    log(QLatin1Char('>') + operation);
    try {
        const QJsonObject params{{QStringLiteral("p_user_id"), userId}};
        const QuestionService::Rows rows = co_await callRows(client, procedure, params);
        // No row is a normal answer and gives an empty object, which readOverallProgress takes as
        // its sign to keep the defaults.
        co_return rows.isEmpty() ? QJsonObject() : rows.first();
    } catch (const std::exception &e) {
        logFailure(operation, e);
        // The failure is passed on so that the caller can tell an unreadable progress from a
        // learner who has none yet.
        throw;
    }
}

/**
 * A learner's overall progress over the units of an exercise (tenses, sentence roles): the row's
 * answered, total and mastered counts under "cevaplanan_", "toplam_" and "ustalasildi_" followed by
 * \a unit, and the scores every such row has. A null or missing total keeps the record's own (the
 * number of units); no row gives the empty record. Throws on failure (logged).
 */
template<typename Progress>
QCoro::Task<Progress> readOverallProgress(QPointer<BackendClient> client, QString operation, QString procedure,
                                          QString userId, QString unit, int Progress::*answered,
                                          int Progress::*total, int Progress::*mastered)
{
    // The pointers to members let one body fill two record types whose counters have different
    // names. For the unit "rol" it reads "cevaplanan_rol", "ustalasildi_rol" and "toplam_rol"; the
    // score columns have the same names for both.
    const QJsonObject row = co_await ilerlemeSatiri(client, operation, procedure, userId);
    Progress out;
    if (row.isEmpty())
        co_return out;
    // The lambda holds row by reference. That is sound because row lives in this coroutine's frame
    // and the lambda is used only here.
    const auto number = [&row](const QString &key) { return static_cast<int>(rpc_row::looseInt(row.value(key))); };
    out.*answered = number(QStringLiteral("cevaplanan_") + unit);
    out.*mastered = number(QStringLiteral("ustalasildi_") + unit);
    const QJsonValue totalValue = row.value(QStringLiteral("toplam_") + unit);
    // looseInt would give a number for a missing total too, so the test comes first; otherwise the
    // record's built-in number of units would be lost.
    if (!totalValue.isNull() && !totalValue.isUndefined())
        out.*total = number(QStringLiteral("toplam_") + unit);
    out.genelUstalasildiPuan = rpc_row::looseReal(row.value(u"genel_ustalasildi_puan"));
    out.ortalamaPuan = rpc_row::looseReal(row.value(u"ortalama_puan"));
    out.toplamPuan = number(QStringLiteral("toplam_puan"));
    out.toplamSoru = number(QStringLiteral("toplam_soru"));
    co_return out;
}

/** The reader of a guided stage, mastery or climb: the record of the first row, or null. */
template<typename Record>
QCoro::Task<std::optional<Record>> readRecord(QPointer<BackendClient> client, QString operation, QString procedure,
                                              QString entry, QJsonObject params)
{
    log(entry);
    try {
        const QuestionService::Rows rows = co_await callRows(client, procedure, params);
        // No row and a failure both give none, but only the failure is logged.
        if (rows.isEmpty())
            co_return std::nullopt;
        // The conversion stands inside the try, so a row that fromRpc refuses with an exception is
        // logged and gives none, like a failed call.
        co_return Record::fromRpc(rows.first());
    } catch (const std::exception &e) {
        logFailure(operation, e);
    }
    co_return std::nullopt;
}

// Records that a stage was passed, for the four guided exercises. The procedure's answer is not
// looked at and a failure is only logged, so the caller continues either way and cannot learn from
// the result whether the pass was stored.
QCoro::Task<void> writePass(QPointer<BackendClient> client, QString operation, QString procedure, int asamaId,
                            int masteryYuzde)
{
    log(QLatin1Char('>') + operation + QStringLiteral(" | asama=") + QString::number(asamaId) + QStringLiteral(" %=")
        + QString::number(masteryYuzde));
    try {
        const QJsonObject params{{QStringLiteral("p_asama_id"), asamaId},
                                 {QStringLiteral("p_mastery_yuzde"), masteryYuzde}};
        co_await call(client, procedure, params);
    } catch (const std::exception &e) {
        logFailure(operation, e);
    }
}

// Adds the stage parameter and the entry log line, then leaves the rest to readRecord. The record
// type has to be named at the call, since no argument shows it.
template<typename Record>
QCoro::Task<std::optional<Record>> readStageRecord(QPointer<BackendClient> client, QString operation,
                                                   QString procedure, int asamaId)
{
    const QJsonObject params{{QStringLiteral("p_asama_id"), asamaId}};
    const QString entry = QLatin1Char('>') + operation + QStringLiteral(" | asama=") + QString::number(asamaId);
    co_return co_await readRecord<Record>(client, operation, procedure, entry, params);
}

/** The forms of \a option's HalTum_v3 column; its lemma alone when it lists none. */
QStringList paradigmList(const QJsonObject &option)
{
    const QString column = option.value(u"HalTum_v3").toString();
    // Empty text, blanks and the literal ('') all count as a column without forms, and the lemma
    // stands in. Anything else must be a JSON list of texts, or the function throws. The valid
    // list [] gives no forms at all, not the lemma.
    if (column.trimmed().isEmpty() || column == u"('')")
        return {option.value(u"AlmancaKelime").toString()};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(column.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw std::runtime_error(
            QStringLiteral("HalTum_v3 of %1 is not a JSON list").arg(text(option.value(u"AlmancaKelime"))).toStdString());
    QStringList forms;
    for (const QJsonValue &form : document.array()) {
        // A single entry that is not text makes the whole paradigm unreadable.
        // createSubAnswerOptions then decides whether that ends the question or costs only this
        // option its forms.
        if (!form.isString())
            throw std::runtime_error(QStringLiteral("HalTum_v3 of %1 holds a form that is not text")
                                         .arg(text(option.value(u"AlmancaKelime")))
                                         .toStdString());
        forms << form.toString();
    }
    return forms;
}

bool sameWord(const QJsonObject &word, const QJsonObject &option)
{
    const QJsonValue a = word.value(u"id");
    const QJsonValue b = option.value(u"id");
    // When both rows have a numeric id, the ids alone decide, so two entries with the same
    // spelling remain different words. The lemmas are compared, ignoring case, only when an id is
    // missing or is not a number.
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble();
    return word.value(u"AlmancaKelime").toString().toLower() == option.value(u"AlmancaKelime").toString().toLower();
}

/** What getSentenceIds gives, without its log lines; throws when the index does not decode. */
QList<qint64> sentenceIds(const QString &stall, const QStringList &levels, const QSet<QString> &extrasBlacklist,
                          const QSet<QString> &prateritumTurleri, const std::optional<QSet<int>> &strukturWhitelist,
                          const std::optional<QMap<int, int>> &tempusAgirliklari,
                          const std::optional<QSet<int>> &tempusWhitelist)
{
    QString error;
    const std::optional<QList<stall_codec::StallLevel>> index = stall_codec::decodeIndex(stall, &error);
    // No index with an error text means the text did not decode, and this throws. No index without
    // an error means there is nothing to choose from, and the answer is empty.
    if (!index) {
        if (!error.isEmpty())
            throw std::runtime_error(error.toStdString());
        return {};
    }
    QMap<QString, QList<stall_codec::StallEntry>> byLevel;
    // Entries are appended, so a level key that occurs twice in the index keeps the entries of
    // both.
    for (const stall_codec::StallLevel &level : *index)
        byLevel[level.key] += level.entries;

    // Only the highest requested level counts, and the window takes in every level below it. For
    // ["A2", "B1"] top is 2 and the window holds A1, A2 and B1. An unknown level has index -1 and
    // changes nothing.
    int top = -1;
    for (const QString &level : levels)
        top = std::max(top, static_cast<int>(kCefr.indexOf(level)));
    QList<stall_codec::StallEntry> window;
    for (int i = 0; i <= top; ++i)
        window += byLevel.value(kCefr[i]);
    // When the window has no entries, the next level up is tried once. With no known level
    // requested, top is -1, so this step takes A1. At C2 there is no higher level, and the test
    // keeps the index within the list.
    if (window.isEmpty() && top + 1 < kCefr.size())
        window = byLevel.value(kCefr[top + 1]);

    const bool blacklist = !extrasBlacklist.isEmpty();
    // A set that contains kTumu restricts nothing, so it does not count as a filter and adds no
    // relaxing step below.
    const bool prateritum = !prateritumTurleri.isEmpty() && !prateritumTurleri.contains(stall_codec::kTumu.toString());
    const bool filtered = tempusWhitelist || strukturWhitelist || blacklist || prateritum;

    using stall_codec::FilterOptions;
    QList<stall_codec::StallEntry> entries = stall_codec::filterEntries(
        window, FilterOptions{tempusWhitelist, strukturWhitelist, extrasBlacklist, prateritumTurleri});
    // When the filters together leave nothing, they are loosened in a fixed order: first without
    // the prateritum kinds, then also without the blacklist, then by tense alone, then by
    // structure alone. Steps for filters that were not given are left out, so the same search is
    // not repeated for them.
    if (entries.isEmpty() && filtered) {
        QList<FilterOptions> relaxed;
        if (prateritum)
            relaxed << FilterOptions{tempusWhitelist, strukturWhitelist, extrasBlacklist, std::nullopt};
        if (blacklist)
            relaxed << FilterOptions{tempusWhitelist, strukturWhitelist, std::nullopt, std::nullopt};
        if (tempusWhitelist)
            relaxed << FilterOptions{tempusWhitelist, std::nullopt, std::nullopt, std::nullopt};
        if (strukturWhitelist)
            relaxed << FilterOptions{std::nullopt, strukturWhitelist, std::nullopt, std::nullopt};
        // The first step that finds anything wins, so the result keeps as many of the filters as
        // this order allows.
        for (const FilterOptions &options : relaxed) {
            entries = stall_codec::filterEntries(window, options);
            if (!entries.isEmpty())
                break;
        }
        // If no step finds an entry, the whole window is used: a sentence outside the filters is
        // preferred to no sentence.
        if (entries.isEmpty())
            entries = window;
    }

    QList<qint64> ids;
    // Without weights the ids of all remaining entries are returned in their order. With a
    // non-empty weight map agirlikliCidSec picks from them, and the answer holds one id, or none
    // when it picks nothing.
    if (!tempusAgirliklari || tempusAgirliklari->isEmpty()) {
        for (const stall_codec::StallEntry &entry : entries)
            ids << entry.cid;
    } else if (const auto picked = stall_codec::agirlikliCidSec(entries)) {
        ids << picked->cid;
    }
    return ids;
}

} // namespace

QuestionService::QuestionService(BackendClient *client)
    : m_client(client)
{
}

QuestionService QuestionService::instance()
{
    // Builds a new service around the application's backend at each call. Callers may use it as a
    // temporary that ends before its coroutine does, so the methods must not touch the object
    // after a wait.
    return QuestionService(appServices().backend);
}

// Vocabulary word choice and statistics -----------------------------------------------------

QCoro::Task<std::optional<QuestionService::Row>>
QuestionService::getKelimeOgrenKriterli(QList<int> goetheB1, QString kriter, QStringList duzeyler, QString userId,
                                        QStringList kelimeTurleri) const
{
    // The pointer is copied into the coroutine's frame before the first wait; from there on the
    // service object is not needed. It is a QPointer, so a client destroyed meanwhile reads as
    // null and call() throws.
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getKelimeOgrenKriterli | kriter=") + kriter);
    // Empty filter lists go as null, meaning no restriction. One word is asked for, which fits
    // tekSecim's use of the first row alone.
    const QJsonObject params{{QStringLiteral("p_user_id"), userId},
                             {QStringLiteral("p_kelime_turleri"), nullWhenEmpty(kelimeTurleri)},
                             {QStringLiteral("p_duzeyler"), nullWhenEmpty(duzeyler)},
                             {QStringLiteral("p_goethe_b1_list"), nullWhenEmpty(goetheB1)},
                             {QStringLiteral("p_kriter"), kriter},
                             {QStringLiteral("p_adet"), 1},
                             {QStringLiteral("p_stats_tablo"), kStatKelime}};
    co_return co_await tekSecim(client, QStringLiteral("getKelimeOgrenKriterli"),
                                QStringLiteral("kelimeogrenme_kelime_secim"), params, true);
}

QCoro::Task<std::optional<QuestionService::Row>> QuestionService::getMisafirV2Siradaki(QList<qint64> gorulenIds) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getMisafirV2Siradaki | gorulen=") + QString::number(gorulenIds.size()));
    // The ids already seen are sent as an array even when there are none, because here an empty
    // list means that nothing was seen yet, not that a filter is switched off.
    const QJsonObject params{{QStringLiteral("p_gorulen_ids"), array(gorulenIds)}};
    co_return co_await tekSecim(client, QStringLiteral("getMisafirV2Siradaki"),
                                QStringLiteral("misafir_v2_siradaki"), params, false);
}

QCoro::Task<QMap<QString, int>> QuestionService::getAllWordCounts() const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getAllWordCounts"));
    // The map stands outside the try, so when a later row is malformed the counts read before it
    // are still returned. An empty or partial map can therefore also mean a failure, which only
    // the log shows.
    QMap<QString, int> counts;
    try {
        const QJsonObject none;
        const QJsonValue result = co_await call(client, QStringLiteral("get_kelime_sayilari"), none);
        if (!result.isArray())
            throw std::runtime_error("get_kelime_sayilari did not answer with a list of rows");
        // Null and missing parts become empty text, so the key keeps its two separators: type NOUN
        // at level A1 without a Goethe value gives "NOUN|A1|". Readers of the map must build their
        // keys the same way.
        const auto part = [](const QJsonValue &v) { return v.isUndefined() || v.isNull() ? QString() : text(v); };
        for (const QJsonValue &value : result.toArray()) {
            if (!value.isObject())
                throw std::runtime_error("get_kelime_sayilari answered a row that is not a map");
            const QJsonObject row = value.toObject();
            const QString key = part(row.value(u"KelimeTuru")) + QLatin1Char('|') + part(row.value(u"Duzey"))
                + QLatin1Char('|') + part(row.value(u"GoetheB1"));
            // If two rows give the same key, the later count replaces the earlier one; they are
            // not added up.
            counts.insert(key, static_cast<int>(rpc_row::looseInt(row.value(u"kelime_sayisi"))));
        }
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getAllWordCounts"), e);
    }
    co_return counts;
}

QCoro::Task<AccuracyRecord> QuestionService::getAccuracyRate(QList<int> goetheB1, QStringList duzeyler, QString userId,
                                                             QStringList kelimeTurleri, QString statsTablo) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getAccuracyRate"));
    Rows rows;
    try {
        // These parameters carry no "p_" prefix, except the table's.
        const QJsonObject params{{QStringLiteral("user_id"), userId},
                                 {QStringLiteral("kelime_turleri"), nullWhenEmpty(kelimeTurleri)},
                                 {QStringLiteral("duzeyler"), nullWhenEmpty(duzeyler)},
                                 {QStringLiteral("goethe_b1"), nullWhenEmpty(goetheB1)},
                                 {QStringLiteral("p_stats_tablo"), statsTablo}};
        rows = co_await callRows(client, QStringLiteral("get_user_knowledge_stats3"), params);
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getAccuracyRate"), e);
        // Rethrown after logging, unlike in the word choices: zeros in place of a failed read
        // would look like a learner who has answered nothing.
        throw;
    }
    // No row is a valid answer and gives the default record, so callers can separate it from a
    // failure, which throws.
    if (rows.isEmpty())
        co_return AccuracyRecord{};
    co_return accuracyFrom(rows.first(), QStringLiteral("cevaplanan_sayisi"), QStringLiteral("total_count"),
                           QStringLiteral("ortalama_dogruluk"), QStringLiteral("total_points"),
                           QStringLiteral("total_questions"));
}

QCoro::Task<QMap<QString, AccuracyRecord>> QuestionService::getAccuracyRateBatch(QString userId) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getAccuracyRateBatch"));
    Rows rows;
    try {
        // Asks for all groups in one call, where getAccuracyRate reads one selection. The table is
        // fixed to the word statistics here.
        const QJsonObject params{{QStringLiteral("p_user_id"), userId}, {QStringLiteral("p_stats_tablo"), kStatKelime}};
        rows = co_await callRows(client, QStringLiteral("get_user_knowledge_stats_batch"), params);
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getAccuracyRateBatch"), e);
        throw;
    }
    QMap<QString, AccuracyRecord> out;
    // The key joins level and word type, such as "A1|NOUN". The level comes first, the reverse of
    // the order in getAllWordCounts, so keys of one map do not fit the other.
    for (const QJsonObject &row : rows)
        out.insert(text(row.value(u"seviye")) + QLatin1Char('|') + text(row.value(u"kelime_turu")),
                   accuracyFrom(row, QStringLiteral("cevaplanan"), QStringLiteral("havuz_toplam"),
                                QStringLiteral("ortalama"), QStringLiteral("toplam_puan"),
                                QStringLiteral("toplam_soru")));
    co_return out;
}

// Sentences ---------------------------------------------------------------------------------

QCoro::Task<QList<qint64>> QuestionService::getSentenceIds(QString stall, QStringList levels,
                                                           QSet<QString> extrasBlacklist,
                                                           QSet<QString> prateritumTurleri,
                                                           std::optional<QSet<int>> strukturWhitelist,
                                                           std::optional<QMap<int, int>> tempusAgirliklari,
                                                           std::optional<QSet<int>> tempusWhitelist) const
{
    log(QStringLiteral(">getSentenceIds"));
    // Nothing is awaited here: the index text is decoded and filtered on the spot, and the task
    // type only matches the other methods. An index that cannot be decoded is logged and gives an
    // empty list, the same answer as an empty index.
    try {
        co_return sentenceIds(stall, levels, extrasBlacklist, prateritumTurleri, strukturWhitelist, tempusAgirliklari,
                              tempusWhitelist);
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getSentenceIds"), e);
    }
    co_return QList<qint64>{};
}

QCoro::Task<QuestionService::Rows> QuestionService::getSentencesByIds(QList<qint64> ids, qint64 kelimeId) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getSentencesByIds | kelime=") + QString::number(kelimeId) + QStringLiteral(" | ")
        + QString::number(ids.size()) + QStringLiteral(" cid | adet=3"));
    // Without ids there is nothing to look up, so the backend is not asked.
    if (ids.isEmpty())
        co_return Rows{};
    try {
        // The word id goes along with the sentence ids, and up to three sentences are asked for
        // however many ids are sent.
        const QJsonObject params{{QStringLiteral("p_kelime_id"), kelimeId},
                                 {QStringLiteral("p_ids"), array(ids)},
                                 {QStringLiteral("p_adet"), 3}};
        const Rows rows = co_await callRows(client, QStringLiteral("kelimeogrenme_cumle_getir"), params);
        log(QStringLiteral("<getSentencesByIds | ") + QString::number(rows.size()) + QStringLiteral(" lemma-verified cümle"));
        co_return rows;
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getSentencesByIds"), e);
    }
    co_return Rows{};
}

QCoro::Task<QList<qint64>> QuestionService::getModalCumleIdleri(QStringList levels, qint64 kelimeId) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getModalCumleIdleri | kelime=") + QString::number(kelimeId) + QStringLiteral(" | duzeyler=")
        + rpc_row::listText(levels));
    QList<qint64> ids;
    try {
        const QJsonObject params{{QStringLiteral("p_kelime_id"), kelimeId},
                                 {QStringLiteral("p_duzeyler"), array(levels)},
                                 {QStringLiteral("p_limit"), 60}};
        const Rows rows = co_await callRows(client, QStringLiteral("kelimeogrenme_modal_cumle_havuzu"), params);
        // An id that cannot be read throws and discards those collected so far. The return in the
        // catch also keeps a failure from starting the wider search below, which is meant only for
        // a successful but empty answer.
        for (const QJsonObject &row : rows)
            ids << rpc_row::requiredInt(row, QStringLiteral("cumle_id"));
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getModalCumleIdleri"), e);
        co_return QList<qint64>{};
    }
    // The search widens only when A1 was the sole level. The second call passes two levels, so it
    // cannot meet this condition again and the recursion stops after one step.
    if (ids.isEmpty() && levels == QStringList{QStringLiteral("A1")}) {
        log(QStringLiteral("<getModalCumleIdleri | A1 boş → A1+A2 fallback"));
        // Only the client is used from here on: the service may be gone by now.
        const QuestionService service(client);
        const QStringList wider{QStringLiteral("A1"), QStringLiteral("A2")};
        co_return co_await service.getModalCumleIdleri(wider, kelimeId);
    }
    log(QStringLiteral("<getModalCumleIdleri | ") + QString::number(ids.size()) + QStringLiteral(" id"));
    co_return ids;
}

QCoro::Task<void> QuestionService::logBadSentence(qint64 cumleId, qint64 kelimeId) const
{
    const QPointer<BackendClient> client = m_client;
    try {
        // This method writes to the table itself instead of going through call(), so it has to
        // test the client on its own.
        if (!client)
            throw std::runtime_error("the backend client is gone");
        const QJsonObject row{{QStringLiteral("cumle_id"), cumleId}, {QStringLiteral("kelime_id"), kelimeId}};
        co_await client->from(QStringLiteral("hatali_cumleler")).insert(row).execute();
    } catch (const std::exception &e) {
        // The report is a side task: a failure is logged and goes no further, so it cannot
        // interrupt the exercise.
        logFailure(QStringLiteral("logBadSentence"), e);
    }
}

QCoro::Task<QuestionService::Rows> QuestionService::getTranslations(qint64 sid, QString dil) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getTranslations"));
    try {
        const QJsonObject params{{QStringLiteral("p_sid"), sid}, {QStringLiteral("p_dil"), dil}};
        // The co_await is needed inside the try: returning the task without awaiting it would let
        // its exception pass this handler.
        co_return co_await callRows(client, QStringLiteral("kelimeogrenme_ceviri_getir"), params);
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getTranslations"), e);
    }
    co_return Rows{};
}

QString QuestionService::findSimilarityPlace(const Row &word, const QString &surface, const QString &tags) const
{
    // The leading :: selects the free function; without it the name would find this method again
    // and recurse without end.
    return ::findSimilarityPlace(word, surface, tags);
}

// Answer options ------------------------------------------------------------------------------

QCoro::Task<QuestionService::Rows> QuestionService::getAnswerOptions(QStringList levels, Row word) const
{
    const QPointer<BackendClient> client = m_client;
    // A second service in this coroutine's frame makes the calls below, so they do not depend on
    // the object the method was called on.
    const QuestionService service(client);
    const QString type = word.value(u"KelimeTuru").toString();
    log(QStringLiteral(">getAnswerOptions | kelime=") + text(word.value(u"AlmancaKelime")) + QStringLiteral(" | tur=")
        + text(word.value(u"KelimeTuru")) + QStringLiteral(" | levels=") + rpc_row::listText(levels)
        + QStringLiteral(" | maxCount=") + QString::number(kMaxOptions));
    // Declared outside the try so that a failure in a later step still returns the options found
    // before it.
    Rows options;
    try {
        static const QStringList similarTypes = {QStringLiteral("NOUN"), QStringLiteral("ADJ"), QStringLiteral("ADV"),
                                                 QStringLiteral("CCONJ"), QStringLiteral("ADP")};
        // Three routes lead to the fill-up below: these types look for words of similar meaning,
        // verbs ask for verbs of the same kind, and any other type starts with no options and gets
        // random ones only.
        if (similarTypes.contains(type)) {
            QStringList lemmas;
            const QJsonValue similar = word.value(u"benzeme_anlam");
            if (similar.isString() && !similar.toString().isEmpty()) {
                // The inner try keeps a damaged benzeme_anlam from ending the whole search. Lemmas
                // accepted before the bad entry stay in the list, and the random words make up the
                // rest.
                try {
                    QJsonParseError error{};
                    const QJsonDocument document = QJsonDocument::fromJson(similar.toString().toUtf8(), &error);
                    if (error.error != QJsonParseError::NoError || !document.isArray())
                        throw std::runtime_error(error.error != QJsonParseError::NoError
                                                     ? error.errorString().toStdString()
                                                     : std::string("benzeme_anlam is not a list"));
                    const QJsonArray entries = document.array();
                    log(QStringLiteral("  benzeme_anlam toplam=") + QString::number(entries.size())
                        + QStringLiteral(" | filtrelenecekLevels=") + rpc_row::listText(levels));
                    for (const QJsonValue &entry : entries) {
                        // Stops at five lemmas, so entries after the fifth match are not even
                        // checked for their shape.
                        if (lemmas.size() >= kMaxOptions)
                            break;
                        const QJsonArray fields = entry.toArray();
                        if (!entry.isArray() || fields.size() < 3)
                            throw std::runtime_error("an entry of benzeme_anlam is not [lemma, score, level]");
                        // Takes the lemma only when its level was asked for. With levels ["A1"],
                        // the entries ["Haus", 0.9, "A1"] and ["Villa", 0.8, "B2"] leave only
                        // "Haus".
                        if (levels.contains(text(fields.at(2))))
                            lemmas << text(fields.at(0));
                    }
                } catch (const std::exception &e) {
                    log(QStringLiteral("  benzeme_anlam parse edilemedi, fallback kullanılacak: ") + errorText(e));
                }
            } else {
                log(QStringLiteral("  benzeme_anlam boş/eksik, fallback kullanılacak"));
            }
            log(QStringLiteral("  seviyeFiltresiSonrasi=") + rpc_row::listText(lemmas) + QStringLiteral(" | adet=")
                + QString::number(lemmas.size()));
            if (!lemmas.isEmpty())
                options = co_await service.getWordsMultiple(lemmas, type);
        } else if (type == u"VERB") {
            // Arguments are made before the wait: GCC 12 mis-destroys temporaries of a
            // conditional expression inside co_await.
            const QJsonValue kind = word.value(u"FiilAyrim");
            // A verb whose FiilAyrim is null or not text is treated as "untrennbare", so the
            // request always names a kind.
            const QString verbType = kind.isString() ? kind.toString() : QStringLiteral("untrennbare");
            options = co_await service.getVerbs(levels, verbType);
        }
        // Similar words may be unknown to the backend or too few, so random words of the same type
        // and levels fill the gap. If word 7 has the options 11 and 12, three more are requested
        // with [7, 11, 12] excluded.
        if (options.size() < kMaxOptions) {
            // The list starts with the asked word's id, so that the word is not requested as a
            // distractor to itself.
            QList<qint64> exclude{rpc_row::looseInt(word.value(u"id"))};
            for (const QJsonObject &option : options)
                exclude << rpc_row::looseInt(option.value(u"id"));
            const Rows random = co_await service.getRandomWordsByType(type, levels, kMaxOptions - options.size(), exclude);
            if (!random.isEmpty())
                log(QStringLiteral("  fallback: ") + QString::number(random.size()) + QStringLiteral(" rastgele şık eklendi"));
            options += random;
        }
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getAnswerOptions"), e);
        // The options collected so far are still returned, so a failed step can leave fewer than
        // five and callers must not count on a full set.
        co_return options;
    }
    log(QStringLiteral("<getAnswerOptions | sonuc=") + QString::number(options.size()) + QStringLiteral(" şık bulundu"));
    co_return options;
}

QCoro::Task<QuestionService::Rows> QuestionService::getWordsMultiple(QStringList lemmas, QString kelimeTuru) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getWordsMultiple | type=") + kelimeTuru + QStringLiteral(" | arananKelimeler=")
        + rpc_row::listText(lemmas) + QStringLiteral(" | adet=") + QString::number(lemmas.size()));
    try {
        const QJsonObject params{{QStringLiteral("p_kelime_adlari"), array(lemmas)},
                                 {QStringLiteral("p_kelime_turu"), kelimeTuru}};
        const Rows rows = co_await callRows(client, QStringLiteral("kelimeogrenme_sik_isim_getir"), params);
        // These names are gathered for the log line only; comparing it with the entry line shows
        // which lemmas the backend did not find.
        QStringList found;
        for (const QJsonObject &row : rows)
            found << text(row.value(u"AlmancaKelime"));
        log(QStringLiteral("<getWordsMultiple | bulunan=") + QString::number(rows.size())
            + QStringLiteral(" | kelimeAdlari=") + rpc_row::listText(found));
        co_return rows;
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getWordsMultiple"), e);
    }
    co_return Rows{};
}

QCoro::Task<QuestionService::Rows> QuestionService::getVerbs(QStringList levels, QString verbType) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getVerbs"));
    try {
        // The levels are sent as an array even when empty, not as null. The limit equals
        // kMaxOptions, so a full answer leaves nothing to fill up with random words.
        const QJsonObject params{{QStringLiteral("p_verb_type"), verbType},
                                 {QStringLiteral("p_limit"), kMaxOptions},
                                 {QStringLiteral("p_levels"), array(levels)}};
        co_return co_await callRows(client, QStringLiteral("kelimeogrenme_sik_verb_getir"), params);
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getVerbs"), e);
    }
    co_return Rows{};
}

QCoro::Task<QuestionService::Rows> QuestionService::getRandomWordsByType(QString kelimeTuru, QStringList levels,
                                                                         int needed, QList<qint64> excludeIds) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getRandomWordsByType | type=") + kelimeTuru + QStringLiteral(" | levels=")
        + rpc_row::listText(levels) + QStringLiteral(" | needed=") + QString::number(needed)
        + QStringLiteral(" | exclude=") + rpc_row::numberListText(excludeIds));
    try {
        // needed is the number still missing, not the final size of the set, and excludeIds holds
        // the asked word together with the options already chosen.
        const QJsonObject params{{QStringLiteral("p_kelime_turu"), kelimeTuru},
                                 {QStringLiteral("p_duzeyler"), array(levels)},
                                 {QStringLiteral("p_needed"), needed},
                                 {QStringLiteral("p_exclude_ids"), array(excludeIds)}};
        const Rows rows = co_await callRows(client, QStringLiteral("kelimeogrenme_sik_random_getir"), params);
        log(QStringLiteral("<getRandomWordsByType | bulunan=") + QString::number(rows.size()));
        co_return rows;
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getRandomWordsByType"), e);
    }
    co_return Rows{};
}

QList<SubAnswerOption> QuestionService::createSubAnswerOptions(bool altSiksizMod, const QString &dogruCevap,
                                                               const Row &word, const Row &option,
                                                               const QString &signature,
                                                               QRandomGenerator *random) const
{
    // A generator passed by the caller makes the order repeatable; without one the global
    // generator is used. Only the mode with several forms draws from it, since the single-form
    // mode relies on the seed below.
    QRandomGenerator &rng = random ? *random : *QRandomGenerator::global();
    const QString wordLemma = word.value(u"AlmancaKelime").toString();
    const QString optionLemma = option.value(u"AlmancaKelime").toString();
    const bool ayniLemma = wordLemma.toLower() == optionLemma.toLower();
    // The seed depends only on the two lemmas, so the single-form mode shows the same form of an
    // option each time the same pair meets.
    const qint64 seed = stableTextHash(wordLemma) ^ stableTextHash(optionLemma);
    // A wrong form of the right word scores 8 and a form of another word 0.
    const int otherScore = ayniLemma ? 8 : 0;
    const auto scored = [&](const QStringList &forms) {
        QList<SubAnswerOption> out;
        // The score of 10 goes to whatever equals the answer, ignoring case, even if the option is
        // another word that happens to share the form.
        for (const QString &form : forms)
            out << SubAnswerOption{form, form.toLower() == dogruCevap.toLower() ? 10 : otherScore};
        return out;
    };
    const QString type = word.value(u"KelimeTuru").toString();
    try {
        // Verbs and adjectives take their forms from the compact paradigm, the other known types
        // from the HalTum_v3 list. The two sources differ, but the selection and scoring steps
        // after them are shared.
        if (type == u"VERB" || type == u"ADJ") {
            const HalKatKompakt paradigm = HalKatKompakt::parse(option.value(u"HalKat_v3_Kompakt").toString());
            if (!altSiksizMod) {
                QStringList forms = type == u"ADJ" ? paradigm.surfacesInAdjectiveParadigm(signature)
                                                   : paradigm.surfacesInParadigm(signature);
                // The asked word's own forms always offer the blank's answer: a predicative
                // adjective (gut, alt) is not among its attributive forms, and without it the
                // learner who knows the word could not answer it right.
                const bool answerOffered = std::any_of(forms.cbegin(), forms.cend(), [&](const QString &form) {
                    return form.toLower() == dogruCevap.toLower();
                });
                // Only the asked word gets the answer added; another word must not gain a form
                // that is not its own. The added form survives the two calls below: it has the
                // answer's own word count, and _limitToFive keeps a match.
                if (sameWord(word, option) && !dogruCevap.isEmpty() && !answerOffered)
                    forms.prepend(dogruCevap);
                // The format filter comes before the limit. In the other order the five places
                // could go to forms that the filter then drops.
                return scored(_limitToFive(_filterByFormat(forms, dogruCevap), dogruCevap, rng));
            }
            const QStringList forms = _filterByFormat(paradigm.surfacesWithSignature(signature), dogruCevap);
            // When the option has no form with this signature, its lemma is offered, scored like
            // any form other than the answer.
            if (forms.isEmpty())
                return {SubAnswerOption{optionLemma, otherScore}};
            return {_pickAltSiksizSurface(forms, dogruCevap, ayniLemma, seed)};
        }
        if (type == u"NOUN" || type == u"ADV" || type == u"CCONJ" || type == u"ADP") {
            // With a signature, a noun first tries the forms of the same grammatical position. If
            // there are none, it falls through to the full list below, as do the other types.
            if (altSiksizMod && type == u"NOUN" && !signature.isEmpty()) {
                const QStringList forms = HalKatKompakt::parse(option.value(u"HalKat_v3_Kompakt").toString())
                                              .surfacesWithSignature(signature);
                if (!forms.isEmpty())
                    return {_pickAltSiksizSurface(forms, dogruCevap, ayniLemma, seed)};
            }
            const QStringList forms = paradigmList(option);
            if (!altSiksizMod)
                return scored(_limitToFive(forms, dogruCevap, rng));
            return {_pickAltSiksizSurface(forms, dogruCevap, ayniLemma, seed)};
        }
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("createSubAnswerOptions"), e);
        // If the asked word's own forms are unreadable, the right answer may be missing from the
        // options, so the error goes on to the caller.
        if (sameWord(word, option))
            throw;
        // One distractor with unreadable forms is offered by its lemma; the question stands.
        return {SubAnswerOption{optionLemma, otherScore}};
    }
    // A word type that neither branch handles gives no options at all.
    return {};
}

QStringList QuestionService::_filterByFormat(const QStringList &surfaces, const QString &dogruCevap)
{
    // Forms are kept when they agree with the answer on having a space. For "hat gemacht" the form
    // "hat gespielt" stays and "spielt" goes, so the number of words does not give the answer
    // away.
    const bool twoWords = dogruCevap.contains(QLatin1Char(' '));
    QStringList kept;
    for (const QString &surface : surfaces) {
        if (surface.contains(QLatin1Char(' ')) == twoWords)
            kept << surface;
    }
    // If no form fits, the list comes back unfiltered, so the filter cannot leave an option
    // without forms.
    return kept.isEmpty() ? surfaces : kept;
}

QStringList QuestionService::_limitToFive(const QStringList &surfaces, const QString &dogruCevap,
                                          QRandomGenerator &random)
{
    const QString correct = dogruCevap.toLower();
    QStringList equal;
    QStringList others;
    // Splits the forms into those equal to the answer, ignoring case, and the rest. Only the first
    // equal one is used later, so spellings that differ in case do not appear as two right
    // answers.
    for (const QString &surface : surfaces)
        (surface.toLower() == correct ? equal : others) << surface;
    // A Fisher-Yates shuffle: bounded(i + 1) gives an index from 0 to i, so an item may also stay
    // in its place. A list with fewer than two items draws no random number.
    const auto shuffle = [&random](QStringList &list) {
        for (qsizetype i = list.size() - 1; i > 0; --i)
            list.swapItemsAt(i, random.bounded(static_cast<int>(i + 1)));
    };
    // The others are shuffled before they are cut, so which four remain changes from question to
    // question.
    shuffle(others);
    QStringList result;
    if (!equal.isEmpty())
        result << equal.first();
    // With nine forms, two of them equal to the answer, one equal and four others make five. When
    // no form equals the answer, at most four remain.
    result += others.mid(0, kMaxOptions - 1);
    // The second shuffle moves the right form, which was put in first, to a random place.
    shuffle(result);
    return result;
}

SubAnswerOption QuestionService::_pickAltSiksizSurface(const QStringList &surfaces, const QString &dogruCevap,
                                                       bool ayniLemma, qint64 seed)
{
    const QString correct = dogruCevap.toLower();
    // The answer wins wherever it stands in the list, and the form's own spelling is returned, not
    // the answer's. Only without a match does the seed decide.
    for (const QString &surface : surfaces) {
        if (surface.toLower() == correct)
            return {surface, 10};
    }
    const int score = ayniLemma ? 8 : 0;
    // This test must come before the remainder below, which would otherwise divide by zero. The
    // result is then an option with empty text.
    if (surfaces.isEmpty())
        return {QString(), score};
    // The absolute value keeps the index from being negative: seed -7 with three forms gives 7 % 3
    // = 1. The seed joins two 32-bit hashes, so it stays far from the one 64-bit value whose
    // absolute value would overflow.
    return {surfaces.at(static_cast<qsizetype>(std::llabs(seed) % surfaces.size())), score};
}

qint32 QuestionService::stableTextHash(const QString &text)
{
    // This is the 32-bit FNV-1a scheme, applied to UTF-16 units instead of bytes. The arithmetic
    // is unsigned, so overflow wraps in a defined way. Qt's qHash would not serve here, since its
    // seed can differ between runs. Empty text gives the start value, which reads as -2128831035
    // once signed. The result ignores no case: "Gut" and "gut" differ.
    quint32 hash = 2166136261u;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return static_cast<qint32>(hash);
}

// Word from meaning -----------------------------------------------------------------------------

QCoro::Task<QuestionService::Rows> QuestionService::getAnlamdanKelimeKriterli(QString dil, QList<int> goetheB1,
                                                                              QString kriter, QStringList duzeyler,
                                                                              QString userId, QStringList kelimeTurleri,
                                                                              int yanilticiSayi) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getAnlamdanKelimeKriterli | kriter=") + kriter + QStringLiteral(" | yaniltici=")
        + QString::number(yanilticiSayi));
    try {
        // Filters that are empty go as null, and the article parameter is null as well, so it
        // names no article. One call asks for both the word and its distractors, which come back
        // as rows of one list.
        const QJsonObject params{{QStringLiteral("p_user_id"), userId},
                                 {QStringLiteral("p_kelime_turleri"), nullWhenEmpty(kelimeTurleri)},
                                 {QStringLiteral("p_duzeyler"), nullWhenEmpty(duzeyler)},
                                 {QStringLiteral("p_goethe_b1_list"), nullWhenEmpty(goetheB1)},
                                 {QStringLiteral("p_kriter"), kriter},
                                 {QStringLiteral("p_kelime_artikel"), QJsonValue()},
                                 {QStringLiteral("p_yaniltici_sayi"), yanilticiSayi},
                                 {QStringLiteral("p_dil"), dil}};
        const Rows rows = co_await callRows(client, QStringLiteral("kelimebulma_kelime_secim"), params);
        // Counts the rows by their "rol" for the log line. The caller gets them unchanged and has
        // to separate the "dogru" row from the "yaniltici" ones itself.
        const auto count = [&rows](QStringView rol) {
            return std::count_if(rows.begin(), rows.end(), [rol](const QJsonObject &r) { return r.value(u"rol").toString() == rol; });
        };
        log(QStringLiteral("<getAnlamdanKelimeKriterli | ") + QString::number(rows.size()) + QStringLiteral(" satır (dogru=")
            + QString::number(count(u"dogru")) + QStringLiteral(", yaniltici=") + QString::number(count(u"yaniltici"))
            + QLatin1Char(')'));
        co_return rows;
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getAnlamdanKelimeKriterli"), e);
    }
    co_return Rows{};
}

QCoro::Task<QuestionService::Rows> QuestionService::getYanilticilar(QStringList duzeyler, qint64 kelimeId, int sayi,
                                                                   QString dil) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getYanilticilar | kelimeId=") + QString::number(kelimeId) + QStringLiteral(" | sayi=")
        + QString::number(sayi));
    try {
        QJsonObject params{{QStringLiteral("p_kelime_id"), kelimeId},
                           {QStringLiteral("p_sayi"), sayi},
                           {QStringLiteral("p_duzeyler"), nullWhenEmpty(duzeyler)}};
        // An empty language leaves the parameter out instead of sending empty text, so the
        // procedure sees a call without p_dil.
        if (!dil.isEmpty())
            params.insert(QStringLiteral("p_dil"), dil);
        const Rows rows = co_await callRows(client, QStringLiteral("kelimebulma_yanitici_getir"), params);
        log(QStringLiteral("<getYanilticilar | ") + QString::number(rows.size()) + QStringLiteral(" adet"));
        co_return rows;
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getYanilticilar"), e);
    }
    co_return Rows{};
}

QCoro::Task<QuestionService::Rows> QuestionService::getMisafirKelimebulmaSiradaki(QString dil, QList<qint64> gorulenIds,
                                                                                  int yanilticiSayi) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getMisafirKelimebulmaSiradaki | gorulen=") + QString::number(gorulenIds.size())
        + QStringLiteral(" | dil=") + dil);
    try {
        // Asks for a guest's next question: no user id is sent, and the ids already seen, possibly
        // none, take the place of stored statistics.
        const QJsonObject params{{QStringLiteral("p_gorulen_ids"), array(gorulenIds)},
                                 {QStringLiteral("p_dil"), dil},
                                 {QStringLiteral("p_yaniltici_sayi"), yanilticiSayi}};
        const Rows rows = co_await callRows(client, QStringLiteral("misafir_kelimebulma_siradaki"), params);
        log(QStringLiteral("<getMisafirKelimebulmaSiradaki | ") + QString::number(rows.size()) + QStringLiteral(" satır"));
        co_return rows;
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getMisafirKelimebulmaSiradaki"), e);
    }
    co_return Rows{};
}

QCoro::Task<QuestionService::Rows> QuestionService::getAnlamdanKelimeListeSorusu(QString dil, QList<qint64> kelimeIdleri,
                                                                                 int yanilticiSayi) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getAnlamdanKelimeListeSorusu | kelimeler=") + QString::number(kelimeIdleri.size())
        + QStringLiteral(" | yaniltici=") + QString::number(yanilticiSayi));
    try {
        // The question comes from the caller's own list of word ids, so no level, type or
        // criterion is sent. An empty list is still sent as an empty array.
        const QJsonObject params{{QStringLiteral("p_kelime_idleri"), array(kelimeIdleri)},
                                 {QStringLiteral("p_dil"), dil},
                                 {QStringLiteral("p_yaniltici_sayi"), yanilticiSayi}};
        const Rows rows = co_await callRows(client, QStringLiteral("kelimebulma_liste_soru_getir"), params);
        log(QStringLiteral("<getAnlamdanKelimeListeSorusu | ") + QString::number(rows.size()) + QStringLiteral(" satır"));
        co_return rows;
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getAnlamdanKelimeListeSorusu"), e);
    }
    co_return Rows{};
}

// Articles ----------------------------------------------------------------------------------------

QCoro::Task<std::optional<QuestionService::Row>> QuestionService::getArtikelKriterli(QString kriter, QStringList duzeyler,
                                                                                     QString userId) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getArtikelKriterli | kriter=") + kriter);
    // The same kind of choice as getKelimeOgrenKriterli, but limited by the three articles instead
    // of by word types. Empty levels go as null.
    const QJsonObject params{
        {QStringLiteral("p_user_id"), userId},
        {QStringLiteral("p_duzeyler"), nullWhenEmpty(duzeyler)},
        {QStringLiteral("p_kriter"), kriter},
        {QStringLiteral("p_kelime_artikel"), QJsonArray{QStringLiteral("Der"), QStringLiteral("Die"), QStringLiteral("Das")}}};
    co_return co_await tekSecim(client, QStringLiteral("getArtikelKriterli"),
                                QStringLiteral("artikel_kelime_secim"), params, true);
}

QCoro::Task<std::optional<QuestionService::Row>> QuestionService::getMisafirArtikelSiradaki(QList<qint64> gorulenIds) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getMisafirArtikelSiradaki | gorulen=") + QString::number(gorulenIds.size()));
    // Like getMisafirV2Siradaki, sends only the ids already seen and logs the choice without a
    // criterion.
    const QJsonObject params{{QStringLiteral("p_gorulen_ids"), array(gorulenIds)}};
    co_return co_await tekSecim(client, QStringLiteral("getMisafirArtikelSiradaki"),
                                QStringLiteral("misafir_artikel_siradaki"), params, false);
}

QCoro::Task<AccuracyRecord> QuestionService::getAccuracyRateArtikel(QStringList duzeyler, QString userId) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getAccuracyRateArtikel"));
    Rows rows;
    try {
        const QJsonObject params{{QStringLiteral("user_id"), userId},
                                 {QStringLiteral("duzeyler"), nullWhenEmpty(duzeyler)}};
        // Uses the same answer columns as getAccuracyRate, with its own procedure and no table
        // name. It also fails the same way: an error is logged and thrown, and no row gives the
        // default record.
        rows = co_await callRows(client, QStringLiteral("get_user_knowledge_stats_artikel"), params);
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("getAccuracyRateArtikel"), e);
        throw;
    }
    if (rows.isEmpty())
        co_return AccuracyRecord{};
    co_return accuracyFrom(rows.first(), QStringLiteral("cevaplanan_sayisi"), QStringLiteral("total_count"),
                           QStringLiteral("ortalama_dogruluk"), QStringLiteral("total_points"),
                           QStringLiteral("total_questions"));
}

// Tenses and sentence elements ---------------------------------------------------------------------

QCoro::Task<std::optional<QuestionService::Row>>
QuestionService::getTempusKriterli(QString kriter, QString seviye, std::optional<QList<qint64>> sonCidler,
                                   QList<int> tempuslar, QString userId, QStringList extrasBlacklist,
                                   QStringList yapilarBlacklist) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getTempusKriterli | seviye=") + seviye + QStringLiteral(" | kriter=") + kriter);
    // A missing list of recent sentences goes as null, while a list that is present but empty goes
    // as an empty array, so the procedure can tell the two apart.
    const QJsonObject params{{QStringLiteral("p_user_id"), userId},
                             {QStringLiteral("p_seviye"), seviye},
                             {QStringLiteral("p_kriter"), kriter},
                             {QStringLiteral("p_son_cidler"), sonCidler ? QJsonValue(array(*sonCidler)) : QJsonValue()}};
    // Here kodlarKati is true: one tense code outside 0 to 4 spoils the whole request, which is
    // logged and gives none.
    co_return co_await kriterliCumle(client, QStringLiteral("getTempusKriterli"),
                                     QStringLiteral("get_cumle_tempus_kriterli"), params, tempuslar, true,
                                     extrasBlacklist, yapilarBlacklist, QStringLiteral("tempus"));
}

QCoro::Task<TempusGenelIlerleme> QuestionService::getTempusGenelIlerleme(QString userId) const
{
    // The unit "tempus" completes the three counter columns, and the member pointers name the
    // fields they fill. The order is answered, total, mastered; all three have the same type, so
    // the compiler would not notice a swap.
    co_return co_await readOverallProgress<TempusGenelIlerleme>(
        m_client, QStringLiteral("getTempusGenelIlerleme"), QStringLiteral("get_tempus_genel_ilerleme"), userId,
        QStringLiteral("tempus"), &TempusGenelIlerleme::cevaplananTempus, &TempusGenelIlerleme::toplamTempus,
        &TempusGenelIlerleme::ustalasildiTempus);
}

QCoro::Task<bool> QuestionService::saveTempusAnswer(bool dogru, int puan, QString tempus, QString userId) const
{
    Q_UNUSED(userId) // the backend counts for the signed-in user
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">saveTempusAnswer | tempus=") + tempus + QStringLiteral(" | dogru=")
        + (dogru ? QStringLiteral("true") : QStringLiteral("false")));
    try {
        // One statement on the server moves the counters, so overlapping answers cannot undo each other.
        const QJsonObject params{
            {QStringLiteral("p_tempus"), tempus},
            {QStringLiteral("p_dogru"), dogru},
            {QStringLiteral("p_puan"), puan},
            {QStringLiteral("p_son_cevap_tarihi"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)}};
        // The procedure's answer is not read: true means only that the call ended without an
        // exception.
        co_await call(client, QStringLiteral("save_tempus_answer"), params);
        co_return true;
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("saveTempusAnswer"), e);
    }
    co_return false;
}

QCoro::Task<std::optional<QuestionService::Row>>
QuestionService::getSatzgliedKriterli(QString userId, QStringList seviyeler, QString kriter,
                                      std::optional<QList<qint64>> sonCidler, QStringList roller, QList<int> tempuslar,
                                      QStringList extrasBlacklist, QStringList yapilarBlacklist) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">getSatzgliedKriterli | seviyeler=") + rpc_row::listText(seviyeler) + QStringLiteral(" | kriter=")
        + kriter);
    // Levels and roles go as arrays even when empty, unlike the nullable filters of the word
    // choices.
    const QJsonObject params{{QStringLiteral("p_user_id"), userId},
                             {QStringLiteral("p_seviyeler"), array(seviyeler)},
                             {QStringLiteral("p_kriter"), kriter},
                             {QStringLiteral("p_son_cidler"), sonCidler ? QJsonValue(array(*sonCidler)) : QJsonValue()},
                             {QStringLiteral("p_roller"), array(roller)}};
    // Here kodlarKati is false: unknown tense codes are dropped and the request goes out with the
    // others. The log line shows "hedef_rol", the role the chosen sentence asks for.
    co_return co_await kriterliCumle(client, QStringLiteral("getSatzgliedKriterli"),
                                     QStringLiteral("get_cumle_satzglied_kriterli"), params, tempuslar, false,
                                     extrasBlacklist, yapilarBlacklist, QStringLiteral("hedef_rol"));
}

QCoro::Task<SatzgliedGenelIlerleme> QuestionService::getSatzgliedGenelIlerleme(QString userId) const
{
    // The counterpart of getTempusGenelIlerleme for sentence roles, with the unit "rol"; failures
    // are thrown here too.
    co_return co_await readOverallProgress<SatzgliedGenelIlerleme>(
        m_client, QStringLiteral("getSatzgliedGenelIlerleme"), QStringLiteral("get_satzglied_genel_ilerleme"), userId,
        QStringLiteral("rol"), &SatzgliedGenelIlerleme::cevaplananRol, &SatzgliedGenelIlerleme::toplamRol,
        &SatzgliedGenelIlerleme::ustalasildiRol);
}

QCoro::Task<int> QuestionService::saveSatzgliedStat(QString rol, int score) const
{
    const QPointer<BackendClient> client = m_client;
    log(QStringLiteral(">saveSatzgliedStat | rol=") + rol + QStringLiteral(" | score=") + QString::number(score));
    try {
        const QJsonObject params{{QStringLiteral("p_rol"), rol}, {QStringLiteral("p_score"), score}};
        const QJsonValue result = co_await call(client, QStringLiteral("save_satzglied_stat"), params);
        log(QStringLiteral("<saveSatzgliedStat | bonus=") + text(result));
        // The procedure's answer is the bonus, converted loosely to a number.
        co_return static_cast<int>(rpc_row::looseInt(result));
    } catch (const std::exception &e) {
        logFailure(QStringLiteral("saveSatzgliedStat"), e);
    }
    // -1 marks a failed save, so callers must test for it before adding the result to a score.
    co_return -1;
}

// Guided stages ----------------------------------------------------------------------------------------

QCoro::Task<std::optional<ModCAsama>> QuestionService::getKelimeOgrenmeModCAsama(int asamaId) const
{
    // m_client is passed by value and is therefore copied before any wait. The stage readers below
    // differ only in record type and procedure name; for each of them none means either no row or
    // a logged failure.
    co_return co_await readStageRecord<ModCAsama>(m_client, QStringLiteral("getKelimeOgrenmeModCAsama"),
                                                  QStringLiteral("kelimeogrenme_modc_asama_getir"), asamaId);
}

QCoro::Task<std::optional<ModCMastery>> QuestionService::getKelimeOgrenmeModCMastery(int asamaId) const
{
    co_return co_await readStageRecord<ModCMastery>(m_client, QStringLiteral("getKelimeOgrenmeModCMastery"),
                                                    QStringLiteral("kelimeogrenme_modc_mastery_getir"), asamaId);
}

QCoro::Task<void> QuestionService::kelimeOgrenmeModCGecisYaz(int asamaId, int masteryYuzde) const
{
    // Like the other pass writers below, it ends normally even when the write failed, because
    // writePass only logs.
    co_await writePass(m_client, QStringLiteral("kelimeOgrenmeModCGecisYaz"), QStringLiteral("kelimeogrenme_modc_gecis_yaz"),
                       asamaId, masteryYuzde);
}

QCoro::Task<std::optional<ModCTirmanis>> QuestionService::kelimeOgrenmeModCCokluGecis(int baslangicAsama) const
{
    // Goes to readRecord directly, since the parameter is a starting stage under another name than
    // the "p_asama_id" that readStageRecord sends. The result is one record for the climb, not one
    // for each stage.
    const QJsonObject params{{QStringLiteral("p_baslangic_asama"), baslangicAsama}};
    const QString entry = QStringLiteral(">kelimeOgrenmeModCCokluGecis | baslangic=") + QString::number(baslangicAsama);
    co_return co_await readRecord<ModCTirmanis>(m_client, QStringLiteral("kelimeOgrenmeModCCokluGecis"),
                                                QStringLiteral("kelimeogrenme_modc_coklu_gecis"), entry, params);
}

QCoro::Task<std::optional<TempusModCAsama>> QuestionService::getTempusModCAsama(int asamaId) const
{
    co_return co_await readStageRecord<TempusModCAsama>(m_client, QStringLiteral("getTempusModCAsama"),
                                                        QStringLiteral("tempus_modc_asama_getir"), asamaId);
}

QCoro::Task<std::optional<TempusModCMastery>> QuestionService::getTempusModCMastery(int asamaId) const
{
    // The operation name goes only into the log, while the procedure name chooses what the server
    // runs. When adding an exercise, change both along with the record type.
    co_return co_await readStageRecord<TempusModCMastery>(m_client, QStringLiteral("getTempusModCMastery"),
                                                          QStringLiteral("tempus_modc_mastery_getir"), asamaId);
}

QCoro::Task<void> QuestionService::tempusModCGecisYaz(int asamaId, int masteryYuzde) const
{
    co_await writePass(m_client, QStringLiteral("tempusModCGecisYaz"), QStringLiteral("tempus_modc_gecis_yaz"), asamaId,
                       masteryYuzde);
}

QCoro::Task<std::optional<SatzgliedModCAsama>> QuestionService::getSatzgliedModCAsama(int asamaId) const
{
    co_return co_await readStageRecord<SatzgliedModCAsama>(m_client, QStringLiteral("getSatzgliedModCAsama"),
                                                           QStringLiteral("satzglied_modc_asama_getir"), asamaId);
}

QCoro::Task<std::optional<SatzgliedModCMastery>> QuestionService::getSatzgliedModCMastery(int asamaId) const
{
    // The record type is given as a template argument because only the return value depends on it;
    // a type without a matching fromRpc would not compile.
    co_return co_await readStageRecord<SatzgliedModCMastery>(m_client, QStringLiteral("getSatzgliedModCMastery"),
                                                             QStringLiteral("satzglied_modc_mastery_getir"), asamaId);
}

QCoro::Task<void> QuestionService::satzgliedModCGecisYaz(int asamaId, int masteryYuzde) const
{
    co_await writePass(m_client, QStringLiteral("satzgliedModCGecisYaz"), QStringLiteral("satzglied_modc_gecis_yaz"),
                       asamaId, masteryYuzde);
}

QCoro::Task<std::optional<CumleModCAsama>> QuestionService::getCumleModCAsama(int asamaId) const
{
    co_return co_await readStageRecord<CumleModCAsama>(m_client, QStringLiteral("getCumleModCAsama"),
                                                       QStringLiteral("cumle_modc_asama_getir"), asamaId);
}

QCoro::Task<std::optional<CumleModCMastery>> QuestionService::getCumleModCMastery(int asamaId) const
{
    co_return co_await readStageRecord<CumleModCMastery>(m_client, QStringLiteral("getCumleModCMastery"),
                                                         QStringLiteral("cumle_modc_mastery_getir"), asamaId);
}

QCoro::Task<void> QuestionService::cumleModCGecisYaz(int asamaId, int masteryYuzde) const
{
    // The percentage is passed on as it comes; neither this method nor writePass checks its range.
    co_await writePass(m_client, QStringLiteral("cumleModCGecisYaz"), QStringLiteral("cumle_modc_gecis_yaz"), asamaId,
                       masteryYuzde);
}
