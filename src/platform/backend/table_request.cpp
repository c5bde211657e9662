/*
 * Gives transports two helpers for turning a TableRequest into a query: the union of the columns
 * its rows name, and the REST spelling of a filter operator.
 */
#include "platform/backend/table_request.h"

QStringList TableRequest::writtenColumns() const
{
    QStringList columns;
    for (const QJsonValue &row : rows) {
        // A row that is not an object converts to an empty one and adds nothing. QJsonObject
        // iterates by sorted key, so rows {b, a} and {c, a} give a, b, c.
        const QJsonObject object = row.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!columns.contains(it.key()))
                columns.append(it.key());
        }
    }
    return columns;
}

QString tableFilterOpName(TableFilter::Op op)
{
    switch (op) {
    case TableFilter::Op::Eq:
        return QStringLiteral("eq");
    case TableFilter::Op::Neq:
        return QStringLiteral("neq");
    case TableFilter::Op::Gt:
        return QStringLiteral("gt");
    case TableFilter::Op::Gte:
        return QStringLiteral("gte");
    case TableFilter::Op::Lt:
        return QStringLiteral("lt");
    case TableFilter::Op::Lte:
        return QStringLiteral("lte");
    case TableFilter::Op::Like:
        return QStringLiteral("like");
    case TableFilter::Op::ILike:
        return QStringLiteral("ilike");
    case TableFilter::Op::In:
        return QStringLiteral("in");
    case TableFilter::Op::Is:
        return QStringLiteral("is");
    case TableFilter::Op::Contains:
        return QStringLiteral("cs");
    }
    return {};
}
