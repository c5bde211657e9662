#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class EntitlementProvider;
class Navigator;

/**
 * The guard of the administrator-only screens over the role state: what the screen shows while
 * the role loads, to others and to administrators, and the one check after the first frame that
 * leaves the route. Two rules:
 *  - the user administration (default): while loading the title and a spinner, to anyone but an
 *    administrator an empty page; after the first frame the route is left when the role has loaded
 *    and is not administrator;
 *  - the gallery (`galeriKurali`): while loading the title and a spinner, else the content whatever
 *    the role; after the first frame the route is left whenever the role is not administrator.
 */
class YoneticiKorumasi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** "rol" (the role loads), "bos" (not an administrator: the empty page) or "icerik". */
    Q_PROPERTY(QString durum READ durum NOTIFY changed)
    Q_PROPERTY(bool galeriKurali READ galeriKurali WRITE setGaleriKurali NOTIFY changed)

public:
    explicit YoneticiKorumasi(QObject *parent = nullptr);
    YoneticiKorumasi(EntitlementProvider *rol, Navigator *navigator, QObject *parent = nullptr);

    QString durum() const;
    bool galeriKurali() const { return m_galeri; }
    void setGaleriKurali(bool galeri);

    /** After the screen's first frame (once): leaves the route when the rule says so and a route is below. */
    Q_INVOKABLE void ilkKare();

Q_SIGNALS:
    void changed();

private:
    QPointer<EntitlementProvider> m_rol;
    QPointer<Navigator> m_navigator;
    bool m_galeri = false;
    bool m_ilkKareGecti = false;
};
