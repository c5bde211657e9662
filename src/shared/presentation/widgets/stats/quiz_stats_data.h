#pragma once

#include "core/theme/app_theme.h"
#include "shared/domain/kelime_secim_nedeni.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class PopupHost;

/** One row of the statistics sheet's cell section (the grammar drills' cells). */
struct QuizHucreSatiri
{
    QString etiket;
    int dogru = 0;
    int hedef = 0;
    int dogrulukYuzde = 0;
    int soruSayisi = 0;
    /** The cell is done; its exercise decides. */
    bool tamam = false;
    /** The group the row belongs to (e.g. a verb); every row of a list has one or none has. */
    std::optional<QString> grup;

    /** dogru / hedef clamped to 0..1 when hedef ≥ 1, else 0. */
    double ilerleme() const;
    /** hedef − dogru clamped to 0..hedef. */
    int kalan() const;
    /** More than 2 questions were asked and the accuracy is below 80: the status leads with it. */
    bool dogrulukGoster() const;
};

/** What an exercise hands its statistics sheet. */
struct QuizStatsData
{
    QString title;
    int sessionTotal = 0;
    int sessionCorrect = 0;
    int sessionPartial = 0;
    int sessionWrong = 0;
    double sessionAccuracy = 0;
    double overallAccuracy = 0;
    double criteriaAccuracy = 0;
    double averageScore = 0;
    int answeredCount = 0;
    int poolSize = 0;
    KelimeSecimNedeni currentReason = KelimeSecimNedeni::yeni;
    QStringList wordTypeLabels;
    QStringList levelLabels;
    bool goetheB1 = false;
    std::optional<QString> coverageTitle;
    std::optional<QString> coverageCaption;
    bool showCriteriaAccuracy = false;
    std::optional<double> coverageValue;
    std::optional<QList<QuizHucreSatiri>> cells;

    /** 0 when poolSize < 1, else answeredCount / poolSize clamped to 0..1. */
    double coverageRatio() const;

    /** From a map with the field names (cells as maps with the row's field names); for views and tests. */
    static QuizStatsData fromMap(const QVariantMap &map);
};
Q_DECLARE_METATYPE(QuizStatsData)

namespace quiz_stats {

/** The width weights of the session bar; a segment that is not shown has none. */
struct BarWeights
{
    int correct = 1;
    std::optional<int> partial;
    std::optional<int> wrong;
};
/** Fractions of c, p, w over their total (all 0 below 1), × 1000 rounded, clamped to 1..1000. */
BarWeights barWeights(int correct, int partial, int wrong);

struct CellTotals
{
    int done = 0;
    int needed = 0;
    int left = 0;
};
CellTotals cellTotals(const QList<QuizHucreSatiri> &rows);

/** Rows by group in the order groups first appear; one untitled group when no row has one. */
QList<std::pair<std::optional<QString>, QList<QuizHucreSatiri>>> groupedCells(const QList<QuizHucreSatiri> &rows);

/** A done cell is success; else blended from error (0) to the purple accent (1) by its progress. */
QColor cellBarColor(const AppTheme &theme, const QuizHucreSatiri &row);

/** Everything the sheet shows, in the shape its QML reads. */
QVariantMap viewModel(const QuizStatsData &data, const AppTheme &theme);

} // namespace quiz_stats

/** The statistics sheet of the quiz exercises. */
class QuizStatsSheet
{
public:
    QuizStatsSheet() = delete;

    static QString component();
    /** Opens the sheet over the current screen and returns at once. */
    static void show(PopupHost &host, const QuizStatsData &data);
};

/** The statistics sheet's view model for its QML. */
class QuizStatsView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit QuizStatsView(QObject *parent = nullptr);

    /** The sheet's view of \a data (a QuizStatsData) in \a theme. */
    Q_INVOKABLE static QVariantMap build(const QVariant &data, const AppTheme &theme);
    /** A QuizStatsData made from a map of its fields. */
    Q_INVOKABLE static QVariant fromMap(const QVariantMap &map);
};
