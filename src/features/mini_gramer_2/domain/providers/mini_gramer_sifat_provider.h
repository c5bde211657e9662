#pragma once

#include "features/mini_gramer_2/data/sifat_havuz_repo.h"
#include "shared/domain/mini_gramer_sifatlar.h"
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
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <set>

class BackendClient;

/** One question of the adjective drill. */
struct MiniGramerSifatSoru : MgCekimSorusu
{
    MiniGramerSifatHucre hucre;
    SifatHavuzKaydi sifat;
    /** The article before the blank; none for strong cells. */
    std::optional<QString> artikel;
    /** The sentence frame with the blank "___". */
    QString kalip;

    /** What is read aloud: the article, the undeclined adjective and the noun form (den klein Mann). */
    QString ttsMetni() const;
    /** The frame with its blank filled by the right form (den kleinen Mann). */
    QString cumle() const;
};

/**
 * The adjective-declension drill: a session over a pool of adjectives and nouns, in the 48 cells
 * of type, case and gender. A session starts without a question; the learner (through the wizard)
 * or a learning-path run chooses the types, and the questions are drawn, by the drill's four-bucket
 * rule, from the free cells of the chosen types. Answers are chosen among four forms or typed. The
 * cells, counters, recent cells and history live in the drills' session core; answers go to the
 * shared store (module "sifat", keys schwach:dat:pl). One instance lives as long as the application.
 */
class MiniGramerSifatProvider : public MgCekimSaglayici
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
    /** The current type's name, empty while none is chosen. */
    Q_PROPERTY(QString aktifTipAdi READ aktifTipAdi NOTIFY changed)
    /** The types the wizard may offer: {ad, baslik, alt}. */
    Q_PROPERTY(QVariantList tipKartlari READ tipKartlari NOTIFY changed)
    Q_PROPERTY(QString sifatKelime READ sifatKelime NOTIFY changed)
    Q_PROPERTY(QString sifatAnlam READ sifatAnlam NOTIFY changed)
    /** The frame before and after its blank. */
    Q_PROPERTY(QString kalipOnce READ kalipOnce NOTIFY changed)
    Q_PROPERTY(QString kalipSonra READ kalipSonra NOTIFY changed)
    Q_PROPERTY(int cevapSayisi READ cevapSayisi NOTIFY changed)

public:
    /** \a client null: the application's backend. */
    explicit MiniGramerSifatProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    /** Replaces where the pool comes from (tests); default: the backend's procedure. */
    void setHavuzFn(std::function<QCoro::Task<SifatHavuzu>(QString dil)> fn) { m_havuzFn = std::move(fn); }

    // Commands -----------------------------------------------------------------------------------

    /**
     * Starts a session over the types \a tipAdlari and the cases \a halAdlari (names; none or no
     * known name: all); loads the pool and the cells; builds no question.
     */
    QCoro::Task<void> oturumuBaslat(std::optional<QStringList> tipAdlari = std::nullopt,
                                    std::optional<QStringList> halAdlari = std::nullopt);
    /** Makes an allowed type the current one and builds its first question. */
    Q_INVOKABLE void tipSec(const QString &ad);
    /** Sets the session's types (the known ones, in their order) and chooses the first. */
    Q_INVOKABLE void tipKumesiSec(const QStringList &adlar);
    /** Sets the cases that may be asked; none: all; an empty set changes nothing. */
    void halKumesiGuncelle(std::optional<std::set<MiniGramerSifatHal>> haller);
    // Next, renew, end (the type choice goes, the history stays) and close (the choice, the pool
    // and the cells go: a path or homework run left or done): the drills' shared steps.

    // State --------------------------------------------------------------------------------------

    const std::optional<MiniGramerSifatTipi> &aktifTip() const { return m_aktifTip; }
    QString aktifTipAdi() const;
    const std::optional<std::set<MiniGramerSifatHal>> &halKumesi() const { return m_halKumesi; }
    const QList<SifatHavuzKaydi> &sifatlar() const { return m_sifatlar; }
    const QList<NounHavuzKaydi> &isimler() const { return m_isimler; }
    const std::optional<MiniGramerSifatSoru> &soru() const { return m_soru; }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    int cevapSayisi() const { return m_cekirdek->soruToplami(); }

    QString etiket() const override { return m_soru ? m_soru->hucre.etiket() : QString(); }
    QString sifatKelime() const { return m_soru ? m_soru->sifat.kelime : QString(); }
    QString sifatAnlam() const { return m_soru ? m_soru->sifat.anlam : QString(); }
    QString kalipOnce() const { return m_soru ? mgBoslukOncesi(m_soru->kalip) : QString(); }
    QString kalipSonra() const { return m_soru ? mgBoslukSonrasi(m_soru->kalip) : QString(); }
    QVariantList tipKartlari() const;

    // Queries ------------------------------------------------------------------------------------

    /** The cell of a key (schwach:dat:pl), or the zero value. */
    MiniGramerCekimStat hucreStat(const QString &anahtar) const;
    bool _halSerbestMi(MiniGramerSifatHal hal) const;
    QList<MiniGramerSifatHucre> _izinliHucreler() const;
    int izinliHucreSayisi() const { return int(_izinliHucreler().size()); }
    /** The current type's cells whose case is free; none while no type is chosen. */
    QList<MiniGramerSifatHucre> seciliTipHucreleri() const;
    /** Accuracy over the type's 16 cells with a value, make-up included; none when none was asked. */
    std::optional<int> tipDogrulukYuzde(MiniGramerSifatTipi tip) const;
    /** Σ over the allowed cells of min(right answers, n). */
    int hedefIlerleme(int n) const;
    /** Every allowed cell has ≥ minDogru right answers and ≥ minYuzde accuracy (unasked: 0). */
    bool hucreKumesiHedefteMi(int minDogru, int minYuzde) const;
    /** The first asked allowed cell with the lowest accuracy: (short label, accuracy). */
    std::optional<std::pair<QString, int>> enZayifHucre() const;
    QList<MiniGramerSifatTipi> ddIzinliTipler() const { return m_izinliTipler; }

    static QString _normalize(const QString &text) { return mini_gramer_sifatlar::normalize(text); }

private:
    bool _havuzBos() const override { return m_sifatlar.isEmpty() || m_isimler.isEmpty(); }
    void _soruUret() override;
    QCoro::Task<SifatHavuzu> havuzGetir(QString icerikDili);
    /** The pool read again in the content language of now; the session and its choices go on. */
    QCoro::Task<void> havuzuDilIcinOku();
    void _oturumBitti() override;
    void _havuzuBirak() override;
    const MgCekimSorusu *_cekimSorusu() const override { return m_soru ? &*m_soru : nullptr; }
    int _cevabiIsle(bool dogru, const QString &verilen) override;

    SifatHavuzRepo m_havuzRepo;
    MiniGramerIstatistikRepo m_istatistikRepo;
    std::function<QCoro::Task<SifatHavuzu>(QString dil)> m_havuzFn;

    QList<MiniGramerSifatTipi> m_izinliTipler;
    std::optional<MiniGramerSifatTipi> m_aktifTip;
    std::optional<std::set<MiniGramerSifatHal>> m_halKumesi;
    QList<SifatHavuzKaydi> m_sifatlar;
    QList<NounHavuzKaydi> m_isimler;
    std::optional<MiniGramerSifatSoru> m_soru;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
};
