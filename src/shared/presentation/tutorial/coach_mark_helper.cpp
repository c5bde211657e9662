#include "shared/presentation/tutorial/coach_mark_helper.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
Q_LOGGING_CATEGORY(lcCoachMark, "quillavar.coachmark")
const QUrl kOverlay(QStringLiteral("qrc:/qt/qml/Quillavar/CoachMarkOverlay.qml"));
} // namespace

CoachMarkTour::CoachMarkTour(QJSValue onFinish, QJSValue onSkip, QObject *parent)
    : QObject(parent), m_onFinish(std::move(onFinish)), m_onSkip(std::move(onSkip))
{
}

void CoachMarkTour::end(QJSValue &callback)
{
    if (callback.isCallable()) {
        const QJSValue result = callback.call();
        if (result.isError())
            qCWarning(lcCoachMark).noquote() << "tour callback failed:" << result.toString();
    }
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

CoachMarkHelper::CoachMarkHelper(QObject *parent) : QObject(parent) {}

bool CoachMarkHelper::hasContext(QQuickItem *key)
{
    return key && key->window() && key->isVisible() && key->width() > 0 && key->height() > 0;
}

QVariantMap CoachMarkHelper::buildContent(const QString &align, const QString &body, const QString &title)
{
    return {{QStringLiteral("align"), align}, {QStringLiteral("body"), body}, {QStringLiteral("title"), title}};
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
    return tour;
}
