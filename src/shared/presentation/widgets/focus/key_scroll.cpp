/*
 * Turns a navigation key into a new content position and writes it to a Flickable. target() works
 * on plain numbers and answers NaN for other keys, which scroll() reports as a key not taken.
 */
#include "shared/presentation/widgets/focus/key_scroll.h"

#include <QtMath>
#include <algorithm>
#include <limits>

KeyScroll::KeyScroll(QObject *parent) : QObject(parent) {}

qreal KeyScroll::target(int key, qreal contentY, qreal viewHeight, qreal contentHeight, qreal originY)
{
    // At least one line: a view 60 high pages by 48, not by 12.
    const qreal page = std::max(kLine, viewHeight - kLine);
    qreal wanted = 0;
    switch (key) {
    case Qt::Key_Up:
        wanted = contentY - kLine;
        break;
    case Qt::Key_Down:
        wanted = contentY + kLine;
        break;
    case Qt::Key_PageUp:
        wanted = contentY - page;
        break;
    case Qt::Key_PageDown:
        wanted = contentY + page;
        break;
    case Qt::Key_Home:
        wanted = originY;
        break;
    case Qt::Key_End:
        wanted = originY + contentHeight - viewHeight;
        break;
    default:
        return std::numeric_limits<qreal>::quiet_NaN();
    }
    // Content shorter than the view leaves no room: 300 in a view of 600 makes last equal originY,
    // so the bounds stay ordered for std::clamp and End stays at the top.
    const qreal last = originY + std::max<qreal>(0, contentHeight - viewHeight);
    return std::clamp(wanted, originY, last);
}

bool KeyScroll::scroll(QQuickItem *flickable, int key)
{
    if (!flickable || !flickable->inherits("QQuickFlickable"))
        return false;
    const qreal y = target(key, flickable->property("contentY").toReal(), flickable->height(),
                           flickable->property("contentHeight").toReal(), flickable->property("originY").toReal());
    if (qIsNaN(y))
        return false;
    flickable->setProperty("contentY", y);
    return true;
}
