#pragma once

#include "shared/presentation/widgets/stats/quiz_stats_data.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>

class BackendClient;
class CumleEkranAdimi;
class CumleOgesiBelirlemeProvider;
class Messenger;
class PopupHost;
class TtsService;
struct SessionStripData;

/**
 * One visit of the sentence-element exercise page: which page stands in the body (the
 * learning-path set-up, the mode choice, the guided stage intro, the wizard or the questions), the
 * app bar's entries, the guided stage's preparation, the answer flow with its result sheet and the
 * stage-up notice, reading aloud, and a learning-path step run to its target. The exercise itself
 * lives in the app-wide state holder.
 */
class CumleOgesiBelirlemeScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CumleOgesiBelirlemeProvider *provider READ provider WRITE setProvider NOTIFY changed)
    /** "lernpfad_kurulum", "mod_secim", "soru", "rehberli_stage" or "wizard". */
    Q_PROPERTY(QString sayfa READ sayfa NOTIFY changed)
    Q_PROPERTY(bool soruModu READ soruModu NOTIFY changed)
    /** A learning-path step runs on this page (being set up, running or completed). */
    Q_PROPERTY(bool lernpfadAdimi READ lernpfadAdimi NOTIFY changed)
    Q_PROPERTY(bool yeniSecimVar READ yeniSecimVar NOTIFY changed)
    /** In the question area: "yukleniyor", "bos" or "soru". */
    Q_PROPERTY(QString soruDurumu READ soruDurumu NOTIFY changed)
    /** The session strip's data (a SessionStripData). */
    Q_PROPERTY(QVariant stripData READ stripData NOTIFY changed)
    /** The question look by name: "klasik", "quizGame" or "immersion". */
    Q_PROPERTY(QString gorunum READ gorunum NOTIFY changed)

public:
    using Bekleme = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    explicit CumleOgesiBelirlemeScreenState(QObject *parent = nullptr);
    ~CumleOgesiBelirlemeScreenState() override;

    CumleOgesiBelirlemeProvider *provider() const { return m_provider; }
    void setProvider(CumleOgesiBelirlemeProvider *provider);

    /** Test seams: the backend client, popups, snack bars, the speech service and the reading loop's wait. */
    void setClient(BackendClient *client) { m_client = client; }
    void setPopups(PopupHost *popups) { m_popups = popups; }
    void setMessenger(Messenger *messenger) { m_messenger = messenger; }
    void setTts(TtsService *tts);
    void setBekleme(Bekleme bekleme) { m_bekleme = std::move(bekleme); }
    /** The sentences handed to the speech service, in order (tests read what would have been spoken). */
    const QStringList &okunanlar() const { return m_okunanlar; }

    QString sayfa() const;
    bool soruModu() const { return m_soruModu; }
    bool lernpfadAdimi() const;
    bool yeniSecimVar() const { return m_soruModu && !lernpfadAdimi(); }
    QString soruDurumu() const;
    QVariant stripData() const;
    SessionStripData strip() const;
    QString gorunum() const;
    const CumleEkranAdimi *lernpfad() const { return m_lp; }

    /** After the first frame: a learning-path step argument starts its set-up; anything else opens the ordinary flow. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    /** The mode choice's continue: true for guided work, whose stage is prepared after the frame. */
    Q_INVOKABLE void modSecildi(bool rehberli);
    /** The stage intro's start and the wizard's completion: the session starts. */
    Q_INVOKABLE void basla();
    /** The app bar's new selection: the session ends and the mode choice returns. */
    Q_INVOKABLE void yeniSecim();
    /** The empty question area's retry. */
    Q_INVOKABLE void tekrarDene();
    Q_INVOKABLE void soruyuSeslendir();
    /** The question's Check: the answer flow. */
    Q_INVOKABLE void cevapla();
    Q_INVOKABLE void istatistikGoster();
    QuizStatsData istatistikVerisi() const;
    /** The page goes: a running learning-path step's external session ends. */
    Q_INVOKABLE void ayrilirken();

    QCoro::Task<void> rehberliHazirla();
    QCoro::Task<void> lernpfadKur(QVariant arguments);
    QCoro::Task<void> cevapAkisi();
    QCoro::Task<void> seslendir(QString metin);
    QCoro::Task<void> otomatikOku();
    /** Shows the pending stage-up notice, once per notice, and waits until it is closed. */
    QCoro::Task<void> gecisGoster();

Q_SIGNALS:
    void changed();
    /** The page is to close (a missing step, or the completion dialog's button). */
    void kapat();

private:
    void onProviderDegisti();
    PopupHost *popups() const;
    Messenger *messenger() const;
    TtsService *tts();
    std::optional<QString> kullaniciId() const;
    QString metin(const QString &key, const QString &fallback) const;
    void oturumuBaslat();
    QCoro::Task<void> hedefTamamlandi();

    QPointer<CumleOgesiBelirlemeProvider> m_provider;
    BackendClient *m_client = nullptr;
    QPointer<PopupHost> m_popups;
    QPointer<Messenger> m_messenger;
    QPointer<TtsService> m_tts;
    Bekleme m_bekleme;
    QStringList m_okunanlar;
    CumleEkranAdimi *m_lp = nullptr;

    bool m_modSecildi = false;
    bool m_soruModu = false;
    bool m_rehberliHazirlandi = false;
    /** From Check until the next question: a notice raised meanwhile waits for the result sheet. */
    bool m_cevapAkisi = false;
    bool m_gecisAcik = false;
};
