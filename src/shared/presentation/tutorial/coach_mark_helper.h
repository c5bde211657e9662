#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <QQuickWindow>

/**
 * A running guided tour: the overlay over a window and what it calls when it ends.
 *
 * The tour belongs to the view it was started from: when that view leaves the screen (its
 * page is covered or closed, the view is hidden or destroyed) the tour ends with it, so that no
 * overlay stays over later screens. While it runs it holds the keyboard; when it ends the
 * focus goes back where it was (or where the page asked it to go meanwhile).
 *
 * The highlight stays on its target however the target moves: the page sliding in, a layout
 * that settles after the tour started, a resized window. The target's place is taken again
 * with every frame the window draws, as anything that moves it draws one.
 */
class CoachMarkTour : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Started by CoachMarkHelper.show")
    /** The highlighted target's rectangle in the overlay's coordinates; empty before the overlay is placed. */
    Q_PROPERTY(QRectF targetRect READ targetRect NOTIFY targetRectChanged)
    /** The page's controls under the overlay (rectangles in its coordinates), which the text keeps clear of. */
    Q_PROPERTY(QVariantList controls READ controls NOTIFY controlsChanged)
public:
    CoachMarkTour(QJSValue onFinish, QJSValue onSkip, QObject *parent = nullptr);
    ~CoachMarkTour() override;

    /** The overlay reached the end of its targets. */
    Q_INVOKABLE void finish();
    /** The learner skipped (the skip control, Escape or Back); the overlay then closes. */
    Q_INVOKABLE void skip();
    bool isDone() const { return m_done; }
    /** The overlay highlights \a target now (null: none). */
    Q_INVOKABLE void follow(QQuickItem *target);
    QRectF targetRect() const { return m_targetRect; }
    QVariantList controls() const;

    /** The tour that runs over \a window, if any (the latest one). */
    static CoachMarkTour *runningIn(const QQuickWindow *window);
    /** The item that takes the keyboard focus when the tour ends. */
    void setReturnFocus(QQuickItem *item) { m_returnFocus = item; }
    QQuickItem *returnFocus() const { return m_returnFocus; }

Q_SIGNALS:
    void finished();
    void skipped();
    /** The overlay closes itself on this. */
    void ended();
    void targetRectChanged();
    void controlsChanged();

private:
    friend class CoachMarkHelper;
    void attach(QQuickItem *context, QQuickItem *overlay);
    void end(QJSValue &callback);
    /** The view went away: the overlay closes without the callbacks, whose objects may be gone. */
    void abandon();
    void restoreFocus();
    /** Whether the tour's window is gone or being destroyed. */
    bool windowGoing() const;
    /** Takes the target's rectangle again. */
    void place();

    QJSValue m_onFinish;
    QJSValue m_onSkip;
    bool m_done = false;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_context;
    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickItem> m_returnFocus;
    QPointer<QQuickItem> m_target;
    QRectF m_targetRect;
    QList<QRectF> m_controls;
};

/** Guided tours over views of the window: each target is highlighted in turn with a title and a text. */
class CoachMarkHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CoachMarkHelper(QObject *parent = nullptr);

    /**
     * Starts the tour over \a targets (maps of `target` — the item —, `title`, `body`,
     * `align` — "top" or "bottom", where the text stands — and optionally `shape`: "circle"
     * for a round control) in the window of \a context, with a shade in the theme's primary
     * colour at 90 % and \a skipLabel on the skip control. Targets that are not on screen are
     * left out; with none, \a onFinish runs at once.
     */
    Q_INVOKABLE static CoachMarkTour *show(QQuickItem *context, const QJSValue &onFinish, const QJSValue &onSkip,
                                           const QString &skipLabel, const QVariantList &targets);
    /** The text beside a target: { align, body, title }. */
    Q_INVOKABLE static QVariantMap buildContent(const QString &align, const QString &body, const QString &title);
    /** Whether the view \a key is on screen (in a window, visible, with a size). */
    Q_INVOKABLE static bool hasContext(QQuickItem *key);

    /** Room between a target and the cut-out around it. */
    static constexpr qreal kHolePadding = 6;
    /** Room between the cut-out and the text beside it. */
    static constexpr qreal kTextGap = 16;
    /** Room kept free at the area's edges (the skip control sits in the bottom one). */
    static constexpr qreal kEdge = 20;
    static constexpr qreal kSkipRoom = 64;

    /**
     * The cut-out around \a target (in the overlay's coordinates): the target's rectangle
     * grown by kHolePadding, and its corner radius. A round control (\a circle) whose sides
     * differ little gets a circle around it; anything else — a full-width bar above all — a
     * rounded rectangle that follows its edges, so that the cut-out never uncovers more than
     * the target.
     */
    Q_INVOKABLE static QVariantMap hole(const QRectF &target, bool circle);
    /**
     * Where the text (\a text in size) stands in an area of \a area size: beside \a hole, on
     * the side \a above asks for when it fits there, else on the other side, and never over a
     * control of the page (\a controls, rectangles in the area) nor over the cut-out: where the
     * place next to the cut-out covers one, the text moves further from it, then to the other
     * side, then to the far end of the line (the left in \a rightToLeft). Where every place
     * covers something, the one that covers the least (the cut-out counting most). Its left edge
     * starts at the reading start; never over the skip control's room at the bottom.
     */
    Q_INVOKABLE static QPointF textPlace(const QRectF &hole, const QSizeF &text, const QSizeF &area, bool above,
                                         const QVariantList &controls, bool rightToLeft);
    /** The rectangles (in \a overlay's coordinates) of the controls shown in \a overlay's window, the overlay's own left out. */
    static QList<QRectF> controlsUnder(const QQuickItem *overlay);
};
