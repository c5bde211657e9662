#pragma once

#include "shared/domain/adim_ilerlemesi.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class BackendClient;

/**
 * One learning-path step run by a sentence-exercise screen: the step record of the route argument,
 * the external session of the exercise's state holder for the step's stage and target, the step
 * progress written after every answer, and the completion at the target (once per screen). The
 * screen asks this object and shows the progress indicator, the completion dialog and the warning.
 */
class CumleEkranAdimi : public QObject
{
    Q_OBJECT

public:
    /** How the run reaches the exercise's state holder. */
    struct Kancalar
    {
        /** The holder's hariciOturumKur(hedefSoru, asamaId): false when the stage is missing. */
        std::function<QCoro::Task<bool>(int hedefSoru, int asamaId)> hariciKur;
        std::function<void()> hariciKapat;
        std::function<bool()> hariciAktif;
        /** Answers of the running session. */
        std::function<int()> cevaplanan;
        /** The external session's own question target, when it keeps one. */
        std::function<std::optional<int>()> hedefSoruSayisi;
    };

    /** \a etiket ("[Tempus] ", …) starts every log line; \a client is not owned (none: the process's). */
    CumleEkranAdimi(Kancalar kancalar, QString etiket, BackendClient *client = nullptr, QObject *parent = nullptr);
    ~CumleEkranAdimi() override;

    /** The step record; none when the screen was not opened by the learning path. */
    const std::optional<LernpfadYanMotorArgs> &args() const { return m_args; }
    bool aktif() const { return m_args.has_value(); }
    bool kuruluyor() const { return m_kuruluyor; }
    bool tamamlandi() const { return m_tamamlandi; }
    bool baslangicTamam() const { return m_ilerleme && m_ilerleme->zatenTamam(); }
    int baslangicSayac() const { return m_ilerleme ? m_ilerleme->baslangicSayac() : 0; }

    /**
     * Takes \a arguments when it is a step record and sets the step up: the external session, then,
     * with \a userId, the step's progress. Returns none for any other argument (the screen stays at
     * its mode choice), true when the session stands, false when the stage is missing (the record
     * is dropped; the screen warns and closes).
     */
    QCoro::Task<std::optional<bool>> kur(QVariant arguments, std::optional<QString> userId);

    /** The target test: the start counter plus this session's answers reach the step's target. */
    bool hedefte() const;
    /** The step ends: the external session's own target or the step's target is reached. */
    bool hedefeUlasti() const;

    /**
     * After an answer's result: writes the progress of a running external session and tells
     * whether the step's target is reached (always false outside a step).
     */
    QCoro::Task<bool> cevapSonrasi();

    /**
     * Marks the step done (once per screen). The external session is closed when the screen is
     * left (ayrilirken), after the completion dialog that shows over the finished session.
     */
    QCoro::Task<void> tamamla();

    /** The screen goes away: a step's external session closes (and with it the learner's own settings return). */
    void ayrilirken();

Q_SIGNALS:
    void changed();

private:
    Kancalar m_kancalar;
    QString m_etiket;
    QPointer<BackendClient> m_client;
    std::optional<LernpfadYanMotorArgs> m_args;
    std::unique_ptr<AdimIlerlemesi> m_ilerleme;
    bool m_kuruluyor = false;
    bool m_tamamlandi = false;
};
