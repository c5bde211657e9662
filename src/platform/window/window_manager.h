#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include <QWindow>

/** Window operations of the application: bring to front, resize, centre on its screen. */
class WindowManager : public QObject
{
    Q_OBJECT
public:
    explicit WindowManager(QObject *parent = nullptr);

    /** The window the operations act on; none until the root window exists. */
    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);

    /** Shows the window, restores it when minimised, raises it and asks for focus. */
    Q_INVOKABLE void bringToFront();
    /** Sets the size of the window's content area. */
    Q_INVOKABLE void resize(int width, int height);
    /** Centres the window on the available area of its screen, its top-left corner kept on screen. */
    Q_INVOKABLE void center();

    static void bringToFront(QWindow *window);
    static void resize(QWindow *window, QSize size);
    static void center(QWindow *window);

private:
    QPointer<QWindow> m_window;
};
