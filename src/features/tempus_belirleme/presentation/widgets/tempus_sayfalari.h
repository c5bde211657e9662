#pragma once

#include "shared/presentation/sentence_frame/cumle_belirleme_sayfalari.h"
#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"

#include <QtQml/qqmlregistration.h>

class TempusBelirlemeProvider;

/** The tense exercise's mode choice, guided-stage intro and settings sheet. */
class TempusSayfalari : public CumleBelirlemeSayfalari
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TempusBelirlemeProvider *provider READ provider WRITE setProvider NOTIFY changed)
    /** The label of the holder's preset. */
    Q_PROPERTY(QString presetEtiketi READ presetEtiketi NOTIFY changed)
    /** The summary's stage line: only in guided work with a loaded stage, else empty. */
    Q_PROPERTY(QString ozetAsamaSatiri READ ozetAsamaSatiri NOTIFY changed)
    Q_PROPERTY(double yaziBoyutu READ yaziBoyutu NOTIFY changed)

public:
    explicit TempusSayfalari(QObject *parent = nullptr);

    TempusBelirlemeProvider *provider() const { return m_provider; }
    void setProvider(TempusBelirlemeProvider *provider);

    QString presetEtiketi() const;
    QString ozetAsamaSatiri() const;
    double yaziBoyutu() const;

    /** The label of a tense code 0..4; "?" for any other. */
    Q_INVOKABLE static QString tempusEtiketi(int kod);

    Q_INVOKABLE void setYaziBoyutu(double boyut);

protected:
    CumleBelirlemeTemeli *_temel() const override;
    void _uygulamaHolder() override;
    void _serbestHazirla() override;
    QCoro::Task<std::optional<bool>> _rehberliHazirla() override;
    std::optional<CumleAsamaKaydi> _asama() const override;
    QString _ilerleme(int n) const override;

private:
    QPointer<TempusBelirlemeProvider> m_provider;
};

/** The step of the tense set-up wizard: level, difficulty profile, settings. */
class TempusWizardWidgetState : public CumleBelirlemeWizardDurumu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TempusBelirlemeProvider *provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(QString seviye READ seviye NOTIFY changed)
    /** The holder's preset by name. */
    Q_PROPERTY(QString preset READ preset NOTIFY changed)
    Q_PROPERTY(QString onerilenPreset READ onerilenPreset NOTIFY changed)
    Q_PROPERTY(QVariantList seciliTempuslar READ seciliTempuslar NOTIFY changed)

public:
    enum WizardStep { level, profile, settings };
    Q_ENUM(WizardStep)

    explicit TempusWizardWidgetState(QObject *parent = nullptr);

    TempusBelirlemeProvider *provider() const { return m_provider; }
    void setProvider(TempusBelirlemeProvider *provider);

    QString seviye() const;
    QString preset() const;
    QString onerilenPreset() const;
    QVariantList seciliTempuslar() const;

    /** The description of a preset (by name) on its card. */
    Q_INVOKABLE QString presetAciklamasi(const QString &preset) const;

    Q_INVOKABLE void presetSec(const QString &preset);
    /** Only with `serbest`: removes the tense when selected, else appends it. */
    Q_INVOKABLE void tempusDegistir(int kod);

protected:
    bool _canNext() const override;
    CumleBelirlemeTemeli *_temel() const override;
    int _presetSirasi(const QString &preset) const override;
    void _uygulamaHolder() override;

private:
    QPointer<TempusBelirlemeProvider> m_provider;
};
