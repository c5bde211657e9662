#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

/**
 * The number keys of a multiple-choice question: 1 to 9 (on the main row or the keypad) pick the
 * option at that place, as a click on it would. The options are the delegates of `options` (a
 * Repeater), in order: a delegate that is a control, else the control its property
 * `optionControl` names, else the first control in it. The keys act while the options are shown,
 * this object is enabled, nothing holds the keyboard over the question (a sheet or dialog that
 * the question is not in, a guided tour) and no text field has the focus, wherever else the
 * focus is. Put one in each multiple-choice question, beside its Repeater.
 */
class OptionKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The Repeater whose delegates are the options. */
    Q_PROPERTY(QQuickItem *options READ options WRITE setOptions NOTIFY optionsChanged)
    /** Off while the keys should pick nothing (the question answered, a step in between). */
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit OptionKeys(QObject *parent = nullptr);

    QQuickItem *options() const { return m_options; }
    void setOptions(QQuickItem *options);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /**
     * The option that the key \a key with \a modifiers picks now (shown and enabled), or null when
     * the key picks nothing here (not a number key, no such option, the keys not active).
     */
    QQuickItem *optionFor(int key, Qt::KeyboardModifiers modifiers) const;
    /** The control of the option at \a index (see above), shown and enabled; null when there is none. */
    QQuickItem *optionAt(int index) const;
    /** Picks \a option as a click would. */
    static void pick(QQuickItem *option);

Q_SIGNALS:
    void optionsChanged();
    void enabledChanged();
    /** An option was picked by its key; \a index is its place among the delegates. */
    void picked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);

    QPointer<QQuickItem> m_options;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;
    bool m_enabled = true;
};
