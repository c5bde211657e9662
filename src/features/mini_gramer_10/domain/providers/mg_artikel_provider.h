#pragma once

#include "features/mini_gramer_10/data/artikel_havuz_repo.h"
#include "features/mini_gramer_10/domain/artikel_cekim.h"
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_cekim_saglayici.h"
#include "shared/domain/mg_secmeli_soru.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <set>

class BackendClient;

/** One question of the ein-words drill. */
struct ArtikelSoru : MgCekimSorusu
{
    ArtikelHucre hucre;
    ArtikelKelime kelime = ArtikelKelime::ein;
    /** The prompt: "___ " and the noun form. */
    QString parca;

    /** What is read aloud: the word's stem, ". " and the noun form (mein. Hundes). */
    QString ttsMetni() const;
    /** The prompt with its blank filled by the right form (meines Hundes). */
    QString cumle() const;
};

namespace mini_gramer_10 {

/**
 * The ein-words drill (ein, kein and the possessive articles by case and gender): a session over
 * the A1 nouns of the adjective drill's pool and the 124 cells of the eight words. The set-up
 * wizard chooses the words and cases; every chosen word is drilled: each question's cell is drawn,
 * by the declension drills' four-bucket rule, from the cells of all chosen words in the chosen
 * cases that a pool noun fits, never the cell answered last. Answers are chosen among four forms of
 * the same word or typed. Cells, counters and history live in the drills' session core; answers go
 * to the shared store (module "artikel", keys mein:dat:f). One instance lives as long as the
 * application.
 */
class ArtikelProvider : public MgCekimSaglayici
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ArtikelKelimeProvider)
    QML_UNCREATABLE("app-wide state holder")
    /** The current word's stem, empty while the wizard is due. */
    Q_PROPERTY(QString aktifKelimeAdi READ aktifKelimeAdi NOTIFY changed)
    /** The words the wizard offers, all eight: {ad, kok, anlam, grup, hucreSayisi}. */
    Q_PROPERTY(QVariantList kelimeKartlari READ kelimeKartlari NOTIFY changed)
    /** The question word's stem and its built-in meaning. */
    Q_PROPERTY(QString soruKok READ soruKok NOTIFY changed)
    Q_PROPERTY(QString soruKokAnlam READ soruKokAnlam NOTIFY changed)
    Q_PROPERTY(QString soruKokAnlamAnahtari READ soruKokAnlamAnahtari NOTIFY changed)
    /** The prompt before and after its blank. */
    Q_PROPERTY(QString parcaOnce READ parcaOnce NOTIFY changed)
    Q_PROPERTY(QString parcaSonra READ parcaSonra NOTIFY changed)

public:
    /** \a client null: the application's backend. */
    explicit ArtikelProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    /** Replaces where the nouns come from (tests); default: the backend's procedure. */
    void setHavuzFn(std::function<QCoro::Task<QList<NounHavuzKaydi>>(QString dil)> fn) { m_havuzFn = std::move(fn); }

    // Commands -----------------------------------------------------------------------------------

    /** A new session: all eight words offered, no word current; loads the nouns and the cells. */
    QCoro::Task<void> oturumuBaslat();
    /** The wizard's words (names, kept in member order); the first becomes current and is asked. */
    Q_INVOKABLE void kelimeKumesiSec(const QStringList &adlar);
    /** Makes a chosen word current and builds a question. */
    Q_INVOKABLE void kelimeSec(const QString &ad);
    /** The cases that may be asked; none: all; an empty set changes nothing. Builds no question. */
    void halKumesiGuncelle(std::optional<std::set<MiniGramerSifatHal>> haller);
    // Next, renew and end (the screen's new selection: the wizard is due again; history and cells
    // stay): the drills' shared steps.
    /** The frame's close of an external run; this drill has none, so it ends the session. */
    void hariciOturumuKapat() override { oturumuBitir(); }

    // State --------------------------------------------------------------------------------------

    const QList<ArtikelKelime> &seciliKelimeler() const { return m_seciliKelimeler; }
    const std::optional<ArtikelKelime> &aktifKelime() const { return m_aktifKelime; }
    QString aktifKelimeAdi() const;
    const std::optional<std::set<MiniGramerSifatHal>> &seciliHaller() const { return m_seciliHaller; }
    const QList<NounHavuzKaydi> &isimHavuzu() const { return m_isimHavuzu; }
    const std::optional<ArtikelSoru> &soru() const { return m_soru; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    int bonusToplam() const { return m_cekirdek->bonusSayisi(); }
    std::optional<QString> sonAnahtar() const { return m_cekirdek->sonAnahtar(); }

    QString etiket() const override { return m_soru ? m_soru->hucre.etiket() : QString(); }
    QString soruKok() const { return m_soru ? artikel_cekim::kok(m_soru->kelime) : QString(); }
    QString soruKokAnlam() const { return m_soru ? artikel_cekim::anlam(m_soru->kelime) : QString(); }
    QString soruKokAnlamAnahtari() const { return m_soru ? artikel_cekim::anlamAnahtari(m_soru->kelime) : QString(); }
    QString parcaOnce() const { return m_soru ? mgBoslukOncesi(m_soru->parca) : QString(); }
    QString parcaSonra() const { return m_soru ? mgBoslukSonrasi(m_soru->parca) : QString(); }
    QVariantList kelimeKartlari() const;

    // Queries ------------------------------------------------------------------------------------

    /** The cell of a key (mein:dat:f), or the zero value. */
    MiniGramerCekimStat hucreStat(const QString &anahtar) const;
    /** The word's accuracy over all its cells, make-up included; none when none was asked. */
    std::optional<int> kelimeDogrulukYuzde(ArtikelKelime kelime) const;
    /** 12 for ein, 16 for the others. */
    int kelimeHucreSayisi(ArtikelKelime kelime) const { return artikel_cekim::kelimeHucreSayisi(kelime); }
    /** The cells a question may come from: the chosen words' cells in the chosen cases. */
    QList<ArtikelHucre> seciliHucreler() const;

    static QString _normalize(const QString &text) { return artikel_cekim::normalize(text); }

protected:
    void _secimleriSifirla() override;

private:
    bool _havuzBos() const override { return m_isimHavuzu.isEmpty(); }
    void _soruUret() override;
    void _oturumBitti() override;
    const MgCekimSorusu *_cekimSorusu() const override { return m_soru ? &*m_soru : nullptr; }
    int _cevabiIsle(bool dogru, const QString &verilen) override;
    QCoro::Task<QList<NounHavuzKaydi>> isimleriGetir(QString icerikDili);
    /** The nouns read again in the content language of now; the session and its choices go on. */
    QCoro::Task<void> isimleriDilIcinOku();

    ArtikelHavuzRepo m_havuzRepo;
    MiniGramerIstatistikRepo m_istatistikRepo;
    std::function<QCoro::Task<QList<NounHavuzKaydi>>(QString dil)> m_havuzFn;

    QList<ArtikelKelime> m_seciliKelimeler;
    std::optional<ArtikelKelime> m_aktifKelime;
    std::optional<std::set<MiniGramerSifatHal>> m_seciliHaller;
    QList<NounHavuzKaydi> m_isimHavuzu;
    std::optional<ArtikelSoru> m_soru;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
};

} // namespace mini_gramer_10
