/*
 * Turns the provider's debug values into ready-made display texts, rows and cards. The getters
 * keep no copy: each read computes its result from the provider, and the properties share the one
 * signal changed, so a single emission makes QML read them all again. The provider is held weakly
 * and may be null at any time; the getters then answer with empty lists, dashes, zeros or the
 * reason yeni. Data flows one way, from provider to sheet, except for yenile(), which asks the
 * provider to reload the overall progress.
 */
#include "features/kelime_ogrenme_v2/presentation/sheets/v2_admin_debug_state.h"

#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "shared/domain/rpc_row.h"
#include "shared/presentation/holder_izleme.h"

#include <algorithm>

namespace {

// Both numbers are only printed in the texts below. Changing them alters what the sheet says, not
// how the provider picks words or how many recent ids it keeps.
const int kDeneme = 3;
const int kKuyruk = 15;

// Gives a dash for an empty list, so a filter line does not end right after its colon: no types
// give "Türler: —", two give "Türler: NOUN, VERB".
QString tireliListe(const QStringList &items)
{
    return items.isEmpty() ? QStringLiteral("—") : items.join(QStringLiteral(", "));
}

QString goetheListesi(const QList<int> &items)
{
    return rpc_row::numberListText(items);
}

} // namespace

V2AdminDebugState::V2AdminDebugState(QObject *parent)
    : QObject(parent)
{
}

void V2AdminDebugState::setProvider(KelimeOgrenmeV2Provider *provider)
{
    // Emits only when holderIzle reports true; the bindings then read their values from the new
    // provider.
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

bool V2AdminDebugState::yukleniyor() const
{
    return m_provider && m_provider->genelIlerlemeYukleniyor();
}

QString V2AdminDebugState::filtreTurler() const
{
    return QStringLiteral("Türler: ") + tireliListe(m_provider ? m_provider->seciliKelimeTurleri() : QStringList());
}

QString V2AdminDebugState::filtreSeviyeler() const
{
    return QStringLiteral("Seviyeler: ")
        + tireliListe(m_provider ? m_provider->seciliKelimeSeviyeleri() : QStringList());
}

QString V2AdminDebugState::filtreGoethe() const
{
    return QStringLiteral("Goethe: ") + goetheListesi(m_provider ? m_provider->seciliKelimeGoethe() : QList<int>{});
}

// Builds five lines in the order of one fetch: criterion, values sent, work in the database,
// attempts, values received. The database line is fixed text; the other four mix in live values.
QStringList V2AdminDebugState::adim1Satirlari() const
{
    if (!m_provider)
        return {};
    const KelimeOgrenmeV2Provider &p = *m_provider;
    const QString kriter = p.sonKriterDebug();
    // The type and level lists are joined directly here, without tireliListe, so an empty filter
    // shows as "[]" and two types as "[NOUN,VERB]". An empty criterion is a long dash in the first
    // line and a plain hyphen in the second.
    return {
        QStringLiteral("KRİTER: rastgele seç (sabit oranlar) → ") + (kriter.isEmpty() ? QStringLiteral("—") : kriter),
        QStringLiteral("GİDEN:  user_id, tür=[") + p.seciliKelimeTurleri().join(QLatin1Char(','))
            + QStringLiteral("], seviye=[") + p.seciliKelimeSeviyeleri().join(QLatin1Char(','))
            + QStringLiteral("], goethe=") + goetheListesi(p.seciliKelimeGoethe()) + QStringLiteral(", kriter=")
            + (kriter.isEmpty() ? QStringLiteral("-") : kriter),
        QStringLiteral("DB'DE:  bilme_orani + ort_sorulma hesapla → havuz kur (Tur+Duzey+Goethe, KullanimSikligi "
                       "DESC) → kriter filtre → fallback (filtre boşsa tüm havuz) → rastgele 1 kelime"),
        QStringLiteral("DENEME: tekrar önleme için max ") + QString::number(kDeneme)
            + QStringLiteral(" RPC çağrısı (son sorulan ") + QString::number(p.sonSorulanKelimeIdleriDebug().size())
            + QLatin1Char('/') + QString::number(kKuyruk) + QStringLiteral(" kelimeyi atla). Bu soruda ")
            + QString::number(p.sonRpcDenemeDebug()) + QStringLiteral(" deneme yapıldı."),
        QStringLiteral("GELEN:  ") + QString::number(p.sonHavuzDebug().size()) + QStringLiteral(" kelime + bilme_orani=")
            + QString::number(p.bilmeOrani(), 'f', 2) + QStringLiteral(", filtre=") + QString::number(p.filtreSayi())
            + QLatin1Char('/') + QString::number(p.havuzToplam()) + QStringLiteral(", uygulanan=")
            + p.uygulananKriter(),
    };
}

QVariantList V2AdminDebugState::kelimeSatirlari() const
{
    QVariantList out;
    if (!m_provider)
        return out;
    // Copied once before the loop, so that each row is checked against the same list of recent
    // ids.
    const QList<qint64> sonlar = m_provider->sonSorulanKelimeIdleriDebug();
    for (const QJsonObject &r : m_provider->sonHavuzDebug()) {
        const QJsonValue id = r.value(u"id");
        // isDouble() holds for any JSON number, and toInteger() answers 0 for one with a fraction.
        // Comparing the two keeps an id of 12.5 from being looked up as 0, while 12 passes. A
        // missing or textual id is never marked as recent.
        const bool tamsayi = id.isDouble() && id.toDouble() == double(id.toInteger());
        const bool yakinda = tamsayi && sonlar.contains(id.toInteger());
        // Puts "0" only for a key that is absent; a JSON null is present and goes on to
        // rpc_row::text. The word, the id and the criterion below treat absent and null alike and
        // show "?".
        auto sayiVeyaSifir = [&](const char *key) {
            const QJsonValue v = r.value(QString::fromLatin1(key));
            return v.isUndefined() ? QStringLiteral("0") : rpc_row::text(v);
        };
        const QJsonValue kelime = r.value(u"AlmancaKelime");
        const QJsonValue kriter = r.value(u"uygulanan_kriter");
        // A row with the word Haus and the id 12 is titled "Haus (id=12)"; one with neither is
        // titled "? (id=?)".
        const QString baslik = (kelime.isUndefined() || kelime.isNull() ? QStringLiteral("?") : rpc_row::text(kelime))
            + QStringLiteral(" (id=") + (id.isUndefined() || id.isNull() ? QStringLiteral("?") : rpc_row::text(id))
            + QLatin1Char(')');
        // Two lines in one string, parted by the line break: the question counts first, then the
        // applied criterion. The average soru_ort gets no substitute of its own when it is absent.
        const QString ayrinti = QStringLiteral("soru_toplam=") + sayiVeyaSifir("soru_toplam")
            + QStringLiteral("  soru_ort=") + rpc_row::text(r.value(u"soru_ort")) + QStringLiteral("  soru_dogru=")
            + sayiVeyaSifir("soru_dogru") + QStringLiteral("  soru_yanlis=") + sayiVeyaSifir("soru_yanlis")
            + QLatin1Char('\n') + QStringLiteral("uygulanan=")
            + (kriter.isUndefined() || kriter.isNull() ? QStringLiteral("?") : rpc_row::text(kriter));
        out << QVariantMap{{QStringLiteral("baslik"), baslik},
                           {QStringLiteral("ayrinti"), ayrinti},
                           {QStringLiteral("yakinda"), yakinda}};
    }
    return out;
}

// With 7 recent ids the text ends in "(7/15)."; without a provider the count is 0.
QString V2AdminDebugState::tekrarSatiri() const
{
    const int n = m_provider ? int(m_provider->sonSorulanKelimeIdleriDebug().size()) : 0;
    return QStringLiteral("TEKRAR: seçilen kelime son ") + QString::number(kKuyruk)
        + QStringLiteral(" kelime listesine eklenir (") + QString::number(n) + QLatin1Char('/')
        + QString::number(kKuyruk) + QStringLiteral(").");
}

// No provider counts as yeni. That case leaves the switch and shares the last return, which also
// catches a value outside the enumerators. As there is no default label, compilers can warn when
// the enum gains a reason that is not handled here.
QString V2AdminDebugState::nedenRozeti() const
{
    const KelimeSecimNedeni n = m_provider ? m_provider->secimNedeni() : KelimeSecimNedeni::yeni;
    switch (n) {
    case KelimeSecimNedeni::guclendirme:
        return QStringLiteral("GÜÇLENDİRME");
    case KelimeSecimNedeni::gelisim:
        return QStringLiteral("GELİŞİM");
    case KelimeSecimNedeni::odaklan:
        return QStringLiteral("ODAKLAN");
    case KelimeSecimNedeni::yeni:
        break;
    }
    return QStringLiteral("YENİ");
}

// Branches as nedenRozeti does, with the same fallback, so badge and explanation name the same
// reason. A new reason needs an entry in both.
QString V2AdminDebugState::nedenAciklamasi() const
{
    const KelimeSecimNedeni n = m_provider ? m_provider->secimNedeni() : KelimeSecimNedeni::yeni;
    switch (n) {
    case KelimeSecimNedeni::guclendirme:
        return QStringLiteral("İyi bilinen + yeterince sorulmuş — pekiştirme");
    case KelimeSecimNedeni::gelisim:
        return QStringLiteral("Yüksek puan ama az sorulmuş — stabilizasyon");
    case KelimeSecimNedeni::odaklan:
        return QStringLiteral("Zayıf puan (soru_ort < bilme oranı) — çalışılmalı");
    case KelimeSecimNedeni::yeni:
        break;
    }
    return QStringLiteral("Hiç sorulmamış kelime — tanışma");
}

// gelisim and yeni share "info"; only the other two reasons have a colour of their own.
QString V2AdminDebugState::nedenRengi() const
{
    const KelimeSecimNedeni n = m_provider ? m_provider->secimNedeni() : KelimeSecimNedeni::yeni;
    if (n == KelimeSecimNedeni::guclendirme)
        return QStringLiteral("success");
    if (n == KelimeSecimNedeni::odaklan)
        return QStringLiteral("warning");
    return QStringLiteral("info");
}

QString V2AdminDebugState::dogrulukRengi(double oran)
{
    if (oran >= 0.7)
        return QStringLiteral("success");
    if (oran >= 0.4)
        return QStringLiteral("warning");
    return QStringLiteral("error");
}

double V2AdminDebugState::havuzDolulugu(int cevaplanan, int toplam)
{
    if (toplam < 1)
        return 0;
    // The cast comes before the division, since 30 / 120 in integers would be 0; as doubles it
    // gives 25. The clamp holds the result at 100 when more words are answered than the pool
    // counts, as with 130 of 120.
    return std::clamp(double(cevaplanan) / toplam * 100.0, 0.0, 100.0);
}

QVariantList V2AdminDebugState::ozetKartlari() const
{
    if (!m_provider)
        return {};
    const KelimeOgrenmeV2Provider &p = *m_provider;
    const bool yukl = p.genelIlerlemeYukleniyor();
    const QString bekle = QStringLiteral("…");
    // During loading only value and caption are replaced, by "…" and an empty text. Label, colour
    // and icon stay, so the cards keep their place and look until the numbers arrive.
    auto kart = [&](const QString &label, const QString &value, const QString &caption, const QString &color,
                    const QString &icon) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("value"), yukl ? bekle : value},
                           {QStringLiteral("caption"), yukl ? QString() : caption},
                           {QStringLiteral("color"), color},
                           {QStringLiteral("icon"), icon}};
    };
    // The accuracy colour comes from the unrounded rate: 0.696 is printed as "%70" but still gets
    // "warning". The third card sets the first card's two counts in relation, so 30 of 120 shows
    // "%25".
    return {
        kart(QStringLiteral("Yanıtlanan kelime"), QString::number(p.cevaplananSayisi()),
             QStringLiteral("/ ") + QString::number(p.ddSoruToplamKelimeSayisi()) + QStringLiteral(" toplam"),
             QStringLiteral("info"), QStringLiteral("check_circle_outline")),
        kart(QStringLiteral("Güncel doğruluk"), QStringLiteral("%") + QString::number(p.ortalamaOran() * 100, 'f', 0),
             QStringLiteral("puan ") + QString::number(p.ortalamaPuan(), 'f', 1) + QStringLiteral("/10"),
             dogrulukRengi(p.ortalamaOran()), QStringLiteral("trending_up")),
        kart(QStringLiteral("İlerleme"),
             QStringLiteral("%")
                 + QString::number(havuzDolulugu(p.cevaplananSayisi(), p.ddSoruToplamKelimeSayisi()), 'f', 0),
             QStringLiteral("havuz doluluk"), QStringLiteral("purple"), QStringLiteral("show_chart")),
    };
}

// Only starts the reload and returns; the cards show "…" for as long as the provider reports that
// it is loading.
void V2AdminDebugState::yenile()
{
    if (m_provider)
        m_provider->yenileGenelIlerlemeBaslat();
}
