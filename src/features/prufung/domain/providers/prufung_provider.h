#pragma once

#include "core/utils/answer_evaluator.h"
#include "features/artikel_calisma/data/services/artikel_calisma_service.h"
#include "features/lernpfad/data/lernpfad_repository.h"
#include "shared/domain/lernpfad_args.h"
#include "shared/domain/uretim_gorevi_uretici.h"
#include "shared/domain/prufung_alan_sonucu.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/kelime_kaynagi.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;
class HariciCumleMotoru;
class SinavKelimeMotoru;

/**
 * One visit of a block exam: the sections of the step's components run in order, each through
 * its engine (the private word engine, article and production questions built here, the three
 * app-wide sentence engines in their external mode); every accepted answer adds one score 0..10.
 * After the last section the scores give one percentage, and the step's progress is written
 * (the counter is the best percentage; a done step is left alone).
 *
 * The route makes one per visit and deletes it when the route is left; deleting it (or dispose)
 * gives the sentence engines their own settings back.
 */
class PrufungProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route")
    Q_PROPERTY(QString durumAdi READ durumAdi NOTIFY changed)
    Q_PROPERTY(bool baslatildi READ baslatildi NOTIFY changed)
    Q_PROPERTY(QString hataMesaji READ hataMesajiMetni NOTIFY changed)
    Q_PROPERTY(QString hataKodu READ hataKoduMetni NOTIFY changed)
    Q_PROPERTY(QString blok READ blok NOTIFY changed)
    Q_PROPERTY(int esik READ esik NOTIFY changed)
    Q_PROPERTY(QString aktifMotor READ aktifMotorMetni NOTIFY changed)
    /** The label of the running section; "" outside the sections or for a motor outside the table. */
    Q_PROPERTY(QString bolumEtiketi READ bolumEtiketi NOTIFY changed)
    /** The app bar's progress: the section label, " · " and answered/planned; the counts alone without a label. */
    Q_PROPERTY(QString ilerlemeMetni READ ilerlemeMetni NOTIFY changed)
    Q_PROPERTY(int toplamCevaplanan READ toplamCevaplanan NOTIFY changed)
    Q_PROPERTY(int toplamPlanlanan READ toplamPlanlanan NOTIFY changed)
    Q_PROPERTY(int sonucYuzde READ sonucYuzde NOTIFY changed)
    Q_PROPERTY(bool gecti READ gecti NOTIFY changed)
    /** One map per component: {motor, etiket, dogru, adet, yuzde, zayif}. */
    Q_PROPERTY(QVariantList alanlar READ alanlarListesi NOTIFY changed)
    Q_PROPERTY(bool zayifAlanVar READ zayifAlanVar NOTIFY changed)
    Q_PROPERTY(QString artikelKelime READ artikelKelime NOTIFY changed)
    Q_PROPERTY(QStringList artikelDogrular READ artikelDogrular NOTIFY changed)
    Q_PROPERTY(QString artikelSecim READ artikelSecimMetni NOTIFY changed)
    /** The production task as a map {etiket, kelime, ipucu, cevap}; empty without one. */
    Q_PROPERTY(QVariantMap uretimSoru READ uretimSoruHaritasi NOTIFY changed)
    /** The production answer's score; −1 before the answer. */
    Q_PROPERTY(int uretimPuan READ uretimPuanDegeri NOTIFY changed)
    // The engines, for the sections' views: the word engine and the three sentence engines.
    Q_PROPERTY(QObject *kelimeP READ kelimeP CONSTANT)
    Q_PROPERTY(QObject *tempus READ tempus CONSTANT)
    Q_PROPERTY(QObject *satzglied READ satzglied CONSTANT)
    Q_PROPERTY(QObject *cumle READ cumle CONSTANT)
    /** The running sentence section's engine found no question: the screen offers a retry and a skip. */
    Q_PROPERTY(bool yanMotorSoruYok READ yanMotorSoruYok NOTIFY changed)

public:
    enum class Durum { yukleniyor, hazir, hata, bitti };
    Q_ENUM(Durum)

    /** Makes the exam's own word engine (a SinavKelimeMotoru) as a child of \a parent on \a client. */
    using KelimeMotoruYapici = std::function<QObject *(QObject *parent, BackendClient *client)>;

    /**
     * The sentence engines (each a HariciCumleMotoru) are borrowed, not owned; the word engine is
     * made by \a kelimeMotoru (without one, the word sections find no question). \a client and
     * \a rastgele default to the application's.
     */
    PrufungProvider(QObject *tempus, QObject *satzglied, QObject *cumle, QObject *parent = nullptr,
                    BackendClient *client = nullptr, RastgeleKaynak rastgele = {},
                    const KelimeMotoruYapici &kelimeMotoru = {});
    ~PrufungProvider() override;

    Durum durum() const { return m_durum; }
    QString durumAdi() const;
    /** Whether an exam was asked for: until then (the route opened without a step) the loading
        state has nothing to wait for. */
    bool baslatildi() const { return m_args.has_value(); }
    std::optional<QString> hataMesaji() const { return m_hataMesaji; }
    QString hataMesajiMetni() const { return m_hataMesaji.value_or(QString()); }
    QString hataKoduMetni() const { return m_hataKodu.value_or(QString()); }
    std::optional<LernpfadPrufungArgs> args() const { return m_args; }
    QString dil() const { return m_dil; }
    std::optional<QString> userId() const { return m_userId; }
    std::optional<QString> adimId() const { return m_adimId; }
    QString blok() const { return m_blok; }
    int esik() const { return m_esik; }
    const QList<PrufungBilesen> &bilesenler() const { return m_bilesenler; }
    bool oncekiTamam() const { return m_oncekiTamam; }
    int oncekiSayac() const { return m_oncekiSayac; }
    int bolumIndex() const { return m_bolumIndex; }
    int bolumCevaplanan() const { return m_bolumCevaplanan; }
    int toplamCevaplanan() const { return m_toplamCevaplanan; }
    int sonucYuzde() const { return m_sonucYuzde; }
    bool gecti() const { return m_sonucYuzde >= m_esik; }
    const QHash<QString, QList<int>> &puanlar() const { return m_puanlar; }
    const QList<int> &kelimePlani() const { return m_kelimePlani; }
    const QSet<QString> &acikYanMotorlar() const { return m_acikYanMotorlar; }
    const std::optional<QJsonObject> &artikelSoru() const { return m_artikelSoru; }
    const std::optional<OdevUretimSoru> &uretimSoru() const { return m_uretimSoru; }
    std::optional<int> uretimPuan() const { return m_uretimPuan; }

    bool bolumBitti() const { return m_bolumIndex >= m_bilesenler.size(); }
    /** The running component; needs a running section. */
    const PrufungBilesen &aktifBilesen() const { return m_bilesenler.at(m_bolumIndex); }
    QString aktifMotorMetni() const { return bolumBitti() ? QString() : aktifBilesen().motor; }
    QString bolumEtiketi() const;
    QString ilerlemeMetni() const;
    int toplamPlanlanan() const;
    QList<PrufungAlanSonucu> alanSonuclari() const;
    QList<PrufungAlanSonucu> zayifAlanlar() const;
    QVariantList alanlarListesi() const;
    bool zayifAlanVar() const { return !zayifAlanlar().isEmpty(); }
    QString artikelKelime() const;
    QStringList artikelDogrular() const;
    QString artikelSecimMetni() const { return m_artikelSecim.value_or(QString()); }
    QVariantMap uretimSoruHaritasi() const;
    int uretimPuanDegeri() const { return m_uretimPuan.value_or(-1); }
    bool yanMotorSoruYok() const;

    QObject *kelimeP() const { return m_kelimeNesne; }
    QObject *tempus() const { return m_tempus; }
    QObject *satzglied() const { return m_satzglied; }
    QObject *cumle() const { return m_cumle; }

    QCoro::Task<void> baslat(LernpfadPrufungArgs args, QString dil);
    QCoro::Task<void> devam();
    /** Answers the word question; only an answer the word engine takes is recorded. */
    QCoro::Task<void> kelimeCevapVer(QString metin, int puan);
    QCoro::Task<void> kelimeYaziliVer(QString metin);
    QCoro::Task<void> artikelCevapVer(QString artikel);
    QCoro::Task<void> uretimCevapVer(QString metin);
    /** Checks the tense answer through the engine and records its score once. */
    QCoro::Task<void> tempusCevapVer(int index);
    /** Checks the sentence-element answer through the engine and records its base score once. */
    QCoro::Task<void> satzgliedCevapVer();
    /** Checks the built sentence through the engine and records its score (10, 5 or 0) once. */
    QCoro::Task<void> cumleCevapVer();
    /** Records the score of an answer a sentence engine has just scored. */
    void yanMotorPuaniKaydet(int puan);
    QCoro::Task<void> soruYenidenDene();
    /** Asks the running sentence section's engine for a question again. */
    QCoro::Task<void> yanMotorYenidenDene();
    /** Leaves the running sentence section whose engine has no question; the next section starts. */
    QCoro::Task<void> bolumuAtla();
    QCoro::Task<void> yenidenDene();
    /** Closes the sentence engines still in external mode (tempus, satzglied, cumle). */
    Q_INVOKABLE void dispose();

    // Taps of the screen: each starts its task and catches at its top.
    Q_INVOKABLE void argsIsle(const QVariant &arguments, const QString &dil);
    Q_INVOKABLE void devamTap();
    Q_INVOKABLE void kelimeSecTap(const QString &metin, int puan);
    Q_INVOKABLE void kelimeYazTap(const QString &metin);
    Q_INVOKABLE void artikelTap(const QString &artikel);
    Q_INVOKABLE void uretimTap(const QString &metin);
    Q_INVOKABLE void tempusTap(int index);
    Q_INVOKABLE void satzgliedTap();
    Q_INVOKABLE void cumleTap();
    Q_INVOKABLE void soruYenidenDeneTap();
    Q_INVOKABLE void yanMotorYenidenDeneTap();
    Q_INVOKABLE void bolumuAtlaTap();
    Q_INVOKABLE void yenidenDeneTap();

    // Steps, public for the tests.
    void _kelimePlaniKur();
    QCoro::Task<void> _bitir();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> _bolumBaslat();
    QCoro::Task<void> _kelimeSoruHazirla();
    QCoro::Task<void> _artikelSoruHazirla();
    QCoro::Task<void> _uretimSoruHazirla();
    /** The sentence engine of \a motor ("tempus", "satzglied", "cumle"), with a guard that sees it go. */
    struct YanMotor
    {
        QPointer<QObject> nesne;
        HariciCumleMotoru *motor = nullptr;
        explicit operator bool() const { return nesne && motor; }
    };
    YanMotor _yanMotor(const QString &motor) const;
    QCoro::Task<void> _yanMotorKur(QString motor);
    QCoro::Task<void> _yanMotorSonraki(QString motor);
    void _bolumKapat();
    QCoro::Task<void> _bolumAtla();
    void _puanKaydet(int puan);
    void _hata(const QString &mesaj, const QString &kod);
    void _calistir(QCoro::Task<void> task, const char *ad);
    /** Checks the running sentence section's answer (\a secim: the chosen option) and records its score once. */
    QCoro::Task<void> _yanMotorCevapla(QString ad, int secim);
    /** A lent engine changed: the exam follows it while its section runs. */
    Q_SLOT void _yanMotorDegisti();
    QString _kriter();

    QPointer<QObject> m_tempus;
    QPointer<QObject> m_satzglied;
    QPointer<QObject> m_cumle;
    QPointer<BackendClient> m_client;
    LernpfadRepository m_repo;
    QuestionService m_service;
    AnswerEvaluator m_evaluator;
    artikel_calisma::ArtikelService m_artikelService;
    RastgeleKaynak m_rastgele;
    QObject *m_kelimeNesne = nullptr;
    SinavKelimeMotoru *m_kelimeP = nullptr;
    HavuzKaynagi *m_kelimeKaynagi = nullptr;

    Durum m_durum = Durum::yukleniyor;
    std::optional<QString> m_hataMesaji;
    std::optional<QString> m_hataKodu;
    std::optional<LernpfadPrufungArgs> m_args;
    QString m_dil = QStringLiteral("de");
    std::optional<QString> m_userId;
    std::optional<QString> m_adimId;
    QString m_blok = QStringLiteral("A1");
    int m_esik = 70;
    QList<PrufungBilesen> m_bilesenler;
    bool m_oncekiTamam = false;
    int m_oncekiSayac = 0;
    int m_bolumIndex = 0;
    int m_bolumCevaplanan = 0;
    int m_toplamCevaplanan = 0;
    int m_sonucYuzde = 0;
    QHash<QString, QList<int>> m_puanlar;
    QList<int> m_kelimePlani;
    QSet<QString> m_acikYanMotorlar;
    QSet<qint64> m_gorulenArtikelIdleri;
    std::optional<QJsonObject> m_artikelSoru;
    std::optional<QString> m_artikelSecim;
    std::optional<OdevUretimSoru> m_uretimSoru;
    std::optional<int> m_uretimPuan;
    /** An answer of a sentence engine is being checked: a second tap is not taken. */
    bool m_yanCevapIsleniyor = false;
    /** A move to the next question or section runs: a second continue tap is not taken. */
    bool m_ilerliyor = false;
    bool m_disposed = false;
};
