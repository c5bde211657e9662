/*
 * Turns table requests and function calls into PostgreSQL statements that answer one JSON text,
 * with request values passed as numbered parameters and names quoted into the text. A select
 * string first goes through parseSelect, and buildTableQuery then walks the resulting items with
 * one Builder per statement, which holds the parameters and the alias counter. Embedded relations
 * become nested subqueries chosen from the foreign keys handed in. For a function call,
 * chooseFunction settles the overload before buildRpcQuery writes the call. Nothing here talks to
 * the server: a request that cannot be expressed throws a BackendError instead of giving a
 * statement.
 */
#include "platform/backend/pg_sql.h"

#include "platform/backend/backend_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QSet>
#include <cmath>

namespace pgsql {

namespace {

BackendError requestError(const QString &code, const QString &message, int status = 400,
                          const QString &details = {})
{
    return BackendError(BackendError::Kind::Database, code, message, status, details);
}

// The schema is fixed and the name is quoted as one identifier, so a dot in it does not select
// another schema: a.b becomes "public"."a.b".
QByteArray tableName(const QString &table)
{
    return "\"public\"." + quoteIdentifier(table);
}

// A cast in a select list ends up in the statement, so it is never the
// request's own text: a name of this fixed list (an array of one too, with
// "[]") gives the type the statement names. Anything else is refused.
std::optional<QByteArray> castType(const QString &requested)
{
    // The keys are lower case with single spaces, the form the lookup below brings the request to;
    // a new entry must follow that or it is not found.
    static const QHash<QString, QByteArray> types{
        {QStringLiteral("text"), "text"},
        {QStringLiteral("varchar"), "varchar"},
        {QStringLiteral("char"), "char"},
        {QStringLiteral("int"), "integer"},
        {QStringLiteral("integer"), "integer"},
        {QStringLiteral("int2"), "smallint"},
        {QStringLiteral("smallint"), "smallint"},
        {QStringLiteral("int4"), "integer"},
        {QStringLiteral("int8"), "bigint"},
        {QStringLiteral("bigint"), "bigint"},
        {QStringLiteral("numeric"), "numeric"},
        {QStringLiteral("decimal"), "numeric"},
        {QStringLiteral("real"), "real"},
        {QStringLiteral("float4"), "real"},
        {QStringLiteral("float8"), "double precision"},
        {QStringLiteral("double precision"), "double precision"},
        {QStringLiteral("bool"), "boolean"},
        {QStringLiteral("boolean"), "boolean"},
        {QStringLiteral("json"), "json"},
        {QStringLiteral("jsonb"), "jsonb"},
        {QStringLiteral("uuid"), "uuid"},
        {QStringLiteral("date"), "date"},
        {QStringLiteral("time"), "time"},
        {QStringLiteral("timestamp"), "timestamp"},
        {QStringLiteral("timestamptz"), "timestamptz"},
        {QStringLiteral("interval"), "interval"},
    };
    // "Double  Precision[]" becomes "double precision[]", loses its brackets for the lookup and
    // gets them back on the result. Just one pair is removed, so "int[][]" leaves "int[]", which
    // is not in the list and is refused.
    QString name = requested.simplified().toLower();
    const bool array = name.endsWith(QStringLiteral("[]"));
    if (array)
        name.chop(2);
    const auto found = types.constFind(name.trimmed());
    if (found == types.constEnd())
        return std::nullopt;
    return array ? *found + "[]" : *found;
}

// A recursive descent parser over one shared position: each parse method starts at m_pos and
// leaves it just after what it took. parseList and parseItem call each other for the bracketed
// lists of embedded relations, so nesting needs no separate stack.
class SelectParser
{
public:
    explicit SelectParser(const QString &text)
        : m_text(text)
    {
    }

    QList<SelectItem> parseAll()
    {
        QList<SelectItem> items = parseList();
        // parseList stops at the first character that cannot continue the list. Inside brackets
        // that is the closing one; at the top level anything left over is an error, as the ")" in
        // "id)".
        if (m_pos != m_text.size())
            fail();
        return items;
    }

private:
    QList<SelectItem> parseList()
    {
        QList<SelectItem> items;
        while (true) {
            skipSpace();
            items.append(parseItem());
            skipSpace();
            // A comma commits to another item, so "id," fails in parseName at the end of the text,
            // and a list returned from here has at least one item.
            if (m_pos < m_text.size() && m_text[m_pos] == u',') {
                ++m_pos;
                continue;
            }
            return items;
        }
    }

    SelectItem parseItem()
    {
        SelectItem item;
        skipSpace();
        // The star is tested before the alias, so it takes neither alias nor cast: in "x:*" the
        // name after the colon is empty and parsing fails.
        if (m_pos < m_text.size() && m_text[m_pos] == u'*') {
            ++m_pos;
            item.kind = SelectItem::Kind::Star;
            return item;
        }
        QString first = parseName();
        skipSpace();
        // One colon ends an alias while two begin a cast, hence the look at the next character.
        // "total:amount::text" gives alias total, name amount and cast text; without the check
        // "amount::text" would read amount as an alias.
        if (m_pos < m_text.size() && m_text[m_pos] == u':'
            && !(m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u':')) {
            ++m_pos;
            item.alias = first;
            skipSpace();
            first = parseName();
            skipSpace();
        }
        item.name = first;
        // The hint picks one foreign key when several fit, as in "author:users!author_id(name)".
        // It is read before the bracket is known, so a hint on a plain column is rejected further
        // down.
        if (m_pos < m_text.size() && m_text[m_pos] == u'!') {
            ++m_pos;
            item.hint = parseName();
            skipSpace();
        }
        if (m_pos < m_text.size() && m_text[m_pos] == u'(') {
            ++m_pos;
            item.kind = SelectItem::Kind::Embed;
            skipSpace();
            // Empty brackets mean all columns of the relation: "users()" reads like "users(*)".
            // parseList could not be used for this, since it demands an item.
            if (m_pos < m_text.size() && m_text[m_pos] == u')') {
                item.children.append(SelectItem{SelectItem::Kind::Star, {}, {}, {}, {}, {}});
            } else {
                item.children = parseList();
            }
            skipSpace();
            if (m_pos >= m_text.size() || m_text[m_pos] != u')')
                fail();
            ++m_pos;
            return item;
        }
        if (!item.hint.isEmpty())
            fail();
        // The type runs to the next comma or closing bracket, because a name such as "double
        // precision" contains a space. Checking it here is what lets Builder::selectList take the
        // value of castType without a test of its own.
        if (m_text.mid(m_pos, 2) == u"::") {
            m_pos += 2;
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != u',' && m_text[m_pos] != u')')
                ++m_pos;
            item.cast = m_text.mid(start, m_pos - start).trimmed();
            if (!castType(item.cast))
                fail();
        }
        return item;
    }

    // In a quoted name two quotes stand for one, so "a""b" yields a"b, and commas, brackets or
    // spaces lose their meaning. A quote that is not closed runs to the end of the text and fails.
    QString parseName()
    {
        if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
            ++m_pos;
            QString name;
            while (m_pos < m_text.size()) {
                if (m_text[m_pos] == u'"') {
                    if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'"') {
                        name += u'"';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    return name;
                }
                name += m_text[m_pos++];
            }
            fail();
        }
        // An unquoted name ends only at the characters the grammar uses or at a space. Others,
        // such as a dot, stay part of the name and are later quoted with it.
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == u',' || c == u'(' || c == u')' || c == u':' || c == u'!' || c == u'*' || c.isSpace())
                break;
            ++m_pos;
        }
        if (m_pos == start)
            fail();
        return m_text.mid(start, m_pos - start);
    }

    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    [[noreturn]] void fail()
    {
        throw requestError(QStringLiteral("PGRST100"),
                           QStringLiteral("failed to parse select parameter (%1)").arg(m_text), 400,
                           QStringLiteral("unexpected input at position %1").arg(m_pos));
    }

    QString m_text;
    qsizetype m_pos = 0;
};

/** Builds select lists and filters; numbers the parameters and the aliases. */
class Builder
{
public:
    Builder(const QList<ForeignKey> &foreignKeys)
        : m_foreignKeys(foreignKeys)
    {
    }

    // The placeholder is the position after appending, so the first call answers $1. Each call
    // adds a parameter even for a repeated value, and the result must end up in the statement, or
    // the numbers sent and used no longer agree.
    QByteArray addParam(std::optional<QByteArray> value)
    {
        m_params.append(std::move(value));
        return "$" + QByteArray::number(m_params.size());
    }

    QList<std::optional<QByteArray>> params() const { return m_params; }

    // Each output name becomes a key of the JSON object made from the row. The alias must be the
    // one under which the table stands in the enclosing FROM, as every column is qualified with
    // it; that keeps columns of the same name in nested relations apart.
    QByteArray selectList(const QString &table, const QByteArray &alias, const QList<SelectItem> &items)
    {
        QList<QByteArray> parts;
        for (const SelectItem &item : items) {
            switch (item.kind) {
            case SelectItem::Kind::Star:
                parts.append(alias + ".*");
                break;
            case SelectItem::Kind::Column: {
                QByteArray expr = alias + "." + quoteIdentifier(item.name);
                if (!item.cast.isEmpty())
                    expr = "(" + expr + ")::" + castType(item.cast).value();
                parts.append(expr + " AS " + quoteIdentifier(item.outputName()));
                break;
            }
            case SelectItem::Kind::Embed:
                parts.append(embedded(table, alias, item) + " AS " + quoteIdentifier(item.outputName()));
                break;
            }
        }
        return parts.join(", ");
    }

    // Conditions are all joined with AND. Without filters the text is empty, so an update or
    // delete built with it is not narrowed to particular rows.
    QByteArray whereClause(const QByteArray &alias, const QList<TableFilter> &filters)
    {
        if (filters.isEmpty())
            return {};
        QList<QByteArray> conditions;
        for (const TableFilter &filter : filters)
            conditions.append(condition(alias, filter));
        return " WHERE " + conditions.join(" AND ");
    }

private:
    QByteArray condition(const QByteArray &alias, const TableFilter &filter)
    {
        const QByteArray column = alias + "." + quoteIdentifier(filter.column);
        using Op = TableFilter::Op;
        // A JSON null becomes a NULL parameter, and a comparison with NULL is not true for any
        // row. Finding NULL columns therefore takes Op::Is, which writes the keyword into the
        // statement instead of using a parameter.
        switch (filter.op) {
        case Op::Eq:
            return column + " = " + addParam(parameterText(filter.value));
        case Op::Neq:
            return column + " <> " + addParam(parameterText(filter.value));
        case Op::Gt:
            return column + " > " + addParam(parameterText(filter.value));
        case Op::Gte:
            return column + " >= " + addParam(parameterText(filter.value));
        case Op::Lt:
            return column + " < " + addParam(parameterText(filter.value));
        case Op::Lte:
            return column + " <= " + addParam(parameterText(filter.value));
        case Op::Like:
            return column + " LIKE " + addParam(parameterText(filter.value));
        case Op::ILike:
            return column + " ILIKE " + addParam(parameterText(filter.value));
        // The whole list is one array parameter, [1,2] going as {1,2}, so the text does not change
        // with its length. An empty list gives {} and matches no row, where "IN ()" would be a
        // syntax error.
        case Op::In:
            return column + " = ANY(" + addParam(arrayLiteral(filter.value.toArray())) + ")";
        case Op::Is:
            if (filter.value.isNull())
                return column + " IS NULL";
            if (filter.value.isBool())
                return column + (filter.value.toBool() ? " IS TRUE" : " IS FALSE");
            throw requestError(QStringLiteral("PGRST100"),
                               QStringLiteral("\"is\" takes null, true or false"));
        case Op::Contains:
            return column + " @> " + addParam(parameterText(filter.value));
        }
        return {};
    }

    QByteArray embedded(const QString &parentTable, const QByteArray &parentAlias, const SelectItem &item)
    {
        // Find the foreign key that links the parent to the relation: one from
        // the parent (one related row) or one to the parent (a list of rows).
        QList<QPair<ForeignKey, bool>> matches; // bool: the parent holds the key
        // A hint may be the constraint's name or the key's column on either side. Columns are
        // compared as whole lists, so a key over several columns can be named only by its
        // constraint.
        for (const ForeignKey &key : m_foreignKeys) {
            const bool hintOk = item.hint.isEmpty() || key.name == item.hint
                || key.fromColumns == QStringList{item.hint} || key.toColumns == QStringList{item.hint};
            if (!hintOk)
                continue;
            // The relation may also be given by the parent's key column, as in "author_id(name)".
            // For a key from a table to itself this branch comes first, so embedding the table by
            // its own name gives the row pointed to, not the rows pointing back.
            if (key.fromTable == parentTable
                && (key.toTable == item.name || key.fromColumns == QStringList{item.name}))
                matches.append({key, true});
            else if (key.toTable == parentTable && key.fromTable == item.name)
                matches.append({key, false});
        }
        if (matches.isEmpty()) {
            throw requestError(QStringLiteral("PGRST200"),
                               QStringLiteral("Could not find a relationship between '%1' and '%2' in the schema cache")
                                   .arg(parentTable, item.name));
        }
        // Two keys between the same tables, say author_id and editor_id both to users, would give
        // different rows, so the request must add a hint rather than have one picked.
        if (matches.size() > 1) {
            throw requestError(QStringLiteral("PGRST201"),
                               QStringLiteral("Could not embed because more than one relationship was found for '%1' and '%2'")
                                   .arg(parentTable, item.name),
                               300);
        }
        const ForeignKey key = matches.first().first;
        const bool toOne = matches.first().second;
        const QString related = toOne ? key.toTable : key.fromTable;
        // The counter covers the whole statement, so nested and neighbouring relations get
        // different names. Both names are fixed before selectList recurses below, since a nested
        // relation raises the counter again.
        const QByteArray alias = "_t" + QByteArray::number(++m_aliasCount);
        const QByteArray rowAlias = "_e" + QByteArray::number(m_aliasCount);
        QList<QByteArray> joins;
        // Columns pair up by index, so both lists of a key must have the same length and order. A
        // key over two columns gives two equalities joined by AND.
        for (qsizetype i = 0; i < key.fromColumns.size(); ++i) {
            const QByteArray relatedColumn = quoteIdentifier(toOne ? key.toColumns[i] : key.fromColumns[i]);
            const QByteArray parentColumn = quoteIdentifier(toOne ? key.fromColumns[i] : key.toColumns[i]);
            joins.append(alias + "." + relatedColumn + " = " + parentAlias + "." + parentColumn);
        }
        const QByteArray inner = "SELECT " + selectList(related, alias, item.children) + " FROM "
            + tableName(related) + " AS " + alias + " WHERE " + joins.join(" AND ");
        // A subquery used as a value may give at most one row, which LIMIT 1 ensures. With no
        // related row it is NULL, and the key appears as null in the JSON.
        if (toOne)
            return "(SELECT row_to_json(" + rowAlias + ") FROM (" + inner + " LIMIT 1) " + rowAlias + ")";
        // json_agg over no rows is NULL; coalesce turns that into an empty list, so a list
        // relation is an array in either case.
        return "(SELECT coalesce(json_agg(" + rowAlias + "), '[]') FROM (" + inner + ") " + rowAlias + ")";
    }

    // Held by reference: the list given to the constructor must outlive the builder.
    const QList<ForeignKey> &m_foreignKeys;
    QList<std::optional<QByteArray>> m_params;
    int m_aliasCount = 0;
};

// Below 2^53 a double holds every whole number exactly, so the conversion to qint64 loses nothing
// and 42.0 goes as "42". Other values get 17 significant digits, enough to read back the same
// double: 0.1 goes as "0.10000000000000001".
QByteArray numberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.007199254740992e15)
        return QByteArray::number(qint64(value));
    return QByteArray::number(value, 'g', 17);
}

QByteArray arrayElement(const QJsonValue &value)
{
    // The bare word NULL is a null element. The string "NULL" is quoted further down and so stays
    // text.
    if (value.isNull() || value.isUndefined())
        return "NULL";
    QByteArray text;
    if (value.isString())
        text = value.toString().toUtf8();
    else if (value.isDouble())
        return numberText(value.toDouble());
    else if (value.isBool())
        return value.toBool() ? "true" : "false";
    else if (value.isArray())
        return arrayLiteral(value.toArray());
    else
        text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    // Quotes keep commas, braces and spaces inside one element, and a backslash protects quotes
    // and backslashes: a"b becomes "a\"b". Going byte by byte is enough, as no byte of a
    // multi-byte UTF-8 character equals either of them.
    QByteArray quoted = "\"";
    for (char c : std::as_const(text)) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

// Doubling inner quotes keeps the name a single identifier: a"b becomes "a""b". Zero bytes are
// dropped because the statement is handed to libpq as a C string and would end there. Quoting also
// keeps upper and lower case apart.
QByteArray quoteIdentifier(const QString &name)
{
    QByteArray quoted = "\"";
    const QByteArray utf8 = name.toUtf8();
    for (char c : utf8) {
        if (c == '\0')
            continue;
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

QList<SelectItem> parseSelect(const QString &columns)
{
    const QString text = columns.trimmed().isEmpty() ? QStringLiteral("*") : columns;
    return SelectParser(text).parseAll();
}

// The top level is enough, since a nested relation always sits inside another one. Only such items
// make buildTableQuery read the foreign keys.
bool hasEmbedding(const QList<SelectItem> &items)
{
    for (const SelectItem &item : items) {
        if (item.kind == SelectItem::Kind::Embed)
            return true;
    }
    return false;
}

// Answers nullopt for SQL NULL, while an empty string stays an empty value. Strings go unquoted
// because a parameter is not part of the statement's text; an array becomes a PostgreSQL array
// literal, not JSON.
std::optional<QByteArray> parameterText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Bool:
        return QByteArray(value.toBool() ? "true" : "false");
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::String:
        return value.toString().toUtf8();
    case QJsonValue::Array:
        return arrayLiteral(value.toArray());
    case QJsonValue::Object:
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    }
    return std::nullopt;
}

// The list [1,"a,b",null] becomes {1,"a,b",NULL}. Nested lists come back here through arrayElement
// and give inner braces without quotes.
QByteArray arrayLiteral(const QJsonArray &values)
{
    QList<QByteArray> elements;
    for (const QJsonValue &value : values)
        elements.append(arrayElement(value));
    return "{" + elements.join(",") + "}";
}

// Without returning, a write yields no row and so no value; otherwise the answer is a single text
// holding a JSON array. The primary key matters only to an upsert that names no conflict columns.
Query buildTableQuery(const TableRequest &request, const QList<SelectItem> &select,
                      const QList<ForeignKey> &foreignKeys, const QStringList &primaryKey)
{
    Builder builder(foreignKeys);
    const QByteArray table = tableName(request.table);
    // The table is its own alias, so that the database names it in its messages.
    const QByteArray root = quoteIdentifier(request.table);
    using Action = TableRequest::Action;

    // The source must expose its rows under the root alias, which the select list refers to. A
    // plain select passes the table itself, a write the rows it returned.
    const auto rowsOf = [&](const QByteArray &source) {
        return "SELECT coalesce(json_agg(_s), '[]')::text FROM (SELECT "
            + builder.selectList(request.table, root, select) + " FROM " + source + ") _s";
    };

    if (request.action == Action::Select) {
        // Parameters are numbered in the order they are added: two filters take $1 and $2, a limit
        // then $3 and an offset $4.
        QByteArray source = table + " AS " + root + builder.whereClause(root, request.filters);
        if (!request.orders.isEmpty()) {
            QList<QByteArray> terms;
            for (const TableOrder &order : request.orders) {
                // Sorting uses the table's own columns, not aliases of the select list. With
                // nullsFirst unset PostgreSQL's default holds: nulls last ascending, first
                // descending.
                QByteArray term = root + "." + quoteIdentifier(order.column) + (order.ascending ? " ASC" : " DESC");
                if (order.nullsFirst)
                    term += *order.nullsFirst ? " NULLS FIRST" : " NULLS LAST";
                terms.append(term);
            }
            source += " ORDER BY " + terms.join(", ");
        }
        if (request.limit)
            source += " LIMIT " + builder.addParam(QByteArray::number(*request.limit));
        if (request.offset)
            source += " OFFSET " + builder.addParam(QByteArray::number(*request.offset));
        const QByteArray sql = rowsOf(source);
        return {sql, builder.params()};
    }

    QByteArray statement;
    if (request.action == Action::Insert || request.action == Action::Upsert) {
        const QStringList columns = request.writtenColumns();
        if (columns.isEmpty()) {
            throw requestError(QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
        }
        QList<QByteArray> quoted;
        for (const QString &column : columns)
            quoted.append(quoteIdentifier(column));
        const QByteArray list = quoted.join(", ");
        // All rows travel as one JSON parameter, so the text depends on the columns and not on the
        // number of rows. A listed column that a row lacks becomes NULL rather than its default;
        // columns not listed at all get their defaults.
        const QByteArray rows = builder.addParam(QJsonDocument(request.rows).toJson(QJsonDocument::Compact));
        statement = "INSERT INTO " + table + " AS " + root + " (" + list + ") SELECT " + list
            + " FROM json_populate_recordset(NULL::" + table + ", " + rows + "::json)";
        if (request.action == Action::Upsert) {
            const QStringList target = request.onConflict.isEmpty() ? primaryKey : request.onConflict;
            if (target.isEmpty()) {
                throw requestError(QStringLiteral("42P10"),
                                   QStringLiteral("an upsert needs a conflict target: the table has no primary key and none was given"));
            }
            QList<QByteArray> targetQuoted;
            for (const QString &column : target)
                targetQuoted.append(quoteIdentifier(column));
            statement += " ON CONFLICT (" + targetQuoted.join(", ") + ")";
            QList<QByteArray> sets;
            // Conflict columns already have the same values in both rows and are left out: columns
            // id and name with target id set only name. If nothing remains, DO NOTHING is used, as
            // an empty SET list is a syntax error.
            for (const QString &column : columns) {
                if (!target.contains(column))
                    sets.append(quoteIdentifier(column) + " = EXCLUDED." + quoteIdentifier(column));
            }
            if (request.ignoreDuplicates || sets.isEmpty())
                statement += " DO NOTHING";
            else
                statement += " DO UPDATE SET " + sets.join(", ");
        }
    } else if (request.action == Action::Update) {
        // Just the first row is used, and its keys decide which columns are set. A key with null
        // sets the column to NULL, while a missing key leaves the column as it was.
        const QJsonObject values = request.rows.isEmpty() ? QJsonObject() : request.rows.first().toObject();
        if (values.isEmpty())
            throw requestError(QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
        QList<QByteArray> sets;
        for (auto it = values.begin(); it != values.end(); ++it)
            sets.append(quoteIdentifier(it.key()) + " = _v." + quoteIdentifier(it.key()));
        const QByteArray json = builder.addParam(QJsonDocument(values).toJson(QJsonDocument::Compact));
        statement = "UPDATE " + table + " AS " + root + " SET " + sets.join(", ") + " FROM json_populate_record(NULL::"
            + table + ", " + json + "::json) AS _v" + builder.whereClause(root, request.filters);
    } else {
        statement = "DELETE FROM " + table + " AS " + root + builder.whereClause(root, request.filters);
    }

    if (!request.returning)
        return {statement, builder.params()};
    // The written rows go through the same select list as a read, under the same alias. All parts
    // of the statement share one snapshot, so an embedded relation shows its table as it was
    // before this write.
    const QByteArray sql = "WITH _w AS (" + statement + " RETURNING " + root + ".*) " + rowsOf("_w AS " + root);
    return {sql, builder.params()};
}

// A candidate fits when each given name is one of its arguments and each argument without a
// default is given. With f(a) and f(a, b default), passing only a fits both and is refused as
// ambiguous; passing a and b fits the second alone.
FunctionInfo chooseFunction(const QString &name, const QList<FunctionInfo> &candidates,
                            const QStringList &paramNames)
{
    QList<FunctionInfo> fitting;
    for (const FunctionInfo &function : candidates) {
        QSet<QString> known;
        bool fits = true;
        for (const auto &argument : function.arguments) {
            known.insert(argument.name);
            if (!argument.hasDefault && !paramNames.contains(argument.name))
                fits = false;
        }
        for (const QString &param : paramNames) {
            if (!known.contains(param))
                fits = false;
        }
        if (fits)
            fitting.append(function);
    }
    if (fitting.size() == 1)
        return fitting.first();
    QStringList sorted = paramNames;
    sorted.sort();
    if (fitting.isEmpty()) {
        throw BackendError(BackendError::Kind::Database, QStringLiteral("PGRST202"),
                           QStringLiteral("Could not find the function public.%1(%2) in the schema cache")
                               .arg(name, sorted.join(QStringLiteral(", "))),
                           404);
    }
    throw BackendError(BackendError::Kind::Database, QStringLiteral("PGRST203"),
                       QStringLiteral("Could not choose the best candidate function between several overloads of public.%1")
                           .arg(name),
                       300);
}

// The parameters arrive as one JSON object, which json_to_record converts to the declared types
// before the call takes them by name. For an integer argument n the source reads
// json_to_record($1::json) AS _a("n" integer), and the call passes "n" := _a."n".
Query buildRpcQuery(const FunctionInfo &function, const QJsonObject &params)
{
    QList<QByteArray> definitions;
    QList<QByteArray> arguments;
    for (const auto &argument : function.arguments) {
        // An argument that was not given is left out of the call so that its default applies; one
        // given as null is passed as NULL.
        if (!params.contains(argument.name))
            continue;
        const QByteArray name = quoteIdentifier(argument.name);
        // The type text comes from the catalog, not from the caller.
        definitions.append(name + " " + argument.type.toUtf8());
        arguments.append(name + " := _a." + name);
    }
    const QByteArray call = quoteIdentifier(function.schema) + "." + quoteIdentifier(function.name) + "("
        + arguments.join(", ") + ")";
    QByteArray from;
    Query query;
    // Without arguments neither the record nor the parameter is added, because the server refuses
    // a parameter that the text does not use. LATERAL is what lets the call refer to the columns
    // of _a.
    if (!definitions.isEmpty()) {
        from = "json_to_record($1::json) AS _a(" + definitions.join(", ") + "), LATERAL ";
        query.params.append(QJsonDocument(params).toJson(QJsonDocument::Compact));
    }
    // A void function answers the JSON text null, so the caller still gets a value. A set becomes
    // an array, empty when there are no rows, and anything else the JSON of its one result.
    if (function.returnsVoid)
        query.sql = "SELECT 'null' FROM " + from + call + " AS _r";
    else if (function.returnsSet)
        query.sql = "SELECT coalesce(json_agg(_r), '[]')::text FROM " + from + call + " AS _r";
    else
        query.sql = "SELECT to_json(_r)::text FROM " + from + call + " AS _r";
    return query;
}

} // namespace pgsql
