#pragma once

#include "app/app_state.h"
#include "backend/backend_test_support.h"
#include "l10n/app_localizations.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "platform/secure_store/secure_store.h"
#include "support/test_support.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

namespace ui_test {

/** One run of the application in a profile folder: services, state and the root window. */
class AppRun
{
public:
    /** \a profile keeps preferences across runs; \a offline gives a backend that cannot be reached.
     *  Unless \a welcomeSheet, the home screen's first-run sheet counts as dismissed for good, so
     *  that it does not cover the screens a test clicks through. */
    explicit AppRun(const QString &profile, bool offline = false, bool welcomeSheet = false);
    ~AppRun();

    /** Opens the root window on the first route the restored state asks for. */
    void open();
    /** Opens the root window on \a route. */
    void openOn(const QString &route);

    QQuickWindow *window() const { return m_window; }
    AppState &state() { return *m_state; }
    PreferenceStore &prefs() { return *m_prefs; }
    BackendClient &client() { return *m_client; }
    QString initialRoute() const { return m_initialRoute; }

    QQuickItem *item(const QString &objectName) const;
    /** Waits until an item with \a objectName is visible in the window. */
    QQuickItem *waitForItem(const QString &objectName, int timeoutMs = 5000) const;
    /** Clicks the centre of \a item with the mouse. */
    void click(QQuickItem *item) const;
    QQuickItem *currentPage() const;
    /** Waits for the route stack to settle with a page named \a objectName on top. */
    bool waitForPage(const QString &objectName, int timeoutMs = 8000) const;
    /** The text of the tooltip shown now (empty: none). */
    QString visibleToolTip() const;
    /** Saves what the window shows now. */
    bool screenshot(const QString &path) const;

private:
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<SecureStore> m_secure;
    std::unique_ptr<BackendClient> m_client;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QString m_initialRoute;
};


#ifdef SCREENSHOT_DIR
/** Where a screen test saves its screenshot \a name (a sub-folder may lead it): <build>/screenshots/<name>.png. */
inline QString shotPath(const QString &name)
{
    return QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
}
#endif

/** The password of the accounts the view tests make. */
using backend_test::kPassword;

/** A confirmed account on the test backend, made by a client of its own; its address. */
QString makeAccount(const QString &tag);
/** Signs the run's client in as a new guest; the guest's id. */
QString signInAsGuest(AppRun &run);
/** The catalogue of the run's interface language. */
const AppLocalizations &texts(AppRun &run);
/**
 * Whether the keyboard focus shows on \a control as a learner sees it: \a control has the
 * focus, the keyboard is in use and a focus ring drawn for it is shown below \a root.
 */
bool focusRingShownFor(QQuickItem *root, QQuickItem *control);
/** The item named \a name that holds the keyboard focus (the focused item or one around it); else null. */
QQuickItem *focusedWithin(AppRun &run, const QString &name);
/**
 * Puts the keyboard in use, then presses Tab (Shift+Tab when \a backwards) at most \a tabs times
 * until the focus is on the item named \a name or inside it; that item, or null.
 */
QQuickItem *tabToItem(AppRun &run, const QString &name, int tabs = 40, bool backwards = false);

/** A directional icon below \a root (an IconGlyph named chevron_… or arrow_…), the first in tree order; else null. */
QQuickItem *directionalGlyph(QQuickItem *root);
/**
 * The way the directional icon \a glyph is drawn pointing on the screen, its name and any
 * mirroring taken together: -1 to the left, +1 to the right, 0 when it names no direction.
 */
int drawnDirection(QQuickItem *glyph);
/** The rectangle of \a item in the window. */
QRectF sceneRect(QQuickItem *item);

/**
 * Whether the text item \a label reads from the right as a line of a right-to-left interface: its
 * text (markup taken away) lays out right to left, its writing keeps to its right edge, and its
 * German parts that Arabic letters or marks divide follow one another from the right ("Präsens"
 * right of "Präteritum" in "Präsens وPräteritum …"). \a why tells what is wrong.
 */
bool readsFromTheRight(QQuickItem *label, QString *why);
/** The visible items named \a objectName below \a root, in tree order. */
QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &objectName);

/** Lets the remember-me writes of a sign-in end before the run's stores go (declare it after the run). */
struct WritesSettled
{
    ~WritesSettled();
};

} // namespace ui_test
