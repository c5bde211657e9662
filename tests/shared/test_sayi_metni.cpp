// Numbers, percentages and dates as each interface language writes them, and the isolation
// that keeps left-to-right figures and German sentences in order inside Arabic lines.

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/presentation/sayi_metni.h"
#include "shared/presentation/yon_metni.h"
#include "shared/presentation/yuzde_metni.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(SayiMetni, EachLanguageWritesDecimalsPercentagesAndDatesItsWay)
{
    // Day and month are single digits and differ, so the table shows both the order and the
    // padding: 7.03 in Turkish, 07.03 in German, 3/7 in English.
    const QDate tarih(2026, 3, 7);
    const struct
    {
        const char *dil;
        const char *ondalik; // 0.5 with one decimal
        const char *puan; // 7.43 with one decimal, as in "7,4/10"
        const char *yuzde; // 82 %
        // Tells whether the percent sign stands before the number. In this table that holds for
        // Turkish alone, and it must agree with the position of the sign in yuzde.
        bool isaretOnde;
        const char *kisaTarih;
        const char *gunAy;
    } rows[] = {
        {"tr", "0,5", "7,4", "%82", true, "7.03.2026", "7.03"},
        {"de", "0,5", "7,4", "82 %", false, "07.03.26", "07.03"},
        {"en", "0.5", "7.4", "82%", false, "3/7/26", "3/7"},
        {"pl", "0,5", "7,4", "82%", false, "7.03.2026", "7.03"},
        {"ro", "0,5", "7,4", "82%", false, "07.03.2026", "07.03"},
        {"ru", "0,5", "7,4", "82%", false, "07.03.2026", "07.03"},
        {"uk", "0,5", "7,4", "82%", false, "07.03.26", "07.03"},
        // Arabic keeps the plain digits of the rest of the interface, and the point with them.
        {"ar", "0.5", "7.4", "82%", false, "7\u200F/3\u200F/2026", "7\u200F/3"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.dil);
        // The returned pointer owns the catalogue, so it has to stay alive for as long as the raw
        // pointers from get() are in use below.
        const auto texts = lookupAppLocalizations(QString::fromLatin1(row.dil));
        ASSERT_TRUE(texts);
        EXPECT_EQ(sayi::ondalik(0.5, 1, texts.get()), QString::fromUtf8(row.ondalik));
        EXPECT_EQ(sayi::ondalik(7.43, 1, texts.get()), QString::fromUtf8(row.puan));
        EXPECT_EQ(yuzde::metin(82, texts.get()), QString::fromUtf8(row.yuzde));
        EXPECT_EQ(yuzde::isaretOnde(texts.get()), row.isaretOnde);
        EXPECT_EQ(sayi::kisaTarih(tarih, texts.get()), QString::fromUtf8(row.kisaTarih));
        EXPECT_EQ(sayi::gunAy(tarih, texts.get()), QString::fromUtf8(row.gunAy));
        EXPECT_EQ(sayi::ondalik(1234.5, 1, texts.get()).count(QLatin1Char('1')), 1) << "no group separator";
    }
}

TEST(SayiMetni, WithoutACatalogueFiguresKeepTheirPlainForm)
{
    // Without a catalogue the decimal mark is a point, and the requested number of decimals is
    // kept even when it is zero, as in 10.0.
    EXPECT_EQ(sayi::ondalik(7.43, 1, nullptr), QStringLiteral("7.4"));
    EXPECT_EQ(sayi::ondalik(10.0, 1, nullptr), QStringLiteral("10.0"));
    // The two fallback forms differ: the full date uses points without padding, while day and
    // month alone are joined by a slash, with the day first.
    EXPECT_EQ(sayi::kisaTarih(QDate(2026, 3, 7), nullptr), QStringLiteral("7.3.2026"));
    EXPECT_EQ(sayi::gunAy(QDate(2026, 3, 17), nullptr), QStringLiteral("17/3"));
    EXPECT_TRUE(yuzde::isaretOnde(nullptr));
}

TEST(YonMetni, FiguresAndGermanSentencesAreIsolatedLeftToRight)
{
    // U+2066 opens a left-to-right isolate and U+2069 closes it. They must come as a pair, since
    // an open isolate would reach on to the end of the paragraph.
    EXPECT_EQ(yon::soldanSaga(QStringLiteral("0 / 116")), QStringLiteral("\u2066" "0 / 116" "\u2069"));
    // Empty text stays empty and does not become a pair of marks around nothing, so callers can
    // still test the result for emptiness.
    EXPECT_EQ(yon::soldanSaga(QString()), QString());
    // The catalogue's Arabic texts isolate what runs left to right: figures with spaced slashes
    // and the German the learner typed or has to read.
    const auto ar = lookupAppLocalizations(u"ar");
    // Only the isolated part is looked for, because the catalogue's Arabic wording stands around
    // it and may change without breaking this rule.
    EXPECT_TRUE(ar->wordProgress(0, 116).contains(QStringLiteral("\u2066" "0 / 116" "\u2069")));
    EXPECT_TRUE(ar->youTyped(QStringLiteral("Trinkst du Kaffee oder Tee?"))
                    .contains(QStringLiteral("\u2066Trinkst du Kaffee oder Tee?\u2069")));
    EXPECT_TRUE(ar->prufungCorrectIs(QStringLiteral("der Hund")).contains(QStringLiteral("\u2066der Hund\u2069")));
    // Other languages run left to right already and get no marks.
    EXPECT_FALSE(lookupAppLocalizations(u"de")->wordProgress(0, 116).contains(QChar(0x2066)));
}

namespace {

/**
 * The line \a satir with its Latin runs isolated, the marks shown as [ and ]; a stretch between
 * two * is bold, one between two _ italic, and the * and _ are not part of the line.
 */
QString ayrilmis(const QString &satir)
{
    // The two lists run in parallel, with one emphasis value for each character of metin. A marker
    // is added to neither, so they stay the same length and their positions agree.
    QString metin;
    QList<int> vurgu;
    int simdiki = 0;
    for (const QChar c : satir) {
        if (c == u'*' || c == u'_') {
            // Bit 1 stands for bold and bit 2 for italic, and each marker flips its own bit, so
            // they can nest. In "_Wie heißen *Sie*?_" the values are 2 up to the space, 3 for
            // "Sie", 2 for the question mark, and 0 after the last marker.
            simdiki ^= c == u'*' ? 1 : 2;
            continue;
        }
        metin.append(c);
        vurgu.append(simdiki);
    }
    // The call may change characters as well as add marks: an arrow between two German parts is
    // turned round, so "machen ← mach-" comes back as "machen → mach-".
    QString out = yon::latinParcalariniAyir(metin, vurgu);
    // The marks are invisible, so brackets make a failed comparison readable. The lines in the
    // table use no square brackets of their own, so every one in the result is a mark.
    out.replace(QChar(0x2066), u'[');
    out.replace(QChar(0x2069), u']');
    return out;
}

} // namespace

TEST(YonMetni, LatinRunsOfARightToLeftLineKeepTheirOwnPunctuation)
{
    // The rows settle who owns the punctuation at the edge of a German run. After a full sentence
    // the stop goes inside, as in "[Das macht 6,50 Euro.]"; after single words that end an Arabic
    // sentence it stays outside, as in "[das Mädchen].". Emphasis counts too: a stop outside the
    // bold of "*es*" is left out, while a question mark sharing the italics of "Wie heißen" is
    // taken in. Digits without letters form no run.
    const struct
    {
        const char *ad;
        const char *satir;
        const char *beklenen;
    } durumlar[] = {
        {"a German line: one run from its first to its last mark", "Anna: Hallo! Ich heiße Anna. Wie heißt du?",
         "[Anna: Hallo! Ich heiße Anna. Wie heißt du?]"},
        {"the spaces around stay outside", "  Ich komme aus …  ", "  [Ich komme aus …]  "},
        {"German after an Arabic speaker", "النادل: Guten Tag! Was möchten Sie trinken?",
         "النادل: [Guten Tag! Was möchten Sie trinken?]"},
        {"German before an Arabic translation", "*Wie ist das Wetter heute?* – كيف الطقس اليوم؟",
         "[Wie ist das Wetter heute?] – كيف الطقس اليوم؟"},
        {"the Arabic sentence's full stop after a word in bold", "فاعل أفعال الطقس دائمًا *es*.",
         "فاعل أفعال الطقس دائمًا [es]."},
        {"the question mark in italics after a word in bold italics",
         "نقول _Wie heißen *Sie*?_", "نقول [Wie heißen Sie?]"},
        {"a bracket it opened, not the full stop after it", "طبيب العائلة (Hausarzt). فهو يعرفك",
         "طبيب العائلة [(Hausarzt)]. فهو يعرفك"},
        {"a German sentence with its explanation in brackets",
         "Die Frau, der ich helfe, heißt Maria. (Dativ: ich helfe der Frau) – المرأة التي أساعدها",
         "[Die Frau, der ich helfe, heißt Maria. (Dativ: ich helfe der Frau)] – المرأة التي أساعدها"},
        {"an Arabic bracket after the German stays Arabic", "*Ich fahre mit dem Bus.* (أذهب بالحافلة.)",
         "[Ich fahre mit dem Bus.] (أذهب بالحافلة.)"},
        {"a number before it, not the colon", "الثمن: 6,50 Euro.", "الثمن: [6,50 Euro.]"},
        {"a digit after its last letter", "telc وGoethe B1", "[telc] و[Goethe B1]"},
        {"words joined by the Arabic and", "أربع وحدات: Lesen وHören وSchreiben",
         "أربع وحدات: [Lesen] و[Hören] و[Schreiben]"},
        {"the Arabic comma divides an Arabic list", "مثل Lesen، Hören", "مثل [Lesen]، [Hören]"},
        {"an opening bracket whose partner follows Arabic text", "(Dativ: حالة الجر)", "([Dativ]: حالة الجر)"},
        {"a colon before Arabic text is the Arabic text's", "Dativ: حالة الجر", "[Dativ]: حالة الجر"},
        {"German quotes belong to it", "„Hallo“ تعني مرحبًا", "[„Hallo“] تعني مرحبًا"},
        {"the colon inside it stays", "نستعمل kein: Das ist kein Hund. (هذا ليس كلبًا.)",
         "نستعمل [kein: Das ist kein Hund.] (هذا ليس كلبًا.)"},
        {"Arabic only: nothing to isolate", "كيف الطقس؟ في الصفحة 5", "كيف الطقس؟ في الصفحة 5"},
        {"no letters: nothing to isolate", "| 5 – 10 % |", "| 5 – 10 % |"},
        {"a suffix keeps its hyphen", "الأسماء المنتهية بـ -ung و-heit و-keit", "الأسماء المنتهية بـ [-ung] و[-heit] و[-keit]"},
        {"two endings", "إذا انتهى الجذر بـ -t أو -d نضيف", "إذا انتهى الجذر بـ [-t] أو [-d] نضيف"},
        {"an ending before its example", "في الجمع يأخذ الاسم -n: mit den Kindern", "في الجمع يأخذ الاسم [-n: mit den Kindern]"},
        {"a stem keeps its trailing hyphen, the arrow points the way the German reads", "بحذف -en: machen ← mach- ثم",
         "بحذف [-en: machen → mach-] ثم"},
        {"arrows between German parts of a list", "الضمير: die Jacke ← sie ist zu klein، der Pullover ← er passt",
         "الضمير: [die Jacke → sie ist zu klein]، [der Pullover → er passt]"},
        {"an arrow from Arabic to German stays", "عندي أخ ← Ich habe einen Bruder.", "عندي أخ ← [Ich habe einen Bruder.]"},
        {"a dash with spaces is the sentence's", "Hallo - مرحبا", "[Hallo] - مرحبا"},
        // An Arabic sentence that ends in German words ends with its own full stop, at the line's end.
        {"the full stop after German joined by the Arabic and", "مؤنثة: die Zeitung وdie Freiheit.",
         "مؤنثة: [die Zeitung] و[die Freiheit]."},
        {"the full stop after a German example", "محايدة: das Mädchen.", "محايدة: [das Mädchen]."},
        {"the full stop after an ending", "يسقط المقطع -en.", "يسقط المقطع [-en]."},
        {"the full stop after a level", "يقيس المستويين A2 وB1.", "يقيس المستويين [A2] و[B1]."},
        {"the full stop between two Arabic sentences", "تأتي مع Akkusativ. ثم نضيف", "تأتي مع [Akkusativ]. ثم نضيف"},
        {"a German sentence after a speaker keeps its full stop", "النادل: Das macht 6,50 Euro.",
         "النادل: [Das macht 6,50 Euro.]"},
        {"the dots of an Arabic list's \"and so on\" after its last German word", "حدّد زمن الجملة (Präsens، Perfekt...)",
         "حدّد زمن الجملة ([Präsens]، [Perfekt]...)"},
        {"a German sentence keeps its dots", "النادل: Ich komme aus... من سوريا", "النادل: [Ich komme aus...] من سوريا"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The whole line is compared, so a lost space or a mark one character off fails the row
        // just as a missing run does.
        EXPECT_EQ(ayrilmis(QString::fromUtf8(d.satir)), QString::fromUtf8(d.beklenen));
    }
}

// The Learn page's tense row in Arabic: the German tense names read left to right, the "..." that
// continues the Arabic list stands after the last of them in the right-to-left reading.
TEST(YonMetni, TheTenseRowsListEndsWithItsDotsInArabic)
{
    const auto ar = lookupAppLocalizations(QStringLiteral("ar"));
    ASSERT_TRUE(ar);
    // Built from the real catalogue text, so a changed translation is tested together with the
    // isolation rules.
    const QString satir = yon::karisikSatir(ar->cardTempusDesc(), ar.get());
    const qsizetype perfekt = satir.indexOf(QStringLiteral("Perfekt"));
    // Has to stop the test here: with -1 as its start, the next search would begin at the last
    // character and the positions below would mean nothing.
    ASSERT_GE(perfekt, 0);
    // The first closing mark after the start of the word is the end of the run that holds it.
    const qsizetype kapanis = satir.indexOf(QChar(0x2069), perfekt);
    ASSERT_GE(kapanis, 0) << "Perfekt is isolated";
    // Nothing may stand between the word and the closing mark. Had the dots been drawn into the
    // run, this stretch would read "Perfekt...".
    EXPECT_EQ(satir.mid(perfekt, kapanis - perfekt), QStringLiteral("Perfekt"));
    // The dots must follow the closing mark directly, which leaves them to the Arabic line and its
    // right-to-left order.
    EXPECT_TRUE(satir.mid(kapanis).startsWith(QChar(0x2069) + QStringLiteral("..."))) << satir.toStdString();
}
