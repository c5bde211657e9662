#pragma once

#include "shared/presentation/kelime_oyunu/kelime_oyunu_ekrani.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class KelimeYazmaProvider;

/**
 * The word-writing game screen's logic on the word games' screen frame: it speaks the one-shot
 * texts the state holder hands over, submits typed answers, keeps the similarity and hint
 * displays, and builds the top bar's and the result's figures. The state holder belongs to the
 * route.
 */
class KelimeYazmaGameController : public KelimeOyunuEkrani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/kelime_yazma/domain/providers/kelime_yazma_provider.h")
    QML_ELEMENT
    Q_PROPERTY(KelimeYazmaProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    /** In play: "paused", "waiting" (no question yet), "question" or "feedback". */
    Q_PROPERTY(QString alan READ alan NOTIFY changed)
    Q_PROPERTY(QString soruDegeri READ soruDegeri NOTIFY changed)
    Q_PROPERTY(QString soruEtiketi READ soruEtiketi NOTIFY changed)
    /** The time item's colour: "orange", or "red" below a quarter of the time. */
    Q_PROPERTY(QString zamanRengi READ zamanRengi NOTIFY changed)
    Q_PROPERTY(bool zamanCubuguVar READ zamanCubuguVar NOTIFY changed)
    /** The question on screen: {id, almanca, ceviri, artikel, dogruCevap, artikelRozeti}; empty without one. */
    Q_PROPERTY(QVariantMap soru READ soru NOTIFY changed)
    /** "none", "correct", "partial" or "wrong". */
    Q_PROPERTY(QString sonuc READ sonuc NOTIFY changed)
    Q_PROPERTY(QString sonucBasligi READ sonucBasligi NOTIFY changed)
    Q_PROPERTY(QString comboMetni READ comboMetni NOTIFY changed)
    Q_PROPERTY(bool ipucuGoster READ ipucuGoster NOTIFY displayChanged)
    Q_PROPERTY(bool benzerlikGoster READ benzerlikGoster NOTIFY displayChanged)
    Q_PROPERTY(double gosterilenBenzerlik READ gosterilenBenzerlik NOTIFY displayChanged)
    Q_PROPERTY(QString benzerlikMetni READ benzerlikMetni NOTIFY displayChanged)

public:
    explicit KelimeYazmaGameController(QObject *parent = nullptr);
    ~KelimeYazmaGameController() override;

    KelimeYazmaProvider *provider() const;
    void setProvider(KelimeYazmaProvider *provider);

    QString alan() const;
    QString soruDegeri() const;
    QString soruEtiketi() const;
    QString zamanRengi() const;
    bool zamanCubuguVar() const;
    /** "green" from half the time, "orange" from a quarter, "red" below. */
    QString zamanCubuguRengi() const override;
    QVariantMap soru() const;
    QString sonuc() const;
    QString sonucBasligi() const;
    QString comboMetni() const;
    bool ipucuGoster() const { return m_ipucu; }
    bool benzerlikGoster() const { return m_benzerlik; }
    double gosterilenBenzerlik() const { return m_gosterilen; }
    QString benzerlikMetni() const;
    /** Per missed word: {dogruCevap, ceviri, yazilan}. */
    QVariantList kacirilanlar() const override;

    /** The message for the state holder's error text. */
    static QString _resolveError(const QString &hata, const AppLocalizations *texts);
    /** The time bar's colour for \a kalan of \a toplam seconds. */
    static QString cubukRengi(int kalan, int toplam);
    /** The time item's colour for \a kalan of \a toplam seconds. */
    static QString sureRengi(int kalan, int toplam);

    /** The submit action: a blank text does nothing (false); otherwise the answer goes out (true). */
    Q_INVOKABLE bool gonder(const QString &text);
    /** The answer field's text changed: the similarity display follows it. */
    Q_INVOKABLE void metinDegisti(const QString &text);
    Q_INVOKABLE void benzerlikDegistir();
    Q_INVOKABLE void ipucuDegistir();

Q_SIGNALS:
    void displayChanged();

protected:
    void oyunDegisti() override;
    QString hataCoz(const QString &hata, const AppLocalizations *texts) const override { return _resolveError(hata, texts); }

private:
    bool m_ipucu = true;
    bool m_benzerlik = false;
    double m_gosterilen = 0;
};
