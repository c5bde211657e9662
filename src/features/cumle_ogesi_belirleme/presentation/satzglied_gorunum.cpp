/*
 * Turns the state of the sentence-element exercise into values QML can read and passes the
 * learner's taps on to the provider. A question goes from the provider's struct through
 * soruHaritasi into a map; tokenSatiri, kelimeSayisi and vurguluCumle take that map as input, so
 * its keys are a contract between them. The group number ties the parts together: tokens carry it,
 * and both the selection and the right answer are lists of it. Without a provider the getters give
 * empty values.
 */
#include "satzglied_gorunum.h"

#include "app/app_state.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"

#include <QColor>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// A set, because the callers look up a group for each token. Duplicates collapse, and an entry
// that is no number counts as group 0, since toLongLong gives 0 for it.
QSet<qint64> grupKumesi(const QVariantList &gruplar)
{
    QSet<qint64> out;
    for (const QVariant &g : gruplar)
        out.insert(g.toLongLong());
    return out;
}

} // namespace

SatzgliedGorunum::SatzgliedGorunum(QObject *parent)
    : CumleBelirlemeGorunumu(u"[Satzglied] "_s, parent)
{
    // Without an app instance no holder is put in here; a caller can still do so through temelKoy,
    // as the exercise screen does for its result sheet.
    if (AppState *app = AppState::instance())
        temelKoy(app->get<CumleOgesiBelirlemeProvider>());
}

CumleOgesiBelirlemeProvider *SatzgliedGorunum::provider() const
{
    // The cast is unchecked: whatever goes into temelKoy has to be a CumleOgesiBelirlemeProvider.
    // Null stays null, which is why the callers test the result.
    return static_cast<CumleOgesiBelirlemeProvider *>(temel());
}

QVariantMap SatzgliedGorunum::soru() const
{
    const CumleOgesiBelirlemeProvider *p = provider();
    if (!p || !p->soru())
        return {};
    return SatzgliedKurallari::soruHaritasi(*p->soru());
}

QVariantList SatzgliedGorunum::seciliGruplar() const
{
    QVariantList out;
    if (provider()) {
        for (qint64 g : provider()->seciliGruplar())
            out << g;
    }
    return out;
}

QString SatzgliedGorunum::ceviri() const
{
    return provider() ? provider()->ceviriMetni() : QString();
}

QVariantList SatzgliedGorunum::cevapGecmisi() const
{
    QVariantList out;
    if (!provider())
        return out;
    for (const SatzgliedCevapGecmisi &c : provider()->cevapGecmisi()) {
        out << QVariantMap{{u"almancaCumle"_s, c.almancaCumle},
                           {u"hedefRol"_s, c.hedefRol},
                           {u"secilenMetin"_s, c.secilenMetin},
                           {u"dogru"_s, c.dogru},
                           {u"puan"_s, c.puan}};
    }
    return out;
}

QVariantMap SatzgliedKurallari::soruHaritasi(const SatzgliedSorusu &soru)
{
    QVariantList tokenlar;
    for (const SatzgliedToken &t : soru.tokenlar) {
        // The text loses its outer spaces here because vurguluCumle puts the spaces between tokens
        // itself.
        tokenlar << QVariantMap{{u"metin"_s, t.metin.trimmed()},
                                {u"grup"_s, t.grup},
                                {u"rol"_s, t.rol},
                                {u"noktalama"_s, t.noktalama}};
    }
    QVariantList dogru;
    for (qint64 g : soru.dogruGruplar)
        dogru << g;
    return {{u"id"_s, soru.id},
            {u"almancaCumle"_s, soru.almancaCumle},
            {u"hedefRol"_s, soru.hedefRol},
            {u"tokenlar"_s, tokenlar},
            {u"dogruGruplar"_s, dogru}};
}

// Right group and selected gives "dogru", right but left out "eksik", selected but wrong "fazla",
// neither "norut".
QString SatzgliedKurallari::tokenDurumu(bool dogruGrup, bool secili)
{
    if (dogruGrup)
        return secili ? u"dogru"_s : u"eksik"_s;
    return secili ? u"fazla"_s : u"norut"_s;
}

QVariantList SatzgliedKurallari::tokenSatiri(const QVariantMap &soru, const QVariantList &seciliGruplar)
{
    const QSet<qint64> secili = grupKumesi(seciliGruplar);
    const QSet<qint64> dogru = grupKumesi(soru.value(u"dogruGruplar"_s).toList());
    QVariantList out;
    for (const QVariant &v : soru.value(u"tokenlar"_s).toList()) {
        const QVariantMap t = v.toMap();
        const qint64 grup = t.value(u"grup"_s).toLongLong();
        // The mark is worked out per group, so the tokens of one group share it: with groups 1 and
        // 2 right and 1 and 3 selected, they read dogru, eksik and fazla in that order.
        out << QVariantMap{{u"metin"_s, t.value(u"metin"_s)},
                           {u"grup"_s, grup},
                           {u"noktalama"_s, t.value(u"noktalama"_s)},
                           {u"secili"_s, secili.contains(grup)},
                           {u"durum"_s, tokenDurumu(dogru.contains(grup), secili.contains(grup))}};
    }
    return out;
}

int SatzgliedKurallari::kelimeSayisi(const QVariantMap &soru, const QVariantList &gruplar)
{
    const QSet<qint64> secili = grupKumesi(gruplar);
    int sayi = 0;
    for (const QVariant &v : soru.value(u"tokenlar"_s).toList()) {
        const QVariantMap t = v.toMap();
        if (!t.value(u"noktalama"_s).toBool() && secili.contains(t.value(u"grup"_s).toLongLong()))
            ++sayi;
    }
    return sayi;
}

QString SatzgliedKurallari::vurguluCumle(const QVariantMap &soru, const QColor &normalRenk)
{
    const QString hedef = soru.value(u"hedefRol"_s).toString();
    QString html;
    bool ilk = true;
    for (const QVariant &v : soru.value(u"tokenlar"_s).toList()) {
        const QVariantMap t = v.toMap();
        // No space before the first token or before punctuation: "Ich", "lese", "." becomes "Ich
        // lese."
        if (!ilk && !t.value(u"noktalama"_s).toBool())
            html += u' ';
        ilk = false;
        // Escaped because the text goes into markup; a "<" in a sentence would otherwise be read
        // as a tag.
        const QString metin = t.value(u"metin"_s).toString().toHtmlEscaped();
        // Without the test for an empty target, tokens that have no role would match it and be
        // highlighted. Qt reads the eight-digit colour as #AARRGGBB, so the ground is a green with
        // alpha 2E, 46 of 255.
        if (!hedef.isEmpty() && t.value(u"rol"_s).toString() == hedef)
            html += u"<span style=\"color:#388E3C; font-weight:700; background-color:#2E4CAF50\">"_s + metin + u"</span>"_s;
        else
            html += u"<span style=\"color:%1\">"_s.arg(normalRenk.name()) + metin + u"</span>"_s;
    }
    return html;
}

QVariantMap SatzgliedGorunum::sonucDegerleri() const
{
    const CumleOgesiBelirlemeProvider *p = provider();
    if (!p || !p->soru())
        return {};
    const SatzgliedSorusu &s = *p->soru();
    QStringList ipuclari;
    for (AciklamaTipi tip : p->ddAciklamaTipleri())
        ipuclari << aciklamaTipiAdi(tip);
    // The shared values come first; an insert below replaces a shared value of the same key.
    QVariantMap degerler = ortakSonucDegerleri(int(s.soruToplam), s.soruOrt);
    degerler.insert(u"seninCevabin"_s, s.gruplarinMetni(p->seciliGruplar()));
    degerler.insert(u"dogruCevap"_s, s.gruplarinMetni(s.dogruGruplar));
    degerler.insert(u"soru"_s, SatzgliedKurallari::soruHaritasi(s));
    degerler.insert(u"aciklamaTipleri"_s, ipuclari);
    degerler.insert(u"ceviri"_s, p->ceviriMetni());
    return degerler;
}

void SatzgliedGorunum::grupDegistir(qint64 grup)
{
    if (provider())
        provider()->toggleToken(grup);
}

void SatzgliedGorunum::temizle()
{
    if (provider())
        provider()->temizleSecim();
}

void SatzgliedGorunum::kontrol()
{
    // The second lambda uses its provider unchecked, so the condition in the first has to hold
    // before it is called.
    kontrolEt([this] { return provider() && provider()->soru(); }, [p = provider()] { return p->cevapKontrol(); });
}
