/*
 * Lays out child items in centred, wrapping rows during Qt Quick's polish step. Setters, child
 * changes and width changes only call polish(), so several changes before a frame cost one layout.
 * updatePolish() breaks the visible children into rows, then positions them, and finally publishes
 * an implicit size.
 */
#include "shared/presentation/widgets/ortali_akis.h"

#include "core/utils/yeni_deger.h"

#include <QList>
#include <algorithm>
#include <limits>

OrtaliAkis::OrtaliAkis(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void OrtaliAkis::setSpacing(qreal spacing)
{
    if (!yeniDeger(m_spacing, spacing))
        return;
    polish();
    Q_EMIT spacingChanged();
}

void OrtaliAkis::setRightToLeft(bool value)
{
    if (!yeniDeger(m_rightToLeft, value))
        return;
    polish();
    Q_EMIT rightToLeftChanged();
}

void OrtaliAkis::izle(QQuickItem *child)
{
    // A child's size or visibility changes its row.
    connect(child, &QQuickItem::widthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void OrtaliAkis::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        izle(data.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Without this, a child moved to another parent would go on triggering layouts here.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void OrtaliAkis::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Row breaks depend on width alone; the height usually just follows the implicit height that
    // updatePolish() sets.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void OrtaliAkis::updatePolish()
{
    struct Satir
    {
        QList<QQuickItem *> ogeler;
        qreal genislik = 0;
        qreal yukseklik = 0;
    };
    QList<Satir> satirlar;
    qreal tekSatir = 0;
    // Until the item has a width there is no limit, so everything falls into one row.
    const qreal sinir = width() > 0 ? width() : std::numeric_limits<qreal>::max();
    for (QQuickItem *child : childItems()) {
        // A Repeater among the children makes its delegates here and takes no place itself.
        if (!child->isVisible() || child->inherits("QQuickRepeater"))
            continue;
        const qreal w = child->width();
        tekSatir += (tekSatir > 0 ? m_spacing : 0) + w;
        // With width 100, spacing 10 and children 40, 40 and 30 wide, the third would need 130 and
        // opens a second row. A child wider than the limit still gets a row.
        if (satirlar.isEmpty() || (!satirlar.last().ogeler.isEmpty() && satirlar.last().genislik + m_spacing + w > sinir))
            satirlar.append(Satir{});
        Satir &satir = satirlar.last();
        satir.genislik += (satir.ogeler.isEmpty() ? 0 : m_spacing) + w;
        satir.yukseklik = std::max(satir.yukseklik, child->height());
        satir.ogeler.append(child);
    }
    qreal y = 0;
    for (const Satir &satir : satirlar) {
        qreal x = (width() - satir.genislik) / 2;
        for (QQuickItem *child : satir.ogeler) {
            // In that example the first row is 90 wide and starts at 5; mirrored, its first child
            // stands at 100 - 5 - 40 = 55.
            const qreal sol = m_rightToLeft ? width() - x - child->width() : x;
            child->setPosition(QPointF(sol, y + (satir.yukseklik - child->height()) / 2));
            x += child->width() + m_spacing;
        }
        y += satir.yukseklik + m_spacing;
    }
    // The unwrapped width, 130 in the example, so it does not depend on the current width.
    setImplicitWidth(tekSatir);
    setImplicitHeight(satirlar.isEmpty() ? 0 : y - m_spacing);
}
