// The drills "plural" and "verb conjugation" on the local backend: the two pools (levels, classes,
// the plural and the forms of the seed's words, refusals), four different options for every verb
// of the seed in both tenses, each drill's answers counted in its cells and in the day's activity
// and read back by the next session, and the per-class goals of a plural step and a verb step that
// complete the step.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/services/app_services.h"
#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "shared/domain/mini_gramer_hizli_args.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"
#include "features/mini_gramer_3/data/cogul_havuz_repo.h"
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"
#include "features/mini_gramer_3/presentation/screens/cogul_screen.h"
#include "features/mini_gramer_4/data/fiil_havuz_repo.h"
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"
#include "features/mini_gramer_4/presentation/screens/fiil_cekim_screen.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/domain/mg_kosu.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;
using backend_test::adminValue;
using backend_test::yeniId;

// Indexes a pool by the noun itself so that a test can look up single words. QHash::insert
// replaces an earlier entry, so of two entries with the same kelime the later one would remain.
// Looking up a missing word with value() gives a default-constructed CogulKelime with empty
// strings rather than an error.
QHash<QString, CogulKelime> isimler(const QList<CogulKelime> &liste)
{
    QHash<QString, CogulKelime> h;
    for (const CogulKelime &k : liste)
        h.insert(k.kelime, k);
    return h;
}

// The same index for verbs. A missing verb comes back with an empty cekimler list, so reading a
// form by position with at() needs the verb to be in the pool.
QHash<QString, FiilCekim> fiiller(const QList<FiilCekim> &liste)
{
    QHash<QString, FiilCekim> h;
    for (const FiilCekim &f : liste)
        h.insert(f.kelime, f);
    return h;
}

} // namespace

// Runs each test as a freshly signed-up member and puts that member's client into appServices()
// for the length of the test, so that code asking there for the backend acts as the same user
// whose rows the tests read by uye.id.
class CogulFiilBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        uye = backend_test::signedUpMember(u"mg34"_s, kPassword);
        // The previous client has to be remembered before the next line overwrites it, since
        // TearDown restores it from here.
        onceki = appServices().backend;
        appServices().backend = uye.client.get();
    }
    // GoogleTest calls TearDown before it destroys the fixture's members, so the shared pointer is
    // switched back while uye.client still exists and is not left pointing at a destroyed client.
    void TearDown() override { appServices().backend = onceki; }

    backend_test::SignedUpMember uye;
    // A QPointer turns null when its object is destroyed, so TearDown restores either a living
    // client or null.
    QPointer<BackendClient> onceki;
};

TEST_F(CogulFiilBackend, ThePluralPoolGivesTheNounsOfItsLevelsWithPluralClassAndMeaning)
{
    CogulHavuzRepo repo(uye.client.get());
    // The limit of 1000 is meant to lie well above the pool's size, so that the lookups and counts
    // below see the whole level and not a cut list.
    const QList<CogulKelime> a1 = await(repo.havuzuGetir(u"de"_s, u"A1"_s, 1000));
    const QHash<QString, CogulKelime> h = isimler(a1);
    // In these rows the regular plurals only add an ending (Hund, Hunde), while the irregular ones
    // change the vowel to an umlaut, with an ending (Mann, Männer) or without one (Mutter,
    // Mütter).
    const struct
    {
        QString kelime;
        QString artikel;
        QString plural;
        QString duzen;
    } beklenen[] = {
        {u"Hund"_s, u"der"_s, u"Hunde"_s, cogul_duzen::regelmaessig},
        {u"Frau"_s, u"die"_s, u"Frauen"_s, cogul_duzen::regelmaessig},
        {u"Kind"_s, u"das"_s, u"Kinder"_s, cogul_duzen::regelmaessig},
        {u"Mann"_s, u"der"_s, u"Männer"_s, cogul_duzen::unregelmaessig},
        {u"Apfel"_s, u"der"_s, u"Äpfel"_s, cogul_duzen::unregelmaessig},
        {u"Buch"_s, u"das"_s, u"Bücher"_s, cogul_duzen::unregelmaessig},
        {u"Mutter"_s, u"die"_s, u"Mütter"_s, cogul_duzen::unregelmaessig},
    };
    for (const auto &b : beklenen) {
        // An assertion that stops the test, because value() on a missing noun would return an
        // empty entry and the three comparisons below would fail without naming the real cause.
        ASSERT_TRUE(h.contains(b.kelime)) << b.kelime.toStdString();
        EXPECT_EQ(h.value(b.kelime).artikel, b.artikel);
        EXPECT_EQ(h.value(b.kelime).plural, b.plural);
        EXPECT_EQ(h.value(b.kelime).duzen, b.duzen) << b.kelime.toStdString();
    }
    // The meaning follows the language argument: the pool asked for in "de" explains the noun in
    // German, while the "tr" pool further down gives "köpek" for the same noun.
    EXPECT_EQ(h.value(u"Hund"_s).anlam, u"Haustier, das bellt"_s);
    // A noun without a plural is not in the pool; both classes are well represented.
    EXPECT_FALSE(h.contains(u"Milch"_s) || h.contains(u"Wasser"_s));
    // duzensizMi() splits the pool in two, so the regular nouns are the remainder. The two lower
    // bounds together demand at least 40 nouns at A1.
    const qsizetype duzensiz = std::count_if(a1.begin(), a1.end(), [](const CogulKelime &k) { return k.duzensizMi(); });
    EXPECT_GE(duzensiz, 10);
    EXPECT_GE(a1.size() - duzensiz, 30);
    for (const CogulKelime &k : a1)
        EXPECT_FALSE(k.plural.isEmpty() || k.artikel.isEmpty()) << k.kelime.toStdString();

    // A list of levels adds A2; the limit cuts; the most frequent A1 nouns come first.
    const QList<CogulKelime> a1a2 = await(repo.havuzuGetir(u"tr"_s, u"A1, a2"_s, 1000));
    // The level list was passed as "A1, a2", so this also proves that a space after the comma and
    // a lower-case level are accepted.
    EXPECT_GT(a1a2.size(), a1.size());
    EXPECT_EQ(a1a2.first().kelime, a1.first().kelime);
    EXPECT_EQ(isimler(a1a2).value(u"Hund"_s).anlam, u"köpek"_s);
    EXPECT_EQ(await(repo.havuzuGetir(u"tr"_s, u"A1"_s, 4)).size(), 4);
    // Unknown levels and languages give the empty pool (the procedure refuses them).
    EXPECT_TRUE(await(repo.havuzuGetir(u"tr"_s, u"A1,Z9"_s, 10)).isEmpty());
    EXPECT_TRUE(await(repo.havuzuGetir(u"xx"_s, u"A1"_s, 10)).isEmpty());
}

TEST_F(CogulFiilBackend, TheSeparableClassSendsA1A2AndGetsOnlySeparableVerbsInTheirMainClauseForms)
{
    FiilHavuzRepo repo(uye.client.get());
    // The step's level is given as B1 on purpose: the separable class has to answer with its own
    // levels whatever was asked, which the comparison with the mixed B1 pool below confirms.
    const QList<FiilCekim> trennbar = await(repo.havuzuGetir(u"trennbar"_s, u"tr"_s, u"B1"_s, 1000, u"prasent"_s));
    ASSERT_GE(trennbar.size(), 10);
    for (const FiilCekim &f : trennbar)
        EXPECT_TRUE(f.trennbarMi()) << f.kelime.toStdString();
    const QHash<QString, FiilCekim> h = fiiller(trennbar);
    ASSERT_TRUE(h.contains(u"anrufen"_s) && h.contains(u"einkaufen"_s));
    // The six forms stand in the order ich, du, er/sie/es, wir, ihr, sie/Sie. In a main clause the
    // prefix splits off and goes last, so "anrufen" gives "rufe an". Equal forms such as "ruft an"
    // for er and ihr are kept, because the position identifies the person.
    EXPECT_EQ(h.value(u"anrufen"_s).cekimler, (QStringList{u"rufe an"_s, u"rufst an"_s, u"ruft an"_s, u"rufen an"_s,
                                                           u"ruft an"_s, u"rufen an"_s}));
    EXPECT_EQ(h.value(u"anrufen"_s).anlam, u"telefon etmek"_s);
    // A B1 verb is not in it although the step asked for B1.
    const QList<FiilCekim> b1 = await(repo.havuzuGetir(u"karisik"_s, u"tr"_s, u"B1"_s, 1000, u"prasent"_s));
    for (const FiilCekim &f : b1)
        EXPECT_FALSE(h.contains(f.kelime)) << f.kelime.toStdString();

    const QList<FiilCekim> untrennbar =
        await(repo.havuzuGetir(u"untrennbar"_s, u"en"_s, u"A1"_s, 1000, u"prateritum"_s));
    const QHash<QString, FiilCekim> u = fiiller(untrennbar);
    for (const FiilCekim &f : untrennbar)
        EXPECT_FALSE(f.trennbarMi()) << f.kelime.toStdString();
    // In the past the ich and er/sie/es forms are the same, "verstand", so the list again repeats
    // a form instead of dropping it.
    EXPECT_EQ(u.value(u"verstehen"_s).cekimler,
              (QStringList{u"verstand"_s, u"verstandest"_s, u"verstand"_s, u"verstanden"_s, u"verstandet"_s,
                           u"verstanden"_s}));
    // Index 2 is er/sie/es, hence "fuhr"; the present check below uses index 1, du, where the
    // vowel changes to "fährst". A plain verb without a prefix, such as fahren, belongs to the
    // "untrennbar" pool too.
    EXPECT_EQ(u.value(u"fahren"_s).cekimler.at(2), u"fuhr"_s);
    EXPECT_EQ(fiiller(await(repo.havuzuGetir(u"karisik"_s, u"tr"_s, u"A1"_s, 1000, u"prasent"_s)))
                  .value(u"fahren"_s)
                  .cekimler.at(1),
              u"fährst"_s);
    // Modal verbs belong to their own drills.
    EXPECT_FALSE(u.contains(u"können"_s));
    // A class the server does not know gives the empty pool.
    EXPECT_TRUE(await(repo.havuzuGetir(u"modal"_s, u"tr"_s, u"A1"_s, 10, u"prasent"_s)).isEmpty());
}

TEST_F(CogulFiilBackend, EveryVerbOfTheSeedIsAskedWithFourDifferentOptionsInBothTenses)
{
    for (const QString &zaman : {u"prasent"_s, u"prateritum"_s}) {
        FiilCekimProvider drill(uye.client.get());
        // A fixed seed makes the drill's random choices repeatable, so that a failure can be
        // reproduced.
        drill.setSeed(17);
        await(drill.oturumuBaslat(u"karisik"_s, zaman, u"A1,A2"_s, 1000));
        const QList<FiilCekim> havuz = drill.ddIzinliFiiller();
        // Nearly every A1–A2 verb has four different forms (reisen, heißen … have three in the present).
        EXPECT_GE(havuz.size(), zaman == u"prasent"_s ? 95 : 105);
        for (const FiilCekim &f : havuz) {
            // One right option and three wrong ones need four different forms of the same verb.
            // This loop covers the whole pool, whereas the questions below are only a sample of
            // it.
            EXPECT_GE(f.secilebilirFormlar().size(), 4) << f.kelime.toStdString();
            for (int kisi = 0; kisi < 6; ++kisi)
                EXPECT_FALSE(f.cekimler.at(kisi).isEmpty()) << f.kelime.toStdString() << " " << kisi;
        }
        QSet<QString> sorulan;
        // Draws 400 questions without answering them. The reference s points into the drill's
        // current question, so it must not be used after sonrakiSoru().
        for (int i = 0; i < 400; ++i) {
            ASSERT_TRUE(drill.soruVar());
            const FiilCekimSoru &s = *drill.soru();
            sorulan.insert(s.fiil.kelime);
            // Putting the options into a set merges equal texts, so a size of 4 means that no
            // option appears twice.
            EXPECT_EQ(QSet<QString>(s.secenekler.begin(), s.secenekler.end()).size(), 4) << s.fiil.kelime.toStdString();
            drill.sonrakiSoru();
        }
        // Guards the sample itself: 400 questions about a single verb would pass the check on the
        // options but prove little.
        EXPECT_GT(sorulan.size(), 1);
    }
}

TEST_F(CogulFiilBackend, AnswersOfBothDrillsAreCountedInTheirCellsAndTheDaysActivity)
{
    {
        CogulProvider drill(uye.client.get());
        await(drill.oturumuBaslat(std::nullopt, std::nullopt, u"A1"_s, 3));
        ASSERT_TRUE(drill.soruVar());
        // The key is taken before sonrakiSoru() moves on, because afterwards soru() describes
        // another question.
        const QString ilk = drill.soru()->kelime.anahtar();
        drill.cevapVer(drill.soru()->kelime.plural);
        drill.sonrakiSoru();
        drill.cevapVer(u"falsch"_s);
        // Polls because the answers reach the database asynchronously. The sum runs over all of
        // the module's cells, as the second noun is not known here, and coalesce turns the sum
        // over no rows into 0 instead of null.
        ASSERT_TRUE(waitUntil([&] {
            return adminValue(u"select coalesce(sum(soru_toplam), 0) from user_stat_mini_gramer where user_id = '%1' "
                         "and modul = 'cogul'"_s.arg(uye.id)) == u"2"_s;
        }));
        // Only the right answers are compared: the second answer was wrong, so this count stays 1
        // whichever noun it was about.
        EXPECT_EQ(adminValue(u"select soru_dogru from user_stat_mini_gramer where user_id = '%1' and modul = 'cogul' "
                        "and anahtar = '%2'"_s.arg(uye.id, ilk)),
                  u"1"_s);
        ASSERT_TRUE(waitUntil([&] {
            // Two answers and ten points for the day, after one right and one wrong answer.
            return adminValue(u"select calisma_sayi || '/' || toplam_puan from user_daily_activity where user_id = '%1' "
                         "and kelime_tur = 'mg_cogul'"_s.arg(uye.id)) == u"2/10"_s;
        }));
        // The next session reads the cells back.
        CogulProvider ikinci(uye.client.get());
        // A new provider has no answers of its own, so a count of 1 can only come from what the
        // server stored.
        await(ikinci.oturumuBaslat(std::nullopt, std::nullopt, u"A1"_s, 3));
        EXPECT_EQ(ikinci.kelimeStat(ilk).soruDogru, 1);
    }
    {
        FiilCekimProvider drill(uye.client.get());
        await(drill.oturumuBaslat(u"untrennbar"_s, u"prateritum"_s, u"A1"_s, 2));
        ASSERT_TRUE(drill.soruVar());
        // A copy, not a reference: the verb and the person are still needed after sonrakiSoru()
        // has replaced the question.
        const FiilCekimSoru soru = *drill.soru();
        drill.cevapVer(soru.dogruIndex);
        drill.sonrakiSoru();
        // The neighbour of the right option is a wrong one, and the remainder keeps it within the
        // four: 1 gives 2, and 3 gives 0.
        drill.cevapVer((drill.soru()->dogruIndex + 1) % 4);
        ASSERT_TRUE(waitUntil([&] {
            return adminValue(u"select coalesce(sum(soru_toplam), 0) from user_stat_mini_gramer where user_id = '%1' "
                         "and modul = 'fiilcek'"_s.arg(uye.id)) == u"2"_s;
        }));
        // The order must match kisiIndex, because the label picked from here becomes part of the
        // cell's key.
        const QStringList etiketler{u"ich"_s, u"du"_s, u"er/sie/es"_s, u"wir"_s, u"ihr"_s, u"sie/Sie"_s};
        // A verb's cell is one tense, one verb and one person: for kisiIndex 1 the key is
        // "prateritum:", the verb's key and ":du". This is why the present session below finds 0
        // answers for the same verb and person.
        const QString anahtar = u"prateritum:"_s + soru.fiil.anahtar() + u':' + etiketler.at(soru.kisiIndex);
        EXPECT_EQ(adminValue(u"select soru_dogru || '/' || soru_toplam from user_stat_mini_gramer where user_id = '%1' "
                        "and modul = 'fiilcek' and anahtar = '%2'"_s.arg(uye.id, anahtar)),
                  u"1/1"_s);
        ASSERT_TRUE(waitUntil([&] {
            return adminValue(u"select calisma_sayi || '/' || toplam_puan from user_daily_activity where user_id = '%1' "
                         "and kelime_tur = 'mg_fiilcek'"_s.arg(uye.id)) == u"2/10"_s;
        }));
        FiilCekimProvider ikinci(uye.client.get());
        await(ikinci.oturumuBaslat(u"untrennbar"_s, u"prateritum"_s, u"A1"_s, 2));
        EXPECT_EQ(ikinci.cekimStat(soru.fiil.anahtar(), soru.kisiIndex).soruDogru, 1);
        // The present's cells of the same verb are others.
        FiilCekimProvider prasent(uye.client.get());
        await(prasent.oturumuBaslat(u"untrennbar"_s, u"prasent"_s, u"A1"_s, 2));
        EXPECT_EQ(prasent.cekimStat(soru.fiil.anahtar(), soru.kisiIndex).soruToplam, 0);
    }
}

// The screens' runs, with a popup host of their own whose sheets the test closes.
class CogulFiilKosu : public CogulFiilBackend
{
protected:
    void SetUp() override
    {
        CogulFiilBackend::SetUp();
        // A skip in the base SetUp only returns from that function, so the derived one has to
        // check for it before it goes on.
        if (IsSkipped())
            return;
        // With automatic advance off, the result sheet stays open until the test closes it, which
        // hedefeKadar() relies on.
        ayarlar.updateOtomatikIlerleme(false);
    }

    // Inserts a learning path with a single exercise step as administrator and returns the step's
    // id. The motor names the drill in the step's JSON parameter, and new ids on each call keep
    // the tests' steps apart.
    QString adimOlustur(const QString &motor)
    {
        const QString yol = yeniId();
        const QString adim = yeniId();
        backend_test::adminExec(u"insert into lernpfad (id, kaynak, baslik) values ('%1', 'test', 'mg');"
                                "insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, parametre) values "
                                "('%2', '%1', 1, 'alistirma', '{\"motor\": \"%3\"}')"_s
                                    .arg(yol, adim, motor));
        return adim;
    }

    // Reads the member's stored status of the step straight from the database, so it shows what
    // was saved and not what the screen believes.
    QString adimDurumu(const QString &adim)
    {
        return adminValue(u"select durum from user_lernpfad_ilerleme where adim_id = '%1' and user_id = '%2'"_s.arg(adim, uye.id));
    }

    /** Answers with \a cevap until the completion dialog opens (at most \a sinir answers); the number of answers. */
    int hedefeKadar(MgEkranTabani &ekran, const std::function<void()> &cevap, int sinir)
    {
        for (int i = 1; i <= sinir; ++i) {
            cevap();
            // Each answer has to open a popup, and the first one must be the result sheet.
            // Anything else, or no popup in time, ends the run with -1, which fails the callers'
            // lower bounds.
            if (!waitUntil([&] { return !host.openRequests().isEmpty(); }))
                return -1;
            PopupRequest *sheet = host.openRequests().first();
            if (sheet->url().fileName() != u"MiniGramerSonucSheet.qml"_s)
                return -1;
            sheet->close();
            // After the sheet closes there are two outcomes: the screen is ready for the next
            // question, or the completion dialog has opened as the only popup. Waiting for either
            // keeps the loop from answering while the screen is still busy.
            if (!waitUntil([&] { return !ekran.mesgul() || host.openRequests().size() == 1; }))
                return -1;
            // A popup still open at this point is taken for the completion dialog and left open,
            // so that the caller can check its file name and properties and close it.
            if (!host.openRequests().isEmpty())
                return i;
        }
        return -1;
    }

    PopupHost host;
    MgAyarlar ayarlar{nullptr};
};

TEST_F(CogulFiilKosu, APluralStepCompletesWhenEachClassHasItsMasteredNouns)
{
    const QString adim = adimOlustur(u"minigramer3"_s);
    // Declared before the screen that holds a pointer to it, so it is destroyed after the screen.
    CogulProvider drill;
    CogulScreenController ekran(&drill, &host, &ayarlar);
    ekran.kosu()->setAdimFabrikasi(
        [this] { return std::make_unique<LernpfadAdimIlerlemesi>(uye.client.get(), u"[MiniGramer3] "_s); });
    QSignalSpy kapat(&ekran, &CogulScreenController::kapatIstendi);
    LernpfadMiniGramer3Args args;
    args.adimId = adim;
    args.duzey = u"A1"_s;
    args.havuzLimit = 200;
    // The goal counts per class: one noun in each of the two plural classes gives the total of 2
    // that the screen reports below.
    args.hedefEleman = 1;
    args.gecisYuzde = 75;
    ekran.acilis(QVariant::fromValue(args));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(ekran._lpDuzenler(), cogul_duzen::hepsi());
    EXPECT_EQ(ekran._lpHedefEleman(), 2);
    EXPECT_EQ(ekran.hedefEtiketi(), u"0/2 kelime"_s);

    // Right answers only (spelt with ae, oe, ue): one regular and one irregular noun mastered.
    const int cevaplar = hedefeKadar(
        ekran,
        [&] {
            QString yazilan = drill.soru()->kelime.plural;
            // Männer is typed as "Maenner" and has to count as right. The replacement is
            // case-sensitive, so the capital in Äpfel stays as it is.
            ekran._cevapla(yazilan.replace(u"ä"_s, u"ae"_s).replace(u"ö"_s, u"oe"_s).replace(u"ü"_s, u"ue"_s));
        },
        80);
    // Two nouns have to be mastered, and the bound expects at least two answers for each, so a
    // single right answer must not be enough.
    ASSERT_GE(cevaplar, 4);
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    EXPECT_EQ(dialog->properties().value(u"hedef"_s).toInt(), 2);
    // Read without waiting: the step must already be stored as done when the dialog is shown.
    EXPECT_EQ(adimDurumu(adim), u"tamam"_s);
    EXPECT_TRUE(drill.oturumAktif()) << "the dialog stands over the finished session";
    dialog->close(true);
    // Confirming the dialog is what asks the screen to close. Only then is the session over and
    // its pool emptied, whereas it was still active under the open dialog.
    ASSERT_TRUE(waitUntil([&] { return kapat.count() == 1; }));
    EXPECT_FALSE(drill.oturumAktif());
    EXPECT_TRUE(drill.ddIzinliKelimeler().isEmpty());
}

TEST_F(CogulFiilKosu, ASeparableVerbStepCountsOnlyItsClassAndCompletes)
{
    const QString adim = adimOlustur(u"minigramer4"_s);
    FiilCekimProvider drill;
    FiilCekimScreenController ekran(&drill, &host, &ayarlar);
    ekran.kosu()->setAdimFabrikasi(
        [this] { return std::make_unique<LernpfadAdimIlerlemesi>(uye.client.get(), u"[MiniGramer4] "_s); });
    QSignalSpy kapat(&ekran, &FiilCekimScreenController::kapatIstendi);
    LernpfadMiniGramer4Args args;
    args.adimId = adim;
    args.ayrim = u"trennbar"_s;
    args.zaman = u"prateritum"_s;
    // B1 is asked for here too, yet the separable class must still deliver a pool that can be
    // practised.
    args.duzey = u"B1"_s;
    args.havuzLimit = 200;
    args.hedefEleman = 1;
    args.gecisYuzde = 75;
    ekran.acilis(QVariant::fromValue(args));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(ekran._lpIzinliAyrimlar(), QStringList{u"trennbar"_s});
    // Only one class is allowed in this step, so the goal per class is also the total, unlike the
    // plural step with its two classes.
    EXPECT_EQ(ekran._lpHedefEleman(), 1);
    EXPECT_EQ(ekran.hedefEtiketi(), u"0/1 kelime"_s);
    EXPECT_EQ(ekran.baslik(), u"Mini Gramer: Verb Präteritum"_s);
    for (const FiilCekim &f : drill.ddIzinliFiiller())
        EXPECT_TRUE(f.trennbarMi());

    const int cevaplar = hedefeKadar(ekran, [&] { ekran._cevapla(drill.soru()->dogruIndex); }, 40);
    // One verb has to be mastered, and as with the nouns this takes more than one right answer.
    ASSERT_GE(cevaplar, 2);
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    EXPECT_EQ(adimDurumu(adim), u"tamam"_s);
    EXPECT_TRUE(drill.oturumAktif()) << "the dialog stands over the finished session";
    dialog->close(true);
    ASSERT_TRUE(waitUntil([&] { return kapat.count() == 1; }));
    EXPECT_FALSE(drill.oturumAktif());
}

TEST_F(CogulFiilKosu, FreeVerbPracticeWaitsForTheChooserInTheHubsTense)
{
    FiilCekimProvider drill;
    FiilCekimScreenController ekran(&drill, &host, &ayarlar);
    EXPECT_EQ(ekran.sayfa(), u"yukleniyor"_s); // before the argument is read
    // Only the tense is given. With no class chosen the screen has nothing to start yet, so it
    // shows the chooser and no session is active.
    ekran.acilis(QVariant::fromValue(MiniGramerHizliArgs{u"prateritum"_s, std::nullopt, std::nullopt, std::nullopt}));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"secim"_s; }));
    EXPECT_FALSE(drill.oturumAktif());
    // The title names the tense the chooser will start.
    EXPECT_EQ(ekran.baslik(), u"Mini Gramer: Verb Präteritum"_s);
    // Choosing the class starts the session, and the tense from the opening argument must carry
    // over to the drill and to its questions.
    ekran._ayrimSecildi(u"untrennbar"_s);
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(drill.zaman(), u"prateritum"_s);
    EXPECT_EQ(drill.soru()->fiil.zaman, u"prateritum"_s);
    // Free practice has no goal to count towards, so the label names the chosen class where a step
    // shows "0/1 kelime".
    EXPECT_EQ(ekran.hedefEtiketi(), u"Ayrılamayan fiiller"_s);
    // Leaving free practice keeps the session.
    ekran.ayrilirken();
    EXPECT_TRUE(drill.oturumAktif());
}
