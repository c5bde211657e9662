/*
 * Opens modal popups and lets a coroutine wait for their result. open() creates a request, lists
 * it and announces it through requested(); the view shows it and calls close(), whose finished()
 * signal removes it from the list and wakes the waiting show(). A request finishes once, at the
 * latest in its destructor.
 */
#include "core/services/popup_host.h"

#include "core/async/result_relay.h"
#include "core/async/sinyal_bekleme.h"

#include <memory>

PopupRequest::PopupRequest(Kind kind, const QUrl &url, const QVariantMap &properties, bool dismissible,
                           QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_url(url)
    , m_properties(properties)
    , m_dismissible(dismissible)
{
}

PopupRequest::~PopupRequest()
{
    // A request destroyed while still open finishes with a null result, so a waiting caller is not
    // left hanging.
    close({});
}

void PopupRequest::close(const QVariant &result)
{
    if (m_closed)
        return;
    m_closed = true;
    Q_EMIT finished(result);
}

PopupHost::PopupHost(QObject *parent)
    : QObject(parent)
{
}

PopupRequest *PopupHost::open(const QString &component, const QVariantMap &properties, PopupRequest::Kind kind,
                              bool dismissible)
{
    // A name with a colon is taken as a complete URL; "Foo.qml" becomes
    // "qrc:/qt/qml/Quillavar/Foo.qml".
    const QUrl url = component.contains(QLatin1Char(':')) ? QUrl(component)
                                                           : QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/") + component);
    auto *request = new PopupRequest(kind, url, properties, dismissible, this);
    m_open.append(request);
    connect(request, &PopupRequest::finished, this, [this, request]() {
        m_open.removeOne(request);
        request->deleteLater();
        Q_EMIT openCountChanged();
    });
    Q_EMIT openCountChanged();
    Q_EMIT requested(request);
    return request;
}

QCoro::Task<QVariant> PopupHost::show(PopupRequest::Kind kind, QString component, QVariantMap properties,
                                      bool dismissible)
{
    PopupRequest *request = open(component, properties, kind, dismissible);
    // A slot on requested() may close the popup before open() returns. Its finished() has then
    // already fired, and waiting for it would never end.
    if (request->isClosed())
        co_return QVariant();
    // The request is deleted as soon as it finishes; the relay outlives the wake-up.
    auto relay = std::make_unique<ResultRelay>();
    connect(request, &PopupRequest::finished, relay.get(), &ResultRelay::finished);
    auto finished = sinyalDegeriniBekle(relay.get(), &ResultRelay::finished);
    const std::optional<QVariant> result = co_await finished;
    co_return result.value_or(QVariant());
}

QCoro::Task<QVariant> PopupHost::showSheet(QString component, QVariantMap properties, bool dismissible)
{
    return show(PopupRequest::Sheet, std::move(component), std::move(properties), dismissible);
}

QCoro::Task<QVariant> PopupHost::showDialog(QString component, QVariantMap properties, bool dismissible)
{
    return show(PopupRequest::Dialog, std::move(component), std::move(properties), dismissible);
}

