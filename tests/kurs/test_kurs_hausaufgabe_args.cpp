// What a course homework opens: the route and label of each module key, the route argument built
// from the homework's parameters (defaults per drill, the number and text rules, the homework id),
// and the record read from the backend's rows (status, count, due day). Also the join code's
// filter, a message's date text, and the course section's count of open homework on a loopback
// stand-in for the backend.

#include "features/kurs/data/schueler_hausaufgaben_repository.h"
#include "features/kurs/presentation/widgets/join_kurs_sheet.h"
#include "features/kurs/presentation/widgets/kurse_bolumu_durumu.h"
#include "features/kurs/presentation/widgets/kurs_nachrichten_sheet.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/lernpfad_args.h"
#include "support/loopback_http_server.h"
#include "support/test_support.h"
#include "odev_turleri.h"

#include <QJsonDocument>
#include <QMetaProperty>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The fixed id "h-1" is what the expected texts further down repeat as odevId=h-1, so changing it
// here breaks every case that builds a record. A null pointer leaves the parameter field
// untouched, which stands for a homework with no parameter object at all. JSON with a typo does
// not fail here: Qt parses it to an empty object, and the case would then show the defaults
// instead.
SchuelerHausaufgabe odev(const QString &modul, const char *parameter = nullptr)
{
    SchuelerHausaufgabe h;
    h.id = u"h-1"_s;
    h.titel = u"Aufgabe"_s;
    h.modul = modul;
    if (parameter)
        h.parameter = QJsonDocument::fromJson(parameter).object();
    return h;
}

/** The record's properties as "name=value" in declaration order (optional fields: "-" when absent). */
QString alanlar(const QVariant &args)
{
    // Only a gadget type has a meta object. A plain text or an empty variant has none and takes
    // the short way out, which is how the "odev" module comes out as "text:h-1" and a module
    // without an argument as "null".
    const QMetaType tip = args.metaType();
    const QMetaObject *mo = tip.metaObject();
    if (!mo)
        return args.isNull() ? u"null"_s : u"text:"_s + args.toString();
    QStringList out;
    // Starting at the offset leaves out inherited properties. The order follows the declarations
    // in the record, so adding, renaming or moving a property there changes the text each case of
    // that drill expects.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QVariant v = p.readOnGadget(args.constData());
        QString metin;
        // Absence is tested before the type, so an unset optional field prints "-" while an empty
        // list still prints "[]". The drill 1 defaults show both: adimId=- next to fiiller=[].
        if (!v.isValid() || v.isNull())
            metin = u"-"_s;
        else if (v.metaType() == QMetaType::fromType<QStringList>())
            metin = u"["_s + v.toStringList().join(u',') + u"]"_s;
        else if (p.isEnumType())
            metin = QString::fromLatin1(p.enumerator().valueToKey(v.toInt()));
        else
            metin = v.toString();
        out << QString::fromLatin1(p.name()) + u'=' + metin;
    }
    // The type name leads the text because some records have the same fields. Those of drills 9
    // and 11 differ in nothing else, so without the name a mix-up of the two would pass unnoticed.
    return QString::fromLatin1(tip.name()) + u' ' + out.join(u' ');
}

struct Durum
{
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char *ad;
    const char *modul;
    const char *parameter; // null: the homework has no parameter object
    // The complete text alanlar() gives for the result, compared character by character, spaces
    // and field order included.
    const char *beklenen;
};

// Holds no state of its own; it exists to hand one Durum to each run of the test through
// GetParam().
class ArgsUret : public ::testing::TestWithParam<Durum>
{
};

// The case drill1_reads_its_keys shows the conversion rules together. In the list the number 7
// turns into the text "7", 4.9 is cut to 4 and 25.9 to 25, and the text "90" is no number, so
// gecisYuzde falls back to 75. A hedef_soru that is null or missing leaves odevHedefSoru unset,
// but one of the wrong type gives 20, as "25" in quotes does for drill 3. An unknown mod such as
// "abc" is kept by drill 1, while drills 6 and 7 turn it into kriter.
TEST_P(ArgsUret, BuildsTheRecordOfTheModule)
{
    const Durum &d = GetParam();
    EXPECT_EQ(alanlar(SchuelerHausaufgabenRepository::argsUret(odev(QString::fromUtf8(d.modul), d.parameter))),
              QString::fromUtf8(d.beklenen));
}

// Every record carries the homework id and no step id: that makes the drill run as homework.
INSTANTIATE_TEST_SUITE_P(
    Moduller, ArgsUret,
    ::testing::Values(
        Durum{"odev_gives_the_homework_id", "odev", R"({"asama_id": 4})", "text:h-1"},
        Durum{"drill1_defaults_without_parameters", "minigramer", nullptr,
              "LernpfadMiniGramerArgs adimId=- odevId=h-1 fiiller=[] zaman=prasent gecisDogru=10 gecisYuzde=75 "
              "mod=kriter odevHedefSoru=-"},
        Durum{"drill1_reads_its_keys", "minigramer",
              R"({"fiiller": ["sein", 7], "zaman": "prateritum", "eleman_min_dogru": 4.9, "gecis_yuzde": "90",
                  "mod": "abc", "hedef_soru": 25.9})",
              "LernpfadMiniGramerArgs adimId=- odevId=h-1 fiiller=[sein,7] zaman=prateritum gecisDogru=4 "
              "gecisYuzde=75 mod=abc odevHedefSoru=25"},
        Durum{"drill2", "minigramer2", R"({"tipler": ["schwach"], "haller": null, "mod": "toplam", "hedef_soru": null})",
              "LernpfadMiniGramer2Args adimId=- odevId=h-1 tipler=[schwach] haller=[] gecisDogru=10 gecisYuzde=75 "
              "mod=toplam odevHedefSoru=-"},
        Durum{"drill3_limit_1000_goal_80", "minigramer3", R"({"hedef_soru": "25"})",
              "LernpfadMiniGramer3Args adimId=- odevId=h-1 kelimeler=[] duzey=A1 havuzLimit=1000 hedefEleman=50 "
              "gecisYuzde=80 duzenler=[] mod=kriter odevHedefSoru=20"},
        Durum{"drill4", "minigramer4", R"({"zaman": "perfekt", "duzey": "A2", "ayrim": "trennbar", "limit": 30})",
              "LernpfadMiniGramer4Args adimId=- odevId=h-1 zaman=perfekt duzey=A2 havuzLimit=30 hedefEleman=50 "
              "gecisYuzde=80 ayrim=trennbar mod=kriter odevHedefSoru=-"},
        Durum{"drill5_limit_60_goal_10", "minigramer5", R"({"hedef_soru": 25})",
              "LernpfadMiniGramer5Args adimId=- odevId=h-1 zaman=prasent duzey=A1 havuzLimit=60 soruTipi=karisik "
              "hedefEleman=10 gecisYuzde=80 mod=kriter odevHedefSoru=25"},
        Durum{"drill6_superlative_and_mod_form_b", "minigramer6", R"({"form": "superlativ", "mod": "abc"})",
              "LernpfadMiniGramer6Args adimId=- odevId=h-1 form=superlativ duzey=A1 havuzLimit=50 mod=kriter "
              "odevHedefSoru=- hedefEleman=50 gecisYuzde=80"},
        Durum{"drill6_other_form_is_comparative", "minigramer6", R"({"form": 3, "mod": "toplam"})",
              "LernpfadMiniGramer6Args adimId=- odevId=h-1 form=komparativ duzey=A1 havuzLimit=50 mod=toplam "
              "odevHedefSoru=- hedefEleman=50 gecisYuzde=80"},
        Durum{"drill7_goal_60", "minigramer7", R"({"mod": "abc"})",
              "LernpfadMiniGramer7Args adimId=- odevId=h-1 duzey=A1 hedefEleman=60 gecisYuzde=80 mod=kriter "
              "odevHedefSoru=-"},
        Durum{"drill12_level_a2", "minigramer12", nullptr,
              "LernpfadMiniGramer12Args adimId=- odevId=h-1 duzey=A2 hedefEleman=60 gecisYuzde=80 mod=kriter "
              "odevHedefSoru=-"},
        Durum{"drill13_level_b1", "minigramer13", R"({"hedef_soru": 5})",
              "LernpfadMiniGramer13Args adimId=- odevId=h-1 duzey=B1 hedefEleman=60 gecisYuzde=80 mod=kriter "
              "odevHedefSoru=5"},
        Durum{"drill8_item_minimum_3", "minigramer8", R"({"tipler": ["mussen"], "hedef_soru": 5})",
              "LernpfadMiniGramer8Args adimId=- odevId=h-1 tipler=[mussen] elemanMinDogru=3 gecisYuzde=75"},
        Durum{"drill9", "minigramer9", R"({"eleman_min_dogru": 6})",
              "LernpfadMiniGramer9Args adimId=- odevId=h-1 elemanMinDogru=6 gecisYuzde=75"},
        Durum{"drill11", "minigramer11", nullptr,
              "LernpfadMiniGramer11Args adimId=- odevId=h-1 elemanMinDogru=3 gecisYuzde=75"},
        Durum{"ordinary_exercise_has_no_argument", "kelime", R"({"hedef_soru": 5})", "null"},
        Durum{"drill10_has_no_module", "minigramer10", nullptr, "null"},
        Durum{"unknown_module", "diktat", nullptr, "null"}),
    [](const ::testing::TestParamInfo<Durum> &info) { return std::string(info.param.ad); });

// Text and list parameters are strict where numbers are lenient: a value of the wrong type throws
// std::runtime_error, so a caller has to be ready for it. Null does not count as a wrong type,
// since drill 2 above reads "haller": null as an empty list. Strictness also stops at the list
// itself, because a number inside a list is turned into text.
TEST(ArgsUretHatalari, ATextOrListParameterOfTheWrongTypeFailsTheConversion)
{
    for (const auto &[modul, parameter] : std::initializer_list<std::pair<const char *, const char *>>{
             {"minigramer", R"({"fiiller": "sein"})"},
             {"minigramer", R"({"zaman": 1})"},
             {"minigramer2", R"({"mod": true})"},
             {"minigramer3", R"({"duzenler": {"a": 1}})"},
             {"minigramer5", R"({"soru_tipi": ["yazma"]})"},
             {"minigramer8", R"({"tipler": 3})"}}) {
        EXPECT_THROW(SchuelerHausaufgabenRepository::argsUret(odev(QString::fromUtf8(modul), parameter)),
                     std::runtime_error)
            << modul << ' ' << parameter;
    }
    // A wrong numeric type takes the default instead, as does a non-text "form" of drill 6.
    EXPECT_NO_THROW(SchuelerHausaufgabenRepository::argsUret(odev(u"minigramer6"_s, R"({"limit": "9", "form": 1})")));
}

// Keys are compared with their case. "Kelime" with a capital is therefore unknown: its route is
// /homepage and its label is the key itself, whereas "kelime" leads to its own exercise.
TEST(ModulTablosu, RoutesAndLabelsByExactKey)
{
    struct Satir
    {
        const char *modul;
        const char *route;
        const char *label;
    };
    // Every homework kind of the drills and the word-in-sentence engine (the table the counting
    // test on the backend shares), then the other exercises and keys that are no module.
    std::vector<Satir> satirlar;
    // Taking the rows from the shared table means a kind added there is checked here too, without
    // a second list to keep in step.
    for (const odev_turleri::Tur &t : odev_turleri::kTurler)
        satirlar.push_back(Satir{t.tur, t.rota, t.etiket});
    for (const Satir &s : {Satir{"kelime", "/cumlede_kelime_calisma", "Wörter lernen"},
                           Satir{"kelime_bulma", "/anlamdan_kelimeye_calisma", "Wörter finden"},
                           Satir{"satzglied", "/cumle_ogesi_belirleme_calisma", "Satzglieder"},
                           Satir{"yazma", "/kelime_yazma_oyunu", "Wörter schreiben"},
                           Satir{"Kelime", "/homepage", "Kelime"},
                           Satir{"diktat", "/homepage", "diktat"}})
        satirlar.push_back(s);
    for (const Satir &s : satirlar) {
        const QString modul = QString::fromUtf8(s.modul);
        EXPECT_EQ(SchuelerHausaufgabenRepository::modulRoute(modul), QString::fromUtf8(s.route)) << s.modul;
        EXPECT_EQ(SchuelerHausaufgabenRepository::modulLabel(modul), QString::fromUtf8(s.label)) << s.modul;
        // The fallback route doubles as the mark of an unknown module. A known module that really
        // led to /homepage would break this check.
        EXPECT_EQ(SchuelerHausaufgabenRepository::modulBilinen(modul), QString::fromUtf8(s.route) != u"/homepage"_s)
            << s.modul;
    }
}

// fromRows() joins three sources: the homework's row, the name of its course, and the learner's
// submission row, which may not exist yet. The cases change one source at a time against the same
// base row.
TEST(HausaufgabeKaydi, StatusCountAndDueDayFromTheRows)
{
    const QJsonObject satir = QJsonDocument::fromJson(
        R"({"id": "a", "titel": "T", "modul": "kelime", "parameter": {"hedef_soru": 5}, "faellig_am": "2027-05-10"})")
                                  .object();
    // Without a submission row the homework is open with nothing solved, so a learner who never
    // touched it needs no row in the backend.
    const SchuelerHausaufgabe ohne = SchuelerHausaufgabe::fromRows(satir, u"Kurs"_s, std::nullopt);
    EXPECT_EQ(ohne.status, u"offen"_s);
    EXPECT_EQ(ohne.fragenGeloest, 0);
    EXPECT_FALSE(ohne.erledigt());
    ASSERT_TRUE(ohne.faelligAm);
    // The date carries no zone and must be read as local time. Read as midnight UTC, it would fall
    // on 9 May for a learner west of Greenwich and make the homework due a day early.
    EXPECT_EQ(*ohne.faelligAm, QDateTime(QDate(2027, 5, 10), QTime(0, 0), Qt::LocalTime)) << "local midnight";
    EXPECT_EQ(ohne.kursName, u"Kurs"_s);

    // The count is cut, not rounded: 7.8 gives 7.
    const SchuelerHausaufgabe teil = SchuelerHausaufgabe::fromRows(
        satir, {}, QJsonDocument::fromJson(R"({"status": "abgegeben", "fragen_geloest": 7.8})").object());
    EXPECT_EQ(teil.fragenGeloest, 7);
    EXPECT_FALSE(teil.erledigt()) << "a status other than erledigt counts as open";
    EXPECT_TRUE(SchuelerHausaufgabe::fromRows(satir, {}, QJsonDocument::fromJson(R"({"status": "erledigt"})").object())
                    .erledigt());
    // A row whose status is null reads the same as no row at all.
    EXPECT_TRUE(SchuelerHausaufgabe::fromRows(satir, {}, QJsonDocument::fromJson(R"({"status": null})").object())
                    .status == u"offen"_s);

    // Three ways to have no due day: null, a date in another notation, and a date of the right
    // shape whose month 13 and day 40 do not exist. Each leaves the field unset rather than
    // failing the whole record.
    for (const char *gun : {R"(null)", R"("10.05.2027")", R"("2027-13-40")"}) {
        QJsonObject s = satir;
        // The value is wrapped in an array and taken out again because QJsonDocument expects an
        // object or an array at the top level, not a bare null or text.
        s.insert(u"faellig_am"_s, QJsonDocument::fromJson(QByteArray("[") + gun + "]").array().first());
        EXPECT_FALSE(SchuelerHausaufgabe::fromRows(s, {}, std::nullopt).faelligAm) << gun;
    }
    // An explicit null gives no parameter object, not an empty one.
    QJsonObject ohneParametre = satir;
    ohneParametre.insert(u"parameter"_s, QJsonValue::Null);
    EXPECT_FALSE(SchuelerHausaufgabe::fromRows(ohneParametre, {}, std::nullopt).parameter);
}

// The limit of six counts the characters that are kept, not those typed. In "  1a2b3c4d5e" the two
// spaces drop out first, then 1A2B3C fills the six places and the rest is cut. A letter outside A
// to F is dropped, never replaced by a similar one, so "ÄBC" gives "BC".
TEST(KatilimKodu, UpperCaseOnlyHexDigitsAtMostSix)
{
    for (const auto &[girdi, cikti] : std::initializer_list<std::pair<const char *, const char *>>{
             {"abc", "ABC"}, {"a-f 9g", "AF9"}, {"  1a2b3c4d5e", "1A2B3C"}, {"ghijkl", ""}, {"ÄBC", "BC"}}) {
        EXPECT_EQ(UpperCaseTextFormatter::kodFiltrele(QString::fromUtf8(girdi)), QString::fromUtf8(cikti)) << girdi;
    }
    // The result comes from the new text, the second argument; the old text "A" does not hold the
    // edit back.
    EXPECT_EQ(UpperCaseTextFormatter::formatEditUpdate(u"A"_s, u"Ab"_s), u"AB"_s);
}

TEST(MesajTarihi, TheDayOfTheTimestampInItsOwnZone)
{
    // This moment is already 04:30 on 8 December in UTC. Expecting the 7th makes sure the day is
    // taken as written, without converting it to another zone first.
    EXPECT_EQ(KursNachrichtenSheet::tarihMetni(u"2026-12-07T23:30:00-05:00"_s), u"07.12.2026"_s);
    EXPECT_EQ(KursNachrichtenSheet::tarihMetni(u"2026-01-02 08:00:00+00"_s), u"02.01.2026"_s);
    // A missing or unreadable timestamp gives an empty text, so the message can still be shown
    // without a date.
    EXPECT_EQ(KursNachrichtenSheet::tarihMetni(QVariant()), QString());
    EXPECT_EQ(KursNachrichtenSheet::tarihMetni(u"gestern"_s), QString());
}

} // namespace

// The count of open homework shows the latest count only: an older count whose answer comes late
// does not overtake one begun after it.
TEST(KurseBolumuSayisi, AnOlderCountAnsweringLateDoesNotOvertakeTheLatest)
{
    using testing_support::CannedResponse;
    // Builds a JSON array of that many homework rows, with ids from h-0 upwards. All belong to
    // k-1, the one course the enrollment answer names.
    const auto odevler = [](int adet) {
        QByteArray rows = "[";
        for (int i = 0; i < adet; ++i)
            rows += (i ? "," : "") + QByteArray(R"({"id":"h-)") + QByteArray::number(i)
                    + R"(","titel":"Aufgabe","modul":"odev","kurs_id":"k-1"})";
        return rows + "]";
    };
    // Declared before the client, so it is destroyed after it and the client never outlives the
    // server it talks to.
    testing_support::LoopbackHttpServer server;
    // Numbers the homework requests by arrival. The handler uses it to choose the answer, and the
    // test uses it to know when the first request has come in.
    int odevIstekleri = 0;
    server.setHandler([&](const testing_support::RecordedRequest &request) {
        if (request.path.startsWith(u"/auth/"_s))
            return CannedResponse::json(200, R"({"access_token":"t","token_type":"bearer","expires_in":3600,
                "expires_at":4102444800,"refresh_token":"r","user":{"id":"5d1b1c1e-0000-4000-8000-000000000011",
                "aud":"authenticated","role":"authenticated","email":"s@example.org","is_anonymous":false,
                "user_metadata":{},"app_metadata":{}}})");
        // The last part of the path is the table being read, which is enough to tell the requests
        // apart.
        const QString tablo = request.path.section(u'/', -1);
        if (tablo == u"kurs_enrollment"_s)
            return CannedResponse::json(200, R"([{"kurs_id":"k-1"}])");
        if (tablo == u"kurs"_s)
            return CannedResponse::json(200, R"([{"id":"k-1","name":"A1 Abend"}])");
        if (tablo == u"hausaufgabe"_s) {
            // The first count reads three open homework and is held back; the later one reads one.
            if (++odevIstekleri == 1) {
                CannedResponse geciken = CannedResponse::json(200, odevler(3));
                // Has to be longer than the whole second count takes, or the two answers would
                // arrive in the order they were asked for and the test would prove nothing.
                geciken.delayMs = 600;
                return geciken;
            }
            return CannedResponse::json(200, odevler(1));
        }
        // Other tables, submissions among them, answer with no rows. No homework is then done, and
        // the open count equals the number of rows sent.
        return CannedResponse::json(200, "[]");
    });
    ASSERT_TRUE(server.start());
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = u"anon"_s;
    options.autoRefreshToken = false;
    BackendClient client(options);
    testing_support::await(client.initialize());
    testing_support::await(client.auth()->signInAnonymously());

    KurseBolumuDurumu durum(nullptr, &client, nullptr);
    // Started but not awaited, and kept so that its end can be awaited below.
    auto ilk = durum._sayiYukle();
    // The second count may begin only once the first request has reached the server. Otherwise the
    // second could arrive first and receive the delayed answer meant for the older one.
    ASSERT_TRUE(testing_support::waitUntil([&] { return odevIstekleri == 1; }));
    testing_support::await(durum._sayiYukle());
    ASSERT_TRUE(durum.yuklendi());
    EXPECT_EQ(durum.offenCount(), 1);
    // Lets the held-back answer with three rows come in and be dealt with before the last check.
    // Without this wait the count would still be 1 simply because nothing had arrived yet.
    testing_support::await(std::move(ilk));
    // Exactly one request per count shows that the older one really read its three rows and was
    // neither skipped nor repeated.
    EXPECT_EQ(odevIstekleri, 2);
    EXPECT_EQ(durum.offenCount(), 1) << "the older count came last and is left aside";
}
