#pragma once

#include "core/utils/answer_evaluator.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/gunluk_tur_raporu.h"
#include "shared/presentation/question_views/question_view_data.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <stdexcept>

class AppState;
class BackendClient;
class KelimeOgrenmeV2Provider;
class SfxService;
class TtsService;

/** The word has no sentence that can be made into a question; its text is "Exception: " + message. */
class _NoSentenceException : public std::runtime_error
{
public:
    explicit _NoSentenceException(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

/** A failure of the question view's own, shown as "Exception: " + message. */
class _SoruHatasi : public std::runtime_error
{
public:
    explicit _SoruHatasi(const QString &message);
};

/**
 * The state of the vocabulary question view: fetches a question for the word the
 * state holder chooses (sentence with the word blanked, translation, options with
 * inflected sub-options), takes the answer, scores and records it, shows the result
 * sheet and moves on. The view (QuestionViewWidget.qml) binds to its properties and
 * calls its commands; everything it does is here and runs without a window.
 */
class QuestionViewWidgetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The daily-tour argument (a GunlukCalismaArgs in a QVariant), or null. */
    Q_PROPERTY(QVariant gunlukArgs READ gunlukArgs WRITE setGunlukArgs NOTIFY gunlukArgsChanged)
    Q_PROPERTY(KelimeOgrenmeV2Provider *provider READ provider CONSTANT)

    // What the question layout shows (the fields of the question view record).
    Q_PROPERTY(QVariantList tokens READ tokenList NOTIFY changed)
    Q_PROPERTY(QList<int> targetIndexes READ targetIndexes NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isSpeaking READ isSpeaking NOTIFY changed)
    Q_PROPERTY(QString translation READ translation NOTIFY changed)
    Q_PROPERTY(QString otherTranslations READ otherTranslations NOTIFY changed)
    Q_PROPERTY(QString correctAnswer READ correctAnswer NOTIFY changed)
    Q_PROPERTY(QString answerText READ answerText WRITE setAnswerText NOTIFY answerTextChanged)
    Q_PROPERTY(QVariantList options READ optionList NOTIFY changed)
    Q_PROPERTY(QVariant selectedAnswer READ selectedAnswerValue NOTIFY changed)
    Q_PROPERTY(QString dontKnowText READ dontKnowText NOTIFY changed)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY changed)
    Q_PROPERTY(QString resultAnswer READ resultAnswer NOTIFY changed)
    Q_PROPERTY(int resultScore READ resultScore NOTIFY changed)
    Q_PROPERTY(QString selectionReason READ selectionReason NOTIFY changed)
    Q_PROPERTY(bool isGoetheB1 READ isGoetheB1 NOTIFY changed)
    Q_PROPERTY(double fontScale READ fontScale NOTIFY changed)
    Q_PROPERTY(bool isMultipleChoice READ isMultipleChoice NOTIFY changed)
    Q_PROPERTY(bool grammarColoring READ grammarColoring NOTIFY changed)
    /** "klasik", "quizGame" or "immersion". */
    Q_PROPERTY(QString look READ look NOTIFY changed)
    /** The sentence-type chips: {text, icon} for the tense and the structure. */
    Q_PROPERTY(QVariantList metaChips READ metaChips NOTIFY changed)
    /** The session strip's record. */
    Q_PROPERTY(QVariantMap sessionStrip READ sessionStrip NOTIFY changed)
    Q_PROPERTY(QString contentLanguage READ contentLanguage NOTIFY changed)
    /** Everything the question layout shows, rebuilt on every change. */
    Q_PROPERTY(QuestionViewData viewData READ _buildData NOTIFY changed)
    /** Everything the question layout may trigger. */
    Q_PROPERTY(QuestionViewCallbacks callbacks READ callbacks CONSTANT)

public:
    /** The tense weights of the sentence choice: Präsens 40, Perfekt 30, Präteritum 15, Futur I 10, Plusquamperfekt 5. */
    static QMap<int, int> tempusAgirliklari();
    /** Chip texts of the tense codes 0..4 and the structure codes 0..7; empty outside. */
    static QString tempusEtiketi(int code);
    static QString strukturEtiketi(int code);

    /** The view's state on the application's state holders and services. */
    explicit QuestionViewWidgetState(QObject *parent = nullptr);
    /**
     * For tests and benchmarks: on \a app and \a provider; \a sfx and \a tts are taken over
     * (made on the shared services when null).
     */
    QuestionViewWidgetState(AppState *app, KelimeOgrenmeV2Provider *provider, BackendClient *client,
                            SfxService *sfx, TtsService *tts, QObject *parent);
    ~QuestionViewWidgetState() override;

    QVariant gunlukArgs() const { return m_gunlukArgs; }
    void setGunlukArgs(const QVariant &args);
    KelimeOgrenmeV2Provider *provider() const { return m_provider; }

    QJsonArray tokens() const { return m_tokens; }
    QVariantList tokenList() const { return m_tokens.toVariantList(); }
    QList<int> targetIndexes() const { return m_targetIndexes; }
    QVariantList targetIndexList() const;
    bool isLoading() const { return m_isLoading; }
    bool isSpeaking() const;
    QString translation() const { return m_translation; }
    QString otherTranslations() const { return m_otherTranslations; }
    QString correctAnswer() const { return m_correctAnswer; }
    QString answerText() const { return m_answerText; }
    void setAnswerText(const QString &text);
    QList<QJsonObject> options() const { return m_options; }
    QVariantList optionList() const;
    QMap<QString, QList<SubAnswerOption>> subOptions() const { return m_subOptions; }
    std::optional<QString> selectedAnswer() const { return m_selectedAnswer; }
    QVariant selectedAnswerValue() const;
    QString dontKnowText() const { return m_dontKnowText; }
    bool hasResult() const { return m_result.has_value(); }
    QString resultAnswer() const { return m_result ? m_result->first : QString(); }
    int resultScore() const { return m_result ? m_result->second : 0; }
    int bonus() const { return m_bonus; }
    QString selectionReason() const;
    bool isGoetheB1() const;
    double fontScale() const;
    bool isMultipleChoice() const;
    bool grammarColoring() const;
    QString look() const;
    QVariantList metaChips() const;
    QVariantMap sessionStrip() const;
    QString contentLanguage() const;
    /** The layout's record of the question, from the view's fields and the state holder's settings. */
    QuestionViewData _buildData() const;
    QuestionViewCallbacks callbacks() const { return m_callbacks; }
    QJsonObject word() const { return m_word; }
    qint64 sentenceId() const { return m_sentenceId; }
    std::optional<int> sentenceTempus() const { return m_sentenceTempus; }
    std::optional<int> sentenceStruktur() const { return m_sentenceStruktur; }
    QString speechText() const { return m_speechText; }
    bool tutorialChecked() const { return m_tutorialChecked; }
    bool isMounted() const { return !m_disposed; }

    /** After the first frame: the sound follows the setting, then the first question (guided: the stage first). */
    Q_INVOKABLE void start();
    /** Fetches and shows the next question (also "skip" and "continue"); does nothing while one loads. */
    Q_INVOKABLE void yeniSoruGetir();
    /** The fetch itself, for callers that wait for it. */
    QCoro::Task<void> soruGetir(int deneme = 0);
    /** The option tiles' pick. */
    Q_INVOKABLE void anaCevapSecildi(const QVariantMap &option);
    /** The written answer's submit. */
    Q_INVOKABLE void yazarakCevapla();
    Q_INVOKABLE void speak();
    Q_INVOKABLE void speakTranslation();
    /** The tutorial menu entry: asks the view to show the tutorial (manual mode). */
    Q_INVOKABLE void showTutorial();
    /** The view is going away: speech and sound are released; later waits change nothing. */
    Q_INVOKABLE void dispose();

    /** The picked option's answer: the pair to record, or none when the sub-answer sheet was dismissed. */
    QCoro::Task<void> _anaCevapSecildi(QJsonObject option);
    QCoro::Task<void> _yazarakCevapla();
    /**
     * Scores and records an answer (steps 1 to 9 of answering); gives the score before the bonus.
     * A question that already has a result ignores a second answer and gives none.
     */
    QCoro::Task<std::optional<int>> _cevabiKaydet(QString cevap, int puan);
    /** Records the answer and then shows the result sheet. */
    QCoro::Task<void> _secimiIsle(QString cevap, int puan);
    QCoro::Task<void> _showResultSheet(int puan);
    void _gcHedefiTamamla();

    /** The STALL entry of \a sentenceId in a sentence index text, or none. */
    static std::optional<QVariantMap> _decodeCurrentSentenceEntry(const QString &stall, qint64 sentenceId);

    /** The sheet that lets the learner pick an inflected form; gives the chosen pair or none. */
    using AltCevapSecici = std::function<QCoro::Task<std::optional<SubAnswerOption>>(QString word,
                                                                                   QList<SubAnswerOption> options)>;
    /** The result sheet; completes when it is closed. */
    using SonucSayfasi = std::function<QCoro::Task<void>(QVariantMap inputs)>;
    /** For tests and benchmarks: what opens the two sheets (default: the popup host). */
    void setAltCevapSecici(AltCevapSecici secici) { m_altCevapSecici = std::move(secici); }
    void setSonucSayfasi(SonucSayfasi sayfa) { m_sonucSayfasi = std::move(sayfa); }
    /** For tests: the order of the effects of one answer ("sound", "history", ...). */
    QStringList etkiGunlugu() const { return m_etkiGunlugu; }

Q_SIGNALS:
    void changed();
    void gunlukArgsChanged();
    void answerTextChanged();
    /** The written answer field should take the focus. */
    void focusAnswerRequested();
    /** Offer the tutorial: automatic (only while not shown before) or manual. */
    void tutorialRequested(bool automatic);
    /** A question was applied (tokens and options set). */
    void questionLoaded();

private:
    QCoro::Task<void> soruUret();
    QCoro::Task<void> _startInitial();
    QCoro::Task<void> _handleAutomaticSpeech();
    QCoro::Task<void> _speakAsync();
    QCoro::Task<void> _speakTranslationAsync();
    void filtreDegisimiKontrol();
    void sesEfektiniUygula();
    void hataGoster(const QString &text);
    QString metin(QStringView key, const QString &fallback) const;
    void etki(const QString &ad) { m_etkiGunlugu << ad; }

    QPointer<AppState> m_app;
    QPointer<KelimeOgrenmeV2Provider> m_provider;
    QPointer<BackendClient> m_client;
    QuestionService m_questionService;
    AnswerEvaluator m_answerEvaluator;
    QPointer<TtsService> m_ttsService;
    QPointer<SfxService> m_sfxService;
    QVariant m_gunlukArgs;
    QuestionViewCallbacks m_callbacks;
    /** The daily-tour module's report while the view runs with a daily record. */
    std::optional<GunlukTurRaporu> m_gunlukTur;

    bool m_isLoading = false;
    QJsonArray m_tokens;
    QList<int> m_targetIndexes;
    QString m_correctAnswer;
    QString m_translation;
    QString m_otherTranslations;
    QJsonObject m_word;
    qint64 m_sentenceId = 0;
    std::optional<int> m_sentenceTempus;
    std::optional<int> m_sentenceStruktur;
    QList<QJsonObject> m_options;
    QMap<QString, QList<SubAnswerOption>> m_subOptions;
    std::optional<QString> m_selectedAnswer;
    std::optional<std::pair<QString, int>> m_result;
    int m_bonus = 0;
    QString m_dontKnowText = QStringLiteral("bilmiyorum");
    QString m_speechText;
    QString m_answerText;
    int m_sonFiltreNesli = 0;
    bool m_tutorialChecked = false;
    bool m_disposed = false;
    bool m_started = false;
    AltCevapSecici m_altCevapSecici;
    SonucSayfasi m_sonucSayfasi;
    QStringList m_etkiGunlugu;
};
