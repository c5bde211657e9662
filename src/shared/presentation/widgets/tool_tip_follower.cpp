#include "shared/presentation/widgets/tool_tip_follower.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace {

/** The toolkit's tooltip class in \a tip's class chain (the shared tip is a QML type made on it). */
const QMetaObject *toolTipClass(const QObject *tip)
{
    for (const QMetaObject *meta = tip->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), "QQuickToolTip") == 0)
            return meta;
    }
    return nullptr;
}

} // namespace

ToolTipFollower::ToolTipFollower(QObject *parent)
    : QObject(parent)
{
}

void ToolTipFollower::setTip(QObject *tip)
{
    if (m_tip == tip)
        return;
    disconnect(m_ownerConnection);
    m_tip = tip;
    // The popup's visual parent is the control whose tip it shows at the moment.
    if (m_tip && toolTipClass(m_tip))
        m_ownerConnection = connect(m_tip, SIGNAL(parentChanged()), this, SLOT(followOwner()));
    followOwner();
    Q_EMIT tipChanged();
}

void ToolTipFollower::followOwner()
{
    disconnect(m_textConnection);
    m_attached = nullptr;
    const QMetaObject *tipClass = m_tip ? toolTipClass(m_tip) : nullptr;
    auto *owner = m_tip ? m_tip->property("parent").value<QQuickItem *>() : nullptr;
    if (!tipClass || !owner)
        return;
    const QQmlAttachedPropertiesFunc attachedOf = qmlAttachedPropertiesFunction(m_tip, tipClass);
    m_attached = qmlAttachedPropertiesObject(owner, attachedOf, false);
    if (!m_attached)
        return;
    m_textConnection = connect(m_attached, SIGNAL(textChanged()), this, SLOT(takeText()));
}

void ToolTipFollower::takeText()
{
    if (!m_tip || !m_attached || m_tip->property("parent").value<QQuickItem *>() != m_attached->parent())
        return;
    const QVariant text = m_attached->property("text");
    if (m_tip->property("text") != text)
        m_tip->setProperty("text", text);
}
