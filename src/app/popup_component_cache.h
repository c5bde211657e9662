#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

/**
 * The popups' files, each compiled into a component once and kept for the run: a popup is made
 * from its file's component (a drill's result sheet after every answer) instead of being loaded
 * anew each time.
 */
class PopupComponentCache : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PopupComponentCache(QObject *parent = nullptr);

    /** The ready component of \a url, made on the first call; null (and a warning) when the file
     *  cannot be made into one, which is not kept, so that a later call tries again. */
    Q_INVOKABLE QQmlComponent *component(const QUrl &url);

private:
    QHash<QUrl, QQmlComponent *> m_components;
};
