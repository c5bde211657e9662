/*
 * Loads a picture, shrinks it and paints it as a centred circle. A new source starts a load that
 * clears the old picture, then fetches the bytes over the network or takes a local path, and
 * decodes on a worker thread. The result returns to the item's own thread, where it is stored and
 * a repaint is requested. Both asynchronous stages carry the load's number and drop their result
 * when a newer load has begun.
 */
#include "shared/presentation/widgets/yuvarlak_resim.h"

#include "core/utils/yeni_deger.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlEngine>
#include <QQmlFile>
#include <QtConcurrent/QtConcurrentRun>

YuvarlakResim::YuvarlakResim(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void YuvarlakResim::setSource(const QUrl &source)
{
    if (!yeniDeger(m_source, source))
        return;
    // A source set while the item is still being created waits for componentComplete, so it is not
    // loaded twice.
    if (isComponentComplete())
        load();
    Q_EMIT sourceChanged();
}

void YuvarlakResim::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

QImage YuvarlakResim::oku(const QString &path, const QByteArray &bytes)
{
    QBuffer buffer;
    QImageReader reader;
    // An empty network reply also lands here, with an empty path: the read fails and the result is
    // a null image.
    if (bytes.isEmpty()) {
        reader.setFileName(path);
    } else {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    }
    reader.setAutoTransform(true);
    // A picture is uploaded as it was picked, a photo of many megapixels: it is decoded at the
    // size it is drawn at, where the format can (JPEG), and made smaller afterwards otherwise.
    const QSize own = reader.size();
    // A 4000 × 3000 photo is asked for at 512 × 384. The size is the stored one, before any
    // rotation, which does not matter as only the longer side is compared.
    if (own.isValid() && std::max(own.width(), own.height()) > kEnUzunKenar)
        reader.setScaledSize(own.scaled(kEnUzunKenar, kEnUzunKenar, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (std::max(image.width(), image.height()) > kEnUzunKenar)
        image = image.scaled(kEnUzunKenar, kEnUzunKenar, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The premultiplied format is one QPainter draws efficiently; converting here keeps that work
    // on the worker thread.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void YuvarlakResim::load()
{
    // Raised before the abort below, because abort() emits finished at once: the old reply's
    // handler then sees an outdated number and returns.
    const quint64 generation = ++m_generation;
    if (m_reply) {
        m_reply->abort();
        m_reply->deleteLater();
    }
    // Clears the old picture first, so ready stays false during the load and also after a failed
    // one.
    setImage({});
    if (m_source.isEmpty())
        return;
    const QString scheme = m_source.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        QQmlEngine *engine = qmlEngine(this);
        QNetworkAccessManager *network = engine ? engine->networkAccessManager() : nullptr;
        if (!network)
            return;
        QNetworkReply *reply = network->get(QNetworkRequest(m_source));
        m_reply = reply;
        connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
            reply->deleteLater();
            if (generation != m_generation || reply->error() != QNetworkReply::NoError)
                return;
            decode({}, reply->readAll(), generation);
        });
        return;
    }
    const QString path = QQmlFile::urlToLocalFileOrQrc(m_source);
    if (!path.isEmpty())
        decode(path, {}, generation);
}

void YuvarlakResim::decode(QString path, QByteArray bytes, quint64 generation)
{
    auto *watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture, so that a decode which ends quickly is not missed.
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation == m_generation)
            setImage(watcher->result());
    });
    // The task holds copies of path and bytes and calls a static function, so it never touches the
    // item, which may be destroyed meanwhile.
    watcher->setFuture(QtConcurrent::run([path, bytes] { return oku(path, bytes); }));
}

void YuvarlakResim::setImage(const QImage &image)
{
    // ready() is derived from m_image, so its old value has to be read before the assignment.
    const bool wasReady = ready();
    m_image = image;
    update();
    if (wasReady != ready())
        Q_EMIT readyChanged();
}

void YuvarlakResim::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const qreal side = std::min(width(), height());
    if (side <= 0)
        return;
    const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
    // The picture covers the circle: the shorter side fills it, the middle of the longer one is kept.
    const qreal scale = side / std::min(m_image.width(), m_image.height());
    // For a 512 × 384 picture on a circle of 96 the scale is 0.25, giving 128 × 96: the left edge
    // lies 64 left of the centre and 16 is cut off on each side.
    QTransform transform;
    transform.translate(circle.center().x() - m_image.width() * scale / 2,
                        circle.center().y() - m_image.height() * scale / 2);
    // Scaling is set after the translation but acts on the picture's points first, so the offset
    // above stays in item units.
    transform.scale(scale, scale);
    QBrush brush(m_image);
    brush.setTransform(transform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // Filling an ellipse with the picture as brush, instead of clipping to it, lets antialiasing
    // smooth the edge.
    painter->drawEllipse(circle);
}
