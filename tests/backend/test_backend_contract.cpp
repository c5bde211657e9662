// The same cases against both transports: LocalPg on the real test database, and
// SupabaseHttp against a loopback stand-in that checks each request it receives
// (method, path, query, headers, body) and answers as the hosted service does.

#include "backend_test_support.h"
#include "support/loopback_http_server.h"
#include "support/test_support.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::CannedResponse;
using testing_support::LoopbackHttpServer;
using testing_support::RecordedRequest;

namespace {

// Wraps the text in brackets before parsing, because a JSON document holds an array or an object
// at its top level while many expectations here are bare scalars: "4" becomes [4], whose first
// element is the number 4. Text that does not parse leaves an empty array, and its first element
// is Undefined, which is not equal to JSON null. An expectation of "null" is therefore never met
// by a value that failed to parse.
QJsonValue parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().first();
}

/** What the hosted service must receive for a case; an empty method: nothing at all. */
struct ExpectedRequest
{
    QByteArray method;
    // The cases spell file names with real characters, so "a b.txt" holds a plain space here and
    // not %20.
    QByteArray path; ///< decoded
    // Compared as one string, so the order of the parameters counts as well: select first, then
    // on_conflict or the filters in the order they were called, then order, limit and offset. A
    // comma inside a value appears as %2C.
    QByteArray query; ///< as encoded
    // Null switches the body check off, which is not the same as "{}": a procedure called without
    // parameters has to send an empty object. The order of keys in an object does not matter, the
    // order of elements in an array does.
    const char *json = nullptr; ///< the JSON body, compared as JSON
    // Used by the uploads, whose bytes must arrive unchanged. Empty switches the check off.
    QByteArray raw; ///< a non-JSON body, compared byte for byte
    // Only the headers listed here are compared, by lower-case name and exact value; others may be
    // present without failing the case. The apikey header needs no entry, since runCases checks it
    // on each request.
    QList<QPair<QByteArray, QByteArray>> headers;
};

// One row of the table, filled by position, so the order of the members is part of how the cases
// are written. The error members come last and may be left out. A case that expects an error still
// has to spell out "null" for the result in front of them, and that result is then not looked at.
struct ContractCase
{
    const char *name;
    // Starts the operation and hands back its task. The lambdas in the table are plain functions
    // that return the task of a helper coroutine or of rpc, so no coroutine is left depending on a
    // lambda's captures.
    std::function<QCoro::Task<QJsonValue>(BackendClient &)> call;
    ExpectedRequest request;
    // Sent only by the loopback server. LocalPg has to reach the same outcome from the seeded
    // rows, so a change to a canned body usually needs a matching change to the seed and to the
    // expected result.
    CannedResponse response;
    const char *result = "null"; ///< the value both transports answer
    // Decides which branch runCases takes: null means the call must succeed, anything else means
    // it must throw a BackendError with this code and the message below.
    const char *errorCode = nullptr; ///< or the error both transports throw
    const char *errorMessage = nullptr;
};

// Takes the builder by value so that the coroutine frame owns it. The cases pass temporaries,
// which are gone once the lambda has returned its task, so a reference would dangle at the first
// suspension. No matching rows gives an empty array, not null.
QCoro::Task<QJsonValue> rows(QueryBuilder query)
{
    co_return QJsonValue(co_await query.execute());
}

// For cases that need exactly one row and answer it as an object. A missing row surfaces as a
// BackendError with PGRST116; over HTTP that comes from the service, which is asked for a single
// object and answers 406.
QCoro::Task<QJsonValue> one(QueryBuilder query)
{
    co_return QJsonValue(co_await query.single());
}

// Turns an absent row into JSON null so that it can be compared with the expected text. The
// request asks for an ordinary array, so the client has to judge the count itself: [] becomes
// null, while two rows raise PGRST116 although the service answered 200.
QCoro::Task<QJsonValue> maybeOne(QueryBuilder query)
{
    const std::optional<QJsonObject> row = co_await query.maybeSingle();
    co_return row ? QJsonValue(*row) : QJsonValue(QJsonValue::Null);
}

// For writes that do not ask for their rows back. An empty result becomes null; rows that arrive
// anyway are returned as they are, so the comparison with "null" fails and prints them.
QCoro::Task<QJsonValue> nothing(QueryBuilder query)
{
    const QJsonArray result = co_await query.execute();
    co_return result.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(result);
}

// Returns null on success and drops whatever the sign-in yields, because its case is only about
// the error. The strings are taken by value to outlive the suspension; the client is a reference
// and must outlive the awaited task, which holds since runCases awaits each call in place.
QCoro::Task<QJsonValue> signIn(BackendClient &client, QString email, QString password)
{
    co_await client.auth()->signInWithPassword(email, password);
    co_return QJsonValue();
}

QCoro::Task<QJsonValue> signUp(BackendClient &client, QString email, QString password)
{
    // The user data travels beside the credentials, under the "data" key of the request body:
    // {"full_name":"X"}.
    QJsonObject data;
    data.insert(QStringLiteral("full_name"), QStringLiteral("X"));
    co_await client.auth()->signUp(email, password, data);
    co_return QJsonValue();
}

// Uploads and answers the object's full key, which begins with the bucket: shared/a b.txt in
// contract_files gives "contract_files/shared/a b.txt". The defaults fit the permitted case; the
// refusals override the bucket or the content type to reach one particular check.
QCoro::Task<QJsonValue> upload(BackendClient &client, QString path, QByteArray data,
                               QString bucketName = QStringLiteral("contract_files"),
                               QString contentType = QStringLiteral("text/plain"))
{
    FileOptions options;
    options.contentType = contentType;
    // An object left from an earlier run is replaced instead of causing a conflict, which matters
    // because the suite's setup recreates the tables but does not clear stored objects. Over HTTP
    // this is the x-upsert header.
    options.upsert = true;
    const StorageBucket bucket = client.storage().from(bucketName);
    co_return QJsonValue(co_await bucket.upload(path, data, options));
}

// Asks for a link with a lifetime of 60, which the request must carry as {"expiresIn":60}. A link
// that was really issued could not be compared with a fixed text, so the case that uses this
// expects an error.
QCoro::Task<QJsonValue> signedLink(BackendClient &client, QString bucketName, QString path)
{
    const QString link = co_await client.storage().from(bucketName).createSignedUrl(path, 60);
    co_return QJsonValue(link);
}

// Answers paths from the root of the bucket, although the service names objects relative to the
// folder: listing "shared" turns "a b.txt" into "shared/a b.txt". Entries whose id is null are
// sub-folders and have to be left out, as with "sub" in the canned answer.
QCoro::Task<QJsonValue> listing(BackendClient &client, QString folder,
                                QString bucketName = QStringLiteral("contract_files"))
{
    const QStringList paths = co_await client.storage().from(bucketName).list(folder);
    co_return QJsonValue(QJsonArray::fromStringList(paths));
}

// Answers the paths that were really removed. Asking for shared/gone.txt and shared/none.txt gives
// only the first; the missing one is not an error.
QCoro::Task<QJsonValue> removal(BackendClient &client, QStringList paths)
{
    const QStringList removed = co_await client.storage().from(QStringLiteral("contract_files")).remove(paths);
    co_return QJsonValue(QJsonArray::fromStringList(removed));
}

// An empty body becomes a bare status without JSON content, as the 201 of a minimal insert and the
// 204 of a delete need. Anything else is sent as JSON with the given status.
CannedResponse answer(int status, const QByteArray &body)
{
    return body.isEmpty() ? CannedResponse{status, {}, {}} : CannedResponse::json(status, body);
}

const QByteArray kJson = "application/json";
// Asks PostgREST for one bare object instead of an array. Cases built on one() expect this type in
// the accept header, those built on rows() or maybeOne() expect kJson, and so the header shows
// which kind of answer was requested.
const QByteArray kObject = "application/vnd.pgrst.object+json";

// The cases form a sequence for the database. On contract_notes they insert a, then b and c, merge
// n = 7 into a, skip a duplicate of a, set its body to "y", delete a and b, and find c left. On
// storage they upload two files, list them, remove gone.txt and list again. Moving, dropping or
// adding a case can change what later ones read. The loopback run does not show such a mistake,
// since each of its answers is canned.
QList<ContractCase> contractCases()
{
    // The items are only read, so their results follow from the seeded scores 2.5, 4, null and 1
    // for ids 1 to 4. At least 2.5 and below 4 leaves id 1; above 1 and up to 4 without adjectives
    // leaves 1 and 2. The null of id 3 fails every comparison. It would come first in a descending
    // order by PostgreSQL's default, so "nulls last" is what makes id 2 the top row. range(1, 2)
    // means offset 1 and limit 2 - 1 + 1 = 2, hence ids 2 and 3.
    const auto items = [](BackendClient &c) { return c.from(QStringLiteral("contract_items")); };
    // The writes go here. No case sends the owner: the column defaults to the signed-in user, and
    // the upserts name "owner,key" because that pair is the primary key. When several rows are
    // inserted, the columns parameter lists the union of their keys in order of first appearance:
    // {key, n} and {key, body} give key, n, body, and the gaps are stored as null, as the next
    // case reads back.
    const auto notes = [](BackendClient &c) { return c.from(QStringLiteral("contract_notes")); };
    // In a request, values that hold a comma are quoted so that they stay one list element:
    // "schön, groß" gets quotes, Haus does not. The error codes come from different fields of the
    // answer: "code" for database errors, "error" for storage, where the real status sits in
    // statusCode beneath an HTTP 400, and "error_code" for sign-in. LocalPg must produce the same
    // codes and wording. Cases with an empty request and response are refused by the client
    // itself, such as an update or delete without a filter or a path that climbs with "..".
    return {
        {"eq, order descending, limit",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id, name")).eq(QStringLiteral("kind"), QStringLiteral("noun")).order(QStringLiteral("id"), false).limit(1)); },
         {"GET", "/rest/v1/contract_items", "select=id%2Cname&kind=eq.noun&order=id.desc&limit=1", nullptr, {}, {{"accept", kJson}}},
         answer(200, R"([{"id":3,"name":"Baum"}])"),
         R"([{"id":3,"name":"Baum"}])"},
        {"in with a value that holds a comma, order ascending",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).in(QStringLiteral("name"), QJsonArray{QStringLiteral("Haus"), QStringLiteral("schön, groß")}).order(QStringLiteral("id"))); },
         {"GET", "/rest/v1/contract_items", "select=id&name=in.%28Haus%2C%22sch%C3%B6n%2C%20gro%C3%9F%22%29&order=id.asc", nullptr, {}, {}},
         answer(200, R"([{"id":1},{"id":4}])"),
         R"([{"id":1},{"id":4}])"},
        {"neq, gt and lte together",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).neq(QStringLiteral("kind"), QStringLiteral("adj")).gt(QStringLiteral("score"), 1).lte(QStringLiteral("score"), 4).order(QStringLiteral("id"))); },
         {"GET", "/rest/v1/contract_items", "select=id&kind=neq.adj&score=gt.1&score=lte.4&order=id.asc", nullptr, {}, {}},
         answer(200, R"([{"id":1},{"id":2}])"),
         R"([{"id":1},{"id":2}])"},
        {"gte and lt on a decimal",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).gte(QStringLiteral("score"), 2.5).lt(QStringLiteral("score"), 4).order(QStringLiteral("id"))); },
         {"GET", "/rest/v1/contract_items", "select=id&score=gte.2.5&score=lt.4&order=id.asc", nullptr, {}, {}},
         answer(200, R"([{"id":1}])"),
         R"([{"id":1}])"},
        {"ilike ignores case, like does not",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).ilike(QStringLiteral("name"), QStringLiteral("%AUM")).like(QStringLiteral("name"), QStringLiteral("B%"))); },
         {"GET", "/rest/v1/contract_items", "select=id&name=ilike.%25AUM&name=like.B%25", nullptr, {}, {}},
         answer(200, R"([{"id":3}])"),
         R"([{"id":3}])"},
        {"is null",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).is(QStringLiteral("score"), QJsonValue::Null)); },
         {"GET", "/rest/v1/contract_items", "select=id&score=is.null", nullptr, {}, {}},
         answer(200, R"([{"id":3}])"),
         R"([{"id":3}])"},
        {"contains on an array column",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).contains(QStringLiteral("tags"), QJsonArray{QStringLiteral("b")}).order(QStringLiteral("id"))); },
         {"GET", "/rest/v1/contract_items", "select=id&tags=cs.%7B%22b%22%7D&order=id.asc", nullptr, {}, {}},
         answer(200, R"([{"id":1},{"id":2}])"),
         R"([{"id":1},{"id":2}])"},
        {"contains on a JSON column",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).contains(QStringLiteral("data"), QJsonObject{{QStringLiteral("lvl"), QStringLiteral("A1")}}).order(QStringLiteral("id"))); },
         {"GET", "/rest/v1/contract_items", "select=id&data=cs.%7B%22lvl%22%3A%22A1%22%7D&order=id.asc", nullptr, {}, {}},
         answer(200, R"([{"id":1},{"id":4}])"),
         R"([{"id":1},{"id":4}])"},
        {"range counts from zero and includes both ends",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).order(QStringLiteral("id")).range(1, 2)); },
         {"GET", "/rest/v1/contract_items", "select=id&order=id.asc&limit=2&offset=1", nullptr, {}, {}},
         answer(200, R"([{"id":2},{"id":3}])"),
         R"([{"id":2},{"id":3}])"},
        {"nulls last on a descending order",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).order(QStringLiteral("score"), false, false).limit(1)); },
         {"GET", "/rest/v1/contract_items", "select=id&order=score.desc.nullslast&limit=1", nullptr, {}, {}},
         answer(200, R"([{"id":2}])"),
         R"([{"id":2}])"},
        {"alias, cast and JSON, array and text columns as they are",
         [=](BackendClient &c) { return one(items(c).select(QStringLiteral("ident:id, score::text, tags, data, note")).eq(QStringLiteral("id"), 1)); },
         {"GET", "/rest/v1/contract_items", "select=ident%3Aid%2Cscore%3A%3Atext%2Ctags%2Cdata%2Cnote&id=eq.1", nullptr, {}, {{"accept", kObject}}},
         answer(200, R"({"ident":1,"score":"2.5","tags":["a","b"],"data":{"lvl":"A1"},"note":"[1, 2]"})"),
         R"({"ident":1,"score":"2.5","tags":["a","b"],"data":{"lvl":"A1"},"note":"[1, 2]"})"},
        {"embedded row through a foreign key",
         [=](BackendClient &c) { return one(items(c).select(QStringLiteral("id, kind_row:contract_kinds(label)")).eq(QStringLiteral("id"), 2)); },
         {"GET", "/rest/v1/contract_items", "select=id%2Ckind_row%3Acontract_kinds%28label%29&id=eq.2", nullptr, {}, {}},
         answer(200, R"({"id":2,"kind_row":{"label":"Verb"}})"),
         R"({"id":2,"kind_row":{"label":"Verb"}})"},
        {"embedded row named by its foreign-key column is one row, not a list",
         [=](BackendClient &c) { return one(items(c).select(QStringLiteral("id, kind_row:kind(label)")).eq(QStringLiteral("id"), 2)); },
         {"GET", "/rest/v1/contract_items", "select=id%2Ckind_row%3Akind%28label%29&id=eq.2", nullptr, {}, {}},
         answer(200, R"({"id":2,"kind_row":{"label":"Verb"}})"),
         R"({"id":2,"kind_row":{"label":"Verb"}})"},
        {"embedded rows of the other side",
         [=](BackendClient &c) { return one(c.from(QStringLiteral("contract_kinds")).select(QStringLiteral("kind, contract_items(id)")).eq(QStringLiteral("kind"), QStringLiteral("verb"))); },
         {"GET", "/rest/v1/contract_kinds", "select=kind%2Ccontract_items%28id%29&kind=eq.verb", nullptr, {}, {}},
         answer(200, R"({"kind":"verb","contract_items":[{"id":2}]})"),
         R"({"kind":"verb","contract_items":[{"id":2}]})"},
        {"maybeSingle without a row",
         [=](BackendClient &c) { return maybeOne(items(c).select(QStringLiteral("id")).eq(QStringLiteral("id"), 99)); },
         {"GET", "/rest/v1/contract_items", "select=id&id=eq.99", nullptr, {}, {{"accept", kJson}}},
         answer(200, "[]"),
         "null"},
        {"single without a row fails",
         [=](BackendClient &c) { return one(items(c).select(QStringLiteral("id")).eq(QStringLiteral("id"), 99)); },
         {"GET", "/rest/v1/contract_items", "select=id&id=eq.99", nullptr, {}, {{"accept", kObject}}},
         answer(406, R"({"code":"PGRST116","details":"The result contains 0 rows","hint":null,"message":"JSON object requested, multiple (or no) rows returned"})"),
         "null", "PGRST116", "JSON object requested, multiple (or no) rows returned"},
        {"maybeSingle with two rows fails",
         [=](BackendClient &c) { return maybeOne(items(c).select(QStringLiteral("id")).eq(QStringLiteral("kind"), QStringLiteral("noun"))); },
         {"GET", "/rest/v1/contract_items", "select=id&kind=eq.noun", nullptr, {}, {}},
         answer(200, R"([{"id":1},{"id":3}])"),
         "null", "PGRST116", "JSON object requested, multiple (or no) rows returned"},
        {"an unknown column is the database's error",
         [=](BackendClient &c) { return rows(items(c).select(QStringLiteral("id")).eq(QStringLiteral("nope"), 1)); },
         {"GET", "/rest/v1/contract_items", "select=id&nope=eq.1", nullptr, {}, {}},
         answer(400, R"({"code":"42703","details":null,"hint":null,"message":"column contract_items.nope does not exist"})"),
         "null", "42703", "column contract_items.nope does not exist"},
        {"insert answering the row",
         [=](BackendClient &c) { return rows(notes(c).insert(QJsonObject{{QStringLiteral("key"), QStringLiteral("a")}, {QStringLiteral("body"), QStringLiteral("x")}}).select(QStringLiteral("key, body"))); },
         {"POST", "/rest/v1/contract_notes", "select=key%2Cbody", R"({"body":"x","key":"a"})", {}, {{"prefer", "return=representation"}, {"content-type", kJson}}},
         answer(201, R"([{"key":"a","body":"x"}])"),
         R"([{"key":"a","body":"x"}])"},
        {"insert of several rows without an answer; missing values become null",
         [=](BackendClient &c) { return nothing(notes(c).insert(QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("b")}, {QStringLiteral("n"), 2}}, QJsonObject{{QStringLiteral("key"), QStringLiteral("c")}, {QStringLiteral("body"), QStringLiteral("z")}}})); },
         {"POST", "/rest/v1/contract_notes", "columns=%22key%22%2C%22n%22%2C%22body%22", R"([{"key":"b","n":2},{"body":"z","key":"c"}])", {}, {{"prefer", "return=minimal"}}},
         answer(201, ""),
         "null"},
        {"the rows written so far",
         [=](BackendClient &c) { return rows(notes(c).select(QStringLiteral("key, body, n")).order(QStringLiteral("key"))); },
         {"GET", "/rest/v1/contract_notes", "select=key%2Cbody%2Cn&order=key.asc", nullptr, {}, {}},
         answer(200, R"([{"key":"a","body":"x","n":null},{"key":"b","body":null,"n":2},{"key":"c","body":"z","n":null}])"),
         R"([{"key":"a","body":"x","n":null},{"key":"b","body":null,"n":2},{"key":"c","body":"z","n":null}])"},
        {"upsert on a conflict target merges",
         [=](BackendClient &c) { return rows(notes(c).upsert(QJsonObject{{QStringLiteral("key"), QStringLiteral("a")}, {QStringLiteral("n"), 7}}, QStringLiteral("owner, key")).select(QStringLiteral("key, body, n"))); },
         {"POST", "/rest/v1/contract_notes", "select=key%2Cbody%2Cn&on_conflict=owner%2Ckey", R"({"key":"a","n":7})", {}, {{"prefer", "resolution=merge-duplicates,return=representation"}}},
         answer(201, R"([{"key":"a","body":"x","n":7}])"),
         R"([{"key":"a","body":"x","n":7}])"},
        {"upsert that ignores duplicates",
         [=](BackendClient &c) { return rows(notes(c).upsert(QJsonObject{{QStringLiteral("key"), QStringLiteral("a")}, {QStringLiteral("n"), 8}}, QStringLiteral("owner,key"), true).select(QStringLiteral("key, n"))); },
         {"POST", "/rest/v1/contract_notes", "select=key%2Cn&on_conflict=owner%2Ckey", R"({"key":"a","n":8})", {}, {{"prefer", "resolution=ignore-duplicates,return=representation"}}},
         answer(201, "[]"),
         "[]"},
        {"update with a filter answering the row",
         [=](BackendClient &c) { return one(notes(c).update(QJsonObject{{QStringLiteral("body"), QStringLiteral("y")}}).eq(QStringLiteral("key"), QStringLiteral("a")).select(QStringLiteral("key, body"))); },
         {"PATCH", "/rest/v1/contract_notes", "select=key%2Cbody&key=eq.a", R"({"body":"y"})", {}, {{"prefer", "return=representation"}, {"accept", kObject}}},
         answer(200, R"({"key":"a","body":"y"})"),
         R"({"key":"a","body":"y"})"},
        {"update without a filter is refused before it is sent",
         [=](BackendClient &c) { return nothing(notes(c).update(QJsonObject{{QStringLiteral("body"), QStringLiteral("all")}})); },
         {}, {}, "null", "21000", "UPDATE requires a WHERE clause"},
        {"delete with a filter",
         [=](BackendClient &c) { return nothing(notes(c).remove().in(QStringLiteral("key"), QJsonArray{QStringLiteral("a"), QStringLiteral("b")})); },
         {"DELETE", "/rest/v1/contract_notes", "key=in.%28a%2Cb%29", nullptr, {}, {{"prefer", "return=minimal"}}},
         answer(204, ""),
         "null"},
        {"delete without a filter is refused before it is sent",
         [=](BackendClient &c) { return nothing(notes(c).remove()); },
         {}, {}, "null", "21000", "DELETE requires a WHERE clause"},
        {"rows left after the delete",
         [=](BackendClient &c) { return rows(notes(c).select(QStringLiteral("key"))); },
         {"GET", "/rest/v1/contract_notes", "select=key", nullptr, {}, {}},
         answer(200, R"([{"key":"c"}])"),
         R"([{"key":"c"}])"},
        {"procedure with named parameters; null stays null",
         [](BackendClient &c) { return c.rpc(QStringLiteral("contract_echo"), QJsonObject{{QStringLiteral("p_ids"), QJsonValue::Null}, {QStringLiteral("p_name"), QStringLiteral("ä'\"x")}, {QStringLiteral("p_flag"), true}}); },
         {"POST", "/rest/v1/rpc/contract_echo", "", R"({"p_flag":true,"p_ids":null,"p_name":"ä'\"x"})", {}, {{"content-type", kJson}}},
         answer(200, R"({"ids":null,"name":"ä'\"x","flag":true})"),
         R"({"ids":null,"name":"ä'\"x","flag":true})"},
        {"procedure with a list parameter",
         [](BackendClient &c) { return c.rpc(QStringLiteral("contract_echo"), QJsonObject{{QStringLiteral("p_ids"), QJsonArray{3, 1}}, {QStringLiteral("p_name"), QJsonValue::Null}, {QStringLiteral("p_flag"), false}}); },
         {"POST", "/rest/v1/rpc/contract_echo", "", R"({"p_flag":false,"p_ids":[3,1],"p_name":null})", {}, {}},
         answer(200, R"({"ids":[3,1],"name":null,"flag":false})"),
         R"({"ids":[3,1],"name":null,"flag":false})"},
        {"procedure returning rows",
         [](BackendClient &c) { return c.rpc(QStringLiteral("contract_rows"), QJsonObject{{QStringLiteral("p_kind"), QStringLiteral("noun")}}); },
         {"POST", "/rest/v1/rpc/contract_rows", "", R"({"p_kind":"noun"})", {}, {}},
         answer(200, R"([{"id":1,"name":"Haus"},{"id":3,"name":"Baum"}])"),
         R"([{"id":1,"name":"Haus"},{"id":3,"name":"Baum"}])"},
        {"procedure returning no rows",
         [](BackendClient &c) { return c.rpc(QStringLiteral("contract_rows"), QJsonObject{{QStringLiteral("p_kind"), QStringLiteral("none")}}); },
         {"POST", "/rest/v1/rpc/contract_rows", "", R"({"p_kind":"none"})", {}, {}},
         answer(200, "[]"),
         "[]"},
        {"procedure without parameters returning a scalar",
         [](BackendClient &c) { return c.rpc(QStringLiteral("contract_count")); },
         {"POST", "/rest/v1/rpc/contract_count", "", "{}", {}, {}},
         answer(200, "4"),
         "4"},
        {"procedure returning nothing",
         [](BackendClient &c) { return c.rpc(QStringLiteral("contract_touch"), QJsonObject{{QStringLiteral("p_n"), 1}}); },
         {"POST", "/rest/v1/rpc/contract_touch", "", R"({"p_n":1})", {}, {}},
         answer(204, ""),
         "null"},
        {"procedure that raises",
         [](BackendClient &c) { return c.rpc(QStringLiteral("contract_fail")); },
         {"POST", "/rest/v1/rpc/contract_fail", "", "{}", {}, {}},
         answer(400, R"({"code":"P0001","details":null,"hint":null,"message":"kaputt"})"),
         "null", "P0001", "kaputt"},
        {"unknown procedure",
         [](BackendClient &c) { return c.rpc(QStringLiteral("contract_missing"), QJsonObject{{QStringLiteral("p_a"), 1}}); },
         {"POST", "/rest/v1/rpc/contract_missing", "", R"({"p_a":1})", {}, {}},
         answer(404, R"({"code":"PGRST202","details":null,"hint":null,"message":"Could not find the function public.contract_missing(p_a) in the schema cache"})"),
         "null", "PGRST202", "Could not find the function public.contract_missing(p_a) in the schema cache"},
        {"upload into a folder the policy allows",
         [](BackendClient &c) { return upload(c, QStringLiteral("shared/a b.txt"), "hallo"); },
         {"POST", "/storage/v1/object/contract_files/shared/a b.txt", "", nullptr, "hallo", {{"x-upsert", "true"}, {"content-type", "text/plain"}}},
         answer(200, R"({"Key":"contract_files/shared/a b.txt","Id":"0b5d6d7e-0000-4000-8000-000000000001"})"),
         R"("contract_files/shared/a b.txt")"},
        {"a second upload into that folder",
         [](BackendClient &c) { return upload(c, QStringLiteral("shared/gone.txt"), "weg"); },
         {"POST", "/storage/v1/object/contract_files/shared/gone.txt", "", nullptr, "weg", {{"x-upsert", "true"}}},
         answer(200, R"({"Key":"contract_files/shared/gone.txt","Id":"0b5d6d7e-0000-4000-8000-000000000002"})"),
         R"("contract_files/shared/gone.txt")"},
        {"list a folder: its objects, not its sub-folders",
         [](BackendClient &c) { return listing(c, QStringLiteral("shared")); },
         {"POST", "/storage/v1/object/list/contract_files", "",
          R"({"prefix":"shared","limit":100,"offset":0,"sortBy":{"column":"name","order":"asc"}})", {},
          {{"content-type", "application/json"}}},
         answer(200, R"([{"name":"a b.txt","id":"0b5d6d7e-0000-4000-8000-000000000001","metadata":{}},
                        {"name":"gone.txt","id":"0b5d6d7e-0000-4000-8000-000000000002","metadata":{}},
                        {"name":"sub","id":null,"metadata":null}])"),
         R"(["shared/a b.txt","shared/gone.txt"])"},
        {"remove an object and one that is not there",
         [](BackendClient &c) { return removal(c, {QStringLiteral("shared/gone.txt"), QStringLiteral("shared/none.txt")}); },
         {"DELETE", "/storage/v1/object/contract_files", "", R"({"prefixes":["shared/gone.txt","shared/none.txt"]})", {},
          {{"content-type", "application/json"}}},
         answer(200, R"([{"name":"shared/gone.txt","bucket_id":"contract_files","id":"0b5d6d7e-0000-4000-8000-000000000002"}])"),
         R"(["shared/gone.txt"])"},
        {"the folder after the removal",
         [](BackendClient &c) { return listing(c, QStringLiteral("shared")); },
         {"POST", "/storage/v1/object/list/contract_files", "", nullptr, {}, {}},
         answer(200, R"([{"name":"a b.txt","id":"0b5d6d7e-0000-4000-8000-000000000001","metadata":{}}])"),
         R"(["shared/a b.txt"])"},
        {"list a bucket that does not exist",
         [](BackendClient &c) { return listing(c, QStringLiteral("x"), QStringLiteral("contract_missing")); },
         {"POST", "/storage/v1/object/list/contract_missing", "", nullptr, {}, {}},
         answer(400, R"({"statusCode":"404","error":"Bucket not found","message":"Bucket not found"})"),
         "null", "Bucket not found", "Bucket not found"},
        {"upload the policy refuses",
         [](BackendClient &c) { return upload(c, QStringLiteral("private/a.txt"), "geheim"); },
         {"POST", "/storage/v1/object/contract_files/private/a.txt", "", nullptr, "geheim", {}},
         answer(400, R"({"statusCode":"403","error":"Unauthorized","message":"new row violates row-level security policy"})"),
         "null", "Unauthorized", "new row violates row-level security policy"},
        {"upload into a bucket that does not exist",
         [](BackendClient &c) { return upload(c, QStringLiteral("a.txt"), "x", QStringLiteral("contract_missing")); },
         {"POST", "/storage/v1/object/contract_missing/a.txt", "", nullptr, "x", {}},
         answer(400, R"({"statusCode":"404","error":"Bucket not found","message":"Bucket not found"})"),
         "null", "Bucket not found", "Bucket not found"},
        {"upload larger than the bucket allows",
         [](BackendClient &c) { return upload(c, QStringLiteral("big.txt"), "too big", QStringLiteral("contract_small")); },
         {"POST", "/storage/v1/object/contract_small/big.txt", "", nullptr, "too big", {}},
         answer(400, R"({"statusCode":"413","error":"Payload too large","message":"The object exceeded the maximum allowed size"})"),
         "null", "Payload too large", "The object exceeded the maximum allowed size"},
        {"upload of a type the bucket does not take",
         [](BackendClient &c) { return upload(c, QStringLiteral("a.png"), "png", QStringLiteral("contract_small"), QStringLiteral("image/png")); },
         {"POST", "/storage/v1/object/contract_small/a.png", "", nullptr, "png", {{"content-type", "image/png"}}},
         answer(400, R"({"statusCode":"415","error":"invalid_mime_type","message":"mime type image/png is not supported"})"),
         "null", "invalid_mime_type", "mime type image/png is not supported"},
        {"signed link in a bucket that does not exist",
         [](BackendClient &c) { return signedLink(c, QStringLiteral("contract_missing"), QStringLiteral("a.txt")); },
         {"POST", "/storage/v1/object/sign/contract_missing/a.txt", "", R"({"expiresIn":60})", {}, {}},
         answer(400, R"({"statusCode":"404","error":"Bucket not found","message":"Bucket not found"})"),
         "null", "Bucket not found", "Bucket not found"},
        {"upload outside the bucket is refused before it is sent",
         [](BackendClient &c) { return upload(c, QStringLiteral("shared/../../escape.txt"), "x"); },
         {}, {}, "null", "InvalidKey", "Invalid key: shared/../../escape.txt"},
        {"sign-in with a wrong password",
         [](BackendClient &c) { return signIn(c, QStringLiteral("nobody@example.com"), QStringLiteral("wrong-password")); },
         {"POST", "/auth/v1/token", "grant_type=password", R"({"email":"nobody@example.com","password":"wrong-password"})", {}, {{"apikey", "anon-key"}, {"authorization", "Bearer anon-key"}}},
         answer(400, R"({"code":400,"error_code":"invalid_credentials","msg":"Invalid login credentials"})"),
         "null", "invalid_credentials", "Invalid login credentials"},
        {"sign-up with a short password",
         [](BackendClient &c) { return signUp(c, QStringLiteral("short@example.com"), QStringLiteral("12345")); },
         {"POST", "/auth/v1/signup", "", R"({"email":"short@example.com","password":"12345","data":{"full_name":"X"}})", {}, {}},
         answer(422, R"({"code":422,"error_code":"weak_password","msg":"Password should be at least 6 characters.","weak_password":{"reasons":["length"]}})"),
         "null", "weak_password", "Password should be at least 6 characters."},
    };
}

/** Runs every case in order against one client and checks its outcome. */
void runCases(BackendClient &client, LoopbackHttpServer *server)
{
    // The table is built once and lives until the loop ends, which the handler below relies on,
    // since it refers to the current case.
    for (const ContractCase &c : contractCases()) {
        SCOPED_TRACE(c.name);
        // Null for LocalPg, which sends nothing that could be recorded. Its outcome is still
        // checked against the same expectations.
        if (server) {
            // Clears the earlier requests so that the count checked below covers this case alone.
            server->clearRequests();
            // Holds a reference to the case, not a copy. It is replaced at each turn, but the last
            // one refers to a table that is gone once this function returns, so a caller must set
            // a new handler before it sends anything more.
            server->setHandler([&c](const RecordedRequest &) { return c.response; });
        }
        // Stays JSON null when the call throws, so null alone does not tell success from failure;
        // the error next to it does.
        QJsonValue value;
        std::optional<BackendError> error;
        try {
            value = await(c.call(client));
        } catch (const BackendError &e) {
            // Copied out because the exception ends with the handler. An exception of any other
            // type is not caught here and leaves the function, ending the run of cases.
            error = e;
        }
        if (c.errorCode) {
            // A fatal failure returns from runCases and skips the remaining cases, which may build
            // on what this one should have done. It does not end the test that called it, so the
            // checks after the call still run. The value is wrapped in an array because a JSON
            // document cannot hold a bare scalar.
            ASSERT_TRUE(error.has_value()) << "expected " << c.errorCode << ", got "
                                           << QJsonDocument(QJsonArray{value}).toJson().toStdString();
            EXPECT_EQ(error->code(), QString::fromUtf8(c.errorCode));
            // The message is compared as well as the code, so both transports must agree on the
            // exact wording, including for errors the client raises itself.
            EXPECT_EQ(error->message(), QString::fromUtf8(c.errorMessage));
        } else {
            // Has to come before the comparison: after an unexpected error the value is still
            // null, and a case that expects "null" would pass.
            ASSERT_FALSE(error.has_value()) << error->code().toStdString() << ": " << error->message().toStdString();
            // The comparison respects JSON types, so the score cast to text must arrive as the
            // string "2.5", and the text column holding "[1, 2]" must stay a string and not become
            // an array.
            EXPECT_EQ(value, parse(c.result)) << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
        }
        if (!server)
            continue;
        const auto requests = server->requests();
        // The client must have raised the error without any traffic. A request that was sent and
        // then answered with an error would fail here, even if code and message were right.
        if (c.request.method.isEmpty()) {
            EXPECT_TRUE(requests.isEmpty()) << "nothing may be sent";
            continue;
        }
        // Exactly one request for each operation: a retry, a lookup beforehand or a token refresh
        // would fail the case. Being fatal, it also guarantees that the first element exists.
        ASSERT_EQ(requests.size(), 1);
        const RecordedRequest &sent = requests.first();
        EXPECT_EQ(sent.method, c.request.method);
        EXPECT_EQ(sent.path.toUtf8(), c.request.path);
        EXPECT_EQ(sent.query.query(QUrl::FullyEncoded).toUtf8(), c.request.query);
        // The key stays the same whether or not a user is signed in; only the authorization header
        // changes with the session. The sign-in case expects the anonymous key there too, even
        // though a guest session is active at that point.
        EXPECT_EQ(sent.header("apikey"), "anon-key");
        if (c.request.json) {
            EXPECT_EQ(parse(sent.body.constData()), parse(c.request.json)) << sent.body.toStdString();
        }
        if (!c.request.raw.isEmpty()) {
            EXPECT_EQ(sent.body, c.request.raw);
        }
        for (const auto &header : c.request.headers)
            EXPECT_EQ(sent.header(header.first), header.second) << header.first.toStdString();
    }
}

// Shares one database setup between the two transport tests. Only the LocalPg test reads what it
// creates; the loopback test takes its answers from the case table.
class BackendContract : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The tables are dropped and rebuilt, so
    // contract_notes starts empty. Buckets and storage policies outlive a run, which is why the
    // script tolerates existing buckets and drops each storage policy before creating it; creating
    // a policy under a name already in use is an error.
    static void SetUpTestSuite()
    {
        // Without a database there is nothing to prepare, and returning early lets the loopback
        // test run all the same.
        if (backend_test::databaseUrl().isEmpty())
            return;
        // The refusals depend on these limits. Only the folder "shared" passes the policy for
        // contract_files, so private/a.txt is rejected. contract_small has a policy of its own
        // that lets users in, so its limits are what refuse: "too big" has 7 bytes against the 4
        // allowed, while "png" has 3 and fails only on its type. contract_missing must never be
        // created. Notes are visible to their owner alone, and the four items are the number
        // contract_count answers.
        backend_test::adminExec(QStringLiteral(R"SQL(
            drop table if exists contract_notes, contract_items, contract_kinds cascade;
            create table contract_kinds (kind text primary key, label text);
            create table contract_items (
              id bigint primary key, kind text references contract_kinds (kind), name text,
              score numeric, tags text[], data jsonb, note text);
            alter table contract_kinds enable row level security;
            alter table contract_items enable row level security;
            create policy read_all on contract_kinds for select using (true);
            create policy read_all on contract_items for select using (true);
            insert into contract_kinds values ('noun', 'Nomen'), ('verb', 'Verb'), ('adj', 'Adjektiv');
            insert into contract_items values
              (1, 'noun', 'Haus', 2.5, '{a,b}', '{"lvl": "A1"}', '[1, 2]'),
              (2, 'verb', 'gehen', 4, '{b}', '{"lvl": "A2"}', null),
              (3, 'noun', 'Baum', null, '{}', null, null),
              (4, 'adj', 'schön, groß', 1, '{c}', '{"lvl": "A1"}', null);
            create table contract_notes (
              owner uuid not null default auth.uid(), key text not null, body text, n integer,
              primary key (owner, key));
            alter table contract_notes enable row level security;
            create policy own_rows on contract_notes for all to authenticated
              using (owner = auth.uid()) with check (owner = auth.uid());
            create or replace function contract_echo(p_ids integer[], p_name text, p_flag boolean)
              returns jsonb language sql as
              $$ select jsonb_build_object('ids', p_ids, 'name', p_name, 'flag', p_flag) $$;
            create or replace function contract_rows(p_kind text) returns table (id bigint, name text)
              language sql stable as $$ select id, name from contract_items where kind = p_kind order by id $$;
            create or replace function contract_count() returns integer language sql stable as
              $$ select count(*)::integer from contract_items $$;
            create or replace function contract_touch(p_n integer) returns void language sql as $$ select $$;
            create or replace function contract_fail() returns integer language plpgsql as
              $$ begin raise exception 'kaputt'; end $$;
            grant execute on function contract_echo(integer[], text, boolean), contract_rows(text),
              contract_count(), contract_touch(integer), contract_fail() to authenticated;
            insert into storage.buckets (id, name) values ('contract_files', 'contract_files')
              on conflict do nothing;
            insert into storage.buckets (id, name, file_size_limit, allowed_mime_types)
              values ('contract_small', 'contract_small', 4, '{text/plain}')
              on conflict do nothing;
            drop policy if exists contract_small_upload on storage.objects;
            create policy contract_small_upload on storage.objects for all to authenticated
              using (bucket_id = 'contract_small') with check (bucket_id = 'contract_small');
            drop policy if exists contract_upload on storage.objects;
            create policy contract_upload on storage.objects for all to authenticated
              using (bucket_id = 'contract_files' and (storage.foldername(name))[1] = 'shared')
              with check (bucket_id = 'contract_files' and (storage.foldername(name))[1] = 'shared');
        )SQL"));
    }
};

TEST_F(BackendContract, LocalPgOnTheDatabase)
{
    // Stands before the client is created, because everything after it needs the tables, functions
    // and buckets made by the suite's setup.
    REQUIRE_TEST_DATABASE();
    auto client = backend_test::localClient();
    await(client->initialize());
    // The writes belong to a signed-in user (a guest).
    await(client->auth()->signInAnonymously());
    runCases(*client, nullptr);
    // The upload reached the bucket's folder.
    QFile stored(backend_test::storageRoot() + QStringLiteral("/contract_files/shared/a b.txt"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), "hallo");
    // The removed object's file went with its row.
    EXPECT_FALSE(QFile::exists(backend_test::storageRoot() + QStringLiteral("/contract_files/shared/gone.txt")));
}

// The server is declared before the client and is therefore destroyed after it. It must be started
// before its address goes into the options, and the guest sign-in must finish before the cases
// run, so that they start with a session.
TEST_F(BackendContract, SupabaseHttpAgainstTheLoopbackService)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = QStringLiteral("anon-key");
    BackendClient client(options);
    await(client.initialize());
    // Answers the guest sign-in with a complete session. The lifetime of 3600 seconds outlasts the
    // run; a refresh in the middle would add a request and break the rule of one request per case.
    // The token given here is the one looked for at the end.
    server.setHandler([](const RecordedRequest &) {
        return CannedResponse::json(200, R"({"access_token":"guest-token","token_type":"bearer","expires_in":3600,
            "expires_at":4102444800,"refresh_token":"guest-refresh","user":{"id":"5d1b1c1e-0000-4000-8000-000000000001",
            "aud":"authenticated","role":"authenticated","email":"","is_anonymous":true,"user_metadata":{},"app_metadata":{}}})");
    });
    await(client.auth()->signInAnonymously());
    // Nothing has been cleared so far, so the count also shows that initialize() sent no request
    // of its own.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path, "/auth/v1/signup");
    // An anonymous sign-in is a sign-up without email and password: it uses the same path as
    // signUp, with only an empty data object in the body.
    EXPECT_EQ(parse(server.requests().first().body.constData()), parse(R"({"data":{}})"));

    // Every request after the sign-in carries the session's token.
    runCases(client, &server);
    // Drops the request of the last case, so that the first one recorded is the query below.
    server.clearRequests();
    // Needed before any further request, because the handler set by runCases refers to a case that
    // no longer exists. An empty array is enough, as the query's result is not looked at.
    server.setHandler([](const RecordedRequest &) { return CannedResponse::json(200, "[]"); });
    await(client.from(QStringLiteral("contract_items")).select(QStringLiteral("id")).execute());
    // The last two cases were a refused sign-in and a refused sign-up. The guest's token must
    // still be in use after them, so a failed attempt may neither clear the session nor fall back
    // to the anonymous key.
    EXPECT_EQ(server.requests().first().header("authorization"), "Bearer guest-token");
}

} // namespace
