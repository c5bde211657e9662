#pragma once

#include <QMetaType>
#include <QVariant>
#include <algorithm>
#include <optional>

/**
 * The route argument of an exercise opened as a module of the daily tour: the step's question target
 * and how many of its questions were solved before this opening.
 */
struct GunlukCalismaArgs
{
    Q_GADGET
    Q_PROPERTY(int hedefSoru MEMBER hedefSoru)
    Q_PROPERTY(int cozulen MEMBER cozulen)

public:
    int hedefSoru = 1;
    int cozulen = 0;

    /** The questions this opening asks: the rest of the target, at least 1 and at most the target. */
    int kalanHedef() const { return std::clamp(hedefSoru - cozulen, 1, std::max(1, hedefSoru)); }

    /** The record a route was opened with, when it is this one. */
    static std::optional<GunlukCalismaArgs> from(const QVariant &arguments)
    {
        if (arguments.metaType() != QMetaType::fromType<GunlukCalismaArgs>())
            return std::nullopt;
        return arguments.value<GunlukCalismaArgs>();
    }

    bool operator==(const GunlukCalismaArgs &) const = default;
};

