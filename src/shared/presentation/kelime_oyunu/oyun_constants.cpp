/*
 * Keeps the word-type codes in one shared list and maps each code to its catalogue text.
 */
#include "shared/presentation/kelime_oyunu/oyun_constants.h"

#include "shared/presentation/katalog_metni.h"

using namespace Qt::StringLiterals;

namespace oyun {

const QStringList &kelimeTurleri()
{
    static const QStringList turler{u"NOUN"_s, u"VERB"_s, u"ADJ"_s, u"ADV"_s};
    return turler;
}

QString turAdi(const QString &kod, const AppLocalizations *texts)
{
    // The comparison is exact and case-sensitive: "noun" matches no branch and comes back as
    // "noun".
    if (kod == u"NOUN")
        return KatalogMetni{u"noun"_s, u"Noun"_s}(texts);
    if (kod == u"VERB")
        return KatalogMetni{u"verb"_s, u"Verb"_s}(texts);
    if (kod == u"ADJ")
        return KatalogMetni{u"adjective"_s, u"Adjective"_s}(texts);
    if (kod == u"ADV")
        return KatalogMetni{u"adverb"_s, u"Adverb"_s}(texts);
    return kod;
}

} // namespace oyun
