#pragma once

#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <type_traits>

/**
 * A grammar drill's goal of its own ("kriter"): its value (for example the learnt items), its
 * target and whether it is reached (for example the value and a pool accuracy).
 */
struct MgKriterHedefi
{
    std::function<int()> deger;
    std::function<int()> hedef;
    std::function<bool()> hedefte;
};

/**
 * The guided-drill controller of a choice or typing drill's screen, on top of the shared screen
 * frame: turns a path or homework record into its run (step, homework, "kriter" or "toplam" with the
 * answers a "toplam" homework needs), keeps the level the run or the free practice started with
 * for the retry, counts the goal line from the run and the drill's own goal, and hands an answer
 * the state holder has recorded to the after-answer flow: the result sheet is awaited before the
 * progress write and the goal test, so one answer's writes never overlap the next question.
 *
 * A drill's screen derives from it, gives its goal (setKriter) and its session start (setBaslatici),
 * reads its record with kayittanBaslat and, after each recorded answer, calls secimSonrasi.
 */
class MgRehberliEkran : public MgEkranTabani
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /** Starts the drill's session on a level; awaited while a run is prepared. */
    using Baslatici = std::function<QCoro::Task<void>(QString duzey)>;

    /** A "toplam" run whose record gives no answer target asks this many answers. */
    static constexpr int kVarsayilanHedefSoru = 20;

    /** The run a path or homework record asks for: its step or homework, its mode and answer target. */
    template<typename Kayit>
    static MgKosuAyari kosuAyari(const Kayit &kayit)
    {
        MgKosuAyari ayar;
        ayar.adimId = kayit.adimId;
        ayar.odevId = kayit.odevId;
        if constexpr (requires { kayit.mod; })
            ayar.mod = kayit.mod.isEmpty() ? QStringLiteral("kriter") : kayit.mod;
        if constexpr (requires { kayit.odevHedefSoru; })
            ayar.hedefSoru = kayit.odevHedefSoru.value_or(kVarsayilanHedefSoru);
        return ayar;
    }

    /** The level of the session now running (the record's, or the free default). */
    const QString &duzey() const { return m_duzey; }

    /** The counted progress: a "toplam" run's answers (earlier visits included), else the drill's goal value. */
    int _lpSayilan() const;
    /** The goal size: the answers of a "toplam" run, else the drill's goal target. */
    int _lpHedef() const;
    /** The goal is reached: never in free practice. */
    bool _lpHedefteMi() const;
    QString hedefEtiketi() const override;

    /** The pool-error view's retry: the session again on the same level. */
    Q_INVOKABLE void _yenidenDene();

protected:
    /** \a varsayilanDuzey: the level of free practice and of a record without one. */
    MgRehberliEkran(PopupHost *host, MgAyarlar *ayarlar, bool tts, QString etiket, QString varsayilanDuzey,
                    QObject *parent);

    void setKriter(MgKriterHedefi kriter) { m_kriter = std::move(kriter); }
    void setBaslatici(Baslatici baslatici) { m_baslatici = std::move(baslatici); }
    const QString &varsayilanDuzey() const { return m_varsayilanDuzey; }

    /** Free practice on the default level; not awaited. */
    void serbestBaslat();
    /** A path or homework run of \a ayar on \a duzey (the default when empty): prepares and starts it. */
    QCoro::Task<void> kayittanBaslat(MgKosuAyari ayar, QString duzey);

    /**
     * After an answer the state holder has recorded: the sheet with \a girdi (awaited), then the
     * run's progress and goal, or the free session target, then the next question.
     */
    QCoro::Task<void> secimSonrasi(MgSonucGirdisi girdi, QString dogruForm);

private:
    int kriterDegeri() const { return m_kriter.deger ? m_kriter.deger() : 0; }
    int kriterHedefi() const { return m_kriter.hedef ? m_kriter.hedef() : 0; }
    bool kriterHedefte() const { return m_kriter.hedefte && m_kriter.hedefte(); }

    MgKriterHedefi m_kriter;
    Baslatici m_baslatici;
    QString m_varsayilanDuzey;
    QString m_duzey;
};
