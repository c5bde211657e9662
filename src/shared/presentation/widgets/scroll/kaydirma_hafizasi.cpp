/*
 * Remembers the scroll positions of the lists in a page and restores them later. kaydet() walks
 * the visible items under the page and stores contentX and contentY of the Flickables found;
 * geriKoy() writes them back, limited to the range the list allows by then. Notes are keyed by raw
 * page pointer, with a parallel list of QPointers that shows which pages still exist.
 */
#include "shared/presentation/widgets/scroll/kaydirma_hafizasi.h"

#include <algorithm>

namespace {

void listeleriTopla(QQuickItem *item, QList<QQuickItem *> &out)
{
    // A hidden item cuts off its whole subtree, so kaydet() has to run while the page is still
    // visible.
    if (!item || !item->isVisible())
        return;
    if (item->inherits("QQuickFlickable"))
        out << item;
    for (QQuickItem *child : item->childItems())
        listeleriTopla(child, out);
}

/** \a wanted within the positions the Flickable \a f can stand at along one axis. */
qreal sinirla(QQuickItem *f, qreal wanted, const char *origin, const char *content, const char *size,
              const char *before, const char *after)
{
    const qreal start = f->property(origin).toReal() - f->property(before).toReal();
    const qreal end = f->property(origin).toReal() + f->property(content).toReal() + f->property(after).toReal()
        - f->property(size).toReal();
    // Content 1000 high in a view of 400 with margins of 20 ranges from -20 to 620. Short content
    // would put end before start, which std::clamp does not allow, so it stays at start.
    return std::clamp(wanted, start, std::max(start, end));
}

} // namespace

KaydirmaHafizasi::KaydirmaHafizasi(QObject *parent) : QObject(parent) {}

void KaydirmaHafizasi::kaydet(QQuickItem *page)
{
    if (!page)
        return;
    // Pages gone since they were noted are forgotten.
    for (auto it = m_anahtarlar.begin(); it != m_anahtarlar.end();) {
        if (!*it) {
            it = m_anahtarlar.erase(it);
            continue;
        }
        ++it;
    }
    for (auto it = m_sayfalar.begin(); it != m_sayfalar.end();) {
        const bool yasiyor = std::any_of(m_anahtarlar.cbegin(), m_anahtarlar.cend(),
                                         [&](const QPointer<QQuickItem> &p) { return p == it.key(); });
        // Dropping the entry matters because a new page may be allocated at the address of a
        // destroyed one.
        it = yasiyor ? std::next(it) : m_sayfalar.erase(it);
    }
    QList<QQuickItem *> listeler;
    listeleriTopla(page, listeler);
    QList<Konum> konumlar;
    for (QQuickItem *liste : listeler)
        konumlar.append({liste, liste->property("contentX").toReal(), liste->property("contentY").toReal()});
    if (!m_sayfalar.contains(page))
        m_anahtarlar.append(page);
    m_sayfalar.insert(page, konumlar);
}

void KaydirmaHafizasi::geriKoy(QQuickItem *page, bool son)
{
    if (!page || !m_sayfalar.contains(page))
        return;
    // A copy, since the entry may be removed before the loop uses it.
    const QList<Konum> konumlar = m_sayfalar.value(page);
    if (son) {
        m_sayfalar.remove(page);
        m_anahtarlar.removeAll(page);
    }
    for (const Konum &k : konumlar) {
        QQuickItem *f = k.liste;
        if (!f)
            continue;
        const qreal y = sinirla(f, k.y, "originY", "contentHeight", "height", "topMargin", "bottomMargin");
        const qreal x = sinirla(f, k.x, "originX", "contentWidth", "width", "leftMargin", "rightMargin");
        if (f->property("contentY").toReal() != y)
            f->setProperty("contentY", y);
        if (f->property("contentX").toReal() != x)
            f->setProperty("contentX", x);
    }
}
