#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/**
 * Its children in rows that wrap at its width, each row centred (a Flow whose lines are centred),
 * `spacing` apart within a row and between rows. Children that are not visible take no place.
 */
class OrtaliAkis : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    /** The first child stands at the right of its row (bind it to LayoutMirroring.enabled). */
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)

public:
    explicit OrtaliAkis(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool value);

Q_SIGNALS:
    void spacingChanged();
    void rightToLeftChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void izle(QQuickItem *child);

    qreal m_spacing = 0;
    bool m_rightToLeft = false;
};
