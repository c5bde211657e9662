#pragma once

#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AnlamdanKelimeProvider;
class AppLocalizations;

/** A catalogue text by key, or \a fallback when there is no catalogue or no such text. */
QString anlamdanMetin(const AppLocalizations *katalog, const QString &key, const QString &fallback);

/**
 * The set-up wizard of the word-from-meaning exercise: its step (type, level, settings), whether
 * the step may be left, the word-count badge and the hint. Every choice is written into the
 * exercise's state holder; the wizard keeps only its step.
 */
class AnlamdanWizardController : public WizardAdimlari
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnlamdanKelimeProvider *provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(bool listeModu READ listeModu NOTIFY changed)
    /** The badge shows a spinner instead of a text (counts not loaded yet). */
    Q_PROPERTY(bool rozetYukleniyor READ rozetYukleniyor NOTIFY changed)
    Q_PROPERTY(QString rozetMetni READ rozetMetni NOTIFY changed)
    Q_PROPERTY(bool rozetTamOpak READ rozetTamOpak NOTIFY changed)

public:
    enum WizardStep { wordType, wordLevel, settings };
    Q_ENUM(WizardStep)

    explicit AnlamdanWizardController(QObject *parent = nullptr);

    AnlamdanKelimeProvider *provider() const { return m_provider; }
    /** Takes the holder; in list mode the wizard opens on the settings step. */
    void setProvider(AnlamdanKelimeProvider *provider);
    /** The catalogue the texts come from; the application's when none is set. */
    void setKatalog(const AppLocalizations *katalog) { m_katalog = katalog; }

    bool listeModu() const;
    bool rozetYukleniyor() const;
    QString rozetMetni() const;
    bool rozetTamOpak() const;

    /** Starts the count load outside list mode (after the first frame). */
    Q_INVOKABLE void acildi();
    Q_INVOKABLE QString metin(const QString &key, const QString &fallback) const;
    /** The label of a word-type code; the code itself when it has none. */
    Q_INVOKABLE QString turEtiketi(const QString &kod) const;

protected:
    bool _canNext() const override;
    /** The hint below the buttons while the step may not be left. */
    QString _engelMetni() const override;
    bool _rozetEngeliSoyler() const override;
    /** List mode opens on the settings step and stays there. */
    int _ilkAdim() const override { return listeModu() ? settings : wordType; }

private:
    const AppLocalizations *katalog() const;

    QPointer<AnlamdanKelimeProvider> m_provider;
    const AppLocalizations *m_katalog = nullptr;
};
