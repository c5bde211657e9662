#pragma once

#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class KelimeYazmaProvider;

/**
 * The word-writing game's set-up wizard: the preset, the level and word type, the three numbers,
 * and the start, which makes a new state holder and opens the game screen over the wizard.
 * Steps: 0 the presets (`mod`), 1 level and word type (`seviyeTur`), 2 the numbers (`ayarlar`).
 */
class KelimeYazmaAyarController : public WizardAdimlari
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mod READ mod NOTIFY changed)
    Q_PROPERTY(QString seviye READ seviye NOTIFY changed)
    Q_PROPERTY(QString kelimeTuru READ kelimeTuru NOTIFY changed)
    Q_PROPERTY(int soruSayisi READ soruSayisi NOTIFY changed)
    Q_PROPERTY(int saniye READ saniye NOTIFY changed)
    Q_PROPERTY(int can READ can NOTIFY changed)
    Q_PROPERTY(bool endless READ endless NOTIFY changed)
    Q_PROPERTY(QStringList seviyeler READ seviyeler CONSTANT)
    Q_PROPERTY(QStringList kelimeTurleri READ kelimeTurleri CONSTANT)

public:
    explicit KelimeYazmaAyarController(QObject *parent = nullptr);

    QString mod() const { return m_mod; }
    QString seviye() const { return m_seviye; }
    QString kelimeTuru() const { return m_kelimeTuru; }
    int soruSayisi() const { return m_soruSayisi; }
    int saniye() const { return m_saniye; }
    int can() const { return m_can; }
    bool endless() const { return m_mod == u"endless"; }
    QStringList seviyeler() const;
    QStringList kelimeTurleri() const;

    /** The display name of a word-type code in the current interface language. */
    Q_INVOKABLE QString turAdi(const QString &kod) const;
    /** Takes the preset's mode and its three numbers (numbers adjusted before are overwritten). */
    Q_INVOKABLE void presetSec(const QString &mod);
    Q_INVOKABLE void seviyeSec(const QString &seviye);
    Q_INVOKABLE void turSec(const QString &kod);
    /** A slider moved: the value is truncated to a whole step (seconds in steps of 15). */
    Q_INVOKABLE void soruSayisiKaydir(double deger);
    Q_INVOKABLE void saniyeKaydir(double deger);
    Q_INVOKABLE void canKaydir(double deger);

    /** Makes the state holder with the current choices (the caller owns it). */
    KelimeYazmaProvider *oyunKur() const;
    /** Starts: a new state holder and the game screen pushed over the wizard. */
    Q_INVOKABLE void _baslat();
    /** The state holder of the last start (tests). */
    KelimeYazmaProvider *sonOyun() const { return m_sonOyun; }

protected:
    bool _canNext() const override;
    QString _engelMetni() const override;

private:
    QString m_mod = QStringLiteral("medium");
    QString m_seviye;
    QString m_kelimeTuru;
    int m_soruSayisi = 10;
    int m_saniye = 120;
    int m_can = 5;
    QPointer<KelimeYazmaProvider> m_sonOyun;
};
