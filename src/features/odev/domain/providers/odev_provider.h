#pragma once

#include "core/utils/answer_evaluator.h"
#include "features/lernpfad/domain/odev_soru.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/modc_records.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <utility>

class BackendClient;
class HavuzKaynagi;

/**
 * The homework engine as the block exam drives it: one-off sessions on a vocabulary stage, each
 * asking fill-the-gap questions built from a sentence of a word of the stage, answered by option
 * (with its forms) or typed. Answers write the word's statistics and the daily activity; an exam
 * session writes no homework or path progress.
 */
class OdevProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exam")
    Q_PROPERTY(QString durumAdi READ durumAdi NOTIFY changed)
    Q_PROPERTY(QString hata READ hataMetni NOTIFY changed)
    Q_PROPERTY(bool secenekli READ secenekli NOTIFY changed)
    Q_PROPERTY(bool yuzeyModu READ yuzeyModu NOTIFY changed)
    Q_PROPERTY(bool soruYukleniyor READ soruYukleniyor NOTIFY changed)
    Q_PROPERTY(bool soruVar READ soruVar NOTIFY changed)
    Q_PROPERTY(QString soruCumlesi READ soruCumlesi NOTIFY changed)
    Q_PROPERTY(QString ceviri READ ceviri NOTIFY changed)
    Q_PROPERTY(QString dogruCevap READ dogruCevap NOTIFY changed)
    /** The options as maps {almanca, metin, dogru, secildi}. */
    Q_PROPERTY(QVariantList secenekler READ seceneklerListesi NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(int puan READ puan NOTIFY changed)

public:
    enum class Durum { yukleniyor, hazir, hata, tamamlandi };
    Q_ENUM(Durum)
    using Cevap = std::pair<QString, int>;

    explicit OdevProvider(QObject *parent = nullptr, BackendClient *client = nullptr);
    ~OdevProvider() override;

    QString kaynak() const { return m_kaynak; }
    Durum durum() const { return m_durum; }
    QString durumAdi() const;
    std::optional<QString> hata() const { return m_hata; }
    QString hataMetni() const { return m_hata.value_or(QString()); }
    int cozulen() const { return m_cozulen; }
    bool secenekli() const { return m_secenekli; }
    bool yuzeyModu() const { return m_yuzeyModu; }
    bool soruYukleniyor() const { return m_soruYukleniyor; }
    const std::optional<OdevSoru> &soru() const { return m_soru; }
    bool soruVar() const { return m_soru.has_value(); }
    QString soruCumlesi() const { return m_soru ? m_soru->soruCumlesi() : QString(); }
    QString ceviri() const { return m_soru ? m_soru->ceviri : QString(); }
    QString dogruCevap() const { return m_soru ? m_soru->cevap : QString(); }
    QVariantList seceneklerListesi() const;
    const std::optional<Cevap> &cevap() const { return m_cevap; }
    bool cevaplandi() const { return m_cevap.has_value(); }
    int puan() const { return m_puan; }
    const std::optional<ModCAsama> &asama() const { return m_asama; }
    int hedefSoru() const { return m_hedefSoru; }

    /** The forms offered for the option \a almanca, as maps {metin, puan}. */
    Q_INVOKABLE QVariantList altSecenekler(const QString &almanca) const;

    /** Opens a one-off exam session on stage \a asamaId; true when it is ready (a failed first question too). */
    QCoro::Task<bool> prufungOturumuBaslat(int asamaId, QString dil);
    /** Fetches the next question; only when ready and no fetch runs. */
    QCoro::Task<void> sonrakiSoru();
    /** Answers the current question; true when the answer was taken (one per question). */
    QCoro::Task<bool> cevapVer(Cevap secim);
    /** Scores a typed answer and hands it to cevapVer; false when nothing was taken. */
    QCoro::Task<bool> yaziliCevapVer(QString metin);
    /** Clears a question error and asks again. */
    QCoro::Task<void> yenidenDene();

    /** Answer mode from the stage: "c" options with forms, "m2" surface forms, "y" typed; others keep. */
    void _cevaplamaModuSet(const QString &mod);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> _oturumKur(bool tamamMi);
    QCoro::Task<OdevSoru> _soruUret();

    QPointer<BackendClient> m_client;
    QuestionService m_service;
    AnswerEvaluator m_evaluator;
    HavuzKaynagi *m_kelimeKaynagi = nullptr;
    QString m_kaynak = QStringLiteral("hausaufgabe");
    Durum m_durum = Durum::yukleniyor;
    std::optional<QString> m_hata;
    int m_cozulen = 0;
    bool m_secenekli = true;
    bool m_yuzeyModu = false;
    bool m_soruYukleniyor = false;
    std::optional<OdevSoru> m_soru;
    std::optional<Cevap> m_cevap;
    int m_puan = 0;
    std::optional<QString> m_userId;
    QString m_dil = QStringLiteral("de");
    int m_asamaId = 1;
    int m_hedefSoru = 0;
    std::optional<ModCAsama> m_asama;
};
