#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

/** A JSON value that keeps the members of its objects in the order they were written. */
class OrderedJson
{
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<QString, OrderedJson>;

    OrderedJson() = default;

    /**
     * Reads one JSON document. Returns nothing (and sets \a error) for text that is
     * not JSON or nests deeper than \a maxDepth. A key written twice in one object
     * keeps its first position and takes the later value. A number without a
     * fraction or exponent that fits 64 bits is an integer, every other one real.
     */
    static std::optional<OrderedJson> parse(QStringView text, QString *error = nullptr, int maxDepth = 256);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isInteger() const { return m_type == Type::Integer; }
    bool isReal() const { return m_type == Type::Real; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    bool toBool() const { return m_bool; }
    qint64 toInteger() const { return m_integer; }
    /** The number as a real (an integer converted); 0 for anything else. */
    double toReal() const;
    const QString &toString() const { return m_string; }
    const std::vector<OrderedJson> &elements() const { return m_elements; }
    const std::vector<Member> &members() const { return m_members; }
    /** The value of \a key in an object, or null when there is none. */
    const OrderedJson *member(QStringView key) const;

    /**
     * The value in its ordinary text form: a string as it is, an integer in
     * decimal, a real with at least one decimal, null as "null", a list as its
     * elements in brackets and an object as its members in braces.
     */
    QString toText() const;

private:
    friend class OrderedJsonParser;

    Type m_type = Type::Null;
    bool m_bool = false;
    qint64 m_integer = 0;
    double m_real = 0;
    QString m_string;
    std::vector<OrderedJson> m_elements;
    std::vector<Member> m_members;
};
