#pragma once

#include "features/lernpfad/domain/entities/lernpfad_args.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class BackendClient;
class LernpfadAdimIlerlemesi;

/**
 * A sentence exercise opened as a learning-path step: one guided stage runs as the state holder's
 * external session up to the step's question target, the step's progress is stored after every
 * answer, and at the target the step is marked done once and the external session ends, which
 * gives the learner's own settings back. The screen supplies how its holder is driven and shows
 * the indicator, the warning and the completion dialog itself.
 */
class CumleEkranLernpfadi : public QObject
{
    Q_OBJECT

public:
    struct Kancalar
    {
        /** Starts the holder's external session for a stage and a target; false when the stage is missing. */
        std::function<QCoro::Task<bool>(int asamaId, int hedefSoru)> kur;
        /** Ends the holder's external session. */
        std::function<void()> kapat;
        /** The holder's external session is still in force. */
        std::function<bool()> aktif;
        /** The answers of this session. */
        std::function<int()> cevaplanan;
        /** The session user, none without one. */
        std::function<std::optional<QString>()> kullanici;
    };

    /** \a client is not owned (none: the process's); \a etiket starts every log line ("[Satzglied] "). */
    CumleEkranLernpfadi(Kancalar kancalar, QString etiket, BackendClient *client = nullptr, QObject *parent = nullptr);
    ~CumleEkranLernpfadi() override;

    /** The step record of a route argument; none for any other argument. */
    static std::optional<LernpfadYanMotorArgs> argumanOku(const QVariant &arguments);

    /**
     * Starts the step: the external session, then the stored progress. False when the stage does
     * not exist (the record is forgotten) or the object died meanwhile.
     */
    QCoro::Task<bool> kur(LernpfadYanMotorArgs args);

    /** A step is running (set up and not yet completed). */
    bool calisiyor() const { return m_args.has_value() && !m_tamamlandi; }
    bool adimVar() const { return m_args.has_value(); }
    int hedefSoru() const { return m_args ? m_args->hedefSoru : 0; }
    /** The start counter plus this session's answers. */
    int toplam() const;
    bool hedefteMi() const { return m_args && toplam() >= m_args->hedefSoru; }
    bool zatenTamam() const;
    int baslangicSayac() const;

    /**
     * After an answer while the external session is in force: stores the progress and, at the
     * target, completes the step. True when the step was completed by this call.
     */
    QCoro::Task<bool> cevapSonrasi();
    /** Marks the step done (unless done at the start) and ends the external session; once per page. */
    QCoro::Task<void> tamamla();
    /** The page goes while a step is running: the external session ends. */
    void ayrilirken();

private:
    Kancalar m_k;
    QString m_etiket;
    BackendClient *m_client;
    std::optional<LernpfadYanMotorArgs> m_args;
    QPointer<LernpfadAdimIlerlemesi> m_ilerleme;
    bool m_tamamlamaBasladi = false;
    bool m_tamamlandi = false;
};
