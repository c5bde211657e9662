// The home screen's fixed parts: the category table, the entrance of the page's cards and
// the confetti's path.

#include "features/home/presentation/widgets/kategori_sayfasi.h"
#include "shared/presentation/kategori_tanimlari.h"
#include "features/home/presentation/widgets/konfeti_gostergesi.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/presentation/widgets/icons/material_icon_helper.h"

#include <QRawFont>
#include <QSet>
#include <gtest/gtest.h>
#include <random>

namespace {

// Checks data and pure functions of the home screen, with no account, database or running app. The
// category tests read the table through Kategoriler::liste() and Kategoriler::bul() and compare
// whole lists, so a missing, extra or reordered entry fails. Texts are resolved with a catalogue
// passed in, or with nullptr to get the literal fallbacks. The confetti tests first generate
// pieces from a seeded engine and then ask KonfetiPainter::kare() for single frames at chosen
// times. rotalar() reduces modules to their routes, which keeps table rows short and failure
// output readable.
QStringList rotalar(const QList<ModulTanimi> &moduller)
{
    QStringList out;
    for (const ModulTanimi &m : moduller)
        out.append(m.route);
    return out;
}

} // namespace

TEST(Kategoriler, TheSevenCategoriesTheirTargetsAndModules)
{
    const QList<KategoriTanimi> liste = Kategoriler::liste();
    QStringList ids;
    for (const KategoriTanimi &k : liste)
        ids.append(k.id);
    // QStringList equality includes the order, so swapping two categories fails here even when
    // nothing is missing.
    EXPECT_EQ(ids, QStringList({"kelime", "lesen", "horen", "ogren", "entegrasyon", "oyun", "ayarlar"}));

    // One expected row. An empty route means that the category has no screen of its own and opens
    // its category page instead.
    struct Beklenen
    {
        const char *id;
        const char *route;
        // Matters only beside a route: with true, an administrator gets the category page while
        // others go to the route, as with oyun and /oyunlar.
        bool adminOpensPage;
        QStringList moduller;
        QStringList adminModulleri;
    };
    const Beklenen tablo[] = {
        {"kelime", "", false,
         {"/cumlede_kelime_calisma", "/anlamdan_kelimeye_calisma", "/artikel_calisma", "/cumle_siralama_calisma",
          "/sayilarla_pratik", "/kelime_listeleriyle_calisma"},
         {}},
        {"lesen", "/lesen_calisma", false, {}, {}},
        {"horen", "/hoeren_calisma", false, {}, {}},
        {"ogren", "", false,
         {"/gramer_dersleri", "/diyalog_dersleri", "/kelime_dersleri", "/sinav_dersleri", "/sozluk",
          "/almanca_harflerle_pratik"},
         {"/tempus_belirleme_calisma", "/cumle_ogesi_belirleme_calisma", "/konjugasyon_calisma", "/mini_gramer_hub",
          "/lernpfad"}},
        {"entegrasyon", "", false, {"/almanya_rehberi", "/avusturya_rehberi", "/isvicre_rehberi"}, {}},
        {"oyun", "/oyunlar", true, {"/kelime_eslestirme_oyunu"}, {"/kelime_yazma_oyunu"}},
        {"ayarlar", "", false, {"/ayarlar", "/profil", "/istatistikler", "/yardim"}, {}},
    };
    // Each row is fetched by id and not by position, so this loop also exercises bul() for all
    // seven ids.
    for (const Beklenen &b : tablo) {
        const KategoriTanimi k = Kategoriler::bul(QString::fromLatin1(b.id));
        SCOPED_TRACE(b.id);
        EXPECT_EQ(k.route, QString::fromLatin1(b.route));
        EXPECT_EQ(k.adminOpensPage, b.adminOpensPage);
        EXPECT_EQ(rotalar(k.modules), b.moduller);
        EXPECT_EQ(rotalar(k.adminModules), b.adminModulleri);
    }

    // Only the Austria and Switzerland guides are announced; they share the Germany guide's subtitle.
    QStringList yakinda;
    // Administrator modules are searched too. The exact comparison below means that announcing
    // another module, or releasing one of these two, has to be entered here.
    for (const KategoriTanimi &k : liste)
        for (const ModulTanimi &m : k.modules + k.adminModules)
            if (m.comingSoon)
                yakinda.append(m.route);
    EXPECT_EQ(yakinda, QStringList({"/avusturya_rehberi", "/isvicre_rehberi"}));
    const KategoriTanimi entegrasyon = Kategoriler::bul(QStringLiteral("entegrasyon"));
    // A null catalogue yields the literal fallback, so the shared subtitle is compared without
    // loading a language.
    for (const ModulTanimi &m : entegrasyon.modules)
        EXPECT_EQ(m.subtitle(nullptr), QStringLiteral("Integration and daily life"));

    // Games: its administrator module has no heading; Learn's has one.
    EXPECT_TRUE(Kategoriler::bul(QStringLiteral("oyun")).adminTitle.bos());
    EXPECT_EQ(Kategoriler::bul(QStringLiteral("ogren")).adminTitle(nullptr), QStringLiteral("Gramer"));
    // An unknown id gives a definition with an empty id, which is what a caller can test for.
    EXPECT_TRUE(Kategoriler::bul(QStringLiteral("yok")).id.isEmpty());
}

// The icon font has one style: a name of another style ("menu_book_outlined") is drawn with the
// plain glyph. Every card of a category page shows a glyph the font has, and no two cards of a page
// (its modules and the administrator's) show the same one.
TEST(Kategoriler, EachCardOfAPageShowsAGlyphOfItsOwnThatTheIconFontHas)
{
    // The pixel size has no influence on which characters the font covers. Validity is asserted
    // first because an unloaded font would make every glyph check below fail for the wrong reason.
    const QRawFont font(QStringLiteral(":/assets/fonts/MaterialIcons-Regular.ttf"), 24);
    ASSERT_TRUE(font.isValid());
    for (const KategoriTanimi &k : Kategoriler::liste()) {
        // Maps a glyph to the route that drew it first, so that a failure can name both cards. It
        // starts empty for each category: the same glyph may appear again on another page.
        QHash<QString, QString> gorulen;
        for (const ModulTanimi &m : k.modules + k.adminModules) {
            const QString glif = MaterialIconHelper::glyph(m.icon);
            // The glyph is converted to UCS-4 so that a character outside the basic plane is
            // tested as one code point and not as half of a surrogate pair.
            EXPECT_TRUE(font.supportsCharacter(glif.toUcs4().constFirst())) << m.route.toStdString() << " " << m.icon.toStdString();
            // Having a glyph in the font is not enough: a name that resolves to the same glyph as
            // an empty name would pass the check above.
            EXPECT_NE(glif, MaterialIconHelper::resolve(QString())) << m.route.toStdString() << " " << m.icon.toStdString();
            // The three guides are one family of pages and share the globe.
            if (m.icon == u"public_outlined")
                continue;
            EXPECT_FALSE(gorulen.contains(glif))
                << m.route.toStdString() << " draws the glyph of " << gorulen.value(glif).toStdString();
            gorulen.insert(glif, m.route);
        }
    }
}

// Resolves two texts in several languages, then one key that a loaded catalogue does not have;
// both ways into the fallback are covered, no catalogue and no entry.
TEST(Kategoriler, TextsComeFromTheCatalogueOrTheirFallbacks)
{
    const KategoriTanimi horen = Kategoriler::bul(QStringLiteral("horen"));
    const KategoriTanimi ayarlar = Kategoriler::bul(QStringLiteral("ayarlar"));
    struct Durum
    {
        // Language code; the empty string selects no catalogue at all.
        const char *dil;
        QString horenBaslik;
        QString yardim;
    };
    const Durum tablo[] = {
        {"", QStringLiteral("Hören"), QStringLiteral("Yardım")}, // no catalogue: the fallbacks
        {"de", QStringLiteral("Hören"), QStringLiteral("Hilfe")},
        {"tr", QStringLiteral("Hören"), QStringLiteral("Yardım")},
        {"ar", QStringLiteral("الاستماع"), QStringLiteral("المساعدة")},
        {"ru", QStringLiteral("Аудирование"), QStringLiteral("Помощь")},
    };
    for (const Durum &d : tablo) {
        SCOPED_TRACE(d.dil);
        // Owns the catalogue for the whole row; the raw pointer taken from it below must not
        // outlive this iteration.
        const std::unique_ptr<AppLocalizations> catalogue =
            *d.dil ? lookupAppLocalizations(QString::fromLatin1(d.dil)) : nullptr;
        const AppLocalizations *texts = catalogue.get();
        EXPECT_EQ(horen.title(texts), d.horenBaslik);
        // Relies on /yardim being the last module of ayarlar, as the table test above fixes it.
        EXPECT_EQ(ayarlar.modules.last().title(texts), d.yardim);
    }
    // A text the catalogue lacks falls back to its literal.
    const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(u"en");
    EXPECT_EQ((KatalogMetni{QStringLiteral("noSuchKeyAnywhere"), QStringLiteral("yedek")})(en.get()),
              QStringLiteral("yedek"));
}

TEST(Kategoriler, OnlyTheMappedModuleKeysHaveRoutes)
{
    // The routes cannot be derived from the keys: kelime_bulma leads to
    // /anlamdan_kelimeye_calisma, and of the keys here only artikel_calisma matches its route's
    // name. A key without a mapping gives an empty string.
    EXPECT_EQ(Kategoriler::modulRotasi(QStringLiteral("kelime_ogrenme")), QStringLiteral("/cumlede_kelime_calisma"));
    EXPECT_EQ(Kategoriler::modulRotasi(QStringLiteral("kelime_bulma")), QStringLiteral("/anlamdan_kelimeye_calisma"));
    EXPECT_EQ(Kategoriler::modulRotasi(QStringLiteral("sayi_ogrenme")), QStringLiteral("/sayilarla_pratik"));
    EXPECT_EQ(Kategoriler::modulRotasi(QStringLiteral("cumle_olusturma")), QStringLiteral("/cumle_siralama_calisma"));
    EXPECT_EQ(Kategoriler::modulRotasi(QStringLiteral("artikel_calisma")), QStringLiteral("/artikel_calisma"));
    EXPECT_TRUE(Kategoriler::modulRotasi(QStringLiteral("mini_gramer")).isEmpty());
}

TEST(KategoriSayfasi, CardsEnterOneAfterTheOther)
{
    // Each card starts 0.06 after the one before and runs for 0.45. The start is capped at 0.55 so
    // that the end stays within 1: index 9 gives 0.54 to 0.99, index 10 would start at 0.60 and is
    // held at 0.55 to 1.0, and so is index 20.
    const std::pair<int, std::pair<double, double>> tablo[] = {
        {0, {0.0, 0.45}}, {1, {0.06, 0.51}}, {9, {0.54, 0.99}}, {10, {0.55, 1.0}}, {20, {0.55, 1.0}}};
    for (const auto &[index, aralik] : tablo) {
        const QVariantList range = KategoriSayfasiController::modulAnim(index);
        EXPECT_NEAR(range.at(0).toDouble(), aralik.first, 1e-9) << index;
        EXPECT_NEAR(range.at(1).toDouble(), aralik.second, 1e-9) << index;
    }
}

TEST(Konfeti, PiecesAreDrawnWithinTheirRanges)
{
    // A fixed seed gives the same engine output on each run, so a value out of range can be
    // reproduced.
    std::mt19937 random(7);
    const QList<KonfetiParca> parcalar = KonfetiPainter::parcalarUret(random);
    ASSERT_EQ(parcalar.size(), 28);
    const QColor palet[] = {QColor("#22D3EE"), QColor("#14B8A6"), QColor("#0EA5E9"), QColor("#FBBF24"),
                            QColor("#34D399")};
    for (int i = 0; i < parcalar.size(); ++i) {
        const KonfetiParca &p = parcalar.at(i);
        // Colours go round by index and are not drawn at random: piece 5 has the colour of piece 0
        // again. With 28 pieces the first three colours occur six times and the last two five
        // times.
        EXPECT_EQ(p.renk, palet[i % 5]);
        EXPECT_TRUE(p.x >= 0 && p.x < 1);
        EXPECT_TRUE(p.gecikme >= 0 && p.gecikme < 0.25);
        EXPECT_TRUE(p.sure >= 0.85 && p.sure < 1.15);
        EXPECT_TRUE(p.boyut >= 6 && p.boyut < 12);
        EXPECT_TRUE(p.salinim >= -1 && p.salinim < 1);
    }
}

TEST(Konfeti, APieceFallsSwaysAndFades)
{
    EXPECT_NEAR(KonfetiPainter::easeIn(0), 0, 1e-9);
    EXPECT_NEAR(KonfetiPainter::easeIn(1), 1, 1e-9);
    EXPECT_LT(KonfetiPainter::easeIn(0.5), 0.5); // ease-in: slow start

    // With gecikme at 0.1 and sure at 1.0, the piece's own progress is simply the time minus 0.1,
    // which keeps the expected numbers below easy to follow.
    KonfetiParca p;
    p.x = 0.5;
    p.gecikme = 0.1;
    p.sure = 1.0;
    p.salinim = 1.0;
    const double W = 1000, H = 800;
    EXPECT_FALSE(KonfetiPainter::kare(p, 0.05, W, H).gorunur); // still waiting
    EXPECT_FALSE(KonfetiPainter::kare(p, 0.1, W, H).gorunur);  // p = 0 is not drawn

    // Half-way through its own run: a quarter turn, swayed right by 18 px, fully opaque.
    const KonfetiKare yari = KonfetiPainter::kare(p, 0.6, W, H);
    ASSERT_TRUE(yari.gorunur);
    // Time 0.6 is progress 0.5, where the sway term sin(π) × 18 is zero up to rounding; x is
    // therefore the piece's own place, 0.5 × 1000 = 500.
    EXPECT_NEAR(yari.merkez.x(), 500 + std::sin(M_PI) * 18, 1e-6);
    // The fall starts 20 px above the top edge and covers 55 % of the height, 440 px here, scaled
    // by the easing.
    EXPECT_NEAR(yari.merkez.y(), H * 0.55 * KonfetiPainter::easeIn(0.5) - 20, 1e-6);
    EXPECT_DOUBLE_EQ(yari.opaklik, 1);

    // In the last fifth it fades; at the end it lies a little past the middle, invisible.
    EXPECT_NEAR(KonfetiPainter::kare(p, 1.0, W, H).opaklik, 1 - (0.9 - 0.8) / 0.2, 1e-9);
    // Without the delay, time 1.0 is the full progress of 1; with it, the frame above only reached
    // 0.9 and an opacity of 0.5.
    p.gecikme = 0;
    const KonfetiKare son = KonfetiPainter::kare(p, 1.0, W, H);
    // 0.55 × 800 − 20 = 420, against a middle of 400.
    EXPECT_NEAR(son.merkez.y(), H * 0.55 - 20, 1e-6);
    EXPECT_NEAR(son.opaklik, 0, 1e-9);
    EXPECT_NEAR(son.aci, 2 * M_PI, 1e-9);
}
