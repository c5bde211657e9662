#pragma once

#include "features/mini_gramer_3/data/cogul_havuz_repo.h"
#include "features/mini_gramer_3/domain/cogul_kelime.h"
#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_saglayici.h"
#include "shared/domain/mg_sinif_sayaci.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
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
 * The plural drill: one session over the nouns of a level, the learner typing each noun's plural.
 * A run may narrow the nouns by a word list and by plural class; while irregular plurals are not
 * mastered, three questions in ten come from them alone. Each noun is one cell (module "cogul",
 * keyed by the noun in lower case); cells, counters, the history and the answers' writes live in
 * the drills' session core. One instance lives as long as the application.
 */
class CogulProvider : public MgSaglayici
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
    Q_PROPERTY(QString artikel READ artikel NOTIFY changed)
    Q_PROPERTY(QString kelime READ kelime NOTIFY changed)
    Q_PROPERTY(QString anlam READ anlam NOTIFY changed)
    Q_PROPERTY(int soruNumarasi READ soruNumarasi NOTIFY changed)

public:
    /** \a client null: the application's backend. */
    explicit CogulProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    /** Replaces the pool (tests without a backend): the nouns a level and limit give. */
    void setHavuzFn(std::function<QCoro::Task<QList<CogulKelime>>(QString, QString, int)> fn)
    {
        m_havuzFn = std::move(fn);
    }

    // Commands -----------------------------------------------------------------------------------

    /**
     * Starts a session over the nouns of \a duzey (at most \a limit), narrowed to the nouns of
     * \a kelimeler (in any case; none matching: all) and then to the classes \a duzenler (none
     * left: unnarrowed); loads the cells of every pool noun. A later start overtakes an earlier
     * one that is still loading.
     */
    QCoro::Task<void> oturumuBaslat(std::optional<QStringList> kelimeler = std::nullopt,
                                    std::optional<QStringList> duzenler = std::nullopt,
                                    QString duzey = QStringLiteral("A1"), int limit = 1000);
    /** The raw typed text of an answer (once per question). */
    Q_INVOKABLE void cevapVer(const QString &text);
    // Next, renew, end and close (the pool, the allowed words, the goal classes and the cells go):
    // the drills' shared steps.

    // State --------------------------------------------------------------------------------------

    const std::optional<CogulSoru> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    QString artikel() const { return m_soru ? m_soru->kelime.artikel : QString(); }
    QString kelime() const { return m_soru ? m_soru->kelime.kelime : QString(); }
    QString anlam() const { return m_soru ? m_soru->kelime.anlam : QString(); }
    bool cevaplandi() const override { return m_cevaplandi; }
    bool sonDogru() const override { return m_sonDogru; }
    const QString &sonCevap() const { return m_sonCevap; }
    int sonBenzerlik() const { return m_sonBenzerlik; }
    int sonBonus() const { return m_sonBonus; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    const std::optional<QString> &sonAnahtar() const { return m_sonAnahtar; }
    int soruNumarasi() const { return m_soruNumarasi; }
    int oturumDogruluk() const { return m_cekirdek->oturumDogruluk(); }
    const std::optional<QStringList> &hedefDuzenler() const { return m_hedefDuzenler; }
    const QList<CogulKelime> &havuz() const { return m_havuz; }

    // Queries ------------------------------------------------------------------------------------

    /** The noun's cell, or the zero value. */
    MiniGramerCekimStat kelimeStat(const QString &anahtar) const;
    /** The noun has a cell with at least 2 right answers and 80 % (make-up points counting). */
    bool kelimeSayilirMi(const QString &anahtar) const;
    /** The plural-class figures (learned nouns, accuracy) over the allowed nouns. */
    const MgSinifSayaci<CogulKelime> &sinifSayaci() const { return m_siniflar; }
    /** Mastered allowed nouns of a class. */
    int duzenSayilanKelime(const QString &duzen) const { return m_siniflar.sayilan(m_izinli, duzen); }
    /** Accuracy over the allowed nouns of a class that have a cell; none when none was asked. */
    std::optional<int> duzenDogrulukYuzde(const QString &duzen) const { return m_siniflar.dogruluk(m_izinli, duzen); }
    std::optional<int> ddKumeDogrulukYuzde() const { return m_siniflar.dogruluk(m_izinli); }
    int ddSayilanKelime() const { return m_siniflar.sayilan(m_izinli); }
    QList<CogulKelime> ddIzinliKelimeler() const { return m_izinli; }
    /** One entry per plural class, "regelmäßig" first. */
    QList<std::pair<QString, MgSinifIlerlemesi>> ddDuzenIlerleme() const
    {
        return m_siniflar.ilerleme(m_izinli, cogul_duzen::hepsi());
    }

    /**
     * The answer normaliser, applied to the typed text and the expected plural alike: trimmed and
     * lower case, one leading article (der, die, das, den, dem, des, ein, eine, einen, einem,
     * einer, eines) and its space removed, ae, oe, ue and ss folded to ä, ö, ü and ß, trimmed again.
     */
    static QString _normalize(const QString &text);
    /** Jaro-Winkler similarity of two texts in whole percent (halves away from zero), 0..100. */
    static int _benzerlikYuzde(const QString &a, const QString &b);

private:
    bool _havuzBos() const override { return m_havuz.isEmpty(); }
    void _soruUret() override;
    void _cevabiUnut() override;
    void _oturumBitti() override;
    void _havuzuBirak() override;
    /** The pool: the test's when given, else the backend's. */
    QCoro::Task<QList<CogulKelime>> havuzAl(QString dil, QString duzey, int limit);

    CogulHavuzRepo m_havuzRepo;
    CogulIstatistikRepo m_istatistikRepo;
    std::function<QCoro::Task<QList<CogulKelime>>(QString, QString, int)> m_havuzFn;
    std::unique_ptr<MgHavuzSecici<CogulKelime>> m_secici;
    MgSinifSayaci<CogulKelime> m_siniflar;

    QList<CogulKelime> m_havuz;
    QList<CogulKelime> m_izinli;
    std::optional<QStringList> m_hedefDuzenler;
    std::optional<CogulSoru> m_soru;
    bool m_cevaplandi = false;
    bool m_sonDogru = false;
    QString m_sonCevap;
    int m_sonBenzerlik = 0;
    int m_sonBonus = 0;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
    std::optional<QString> m_sonAnahtar;
    int m_soruNumarasi = 0;
};
