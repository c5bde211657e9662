#pragma once

#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"

#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class CumleOlusturmaProvider;

/** The sentence-building exercise's mode choice and guided-stage intro. */
class CumleOlusturmaSayfalari : public CumleSayfaDenetcisi
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CumleOlusturmaProvider *provider READ provider WRITE setProvider NOTIFY changed)

public:
    explicit CumleOlusturmaSayfalari(QObject *parent = nullptr);

    CumleOlusturmaProvider *provider() const { return m_provider; }
    void setProvider(CumleOlusturmaProvider *provider);

    /** The label of a structure code of the stage intro; another code unchanged. */
    Q_INVOKABLE static QString strukturEtiketi(const QString &kod);

protected:
    QObject *_holder() const override;
    void _uygulamaHolder() override;
    CalismaModu _mod() const override;
    void _modSec(CalismaModu mod) override;
    QCoro::Task<std::optional<bool>> _rehberliHazirla() override;
    std::optional<CumleAsamaKaydi> _asama() const override;
    std::optional<int> _aktifAsama() const override;
    double _mastery() const override;
    int _gecis() const override;

private:
    QPointer<CumleOlusturmaProvider> m_provider;
};

/** The step of the sentence-building set-up wizard: level (seviye), difficulty (zorluk). */
class CumleWizardWidgetState : public CumleWizardDurumu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CumleOlusturmaProvider *provider READ provider WRITE setProvider NOTIFY changed)
    /** The sentence-count badge: the counts are not loaded yet. */
    Q_PROPERTY(bool rozetYukleniyor READ rozetYukleniyor NOTIFY changed)
    Q_PROPERTY(QString rozetMetni READ rozetMetni NOTIFY changed)
    /** Fully opaque: a level is selected and its sentences are not 0. */
    Q_PROPERTY(bool rozetAcik READ rozetAcik NOTIFY changed)

public:
    enum WizardStep { seviye, zorluk };
    Q_ENUM(WizardStep)

    explicit CumleWizardWidgetState(QObject *parent = nullptr);

    CumleOlusturmaProvider *provider() const { return m_provider; }
    void setProvider(CumleOlusturmaProvider *provider);
    /** Texts from \a katalog instead of the interface language's (tests). */
    void setKatalog(const AppLocalizations *katalog) { m_katalog = katalog; }

    bool rozetYukleniyor() const;
    QString rozetMetni() const;
    bool rozetAcik() const;

    /** After the first frame: the per-level sentence counts (the holder fetches them once per run). */
    Q_INVOKABLE void sayilariYukle();

protected:
    bool _canNext() const override;
    QObject *_holder() const override;
    void _uygulamaHolder() override;

private:
    const AppLocalizations *katalog() const;

    QPointer<CumleOlusturmaProvider> m_provider;
    const AppLocalizations *m_katalog = nullptr;
};
