#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/**
 * The path of an element that flies into its place on a page that opens (a home category card
 * into its page's header): from where it left (in window coordinates) to where its landing place
 * stands once the page is in place, by the flight's progress 0..1, with its corner radius going
 * from the one it left with to the one it lands with. The view animates the progress and draws
 * the flying element at the current rectangle; the landing place waits while the flight runs.
 */
class GecisUcusuYolu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** Where the element left, in window coordinates; empty: no flight. */
    Q_PROPERTY(QRectF kaynak READ kaynak WRITE setKaynak NOTIFY changed)
    /** The landing place, an item of the opening page. */
    Q_PROPERTY(QQuickItem *hedef READ hedef WRITE setHedef NOTIFY changed)
    /** The opening page (a child of the route stack), whose place is the stack's origin. */
    Q_PROPERTY(QQuickItem *sayfa READ sayfa WRITE setSayfa NOTIFY changed)
    Q_PROPERTY(qreal kaynakYaricap READ kaynakYaricap WRITE setKaynakYaricap NOTIFY changed)
    Q_PROPERTY(qreal hedefYaricap READ hedefYaricap WRITE setHedefYaricap NOTIFY changed)
    Q_PROPERTY(qreal ilerleme READ ilerleme WRITE setIlerleme NOTIFY ilerlemeChanged)
    Q_PROPERTY(bool ucuyor READ ucuyor NOTIFY ilerlemeChanged)
    /** The flying element's rectangle now, in window coordinates. */
    Q_PROPERTY(QRectF anlik READ anlik NOTIFY ilerlemeChanged)
    Q_PROPERTY(qreal yaricap READ yaricap NOTIFY ilerlemeChanged)

public:
    explicit GecisUcusuYolu(QObject *parent = nullptr);

    QRectF kaynak() const { return m_kaynak; }
    void setKaynak(const QRectF &kaynak);
    QQuickItem *hedef() const;
    void setHedef(QQuickItem *hedef);
    QQuickItem *sayfa() const;
    void setSayfa(QQuickItem *sayfa);
    qreal kaynakYaricap() const { return m_kaynakYaricap; }
    void setKaynakYaricap(qreal r);
    qreal hedefYaricap() const { return m_hedefYaricap; }
    void setHedefYaricap(qreal r);
    qreal ilerleme() const { return m_ilerleme; }
    void setIlerleme(qreal ilerleme);
    bool ucuyor() const { return m_ucuyor; }
    QRectF anlik() const;
    qreal yaricap() const;

    /** Where the landing place stands once its page is in place, in window coordinates. */
    QRectF hedefSahnede() const;
    /** The rectangle at \a t (0..1, clamped) of the way from \a a to \a b. */
    static QRectF ara(const QRectF &a, const QRectF &b, qreal t);

    /** Starts a flight at progress 0: true when there is a place to leave from and one to land on. */
    Q_INVOKABLE bool basla();
    /** The flight has landed (or is called off): the landing place shows again. */
    Q_INVOKABLE void bitir();

Q_SIGNALS:
    void changed();
    void ilerlemeChanged();

private:
    QRectF m_kaynak;
    QPointer<QQuickItem> m_hedef;
    QPointer<QQuickItem> m_sayfa;
    qreal m_kaynakYaricap = 0;
    qreal m_hedefYaricap = 0;
    qreal m_ilerleme = 0;
    bool m_ucuyor = false;
};
