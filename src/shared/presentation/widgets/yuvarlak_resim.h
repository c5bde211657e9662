#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkReply;

/**
 * A picture cut to the circle that fits the item (a profile picture): it fills the circle, keeps
 * its proportions and loses what lies outside, with a smooth edge; nothing is drawn outside the
 * circle, whatever lies behind the item. Read from a file or the resources on a worker thread, or
 * over the engine's network access.
 */
class YuvarlakResim : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /** A file, "qrc:/…" or an http(s) address; empty draws nothing. */
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    /** The picture was read and is drawn (else the item is empty: the view shows what stands in for it). */
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit YuvarlakResim(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool ready() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

    /** The longest side a picture is kept at: enough for an avatar on a dense screen. */
    static constexpr int kEnUzunKenar = 512;
    /** Decodes \a bytes (or the file \a path when \a bytes is empty), made smaller to kEnUzunKenar. */
    static QImage oku(const QString &path, const QByteArray &bytes = {});

Q_SIGNALS:
    void sourceChanged();
    void readyChanged();

protected:
    void componentComplete() override;

private:
    void load();
    void decode(QString path, QByteArray bytes, quint64 generation);
    void setImage(const QImage &image);

    QUrl m_source;
    QImage m_image;
    /** Counts the loads: a picture that arrives for an earlier source is dropped. */
    quint64 m_generation = 0;
    QPointer<QNetworkReply> m_reply;
};
