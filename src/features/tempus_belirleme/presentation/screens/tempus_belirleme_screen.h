#pragma once

#include "shared/presentation/widgets/stats/quiz_stats_data.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class BackendClient;
class CumleEkranAdimi;
class TempusBelirlemeProvider;
class TtsService;

/**
 * The flow of one visit of the tense exercise screen: which body stands under the app bar (the
 * learning-path set-up, the mode choice, the stage intro, the wizard or the question view), the app
 * bar's entries, an answer through its result sheet to the next question, the stage-up dialog, the
 * learning-path step with its progress and completion, and reading the sentence aloud. The exercise
 * itself lives in the app-wide state holder.
 */
class TempusBelirlemeController : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h")
    QML_ELEMENT
    Q_PROPERTY(TempusBelirlemeProvider *provider READ provider WRITE setProvider NOTIFY changed)
    /** The body's key: "lpkurulum", "modsecim", "rehberli_stage", "wizard", or for the question view "loading", "empty", "soru". */
    Q_PROPERTY(QString govde READ govde NOTIFY changed)
    Q_PROPERTY(bool modSecildi READ modSecildi NOTIFY changed)
    Q_PROPERTY(bool oturumBasladi READ oturumBasladi NOTIFY changed)
    /** Opened as a learning-path step (the step record is held). */
    Q_PROPERTY(bool lernpfad READ lernpfad NOTIFY changed)
    Q_PROPERTY(bool yeniSecimVar READ yeniSecimVar NOTIFY changed)
    /** The question look by name: "klasik", "quizGame" or "immersion". */
    Q_PROPERTY(QString gorunum READ gorunum NOTIFY changed)
    /** The session strip's values (a SessionStripData). */
    Q_PROPERTY(QVariant seritVerisi READ seritVerisi NOTIFY changed)

public:
    explicit TempusBelirlemeController(QObject *parent = nullptr);
    ~TempusBelirlemeController() override;

    TempusBelirlemeProvider *provider() const { return m_provider; }
    void setProvider(TempusBelirlemeProvider *provider);
    /** The learning-path progress goes through \a client instead of the process's (tests). */
    void setClient(BackendClient *client);

    QString govde() const;
    bool modSecildi() const { return m_modSecildi; }
    bool oturumBasladi() const { return m_oturumBasladi; }
    bool lernpfad() const;
    bool yeniSecimVar() const { return m_oturumBasladi && !lernpfad(); }
    QString gorunum() const;
    QVariant seritVerisi() const;
    const CumleEkranAdimi *adim() const { return m_adim; }

    /** After the first frame: a learning-path step record sets the step up; anything else leaves the mode choice. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments);
    /** The mode choice's continue. */
    Q_INVOKABLE void modSecimiBitti();
    /** The stage intro's start. */
    Q_INVOKABLE void _rehberliOturumuBaslat();
    /** The wizard's last step. */
    Q_INVOKABLE void _onWizardComplete();
    /** The app bar's new selection: the session ends, the mode choice comes back. */
    Q_INVOKABLE void _onRestart();
    /** The empty view's retry. */
    Q_INVOKABLE void yenidenDene();
    /** A tap on option \a index: the answer is checked, then the result sheet is asked for. */
    Q_INVOKABLE void cevapla(int index);
    QCoro::Task<void> _cevapla(int index);
    /** The inputs of the result sheet for the answer just checked. */
    Q_INVOKABLE QVariantMap sonucDegerleri() const;
    /** The result sheet has closed: progress, completion or stage-up, then the next question. */
    Q_INVOKABLE void sonucKapandi();
    QCoro::Task<void> _sonucSonrasi();
    /** The values of the stage-up dialog of the pending notice; empty when none is pending. */
    Q_INVOKABLE QVariantMap gecisDegerleri() const;
    /** The stage-up dialog's button: the notice is cleared and the next question comes. */
    Q_INVOKABLE void gecisKapandi();
    /** Reads \a text aloud in German; nothing for an empty text. */
    Q_INVOKABLE void _seslendir(const QString &text);
    /** Reads the current question's sentence. */
    Q_INVOKABLE void soruyuSeslendir();
    Q_INVOKABLE void _showStatsDialog();
    QuizStatsData istatistikVerisi() const;
    /** The screen has gone: a learning-path step's external session closes; speech stops. */
    Q_INVOKABLE void ayrilirken();

    /** The read-aloud wait's poll interval (tests shorten it). */
    void setOkumaAraligi(int ms) { m_okumaZamanlayici.setInterval(ms); }

Q_SIGNALS:
    void changed();
    /** Show the result sheet of the answer just checked. */
    void sonucGoster();
    /** Show the stage-up dialog. */
    void gecisGoster();
    /** Show the step's completion dialog: this session's answers of the step's target. */
    void adimTamamGoster(int cevaplanan, int hedefSoru);
    /** The step's stage is missing: warn and leave. */
    void adimIcerigiYok();
    /** \a text is being read aloud. */
    void seslendirildi(const QString &text);

private:
    QCoro::Task<void> _sonrakiSoru();
    void _autoReadAfterLoad();
    void okumaTik();
    TtsService *tts();

    QPointer<TempusBelirlemeProvider> m_provider;
    QPointer<BackendClient> m_client;
    CumleEkranAdimi *m_adim = nullptr;
    QPointer<TtsService> m_tts;
    bool m_modSecildi = false;
    bool m_oturumBasladi = false;
    QTimer m_okumaZamanlayici;
    int m_okumaSayac = 0;
};
