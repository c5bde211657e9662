/*
 * Keeps a short list of a learner's latest answers and turns each one into the texts, icon and
 * colour of a card. Exercises add to their own list with answerHistoryEkle() and hand it to
 * SonCevaplarSheet::show(), which passes it to the popup as the "items" property.
 * SonCevaplarView::cards() accepts such a list, or a plain list of items or maps, and builds each
 * card through answerHistoryCard().
 */
#include "shared/presentation/widgets/son_cevaplar_sheet.h"

#include "core/services/popup_host.h"
#include "l10n/qml_app_localizations.h"

void answerHistoryEkle(QList<AnswerHistoryItem> &list, const AnswerHistoryItem &item)
{
    list.prepend(item);
    // A loop rather than a single removal, so a list that is already longer than the limit is also
    // cut down to it.
    while (list.size() > kAnswerHistoryLimit)
        list.removeLast();
}

AnswerHistoryCard answerHistoryCard(const AnswerHistoryItem &item, const AppLocalizations *t)
{
    AnswerHistoryCard card;
    const int s = item.score;
    // The score alone picks the title, icon and colour: 10 or more is correct, 7 to 9 partly
    // correct, anything lower incorrect. A score of 8 gives the orange card with the chip "+8" and
    // still shows the correct answer.
    if (s >= 10) {
        card.title = t ? t->correct() : QStringLiteral("Doğru!");
        card.icon = QStringLiteral("check_circle");
        card.color = QStringLiteral("#4CAF50");
    } else if (s >= 7) {
        // Only this title gets its exclamation mark here; the other two catalogue texts are used
        // as they come.
        card.title = (t ? t->partiallyCorrect() : QStringLiteral("Kısmen Doğru")) + QLatin1Char('!');
        card.icon = QStringLiteral("check_circle_outline");
        card.color = QStringLiteral("#FF9800");
    } else {
        card.title = t ? t->incorrect() : QStringLiteral("Yanlış!");
        card.icon = QStringLiteral("cancel");
        card.color = QStringLiteral("#F44336");
    }
    card.prompt = item.prompt;
    card.userAnswer = item.userAnswer.toString();
    card.correctAnswer = item.correctAnswer.toString();
    card.chip = QStringLiteral("+") + QString::number(s);
    card.showCorrectAnswer = s < 10;
    card.time = item.time.toString(QStringLiteral("HH:mm:ss"));
    const QString label = t ? t->yourAnswerLabel() : QStringLiteral("Senin cevabın: ");
    // The texts are escaped because the line is rich text and an answer may contain "<" or "&".
    // Passing all three to one arg() call keeps a "%1" typed in an answer from being replaced.
    card.line = QStringLiteral("<b><font color=\"%1\">%2</font></b>&nbsp;&nbsp;%3")
                    .arg(card.color, card.title.toHtmlEscaped(), (label + card.userAnswer).toHtmlEscaped());
    return card;
}

QString SonCevaplarSheet::component()
{
    return QStringLiteral("SonCevaplarSheet.qml");
}

void SonCevaplarSheet::show(PopupHost &host, const QList<AnswerHistoryItem> &items)
{
    host.open(component(), {{QStringLiteral("items"), QVariant::fromValue(items)}});
}

SonCevaplarView::SonCevaplarView(QObject *parent)
    : QObject(parent)
{
}

QVariantList SonCevaplarView::cards(QmlAppLocalizations *catalogue, const QVariant &items)
{
    QVariantList out;
    const AppLocalizations *t = catalogue ? &catalogue->catalogue() : nullptr;
    // A list that went through a view arrives as a list of its elements.
    QList<AnswerHistoryItem> list;
    // Only a variant holding exactly this list type is read in one go; other lists are taken apart
    // element by element below.
    if (items.canConvert<QList<AnswerHistoryItem>>() && items.metaType() == QMetaType::fromType<QList<AnswerHistoryItem>>()) {
        list = items.value<QList<AnswerHistoryItem>>();
    } else {
        for (const QVariant &element : items.toList()) {
            if (element.metaType() == QMetaType::fromType<AnswerHistoryItem>())
                list.append(element.value<AnswerHistoryItem>());
            else
                list.append(fromMaps({element}).value<QList<AnswerHistoryItem>>());
        }
    }
    for (const AnswerHistoryItem &item : list) {
        const AnswerHistoryCard c = answerHistoryCard(item, t);
        out.append(QVariantMap{{QStringLiteral("title"), c.title},
                               {QStringLiteral("icon"), c.icon},
                               {QStringLiteral("color"), c.color},
                               {QStringLiteral("prompt"), c.prompt},
                               {QStringLiteral("userAnswer"), c.userAnswer},
                               {QStringLiteral("correctAnswer"), c.correctAnswer},
                               {QStringLiteral("chip"), c.chip},
                               {QStringLiteral("showCorrectAnswer"), c.showCorrectAnswer},
                               {QStringLiteral("time"), c.time},
                               {QStringLiteral("line"), c.line}});
    }
    return out;
}

QVariant SonCevaplarView::fromMaps(const QVariantList &maps)
{
    QList<AnswerHistoryItem> items;
    for (const QVariant &v : maps) {
        const QVariantMap m = v.toMap();
        items.append({m.value(QStringLiteral("prompt")).toString(), m.value(QStringLiteral("userAnswer")),
                      m.value(QStringLiteral("correctAnswer")), m.value(QStringLiteral("score")).toInt(),
                      m.value(QStringLiteral("time")).toDateTime()});
    }
    return QVariant::fromValue(items);
}
