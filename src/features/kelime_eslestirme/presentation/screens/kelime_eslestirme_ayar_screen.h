#pragma once

#include "shared/presentation/kelime_oyunu/kelime_oyun_ayari.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class KelimeEslestirmeProvider;

/**
 * The word-matching game's set-up wizard: the preset, the level and word type, the four numbers
 * (pairs, stages, seconds, lives), and the start, which makes a new game state holder and opens
 * the game screen over the wizard. Steps: 0 the presets (`mod`), 1 level and word type
 * (`seviyeTur`), 2 the numbers (`ayarlar`).
 */
class KelimeEslestirmeAyarController : public KelimeOyunAyari
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int ciftSayisi READ ciftSayisi NOTIFY changed)
    Q_PROPERTY(int turSayisi READ turSayisi NOTIFY changed)

public:
    explicit KelimeEslestirmeAyarController(QObject *parent = nullptr);

    int ciftSayisi() const { return m_ciftSayisi; }
    int turSayisi() const { return m_turSayisi; }

    /** Takes the preset's mode and its four numbers. */
    Q_INVOKABLE void presetSec(const QString &mod);
    /** A slider moved: the value is stored as a whole number of steps. */
    Q_INVOKABLE void ciftSayisiKaydir(double deger);
    Q_INVOKABLE void turSayisiKaydir(double deger);

    /** Makes the game state holder with the current choices (the caller owns it). */
    KelimeEslestirmeProvider *oyunKur() const;
    /** Starts the game: a new state holder and the game screen pushed over the wizard. */
    Q_INVOKABLE void _baslat();
    /** The state holder of the last start (tests). */
    KelimeEslestirmeProvider *sonOyun() const { return m_sonOyun; }

private:
    int m_ciftSayisi = 4;
    int m_turSayisi = 5;
    QPointer<KelimeEslestirmeProvider> m_sonOyun;
};
