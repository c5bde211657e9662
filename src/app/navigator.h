#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AppState;
class HesapDegisimi;
class RouteTable;
struct RouteDef;

/** One page on the navigation stack: its route name, arguments and page-owned state. */
class RouteEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString name READ name CONSTANT)
    /** The typed argument record the route was opened with (a gadget in a QVariant), or null. */
    Q_PROPERTY(QVariant arguments READ arguments CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    /** The route-level state holder, made on first read and destroyed with the route. */
    Q_PROPERTY(QObject *holder READ holder CONSTANT)
    /**
     * While set, Back (the app bar's arrow through Navigator::back, Escape, the Back key, the
     * mouse's back button) does not close the route: backRequested() asks its page instead.
     */
    Q_PROPERTY(bool interceptsBack READ interceptsBack WRITE setInterceptsBack NOTIFY interceptsBackChanged)

public:
    RouteEntry(const QString &name, const QVariant &arguments, const QUrl &url, const QVariantMap &properties,
               std::function<QObject *()> makeHolder, QObject *parent);
    ~RouteEntry() override;

    QString name() const { return m_name; }
    QVariant arguments() const { return m_arguments; }
    QUrl url() const { return m_url; }
    QVariantMap properties() const { return m_properties; }
    QObject *holder();
    bool hasHolder() const { return m_holder != nullptr; }

    /** Ends the route with \a result for whoever awaits it; later calls do nothing. */
    void finish(const QVariant &result);
    bool isFinished() const { return m_finished; }

    bool interceptsBack() const { return m_interceptsBack; }
    void setInterceptsBack(bool intercepts);

Q_SIGNALS:
    void finished(const QVariant &result);
    void interceptsBackChanged();
    /** Back was asked for while the route intercepts it; the page decides what follows. */
    void backRequested();

private:
    QString m_name;
    QVariant m_arguments;
    QUrl m_url;
    QVariantMap m_properties;
    std::function<QObject *()> m_makeHolder;
    QObject *m_holder = nullptr;
    bool m_finished = false;
    bool m_interceptsBack = false;
};

/** The navigation stack: named routes with typed arguments and awaitable results. */
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(RouteEntry *current READ current NOTIFY stackChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged)

public:
    Navigator(AppState &app, const RouteTable &routes, QObject *parent = nullptr);
    ~Navigator() override;

    int depth() const { return int(m_stack.size()); }
    RouteEntry *current() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    const QList<RouteEntry *> &stack() const { return m_stack; }
    bool canPop() const { return m_stack.size() > 1; }
    QStringList routeNames() const;

    /** Builds the first route alone, with nothing below it. */
    bool setInitialRoute(const QString &name, const QVariant &arguments = {});

    /** Opens \a name on top; completes with the result the route is popped with (null otherwise). */
    QCoro::Task<QVariant> push(QString name, QVariant arguments = {});
    /** Opens \a name on top without waiting for its result. */
    Q_INVOKABLE bool pushNamed(const QString &name, const QVariant &arguments = {});
    /** Opens the QML page \a component on top as an unnamed page that is not in the route table. */
    Q_INVOKABLE bool pushPage(const QString &component, const QVariant &arguments = {});
    /** Replaces the top route by \a name. */
    Q_INVOKABLE bool pushReplacementNamed(const QString &name, const QVariant &arguments = {});
    /** Opens \a name and removes every route below it down to \a untilName (all when empty). */
    Q_INVOKABLE bool pushNamedAndRemoveUntil(const QString &name, const QString &untilName = {},
                                             const QVariant &arguments = {});
    /** Closes the top route, handing \a result to whoever pushed it. The first route stays. */
    Q_INVOKABLE bool pop(const QVariant &result = {});
    /**
     * Closes \a entry when it is the top route, as pop() does. A page that leaves by itself
     * after something it waited for (a sheet closing) calls this: by then it may be gone already,
     * or another route may lie over it, and a plain pop() would close a page that is not its own.
     * False, and nothing closed, in those cases.
     */
    Q_INVOKABLE bool popRoute(RouteEntry *entry, const QVariant &result = {});
    /**
     * The user's Back: a top route that intercepts Back is asked (RouteEntry::backRequested),
     * any other is closed as pop() does. False when nothing could go back.
     */
    Q_INVOKABLE bool back();
    /** Closes routes until \a name is on top. */
    Q_INVOKABLE void popUntil(const QString &name);

    /**
     * The account changed: the lowest page that shows an account's work (any page the route table
     * does not declare as staying) and every page over it close; a named route among them opens
     * again for the new account in its place, with its arguments.
     */
    void hesapDegisti();

    /** Called by the root view: removed entries then live until their page is gone. */
    Q_INVOKABLE void attachView() { m_viewAttached = true; }
    /** Called by the root view once the page of a removed \a entry has been destroyed. */
    Q_INVOKABLE void release(RouteEntry *entry);

Q_SIGNALS:
    /** The view adds \a entry on top of its stack. */
    void entryPushed(RouteEntry *entry);
    /** The view removes its \a count top pages, without a transition when \a immediate. */
    void entriesRemoved(int count, bool immediate);
    void stackChanged();
    /** A route name that is not in the table was asked for. */
    void unknownRoute(const QString &name);

private:
    RouteEntry *makeEntry(const QString &name, const QVariant &arguments);
    void removeTop(int count, bool immediate, const QVariant &topResult = {});

    AppState &m_app;
    const RouteTable &m_routes;
    QList<RouteEntry *> m_stack;
    bool m_viewAttached = false;
    QPointer<HesapDegisimi> m_hesapDegisimi;
};
