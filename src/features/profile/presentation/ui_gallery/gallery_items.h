#pragma once

#include "shared/presentation/katalog_metni.h"

#include <QList>
#include <QString>

/** The groups of the gallery's list, in the order the list shows them (their rank). */
enum class GalleryCategory { feedback, progress, stats, navigation, wizard, layout };

/** The sort rank of \a category (0 to 5 in declaration order). */
int galleryCategoryRank(GalleryCategory category);
/** The icon of \a category's header. */
QString galleryCategoryIcon(GalleryCategory category);
/** The label of \a category's header. */
KatalogMetni galleryCategoryLabel(GalleryCategory category);
/** Every category, in declaration order. */
QList<GalleryCategory> galleryCategories();

/** One entry of the gallery: a shared view with its description and demo. */
struct GalleryItem
{
    QString id;
    KatalogMetni title;
    KatalogMetni description;
    GalleryCategory category;
    QString icon;
    /** The demo's QML type. */
    QString demo;
};

/** The thirteen entries, in list order. */
const QList<GalleryItem> &galleryItems();
/** The entry of \a id, or null. */
const GalleryItem *galleryItem(const QString &id);
