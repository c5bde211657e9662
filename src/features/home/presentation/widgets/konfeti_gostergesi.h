#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <random>

/** One piece of the home screen's confetti. */
struct KonfetiParca
{
    double x = 0;        ///< horizontal start, 0..1 of the width
    double gecikme = 0;  ///< delay, 0..0.25 of the run
    double sure = 1;     ///< duration factor, 0.85..1.15
    QColor renk;
    bool daire = false;  ///< a disc, else a strip
    double boyut = 6;    ///< size in pixels, 6..12
    double salinim = 0;  ///< sway, -1..1
};

/** Where a piece is drawn at one moment; not drawn when `gorunur` is false. */
struct KonfetiKare
{
    bool gorunur = false;
    QPointF merkez;
    double aci = 0; ///< radians
    double opaklik = 1;
};

/** Draws the burst of confetti that falls over the window when the daily goal is reached. */
class KonfetiPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /** The run's progress, 0..1. */
    Q_PROPERTY(qreal t READ t WRITE setT NOTIFY tChanged)

public:
    static constexpr int kParcaSayisi = 28;

    explicit KonfetiPainter(QQuickItem *parent = nullptr);

    qreal t() const { return m_t; }
    void setT(qreal t);
    const QList<KonfetiParca> &parcalar() const { return m_parcalar; }

    /** The pieces of one burst, drawn from \a random. */
    static QList<KonfetiParca> parcalarUret(std::mt19937 &random);
    /** Where \a parca is at progress \a t on a screen of \a width × \a height. */
    static KonfetiKare kare(const KonfetiParca &parca, double t, double width, double height);
    /** The ease-in cubic curve (0.42, 0, 1, 1) at \a x. */
    static double easeIn(double x);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void tChanged();

private:
    qreal m_t = 0;
    QList<KonfetiParca> m_parcalar;
};
