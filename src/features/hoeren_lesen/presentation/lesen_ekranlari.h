#pragma once

#include "features/hoeren_lesen/data/models/hoeren_lesen_kayitlari.h"
#include "features/hoeren_lesen/presentation/calisma_quiz_temeli.h"
#include "shared/domain/gunluk_tur_raporu.h"
#include "shared/domain/secmeli_quiz.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class AppLocalizations;
class AppState;
class LesenCalismaProvider;

/** The facts line of a text: level (when set), words, paragraphs (title included), reading time. */
QStringList lesenOlgulari(const AppLocalizations *t, const LesenMetin &metin);
/** Reading minutes at 130 words a minute, rounded up. */
int lesenDakika(int kelimeSayisi);

/**
 * The reader ("LesenMetinScreen.qml"): the open text of the reading state holder with its facts,
 * the analysed view (colours and meaning tooltips by the two remembered settings), the settings
 * sheet, and the ways to the translation and the quiz.
 */
class LesenMetinController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** "yukleniyor", "bos" or "metin". */
    Q_PROPERTY(QString durum READ durum NOTIFY changed)
    Q_PROPERTY(QString bosMetni READ bosMetni NOTIFY changed)
    Q_PROPERTY(QString konu READ konu NOTIFY changed)
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    Q_PROPERTY(QString olgular READ olgular NOTIFY changed)
    Q_PROPERTY(QVariantList paragraflar READ paragraflar NOTIFY changed)
    Q_PROPERTY(int soruSayisi READ soruSayisi NOTIFY changed)
    Q_PROPERTY(QString quizMetni READ quizMetni NOTIFY changed)
    Q_PROPERTY(bool renkliMetin READ renkliMetin NOTIFY changed)
    Q_PROPERTY(bool kelimeAnlamIpucu READ kelimeAnlamIpucu NOTIFY changed)

public:
    explicit LesenMetinController(QObject *parent = nullptr);
    /** For tests and the app: the state holder (null: the application's). */
    void setProvider(LesenCalismaProvider *provider);

    QString durum() const;
    QString bosMetni() const;
    QString konu() const;
    QString baslik() const;
    QString olgular() const;
    QVariantList paragraflar() const;
    int soruSayisi() const;
    QString quizMetni() const;
    bool renkliMetin() const;
    bool kelimeAnlamIpucu() const;

    Q_INVOKABLE void renkliMetinAyarla(bool deger);
    Q_INVOKABLE void anlamIpucuAyarla(bool deger);
    Q_INVOKABLE void ayarlarAc();
    Q_INVOKABLE void ceviriAc();
    Q_INVOKABLE void quizAc();
    /** A tap on an underlined word: the word-meaning dialog. */
    Q_INVOKABLE void kelimeAc(const QString &kelime, const QString &pos);

Q_SIGNALS:
    void changed();

private:
    const AppLocalizations *t() const;

    QPointer<AppState> m_app;
    QPointer<LesenCalismaProvider> m_provider;
    QMetaObject::Connection m_baglanti;
};

/** The translation screen ("LesenCeviriScreen.qml") of the open text, in the content language. */
class LesenCeviriController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** "yukleniyor", "hata", "ceviri" or "bos". */
    Q_PROPERTY(QString durum READ durum NOTIFY changed)
    Q_PROPERTY(QString hataMetni READ hataMetni NOTIFY changed)
    Q_PROPERTY(QStringList paragraflar READ paragraflar NOTIFY changed)
    Q_PROPERTY(QString konu READ konu NOTIFY changed)

public:
    explicit LesenCeviriController(QObject *parent = nullptr);
    void setProvider(LesenCalismaProvider *provider);

    QString durum() const;
    QString hataMetni() const;
    QStringList paragraflar() const;
    QString konu() const;

    /** After the first frame and from the try-again button: one request, none for German. */
    Q_INVOKABLE void getir();
    QCoro::Task<void> getirYap();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    QPointer<LesenCalismaProvider> m_provider;
    QMetaObject::Connection m_baglanti;
};

/**
 * One reading quiz without I/O: the questions of the open text (yes/no, then multiple choice, as
 * built when the quiz opens) over the card quiz, a question counted as multiple choice when it has
 * options; the totals by kind are the sizes of the text's two lists.
 */
class LesenQuizOturumu
{
public:
    explicit LesenQuizOturumu(const LesenMetin &metin);

    struct Cevap
    {
        LesenSoru soru;
        bool dogru = false;
    };

    /** The card quiz of a text: kinds "jaNein" and "mc", cards "ja"/"nein" or the options. */
    static QList<SecmeliSoru> sorular(const LesenMetin &metin);

    const SecmeliQuizOturumu &cekirdek() const { return m_quiz; }
    int soruSayisi() const { return m_quiz.soruSayisi(); }
    int index() const { return m_quiz.index(); }
    bool cevaplandi() const { return m_quiz.cevaplandi(); }
    bool bitti() const { return m_quiz.bitti(); }
    int dogruSayisi() const { return m_quiz.dogruSayisi(); }
    int jaNeinDogru() const { return m_quiz.dogruSayisi(QStringLiteral("jaNein")); }
    int mcDogru() const { return m_quiz.dogruSayisi(QStringLiteral("mc")); }
    int jaNeinToplam() const { return m_jaNeinToplam; }
    int mcToplam() const { return m_mcToplam; }
    std::optional<QString> secilen() const { return m_quiz.secilen(); }
    QList<Cevap> cevaplar() const;
    const LesenSoru *soru() const;
    /** The current question's card values ("ja"/"nein", or its options). */
    QStringList degerler() const { return m_quiz.degerler(); }

    /** Answers the current question; none when it is already answered. Gives whether it was right. */
    std::optional<bool> cevapla(const QString &deger) { return m_quiz.cevapla(deger); }
    /** Next question, or the end after the last one; true when the quiz just ended. */
    bool devam() { return m_quiz.devam(); }

private:
    QList<LesenSoru> m_kaynak;
    SecmeliQuizOturumu m_quiz;
    int m_jaNeinToplam = 0;
    int m_mcToplam = 0;
};

/**
 * The reading quiz screen ("LesenQuizScreen.qml"): the quiz over the open text, every answer as
 * daily activity and, in a daily-tour session, into the tour (the step done at its target ends the
 * quiz and the library); at the end the score saved and the learning-path step evaluated. A
 * completion is announced (snack bar, result box) only when the step stands completed.
 */
class LesenQuizController : public CalismaQuizTemeli
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LesenQuizController(QObject *parent = nullptr);
    ~LesenQuizController() override;
    /** For tests: the state holder and the tour (null: the application's). */
    void setBaglam(LesenCalismaProvider *provider, GunlukTurKaydi *tur);

    QString skorMetni() const override;

protected:
    QString rota() const override;
    KatalogMetni baslikMetni() const override;
    KatalogMetni dogruMetni() const override;
    KatalogMetni yanlisMetni() const override;
    KatalogMetni dogruCevapMetni() const override;
    KatalogMetni adimTamamMetni() const override;
    QString etiket() const override;
    QList<std::pair<QString, KatalogMetni>> turlar() const override;
    int turToplami(const QString &tur) const override;
    KatalogMetni turAdi(const QString &tur) const override;
    QString kartMetni(const QString &tur, const QString &deger) const override;
    void cevapSonrasi(bool dogru) override;
    void sonucKaydet(int puan, int toplam) override;
    QCoro::Task<bool> adimDegerlendir(QString adimId, int puan, int toplam) override;

private:
    void oturumKur();
    QCoro::Task<void> _gcHedefiTamamla();

    QPointer<LesenCalismaProvider> m_provider;
    GunlukTurKaydi *m_tur = nullptr;
    bool m_turVerildi = false;
    std::unique_ptr<GunlukTurRaporu> m_rapor;
    int m_baslikId = 0;
    int m_jaNeinToplam = 0; ///< the score line's totals: the sizes of the text's two lists
    int m_mcToplam = 0;
};
