#pragma once

#include "core/theme/app_theme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <optional>

/** One tile of the answer grid, derived from its option map. */
struct QuizTile
{
    /** The surface form when the option has one, else the word; empty when neither. */
    QString label;
    /** The word under an inflected form that differs from it (ignoring case). */
    std::optional<QString> lemma;
    bool isSelected = false;
    bool isCorrect = false;
    bool isWrong = false;
    bool isDontKnow = false;
    /** The answer is settled: taps and speaker buttons are off. */
    bool isLocked = false;
    /** What the speaker button reads: the surface form, else the word, else empty text. */
    QString speakText;
};

/** The tile of option map \a option; a null \a selectedAnswer or \a revealedAnswer means none. */
QuizTile quizTileOf(const QVariantMap &option, const QVariant &selectedAnswer, const QString &dontKnowText,
                    const QVariant &revealedAnswer);

/** Width over height of the tiles: 2.2 when any option has a surface form (two lines), else 2.8. */
double quizTileAspectRatio(const QVariantList &options);

/** The look of a tile: the first rule that applies of correct, wrong, selected, I-don't-know, plain. */
struct QuizTileLook
{
    QColor background;
    QColor border;
    int borderWidth = 1;
    QColor text;
    /** "check_rounded", "close_rounded" or empty. */
    QString markIcon;
};
QuizTileLook quizTileLook(const QuizTile &tile, const AppTheme &theme);

/** The answer tiles' derived values for their QML. */
class QuizTiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit QuizTiles(QObject *parent = nullptr);

    /** One map per option: the tile's fields and its look in \a theme. */
    Q_INVOKABLE static QVariantList tiles(const QVariantList &options, const QVariant &selectedAnswer,
                                          const QString &dontKnowText, const QVariant &revealedAnswer,
                                          const AppTheme &theme);
    Q_INVOKABLE static double aspectRatio(const QVariantList &options) { return quizTileAspectRatio(options); }
    /** The grid's width: centred and at most 490 from an available width of 600, else all of it. */
    Q_INVOKABLE static double gridWidth(double available) { return available >= 600 ? std::min(available, 490.0) : available; }
};
