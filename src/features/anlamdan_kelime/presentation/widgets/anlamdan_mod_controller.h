#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AnlamdanKelimeProvider;
class AppLocalizations;

/** What the mastery card of a guided stage shows for a mastery and a coverage (fractions). */
struct AnlamdanMasteryDurumu
{
    /** Mastery × 100, clamped to 0..100, rounded. */
    int yuzde = 0;
    bool masteryTamam = false;
    bool kapsamaTamam = false;
    /** The catalogue key of the status line and its fallback. */
    QString durumKey;
    QString durumFallback;
};

/** The card's state: the mastery goal is met at \a esik, the coverage goal at 0.7 (both inclusive). */
AnlamdanMasteryDurumu anlamdanMasteryDurumu(double mastery, double kapsama, double esik);

/**
 * The pages before a word-from-meaning session: the free-or-guided choice with its previews, and
 * the guided stage's intro with its mastery card. Reads and changes the exercise's state holder.
 */
class AnlamdanModController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnlamdanKelimeProvider *provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(bool rehberli READ rehberli NOTIFY changed)
    Q_PROPERTY(QString asamaSayaci READ asamaSayaci NOTIFY changed)
    Q_PROPERTY(QString asamaAdi READ asamaAdi NOTIFY changed)
    Q_PROPERTY(QString asamaAciklama READ asamaAciklama NOTIFY changed)
    Q_PROPERTY(int masteryYuzde READ masteryYuzde NOTIFY changed)
    Q_PROPERTY(double masteryCubuk READ masteryCubuk NOTIFY changed)
    Q_PROPERTY(double kapsamaCubuk READ kapsamaCubuk NOTIFY changed)
    Q_PROPERTY(QString kapsamaMetni READ kapsamaMetni NOTIFY changed)
    Q_PROPERTY(bool masteryTamam READ masteryTamam NOTIFY changed)
    Q_PROPERTY(bool kapsamaTamam READ kapsamaTamam NOTIFY changed)
    Q_PROPERTY(QString durumMetni READ durumMetni NOTIFY changed)
    Q_PROPERTY(double masteryEsigi READ masteryEsigi CONSTANT)

public:
    /** The mastery threshold that the stage intro passes to its card. */
    static constexpr double kMasteryEsigi = 0.7;

    explicit AnlamdanModController(QObject *parent = nullptr);

    AnlamdanKelimeProvider *provider() const { return m_provider; }
    void setProvider(AnlamdanKelimeProvider *provider);
    void setKatalog(const AppLocalizations *katalog) { m_katalog = katalog; }

    double masteryEsigi() const { return kMasteryEsigi; }
    bool rehberli() const;
    QString asamaSayaci() const;
    QString asamaAdi() const;
    QString asamaAciklama() const;
    int masteryYuzde() const { return durum().yuzde; }
    double masteryCubuk() const;
    double kapsamaCubuk() const;
    QString kapsamaMetni() const;
    bool masteryTamam() const { return durum().masteryTamam; }
    bool kapsamaTamam() const { return durum().kapsamaTamam; }
    QString durumMetni() const;

    /** Selects a mode by name ("serbest", "rehberli"); the same mode changes and writes nothing. */
    Q_INVOKABLE void modSec(const QString &mod);
    /** Continue: emits devam with true for guided work. */
    Q_INVOKABLE void devamEt();
    /** The intro's switch to free work. */
    Q_INVOKABLE void serbesteGec();
    /** The preview label of stage \a indeks (0..7). */
    Q_INVOKABLE QString asamaEtiketi(int indeks) const;
    Q_INVOKABLE QString metin(const QString &key, const QString &fallback) const;
    /** The label of a word-type code in the free card's preview. */
    Q_INVOKABLE QString turEtiketi(const QString &kod) const;

Q_SIGNALS:
    void changed();
    void devam(bool rehberli);

private:
    const AppLocalizations *katalog() const;
    AnlamdanMasteryDurumu durum() const;

    QPointer<AnlamdanKelimeProvider> m_provider;
    const AppLocalizations *m_katalog = nullptr;
};
