/*
 * Reads a picture synchronously into a QImage and draws it through one scene graph image node. A
 * change of source or size runs load(), which replaces the image and implicit size and marks the
 * texture dirty; updatePaintNode() later uploads it. Geometry and fit changes only schedule a
 * repaint and reuse the existing texture.
 */
#include "shared/presentation/widgets/raster_image.h"

#include "core/utils/yeni_deger.h"

#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGImageNode>

RasterImage::RasterImage(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RasterImage::setSource(const QUrl &source)
{
    if (!yeniDeger(m_source, source))
        return;
    // Until the component is complete, source and sourceSize may arrive in either order;
    // componentComplete() then reads once with both.
    if (isComponentComplete())
        load();
    Q_EMIT sourceChanged();
}

void RasterImage::setSourceSize(const QSize &size)
{
    if (!yeniDeger(m_sourceSize, size))
        return;
    if (isComponentComplete())
        load();
    Q_EMIT sourceChanged();
}

void RasterImage::setPreserveAspectFit(bool fit)
{
    if (!yeniDeger(m_preserveAspectFit, fit))
        return;
    update();
    Q_EMIT preserveAspectFitChanged();
}

void RasterImage::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}

QImage RasterImage::read(const QUrl &source, const QSize &sourceSize, QQmlEngine *engine)
{
    if (source.isEmpty())
        return {};
    if (source.scheme() == QLatin1String("image")) {
        // The provider's id is the rest of the address after "image://<provider>/", as Image reads it.
        auto *provider = engine ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(source.host())) : nullptr;
        // Only providers that deliver a QImage directly are served; pixmap, texture and
        // asynchronous ones give a null image.
        if (!provider || provider->imageType() != QQmlImageProviderBase::Image)
            return {};
        const QString id = source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
        QSize size;
        return provider->requestImage(id, &size, sourceSize);
    }
    const QString path = QQmlFile::urlToLocalFileOrQrc(source);
    if (path.isEmpty())
        return {};
    // The format named by the suffix, and nothing guessed: the reader then takes Qt Gui's own
    // handler for PNG (or the one plugin of another format) instead of loading every plugin to
    // ask whether it would rather read the file.
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (sourceSize.isValid() && !sourceSize.isEmpty()) {
        const QSize own = reader.size();
        // Scales to exactly sourceSize, whatever the file's proportions. A format that cannot tell
        // its size beforehand is read unscaled.
        if (own.isValid() && own != sourceSize)
            reader.setScaledSize(sourceSize);
    }
    return reader.read();
}

void RasterImage::load()
{
    // ready() is derived from m_image, so the old answer must be taken before the image is
    // replaced.
    const bool wasReady = ready();
    m_image = read(m_source, m_sourceSize, qmlEngine(this));
    if (!m_source.isEmpty() && m_image.isNull())
        qWarning("RasterImage: cannot read %s", qPrintable(m_source.toString()));
    setImplicitSize(m_image.width(), m_image.height());
    m_textureDirty = true;
    update();
    if (wasReady != ready())
        Q_EMIT readyChanged();
}

QRectF RasterImage::drawnRect() const
{
    const QRectF box(0, 0, width(), height());
    if (!m_preserveAspectFit || m_image.isNull())
        return box;
    // A 200×100 image in a 100×100 box becomes 100×50 and stands at y 25.
    QSizeF size = QSizeF(m_image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void RasterImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *RasterImage::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0 || !window()) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(old);
    if (!node) {
        node = window()->createImageNode();
        // The node then deletes its texture when it is given another or is destroyed; otherwise a
        // reload would leak the old one.
        node->setOwnsTexture(true);
        // A new node has no texture yet, even when the image is unchanged, for example after the
        // item had shrunk to zero size.
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        node->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::TextureCanUseAtlas));
        m_textureDirty = false;
    }
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setRect(drawnRect());
    return node;
}
