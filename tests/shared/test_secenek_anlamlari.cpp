// Options asked by their meaning: two options never share a meaning in the learner's language,
// checked where the word-from-meaning question is built.
#include "features/anlamdan_kelime/data/services/anlamdan_kelime_service.h"
#include "shared/domain/secenek_anlamlari.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QJsonObject satir(int id, const QString &kelime, const QString &anlam, const QString &tur = u"ADP"_s)
{
    QJsonObject row{{u"id"_s, id}, {u"AlmancaKelime"_s, kelime}, {u"KelimeTuru"_s, tur}};
    if (!anlam.isNull())
        row.insert(u"ceviri"_s, anlam);
    return row;
}

} // namespace

TEST(SecenekAnlamlari, MeaningsShareASense)
{
    struct Case
    {
        QString a;
        QString b;
        bool ortak;
        QString dil = QString();
    };
    const QList<Case> cases{
        {u"-den"_s, u"-den"_s, true},                        // tr aus / von
        {u"до"_s, u"до"_s, true},                            // uk zu / bis
        {u"Saat"_s, u" saat "_s, true},                      // case and blanks aside
        {u"zegar; godzina"_s, u"godzina"_s, true},           // one sense of two
        {u"clock, o'clock"_s, u"o'clock"_s, true},
        {u"часы / час"_s, u"час"_s, true},
        {u"-den"_s, u"-e"_s, false},
        {u"saat (aygıt)"_s, u"saat (süre)"_s, false},        // told apart by a note
        {u"saat (kol, duvar)"_s, u"duvar"_s, false},         // a comma inside a note does not split
        {u"godzina"_s, u"godzinami"_s, false},               // a whole sense, not a part of one
        {QString(), QString(), false},
        {u"-"_s, u"ile"_s, false},
        // German meanings explain the word: a comma is part of the sentence, not a list of senses.
        {u"Person, die an einer Schule unterrichtet"_s, u"Person, die kranke Menschen behandelt"_s, false, u"de"_s},
        {u"Gerät, das die Zeit anzeigt"_s, u"gerät, das die  Zeit anzeigt"_s, true, u"de"_s},
        {u"was die Uhr misst; Stunden und Minuten"_s, u"Stunden und Minuten"_s, true, u"de"_s},
        {u"Person, die lehrt"_s, u"Person, die heilt"_s, true, u"tr"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(secenek_anlamlari::ortakAnlamVar(c.a, c.b, c.dil), c.ortak)
            << c.a.toStdString() << " | " << c.b.toStdString() << " | " << c.dil.toStdString();
}

TEST(SecenekAnlamlari, CandidatesSharingAMeaningWithTheAnswerOrAnEarlierOneAreLeftOut)
{
    const QList<QJsonObject> adaylar{satir(2, u"von"_s, u"-den"_s), satir(3, u"mit"_s, u"ile"_s),
                                     satir(4, u"bei"_s, u"yanında; -de"_s), satir(5, u"in"_s, u"-de, içinde"_s),
                                     satir(6, u"ohne"_s, QString()), satir(7, u"zu"_s, u"-e"_s)};
    QStringList kalan;
    for (const QJsonObject &r : secenek_anlamlari::ayikla(u"-den"_s, adaylar, u"ceviri"_s))
        kalan << r.value(u"AlmancaKelime"_s).toString();
    // von means what aus means; in shares "-de" with bei, kept before it; ohne has no meaning to compare.
    EXPECT_EQ(kalan, (QStringList{u"mit"_s, u"bei"_s, u"ohne"_s, u"zu"_s}));
}

TEST(SecenekAnlamlari, AWordFromMeaningQuestionNeverOffersTwoRightAnswers)
{
    // Turkish: aus and von both "-den"; zu and nach both "-e".
    const QJsonObject aus = satir(1, u"aus"_s, u"-den"_s);
    const QList<QJsonObject> yanilticilar{satir(2, u"von"_s, u"-den"_s), satir(3, u"zu"_s, u"-e"_s),
                                          satir(4, u"nach"_s, u"-e, -a"_s)};
    for (quint32 tohum = 1; tohum <= 5; ++tohum) {
        QRandomGenerator rng(tohum);
        const AnlamdanKelimeSorusu soru = AnlamdanKelimeService::buildSoruFromRpc(aus, yanilticilar, &rng);
        EXPECT_FALSE(soru.secenekler.contains(u"von"_s));
        EXPECT_TRUE(soru.secenekler.contains(u"zu"_s)) << soru.secenekler.join(u',').toStdString();
        EXPECT_FALSE(soru.secenekler.contains(u"nach"_s)) << "shares \"-e\" with zu, kept before it";
        EXPECT_EQ(soru.secenekler.size(), 4) << "the option count is kept";
        EXPECT_EQ(soru.secenekler.at(soru.dogruIndex), u"aus"_s);
    }
}
