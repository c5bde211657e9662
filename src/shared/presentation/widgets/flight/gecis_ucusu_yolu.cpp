/*
 * Computes where a flying element is between a source rectangle and a landing item, from a
 * progress that the view drives. A flight begins with basla, moves through setIlerleme and ends
 * only with bitir: reaching progress 1 does not clear the flying state. The current rectangle is
 * worked out at each read, so it uses the landing item's latest layout.
 */
#include "shared/presentation/widgets/flight/gecis_ucusu_yolu.h"

#include "core/utils/yeni_deger.h"

#include <QQuickItem>
#include <algorithm>

GecisUcusuYolu::GecisUcusuYolu(QObject *parent)
    : QObject(parent)
{
}

void GecisUcusuYolu::setKaynak(const QRectF &kaynak)
{
    if (!yeniDeger(m_kaynak, kaynak))
        return;
    // Both signals are needed: `anlik` depends on the source too but notifies through
    // ilerlemeChanged. The same holds for the landing item and the page.
    Q_EMIT changed();
    Q_EMIT ilerlemeChanged();
}

QQuickItem *GecisUcusuYolu::hedef() const
{
    return m_hedef;
}

void GecisUcusuYolu::setHedef(QQuickItem *hedef)
{
    if (!yeniDeger(m_hedef, hedef))
        return;
    Q_EMIT changed();
    Q_EMIT ilerlemeChanged();
}

QQuickItem *GecisUcusuYolu::sayfa() const
{
    return m_sayfa;
}

void GecisUcusuYolu::setSayfa(QQuickItem *sayfa)
{
    if (!yeniDeger(m_sayfa, sayfa))
        return;
    Q_EMIT changed();
    Q_EMIT ilerlemeChanged();
}

void GecisUcusuYolu::setKaynakYaricap(qreal r)
{
    if (qFuzzyCompare(m_kaynakYaricap, r))
        return;
    m_kaynakYaricap = r;
    Q_EMIT changed();
}

void GecisUcusuYolu::setHedefYaricap(qreal r)
{
    if (qFuzzyCompare(m_hedefYaricap, r))
        return;
    m_hedefYaricap = r;
    Q_EMIT changed();
}

void GecisUcusuYolu::setIlerleme(qreal ilerleme)
{
    // Clamped before the comparison, so values past the end, such as 1.2 after 1, emit nothing
    // more.
    ilerleme = std::clamp(ilerleme, 0.0, 1.0);
    if (qFuzzyCompare(m_ilerleme, ilerleme))
        return;
    m_ilerleme = ilerleme;
    Q_EMIT ilerlemeChanged();
}

QRectF GecisUcusuYolu::ara(const QRectF &a, const QRectF &b, qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    // From x 100 to x 20 at t 0.25 this gives 100 - 80 * 0.25 = 80.
    const auto karisim = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return {karisim(a.x(), b.x()), karisim(a.y(), b.y()), karisim(a.width(), b.width()),
            karisim(a.height(), b.height())};
}

QRectF GecisUcusuYolu::hedefSahnede() const
{
    if (!m_hedef)
        return {};
    const QRectF kendi(0, 0, m_hedef->width(), m_hedef->height());
    if (!m_sayfa || !m_sayfa->parentItem())
        return m_hedef->mapRectToScene(kendi);
    // The page slides in while the element flies: the landing place is where it stands once the
    // page is at its place, the origin of the stack that holds it.
    const QRectF sayfada = m_hedef->mapRectToItem(m_sayfa, kendi);
    // Mapping only as far as the page leaves the page's own offset out. A target at (16, 40) in
    // the page, with the stack at (0, 56), lands at (16, 96) even while the page is still 300 to
    // the right.
    return sayfada.translated(m_sayfa->parentItem()->mapToScene(QPointF(0, 0)));
}

QRectF GecisUcusuYolu::anlik() const
{
    return ara(m_kaynak, hedefSahnede(), m_ilerleme);
}

qreal GecisUcusuYolu::yaricap() const
{
    return m_kaynakYaricap + (m_hedefYaricap - m_kaynakYaricap) * m_ilerleme;
}

bool GecisUcusuYolu::basla()
{
    if (m_kaynak.isEmpty() || !m_hedef)
        return false;
    // Set directly and not through setIlerleme, which would stay silent if the progress were
    // already 0, although `ucuyor` has changed and shares the signal.
    m_ilerleme = 0;
    m_ucuyor = true;
    Q_EMIT ilerlemeChanged();
    return true;
}

void GecisUcusuYolu::bitir()
{
    // Ending twice, or without a flight, changes and emits nothing.
    if (!m_ucuyor)
        return;
    m_ucuyor = false;
    m_ilerleme = 1;
    Q_EMIT ilerlemeChanged();
}
