#pragma once

#include "features/mini_gramer_6/data/derece_havuz_repo.h"
#include "features/mini_gramer_6/domain/derece_sifat.h"
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_saglayici.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class BackendClient;

/**
 * The comparison drill: one session over the adjectives of a level, all asked in one form (the
 * comparative or the superlative), answered by typing. Each adjective's form is one cell, chosen
 * by the drills' pool picker; cells, counters and the recent cell live in the drills' session
 * core, the answers go to the shared store (module "derece", keys K:id and S:id). One instance
 * lives as long as the application.
 */
class DereceProvider : public MgSaglayici
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
    Q_PROPERTY(bool superlativMi READ superlativMi NOTIFY changed)
    Q_PROPERTY(QString pozitiv READ pozitiv NOTIFY changed)
    Q_PROPERTY(QString anlam READ anlam NOTIFY changed)
    Q_PROPERTY(QString beklenen READ beklenen NOTIFY changed)
    Q_PROPERTY(QString verilenCevap READ verilenCevap NOTIFY changed)
    /** Answered, and the answer does not match the expected text. */
    Q_PROPERTY(bool hataGoster READ hataGoster NOTIFY changed)

public:
    /** \a client null: the application's backend. */
    explicit DereceProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    // Commands -----------------------------------------------------------------------------------

    /** Starts a session of \a form over the adjectives of \a duzey (at most \a limit); loads the cells. */
    QCoro::Task<void> oturumuBaslat(QString duzey = QStringLiteral("A1"), DereceFormu form = DereceFormu::komparativ,
                                    int limit = 50);
    /** The raw typed text of an answer (once per question). */
    Q_INVOKABLE void cevapVerYaz(const QString &text);
    // Next, renew, end (history and recent cells stay) and close (the pool and the cells go: a
    // path or homework run left or done): the drills' shared steps.

    // State --------------------------------------------------------------------------------------

    DereceFormu form() const { return m_form; }
    bool superlativMi() const { return m_form == DereceFormu::superlativ; }
    const std::optional<DereceSoru> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    bool cevaplandi() const override { return m_cevaplandi; }
    bool sonDogru() const override { return m_sonDogru; }
    const QString &verilenCevap() const { return m_verilenCevap; }
    int sonBonus() const { return m_sonBonus; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    std::optional<QString> sonAnahtar() const { return m_cekirdek->sonAnahtar(); }

    QString pozitiv() const { return m_soru ? m_soru->sifat.pozitiv : QString(); }
    QString anlam() const { return m_soru ? m_soru->sifat.anlam.value_or(QString()) : QString(); }
    QString beklenen() const { return m_soru ? m_soru->beklenen : QString(); }
    bool hataGoster() const;

    // Queries ------------------------------------------------------------------------------------

    /** The cell of a key (K:12), or the zero value. */
    MiniGramerCekimStat sifatStat(const QString &anahtar) const;
    /** The key has a cell with at least 2 right answers and 80 % (none counting as 0). */
    bool sifatSayilirMi(const QString &anahtar) const;
    /** Pool adjectives whose cell of the session's form counts. */
    int sayilanSifat() const;
    /** (sayilanSifat, the pool's accuracy over its asked cells, none when none was asked). */
    std::pair<int, std::optional<int>> havuzIlerleme() const;
    QList<DereceSifat> ddHavuz() const { return m_havuz; }

    /**
     * The answer normaliser: trimmed and lower case, a leading "am " removed, a run of
     * . , ! ? ; : at the end removed, ae, oe, ue and ss folded to ä, ö, ü and ß, trimmed again.
     */
    static QString _normalize(const QString &text);

protected:
    void _secimleriSifirla() override;

private:
    bool _havuzBos() const override { return m_havuz.isEmpty(); }
    void _soruUret() override;
    void _cevabiUnut() override;
    void _oturumBitti() override { m_soru.reset(); }
    void _havuzuBirak() override { m_havuz.clear(); }

    DereceHavuzRepo m_havuzRepo;
    MiniGramerIstatistikRepo m_istatistikRepo;
    std::unique_ptr<MgHavuzSecici<DereceSifat>> m_secici;

    QList<DereceSifat> m_havuz;
    DereceFormu m_form = DereceFormu::komparativ;
    std::optional<DereceSoru> m_soru;
    bool m_cevaplandi = false;
    bool m_sonDogru = false;
    QString m_verilenCevap;
    int m_sonBonus = 0;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
};
