#pragma once

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

class CumleBelirlemeTemeli;

/**
 * What the question layouts and sheets of the two sentence-recognition exercises (tense, sentence
 * elements) read of their state holder, as QML values, over the frame the holders share: the
 * holder followed (the application's unless one is set), the answered flag, the result sheet's
 * scores and timing, and the check of an answer that lets the sheet open. It keeps nothing of its
 * own. Each exercise adds its question, its selection and its history.
 */
class CumleBelirlemeGorunumu : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("shared/domain/cumle_belirleme_temeli.h")
    QML_ANONYMOUS
    /** The holder read; the application's when none is set. */
    Q_PROPERTY(CumleBelirlemeTemeli *provider READ temel WRITE temelKoy NOTIFY changed)
    /** The current question as a map (see the exercise's soruHaritasi); empty without one. */
    Q_PROPERTY(QVariantMap soru READ soru NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    /** The answer history, newest first, as maps. */
    Q_PROPERTY(QVariantList cevapGecmisi READ cevapGecmisi NOTIFY changed)

public:
    CumleBelirlemeTemeli *temel() const;
    /** Follows \a temel's changes (nothing when it is already followed). */
    void temelKoy(CumleBelirlemeTemeli *temel);

    virtual QVariantMap soru() const = 0;
    bool cevaplandi() const;
    virtual QVariantList cevapGecmisi() const = 0;
    /** The inputs of the result sheet for the answer just checked; empty without a question. */
    Q_INVOKABLE virtual QVariantMap sonucDegerleri() const = 0;

Q_SIGNALS:
    void changed();
    /** The answer was checked: the result sheet may open. */
    void kontrolEdildi();

protected:
    /** \a etiket starts the log line of a failed check ("[Tempus] "). */
    CumleBelirlemeGorunumu(QString etiket, QObject *parent);

    /**
     * The result sheet's values both exercises show, of the question's earlier answers
     * \a oncekiSoru and average \a oncekiOrtalama: puan, bonus, oncekiSoruSayisi, oncekiOrtalama,
     * yeniPuan, beklemeSaniye, otomatikIlerleme. Each exercise adds its answer texts.
     */
    QVariantMap ortakSonucDegerleri(int oncekiSoru, double oncekiOrtalama) const;

    /**
     * Checks an answer with \a kontrol (while a question waits unanswered, \a soruVar); when it is
     * scored and saved, kontrolEdildi follows. A failure is logged.
     */
    void kontrolEt(std::function<bool()> soruVar, std::function<QCoro::Task<void>()> kontrol);

private:
    QCoro::Task<void> kontrolGorevi(std::function<bool()> soruVar, std::function<QCoro::Task<void>()> kontrol);

    QPointer<CumleBelirlemeTemeli> m_temel;
    QMetaObject::Connection m_baglanti;
    QString m_etiket;
};
