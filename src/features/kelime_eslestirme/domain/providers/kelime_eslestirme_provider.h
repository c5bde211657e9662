#pragma once

#include "features/kelime_eslestirme/data/services/kelime_eslestirme_skor_service.h"
#include "features/oyunlar/data/repositories/oyun_repository.h"

#include "shared/domain/kelime_oyunu_temeli.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class OyunSaati;

/** The mode of a word-matching game; its name is stored with each result. */
using KeMod = OyunModu;

/** The outcome of the last pairing attempt. */
enum class MatchResult { none, correct, wrong };

/** One word pair of a game. */
struct KelimeCifti
{
    QString id;
    QString almanca;
    QString ceviri;
    bool eslesti = false;

    static KelimeCifti fromSatir(const KelimeCiftiSatiri &satir);
};

/** A word whose German card was part of a wrong attempt; equal by the German text alone. */
struct KacirilanKelime
{
    QString almanca;
    QString ceviri;
    bool operator==(const KacirilanKelime &other) const { return almanca == other.almanca; }
};

/**
 * The state of one word-matching game on the word games' frame: the pair and stage counts the
 * set-up screen writes, the pairs and the current stage, the selections, the missed words and the
 * word to read aloud. Notifies after every change.
 */
class KelimeEslestirmeProvider : public KelimeOyunuTemeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the word-matching set-up screen")
    Q_PROPERTY(bool inputLocked READ inputLocked NOTIFY changed)
    Q_PROPERTY(int currentStage READ currentStage NOTIFY changed)
    Q_PROPERTY(int stageCount READ stageCount NOTIFY changed)

public:
    KelimeEslestirmeProvider(QObject *parent = nullptr);
    /** A game over the given sources and clock (tests); the clock must outlive the game. */
    KelimeEslestirmeProvider(std::unique_ptr<OyunRepository> repository, std::unique_ptr<KelimeEslestirmeSkorService> skor,
                             OyunSaati *saat, QObject *parent = nullptr);
    ~KelimeEslestirmeProvider() override;

    // Configuration, written by the set-up screen before the first start.
    int ciftSayisi = 4;
    int turSayisiAyari = 5;

    bool inputLocked() const { return m_girisKilidi; }
    int currentStage() const { return m_currentStage; }
    int stageCount() const { return m_stageCount; }
    MatchResult lastResult() const { return m_lastResult; }
    QString selectedAlmanca() const { return m_selectedAlmanca; }
    QString selectedCeviri() const { return m_selectedCeviri; }
    QString wrongAlmanca() const { return m_wrongAlmanca; }
    QString okunacakKelime() const { return m_okunacak; }
    /** Takes the word to read aloud without a notification. */
    void okunacakKelimeyiTemizle() { m_okunacak.clear(); }
    const QList<KelimeCifti> &tumCiftler() const { return m_ciftler; }
    int okumaKonumu() const { return m_okumaKonumu; }
    /** The current stage's pairs, in play order (the German column). */
    QList<KelimeCifti> turCiftleri() const;
    /** The current stage's translations, shuffled (the translation column). */
    QStringList turCevirileri() const { return m_turCevirileri; }
    const QList<KacirilanKelime> &kacirilanlar() const { return m_kacirilanlar; }

    Q_INVOKABLE void almancaSec(const QString &text);
    Q_INVOKABLE void ceviriSec(const QString &text);

protected:
    void oyunuSifirla() override;
    QCoro::Task<void> kelimeleriYukle(quint64 oyun) override;
    /** The last stage reached. */
    bool sonaUlasildi() const override { return m_currentStage >= m_stageCount; }
    /** The pairs of all stages; in the endless mode the pairs shown so far. */
    int kelimeHedefi() const override;

private:
    void _turYukle();
    void _eslestir();
    void _sonrakiTur();
    QCoro::Task<void> _ekKelimeCekVeTurYukle(quint64 oyun);
    void _kilitBitti(quint64 oyun);
    int _ilkIndeks(bool almanca, const QString &text) const;

    std::unique_ptr<OyunRepository> m_repository;

    QList<KelimeCifti> m_ciftler;
    int m_okumaKonumu = 0;
    QList<int> m_turIndeksleri;
    QStringList m_turCevirileri;
    QString m_selectedAlmanca;
    QString m_selectedCeviri;
    int m_currentStage = 1;
    int m_stageCount = 5;
    MatchResult m_lastResult = MatchResult::none;
    QString m_okunacak;
    QString m_wrongAlmanca;
    QList<KacirilanKelime> m_kacirilanlar;
};
