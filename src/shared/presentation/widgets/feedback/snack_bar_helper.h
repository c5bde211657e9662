#pragma once

#include "core/services/messenger.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QJSEngine;
class QQmlEngine;

/** Shows short success, error, warning and information messages through the app-wide messenger. */
class SnackBarHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int defaultDurationMs = 4000;

    /** A helper on \a messenger; without one it uses the messenger of the application state. */
    explicit SnackBarHelper(Messenger *messenger = nullptr, QObject *parent = nullptr);
    static SnackBarHelper *create(QQmlEngine *, QJSEngine *);

    /** The success message, for \a durationMs when given (and positive), else for 4 seconds. */
    static void success(Messenger &messenger, const QString &message, std::optional<int> durationMs = std::nullopt);
    /** The error message, for \a durationMs when given (and positive), else for 4 seconds. */
    static void error(Messenger &messenger, const QString &message, std::optional<int> durationMs = std::nullopt);
    static void warning(Messenger &messenger, const QString &message);
    /** The information message, in the default snack bar look. */
    static void info(Messenger &messenger, const QString &message);

    /** From views: a \a durationMs of 0 or less stands for the default. */
    Q_INVOKABLE void success(const QString &message, int durationMs = 0) const;
    Q_INVOKABLE void error(const QString &message, int durationMs = 0) const;
    Q_INVOKABLE void warning(const QString &message) const;
    Q_INVOKABLE void info(const QString &message) const;

private:
    Messenger *messenger() const;

    QPointer<Messenger> m_messenger;
};
