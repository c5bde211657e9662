#pragma once

#include "shared/domain/gunluk_tur_raporu.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class KelimeEgzersizTemeli;

/**
 * What the word-from-meaning and the article practice screens share of one visit: the app-wide
 * exercise they follow, the mode choice, the guest session started here with its one sign-up
 * prompt, the daily-tour visit with its report, and the stage-change dialog of a passed stage.
 */
class KelimeEgzersizEkrani : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool modSecildi READ modSecildi NOTIFY changed)
    Q_PROPERTY(bool misafirOturumu READ misafirOturumu NOTIFY changed)
    Q_PROPERTY(bool gunlukCalisma READ gunlukCalisma NOTIFY changed)
    /** The tour bar: solved questions of the step (at opening plus this visit's) and its target. */
    Q_PROPERTY(int gcCozulen READ gcCozulen NOTIFY changed)
    Q_PROPERTY(int gcHedefSoru READ gcHedefSoru NOTIFY changed)
    /** The page in the body, by the exercise's name of it. */
    Q_PROPERTY(QString sayfa READ sayfa NOTIFY changed)
    /** The app bar's new-selection and statistics entries are offered. */
    Q_PROPERTY(bool yeniSecimVar READ yeniSecimVar NOTIFY changed)
    Q_PROPERTY(bool istatistikVar READ istatistikVar NOTIFY changed)
    /** The back action is held while a guest session started here runs (outside the daily tour). */
    Q_PROPERTY(bool geriTutuluyor READ geriTutuluyor NOTIFY changed)

public:
    virtual QString sayfa() const = 0;
    virtual bool yeniSecimVar() const = 0;
    virtual bool istatistikVar() const = 0;
    virtual bool geriTutuluyor() const = 0;
    bool modSecildi() const { return m_modSecildi; }
    bool misafirOturumu() const { return m_misafirOturumu; }
    bool gunlukCalisma() const { return m_gcArgs.has_value(); }
    const std::optional<GunlukCalismaArgs> &gcArgs() const { return m_gcArgs; }
    int gcCozulen() const { return m_gunlukTur ? m_gunlukTur->cozulen() : 0; }
    int gcHedefSoru() const { return m_gcArgs ? m_gcArgs->hedefSoru : 0; }
    /** clamp(hedefSoru − cozulen, 1, hedefSoru): the questions this visit is to answer. */
    int _gcKalanHedef() const { return m_gcArgs ? m_gcArgs->kalanHedef() : 0; }
    /** Whether the session user is a guest; the authentication's answer unless set for tests. */
    void setMisafirMiForTest(bool misafir) { m_misafirMi = misafir; }

    /** The mode choice's continue action: the mode is chosen for this visit. */
    Q_INVOKABLE void modSecimiBitti();
    /** The stage dialog's continue button: the exercise's notice is cleared. */
    Q_INVOKABLE void gecisDialogKapandi();

Q_SIGNALS:
    void changed();
    /** Show the stage-change dialog after the current frame. */
    void gecisDialogIste();

protected:
    /** \a rota is the screen's route, under which the daily tour is reported. */
    KelimeEgzersizEkrani(QString rota, QObject *parent);

    /** Follows \a temel (its changes and stage notices) instead of the exercise followed so far. */
    void temelBagla(KelimeEgzersizTemeli *temel);
    bool misafirMi() const;
    /** A daily-tour visit with \a args starts: its report counts the exercise's session answers. */
    void gunlukTurBaslat(const GunlukCalismaArgs &args);
    /** The visit is no daily-tour visit after all. */
    void gunlukTurBirak();
    /**
     * A guest's held back action: true once, after ten answers of the session, when the sign-up
     * prompt is to be shown; otherwise the screen may close.
     */
    bool misafirUyarisiZamani();

    std::optional<GunlukCalismaArgs> m_gcArgs;
    /** The daily-tour module's report while the screen runs with a daily record. */
    std::optional<GunlukTurRaporu> m_gunlukTur;
    bool m_modSecildi = false;
    bool m_misafirOturumu = false;

private:
    void gecisBildiriminiDenetle();

    QString m_rota;
    QPointer<KelimeEgzersizTemeli> m_temel;
    std::optional<bool> m_misafirMi;
    bool m_misafirUyarisiGosterildi = false;
    bool m_gecisDialogAcik = false;
};
