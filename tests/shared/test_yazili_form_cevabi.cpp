// Typed form tasks: what a separable verb's form task shows and takes, and that a blanked
// sentence takes exactly what it holds.
#include "shared/domain/yazili_form_cevabi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace yfc = yazili_form_cevabi;

namespace {

// Paradigms as the content delivers them.
QJsonObject kelime(const QString &lemma, const QString &paradigma)
{
    // The paradigm goes in as JSON text inside a string, not as a nested object, so the code under
    // test has to parse it itself.
    return QJsonObject{{u"AlmancaKelime"_s, lemma}, {u"KelimeTuru"_s, u"VERB"_s}, {u"HalKat_v3_Kompakt"_s, paradigma}};
}

const QJsonObject &aufstehen()
{
    // Built on the first call and kept until the program ends, so the tables below can hold its
    // address. The "f" map lists the joined forms and "a" the separated ones; partners carry the
    // same features, as "aufstehe" and "stehe auf" do with M 0, n 0, p 1, t 0. The infinitive
    // "aufstehen" carries finite entries beside its v entry, which is what ties it to "stehen
    // auf".
    static const QJsonObject k = kelime(u"aufstehen"_s, uR"({"f":{"aufstehen":[{"v":0},{"M":0,"n":1,"p":1,"t":0},{"M":0,"n":1,"p":3,"t":0}],"aufgestanden":[{"v":1}],"aufstehe":[{"M":0,"n":0,"p":1,"t":0}],"aufstehst":[{"M":0,"n":0,"p":2,"t":0}],"aufsteht":[{"M":0,"n":0,"p":3,"t":0},{"M":0,"n":1,"p":2,"t":0}],"aufstand":[{"M":0,"n":0,"p":1,"t":1},{"M":0,"n":0,"p":3,"t":1}],"aufstandest":[{"M":0,"n":0,"p":2,"t":1}],"aufstanden":[{"M":0,"n":1,"p":1,"t":1},{"M":0,"n":1,"p":3,"t":1}],"aufstandet":[{"M":0,"n":1,"p":2,"t":1}],"steh auf":[{"M":2,"n":0,"p":2}],"steht auf":[{"M":2,"n":1,"p":2}],"stehen auf":[{"M":2,"n":1,"p":3}],"aufzustehen":[{"v":0}]},"a":[{"f":{"stehe auf":[{"M":0,"n":0,"p":1,"t":0}],"stehst auf":[{"M":0,"n":0,"p":2,"t":0}],"steht auf":[{"M":0,"n":0,"p":3,"t":0},{"M":0,"n":1,"p":2,"t":0}],"stehen auf":[{"M":0,"n":1,"p":1,"t":0},{"M":0,"n":1,"p":3,"t":0}],"stand auf":[{"M":0,"n":0,"p":1,"t":1},{"M":0,"n":0,"p":3,"t":1}],"standest auf":[{"M":0,"n":0,"p":2,"t":1}],"standen auf":[{"M":0,"n":1,"p":1,"t":1},{"M":0,"n":1,"p":3,"t":1}],"standet auf":[{"M":0,"n":1,"p":2,"t":1}]}}]})"_s);
    return k;
}

const QJsonObject &ankommen()
{
    // A second particle with a stem that changes in the past: "ankam" and "kam an" share their two
    // entries, p 1 and p 3 with t 1.
    static const QJsonObject k = kelime(u"ankommen"_s, uR"({"f":{"ankommen":[{"v":0},{"M":0,"n":1,"p":1,"t":0},{"M":0,"n":1,"p":3,"t":0}],"angekommen":[{"v":1}],"ankomme":[{"M":0,"n":0,"p":1,"t":0}],"ankommst":[{"M":0,"n":0,"p":2,"t":0}],"ankommt":[{"M":0,"n":0,"p":3,"t":0},{"M":0,"n":1,"p":2,"t":0}],"ankam":[{"M":0,"n":0,"p":1,"t":1},{"M":0,"n":0,"p":3,"t":1}],"ankamst":[{"M":0,"n":0,"p":2,"t":1}],"ankamen":[{"M":0,"n":1,"p":1,"t":1},{"M":0,"n":1,"p":3,"t":1}],"ankamt":[{"M":0,"n":1,"p":2,"t":1}],"komm an":[{"M":2,"n":0,"p":2}],"kommt an":[{"M":2,"n":1,"p":2}],"kommen an":[{"M":2,"n":1,"p":3}],"anzukommen":[{"v":0}]},"a":[{"f":{"komme an":[{"M":0,"n":0,"p":1,"t":0}],"kommst an":[{"M":0,"n":0,"p":2,"t":0}],"kommt an":[{"M":0,"n":0,"p":3,"t":0},{"M":0,"n":1,"p":2,"t":0}],"kommen an":[{"M":0,"n":1,"p":1,"t":0},{"M":0,"n":1,"p":3,"t":0}],"kam an":[{"M":0,"n":0,"p":1,"t":1},{"M":0,"n":0,"p":3,"t":1}],"kamst an":[{"M":0,"n":0,"p":2,"t":1}],"kamen an":[{"M":0,"n":1,"p":1,"t":1},{"M":0,"n":1,"p":3,"t":1}],"kamt an":[{"M":0,"n":1,"p":2,"t":1}]}}]})"_s);
    return k;
}

const QJsonObject &fernsehen()
{
    // Here the vowel changes within the present, so "fernsieht" and "fernseht" are separate forms,
    // where "aufsteht" covers both of the matching entries alone. The particle is also a word of
    // four letters, not a short prefix.
    static const QJsonObject k = kelime(u"fernsehen"_s, uR"({"f":{"fernsehen":[{"v":0},{"M":0,"n":1,"p":1,"t":0},{"M":0,"n":1,"p":3,"t":0}],"ferngesehen":[{"v":1}],"fernsehe":[{"M":0,"n":0,"p":1,"t":0}],"fernsiehst":[{"M":0,"n":0,"p":2,"t":0}],"fernsieht":[{"M":0,"n":0,"p":3,"t":0}],"fernseht":[{"M":0,"n":1,"p":2,"t":0}],"fernsah":[{"M":0,"n":0,"p":1,"t":1},{"M":0,"n":0,"p":3,"t":1}],"fernsahst":[{"M":0,"n":0,"p":2,"t":1}],"fernsahen":[{"M":0,"n":1,"p":1,"t":1},{"M":0,"n":1,"p":3,"t":1}],"fernsaht":[{"M":0,"n":1,"p":2,"t":1}],"sieh fern":[{"M":2,"n":0,"p":2}],"seht fern":[{"M":2,"n":1,"p":2}],"sehen fern":[{"M":2,"n":1,"p":3}],"fernzusehen":[{"v":0}]},"a":[{"f":{"sehe fern":[{"M":0,"n":0,"p":1,"t":0}],"siehst fern":[{"M":0,"n":0,"p":2,"t":0}],"sieht fern":[{"M":0,"n":0,"p":3,"t":0}],"sehen fern":[{"M":0,"n":1,"p":1,"t":0},{"M":0,"n":1,"p":3,"t":0}],"seht fern":[{"M":0,"n":1,"p":2,"t":0}],"sah fern":[{"M":0,"n":0,"p":1,"t":1},{"M":0,"n":0,"p":3,"t":1}],"sahst fern":[{"M":0,"n":0,"p":2,"t":1}],"sahen fern":[{"M":0,"n":1,"p":1,"t":1},{"M":0,"n":1,"p":3,"t":1}],"saht fern":[{"M":0,"n":1,"p":2,"t":1}]}}]})"_s);
    return k;
}

const QJsonObject &gehen()
{
    // A verb without an "a" table, so there is no separated form to find.
    static const QJsonObject k = kelime(u"gehen"_s, uR"({"f": {"gehe": [{"M":0,"t":0,"p":1,"n":0}], "ging": [{"M":0,"t":1,"p":1,"n":0}], "gegangen": [{"v":1}]}})"_s);
    return k;
}

} // namespace

// The separated form is looked up by what the expected form means in the paradigm, not by cutting
// the particle off the string. That is why the participle, which has only a v entry, and an
// unknown form such as "aufstehte" come back unchanged as the only answer.
TEST(YaziliFormCevabi, AFormTaskShowsTheSeparatedFormAndTakesBoth)
{
    struct Case
    {
        const QJsonObject *kelime;
        QString beklenen;
        QString ornek;
        QStringList kabul;
    };
    const QList<Case> cases{
        {&aufstehen(), u"aufstehe"_s, u"stehe auf"_s, {u"stehe auf"_s, u"aufstehe"_s}},
        {&aufstehen(), u"aufstand"_s, u"stand auf"_s, {u"stand auf"_s, u"aufstand"_s}},
        // The joined form that is also the infinitive is the wir/sie form here.
        {&aufstehen(), u"aufstehen"_s, u"stehen auf"_s, {u"stehen auf"_s, u"aufstehen"_s}},
        {&ankommen(), u"ankam"_s, u"kam an"_s, {u"kam an"_s, u"ankam"_s}},
        {&ankommen(), u"ankamst"_s, u"kamst an"_s, {u"kamst an"_s, u"ankamst"_s}},
        {&fernsehen(), u"fernsieht"_s, u"sieht fern"_s, {u"sieht fern"_s, u"fernsieht"_s}},
        {&fernsehen(), u"fernsehe"_s, u"sehe fern"_s, {u"sehe fern"_s, u"fernsehe"_s}},
        // Not finite, or not separable: the form as it is.
        {&aufstehen(), u"aufgestanden"_s, u"aufgestanden"_s, {u"aufgestanden"_s}},
        {&aufstehen(), u"aufzustehen"_s, u"aufzustehen"_s, {u"aufzustehen"_s}},
        {&gehen(), u"ging"_s, u"ging"_s, {u"ging"_s}},
        // A form the paradigm does not hold is not rewritten.
        {&aufstehen(), u"aufstehte"_s, u"aufstehte"_s, {u"aufstehte"_s}},
    };
    for (const Case &c : cases) {
        const yfc::Kabul kabul = yfc::formGorevi(*c.kelime, c.beklenen);
        EXPECT_EQ(kabul.ornek, c.ornek) << c.beklenen.toStdString();
        // The lists are compared in order, so the separated form, which is also the one shown, has
        // to come first.
        EXPECT_EQ(kabul.kabulEdilenler, c.kabul) << c.beklenen.toStdString();
    }
}

// Runs the accepted forms through the scoring. Case and extra white space do not matter, but the
// person does: "stehst auf" is a proper form of the verb and still fails where "aufstehe" was
// asked.
TEST(YaziliFormCevabi, TypedAnswersOfASeparableVerbTask)
{
    struct Case
    {
        const QJsonObject *kelime;
        QString beklenen;
        QString yazilan;
        bool dogru;
    };
    const QList<Case> cases{
        {&aufstehen(), u"aufstehe"_s, u"stehe auf"_s, true},
        {&aufstehen(), u"aufstehe"_s, u"  Stehe   auf "_s, true},
        {&aufstehen(), u"aufstehe"_s, u"aufstehe"_s, true},
        {&ankommen(), u"ankam"_s, u"kam an"_s, true},
        {&fernsehen(), u"fernsehe"_s, u"sehe fern"_s, true},
        // Another person is not the asked one, and the particle does not come first.
        {&aufstehen(), u"aufstehe"_s, u"stehst auf"_s, false},
        {&fernsehen(), u"fernsehe"_s, u"sieht fern"_s, false},
        {&aufstehen(), u"aufstehe"_s, u"laufe"_s, false},
    };
    for (const Case &c : cases) {
        // 10 is the full score. The comparison turns the score into a yes or no, so an answer that
        // earns only part of the points counts as wrong here.
        EXPECT_EQ(yfc::puanla(c.yazilan, yfc::formGorevi(*c.kelime, c.beklenen)) == 10, c.dogru)
            << c.beklenen.toStdString() << " / " << c.yazilan.toStdString();
    }
    // Surplus blanks are forgiven, but a blank inside the joined form is not: "auf stehe" is
    // neither "aufstehe" nor "stehe auf".
    EXPECT_LT(yfc::puanla(u"auf stehe"_s, yfc::formGorevi(aufstehen(), u"aufstehe"_s)), 10);
}

// Unlike a form task, a sentence task gets no paradigm and offers no second form. The word order
// of the sentence decides which form fits, so each of the two forms has to miss the full score in
// the place of the other.
TEST(YaziliFormCevabi, ABlankedSentenceTakesWhatItHolds)
{
    // "Ich ___ jeden Tag um sieben Uhr ___." holds the separated form; "…, weil ich ___." the joined one.
    EXPECT_EQ(yfc::puanla(u"stehe  auf"_s, yfc::cumleGorevi(u"stehe auf"_s)), 10);
    EXPECT_LT(yfc::puanla(u"aufstehe"_s, yfc::cumleGorevi(u"stehe auf"_s)), 10);
    EXPECT_EQ(yfc::puanla(u"aufstehe"_s, yfc::cumleGorevi(u"aufstehe"_s)), 10);
    EXPECT_LT(yfc::puanla(u"stehe auf"_s, yfc::cumleGorevi(u"aufstehe"_s)), 10);
    // The shown form is tidied too: outer blanks go and inner runs shrink to one.
    EXPECT_EQ(yfc::cumleGorevi(u" stehe   auf "_s).ornek, u"stehe auf"_s);
}
