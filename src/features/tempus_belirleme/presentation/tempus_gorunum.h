#pragma once

#include "shared/presentation/sentence_frame/cumle_belirleme_gorunumu.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class TempusBelirlemeProvider;
struct TempusSorusu;

/**
 * The tense views' rules: what a question looks like to them and how an option is drawn. QML
 * reads them as the singleton TempusKurallari; the view (TempusGorunum) builds its values with
 * them.
 */
class TempusKurallari : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit TempusKurallari(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    /** A question as the views read it: {id, almancaCumle, tokenler (the token structure, or []), secenekler, dogruIndex}. */
    static QVariantMap soruHaritasi(const TempusSorusu &soru);
    /**
     * The look of option \a index: before the check "secili" or "normal"; after it "dogru" (the
     * correct one), "yanlis" (the chosen wrong one) or "pasif".
     */
    Q_INVOKABLE static QString sikDurumu(int index, int dogruIndex, int seciliIndex, bool cevaplandi);
};

/**
 * What the tense question layout and its sheets read of the state holder, as QML values, and
 * the answer they hand back to it. It keeps nothing of its own: every value is read from the
 * holder, and `changed` follows the holder's notification (the frame both sentence-recognition
 * exercises share, CumleBelirlemeGorunumu).
 */
class TempusGorunum : public CumleBelirlemeGorunumu
{
    Q_OBJECT
    QML_ELEMENT
    /** The chosen option; −1 while none is chosen. */
    Q_PROPERTY(int seciliIndex READ seciliIndex NOTIFY changed)
    /** The learner's font scale (0.8 to 1.6). */
    Q_PROPERTY(double yaziOlcegi READ yaziOlcegi NOTIFY changed)

public:
    explicit TempusGorunum(QObject *parent = nullptr);

    /** The holder read (see temel()). */
    TempusBelirlemeProvider *provider() const;

    QVariantMap soru() const override;
    int seciliIndex() const;
    double yaziOlcegi() const;
    /** Maps {almancaCumle, dogruCevap, secilenCevap, dogru, puan}. */
    QVariantList cevapGecmisi() const override;

    /**
     * The inputs of the result sheet for the answer just checked: puan, bonus, seninCevabin,
     * dogruCevap, yaziOlcegi, oncekiSoruSayisi, oncekiOrtalama, yeniPuan, beklemeSaniye, aciklama.
     * Empty without a question.
     */
    QVariantMap sonucDegerleri() const override;

    /** Answers with option \a index; `kontrolEdildi` follows once it is scored and saved. */
    Q_INVOKABLE void sikSec(int index);
};
