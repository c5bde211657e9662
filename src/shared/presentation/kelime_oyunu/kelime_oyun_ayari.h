#pragma once

#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtQml/qqmlregistration.h>
#include <cstddef>

class KelimeOyunuTemeli;
class QObject;
enum class OyunModu;

/**
 * What the word games' set-up wizards share: the chosen preset (`mod`), level and word type, the
 * seconds and lives sliders, the check that leaves the level-and-type step, and opening the game's
 * screen with its new state holder. A game adds its own counts and presets and makes its state
 * holder. Steps: 0 the presets, 1 level and word type, 2 the numbers.
 */
class KelimeOyunAyari : public WizardAdimlari
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString mod READ mod NOTIFY changed)
    Q_PROPERTY(QString seviye READ seviye NOTIFY changed)
    Q_PROPERTY(QString kelimeTuru READ kelimeTuru NOTIFY changed)
    Q_PROPERTY(int saniye READ saniye NOTIFY changed)
    Q_PROPERTY(int can READ can NOTIFY changed)
    Q_PROPERTY(bool endless READ endless NOTIFY changed)
    Q_PROPERTY(QStringList seviyeler READ seviyeler CONSTANT)
    Q_PROPERTY(QStringList kelimeTurleri READ kelimeTurleri CONSTANT)

public:
    explicit KelimeOyunAyari(QObject *parent = nullptr);

    QString mod() const { return m_mod; }
    QString seviye() const { return m_seviye; }
    QString kelimeTuru() const { return m_kelimeTuru; }
    int saniye() const { return m_saniye; }
    int can() const { return m_can; }
    bool endless() const { return m_mod == u"endless"; }
    QStringList seviyeler() const;
    QStringList kelimeTurleri() const;

    /** The display name of a word-type code in the current interface language. */
    Q_INVOKABLE QString turAdi(const QString &kod) const;
    Q_INVOKABLE void seviyeSec(const QString &seviye);
    Q_INVOKABLE void turSec(const QString &kod);
    /** A slider moved: the value is truncated to a whole step (seconds in steps of 15). */
    Q_INVOKABLE void saniyeKaydir(double deger);
    Q_INVOKABLE void canKaydir(double deger);

    /** The language of the games' translations: the learner's content language. */
    static QString icerikDili();

protected:
    bool _canNext() const override;
    QString _engelMetni() const override;

    /** \a deger truncated to a multiple of \a adim, within \a min..\a max. */
    static int adimla(double deger, int min, int max, int adim);
    /** The preset of \a tablo whose `mod` is \a mod; none for an unknown one. */
    template<typename Preset, std::size_t N>
    static const Preset *presetBul(const Preset (&tablo)[N], const QString &mod)
    {
        for (const Preset &p : tablo)
            if (mod == QStringView(p.mod))
                return &p;
        return nullptr;
    }
    /** Writes the choices both games take (level, word type, language, seconds, lives) and \a oyunModu into \a oyun. */
    void ortakAyarlariYaz(KelimeOyunuTemeli *oyun, OyunModu oyunModu) const;
    /** A preset taken: its mode, seconds and lives (the game sets its own counts). */
    void presetAyarla(const QString &mod, int saniye, int can);
    /**
     * Opens \a ekranQml with the new state holder \a oyun, which then lives as long as the game's
     * page; when the screen cannot be opened, it stays with the wizard.
     */
    void oyunuAc(QObject *oyun, const QString &ekranQml);

private:
    QString m_mod = QStringLiteral("medium");
    QString m_seviye;
    QString m_kelimeTuru;
    int m_saniye = 120;
    int m_can = 5;
};
