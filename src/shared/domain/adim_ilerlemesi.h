#pragma once

#include <QCoro/QCoroTask>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

/**
 * The route argument of a step of the tense, sentence-element or sentence-building exercise: one
 * guided stage up to a target. The learning path opens these exercises with it.
 */
struct LernpfadYanMotorArgs
{
    Q_GADGET
    Q_PROPERTY(QString adimId MEMBER adimId)
    Q_PROPERTY(int asamaId MEMBER asamaId)
    Q_PROPERTY(int hedefSoru MEMBER hedefSoru)
public:
    QString adimId;
    int asamaId = 1;
    int hedefSoru = 20;

    /** The record a route was opened with, when it is this one. */
    static std::optional<LernpfadYanMotorArgs> from(const QVariant &arguments)
    {
        if (arguments.metaType() != QMetaType::fromType<LernpfadYanMotorArgs>())
            return std::nullopt;
        return arguments.value<LernpfadYanMotorArgs>();
    }
    bool operator==(const LernpfadYanMotorArgs &) const = default;
};

/**
 * The progress of a learning-path step as an exercise run writes it: read at the start, the open
 * counter after each counted answer, the step done at the target. The learning path implements it
 * (LernpfadAdimIlerlemesi); the application shell makes one per run.
 */
class AdimIlerlemesi
{
public:
    virtual ~AdimIlerlemesi() = default;

    /** Reads the step's progress. Without a user nothing is read and nothing will be written. */
    virtual QCoro::Task<void> baslat(QString adimId, std::optional<QString> userId) = 0;
    /** Stores the open progress: the start counter plus \a cevaplanan. */
    virtual QCoro::Task<void> yaz(int cevaplanan) = 0;
    /**
     * Marks the step done with the start counter plus \a cevaplanan. True when the step is stored as
     * done (now, or already at the start); false without a user or when the write failed. Once it is
     * stored, later calls write nothing and give true; after a failed write a later call tries again
     * (the completion dialog's retry), and a call made while a write is under way gives false at once.
     */
    virtual QCoro::Task<bool> tamamla(int cevaplanan) = 0;

    /** The step was done when the run started. */
    virtual bool zatenTamam() const = 0;
    /**
     * The step's progress was read by the last baslat (false before it ends, without a user and
     * after a failed read): what zatenTamam and baslangicSayac say rests on the stored row.
     */
    virtual bool okundu() const { return true; }
    virtual int baslangicSayac() const = 0;
};
