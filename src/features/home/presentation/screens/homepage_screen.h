#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;
class QWindow;

/**
 * The state of the home screen: the categories with their targets, the hero's figures,
 * the app-bar menu and its actions (logout to a guest, the administrator tools), and the
 * loads the rest of the application relies on, started once the screen shows.
 *
 * A route that the running application does not have yet is never pushed: its category
 * card or module card shows as unavailable.
 */
class HomepageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The held role is administrator (rebuilds on every role change). */
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
    /** The session user is a guest. */
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    /** The seven category cards: id, icon, title, subtitle, the four gradient colours and
     *  `kullanilamaz` (its direct route is not in the application yet). */
    Q_PROPERTY(QVariantList kategoriler READ kategoriler NOTIFY changed)
    /** The module routes practised today, as computed at the last rebuild. */
    Q_PROPERTY(QStringList bugunRotalar READ bugunRotalarListesi NOTIFY changed)

    /** The hero's display name, its avatar initial, picture and level pill. */
    Q_PROPERTY(QString heroAd READ heroAd NOTIFY heroChanged)
    Q_PROPERTY(QString heroBasHarf READ heroBasHarf NOTIFY heroChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY heroChanged)
    Q_PROPERTY(QString seviye READ seviye NOTIFY heroChanged)
    /** The figures read "–" while a dashboard load runs. */
    Q_PROPERTY(bool figurlerBekliyor READ figurlerBekliyor NOTIFY heroChanged)
    Q_PROPERTY(int streak READ streak NOTIFY heroChanged)
    Q_PROPERTY(int bugunSoru READ bugunSoru NOTIFY heroChanged)
    Q_PROPERTY(int ogrenilenKelime READ ogrenilenKelime NOTIFY heroChanged)
    /** The dictionary is loading: the screen shows only its progress. */
    Q_PROPERTY(bool sozlukYukleniyor READ sozlukYukleniyor NOTIFY sozlukChanged)
    /** The fraction 0..1 of the dictionary load. */
    Q_PROPERTY(double sozlukIlerleme READ sozlukIlerleme NOTIFY sozlukChanged)
    /** A logout is running. */
    Q_PROPERTY(bool cikisYapiliyor READ cikisYapiliyor NOTIFY changed)

public:
    explicit HomepageController(QObject *parent = nullptr);
    HomepageController(AppState *app, QObject *parent);
    ~HomepageController() override;

    bool isAdmin() const { return m_isAdmin; }
    bool misafir() const;
    QVariantList kategoriler() const;
    QStringList bugunRotalarListesi() const;
    const QSet<QString> &bugunRotalar() const { return m_bugunRotalar; }

    QString heroAd() const;
    QString heroBasHarf() const;
    QString avatarUrl() const;
    QString seviye() const;
    bool figurlerBekliyor() const;
    int streak() const;
    int bugunSoru() const;
    int ogrenilenKelime() const;
    bool cikisYapiliyor() const { return m_cikisYapiliyor; }
    bool sozlukYukleniyor() const;
    double sozlukIlerleme() const;

    /** After the first frame: listens to the language, starts the loads, shows the welcome sheet. */
    Q_INVOKABLE void baslat();
    /** A page was opened above the screen. */
    Q_INVOKABLE void ortuldu();
    /**
     * The screen is on top of the route stack again: once a page above it was closed, the
     * statistics are read again while the figures shown stay, and the modules practised today
     * follow the new figures. Before baslat(), or without a page in between, it does nothing.
     */
    Q_INVOKABLE void yenidenGorundu();
    /** The reload of yenidenGorundu(); completes when the figures and marks are current. */
    QCoro::Task<void> tazele();
    /** The route a tap on the category \a id opens; empty: its category page. */
    Q_INVOKABLE QString kategoriHedefi(const QString &id) const;
    /**
     * A tap on a category card: its route, or its page; a route not built yet shows the
     * coming-soon message. \a kart is the card's place in the window: the card flies from there
     * into the page's header. True when the page opened with that flight.
     */
    Q_INVOKABLE bool kategoriTap(const QString &id, const QRectF &kart = QRectF());
    /** The app-bar menu as it is now: value, icon, text and whether it can be chosen. */
    Q_INVOKABLE QVariantList menuGirdileri() const;
    /** Runs the menu entry \a value; \a window is the window "mobile_size" resizes. */
    Q_INVOKABLE void menuSec(const QString &value, QWindow *window = nullptr);

    /** Whether the application has the route \a name. */
    bool rotaVar(const QString &name) const;
    /** Starts the loads of role, profile and statistics, side by side. */
    void _loadInitialData();
    /** The locale changed: the dictionary of the content language is loaded (not for guests). */
    void _onLocaleChanged();
    /** Shows the welcome sheet unless it was dismissed for good; completes when it closes. */
    QCoro::Task<void> _maybeShowWelcome();
    /** Logs out to a new guest session and reloads the user's state. */
    QCoro::Task<void> logout();
    /** Sets \a window to a phone's size and centres it on its screen. */
    static void _pencereyiMobilBoyutaGetir(QWindow *window);

Q_SIGNALS:
    void changed();
    void heroChanged();
    void sozlukChanged();

private:
    void rebuild();
    void gunlukCalismaYukle();
    /** Computes the modules practised today again; notifies when the set changed. */
    void bugunRotalariGuncelle();

    QPointer<AppState> m_app;
    bool m_isAdmin = false;
    QSet<QString> m_bugunRotalar;
    bool m_baslatildi = false;
    bool m_cikisYapiliyor = false;
    /** A page lies above the screen since it last showed. */
    bool m_ortulu = false;
};
