/*
 * Feeds the questions of the open listening content into the shared quiz base and carries the
 * results back to the provider. setProvider() joins the content's question lists into one sequence
 * and hands it to quizKur(); the overrides supply the texts, kinds and card labels for it.
 * cevapSonrasi() and sonucKaydet() both save scores under the title id remembered at setup.
 */
#include "features/hoeren_lesen/presentation/hoeren_quiz_ekrani.h"

#include "app/app_state.h"
#include "core/async/arkaplan.h"
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "l10n/app_localizations.h"

using namespace Qt::StringLiterals;

QList<SecmeliSoru> hoerenQuizSorulari(const HoerenIcerik &icerik)
{
    QList<SecmeliSoru> out;
    for (const HoerenSoru &s : icerik.quizLueckentext)
        out.append({u"lueckentext"_s, s.frage, s.optionen, s.antwort, s.erklaerung});
    // The options are the fixed values that kartMetni() recognises, not display text, so s.antwort
    // has to use the same two words.
    for (const HoerenSoru &s : icerik.quizRf)
        out.append({u"rf"_s, s.frage, {u"richtig"_s, u"falsch"_s}, s.antwort, s.erklaerung});
    for (const HoerenSoru &s : icerik.quizMc)
        out.append({u"mc"_s, s.frage, s.optionen, s.antwortMetni(), s.erklaerung});
    return out;
}

HoerenQuizController::HoerenQuizController(QObject *parent)
    : CalismaQuizTemeli(parent)
{
    setProvider(app() ? app()->get<HoerenCalismaProvider>() : nullptr);
}

void HoerenQuizController::setProvider(HoerenCalismaProvider *provider)
{
    m_provider = provider;
    // Without content an earlier quiz is dropped, so it does not stay tied to the old title.
    if (!provider || !provider->icerik()) {
        quizBirak();
        return;
    }
    const HoerenIcerik &icerik = *provider->icerik();
    // Kept as a copy, because the provider may open another title while the quiz is running, and
    // the score belongs to the title the questions came from.
    m_baslikId = icerik.baslikId;
    quizKur(provider, hoerenQuizSorulari(icerik), icerik.baslik);
}

QString HoerenQuizController::skorMetni() const
{
    const int dogru = cekirdek() ? cekirdek()->dogruSayisi() : 0;
    const int toplam = cekirdek() ? cekirdek()->soruSayisi() : 0;
    return t() ? t()->hoerenQuizSonuc(dogru, toplam) : u"%1 / %2"_s.arg(dogru).arg(toplam);
}

QString HoerenQuizController::rota() const
{
    return u"/hoeren_calisma"_s;
}

KatalogMetni HoerenQuizController::baslikMetni() const
{
    return {u"hoerenQuizTitle"_s, u"Quiz"_s};
}

KatalogMetni HoerenQuizController::dogruMetni() const
{
    return {u"hoerenDogru"_s, u"Doğru! ✓"_s};
}

KatalogMetni HoerenQuizController::yanlisMetni() const
{
    return {u"hoerenYanlis"_s, u"Yanlış ✗"_s};
}

KatalogMetni HoerenQuizController::dogruCevapMetni() const
{
    return {u"hoerenDogruCevap"_s, u"Doğru cevap"_s};
}

KatalogMetni HoerenQuizController::adimTamamMetni() const
{
    return {u"lpHoerenDoneToast"_s, u"Adım tamamlandı — istediğin kadar çalışmaya devam edebilirsin"_s};
}

QString HoerenQuizController::etiket() const
{
    return u"[Hoeren]"_s;
}

QList<std::pair<QString, KatalogMetni>> HoerenQuizController::turlar() const
{
    return {{u"lueckentext"_s, {u"hoerenQuizBolumLuecke"_s, u"Boşluk"_s}},
            {u"rf"_s, {u"hoerenQuizBolumRf"_s, u"R/F"_s}},
            {u"mc"_s, {u"hoerenQuizBolumMc"_s, u"MC"_s}}};
}

// Uses the same catalogue keys as turlar() but longer fallback texts. An unknown kind gets the
// name of "mc".
KatalogMetni HoerenQuizController::turAdi(const QString &tur) const
{
    if (tur == u"lueckentext"_s)
        return {u"hoerenQuizBolumLuecke"_s, u"Boşluk doldurma"_s};
    if (tur == u"rf"_s)
        return {u"hoerenQuizBolumRf"_s, u"Richtig oder Falsch?"_s};
    return {u"hoerenQuizBolumMc"_s, u"Seçenekli"_s};
}

QString HoerenQuizController::kartMetni(const QString &tur, const QString &deger) const
{
    if (tur != u"rf"_s)
        return CalismaQuizTemeli::kartMetni(tur, deger);
    // Only the label is translated; the value itself stays the German word. Anything other than
    // "richtig" is labelled as false.
    return deger == u"richtig"_s ? KatalogMetni{u"hoerenRichtig"_s, u"Richtig (Doğru)"_s}(t())
                                 : KatalogMetni{u"hoerenFalsch"_s, u"Falsch (Yanlış)"_s}(t());
}

void HoerenQuizController::cevapSonrasi(bool dogru)
{
    if (!m_provider)
        return;
    m_provider->quizCevapSayildi(dogru);
    // A daily-practice session at its target: the score so far is saved and the session ends; the
    // quiz goes on (nothing is reported to the tour).
    if (m_provider->hariciOturumAktif() && m_provider->hariciHedef()
        && m_provider->hariciBaslangic() + m_provider->hariciSayac() >= *m_provider->hariciHedef()) {
        // With a start of 6, a count of 4 and a target of 10 the sum reaches 10 and the session
        // ends; at 9 it would go on. The save is started while the session is still open, before
        // it is closed below.
        arkaplandaCalistir(m_provider->quizSonucKaydet(m_baslikId, cekirdek()->dogruSayisi(), cekirdek()->soruSayisi()));
        m_provider->hariciOturumuKapat();
    }
}

void HoerenQuizController::sonucKaydet(int puan, int toplam)
{
    if (m_provider)
        arkaplandaCalistir(m_provider->quizSonucKaydet(m_baslikId, puan, toplam));
}

QCoro::Task<bool> HoerenQuizController::adimDegerlendir(QString adimId, int puan, int toplam)
{
    // Gives the caller a task that yields false. The lambda captures nothing, so it may go away
    // while its task lives on.
    if (!app())
        return []() -> QCoro::Task<bool> { co_return false; }();
    return app()->kutuphaneAdimiDegerlendir(false, std::move(adimId), puan, toplam);
}
