/*
 * Maps a step type code to a Material icon name and to a colour that fits the theme. Both lookups
 * compare the code exactly and end in a default, so an unknown code still gets an icon and a
 * colour. The overload for a whole step only works out whether it is a vocabulary lesson, then
 * hands over to the overload that takes the code.
 */
#include "features/lernpfad/presentation/lpf_tip_stili.h"

#include "core/theme/app_theme.h"
#include "shared/domain/lernpfad_adim.h"

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

QString lpfTipIkonu(const QString &adimTipi, bool kelimeDersi)
{
    if (adimTipi == u"ders_okuma"_s)
        return kelimeDersi ? u"auto_stories"_s : u"menu_book"_s;
    if (adimTipi == u"alistirma"_s)
        return u"fitness_center"_s;
    if (adimTipi == u"uretim"_s)
        return u"edit"_s;
    if (adimTipi == u"test"_s)
        return u"quiz"_s;
    if (adimTipi == u"liste"_s)
        return u"style"_s;
    if (adimTipi == u"harf"_s)
        return u"abc"_s;
    if (adimTipi == u"sayi"_s)
        return u"calculate"_s;
    if (adimTipi == u"horen"_s)
        return u"headphones"_s;
    if (adimTipi == u"lesen"_s)
        return u"article"_s;
    return u"radio_button_unchecked"_s;
}

QColor lpfTipRengi(const AppTheme &theme, const QString &adimTipi, bool kelimeDersi)
{
    const bool dark = theme.dark;
    auto sabit = [dark](QRgb light, QRgb darkRgb) { return QColor::fromRgb(dark ? darkRgb : light); };
    if (adimTipi == u"ders_okuma"_s && kelimeDersi) {
        // The theme's own purple wins when it is set; the fixed light and dark pair serves themes
        // without one.
        if (theme.semantic.purple.isValid())
            return theme.semantic.purple;
        return sabit(0x7B1FA2, 0xBA68C8);
    }
    if (adimTipi == u"uretim"_s)
        return sabit(0x5E35B1, 0x9575CD);
    if (adimTipi == u"test"_s)
        return theme.scheme.error;
    if (adimTipi == u"liste"_s)
        return sabit(0xFF8F00, 0xFFD54F);
    if (adimTipi == u"horen"_s)
        return sabit(0x00796B, 0x4DB6AC);
    if (adimTipi == u"lesen"_s)
        return sabit(0x3949AB, 0x7986CB);
    // "alistirma", "harf", "sayi" and a "ders_okuma" that is no vocabulary lesson end here too.
    return theme.scheme.primary;
}

QColor lpfTipRengi(const AppTheme &theme, const LernpfadAdim &adim)
{
    std::optional<QString> dersTip;
    try {
        dersTip = adim.dersTip();
    } catch (const std::exception &) {
        // A lesson type of the wrong kind is no vocabulary lesson.
    }
    // An empty optional never equals a string, so a missing lesson type gives false here.
    return lpfTipRengi(theme, adim.adimTipi, dersTip == u"kelime"_s);
}
