#pragma once

#include "core/utils/answer_evaluator.h"
#include "features/konjugasyon/domain/konjugasyon_sorusu_uretici.h"
#include "features/lernpfad/data/lernpfad_repository.h"
#include "shared/data/repositories/question_repository.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BackendClient;
class KelimeKaynagi;

/** The conjugation drill's state, in order. */
enum class KonjugasyonDurum { secim, hazirlaniyor, hazir, hata, bitti };

/**
 * The conjugation drill ("/konjugasyon_calisma"), one per opening of the route: a run of questions
 * on inflected forms of words of one level (verbs in the chosen tenses, nouns' plurals) up to a
 * target. Answers go to the words' statistics and the daily activity; as a learning-path step the
 * run continues the step's stored count and marks the step done at the target. A step that was
 * done when the run started is never written again (and the database keeps a done step done).
 */
class KonjugasyonProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route")
    /** "secim", "hazirlaniyor", "hazir", "hata" or "bitti". */
    Q_PROPERTY(QString durumAdi READ durumAdi NOTIFY changed)
    Q_PROPERTY(QString hataMetni READ hataMetni NOTIFY changed)
    Q_PROPERTY(QString hataKodu READ hataKodu NOTIFY changed)
    Q_PROPERTY(bool kelimeYok READ kelimeYok NOTIFY changed)
    Q_PROPERTY(QString seviye READ seviye NOTIFY changed)
    Q_PROPERTY(QVariantList tempuslar READ tempuslarListesi NOTIFY changed)
    Q_PROPERTY(int hedef READ hedef NOTIFY changed)
    Q_PROPERTY(int soruldu READ soruldu NOTIFY changed)
    Q_PROPERTY(int dogruSayisi READ dogruSayisi NOTIFY changed)
    Q_PROPERTY(int skorYuzde READ skorYuzde NOTIFY changed)
    Q_PROPERTY(bool adimModu READ adimModu NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool soruVar READ soruVar NOTIFY changed)
    Q_PROPERTY(QString etiket READ etiket NOTIFY changed)
    Q_PROPERTY(QString kelime READ kelime NOTIFY changed)
    Q_PROPERTY(QString ipucu READ ipucu NOTIFY changed)
    Q_PROPERTY(QString cevap READ cevap NOTIFY changed)
    Q_PROPERTY(QStringList secenekler READ secenekler NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(int puan READ puanDegeri NOTIFY changed)
    Q_PROPERTY(QString secilen READ secilen NOTIFY changed)

public:
    /** \a client: default the application's. */
    explicit KonjugasyonProvider(QObject *parent = nullptr, BackendClient *client = nullptr);
    ~KonjugasyonProvider() override;

    /** Replaces the word source (tests); the provider takes it over. */
    void setKelimeKaynagi(KelimeKaynagi *kaynak);
    void setRastgele(RastgeleKaynak rastgele) { m_rastgele = std::move(rastgele); }

    KonjugasyonDurum durum() const { return m_durum; }
    QString durumAdi() const;
    QString hataMetni() const { return m_hata.value_or(QString()); }
    QString hataKodu() const { return m_hataKodu.value_or(QString()); }
    bool kelimeYok() const { return m_kelimeYok; }
    QString seviye() const { return m_seviye; }
    const QList<int> &tempuslar() const { return m_tempuslar; }
    QVariantList tempuslarListesi() const;
    int hedef() const { return m_hedef; }
    int soruldu() const { return m_soruldu; }
    int dogruSayisi() const { return m_dogru; }
    int skorYuzde() const;
    bool adimModu() const { return m_adimId.has_value(); }
    std::optional<QString> adimId() const { return m_adimId; }
    bool adimZatenTamam() const { return m_adimZatenTamam; }
    bool yukleniyor() const { return m_yukleniyor; }
    const std::optional<KonjugasyonSorusu> &soru() const { return m_soru; }
    bool soruVar() const { return m_soru.has_value(); }
    QString etiket() const { return m_soru ? m_soru->label : QString(); }
    QString kelime() const { return m_soru ? m_soru->word : QString(); }
    QString ipucu() const { return m_soru ? m_soru->hint.value_or(QString()) : QString(); }
    QString cevap() const { return m_soru ? m_soru->answer : QString(); }
    QStringList secenekler() const { return m_soru ? m_soru->options : QStringList(); }
    bool cevaplandi() const { return m_puan.has_value(); }
    int puanDegeri() const { return m_puan.value_or(0); }
    QString secilen() const { return m_secilen.value_or(QString()); }

    Q_INVOKABLE void seviyeSec(const QString &seviye);
    Q_INVOKABLE void tempusToggle(int tempus);
    /** Free start with the current level and tenses. */
    QCoro::Task<void> basla();
    /** Learning-path start from a LernpfadCalismaArgs. */
    QCoro::Task<void> baslatAdim(QString adimId);
    QCoro::Task<void> yaziliVer(QString text);
    QCoro::Task<void> sikSec(QString option);
    QCoro::Task<void> devam();
    Q_INVOKABLE void ayarDon();
    QCoro::Task<void> yenidenDene();

    /** The view's entries: each runs its task and catches what escapes. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    Q_INVOKABLE void baslaDokun();
    Q_INVOKABLE void yaziliDokun(const QString &text);
    Q_INVOKABLE void sikDokun(const QString &option);
    Q_INVOKABLE void devamDokun();
    Q_INVOKABLE void yenidenDokun();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> _oturumAc();
    QCoro::Task<void> _soruHazirla();
    QCoro::Task<void> _cevapIsle(int puan);
    QCoro::Task<void> _bitir();
    void _hata(QString text, QString code);
    std::optional<QString> oturumKullanicisi() const;

    QPointer<BackendClient> m_client;
    QuestionService m_service;
    AnswerEvaluator m_evaluator;
    LernpfadRepository m_repo;
    KelimeKaynagi *m_kaynak = nullptr;
    RastgeleKaynak m_rastgele;

    KonjugasyonDurum m_durum = KonjugasyonDurum::secim;
    std::optional<QString> m_hata;
    std::optional<QString> m_hataKodu;
    bool m_kelimeYok = false;
    std::optional<QString> m_userId;
    std::optional<QString> m_adimId;
    bool m_adimZatenTamam = false;
    int m_adimSayac = 0;
    QString m_seviye = QStringLiteral("A1");
    QList<int> m_tempuslar{0, 2};
    int m_hedef = 15;
    std::optional<KonjugasyonSorusu> m_soru;
    bool m_yukleniyor = false;
    int m_soruldu = 0;
    int m_dogru = 0;
    int m_puanToplam = 0;
    std::optional<int> m_puan;
    std::optional<QString> m_secilen;
    QSet<qint64> m_kullanilanlar;
    QStringList m_cogulCevaplari;
};
