#include "shared/presentation/tutorial/coach_mark_helper.h"

#include "shared/presentation/widgets/focus/focus_helper.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <optional>

namespace {
Q_LOGGING_CATEGORY(lcCoachMark, "quillavar.coachmark")
const QUrl kOverlay(QStringLiteral("qrc:/qt/qml/Quillavar/CoachMarkOverlay.qml"));

/** The tours that run, oldest first. */
QList<CoachMarkTour *> &runningTours()
{
    static QList<CoachMarkTour *> tours;
    return tours;
}
} // namespace

CoachMarkTour::CoachMarkTour(QJSValue onFinish, QJSValue onSkip, QObject *parent)
    : QObject(parent), m_onFinish(std::move(onFinish)), m_onSkip(std::move(onSkip))
{
}

CoachMarkTour::~CoachMarkTour()
{
    runningTours().removeAll(this);
}

CoachMarkTour *CoachMarkTour::runningIn(const QQuickWindow *window)
{
    if (!window)
        return nullptr;
    const QList<CoachMarkTour *> &tours = runningTours();
    for (auto it = tours.crbegin(); it != tours.crend(); ++it) {
        if (!(*it)->m_done && (*it)->m_window == window)
            return *it;
    }
    return nullptr;
}

void CoachMarkTour::attach(QQuickItem *context, QQuickItem *overlay)
{
    m_context = context;
    m_overlay = overlay;
    m_window = context->window();
    if (!m_returnFocus && m_window)
        m_returnFocus = m_window->activeFocusItem();
    runningTours().append(this);
    // The tour goes with its view: hidden (its page covered or closed), out of the window or gone.
    connect(context, &QObject::destroyed, this, &CoachMarkTour::abandon);
    connect(context, &QQuickItem::visibleChanged, this, [this] {
        if (m_context && !m_context->isVisible())
            skip();
    });
    connect(context, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        if (window == m_window)
            return;
        // The window itself going away takes its content apart: nothing of it is touched then.
        if (windowGoing())
            abandon();
        else
            skip();
    });
    // Every frame: whatever moved the target (a slide, a layout, a resize) drew one.
    if (m_window)
        connect(m_window, &QQuickWindow::afterAnimating, this, &CoachMarkTour::place);
    place();
    overlay->forceActiveFocus(Qt::OtherFocusReason);
}

void CoachMarkTour::follow(QQuickItem *target)
{
    m_target = target;
    place();
}

void CoachMarkTour::place()
{
    QRectF rect;
    if (!m_done && m_target && m_overlay && m_target->window() == m_overlay->window())
        rect = m_target->mapRectToItem(m_overlay, QRectF(0, 0, m_target->width(), m_target->height()));
    // The page's controls move with it (the slide, a layout that settles) and come and go with its content.
    QList<QRectF> controls = m_done ? QList<QRectF>() : CoachMarkHelper::controlsUnder(m_overlay);
    if (controls != m_controls) {
        m_controls = std::move(controls);
        Q_EMIT controlsChanged();
    }
    if (rect == m_targetRect)
        return;
    m_targetRect = rect;
    Q_EMIT targetRectChanged();
}

QVariantList CoachMarkTour::controls() const
{
    QVariantList list;
    list.reserve(m_controls.size());
    for (const QRectF &r : m_controls)
        list.append(r);
    return list;
}

void CoachMarkTour::end(QJSValue &callback)
{
    runningTours().removeAll(this);
    if (m_overlay) {
        // Out of sight and out of the focus chain at once; deleted with the tour.
        m_overlay->setVisible(false);
        m_overlay->setEnabled(false);
    }
    restoreFocus();
    if (callback.isCallable()) {
        const QJSValue result = callback.call();
        if (result.isError())
            qCWarning(lcCoachMark).noquote() << "tour callback failed:" << result.toString();
    }
}

void CoachMarkTour::restoreFocus()
{
    QQuickItem *target = m_returnFocus;
    if (!FocusHelper::isShown(target) || (m_overlay && (target == m_overlay || m_overlay->isAncestorOf(target))))
        target = nullptr;
    if (!target && m_context && FocusHelper::isShown(m_context))
        target = FocusHelper::firstFocusable(m_context);
    if (!target)
        return;
    target->forceActiveFocus(Qt::OtherFocusReason);
    // A page or a view asked for as a whole: its first shown control, not the container.
    FocusHelper::settleIn(m_context && FocusHelper::isShown(m_context) ? m_context.data() : target);
}

void CoachMarkTour::finish()
{
    if (m_done)
        return;
    m_done = true;
    end(m_onFinish);
    Q_EMIT finished();
    Q_EMIT ended();
}

void CoachMarkTour::skip()
{
    if (m_done)
        return;
    m_done = true;
    end(m_onSkip);
    Q_EMIT skipped();
    Q_EMIT ended();
}

bool CoachMarkTour::windowGoing() const
{
    // A window being destroyed lets go of its content item before it takes the content apart.
    return !m_window || !m_window->contentItem();
}

void CoachMarkTour::abandon()
{
    if (m_done)
        return;
    m_done = true;
    runningTours().removeAll(this);
    if (m_overlay && !windowGoing()) {
        m_overlay->setVisible(false);
        m_overlay->setEnabled(false);
    }
    Q_EMIT ended();
}

CoachMarkHelper::CoachMarkHelper(QObject *parent) : QObject(parent) {}

bool CoachMarkHelper::hasContext(QQuickItem *key)
{
    return key && key->window() && key->isVisible() && key->width() > 0 && key->height() > 0;
}

QVariantMap CoachMarkHelper::buildContent(const QString &align, const QString &body, const QString &title)
{
    return {{QStringLiteral("align"), align}, {QStringLiteral("body"), body}, {QStringLiteral("title"), title}};
}

QVariantMap CoachMarkHelper::hole(const QRectF &target, bool circle)
{
    if (target.width() <= 0 || target.height() <= 0)
        return {{QStringLiteral("rect"), QRectF()}, {QStringLiteral("radius"), 0.0}};
    const qreal longer = std::max(target.width(), target.height());
    const qreal shorter = std::min(target.width(), target.height());
    // Only a control that is about as wide as high is circled: the circle around a bar would
    // be as wide as the bar and uncover half the screen.
    if (circle && longer <= shorter * 1.5) {
        const qreal r = longer / 2 + kHolePadding;
        const QPointF c = target.center();
        return {{QStringLiteral("rect"), QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)}, {QStringLiteral("radius"), r}};
    }
    const QRectF rect = target.adjusted(-kHolePadding, -kHolePadding, kHolePadding, kHolePadding);
    return {{QStringLiteral("rect"), rect}, {QStringLiteral("radius"), std::min<qreal>(12, rect.height() / 2)}};
}

namespace {

/** Whether \a item is a control a learner uses: one the keyboard reaches, a button, a field. */
bool isControl(const QQuickItem *item)
{
    if (item->activeFocusOnTab())
        return true;
    for (const QMetaObject *m = item->metaObject(); m; m = m->superClass()) {
        const char *name = m->className();
        if (qstrcmp(name, "QQuickAbstractButton") == 0 || qstrcmp(name, "QQuickTextInput") == 0
            || qstrcmp(name, "QQuickTextEdit") == 0)
            return true;
    }
    return false;
}

void collectControls(const QQuickItem *item, const QQuickItem *overlay, QList<QRectF> &out)
{
    if (item == overlay || !item->isVisible() || item->opacity() < 0.01)
        return;
    const qsizetype before = out.size();
    for (const QQuickItem *child : item->childItems())
        collectControls(child, overlay, out);
    if (item->width() <= 0 || item->height() <= 0 || !isControl(item))
        return;
    const QRectF rect = item->mapRectToItem(overlay, QRectF(0, 0, item->width(), item->height()));
    // A list or a page the keyboard enters, which holds controls of its own, counts by them alone.
    const qreal areaSize = overlay->width() * overlay->height();
    if (out.size() > before && rect.width() * rect.height() > areaSize / 4)
        return;
    if (rect.intersects(QRectF(0, 0, overlay->width(), overlay->height())))
        out.append(rect);
}

qreal overlapArea(const QRectF &a, const QRectF &b)
{
    const QRectF both = a & b;
    return both.isValid() ? both.width() * both.height() : 0;
}

} // namespace

QList<QRectF> CoachMarkHelper::controlsUnder(const QQuickItem *overlay)
{
    QList<QRectF> out;
    if (!overlay || !overlay->window())
        return out;
    collectControls(overlay->window()->contentItem(), overlay, out);
    return out;
}

QPointF CoachMarkHelper::textPlace(const QRectF &hole, const QSizeF &text, const QSizeF &area, bool above,
                                   const QVariantList &controls, bool rightToLeft)
{
    const qreal top = kEdge;
    const qreal bottom = area.height() - kSkipRoom;
    const qreal h = text.height();
    const qreal start = rightToLeft ? area.width() - kEdge - text.width() : kEdge;
    const qreal end = rightToLeft ? kEdge : area.width() - kEdge - text.width();
    QList<QRectF> obstacles;
    for (const QVariant &c : controls)
        obstacles.append(c.toRectF());
    // What a place covers: the cut-out counts far more than a control under the shade.
    const auto covered = [&](const QRectF &r) {
        qreal sum = hole.isEmpty() ? 0 : 100 * overlapArea(r, hole.adjusted(-kTextGap / 2, -kTextGap / 2, kTextGap / 2, kTextGap / 2));
        for (const QRectF &o : obstacles)
            sum += overlapArea(r, o);
        return sum;
    };
    const qreal aboveY = hole.top() - kTextGap - h;
    const qreal belowY = hole.bottom() + kTextGap;
    const bool aboveFirst = above ? aboveY >= top : belowY + h > bottom && aboveY >= top;
    // The places in the order they are preferred: beside the cut-out on the first side, further
    // from it step by step, the same on the other side; each at the reading start, then its end.
    QList<QPointF> places;
    const qreal step = 4;
    const auto side = [&](bool upwards) {
        if (upwards) {
            for (qreal y = std::min(aboveY, bottom - h); y >= top; y -= step)
                places << QPointF(start, y) << QPointF(end, y);
        } else {
            for (qreal y = std::max(belowY, top); y + h <= bottom; y += step)
                places << QPointF(start, y) << QPointF(end, y);
        }
    };
    side(aboveFirst);
    side(!aboveFirst);
    // Fits on neither side: anywhere in the area.
    for (qreal y = top; y + h <= bottom; y += step)
        places << QPointF(start, y) << QPointF(end, y);
    std::optional<QPointF> best;
    qreal bestCovered = 0;
    for (const QPointF &p : places) {
        const qreal c = covered(QRectF(p, text));
        if (c <= 0)
            return p;
        if (!best || c < bestCovered) {
            best = p;
            bestCovered = c;
        }
    }
    if (best)
        return *best;
    // Taller than the area: from its top.
    return QPointF(start, top);
}

CoachMarkTour *CoachMarkHelper::show(QQuickItem *context, const QJSValue &onFinish, const QJSValue &onSkip,
                                     const QString &skipLabel, const QVariantList &targets)
{
    QQmlEngine *engine = context ? qmlEngine(context) : nullptr;
    // The tour lives until it ends (with its window at the latest), whether or not the caller keeps it.
    auto *tour = new CoachMarkTour(onFinish, onSkip, context && context->window() ? context->window() : nullptr);
    QJSEngine::setObjectOwnership(tour, QJSEngine::CppOwnership);
    QObject::connect(tour, &CoachMarkTour::ended, tour, &QObject::deleteLater);
    QVariantList shown;
    for (const QVariant &t : targets) {
        const QVariantMap map = t.toMap();
        if (hasContext(qvariant_cast<QQuickItem *>(map.value(QStringLiteral("target")))))
            shown.append(map);
    }
    if (!engine || !context->window() || shown.isEmpty()) {
        tour->finish();
        return tour;
    }
    // One tour at a time over a window: a new one replaces the one that runs.
    if (CoachMarkTour *running = CoachMarkTour::runningIn(context->window())) {
        tour->setReturnFocus(running->returnFocus());
        running->abandon();
    }
    QQmlComponent component(engine, kOverlay);
    QObject *object = component.createWithInitialProperties(
        {{QStringLiteral("tour"), QVariant::fromValue(tour)},
         {QStringLiteral("targets"), shown},
         {QStringLiteral("skipLabel"), skipLabel}},
        qmlContext(context));
    auto *overlay = qobject_cast<QQuickItem *>(object);
    if (!overlay) {
        qCWarning(lcCoachMark).noquote() << "overlay could not be made:" << component.errorString();
        delete object;
        tour->finish();
        return tour;
    }
    overlay->setParentItem(context->window()->contentItem());
    overlay->setParent(tour);
    tour->attach(context, overlay);
    return tour;
}
