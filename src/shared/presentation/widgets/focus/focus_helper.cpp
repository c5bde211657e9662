/*
 * Decides which item gets the keyboard focus, and when. A request through give is carried out at
 * once, left with a running tour as its return focus, or parked in a PendingFocus until the popup
 * holding the keyboard lets go. settleIn only fills in a focus where no usable control has it. The
 * grid functions work out an index for an arrow key, then find the control at that index in a
 * repeater.
 */
#include "shared/presentation/widgets/focus/focus_helper.h"

#include "shared/presentation/tutorial/coach_mark_helper.h"

#include <QTimer>

namespace {

/** The focus a view asked for while a popup held the keyboard; taken once the popup lets go. */
class PendingFocus : public QObject
{
public:
    // The window is the parent, so the object is deleted with it and can be found again among its
    // children.
    explicit PendingFocus(QQuickWindow *window) : QObject(window), m_window(window)
    {
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &PendingFocus::check);
    }

    static PendingFocus *of(QQuickWindow *window)
    {
        // There is one per window, so a later request replaces an earlier one. The class has no
        // Q_OBJECT, hence dynamic_cast and not qobject_cast.
        for (QObject *child : window->children()) {
            if (auto *pending = dynamic_cast<PendingFocus *>(child))
                return pending;
        }
        return new PendingFocus(window);
    }

    void set(QQuickItem *item) { m_item = item; }

private:
    void check()
    {
        if (!m_item || !m_window)
            return;
        // Several focus changes can come while a popup closes; the flag lets only one timer wait
        // at a time.
        if (FocusHelper::inPopup(m_window->activeFocusItem()) || m_scheduled)
            return;
        // The popup is still being taken down and puts the focus back where it was when it
        // opened: the asked-for item takes it once that is over.
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] {
            m_scheduled = false;
            QPointer<QQuickItem> item = m_item;
            // If a popup has the focus again, m_item is kept and the next focus change tries once
            // more.
            if (!item || !m_window || FocusHelper::inPopup(m_window->activeFocusItem()))
                return;
            // Cleared before give, as moving the focus emits activeFocusItemChanged and so calls
            // check again.
            m_item.clear();
            // Gone or hidden since it was asked for: dropped.
            if (item->window() == m_window)
                FocusHelper::give(item);
        });
    }

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_item;
    bool m_scheduled = false;
};

} // namespace

FocusHelper::FocusHelper(QObject *parent) : QObject(parent) {}

bool FocusHelper::isShown(const QQuickItem *item)
{
    return item && item->window() && item->isVisible() && item->width() > 0 && item->height() > 0;
}

bool FocusHelper::inPopup(const QQuickItem *item)
{
    // Walks up the visual parents and matches the Qt class by name, so its type need not be known
    // here. A null item counts as outside any popup.
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

QQuickItem *FocusHelper::firstFocusable(QQuickItem *root)
{
    if (!root || !root->isVisible())
        return nullptr;
    // Depth first: a child that takes Tab wins over its own descendants, and a hidden or disabled
    // child rules out its whole subtree. A child without a size is not taken itself but is still
    // searched. The root is never returned.
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab() && child->width() > 0 && child->height() > 0)
            return child;
        if (QQuickItem *inner = firstFocusable(child))
            return inner;
    }
    return nullptr;
}

// True means the request was accepted, not that the item has the focus already: a tour or a popup
// may delay it.
bool FocusHelper::give(QQuickItem *item)
{
    // A control just made may not be laid out yet (no size until the next polish): being
    // visible in a window is enough.
    if (!item || !item->window() || !item->isVisible() || !item->isEnabled())
        return false;
    QQuickWindow *window = item->window();
    if (CoachMarkTour *tour = CoachMarkTour::runningIn(window)) {
        // A page that comes on top asks for itself: a control inside it asked for before stays.
        QQuickItem *asked = tour->returnFocus();
        if (!asked || !item->isAncestorOf(asked) || !asked->isVisible())
            tour->setReturnFocus(item);
        return true;
    }
    if (inPopup(window->activeFocusItem()) && !inPopup(item)) {
        PendingFocus::of(window)->set(item);
        return true;
    }
    item->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

void FocusHelper::settleIn(QQuickItem *scope)
{
    if (!isShown(scope))
        return;
    QQuickWindow *window = scope->window();
    QQuickItem *now = window->activeFocusItem();
    // Does nothing when the focus and the scope are on different sides of a popup, so neither
    // takes the keyboard from the other.
    if (CoachMarkTour::runningIn(window) || inPopup(now) != inPopup(scope))
        return;
    if (now && now->activeFocusOnTab() && now->isVisible())
        return;
    // The focus may rest on a container, whose own controls come first. The window's content item
    // is left out, as a search from there could pick a control outside the scope.
    QQuickItem *first = now && now != window->contentItem() ? firstFocusable(now) : nullptr;
    if (!first)
        first = firstFocusable(scope);
    if (first)
        first->forceActiveFocus(Qt::OtherFocusReason);
}

// Returns the next index, or -1 for no move. Left and Right run on through the rows: with 3
// columns, Left from 3 gives 2.
int FocusHelper::gridStep(int index, int count, int columns, int key, bool mirrored)
{
    if (count <= 0 || index < 0 || index >= count || columns <= 0)
        return -1;
    int target = -1;
    switch (key) {
    case Qt::Key_Left:
        target = mirrored ? index + 1 : index - 1;
        break;
    case Qt::Key_Right:
        target = mirrored ? index - 1 : index + 1;
        break;
    case Qt::Key_Up:
        target = index - columns;
        break;
    case Qt::Key_Down:
        target = index + columns;
        // A short last row takes the focus at its end: with 7 items in 3 columns, Down from 5 aims
        // at 8 and gets 6. From 6, already in the last row, there is no move.
        if (target >= count && index / columns < (count - 1) / columns)
            target = count - 1;
        break;
    default:
        return -1;
    }
    return target >= 0 && target < count ? target : -1;
}

QQuickItem *FocusHelper::controlAt(QObject *repeater, int index)
{
    QQuickItem *item = nullptr;
    // Called by name, so any object with a matching itemAt will do; without one the call fails and
    // the answer is null.
    if (!repeater || !QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index)))
        return nullptr;
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    return item->activeFocusOnTab() ? item : firstFocusable(item);
}

bool FocusHelper::arrowMove(QObject *repeater, int index, int columns, int key, bool mirrored)
{
    if (!repeater)
        return false;
    const int count = repeater->property("count").toInt();
    // Steps on in the same direction over places without a usable control. Each step goes strictly
    // one way, so the loop ends at -1. With one column and item 2 disabled, Down from 1 reaches 3.
    for (int to = gridStep(index, count, columns, key, mirrored); to >= 0;
         to = gridStep(to, count, columns, key, mirrored)) {
        if (QQuickItem *next = controlAt(repeater, to)) {
            // The Tab reason marks this as keyboard focus, so that Qt Quick Controls show their
            // visual focus.
            next->forceActiveFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}
