#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

/** A running guided tour: the overlay over a window and what it calls when it ends. */
class CoachMarkTour : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Started by CoachMarkHelper.show")
public:
    CoachMarkTour(QJSValue onFinish, QJSValue onSkip, QObject *parent = nullptr);

    /** The overlay reached the end of its targets. */
    Q_INVOKABLE void finish();
    /** The learner skipped; the overlay then closes. */
    Q_INVOKABLE void skip();
    bool isDone() const { return m_done; }

Q_SIGNALS:
    void finished();
    void skipped();
    /** The overlay closes itself on this. */
    void ended();

private:
    void end(QJSValue &callback);

    QJSValue m_onFinish;
    QJSValue m_onSkip;
    bool m_done = false;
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
     * Starts the tour over \a targets (maps of `target` — the item —, `title`, `body` and
     * `align` — "top" or "bottom", where the text stands) in the window of \a context, with
     * a shade in the theme's primary colour at 90 % and \a skipLabel on the skip control.
     * Targets that are not on screen are left out; with none, \a onFinish runs at once.
     */
    Q_INVOKABLE static CoachMarkTour *show(QQuickItem *context, const QJSValue &onFinish, const QJSValue &onSkip,
                                           const QString &skipLabel, const QVariantList &targets);
    /** The text beside a target: { align, body, title }. */
    Q_INVOKABLE static QVariantMap buildContent(const QString &align, const QString &body, const QString &title);
    /** Whether the view \a key is on screen (in a window, visible, with a size). */
    Q_INVOKABLE static bool hasContext(QQuickItem *key);
};
