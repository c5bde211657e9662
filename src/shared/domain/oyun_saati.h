#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QTimer;

/**
 * The timers of a game: a periodic countdown and one-shot delays, behind one small interface so
 * that a test can drive a game's time by hand. The game owns its clock or borrows one that
 * outlives it, and cancels what it started before it goes.
 */
class OyunSaati
{
public:
    using Kimlik = quint64;
    virtual ~OyunSaati();

    /** Runs \a is every \a ms milliseconds until cancelled; the first run is \a ms from now. */
    virtual Kimlik her(int ms, std::function<void()> is) = 0;
    /** Runs \a is once, \a ms milliseconds from now, unless cancelled before. */
    virtual Kimlik sonra(int ms, std::function<void()> is) = 0;
    /** Cancels a timer; an unknown or finished one is ignored. */
    virtual void iptal(Kimlik kimlik) = 0;
};

/** The clock of the event loop: one QTimer per timer. */
class QtOyunSaati : public OyunSaati
{
public:
    QtOyunSaati();
    ~QtOyunSaati() override;

    Kimlik her(int ms, std::function<void()> is) override;
    Kimlik sonra(int ms, std::function<void()> is) override;
    void iptal(Kimlik kimlik) override;

private:
    Kimlik kur(int ms, bool tekrar, std::function<void()> is);

    QObject m_sahip;
    QHash<Kimlik, QTimer *> m_zamanlayicilar;
    Kimlik m_sonraki = 1;
};
