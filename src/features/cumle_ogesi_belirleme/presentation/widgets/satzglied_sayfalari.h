#pragma once

#include "shared/presentation/sentence_frame/cumle_belirleme_sayfalari.h"
#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"

#include <QtQml/qqmlregistration.h>

class CumleOgesiBelirlemeProvider;

/** The sentence-element exercise's mode choice, guided-stage intro and settings sheet. */
class SatzgliedSayfalari : public CumleBelirlemeSayfalari
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CumleOgesiBelirlemeProvider *provider READ provider WRITE setProvider NOTIFY changed)

public:
    explicit SatzgliedSayfalari(QObject *parent = nullptr);

    CumleOgesiBelirlemeProvider *provider() const { return m_provider; }
    void setProvider(CumleOgesiBelirlemeProvider *provider);

    /** The label of a role code, as everywhere else; another code in upper case. */
    Q_INVOKABLE static QString rolEtiketi(const QString &kod);

    Q_INVOKABLE void setCeviriGoster(bool value);
    Q_INVOKABLE void setCevapSonrasiSeslendirme(bool value);

protected:
    CumleBelirlemeTemeli *_temel() const override;
    void _uygulamaHolder() override;
    void _serbestHazirla() override;
    std::optional<CumleAsamaKaydi> _asama() const override;

private:
    QPointer<CumleOgesiBelirlemeProvider> m_provider;
};

/** The step of the sentence-element set-up wizard: level, preset, summary. */
class SatzgliedWizardWidgetState : public CumleBelirlemeWizardDurumu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CumleOgesiBelirlemeProvider *provider READ provider WRITE setProvider NOTIFY changed)
    /** The preset recommended for the holder's level, by name. */
    Q_PROPERTY(QString onerilenPreset READ onerilenPreset NOTIFY changed)
    /** The role codes the roles panel lists: all six with `serbest`, else the preset's set at the level. */
    Q_PROPERTY(QStringList paneldekiRoller READ paneldekiRoller NOTIFY changed)
    /** The summary's values: the preset name, the role names and the tense names, joined by ", ". */
    Q_PROPERTY(QString ozetPreset READ ozetPreset NOTIFY changed)
    Q_PROPERTY(QString ozetRoller READ ozetRoller NOTIFY changed)
    Q_PROPERTY(QString ozetTempuslar READ ozetTempuslar NOTIFY changed)

public:
    enum WizardStep { level, preset, summary };
    Q_ENUM(WizardStep)

    explicit SatzgliedWizardWidgetState(QObject *parent = nullptr);

    CumleOgesiBelirlemeProvider *provider() const { return m_provider; }
    void setProvider(CumleOgesiBelirlemeProvider *provider);

    QString onerilenPreset() const;
    QStringList paneldekiRoller() const;
    QString ozetPreset() const;
    QString ozetRoller() const;
    QString ozetTempuslar() const;

    /** The description of a preset (by name) on its card. */
    Q_INVOKABLE QString presetAciklamasi(const QString &preset) const;
    /** The wizard's name of a role: the catalogue's, else the German one; another code unchanged. */
    Q_INVOKABLE QString rolAdi(const QString &kod) const;

    Q_INVOKABLE void presetSec(const QString &preset);
    /** Removes the tense when selected, else appends it; the selection may become empty. */
    Q_INVOKABLE void tempusDegistir(int kod);
    Q_INVOKABLE void ceviriGosterDegistir(bool value);

protected:
    bool _canNext() const override;
    CumleBelirlemeTemeli *_temel() const override;
    int _presetSirasi(const QString &preset) const override;
    void _uygulamaHolder() override;

private:
    QPointer<CumleOgesiBelirlemeProvider> m_provider;
};
