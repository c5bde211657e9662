#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * How far a bottom sheet can be dragged by its top edge, as shares of the window's height,
 * and where it comes to rest. One rule for every sheet that can be dragged:
 *
 * - it opens at `acilis`;
 * - it can be pulled up to `enCok` and down to `enAz` (0 for either: the opening height);
 * - released, a snapping sheet (`yapisir`) rests at the nearer of its opening and its top
 *   height, a free one where it was let go (within its bounds);
 * - pulled more than `kapatmaPayi` pixels below its lowest height, it closes.
 *
 * Heights are in pixels of a window of the given height; 0 stands for the opening height.
 */
class SheetSurukleme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal acilis READ acilis WRITE setAcilis NOTIFY changed)
    Q_PROPERTY(qreal enAz READ enAz WRITE setEnAz NOTIFY changed)
    Q_PROPERTY(qreal enCok READ enCok WRITE setEnCok NOTIFY changed)
    Q_PROPERTY(bool yapisir READ yapisir WRITE setYapisir NOTIFY changed)
    /** The sheet can be dragged at all: it opens at a share and has room above or below it. */
    Q_PROPERTY(bool etkin READ etkin NOTIFY changed)

public:
    /** How far below its lowest height a sheet must be pulled to close. */
    static constexpr qreal kapatmaPayi = 80;

    explicit SheetSurukleme(QObject *parent = nullptr);

    qreal acilis() const { return m_acilis; }
    void setAcilis(qreal pay);
    qreal enAz() const { return m_enAz; }
    void setEnAz(qreal pay);
    qreal enCok() const { return m_enCok; }
    void setEnCok(qreal pay);
    bool yapisir() const { return m_yapisir; }
    void setYapisir(bool yapisir);
    bool etkin() const;

    /** The height while dragging: \a baslangic (the height when the drag began) moved up by
     *  \a yukari pixels, held between half the lowest height and the top height. */
    Q_INVOKABLE qreal surukle(qreal baslangic, qreal yukari, qreal pencere) const;
    /** Where a sheet let go at \a yukseklik rests: {yukseklik (0: the opening height), kapat}. */
    Q_INVOKABLE QVariantMap birak(qreal yukseklik, qreal pencere) const;

Q_SIGNALS:
    void changed();

private:
    qreal alt(qreal pencere) const;
    qreal ust(qreal pencere) const;

    qreal m_acilis = 0;
    qreal m_enAz = 0;
    qreal m_enCok = 0;
    bool m_yapisir = true;
};
