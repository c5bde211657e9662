#pragma once

#include "platform/backend/table_request.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/** The SQL that the local transport sends: every name quoted, every value a parameter. */
namespace pgsql {

/** A statement and its text parameters (nullopt is NULL). */
struct Query
{
    Query() = default;
    Query(QByteArray text, QList<std::optional<QByteArray>> values = {})
        : sql(std::move(text))
        , params(std::move(values))
    {
    }
    QByteArray sql;
    QList<std::optional<QByteArray>> params;
};

/** One entry of a select list in the hosted REST dialect: "*", "alias:column::type",
 *  or an embedded relation "alias:relation!hint(entries)". */
struct SelectItem
{
    enum class Kind { Star, Column, Embed };
    Kind kind = Kind::Column;
    QString alias; ///< the output name; empty: the column's or relation's name
    QString name;
    QString cast;
    QString hint; ///< embedding: a foreign key's name or column when the relation is ambiguous
    QList<SelectItem> children;

    QString outputName() const { return alias.isEmpty() ? name : alias; }
};

/** A foreign key between two tables of the public schema. */
struct ForeignKey
{
    QString name;
    QString fromTable;
    QStringList fromColumns;
    QString toTable;
    QStringList toColumns;
};

/** A procedure's signature as the catalog describes it. */
struct FunctionInfo
{
    struct Argument
    {
        QString name;
        QString type; ///< the catalog's type text, e.g. "integer[]"
        bool hasDefault = false;
    };
    QString schema;
    QString name;
    QList<Argument> arguments;
    bool returnsSet = false;
    bool returnsVoid = false;
};

QByteArray quoteIdentifier(const QString &name);

/** Parses a select list; throws BackendError PGRST100 when it cannot be read. */
QList<SelectItem> parseSelect(const QString &columns);
bool hasEmbedding(const QList<SelectItem> &items);

/** A JSON value as the text a parameter carries: strings as they are, numbers without
 *  an exponent where they are whole, true/false, arrays as array literals, objects as
 *  JSON. Null becomes a NULL parameter. */
std::optional<QByteArray> parameterText(const QJsonValue &value);
/** A PostgreSQL array literal of the values ("{"a","b",NULL}"). */
QByteArray arrayLiteral(const QJsonArray &values);

/** The statement of a table request; it answers one JSON text (rows array) or
 *  nothing for a write without returning. Throws BackendError for an unknown
 *  relationship or a malformed request. */
Query buildTableQuery(const TableRequest &request, const QList<SelectItem> &select,
                      const QList<ForeignKey> &foreignKeys, const QStringList &primaryKey);

/** Chooses the overload whose argument names fit \a params; throws PGRST202/PGRST203. */
FunctionInfo chooseFunction(const QString &name, const QList<FunctionInfo> &candidates,
                            const QStringList &paramNames);
/** The statement of a procedure call with named arguments; it answers one JSON text. */
Query buildRpcQuery(const FunctionInfo &function, const QJsonObject &params);

} // namespace pgsql
