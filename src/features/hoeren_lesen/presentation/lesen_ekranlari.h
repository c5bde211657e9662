#pragma once

#include "features/hoeren_lesen/data/models/hoeren_lesen_kayitlari.h"
#include "shared/domain/gunluk_tur_raporu.h"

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
 * built when the quiz opens), the answer cards, the verdict, the counts by kind and the wrong answers.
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

    int soruSayisi() const { return int(m_sorular.size()); }
    int index() const { return m_index; }
    bool cevaplandi() const { return m_cevaplandi; }
    bool bitti() const { return m_bitti; }
    int dogruSayisi() const { return m_dogru; }
    int jaNeinDogru() const { return m_jaNeinDogru; }
    int mcDogru() const { return m_mcDogru; }
    int jaNeinToplam() const { return m_jaNeinToplam; }
    int mcToplam() const { return m_mcToplam; }
    std::optional<QString> secilen() const { return m_secilen; }
    const QList<Cevap> &cevaplar() const { return m_cevaplar; }
    const LesenSoru *soru() const;
    /** The current question's card values ("ja"/"nein", or its options). */
    QStringList degerler() const;

    /** Answers the current question; none when it is already answered. Gives whether it was right. */
    std::optional<bool> cevapla(const QString &deger);
    /** Next question, or the end after the last one; true when the quiz just ended. */
    bool devam();

private:
    QList<LesenSoru> m_sorular;
    int m_jaNeinToplam = 0;
    int m_mcToplam = 0;
    int m_index = 0;
    bool m_cevaplandi = false;
    bool m_bitti = false;
    int m_dogru = 0;
    int m_jaNeinDogru = 0;
    int m_mcDogru = 0;
    std::optional<QString> m_secilen;
    QList<Cevap> m_cevaplar;
};

/**
 * The reading quiz screen ("LesenQuizScreen.qml"): the quiz over the open text, every answer as
 * daily activity and, in a daily-tour session, into the tour (the step done at its target ends the
 * quiz and the library); at the end the score saved and the learning-path step evaluated. A
 * completion is announced (snack bar, result box) only when the step stands completed.
 */
class LesenQuizController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    Q_PROPERTY(bool bitti READ bitti NOTIFY changed)
    Q_PROPERTY(double ilerleme READ ilerleme NOTIFY changed)
    Q_PROPERTY(QString turEtiketi READ turEtiketi NOTIFY changed)
    Q_PROPERTY(QString soruSatiri READ soruSatiri NOTIFY changed)
    /** {metin, deger, durum: "" | "dogru" | "yanlis"}. */
    Q_PROPERTY(QVariantList kartlar READ kartlar NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(bool sonDogru READ sonDogru NOTIFY changed)
    Q_PROPERTY(QString geriBildirim READ geriBildirim NOTIFY changed)
    Q_PROPERTY(QString aciklama READ aciklama NOTIFY changed)
    Q_PROPERTY(QString skorMetni READ skorMetni NOTIFY changed)
    Q_PROPERTY(QString turSkorlari READ turSkorlari NOTIFY changed)
    /** {soru, cevap} of each wrong answer. */
    Q_PROPERTY(QVariantList yanlislar READ yanlislar NOTIFY changed)
    /** The learning-path step stands completed after this quiz (the result's box). */
    Q_PROPERTY(bool adimTamam READ adimTamam NOTIFY changed)

public:
    explicit LesenQuizController(QObject *parent = nullptr);
    ~LesenQuizController() override;
    /** For tests: the state holder and the tour (null: the application's). */
    void setBaglam(LesenCalismaProvider *provider, GunlukTurKaydi *tur);

    QString baslik() const;
    bool bitti() const;
    double ilerleme() const;
    QString turEtiketi() const;
    QString soruSatiri() const;
    QVariantList kartlar() const;
    bool cevaplandi() const;
    bool sonDogru() const;
    QString geriBildirim() const;
    QString aciklama() const;
    QString skorMetni() const;
    QString turSkorlari() const;
    QVariantList yanlislar() const;
    bool adimTamam() const { return m_adimTamam; }
    const LesenQuizOturumu *oturum() const { return m_oturum.get(); }

    Q_INVOKABLE void cevapla(const QString &deger);
    Q_INVOKABLE void devam();
    Q_INVOKABLE void metneDon();
    Q_INVOKABLE void kutuphaneyeDon();

    /** The learning-path evaluation at the end; shows the snack bar only for a completed step. */
    QCoro::Task<void> _lpfDegerlendir();

Q_SIGNALS:
    void changed();

private:
    const AppLocalizations *t() const;
    void oturumKur();
    QCoro::Task<void> _gcHedefiTamamla();

    QPointer<AppState> m_app;
    QPointer<LesenCalismaProvider> m_provider;
    GunlukTurKaydi *m_tur = nullptr;
    bool m_turVerildi = false;
    std::unique_ptr<LesenQuizOturumu> m_oturum;
    std::unique_ptr<GunlukTurRaporu> m_rapor;
    int m_baslikId = 0;
    QString m_konu;
    bool m_sonDogru = false;
    bool m_adimTamam = false;
    QMetaObject::Connection m_baglanti;
};
