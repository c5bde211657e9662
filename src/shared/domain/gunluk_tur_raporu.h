#pragma once

#include "shared/domain/gunluk_calisma_args.h"
#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

/**
 * The daily study tour as the exercises opened as its modules see it: the solved count of the
 * first step of a route, the step done, and the save. The tour's state holder implements it.
 */
class GunlukTurKaydi
{
public:
    virtual ~GunlukTurKaydi() = default;

    /** The first step of \a rota counts \a sayi questions. */
    virtual void cevapYaz(const QString &rota, int sayi) = 0;
    /** The first step of \a rota is done; the tour saves. Answers whether the whole tour is done. */
    virtual bool adimTamamlandi(const QString &rota) = 0;
    virtual QCoro::Task<void> kaydet() = 0;
};

/**
 * What an exercise opened as a module of the daily tour reports, under its own route: after each
 * counted answer the step's solved count; at the target the total and the step done (which saves),
 * after which the exercise closes itself; when the learner leaves earlier, the total and a save.
 * Exercises hold one while they run with a GunlukCalismaArgs. It reports to the tour of the account
 * it was made for only: after an account change (its page closing late) it reports nothing.
 *
 * The visit's answers are counted by the report itself (cevapSayildi), or, when the exercise keeps
 * the count in its state holder, read from \a sayac; that counter starts at zero when the visit
 * starts (the holder's external session resets it).
 */
class GunlukTurRaporu
{
public:
    using Sayac = std::function<int()>;

    GunlukTurRaporu(GunlukTurKaydi *tur, QString rota, GunlukCalismaArgs args, Sayac sayac = {});

    /** The questions this opening asks: the rest of the step's target (1..target). */
    int hedef() const { return m_args.kalanHedef(); }
    /** Solved so far for the tour indicator: the count at opening plus this opening's answers. */
    int cozulen() const { return m_args.cozulen + cevaplanan(); }
    int hedefSoru() const { return m_args.hedefSoru; }
    /** This opening's counted answers. */
    int cevaplanan() const;
    /** This opening has asked its questions. */
    bool hedefte() const { return cevaplanan() >= hedef(); }
    /** The step's target has been reached in this opening. */
    bool tamamlandi() const { return m_tamamlandi; }

    /** Reports the solved count (after an answer the exercise counted); nothing after the target. */
    void cevapYaz();
    /** Reports the solved count and marks the step done, once; true when it did. */
    bool tamamla();
    /**
     * One counted answer: reports the solved count; when it reaches the step's target, reports it again
     * and marks the step done. True exactly once, when the target is reached: the exercise then closes.
     */
    bool cevapSayildi();
    /** The learner leaves before the target: reports the solved count and saves. Nothing after the target. */
    QCoro::Task<void> ayrilirken();

private:
    GunlukTurKaydi *tur() const;

    GunlukTurKaydi *m_tur;
    /** Guards m_tur when the tour is an object that can go away. */
    QPointer<QObject> m_turNesnesi;
    bool m_nesneVar;
    /** The account of the visit, where the process has a backend. */
    QPointer<HesapDegisimi> m_hesapDegisimi;
    HesapKimligi m_hesap;
    QString m_rota;
    GunlukCalismaArgs m_args;
    Sayac m_sayac;
    int m_cevaplanan = 0;
    bool m_tamamlandi = false;
};
