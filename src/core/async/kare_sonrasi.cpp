#include "core/async/kare_sonrasi.h"

#include "core/async/sinyal_bekleme.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <memory>

namespace {

QQuickWindow *cizenPencere()
{
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if (auto *q = qobject_cast<QQuickWindow *>(w); q && q->isExposed() && q->visibility() != QWindow::Minimized)
            return q;
    }
    return nullptr;
}

} // namespace

QCoro::Task<void> sonrakiKareyiBekle(std::chrono::milliseconds sinir)
{
    QQuickWindow *pencere = cizenPencere();
    if (!pencere)
        co_return;
    // Ends at the time limit, or right after the next swapped frame (the threaded render loop
    // swaps on its own thread: the signal comes here queued).
    const auto saat = std::make_unique<QTimer>();
    saat->setSingleShot(true);
    QObject::connect(pencere, &QQuickWindow::frameSwapped, saat.get(), [s = saat.get()] { s->start(0); },
                     Qt::QueuedConnection);
    saat->start(sinir);
    auto bitti = sinyaliBekle(saat.get(), &QTimer::timeout);
    co_await bitti;
}
