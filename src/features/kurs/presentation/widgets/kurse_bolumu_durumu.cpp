/*
 * Keeps the section's count of open homework and opens its sheets on the app's popup host. The
 * invokable methods start a coroutine and do not wait for it. The join and homework coroutines go
 * on when their sheet has closed and count again, the join one only after a success. Counts may
 * overlap, so m_yukleme numbers them and an outdated one drops its result.
 */
#include "features/kurs/presentation/widgets/kurse_bolumu_durumu.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "features/kurs/data/schueler_hausaufgaben_repository.h"
#include "features/kurs/presentation/widgets/join_kurs_sheet.h"
#include "features/kurs/presentation/widgets/kurs_nachrichten_sheet.h"
#include "features/kurs/presentation/widgets/meine_kurse_sheet.h"
#include "features/kurs/presentation/widgets/schueler_hausaufgaben_sheet.h"

#include <algorithm>

KurseBolumuDurumu::KurseBolumuDurumu(QObject *parent)
    : KurseBolumuDurumu(AppState::instance(), nullptr, parent)
{
}

KurseBolumuDurumu::KurseBolumuDurumu(AppState *app, BackendClient *client, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_client(client)
{
}

void KurseBolumuDurumu::sayiYukle()
{
    auto task = _sayiYukle();
}

QCoro::Task<void> KurseBolumuDurumu::_sayiYukle()
{
    QPointer<KurseBolumuDurumu> self(this);
    // Example: count 1 waits while count 2 begins and sets m_yukleme to 2; when count 1 resumes, 1
    // differs from 2 and it leaves the badge alone.
    const quint64 yukleme = ++m_yukleme;
    try {
        SchuelerHausaufgabenRepository repo(m_client);
        const QList<SchuelerHausaufgabe> liste = co_await repo.loadOpenAssignments();
        // A later count has begun: its answer, not this older one, is the one to show.
        if (!self || yukleme != m_yukleme)
            co_return;
        m_offenCount = int(std::count_if(liste.begin(), liste.end(), [](const auto &h) { return !h.erledigt(); }));
        // Stays true from the first success on: a later failure changes neither the number nor
        // this flag.
        m_yuklendi = true;
        Q_EMIT changed();
    } catch (const std::exception &) {
        // The section shows what it had.
    }
}

void KurseBolumuDurumu::katilAc()
{
    auto task = _katilAc();
}

QCoro::Task<void> KurseBolumuDurumu::_katilAc()
{
    if (!m_app)
        co_return;
    QPointer<KurseBolumuDurumu> self(this);
    const bool katildi = co_await JoinKursSheet::show(*m_app->popups());
    // A new course brings its open homework: the badges count it at once.
    if (self && katildi)
        co_await _sayiYukle();
}

void KurseBolumuDurumu::kurslarimAc()
{
    if (!m_app)
        return;
    // The pointer goes in as a parameter, which the coroutine keeps for itself; a capture would
    // belong to the lambda object, which is gone after this statement.
    auto task = [](QPointer<AppState> app) -> QCoro::Task<void> { co_await MeineKurseSheet::show(*app->popups()); }(m_app);
}

void KurseBolumuDurumu::mesajlarAc()
{
    if (!m_app)
        return;
    auto task = [](QPointer<AppState> app) -> QCoro::Task<void> {
        co_await KursNachrichtenSheet::show(*app->popups());
    }(m_app);
}

void KurseBolumuDurumu::odevlerAc()
{
    auto task = _odevlerAc();
}

QCoro::Task<void> KurseBolumuDurumu::_odevlerAc()
{
    if (!m_app)
        co_return;
    QPointer<KurseBolumuDurumu> self(this);
    co_await SchuelerHausaufgabenSheet::show(*m_app->popups());
    if (self)
        co_await _sayiYukle();
}
