// Every text and icon the screens show reads against what is drawn behind it, in the light and
// in the dark theme: each visible text item of a page is measured on the rendered window (its
// colour, faded by the opacity of its items, against the colour that fills most of its box) and
// needs 4.5:1, large text (24 px, or 18.66 px bold) and icons 3:1; a progress bar's track (the
// part still to go) 3:1 against what it stands on. Inactive items (disabled, or dimmed below 70 %
// as "coming soon") are exempt, as the guidelines exempt them.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/messenger.h"
#include "core/services/popup_host.h"
#include "core/theme/color_contrast.h"
#include "core/theme/theme_provider.h"
#include "features/dersler/data/enums/ders_tipi.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/dersler/domain/providers/dersler_provider.h"
#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"
#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"

#include <algorithm>
#include <QDir>
#include <cstdlib>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

using namespace testing_support;
using ui_test::AppRun;

namespace {

struct Finding
{
    QString where;
    double ratio;
    double needed;
};

double effectiveOpacity(const QQuickItem *item)
{
    double o = 1;
    for (const QQuickItem *i = item; i; i = i->parentItem())
        o *= i->opacity();
    return o;
}

/**
 * Where a text item's writing is within its box: a text laid out in a box taller or wider than its
 * lines (a label stretched by its layout) draws only in the part its alignment and padding give it.
 */
QRectF writingRect(const QQuickItem *item)
{
    const QRectF box(0, 0, item->width(), item->height());
    if (!item->inherits("QQuickText"))
        return box;
    const double left = item->property("leftPadding").toDouble(), right = item->property("rightPadding").toDouble();
    const double top = item->property("topPadding").toDouble(), bottom = item->property("bottomPadding").toDouble();
    const double innerW = box.width() - left - right, innerH = box.height() - top - bottom;
    const double w = std::min(item->property("contentWidth").toDouble(), innerW);
    const double h = std::min(item->property("contentHeight").toDouble(), innerH);
    if (w <= 0 || h <= 0)
        return box;
    const int hAlign = item->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = item->property("verticalAlignment").toInt();
    const double x = left + (hAlign & Qt::AlignRight ? innerW - w : hAlign & Qt::AlignHCenter ? (innerW - w) / 2 : 0);
    const double y = top + (vAlign & Qt::AlignBottom ? innerH - h : vAlign & Qt::AlignVCenter ? (innerH - h) / 2 : 0);
    return QRectF(x, y, w, h);
}

/** The part of \a item's writing the window shows: cut by every clipping ancestor and the window. */
QRectF shownRect(const QQuickItem *item, const QSizeF &window)
{
    QRectF r = item->mapRectToScene(writingRect(item));
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->clip())
            r &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    }
    return r & QRectF(QPointF(0, 0), window);
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 48;
}

/**
 * The colour that fills most of \a rect in \a frame apart from the writing itself (pixels near
 * \a ink, when given): the background the text stands on.
 */
QColor mostFrequent(const QImage &frame, const QRect &rect, const QColor *ink)
{
    QHash<QRgb, int> counts;
    const QRect r = rect & frame.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = frame.pixel(x, y) | 0xFF000000u;
            if (!ink || !near(c, ink->rgb()))
                ++counts[c];
        }
    }
    if (counts.isEmpty())
        return QColor();
    QRgb best = 0xFFFFFFFF;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

/** The colour that fills most of \a area in \a frame, leaving out \a left: what a mark stands on. */
QColor mostFrequentIn(const QImage &frame, const QRect &area, const QRect &left = QRect())
{
    QHash<QRgb, int> counts;
    const QRect outer = area & frame.rect();
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!left.contains(x, y))
                ++counts[frame.pixel(x, y) | 0xFF000000u];
        }
    }
    QRgb best = 0;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return bestCount > 0 ? QColor::fromRgb(best) : QColor();
}

/**
 * A progress track (an item marked `progressTrack`): the part still to go, in the track's own colour,
 * against what the bar stands on needs 3:1, as a control's marks do.
 */
void auditTrack(QQuickItem *item, const QImage &frame, const QSizeF &window, const QString &page,
                std::vector<Finding> &out)
{
    QColor track = item->property("trackColor").value<QColor>();
    if (!track.isValid())
        track = item->property("color").value<QColor>();
    const double opacity = effectiveOpacity(item);
    const QRectF shown = shownRect(item, window);
    if (!track.isValid() || opacity < 0.7 || shown.width() < 8 || shown.height() < 2)
        return;
    track.setAlphaF(float(track.alphaF() * opacity));
    // What it stands on: the surface around it; a bar along another's edge (an exam's bar under
    // the app bar) stands on the page below it, and reads against the side it stands out from more.
    const QRect box = shown.toAlignedRect();
    QColor around = mostFrequentIn(frame, box.adjusted(-6, -6, 6, 6), box);
    if (!around.isValid())
        return;
    double ratio = color_contrast::ratio(color_contrast::over(track, around), around);
    for (const QRect &side : {QRect(box.left(), box.top() - 6, box.width(), 6), QRect(box.left(), box.bottom() + 1, box.width(), 6)}) {
        const QColor c = mostFrequentIn(frame, side);
        if (c.isValid() && color_contrast::ratio(color_contrast::over(track, c), c) > ratio) {
            around = c;
            ratio = color_contrast::ratio(color_contrast::over(track, c), c);
        }
    }
    if (ratio + 1e-6 < color_contrast::kControl) {
        QString name;
        for (const QQuickItem *i = item; i && name.isEmpty(); i = i->parentItem())
            name = i->objectName();
        out.push_back({page + QStringLiteral(": progress track in ") + name + QLatin1Char(' ')
                           + track.name(QColor::HexArgb) + QStringLiteral(" on ") + around.name()
                           + QStringLiteral(" at ") + QString::number(qRound(shown.x())) + QLatin1Char(',')
                           + QString::number(qRound(shown.y())),
                       ratio, color_contrast::kControl});
    }
}

void audit(QQuickItem *item, const QImage &frame, const QSizeF &window, const QString &page,
           std::vector<Finding> &out)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->property("progressTrack").toBool())
        auditTrack(item, frame, window, page, out);
    const bool isText = item->inherits("QQuickText") || item->inherits("QQuickTextEdit")
        || item->inherits("QQuickTextInput");
    if (isText) {
        const QString text = item->property("text").toString().trimmed();
        const double opacity = effectiveOpacity(item);
        const QRectF shown = shownRect(item, window);
        QColor colour = item->property("color").value<QColor>();
        // A faint mark (below 30 % opacity) is decoration, which needs no contrast.
        if (!text.isEmpty() && opacity >= 0.7 && colour.alphaF() >= 0.3 && shown.width() >= 4 && shown.height() >= 4) {
            colour.setAlphaF(float(colour.alphaF() * opacity));
            const QFont font = item->property("font").value<QFont>();
            const bool icon = font.family() == QLatin1String("Material Icons");
            const double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
            const bool large = px >= 24 || (px >= 18.66 && font.weight() >= QFont::Bold);
            const double needed = icon || large ? color_contrast::kControl : color_contrast::kText;
            // The writing as drawn: over what it stands on, first guessed from the box's most common colour.
            QColor guess = mostFrequent(frame, shown.toAlignedRect(), nullptr);
            // A solid icon on a gradient: its one colour outnumbers each shade of the gradient in its
            // tight box. Where the box's most common colour is the icon's own, drawn over the most
            // common other colour around it (a margin of 4 px), that other colour is what it stands on.
            if (icon) {
                const QColor outside = mostFrequent(frame, shown.toAlignedRect().adjusted(-4, -4, 4, 4), &guess);
                if (outside.isValid() && near(guess.rgb(), color_contrast::over(colour, outside).rgb()))
                    guess = outside;
            }
            const QColor drawn = color_contrast::over(colour, guess);
            QColor background = mostFrequent(frame, shown.toAlignedRect(), &drawn);
            if (!background.isValid())
                background = guess; // nothing but the writing's own colour: it reads at 1:1
            const double ratio = color_contrast::ratio(color_contrast::over(colour, background), background);
            if (ratio + 1e-6 < needed) {
                QStringList path;
                for (const QQuickItem *i = item; i && path.size() < 4; i = i->parentItem()) {
                    if (!i->objectName().isEmpty() || i == item)
                        path.prepend(i->objectName().isEmpty() ? QString::fromLatin1(i->metaObject()->className())
                                                               : i->objectName());
                }
                const QString name = path.join(QLatin1Char('/'));
                out.push_back({page + QStringLiteral(": ") + name + QStringLiteral(" \"") + text.left(32)
                                   + QStringLiteral("\" ") + colour.name(QColor::HexArgb) + QStringLiteral(" on ")
                                   + background.name() + QStringLiteral(" at ") + QString::number(qRound(shown.x()))
                                   + QLatin1Char(',') + QString::number(qRound(shown.y())),
                               ratio, needed});
            }
        }
    }
    for (QQuickItem *child : item->childItems())
        audit(child, frame, window, page, out);
}


/** The popups shown over the page now (a sheet, a dialog): the items of the overlay. */
QList<QQuickItem *> shownPopups(QQuickWindow *window)
{
    QList<QQuickItem *> popups;
    for (QQuickItem *child : window->contentItem()->childItems()) {
        if (!child->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *item : child->childItems()) {
            if (item->isVisible() && item->inherits("QQuickPopupItem"))
                popups << item;
        }
    }
    return popups;
}

/** A control of the page named \a objectName that a click would act on now. */
QQuickItem *live(AppRun &run, const QString &objectName)
{
    QQuickItem *item = run.item(objectName);
    return item && item->isVisible() && item->isEnabled() && item->width() > 0 && item->height() > 0 ? item : nullptr;
}

/** One walk: a window size, an interface language, and the routes it opens. */
struct WalkLook
{
    QSize size;
    const char *language;
    /** Only the routes whose place in the route table is this modulo `groups`. */
    int group;
    int groups;
};

/**
 * Measures what the window shows now and saves it as a screenshot: the sheets and dialogs over
 * the page (which are then closed), else the page.
 */
class Measurer
{
public:
    Measurer(AppRun &run, std::vector<Finding> &findings)
        : m_run(run)
        , m_findings(findings)
    {
    }

    /** States from here on are named after \a where (a route, or a journey) in \a look. */
    void begin(const QString &where, const QString &look)
    {
        m_where = where;
        m_look = look;
        m_step = 0;
    }

    /**
     * Measures after \a settleMs. What a learner reads once the screen has settled: a frame caught
     * in an entrance animation (a sheet's reveal, a row laid out anew) is measured again
     * \a recheckMs later, and only what still falls short then counts. A state that lasts a moment
     * only (a game's feedback) is measured once: \a recheckMs 0.
     */
    void measure(int settleMs, int recheckMs = 1200)
    {
        QTest::qWait(settleMs);
        const QString state = m_where + QLatin1Char(' ') + m_look + QStringLiteral(" step ") + QString::number(m_step);
        const QString file = QStringLiteral(SCREENSHOT_DIR "/contrast")
            + QString(m_where).replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('_'))
            + QLatin1Char('_') + m_look + QLatin1Char('_') + QString::number(m_step);
        ++m_step;
        const auto settled = [&](const auto &measureFrame) {
            std::vector<Finding> first;
            QImage frame = m_run.window()->grabWindow();
            measureFrame(frame, first);
            if (first.empty())
                return frame;
            if (recheckMs <= 0) {
                m_findings.insert(m_findings.end(), first.begin(), first.end());
                return frame;
            }
            QTest::qWait(recheckMs);
            frame = m_run.window()->grabWindow();
            measureFrame(frame, m_findings);
            return frame;
        };
        for (int popups = 0; m_run.state().popups()->openCount() > 0 || !shownPopups(m_run.window()).isEmpty();
             ++popups) {
            const QImage frame = settled([&](const QImage &f, std::vector<Finding> &out) {
                for (QQuickItem *popup : shownPopups(m_run.window()))
                    audit(popup, f, m_run.window()->size(), state + QStringLiteral(" (over the page)"), out);
            });
            frame.save(file + QStringLiteral("_popup") + QString::number(popups) + QStringLiteral(".png"));
            if (m_run.state().popups()->openCount() > 0)
                m_run.state().popups()->openRequests().constLast()->close();
            else if (m_run.state().messenger()->isVisible())
                // The snack bar, measured over the page; Escape would go to the page.
                m_run.state().messenger()->hide();
            else
                QTest::keyClick(m_run.window(), Qt::Key_Escape);
            QTest::qWait(400);
            if (popups > 4)
                break;
        }
        const QImage frame = settled([&](const QImage &f, std::vector<Finding> &out) {
            audit(m_run.currentPage(), f, m_run.window()->size(), state, out);
        });
        frame.save(file + QStringLiteral(".png"));
    }

private:
    AppRun &m_run;
    std::vector<Finding> &m_findings;
    QString m_where;
    QString m_look;
    int m_step = 0;
};

/** Opens \a route on its own and waits for the page named \a page. */
void openRoute(AppRun &run, const QString &route, const QString &page)
{
    // A message the last screen raised (no sound output, in a run without a sound card) would
    // lie over the bottom buttons of a narrow window, and the first tap would only dismiss it.
    run.state().messenger()->hide();
    run.state().navigator()->pushNamedAndRemoveUntil(route);
    ASSERT_TRUE(run.waitForPage(page, 10000)) << route.toStdString();
}

/** Clicks the control named \a objectName once it shows. */
void tap(AppRun &run, const QString &objectName)
{
    QQuickItem *item = run.waitForItem(objectName, 10000);
    ASSERT_NE(item, nullptr) << objectName.toStdString();
    run.click(item);
}

/** The visible items under \a root whose name is \a objectName, in tree order. */
void shownNamed(QQuickItem *root, const QString &objectName, QList<QQuickItem *> &out)
{
    if (!root || !root->isVisible())
        return;
    if (root->objectName() == objectName)
        out << root;
    for (QQuickItem *child : root->childItems())
        shownNamed(child, objectName, out);
}

QQuickItem *firstShown(AppRun &run, const QString &objectName, int timeoutMs = 10000)
{
    QList<QQuickItem *> found;
    waitUntil([&] {
        found.clear();
        shownNamed(run.currentPage(), objectName, found);
        return !found.isEmpty();
    }, timeoutMs);
    return found.isEmpty() ? nullptr : found.constFirst();
}

/** The game's state holder on the page shown now, once its first question or stage is in play. */
template<typename Game>
Game *runningGame(AppRun &run, const QString &page)
{
    if (!run.waitForPage(page, 10000))
        return nullptr;
    auto *game = qobject_cast<Game *>(run.currentPage()->property("provider").value<QObject *>());
    if (!game || !waitUntil([&] { return game->playing(); }, 20000))
        return nullptr;
    return game;
}

/** The word-matching card of a column (prefix "keAlmanca_" or "keCeviri_") that shows \a text. */
QQuickItem *matchCard(AppRun &run, const QString &prefix, const QString &text)
{
    for (int i = 0; i < 12; ++i) {
        QQuickItem *item = run.item(prefix + QString::number(i));
        if (item && item->isVisible() && item->property("label").toString() == text)
            return item;
    }
    return nullptr;
}

/**
 * A word-matching game as it runs: the board, a selected card, matched pairs with the combo
 * badge, a wrong pair, the pause panel, a lost game's result with its missed words, and a won
 * game's result with none.
 */
void wordMatchingGame(AppRun &run, Measurer &m)
{
    openRoute(run, QStringLiteral("/kelime_eslestirme_oyunu"), QStringLiteral("kelimeEslestirmeAyarScreen"));
    tap(run, QStringLiteral("preset_easy"));
    tap(run, QStringLiteral("wizardNext"));
    tap(run, QStringLiteral("keSeviye_A1"));
    tap(run, QStringLiteral("keTur_NOUN"));
    tap(run, QStringLiteral("wizardNext"));
    ASSERT_NE(run.waitForItem(QStringLiteral("keBilgi")), nullptr);
    tap(run, QStringLiteral("wizardNext"));
    auto *game = runningGame<KelimeEslestirmeProvider>(run, QStringLiteral("kelimeEslestirmeGameScreen"));
    ASSERT_NE(game, nullptr);
    ASSERT_NE(run.waitForItem(QStringLiteral("keAlmanca_0")), nullptr);
    m.measure(600);

    const auto pick = [&](const QString &prefix, const QString &text) {
        QQuickItem *card = matchCard(run, prefix, text);
        ASSERT_NE(card, nullptr) << text.toStdString();
        run.click(card);
    };
    const auto unlocked = [&] { return waitUntil([&] { return !game->inputLocked(); }, 5000); };
    QList<KelimeCifti> stage = game->turCiftleri();
    ASSERT_GE(stage.size(), 3);
    pick(QStringLiteral("keAlmanca_"), stage[0].almanca);
    m.measure(450, 0); // a selected card
    pick(QStringLiteral("keCeviri_"), stage[0].ceviri);
    ASSERT_TRUE(unlocked());
    pick(QStringLiteral("keAlmanca_"), stage[1].almanca);
    pick(QStringLiteral("keCeviri_"), stage[1].ceviri);
    m.measure(500, 0); // matched cards and the combo badge
    ASSERT_TRUE(unlocked());
    pick(QStringLiteral("keAlmanca_"), stage[2].almanca);
    pick(QStringLiteral("keCeviri_"), stage[2].ceviri);
    ASSERT_TRUE(waitUntil([&] { return game->currentStage() > 0 && !game->inputLocked(); }, 8000));
    stage = game->turCiftleri();
    pick(QStringLiteral("keAlmanca_"), stage[0].almanca);
    pick(QStringLiteral("keCeviri_"), stage[1].ceviri);
    m.measure(450, 0); // a wrong pair
    ASSERT_TRUE(unlocked());
    tap(run, QStringLiteral("keDurdur"));
    ASSERT_NE(run.waitForItem(QStringLiteral("kePausePaneli")), nullptr);
    m.measure(400);
    tap(run, QStringLiteral("keDevam"));

    // Lost: ended in play, with the wrong pair's word missed.
    game->_oyunuBitir();
    ASSERT_NE(run.waitForItem(QStringLiteral("keSonucBaslik")), nullptr);
    tap(run, QStringLiteral("keKacirilanBaslik"));
    m.measure(600);

    // Won: every pair of every stage matched at once.
    tap(run, QStringLiteral("keYeniden"));
    ASSERT_TRUE(waitUntil([&] { return game->playing(); }, 20000));
    for (int guard = 0; game->playing() && guard < 40; ++guard) {
        ASSERT_TRUE(waitUntil([&] { return !game->inputLocked() && !game->turCiftleri().isEmpty(); }, 8000));
        for (const KelimeCifti &pair : game->turCiftleri()) {
            if (pair.eslesti)
                continue;
            ASSERT_TRUE(unlocked());
            game->almancaSec(pair.almanca);
            game->ceviriSec(pair.ceviri);
        }
        waitUntil([&] { return !game->playing() || !game->inputLocked(); }, 8000);
    }
    ASSERT_NE(run.waitForItem(QStringLiteral("keKacirilanYok"), 10000), nullptr);
    m.measure(600);
}

/** Types \a text into the word-writing game's answer field and sends it. */
void typeAnswer(AppRun &run, const QString &text)
{
    QQuickItem *field = run.waitForItem(QStringLiteral("kyCevapAlani"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    field->setProperty("text", text);
    QTest::keyClick(run.window(), Qt::Key_Return);
}

/**
 * A word-writing game as it runs: the question, the likeness of a half-typed answer, the feedback
 * to a right, a nearly right and a wrong answer, the pause panel, and the result with its missed
 * words.
 */
void wordWritingGame(AppRun &run, Measurer &m)
{
    openRoute(run, QStringLiteral("/kelime_yazma_oyunu"), QStringLiteral("kelimeYazmaAyarScreen"));
    tap(run, QStringLiteral("wizardNext"));
    tap(run, QStringLiteral("kySeviye_A1"));
    tap(run, QStringLiteral("kyTur_NOUN"));
    tap(run, QStringLiteral("wizardNext"));
    ASSERT_NE(run.waitForItem(QStringLiteral("kyBilgi")), nullptr);
    tap(run, QStringLiteral("wizardNext"));
    auto *game = runningGame<KelimeYazmaProvider>(run, QStringLiteral("kelimeYazmaGameScreen"));
    ASSERT_NE(game, nullptr);
    ASSERT_NE(run.waitForItem(QStringLiteral("kyCevapAlani")), nullptr);
    m.measure(600);
    const auto nextQuestion = [&](int index) {
        return waitUntil([&] { return game->currentIndex() == index && game->lastResult() == KySonuc::none; }, 8000);
    };

    const QString answer = game->currentQuestion()->dogruCevap();
    tap(run, QStringLiteral("kyBenzerlikDugmesi"));
    run.waitForItem(QStringLiteral("kyCevapAlani"))->setProperty("text", answer.chopped(1));
    ASSERT_NE(run.waitForItem(QStringLiteral("kyBenzerlik")), nullptr);
    m.measure(400);
    typeAnswer(run, answer);
    ASSERT_NE(run.waitForItem(QStringLiteral("kyGeriBildirim")), nullptr);
    m.measure(400, 0); // right
    ASSERT_TRUE(nextQuestion(1));
    typeAnswer(run, game->currentQuestion()->dogruCevap());
    ASSERT_TRUE(nextQuestion(2));
    typeAnswer(run, game->currentQuestion()->dogruCevap());
    ASSERT_NE(run.waitForItem(QStringLiteral("kyComboRozeti")), nullptr);
    m.measure(400, 0); // right again, with the combo badge
    ASSERT_TRUE(nextQuestion(3));
    typeAnswer(run, game->currentQuestion()->dogruCevap().chopped(1));
    ASSERT_EQ(game->lastResult(), KySonuc::partial);
    m.measure(400, 0); // nearly right
    ASSERT_TRUE(nextQuestion(4));
    typeAnswer(run, QStringLiteral("qqqqqqqq"));
    ASSERT_EQ(game->lastResult(), KySonuc::wrong);
    m.measure(400, 0); // wrong
    ASSERT_TRUE(nextQuestion(5));
    tap(run, QStringLiteral("kyDurdur"));
    ASSERT_NE(run.waitForItem(QStringLiteral("kyPausePaneli")), nullptr);
    m.measure(400);
    tap(run, QStringLiteral("kyDevam"));
    game->_oyunuBitir();
    ASSERT_NE(run.waitForItem(QStringLiteral("kySonucBaslik")), nullptr);
    tap(run, QStringLiteral("kyKacirilanBaslik"));
    m.measure(600);
}

/**
 * A lesson of the family \a family: its content page, marked as a favourite and done, and the
 * topic list that then shows both marks.
 */
template<DersTipi family>
void lessonPage(AppRun &run, Measurer &m)
{
    DerslerProvider *lessons = run.state().get<DerslerProvider>();
    const QString route = dersTipiRotasi(family);
    openRoute(run, route, QStringLiteral("kategorilerScreen"));
    const QString card = family == DersTipi::entegrasyon ? QStringLiteral("entegrasyonKategoriKart")
                                                          : QStringLiteral("kategoriKart");
    ASSERT_NE(firstShown(run, card), nullptr) << route.toStdString();
    QTest::qWait(600); // the grid's entrance; a second load may make its cards anew
    QQuickItem *category = firstShown(run, card);
    ASSERT_NE(category, nullptr) << route.toStdString();
    run.click(category);
    ASSERT_TRUE(run.waitForPage(QStringLiteral("konularScreen"), 10000)) << route.toStdString();
    ASSERT_NE(firstShown(run, QStringLiteral("konuKart")), nullptr) << route.toStdString();
    QTest::qWait(600);
    // The first topic that has a text.
    QList<QQuickItem *> topics;
    shownNamed(run.currentPage(), QStringLiteral("konuKart"), topics);
    int index = 0;
    while (index < lessons->konular().size() && !lessons->ddKonuIcerigiVarMi(lessons->konular().at(index).id))
        ++index;
    ASSERT_LT(index, topics.size()) << route.toStdString() << ": no topic with a text";
    run.click(topics.at(index));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("icerikScreen"), 10000)) << route.toStdString();
    QQuickItem *text = run.waitForItem(QStringLiteral("dersMetni"), 10000);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(waitUntil([&] { return text->property("length").toInt() > 100; }, 10000)) << route.toStdString();
    m.measure(500);
    // Marked, the bar's marks take their colours; the topic list shows them too.
    const int topic = lessons->konular().at(index).id;
    if (!lessons->ddKonuFavoriMi(topic))
        tap(run, QStringLiteral("dersFavori"));
    if (!lessons->ddKonuTamamlandi(topic))
        tap(run, QStringLiteral("dersTamamla"));
    ASSERT_TRUE(waitUntil([&] { return lessons->ddKonuFavoriMi(topic) && lessons->ddKonuTamamlandi(topic); }));
    m.measure(400);
    run.state().navigator()->pop();
    ASSERT_TRUE(run.waitForPage(QStringLiteral("konularScreen"), 10000));
    ASSERT_NE(firstShown(run, QStringLiteral("konuFavoriIsareti")), nullptr) << route.toStdString();
    m.measure(500);
}

/** The listening and reading libraries' lists of a category, with a level chip chosen. */
void libraryLists(AppRun &run, Measurer &m)
{
    for (const QString &route : {QStringLiteral("/hoeren_calisma"), QStringLiteral("/lesen_calisma")}) {
        openRoute(run, route, QStringLiteral("calismaKutuphaneScreen"));
        tap(run, QStringLiteral("kategoriKarti_0"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("calismaListeScreen"), 10000)) << route.toStdString();
        ASSERT_NE(run.waitForItem(QStringLiteral("listeOgesi_0"), 10000), nullptr) << route.toStdString();
        m.measure(500);
        if (QQuickItem *chip = live(run, QStringLiteral("seviyeCipi_1"))) {
            run.click(chip);
            m.measure(600);
        }
    }
}

/** The Integration category's page: the guides not built yet, dimmed, with their "coming soon" badge. */
void guidesComingSoon(AppRun &run, Measurer &m)
{
    openRoute(run, QStringLiteral("/homepage"), QStringLiteral("homepage"));
    tap(run, QStringLiteral("kategoriKarti_entegrasyon"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi"), 10000));
    ASSERT_NE(run.waitForItem(QStringLiteral("modulKarti_/avusturya_rehberi"), 10000), nullptr);
    ASSERT_NE(run.waitForItem(QStringLiteral("modulYakinda"), 10000), nullptr);
    m.measure(900);
}

/** The vocabulary wizard's sentence level with the recommended preset chosen: its badge on the chosen card. */
void recommendedSentenceLevelChosen(AppRun &run, Measurer &m)
{
    openRoute(run, QStringLiteral("/cumlede_kelime_calisma"), QStringLiteral("kelimeOgrenmeV2Screen"));
    tap(run, QStringLiteral("modCard_serbest"));
    tap(run, QStringLiteral("modContinueButton"));
    // The wizard opens at its first step with what was chosen last time (in the second theme, A1 nouns).
    for (int step = 0; step < 4 && !live(run, QStringLiteral("sentenceType")); ++step) {
        for (const char *choice : {"level_A1", "type_NOUN"}) {
            if (QQuickItem *card = live(run, QLatin1String(choice)); card && !card->property("selected").toBool())
                run.click(card);
        }
        if (QQuickItem *next = live(run, QStringLiteral("wizardNext")))
            run.click(next);
        QTest::qWait(300);
    }
    ASSERT_NE(run.waitForItem(QStringLiteral("sentenceType"), 10000), nullptr);
    QQuickItem *recommended = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (const char *preset : {"baslangic", "temel", "orta", "ileri"}) {
            QQuickItem *card = run.item(QStringLiteral("preset_") + QLatin1String(preset));
            if (card && card->property("recommended").toBool())
                recommended = card;
        }
        return recommended != nullptr;
    }, 10000));
    if (!recommended->property("selected").toBool())
        run.click(recommended);
    ASSERT_TRUE(waitUntil([&] { return recommended->property("selected").toBool(); }));
    m.measure(700);
}

/** Word from meaning's question in each of its three looks, with the word's badges on the meaning. */
void wordFromMeaningLooks(AppRun &run, Measurer &m)
{
    openRoute(run, QStringLiteral("/anlamdan_kelimeye_calisma"), QStringLiteral("anlamdanKelimeScreen"));
    auto *p = run.state().get<AnlamdanKelimeProvider>();
    p->updateCevaplamaCoktanSecme(true);
    await(p->loadKelimeSayilari());
    p->turDegistir(QStringLiteral("NOUN"));
    p->seviyeDegistir(QStringLiteral("A1"));
    await(p->oturumuBaslat());
    ASSERT_TRUE(waitUntil([&] { return p->mevcutSoru().has_value() && !p->yukleniyor(); }, 10000));
    for (const char *look : {"klasik", "quizGame", "immersion"}) {
        p->updateGorunumTuruAdi(QLatin1String(look));
        ASSERT_NE(run.waitForItem(QStringLiteral("rozetTur")), nullptr) << look;
        m.measure(600);
    }
    p->updateGorunumTuruAdi(QStringLiteral("klasik"));
    await(p->yazmalarinBitmesi());
}

/** A way, past what a route shows by itself, into the states a learner reaches by playing or reading on. */
struct Journey
{
    const char *name;
    void (*go)(AppRun &, Measurer &);
};

const Journey kJourneys[] = {
    {"word matching game", wordMatchingGame},
    {"word writing game", wordWritingGame},
    {"grammar lesson", lessonPage<DersTipi::gramer>},
    {"dialogue lesson", lessonPage<DersTipi::diyalog>},
    {"vocabulary lesson", lessonPage<DersTipi::kelime>},
    {"exam lesson", lessonPage<DersTipi::sinav>},
    {"guide lesson", lessonPage<DersTipi::entegrasyon>},
    {"library lists", libraryLists},
    {"guides coming soon", guidesComingSoon},
    {"recommended sentence level chosen", recommendedSentenceLevelChosen},
    {"word from meaning looks", wordFromMeaningLooks},
};

/**
 * The walk in one window size and interface language, light and dark: every route of the table
 * as it opens, and from there the states a learner goes through: the free mode, each wizard step
 * the wizard's Next reaches, the question, the question answered with its first option (key 1),
 * and every sheet or dialog over them; then the journeys into running games and lessons. Each
 * state is measured, and saved as a screenshot.
 */
void walkScreens(const WalkLook &walk)
{
    const QString language = QString::fromLatin1(walk.language);
    QTemporaryDir profile;
    AppRun run(profile.path());
    await(run.client().auth()->signUp(backend_test::uniqueEmail(QStringLiteral("contrast")), ui_test::kPassword));
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));

    QStringList routes;
    const QStringList names = run.state().routes().names();
    for (int i = 0; i < names.size(); ++i) {
        // The start route only decides where to go; sign-in and sign-up are for the signed out.
        if (i % walk.groups == walk.group && names[i] != QLatin1String("/") && names[i] != QLatin1String("/login")
            && names[i] != QLatin1String("/signup"))
            routes << names[i];
    }
    std::vector<Finding> findings;
    Measurer m(run, findings);
    for (const bool dark : {false, true}) {
        run.window()->resize(walk.size);
        await(run.state().localeProvider()->setLocale(AppLocale{language, {}}));
        await(run.state().themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark
                                                             : ThemeProvider::ThemeMode::Light));
        const QString look = language + (dark ? QStringLiteral("_dark_") : QStringLiteral("_light_"))
            + QString::number(walk.size.width());
        for (const QString &route : routes) {
            run.state().navigator()->pushNamedAndRemoveUntil(route);
            ASSERT_TRUE(waitUntil([&] {
                QQuickItem *page = run.currentPage();
                return page && page->property("routeEntry").value<RouteEntry *>()
                    && page->property("routeEntry").value<RouteEntry *>()->name() == route;
            })) << route.toStdString();
            m.begin(route, look);
            // Entrance animations and the first loads settle.
            m.measure(1500);
            // The free mode of a mode choice, then each wizard step its Next reaches.
            if (QQuickItem *free = live(run, QStringLiteral("modCard_serbest"))) {
                run.click(free);
                if (QQuickItem *next = live(run, QStringLiteral("modContinueButton")))
                    run.click(next);
                m.measure(900);
            }
            for (int steps = 0; steps < 6; ++steps) {
                QQuickItem *next = live(run, QStringLiteral("wizardNext"));
                if (!next)
                    break;
                run.click(next);
                m.measure(900);
            }
            // The question answered with its first option.
            if (run.currentPage()->property("routeEntry").value<RouteEntry *>()->name() == route) {
                QTest::keyClick(run.window(), Qt::Key_1);
                m.measure(900);
            }
        }
        for (int j = 0; j < int(std::size(kJourneys)); ++j) {
            if (j % walk.groups != walk.group)
                continue;
            m.begin(QString::fromLatin1(kJourneys[j].name), look);
            SCOPED_TRACE(std::string(kJourneys[j].name) + " " + look.toStdString());
            kJourneys[j].go(run, m);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    QStringList lines;
    for (const Finding &f : findings)
        lines << f.where + QStringLiteral(" reads at ") + QString::number(f.ratio, 'f', 2) + QStringLiteral(":1, needs ")
                + QString::number(f.needed, 'f', 1);
    EXPECT_TRUE(findings.empty()) << findings.size() << " text(s) or track(s) below the contrast they need:\n"
                                  << lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// One walk per window size, language and group of routes, so that the walks (mostly waiting for
// pages to settle) can run side by side.
class ContrastWalk : public ::testing::TestWithParam<WalkLook>
{
};

TEST_P(ContrastWalk, TextAndIconsOfTheScreensReadInBothThemes)
{
    REQUIRE_TEST_DATABASE();
    walkScreens(GetParam());
}

namespace {

std::vector<WalkLook> walks()
{
    constexpr int groups = 4;
    std::vector<WalkLook> all;
    // QUILLAVAR_WALK_LANGUAGES=en,de,… walks those interface languages instead, in a 1280 × 800
    // window: the screenshots of every route and state in the other languages, checked by eye.
    static const std::vector<std::string> asked = [] {
        std::vector<std::string> languages;
        for (const QString &language : qEnvironmentVariable("QUILLAVAR_WALK_LANGUAGES").split(QLatin1Char(','), Qt::SkipEmptyParts))
            languages.push_back(language.trimmed().toStdString());
        return languages;
    }();
    if (!asked.empty()) {
        for (const std::string &language : asked) {
            for (int group = 0; group < groups; ++group)
                all.push_back({QSize(1280, 800), language.c_str(), group, groups});
        }
        return all;
    }
    for (const auto &[size, language] : {std::pair{QSize(400, 700), "tr"}, std::pair{QSize(400, 700), "ar"},
                                         std::pair{QSize(1920, 1080), "tr"}, std::pair{QSize(1920, 1080), "ar"}}) {
        for (int group = 0; group < groups; ++group)
            all.push_back({size, language, group, groups});
    }
    return all;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, ContrastWalk, ::testing::ValuesIn(walks()),
                         [](const ::testing::TestParamInfo<WalkLook> &look) {
                             return std::to_string(look.param.size.width()) + "_" + look.param.language + "_routes"
                                 + std::to_string(look.param.group + 1);
                         });
