#pragma once

#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"

#include <QtQml/qqmlregistration.h>

class CumleBelirlemeTemeli;

/**
 * The pages of the two sentence-recognition exercises (tense, sentence elements) over the frame
 * their state holders share: the work mode, the guided stage's figures, the question look and the
 * switches both settings sheets have. Each exercise adds its holder, its stage and its own settings.
 */
class CumleBelirlemeSayfalari : public CumleSayfaDenetcisi
{
    Q_OBJECT
    QML_ANONYMOUS
    /** The question look by name: "klasik", "quizGame" or "immersion". */
    Q_PROPERTY(QString gorunum READ gorunum NOTIFY changed)
    /** The holder's level and the switches both settings sheets have (off without a holder). */
    Q_PROPERTY(QString seviye READ seviye NOTIFY changed)
    Q_PROPERTY(bool sesEfekti READ sesEfekti NOTIFY changed)
    Q_PROPERTY(bool otomatikIlerleme READ otomatikIlerleme NOTIFY changed)
    Q_PROPERTY(bool otomatikSeslendirme READ otomatikSeslendirme NOTIFY changed)
    /** Seconds before the next question (1 without a holder). */
    Q_PROPERTY(int beklemeSuresi READ beklemeSuresi NOTIFY changed)

public:
    QString gorunum() const;
    QString seviye() const;
    bool sesEfekti() const;
    bool otomatikIlerleme() const;
    bool otomatikSeslendirme() const;
    int beklemeSuresi() const;

    Q_INVOKABLE void setGorunum(const QString &ad);
    Q_INVOKABLE void setSesEfekti(bool value);
    Q_INVOKABLE void setOtomatikIlerleme(bool value);
    Q_INVOKABLE void setOtomatikSeslendirme(bool value);
    Q_INVOKABLE void setBeklemeSuresi(int saniye);

protected:
    using CumleSayfaDenetcisi::CumleSayfaDenetcisi;

    /** The exercise's state holder; none before it is set. */
    virtual CumleBelirlemeTemeli *_temel() const = 0;

    QObject *_holder() const override;
    CalismaModu _mod() const override;
    void _modSec(CalismaModu mod) override;
    std::optional<int> _aktifAsama() const override;
    double _mastery() const override;
    int _gecis() const override;
};

/**
 * The set-up wizard's step of the two sentence-recognition exercises over their shared state
 * holder: the level choice, the difficulty presets' names and level tags, and the wizard's texts
 * (from the interface language's catalogue unless a test gives one). Each exercise adds its
 * presets' descriptions and its own selections.
 */
class CumleBelirlemeWizardDurumu : public CumleWizardDurumu
{
    Q_OBJECT
    QML_ANONYMOUS
    /** The level's own tense codes (recommended on the tense chips). */
    Q_PROPERTY(QVariantList seviyeTempuslari READ seviyeTempuslari NOTIFY changed)

public:
    /** Texts from \a katalog instead of the interface language's (tests). */
    void setKatalog(const AppLocalizations *katalog) { m_katalog = katalog; }

    QVariantList seviyeTempuslari() const;

    /** The name and level tag of a preset (by name) on its card. */
    Q_INVOKABLE QString presetAdi(const QString &preset) const;
    Q_INVOKABLE QString presetSeviyesi(const QString &preset) const;

    Q_INVOKABLE void seviyeSec(const QString &seviye);

protected:
    using CumleWizardDurumu::CumleWizardDurumu;

    /** The exercise's state holder; none before it is set. */
    virtual CumleBelirlemeTemeli *_temel() const = 0;
    /** The place of the preset named \a preset in the presets' shared order (an unknown name: the free one). */
    virtual int _presetSirasi(const QString &preset) const = 0;

    QObject *_holder() const override;
    const AppLocalizations *katalog() const;
    QString metin(const QString &key, const QString &fallback) const;
    /** \a secim with \a kod removed when it is in it, else appended. */
    static QList<int> tempusSecimi(QList<int> secim, int kod);

private:
    const AppLocalizations *m_katalog = nullptr;
};
