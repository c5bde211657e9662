#pragma once

#include "core/theme/theme_extensions.h"
#include "shared/domain/kelime_secim_nedeni.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

/**
 * Everything a question layout shows, rebuilt on every rebuild of the question view. The
 * written answer's text and focus live in `answerController`, the view's text field (any
 * object with a `text` property and focus).
 */
class QuestionViewData
{
    Q_GADGET
    QML_VALUE_TYPE(questionViewData)
    Q_PROPERTY(QVariantList tokens MEMBER tokens)
    Q_PROPERTY(QList<int> targetIndexes MEMBER targetIndexes)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isSpeaking MEMBER isSpeaking)
    Q_PROPERTY(QString translation MEMBER translation)
    Q_PROPERTY(QString otherTranslations MEMBER otherTranslations)
    Q_PROPERTY(QString correctAnswer MEMBER correctAnswer)
    Q_PROPERTY(QObject *answerController READ answerControllerObject)
    Q_PROPERTY(QVariantList options MEMBER options)
    Q_PROPERTY(QVariant selectedAnswer READ selectedAnswerValue)
    Q_PROPERTY(QString dontKnowText MEMBER dontKnowText)
    Q_PROPERTY(bool hasResult READ hasResult)
    Q_PROPERTY(QString resultAnswer READ resultAnswer)
    Q_PROPERTY(int resultScore READ resultScore)
    Q_PROPERTY(QString selectionReason READ selectionReasonName)
    Q_PROPERTY(bool isGoetheB1 MEMBER isGoetheB1)
    Q_PROPERTY(double fontScale MEMBER fontScale)
    Q_PROPERTY(bool isMultipleChoice MEMBER isMultipleChoice)
    Q_PROPERTY(bool grammarColoring MEMBER grammarColoring)
public:
    /** Token arrays of the sentence-structure format; empty before the first question. */
    QVariantList tokens;
    /** Positions in `tokens` of the asked word, shown blanked. */
    QList<int> targetIndexes;
    bool isLoading = false;
    bool isSpeaking = false;
    QString translation;
    QString otherTranslations;
    QString correctAnswer;
    QPointer<QObject> answerController;
    /** Option maps (`AlmancaKelime`, optionally `yuzeyForm`, `id`; "I don't know" has id -1). */
    QVariantList options;
    /** The picked option's `AlmancaKelime`; nothing before a pick. */
    std::optional<QString> selectedAnswer;
    QString dontKnowText = QStringLiteral("bilmiyorum");
    /** After an answer: the given answer and its score 0..10 before any bonus. */
    std::optional<std::pair<QString, int>> result;
    KelimeSecimNedeni selectionReason = KelimeSecimNedeni::yeni;
    bool isGoetheB1 = false;
    double fontScale = 1;
    bool isMultipleChoice = true;
    bool grammarColoring = true;

    QObject *answerControllerObject() const { return answerController.data(); }
    QVariant selectedAnswerValue() const { return selectedAnswer ? QVariant(*selectedAnswer) : QVariant(); }
    bool hasResult() const { return result.has_value(); }
    QString resultAnswer() const { return result ? result->first : QString(); }
    int resultScore() const { return result ? result->second : 0; }
    QString selectionReasonName() const { return kelimeSecimNedeniAdi(selectionReason); }
};

/** What a question layout may trigger; each runs on its own and the layout does not wait. */
class QuestionViewCallbacks
{
    Q_GADGET
    QML_VALUE_TYPE(questionViewCallbacks)
public:
    std::function<void()> onSpeak;
    std::function<void()> onSpeakTranslation;
    std::function<void()> onNext;
    std::function<void(const QVariantMap &)> onMainAnswer;
    std::function<void()> onWrittenAnswer;

    Q_INVOKABLE void speak() const { call(onSpeak); }
    Q_INVOKABLE void speakTranslation() const { call(onSpeakTranslation); }
    Q_INVOKABLE void next() const { call(onNext); }
    Q_INVOKABLE void mainAnswer(const QVariantMap &option) const
    {
        if (onMainAnswer)
            onMainAnswer(option);
    }
    Q_INVOKABLE void writtenAnswer() const { call(onWrittenAnswer); }

private:
    static void call(const std::function<void()> &f)
    {
        if (f)
            f();
    }
};

/** The question card's own derived values. */
class QuestionCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit QuestionCardModel(QObject *parent = nullptr);

    /** "loading" (loading with no tokens), "sentence" (any tokens) or "empty". */
    Q_INVOKABLE static QString content(const QVariantList &tokens, bool isLoading);
    /** The speech button shows only over a sentence that is not loading. */
    Q_INVOKABLE static bool showsSpeech(const QVariantList &tokens, bool isLoading);
    /**
     * The sentence as rich text: the asked tokens as a blank, each token in its role's colour
     * when \a grammarColoring is on. Used until the exercise gives its own sentence view.
     */
    Q_INVOKABLE static QString sentenceHtml(const QVariantList &tokens, const QList<int> &targetIndexes,
                                            bool grammarColoring, const GrammarThemeColors &colors);
};
