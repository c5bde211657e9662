#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/**
 * Keeps the text of the views' one shared tooltip (the popup behind every control's attached
 * `ToolTip`) on the text of the control it is shown for, also while it waits out its delay.
 * The toolkit hands the text over when a control asks to show its tip and passes later changes
 * on only once the tip is open, so a tip whose text depends on what a click changes ("Play" /
 * "Pause") would open after the click with the text from before it. The root view makes one
 * and gives it the shared tip.
 */
class ToolTipFollower : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The shared tooltip (`ToolTip.toolTip` of any item). */
    Q_PROPERTY(QObject *tip READ tip WRITE setTip NOTIFY tipChanged)

public:
    explicit ToolTipFollower(QObject *parent = nullptr);

    QObject *tip() const { return m_tip; }
    void setTip(QObject *tip);

Q_SIGNALS:
    void tipChanged();

private Q_SLOTS:
    /** Follows the attached tooltip of the control the tip now stands on. */
    void followOwner();
    /** Gives the tip the text its control's attached tooltip has now. */
    void takeText();

private:
    QPointer<QObject> m_tip;
    QPointer<QObject> m_attached;
    QMetaObject::Connection m_ownerConnection;
    QMetaObject::Connection m_textConnection;
};
