/*
 * Parses JSON by recursive descent into a tree that keeps object members in written order and
 * whole numbers apart from reals, and writes such a tree out as readable text. Parsing moves one
 * shared position through the text: each value is chosen by its first character, and objects and
 * lists call back into the value parser for their contents. The first failure stops all levels and
 * is reported with its offset. Nothing of a partly built tree is handed out.
 */
#include "core/utils/ordered_json.h"

#include <QHash>
#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>

// Holds the state of one parse, so an instance serves a single run. Each parse step starts on the
// first character of its item and, on success, leaves m_pos just past the last one.
class OrderedJsonParser
{
public:
    OrderedJsonParser(QStringView text, int maxDepth)
        : m_text(text)
        , m_maxDepth(maxDepth)
    {
    }

    std::optional<OrderedJson> run(QString *error)
    {
        OrderedJson value;
        skipSpace();
        if (!parseValue(value, 0)) {
            if (error)
                *error = failure();
            return std::nullopt;
        }
        skipSpace();
        // One value must fill the whole text apart from blanks, so "1 2" is refused at offset 2.
        if (m_pos != m_text.size()) {
            m_error = QStringLiteral("unexpected text after the value");
            if (error)
                *error = failure();
            return std::nullopt;
        }
        return value;
    }

private:
    // The offset counts UTF-16 code units and is where reading stopped, which for a bad escape
    // lies after the backslash.
    QString failure() const { return m_error + QStringLiteral(" at offset ") + QString::number(m_pos); }

    // Keeps the first message and returns false, so callers can fail and leave in one statement.
    bool fail(const char *what)
    {
        if (m_error.isEmpty())
            m_error = QString::fromLatin1(what);
        return false;
    }

    void skipSpace()
    {
        while (m_pos < m_text.size()) {
            // JSON allows just these four blanks; other Unicode spaces count as unexpected
            // characters.
            const char16_t c = m_text[m_pos].unicode();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                return;
            ++m_pos;
        }
    }

    bool literal(QStringView word)
    {
        // Checks only the beginning of the remaining text: "truex" passes here and fails in the
        // caller, which expects a separator or the end.
        if (m_text.mid(m_pos).startsWith(word)) {
            m_pos += word.size();
            return true;
        }
        return fail("invalid literal");
    }

    // Expects a fresh value in out. The type is set before the content is read, so after a failure
    // out may be half filled and has to be dropped.
    bool parseValue(OrderedJson &out, int depth)
    {
        if (m_pos >= m_text.size())
            return fail("unexpected end of text");
        const char16_t c = m_text[m_pos].unicode();
        switch (c) {
        case u'{':
            return parseObject(out, depth + 1);
        case u'[':
            return parseArray(out, depth + 1);
        case u'"':
            out.m_type = OrderedJson::Type::String;
            return parseString(out.m_string);
        case u't':
            out.m_type = OrderedJson::Type::Bool;
            out.m_bool = true;
            return literal(u"true");
        case u'f':
            out.m_type = OrderedJson::Type::Bool;
            out.m_bool = false;
            return literal(u"false");
        case u'n':
            out.m_type = OrderedJson::Type::Null;
            return literal(u"null");
        default:
            if (c == u'-' || (c >= u'0' && c <= u'9'))
                return parseNumber(out);
            return fail("unexpected character");
        }
    }

    bool parseObject(OrderedJson &out, int depth)
    {
        // Bounds the recursion, and with it the stack use, on deeply nested input. The outermost
        // container has depth 1, so a limit of 1 accepts [1] and refuses [[1]].
        if (depth > m_maxDepth)
            return fail("nested too deeply");
        out.m_type = OrderedJson::Type::Object;
        ++m_pos; // '{'
        skipSpace();
        // The empty object is handled before the loop because the loop demands a name after every
        // comma; this is also what refuses {"a":1,}.
        if (m_pos < m_text.size() && m_text[m_pos] == u'}') {
            ++m_pos;
            return true;
        }
        QHash<QString, qsizetype> index;
        while (true) {
            skipSpace();
            if (m_pos >= m_text.size() || m_text[m_pos] != u'"')
                return fail("expected a member name");
            QString key;
            if (!parseString(key))
                return false;
            skipSpace();
            if (m_pos >= m_text.size() || m_text[m_pos] != u':')
                return fail("expected ':'");
            ++m_pos;
            skipSpace();
            OrderedJson value;
            if (!parseValue(value, depth))
                return false;
            // A repeated name takes the last value but keeps its first place: {"a":1,"b":2,"a":3}
            // gives a=3, then b=2.
            const auto known = index.constFind(key);
            if (known != index.constEnd()) {
                out.m_members[size_t(*known)].second = std::move(value);
            } else {
                // Must come before the next line, which moves the key away and changes the size
                // used as the index.
                index.insert(key, qsizetype(out.m_members.size()));
                out.m_members.emplace_back(std::move(key), std::move(value));
            }
            skipSpace();
            if (m_pos >= m_text.size())
                return fail("unfinished object");
            if (m_text[m_pos] == u',') {
                ++m_pos;
                continue;
            }
            if (m_text[m_pos] == u'}') {
                ++m_pos;
                return true;
            }
            return fail("expected ',' or '}'");
        }
    }

    bool parseArray(OrderedJson &out, int depth)
    {
        if (depth > m_maxDepth)
            return fail("nested too deeply");
        out.m_type = OrderedJson::Type::Array;
        ++m_pos; // '['
        skipSpace();
        // Only a list without elements may close here. After a comma a value is required, so [1,]
        // fails on the bracket.
        if (m_pos < m_text.size() && m_text[m_pos] == u']') {
            ++m_pos;
            return true;
        }
        while (true) {
            skipSpace();
            OrderedJson value;
            if (!parseValue(value, depth))
                return false;
            out.m_elements.push_back(std::move(value));
            skipSpace();
            if (m_pos >= m_text.size())
                return fail("unfinished list");
            if (m_text[m_pos] == u',') {
                ++m_pos;
                continue;
            }
            if (m_text[m_pos] == u']') {
                ++m_pos;
                return true;
            }
            return fail("expected ',' or ']'");
        }
    }

    static int hexValue(char16_t c)
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        // No hex digit; the caller tells this from a valid digit by the sign.
        return -1;
    }

    bool parseString(QString &out)
    {
        ++m_pos; // opening quote
        out.clear();
        while (true) {
            if (m_pos >= m_text.size())
                return fail("unfinished string");
            const char16_t c = m_text[m_pos].unicode();
            if (c == u'"') {
                ++m_pos;
                return true;
            }
            // Raw control characters, line breaks included, must be written as escapes in JSON.
            if (c < 0x20)
                return fail("control character in string");
            if (c != u'\\') {
                out.append(QChar(c));
                ++m_pos;
                continue;
            }
            if (m_pos + 1 >= m_text.size())
                return fail("unfinished escape");
            const char16_t e = m_text[m_pos + 1].unicode();
            m_pos += 2;
            switch (e) {
            case u'"': out.append(u'"'); break;
            case u'\\': out.append(u'\\'); break;
            case u'/': out.append(u'/'); break;
            case u'b': out.append(u'\b'); break;
            case u'f': out.append(u'\f'); break;
            case u'n': out.append(u'\n'); break;
            case u'r': out.append(u'\r'); break;
            case u't': out.append(u'\t'); break;
            case u'u': {
                if (m_pos + 4 > m_text.size())
                    return fail("short unicode escape");
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = hexValue(m_text[m_pos + i].unicode());
                    if (h < 0)
                        return fail("bad unicode escape");
                    // Adds one hex digit at a time: 00e9 gives 14 * 16 + 9 = 233.
                    code = code * 16 + h;
                }
                m_pos += 4;
                // Appends one UTF-16 unit per escape, so two escapes that form a surrogate pair
                // join up in the string by themselves. A lone surrogate is kept as it is.
                out.append(QChar(char16_t(code)));
                break;
            }
            default:
                return fail("unknown escape");
            }
        }
    }

    // Follows the JSON number grammar by hand, because the conversions below would accept more
    // than it allows. A leading plus sign or a bare "." never gets this far.
    bool parseNumber(OrderedJson &out)
    {
        const qsizetype start = m_pos;
        auto digit = [this](qsizetype i) { return i < m_text.size() && m_text[i] >= u'0' && m_text[i] <= u'9'; };
        if (m_text[m_pos] == u'-')
            ++m_pos;
        if (!digit(m_pos))
            return fail("bad number");
        // A leading zero stands alone: of "01" only the 0 is taken, and the caller then stumbles
        // over the 1.
        if (m_text[m_pos] == u'0') {
            ++m_pos;
        } else {
            while (digit(m_pos))
                ++m_pos;
        }
        // Decided by spelling, not by value: 1.0 and 1e2 become reals even though they are whole.
        bool integral = true;
        if (m_pos < m_text.size() && m_text[m_pos] == u'.') {
            integral = false;
            ++m_pos;
            if (!digit(m_pos))
                return fail("bad fraction");
            while (digit(m_pos))
                ++m_pos;
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
            integral = false;
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-'))
                ++m_pos;
            if (!digit(m_pos))
                return fail("bad exponent");
            while (digit(m_pos))
                ++m_pos;
        }
        const QByteArray ascii = m_text.mid(start, m_pos - start).toLatin1();
        // A whole number too large for qint64, such as 9223372036854775808, falls through and is
        // stored as a real, with rounding where needed.
        if (integral) {
            bool ok = false;
            const qint64 v = ascii.toLongLong(&ok);
            if (ok) {
                out.m_type = OrderedJson::Type::Integer;
                out.m_integer = v;
                return true;
            }
        }
        out.m_type = OrderedJson::Type::Real;
        out.m_real = std::strtod(ascii.constData(), nullptr);
        return true;
    }

    // A view only, so the caller's text must stay alive during the parse; strings in the result
    // are copies.
    QStringView m_text;
    qsizetype m_pos = 0;
    int m_maxDepth;
    QString m_error;
};

std::optional<OrderedJson> OrderedJson::parse(QStringView text, QString *error, int maxDepth)
{
    return OrderedJsonParser(text, maxDepth).run(error);
}

// Gives 0 for anything that is not a number, so callers must check the type to tell that from a
// real 0. Integers beyond 2^53 may be rounded.
double OrderedJson::toReal() const
{
    if (m_type == Type::Integer)
        return double(m_integer);
    if (m_type == Type::Real)
        return m_real;
    return 0;
}

// Searches from the front, so the cost grows with the number of members. The pointer refers into
// this object and is valid only while the object lives unchanged; a value without members gives
// null.
const OrderedJson *OrderedJson::member(QStringView key) const
{
    for (const Member &m : m_members) {
        if (m.first == key)
            return &m.second;
    }
    return nullptr;
}

namespace {
QString realText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    // Keeps reals recognisable in the text: 2.0 is written "2.0", where the integer 2 gives "2".
    // An exponent form already shows it.
    if (!s.contains(u'.') && !s.contains(u'e'))
        s += QStringLiteral(".0");
    return s;
}
} // namespace

// Writes text for reading, not JSON: names and strings get no quotes at any level, so
// {"a":["x",1.0]} becomes {a: [x, 1.0]} and cannot be parsed back.
QString OrderedJson::toText() const
{
    switch (m_type) {
    case Type::Null:
        return QStringLiteral("null");
    case Type::Bool:
        return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Integer:
        return QString::number(m_integer);
    case Type::Real:
        return realText(m_real);
    case Type::String:
        return m_string;
    case Type::Array: {
        QStringList parts;
        for (const OrderedJson &e : m_elements)
            parts << e.toText();
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    case Type::Object: {
        QStringList parts;
        for (const Member &m : m_members)
            parts << m.first + QStringLiteral(": ") + m.second.toText();
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    }
    return {};
}
