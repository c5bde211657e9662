#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <chrono>
#include <coroutine>
#include <optional>
#include <type_traits>

class QProcess;
class QTimer;

/*
 * Waiting for a signal in a coroutine. Use these instead of QCoro's qCoro(object, &Class::signal):
 * QCoro 0.8 resumes through a queued call that holds its awaiter by address, and runs that call
 * even after the wait is over. A signal that comes twice before the event loop turns, or in the
 * same turn as the wait's time limit, then resumes a coroutine frame that is already freed (the
 * local backend's start crashed so now and then, while its server got ready). Here each wait ends
 * exactly once, from the event loop, and whatever arrives later finds nothing to resume.
 */

namespace sinyal_bekleme_detay {

/** One wait: ends at the first of the signal, the time limit and the sender's end. */
class Bekleyis : public QObject
{
public:
    /** \a sinir below zero: no time limit. */
    Bekleyis(QObject *gonderen, std::chrono::milliseconds sinir);
    ~Bekleyis() override;
    Bekleyis(const Bekleyis &) = delete;
    Bekleyis &operator=(const Bekleyis &) = delete;

    /** The connection to the awaited signal, cut when the wait ends. */
    void baglantiyiTut(QMetaObject::Connection baglanti) { m_baglanti = std::move(baglanti); }
    /** The awaited signal came (the first time counts). */
    void geldi() { sonaErdir(true); }
    /** Whether the end of the wait is decided (later signals change nothing). */
    bool kararVerildi() const { return m_karar; }

    /** What co_await takes: true when the signal came, false when the time limit passed or the
     *  sender went away first. */
    struct Sonu
    {
        Bekleyis *bekleyis;
        bool await_ready() const noexcept { return bekleyis->m_bitti; }
        void await_suspend(std::coroutine_handle<> bekleyen) const noexcept { bekleyis->m_bekleyen = bekleyen; }
        bool await_resume() const noexcept { return bekleyis->m_geldi; }
    };
    Sonu sonu() { return Sonu{this}; }

private:
    void sonaErdir(bool geldi);
    void devamEt();

    QMetaObject::Connection m_baglanti;
    QMetaObject::Connection m_gonderenGitti;
    QTimer *m_saat = nullptr;
    std::coroutine_handle<> m_bekleyen;
    bool m_karar = false;
    bool m_geldi = false;
    bool m_bitti = false;
};

template<typename Sinyal>
struct IlkArguman;
template<typename Sinif, typename Arguman, typename... Digerleri>
struct IlkArguman<void (Sinif::*)(Arguman, Digerleri...)>
{
    using type = std::remove_cvref_t<Arguman>;
};

} // namespace sinyal_bekleme_detay

/**
 * Waits until \a gonderen emits \a sinyal: true when it did, false when \a sinir passed first
 * (below zero: none) or \a gonderen was destroyed first. Listens from the call on, as QCoro does:
 * a signal between the call and the co_await counts.
 */
template<typename Gonderen, typename Sinyal>
QCoro::Task<bool> sinyaliBekle(Gonderen *gonderen, Sinyal sinyal,
                               std::chrono::milliseconds sinir = std::chrono::milliseconds(-1))
{
    if (!gonderen)
        co_return false;
    sinyal_bekleme_detay::Bekleyis bekleyis(gonderen, sinir);
    bekleyis.baglantiyiTut(QObject::connect(gonderen, sinyal, &bekleyis, [b = &bekleyis] { b->geldi(); }));
    const auto sonu = bekleyis.sonu();
    co_return co_await sonu;
}

/**
 * As sinyaliBekle(), with the signal's first argument: none when \a sinir passed first or
 * \a gonderen was destroyed first.
 */
template<typename Gonderen, typename Sinyal,
         typename Deger = typename sinyal_bekleme_detay::IlkArguman<Sinyal>::type>
QCoro::Task<std::optional<Deger>> sinyalDegeriniBekle(Gonderen *gonderen, Sinyal sinyal,
                                                      std::chrono::milliseconds sinir = std::chrono::milliseconds(-1))
{
    if (!gonderen)
        co_return std::nullopt;
    std::optional<Deger> deger;
    sinyal_bekleme_detay::Bekleyis bekleyis(gonderen, sinir);
    bekleyis.baglantiyiTut(QObject::connect(gonderen, sinyal, &bekleyis, [b = &bekleyis, d = &deger](const Deger &gelen) {
        if (!b->kararVerildi())
            d->emplace(gelen);
        b->geldi();
    }));
    const auto sonu = bekleyis.sonu();
    const bool geldi = co_await sonu;
    if (!geldi)
        co_return std::nullopt;
    co_return deger;
}

/**
 * Waits until \a surec, just started, runs: true when it does, false when it could not be started
 * or did not start within \a sinir (as QProcess::waitForStarted, without blocking).
 */
QCoro::Task<bool> baslamasiniBekle(QProcess *surec, std::chrono::milliseconds sinir);
