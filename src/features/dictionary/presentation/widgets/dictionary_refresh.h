#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppState;

/** The help screen's "Refresh Dictionary" row: downloads the content language's dictionary
 *  again, then confirms with a snack bar naming the language. */
class DictionaryRefreshController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DictionaryRefreshController(QObject *parent = nullptr);
    DictionaryRefreshController(AppState *app, QObject *parent);

    Q_INVOKABLE void yenile();
    /** The forced reload; completes after the snack bar. */
    QCoro::Task<void> _yenile();

private:
    QPointer<AppState> m_app;
};
