/*
 * Runs a task detached, and logs or drops whatever it throws.
 */
#include "core/async/arkaplan.h"

#include "core/utils/error_text.h"

#include <QDebug>

void arkaplandaCalistir(QCoro::Task<void> &&gorev, QString hataOneki)
{
    // Parameters rather than captures: they live in the coroutine frame, beyond this call.
    [](QCoro::Task<void> g, QString onek) -> QCoro::Task<void> {
        try {
            co_await std::move(g);
        } catch (...) {
            if (!onek.isEmpty())
                qDebug().noquote() << onek + errorText(std::current_exception());
        }
    }(std::move(gorev), std::move(hataOneki));
}
