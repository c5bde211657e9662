#pragma once

#include "shared/presentation/sentence_frame/cumle_belirleme_gorunumu.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class CumleOgesiBelirlemeProvider;
struct SatzgliedSorusu;

/**
 * The sentence-element views' rules: what a question looks like to them, the token row with its
 * marks, the counted words and the highlighted sentence. QML reads them as the singleton
 * SatzgliedKurallari; the view (SatzgliedGorunum) builds its values with them.
 */
class SatzgliedKurallari : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SatzgliedKurallari(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    /**
     * A question as the views read it: {id, almancaCumle, hedefRol, tokenlar: [{metin, grup, rol,
     * noktalama}], dogruGruplar: [grup]}.
     */
    static QVariantMap soruHaritasi(const SatzgliedSorusu &soru);
    /** The outcome of a group after the check: "dogru", "eksik", "fazla" or "norut". */
    static QString tokenDurumu(bool dogruGrup, bool secili);
    /**
     * The token row of \a soru (a map of soruHaritasi) with \a seciliGruplar: per token {metin,
     * grup, noktalama, secili, durum}.
     */
    Q_INVOKABLE static QVariantList tokenSatiri(const QVariantMap &soru, const QVariantList &seciliGruplar);
    /** The words of \a soru's sentence that belong to the groups \a gruplar: an article and its
     *  noun in one group are two words; punctuation is none. */
    Q_INVOKABLE static int kelimeSayisi(const QVariantMap &soru, const QVariantList &gruplar);
    /**
     * The sentence as rich text with the tokens of the asked role highlighted (green, bold, on a
     * light green ground); \a normalRenk is the colour of the other tokens.
     */
    Q_INVOKABLE static QString vurguluCumle(const QVariantMap &soru, const QColor &normalRenk);
};

/**
 * What the sentence-element question layout and its sheets read of the state holder, as QML
 * values, and the actions they hand back to it. It keeps nothing of its own: every value is read
 * from the holder, and `changed` follows the holder's notification (the frame both
 * sentence-recognition exercises share, CumleBelirlemeGorunumu).
 */
class SatzgliedGorunum : public CumleBelirlemeGorunumu
{
    Q_OBJECT
    QML_ELEMENT
    /** The selected group numbers. */
    Q_PROPERTY(QVariantList seciliGruplar READ seciliGruplar NOTIFY changed)
    /** The loaded translation; empty without one. */
    Q_PROPERTY(QString ceviri READ ceviri NOTIFY changed)

public:
    explicit SatzgliedGorunum(QObject *parent = nullptr);

    /** The holder read (see temel()). */
    CumleOgesiBelirlemeProvider *provider() const;

    QVariantMap soru() const override;
    QVariantList seciliGruplar() const;
    QString ceviri() const;
    /** Maps {almancaCumle, hedefRol, secilenMetin, dogru, puan}. */
    QVariantList cevapGecmisi() const override;

    /**
     * The inputs of the result sheet for the answer just checked: puan, bonus, seninCevabin,
     * dogruCevap, oncekiSoruSayisi, oncekiOrtalama, yeniPuan, beklemeSaniye, soru,
     * aciklamaTipleri (value names), ceviri. Empty without a question.
     */
    QVariantMap sonucDegerleri() const override;

    /** Selects or deselects group \a grup. */
    Q_INVOKABLE void grupDegistir(qint64 grup);
    /** Clears the selection. */
    Q_INVOKABLE void temizle();
    /** Checks the answer; `kontrolEdildi` follows once it is scored and saved. */
    Q_INVOKABLE void kontrol();
};
