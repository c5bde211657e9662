#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class PopupHost;
class QmlAppLocalizations;

/** One answer of the last-answers list. */
struct AnswerHistoryItem
{
    /** What was asked, as the exercise words it. */
    QString prompt;
    /** The learner's answer; shown through its text form. */
    QVariant userAnswer;
    /** The expected answer; shown through its text form. */
    QVariant correctAnswer;
    int score = 0;
    /** The local time of the answer. */
    QDateTime time;
};
Q_DECLARE_METATYPE(AnswerHistoryItem)

/** How many answers an exercise keeps. */
constexpr int kAnswerHistoryLimit = 50;
/** Puts \a item first (newest first) and drops the oldest beyond 50. */
void answerHistoryEkle(QList<AnswerHistoryItem> &list, const AnswerHistoryItem &item);

/** What one card of the sheet shows. */
struct AnswerHistoryCard
{
    QString title;
    QString icon;
    /** Fixed palette colours that do not follow the theme. */
    QString color;
    QString prompt;
    QString userAnswer;
    QString correctAnswer;
    /** "+" followed by the score. */
    QString chip;
    /** Only for answers below 10. */
    bool showCorrectAnswer = false;
    /** hh:mm:ss of the answer's time. */
    QString time;
    /** The result line as styled text: the title in bold in the card's colour, two blanks, the answer label and the answer. */
    QString line;
};
/** The card of \a item with the catalogue's texts, or the Turkish literals without one. */
AnswerHistoryCard answerHistoryCard(const AnswerHistoryItem &item, const AppLocalizations *catalogue);

/** The last-answers sheet. */
class SonCevaplarSheet
{
public:
    SonCevaplarSheet() = delete;

    static QString component();
    /** Opens the sheet with the caller's current list, in the order to show; returns at once. */
    static void show(PopupHost &host, const QList<AnswerHistoryItem> &items);
};

/** The last-answers sheet's cards for its QML. */
class SonCevaplarView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SonCevaplarView(QObject *parent = nullptr);

    /** The cards of \a items (a list of AnswerHistoryItem) as maps. */
    Q_INVOKABLE static QVariantList cards(QmlAppLocalizations *catalogue, const QVariant &items);
    /** A list of AnswerHistoryItem from maps {prompt, userAnswer, correctAnswer, score, time}. */
    Q_INVOKABLE static QVariant fromMaps(const QVariantList &maps);
};
