/*
 * Builds one drill question from a word's row. The task generator supplies the prompt and the
 * accepted answers; wrong options are then gathered from the word's own paradigm or from earlier
 * plurals, and with enough of them the random source decides between multiple choice and a written
 * answer. All chance comes from that source, so a fixed one gives repeatable questions as long as
 * the order of the draws is kept.
 */
#include "features/konjugasyon/domain/konjugasyon_sorusu_uretici.h"

#include "core/utils/hal_kat_kompakt.h"
#include "shared/domain/uretim_gorevi_uretici.h"

using namespace Qt::StringLiterals;

namespace {

// Fisher-Yates shuffle; rastgele(n) has to return an index from 0 to n - 1.
void karistir(QStringList &list, const RastgeleKaynak &rastgele)
{
    for (qsizetype i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, rastgele(int(i + 1)));
}

bool icerir(const QStringList &list, const QString &form)
{
    for (const QString &s : list) {
        if (s.compare(form, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<KonjugasyonSorusu> konjugasyonSorusuUret(const QStringList &cogulCevaplari, const QJsonObject &row,
                                                       const RastgeleKaynak &rastgele, const QString &seviye,
                                                       const QList<int> &tempuslar)
{
    const std::optional<OdevUretimSoru> gorev = uretimGoreviUret(row, rastgele, seviye, tempuslar);
    if (!gorev)
        return std::nullopt;
    KonjugasyonSorusu soru;
    soru.label = gorev->etiket;
    soru.word = gorev->almancaKelime;
    soru.hint = gorev->ipucu;
    soru.answer = gorev->cevap;
    soru.kabulEdilenler = gorev->kabulEdilenler;
    soru.row = gorev->kelime;

    const HalKatKompakt paradigma = HalKatKompakt::parse(row.value(u"HalKat_v3_Kompakt").toString());
    QStringList havuz;
    // Any other label, or a tense without a hint, leaves the pool empty, and the question stays a
    // written one.
    if (soru.hint && soru.label.startsWith(u"Präsens"))
        havuz = paradigma.surfacesInParadigm(u"M0t0"_s);
    else if (soru.hint && soru.label.startsWith(u"Präteritum"))
        havuz = paradigma.surfacesInParadigm(u"M0t1"_s);
    else if (soru.label == u"Plural")
        havuz = QStringList{row.value(u"AlmancaKelime").toString()} + cogulCevaplari;

    QStringList celdiriciler;
    for (const QString &aday : havuz) {
        const QString form = aday.trimmed();
        // Case is ignored, so neither the answer nor a repeated form can appear twice among the
        // options.
        if (form.isEmpty() || form.compare(soru.answer, Qt::CaseInsensitive) == 0 || icerir(celdiriciler, form))
            continue;
        celdiriciler << form;
    }
    karistir(celdiriciler, rastgele);
    // With fewer than two wrong forms the draw is not made at all. Five forms give the answer plus
    // the first three, so a choice has three or four options; the second shuffle moves the answer
    // from the front.
    if (celdiriciler.size() >= 2 && rastgele(2) == 1) {
        soru.options = QStringList{soru.answer} + celdiriciler.mid(0, 3);
        karistir(soru.options, rastgele);
    }
    return soru;
}
