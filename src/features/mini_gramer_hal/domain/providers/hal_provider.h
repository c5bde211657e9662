#pragma once

#include "features/mini_gramer_hal/data/hal_havuz_repo.h"
#include "features/mini_gramer_hal/domain/hal_nomen.h"
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_saglayici.h"
#include "shared/domain/mg_secmeli_soru.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class BackendClient;

/**
 * A case drill (accusative, dative or genitive): one session over the nouns of a level, each asked
 * for one of three articles (definite, indefinite, plural) in the drill's case, chosen from
 * options. The noun comes from the drills' pool picker, the layer by how well it stands: a layer
 * not yet asked first, a weak one (below 80 %) coming back with 40 % probability meanwhile. Cells
 * (layer : noun), counters and history live in the drills' session core; every answer goes to the
 * shared store, which counts it on the server. One instance per drill lives as long as the
 * application.
 */
class HalProvider : public MgSecmeliSaglayici
{
    Q_OBJECT
    QML_ANONYMOUS
    /** The pool is loaded but no new question could be built. */
    Q_PROPERTY(bool soruKurulamadi READ soruKurulamadi NOTIFY changed)
    Q_PROPERTY(QString nomenEtiketi READ nomenEtiketi NOTIFY changed)
    Q_PROPERTY(QString artikel READ artikel NOTIFY changed)
    Q_PROPERTY(QString anlam READ anlam NOTIFY changed)
    Q_PROPERTY(QString nomTaraf READ nomTaraf NOTIFY changed)
    Q_PROPERTY(QString hedefYuzey READ hedefYuzey NOTIFY changed)
    Q_PROPERTY(QString altBaslik READ altBaslik CONSTANT)
    Q_PROPERTY(QStringList secenekler READ secenekler NOTIFY changed)
    Q_PROPERTY(int dogruIndex READ dogruIndex NOTIFY changed)

public:
    /** \a client null: the application's backend. */
    explicit HalProvider(HalTuru hal, BackendClient *client = nullptr, QObject *parent = nullptr);

    const HalTanimi &tanim() const { return HalTanimi::of(m_hal); }
    HalTuru hal() const { return m_hal; }

    // Commands -----------------------------------------------------------------------------------

    /** Starts a session over the nouns of \a duzey (empty: the drill's level); loads the cells. */
    QCoro::Task<void> oturumuBaslat(QString duzey = {});
    /** Chooses option \a index of the current question (once per question). */
    Q_INVOKABLE void cevapVer(int index);
    // Next, renew, end and close (the pool and the cells go: a path or homework run left or done):
    // the drills' shared steps.

    /** A session over \a havuz as given, without the backend (tests of the question choice). */
    void _havuzuKullan(QList<HalNomen> havuz);

    // State --------------------------------------------------------------------------------------

    const std::optional<HalSoru> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    bool soruKurulamadi() const { return m_soruKurulamadi; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }

    int bonusToplam() const { return m_cekirdek->bonusSayisi(); }

    QString nomenEtiketi() const;
    QString artikel() const { return m_soru ? m_soru->nomen.artikelNormal() : QString(); }
    QString anlam() const { return m_soru ? m_soru->nomen.anlam : QString(); }
    QString nomTaraf() const { return m_soru ? m_soru->nomTaraf() : QString(); }
    QString hedefYuzey() const { return m_soru ? m_soru->hedefYuzey() : QString(); }
    QString altBaslik() const { return tanim().altBaslik; }
    QStringList secenekler() const { return m_soru ? m_soru->secenekler : QStringList(); }
    int dogruIndex() const { return m_soru ? m_soru->dogruIndex : -1; }

    // Queries ------------------------------------------------------------------------------------

    QList<HalNomen> ddHavuz() const { return m_havuz; }
    /** The cell of a noun's layer, or the zero value. */
    MiniGramerCekimStat nomenStat(const QString &nomenAnahtari, HalKatman katman) const;
    /** The sum of a noun's three cells. */
    MiniGramerCekimStat nomenGenelStat(const QString &nomenAnahtari) const;
    int nomenSoruToplami(const QString &nomenAnahtari) const { return nomenGenelStat(nomenAnahtari).soruToplam; }
    /** Learnt: at least 2 right answers over its cells and an accuracy of at least 80. */
    bool nomenSayilirMi(const QString &nomenAnahtari) const;
    /** Pool entries (repeats counted) that are learnt. */
    int ddSayilanNomen() const;
    /** The pool's accuracy over its entries' cells; none before any answer. */
    std::optional<int> ddKumeDogrulukYuzde() const;

    // Rules, public for the tests ----------------------------------------------------------------

    /**
     * The layer to ask of a noun: the three layers less \a haric, sorted by their cells into new,
     * weak (below 80), good and mastered; a new one first, except that a weak one comes with a draw
     * above 59 of 0..99 (drawn only when both exist); then uniformly within the bucket.
     */
    static HalKatman katmanSec(const std::function<MiniGramerCekimStat(HalKatman)> &stat,
                               std::optional<HalKatman> haric, const MgRastgele &rastgele);
    /** The options: the base forms less the right one, shuffled, the right one in front, shuffled again. */
    static QStringList secenekleriKur(HalTuru hal, HalKatman katman, const QString &dogru, const MgRastgele &rastgele);

private:
    bool _havuzBos() const override { return m_havuz.isEmpty(); }
    void _soruUret() override;
    void _oturumBitti() override;
    void _havuzuBirak() override { m_havuz.clear(); }
    /** The language of the pool's meanings: the content language, Turkish when none is set. */
    QString icerikDili() const;

    HalTuru m_hal;
    HalHavuzRepo m_havuzRepo;
    MiniGramerIstatistikRepo m_istatistikRepo;
    std::unique_ptr<MgHavuzSecici<HalNomen>> m_secici;

    QList<HalNomen> m_havuz;
    std::optional<HalSoru> m_soru;
    bool m_soruKurulamadi = false;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
    std::optional<QString> m_sonNomen;
    std::optional<HalKatman> m_sonKatman;
};

/** Drill 7: the accusative articles. */
class AkkusativProvider : public HalProvider
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
public:
    explicit AkkusativProvider(BackendClient *client = nullptr, QObject *parent = nullptr)
        : HalProvider(HalTuru::akkusativ, client, parent)
    {
    }
};

/** Drill 12: the dative articles. */
class DativProvider : public HalProvider
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
public:
    explicit DativProvider(BackendClient *client = nullptr, QObject *parent = nullptr)
        : HalProvider(HalTuru::dativ, client, parent)
    {
    }
};

/** Drill 13: the genitive articles. */
class GenitivProvider : public HalProvider
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
public:
    explicit GenitivProvider(BackendClient *client = nullptr, QObject *parent = nullptr)
        : HalProvider(HalTuru::genitiv, client, parent)
    {
    }
};
