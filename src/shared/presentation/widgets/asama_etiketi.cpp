/*
 * Translates stage names and descriptions that are stored as Turkish text, by using their known
 * words as keys into the catalogue. Both functions split off the part that stays the same (a
 * number, the levels), look the rest up and join the pieces again. Any doubt on the way, such as
 * an unknown word or a missing text, gives back the input whole.
 */
#include "shared/presentation/widgets/asama_etiketi.h"

#include "l10n/app_localizations.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

/** The catalogue's text of \a anahtar, or none where it has no such text. */
std::optional<QString> metin(const AppLocalizations *katalog, const QString &anahtar)
{
    // Needs a catalogue: both callers test for null first. An empty text counts as missing, so a
    // label never turns blank.
    const std::optional<QString> m = katalog->text(anahtar);
    return m && !m->isEmpty() ? m : std::nullopt;
}

} // namespace

QString asamaAdiMetni(const AppLocalizations *katalog, const QString &ad)
{
    static const QHash<QString, QString> seviyeler{
        {u"Başlangıç"_s, u"satzgliedPresetBaslangic"_s},
        {u"Temel"_s, u"sentenceTypePresetTemel"_s},
        {u"Orta"_s, u"satzgliedPresetOrta"_s},
        {u"İleri"_s, u"satzgliedPresetIleri"_s},
    };
    if (!katalog)
        return ad;
    const qsizetype bosluk = ad.lastIndexOf(u' ');
    // The emptiness test matters because all_of is true for an empty range: "Orta " would
    // otherwise count as numbered.
    const bool numarali = bosluk > 0 && !ad.mid(bosluk + 1).isEmpty()
                          && std::all_of(ad.cbegin() + bosluk + 1, ad.cend(), [](QChar c) { return c.isDigit(); });
    const QString kelime = numarali ? ad.left(bosluk) : ad;
    const auto anahtar = seviyeler.constFind(kelime);
    if (anahtar == seviyeler.constEnd())
        return ad;
    const std::optional<QString> cevrilen = metin(katalog, *anahtar);
    if (!cevrilen)
        return ad;
    // The number is cut from the space on, so "Orta 1" (space at 4) becomes the translated word
    // followed by " 1".
    return numarali ? *cevrilen + ad.mid(bosluk) : *cevrilen;
}

QString asamaAciklamaMetni(const AppLocalizations *katalog, const QString &aciklama)
{
    static const QHash<QString, QString> turler{
        {u"İsimler"_s, u"modcWordTypeNouns"_s},
        {u"Fiiller"_s, u"modcWordTypeVerbs"_s},
        {u"Tüm türler"_s, u"allTypes"_s},
        {u"Tam havuz"_s, u"fullPool"_s},
    };
    static const QString ayrac = u" · "_s;
    const qsizetype yer = aciklama.indexOf(ayrac);
    if (!katalog || yer < 0)
        return aciklama;
    // The word types may be joined by " + ": each is named on its own.
    QStringList parcalar = aciklama.mid(yer + ayrac.size()).split(u" + "_s);
    for (QString &parca : parcalar) {
        const auto anahtar = turler.constFind(parca);
        if (anahtar == turler.constEnd())
            return aciklama;
        const std::optional<QString> cevrilen = metin(katalog, *anahtar);
        if (!cevrilen)
            return aciklama;
        // Replaced in place, so the order of the types stays. One part without a text returns the
        // original above, which avoids a line in two languages.
        parca = *cevrilen;
    }
    return aciklama.left(yer) + ayrac + parcalar.join(u" + "_s);
}
