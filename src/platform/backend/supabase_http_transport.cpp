/*
 * Carries out authentication, table, function and storage operations as HTTP requests to the
 * Supabase services. An operation builds its URL with endpoint() and its body with jsonBytes(),
 * and send() adds the key and token headers and waits. Back in the operation, a status of 400 or
 * more becomes a BackendError in the form of that service, and other answers are parsed into JSON.
 * Authentication calls share this path through authRequest(). The base URL, key and HTTP client
 * are set at construction and shared by all requests.
 */
#include "platform/backend/supabase_http_transport.h"

#include "platform/backend/auth_wire.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/pg_sql.h"
#include "platform/http/http_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>

namespace {

// Encodes everything but letters, digits and "-", ".", "_", "~", so a value cannot end its query
// item or path segment early: "a&b" becomes "a%26b". The result is plain ASCII, which makes the
// Latin-1 conversion lossless.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Every segment of an object path, percent-encoded; the slashes stay.
QString encodedPath(const QString &path)
{
    QStringList segments;
    for (const QString &segment : path.split(u'/'))
        segments.append(encoded(segment));
    return segments.join(u'/');
}

// A QJsonDocument holds an array or an object. A value of another kind, null included, becomes an
// empty object and is sent as "{}".
QByteArray jsonBytes(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Answers nullopt for text that is not JSON, and a JSON null for an empty body, so callers can
// tell a broken answer from one without content.
std::optional<QJsonValue> parseBody(const QByteArray &body)
{
    if (body.trimmed().isEmpty())
        return QJsonValue(QJsonValue::Null);
    QJsonParseError error{};
    // The brackets let a bare value through as well: a body of 42 is parsed as [42] and its first
    // element is taken out again.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    return doc.array().first();
}

// For an answer that did arrive with a good status but is not the JSON expected; it is reported
// under the same kind and code as a lost connection.
BackendError unreadable(const QString &service)
{
    return BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                        QStringLiteral("the %1 service answered something unreadable").arg(service));
}

// Removes white space outside double quotes, so that id, "my col" becomes id,"my col" with the
// quoted name intact. An empty list asks for all columns.
QString stripSelect(const QString &columns)
{
    QString out;
    bool quoted = false;
    for (const QChar c : columns) {
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && c.isSpace())
            continue;
        out += c;
    }
    return out.isEmpty() ? QStringLiteral("*") : out;
}

QString plainValue(const QJsonValue &value)
{
    // Null has to be handled first, because the result of parameterText() is dereferenced at once.
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("null");
    return QString::fromUtf8(*pgsql::parameterText(value));
}

// Writes one element of an "in" list. Commas, parentheses, quotes and backslashes have a meaning
// in that list and white space may be lost, so a string with one of them is put in double quotes:
// a,b becomes "a,b". An empty string becomes "", as it would otherwise leave no element to see.
QString listElement(const QJsonValue &value)
{
    if (!value.isString())
        return plainValue(value);
    QString text = value.toString();
    static const QString special = QStringLiteral(",()\"\\");
    bool needsQuotes = text.isEmpty();
    for (const QChar c : text) {
        if (special.contains(c) || c.isSpace())
            needsQuotes = true;
    }
    if (!needsQuotes)
        return text;
    // Backslashes go first. In the other order, the backslashes put before the quotes would be
    // doubled too.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'"', QStringLiteral("\\\""));
    return u'"' + text + u'"';
}

// Gives the text that follows the operator and its dot. An In filter on 1 and "x,y" yields
// (1,"x,y"). The other operators take the rest of the item as one value, so there is no list
// quoting for them.
QString filterValue(const TableFilter &filter)
{
    using Op = TableFilter::Op;
    switch (filter.op) {
    case Op::In: {
        QStringList elements;
        for (const QJsonValue &value : filter.value.toArray())
            elements.append(listElement(value));
        return u'(' + elements.join(u',') + u')';
    }
    case Op::Is:
        if (filter.value.isBool())
            return filter.value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        // Whatever is not true or false is written as null.
        return QStringLiteral("null");
    default:
        return plainValue(filter.value);
    }
}

// Reads the error fields of the database or storage service. If the body is not a JSON object, the
// code stays empty and the raw body serves as the message, so the text from a proxy, for example,
// still reaches the caller.
BackendError restError(int status, const QByteArray &body, BackendError::Kind kind)
{
    const std::optional<QJsonValue> parsed = parseBody(body);
    const QJsonObject object = parsed ? parsed->toObject() : QJsonObject();
    if (kind == BackendError::Kind::Storage) {
        // The storage service puts its own status in the body as a string. "404" is used as 404 in
        // place of the HTTP status; a missing or non-numeric field gives 0, and the HTTP status is
        // kept.
        const int code = object.value(QStringLiteral("statusCode")).toString().toInt();
        return BackendError(kind, object.value(QStringLiteral("error")).toString(),
                            object.value(QStringLiteral("message")).toString(QString::fromUtf8(body)),
                            code ? code : status);
    }
    return BackendError(kind, object.value(QStringLiteral("code")).toString(),
                        object.value(QStringLiteral("message")).toString(QString::fromUtf8(body)), status,
                        object.value(QStringLiteral("details")).toString(),
                        object.value(QStringLiteral("hint")).toString());
}

// Drops the answer but still awaits the task, so an error thrown in it reaches the caller. The
// task is held by value and lives in this coroutine until it is done.
QCoro::Task<void> withoutAnswer(QCoro::Task<QJsonObject> task)
{
    co_await std::move(task);
}

} // namespace

SupabaseHttpTransport::SupabaseHttpTransport(QUrl baseUrl, QString anonKey, QNetworkAccessManager *network,
                                             QObject *parent)
    : QObject(parent)
    , m_base(std::move(baseUrl))
    , m_anonKey(std::move(anonKey))
    , m_http(new HttpClient(network ? network : new QNetworkAccessManager(this), this))
{
    // The paths given to endpoint() start with a slash, so trailing ones are cut here: "/base//"
    // becomes "/base". A query or fragment is removed because endpoint() copies the base and would
    // carry it into the request URLs.
    QString path = m_base.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    m_base.setPath(path);
    m_base.setQuery(QString());
    m_base.setFragment(QString());
}

SupabaseHttpTransport::~SupabaseHttpTransport() = default;

// Expects path and query already percent-encoded. TolerantMode keeps an escape such as %26 as it
// is, where decoded mode would encode its percent sign again. With an empty query none is set,
// which avoids a bare "?" at the end.
QUrl SupabaseHttpTransport::endpoint(const QString &path, const QString &query) const
{
    QUrl url = m_base;
    url.setPath(m_base.path() + path, QUrl::TolerantMode);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::TolerantMode);
    return url;
}

// Sends one request and answers with status and body. An HTTP error status is not thrown here,
// because the services describe errors differently; each caller has to test the status itself.
QCoro::Task<SupabaseHttpTransport::Answer> SupabaseHttpTransport::send(QByteArray method, QUrl url, QByteArray body,
                                                                       Headers headers,
                                                                       std::optional<QString> accessToken)
{
    HttpRequest request;
    request.method = method;
    request.url = url;
    request.options.headers = headers;
    request.options.headers.append(qMakePair(QByteArray("apikey"), m_anonKey.toUtf8()));
    // Without a user's token the anonymous key also serves as bearer token, so the request runs
    // with the rights of a visitor who is not signed in.
    request.options.headers.append(
        qMakePair(QByteArray("Authorization"), "Bearer " + (accessToken ? *accessToken : m_anonKey).toUtf8()));
    request.options.headers.append(qMakePair(QByteArray("X-Client-Info"), QByteArray("quillavar/" QUILLAVAR_VERSION)));
    if (!body.isEmpty())
        request.body = HttpBody::raw(body, "application/json");

    // This object can be destroyed while the answer is awaited. The guarded pointer shows that
    // afterwards, and the exception keeps the waiting caller from going on with a transport that
    // no longer exists.
    QPointer<SupabaseHttpTransport> self(this);
    const HttpResponse response = co_await m_http->send(std::move(request));
    if (!self)
        throw BackendError::clientClosed();
    if (response.isNetworkError()) {
        // "network" and "connection" in the text: the sign-in screens read it as a network failure.
        throw BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                           QStringLiteral("network error, no connection to the backend: ") + response.errorText);
    }
    co_return Answer{response.status, response.body};
}

// The common path of the authentication calls. The arguments are taken by value since they are
// needed in a coroutine that can outlive the calling function.
QCoro::Task<QJsonObject> SupabaseHttpTransport::authRequest(QByteArray method, QString path, QString query,
                                                            QJsonObject body, std::optional<QString> accessToken)
{
    // GET goes without a body. Other methods send at least "{}", as when signing out, where no
    // fields are given.
    const QByteArray payload = method == "GET" ? QByteArray() : jsonBytes(body);
    const QUrl url = endpoint(QStringLiteral("/auth/v1") + path, query);
    const Answer answer = co_await send(method, url, payload, Headers(), std::move(accessToken));
    const std::optional<QJsonValue> parsed = parseBody(answer.body);
    // The status is tested before the parse result, so an error answer with an unreadable body is
    // still reported as an authentication error with its status.
    if (answer.status >= 400)
        throw authErrorFromBody(parsed ? parsed->toObject() : QJsonObject(), answer.status);
    if (!parsed)
        throw unreadable(QStringLiteral("authentication"));
    // An empty successful answer was parsed as null and becomes an empty object here.
    co_return parsed->toObject();
}

QCoro::Task<QJsonObject> SupabaseHttpTransport::signUp(QString email, QString password, QJsonObject data)
{
    return authRequest(QByteArrayLiteral("POST"), QStringLiteral("/signup"), {},
                       QJsonObject{{QStringLiteral("email"), email},
                                   {QStringLiteral("password"), password},
                                   {QStringLiteral("data"), data}},
                       std::nullopt);
}

QCoro::Task<QJsonObject> SupabaseHttpTransport::signInWithPassword(QString email, QString password)
{
    return authRequest(QByteArrayLiteral("POST"), QStringLiteral("/token"), QStringLiteral("grant_type=password"),
                       QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}},
                       std::nullopt);
}

// Uses the same address as signUp(); leaving out email and password is what asks for an anonymous
// user.
QCoro::Task<QJsonObject> SupabaseHttpTransport::signInAnonymously(QJsonObject data)
{
    return authRequest(QByteArrayLiteral("POST"), QStringLiteral("/signup"), {},
                       QJsonObject{{QStringLiteral("data"), data}}, std::nullopt);
}

QCoro::Task<QJsonObject> SupabaseHttpTransport::refreshSession(QString refreshToken)
{
    return authRequest(QByteArrayLiteral("POST"), QStringLiteral("/token"), QStringLiteral("grant_type=refresh_token"),
                       QJsonObject{{QStringLiteral("refresh_token"), refreshToken}}, std::nullopt);
}

QCoro::Task<QJsonObject> SupabaseHttpTransport::getUser(QString accessToken)
{
    return authRequest(QByteArrayLiteral("GET"), QStringLiteral("/user"), {}, {}, accessToken);
}

QCoro::Task<QJsonObject> SupabaseHttpTransport::updateUser(QString accessToken, UserAttributes attributes)
{
    // Sends just the attributes that are set, so the service can tell a field to leave alone from
    // one to change.
    QJsonObject body;
    if (attributes.email)
        body.insert(QStringLiteral("email"), *attributes.email);
    if (attributes.password)
        body.insert(QStringLiteral("password"), *attributes.password);
    if (attributes.data)
        body.insert(QStringLiteral("data"), *attributes.data);
    if (attributes.currentPassword)
        body.insert(QStringLiteral("current_password"), *attributes.currentPassword);
    return authRequest(QByteArrayLiteral("PUT"), QStringLiteral("/user"), {}, body, accessToken);
}

QCoro::Task<void> SupabaseHttpTransport::signOut(QString accessToken, SignOutScope scope)
{
    return withoutAnswer(authRequest(QByteArrayLiteral("POST"), QStringLiteral("/logout"),
                                     QStringLiteral("scope=") + signOutScopeName(scope), {}, accessToken));
}

QCoro::Task<void> SupabaseHttpTransport::resend(QString type, QString email, QString redirectTo)
{
    // The redirect address can have a query of its own; encoding keeps its "&" and "=" from being
    // read as part of this one.
    const QString query = redirectTo.isEmpty() ? QString() : QStringLiteral("redirect_to=") + encoded(redirectTo);
    return withoutAnswer(authRequest(QByteArrayLiteral("POST"), QStringLiteral("/resend"), query,
                                     QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("email"), email}},
                                     std::nullopt));
}

QCoro::Task<void> SupabaseHttpTransport::recover(QString email, QString redirectTo)
{
    const QString query = redirectTo.isEmpty() ? QString() : QStringLiteral("redirect_to=") + encoded(redirectTo);
    return withoutAnswer(authRequest(QByteArrayLiteral("POST"), QStringLiteral("/recover"), query,
                                     QJsonObject{{QStringLiteral("email"), email}}, std::nullopt));
}

// Only builds the address to open in a browser; no request is sent. The challenge must be the
// SHA-256 form of the verifier that is later given to exchangeCodeForSession(), otherwise the
// service refuses the code.
QUrl SupabaseHttpTransport::authorizeUrl(QString provider, QString redirectTo, QString codeChallenge)
{
    QStringList query{QStringLiteral("provider=") + encoded(provider)};
    if (!redirectTo.isEmpty())
        query.append(QStringLiteral("redirect_to=") + encoded(redirectTo));
    query.append(QStringLiteral("code_challenge=") + encoded(codeChallenge));
    query.append(QStringLiteral("code_challenge_method=s256"));
    return endpoint(QStringLiteral("/auth/v1/authorize"), query.join(u'&'));
}

// Second half of the PKCE sign-in: trades the code from the redirect, together with the original
// verifier, for a session.
QCoro::Task<QJsonObject> SupabaseHttpTransport::exchangeCodeForSession(QString authCode, QString codeVerifier)
{
    return authRequest(QByteArrayLiteral("POST"), QStringLiteral("/token"), QStringLiteral("grant_type=pkce"),
                       QJsonObject{{QStringLiteral("auth_code"), authCode},
                                   {QStringLiteral("code_verifier"), codeVerifier}},
                       std::nullopt);
}

// Writes a request as a PostgREST query string. Names and values are encoded one by one before
// joining, so the "=" and "&" between items are the only bare ones. For example, range(20, 29) on
// a Select ends in limit=10&offset=20.
QString SupabaseHttpTransport::tableQuery(const TableRequest &request)
{
    using Action = TableRequest::Action;
    QStringList items;
    if (request.action == Action::Select || request.returning)
        items.append(QStringLiteral("select=") + encoded(stripSelect(request.columns)));
    // A single row is sent as an object and needs no column list. For several rows the columns are
    // named, each in quotes so that a comma within a name does not split it.
    if ((request.action == Action::Insert || request.action == Action::Upsert) && request.rows.size() > 1) {
        QStringList columns;
        for (const QString &column : request.writtenColumns())
            columns.append(u'"' + column + u'"');
        items.append(QStringLiteral("columns=") + encoded(columns.join(u',')));
    }
    if (request.action == Action::Upsert && !request.onConflict.isEmpty())
        items.append(QStringLiteral("on_conflict=") + encoded(request.onConflict.join(u',')));
    // Filters are added whatever the action is; for an update or delete they choose the rows that
    // are changed. Operator, dot and value are encoded as one piece.
    for (const TableFilter &filter : request.filters) {
        items.append(encoded(filter.column) + u'='
                     + encoded(tableFilterOpName(filter.op) + u'.' + filterValue(filter)));
    }
    // Order, limit and offset are sent for reading alone; set on a write, they have no effect on
    // the query.
    if (request.action == Action::Select) {
        if (!request.orders.isEmpty()) {
            QStringList terms;
            for (const TableOrder &order : request.orders) {
                QString term = order.column + (order.ascending ? QStringLiteral(".asc") : QStringLiteral(".desc"));
                // Three cases: a descending column gives name.desc.nullsfirst, name.desc.nullslast
                // or, when unset, name.desc, which leaves the place of nulls to the database.
                if (order.nullsFirst)
                    term += *order.nullsFirst ? QStringLiteral(".nullsfirst") : QStringLiteral(".nullslast");
                terms.append(term);
            }
            items.append(QStringLiteral("order=") + encoded(terms.join(u',')));
        }
        if (request.limit)
            items.append(QStringLiteral("limit=") + QString::number(*request.limit));
        if (request.offset)
            items.append(QStringLiteral("offset=") + QString::number(*request.offset));
    }
    return items.join(u'&');
}

// Turns the action into an HTTP method, body and Prefer header, then fits the answer to the
// requested shape: an array for Rows, an object for Single, and an object or null for MaybeSingle.
QCoro::Task<QJsonValue> SupabaseHttpTransport::table(TableRequest request, std::optional<QString> accessToken)
{
    using Action = TableRequest::Action;
    QByteArray method = "GET";
    QByteArray body;
    Headers headers;
    QStringList prefer;
    switch (request.action) {
    case Action::Select:
        break;
    case Action::Insert:
    case Action::Upsert:
        method = "POST";
        // Goes with tableQuery(): one row is a bare object, any other number an array, and a
        // column list is added just for more than one.
        body = request.rows.size() == 1 ? jsonBytes(request.rows.first()) : jsonBytes(request.rows);
        if (request.action == Action::Upsert) {
            prefer.append(request.ignoreDuplicates ? QStringLiteral("resolution=ignore-duplicates")
                                                   : QStringLiteral("resolution=merge-duplicates"));
        }
        break;
    case Action::Update:
        method = "PATCH";
        body = jsonBytes(request.rows.isEmpty() ? QJsonObject() : request.rows.first().toObject());
        break;
    case Action::Delete:
        method = "DELETE";
        break;
    }
    // Writes state whether they want their rows back. An upsert that does sends, for example,
    // resolution=merge-duplicates,return=representation.
    if (request.action != Action::Select)
        prefer.append(request.returning ? QStringLiteral("return=representation") : QStringLiteral("return=minimal"));
    if (!prefer.isEmpty())
        headers.append(qMakePair(QByteArray("Prefer"), prefer.join(u',').toUtf8()));
    // One row is asked of the service itself; at most one is checked here,
    // so that none is not an error.
    const bool single = request.shape == TableRequest::Shape::Single;
    // With the object type, PostgREST itself answers with an error status unless there is exactly
    // one row. That error is thrown below like any other.
    headers.append(qMakePair(QByteArray("Accept"), QByteArray(single ? "application/vnd.pgrst.object+json"
                                                                     : "application/json")));
    if (!body.isEmpty())
        headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));

    const QUrl url = endpoint(QStringLiteral("/rest/v1/") + encoded(request.table), tableQuery(request));
    const Answer answer = co_await send(method, url, body, headers, std::move(accessToken));
    if (answer.status >= 400)
        throw restError(answer.status, answer.body, BackendError::Kind::Database);
    const bool answersRows = request.action == Action::Select || request.returning;
    // The body of such a write is not parsed, so an empty one is no error.
    if (!answersRows)
        co_return QJsonValue(QJsonValue::Null);
    const std::optional<QJsonValue> parsed = parseBody(answer.body);
    if (!parsed)
        throw unreadable(QStringLiteral("database"));
    // No count is needed here, since the service has already made sure of one row.
    if (single)
        co_return *parsed;
    const QJsonArray rows = parsed->toArray();
    if (request.shape == TableRequest::Shape::Rows)
        co_return rows;
    // From here on the shape is MaybeSingle: one row is returned as it is, none as null, and more
    // than one is an error.
    if (rows.size() == 1)
        co_return rows.first();
    if (rows.isEmpty())
        co_return QJsonValue(QJsonValue::Null);
    // Uses the code and status that the service gives for Single, so callers can handle both
    // shapes in the same way.
    throw BackendError(BackendError::Kind::Database, QStringLiteral("PGRST116"),
                       QStringLiteral("JSON object requested, multiple (or no) rows returned"), 406,
                       QStringLiteral("The result contains %1 rows").arg(rows.size()));
}

// Calls a database function. Without parameters the body is still "{}". The result can be any JSON
// value, a bare number or text included, so it is returned without a check of its type; an empty
// body gives null.
QCoro::Task<QJsonValue> SupabaseHttpTransport::rpc(QString name, QJsonObject params, std::optional<QString> accessToken)
{
    const QUrl url = endpoint(QStringLiteral("/rest/v1/rpc/") + encoded(name));
    const Headers headers{{"Content-Type", "application/json"}};
    const Answer answer = co_await send(QByteArrayLiteral("POST"), url, jsonBytes(params), headers,
                                        std::move(accessToken));
    if (answer.status >= 400)
        throw restError(answer.status, answer.body, BackendError::Kind::Database);
    const std::optional<QJsonValue> parsed = parseBody(answer.body);
    if (!parsed)
        throw unreadable(QStringLiteral("database"));
    co_return *parsed;
}

QCoro::Task<QString> SupabaseHttpTransport::upload(QString bucket, QString path, QByteArray data, QString contentType,
                                                   bool upsert, std::optional<QString> accessToken)
{
    // The slashes in the path stay as separators, so "a b/c.png" becomes "a%20b/c.png" below the
    // bucket.
    const QUrl url = endpoint(QStringLiteral("/storage/v1/object/") + encoded(bucket) + u'/' + encodedPath(path));
    const Headers headers{{"Content-Type", contentType.toUtf8()},
                          {"x-upsert", upsert ? "true" : "false"},
                          {"cache-control", "max-age=3600"}};
    const Answer answer = co_await send(QByteArrayLiteral("POST"), url, data, headers, std::move(accessToken));
    if (answer.status >= 400)
        throw restError(answer.status, answer.body, BackendError::Kind::Storage);
    const std::optional<QJsonValue> parsed = parseBody(answer.body);
    if (!parsed)
        throw unreadable(QStringLiteral("storage"));
    const QString key = parsed->toObject().value(QStringLiteral("Key")).toString();
    // If the answer names no key, the key is put together from the arguments in the same
    // "bucket/path" form.
    co_return key.isEmpty() ? bucket + u'/' + path : key;
}

QCoro::Task<QJsonArray> SupabaseHttpTransport::list(QString bucket, QString folder, int limit, int offset,
                                                    std::optional<QString> accessToken)
{
    const QUrl url = endpoint(QStringLiteral("/storage/v1/object/list/") + encoded(bucket));
    // Pages are fetched by offset in separate requests, so they need a fixed order; without it an
    // entry could turn up twice or be skipped.
    const QJsonObject sortBy{{QStringLiteral("column"), QStringLiteral("name")}, {QStringLiteral("order"), QStringLiteral("asc")}};
    const QJsonObject params{{QStringLiteral("prefix"), folder},
                             {QStringLiteral("limit"), limit},
                             {QStringLiteral("offset"), offset},
                             {QStringLiteral("sortBy"), sortBy}};
    const Headers headers{{"Content-Type", "application/json"}};
    const Answer answer = co_await send(QByteArrayLiteral("POST"), url, jsonBytes(params), headers, std::move(accessToken));
    if (answer.status >= 400)
        throw restError(answer.status, answer.body, BackendError::Kind::Storage);
    const std::optional<QJsonValue> parsed = parseBody(answer.body);
    // Null is refused too, so an empty body is not taken for an empty page, which would end a
    // listing early without an error.
    if (!parsed || !parsed->isArray())
        throw unreadable(QStringLiteral("storage"));
    co_return parsed->toArray();
}

// All paths go in the JSON body of one DELETE request. The answer is an array describing the
// removed objects, from which StorageBucket::remove() reads the names.
QCoro::Task<QJsonArray> SupabaseHttpTransport::remove(QString bucket, QStringList paths,
                                                      std::optional<QString> accessToken)
{
    const QUrl url = endpoint(QStringLiteral("/storage/v1/object/") + encoded(bucket));
    const QJsonObject params{{QStringLiteral("prefixes"), QJsonArray::fromStringList(paths)}};
    const Headers headers{{"Content-Type", "application/json"}};
    const Answer answer = co_await send(QByteArrayLiteral("DELETE"), url, jsonBytes(params), headers, std::move(accessToken));
    if (answer.status >= 400)
        throw restError(answer.status, answer.body, BackendError::Kind::Storage);
    const std::optional<QJsonValue> parsed = parseBody(answer.body);
    if (!parsed || !parsed->isArray())
        throw unreadable(QStringLiteral("storage"));
    co_return parsed->toArray();
}

// Put together locally, without a request, so it does not show whether the object exists.
QUrl SupabaseHttpTransport::publicUrl(QString bucket, QString path) const
{
    return endpoint(QStringLiteral("/storage/v1/object/public/") + encoded(bucket) + u'/' + encodedPath(path));
}

// Asks the service to sign the path, then makes a full URL from the relative one it answers.
QCoro::Task<QUrl> SupabaseHttpTransport::signedUrl(QString bucket, QString path, int expiresInSeconds,
                                                   std::optional<QString> accessToken)
{
    const QUrl url = endpoint(QStringLiteral("/storage/v1/object/sign/") + encoded(bucket) + u'/' + encodedPath(path));
    const QByteArray body = jsonBytes(QJsonObject{{QStringLiteral("expiresIn"), expiresInSeconds}});
    const Headers headers{{"Content-Type", "application/json"}};
    const Answer answer = co_await send(QByteArrayLiteral("POST"), url, body, headers, std::move(accessToken));
    if (answer.status >= 400)
        throw restError(answer.status, answer.body, BackendError::Kind::Storage);
    const std::optional<QJsonValue> parsed = parseBody(answer.body);
    // An unreadable body and a missing field both leave the path empty and end in the same error.
    const QString signedPath = parsed ? parsed->toObject().value(QStringLiteral("signedURL")).toString() : QString();
    if (signedPath.isEmpty())
        throw unreadable(QStringLiteral("storage"));
    // The service answers a path below /storage/v1 with the token in its query.
    const qsizetype queryStart = signedPath.indexOf(u'?');
    // Path and query are split because endpoint() sets them separately; a "?" left in the path
    // would be encoded. "/object/sign/b/x?token=t" gives that path up to the "?" and the query
    // "token=t". Without a "?" the index is -1, left(-1) returns the whole text, and the query
    // stays empty.
    co_return endpoint(QStringLiteral("/storage/v1") + signedPath.left(queryStart),
                       queryStart < 0 ? QString() : signedPath.mid(queryStart + 1));
}
