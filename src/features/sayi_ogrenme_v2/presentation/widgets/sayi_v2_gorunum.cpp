/*
 * Maps a question category to its icon, example and pad separator, with any unknown category
 * treated as a plain number, and computes the text after a pad key.
 */
#include "features/sayi_ogrenme_v2/presentation/widgets/sayi_v2_gorunum.h"

#include "l10n/qml_app_localizations.h"

using namespace Qt::StringLiterals;

QString SayiV2Gorunum::kategoriIkonu(const QString &kategori)
{
    if (kategori == u"ordinal")
        return u"format_list_numbered"_s;
    if (kategori == u"saat")
        return u"schedule"_s;
    if (kategori == u"tarih")
        return u"event"_s;
    if (kategori == u"fiyat")
        return u"euro"_s;
    return u"pin"_s;
}

QString SayiV2Gorunum::ornek(QmlAppLocalizations *texts, const QString &kategori)
{
    // Without a text source the hint is empty.
    if (!texts)
        return {};
    const AppLocalizations &t = texts->catalogue();
    if (kategori == u"ordinal")
        return t.exampleOrdinal();
    if (kategori == u"saat")
        return t.exampleClock();
    if (kategori == u"tarih")
        return t.exampleDate();
    if (kategori == u"fiyat")
        return t.examplePrice();
    return t.exampleCardinal();
}

QString SayiV2Gorunum::ayirac(const QString &kategori)
{
    if (kategori == u"saat")
        return u":"_s;
    if (kategori == u"tarih")
        return u"."_s;
    if (kategori == u"fiyat")
        return u","_s;
    return {};
}

// The result is returned and the view has to store it: "12" with ":" gives "12:", and the delete
// key turns that back into "12". Deleting from empty text leaves it empty.
QString SayiV2Gorunum::tusaBas(const QString &metin, const QString &tus)
{
    if (tus == u"⌫")
        return metin.isEmpty() ? metin : metin.chopped(1);
    return metin + tus;
}
