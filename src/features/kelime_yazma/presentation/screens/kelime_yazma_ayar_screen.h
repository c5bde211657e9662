#pragma once

#include "shared/presentation/kelime_oyunu/kelime_oyun_ayari.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class KelimeYazmaProvider;

/**
 * The word-writing game's set-up wizard: the preset, the level and word type, the three numbers
 * (questions, seconds, lives), and the start, which makes a new state holder and opens the game
 * screen over the wizard. Steps: 0 the presets (`mod`), 1 level and word type (`seviyeTur`),
 * 2 the numbers (`ayarlar`).
 */
class KelimeYazmaAyarController : public KelimeOyunAyari
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int soruSayisi READ soruSayisi NOTIFY changed)

public:
    explicit KelimeYazmaAyarController(QObject *parent = nullptr);

    int soruSayisi() const { return m_soruSayisi; }

    /** Takes the preset's mode and its three numbers (numbers adjusted before are overwritten). */
    Q_INVOKABLE void presetSec(const QString &mod);
    /** A slider moved: the value is truncated to a whole step. */
    Q_INVOKABLE void soruSayisiKaydir(double deger);

    /** Makes the state holder with the current choices (the caller owns it). */
    KelimeYazmaProvider *oyunKur() const;
    /** Starts: a new state holder and the game screen pushed over the wizard. */
    Q_INVOKABLE void _baslat();
    /** The state holder of the last start (tests). */
    KelimeYazmaProvider *sonOyun() const { return m_sonOyun; }

private:
    int m_soruSayisi = 10;
    QPointer<KelimeYazmaProvider> m_sonOyun;
};
