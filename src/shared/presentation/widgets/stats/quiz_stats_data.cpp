/*
 * Turns the results of a quiz into the map that the statistics sheet's QML reads. A QuizStatsData
 * is either filled by an exercise and given to QuizStatsSheet::show(), or made from a map by
 * fromMap(). QuizStatsView::build() unpacks it and passes it to quiz_stats::viewModel(), which
 * gathers the plain values and calls the helpers for bar weights, cell groups, totals and colours.
 * The helpers work on their arguments alone, so they share no state and can be tested one by one.
 */
#include "shared/presentation/widgets/stats/quiz_stats_data.h"

#include "core/services/popup_host.h"
#include "core/theme/color_scheme.h"
#include "shared/presentation/widgets/stats/stat_cards.h"
#include "shared/presentation/yuzde_metni.h"
#include "shared/presentation/sayi_metni.h"

#include <algorithm>
#include <cmath>

double QuizHucreSatiri::ilerleme() const
{
    if (hedef < 1)
        return 0;
    // More right answers than the goal still give a full bar: 12 of 10 is held at 1.
    return std::clamp(double(dogru) / hedef, 0.0, 1.0);
}

int QuizHucreSatiri::kalan() const
{
    // The upper bound is raised to 0 because std::clamp needs ordered bounds, which a negative
    // goal would break. A goal of 10 with 4 right leaves 6, and with 12 right leaves 0.
    return std::clamp(hedef - dogru, 0, std::max(hedef, 0));
}

bool QuizHucreSatiri::dogrulukGoster() const
{
    // One or two questions say too little about accuracy, so 50 percent after two questions is not
    // shown, but after three it is.
    return soruSayisi > 2 && dogrulukYuzde < 80;
}

double QuizStatsData::coverageRatio() const
{
    if (poolSize < 1)
        return 0;
    return std::clamp(double(answeredCount) / poolSize, 0.0, 1.0);
}

namespace {

std::optional<QString> optionalText(const QVariantMap &map, const QString &key)
{
    const QVariant v = map.value(key);
    // A missing key and a null both count as not set, while an empty text that is present stays
    // set.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

QuizHucreSatiri rowFromMap(const QVariantMap &m)
{
    QuizHucreSatiri row;
    row.etiket = m.value(QStringLiteral("etiket")).toString();
    row.dogru = m.value(QStringLiteral("dogru")).toInt();
    row.hedef = m.value(QStringLiteral("hedef")).toInt();
    row.dogrulukYuzde = m.value(QStringLiteral("dogrulukYuzde")).toInt();
    row.soruSayisi = m.value(QStringLiteral("soruSayisi")).toInt();
    row.tamam = m.value(QStringLiteral("tamam")).toBool();
    row.grup = optionalText(m, QStringLiteral("grup"));
    return row;
}

} // namespace

QuizStatsData QuizStatsData::fromMap(const QVariantMap &m)
{
    QuizStatsData d;
    d.title = m.value(QStringLiteral("title")).toString();
    d.sessionTotal = m.value(QStringLiteral("sessionTotal")).toInt();
    d.sessionCorrect = m.value(QStringLiteral("sessionCorrect")).toInt();
    d.sessionPartial = m.value(QStringLiteral("sessionPartial")).toInt();
    d.sessionWrong = m.value(QStringLiteral("sessionWrong")).toInt();
    d.sessionAccuracy = m.value(QStringLiteral("sessionAccuracy")).toDouble();
    d.overallAccuracy = m.value(QStringLiteral("overallAccuracy")).toDouble();
    d.criteriaAccuracy = m.value(QStringLiteral("criteriaAccuracy")).toDouble();
    d.averageScore = m.value(QStringLiteral("averageScore")).toDouble();
    d.answeredCount = m.value(QStringLiteral("answeredCount")).toInt();
    d.poolSize = m.value(QStringLiteral("poolSize")).toInt();
    // A missing or unknown reason name falls back to yeni instead of failing.
    d.currentReason = kelimeSecimNedeniOf(m.value(QStringLiteral("currentReason")).toString())
                          .value_or(KelimeSecimNedeni::yeni);
    d.wordTypeLabels = m.value(QStringLiteral("wordTypeLabels")).toStringList();
    d.levelLabels = m.value(QStringLiteral("levelLabels")).toStringList();
    d.goetheB1 = m.value(QStringLiteral("goetheB1")).toBool();
    d.coverageTitle = optionalText(m, QStringLiteral("coverageTitle"));
    d.coverageCaption = optionalText(m, QStringLiteral("coverageCaption"));
    d.showCriteriaAccuracy = m.value(QStringLiteral("showCriteriaAccuracy")).toBool();
    const QVariant coverage = m.value(QStringLiteral("coverageValue"));
    // Left unset when the key is missing or null, so that viewModel() works out the ratio itself;
    // a given 0 is kept as a real value.
    if (coverage.isValid() && !coverage.isNull())
        d.coverageValue = coverage.toDouble();
    const QVariant cells = m.value(QStringLiteral("cells"));
    // A missing key leaves cells unset and an empty list sets an empty one; viewModel() hides the
    // section in both cases.
    if (cells.isValid() && !cells.isNull()) {
        QList<QuizHucreSatiri> rows;
        for (const QVariant &row : cells.toList())
            rows.append(rowFromMap(row.toMap()));
        d.cells = rows;
    }
    return d;
}

namespace quiz_stats {

BarWeights barWeights(int correct, int partial, int wrong)
{
    const int total = correct + partial + wrong;
    auto fraction = [total](int n) { return total < 1 ? 0.0 : double(n) / total; };
    // The lower limit of 1 keeps a tiny share visible: 1 wrong answer in 5000 rounds to 0 but
    // still gets weight 1.
    auto weight = [](double f) { return std::clamp(int(std::lround(f * 1000.0)), 1, 1000); };
    BarWeights w;
    // The correct segment has a weight even when nothing was answered, so the bar is never without
    // a segment. Counts of 7, 2 and 1 give 700, 200 and 100; counts of 0, 0 and 5 give 1, none and
    // 1000.
    w.correct = weight(fraction(correct));
    if (fraction(partial) > 0)
        w.partial = weight(fraction(partial));
    if (fraction(wrong) > 0)
        w.wrong = weight(fraction(wrong));
    return w;
}

CellTotals cellTotals(const QList<QuizHucreSatiri> &rows)
{
    CellTotals t;
    for (const QuizHucreSatiri &row : rows) {
        t.done += row.dogru;
        t.needed += row.hedef;
    }
    // Works on the sums, so a surplus in one row offsets a gap in another: 12 of 10 and 5 of 10
    // leave 3 here, although kalan() of the second row is 5.
    t.left = std::clamp(t.needed - t.done, 0, std::max(t.needed, 0));
    return t;
}

QList<std::pair<std::optional<QString>, QList<QuizHucreSatiri>>> groupedCells(const QList<QuizHucreSatiri> &rows)
{
    QList<std::pair<std::optional<QString>, QList<QuizHucreSatiri>>> groups;
    const bool anyGroup = std::any_of(rows.begin(), rows.end(), [](const QuizHucreSatiri &r) { return r.grup.has_value(); });
    if (!anyGroup) {
        // An empty list gives no group at all, which is what makes viewModel() turn showCells off.
        if (!rows.isEmpty())
            groups.append({std::nullopt, rows});
        return groups;
    }
    for (const QuizHucreSatiri &row : rows) {
        // Searches the groups found so far, so rows of one group need not be adjacent: rows of a,
        // b, a become a with two rows, then b with one. Order within a group follows the input.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == row.grup; });
        if (it == groups.end())
            groups.append({row.grup, {row}});
        else
            it->second.append(row);
    }
    return groups;
}

QColor cellBarColor(const AppTheme &theme, const QuizHucreSatiri &row)
{
    // The flag wins over the numbers, since a cell can be marked done while its count is still
    // below the goal.
    if (row.tamam)
        return theme.semantic.success;
    // Half of the goal reached gives the colour midway between the two.
    return lerpColor(theme.semantic.error, theme.semantic.purple, row.ilerleme());
}

QVariantMap viewModel(const QuizStatsData &d, const AppTheme &theme)
{
    const AppSemanticColors &s = theme.semantic;
    QVariantMap vm;
    vm[QStringLiteral("title")] = d.title;
    vm[QStringLiteral("sessionTotal")] = d.sessionTotal;
    vm[QStringLiteral("sessionCorrect")] = d.sessionCorrect;
    vm[QStringLiteral("sessionPartial")] = d.sessionPartial;
    vm[QStringLiteral("sessionWrong")] = d.sessionWrong;
    vm[QStringLiteral("showPartial")] = d.sessionPartial > 0;
    // The sheet-wide accuracies go through percentText() just like the 0..1 coverage ratio. A
    // row's dogrulukYuzde is a whole percentage and goes through yuzde::metin() instead, so the
    // two scales must not be mixed.
    vm[QStringLiteral("sessionAccuracyText")] = StatCards::percentText(d.sessionAccuracy);

    const BarWeights w = barWeights(d.sessionCorrect, d.sessionPartial, d.sessionWrong);
    vm[QStringLiteral("barCorrect")] = w.correct;
    // A present segment weighs at least 1, so 0 tells the QML unambiguously that there is none.
    vm[QStringLiteral("barPartial")] = w.partial.value_or(0);
    vm[QStringLiteral("barWrong")] = w.wrong.value_or(0);

    // Only word type or level labels open the filter section; the Goethe B1 chip joins them but
    // does not open it by itself.
    const bool filter = !d.wordTypeLabels.isEmpty() || !d.levelLabels.isEmpty();
    vm[QStringLiteral("showFilter")] = filter;
    QStringList chips = d.wordTypeLabels + d.levelLabels;
    if (d.goetheB1)
        chips << QStringLiteral("Goethe B1");
    vm[QStringLiteral("filterChips")] = filter ? chips : QStringList();

    // A value set by the exercise takes precedence, even 0, and is used without clamping;
    // otherwise the answered share of the pool is shown.
    const double coverage = d.coverageValue.value_or(d.coverageRatio());
    vm[QStringLiteral("coverageValue")] = coverage;
    vm[QStringLiteral("coverageText")] = StatCards::percentText(coverage);
    // An unset title becomes an invalid QVariant, which QML sees as undefined and can tell apart
    // from an empty text.
    vm[QStringLiteral("coverageTitle")] = d.coverageTitle ? QVariant(*d.coverageTitle) : QVariant();
    vm[QStringLiteral("coverageCaption")] = d.coverageCaption ? QVariant(*d.coverageCaption) : QVariant();
    vm[QStringLiteral("answeredCount")] = d.answeredCount;
    vm[QStringLiteral("poolSize")] = d.poolSize;
    vm[QStringLiteral("coverageColor")] = s.purple;

    vm[QStringLiteral("overallAccuracy")] = d.overallAccuracy;
    vm[QStringLiteral("overallAccuracyText")] = StatCards::percentText(d.overallAccuracy);
    vm[QStringLiteral("averageScoreText")] = sayi::ondalik(d.averageScore, 1);
    vm[QStringLiteral("showCriteria")] = d.showCriteriaAccuracy;
    vm[QStringLiteral("criteriaAccuracy")] = d.criteriaAccuracy;
    vm[QStringLiteral("criteriaAccuracyText")] = StatCards::percentText(d.criteriaAccuracy);

    QVariantList groups;
    if (d.cells && !d.cells->isEmpty()) {
        for (const auto &[heading, rows] : groupedCells(*d.cells)) {
            QVariantList cellRows;
            for (const QuizHucreSatiri &row : rows) {
                // A done row never leads with its accuracy. An unfinished one with 5 questions at
                // 60 gets the percentage before its status and the error colour.
                const bool accuracy = !row.tamam && row.dogrulukGoster();
                cellRows.append(QVariantMap{
                    {QStringLiteral("etiket"), row.etiket},
                    {QStringLiteral("progress"), row.ilerleme()},
                    {QStringLiteral("barColor"), cellBarColor(theme, row)},
                    {QStringLiteral("count"), QStringLiteral("%1/%2").arg(row.dogru).arg(row.hedef)},
                    {QStringLiteral("tamam"), row.tamam},
                    {QStringLiteral("kalan"), row.kalan()},
                    {QStringLiteral("accuracyPrefix"),
                     accuracy ? yuzde::metin(row.dogrulukYuzde) + QStringLiteral(" · ") : QString()},
                    {QStringLiteral("statusColor"), accuracy ? s.error : theme.scheme.onSurface},
                });
            }
            groups.append(QVariantMap{{QStringLiteral("heading"), heading ? QVariant(*heading) : QVariant()},
                                      {QStringLiteral("rows"), cellRows}});
        }
        // These keys are added only when there are cells, so the QML has to check showCells before
        // relying on them. The same condition is what allows first() below, which needs a
        // non-empty list.
        const CellTotals t = cellTotals(*d.cells);
        vm[QStringLiteral("cellsDone")] = t.done;
        vm[QStringLiteral("cellsNeeded")] = t.needed;
        vm[QStringLiteral("cellsLeft")] = t.left;
        vm[QStringLiteral("cellGoal")] = d.cells->first().hedef;
    }
    vm[QStringLiteral("cellGroups")] = groups;
    vm[QStringLiteral("showCells")] = !groups.isEmpty();
    vm[QStringLiteral("currentReason")] = kelimeSecimNedeniAdi(d.currentReason);
    return vm;
}

} // namespace quiz_stats

QString QuizStatsSheet::component()
{
    return QStringLiteral("QuizStatsSheet.qml");
}

void QuizStatsSheet::show(PopupHost &host, const QuizStatsData &data)
{
    host.open(component(), {{QStringLiteral("statsData"), QVariant::fromValue(data)}});
}

QuizStatsView::QuizStatsView(QObject *parent)
    : QObject(parent)
{
}

QVariantMap QuizStatsView::build(const QVariant &data, const AppTheme &theme)
{
    // A variant that cannot be converted to QuizStatsData gives a default one, so the result is a
    // view of zeros and empty texts rather than an error.
    return quiz_stats::viewModel(data.value<QuizStatsData>(), theme);
}

QVariant QuizStatsView::fromMap(const QVariantMap &map)
{
    return QVariant::fromValue(QuizStatsData::fromMap(map));
}
