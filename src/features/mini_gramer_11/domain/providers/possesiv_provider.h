#pragma once

#include "features/mini_gramer_11/domain/possesiv_kisiler.h"
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_saglayici.h"
#include "shared/domain/mg_secmeli_soru.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;

/** One question of the possessive-determiner drill: a person and four stems. */
struct PossesivSoru
{
    PossesivKisi kisi;
    QStringList secenekler;
    int dogruIndex = 0;
    /** Serial number of the question in its state holder (a new question is a new number). */
    int no = 0;

    /** The label read aloud, without parenthesised parts ("sie (Pl.)" → "sie"). */
    QString ttsMetni() const { return possesiv::seslendirmeMetni(kisi.etiket); }
};

/**
 * The possessive-determiner drill: each person with its possessive stem, chosen among four stems.
 * The next person comes from the grammar drills' adaptive picker over the person table, never the
 * person just answered; each person is one cell of the shared store (module "possesiv", keys
 * possesiv:du). A new instance lives with each visit of its route.
 */
class PossesivProvider : public MgSecmeliSaglayici
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its route")
    Q_PROPERTY(int soruNo READ soruNo NOTIFY changed)
    Q_PROPERTY(QString kisiEtiket READ kisiEtiket NOTIFY changed)
    Q_PROPERTY(QString kisiAnlam READ kisiAnlam NOTIFY changed)
    Q_PROPERTY(QString kisiAnlamAnahtari READ kisiAnlamAnahtari NOTIFY changed)
    Q_PROPERTY(QStringList secenekler READ secenekler NOTIFY changed)
    Q_PROPERTY(int dogruIndex READ dogruIndex NOTIFY changed)

public:
    static constexpr const char *kItem = "possesiv";

    /** \a client null: the application's backend. */
    explicit PossesivProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    QCoro::Task<void> oturumuBaslat();
    Q_INVOKABLE void cevapVer(int index);
    // Next, renew, end (history and cells stay) and close (a finished or left run: the cells go):
    // the drills' shared steps.

    const std::optional<PossesivSoru> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    int soruNo() const { return m_soru ? m_soru->no : 0; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    int bonusToplam() const { return m_cekirdek->bonusSayisi(); }
    const std::optional<QString> &sonKisi() const { return m_sonKisi; }

    QString kisiEtiket() const { return m_soru ? m_soru->kisi.etiket : QString(); }
    QString kisiAnlam() const { return m_soru ? m_soru->kisi.anlam : QString(); }
    QString kisiAnlamAnahtari() const { return m_soru ? m_soru->kisi.anlamAnahtari : QString(); }
    QStringList secenekler() const { return m_soru ? m_soru->secenekler : QStringList(); }
    int dogruIndex() const { return m_soru ? m_soru->dogruIndex : -1; }

    MiniGramerCekimStat kisiStat(const QString &id) const;
    int kisiDogruSayisi(const QString &id) const { return kisiStat(id).soruDogru; }
    std::optional<int> kisiDogrulukYuzde(const QString &id) const { return kisiStat(id).dogrulukYuzde(); }
    int kisiSoruToplami(const QString &id) const { return kisiStat(id).soruToplam; }
    /** The mean of the persons' accuracies that exist, rounded half away from zero; none before any answer. */
    std::optional<int> ddKumeDogrulukYuzde() const;

private:
    void _soruUret() override;
    void _oturumBitti() override { m_soru.reset(); }
    MgHavuzSecici<PossesivKisi> &secici();

    MiniGramerIstatistikRepo m_istatistikRepo;
    std::optional<MgHavuzSecici<PossesivKisi>> m_secici;

    std::optional<PossesivSoru> m_soru;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
    std::optional<QString> m_sonKisi;
    int m_soruSirasi = 0;
};
