#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class KelimeEslestirmeProvider;
class KonusmaServisi;

/**
 * The word-matching game screen's logic: it starts the game of the state holder its route was
 * given, reads each correct pair aloud once, builds the two columns of cards, the time bar and the
 * result figures, and asks before ending a game. Owns its speech service; the state holder belongs
 * to the route.
 */
class KelimeEslestirmeGameController : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h")
    QML_ELEMENT
    Q_PROPERTY(KelimeEslestirmeProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    /** "loading", "error", "finished" or "playing". */
    Q_PROPERTY(QString gorunum READ gorunum NOTIFY changed)
    Q_PROPERTY(QString hataMesaji READ hataMesaji NOTIFY changed)
    /** Per German card: {text, selected, matched, wrong, justMatched}. */
    Q_PROPERTY(QVariantList almancaKartlari READ almancaKartlari NOTIFY changed)
    /** Per translation card, in the stage's shuffled order: the same fields. */
    Q_PROPERTY(QVariantList ceviriKartlari READ ceviriKartlari NOTIFY changed)
    Q_PROPERTY(QString asamaMetni READ asamaMetni NOTIFY changed)
    /** The time bar's fill, 0 to 1. */
    Q_PROPERTY(double zamanOrani READ zamanOrani NOTIFY changed)
    /** "green", "orange" or "red". */
    Q_PROPERTY(QString zamanCubuguRengi READ zamanCubuguRengi NOTIFY changed)
    Q_PROPERTY(QString zamanHapRengi READ zamanHapRengi NOTIFY changed)
    /** mm:ss of the remaining time; empty in endless mode. */
    Q_PROPERTY(QString zamanMetni READ zamanMetni NOTIFY changed)
    Q_PROPERTY(QString kalanSureSonucu READ kalanSureSonucu NOTIFY changed)
    /** Per missed word: {almanca, ceviri}. */
    Q_PROPERTY(QVariantList kacirilanlar READ kacirilanlar NOTIFY changed)

public:
    explicit KelimeEslestirmeGameController(QObject *parent = nullptr);
    ~KelimeEslestirmeGameController() override;

    KelimeEslestirmeProvider *provider() const { return m_provider; }
    void setProvider(KelimeEslestirmeProvider *provider);
    /** Uses \a tts instead of the application's speech service (tests); not owned. */
    void setKonusmaServisi(KonusmaServisi *tts);

    QString gorunum() const;
    QString hataMesaji() const;
    QVariantList almancaKartlari() const;
    QVariantList ceviriKartlari() const;
    QString asamaMetni() const;
    double zamanOrani() const;
    QString zamanCubuguRengi() const;
    QString zamanHapRengi() const;
    QString zamanMetni() const;
    QString kalanSureSonucu() const;
    /** Seconds left with the unit of \a texts ("22 sn", "22 Sek."). */
    static QString kalanSureMetni(int saniye, const AppLocalizations *texts);
    QVariantList kacirilanlar() const;

    /** The message for the state holder's error text. */
    static QString _resolveError(const QString &hata, const AppLocalizations *texts);
    /** Seconds as mm:ss with leading zeros. */
    static QString sureMetni(int saniye);

    /** After the first frame: sets the speech up and starts the game. */
    Q_INVOKABLE void baslat();
    Q_INVOKABLE void almancaSec(const QString &text);
    Q_INVOKABLE void ceviriSec(const QString &text);
    Q_INVOKABLE void durdur();
    Q_INVOKABLE void devamEt();
    Q_INVOKABLE void yenidenBaslat();
    /** Asks whether to end the game and ends it when confirmed. */
    Q_INVOKABLE void _oyunuBitirOnayi();
    /** Reads a German text aloud (the speaker buttons of the missed words). */
    Q_INVOKABLE void konus(const QString &text);

Q_SIGNALS:
    void changed();
    void providerChanged();

private:
    void onProviderChanged();
    QVariantList kartlar(bool almanca) const;

    QPointer<KelimeEslestirmeProvider> m_provider;
    QPointer<KonusmaServisi> m_tts;
    bool m_ttsKendi = false;
};
