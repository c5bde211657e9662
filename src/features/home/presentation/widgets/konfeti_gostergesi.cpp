/*
 * Draws a burst of confetti as a function of one progress value. The pieces are rolled once, in
 * the constructor; after that setT stores the progress and asks for a repaint, and paint has kare
 * work out where each piece stands. Since kare depends on its arguments alone, the same t and size
 * give the same picture, forwards or backwards.
 */
#include "features/home/presentation/widgets/konfeti_gostergesi.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

KonfetiPainter::KonfetiPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    std::random_device seed;
    std::mt19937 random(seed());
    m_parcalar = parcalarUret(random);
    // Touches pass through to what lies below.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
}

void KonfetiPainter::setT(qreal t)
{
    if (qFuzzyCompare(t, m_t))
        return;
    m_t = t;
    Q_EMIT tChanged();
    update();
}

QList<KonfetiParca> KonfetiPainter::parcalarUret(std::mt19937 &random)
{
    static const QColor palet[] = {QColor(0x22, 0xD3, 0xEE), QColor(0x14, 0xB8, 0xA6), QColor(0x0E, 0xA5, 0xE9),
                                   QColor(0xFB, 0xBF, 0x24), QColor(0x34, 0xD3, 0x99)};
    // The draws below come from one stream in a set order, so adding or moving one changes the
    // pieces a given seed yields.
    std::uniform_real_distribution<double> birim(0.0, 1.0);
    QList<KonfetiParca> list;
    list.reserve(kParcaSayisi);
    for (int i = 0; i < kParcaSayisi; ++i) {
        KonfetiParca p;
        p.renk = palet[i % 5];
        p.x = birim(random);
        p.gecikme = birim(random) * 0.25;
        p.sure = 0.85 + birim(random) * 0.3;
        p.daire = birim(random) < 0.5;
        p.boyut = 6 + birim(random) * 6;
        p.salinim = -1 + birim(random) * 2;
        list.append(p);
    }
    return list;
}

double KonfetiPainter::easeIn(double x)
{
    // Cubic Bézier from (0,0) to (1,1) with control points (0.42, 0) and (1, 1): solve
    // x(s) = x for s by bisection, then give y(s).
    x = std::clamp(x, 0.0, 1.0);
    const auto bx = [](double s) { return 3 * (1 - s) * (1 - s) * s * 0.42 + 3 * (1 - s) * s * s + s * s * s; };
    const auto by = [](double s) { return 3 * (1 - s) * s * s + s * s * s; };
    double lo = 0, hi = 1;
    // bx rises over 0..1, so the root stays between lo and hi; 40 halvings narrow it to about
    // 1e-12.
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (bx(mid) < x ? lo : hi) = mid;
    }
    return by((lo + hi) / 2);
}

KonfetiKare KonfetiPainter::kare(const KonfetiParca &parca, double t, double width, double height)
{
    KonfetiKare k;
    // The piece's own progress: with gecikme 0.2 and sure 1.0, t = 0.7 gives 0.5.
    const double p = std::clamp((t - parca.gecikme) / parca.sure, 0.0, 1.0);
    if (p <= 0)
        return k;
    const double e = easeIn(p);
    const double a = p * 2 * std::numbers::pi;
    k.gorunur = true;
    // One full sway of at most 18 px either side, falling from 20 px above the top edge: at height
    // 800 it ends at 420.
    k.merkez = QPointF(parca.x * width + std::sin(a) * 18 * parca.salinim, height * 0.55 * e - 20);
    k.aci = a * parca.salinim;
    // Fades over the last fifth: p = 0.9 gives 0.5.
    k.opaklik = p > 0.8 ? 1 - (p - 0.8) / 0.2 : 1;
    return k;
}

void KonfetiPainter::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const KonfetiParca &parca : m_parcalar) {
        const KonfetiKare k = kare(parca, m_t, width(), height());
        if (!k.gorunur)
            continue;
        QColor renk = parca.renk;
        renk.setAlphaF(std::clamp(k.opaklik, 0.0, 1.0));
        // Saved per piece, or each shift and turn would add to the next.
        painter->save();
        painter->translate(k.merkez);
        painter->rotate(k.aci * 180 / std::numbers::pi);
        painter->setBrush(renk);
        if (parca.daire)
            painter->drawEllipse(QPointF(0, 0), parca.boyut / 2, parca.boyut / 2);
        else
            painter->drawRect(QRectF(-parca.boyut / 2, -parca.boyut * 0.3, parca.boyut, parca.boyut * 0.6));
        painter->restore();
    }
}
