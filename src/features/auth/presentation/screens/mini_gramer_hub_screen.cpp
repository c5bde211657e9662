/*
 * Builds the list of grammar drill cards and opens the one that was picked. The list is a pure
 * function of the catalogue: the texts depend on the language, but the number and order of cards
 * do not. The view can therefore send back a plain index, and kartAc() finds the same card in a
 * list built without a catalogue. A card carries a route and optional quick-start arguments, and
 * an empty route marks the one card that opens a page directly.
 */
#include "features/auth/presentation/screens/mini_gramer_hub_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "app/route_table.h"
#include "shared/presentation/kategori_tanimlari.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/domain/mini_gramer_fiil.h"
#include "shared/presentation/widgets/feedback/yakinda_bildirimi.h"

using namespace Qt::StringLiterals;

namespace {

const QString kModalEkrani = u"KelimeOgrenmeModalScreen.qml"_s;

// A null argument becomes an empty optional, meaning that this choice is not preset. The order is
// tense, form, group, verb, so a card that fixes only the form has to pass null for the tense.
MiniGramerHizliArgs hizli(const char *zaman, const char *form = nullptr, const char *grup = nullptr,
                          const char *fiil = nullptr)
{
    auto opt = [](const char *v) { return v ? std::optional<QString>(QString::fromLatin1(v)) : std::nullopt; };
    return {opt(zaman), opt(form), opt(grup), opt(fiil)};
}

} // namespace

MiniGramerHubController::MiniGramerHubController(QObject *parent)
    : MiniGramerHubController(AppState::instance(), parent)
{
}

MiniGramerHubController::MiniGramerHubController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // The texts are not cached, so a language change only has to make the view read the list
    // again.
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &MiniGramerHubController::changed);
}

QString MiniGramerHubController::mg1Ornek(const QString &fiil, const QString &zaman)
{
    const std::optional<MiniGramerFiil> bulunan = mini_gramer_fiiller::fiilBul(fiil);
    if (!bulunan)
        return fiil;
    const std::optional<QStringList> formlar = bulunan->cekimlerFor(zaman);
    // The first two forms are taken as those for ich and du. A shorter list falls back to the
    // infinitive, which keeps at(0) and at(1) within range.
    if (!formlar || formlar->size() < 2)
        return fiil;
    return u"ich "_s + formlar->at(0) + u" · du "_s + formlar->at(1);
}

QList<MiniGramerKarti> MiniGramerHubController::kartListesi(const AppLocalizations *t)
{
    // Pairs a catalogue key with the Turkish or German text used in its place, and resolves the
    // pair against t, which may be null.
    auto m = [t](const char *key, const QString &fallback) {
        return KatalogMetni{QString::fromLatin1(key), fallback}(t);
    };
    QList<MiniGramerKarti> kartlar;
    // Drill 1 in free practice: its own group and verb choice, then the questions.
    kartlar.append({m("cardMg1", u"Mini Gramer: Fiiller"_s), m("mgGrupHilfsDesc", u"sein · haben · werden"_s),
                    u"/lernpfad_miniGramer_1"_s, std::nullopt});
    const QString praesens = m("calismaPraesens", u"Präsens"_s);
    const QString praeteritum = m("calismaPraeteritum", u"Präteritum"_s);
    // The tense strings are keys, spelled without umlauts, and go unchanged to both mg1Ornek() and
    // the drill's arguments. The names on display are praesens and praeteritum above.
    const std::pair<const char *, const char *> fiiller[] = {
        {"sein", "prasent"}, {"haben", "prasent"}, {"werden", "prasent"}, {"sein", "prateritum"}, {"haben", "prateritum"}};
    for (const auto &[fiil, zaman] : fiiller) {
        const QString mastar = QString::fromLatin1(fiil);
        const QString zamanAdi = qstrcmp(zaman, "prateritum") == 0 ? praeteritum : praesens;
        // Without a catalogue the title is put together here: "haben" with "prateritum" gives
        // "haben · Präteritum".
        const QString baslik = t ? t->cardMg1Verb(mastar, zamanAdi) : mastar + u" · "_s + zamanAdi;
        kartlar.append({baslik, mg1Ornek(mastar, QString::fromLatin1(zaman)), u"/lernpfad_miniGramer_1"_s,
                        hizli(zaman, nullptr, "hilfsverben", fiil)});
    }
    // Adds a card whose route is formed from the drill number, so 4 gives
    // "/lernpfad_miniGramer_4". Cards may share a number and differ only in args, as the two tense
    // cards of drill 4 do.
    auto kart = [&](const char *baslik, const QString &baslikYedek, const char *alt, const QString &altYedek, int no,
                    std::optional<MiniGramerHizliArgs> args = std::nullopt) {
        kartlar.append({m(baslik, baslikYedek), m(alt, altYedek), u"/lernpfad_miniGramer_%1"_s.arg(no), args});
    };
    kart("cardMg2", u"Mini Gramer: Sıfatlar"_s, "cardMg2Desc", u"Schwach, gemischt ve stark sıfat çekimleri"_s, 2);
    kart("cardMg3", u"Mini Gramer: Çoğullar"_s, "cardMg3Desc", u"Tekil kelimeyi çoğul hâliyle yaz"_s, 3);
    kart("cardMg4Pr", u"Mini Gramer: Fiil Çekimi (Präsens)"_s, "cardMg4PrDesc", u"Präsens fiil çekimlerini yaz"_s, 4,
         hizli("prasent"));
    kart("cardMg4Pt", u"Mini Gramer: Fiil Çekimi (Präteritum)"_s, "cardMg4PtDesc",
         u"Präteritum fiil çekimlerini yaz"_s, 4, hizli("prateritum"));
    kart("cardMg5Pr", u"Mini Gramer: sein im Satz (Präsens)"_s, "cardMg5PrDesc", u"Cümlede doğru sein formunu bul"_s,
         5, hizli("prasent"));
    kart("cardMg5Pt", u"Mini Gramer: sein im Satz (Präteritum)"_s, "cardMg5PtDesc",
         u"Geçmiş zamanda doğru sein formu"_s, 5, hizli("prateritum"));
    // Drill 6 is split by degree and not by tense, so the tense stays null and the second argument
    // is set.
    kart("cardMg6K", u"Mini Gramer: Komparativ"_s, "cardMg6KDesc", u"Sıfatın karşılaştırma hâlini yaz"_s, 6,
         hizli(nullptr, "komparativ"));
    kart("cardMg6S", u"Mini Gramer: Superlativ"_s, "cardMg6SDesc", u"Sıfatın en üstünlük hâlini yaz"_s, 6,
         hizli(nullptr, "superlativ"));
    kart("cardMg7", u"Mini Gramer: Akkusativ"_s, "cardMg7Desc", u"der→den · ein→einen"_s, 7);
    kart("cardMg8", u"Mini Gramer: Modalverben"_s, "cardMg8Desc", u"çekim, anlam ve Satzbau"_s, 8);
    kart("cardMg9", u"Mini Gramer: Modalverben Çekimi"_s, "cardMg9Desc", u"6 modal — karışık çekim"_s, 9);
    kart("cardMg10", u"Mini Gramer: Artikelwörter"_s, "cardMg10Desc", u"ein/kein/mein ve possesivler"_s, 10);
    kart("cardMg11", u"Mini Gramer: Possesivler"_s, "cardMg11Desc", u"ich → mein · du → dein eşleştirme"_s, 11);
    kart("cardMg12", u"Mini Gramer: Dativ"_s, "cardMg12Desc", u"der→dem · ein→einem"_s, 12);
    kart("cardMg13", u"Mini Gramer: Genitiv"_s, "cardMg13Desc", u"der→des · ein→eines"_s, 13);
    // The empty route is what kullanilabilir() and kartAc() recognise this card by. It stands
    // last, at index 21, so a card inserted before it shifts only the index, not the way it is
    // found.
    kartlar.append({m("cardModalSaetze", u"Modalverben im Satz"_s),
                    m("cardModalSaetzeDesc", u"Modal fiiller cümle içinde — modal + mastar cümleleri çalış"_s),
                    QString(),
                    std::nullopt});
    return kartlar;
}

bool MiniGramerHubController::kullanilabilir(const MiniGramerKarti &kart) const
{
    // A card without a route needs no entry in the route table, so the application object alone
    // makes it available.
    return m_app && (kart.rota.isEmpty() || m_app->routes().contains(kart.rota));
}

QVariantList MiniGramerHubController::kartlar() const
{
    QVariantList out;
    // With no application the cards still appear with their fallback texts, all marked
    // unavailable.
    for (const MiniGramerKarti &kart : kartListesi(m_app ? m_app->catalogue()->current() : nullptr))
        out.append(QVariantMap{{u"baslik"_s, kart.baslik},
                               {u"altBaslik"_s, kart.altBaslik},
                               {u"kullanilabilir"_s, kullanilabilir(kart)}});
    return out;
}

void MiniGramerHubController::kartAc(int index)
{
    // Only the route and the arguments are used here, so the fallback texts will do. This relies
    // on kartListesi() giving the same order with and without a catalogue.
    const QList<MiniGramerKarti> kartlar = kartListesi(nullptr);
    if (!m_app || index < 0 || index >= kartlar.size())
        return;
    // Tested again on opening, because the index may come from a card shown as unavailable; the
    // user then gets a message and nothing is pushed.
    if (!kullanilabilir(kartlar.at(index))) {
        yakinda::bildir(*m_app->messenger(), m_app->catalogue()->current());
        return;
    }
    const MiniGramerKarti &kart = kartlar.at(index);
    if (kart.rota.isEmpty()) {
        // The vocabulary exercise as a page, in its modal-verb mode and nothing else.
        m_app->navigator()->pushPage(kModalEkrani);
        return;
    }
    // Index 5, for example, opens drill 1 with tense "prateritum", no form, group "hilfsverben"
    // and verb "haben". Index 0 opens the same route with an invalid QVariant, so nothing is
    // preset.
    m_app->navigator()->pushNamed(kart.rota, kart.args ? QVariant::fromValue(*kart.args) : QVariant());
}

int MiniGramerHubController::sutunSayisi(double w)
{
    // The limits are exclusive: a width of 900 gives 3 columns and 600 gives 2.
    return w > 900 ? 4 : w > 600 ? 3 : 2;
}
