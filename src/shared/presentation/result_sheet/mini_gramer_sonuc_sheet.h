#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <optional>

class PopupHost;

/** What the answer-result sheet of a grammar drill shows; fixed when it opens. */
struct MgSonucGirdisi
{
    bool dogru = false;
    /** Make-up points this answer earned (0 or 1). */
    int bonus = 0;
    /** The prompt before the arrow (drill 1: the person label). */
    QString soruMetni;
    QString dogruForm;
    /** The form given; empty when none. */
    QString verilenForm;
    /** The answered cell's accuracy after the answer; absent when never asked. */
    std::optional<int> hucreYuzde;
    /** The answered cell's questions after the answer. */
    int hucreSoru = 0;
    /** The session's accuracy after the answer, make-up points included, 0..100. */
    int oturumYuzde = 0;
    /** The continue button's label when no countdown runs. */
    QString butonMetni;
    /**
     * A drill that asks a form inside a phrase (drill 2): the cell's label and the phrase with the
     * right form; with a phrase the sheet reads "Deine Antwort: …", shows the label over it and
     * calls its cell column "Hücre".
     */
    QString etiket;
    QString cumle;
    /**
     * A drill whose answers are typed (drill 3): the similarity of a wrong, non-empty answer to the
     * right form in percent, shown under the answer given; absent: no similarity line.
     */
    std::optional<int> benzerlik;
    /** A hint chip under a wrong answer (drill 3: an irregular plural); empty: none. */
    QString ipucu;
    /** The caption of the cell's column; empty: the drill's default ("Çekim", or "Hücre" with a phrase). */
    QString hucreBasligi;
};

/**
 * The answer-result sheet of the grammar drills (drills 1, 4 to 9 and 11 to 13): right or wrong, the
 * right form, a make-up badge, the cell's and the session's accuracy, and a continue button that
 * counts down when the drills' auto-advance is on (a drill may ask for no countdown). The drill waits
 * until it closes, however it closes.
 */
class MiniGramerSonucSheet
{
public:
    MiniGramerSonucSheet() = delete;

    static QString component();
    /** The session accuracy the sheet shows: 100 before an answer, else min(floor((right + bonus) × 100 / asked), 100). */
    static int oturumYuzde(int dogru, int bonus, int sorulan);
    /** The sheet's properties for \a girdi, with the drills' auto-advance and wait (1 to 10 s). */
    static QVariantMap properties(const MgSonucGirdisi &girdi, bool otomatik, int beklemeSaniye);
    /** Shows the sheet on \a host and completes when it closes. */
    static QCoro::Task<void> show(PopupHost &host, MgSonucGirdisi girdi, bool otomatik, int beklemeSaniye);
};
