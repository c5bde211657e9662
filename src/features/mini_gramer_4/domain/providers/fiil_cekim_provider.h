#pragma once

#include "features/mini_gramer_4/data/fiil_havuz_repo.h"
#include "features/mini_gramer_4/domain/fiil_cekim.h"
#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_saglayici.h"
#include "shared/domain/mg_sinif_sayaci.h"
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
 * The verb-conjugation drill: one session over the separable, the inseparable or both kinds of
 * verbs of a level, in Präsens or Präteritum; each question asks one person's form with four
 * different options. Each tense, verb and person is one cell (module "fiilcek"); the next person of
 * a verb comes from its new cells first, its weak ones in two questions of five when both exist.
 * In a mixed session three questions in ten come from the separable verbs not yet learned. One
 * instance lives as long as the application.
 */
class FiilCekimProvider : public MgSecmeliSaglayici
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
    Q_PROPERTY(QString zaman READ zaman NOTIFY changed)
    Q_PROPERTY(QString etiketSatiri READ etiketSatiri NOTIFY changed)
    Q_PROPERTY(QString anlam READ anlam NOTIFY changed)
    Q_PROPERTY(QString kisiEtiketi READ kisiEtiketi NOTIFY changed)
    Q_PROPERTY(QStringList secenekler READ secenekler NOTIFY changed)
    Q_PROPERTY(int dogruIndex READ dogruIndex NOTIFY changed)

public:
    /** \a client null: the application's backend. */
    explicit FiilCekimProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    /** Replaces the pool (tests without a backend): class, level, limit and tense give the verbs. */
    void setHavuzFn(std::function<QCoro::Task<QList<FiilCekim>>(QString, QString, int, QString)> fn)
    {
        m_havuzFn = std::move(fn);
    }

    // Commands -----------------------------------------------------------------------------------

    /**
     * Starts a session of class \a ayrim in tense \a zaman over the verbs of \a duzey (at most
     * \a limit) that have four different forms; loads their cells. A later start overtakes an
     * earlier one that is still loading.
     */
    QCoro::Task<void> oturumuBaslat(QString ayrim, QString zaman, QString duzey = QStringLiteral("A1"),
                                    int limit = 1000);
    /** Scores option \a index of the current question (once per question). */
    Q_INVOKABLE void cevapVer(int index);
    // Next, renew, end and close (the pool and the cells go; tense and class stay): the drills'
    // shared steps.

    // State --------------------------------------------------------------------------------------

    const QString &zaman() const { return m_zaman; }
    const QString &ayrim() const { return m_ayrim; }
    const std::optional<FiilCekim> &aktifFiil() const { return m_aktifFiil; }
    const std::optional<FiilCekimSoru> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    QString etiketSatiri() const { return m_soru ? m_soru->fiil.etiketSatiri() : QString(); }
    QString anlam() const { return m_soru ? m_soru->fiil.anlam : QString(); }
    QString kisiEtiketi() const;
    QStringList secenekler() const { return m_soru ? m_soru->secenekler : QStringList(); }
    int dogruIndex() const { return m_soru ? m_soru->dogruIndex : -1; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    const std::optional<QString> &sonFiil() const { return m_sonFiil; }
    const std::optional<int> &sonKisi() const { return m_sonKisi; }
    int oturumDogruluk() const { return m_cekirdek->oturumDogruluk(); }

    // Queries ------------------------------------------------------------------------------------

    /** The cell of the verb \a anahtar and person \a kisiIndex in the session's tense, or the zero value. */
    MiniGramerCekimStat cekimStat(const QString &anahtar, int kisiIndex) const;
    /** The verb's six cells summed. */
    MiniGramerCekimStat fiilGenelStat(const QString &anahtar) const;
    /** At least 2 right answers and 80 % over the verb's cells. */
    bool fiilSayilirMi(const QString &anahtar) const;
    std::optional<int> fiilDogrulukYuzde(const QString &anahtar) const;
    int fiilSoruToplami(const QString &anahtar) const { return fiilGenelStat(anahtar).soruToplam; }
    static QString ayrimHucresi(const FiilCekim &fiil) { return fiil.sinif(); }
    /** The separability-class figures (learned verbs, accuracy) over the session's verbs. */
    const MgSinifSayaci<FiilCekim> &sinifSayaci() const { return m_siniflar; }
    int ayrimSayilanFiil(const QString &ayrim) const { return m_siniflar.sayilan(m_havuz, ayrim); }
    std::optional<int> ayrimDogrulukYuzde(const QString &ayrim) const { return m_siniflar.dogruluk(m_havuz, ayrim); }
    std::optional<int> ddKumeDogrulukYuzde() const { return m_siniflar.dogruluk(m_havuz); }
    /** "untrennbar", then "trennbar". */
    QList<std::pair<QString, MgSinifIlerlemesi>> ddAyrimIlerleme() const
    {
        return m_siniflar.ilerleme(m_havuz, fiil_ayrim::siniflar());
    }
    int ddSayilanFiil() const { return m_siniflar.sayilan(m_havuz); }
    QList<FiilCekim> ddIzinliFiiller() const { return m_havuz; }

protected:
    void _secimleriSifirla() override;

private:
    bool _havuzBos() const override { return m_havuz.isEmpty(); }
    void _soruUret() override;
    void _oturumBitti() override;
    void _havuzuBirak() override { m_havuz.clear(); }
    /** The pool: the test's when given, else the backend's. */
    QCoro::Task<QList<FiilCekim>> havuzAl(QString ayrim, QString dil, QString duzey, int limit, QString zaman);
    template<typename T>
    void karistir(QList<T> &liste);

    FiilHavuzRepo m_havuzRepo;
    FiilCekimIstatistikRepo m_istatistikRepo;
    std::function<QCoro::Task<QList<FiilCekim>>(QString, QString, int, QString)> m_havuzFn;
    std::unique_ptr<MgHavuzSecici<FiilCekim>> m_secici;
    MgSinifSayaci<FiilCekim> m_siniflar;

    QList<FiilCekim> m_havuz;
    std::optional<FiilCekim> m_aktifFiil;
    QString m_zaman = QStringLiteral("prasent");
    QString m_ayrim = QStringLiteral("karisik");
    std::optional<FiilCekimSoru> m_soru;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
    std::optional<QString> m_sonFiil;
    std::optional<int> m_sonKisi;
};
