/*
 * Turns the option maps of a multiple-choice question into tiles ready to draw. quizTileOf first
 * settles the text and state of one option, quizTileLook then picks colours and icon from that
 * state alone, and QuizTiles::tiles joins both into one map per option, in the order given.
 * Nothing is kept between calls, so a new pick or a revealed answer means building the list again.
 */
#include "shared/presentation/question_views/quiz_answer_tiles.h"

namespace {

const QString kWord = QStringLiteral("AlmancaKelime");
const QString kForm = QStringLiteral("yuzeyForm");

// QML's undefined arrives as an invalid variant and its null as a null one; both count as no
// value.
bool has(const QVariant &v)
{
    return v.isValid() && !v.isNull();
}

} // namespace

QuizTile quizTileOf(const QVariantMap &option, const QVariant &selectedAnswer, const QString &dontKnowText,
                    const QVariant &revealedAnswer)
{
    const QVariant wordValue = option.value(kWord);
    const QString word = has(wordValue) ? wordValue.toString() : QString();
    const QVariant formValue = option.value(kForm);
    // What counts is that the form is present, not that it has text: an empty form still replaces
    // the word in the label and the spoken text.
    const bool hasForm = has(formValue);
    const QString form = hasForm ? formValue.toString() : QString();

    QuizTile tile;
    tile.label = hasForm ? form : word;
    // With word "gehen", form "ging" gives the label "ging" and the lemma "gehen", while form
    // "Gehen" differs only in case and gets no lemma.
    if (hasForm && !form.isEmpty() && form.compare(word, Qt::CaseInsensitive) != 0)
        tile.lemma = word;
    // Picks and results are matched by the word, never by the form or id, so two options with the
    // same word are selected and marked together.
    tile.isSelected = has(selectedAnswer) && selectedAnswer.toString() == word;
    const bool revealed = has(revealedAnswer);
    tile.isCorrect = revealed && revealedAnswer.toString() == word;
    // Only the picked tile can be wrong. If "gehen" was picked and "laufen" is revealed, "gehen"
    // is wrong, "laufen" is correct, and the other tiles are merely locked.
    tile.isWrong = revealed && tile.isSelected && revealedAnswer.toString() != word;
    tile.isDontKnow = word == dontKnowText;
    tile.isLocked = revealed;
    tile.speakText = hasForm ? form : word;
    return tile;
}

double quizTileAspectRatio(const QVariantList &options)
{
    // One option with a form sets the ratio for the whole grid, so the tiles keep equal heights.
    for (const QVariant &option : options) {
        if (has(option.toMap().value(kForm)))
            return 2.2;
    }
    return 2.8;
}

QuizTileLook quizTileLook(const QuizTile &tile, const AppTheme &theme)
{
    const ColorScheme &s = theme.scheme;
    // Results are tested before the selection because a judged pick is still selected; the other
    // way round, its result colour would never show.
    if (tile.isCorrect)
        return {theme.semantic.success, theme.semantic.success, 3, Qt::white, QStringLiteral("check_rounded")};
    if (tile.isWrong)
        return {theme.semantic.error, theme.semantic.error, 3, Qt::white, QStringLiteral("close_rounded")};
    if (tile.isSelected)
        return {s.primary, s.onPrimary, 3, s.onPrimary, {}};
    if (tile.isDontKnow)
        return {s.secondaryContainer, s.outlineVariant, 1, s.onSurface, {}};
    return {s.surface, s.outlineVariant, 1, s.onSurface, {}};
}

QuizTiles::QuizTiles(QObject *parent)
    : QObject(parent)
{
}

QVariantList QuizTiles::tiles(const QVariantList &options, const QVariant &selectedAnswer, const QString &dontKnowText,
                              const QVariant &revealedAnswer, const AppTheme &theme)
{
    QVariantList out;
    for (const QVariant &value : options) {
        const QVariantMap option = value.toMap();
        const QuizTile tile = quizTileOf(option, selectedAnswer, dontKnowText, revealedAnswer);
        const QuizTileLook look = quizTileLook(tile, theme);
        // isCorrect, isWrong and isDontKnow are not passed on: they reach QML only through the
        // look's colours and icon. The key names are the contract with the QML that reads them.
        out.append(QVariantMap{{QStringLiteral("option"), option},
                               {QStringLiteral("label"), tile.label},
                               {QStringLiteral("lemma"), tile.lemma ? QVariant(*tile.lemma) : QVariant()},
                               {QStringLiteral("isSelected"), tile.isSelected},
                               {QStringLiteral("isLocked"), tile.isLocked},
                               {QStringLiteral("speakText"), tile.speakText},
                               {QStringLiteral("background"), look.background},
                               {QStringLiteral("border"), look.border},
                               {QStringLiteral("borderWidth"), look.borderWidth},
                               {QStringLiteral("textColor"), look.text},
                               {QStringLiteral("markIcon"), look.markIcon}});
    }
    return out;
}
