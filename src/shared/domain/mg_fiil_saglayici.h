#pragma once

#include "shared/domain/mg_fiil_cekirdek.h"
#include "shared/domain/mg_saglayici.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class MiniGramerIstatistikRepo;

/**
 * A drill that asks one person's form of a verb among four options (the auxiliary and the modal
 * verb drills): the question as the views see it, which changes only with a new question, the
 * verb cells (verb and person) and the chosen answer, recorded in the drill's store.
 */
class MgFiilSaglayici : public MgSecmeliSaglayici
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString zamanEtiketi READ soruZamanEtiketi NOTIFY soruDegisti)
    Q_PROPERTY(QString kisiEtiketi READ soruKisiEtiketi NOTIFY soruDegisti)
    Q_PROPERTY(QString anlamAnahtari READ soruAnlamAnahtari NOTIFY soruDegisti)
    Q_PROPERTY(QString anlam READ soruAnlam NOTIFY soruDegisti)
    Q_PROPERTY(QStringList secenekler READ soruSecenekleri NOTIFY soruDegisti)
    Q_PROPERTY(int dogruIndex READ soruDogruIndex NOTIFY soruDegisti)

public:
    const std::optional<MiniGramerSoru> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    QString soruZamanEtiketi() const { return m_soru ? m_soru->zamanEtiketi : QString(); }
    QString soruKisiEtiketi() const { return m_soru ? kisiEtiketleri().value(m_soru->kisiIndex) : QString(); }
    QString soruAnlamAnahtari() const { return m_soru ? m_soru->fiil.anlamAnahtari : QString(); }
    QString soruAnlam() const { return m_soru ? m_soru->fiil.anlam : QString(); }
    QStringList soruSecenekleri() const { return m_soru ? m_soru->secenekler : QStringList(); }
    int soruDogruIndex() const { return m_soru ? m_soru->dogruIndex : -1; }

    /** The cell of the verb \a mastar and the person \a kisiIndex, or the zero value. */
    MiniGramerCekimStat _statCek(const QString &mastar, int kisiIndex) const;
    MiniGramerCekimStat fiilGenelStat(const QString &mastar) const { return m_cekirdek->itemToplami(mastar); }
    int fiilSoruToplami(const QString &mastar) const { return fiilGenelStat(mastar).soruToplam; }

    /** Records option \a index as the answer to the current question (once per question). */
    Q_INVOKABLE void cevapVer(int index);

protected:
    using MgSecmeliSaglayici::MgSecmeliSaglayici;

    /** The store the answers go to. */
    virtual MiniGramerIstatistikRepo *_aktifRepo() = 0;
    /** After an answer was taken to \a soru. */
    virtual void _cevapAlindi(const MiniGramerSoru &soru) { Q_UNUSED(soru); }

    std::optional<MiniGramerSoru> m_soru;
};
