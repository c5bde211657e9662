/*
 * Presents the tense exercise's state holder to QML as plain maps, lists and numbers, and hands
 * the chosen option back to it. The constructor takes the holder from AppState and gives it to the
 * base class; the readers fetch it again through provider() and answer with an empty or neutral
 * value when there is none. TempusKurallari holds the rules that need no state: the shape of a
 * question map and the look of an option.
 */
#include "tempus_gorunum.h"

#include "app/app_state.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"

using namespace Qt::StringLiterals;

TempusGorunum::TempusGorunum(QObject *parent)
    : CumleBelirlemeGorunumu(u"[Tempus] "_s, parent)
{
    if (AppState *app = AppState::instance())
        temelKoy(app->get<TempusBelirlemeProvider>());
}

TempusBelirlemeProvider *TempusGorunum::provider() const
{
    // The cast is unchecked: it relies on temelKoy() being given a TempusBelirlemeProvider, as the
    // constructor does.
    return static_cast<TempusBelirlemeProvider *>(temel());
}

QVariantMap TempusGorunum::soru() const
{
    const TempusBelirlemeProvider *p = provider();
    // The question is dereferenced below, so both the holder and its current question must exist.
    if (!p || !p->soru())
        return {};
    return TempusKurallari::soruHaritasi(*p->soru());
}

int TempusGorunum::seciliIndex() const
{
    return provider() ? provider()->secilenIndex() : -1;
}

double TempusGorunum::yaziOlcegi() const
{
    return provider() ? provider()->yaziBoyutu() : 1.0;
}

QVariantList TempusGorunum::cevapGecmisi() const
{
    QVariantList out;
    if (!provider())
        return out;
    for (const TempusCevapGecmisi &c : provider()->cevapGecmisi()) {
        out << QVariantMap{{u"almancaCumle"_s, c.almancaCumle},
                           {u"dogruCevap"_s, c.dogruCevap},
                           {u"secilenCevap"_s, c.secilenCevap},
                           {u"dogru"_s, c.dogru},
                           {u"puan"_s, c.puan}};
    }
    return out;
}

QVariantMap TempusKurallari::soruHaritasi(const TempusSorusu &soru)
{
    // A question without a token structure still gets a list under tokenler, an empty one, so
    // views can iterate over it without a test.
    return {{u"id"_s, soru.id},
            {u"almancaCumle"_s, soru.almancaCumle},
            {u"tokenler"_s, soru.cumleYapi ? soru.cumleYapi->toVariantList() : QVariantList()},
            {u"secenekler"_s, soru.secenekler},
            {u"dogruIndex"_s, soru.dogruIndex}};
}

QString TempusKurallari::sikDurumu(int index, int dogruIndex, int seciliIndex, bool cevaplandi)
{
    if (!cevaplandi)
        return index == seciliIndex ? u"secili"_s : u"normal"_s;
    // The correct option is tested before the chosen one, so a correct choice reads "dogru". With
    // dogruIndex 2 and seciliIndex 0, option 0 becomes "yanlis", 1 "pasif" and 2 "dogru".
    if (index == dogruIndex)
        return u"dogru"_s;
    return index == seciliIndex ? u"yanlis"_s : u"pasif"_s;
}

QVariantMap TempusGorunum::sonucDegerleri() const
{
    const TempusBelirlemeProvider *p = provider();
    if (!p || !p->soru())
        return {};
    const TempusSorusu &s = *p->soru();
    const int secilen = p->secilenIndex();
    QVariantMap degerler = ortakSonucDegerleri(int(s.soruToplam), s.soruOrt);
    // The index is −1 while nothing is chosen; the range test turns that, or an index past the
    // options, into empty text instead of an out-of-range at().
    degerler.insert(u"seninCevabin"_s, secilen >= 0 && secilen < s.secenekler.size() ? s.secenekler.at(secilen) : QString());
    degerler.insert(u"dogruCevap"_s,
                    s.dogruIndex >= 0 && s.dogruIndex < s.secenekler.size() ? s.secenekler.at(s.dogruIndex) : QString());
    degerler.insert(u"yaziOlcegi"_s, p->yaziBoyutu());
    degerler.insert(u"aciklama"_s, p->ddAciklama());
    return degerler;
}

void TempusGorunum::sikSec(int index)
{
    // The first callable looks the holder up when it runs; the second carries the holder and index
    // captured at this call.
    kontrolEt([this] { return provider() && provider()->soru(); },
              [p = provider(), index] { return p->cevapKontrol(index); });
}
