#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

/**
 * Scrolling a long page by the keyboard: the arrows by a line, Page Up/Down by a screen less
 * a line, Home and End to the ends. A page hands it the keys nobody inside took.
 */
class KeyScroll : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit KeyScroll(QObject *parent = nullptr);

    static constexpr qreal kLine = 48;

    /**
     * The content position (contentY) \a key leads to in a view \a viewHeight high over content
     * \a contentHeight high starting at \a originY, from \a contentY; NaN for a key that does
     * not scroll.
     */
    static qreal target(int key, qreal contentY, qreal viewHeight, qreal contentHeight, qreal originY);
    /** Scrolls the Flickable \a flickable for \a key; false (the key is not taken) for another key. */
    Q_INVOKABLE static bool scroll(QQuickItem *flickable, int key);
};
