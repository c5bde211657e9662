#pragma once

#include <QImage>
#include <QQuickItem>
#include <QSize>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

/**
 * A small still image read on the window's thread when its source is set, without Qt Quick's
 * image reader: a PNG (or another format Qt Gui reads itself) from the resources or a file, or
 * the picture of one of the engine's image providers ("image://glow/…"). The first screen draws
 * its few small images with it: the first `Image` of a run starts the reader's thread, which loads
 * every image-format plugin there is (JPEG, GIF, ICO, SVG and the libraries behind them), about
 * 2 MiB of memory that the welcome screen does not need. Anything large, remote or vector takes
 * `Image`.
 */
class RasterImage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /** "qrc:/…", a file, or "image://<provider>/<id>"; empty draws nothing. */
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    /** The size the picture is read at (a provider's requested size, a file scaled to it);
     *  invalid: the file's own size. */
    Q_PROPERTY(QSize sourceSize READ sourceSize WRITE setSourceSize NOTIFY sourceChanged)
    /** The picture keeps its proportions inside the item (else it fills the item). */
    Q_PROPERTY(bool preserveAspectFit READ preserveAspectFit WRITE setPreserveAspectFit NOTIFY preserveAspectFitChanged)
    /** The picture was read. */
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit RasterImage(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    QSize sourceSize() const { return m_sourceSize; }
    void setSourceSize(const QSize &size);
    bool preserveAspectFit() const { return m_preserveAspectFit; }
    void setPreserveAspectFit(bool fit);
    bool ready() const { return !m_image.isNull(); }

    /**
     * Reads \a source at \a sourceSize as the item does: through \a engine's image provider for
     * "image://", else from the resources or a file with the reader of its suffix's format.
     * A null image when nothing can be read.
     */
    static QImage read(const QUrl &source, const QSize &sourceSize, QQmlEngine *engine);

Q_SIGNALS:
    void sourceChanged();
    void preserveAspectFitChanged();
    void readyChanged();

protected:
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void load();
    QRectF drawnRect() const;

    QUrl m_source;
    QSize m_sourceSize;
    QImage m_image;
    bool m_preserveAspectFit = false;
    bool m_textureDirty = false;
};
