// A driver for the real program in tests: a Qt "generic" plugin that the toolkit loads into any
// Qt program started with QT_QPA_GENERIC_PLUGINS=quillavarwalk:STEPS and QT_PLUGIN_PATH naming
// the folder above generic/. It walks the root window as a learner would, one step after the
// other, and prints on standard error what it reached:
//   page=NAME               wait until the route stack shows the page NAME, settled  "@walk page NAME"
//   click=NAME              wait until the item NAME is shown and enabled, click its centre
//   clickuntil=NAME>PAGE    click NAME (whenever it is shown) once a second until PAGE is shown
//   file=PATH               wait until the file PATH exists (a test lets the walk go on)   "@walk file PATH"
// Steps are separated by ';'. At the end "@walk done", and the program is asked to quit; a step
// not reached within two minutes ends the walk with "@walk failed at STEP" (the program runs on).
// Nothing of this is in the program itself: it needs no hook of its own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int kStepTimeoutMs = 120000;
constexpr int kPollMs = 100;
constexpr int kRepeatClickMs = 1000;

void report(const QString &line)
{
    std::fprintf(stderr, "@walk %s\n", qPrintable(line));
    std::fflush(stderr);
}

QQuickWindow *rootWindow()
{
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

/** The item named \a name that is shown (the first one found in the visual tree). */
QQuickItem *shownItem(QQuickWindow *window, const QString &name)
{
    std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *node) -> QQuickItem * {
        if (!node->isVisible() || node->opacity() < 0.5)
            return nullptr;
        if (node->objectName() == name)
            return node;
        const QList<QQuickItem *> children = node->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *hit = find(child))
                return hit;
        }
        return nullptr;
    };
    return window ? find(window->contentItem()) : nullptr;
}

/** Whether the route stack shows the page \a name, settled (no transition, its content made). */
bool pageShown(QQuickWindow *window, const QString &name)
{
    QObject *stack = window ? window->findChild<QObject *>(QStringLiteral("routeStack")) : nullptr;
    if (!stack || stack->property("busy").toBool())
        return false;
    auto *page = stack->property("currentItem").value<QQuickItem *>();
    if (!page || page->objectName() != name)
        return false;
    const QVariant ready = page->property("contentReady");
    return !ready.isValid() || ready.toBool();
}

void click(QQuickWindow *window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

class Walk : public QObject
{
public:
    explicit Walk(const QString &steps)
        : m_steps(steps.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    {
        connect(&m_timer, &QTimer::timeout, this, &Walk::poll);
        m_timer.start(kPollMs);
        m_clock.start();
    }

private:
    void poll()
    {
        if (m_next >= m_steps.size()) {
            m_timer.stop();
            report(QStringLiteral("done"));
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return;
        }
        const QString step = m_steps.at(m_next).trimmed();
        if (attempt(step)) {
            ++m_next;
            m_clock.restart();
            m_lastClick = -kRepeatClickMs;
        } else if (m_clock.elapsed() > kStepTimeoutMs) {
            m_timer.stop();
            report(QStringLiteral("failed at ") + step);
        }
    }

    /** Whether \a step is done. */
    bool attempt(const QString &step)
    {
        QQuickWindow *window = rootWindow();
        const QString kind = step.section(QLatin1Char('='), 0, 0);
        const QString argument = step.section(QLatin1Char('='), 1);
        if (kind == u"page") {
            if (!pageShown(window, argument))
                return false;
            report(QStringLiteral("page ") + argument);
            return true;
        }
        if (kind == u"click") {
            QQuickItem *item = shownItem(window, argument);
            if (!item || !item->isEnabled())
                return false;
            click(window, item);
            report(QStringLiteral("clicked ") + argument);
            return true;
        }
        if (kind == u"clickuntil") {
            const QString name = argument.section(QLatin1Char('>'), 0, 0);
            const QString page = argument.section(QLatin1Char('>'), 1);
            if (pageShown(window, page)) {
                report(QStringLiteral("page ") + page);
                return true;
            }
            QQuickItem *item = shownItem(window, name);
            if (item && item->isEnabled() && m_clock.elapsed() - m_lastClick >= kRepeatClickMs) {
                m_lastClick = m_clock.elapsed();
                click(window, item);
                report(QStringLiteral("clicked ") + name);
            }
            return false;
        }
        if (kind == u"file") {
            if (!QFileInfo::exists(argument))
                return false;
            report(QStringLiteral("file ") + argument);
            return true;
        }
        report(QStringLiteral("failed at ") + step + QStringLiteral(" (no such step)"));
        m_timer.stop();
        return false;
    }

    QStringList m_steps;
    qsizetype m_next = 0;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastClick = -kRepeatClickMs;
};

} // namespace

class WalkPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "walk.json")
public:
    QObject *create(const QString &key, const QString &parameters) override
    {
        if (key.compare(QLatin1String("quillavarwalk"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Walk(parameters);
    }
};

#include "walk_plugin.moc"
