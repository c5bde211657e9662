#pragma once

#include "shared/domain/hesap_degisimi.h"
#include "shared/providers/icerik_dili.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class BackendClient;
class MgOturumCekirdegi;
class QObject;

/** How a drill's session ends (oturumuBitir). */
struct MgOturumSonu
{
    /** The end also drops a start still loading (otherwise only a close from outside does). */
    bool yuklemeyiBirakir = true;
    /**
     * The answers' history and the recent cells stay (only the counters are zeroed), so that the
     * history sheet still shows them after a new choice; otherwise the whole session is forgotten.
     */
    bool gecmisKalir = false;
};

/**
 * What a grammar drill's state holder takes from its surroundings and what its session steps
 * share: the backend, the session's learner (the backend session's user, guests included), the
 * content language (the application's), the random source of its draws, the session core
 * (cells, counters, history) and the session's state (active, loading, the count of starts that
 * lets a later start overtake an earlier one). Each drill's state holder derives from it (after
 * QObject), so that the lookups, the test hooks and the next/renew/end/close steps stand in this
 * one place; a drill supplies its question, its answer state and its change signals.
 */
class MgSaglayiciOrtami : public HesabaBagli
{
public:
    /**
     * \a client null: the application's backend. \a sahip (the drill's QObject) owns the session
     * core; \a sonu says how the drill's session ends.
     */
    MgSaglayiciOrtami(BackendClient *client, QObject *sahip, MgOturumSonu sonu = {});
    virtual ~MgSaglayiciOrtami();

    BackendClient *client() const;
    QRandomGenerator &random() { return m_random; }
    /** Seeds every draw of the drill (tests). */
    void setSeed(quint32 seed) { m_random.seed(seed); }
    /** Replaces the session user (tests); default: the backend session's user, guests included. */
    void setKullaniciFn(std::function<std::optional<QString>()> fn) { m_kullanici = std::move(fn); }
    /** Replaces the content language (tests); default: the application's. */
    void setDilFn(std::function<QString()> fn) { m_dil.setFn(std::move(fn)); }
    std::optional<QString> userId() const;
    /** The content language of the drill's words and meanings. */
    QString dil() const;

    MgOturumCekirdegi *cekirdek() const { return m_cekirdek; }
    bool oturumAktif() const { return m_oturumAktif; }
    bool yukleniyor() const { return m_yukleniyor; }

    // Session steps ------------------------------------------------------------------------------

    /** In an active session: the answer is forgotten, the next question drawn, the change told. */
    void sonrakiSoru();
    /** In an active session: new counters over the same pool, then the next question. */
    void oturumuYenile();
    /**
     * Ends the session: no question, no answer, the counters zeroed (with the history and the
     * recent cells unless the drill keeps them), and a loading start dropped where the drill's
     * end does that. The pool and the cells stay for the next start.
     */
    void oturumuBitir();
    /**
     * Ends the session as it would, drops a loading start, and forgets the pool and the cells (a
     * path or homework run left or done, an account change).
     */
    virtual void hariciOturumuKapat();
    /**
     * Another account: the session ends and its history goes, the pool and the cells are
     * forgotten as hariciOturumuKapat does, and the drill's choices go back to a new holder's.
     */
    void hesapDegisti() override;

protected:
    /**
     * A session whose pool holds words with their meanings in the content language: \a yenidenOku
     * starts the same session again (the drill's start with the same arguments). A drill calls it
     * where each such session starts. Should the content language have changed by the next
     * question (the learner switched the interface language), the pool is read again in the new
     * language through it, and the session goes on with its counters and answers.
     */
    void havuzDiliniBagla(std::function<QCoro::Task<void>()> yenidenOku);

    /** Draws the next question of the session's pool (none when it cannot). */
    virtual void _soruUret() = 0;
    /** Forgets the answer given to the current question. */
    virtual void _cevabiUnut() = 0;
    /** Tells the views that the drill changed. */
    virtual void _degisti() = 0;
    /** After a next question or an end: the question was replaced (views that rebuild only then). */
    virtual void _soruDegisti() {}
    /** The end of a session: forgets the question and what else the session chose. */
    virtual void _oturumBitti() = 0;
    /** A close from outside: forgets the pool and whatever the drill read with it. */
    virtual void _havuzuBirak() {}
    /** An account change: the drill's own choices (tense, verb, form, ...) go back to a new holder's. */
    virtual void _secimleriSifirla() {}

    /**
     * Opens a session: active, loading, the session core's session zeroed. Returns this start's
     * number: after each awaited read the start goes on only while m_baslatma still has it.
     */
    quint64 oturumuAc();
    /** Drops a start still loading: its reads end without effect. */
    void yuklemeyiBirak();

    MgOturumCekirdegi *m_cekirdek;
    bool m_oturumAktif = false;
    bool m_yukleniyor = false;
    /** Counts session starts, so that a start overtaken by a later one drops its load. */
    quint64 m_baslatma = 0;

private:
    QPointer<BackendClient> m_client;
    QRandomGenerator m_random;
    std::function<std::optional<QString>()> m_kullanici;
    /** Reads the session's pool again in the content language of now (a switch since the pool was read). */
    void havuzuDilIcinYenile();

    IcerikDiliKaynagi m_dil;
    MgOturumSonu m_sonu;
    /** The content language the session's pool was read in, and how to read it again. */
    QString m_havuzDili;
    std::function<QCoro::Task<void>()> m_havuzuYenidenOku;
    /** The pool is being read again for a new language: the session's counters and answers stay. */
    bool m_dilIcinYenileniyor = false;
};
