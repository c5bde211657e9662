#pragma once

#include "platform/backend/table_request.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <optional>

class BackendClient;

/** A table request under construction: from(table), then an action (select, insert,
 *  update, upsert, remove), filters, ordering and limits, then one of the awaitable
 *  results. Values are always sent as values, never written into the query. */
class QueryBuilder
{
public:
    QueryBuilder(BackendClient *client, QString table);

    /** Reads \a columns (hosted REST dialect: "id, name, alias:col, rel(col)"); after a
     *  write, makes the write answer with the written rows in that shape. */
    QueryBuilder &select(const QString &columns = QStringLiteral("*"));
    /** One row (object) or several (array). */
    QueryBuilder &insert(const QJsonValue &rows);
    QueryBuilder &update(const QJsonObject &values);
    /** Inserts, or merges into the row that has the same values in \a onConflict
     *  ("user_id, kelime_id"; empty: the primary key). */
    QueryBuilder &upsert(const QJsonValue &rows, const QString &onConflict = {}, bool ignoreDuplicates = false);
    /** Deletes the rows the filters select. */
    QueryBuilder &remove();

    QueryBuilder &eq(const QString &column, const QJsonValue &value);
    QueryBuilder &neq(const QString &column, const QJsonValue &value);
    QueryBuilder &gt(const QString &column, const QJsonValue &value);
    QueryBuilder &gte(const QString &column, const QJsonValue &value);
    QueryBuilder &lt(const QString &column, const QJsonValue &value);
    QueryBuilder &lte(const QString &column, const QJsonValue &value);
    QueryBuilder &like(const QString &column, const QString &pattern);
    QueryBuilder &ilike(const QString &column, const QString &pattern);
    QueryBuilder &in(const QString &column, const QJsonArray &values);
    /** \a value is null, true or false. */
    QueryBuilder &is(const QString &column, const QJsonValue &value);
    /** The column (an array or JSON column) contains \a value (an array or an object). */
    QueryBuilder &contains(const QString &column, const QJsonValue &value);

    QueryBuilder &order(const QString &column, bool ascending = true, std::optional<bool> nullsFirst = std::nullopt);
    QueryBuilder &limit(qint64 count);
    /** Rows \a from to \a to, both included, counted from 0. */
    QueryBuilder &range(qint64 from, qint64 to);

    /** The rows (for a write: the written rows after select(), else none). */
    QCoro::Task<QJsonArray> execute() const;
    /** Exactly one row; any other count throws BackendError PGRST116. */
    QCoro::Task<QJsonObject> single() const;
    /** The row, or nullopt when there is none; more than one throws PGRST116. */
    QCoro::Task<std::optional<QJsonObject>> maybeSingle() const;

    const TableRequest &request() const { return m_request; }

private:
    QueryBuilder &filter(const QString &column, TableFilter::Op op, const QJsonValue &value);

    QPointer<BackendClient> m_client;
    TableRequest m_request;
};
