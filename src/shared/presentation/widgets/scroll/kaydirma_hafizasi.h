#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

/**
 * Where a page's lists stood when another page covered it, put back when it comes on top again.
 * A covered page is hidden, and a hidden page lays out its content without its header: each list
 * in it is taller for a moment and pulls a position near its end back into that height.
 */
class KaydirmaHafizasi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit KaydirmaHafizasi(QObject *parent = nullptr);

    /** Notes where every shown Flickable in \a page stands (the page is about to be covered). */
    Q_INVOKABLE void kaydet(QQuickItem *page);
    /**
     * Puts back what kaydet() noted for \a page, each within its list's bounds now; with \a son
     * (the page is laid out in full) the note is then forgotten.
     */
    Q_INVOKABLE void geriKoy(QQuickItem *page, bool son = true);

private:
    struct Konum
    {
        QPointer<QQuickItem> liste;
        qreal x = 0;
        qreal y = 0;
    };
    QHash<QQuickItem *, QList<Konum>> m_sayfalar;
    QList<QPointer<QQuickItem>> m_anahtarlar;
};
