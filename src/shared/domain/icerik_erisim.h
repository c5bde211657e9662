#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/** Access level of listed content: a guest, or everything open. */
class IcerikErisimNs
{
    Q_GADGET
public:
    enum class IcerikErisim { misafir, full };
    Q_ENUM(IcerikErisim)
};
using IcerikErisim = IcerikErisimNs::IcerikErisim;

/**
 * Whether the item at \a position (from 0) of the category numbered \a categoryOrder is locked:
 * never with full access; for a guest everything but the first item of category 1.
 */
bool icerikDersKilitli(IcerikErisim access, int position, int categoryOrder);
