#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;

/**
 * The state of a category page: its header and its list of module cards, with the
 * administrator section when the page was opened by an administrator. The administrator
 * flag and the routes practised today are fixed when the page opens.
 */
class KategoriSayfasiController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The argument the page was opened with: kategori (id), admin, bugunRotalar, ucusKaynagi. */
    Q_PROPERTY(QVariant arguments READ arguments WRITE setArguments NOTIFY changed)
    Q_PROPERTY(QString kategoriId READ kategoriId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QColor light1 READ light1 NOTIFY changed)
    Q_PROPERTY(QColor light2 READ light2 NOTIFY changed)
    Q_PROPERTY(QColor dark1 READ dark1 NOTIFY changed)
    Q_PROPERTY(QColor dark2 READ dark2 NOTIFY changed)
    /** The writing on the header's light and dark gradient. */
    Q_PROPERTY(QColor lightText READ lightText NOTIFY changed)
    Q_PROPERTY(QColor darkText READ darkText NOTIFY changed)
    /**
     * The list, in order: the module cards, then (administrators only) the heading and the
     * administrator cards. An entry has `tur` ("modul" or "baslik"), `index` (its position) and,
     * for a card, icon, title, subtitle, route, comingSoon, `kullanilamaz` (coming soon, or a
     * route the application does not have yet) and bugun (practised today).
     */
    Q_PROPERTY(QVariantList girdiler READ girdiler NOTIFY changed)
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    /** Where the tapped card stood in the window, which flies into the header; empty: none. */
    Q_PROPERTY(QRectF ucusKaynagi READ ucusKaynagi NOTIFY changed)

public:
    explicit KategoriSayfasiController(QObject *parent = nullptr);
    KategoriSayfasiController(AppState *app, QObject *parent);

    QVariant arguments() const { return m_arguments; }
    void setArguments(const QVariant &arguments);
    QString kategoriId() const { return m_id; }
    QString title() const;
    QString subtitle() const;
    QString icon() const;
    QColor light1() const;
    QColor light2() const;
    QColor dark1() const;
    QColor dark2() const;
    QColor lightText() const;
    QColor darkText() const;
    QVariantList girdiler() const;
    bool misafir() const;
    QRectF ucusKaynagi() const { return m_ucusKaynagi; }

    /** Opens the module card's route; a module of the page that is not built yet shows the
     *  coming-soon message instead. */
    Q_INVOKABLE void modulAc(const QString &route);
    /** Closes the page. */
    Q_INVOKABLE void geri();

    /** The entrance interval of the list position \a index: start and end within the 700 ms run. */
    Q_INVOKABLE static QVariantList modulAnim(int index);

Q_SIGNALS:
    void changed();

private:
    bool kullanilamaz(const QString &route, bool comingSoon) const;

    QPointer<AppState> m_app;
    QVariant m_arguments;
    QString m_id;
    bool m_admin = false;
    QRectF m_ucusKaynagi;
    QStringList m_bugunRotalar;
};
