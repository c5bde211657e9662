#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** One open modal sheet or dialog; its content closes it with a result. */
class PopupRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the popup host")
public:
    enum Kind { Sheet, Dialog };
    Q_ENUM(Kind)

private:
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    /** Whether tapping outside or pressing Escape closes it (with a null result). */
    Q_PROPERTY(bool dismissible READ dismissible CONSTANT)
    Q_PROPERTY(bool closed READ isClosed NOTIFY finished)

public:
    PopupRequest(Kind kind, const QUrl &url, const QVariantMap &properties, bool dismissible, QObject *parent);
    ~PopupRequest() override;

    Kind kind() const { return m_kind; }
    QUrl url() const { return m_url; }
    QVariantMap properties() const { return m_properties; }
    bool dismissible() const { return m_dismissible; }
    bool isClosed() const { return m_closed; }

    /** Closes the popup; \a result goes to whoever opened it. Later calls do nothing. */
    Q_INVOKABLE void close(const QVariant &result = {});

Q_SIGNALS:
    void finished(const QVariant &result);

private:
    Kind m_kind;
    QUrl m_url;
    QVariantMap m_properties;
    bool m_dismissible;
    bool m_closed = false;
};

/** Opens modal sheets and dialogs whose result can be awaited. */
class PopupHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    Q_PROPERTY(int openCount READ openCount NOTIFY openCountChanged)

public:
    explicit PopupHost(QObject *parent = nullptr);

    /** Shows the QML \a component (a file name) as a bottom sheet; completes when it closes. */
    QCoro::Task<QVariant> showSheet(QString component, QVariantMap properties = {}, bool dismissible = true);
    /** Shows the QML \a component as a centred dialog; completes when it closes. */
    QCoro::Task<QVariant> showDialog(QString component, QVariantMap properties = {}, bool dismissible = true);
    /** Opens a popup from a view without awaiting it. */
    Q_INVOKABLE PopupRequest *open(const QString &component, const QVariantMap &properties = {},
                                   PopupRequest::Kind kind = PopupRequest::Sheet, bool dismissible = true);

    int openCount() const { return int(m_open.size()); }
    QList<PopupRequest *> openRequests() const { return m_open; }

Q_SIGNALS:
    /** The root view shows \a request and calls its close() when it goes away. */
    void requested(PopupRequest *request);
    void openCountChanged();

private:
    QCoro::Task<QVariant> show(PopupRequest::Kind kind, QString component, QVariantMap properties, bool dismissible);

    QList<PopupRequest *> m_open;
};
