/*
 * Builds a table request through chained calls that change one shared TableRequest and return the
 * builder, so the calls can be strung together. Nothing is sent until execute(), single() or
 * maybeSingle() is called. Each of these copies the request, sets the shape of the answer on the
 * copy and awaits the client. Because the stored request stays as it was, the same builder can be
 * run again. After the first wait these three use local values alone, so a temporary builder may
 * be gone by the time the answer arrives.
 */
#include "platform/backend/query_builder.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

namespace {

// Brings both accepted forms to an array: {"id":1} becomes [{"id":1}], while an array, even an
// empty one, passes through unchanged.
QJsonArray rowsOf(const QJsonValue &rows)
{
    if (rows.isArray())
        return rows.toArray();
    return QJsonArray{rows};
}

// Holds its arguments by value, so they live as long as the coroutine. The QPointer turns null
// when the client is destroyed, which makes a late call end in a BackendError at the co_await
// instead of a call through a dangling pointer.
QCoro::Task<QJsonValue> runRequest(QPointer<BackendClient> client, TableRequest request)
{
    if (!client) {
        throw BackendError(BackendError::Kind::Network, QStringLiteral("network"),
                           QStringLiteral("the backend client was closed"));
    }
    co_return co_await client->runTable(std::move(request));
}

} // namespace

QueryBuilder::QueryBuilder(BackendClient *client, QString table)
    : m_client(client)
{
    m_request.table = std::move(table);
}

QueryBuilder &QueryBuilder::select(const QString &columns)
{
    m_request.columns = columns;
    // Tells reading from writing by the action set so far. While that is still Select, the call
    // just picks columns, so to get written rows back it has to follow insert(), update(),
    // upsert() or remove().
    if (m_request.action != TableRequest::Action::Select)
        m_request.returning = true;
    return *this;
}

QueryBuilder &QueryBuilder::insert(const QJsonValue &rows)
{
    m_request.action = TableRequest::Action::Insert;
    m_request.rows = rowsOf(rows);
    return *this;
}

QueryBuilder &QueryBuilder::update(const QJsonObject &values)
{
    m_request.action = TableRequest::Action::Update;
    m_request.rows = QJsonArray{values};
    return *this;
}

QueryBuilder &QueryBuilder::upsert(const QJsonValue &rows, const QString &onConflict, bool ignoreDuplicates)
{
    m_request.action = TableRequest::Action::Upsert;
    m_request.rows = rowsOf(rows);
    // A repeated upsert() replaces the conflict columns instead of adding to them.
    m_request.onConflict.clear();
    for (const QString &column : onConflict.split(u',', Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops "" but not " ", so "a, ,b" needs this second test. "user_id,
        // kelime_id" yields "user_id" and "kelime_id".
        if (!column.trimmed().isEmpty())
            m_request.onConflict.append(column.trimmed());
    }
    m_request.ignoreDuplicates = ignoreDuplicates;
    return *this;
}

QueryBuilder &QueryBuilder::remove()
{
    m_request.action = TableRequest::Action::Delete;
    return *this;
}

QueryBuilder &QueryBuilder::filter(const QString &column, TableFilter::Op op, const QJsonValue &value)
{
    // Filters add up, even on the same column: gte() with 10 and lt() with 20 together describe a
    // range.
    m_request.filters.append(TableFilter{column, op, value});
    return *this;
}

QueryBuilder &QueryBuilder::eq(const QString &column, const QJsonValue &value)
{
    return filter(column, TableFilter::Op::Eq, value);
}

QueryBuilder &QueryBuilder::neq(const QString &column, const QJsonValue &value)
{
    return filter(column, TableFilter::Op::Neq, value);
}

QueryBuilder &QueryBuilder::gt(const QString &column, const QJsonValue &value)
{
    return filter(column, TableFilter::Op::Gt, value);
}

QueryBuilder &QueryBuilder::gte(const QString &column, const QJsonValue &value)
{
    return filter(column, TableFilter::Op::Gte, value);
}

QueryBuilder &QueryBuilder::lt(const QString &column, const QJsonValue &value)
{
    return filter(column, TableFilter::Op::Lt, value);
}

QueryBuilder &QueryBuilder::lte(const QString &column, const QJsonValue &value)
{
    return filter(column, TableFilter::Op::Lte, value);
}

QueryBuilder &QueryBuilder::like(const QString &column, const QString &pattern)
{
    return filter(column, TableFilter::Op::Like, pattern);
}

QueryBuilder &QueryBuilder::ilike(const QString &column, const QString &pattern)
{
    return filter(column, TableFilter::Op::ILike, pattern);
}

QueryBuilder &QueryBuilder::in(const QString &column, const QJsonArray &values)
{
    return filter(column, TableFilter::Op::In, values);
}

QueryBuilder &QueryBuilder::is(const QString &column, const QJsonValue &value)
{
    return filter(column, TableFilter::Op::Is, value);
}

QueryBuilder &QueryBuilder::contains(const QString &column, const QJsonValue &value)
{
    return filter(column, TableFilter::Op::Contains, value);
}

QueryBuilder &QueryBuilder::order(const QString &column, bool ascending, std::optional<bool> nullsFirst)
{
    // The order of calls is the order of precedence: a later term sorts rows that are equal in the
    // earlier ones.
    m_request.orders.append(TableOrder{column, ascending, nullsFirst});
    return *this;
}

QueryBuilder &QueryBuilder::limit(qint64 count)
{
    m_request.limit = count;
    return *this;
}

QueryBuilder &QueryBuilder::range(qint64 from, qint64 to)
{
    m_request.offset = from;
    // Both ends count, hence the + 1: range(20, 29) gives offset 20 and limit 10. This replaces a
    // limit() set before.
    m_request.limit = to - from + 1;
    return *this;
}

QCoro::Task<QJsonArray> QueryBuilder::execute() const
{
    TableRequest request = m_request;
    request.shape = TableRequest::Shape::Rows;
    const QJsonValue rows = co_await runRequest(m_client, std::move(request));
    // A write without select() is answered with null, which toArray() turns into an empty array.
    co_return rows.toArray();
}

QCoro::Task<QJsonObject> QueryBuilder::single() const
{
    TableRequest request = m_request;
    request.shape = TableRequest::Shape::Single;
    // A write has to send its row back here even if select() was not called, or there would be
    // nothing to return.
    if (request.action != TableRequest::Action::Select)
        request.returning = true;
    const QJsonValue row = co_await runRequest(m_client, std::move(request));
    co_return row.toObject();
}

QCoro::Task<std::optional<QJsonObject>> QueryBuilder::maybeSingle() const
{
    TableRequest request = m_request;
    request.shape = TableRequest::Shape::MaybeSingle;
    if (request.action != TableRequest::Action::Select)
        request.returning = true;
    const QJsonValue row = co_await runRequest(m_client, std::move(request));
    // No matching row arrives as null, not as an empty object, so the type of the value decides.
    if (!row.isObject())
        co_return std::nullopt;
    co_return row.toObject();
}
