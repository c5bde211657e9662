/*
 * Turns the learning path held by a LernpfadProvider into plain values a page can show: the page
 * state, the block tabs with their percentages, and one flat list of rows, each a map whose "tur"
 * key says what kind of row it is. Nothing is cached here: each getter reads the provider afresh.
 * Signals from the role, the path, the statistics and the language all end in degisti(), which
 * raises the revision and emits changed. Until a provider is bound, the path getters return empty
 * values or the loading state. Taps come back as a step id or a route, which is looked up again
 * before anything opens.
 */
#include "features/lernpfad/presentation/lernpfad_govde.h"

#include "app/app_state.h"
#include "core/theme/app_theme.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/yuzde_metni.h"
#include "shared/presentation/widgets/kelime_turu_etiketi.h"
#include "features/lernpfad/domain/lernpfad_satirlar.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "features/lernpfad/presentation/lernpfad_adim_acici.h"
#include "features/lernpfad/presentation/lpf_tip_stili.h"
#include "l10n/app_localizations.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Sets the tab order. A block missing here is still shown, after these four.
const QStringList kBlokSirasi = {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s};

/** A step's text getter that reads a key of the wrong type as none: a bad row still shows. */
template<typename F>
auto guvenli(F okuma, decltype(okuma()) yedek) -> decltype(okuma())
{
    // The fallback has the getter's own return type, so callers compare the result as if they had
    // called the getter directly. Exceptions not derived from std::exception still pass through.
    try {
        return okuma();
    } catch (const std::exception &) {
        return yedek;
    }
}

// A step whose lesson type is absent or unreadable yields an empty optional, which never equals a
// string, so it counts as not a vocabulary lesson.
bool kelimeDersiMi(const LernpfadAdim &adim)
{
    return guvenli([&] { return adim.dersTip(); }, std::nullopt) == u"kelime"_s;
}

// Both getters share one guard: if the first throws, the second is not asked and the step is
// treated as an ordinary one.
bool kutuphaneMi(const LernpfadAdim &adim)
{
    return guvenli([&] { return adim.hoerenKutuphaneMi() || adim.lesenKutuphaneMi(); }, false);
}

QString motorOf(const LernpfadAdim &adim)
{
    return guvenli([&] { return adim.motor(); }, QString());
}

// Rounds halves away from zero, so 12.5 becomes 13.
int yuvarla(double deger)
{
    return int(std::lround(deger));
}

} // namespace

// Collects each block once, then sorts by level rather than by order of appearance: steps in
// blocks B2, X, A1, B2 give A1, B2, X.
QStringList lpfBlokListesi(const QList<LernpfadAdim> &adimlar)
{
    QStringList bloklar;
    for (const LernpfadAdim &adim : adimlar) {
        if (!bloklar.contains(adim.blok))
            bloklar.append(adim.blok);
    }
    std::sort(bloklar.begin(), bloklar.end(), [](const QString &a, const QString &b) {
        const qsizetype ia = kBlokSirasi.indexOf(a);
        const qsizetype ib = kBlokSirasi.indexOf(b);
        // An unlisted block gets rank 4, one past the last known index, and so sorts behind B2.
        const qsizetype ka = ia < 0 ? kBlokSirasi.size() : ia;
        const qsizetype kb = ib < 0 ? kBlokSirasi.size() : ib;
        if (ka != kb)
            return ka < kb;
        // Equal ranks mean either the same known block, which must compare as not less, or two
        // unlisted ones, which go alphabetically. std::sort needs this strict ordering.
        return ia < 0 && a < b;
    });
    return bloklar;
}

// The lowest score is the weakest point. The strict comparison keeps the earlier one on a tie, and
// an empty list gives no value.
std::optional<ZayifNokta> lpfEnZayifNokta(const QList<ZayifNokta> &noktalar)
{
    std::optional<ZayifNokta> enZayif;
    for (const ZayifNokta &nokta : noktalar) {
        if (!enZayif || nokta.skor() < enZayif->skor())
            enZayif = nokta;
    }
    return enZayif;
}

LernpfadGovdeKontrol::LernpfadGovdeKontrol(QObject *parent)
    : LernpfadGovdeKontrol(AppState::instance(), nullptr, parent)
{
}

LernpfadGovdeKontrol::LernpfadGovdeKontrol(AppState *app, LernpfadProvider *provider, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // Binds before the signals below are connected, so a role that is already known takes effect
    // at once. A provider passed in is used without asking for the role; sayfa() still checks it.
    saglayiciyaBaglan(provider);
    if (m_app) {
        // The role may finish loading after construction, so each change tries the binding again.
        // degisti() runs even when nothing was bound, because sayfa() depends on the role too.
        connect(m_app->entitlementProvider(), &EntitlementProvider::changed, this, [this] {
            saglayiciyaBaglan(nullptr);
            degisti();
        });
        // The weak-point card follows the statistics; the texts follow the interface language.
        connect(m_app->istatistikProvider(), &IstatistikProvider::changed, this, &LernpfadGovdeKontrol::degisti);
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &LernpfadGovdeKontrol::degisti);
    }
}

LernpfadGovdeKontrol::~LernpfadGovdeKontrol() = default;

void LernpfadGovdeKontrol::saglayiciyaBaglan(LernpfadProvider *provider)
{
    // The first binding stays. Going on would connect the same signal again and run degisti()
    // twice for one change. A role lost later does not unbind the provider; sayfa() then reports
    // the closed page.
    if (m_provider)
        return;
    // The app-wide path holder is made (and starts its load) only once an administrator is seen:
    // the closed page loads nothing.
    if (!provider && m_app && !m_app->entitlementProvider()->isLoading() && m_app->entitlementProvider()->isAdmin())
        provider = m_app->get<LernpfadProvider>();
    // Reached while the role is loading or is not administrator. The next entitlement change comes
    // back here.
    if (!provider)
        return;
    m_provider = provider;
    connect(provider, &LernpfadProvider::changed, this, &LernpfadGovdeKontrol::degisti);
}

void LernpfadGovdeKontrol::degisti()
{
    // Raised before the signal, so a slot run by changed already reads the new number.
    ++m_revizyon;
    Q_EMIT changed();
}

const AppLocalizations *LernpfadGovdeKontrol::texts() const
{
    return m_app ? m_app->catalogue()->current() : nullptr;
}

QString LernpfadGovdeKontrol::metin(const char *key, const QString &yedek) const
{
    return KatalogMetni{QString::fromLatin1(key), yedek}(texts());
}

// Loading is tested before the role, so an administrator does not see the closed page while the
// role is still on its way.
QString LernpfadGovdeKontrol::sayfa() const
{
    if (!m_app)
        return u"kapali"_s;
    const EntitlementProvider *rol = m_app->entitlementProvider();
    if (rol->isLoading())
        return u"yukleniyor"_s;
    return rol->isAdmin() ? u"govde"_s : u"kapali"_s;
}

// Loading and error count only while there are no steps to show. If a reload fails with 40 steps
// on screen, both tests fall through and the tabs stay, unless the provider reports that there is
// no path.
QString LernpfadGovdeKontrol::durum() const
{
    if (!m_provider)
        return u"yukleniyor"_s;
    const bool bos = m_provider->adimlar().isEmpty();
    if (m_provider->yukleniyor() && bos)
        return u"yukleniyor"_s;
    if (m_provider->hata() && bos)
        return u"hata"_s;
    if (m_provider->yolYok())
        return u"yolYok"_s;
    return u"sekmeler"_s;
}

int LernpfadGovdeKontrol::yuzde() const
{
    return m_provider ? m_provider->yuzde() : 0;
}

// Share of completed steps in the block, counted by step and not weighted by partial progress: 2
// of 3 done gives 66.67, so 67. A block without steps gives 0 and avoids the division.
int LernpfadGovdeKontrol::blokYuzdesi(const QString &blok) const
{
    if (!m_provider)
        return 0;
    int toplam = 0;
    int tamam = 0;
    for (const LernpfadAdim &adim : m_provider->adimlar()) {
        if (adim.blok != blok)
            continue;
        ++toplam;
        if (m_provider->ilerlemeOf(adim).tamam())
            ++tamam;
    }
    return toplam == 0 ? 0 : yuvarla(tamam * 100.0 / toplam);
}

// The same condition that makes satirlar() emit the line-switch row for this block, so the two
// must change together.
bool LernpfadGovdeKontrol::vertiefungVar(const QString &blok) const
{
    if (!m_provider)
        return false;
    const QList<LernpfadAdim> &adimlar = m_provider->adimlar();
    return std::any_of(adimlar.begin(), adimlar.end(),
                       [&](const LernpfadAdim &adim) { return adim.blok == blok && adim.pekistirmeMi(); });
}

// Keeps the order of lpfBlokListesi(), which ilkSekme() indexes as well. Sorting the tabs
// differently here would make the initial tab point at the wrong block.
QVariantList LernpfadGovdeKontrol::bloklar() const
{
    QVariantList liste;
    if (!m_provider)
        return liste;
    for (const QString &blok : lpfBlokListesi(m_provider->adimlar())) {
        const int yuzde = blokYuzdesi(blok);
        liste.append(QVariantMap{{u"blok"_s, blok},
                                 {u"etiket"_s, blok + u" · "_s + yuzde::metin(yuzde, texts())},
                                 {u"tamam"_s, yuzde > 99}});
    }
    return liste;
}

// Empty also when a path is loaded but has no active step.
QString LernpfadGovdeKontrol::aktifBlok() const
{
    if (!m_provider)
        return {};
    const std::optional<LernpfadAdim> aktif = m_provider->aktifAdim();
    return aktif ? aktif->blok : QString();
}

int LernpfadGovdeKontrol::ilkSekme() const
{
    if (!m_provider)
        return 0;
    const QStringList liste = lpfBlokListesi(m_provider->adimlar());
    const std::optional<LernpfadAdim> aktif = m_provider->aktifAdim();
    if (!aktif || liste.isEmpty())
        return 0;
    // std::clamp needs a lower bound no greater than the upper one, hence the empty-list return
    // above. A block that is not found gives -1, which becomes the first tab.
    return int(std::clamp<qsizetype>(liste.indexOf(aktif->blok), 0, liste.size() - 1));
}

QColor LernpfadGovdeKontrol::tipRengi(const QString &adimTipi, bool kelimeDersi) const
{
    const AppTheme tema = m_app ? m_app->themeController()->current() : AppTheme::lightTheme();
    return lpfTipRengi(tema, adimTipi, kelimeDersi);
}

// Builds the rows in display order: the line switch, then the status rows (nothing to reinforce,
// finished, or resume and weak point), then the steps with a heading wherever the group or type
// changes. With vertiefung set, the block's reinforcement line replaces the main line.
QVariantList LernpfadGovdeKontrol::satirlar(const QString &blok, bool vertiefung) const
{
    QVariantList ogeler;
    if (!m_provider)
        return ogeler;
    const LernpfadProvider &p = *m_provider;

    QList<LernpfadAdim> blokAdimlari;
    for (const LernpfadAdim &adim : p.adimlar()) {
        if (adim.blok == blok)
            blokAdimlari.append(adim);
    }
    // Asked of the whole block before filtering: the switch has to appear on the main line too,
    // where the filter may have left no reinforcement step to find.
    const bool cipVar = std::any_of(blokAdimlari.begin(), blokAdimlari.end(),
                                    [](const LernpfadAdim &adim) { return adim.pekistirmeMi(); });
    // A block without reinforcement steps has only the main line.
    const bool vf = cipVar && vertiefung;
    const QList<LernpfadAdim> hat = hatFiltre(blokAdimlari, vf);
    // Step titles follow the interface language, like every other text of the path.
    const QString dil = texts() ? texts()->localeName() : QString();
    const QList<LpfSatir> satirListesi = lernpfadSatirlar(hat, dil);
    // The active step is path-wide and may lie in another block. On the reinforcement line it is
    // dropped from `aktif`, so aktifMi and kilitliMi are false for each step there: nothing is
    // highlighted or locked.
    const std::optional<LernpfadAdim> genelAktif = p.aktifAdim();
    const std::optional<LernpfadAdim> aktif = vf ? std::nullopt : genelAktif;

    auto tamamMi = [&](const LernpfadAdim &adim) { return p.ilerlemeOf(adim).tamam(); };
    auto aktifMi = [&](const LernpfadAdim &adim) { return aktif && aktif->id == adim.id; };
    // Locked means the active step comes earlier and this one is not done. With the active step at
    // sira 5, an open step at 7 is locked, a completed one at 7 is not, and an open one at 3 is
    // not. Without an active step nothing is locked.
    auto kilitliMi = [&](const LernpfadAdim &adim) {
        return aktif && aktif->sira < adim.sira && !tamamMi(adim);
    };
    auto listeEtiketi = [&](const LernpfadAdim &adim) {
        return adim.listeModu() == u"anlamdan"_s ? metin("lpTipListAnlamdan", u"Wortfindung"_s)
                                                 : metin("lpTipListCumle", u"Wörter im Satz"_s);
    };
    // Subtitle for steps that show neither a counter nor a list bar. A type without a case gives
    // an empty subtitle.
    auto tipEtiketi = [&](const LernpfadAdim &adim) -> QString {
        const QString &tip = adim.adimTipi;
        if (tip == u"ders_okuma"_s)
            return kelimeDersiMi(adim) ? metin("lpTipVocab", u"Wortschatz"_s) : metin("lpTipRead", u"Grammatik lesen"_s);
        if (tip == u"test"_s)
            return metin("lpTipTest", u"Abschlusstest"_s);
        if (tip == u"sayi"_s)
            return metin("lpTipNumbers", u"Zahlen üben"_s);
        if (tip == u"horen"_s)
            return u"Hören"_s;
        if (tip == u"lesen"_s) {
            return guvenli([&] { return adim.lesenKutuphaneMi(); }, false)
                ? metin("lpLesenStepSubtitle", u"Reading practice"_s)
                : u"Lesen"_s;
        }
        return {};
    };
    // The keys shared by step rows. Callers add their own and may overwrite some, as the library
    // rows do with the icon.
    auto adimOgesi = [&](const LernpfadAdim &adim, const QString &tur) {
        return QVariantMap{{u"tur"_s, tur},
                           {u"adimId"_s, adim.id},
                           {u"baslik"_s, adim.baslikDilde(dil)},
                           {u"tip"_s, adim.adimTipi},
                           {u"kelimeDersi"_s, kelimeDersiMi(adim)},
                           {u"ikon"_s, lpfTipIkonu(adim.adimTipi, kelimeDersiMi(adim))},
                           {u"tamam"_s, tamamMi(adim)},
                           {u"aktif"_s, aktifMi(adim)},
                           {u"kilitli"_s, kilitliMi(adim)}};
    };

    // Emitted on both lines with the current choice, so that the page can switch back as well.
    if (cipVar)
        ogeler.append(QVariantMap{{u"tur"_s, u"hatCipi"_s}, {u"vertiefung"_s, vf}});
    if (vf && satirListesi.isEmpty())
        ogeler.append(QVariantMap{{u"tur"_s, u"bosVertiefung"_s}});
    // With no active step left the finished row appears on each block's main line. Otherwise the
    // resume row appears just on the tab of the active step's block, and the other tabs get
    // neither.
    if (!vf) {
        if (!genelAktif) {
            ogeler.append(QVariantMap{{u"tur"_s, u"bitti"_s}});
        } else if (genelAktif->blok == blok) {
            const LernpfadAdim &a = *genelAktif;
            QString ikon = lpfTipIkonu(a.adimTipi, kelimeDersiMi(a));
            if (guvenli([&] { return a.lesenKutuphaneMi(); }, false))
                ikon = a.guclendirmeMi() ? u"workspace_premium"_s : u"auto_stories"_s;
            const AppLocalizations *t = texts();
            const QString bugun = t ? t->lpToday(blok) : u"Today · Level "_s + blok;
            ogeler.append(QVariantMap{{u"tur"_s, u"devam"_s}, {u"adimId"_s, a.id}, {u"ikon"_s, ikon},
                                      {u"satir"_s, bugun}, {u"baslik"_s, a.baslikDilde(dil)}});
            if (m_app) {
                // Nested in the resume case, so the weak point shows only beside the resume row,
                // and not at all while the statistics hold none.
                if (const std::optional<ZayifNokta> zayif = lpfEnZayifNokta(m_app->istatistikProvider()->zayifNoktalar())) {
                    ogeler.append(QVariantMap{{u"tur"_s, u"zayif"_s},
                                              {u"satir"_s, zayifNoktaEtiketi(t, zayif->tip, zayif->etiket) + u" ("_s
                                                                   + zayif->detay + u")"_s},
                                              {u"rota"_s, zayif->rota}});
                }
            }
        }
    }

    // The last headings written. One is repeated only after a different one came between: groups
    // A, A, B, A give three headings. Rows without a group leave sonKonu as it is.
    std::optional<QString> sonKonu;
    QString sonTip;
    for (const LpfSatir &satir : satirListesi) {
        // A bundle is represented by its first step, so that step's group decides the heading for
        // the whole row.
        const LernpfadAdim &ilk = std::holds_alternative<LpfTekAdim>(satir) ? std::get<LpfTekAdim>(satir).adim
                                                                            : std::get<LpfKonuObegi>(satir).ilkAdim();
        if (ilk.grupAdi && ilk.grupAdi != sonKonu) {
            sonKonu = ilk.grupAdi;
            int toplam = 0;
            int tamam = 0;
            // Counts steps of the filtered line, not rows, because a bundle row holds several
            // steps. The whole group is counted, wherever its steps stand: 3 of 8 done gives "3/8"
            // and a ratio of 0.375.
            for (const LernpfadAdim &adim : hat) {
                if (adim.grupAdi != ilk.grupAdi)
                    continue;
                ++toplam;
                if (tamamMi(adim))
                    ++tamam;
            }
            ogeler.append(QVariantMap{{u"tur"_s, u"konuBasligi"_s},
                                      {u"sira"_s, ilk.grupSira ? QString::number(*ilk.grupSira) : QString()},
                                      {u"ad"_s, *ilk.grupAdi},
                                      {u"sayim"_s, u"%1/%2"_s.arg(tamam).arg(toplam)},
                                      {u"oran"_s, toplam == 0 ? 0.0 : double(tamam) / toplam},
                                      {u"hedef"_s, ilk.grupHedef.value_or(QString())}});
        } else if (vf && !ilk.grupAdi) {
            // Reinforcement steps without a group are headed by kind instead. The library tests
            // come before the step type, and a step that fits no case gets no heading and leaves
            // sonTip unchanged.
            QString baslik;
            if (guvenli([&] { return ilk.lesenKutuphaneMi(); }, false))
                baslik = u"Lesen"_s;
            else if (guvenli([&] { return ilk.hoerenKutuphaneMi(); }, false))
                baslik = u"Hören"_s;
            else if (ilk.adimTipi == u"liste"_s)
                baslik = metin("lpVfWoerter", u"Wörter"_s);
            else if (ilk.adimTipi == u"alistirma"_s && motorOf(ilk).startsWith(u"minigramer"_s))
                baslik = metin("lpVfGrammatik", u"Grammatik"_s);
            if (!baslik.isEmpty() && baslik != sonTip) {
                sonTip = baslik;
                ogeler.append(QVariantMap{{u"tur"_s, u"tipBasligi"_s}, {u"metin"_s, baslik}});
            }
        }

        if (const auto *tek = std::get_if<LpfTekAdim>(&satir)) {
            const LernpfadAdim &adim = tek->adim;
            const bool kutuphane = kutuphaneMi(adim);
            const bool hoeren = guvenli([&] { return adim.hoerenKutuphaneMi(); }, false);
            // Tested before the reinforcement station, so a library step that is both becomes an
            // "ekstra" row. Both library shapes end with `continue` and carry a hint instead of a
            // counter or bar.
            if (kutuphane && guvenli([&] { return adim.ekstraMi(); }, false)) {
                QVariantMap oge = adimOgesi(adim, u"ekstra"_s);
                oge[u"ikon"_s] = hoeren ? u"headphones"_s : u"auto_stories"_s;
                oge[u"ipucu"_s] = hoeren ? metin("lpExtraHoerenHint", u"Die komplette Hör-Bibliothek deiner Stufe — stöbere frei, dein Level ist fest verankert."_s)
                                         : metin("lpExtraLesenHint", u"Die komplette Lese-Bibliothek deiner Stufe — stöbere frei, dein Level ist fest verankert."_s);
                ogeler.append(oge);
                continue;
            }
            if (kutuphane && guvenli([&] { return adim.guclendirmeMi(); }, false)) {
                QVariantMap oge = adimOgesi(adim, u"guclendirme"_s);
                oge[u"ikon"_s] = hoeren ? u"headphones"_s : u"workspace_premium"_s;
                oge[u"rozet"_s] = metin("lpGuclendirmeBadge", u"Vertiefung"_s);
                oge[u"ipucu"_s] = hoeren ? metin("lpGuclendirmeHintHoeren", u"Hörstation am Stufenende — jedes Quiz schließt sie ab. Übe so viel du willst."_s)
                                         : metin("lpGuclendirmeHint", u"Lesestation am Stufenende — jedes Quiz schließt sie ab. Übe so viel du willst."_s);
                ogeler.append(oge);
                continue;
            }
            QVariantMap oge = adimOgesi(adim, u"tek"_s);
            const QString &tip = adim.adimTipi;
            bool bar = false;
            double oran = 0;
            QString alt;
            // Counted exercises show progress such as "4/10" until done, then the word for done.
            // An unreadable target reads as 0 and the row still appears.
            if (tip == u"alistirma"_s || tip == u"uretim"_s || tip == u"harf"_s) {
                alt = tamamMi(adim) ? metin("lpDone", u"Erledigt"_s)
                                    : u"%1/%2"_s.arg(p.ilerlemeOf(adim).sayac).arg(guvenli([&] { return adim.hedefSoru(); }, 0));
            } else if (tip == u"liste"_s) {
                // A fraction, scaled to a percentage just for the text: 0.456 is shown as 46,
                // while the bar gets the unrounded value.
                oran = p.listeYuzdesi(adim);
                alt = listeEtiketi(adim) + u" · "_s + yuzde::metin(yuvarla(oran * 100), texts());
                bar = true;
            } else {
                alt = tipEtiketi(adim);
            }
            oge[u"altBilgi"_s] = alt;
            oge[u"bar"_s] = bar;
            oge[u"oran"_s] = oran;
            ogeler.append(oge);
            continue;
        }

        const LpfKonuObegi &obek = std::get<LpfKonuObegi>(satir);
        const QList<LernpfadAdim> adimlar = obek.adimlar();
        int tamamSayisi = 0;
        bool obekAktif = false;
        // The first unfinished step, which the bundle row hands out as its id. If the lesson is
        // done and the list is not, the row stands for the list; with all done it falls back to
        // the sentence step.
        std::optional<LernpfadAdim> hedef;
        QVariantList mini;
        for (const LernpfadAdim &adim : adimlar) {
            const bool tamam = tamamMi(adim);
            if (tamam)
                ++tamamSayisi;
            else if (!hedef)
                hedef = adim;
            if (aktifMi(adim))
                obekAktif = true;
            QVariantMap oge = adimOgesi(adim, u"mini"_s);
            // The title is only the default: within a bundle, the lesson and the lists are told
            // apart by what is practised.
            QString etiket = adim.baslikDilde(dil);
            if (adim.adimTipi == u"ders_okuma"_s)
                etiket = metin("lpTipVocab", u"Wortschatz"_s);
            else if (adim.adimTipi == u"liste"_s)
                etiket = listeEtiketi(adim);
            const double oran = adim.adimTipi == u"liste"_s ? p.listeYuzdesi(adim) : 0.0;
            oge[u"etiket"_s] = etiket;
            oge[u"oran"_s] = oran;
            // A bar appears only on an unfinished list that is active or already started: at 0 and
            // not active there is none, at 0.2 there is one.
            oge[u"bar"_s] = adim.adimTipi == u"liste"_s && !tamam && (aktifMi(adim) || oran > 0);
            mini.append(oge);
        }
        const bool hepsiTamam = tamamSayisi == adimlar.size();
        // constFirst() requires a bundle with at least one step.
        const LernpfadAdim &bas = adimlar.constFirst();
        // Unlike a single step, a bundle is locked only as a whole. With the active step at sira 5
        // and a bundle starting at 7, it is locked while none of its steps is done; one completed
        // step opens the row, though its remaining mini steps keep their own lock.
        QVariantMap oge{{u"tur"_s, u"obek"_s},
                        {u"adimId"_s, hedef ? hedef->id : obek.cumleAdim.id},
                        {u"baslik"_s, obek.baslik},
                        {u"tamam"_s, hepsiTamam},
                        {u"ikon"_s, lpfTipIkonu(bas.adimTipi, obek.dersAdim.has_value())},
                        {u"tip"_s, bas.adimTipi},
                        {u"kelimeDersi"_s, kelimeDersiMi(bas)},
                        {u"aktif"_s, obekAktif},
                        {u"kilitli"_s, aktif && tamamSayisi == 0 && !obekAktif && aktif->sira < ilk.sira},
                        {u"mini"_s, mini}};
        ogeler.append(oge);
    }
    return ogeler;
}

// Returns a copy, so the step stays valid when the provider later replaces its list.
std::optional<LernpfadAdim> LernpfadGovdeKontrol::adimBul(const QString &adimId) const
{
    if (!m_provider)
        return std::nullopt;
    for (const LernpfadAdim &adim : m_provider->adimlar()) {
        if (adim.id == adimId)
            return adim;
    }
    return std::nullopt;
}

void LernpfadGovdeKontrol::istatistikTazele()
{
    if (!m_app)
        return;
    // The weak-point card shows what the statistics hold: the page loads them itself, not
    // only when the statistics screen was opened before. The quiet reload never throws.
    auto task = m_app->istatistikProvider()->sessizYenile();
    // Dropping the handle does not stop the work: a QCoro task starts at once and runs on without
    // its Task object.
    Q_UNUSED(task);
}

// Reloads the statistics but not the path. Without a provider there is no card to feed.
void LernpfadGovdeKontrol::yenidenGorundu()
{
    if (m_provider)
        istatistikTazele();
}

void LernpfadGovdeKontrol::ilkKare()
{
    if (!m_provider)
        return;
    istatistikTazele();
    // Handed over as a parameter, which the coroutine copies into its own frame. The lambda must
    // stay free of captures: it is destroyed when this method returns, while the coroutine may
    // still be suspended and would then read dead captures.
    QPointer<LernpfadProvider> provider = m_provider;
    // Not awaited: the result is not used, and a failure shows through the provider's state.
    auto giris = [](QPointer<LernpfadProvider> p) -> QCoro::Task<void> {
        try {
            if (p)
                co_await p->ekranaGiris();
        } catch (const std::exception &e) {
            qDebug().noquote() << u"[Lernpfad] ekrana giriş hatası: "_s + QString::fromUtf8(e.what());
        }
    };
    auto task = giris(provider);
    Q_UNUSED(task);
}

// Entry for callers that cannot await. Failures are logged inside the task.
void LernpfadGovdeKontrol::yenile()
{
    auto task = yenileGorevi();
    Q_UNUSED(task);
}

QCoro::Task<void> LernpfadGovdeKontrol::yenileGorevi()
{
    // A second request during a running refresh ends here, so this object starts one load at a
    // time.
    if (m_yenileniyor || !m_provider)
        co_return;
    // This object may be destroyed while the load is awaited. After the co_await no member may be
    // touched until the guard has been checked; the provider is held in a local for the same
    // reason.
    QPointer<LernpfadGovdeKontrol> guard(this);
    QPointer<LernpfadProvider> provider = m_provider;
    // Set before the first suspension point, so that a call arriving during the wait already sees
    // it. changed is emitted directly, without raising the revision, since only this flag has
    // moved.
    m_yenileniyor = true;
    Q_EMIT changed();
    try {
        co_await provider->yukle();
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Lernpfad] yenileme hatası: "_s + QString::fromUtf8(e.what());
    }
    if (!guard)
        co_return;
    // Reached after success and after a logged failure alike. If the exception left the coroutine
    // instead, the flag would stay set and block later refreshes.
    m_yenileniyor = false;
    Q_EMIT changed();
}

// Looks the id up in the current list, so an id that a reload has removed opens nothing. This
// object is passed as the context the opening is tied to.
void LernpfadGovdeKontrol::adimAc(const QString &adimId)
{
    const std::optional<LernpfadAdim> adim = adimBul(adimId);
    if (!adim)
        return;
    lernpfadAdimAcBaslat(m_app, this, *adim, m_provider);
}

void LernpfadGovdeKontrol::zayifNoktaAc(const QString &rota)
{
    // The route comes from the statistics data, so it is checked against the route table first; an
    // unknown one is ignored.
    if (m_app && !rota.isEmpty() && m_app->routes().contains(rota))
        m_app->navigator()->pushNamed(rota);
}

void LernpfadGovdeKontrol::geri()
{
    if (!m_app)
        return;
    // With nothing beneath this page to return to, popping is impossible, so the home page is
    // opened instead.
    if (m_app->navigator()->canPop())
        m_app->navigator()->pop();
    else
        m_app->navigator()->pushNamedAndRemoveUntil(u"/homepage"_s);
}
