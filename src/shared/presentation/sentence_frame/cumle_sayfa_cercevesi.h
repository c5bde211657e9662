#pragma once

#include "shared/domain/calisma_modu.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class AppLocalizations;
class BackendClient;
class Messenger;

/** The part of a guided stage record that the sentence exercises' stage intro shows. */
struct CumleAsamaKaydi
{
    int asamaId = 0;
    QString seviye;
    QString aciklama;
    /** The stage's roles, tenses or structures, already as labels. */
    QStringList etiketler;
    /** The title per interface language; the learner's one is shown, else aciklama. */
    QMap<QString, QString> aciklamaCevirileri;
};

/** The three text lines of a guided stage's intro. */
struct CumleAsamaMetinleri
{
    QString ilerleme;
    QString baslik;
    QString altBaslik;
};

/** The number of guided stages of every sentence exercise. */
inline constexpr int kCumleAsamaSayisi = 12;

/**
 * The intro lines of \a kayit: the progress line of the active stage (\a aktif, else the record's
 * own id) through \a ilerleme, the trimmed description or else the numbered stage title of the
 * record's id, and "<level> · <labels>".
 */
CumleAsamaMetinleri cumleAsamaMetinleri(const CumleAsamaKaydi &kayit, std::optional<int> aktif,
                                        const std::function<QString(int)> &ilerleme, const AppLocalizations *katalog);

/** The German name of a tense code 0..4 (Präsens, Präteritum, Perfekt, Plusquamperfekt, Futur I); "?" for another. */
QString cumleTempusEtiketi(int kod);

/**
 * The name of the difficulty preset at \a sira (0 beginner, 1 intermediate, 2 advanced, 3 free:
 * the order of both sentence exercises' presets) and its level tag ("A1–A2", "B1", "B2+", none).
 */
QString cumlePresetAdi(const AppLocalizations *katalog, int sira);
QString cumlePresetSeviyesi(int sira);

/** Runs a setter's task to its end in the background; a failure is dropped (the setter logs it). */
void cumleArkaplanda(QCoro::Task<void> &&gorev);

/** Calls the setter \a setter of \a holder (when there is one) and lets its task run out. */
template<typename Holder, typename Setter, typename... Args>
void cumleAyarla(Holder *holder, Setter setter, Args... args)
{
    if (holder)
        cumleArkaplanda((holder->*setter)(args...));
}

/** \a key of \a katalog, or \a fallback when there is no catalogue or no such text. */
QString cumleMetin(const AppLocalizations *katalog, const QString &key, const QString &fallback);

/**
 * The pages before a sentence-exercise session, over the exercise's state holder: the mode choice
 * with its continue rule and guided fallback, and the guided stage's intro. Each exercise fills in
 * how its holder is read and changed.
 */
class CumleSayfaDenetcisi : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    /** "serbest" or "rehberli": the holder's work mode. */
    Q_PROPERTY(QString mod READ mod NOTIFY changed)
    Q_PROPERTY(bool asamaYuklu READ asamaYuklu NOTIFY changed)
    Q_PROPERTY(QString asamaIlerleme READ asamaIlerleme NOTIFY changed)
    Q_PROPERTY(QString asamaBaslik READ asamaBaslik NOTIFY changed)
    Q_PROPERTY(QString asamaAltBaslik READ asamaAltBaslik NOTIFY changed)
    /** The stage's last mastery and its pass threshold, both on a 0..1 scale. */
    Q_PROPERTY(double mastery READ mastery NOTIFY changed)
    Q_PROPERTY(double esik READ esik NOTIFY changed)

public:
    explicit CumleSayfaDenetcisi(QObject *parent = nullptr);

    /** Texts from \a katalog instead of the interface language's (tests). */
    void setKatalog(const AppLocalizations *katalog);
    /** Snack bars on \a messenger instead of the application's (tests). */
    void setMessenger(Messenger *messenger) { m_messenger = messenger; }
    /** The session user is read through \a client instead of the process's (tests). */
    void setClient(BackendClient *client) { m_baglam = OturumBaglami(client, nullptr); }

    QString mod() const;
    bool asamaYuklu() const { return _asama().has_value(); }
    QString asamaIlerleme() const { return metinler().ilerleme; }
    QString asamaBaslik() const { return metinler().baslik; }
    QString asamaAltBaslik() const { return metinler().altBaslik; }
    double mastery() const { return _mastery() / 100.0; }
    double esik() const { return _gecis() / 100.0; }

    /** A tap on a mode card; the mode already selected changes and writes nothing. */
    Q_INVOKABLE void kartSec(const QString &mod);
    /** The continue button. */
    Q_INVOKABLE void devam();
    /** The intro's switch to free work: only the mode changes. */
    Q_INVOKABLE void serbesteGec();
    Q_INVOKABLE QString metin(const QString &key, const QString &fallback) const;

    /** The continue handler, awaitable. */
    QCoro::Task<void> devamEt();

    void classBegin() override {}
    /** A view that named no state holder gets the application's. */
    void componentComplete() override
    {
        if (!_holder())
            _uygulamaHolder();
    }

Q_SIGNALS:
    void changed();
    /** The learner confirmed a mode: true for guided work. */
    void secildi(bool rehberli);

protected:
    virtual QObject *_holder() const = 0;
    /** Takes the application's state holder of the exercise. */
    virtual void _uygulamaHolder() = 0;
    virtual CalismaModu _mod() const = 0;
    virtual void _modSec(CalismaModu mod) = 0;
    /** Free continue: what happens before the wizard opens. */
    virtual void _serbestHazirla() {}
    /** Guided continue: true goes on, false falls back to free work, nothing stops quietly. */
    virtual QCoro::Task<std::optional<bool>> _rehberliHazirla();
    virtual std::optional<CumleAsamaKaydi> _asama() const = 0;
    virtual std::optional<int> _aktifAsama() const = 0;
    virtual double _mastery() const = 0;
    virtual int _gecis() const = 0;
    /** The intro's progress line for stage \a n. */
    virtual QString _ilerleme(int n) const;

    const AppLocalizations *katalog() const;
    std::optional<QString> kullaniciId() const { return m_baglam.kullaniciId(); }

private:
    CumleAsamaMetinleri metinler() const;

    const AppLocalizations *m_katalog = nullptr;
    QPointer<Messenger> m_messenger;
    OturumBaglami m_baglam{nullptr, nullptr};
};

/**
 * The step of a sentence exercise's set-up wizard and its moves; every choice lives in the state
 * holder, so the frame only moves between steps and starts the exercise.
 */
class CumleWizardDurumu : public WizardAdimlari, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    CumleWizardDurumu(int adimSayisi, QObject *parent);

    void classBegin() override {}
    /** A view that named no state holder gets the application's. */
    void componentComplete() override
    {
        if (!_holder())
            _uygulamaHolder();
    }

protected:
    virtual QObject *_holder() const = 0;
    virtual void _uygulamaHolder() = 0;
};
