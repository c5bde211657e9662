#pragma once

#include "features/hoeren_lesen/data/models/hoeren_lesen_kayitlari.h"
#include "features/hoeren_lesen/presentation/calisma_quiz_temeli.h"

#include <QtQml/qqmlregistration.h>

class HoerenCalismaProvider;

/** The card quiz of a listening content: gap fill, then true/false ("richtig"/"falsch"), then multiple choice. */
QList<SecmeliSoru> hoerenQuizSorulari(const HoerenIcerik &icerik);

/**
 * The listening quiz screen ("HoerenQuizScreen.qml") over the open content: every answer counted
 * as daily activity; in a daily-practice session the score so far is saved and the session ends
 * at its target while the quiz goes on; at the end the score saved and the learning-path step
 * evaluated.
 */
class HoerenQuizController : public CalismaQuizTemeli
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HoerenQuizController(QObject *parent = nullptr);
    /** For tests: the state holder (null: the application's). */
    void setProvider(HoerenCalismaProvider *provider);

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
    KatalogMetni turAdi(const QString &tur) const override;
    QString kartMetni(const QString &tur, const QString &deger) const override;
    void cevapSonrasi(bool dogru) override;
    void sonucKaydet(int puan, int toplam) override;
    QCoro::Task<bool> adimDegerlendir(QString adimId, int puan, int toplam) override;

private:
    QPointer<HoerenCalismaProvider> m_provider;
    int m_baslikId = 0;
};
