#pragma once

#include <QQuickImageProvider>

namespace quillavar {

/**
 * Soft corner glows as plain images ("image://glow/<aarrggbb>"): a quarter of a radial
 * gradient from the given colour at the top-left corner to transparent at the far edge.
 * Painted once on the CPU, they are drawn like any other image, so a decorative background
 * needs neither an offscreen layer nor a gradient shader of its own.
 */
class GlowImageProvider : public QQuickImageProvider
{
public:
    GlowImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    /** The glow of @p colour, @p side pixels square; a null image for an unreadable colour. */
    static QImage paint(const QString &colour, int side);
};

} // namespace quillavar
