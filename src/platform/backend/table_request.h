#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/** One filter of a table request: a column, an operator and its operand. */
struct TableFilter
{
    enum class Op { Eq, Neq, Gt, Gte, Lt, Lte, Like, ILike, In, Is, Contains };
    QString column;
    Op op = Op::Eq;
    QJsonValue value;
};

/** One ordering term of a table request. */
struct TableOrder
{
    QString column;
    bool ascending = true;
    std::optional<bool> nullsFirst; ///< unset: the database's default for the direction
};

/** A whole table operation as the query builder collected it, for a transport to run. */
struct TableRequest
{
    enum class Action { Select, Insert, Update, Upsert, Delete };
    /** How the rows come back: all of them, exactly one, or at most one. */
    enum class Shape { Rows, Single, MaybeSingle };

    QString table;
    Action action = Action::Select;
    Shape shape = Shape::Rows;
    QString columns = QStringLiteral("*"); ///< the select list, in the hosted REST dialect
    bool returning = false; ///< a write answers with the written rows (select() after it)
    QList<TableFilter> filters;
    QList<TableOrder> orders;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    QJsonArray rows; ///< insert and upsert: the rows; update: one object with the new values
    QStringList onConflict; ///< upsert: the conflict target's columns (empty: the primary key)
    bool ignoreDuplicates = false; ///< upsert: keep existing rows instead of merging

    /** The columns the written rows name, in order of first appearance. */
    QStringList writtenColumns() const;
};

QString tableFilterOpName(TableFilter::Op op);
