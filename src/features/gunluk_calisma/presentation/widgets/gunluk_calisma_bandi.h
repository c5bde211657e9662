#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppState;
class GunlukCalismaProvider;

/**
 * The home band of the daily tour: hidden while the tour loads; "start" without a preset, "done" when
 * a preset is chosen and no step is open, otherwise the next module with today's totals. A tap opens
 * the preset sheet (no preset, or done) or runs the tour.
 */
class GunlukCalismaBandiDurumu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool gorunur READ gorunur NOTIFY changed)
    /** "baslat" (no preset), "devam" (a module is open) or "tamam" (nothing open). */
    Q_PROPERTY(QString yuz READ yuz NOTIFY changed)
    Q_PROPERTY(QString ikon READ ikon NOTIFY changed)
    Q_PROPERTY(QString metin READ metin NOTIFY changed)
    /** Set when the next module's exercise does not exist yet: the words that say so. */
    Q_PROPERTY(QString uyari READ uyari NOTIFY changed)
    Q_PROPERTY(bool cubukGorunur READ cubukGorunur NOTIFY changed)
    Q_PROPERTY(double ilerleme READ ilerleme NOTIFY changed)

public:
    explicit GunlukCalismaBandiDurumu(QObject *parent = nullptr);
    /** For tests: a band on \a app instead of the application's state. */
    GunlukCalismaBandiDurumu(AppState *app, QObject *parent);

    bool gorunur() const;
    QString yuz() const;
    QString ikon() const;
    QString metin() const;
    QString uyari() const;
    bool cubukGorunur() const;
    double ilerleme() const;

    /** The band was tapped. */
    Q_INVOKABLE void dokun();

Q_SIGNALS:
    void changed();

private:
    GunlukCalismaProvider *provider() const;
    bool tamam() const;

    QPointer<AppState> m_app;
};
