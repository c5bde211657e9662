// The names and descriptions of the word exercises' guided stages in the interface language.
#include "features/anlamdan_kelime/domain/entities/anlamdan_asama.h"
#include "features/artikel_calisma/domain/entities/artikel_calisma_asama.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/presentation/widgets/asama_etiketi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// In a stage name the word is translated and the number kept, so "Orta 1" becomes "Intermediate
// 1". In a description the levels before the dot stay and the text after it is translated: "A1-B1
// · İsimler" becomes "A1-B1 · Nouns". An unknown word, a suffix that is no number as in "Orta x",
// or a level standing alone comes back unchanged.
TEST(AsamaEtiketi, NamesAndDescriptionsTakeTheInterfaceLanguageAndKeepNumbersAndLevels)
{
    const struct
    {
        const char *dil;
        QString ad;
        QString adBeklenen;
        QString aciklama;
        QString aciklamaBeklenen;
    } durumlar[] = {
        {"en", u"Başlangıç"_s, u"Beginner"_s, u"A1 · İsimler"_s, u"A1 · Nouns"_s},
        {"en", u"Temel"_s, u"Basic"_s, u"A1-A2 · İsimler"_s, u"A1-A2 · Nouns"_s},
        {"en", u"Orta 1"_s, u"Intermediate 1"_s, u"A1-B1 · İsimler"_s, u"A1-B1 · Nouns"_s},
        {"en", u"İleri 2"_s, u"Advanced 2"_s, u"A1-C2 · Tam havuz"_s, u"A1-C2 · Full pool"_s},
        {"en", u"Başlangıç 2"_s, u"Beginner 2"_s, u"A1 · İsimler + Fiiller"_s, u"A1 · Nouns + Verbs"_s},
        {"uk", u"Başlangıç 3"_s, u"Початківець 3"_s, u"A1 · Tüm türler"_s, u"A1 · Усі частини мови"_s},
        {"tr", u"Orta 2"_s, u"Orta 2"_s, u"A1-B2 · İsimler"_s, u"A1-B2 · İsimler"_s},
        // What is not a stage name of this form stays as it is.
        {"en", u"Serbest"_s, u"Serbest"_s, u"A1"_s, u"A1"_s},
        {"en", u"Orta x"_s, u"Orta x"_s, u"A1 · Sonstiges"_s, u"A1 · Sonstiges"_s},
    };
    for (const auto &d : durumlar) {
        const auto t = lookupAppLocalizations(QString::fromLatin1(d.dil));
        EXPECT_EQ(asamaAdiMetni(t.get(), d.ad), d.adBeklenen) << d.dil << " " << d.ad.toStdString();
        EXPECT_EQ(asamaAciklamaMetni(t.get(), d.aciklama), d.aciklamaBeklenen) << d.dil << " " << d.aciklama.toStdString();
    }
    // Without a catalogue both functions return the stored Turkish text as it is.
    EXPECT_EQ(asamaAdiMetni(nullptr, u"Orta 1"_s), u"Orta 1"_s);
    EXPECT_EQ(asamaAciklamaMetni(nullptr, u"A1 · İsimler"_s), u"A1 · İsimler"_s);
}

// Runs over the real stage lists, so a new stage with a word the translation does not know fails
// here. Such a word comes back unchanged, and that is what the comparisons below detect.
TEST(AsamaEtiketi, NoStageOfTheArticleOrMeaningExercisesReadsTurkishInAnotherLanguage)
{
    // Name and description of each stage; the two exercises have their own stage types, and the
    // pairs let one loop check both.
    QList<std::pair<QString, QString>> asamalar;
    for (const artikel_calisma::ArtikelAsama &a : artikel_calisma::artikelAsamalari())
        asamalar.append({a.ad, a.aciklama});
    for (const AnlamdanAsama &a : anlamdanAsamalari())
        asamalar.append({a.ad, a.aciklama});
    // Turkish is left out because there an unchanged text is the correct result.
    for (const char *dil : {"ar", "de", "en", "pl", "ro", "ru", "uk"}) {
        const auto t = lookupAppLocalizations(QString::fromLatin1(dil));
        for (const auto &[ad, aciklama] : asamalar) {
            EXPECT_NE(asamaAdiMetni(t.get(), ad), ad) << dil << " " << ad.toStdString();
            EXPECT_NE(asamaAciklamaMetni(t.get(), aciklama), aciklama) << dil << " " << aciklama.toStdString();
        }
    }
}
