#include "ui_harness.h"

#include "app/navigator.h"
#include "app/qml_engine_setup.h"
#include "app/routes.h"
#include "backend_test_support.h"
#include "core/async/arkaplan.h"
#include "core/services/app_services.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/auth/domain/initial_route.h"
#include "features/auth/presentation/auth_form_controller.h"
#include "platform/backend/auth_client.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <QGlyphRun>
#include <QImage>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace ui_test {

namespace {
std::unique_ptr<BackendClient> offlineClient(PreferenceStore *prefs)
{
    BackendOptions options;
    options.url = QStringLiteral("postgresql:///nowhere?host=/nonexistent-socket-dir");
    options.anonKey = QStringLiteral("local");
    options.preferences = prefs;
    return std::make_unique<BackendClient>(options);
}
} // namespace

AppRun::AppRun(const QString &profile, bool offline, bool welcomeSheet)
    : m_prefs(std::make_unique<PreferenceStore>(profile + QStringLiteral("/preferences.json")))
    , m_secure(std::make_unique<SecureStore>(profile + QStringLiteral("/secure.json"), SecureStore::Backend::File))
{
    m_client = offline ? offlineClient(m_prefs.get()) : backend_test::localClient(m_prefs.get());
    testing_support::await(m_client->initialize());
    AppServices &services = appServices();
    services.backend = m_client.get();
    services.preferences = m_prefs.get();
    services.secureStore = m_secure.get();
    services.openUrl = [](const QUrl &) { return true; };
    m_state = std::make_unique<AppState>(*m_prefs);
    if (!welcomeSheet) {
        // The sheet is dismissed for this computer, at once and again after each sign-in (a test
        // may remove the value meanwhile).
        auto dismiss = [prefs = m_prefs.get()]() {
            if (prefs->contains(QStringLiteral("homepageWelcomeShown")))
                return;
            QCoro::Task<void> write = prefs->setBool(QStringLiteral("homepageWelcomeShown"), true);
            // A profile that cannot be written (a test of failing writes): the value still holds in memory.
            arkaplandaCalistir(std::move(write));
        };
        m_client->auth()->onAuthStateChange(m_state.get(), [dismiss](const AuthEvent &) { dismiss(); });
        dismiss();
    }
    quillavar::registerRoutes(m_state->routes());
    m_state->localeProvider();
    m_state->themeController();
}

AppRun::~AppRun()
{
    m_engine.reset();
    m_state.reset();
    appServices() = AppServices{};
}

void AppRun::open()
{
    openOn(initialRouteFor(*m_prefs, *m_client));
}

void AppRun::openOn(const QString &route)
{
    m_initialRoute = route;
    m_state->navigator()->setInitialRoute(route);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    quillavar::prepareEngine(*m_engine);
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/Main.qml")));
    if (!m_engine->rootObjects().isEmpty())
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (m_window)
        (void)QTest::qWaitForWindowExposed(m_window);
}

QQuickItem *AppRun::item(const QString &objectName) const
{
    if (!m_window)
        return nullptr;
    // Walk the visual tree from the window's root: it holds the pages and the overlay of popups.
    // A view that keeps a layout per width (or a Loader's old item not yet deleted) can hold
    // several items of one name: the one shown wins, else the first one found.
    QQuickItem *first = nullptr;
    std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *node) -> QQuickItem * {
        if (node->objectName() == objectName) {
            if (node->isVisible())
                return node;
            if (!first)
                first = node;
        }
        for (QQuickItem *child : node->childItems())
            if (QQuickItem *hit = find(child))
                return hit;
        return nullptr;
    };
    if (QQuickItem *hit = find(m_window->contentItem()))
        return hit;
    if (first)
        return first;
    return m_window->findChild<QQuickItem *>(objectName);
}

QQuickItem *AppRun::waitForItem(const QString &objectName, int timeoutMs) const
{
    QQuickItem *found = nullptr;
    testing_support::waitUntil([&] {
        found = item(objectName);
        return found && found->isVisible() && found->opacity() > 0.5;
    }, timeoutMs);
    return found;
}

void AppRun::click(QQuickItem *target) const
{
    if (!target || !m_window)
        return;
    // Scroll the nearest flickable ancestor so that the target is in view, as a user would.
    QTest::qWait(30); // let layouts settle first
    for (QQuickItem *p = target->parentItem(); p; p = p->parentItem()) {
        if (p->inherits("QQuickFlickable")) {
            QQuickItem *content = p->property("contentItem").value<QQuickItem *>();
            if (!content)
                break;
            const QPointF inContent = target->mapToItem(content, QPointF(0, 0));
            const qreal maxY = qMax(0.0, p->property("contentHeight").toReal() - p->height());
            const qreal wanted = qBound(0.0, inContent.y() - (p->height() - target->height()) / 2, maxY);
            p->setProperty("contentY", wanted);
            QTest::qWait(30);
            break;
        }
    }
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

QQuickItem *AppRun::currentPage() const
{
    QObject *stack = m_window ? m_window->findChild<QObject *>(QStringLiteral("routeStack")) : nullptr;
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

bool AppRun::waitForPage(const QString &objectName, int timeoutMs) const
{
    QObject *stack = m_window ? m_window->findChild<QObject *>(QStringLiteral("routeStack")) : nullptr;
    return testing_support::waitUntil([&] {
        QQuickItem *page = currentPage();
        // A page that makes its content after its first picture has settled once that is there.
        if (!stack || stack->property("busy").toBool() || !page || page->objectName() != objectName)
            return false;
        const QVariant contentReady = page->property("contentReady");
        return !contentReady.isValid() || contentReady.toBool();
    }, timeoutMs);
}

QString AppRun::visibleToolTip() const
{
    if (!m_window)
        return {};
    // The attached tooltips share one popup that belongs to the engine; its item stands in the
    // window's overlay, so it is found through the item tree rather than the window's children.
    QList<QQuickItem *> pending{m_window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        QObject *owner = item->parent();
        if (owner && owner->inherits("QQuickToolTip") && owner->property("visible").toBool())
            return owner->property("text").toString();
        pending.append(item->childItems());
    }
    return {};
}

bool AppRun::screenshot(const QString &path) const
{
    if (!m_window)
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return m_window->grabWindow().save(path);
}


QString makeAccount(const QString &tag)
{
    const QString email = backend_test::uniqueEmail(tag);
    auto client = backend_test::localClient();
    testing_support::await(client->initialize());
    const AuthResponse answer = testing_support::await(client->auth()->signUp(email, kPassword));
    EXPECT_TRUE(answer.user.has_value());
    backend_test::adminExec(QStringLiteral("update auth.users set email_confirmed_at = now() where email = '%1'").arg(email));
    return email;
}

QString signInAsGuest(AppRun &run)
{
    const AuthResult guest = testing_support::await(AuthRepository(&run.client()).signInAnonymously());
    EXPECT_TRUE(guest.isSuccess);
    return run.client().auth()->currentUser()->id;
}

const AppLocalizations &texts(AppRun &run)
{
    return *run.state().catalogue()->current();
}

bool focusRingShownFor(QQuickItem *root, QQuickItem *control)
{
    if (!root || !root->isVisible() || !control || !control->hasActiveFocus())
        return false;
    if (QByteArray(root->metaObject()->className()).startsWith("FocusRing")
        && root->property("control").value<QQuickItem *>() == control)
        return true;
    const QList<QQuickItem *> children = root->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](QQuickItem *child) { return focusRingShownFor(child, control); });
}

QQuickItem *focusedWithin(AppRun &run, const QString &name)
{
    for (QQuickItem *item = run.window()->activeFocusItem(); item; item = item->parentItem())
        if (item->objectName() == name)
            return item;
    return nullptr;
}

QQuickItem *tabToItem(AppRun &run, const QString &name, int tabs, bool backwards)
{
    // The keyboard is in use from here on, also where the item has the focus already.
    QTest::keyClick(run.window(), Qt::Key_Shift);
    for (int i = 0; i < tabs; ++i) {
        if (QQuickItem *item = focusedWithin(run, name))
            return item;
        QTest::keyClick(run.window(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QTest::qWait(30);
    }
    return focusedWithin(run, name);
}

namespace {

/** +1 for an icon name that points right as drawn unmirrored, -1 for one that points left, else 0. */
int nameDirection(const QString &name)
{
    for (const char *right : {"chevron_right", "arrow_forward", "arrow_right", "navigate_next"}) {
        if (name.startsWith(QLatin1String(right)))
            return 1;
    }
    for (const char *left : {"chevron_left", "arrow_back", "arrow_left", "navigate_before"}) {
        if (name.startsWith(QLatin1String(left)))
            return -1;
    }
    return 0;
}

} // namespace

QQuickItem *directionalGlyph(QQuickItem *root)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->metaObject()->indexOfProperty("flipInRtl") >= 0 && nameDirection(root->property("name").toString()) != 0)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = directionalGlyph(child))
            return found;
    }
    return nullptr;
}

int drawnDirection(QQuickItem *glyph)
{
    if (!glyph)
        return 0;
    // A mirroring transform anywhere above the glyph turns its left edge to the right of its right one.
    const bool turned = glyph->mapToScene(QPointF(0, 0)).x() > glyph->mapToScene(QPointF(glyph->width(), 0)).x();
    const int direction = nameDirection(glyph->property("name").toString());
    return turned ? -direction : direction;
}

QRectF sceneRect(QQuickItem *item)
{
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).normalized() : QRectF();
}

namespace {

/** An Arabic letter, digit or mark (the comma ، of an Arabic list): what divides the German parts of a line. */
bool rightToLeftChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
        return false;
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN || (u >= 0x0600 && u <= 0x06FF);
}

bool latinLetter(QChar c)
{
    return c.isLetter() && c.direction() == QChar::DirL;
}

} // namespace

bool readsFromTheRight(QQuickItem *label, QString *why)
{
    QString text = label->property("text").toString();
    if (label->property("textFormat").toInt() != 0 /* Text.PlainText */ && Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (!text.isRightToLeft()) {
        *why = QStringLiteral("\"%1\" lays out left to right").arg(text);
        return false;
    }
    // The writing at the label's right edge (a label as wide as its text has nothing to align).
    const double width = label->width();
    const double content = label->property("contentWidth").toDouble();
    if (content + 1 < width && !(label->property("effectiveHorizontalAlignment").toInt() & Qt::AlignRight)) {
        *why = QStringLiteral("\"%1\" keeps to the left of its box").arg(text);
        return false;
    }
    // The German parts between Arabic letters or marks, each from its first to its last letter.
    QList<std::pair<int, int>> parts;
    for (int i = 0; i < text.size();) {
        if (rightToLeftChar(text.at(i))) {
            ++i;
            continue;
        }
        int j = i;
        while (j < text.size() && !rightToLeftChar(text.at(j)))
            ++j;
        int a = i, z = j - 1;
        while (a < j && !latinLetter(text.at(a)))
            ++a;
        while (z >= a && !latinLetter(text.at(z)))
            --z;
        if (a <= z)
            parts.append({a, z + 1});
        i = j;
    }
    QTextLayout layout(text, label->property("font").value<QFont>());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QList<QRectF> boxes;
    for (const auto &[from, to] : parts) {
        QRectF box;
        for (const QGlyphRun &run : layout.glyphRuns(from, to - from))
            box |= run.boundingRect();
        boxes << box;
    }
    for (int k = 0; k + 1 < boxes.size(); ++k) {
        if (boxes[k].left() < boxes[k + 1].right() - 0.5) {
            *why = QStringLiteral("in \"%1\" the German part \"%2\" does not stand right of \"%3\"").arg(
                text, text.mid(parts[k].first, parts[k].second - parts[k].first),
                text.mid(parts[k + 1].first, parts[k + 1].second - parts[k + 1].first));
            return false;
        }
    }
    return true;
}

QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> out;
    if (!root || !root->isVisible())
        return out;
    if (root->objectName() == objectName)
        out << root;
    for (QQuickItem *child : root->childItems())
        out << visibleItems(child, objectName);
    return out;
}

WritesSettled::~WritesSettled()
{
    testing_support::waitUntil([] { return !AuthFormController::hasPendingWrites(); }, 10000);
}

} // namespace ui_test
