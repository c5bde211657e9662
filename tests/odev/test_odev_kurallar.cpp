// Without a backend: the task a homework row gives (module, target, stage, question type, the
// embedded course in either shape) and the tokens of a fill-the-gap sentence as the screen shows them.

#include "shared/domain/odev_soru.h"
#include "shared/data/repositories/odev_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Text that does not parse, or whose top level is no object, gives an empty object and no error
// here, so a slip in a row literal shows only in the expectations of the test that uses it.
QJsonObject satir(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(OdevGoreviOku, ParametersAndDefaults)
{
    struct Case
    {
        const char *row;
        int hedef;
        int asama;
        const char *tip;
    };
    // A missing, null or non-number target falls back to 20 (the string "25" too), a number is
    // held within 1 to 100 (0 gives 1, 250 gives 100), and fractions are cut, not rounded: 12.7
    // gives 12, stage 4.9 gives 4. A question type outside the accepted ones, such as "mixed",
    // reads as "cloze".
    const Case cases[] = {
        {R"({"id": "a", "modul": "odev", "parameter": {}})", 20, 1, "cloze"},
        {R"({"id": "a", "modul": "odev", "parameter": null})", 20, 1, "cloze"},
        {R"({"id": "a", "modul": "odev"})", 20, 1, "cloze"},
        {R"({"id": "a", "modul": "odev", "parameter": {"hedef_soru": 0}})", 1, 1, "cloze"},
        {R"({"id": "a", "modul": "odev", "parameter": {"hedef_soru": 250}})", 100, 1, "cloze"},
        {R"({"id": "a", "modul": "odev", "parameter": {"hedef_soru": 12.7, "asama_id": 4.9}})", 12, 4, "cloze"},
        {R"({"id": "a", "modul": "odev", "parameter": {"hedef_soru": "25"}})", 20, 1, "cloze"},
        {R"({"id": "a", "modul": "odev", "parameter": {"soru_tipi": "karisik"}})", 20, 1, "karisik"},
        {R"({"id": "a", "modul": "odev", "parameter": {"soru_tipi": "uretim"}})", 20, 1, "uretim"},
        {R"({"id": "a", "modul": "odev", "parameter": {"soru_tipi": "mixed"}})", 20, 1, "cloze"},
    };
    for (const Case &c : cases) {
        const std::optional<OdevGorevi> g = odevGoreviOku(satir(c.row));
        // The optional must hold a task before it is dereferenced below; a failed assertion leaves
        // the test, so the rows after it are not tried.
        ASSERT_TRUE(g) << c.row;
        EXPECT_EQ(g->hedefSoru, c.hedef) << c.row;
        EXPECT_EQ(g->asamaId, c.asama) << c.row;
        EXPECT_EQ(g->soruTipi, QString::fromLatin1(c.tip)) << c.row;
    }
}

// The module has no default, unlike the parameters: another module's row and a row without one
// both give an empty optional.
TEST(OdevGoreviOku, OnlyTheEngineModuleIsAHomeworkOfIt)
{
    EXPECT_FALSE(odevGoreviOku(satir(R"({"id": "a", "modul": "lesen"})")));
    EXPECT_FALSE(odevGoreviOku(satir(R"({"id": "a", "modul": "minigramer"})")));
    EXPECT_FALSE(odevGoreviOku(satir(R"({"id": "a"})")));
}

TEST(OdevGoreviOku, CourseNameInEitherShape)
{
    struct Case
    {
        const char *kurs;
        const char *ad;
    };
    // The name may come from an object or from the first object of an array. The other values
    // leave it empty and still give a task, so a homework without a readable course name can be
    // opened.
    const Case cases[] = {
        {R"({"name": "Deutsch A1"})", "Deutsch A1"},
        {R"([{"name": "Deutsch A1"}])", "Deutsch A1"},
        {"null", ""},
        {"[]", ""},
        {R"({"name": null})", ""},
        {R"("Deutsch A1")", ""},
    };
    for (const Case &c : cases) {
        // The value is pasted in as raw JSON and the brace closes the row, so each entry above
        // must be one complete JSON value: "[]" ends the row as "kurs": []}.
        const QByteArray row = QByteArray(R"({"id": "h1", "titel": "Wörter", "modul": "odev", "kurs": )") + c.kurs + "}";
        const std::optional<OdevGorevi> g = odevGoreviOku(satir(row.constData()));
        ASSERT_TRUE(g) << c.kurs;
        EXPECT_EQ(g->kursAdi, QString::fromUtf8(c.ad)) << c.kurs;
        EXPECT_EQ(g->id, u"h1"_s);
        EXPECT_EQ(g->titel, u"Wörter"_s);
    }
}

TEST(OdevSoruTokenleri, ASpaceAfterEveryTokenNoneBeforePunctuationBlanksIncluded)
{
    // A blank before the full stop takes no space either ("Ich sehe den _______.").
    OdevSoru soru;
    for (const char *t : {"Ich", "sehe", "den", "Hund", "."})
        soru.tokenler.append(QJsonArray{QString::fromUtf8(t)});
    // Gaps are zero-based positions in the token list: 3 is "Hund", which the expected list
    // replaces with the blank.
    soru.bosluklar = {3};
    // The two flags are "is a gap" and "a space follows". The gap has no space because the full
    // stop comes next; the last token keeps its flag although nothing follows it.
    const QList<OdevSoru::GorunumTokeni> beklenen{{u"Ich"_s, false, true}, {u"sehe"_s, false, true}, {u"den"_s, false, true},
                                                 {u"_______"_s, true, false}, {u"."_s, false, true}};
    EXPECT_EQ(soru.gorunumTokenleri(), beklenen);

    // Before a comma and a question mark no space; a blank before a word keeps its space; two
    // blanks side by side stay two boxes.
    OdevSoru iki;
    for (const char *t : {"Wenn", "du", "kommst", ",", "rufst", "du", "an", "?"})
        iki.tokenler.append(QJsonArray{QString::fromUtf8(t)});
    // Positions 4 and 6 are "rufst" and "an". The first gap stands before the word "du" and keeps
    // its space, the second before "?" and loses it, just as "kommst" does before the comma.
    iki.bosluklar = {4, 6};
    const QList<OdevSoru::GorunumTokeni> ikiBeklenen{
        {u"Wenn"_s, false, true},    {u"du"_s, false, true}, {u"kommst"_s, false, false},   {u","_s, false, true},
        {u"_______"_s, true, true}, {u"du"_s, false, true}, {u"_______"_s, true, false}, {u"?"_s, false, true}};
    EXPECT_EQ(iki.gorunumTokenleri(), ikiBeklenen);
}
