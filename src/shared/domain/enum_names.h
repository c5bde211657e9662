#pragma once

#include <QMetaEnum>
#include <QString>
#include <optional>

// Enumerations are stored and shown by their value names.

/** The name of \a value of a Q_ENUM type. */
template<typename E>
QString enumName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

/** The value named \a name; nothing for a name that is not a value (a stored name gives the default then). */
template<typename E>
std::optional<E> enumOf(const QString &name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<E>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        return std::nullopt;
    return E(value);
}
