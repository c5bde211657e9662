#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class KelimeOyunuTemeli;
class KonusmaServisi;

/**
 * The frame of the word games' screen logic: it holds the game state holder its route was given,
 * owns the speech service it sets up at the first frame (a test may give its own), starts and
 * restarts the game, pauses and resumes it, asks before ending it, and gives the screen's state
 * ("loading", "error", "finished", "playing"), the error message and the time bar's fill. Each
 * game's controller derives from it with its typed state holder and its own views.
 */
class KelimeOyunuEkrani : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    /** "loading", "error", "finished" or "playing". */
    Q_PROPERTY(QString gorunum READ gorunum NOTIFY changed)
    Q_PROPERTY(QString hataMesaji READ hataMesaji NOTIFY changed)
    /** The time bar's fill, 0 to 1 (full in the endless mode or without a time). */
    Q_PROPERTY(double zamanOrani READ zamanOrani NOTIFY changed)
    /** mm:ss of the remaining time; in the endless mode the game's sign for no limit. */
    Q_PROPERTY(QString zamanMetni READ zamanMetni NOTIFY changed)
    /** The time bar's colour: "green", "orange" or "red" (each game draws its own lines). */
    Q_PROPERTY(QString zamanCubuguRengi READ zamanCubuguRengi NOTIFY changed)
    /** Per missed word, the fields the game's result shows. */
    Q_PROPERTY(QVariantList kacirilanlar READ kacirilanlar NOTIFY changed)
    /** The result praises a game without a missed word; never one the learner ended before its end. */
    Q_PROPERTY(bool kacirilanYokOvgusu READ kacirilanYokOvgusu NOTIFY changed)

public:
    ~KelimeOyunuEkrani() override;

    /** Uses \a tts instead of the application's speech service (tests); not owned. */
    void setKonusmaServisi(KonusmaServisi *tts);

    QString gorunum() const;
    QString hataMesaji() const;
    double zamanOrani() const;
    QString zamanMetni() const;
    virtual QString zamanCubuguRengi() const = 0;
    virtual QVariantList kacirilanlar() const = 0;
    bool kacirilanYokOvgusu() const;

    /** Seconds as mm:ss with leading zeros. */
    static QString sureMetni(int saniye);

    /** After the first frame: sets the speech up and starts the game. */
    Q_INVOKABLE void baslat();
    Q_INVOKABLE void durdur();
    Q_INVOKABLE void devamEt();
    /** Play again on the same state holder. */
    Q_INVOKABLE void yenidenBaslat();
    /** Asks whether to end the game and ends it when confirmed. */
    Q_INVOKABLE void _oyunuBitirOnayi();
    /** Reads a German text aloud. */
    Q_INVOKABLE void konus(const QString &text);

Q_SIGNALS:
    void changed();
    void providerChanged();

protected:
    /** \a etiket: the tag of the screen's log lines ("[KeGame]", ...); \a sonsuzZaman: the time text of the endless mode. */
    KelimeOyunuEkrani(QString etiket, QString sonsuzZaman, QObject *parent);

    KelimeOyunuTemeli *oyun() const { return m_oyun; }
    /** Follows \a oyun from now on (the route's state holder; not owned). */
    void oyunuBagla(KelimeOyunuTemeli *oyun);
    /** The state holder changed: the game speaks what it hands over before the views are told. */
    virtual void oyunDegisti() {}
    /** The message for the state holder's error text. */
    virtual QString hataCoz(const QString &hata, const AppLocalizations *texts) const = 0;
    /** The catalogue of the interface language; none before the application has one. */
    static const AppLocalizations *katalog();

private:
    QPointer<KelimeOyunuTemeli> m_oyun;
    QPointer<KonusmaServisi> m_tts;
    bool m_ttsKendi = false;
    QString m_etiket;
    QString m_sonsuzZaman;
};
