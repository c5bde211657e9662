#pragma once

#include "shared/presentation/kelime_oyunu/kelime_oyunu_ekrani.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class KelimeEslestirmeProvider;

/**
 * The word-matching game screen's logic on the word games' screen frame: it reads each correct
 * pair aloud once, builds the two columns of cards, the stage, the time bar and the result
 * figures. The state holder belongs to the route.
 */
class KelimeEslestirmeGameController : public KelimeOyunuEkrani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h")
    QML_ELEMENT
    Q_PROPERTY(KelimeEslestirmeProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    /** Per German card: {text, selected, matched, wrong, justMatched}. */
    Q_PROPERTY(QVariantList almancaKartlari READ almancaKartlari NOTIFY changed)
    /** Per translation card, in the stage's shuffled order: the same fields. */
    Q_PROPERTY(QVariantList ceviriKartlari READ ceviriKartlari NOTIFY changed)
    Q_PROPERTY(QString asamaMetni READ asamaMetni NOTIFY changed)
    Q_PROPERTY(QString zamanHapRengi READ zamanHapRengi NOTIFY changed)
    Q_PROPERTY(QString kalanSureSonucu READ kalanSureSonucu NOTIFY changed)

public:
    explicit KelimeEslestirmeGameController(QObject *parent = nullptr);
    ~KelimeEslestirmeGameController() override;

    KelimeEslestirmeProvider *provider() const;
    void setProvider(KelimeEslestirmeProvider *provider);

    QVariantList almancaKartlari() const;
    QVariantList ceviriKartlari() const;
    QString asamaMetni() const;
    /** "green" above half the time, "orange" above a quarter, "red" below. */
    QString zamanCubuguRengi() const override;
    QString zamanHapRengi() const;
    QString kalanSureSonucu() const;
    /** Seconds left with the unit of \a texts ("22 sn", "22 Sek."). */
    static QString kalanSureMetni(int saniye, const AppLocalizations *texts);
    /** Per missed word: {almanca, ceviri}. */
    QVariantList kacirilanlar() const override;

    /** The message for the state holder's error text. */
    static QString _resolveError(const QString &hata, const AppLocalizations *texts);

    Q_INVOKABLE void almancaSec(const QString &text);
    Q_INVOKABLE void ceviriSec(const QString &text);

protected:
    void oyunDegisti() override;
    QString hataCoz(const QString &hata, const AppLocalizations *texts) const override { return _resolveError(hata, texts); }

private:
    QVariantList kartlar(bool almanca) const;
};
