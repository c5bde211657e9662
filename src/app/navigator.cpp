/*
 * Keeps the stack of open pages and tells the view about each change by signals. An opening call
 * builds an entry first, so an unknown name leaves the stack as it was, then appends it and emits
 * entryPushed before stackChanged. Removals go through removeTop, which shortens the stack, tells
 * the view and finishes the entries; its callers emit stackChanged once afterwards. Finishing an
 * entry is what wakes a caller awaiting push. Entries are children of the navigator and are freed
 * at once or after the view releases them, depending on whether a view is attached.
 */
#include "app/navigator.h"

#include "app/app_state.h"
#include "app/oturum_sonu.h"
#include "app/route_table.h"
#include "core/async/result_relay.h"
#include "core/async/sinyal_bekleme.h"
#include "core/utils/yeni_deger.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/hesap_degisimi.h"
#include "shared/domain/mini_gramer_hizli_args.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNav, "quillavar.navigation")

RouteEntry::RouteEntry(const QString &name, const QVariant &arguments, const QUrl &url,
                       const QVariantMap &properties, std::function<QObject *()> makeHolder, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_arguments(arguments)
    , m_url(url)
    , m_properties(properties)
    , m_makeHolder(std::move(makeHolder))
{
}

RouteEntry::~RouteEntry()
{
    // An entry deleted without having been closed still completes its waiter, with a null result;
    // after a normal close this does nothing.
    finish({});
}

QObject *RouteEntry::holder()
{
    // A factory that returned null is asked again on the next read, since only a made holder is
    // remembered.
    if (!m_holder && m_makeHolder) {
        m_holder = m_makeHolder();
        // Ownership passes to the entry here, so the holder is destroyed together with it.
        if (m_holder)
            m_holder->setParent(this);
    }
    return m_holder;
}

void RouteEntry::setInterceptsBack(bool intercepts)
{
    if (yeniDeger(m_interceptsBack, intercepts))
        Q_EMIT interceptsBackChanged();
}

void RouteEntry::finish(const QVariant &result)
{
    if (m_finished)
        return;
    // Set before the signal, so that a handler that leads back into finish() cannot emit a second
    // result.
    m_finished = true;
    Q_EMIT finished(result);
}

Navigator::Navigator(AppState &app, const RouteTable &routes, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_routes(routes)
{
}

Navigator::~Navigator()
{
    // Entries are children; finishing them here lets awaiting tasks complete.
    for (RouteEntry *entry : std::as_const(m_stack))
        entry->finish({});
}

QStringList Navigator::routeNames() const
{
    QStringList names;
    for (RouteEntry *e : m_stack)
        names << e->name();
    return names;
}

RouteEntry *Navigator::makeEntry(const QString &name, const QVariant &arguments)
{
    // The pointer leads into the route table, so what the entry needs later is copied out of it
    // below.
    const RouteDef *def = m_routes.find(name);
    if (!def) {
        qCWarning(lcNav) << "No route named" << name;
        Q_EMIT unknownRoute(name);
        return nullptr;
    }
    // The chooser sees the arguments and may return an empty string, which means the route's
    // default component.
    QString component = def->chooseComponent ? def->chooseComponent(arguments) : def->component;
    if (component.isEmpty())
        component = def->component;
    // A bare file name is a page of the app's QML module; tests may give a full URL.
    const QUrl url = component.contains(QLatin1Char(':')) ? QUrl(component)
                                                           : QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/") + component);
    std::function<QObject *()> makeHolder;
    if (def->makeHolder) {
        // The factory and arguments are captured by value because the holder is made only on first
        // read, long after this call may have returned.
        auto factory = def->makeHolder;
        AppState *app = &m_app;
        makeHolder = [factory, app, arguments]() { return factory(*app, arguments); };
    }
    return new RouteEntry(name, arguments, url, def->properties, std::move(makeHolder), this);
}

bool Navigator::setInitialRoute(const QString &name, const QVariant &arguments)
{
    // The pages follow the account of the process's backend, which exists once a first route is shown.
    if (!m_hesapDegisimi) {
        // Looked up again on each call while it is still null; once found, the connections below
        // are made a single time.
        m_hesapDegisimi = HesapDegisimi::of(static_cast<BackendClient *>(nullptr));
        if (m_hesapDegisimi) {
            connect(m_hesapDegisimi, &HesapDegisimi::degisti, this, &Navigator::hesapDegisti);
            connect(m_hesapDegisimi, &HesapDegisimi::oturumSonaErdi, this, [this] {
                // Dropping the task does not cancel it: the coroutine runs on by itself, and
                // nobody waits for its end.
                auto task = oturumSonunuKarsila(&m_app);
                Q_UNUSED(task);
            });
        }
    }
    RouteEntry *entry = makeEntry(name, arguments);
    if (!entry)
        return false;
    // The new entry was made before this, so a failed lookup above keeps the old pages in place.
    if (!m_stack.isEmpty())
        removeTop(int(m_stack.size()), true);
    m_stack.append(entry);
    Q_EMIT entryPushed(entry);
    Q_EMIT stackChanged();
    return true;
}

QCoro::Task<QVariant> Navigator::push(QString name, QVariant arguments)
{
    RouteEntry *entry = makeEntry(name, arguments);
    if (!entry)
        co_return QVariant();
    // The entry may be deleted right after it finishes; the relay outlives the wake-up.
    auto relay = std::make_unique<ResultRelay>();
    // Connected before the entry is shown, since its page can close it from then on.
    connect(entry, &RouteEntry::finished, relay.get(), &ResultRelay::finished);
    m_stack.append(entry);
    Q_EMIT entryPushed(entry);
    Q_EMIT stackChanged();
    auto finished = sinyalDegeriniBekle(relay.get(), &ResultRelay::finished);
    const std::optional<QVariant> result = co_await finished;
    // If the wait ends without a value, the caller gets a null result, the same as for a route
    // closed without one.
    co_return result.value_or(QVariant());
}

bool Navigator::pushNamed(const QString &name, const QVariant &arguments)
{
    RouteEntry *entry = makeEntry(name, arguments);
    if (!entry)
        return false;
    m_stack.append(entry);
    Q_EMIT entryPushed(entry);
    Q_EMIT stackChanged();
    return true;
}

bool Navigator::pushPage(const QString &component, const QVariant &arguments)
{
    if (component.isEmpty())
        return false;
    const QUrl url = component.contains(QLatin1Char(':')) ? QUrl(component)
                                                           : QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/") + component);
    auto *entry = new RouteEntry(QString(), arguments, url, {}, {}, this);
    m_stack.append(entry);
    Q_EMIT entryPushed(entry);
    Q_EMIT stackChanged();
    return true;
}

bool Navigator::pushReplacementNamed(const QString &name, const QVariant &arguments)
{
    RouteEntry *entry = makeEntry(name, arguments);
    if (!entry)
        return false;
    // Unlike pop(), this may take the first route too, because the new one takes its place at
    // once.
    if (!m_stack.isEmpty())
        removeTop(1, true);
    m_stack.append(entry);
    Q_EMIT entryPushed(entry);
    Q_EMIT stackChanged();
    return true;
}

bool Navigator::pushNamedAndRemoveUntil(const QString &name, const QString &untilName, const QVariant &arguments)
{
    RouteEntry *entry = makeEntry(name, arguments);
    if (!entry)
        return false;
    // Number of entries to keep from the bottom. With four entries and untilName at index 1, keep
    // becomes 2 and the top two go; with an empty or absent name it stays 0 and the whole stack is
    // replaced.
    int keep = 0;
    if (!untilName.isEmpty()) {
        // Searched from the top, so of several entries with the same name the uppermost is kept.
        for (int i = int(m_stack.size()) - 1; i >= 0; --i) {
            if (m_stack[i]->name() == untilName) {
                keep = i + 1;
                break;
            }
        }
    }
    removeTop(int(m_stack.size()) - keep, true);
    m_stack.append(entry);
    Q_EMIT entryPushed(entry);
    Q_EMIT stackChanged();
    return true;
}

bool Navigator::pop(const QVariant &result)
{
    if (!canPop())
        return false;
    removeTop(1, false, result);
    Q_EMIT stackChanged();
    return true;
}

bool Navigator::popRoute(RouteEntry *entry, const QVariant &result)
{
    // The null check matters on an empty stack, where current() is null as well and would match.
    if (!entry || entry != current())
        return false;
    return pop(result);
}

bool Navigator::back()
{
    if (!canPop())
        return false;
    RouteEntry *top = current();
    // True is returned although nothing has closed yet: the request was handled by being passed to
    // the page.
    if (top->interceptsBack()) {
        Q_EMIT top->backRequested();
        return true;
    }
    return pop();
}

void Navigator::popUntil(const QString &name)
{
    int count = 0;
    // Stopping at index 0 keeps the first route even when the name is not found. With /homepage,
    // /oyunlar and /sozluk open, asking for /homepage counts 2; asking for an absent name counts 2
    // as well.
    for (int i = int(m_stack.size()) - 1; i > 0 && m_stack[i]->name() != name; --i)
        ++count;
    if (count == 0)
        return;
    removeTop(count, false);
    Q_EMIT stackChanged();
}

void Navigator::removeTop(int count, bool immediate, const QVariant &topResult)
{
    if (count <= 0)
        return;
    QList<RouteEntry *> removed;
    // Taken from the end, so removed[0] is the former top entry, the one topResult belongs to.
    for (int i = 0; i < count && !m_stack.isEmpty(); ++i)
        removed << m_stack.takeLast();
    // Sent after the stack is shortened and before any entry finishes, so the view has been told
    // before code awaiting a result runs on.
    Q_EMIT entriesRemoved(int(removed.size()), immediate);
    for (int i = 0; i < removed.size(); ++i) {
        removed[i]->finish(i == 0 ? topResult : QVariant());
        // Without a view no page uses the entry, so it can go once control returns to the event
        // loop. With a view, release() deletes it later.
        if (!m_viewAttached)
            removed[i]->deleteLater();
    }
}

void Navigator::hesapDegisti()
{
    qsizetype ilk = -1;
    for (qsizetype i = 0; i < m_stack.size(); ++i) {
        RouteEntry *entry = m_stack.at(i);
        // Pages opened by pushPage have no name and are looked up by their QML file name instead.
        const QString ad = entry->name().isEmpty() ? entry->url().fileName() : entry->name();
        if (!m_routes.hesapDegisinceKalir(ad)) {
            ilk = i;
            break;
        }
    }
    if (ilk < 0)
        return;
    RouteEntry *eski = m_stack.at(ilk);
    const QString ad = eski->name();
    const QVariant arguments = eski->arguments();
    qCInfo(lcNav) << "account changed: closing" << (m_stack.size() - ilk) << "page(s) from"
                  << (ad.isEmpty() ? eski->url().fileName() : ad);
    // A page opened for a task of the previous account (a path step, homework, the daily tour) closes;
    // free practice (also a drill the grammar hub starts on one form) opens again. The first page has
    // nothing below it: it opens again in any case. A session the backend ended opens nothing for no
    // one: the guest that follows it starts from home (oturumSonunuKarsila).
    const bool serbest = !arguments.isValid() || arguments.isNull() || MiniGramerHizliArgs::from(arguments);
    // Tells a session that was ended from a plain change of account; only the latter lets free
    // practice open again above the first page.
    const bool sonlandi = m_hesapDegisimi && m_hesapDegisimi->oturumSonlandi();
    // An unnamed page cannot be rebuilt through the route table. Only this lowest affected entry
    // may return; those above it just close.
    const bool yenidenAc = !ad.isEmpty() && (ilk == 0 || (serbest && !sonlandi));
    RouteEntry *yeni = yenidenAc ? makeEntry(ad, arguments) : nullptr;
    if (!yeni && ilk == 0)
        return; // the first page stays: nothing would be left below it
    // With four entries and ilk at 2, the top two are removed and their waiters get null results.
    removeTop(int(m_stack.size() - ilk), true);
    if (yeni) {
        m_stack.append(yeni);
        Q_EMIT entryPushed(yeni);
    }
    Q_EMIT stackChanged();
}

void Navigator::release(RouteEntry *entry)
{
    // Ignores an entry that is still open or belongs to another parent, so a stray call cannot
    // delete a page in use.
    if (entry && entry->parent() == this && !m_stack.contains(entry))
        entry->deleteLater();
}
