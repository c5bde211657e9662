/*
 * Compiles a popup's QML file on first request and hands out the same component afterwards; the
 * cache owns the components as their parent.
 */
#include "app/popup_component_cache.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcPopups, "quillavar.popups")

PopupComponentCache::PopupComponentCache(QObject *parent)
    : QObject(parent)
{
}

QQmlComponent *PopupComponentCache::component(const QUrl &url)
{
    if (QQmlComponent *kept = m_components.value(url))
        return kept;
    // The engine is known only for an object that QML created or that was given a QML context;
    // otherwise nothing can be compiled.
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qCWarning(lcPopups) << "no QML engine to make" << url << "with";
        return nullptr;
    }
    // Packaged files load at once; a component that is not ready now never will be.
    auto *made = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, this);
    if (!made->isReady()) {
        qCWarning(lcPopups).noquote() << made->errorString();
        delete made;
        return nullptr;
    }
    m_components.insert(url, made);
    return made;
}
