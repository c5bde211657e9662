// The level tables and presets of the sentence exercises, the sentence-element question rows, the
// explanation chips and the criterion draw: pure functions, checked against their tables.

#include "features/cumle_ogesi_belirleme/data/services/satzglied_service.h"
#include "shared/domain/satzglied_preset.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_olusturma/domain/entities/cumle_serbest_preset.h"
#include "features/cumle_olusturma/domain/entities/cumle_seviye_filtresi.h"
#include "features/tempus_belirleme/domain/entities/tempus_preset.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// List equality compares position by position, so these constants must keep the order in which the
// functions return the roles. kA2Roller has oa before ax while kB1Roller has ax before oa, and
// sorting them alike would break the matrix below.
const QStringList kAlle{u"sb"_s, u"fi"_s, u"ax"_s, u"oa"_s, u"da"_s, u"mo"_s};
const QStringList kA2Roller{u"sb"_s, u"fi"_s, u"oa"_s, u"ax"_s};
const QStringList kB1Roller{u"sb"_s, u"fi"_s, u"ax"_s, u"oa"_s, u"da"_s};
const QList<int> kAlleTempus{0, 1, 2, 3, 4};

/** Captures the debug lines written while it lives. */
class LogCapture
{
public:
    // The captured lines are shared by all instances, so each new capture empties them first and a
    // test sees only what was logged since its own capture began.
    LogCapture()
    {
        s_lines.clear();
        // The handler is a plain function pointer, so the lambda can't capture this and has to
        // write to a static list. While installed it stores the message text and forwards nothing,
        // whatever the message type. The handler it replaces is kept for the destructor.
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { s_lines << m; });
    }
    // Puts the earlier handler back. Since each instance remembers just the handler it found,
    // overlapping captures would have to end in reverse order; the tests here let one end before
    // the next starts.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    static QStringList s_lines;

private:
    QtMessageHandler m_previous;
};
QStringList LogCapture::s_lines;

} // namespace

// A preset acts as a floor under the learner's level. With A1, baslangic lifts the sets to those
// of A2, orta to those of B1 and ileri to the full lists. A level already above the floor keeps
// its own sets, so B2 with baslangic still has all six roles. Changing a level table therefore
// also changes the rows of lower levels that are lifted to it.
TEST(SatzgliedPresets, EffectiveSetsFollowTheFloorsMatrix)
{
    const struct
    {
        const char *level;
        SatzgliedPreset preset;
        QStringList roles;
        QList<int> tenses;
    } cases[] = {
        {"A1", SatzgliedPreset::baslangic, kA2Roller, {0, 2}},
        {"A1", SatzgliedPreset::orta, kB1Roller, kAlleTempus},
        {"A1", SatzgliedPreset::ileri, kAlle, kAlleTempus},
        {"A2", SatzgliedPreset::baslangic, kA2Roller, {0, 2}},
        {"A2", SatzgliedPreset::orta, kB1Roller, kAlleTempus},
        {"A2", SatzgliedPreset::ileri, kAlle, kAlleTempus},
        {"B1", SatzgliedPreset::baslangic, kB1Roller, kAlleTempus},
        {"B1", SatzgliedPreset::orta, kB1Roller, kAlleTempus},
        {"B1", SatzgliedPreset::ileri, kAlle, kAlleTempus},
        {"B2", SatzgliedPreset::baslangic, kAlle, kAlleTempus},
        {"C1", SatzgliedPreset::baslangic, kAlle, kAlleTempus},
        {"C2", SatzgliedPreset::orta, kAlle, kAlleTempus},
        // not a CEFR level: never raised, read as "any other string"
        {"", SatzgliedPreset::baslangic, kAlle, kAlleTempus},
        {"Z9", SatzgliedPreset::ileri, kAlle, kAlleTempus},
        // serbest: nothing, whatever the level
        {"A1", SatzgliedPreset::serbest, {}, {}},
        {"C2", SatzgliedPreset::serbest, {}, {}},
    };
    for (const auto &c : cases) {
        const QString level = QString::fromLatin1(c.level);
        SCOPED_TRACE(level.toStdString() + " " + satzgliedPresetAdi(c.preset).toStdString());
        // The order of the roles is compared as well as their presence, so a function returning
        // the right roles in another order fails here.
        EXPECT_EQ(efektifRolSetiHesapla(level, c.preset), c.roles);
        EXPECT_EQ(efektifTempusSetiHesapla(level, c.preset), c.tenses);
        // The cast goes through the enum's number, so it holds only while SatzgliedPreset and
        // TempusPreset list their presets in the same order. Adding a preset to one enum alone
        // would pair the wrong values. The type of the second argument selects the overload.
        EXPECT_EQ(efektifTempusSetiHesapla(level, TempusPreset(int(c.preset))), c.tenses) << "the tense presets agree";
    }
}

TEST(SatzgliedPresets, LevelTablesRecommendationAndNames)
{
    // These lookups give the bare table of a level, before a preset raises it: A1 has sb and fi
    // here, but four roles once baslangic is applied in the matrix above.
    EXPECT_EQ(seviyeRolleriGetir(u"A1"_s), (QStringList{u"sb"_s, u"fi"_s}));
    EXPECT_EQ(seviyeRolleriGetir(u"A2"_s), kA2Roller);
    EXPECT_EQ(seviyeRolleriGetir(u"B1"_s), kB1Roller);
    // An unknown level falls back to the full list instead of an empty one.
    EXPECT_EQ(seviyeRolleriGetir(u"xx"_s), kAlle);
    EXPECT_EQ(seviyeTempuslariGetir(u"A1"_s), QList<int>{0});
    EXPECT_EQ(seviyeTempuslariGetir(u"A2"_s), (QList<int>{0, 2}));
    EXPECT_EQ(seviyeTempuslariGetir(u"B2"_s), kAlleTempus);

    const struct
    {
        const char *level;
        SatzgliedPreset expected;
    } recommended[] = {{"A1", SatzgliedPreset::baslangic}, {"A2", SatzgliedPreset::baslangic},
                       {"B1", SatzgliedPreset::orta},      {"B2", SatzgliedPreset::ileri},
                       {"C2", SatzgliedPreset::ileri},     {"", SatzgliedPreset::baslangic}};
    // The recommendation treats an empty level as a beginner and gives baslangic, whereas the
    // effective sets for the same empty level are the full ones. The two fallbacks differ and
    // shouldn't be merged.
    for (const auto &r : recommended) {
        EXPECT_EQ(onerilenPresetHesapla(QString::fromLatin1(r.level)), r.expected) << r.level;
        // Both recommendation functions take just a level, so overloading can't tell them apart;
        // the tense version needs its namespace.
        EXPECT_EQ(tempus::onerilenPresetHesapla(QString::fromLatin1(r.level)), TempusPreset(int(r.expected))) << r.level;
    }

    // The text form carries the enum name as a prefix, while the parsers checked below take the
    // bare preset name and compare case, so "Ileri" gives no value.
    EXPECT_EQ(satzgliedPresetMetni(SatzgliedPreset::orta), u"SatzgliedPreset.orta"_s);
    EXPECT_EQ(tempusPresetMetni(TempusPreset::serbest), u"TempusPreset.serbest"_s);
    EXPECT_EQ(satzgliedPresetCoz(u"ileri"_s), SatzgliedPreset::ileri);
    EXPECT_EQ(satzgliedPresetCoz(u"Ileri"_s), std::nullopt);
    EXPECT_EQ(tempusPresetCoz(u"baslangic"_s), TempusPreset::baslangic);
}

TEST(CumleTables, HighestLevelFiltersAndFreePresets)
{
    // The result is the highest known level in the list, whatever its position. In {C1, xx, A1}
    // the unknown entry is passed over and C1 wins; a list without a known level, or an empty one,
    // gives no value.
    EXPECT_EQ(efektifSeviye({u"A2"_s, u"B1"_s}), u"B1"_s);
    EXPECT_EQ(efektifSeviye({u"C1"_s, u"xx"_s, u"A1"_s}), u"C1"_s);
    EXPECT_EQ(efektifSeviye({}), std::nullopt);
    EXPECT_EQ(efektifSeviye({u"xx"_s, u""_s}), std::nullopt);
    EXPECT_EQ(efektifCumleFiltresiHesapla({u"xx"_s}), std::nullopt);
    // Several levels don't merge their filters: {A1, A2} yields exactly the A2 filter.
    EXPECT_EQ(efektifCumleFiltresiHesapla({u"A1"_s, u"A2"_s}), cumleSeviyeFiltresiGetir(u"A2"_s));

    const CumleSeviyeFiltresi &a1 = cumleSeviyeFiltresiGetir(u"A1"_s);
    EXPECT_EQ(a1.struktur, (QStringList{u"AS"_s, u"VN"_s, u"WF"_s, u"JN"_s, u"IM"_s}));
    EXPECT_EQ(a1.tempus, QStringList{u"Pr"_s});
    EXPECT_EQ(a1.extrasBlacklist.size(), 8);
    EXPECT_EQ(a1.yapilarBlacklist.size(), 5);
    const CumleSeviyeFiltresi &b1 = cumleSeviyeFiltresiGetir(u"B1"_s);
    EXPECT_EQ(b1.struktur.size(), 7);
    EXPECT_EQ(b1.extrasBlacklist, QSet<QString>{u"X"_s});
    EXPECT_EQ(b1.yapilarBlacklist, (QSet<QString>{u"konditionalis"_s, u"zustandspassiv"_s}));
    // A direct lookup with an unknown level falls back to B2, while the list version above returns
    // no value for {xx}. A caller that needs to notice an unknown level has to use the list
    // version.
    EXPECT_EQ(cumleSeviyeFiltresiGetir(u"nope"_s), cumleSeviyeFiltresiGetir(u"B2"_s));
    EXPECT_EQ(cumleSeviyeFiltresiGetir(u"C2"_s).struktur, cumleStrukturKodlari());
    EXPECT_TRUE(cumleSeviyeFiltresiGetir(u"B2"_s).extrasBlacklist.isEmpty());

    const auto c1Orta = cumleSerbestPresetGetir(u"C1"_s, u"orta"_s);
    ASSERT_TRUE(c1Orta);
    // C1 has no numbers of its own for orta and shares those of B2, so an edit to the B2 preset
    // reaches C1 too.
    EXPECT_EQ(*c1Orta, *cumleSerbestPresetGetir(u"B2"_s, u"orta"_s));
    EXPECT_EQ(c1Orta->kelimeMin, 8);
    EXPECT_EQ(c1Orta->kelimeMax, 18);
    EXPECT_TRUE(c1Orta->extrasBlacklist.isEmpty() && c1Orta->yapilarBlacklist.isEmpty());
    const auto a2Zor = cumleSerbestPresetGetir(u"A2"_s, u"zor"_s);
    ASSERT_TRUE(a2Zor);
    EXPECT_EQ(a2Zor->strukturler, (QStringList{u"AS"_s, u"WF"_s, u"JN"_s, u"VN"_s, u"NS"_s}));
    EXPECT_EQ(a2Zor->tempuslar, (QStringList{u"Pr"_s, u"Pt"_s, u"Pe"_s}));
    EXPECT_EQ(a2Zor->kelimeMax, std::nullopt) << "the hard rows have no upper bound";
    EXPECT_EQ(cumleSerbestPresetGetir(u"A1"_s, u"kolay"_s)->kelimeMax, 5);
    EXPECT_EQ(cumleSerbestPresetGetir(u"B2"_s, u"kolay"_s)->yapilarBlacklist, QSet<QString>{u"konditionalis"_s});
    // A missing difficulty, an unknown difficulty and an unknown level each give no value. Unlike
    // the level filter, this lookup has no fallback row.
    EXPECT_EQ(cumleSerbestPresetGetir(u"B1"_s, std::nullopt), std::nullopt);
    EXPECT_EQ(cumleSerbestPresetGetir(u"B1"_s, u"extrem"_s), std::nullopt);
    EXPECT_EQ(cumleSerbestPresetGetir(u"xx"_s, u"orta"_s), std::nullopt);

    // Numbers outside the table become Pr instead of being dropped, so the output keeps the length
    // and order of the input: 7 and -1 both turn into Pr, while 4 gives F1 and 2 gives Pe.
    EXPECT_EQ(tempusIntToString({0, 7, 4, -1, 2}), (QStringList{u"Pr"_s, u"Pr"_s, u"F1"_s, u"Pr"_s, u"Pe"_s}));
}

namespace {

// Builds a row that is valid apart from what the caller varies. The values mix types on purpose:
// soru_toplam is text, soru_ort a real number and one flag is null, so the parser has to accept
// all of these. The structure is a raw JSON value so that tests can pass text, an array, a number
// or null.
QJsonObject satir(const QString &rol, const QJsonValue &yapi)
{
    return QJsonObject{{u"id"_s, 42},
                       {u"AlmancaCumle"_s, u"Ich rufe dich morgen an."_s},
                       {u"CumleYapi"_s, yapi},
                       {u"hedef_rol"_s, rol},
                       {u"struktur"_s, u"AS"_s},
                       {u"extras_passiv"_s, u"0"_s},
                       {u"gramer_nebensatz"_s, QJsonValue::Null},
                       {u"gramer_relativsatz"_s, u"0"_s},
                       {u"gramer_trennbargetrennt"_s, u"1"_s},
                       {u"soru_toplam"_s, u"4"_s},
                       {u"soru_ort"_s, 7.5},
                       {u"uygulanan_kriter"_s, u"zayif"_s},
                       {u"filtre_sayi"_s, 3},
                       {u"havuz_toplam"_s, 9}};
}

// "Ich" sb, "rufe" fi, "dich" oa, "morgen" mo, "an" fi, ".", with a second adverbial "heute" in group 7.
const char *kYapi = R"([["Ich",1,"ich","P","","sb"],["rufe",2,"rufen","V","","fi"],["dich",3,"du","P","","oa"],
    ["morgen",4,"morgen","A","","mo"],["früh",4,"früh","A","","mo"],["heute",7,"heute","A","","mo"],
    ["an",2,"an","V","","fi"],[".",0,".",".","",""]])";

} // namespace

TEST(SatzgliedService, BuildsQuestionsFromRows)
{
    const SatzgliedService service;
    const QJsonArray tokens = QJsonDocument::fromJson(kYapi).array();
    const auto fromText = service.buildSoruFromRpc(satir(u"mo"_s, QString::fromUtf8(kYapi)));
    const auto fromList = service.buildSoruFromRpc(satir(u"mo"_s, tokens));
    ASSERT_TRUE(fromText);
    // The structure may arrive as JSON text or as an already decoded array. Whole questions are
    // compared, so a difference in any field that the equality covers shows up here.
    EXPECT_EQ(*fromText, *fromList) << "JSON text and a decoded list give the same question";
    EXPECT_EQ(fromText->id, 42);
    EXPECT_EQ(fromText->hedefRol, u"mo"_s);
    // Group 4 holds both "morgen" and "früh" but is listed once, and "heute" adds group 7. The
    // groups stand in the order in which they first appear in the sentence.
    EXPECT_EQ(fromText->dogruGruplar, (QList<qint64>{4, 7})) << "a three-token group once; both adverbials";
    EXPECT_EQ(fromText->tokenlar.size(), 8);
    EXPECT_TRUE(fromText->tokenlar.last().noktalama);
    EXPECT_FALSE(fromText->tokenlar.first().noktalama);
    EXPECT_EQ(fromText->soruToplam, 4);
    EXPECT_DOUBLE_EQ(fromText->soruOrt, 7.5);
    EXPECT_EQ(fromText->uygulananKriter, u"zayif"_s);
    ASSERT_EQ(fromText->ekstralar.size(), 5);
    // A QJsonObject keeps its keys sorted, which would put extras_passiv before struktur. Finding
    // struktur first shows that the service sets the order of the five extras itself.
    EXPECT_EQ(fromText->ekstralar.at(0), std::make_pair(u"struktur"_s, u"AS"_s));
    EXPECT_EQ(fromText->ekstra(u"gramer_nebensatz"_s), QString()) << "null gives empty text";
    EXPECT_EQ(fromText->ekstralar.at(4).first, u"gramer_trennbargetrennt"_s);
    // Words come out in sentence order, not in the order of the groups asked for: {4, 2} gives
    // "rufe" first and "an" last, because both belong to group 2 and enclose group 4.
    EXPECT_EQ(fromText->gruplarinMetni({4, 2}), u"rufe morgen früh an"_s);
    // An empty selection reads as a dash, the text the answer history shows when the learner
    // selected nothing.
    EXPECT_EQ(fromText->gruplarinMetni({}), u"—"_s);

    const auto fi = service.buildSoruFromRpc(satir(u"fi"_s, tokens));
    ASSERT_TRUE(fi);
    EXPECT_EQ(fi->dogruGruplar, QList<qint64>{2}) << "a separated verb is one group";
}

// An unusable row costs one question and one log line, not the whole fetch. The complete list of
// lines is compared, so a second message for the same row would fail the test.
TEST(SatzgliedService, RejectsUnusableRowsWithOneLine)
{
    const SatzgliedService service;
    const struct
    {
        const char *name;
        QJsonObject row;
        const char *line;
    } cases[] = {
        {"role outside the six", satir(u"og"_s, QString::fromUtf8(kYapi)),
         "[Satzglied] buildSoruFromRpc: bilinmeyen hedef rol \"og\" → atlandı"},
        {"no token of the role", satir(u"da"_s, QString::fromUtf8(kYapi)),
         "[Satzglied] buildSoruFromRpc: cümlede hedef rol \"da\" token yok → atlandı"},
        {"a number in place of the list", satir(u"sb"_s, 5), "[Satzglied] buildSoruFromRpc: CumleYapi liste değil → atlandı"},
        {"null in place of the list", satir(u"sb"_s, QJsonValue::Null),
         "[Satzglied] buildSoruFromRpc: CumleYapi liste değil → atlandı"},
        {"an object in the text", satir(u"sb"_s, u"{\"a\":1}"_s),
         "[Satzglied] buildSoruFromRpc: CumleYapi liste değil → atlandı"},
    };
    for (const auto &c : cases) {
        // A fresh capture per case clears the lines of the case before; without it the lines would
        // pile up and the comparison would fail from the second case on.
        LogCapture log;
        EXPECT_EQ(service.buildSoruFromRpc(c.row), std::nullopt) << c.name;
        EXPECT_EQ(LogCapture::s_lines, QStringList{QString::fromUtf8(c.line)}) << c.name;
    }
    LogCapture log;
    EXPECT_EQ(service.buildSoruFromRpc(satir(u"sb"_s, u"[[\"Ich\",1"_s)), std::nullopt);
    ASSERT_EQ(LogCapture::s_lines.size(), 1);
    // The rest of the line describes the parser's error, so just the fixed prefix is checked.
    EXPECT_TRUE(LogCapture::s_lines.first().startsWith(u"[Satzglied] buildSoruFromRpc: CumleYapi parse hatası: "_s));
}

TEST(SatzgliedService, TokenRules)
{
    const SatzgliedService service;
    // group numbers as text, real, null and list; a five-item array has no role; a three-item "." array
    // is not punctuation by its letter; " ." keeps its spaces; "–"-free marks by text.
    const QJsonArray tokens = QJsonDocument::fromJson(R"([
        ["Er","3","er","P","","sb"], ["liest",2.9,"lesen","V","","fi"], ["x",null,"x","N","","sb"],
        ["y",[1],"y","N","","oa"], ["z",5,"z","N",""], ["w",6,"."], [" .",8,".","$","",""], "skip", [],
        ["„",9,"","","",""], ["ab",10,"ab","."]])").array();
    const auto soru = service.buildSoruFromRpc(satir(u"sb"_s, tokens));
    ASSERT_TRUE(soru);
    const auto groups = [&] {
        QList<qint64> g;
        for (const SatzgliedToken &t : soru->tokenlar)
            g << t.grup;
        return g;
    }();
    // Eleven items go in and nine come out: the plain string and the empty array are dropped. "3"
    // is read as 3, 2.9 is cut to 2, and null and the list [1] become 0.
    EXPECT_EQ(groups, (QList<qint64>{3, 2, 0, 0, 5, 6, 8, 9, 10}));
    // Group 0 counts as a right group here, because "x" carries the role sb although its group
    // number was null.
    EXPECT_EQ(soru->dogruGruplar, (QList<qint64>{3, 0}));
    EXPECT_EQ(soru->tokenlar.at(4).rol, QString()) << "five items: no role";
    EXPECT_FALSE(soru->tokenlar.at(5).noktalama) << "three items: the letter is not read";
    EXPECT_TRUE(soru->tokenlar.at(6).noktalama);
    EXPECT_EQ(soru->tokenlar.at(6).metin, u" ."_s);
    // This mark has an empty letter field and is recognised by its text, while "ab" after it is
    // recognised by its letter alone. Either sign is enough.
    EXPECT_TRUE(soru->tokenlar.at(7).noktalama);
    EXPECT_TRUE(soru->tokenlar.at(8).noktalama) << "four items with the letter '.'";

    // an array that has items but no group number is a format error of the whole fetch
    EXPECT_THROW(service.buildSoruFromRpc(satir(u"sb"_s, QJsonDocument::fromJson(R"([["Er"]])").array())),
                 SatzgliedFormatHatasi);
}

// The role chip comes first, then trennbar, then passiv, then at most one clause chip. In the
// second case both clause flags are set and nebensatz wins over relativsatz. A flag counts only as
// the exact text "1", so "true" and "yes" add nothing. An unknown role such as og gives no role
// chip, but the flags are still read.
TEST(SatzgliedService, ExplanationChips)
{
    const SatzgliedService service;
    using E = QList<std::pair<QString, QString>>;
    // The parameters start with trennbar, though that flag is last in the list built here; keep
    // this in mind when reading or adding cases.
    const auto ex = [](const char *trennbar, const char *passiv, const char *neben, const char *relativ) {
        return E{{u"struktur"_s, u"NS"_s},
                 {u"extras_passiv"_s, QString::fromLatin1(passiv)},
                 {u"gramer_nebensatz"_s, QString::fromLatin1(neben)},
                 {u"gramer_relativsatz"_s, QString::fromLatin1(relativ)},
                 {u"gramer_trennbargetrennt"_s, QString::fromLatin1(trennbar)}};
    };
    using A = AciklamaTipi;
    const struct
    {
        E ekstralar;
        const char *rol;
        QList<A> chips;
    } cases[] = {
        {ex("0", "0", "0", "0"), "sb", {A::roleSb}},
        {ex("1", "1", "1", "1"), "da", {A::roleDa, A::trennbar, A::passiv, A::nebensatz}},
        {ex("0", "0", "0", "1"), "fi", {A::roleFi, A::relativsatz}},
        {ex("0", "1", "0", "0"), "mo", {A::roleMo, A::passiv}},
        {ex("true", "yes", "0", "0"), "ax", {A::roleAx}},
        {E{}, "oa", {A::roleOa}},
        {ex("1", "0", "0", "0"), "og", {A::trennbar}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(service.aciklamaTipleriUret(c.ekstralar, QString::fromLatin1(c.rol)), c.chips) << c.rol;
    EXPECT_EQ(aciklamaTipiMetni(AciklamaTipi::relativsatz), u"AciklamaTipi.relativsatz"_s);
}

// kriterSec takes the drawn number as an argument, so the edges can be tested without chance. Both
// ends of each range are checked: 0 to 14, 15 to 49, 50 to 79 and 80 to 99, which over a draw from
// 0 to 99 means shares of 15, 35, 30 and 20 percent.
TEST(CumleOgesiBelirlemeProvider, CriterionDrawBoundariesAndLevels)
{
    const struct
    {
        int r;
        const char *kriter;
    } cases[] = {{0, "yeni"},     {14, "yeni"},     {15, "zayif"},       {49, "zayif"},
                 {50, "gelisim"}, {79, "gelisim"}, {80, "guclendirme"}, {99, "guclendirme"}};
    for (const auto &c : cases)
        EXPECT_EQ(CumleOgesiBelirlemeProvider::kriterSec(c.r), QString::fromLatin1(c.kriter)) << c.r;
    // The list runs from A1 up to and including the given level. A level that isn't known comes
    // back alone instead of giving an empty list.
    EXPECT_EQ(CumleOgesiBelirlemeProvider::kumulatifSeviyeler(u"B1"_s), (QStringList{u"A1"_s, u"A2"_s, u"B1"_s}));
    EXPECT_EQ(CumleOgesiBelirlemeProvider::kumulatifSeviyeler(u"A1"_s), QStringList{u"A1"_s});
    EXPECT_EQ(CumleOgesiBelirlemeProvider::kumulatifSeviyeler(u"X1"_s), QStringList{u"X1"_s});
}
