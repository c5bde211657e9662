// The word-matching game on the real local backend: a played game stores one checked score row,
// a score no game can reach is refused, the rows stay private, a pool of three words gives the
// "not enough words" error, the endless mode refills its pairs, and the seed fills a game of every
// level and word type, and a round of the endless mode (sixty pairs) in every content language.

#include "backend_test_support.h"
#include "oyun_test_fakes.h"
#include "support/test_support.h"

#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace oyun_test;
using testing_support::await;

namespace {

using backend_test::kPassword;

/** A game over the backend client \a client with the hand-driven clock \a saat. */
std::unique_ptr<KelimeEslestirmeProvider> gercekOyun(BackendClient *client, ElleSaat *saat)
{
    return std::make_unique<KelimeEslestirmeProvider>(std::make_unique<OyunRepository>(client),
                                                      std::make_unique<KelimeEslestirmeSkorService>(client), saat);
}

bool baslat(KelimeEslestirmeProvider &p)
{
    p.oyunuBaslat();
    return testing_support::waitUntil([&] { return !p.loading() && (p.playing() || !p.errorText().isEmpty()); }, 20000);
}

/** Matches every pair of the current stage, then waits for a refill to end. */
void asamayiBitir(KelimeEslestirmeProvider &p)
{
    for (const KelimeCifti &c : p.turCiftleri()) {
        if (c.eslesti)
            continue;
        p.almancaSec(c.almanca);
        p.ceviriSec(c.ceviri);
    }
    testing_support::waitUntil([&] { return !p.loading(); }, 20000);
}

QString skorSatirlari(const QString &userId)
{
    return backend_test::adminValue(
        uR"(select coalesce(string_agg(concat_ws('|', skor, seviye, kelime_turu, mod, kazanildi, cozulen_adet, toplam_deneme,
                                       dogru_deneme, en_uzun_combo, kalan_can, baslangic_can, yildiz), ';'), '')
            from user_score_eslestirme where user_id = '%1')"_s.arg(userId));
}

/** The parameters of a consistent game: 8 pairs in runs of 5 and 3 with one life lost of 5. */
QJsonObject gecerli()
{
    return {{u"p_skor"_s, 145},          {u"p_seviye"_s, u"A1"_s},      {u"p_kelime_turu"_s, u"NOUN"_s},
            {u"p_mod"_s, u"hard"_s},     {u"p_kazanildi"_s, true},      {u"p_cozulen_adet"_s, 8},
            {u"p_toplam_deneme"_s, 9},   {u"p_dogru_deneme"_s, 8},      {u"p_en_uzun_combo"_s, 5},
            {u"p_kalan_can"_s, 4},       {u"p_baslangic_can"_s, 5},     {u"p_yildiz"_s, 3}};
}

/** True when \a s holds a letter of the script that \a dil is written in (only checked for the
    languages whose script differs from the Latin one of the Turkish fallback). */
bool dilinYazisinda(const QString &dil, const QString &s)
{
    const auto icinde = [&](char16_t ilk, char16_t son) {
        return std::any_of(s.begin(), s.end(), [&](QChar c) { return c.unicode() >= ilk && c.unicode() <= son; });
    };
    if (dil == u"ar"_s)
        return icinde(0x0600, 0x06FF);
    if (dil == u"ru"_s || dil == u"uk"_s)
        return icinde(0x0400, 0x04FF);
    return true;
}

/** Asks the game's procedure of \a client for \a adet pairs of one level, word type and language
    and checks that they are \a adet different words with different meanings in that language. */
void havuzuDogrula(BackendClient *client, const QString &seviye, const QString &tur, const QString &dil, int adet)
{
    SCOPED_TRACE((seviye + u' ' + tur + u' ' + dil).toStdString());
    const QJsonArray rows = await(client->rpc(u"kelimeeslestirme_soru_getir"_s, {{u"p_adet"_s, adet},
                                                                                 {u"p_duzey"_s, seviye},
                                                                                 {u"p_kelime_turu"_s, tur},
                                                                                 {u"p_dil"_s, dil}}))
                                .toArray();
    ASSERT_EQ(rows.size(), adet);
    QSet<int> idler;
    QSet<QString> almanca, ceviri;
    for (const QJsonValue &v : rows) {
        const QJsonObject row = v.toObject();
        idler.insert(row.value(u"id"_s).toInt());
        almanca.insert(row.value(u"kelime_artikel"_s).toString() + u' ' + row.value(u"almanca"_s).toString());
        const QString anlam = row.value(u"ceviri"_s).toString().trimmed();
        EXPECT_FALSE(anlam.isEmpty()) << row.value(u"almanca"_s).toString().toStdString();
        // An Arabic game shows Arabic meanings, not the Turkish ones in their place.
        EXPECT_TRUE(dilinYazisinda(dil, anlam)) << row.value(u"almanca"_s).toString().toStdString();
        ceviri.insert(anlam.toLower());
    }
    EXPECT_EQ(idler.size(), adet);
    EXPECT_EQ(almanca.size(), adet);
    EXPECT_EQ(ceviri.size(), adet);
}

const QString kSeviyeler[] = {u"A1"_s, u"A2"_s, u"B1"_s};
const QString kTurler[] = {u"NOUN"_s, u"VERB"_s, u"ADJ"_s, u"ADV"_s};

class KelimeEslestirmeBackend : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

} // namespace

TEST_F(KelimeEslestirmeBackend, APlayedGameStoresOneRowThatTheNextGameReadsAsTheBest)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"eslestirme"_s, kPassword);
    ElleSaat saat;
    auto oyun = gercekOyun(uye.client.get(), &saat);
    oyun->seviye = u"A1"_s;
    oyun->kelimeTuru = u"NOUN"_s;
    ASSERT_TRUE(baslat(*oyun)) << oyun->errorText().toStdString();
    ASSERT_TRUE(oyun->errorText().isEmpty()) << oyun->errorText().toStdString();
    EXPECT_EQ(oyun->stageCount(), 5);
    EXPECT_EQ(oyun->bestScoreOrZero(), 0);
    // Every German text and every translation of the game is different.
    QSet<QString> almanca, ceviri;
    for (const KelimeCifti &c : oyun->tumCiftler()) {
        almanca.insert(c.almanca);
        ceviri.insert(c.ceviri);
    }
    EXPECT_EQ(almanca.size(), oyun->tumCiftler().size());
    EXPECT_EQ(ceviri.size(), oyun->tumCiftler().size());

    QSignalSpy kayit(oyun.get(), &KelimeEslestirmeProvider::kayitTamamlandi);
    asamayiBitir(*oyun);
    ASSERT_EQ(oyun->currentStage(), 2);
    // One wrong pair in the second stage, then every pair to the end.
    const QList<KelimeCifti> tur = oyun->turCiftleri();
    oyun->almancaSec(tur[0].almanca);
    oyun->ceviriSec(tur[1].ceviri);
    saat.ilerlet(400);
    while (oyun->playing())
        asamayiBitir(*oyun);
    ASSERT_TRUE(oyun->finished());
    EXPECT_TRUE(oyun->won());
    ASSERT_TRUE(testing_support::waitUntil([&] { return kayit.size() >= 1; }, 20000));

    const QString beklenen = QStringList{QString::number(oyun->score()), u"A1"_s, u"NOUN"_s, u"medium"_s, u"t"_s, u"20"_s,
                                         u"21"_s, u"20"_s, QString::number(oyun->longestCombo()), u"4"_s, u"5"_s, u"3"_s}
                                 .join(u'|');
    EXPECT_EQ(skorSatirlari(uye.id), beklenen);
    EXPECT_EQ(oyun->longestCombo(), 16);
    // The day's activity holds the game.
    EXPECT_EQ(backend_test::adminValue(
                  uR"(select calisma_sayi from user_daily_activity where user_id = '%1' and kelime_tur = 'kelime_eslestirme')"_s
                      .arg(uye.id)),
              u"1"_s);

    // The next game reads the stored score as the best of the mode and level, and the first game's
    // score is not a record against itself.
    const int ilkSkor = oyun->score();
    ASSERT_TRUE(baslat(*oyun));
    EXPECT_EQ(oyun->bestScoreOrZero(), ilkSkor);
    KelimeEslestirmeSkorService servis(uye.client.get());
    EXPECT_EQ(await(servis.getBestSkor(u"medium"_s, QString())), ilkSkor);
    EXPECT_EQ(await(servis.getBestSkor(u"medium"_s, u"B1"_s)), 0);
    EXPECT_EQ(await(servis.getBestSkor(u"hard"_s, u"A1"_s)), 0);
}

TEST_F(KelimeEslestirmeBackend, AGuestsGameIsStoredToo)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    const QString id = client->auth()->currentUser()->id;
    ElleSaat saat;
    auto oyun = gercekOyun(client.get(), &saat);
    oyun->seviye = u"A1"_s;
    oyun->kelimeTuru = u"VERB"_s;
    oyun->mod = KeMod::easy;
    oyun->ciftSayisi = 3;
    oyun->turSayisiAyari = 3;
    oyun->canAyari = 7;
    ASSERT_TRUE(baslat(*oyun));
    QSignalSpy kayit(oyun.get(), &KelimeEslestirmeProvider::kayitTamamlandi);
    asamayiBitir(*oyun);
    oyun->_oyunuBitir();
    ASSERT_TRUE(testing_support::waitUntil([&] { return kayit.size() >= 1; }, 20000));
    EXPECT_EQ(skorSatirlari(id), u"45|A1|VERB|easy|f|3|3|3|3|7|7|3"_s);
}

TEST_F(KelimeEslestirmeBackend, AScoreNoGameCanReachIsRefusedAndNothingIsWritten)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"sahte"_s, kPassword);
    struct Sahte
    {
        const char *neden;
        QJsonObject degisiklik;
    };
    const Sahte sahteler[] = {
        {"a score above the runs' reach", {{u"p_skor"_s, 150}}},
        {"a huge score", {{u"p_skor"_s, 1000000}}},
        {"a score below 10 a pair", {{u"p_skor"_s, 75}}},
        {"a score off the 5 grid", {{u"p_skor"_s, 143}}},
        {"a negative score", {{u"p_skor"_s, -5}}},
        {"more correct than solved", {{u"p_dogru_deneme"_s, 9}}},
        {"attempts that do not match the lives lost", {{u"p_toplam_deneme"_s, 8}}},
        {"more lives left than at the start", {{u"p_kalan_can"_s, 6}}},
        {"more than ten starting lives", {{u"p_baslangic_can"_s, 11}, {u"p_kalan_can"_s, 10}, {u"p_toplam_deneme"_s, 9}}},
        {"a combo longer than the pairs", {{u"p_en_uzun_combo"_s, 9}}},
        {"a combo too short for one wrong attempt", {{u"p_en_uzun_combo"_s, 3}, {u"p_skor"_s, 100}}},
        {"more pairs than ten stages hold", {{u"p_cozulen_adet"_s, 101}, {u"p_dogru_deneme"_s, 101}, {u"p_toplam_deneme"_s, 102}}},
        {"a won game without lives", {{u"p_kalan_can"_s, 0}, {u"p_toplam_deneme"_s, 13}}},
        {"an unknown mode", {{u"p_mod"_s, u"cheat"_s}}},
        {"an unknown level", {{u"p_seviye"_s, u"D1"_s}}},
        {"an unknown word type", {{u"p_kelime_turu"_s, u"PRON"_s}}},
        {"ended by the learner without the pairs it held", {{u"p_erken_bitti"_s, true}}},
        {"fewer pairs held than solved", {{u"p_erken_bitti"_s, true}, {u"p_kelime_hedefi"_s, 7}}},
        {"more pairs held than ten stages hold", {{u"p_erken_bitti"_s, true}, {u"p_kelime_hedefi"_s, 101}}},
        {"endless: more pairs held than one stage beyond those solved",
         {{u"p_mod"_s, u"endless"_s}, {u"p_erken_bitti"_s, true}, {u"p_kelime_hedefi"_s, 19}}},
        {"a negative count of pairs held", {{u"p_kelime_hedefi"_s, -1}}},
    };
    for (const Sahte &s : sahteler) {
        QJsonObject params = gecerli();
        for (auto it = s.degisiklik.begin(); it != s.degisiklik.end(); ++it)
            params.insert(it.key(), it.value());
        const std::optional<BackendError> red =
            backend_test::refusal(uye.client->rpc(u"kelimeeslestirme_skor_kaydet"_s, params));
        EXPECT_TRUE(red.has_value()) << s.neden;
    }
    EXPECT_EQ(skorSatirlari(uye.id), QString());

    // Writing the table directly is not allowed either.
    const QJsonObject satir{{u"user_id"_s, uye.id}, {u"skor"_s, 99999}, {u"mod"_s, u"easy"_s}, {u"kazanildi"_s, true},
                            {u"cozulen_adet"_s, 0}, {u"toplam_deneme"_s, 0}, {u"dogru_deneme"_s, 0},
                            {u"en_uzun_combo"_s, 0}, {u"kalan_can"_s, 1}, {u"baslangic_can"_s, 1}, {u"yildiz"_s, 3}};
    EXPECT_TRUE(backend_test::refusal(uye.client->from(u"user_score_eslestirme"_s).insert(satir).execute()).has_value());
    EXPECT_EQ(skorSatirlari(uye.id), QString());

    // The consistent game is stored, with the stars the server works out: 1 life of 5 is one star.
    QJsonObject params = gecerli();
    params.insert(u"p_kalan_can"_s, 1);
    params.insert(u"p_toplam_deneme"_s, 12);
    params.insert(u"p_en_uzun_combo"_s, 5);
    params.insert(u"p_kazanildi"_s, false);
    await(uye.client->rpc(u"kelimeeslestirme_skor_kaydet"_s, params));
    EXPECT_EQ(skorSatirlari(uye.id), u"145|A1|NOUN|hard|f|8|12|8|5|1|5|1"_s);

    // Another member sees none of these rows.
    backend_test::SignedUpMember baska = backend_test::signedUpMember(u"baska"_s, kPassword);
    const QJsonArray gorunen = await(baska.client->from(u"user_score_eslestirme"_s).select(u"skor"_s).execute());
    EXPECT_TRUE(gorunen.isEmpty());
    KelimeEslestirmeSkorService servis(baska.client.get());
    EXPECT_EQ(await(servis.getBestSkor(u"hard"_s, u"A1"_s)), 0);
}

TEST_F(KelimeEslestirmeBackend, TheEndlessModeRefillsWhenItsPairsRunOut)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"sonsuz"_s, kPassword);
    ElleSaat saat;
    auto oyun = gercekOyun(uye.client.get(), &saat);
    oyun->seviye = u"A1"_s;
    oyun->kelimeTuru = u"NOUN"_s;
    oyun->mod = KeMod::endless;
    oyun->turSayisiAyari = 99;
    oyun->saniye = 0;
    ASSERT_TRUE(baslat(*oyun));
    const int ilk = int(oyun->tumCiftler().size());
    ASSERT_GE(ilk, 4);
    EXPECT_EQ(oyun->stageCount(), 99);
    const int asamalar = ilk / 4;
    for (int i = 0; i < asamalar; ++i)
        asamayiBitir(*oyun);
    ASSERT_TRUE(oyun->playing());
    EXPECT_GT(oyun->tumCiftler().size(), ilk);
    EXPECT_EQ(oyun->currentStage(), asamalar + 1);
    EXPECT_FALSE(oyun->turCiftleri().isEmpty());
    // The stage after the refill holds no two cards with the same text.
    QSet<QString> almanca, ceviri;
    for (const KelimeCifti &c : oyun->turCiftleri()) {
        almanca.insert(c.almanca);
        ceviri.insert(c.ceviri);
    }
    EXPECT_EQ(almanca.size(), oyun->turCiftleri().size());
    EXPECT_EQ(ceviri.size(), oyun->turCiftleri().size());
    asamayiBitir(*oyun);
    EXPECT_EQ(oyun->currentStage(), asamalar + 2);
}

TEST_F(KelimeEslestirmeBackend, TheProcedureChecksItsFiltersAndCapsTheCount)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"filtre"_s, kPassword);
    const auto cagir = [&](const QJsonObject &params) { return uye.client->rpc(u"kelimeeslestirme_soru_getir"_s, params); };
    EXPECT_TRUE(backend_test::refusal(cagir({{u"p_adet"_s, 5}, {u"p_dil"_s, u"xx"_s}})).has_value());
    EXPECT_TRUE(backend_test::refusal(cagir({{u"p_adet"_s, 5}, {u"p_duzey"_s, u"Z9"_s}, {u"p_dil"_s, u"tr"_s}})).has_value());
    EXPECT_TRUE(backend_test::refusal(cagir({{u"p_adet"_s, 5}, {u"p_kelime_turu"_s, u"x; drop"_s}, {u"p_dil"_s, u"tr"_s}}))
                    .has_value());
    const QJsonArray rows = await(cagir({{u"p_adet"_s, 1000}, {u"p_duzey"_s, QJsonValue()}, {u"p_kelime_turu"_s, QJsonValue()},
                                         {u"p_dil"_s, u"en"_s}}))
                                .toArray();
    EXPECT_EQ(rows.size(), 100);
    const QJsonArray b1 = await(cagir({{u"p_adet"_s, 100}, {u"p_duzey"_s, u"B1"_s}, {u"p_kelime_turu"_s, u"ADV"_s},
                                       {u"p_dil"_s, u"de"_s}}))
                              .toArray();
    const QString sayi = backend_test::adminValue(uR"(select count(*) from "AlmancaKelimelerTablo" w
        join kelime_anlamlari a on a.kelime_id = w.id and a.dil = 'de' where w."Duzey" = 'B1' and w."KelimeTuru" = 'ADV')"_s);
    EXPECT_EQ(QString::number(b1.size()), sayi);
    for (const QJsonValue &v : b1) {
        const QJsonObject row = v.toObject();
        EXPECT_TRUE(row.value(u"id"_s).isDouble());
        EXPECT_FALSE(row.value(u"almanca"_s).toString().isEmpty());
        EXPECT_FALSE(row.value(u"ceviri"_s).toString().trimmed().isEmpty());
    }
}

TEST_F(KelimeEslestirmeBackend, EveryLevelAndTypeOfTheSeedFillsAGameOfThirtyPairs)
{
    // A game of the default size needs 30 distinct pairs of one level and word type; the learner
    // picks A1, A2 or B1 and any of the four types, and sees the meanings in their own language.
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"havuz30"_s, kPassword);
    for (const QString &seviye : kSeviyeler)
        for (const QString &tur : kTurler)
            for (const QString &dil : {u"tr"_s, u"ar"_s})
                havuzuDogrula(uye.client.get(), seviye, tur, dil, 30);
}

TEST_F(KelimeEslestirmeBackend, EveryLevelAndTypeOfTheSeedFillsAnEndlessRoundOfSixtyPairs)
{
    // The endless mode asks for sixty pairs of one level and word type at a time, in whichever of
    // the eight languages the learner reads.
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"havuz60"_s, kPassword);
    const QString diller[] = {u"tr"_s, u"en"_s, u"ar"_s, u"pl"_s, u"ro"_s, u"ru"_s, u"uk"_s, u"de"_s};
    for (const QString &seviye : kSeviyeler)
        for (const QString &tur : kTurler)
            for (const QString &dil : diller)
                havuzuDogrula(uye.client.get(), seviye, tur, dil, 60);
}

namespace {

/** The result fields of \a userId's one stored game: stars, won, ended early, pairs held, pairs solved. */
QString sonucSatiri(const QString &userId)
{
    return backend_test::adminValue(
        uR"(select coalesce(string_agg(concat_ws('|', yildiz, kazanildi, erken_bitti, kelime_hedefi, cozulen_adet), ';'), '')
            from user_score_eslestirme where user_id = '%1')"_s.arg(userId));
}

/** Matches the first open pair of the stage, or (\a yanlis) one German card with another pair's
 *  translation and lets its 400 ms pass; a stage left without open pairs ends or refills. */
void hamle(KelimeEslestirmeProvider &p, ElleSaat &saat, bool yanlis)
{
    QList<KelimeCifti> acik;
    for (const KelimeCifti &c : p.turCiftleri())
        if (!c.eslesti)
            acik << c;
    ASSERT_GE(acik.size(), yanlis ? 2 : 1);
    p.almancaSec(acik[0].almanca);
    p.ceviriSec(acik[yanlis ? 1 : 0].ceviri);
    if (yanlis)
        saat.ilerlet(400);
    testing_support::waitUntil([&] { return !p.loading(); }, 20000);
}

} // namespace

TEST_F(KelimeEslestirmeBackend, AStoredGameHoldsTheStarsAndWonFlagItsResultShowed)
{
    // Each game is played through the game's own state holder and stored by its own service on the
    // real server; the row is read back. A medium game here holds 5 stages of 4 pairs.
    struct Durum
    {
        const char *ne;
        KeMod mod;
        int yanlis;      // wrong attempts first
        int dogru;       // then pairs matched (-1: to the end)
        bool erken;      // then "end the game"
        int hedef;       // pairs the game held
        int yildiz;
        bool kazanildi;
    };
    const Durum durumlar[] = {
        {"ended at once", KeMod::medium, 0, 0, true, 20, 0, false},
        {"ended after 1 of 20 pairs", KeMod::medium, 0, 1, true, 20, 1, false},
        {"ended after 9 of 20 pairs", KeMod::medium, 0, 9, true, 20, 2, false},
        {"ended after 15 of 20 pairs, 2 lives lost", KeMod::medium, 2, 15, true, 20, 2, false},
        {"ended with every pair but the game's end", KeMod::medium, 0, 19, true, 20, 3, false},
        {"played out, 1 life lost", KeMod::medium, 1, -1, false, 20, 3, true},
        {"played out, 3 lives lost", KeMod::medium, 3, -1, false, 20, 2, true},
        {"endless, ended at once", KeMod::endless, 0, 0, true, 4, 0, false},
        {"endless, ended after 5 of 8 pairs shown", KeMod::endless, 0, 5, true, 8, 2, true},
        {"endless, ended after 8 pairs, the next stage showing", KeMod::endless, 0, 8, true, 12, 2, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        backend_test::SignedUpMember uye = backend_test::signedUpMember(u"yildiz"_s, kPassword);
        ElleSaat saat;
        auto oyun = gercekOyun(uye.client.get(), &saat);
        oyun->seviye = u"A1"_s;
        oyun->kelimeTuru = u"NOUN"_s;
        oyun->mod = d.mod;
        if (d.mod == KeMod::endless) {
            oyun->turSayisiAyari = 99;
            oyun->saniye = 0;
        }
        ASSERT_TRUE(baslat(*oyun));
        ASSERT_TRUE(oyun->errorText().isEmpty()) << oyun->errorText().toStdString();
        QSignalSpy kayit(oyun.get(), &KelimeEslestirmeProvider::kayitTamamlandi);
        for (int i = 0; i < d.yanlis; ++i)
            hamle(*oyun, saat, true);
        for (int i = 0; (d.dogru < 0 || i < d.dogru) && oyun->playing(); ++i)
            hamle(*oyun, saat, false);
        if (d.erken) {
            ASSERT_TRUE(oyun->playing());
            oyun->erkenBitir();
        }
        ASSERT_TRUE(oyun->finished());
        ASSERT_TRUE(testing_support::waitUntil([&] { return kayit.size() >= 1; }, 20000));
        // What the result view shows ...
        EXPECT_EQ(oyun->stars(), d.yildiz);
        EXPECT_EQ(oyun->won(), d.kazanildi);
        // ... is what the row holds.
        const int cozulen = d.dogru < 0 ? 20 : d.dogru;
        EXPECT_EQ(sonucSatiri(uye.id), QStringList({QString::number(d.yildiz), d.kazanildi ? u"t"_s : u"f"_s,
                                                    d.erken ? u"t"_s : u"f"_s, QString::number(d.hedef),
                                                    QString::number(cozulen)})
                                           .join(u'|'));
    }
}

TEST_F(KelimeEslestirmeBackend, StarsOrAWinSentForAGameTheLearnerEndedDoNotRaiseTheStoredOnes)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"sahteyildiz"_s, kPassword);
    // Ended at once with full lives, sent as 3 stars and won: stored as the result view shows it.
    const QJsonObject hemen{{u"p_skor"_s, 0},           {u"p_seviye"_s, u"A1"_s},  {u"p_kelime_turu"_s, u"NOUN"_s},
                            {u"p_mod"_s, u"medium"_s},  {u"p_kazanildi"_s, true}, {u"p_cozulen_adet"_s, 0},
                            {u"p_toplam_deneme"_s, 0},  {u"p_dogru_deneme"_s, 0}, {u"p_en_uzun_combo"_s, 0},
                            {u"p_kalan_can"_s, 5},      {u"p_baslangic_can"_s, 5}, {u"p_yildiz"_s, 3},
                            {u"p_erken_bitti"_s, true}, {u"p_kelime_hedefi"_s, 20}};
    await(uye.client->rpc(u"kelimeeslestirme_skor_kaydet"_s, hemen));
    EXPECT_EQ(sonucSatiri(uye.id), u"0|f|t|20|0"_s);

    // 8 of 20 pairs (40 %) with 4 lives of 5 left: 2 stars, not won, whatever was sent.
    QJsonObject params = gecerli();
    params.insert(u"p_erken_bitti"_s, true);
    params.insert(u"p_kelime_hedefi"_s, 20);
    params.insert(u"p_yildiz"_s, 3);
    backend_test::SignedUpMember ikinci = backend_test::signedUpMember(u"sahteyildiz2"_s, kPassword);
    await(ikinci.client->rpc(u"kelimeeslestirme_skor_kaydet"_s, params));
    EXPECT_EQ(sonucSatiri(ikinci.id), u"2|f|t|20|8"_s);
}

namespace {

/** A database of its own with exactly three C2 adverbs. */
class KucukHavuz : public backend_test::OwnDatabaseTest
{
};

} // namespace

TEST_F(KucukHavuz, AFilterWithThreeWordsShowsTheNotEnoughWordsError)
{
    sql(uR"(insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey") values
              (990001, 'eh', 'ADV', 'C2'), (990002, 'ohnehin', 'ADV', 'C2'), (990003, 'gleichwohl', 'ADV', 'C2'),
              (990004, 'indes', 'ADV', 'C1');
            insert into kelime_anlamlari (kelime_id, dil, anlam) values
              (990001, 'tr', 'zaten'), (990002, 'tr', 'nasılsa'), (990003, 'tr', 'yine de'), (990004, 'tr', 'bu arada'))"_s);
    auto client = backend_test::localClientOf(s_database);
    await(client->initialize());
    await(client->auth()->signUp(backend_test::uniqueEmail(u"havuz"_s), kPassword));
    ElleSaat saat;
    auto oyun = gercekOyun(client.get(), &saat);
    oyun->seviye = u"C2"_s;
    oyun->kelimeTuru = u"ADV"_s;
    ASSERT_TRUE(baslat(*oyun));
    EXPECT_EQ(oyun->errorText(), u"notEnoughWordsCountError:3"_s);
    EXPECT_FALSE(oyun->playing());
    // With three pairs a stage, the three words make a game of one stage.
    oyun->ciftSayisi = 3;
    ASSERT_TRUE(baslat(*oyun));
    EXPECT_TRUE(oyun->errorText().isEmpty()) << oyun->errorText().toStdString();
    EXPECT_EQ(oyun->stageCount(), 1);
    EXPECT_EQ(oyun->tumCiftler().size(), 3);
}
