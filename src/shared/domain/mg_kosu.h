#pragma once

#include "shared/data/repositories/odev_repository.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class AdimIlerlemesi;
class AppLocalizations;
class BackendClient;

/** How a grammar drill was opened: freely (also the hub's quick start), as a learning-path step, as homework. */
enum class MgKosuTuru { serbest, adim, odev };

/** What every grammar drill's learning-path or homework record gives its run. */
struct MgKosuAyari
{
    /** The learning-path step (absent for homework). */
    std::optional<QString> adimId;
    /** The homework (absent for a step); with one, the run is homework. */
    std::optional<QString> odevId;
    /** "kriter": the drill's own goal over its cells; "toplam": `hedefSoru` answers, right or wrong. */
    QString mod = QStringLiteral("kriter");
    /** The answers a "toplam" homework needs; absent: the first answer reaches it. */
    std::optional<int> hedefSoru;
};

/** The end of a path or homework run, as its dialog tells it. */
struct MgKosuSonucu
{
    MgKosuTuru tur = MgKosuTuru::adim;
    int deger = 0;
    int hedef = 0;
    /** The step or homework is stored as done; false when the write failed or there was no user. */
    bool kaydedildi = false;

    /** The dialog's title: the step's or the homework's, or (not stored) one that claims no success. */
    QString baslik(const AppLocalizations *t) const;
    /** The dialog's text: value/target and what was stored, or that nothing could be stored. */
    QString govde(const AppLocalizations *t) const;
};

/**
 * The run of a grammar drill as a learning-path step or a homework task: reads the progress at the
 * start, writes it after each answer, tests nothing itself (the drill gives its goal's value and test)
 * and completes the step or homework once. Progress never goes back: a step or homework done at the
 * start gets no progress write; the backend keeps status and counts at their best whatever arrives.
 * Every read and write is awaited; failures are logged with the drill's tag and the run goes on.
 *
 * A free run (no record) does nothing here. Drills 1 to 13 each hold one per screen.
 */
class MgKosu : public QObject
{
    Q_OBJECT

public:
    using AdimFabrikasi = std::function<std::unique_ptr<AdimIlerlemesi>()>;

    /** \a client null: the application's backend; \a etiket starts the log lines ("[MiniGramer] "). */
    explicit MgKosu(BackendClient *client = nullptr, QString etiket = QStringLiteral("[MiniGramer] "),
                    QObject *parent = nullptr);
    ~MgKosu() override;

    /** Replaces how the step's progress writer is made (default: the application shell's). */
    void setAdimFabrikasi(AdimFabrikasi fabrika);

    /**
     * Starts a path run (no homework id) or a homework run: reads whether it is done already and, for
     * a "toplam" homework that is still open, the answers counted before. Without \a userId a path run
     * reads and writes nothing.
     */
    QCoro::Task<void> baslat(MgKosuAyari ayar, std::optional<QString> userId);

    MgKosuTuru tur() const { return m_tur; }
    bool aktif() const { return m_tur != MgKosuTuru::serbest; }
    const std::optional<MgKosuAyari> &ayar() const { return m_ayar; }
    bool toplamMi() const { return m_ayar && m_ayar->mod == QLatin1String("toplam"); }
    bool onceTamam() const { return m_onceTamam; }
    int odevOnceki() const { return m_odevOnceki; }
    bool tamamlandi() const { return m_tamamlandi; }

    /** The run's progress: 0 free; "toplam": the answers before this run plus \a cevapSayisi; else \a kriterDegeri. */
    int deger(int cevapSayisi, int kriterDegeri) const;
    /** The run's target: 0 free; "toplam": the homework's answer count (0 when absent); else \a kriterHedefi. */
    int hedef(int kriterHedefi) const;
    /** Whether the goal is reached: never free; "toplam": deger ≥ hedef; else \a kriterHedefte. */
    bool hedefte(int cevapSayisi, bool kriterHedefte) const;

    /** Writes \a deger as the run's progress; nothing when it was done at the start. */
    QCoro::Task<void> ilerlemeYaz(int deger);
    /**
     * Completes the run once with \a deger of \a hedef: homework is marked done (also when it was done
     * before, which changes nothing stored), a step only when it was open. None for a second call or
     * a free run.
     */
    QCoro::Task<std::optional<MgKosuSonucu>> tamamla(int deger, int hedef);
    /** The completion was tried and its write failed (with a user to write for): it may be tried again. */
    bool yenidenKaydedilebilir() const;
    /** Writes the failed completion again, with its value and target; whether it is stored now. */
    QCoro::Task<bool> yenidenKaydet();

private:
    BackendClient *client() const;
    /** The completion's write; whether it stored the step or homework as done. */
    QCoro::Task<bool> tamamlamayiYaz(int deger);

    QPointer<BackendClient> m_client;
    QString m_etiket;
    AdimFabrikasi m_adimFabrikasi;
    MgKosuTuru m_tur = MgKosuTuru::serbest;
    std::optional<MgKosuAyari> m_ayar;
    std::unique_ptr<AdimIlerlemesi> m_adim;
    std::optional<QString> m_userId;
    bool m_onceTamam = false;
    int m_odevOnceki = 0;
    bool m_tamamlandi = false;
    /** The completion as it was asked for: the value written, and whether it is stored. */
    int m_tamamDeger = 0;
    bool m_tamamKaydedildi = false;
    bool m_tamamYaziliyor = false;
};
