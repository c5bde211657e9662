/*
 * Turns an image id into a square picture, keeping no state between calls: requestImage settles
 * the side and paint draws the gradient.
 */
#include "app/glow_image_provider.h"

#include <QPainter>
#include <QRadialGradient>

namespace quillavar {

namespace {
constexpr int kDefaultSide = 256;
constexpr int kLargestSide = 1024;
} // namespace

GlowImageProvider::GlowImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage GlowImageProvider::paint(const QString &colour, int side)
{
    const QColor centre = QColor::fromString(QLatin1Char('#') + colour);
    if (!centre.isValid() || side <= 0)
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The radius equals the side, so the corner opposite the centre, about 1.41 sides away, stays
    // fully transparent.
    QRadialGradient gradient(QPointF(0, 0), side);
    gradient.setColorAt(0, centre);
    gradient.setColorAt(1, Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
    return image;
}

QImage GlowImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The longer dimension wins: 300x200 gives 300, 4000x10 is capped at 1024, and an unset size
    // gives 256.
    int side = std::max(requestedSize.width(), requestedSize.height());
    side = side > 0 ? std::min(side, kLargestSide) : kDefaultSide;
    QImage image = paint(id, side);
    if (size)
        *size = image.size();
    return image;
}

} // namespace quillavar
