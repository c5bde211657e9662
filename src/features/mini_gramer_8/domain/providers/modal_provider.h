#pragma once

#include "features/mini_gramer_8/domain/modal_fiiller.h"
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
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;

/** One possible next question of the current verb: its type, its cell and (conjugation) its person. */
struct ModalSoruAdayi
{
    ModalSoruTipu tip = ModalSoruTipu::cekim;
    QString hucreAnahtari;
    std::optional<int> kisiIndeks;

    bool operator==(const ModalSoruAdayi &) const = default;
};

/**
 * The modal-verb drill: the six modal verbs, asked one verb at a time in three kinds of question
 * (the present form of a person, the verb's meaning, the word order of a short sentence). Each
 * verb has eight cells (six persons, meaning, word order); the next question of the current verb
 * comes from its cells (new, weak, strong, full) and never repeats the question just answered
 * while another is left. Cells and counters live in the drills' session core; answers go to the
 * shared store (module "modal", keys cekim:können:ich, anlam:können, sira:können). One instance
 * lives as long as the application.
 */
class ModalProvider : public MgSaglayici
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
    Q_PROPERTY(QString seciliMastar READ seciliMastar NOTIFY changed)
    /** "cekim", "anlam", "sira", or empty without a question. */
    Q_PROPERTY(QString soruTipi READ soruTipi NOTIFY soruDegisti)
    Q_PROPERTY(QString kisiEtiketi READ kisiEtiketi NOTIFY soruDegisti)
    Q_PROPERTY(QStringList cekimSecenekleri READ cekimSecenekleri NOTIFY soruDegisti)
    Q_PROPERTY(int cekimDogruIndeks READ cekimDogruIndeks NOTIFY soruDegisti)
    Q_PROPERTY(int anlamDogruIndeks READ anlamDogruIndeks NOTIFY soruDegisti)
    Q_PROPERTY(QStringList dogruDizilim READ dogruDizilim NOTIFY soruDegisti)
    Q_PROPERTY(int secilenIndeks READ secilenIndeks NOTIFY changed)

public:
    /** \a client null: the application's backend. */
    explicit ModalProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    // Commands -----------------------------------------------------------------------------------

    /**
     * Opens a session over the six verbs with the types named in \a tipler (none: all three) and
     * loads the learner's cells. Names of no type are logged; when none names a type, all three
     * are asked. While the cells load no verb is taken: a verb chosen meanwhile is taken once they
     * are in. A start overtaken by a later one drops its load.
     */
    QCoro::Task<void> oturumuBaslat(QStringList tipler = {});
    /** Makes the verb named \a ad (any case) the current one and asks its first question. */
    Q_INVOKABLE void fiilSec(const QString &ad);
    /** The verb whose infinitive equals \a ad in lower case. */
    std::optional<MiniGramerFiil> fiilBul(const QString &ad) const;
    /** Answers the current question: \a dizilim for word order, \a indeks for the two choice types. */
    void cevapVer(const std::optional<QStringList> &dizilim, std::optional<int> indeks);
    // Next, renew, end (the free chooser comes back; verbs, cells and history stay) and close (the
    // verbs and cells go: a path or homework run left or done): the drills' shared steps.

    // State --------------------------------------------------------------------------------------

    const std::optional<MiniGramerFiil> &seciliFiil() const { return m_seciliFiil; }
    QString seciliMastar() const { return m_seciliFiil ? m_seciliFiil->mastar : QString(); }
    const std::optional<ModalSoru> &mevcutSoru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    QString soruTipi() const { return m_soru ? modalSoruTipuAdi(m_soru->tip) : QString(); }
    QString kisiEtiketi() const;
    QStringList cekimSecenekleri() const { return m_soru ? m_soru->cekimSecenekleri : QStringList(); }
    int cekimDogruIndeks() const { return m_soru ? m_soru->cekimDogruIndeks : -1; }
    QStringList anlamSecenekleri() const { return m_soru ? m_soru->anlamSecenekleri : QStringList(); }
    int anlamDogruIndeks() const { return m_soru ? m_soru->anlamDogruIndeks : -1; }
    QStringList dogruDizilim() const { return m_soru ? m_soru->dogruDizilim : QStringList(); }
    int secilenIndeks() const { return m_secilenIndeks; }
    bool cevaplandi() const override { return m_cevaplandi; }
    bool sonDogru() const override { return m_sonDogru; }
    int sonBonus() const { return m_sonBonus; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    QList<MiniGramerFiil> ddIzinliFiiller() const { return m_fiiller; }
    QList<ModalSoruTipu> ddTipler() const { return m_etkinTipler; }

    // Queries ------------------------------------------------------------------------------------

    /** The cell \a hucre of \a mastar, or the zero value. */
    MiniGramerCekimStat fiilStat(const QString &mastar, const QString &hucre) const;
    /** The verb's accuracy over all its cells; none when nothing was asked. */
    std::optional<int> fiilDogrulukYuzde(const QString &mastar) const;
    /** Right answers over all the verb's cells. */
    int fiilDogruSayisi(const QString &mastar) const;
    /** Answers over all the verb's cells. */
    int fiilSoruToplami(const QString &mastar) const;
    /** The cells of the session's types: six persons for conjugation, then "anlam", then "sira". */
    QStringList etkinHucreler() const;
    /** The verb's cells of the session's types, summed. */
    MiniGramerCekimStat etkinToplam(const QString &mastar) const;
    /** The candidates of the next question of the current verb (the last answer's left out). */
    QList<ModalSoruAdayi> _adaylar() const;

protected:
    void _secimleriSifirla() override;

private:
    void _soruUret() override;
    void _cevabiUnut() override;
    void _oturumBitti() override;
    void _havuzuBirak() override;
    ModalSoru _cekimSoru(const MiniGramerFiil &fiil, int kisi, const MgRastgele &rastgele) const;
    ModalSoru _anlamSoru(const MiniGramerFiil &fiil, const MgRastgele &rastgele) const;
    ModalSoru _siraSoru(const MiniGramerFiil &fiil, const MgRastgele &rastgele) const;
    static bool _dizilimEsit(const QStringList &a, const QStringList &b) { return a == b; }
    MiniGramerCekimStat toplam(const QString &mastar, const QStringList &hucreler) const;

    MiniGramerIstatistikRepo m_istatistikRepo;

    QList<MiniGramerFiil> m_fiiller;
    QList<ModalSoruTipu> m_etkinTipler{ModalSoruTipu::cekim, ModalSoruTipu::anlam, ModalSoruTipu::sira};
    /** A verb chosen while the cells were loading. */
    std::optional<QString> m_bekleyenFiil;
    std::optional<MiniGramerFiil> m_seciliFiil;
    std::optional<ModalSoru> m_soru;
    bool m_cevaplandi = false;
    int m_secilenIndeks = -1;
    bool m_sonDogru = false;
    int m_sonBonus = 0;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
    std::optional<QString> m_sonFiil;
    std::optional<ModalSoruTipu> m_sonTip;
    std::optional<int> m_sonKisi;
    quint64 m_soruSayaci = 0;
    /** Whose cells are in memory. */
    std::optional<QString> m_statKullanici;
};
