#pragma once

#include "core/utils/answer_evaluator.h"
#include "features/lernpfad/data/lernpfad_repository.h"
#include "shared/domain/odev_soru.h"
#include "shared/domain/sinav_kelime_motoru.h"
#include "shared/domain/uretim_gorevi_uretici.h"
#include "shared/data/repositories/odev_repository.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/modc_records.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <utility>

class BackendClient;
class HavuzKaynagi;

/**
 * The word-in-sentence engine. One question loop serves three kinds of run: a teacher's homework
 * ("hausaufgabe", route "/odev" with the homework id), a learning-path word step of type
 * "alistirma" or "uretim" ("lernpfad", route "/odev" with a LernpfadOdevArgs) and the block
 * exam's word section ("prufung"). Each item is a fill-the-gap question built from a sentence of
 * a word of the run's vocabulary stage, or a production task (type one form of the word). Every
 * answer writes the word's statistics and the daily activity, counts toward the task's target
 * and records progress where the run came from (homework, step, or nowhere for the exam).
 */
class OdevProvider : public QObject, public SinavKelimeMotoru
{
    Q_OBJECT
    Q_INTERFACES(SinavKelimeMotoru)
    QML_ELEMENT
    QML_UNCREATABLE("made by its route or the exam")
    Q_PROPERTY(QString durumAdi READ durumAdi NOTIFY changed)
    Q_PROPERTY(bool baslatildi READ baslatildi NOTIFY changed)
    Q_PROPERTY(QString hata READ hataMetni NOTIFY changed)
    Q_PROPERTY(QString hataKodu READ hataKoduMetni NOTIFY changed)
    Q_PROPERTY(QString titel READ titel NOTIFY changed)
    Q_PROPERTY(QString kursAdi READ kursAdi NOTIFY changed)
    Q_PROPERTY(int hedef READ hedefSoru NOTIFY changed)
    Q_PROPERTY(int cozulen READ cozulen NOTIFY changed)
    Q_PROPERTY(bool secenekli READ secenekli NOTIFY changed)
    Q_PROPERTY(bool yuzeyModu READ yuzeyModu NOTIFY changed)
    Q_PROPERTY(bool soruYukleniyor READ soruYukleniyor NOTIFY changed)
    Q_PROPERTY(bool soruVar READ soruVar NOTIFY changed)
    Q_PROPERTY(bool uretimVar READ uretimVar NOTIFY changed)
    Q_PROPERTY(QString soruCumlesi READ soruCumlesi NOTIFY changed)
    /** The sentence's tokens as maps {metin, bosluk}: the text with the space after it, or a blank. */
    Q_PROPERTY(QVariantList tokenler READ tokenListesi NOTIFY changed)
    Q_PROPERTY(QString ceviri READ ceviri NOTIFY changed)
    Q_PROPERTY(QString digerCeviriler READ digerCeviriler NOTIFY changed)
    /** The current item's expected answer (question or production task). */
    Q_PROPERTY(QString dogruCevap READ dogruCevap NOTIFY changed)
    /** The options as maps {almanca, metin, dogru, secildi}. */
    Q_PROPERTY(QVariantList secenekler READ seceneklerListesi NOTIFY changed)
    /** The production task: what to produce, the prompt (the hint and " …", else the word) and the word under a hint. */
    Q_PROPERTY(QString uretimEtiket READ uretimEtiket NOTIFY changed)
    Q_PROPERTY(QString uretimIstem READ uretimIstem NOTIFY changed)
    Q_PROPERTY(QString uretimAltMetin READ uretimAltMetin NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(int puan READ puan NOTIFY changed)
    /** Done, but the completion could not be stored (false only then). */
    Q_PROPERTY(bool tamamKaydedildi READ tamamKaydedildi NOTIFY changed)

public:
    enum class Durum { yukleniyor, hazir, hata, tamamlandi };
    Q_ENUM(Durum)
    using Cevap = SinavKelimeMotoru::Cevap;

    explicit OdevProvider(QObject *parent = nullptr, BackendClient *client = nullptr);
    ~OdevProvider() override;

    QString kaynak() const { return m_kaynak; }
    const std::optional<QString> &adimId() const { return m_adimId; }
    Durum durum() const { return m_durum; }
    QString durumAdi() const;
    /** Whether a run was asked for: until then (a route opened without a homework or step)
        the loading state has nothing to wait for. */
    bool baslatildi() const { return m_baslatildi; }
    const std::optional<OdevGorevi> &gorev() const { return m_gorev; }
    std::optional<QString> hata() const { return m_hata; }
    QString hataMetni() const { return m_hata.value_or(QString()); }
    std::optional<QString> hataKodu() const { return m_hataKodu; }
    QString hataKoduMetni() const { return m_hataKodu.value_or(QString()); }
    QString titel() const { return m_gorev ? m_gorev->titel : QString(); }
    /** The title in language \a dil (a path step's translation), else `titel`. */
    QString titelDilde(const QString &dil) const { return m_gorev ? m_gorev->titelCevirileri.value(dil, m_gorev->titel) : QString(); }
    QString kursAdi() const { return m_gorev ? m_gorev->kursAdi : QString(); }
    /** The task's target; 0 without a task. */
    int hedefSoru() const { return m_gorev ? m_gorev->hedefSoru : 0; }
    int cozulen() const { return m_cozulen; }
    bool secenekli() const { return m_secenekli; }
    bool yuzeyModu() const { return m_yuzeyModu; }
    bool soruYukleniyor() const { return m_soruYukleniyor; }
    const std::optional<OdevSoru> &soru() const { return m_soru; }
    const std::optional<OdevUretimSoru> &uretimSoru() const { return m_uretimSoru; }
    bool soruVar() const { return m_soru.has_value(); }
    bool uretimVar() const { return m_uretimSoru.has_value(); }
    QString soruCumlesi() const { return m_soru ? m_soru->soruCumlesi() : QString(); }
    QVariantList tokenListesi() const;
    QString ceviri() const { return m_soru ? m_soru->ceviri : QString(); }
    QString digerCeviriler() const { return m_soru ? m_soru->digerCeviriler.join(u'\n') : QString(); }
    QString dogruCevap() const;
    QVariantList seceneklerListesi() const;
    QString uretimEtiket() const { return m_uretimSoru ? m_uretimSoru->etiket : QString(); }
    QString uretimIstem() const;
    QString uretimAltMetin() const;
    const std::optional<Cevap> &cevap() const { return m_cevap; }
    bool cevaplandi() const { return m_cevap.has_value(); }
    int puan() const override { return m_puan; }
    bool tamamKaydedildi() const { return m_tamamKaydedildi; }
    /** The completion is being stored. */
    bool tamamYaziliyor() const { return m_tamamYaziliyor; }
    const std::optional<ModCAsama> &asama() const { return m_asama; }
    const std::optional<QString> &userId() const { return m_userId; }
    QString dil() const { return m_dil; }

    /** The forms offered for the option \a almanca, as maps {metin, puan}. */
    Q_INVOKABLE QVariantList altSecenekler(const QString &almanca) const;

    /** Starts the run the route argument names: a homework id (text) or a LernpfadOdevArgs; anything else starts nothing. */
    Q_INVOKABLE void argsIsle(const QVariant &args, const QString &dil);
    /** Starts the homework \a odevId. */
    QCoro::Task<void> baslat(QString odevId, QString dil);
    /** Starts the learning-path word step \a adimId. */
    QCoro::Task<void> baslatLernpfad(QString adimId, QString dil);
    /** Opens a one-off exam session on stage \a asamaId; true when it is ready (a failed first question too). */
    QCoro::Task<bool> prufungOturumuBaslat(int asamaId, QString dil) override;
    /** Fetches the next item; only when ready and no fetch runs. */
    QCoro::Task<void> sonrakiSoru();
    /** The next item while the run goes on. */
    QCoro::Task<void> devam();
    /** Answers the current item; true when the answer was taken (one per item). */
    QCoro::Task<bool> cevapVer(Cevap secim) override;
    /** Scores a typed answer and hands it to cevapVer; false when nothing was taken. */
    QCoro::Task<bool> yaziliCevapVer(QString metin) override;
    /** Clears an item error and asks again. */
    QCoro::Task<void> yenidenDene();
    /** Done with a completion that could not be stored: writes it again; whether it is stored now. */
    QCoro::Task<bool> tamamlamayiYenidenKaydet();

    /** Answer mode from the stage: "c" options with forms, "m2" surface forms, "y" typed; others keep. */
    void _cevaplamaModuSet(const QString &mod);
    /** The draws of the production choice and of the production tasks (tests fix them). */
    void setRastgele(RastgeleKaynak rastgele) { m_rastgele = std::move(rastgele); }

Q_SIGNALS:
    void changed();

private:
    /** The common start: kaynak, language, state; false (with the error set) without a session user. */
    bool _baslangic(const QString &kaynak, const QString &dil);
    QCoro::Task<void> _oturumKur(bool tamamMi);
    QCoro::Task<QJsonObject> _kelimeSec();
    QCoro::Task<OdevSoru> _soruUret(QJsonObject kelime);
    QCoro::Task<void> _ilerlemeYaz();
    /** Stores the run as done, with the count of answers. */
    QCoro::Task<void> _tamamlamayiYaz();
    void _baslatmaHatasi(std::exception_ptr e);
    QJsonObject _ogeKelimesi() const;
    QString _ogeCevabi() const;

    QPointer<BackendClient> m_client;
    QuestionService m_service;
    AnswerEvaluator m_evaluator;
    OdevRepository m_odevRepository;
    LernpfadRepository m_lernpfadRepository;
    HavuzKaynagi *m_kelimeKaynagi = nullptr;
    RastgeleKaynak m_rastgele;
    QString m_kaynak = QStringLiteral("hausaufgabe");
    std::optional<QString> m_adimId;
    Durum m_durum = Durum::yukleniyor;
    bool m_baslatildi = false;
    std::optional<OdevGorevi> m_gorev;
    std::optional<QString> m_hata;
    std::optional<QString> m_hataKodu;
    int m_cozulen = 0;
    bool m_secenekli = true;
    bool m_yuzeyModu = false;
    bool m_soruYukleniyor = false;
    std::optional<OdevSoru> m_soru;
    std::optional<OdevUretimSoru> m_uretimSoru;
    std::optional<Cevap> m_cevap;
    int m_puan = 0;
    bool m_tamamKaydedildi = true;
    bool m_tamamYaziliyor = false;
    std::optional<QString> m_userId;
    QString m_dil = QStringLiteral("de");
    std::optional<ModCAsama> m_asama;
};
