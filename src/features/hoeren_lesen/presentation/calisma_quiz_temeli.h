#pragma once

#include "shared/domain/secmeli_quiz.h"
#include "shared/presentation/katalog_metni.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class AppState;
class CalismaOturumTemeli;

/**
 * The quiz screen of either kind over a card quiz (`SecmeliQuizOturumu`): progress, kind label,
 * question line, cards with their verdict marks, the feedback box, the result's score and wrong
 * answers, the ways back, and at the end the score saved and the learning-path step evaluated (a
 * completion is announced, by snack bar and result box, only when the step stands completed).
 * Each kind gives its questions, texts and state-holder calls; `LesenQuizController` and
 * `HoerenQuizController` are the two kinds.
 */
class CalismaQuizTemeli : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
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
    ~CalismaQuizTemeli() override;

    QString baslik() const;
    bool bitti() const;
    double ilerleme() const;
    QString turEtiketi() const;
    QString soruSatiri() const;
    QVariantList kartlar() const;
    bool cevaplandi() const;
    bool sonDogru() const { return m_sonDogru; }
    QString geriBildirim() const;
    QString aciklama() const;
    virtual QString skorMetni() const = 0;
    QString turSkorlari() const;
    QVariantList yanlislar() const;
    bool adimTamam() const { return m_adimTamam; }

    Q_INVOKABLE void cevapla(const QString &deger);
    Q_INVOKABLE void devam();
    Q_INVOKABLE void metneDon();
    Q_INVOKABLE void kutuphaneyeDon();

    /** The learning-path evaluation at the end; shows the snack bar only for a completed step. */
    QCoro::Task<void> _lpfDegerlendir();

Q_SIGNALS:
    void changed();

protected:
    explicit CalismaQuizTemeli(QObject *parent = nullptr);

    /** Starts a quiz over \a sorular (the open content's) with the kinds' order for the score line. */
    void quizKur(CalismaOturumTemeli *temel, QList<SecmeliSoru> sorular, QString basligaEk);
    void quizBirak();
    const SecmeliQuizOturumu *cekirdek() const { return m_quiz.get(); }
    const AppLocalizations *t() const;
    AppState *app() const { return m_app; }
    CalismaOturumTemeli *temel() const { return m_temel; }

    // What the kinds give.
    virtual QString rota() const = 0;
    virtual KatalogMetni baslikMetni() const = 0;
    virtual KatalogMetni dogruMetni() const = 0;
    virtual KatalogMetni yanlisMetni() const = 0;
    virtual KatalogMetni dogruCevapMetni() const = 0;
    virtual KatalogMetni adimTamamMetni() const = 0;
    virtual QString etiket() const = 0;
    /** The kinds in the order of the score line, with their labels there. */
    virtual QList<std::pair<QString, KatalogMetni>> turlar() const = 0;
    /** Questions of kind \a tur for the score line (by default those in the quiz). */
    virtual int turToplami(const QString &tur) const;
    /** The label of the current question's kind. */
    virtual KatalogMetni turAdi(const QString &tur) const = 0;
    /** The text of a card; by default the value itself. */
    virtual QString kartMetni(const QString &tur, const QString &deger) const;
    /** After each answer: the state holder's count and the kind's daily-session rule. */
    virtual void cevapSonrasi(bool dogru) = 0;
    /** At the end of the last question: the score is saved. */
    virtual void sonucKaydet(int puan, int toplam) = 0;
    virtual QCoro::Task<bool> adimDegerlendir(QString adimId, int puan, int toplam) = 0;

private:
    QPointer<AppState> m_app;
    QPointer<CalismaOturumTemeli> m_temel;
    std::unique_ptr<SecmeliQuizOturumu> m_quiz;
    QString m_basligaEk;
    bool m_sonDogru = false;
    bool m_adimTamam = false;
    QMetaObject::Connection m_baglanti;
};
