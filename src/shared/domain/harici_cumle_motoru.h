#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

/**
 * A sentence exercise's state holder as others drive it (the sentence-building, sentence-element
 * and tense exercises, lent to the block exam, a learning-path step or the daily tour): an
 * external session with a question target and, for a step or the exam, a guided stage whose
 * settings stand in for the learner's own.
 *
 * Closing it ends it completely, here for all three: the learner's own settings come back and
 * nothing of the session stays behind (no running session, question, answer, counters or last
 * answers), so the exercise the learner opens next starts clean.
 */
class HariciCumleMotoru
{
public:
    virtual ~HariciCumleMotoru() = default;

    /**
     * Sets up an external session of \a hedef questions on the guided stage \a asamaId (none: on
     * the learner's own settings, as the daily tour runs it). False when the stage does not exist.
     */
    virtual QCoro::Task<bool> hariciOturumKur(int hedef, std::optional<int> asamaId) = 0;
    virtual bool hariciOturum() const = 0;

    // What the block exam asks of a lent engine, which it knows by this interface only.
    /** Starts the session in the exam's content language (where the engine shows translations). */
    virtual QCoro::Task<void> sinavOturumuBaslat(QString icerikDili) = 0;
    virtual QCoro::Task<void> sonrakiSoru() = 0;
    /** Checks the learner's answer: \a secim is the chosen option where the engine has options. */
    virtual QCoro::Task<void> sinavCevabiniKontrolEt(int secim) = 0;
    virtual bool yukleniyor() const = 0;
    /** Whether the last fetch found no question. */
    virtual bool sonCekimBos() const = 0;
    virtual bool soruVar() const = 0;
    virtual bool cevaplandi() const = 0;
    /** The score of the last checked answer. */
    virtual int sonPuan() const = 0;
    /** Ends the external session completely (nothing when none is in force), then notifies. */
    void hariciOturumuKapat()
    {
        if (!hariciOturum())
            return;
        _hariciYedegiGeriYukle();
        _oturumuSifirla();
        _hariciBildir();
    }

protected:
    /** Ends the external session and puts the learner's own settings back. */
    virtual void _hariciYedegiGeriYukle() = 0;
    /** Leaves no session: not running, no question or answer, counters at 0, no last answers. */
    virtual void _oturumuSifirla() = 0;
    /** Notifies the holder's listeners. */
    virtual void _hariciBildir() = 0;
};

Q_DECLARE_INTERFACE(HariciCumleMotoru, "quillavar.HariciCumleMotoru")
