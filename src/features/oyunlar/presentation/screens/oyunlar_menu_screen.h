#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The games menu's one action: open a game's set-up by its route, or say it is coming soon. */
class OyunlarMenuController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /** Whether the game's route is built. */
    Q_INVOKABLE bool rotaVar(const QString &rota) const;
    /** Pushes the game's route; a route that is not built yet answers with the coming-soon message. */
    Q_INVOKABLE void ac(const QString &rota) const;
};
