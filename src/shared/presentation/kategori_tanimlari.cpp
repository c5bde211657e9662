/*
 * Builds the application's categories in code: each has an id, an icon, texts and two gradients,
 * and leads to a route of its own, to modules, or to both. Texts are stored as a catalogue key
 * with a fallback literal and are resolved only when a caller applies a catalogue, so the list
 * does not depend on the language. liste() builds everything anew on each call, and bul() searches
 * such a fresh list by id. modulRotasi() does not use the list: it has its own table from module
 * keys to routes.
 */
#include "shared/presentation/kategori_tanimlari.h"

#include "core/theme/color_contrast.h"
#include "l10n/app_localizations.h"

namespace {

// Keys are read as Latin-1 and so should stay plain ASCII. The fallback comes as a QString because
// it can hold other letters, as in "Hören" or "Kılavuzlar ve bakım".
KatalogMetni m(const char *key, const QString &fallback)
{
    return {QString::fromLatin1(key), fallback};
}

// The two colours are the ends of a gradient, in the order given. They are parsed at run time, so
// a mistyped value gives an invalid QColor and no compile error.
std::pair<QColor, QColor> g(const char *a, const char *b)
{
    return {QColor(QLatin1String(a)), QColor(QLatin1String(b))};
}

// Icon and route are read as Latin-1, like the keys. comingSoon is false unless given, so an entry
// that is not ready has to say so itself.
ModulTanimi modul(const char *icon, KatalogMetni title, KatalogMetni subtitle, const char *route, bool comingSoon = false)
{
    return {QString::fromLatin1(icon), std::move(title), std::move(subtitle), QString::fromLatin1(route), comingSoon};
}

/** A category's card: its id, icon, texts and the two gradients (light theme, dark theme). */
KategoriTanimi kategori(const char *id, const char *icon, KatalogMetni title, KatalogMetni subtitle,
                        std::pair<QColor, QColor> light, std::pair<QColor, QColor> dark)
{
    // The route, the module lists, adminTitle and adminOpensPage are not set here; liste() fills
    // them in where a category needs them.
    KategoriTanimi k;
    k.id = QString::fromLatin1(id);
    k.icon = QString::fromLatin1(icon);
    k.title = std::move(title);
    k.subtitle = std::move(subtitle);
    k.lightGradient = std::move(light);
    k.darkGradient = std::move(dark);
    return k;
}

} // namespace

QColor KategoriTanimi::lightText() const
{
    // Both ends of the gradient are passed, since a colour that reads well on one end need not do
    // so on the other.
    return color_contrast::readableOn(lightGradient.first, lightGradient.second);
}

QColor KategoriTanimi::darkText() const
{
    // The dark theme needs its own result because its gradient differs: kelime starts at the
    // bright #22D3EE in the light theme and at the deeper #0E7490 in the dark one.
    return color_contrast::readableOn(darkGradient.first, darkGradient.second);
}

QList<KategoriTanimi> Kategoriler::liste()
{
    // The order of the append calls below is the order callers receive, from kelime to ayarlar.
    QList<KategoriTanimi> list;

    KategoriTanimi kelime = kategori("kelime", "auto_awesome", m("katKelime", QStringLiteral("Word Practice")),
                                     m("katKelimeDesc", QStringLiteral("Reinforce German words")),
                                     g("#22D3EE", "#0891B2"), g("#0E7490", "#155E75"));
    // This category has modules and no route of its own. Five of these routes also stand in
    // modulRotasi(), so a changed route has to be changed in both places.
    kelime.modules = {
        modul("auto_awesome", m("modKelimeOgrenme", QStringLiteral("Word Learning")),
              m("cardWordLearningDesc", QStringLiteral("Learn German words")), "/cumlede_kelime_calisma"),
        modul("search", m("modKelimeBulma", QStringLiteral("Meaning to Word Practice")),
              m("cardWordFindingDesc", QStringLiteral("Find the word from meaning")), "/anlamdan_kelimeye_calisma"),
        modul("article", m("cardArticle", QStringLiteral("Article Practice")),
              m("cardArticleDesc", QStringLiteral("Learn Der, Die, Das")), "/artikel_calisma"),
        modul("text_fields", m("cardSentences", QStringLiteral("Sentence Building")),
              m("cardSentencesDesc", QStringLiteral("Arrange words correctly")), "/cumle_siralama_calisma"),
        modul("calculate", m("cardNumbers", QStringLiteral("Numbers")),
              m("cardNumbersDesc", QStringLiteral("Numbers, time, prices")), "/sayilarla_pratik"),
        modul("list_alt", m("cardWordLists", QStringLiteral("Word Lists")),
              m("cardWordListsDesc", QStringLiteral("Thematic word practice")), "/kelime_listeleriyle_calisma"),
    };
    // The list takes a copy, so a field set after this call would not reach the returned category.
    // The same holds for the other categories.
    list.append(kelime);

    KategoriTanimi lesen = kategori("lesen", "menu_book_rounded", m("katLesen", QStringLiteral("Lesen")),
                                    m("katLesenDesc", QStringLiteral("Reading library")),
                                    g("#F59E0B", "#D97706"), g("#B45309", "#92400E"));
    // A route and no modules: the category leads to one target, and its module list stays empty.
    lesen.route = QStringLiteral("/lesen_calisma");
    list.append(lesen);

    KategoriTanimi horen = kategori("horen", "headphones_rounded", m("katHoren", QStringLiteral("Hören")),
                                    m("katHorenDesc", QStringLiteral("Listening library")),
                                    g("#5D5FEF", "#4F46E5"), g("#4338CA", "#3730A3"));
    // Set up like lesen. The id is "horen" while the route spells "hoeren"; neither is derived
    // from the other, so one cannot be built from the other.
    horen.route = QStringLiteral("/hoeren_calisma");
    list.append(horen);

    KategoriTanimi ogren = kategori("ogren", "school_outlined", m("katOgren", QStringLiteral("Learn")),
                                    m("katOgrenDesc", QStringLiteral("Lessons, dictionary, grammar")),
                                    g("#7C3AED", "#6D28D9"), g("#6D28D9", "#5B21B6"));
    // The icon font has the filled style only, where an outlined or rounded name falls back to the
    // filled glyph: grammar lessons take the open book beside the dictionary's closed one, vocabulary
    // lessons the letters and the mini-grammar hub the checklist beside the conjugation trainer's mark.
    ogren.modules = {
        modul("auto_stories", m("dersTipiGramer", QStringLiteral("Grammar")),
              m("dersTipiGramerAciklama", QStringLiteral("Grammar rules")), "/gramer_dersleri"),
        modul("record_voice_over_outlined", m("dersTipiDiyalog", QStringLiteral("Dialogues")),
              m("dersTipiDiyalogAciklama", QStringLiteral("Everyday dialogues")), "/diyalog_dersleri"),
        modul("abc", m("dersTipiKelime", QStringLiteral("Vocabulary")),
              m("dersTipiKelimeAciklama", QStringLiteral("Word lists by topic")), "/kelime_dersleri"),
        modul("school_outlined", m("dersTipiSinav", QStringLiteral("Exam Prep")),
              m("dersTipiSinavAciklama", QStringLiteral("Goethe, Telc, TestDaF")), "/sinav_dersleri"),
        modul("menu_book", m("cardDictionary", QStringLiteral("Dictionary")),
              m("cardDictionaryDesc", QStringLiteral("Search German words offline")), "/sozluk"),
        modul("translate", m("cardLetters", QStringLiteral("Learn Letters")),
              m("cardLettersDesc", QStringLiteral("German alphabet & pronunciation")), "/almanca_harflerle_pratik"),
    };
    // These entries are kept apart from modules, so code that reads only modules does not meet
    // them. A module moved between the two lists changes which readers see it.
    ogren.adminModules = {
        modul("schedule_rounded", m("cardTempus", QStringLiteral("Tempus (Tense) Practice")),
              m("cardTempusDesc", QStringLiteral("Identify the tense of a sentence")), "/tempus_belirleme_calisma"),
        modul("account_tree_outlined", m("cardCumleOgesi", QStringLiteral("Cümle Ögesi Belirleme")),
              m("cardCumleOgesiDesc", QStringLiteral("Cümledeki özne, yüklem, nesne öğelerini tespit et")),
              "/cumle_ogesi_belirleme_calisma"),
        modul("spellcheck_rounded", m("calismaTitle", QStringLiteral("Conjugation Trainer")),
              m("cardKonjugationDesc", QStringLiteral("Verb conjugation and plural forms")), "/konjugasyon_calisma"),
        modul("fact_check", m("cardMgHub", QStringLiteral("Mini Gramer")),
              m("cardMgHubDesc", QStringLiteral("Tüm mini gramer modülleri tek yerde")), "/mini_gramer_hub"),
        modul("route", m("lpTitle", QStringLiteral("My learning path")),
              m("cardLernpfadDesc", QStringLiteral("Steps, exams and progress")), "/lernpfad"),
    };
    // The heading that belongs to adminModules. Only this category sets it; oyun has adminModules
    // too but leaves the heading at its default.
    ogren.adminTitle = m("sectionGramerCalisma", QStringLiteral("Gramer"));
    list.append(ogren);

    KategoriTanimi entegrasyon = kategori("entegrasyon", "public_outlined",
                                          m("sectionEntegrasyon", QStringLiteral("Integration")),
                                          m("katEntegrasyonDesc", QStringLiteral("Germany & daily life guide")),
                                          g("#10B981", "#0BA673"), g("#047857", "#065F46"));
    // The three country guides share this description, so it is built once and copied into each; a
    // new text here changes all of them.
    const KatalogMetni rehberAciklama = m("dersTipiEntegrasyonAciklama", QStringLiteral("Integration and daily life"));
    // The Austria and Switzerland entries pass true for comingSoon, the only two in the list that
    // do. They carry their routes already, so a reader has to look at the flag and not take a
    // filled route as a sign that the module is ready.
    entegrasyon.modules = {
        modul("public_outlined", m("dersTipiEntegrasyon", QStringLiteral("Germany Guide")), rehberAciklama,
              "/almanya_rehberi"),
        modul("public_outlined", m("rehberAvusturya", QStringLiteral("Austria Guide")), rehberAciklama,
              "/avusturya_rehberi", true),
        modul("public_outlined", m("rehberIsvicre", QStringLiteral("Switzerland Guide")), rehberAciklama,
              "/isvicre_rehberi", true),
    };
    list.append(entegrasyon);

    KategoriTanimi oyun = kategori("oyun", "extension", m("katOyun", QStringLiteral("Games")),
                                   m("katOyunDesc", QStringLiteral("Practice while having fun")),
                                   g("#DB2777", "#BE185D"), g("#BE185D", "#9D174D"));
    // The card opens the games menu, which lists every game (nothing else would open it);
    // administrators get the category page instead.
    oyun.route = QStringLiteral("/oyunlar");
    oyun.adminOpensPage = true;
    // This is the one category with both a route and modules, so a filled route does not mean that
    // the module list is empty.
    oyun.modules = {
        modul("extension", m("cardWordMatching", QStringLiteral("Word Matching")),
              m("cardWordMatchingDesc", QStringLiteral("Match German words with their translations")), "/kelime_eslestirme_oyunu"),
    };
    oyun.adminModules = {
        modul("edit", m("cardWordWriting", QStringLiteral("Word Writing")),
              m("cardWordWritingDesc", QStringLiteral("Listen and write the word")), "/kelime_yazma_oyunu"),
    };
    list.append(oyun);

    KategoriTanimi ayarlar = kategori("ayarlar", "settings", m("settings", QStringLiteral("Settings")),
                                      m("katAyarlarDesc", QStringLiteral("Profile, statistics, preferences")),
                                      g("#64748B", "#475569"), g("#475569", "#334155"));
    // The first module uses the same "settings" key as the category, so a changed catalogue text
    // renames both; only their descriptions differ.
    ayarlar.modules = {
        modul("settings", m("settings", QStringLiteral("Settings")), m("settingsDesc", QStringLiteral("Theme and language")),
              "/ayarlar"),
        modul("person", m("profile", QStringLiteral("Profile")), m("profileDesc", QStringLiteral("Account info and progress")),
              "/profil"),
        modul("bar_chart", m("cardStatistics", QStringLiteral("Statistics")),
              m("cardStatisticsDesc", QStringLiteral("Progress & activity tracking")), "/istatistikler"),
        modul("help_outline", m("helpTitle", QStringLiteral("Yardım")), m("helpDesc", QStringLiteral("Kılavuzlar ve bakım")),
              "/yardim"),
    };
    list.append(ayarlar);

    return list;
}

KategoriTanimi Kategoriler::bul(const QString &id)
{
    // Each call builds the whole list for one search, so a caller that needs the category
    // repeatedly should keep the result. The comparison is case-sensitive: "Kelime" does not find
    // "kelime".
    for (const KategoriTanimi &kategori : liste())
        if (kategori.id == id)
            return kategori;
    // An unknown id gives a default-made category and no error, so the caller has to check the
    // result before using it.
    return {};
}

QString Kategoriler::modulRotasi(const QString &modulAnahtari)
{
    // Built once, on the first call, and shared by later ones. The keys are names of their own and
    // not the catalogue keys used in liste(): "sayi_ogrenme" leads to "/sayilarla_pratik", whose
    // card has the key "cardNumbers".
    static const QHash<QString, QString> rotalar = {
        {QStringLiteral("kelime_ogrenme"), QStringLiteral("/cumlede_kelime_calisma")},
        {QStringLiteral("kelime_bulma"), QStringLiteral("/anlamdan_kelimeye_calisma")},
        {QStringLiteral("sayi_ogrenme"), QStringLiteral("/sayilarla_pratik")},
        {QStringLiteral("cumle_olusturma"), QStringLiteral("/cumle_siralama_calisma")},
        {QStringLiteral("artikel_calisma"), QStringLiteral("/artikel_calisma")},
    };
    // A key outside the table gives an empty string, which the caller has to treat as no route. A
    // module added to liste() is not found here until it gets its own entry.
    return rotalar.value(modulAnahtari);
}
