#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/**
 * The state of the written-answer field: how close the typed text is to the
 * expected answer, whether there is input to submit, and the bar's colour.
 * `changed()` is the view's rebuild: it fires on the first input, when the
 * input empties, and when the similarity moves by more than 0.01.
 */
class WrittenAnswerInlineState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The typed text, as the field holds it. */
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString expectedAnswer READ expectedAnswer WRITE setExpectedAnswer NOTIFY expectedAnswerChanged)
    /** The bar's colour at 0 and at 1 (the theme's semantic error and success colours). */
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor successColor READ successColor WRITE setSuccessColor NOTIFY colorsChanged)
    /** The similarity shown, 0 to 1. */
    Q_PROPERTY(double similarity READ similarity NOTIFY changed)
    /** The trimmed input and the expected answer are both non-empty: the submit button is enabled. */
    Q_PROPERTY(bool hasInput READ hasInput NOTIFY changed)
    /** The similarity as a rounded percentage. */
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    /** The caption shows only above 1 %. */
    Q_PROPERTY(bool captionVisible READ captionVisible NOTIFY changed)
    Q_PROPERTY(QColor barColor READ barColor NOTIFY barColorChanged)

public:
    /** Smallest change of the similarity that redraws the view. */
    static constexpr double kRedrawStep = 0.01;

    explicit WrittenAnswerInlineState(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString expectedAnswer() const { return m_expected; }
    void setExpectedAnswer(const QString &expected);
    QColor errorColor() const { return m_errorColor; }
    void setErrorColor(const QColor &color);
    QColor successColor() const { return m_successColor; }
    void setSuccessColor(const QColor &color);

    double similarity() const { return m_similarity; }
    bool hasInput() const { return m_hasInput; }
    int percent() const;
    bool captionVisible() const { return m_similarity > kRedrawStep; }
    /** Linear mix of the error and the success colour at the similarity. */
    QColor barColor() const;

    /** Recomputes from the text and the expected answer; rebuilds only when the rule says so. */
    void _updateSimilarity();

Q_SIGNALS:
    void textChanged();
    void expectedAnswerChanged();
    void colorsChanged();
    void changed();
    void barColorChanged();

private:
    QString m_text;
    QString m_expected;
    QColor m_errorColor{Qt::red};
    QColor m_successColor{Qt::green};
    double m_similarity = 0.0;
    bool m_hasInput = false;
};
