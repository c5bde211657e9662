/*
 * Holds the fixed data behind a gallery list: six categories with a rank, an icon name and a
 * label, and the entries filed under them. The category functions are pure mappings from the enum,
 * while galleryItems owns one table that is built on the first call and shared by later callers.
 * galleryItem searches that same table, so a pointer it returns and the list refer to the same
 * objects. Texts are given as a catalog key followed by a Turkish text. A new category has to be
 * added to the enum, both switches and galleryCategories together.
 */
#include "features/profile/presentation/ui_gallery/gallery_items.h"

using namespace Qt::StringLiterals;

// The enumerators have no explicit values, so moving one within the enum changes its rank without
// any edit here: feedback gives 0 and layout gives 5.
int galleryCategoryRank(GalleryCategory category)
{
    return static_cast<int>(category);
}

QString galleryCategoryIcon(GalleryCategory category)
{
    // There is no default branch, so a compiler that checks enum switches can report a category
    // that was added without an icon.
    switch (category) {
    case GalleryCategory::feedback:
        return u"feedback"_s;
    case GalleryCategory::progress:
        return u"pending"_s;
    case GalleryCategory::stats:
        return u"insights"_s;
    case GalleryCategory::navigation:
        return u"ad_units_outlined"_s;
    case GalleryCategory::wizard:
        return u"auto_awesome_outlined"_s;
    case GalleryCategory::layout:
        return u"view_quilt_outlined"_s;
    }
    // Reached only by a value outside the six enumerators, such as one cast from an int; the
    // caller then gets an empty string.
    return {};
}

KatalogMetni galleryCategoryLabel(GalleryCategory category)
{
    // The key comes first and the Turkish text second; swapping them would still compile, since
    // both are strings.
    switch (category) {
    case GalleryCategory::feedback:
        return {u"galleryCatFeedback"_s, u"Geri Bildirim"_s};
    case GalleryCategory::progress:
        return {u"galleryCatProgress"_s, u"İlerleme"_s};
    case GalleryCategory::stats:
        return {u"galleryCatStats"_s, u"İstatistik"_s};
    case GalleryCategory::navigation:
        return {u"galleryCatNavigation"_s, u"Navigasyon"_s};
    case GalleryCategory::wizard:
        return {u"galleryCatWizard"_s, u"Sihirbaz"_s};
    case GalleryCategory::layout:
        return {u"galleryCatLayout"_s, u"Yerleşim"_s};
    }
    // As with the icon, a value outside the enum yields a default-constructed label rather than an
    // error.
    return {};
}

QList<GalleryCategory> galleryCategories()
{
    // Written out by hand because C++ offers no iteration over an enum. The order has to agree
    // with galleryCategoryRank, so a new enumerator goes in at the same position here.
    return {GalleryCategory::feedback, GalleryCategory::progress, GalleryCategory::stats,
            GalleryCategory::navigation, GalleryCategory::wizard, GalleryCategory::layout};
}

const QList<GalleryItem> &galleryItems()
{
    using C = GalleryCategory;
    // Each row follows the field order of GalleryItem: id, title, description, category, icon,
    // demo. Rows of one category stand together, and the categories appear in ascending rank. As a
    // function-local static the table is initialized once, even if two threads make the first call
    // together.
    static const QList<GalleryItem> items{
        {u"snackbar_helper"_s, {u"gallerySnackBarHelper"_s, u"SnackBarHelper"_s},
         {u"gallerySnackBarHelperDesc"_s, u"Dört anlamsal seviyede (bilgi/başarı/uyarı/hata) snackbar gösterir."_s},
         C::feedback, u"notifications_active_outlined"_s, u"SnackBarHelperDemo"_s},
        {u"confirmation_dialog"_s, {u"galleryConfirmationDialog"_s, u"ConfirmationDialog"_s},
         {u"galleryConfirmationDialogDesc"_s, u"Evet/hayır onay diyaloğu. Tehlikeli (kırmızı) varyantı destekler."_s},
         C::feedback, u"question_mark_rounded"_s, u"ConfirmationDialogDemo"_s},
        {u"loading_spinner"_s, {u"galleryLoadingSpinner"_s, u"LoadingSpinner"_s},
         {u"galleryLoadingSpinnerDesc"_s,
          u"Ekran/blok seviyesi yükleniyor göstergesi. Mesaj ve boyut ayarlanabilir."_s},
         C::progress, u"downloading_outlined"_s, u"LoadingSpinnerDemo"_s},
        {u"step_progress_bar"_s, {u"galleryStepProgressBar"_s, u"StepProgressBar"_s},
         {u"galleryStepProgressBarDesc"_s, u"Wizard'lar için adım tabanlı ilerleme çubuğu."_s},
         C::progress, u"linear_scale_outlined"_s, u"StepProgressBarDemo"_s},
        {u"stat_cards"_s, {u"galleryStatCardsTitle"_s, u"SessionStatCard / AccuracyBar"_s},
         {u"galleryStatCardsDesc"_s, u"Oturum istatistik kartları (değer/etiket) ve doğruluk oranı çubuğu."_s},
         C::stats, u"credit_card_outlined"_s, u"StatCardsDemo"_s},
        {u"accuracy_ring"_s, {u"galleryAccuracyRing"_s, u"AccuracyRingCard"_s},
         {u"galleryAccuracyRingDesc"_s,
          u"Animasyonlu halka içinde doğruluk yüzdesi. Renk başarı aralığına göre değişir."_s},
         C::stats, u"donut_small_outlined"_s, u"AccuracyRingDemo"_s},
        {u"akilli_secim_panel"_s, {u"galleryAkilliSecim"_s, u"AkilliSecimPanel"_s},
         {u"galleryAkilliSecimDesc"_s,
          u"Akıllı kelime seçimi nedenini (güçlendirme/gelişim/odak/yeni) gösteren panel."_s},
         C::stats, u"lightbulb_outline"_s, u"AkilliSecimPanelDemo"_s},
        {u"quiz_stats_sheet"_s, {u"galleryQuizStats"_s, u"QuizStatsSheet"_s},
         {u"galleryQuizStatsDesc"_s, u"Oturum özeti istatistik sheet'i (modal bottom sheet)."_s},
         C::stats, u"bar_chart_outlined"_s, u"QuizStatsSheetDemo"_s},
        {u"son_cevaplar_sheet"_s, {u"gallerySonCevaplar"_s, u"SonCevaplarSheet"_s},
         {u"gallerySonCevaplarDesc"_s, u"Son cevapların listelendiği draggable scroll sheet."_s},
         C::stats, u"history_toggle_off"_s, u"SonCevaplarSheetDemo"_s},
        {u"navigable_card"_s, {u"galleryNavigableCard"_s, u"NavigableCard"_s},
         {u"galleryNavigableCardDesc"_s, u"Tıklanabilir liste kartı: dairesel ikon + başlık + trailing."_s},
         C::navigation, u"ad_units_outlined"_s, u"NavigableCardDemo"_s},
        {u"wizard_cards"_s, {u"galleryWizardCards"_s, u"WizardWordTypeCard / WizardLevelChip"_s},
         {u"galleryWizardCardsDesc"_s,
          u"Wizard seçim kartları ve seviye çipleri (gradient + check rozeti animasyonu)."_s},
         C::wizard, u"auto_awesome_outlined"_s, u"WizardCardsDemo"_s},
        {u"responsive_layout"_s, {u"galleryResponsiveLayout"_s, u"ResponsiveLayoutBuilder"_s},
         {u"galleryResponsiveLayoutDesc"_s, u"Genişliğe göre portrait/landscape/desktop yerleşimi dağıtıcı."_s},
         C::layout, u"view_quilt_outlined"_s, u"ResponsiveLayoutDemo"_s},
        {u"material_icon_helper"_s, {u"galleryMaterialIconHelper"_s, u"MaterialIconHelper"_s},
         {u"galleryMaterialIconHelperDesc"_s,
          u"İkon adını ikona çevirir; 2000'den fazla eşleme içerir."_s},
         C::layout, u"extension_outlined"_s, u"MaterialIconHelperDemo"_s},
    };
    // The reference stays valid until static objects are destroyed at program exit, so callers
    // need no copy.
    return items;
}

const GalleryItem *galleryItem(const QString &id)
{
    // A linear scan is enough for thirteen rows. The returned pointer belongs to the static table
    // and must not be deleted.
    for (const GalleryItem &item : galleryItems()) {
        // The comparison is case-sensitive and the first match wins, so ids have to be unique:
        // "stat_cards" is found, "Stat_Cards" is not.
        if (item.id == id)
            return &item;
    }
    // An empty id also ends here, because no row has one; callers must test for null before using
    // the result.
    return nullptr;
}
