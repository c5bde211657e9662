/*
 * Applies window operations to the stored window or to one passed in. The instance methods forward
 * to the static ones, which do nothing for a null window.
 */
#include "platform/window/window_manager.h"

#include <QScreen>
#include <QWindow>

WindowManager::WindowManager(QObject *parent)
    : QObject(parent)
{
}

void WindowManager::setWindow(QWindow *window)
{
    m_window = window;
}

void WindowManager::bringToFront()
{
    bringToFront(m_window);
}

void WindowManager::resize(int width, int height)
{
    resize(m_window, QSize(width, height));
}

void WindowManager::center()
{
    center(m_window);
}

void WindowManager::bringToFront(QWindow *window)
{
    if (!window)
        return;
    // Only the minimised flag is cleared, so a maximised window comes back maximised.
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    if (!window->isVisible())
        window->show();
    window->raise();
    window->requestActivate();
}

void WindowManager::resize(QWindow *window, QSize size)
{
    // A QSize is valid from 0 up, so a negative width or height is ignored.
    if (!window || !size.isValid())
        return;
    if (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window->setWindowStates(Qt::WindowNoState);
    window->resize(size);
}

void WindowManager::center(QWindow *window)
{
    if (!window || !window->screen())
        return;
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QMargins margins = window->frameMargins();
    // A 1000x700 frame in a 1920x1040 area at 0,0 goes to 460,170; one 1100 high would get y = -30
    // and is held at 0.
    QPoint topLeft(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
    // A window taller or wider than the screen keeps its title bar reachable.
    topLeft.setX(std::max(topLeft.x(), area.x()));
    topLeft.setY(std::max(topLeft.y(), area.y()));
    // setPosition() places the content area, not the frame, so the frame's left and top margins
    // are added.
    window->setPosition(topLeft + QPoint(margins.left(), margins.top()));
}
