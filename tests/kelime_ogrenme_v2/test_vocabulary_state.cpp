// The vocabulary state holder without a backend: local settings and their store, the
// sentence presets and filters, word-choice arithmetic, history, word counts, the guided
// answer modes and the stage-by-stage climb.

#include "support/test_support.h"

#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/domain/kelime_secim_hesap.h"
#include "features/kelime_ogrenme_v2/domain/modc_tirmanis.h"
#include "features/kelime_ogrenme_v2/presentation/wizard/v2_wizard_state.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "support/loopback_http_server.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace kelime_secim_hesap;
using testing_support::await;

namespace {

// Builds an unordered set from plain literals, so the expected values below compare without regard
// to order. The conversion is Latin-1, so a literal with characters beyond ASCII would not come
// through as UTF-8.
QSet<QString> stringSet(std::initializer_list<const char *> items)
{
    QSet<QString> out;
    for (const char *i : items)
        out.insert(QString::fromLatin1(i));
    return out;
}

/** A state holder on a preference store of its own and no backend. */
struct Holder
{
    // Members are destroyed in reverse order: first the provider, which was given a raw pointer to
    // the store, then the store, then the directory that holds its file. Reordering these fields
    // would break that.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<KelimeOgrenmeV2Provider> p;

    explicit Holder(const QJsonObject &stored = {})
    {
        prefs = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
        // Each stored value is awaited before the provider is built, so the provider finds the
        // whole set in place when it starts. The migration and fallback tests depend on this
        // order.
        for (auto it = stored.begin(); it != stored.end(); ++it)
            await(prefs->setValue(it.key(), it.value()));
        // The store is passed as a plain pointer and stays owned by the holder.
        p = std::make_unique<KelimeOgrenmeV2Provider>(nullptr, nullptr, prefs.get());
    }
};

} // namespace

TEST(VocabularySettings, FirstStartGivesTheDefaults)
{
    Holder h;
    const KelimeOgrenmeV2Provider &p = *h.p;
    EXPECT_EQ(p.gorunumTuru(), SoruGorunumTuru::klasik);
    EXPECT_TRUE(p.otomatikSeslendirme());
    EXPECT_TRUE(p.otomatikCeviriSeslendirme());
    EXPECT_EQ(p.seslendirmeSirasi(), SeslendirmeSirasi::onceSoru);
    EXPECT_FALSE(p.cevapSonrasiSeslendirme());
    EXPECT_TRUE(p.sesEfekti());
    EXPECT_TRUE(p.gramerRenklendirme());
    EXPECT_FALSE(p.coachMarkGosterildi());
    EXPECT_EQ(p.calismaModuDegeri(), CalismaModu::serbest);
    // The start preset decides the four lists checked next: tenses, structures, blacklisted extras
    // and Präteritum kinds. Changing the preset's definition therefore changes these expectations
    // too.
    EXPECT_EQ(p.seciliCumlePreset(), CumleTuruPreset::baslangic);
    EXPECT_EQ(p.seciliTempuslar(), (QList<int>{0, 1}));
    EXPECT_EQ(p.seciliStrukturler(), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(p.extrasBlacklist(), stringSet({"M", "P", "T", "V", "Z", "G", "R", "X"}));
    EXPECT_EQ(p.seciliPrateritumTurleri(), stringSet({"seinhaben"}));
    EXPECT_TRUE(p.cevaplamaCoktanSecme());
    EXPECT_TRUE(p.altSiksizMod());
    // The code is derived from the two flags above: choice with no sub-options gives m2, choice
    // with sub-options would give c, and no choice gives y.
    EXPECT_EQ(p.cevaplamaKodu(), u"m2"_s);
    EXPECT_TRUE(p.bilmiyorumGoster());
    EXPECT_DOUBLE_EQ(p.yaziBoyutu(), 1.0);
    EXPECT_EQ(p.beklemeSuresiSaniye(), 2);
    EXPECT_EQ(p.seciliKelimeGoethe(), (QList<int>{0, 1}));
    EXPECT_EQ(p.kelimeKaynagi()->adi(), u"havuz"_s);
}

TEST(VocabularySettings, StoredValuesAreReadByNameWithTheirFallbacks)
{
    const struct
    {
        QJsonObject stored;
        // The lambdas in the table take auto &, which becomes a reference to a const provider
        // through this signature, so a check can read the state but not change it.
        std::function<bool(const KelimeOgrenmeV2Provider &)> check;
        const char *what;
    } cases[] = {
        {{{u"kelime_ogrenme_v2_gorunum_turu"_s, u"immersion"_s}},
         [](auto &p) { return p.gorunumTuru() == SoruGorunumTuru::immersion; }, "look"},
        {{{u"kelime_ogrenme_v2_gorunum_turu"_s, u"neon"_s}},
         [](auto &p) { return p.gorunumTuru() == SoruGorunumTuru::klasik; }, "unknown look"},
        {{{u"kelime_ogrenme_v2_seslendirme_sirasi"_s, u"sonra"_s}},
         [](auto &p) { return p.seslendirmeSirasi() == SeslendirmeSirasi::onceSoru; }, "unknown order"},
        {{{u"kelime_ogrenme_v2_seslendirme_sirasi"_s, u"onceCeviri"_s}},
         [](auto &p) { return p.seslendirmeSirasi() == SeslendirmeSirasi::onceCeviri; }, "order"},
        {{{u"kelime_ogrenme_v2_otomatik_ceviri_seslendirme"_s, false}, {u"kelime_ogrenme_v2_ses_efekti"_s, false}},
         [](auto &p) { return p.otomatikSeslendirme() && !p.otomatikCeviriSeslendirme() && !p.sesEfekti(); },
         "switches"},
        {{{u"kelime_ogrenme_v2_calisma_modu"_s, u"rehberli"_s}},
         [](auto &p) { return p.calismaModuDegeri() == CalismaModu::rehberli; }, "mode"},
        {{{u"kelime_ogrenme_v2_calisma_modu"_s, u"karisik"_s}},
         [](auto &p) { return p.calismaModuDegeri() == CalismaModu::serbest; }, "unknown mode"},
        {{{u"kelime_ogrenme_v2_cumle_turu_preset"_s, u"orta"_s}},
         [](auto &p) {
             // The stored preset name alone brings back the lists that belong to it; no list is
             // stored in this case.
             return p.seciliCumlePreset() == CumleTuruPreset::orta
                 && p.seciliPrateritumTurleri() == stringSet({"tumu", "seinhaben", "modal"});
         },
         "preset"},
        {{{u"kelime_ogrenme_v2_cumle_turu_preset"_s, u"serbest"_s}},
         [](auto &p) {
             // Starting in the free preset leaves all four lists empty. This differs from reaching
             // it by a manual change, which leaves lists filled, as the preset tests below show.
             return p.seciliTempuslar().isEmpty() && p.seciliStrukturler().isEmpty() && p.extrasBlacklist().isEmpty()
                 && p.seciliPrateritumTurleri().isEmpty();
         },
         "free preset"},
    };
    for (const auto &c : cases) {
        // A fresh holder for each case keeps one case's stored values from reaching the next.
        Holder h(c.stored);
        EXPECT_TRUE(c.check(*h.p)) << c.what;
    }
}

TEST(VocabularySettings, LegacyValuesAreMigratedInTheStore)
{
    {
        Holder h({{u"kelime_ogrenme_v2_calisma_modu"_s, u"belirlenmis"_s}});
        EXPECT_EQ(h.p->calismaModuDegeri(), CalismaModu::serbest);
        // The provider already answers with the new value; flushing first makes sure that a
        // pending write of the migration has reached the store before it is queried.
        await(h.prefs->flush());
        EXPECT_EQ(h.prefs->getString(u"kelime_ogrenme_v2_calisma_modu"_s), u"serbest"_s);
    }
    // The old switch becomes a preset name: true turns into baslangic, false into serbest.
    for (const auto &[legacy, expected] : {std::pair{true, u"baslangic"_s}, std::pair{false, u"serbest"_s}}) {
        Holder h({{u"kelime_ogrenme_v2_cumle_turu_onerilen_mod"_s, legacy}});
        EXPECT_EQ(h.p->seciliCumlePresetAdi(), expected);
        await(h.prefs->flush());
        EXPECT_EQ(h.prefs->getString(u"kelime_ogrenme_v2_cumle_turu_preset"_s), expected);
        // The old switch stays in the store beside the new preset key, whereas the mode above is
        // rewritten under its own key.
        EXPECT_TRUE(h.prefs->contains(u"kelime_ogrenme_v2_cumle_turu_onerilen_mod"_s));
    }
}

TEST(VocabularySettings, GuardedSettersSkipEqualValuesOthersAlwaysNotify)
{
    Holder h;
    QSignalSpy changed(h.p.get(), &KelimeOgrenmeV2Provider::changed);
    // These three calls pass the values a first start already has, so the setters must return
    // without a signal.
    h.p->updateSesEfekti(true);
    h.p->updateCumlePreset(CumleTuruPreset::baslangic);
    h.p->updateGorunumTuru(SoruGorunumTuru::klasik);
    EXPECT_EQ(changed.count(), 0);
    // These two also pass the current values, 1.0 and true, yet each one notifies, which brings
    // the count to 2.
    h.p->updateYaziBoyutu(1.0);
    h.p->updateOtomatikSeslendirme(true);
    EXPECT_EQ(changed.count(), 2);

    h.p->updateGorunumTuru(SoruGorunumTuru::quizGame);
    h.p->updateSesEfekti(false);
    // The first call changes the flag and notifies, the second finds it set and stays silent. With
    // the look and the sound effect that makes 2 + 1 + 1 + 1 = 5 signals.
    h.p->markCoachMarkGosterildi();
    h.p->markCoachMarkGosterildi();
    EXPECT_EQ(changed.count(), 5);
    await(h.prefs->flush());
    EXPECT_EQ(h.prefs->getString(u"kelime_ogrenme_v2_gorunum_turu"_s), u"quizGame"_s);
    EXPECT_EQ(h.prefs->getBool(u"kelime_ogrenme_v2_ses_efekti"_s), false);
    EXPECT_EQ(h.prefs->getBool(u"kelime_ogrenme_v2_coach_mark_gosterildi"_s), true);
    // Settings that live in the profile only have no local key.
    EXPECT_FALSE(h.prefs->contains(u"kelime_ogrenme_v2_yazi_boyutu"_s));
}

TEST(VocabularyPresets, ManualTenseChangeTurnsThePresetFreeAndClearsTheSession)
{
    Holder h;
    h.p->updateCumlePreset(CumleTuruPreset::temel);
    h.p->setKelimeSayilari({});
    h.p->cevapSonrasiIlerlemeGuncelle(10, false, 5); // nothing to move yet
    // One answer goes into the session so that the empty history and the zero count further down
    // prove a clearing, not just an untouched start.
    V2AnswerHistoryItem item;
    item.score = 10;
    h.p->addAnswer(item);
    const int nesil = h.p->filtreNesli();

    // A change of the tenses by hand is expected to do four things at once: switch to the free
    // preset, empty the blacklist, raise the filter generation by one and clear the session.
    h.p->updateSeciliTempuslar({0});
    EXPECT_EQ(h.p->seciliCumlePreset(), CumleTuruPreset::serbest);
    EXPECT_TRUE(h.p->extrasBlacklist().isEmpty());
    // Structures and Präteritum kinds are not emptied by the switch to the free preset; only the
    // tenses take the value passed in.
    EXPECT_EQ(h.p->seciliStrukturler(), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(h.p->seciliPrateritumTurleri(), stringSet({"seinhaben", "modal"}));
    EXPECT_EQ(h.p->seciliTempuslar(), QList<int>{0});
    EXPECT_EQ(h.p->filtreNesli(), nesil + 1);
    EXPECT_TRUE(h.p->cevapGecmisi().isEmpty());
    EXPECT_EQ(h.p->oturumSoruSayisi(), 0);
    await(h.prefs->flush());
    EXPECT_EQ(h.prefs->getString(u"kelime_ogrenme_v2_cumle_turu_preset"_s), u"serbest"_s);
}

TEST(VocabularyPresets, PreteritumKindsMoveTensePreteritum)
{
    Holder h;
    // The free preset starts here with no Präteritum kinds, so the toggle below adds the first one
    // and the next toggle removes the last.
    h.p->updateCumlePreset(CumleTuruPreset::serbest);
    h.p->updateSeciliTempuslar({0});
    // Tense 1 follows the kinds: the first kind switched on adds it, which turns {0} into {0, 1},
    // and the last one switched off takes it away again.
    h.p->togglePrateritumTur(u"modal"_s);
    EXPECT_EQ(h.p->seciliTempuslar(), (QList<int>{0, 1}));
    EXPECT_EQ(h.p->seciliPrateritumTurleri(), stringSet({"modal"}));
    h.p->togglePrateritumTur(u"modal"_s);
    EXPECT_EQ(h.p->seciliTempuslar(), QList<int>{0});
    EXPECT_TRUE(h.p->seciliPrateritumTurleri().isEmpty());

    // A kind switched off while another remains keeps Präteritum.
    Holder g;
    g.p->updateCumlePreset(CumleTuruPreset::temel);
    g.p->togglePrateritumTur(u"modal"_s);
    EXPECT_EQ(g.p->seciliPrateritumTurleri(), stringSet({"seinhaben"}));
    EXPECT_TRUE(g.p->seciliTempuslar().contains(1));
    // Toggling a kind counts as a manual change, so a named preset gives way to the free one here
    // as well.
    EXPECT_EQ(g.p->seciliCumlePreset(), CumleTuruPreset::serbest);
}

TEST(VocabularyPresets, RecommendationAndItsSets)
{
    Holder h;
    // With no level chosen the recommendation falls back to the start preset.
    EXPECT_EQ(h.p->onerilenPresetHesapla({}), CumleTuruPreset::baslangic);
    EXPECT_EQ(h.p->onerilenPresetHesapla({u"A1"_s, u"B1"_s}), CumleTuruPreset::orta);
    h.p->updateCumlePreset(CumleTuruPreset::orta);
    const cumle_turu_preset::OnerilenSet s = h.p->onerilenSetHesapla();
    // The recommended set for orta names tumu alone, while the provider's own selection under the
    // same preset also holds seinhaben and modal. The two lists are not interchangeable.
    EXPECT_EQ(s.prateritumTurleri, stringSet({"tumu"}));
    EXPECT_EQ(s.struktur, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    h.p->updateCumlePreset(CumleTuruPreset::serbest);
    // The free preset has nothing to recommend, so its set is empty.
    EXPECT_TRUE(h.p->onerilenSetHesapla().tempus.isEmpty());
}

TEST(VocabularyWordChoice, ReasonOfAChosenWord)
{
    const struct
    {
        // Fields may be absent, and a number may arrive as text: "7.5" is read as 7.5, so an
        // average of 7.4 lies below it and gives odaklan, while "abc" is not read and the same
        // average gives gelisim.
        QJsonObject row;
        // The pool size shifts how many answers a word needs for guclendirme: with 10 words, five
        // answers are enough and four are not, while with an empty pool a single answer already
        // suffices.
        int havuz;
        // The criteria zayif and guclendirme decide directly, even for a word with no answers.
        // With rastgele the word's own numbers decide, so zero answers give yeni.
        KelimeSecimNedeni expected;
    } cases[] = {
        {{{u"uygulanan_kriter"_s, u"zayif"_s}, {u"soru_toplam"_s, 0}}, 10, KelimeSecimNedeni::odaklan},
        {{{u"uygulanan_kriter"_s, u"guclendirme"_s}}, 10, KelimeSecimNedeni::guclendirme},
        {{{u"uygulanan_kriter"_s, u"rastgele"_s}, {u"soru_toplam"_s, 0}}, 10, KelimeSecimNedeni::yeni},
        {{{u"soru_toplam"_s, 3}, {u"soru_ort"_s, 6.5}, {u"bilme_orani"_s, 7}}, 10, KelimeSecimNedeni::odaklan},
        {{{u"soru_toplam"_s, 5}, {u"soru_ort"_s, 8}, {u"bilme_orani"_s, 7}}, 10, KelimeSecimNedeni::guclendirme},
        {{{u"soru_toplam"_s, 4}, {u"soru_ort"_s, 8}, {u"bilme_orani"_s, 7}}, 10, KelimeSecimNedeni::gelisim},
        {{{u"soru_toplam"_s, 1}, {u"soru_ort"_s, 8}, {u"bilme_orani"_s, 7}}, 0, KelimeSecimNedeni::guclendirme},
        {{{u"soru_toplam"_s, 3}, {u"soru_ort"_s, 7.4}, {u"bilme_orani"_s, u"7.5"_s}}, 100, KelimeSecimNedeni::odaklan},
        {{{u"soru_toplam"_s, 3}, {u"soru_ort"_s, 7.4}, {u"bilme_orani"_s, u"abc"_s}}, 100, KelimeSecimNedeni::gelisim},
    };
    int i = 0;
    for (const auto &c : cases)
        EXPECT_EQ(secimNedeniBelirle(c.row, c.havuz), c.expected) << "case " << i++;
}

TEST(VocabularyWordChoice, ProgressIsSeededAndMovedByEachAnswer)
{
    const Ilerleme seeded = tohumla(200, 50, 8);
    // The seed takes a pool of 200, 50 answered words and an average of 8: the ratio is 8 / 10 =
    // 0.8 and the overall progress 50 / 200 * 0.8 = 0.2.
    EXPECT_EQ(seeded, (Ilerleme{200, 50, 0.8, 8.0, 0.2}));

    const Ilerleme yeni = cevapSonrasi(seeded, 10, true, 0);
    // A new word joins the average: the count rises to 51 and the ratio becomes (40 + 1) / 51,
    // about 0.804. The overall progress is then 51 / 200 of that, 0.205, and the points about
    // 8.04.
    EXPECT_EQ(yeni.cevaplanan, 51);
    EXPECT_NEAR(yeni.oran, (0.8 * 50 + 1) / 51, 1e-12);
    EXPECT_NEAR(yeni.genel, 51.0 / 200 * yeni.oran, 1e-12);
    EXPECT_NEAR(yeni.puan, 10 * yeni.oran, 1e-12);

    const Ilerleme bilinen = cevapSonrasi(seeded, 10, false, 5);
    EXPECT_EQ(bilinen.cevaplanan, 50);
    // A known word replaces its own earlier share instead of adding one. Its average was 5, so the
    // ratio grows by (1 - 0.5) / 50 = 0.01 and the count stays at 50.
    EXPECT_NEAR(bilinen.oran, 0.81, 1e-12);

    // A full pool does not grow; an empty one only stays.
    const Ilerleme dolu = cevapSonrasi(Ilerleme{2, 2, 0.5, 5, 0.5}, 10, true, 0);
    EXPECT_EQ(dolu.cevaplanan, 2);
    // With the count held at 2, the old ratio weighs for one word and the new answer for the
    // other: (0.5 * 1 + 1) / 2 = 0.75.
    EXPECT_NEAR(dolu.oran, 0.75, 1e-12);
    EXPECT_EQ(cevapSonrasi(Ilerleme{}, 10, true, 0), Ilerleme{});
    // Scores are clamped to the 0..1 scale.
    EXPECT_DOUBLE_EQ(cevapSonrasi(Ilerleme{1, 1, 1.0, 10, 1}, 10, false, 0).oran, 1.0);
}

TEST(VocabularyWordChoice, HistoryKeepsFiftyAndCountsScoreClasses)
{
    Holder h;
    for (int i = 0; i < 51; ++i) {
        V2AnswerHistoryItem item;
        // The three scores fall into three classes: 6 counts as wrong, 8 as near and 10 as
        // correct. Only the first two answers differ, so the remaining 49 are correct.
        item.score = i == 0 ? 6 : (i == 1 ? 8 : 10);
        item.userAnswer = QString::number(i);
        h.p->addAnswer(item);
    }
    EXPECT_EQ(h.p->cevapGecmisi().size(), 50);
    EXPECT_EQ(h.p->cevapGecmisi().first().userAnswer, u"50"_s);
    // The newest answer stands first, and the 51st pushes out the oldest, number 0.
    EXPECT_EQ(h.p->cevapGecmisi().last().userAnswer, u"1"_s);
    EXPECT_EQ(h.p->oturumSoruSayisi(), 51);
    // The wrong answer was number 0, which has already left the history. The session counters
    // therefore run on their own and cannot be recomputed from the list.
    EXPECT_EQ(h.p->oturumYanlis(), 1);
    EXPECT_EQ(h.p->oturumYakin(), 1);
    EXPECT_EQ(h.p->oturumDogru(), 49);
}

TEST(VocabularyWordChoice, WordCountsByTypeLevelAndGoethe)
{
    // Keys have the form type|level|Goethe flag. The last entry lacks the third part and carries
    // 1000, so counting it by mistake would show at once in the sums.
    const QMap<QString, int> counts{{u"NOUN|A1|1"_s, 40}, {u"NOUN|A1|0"_s, 60}, {u"VERB|A1|0"_s, 7},
                                    {u"NOUN|A2|1"_s, 5},  {u"NOUN|A1"_s, 1000}};
    EXPECT_EQ(kelimeSayisi(counts, {u"NOUN"_s}, {u"A1"_s}, {1}), 40);
    EXPECT_EQ(kelimeSayisi(counts, {u"NOUN"_s}, {u"A1"_s}, {0, 1}), 100);
    // A selection of 0 alone does not shut out the words flagged 1: 40 + 60 + 7 + 5 = 112. Only
    // the selection of 1 alone narrows the count, as in the first check.
    EXPECT_EQ(kelimeSayisi(counts, {u"NOUN"_s, u"VERB"_s}, {u"A1"_s, u"A2"_s}, {0}), 112);
    EXPECT_EQ(kelimeSayisi({}, {u"NOUN"_s}, {u"A1"_s}, {0, 1}), 0);
    EXPECT_EQ(misafirBlokEtiketi(0), u"0/30"_s);
    EXPECT_EQ(misafirBlokEtiketi(30), u"30/30"_s);
    // The label counts within blocks of 30: a full block reads 30/30, and the 31st question starts
    // again at 1/30 instead of 0/30.
    EXPECT_EQ(misafirBlokEtiketi(31), u"1/30"_s);
}

TEST(VocabularyModes, ResetAllKeepsSettingsAndClearsTheRun)
{
    Holder h;
    // Everything set here differs from a first start, so each check after the reset tells a
    // cleared value from a kept one.
    h.p->updateSeciliKelimeSeviyeleri({u"A2"_s});
    h.p->updateSeciliKelimeTurleri({u"NOUN"_s});
    h.p->updateYaziBoyutu(1.4);
    h.p->updateGorunumTuru(SoruGorunumTuru::immersion);
    h.p->updateCumlePreset(CumleTuruPreset::orta);
    h.p->updateCevaplamaTercihi(u"y"_s);
    V2AnswerHistoryItem item;
    h.p->addAnswer(item);
    const int nesil = h.p->filtreNesli();

    h.p->resetAll();
    EXPECT_TRUE(h.p->seciliKelimeSeviyeleri().isEmpty());
    EXPECT_TRUE(h.p->seciliKelimeTurleri().isEmpty());
    // The tenses are emptied although the preset name stays orta, so after a reset the name does
    // not describe the lists.
    EXPECT_TRUE(h.p->seciliTempuslar().isEmpty());
    EXPECT_DOUBLE_EQ(h.p->yaziBoyutu(), 1.0);
    // The flag returns to choice while the preference string stays y, so the two can differ after
    // a reset.
    EXPECT_TRUE(h.p->cevaplamaCoktanSecme());
    EXPECT_EQ(h.p->oturumSoruSayisi(), 0);
    // Kept: the look, the preset, the answer preference and the filter generation.
    EXPECT_EQ(h.p->gorunumTuru(), SoruGorunumTuru::immersion);
    EXPECT_EQ(h.p->seciliCumlePreset(), CumleTuruPreset::orta);
    EXPECT_EQ(h.p->cevaplamaTercihi(), u"y"_s);
    // A first start has this flag on; y switched it off, and it is still off after the reset.
    EXPECT_FALSE(h.p->altSiksizMod());
    EXPECT_EQ(h.p->filtreNesli(), nesil);
}

TEST(VocabularyModes, GuestAndOutsideSessions)
{
    Holder h;
    // The guided mode is stored first, so that the check of the store below can tell whether the
    // guest session overwrote it.
    h.p->updateSeciliMod(CalismaModu::rehberli);
    h.p->updateSeciliKelimeTurleri({u"VERB"_s});
    // The guest session replaces the learner's choices with free mode, nouns and level A1, and
    // swaps the word source.
    h.p->misafirOturumuBaslat();
    EXPECT_TRUE(h.p->misafirModu());
    EXPECT_EQ(h.p->calismaModuDegeri(), CalismaModu::serbest);
    EXPECT_EQ(h.p->seciliKelimeTurleri(), QStringList{u"NOUN"_s});
    EXPECT_EQ(h.p->seciliKelimeSeviyeleri(), QStringList{u"A1"_s});
    EXPECT_EQ(h.p->kelimeKaynagi()->adi(), u"misafir_v2"_s);
    await(h.prefs->flush());
    // The guest's mode is not stored.
    EXPECT_EQ(h.prefs->getString(u"kelime_ogrenme_v2_calisma_modu"_s), u"rehberli"_s);

    EXPECT_TRUE(await(h.p->hariciOturumKur(3)));
    EXPECT_TRUE(h.p->hariciOturum());
    EXPECT_EQ(h.p->hariciHedef(), 3);
    h.p->hariciOturumuKapat();
    EXPECT_FALSE(h.p->hariciOturum());
    // Closing the outside session drops its target altogether; it does not become 0.
    EXPECT_FALSE(h.p->hariciHedef().has_value());
    // Leaving outside list mode changes nothing.
    QSignalSpy changed(h.p.get(), &KelimeOgrenmeV2Provider::changed);
    h.p->listeModundanCik();
    // The session is already closed, so a second close must not notify.
    h.p->hariciOturumuKapat();
    EXPECT_EQ(changed.count(), 0);
}

TEST(GuidedMode, AnswerModesSetTheTwoFlags)
{
    const struct
    {
        const char *mode;
        bool choice;
        bool noSubOptions;
        // The unknown mode x sets the flags of c and reports the code c, yet the preference keeps
        // the text x as it was given.
        const char *code;
    } cases[] = {{"c", true, false, "c"}, {"m2", true, true, "m2"}, {"y", false, false, "y"}, {"x", true, false, "c"}};
    for (const auto &c : cases) {
        Holder h;
        h.p->updateCevaplamaTercihi(QString::fromLatin1(c.mode));
        EXPECT_EQ(h.p->cevaplamaCoktanSecme(), c.choice) << c.mode;
        EXPECT_EQ(h.p->altSiksizMod(), c.noSubOptions) << c.mode;
        EXPECT_EQ(h.p->cevaplamaKodu(), QString::fromLatin1(c.code)) << c.mode;
        EXPECT_EQ(h.p->cevaplamaTercihi(), QString::fromLatin1(c.mode));
    }
}

TEST(GuidedMode, AnswersInFreeModeAreNotCounted)
{
    Holder h;
    // In free mode the call finishes without a result, and the question counter behind the stage
    // check stays at 0.
    EXPECT_FALSE(await(h.p->modCCevapSonrasi(u"u"_s)).has_value());
    EXPECT_EQ(h.p->sonKontrolSoruNo(), 0);
    // Without a stage there is nothing to check.
    EXPECT_FALSE(await(h.p->modCMasteryKontrol(u"u"_s)).has_value());
}

namespace {

// Only the percentage and the verdict vary. The verdict is set by the caller and not worked out
// from the percentage, so a test decides by itself where a climb stops.
ModCMastery mastery(double yuzde, bool gecti)
{
    return ModCMastery{40, yuzde, 80, gecti};
}

/** A climb over stages whose masteries are given; none for a stage without one. */
struct Climb
{
    QMap<int, ModCMastery> stages;
    QList<std::pair<int, int>> recorded;
    // Stages in the order they were asked for, including those without a mastery.
    QList<int> read;

    std::optional<ModCTirmanis> run(int from)
    {
        // Both lambdas are coroutines that reach the captured pointer through the lambda object
        // itself. They stay valid because run() awaits the whole climb before its locals go out of
        // scope.
        modc_tirmanis::MasteryOku oku = [this](int asama) -> QCoro::Task<std::optional<ModCMastery>> {
            read << asama;
            // A missing stage stands for a read that failed, which is different from a mastery
            // that was read but not passed.
            if (!stages.contains(asama))
                co_return std::nullopt;
            co_return stages.value(asama);
        };
        modc_tirmanis::GecisYaz yaz = [this](int asama, int yuzde) -> QCoro::Task<void> {
            recorded.append({asama, yuzde});
            co_return;
        };
        return await(modc_tirmanis::yerelTirmanis(from, oku, yaz));
    }
};

} // namespace

TEST(GuidedMode, LocalClimbStopsAtTheFirstStageNotPassed)
{
    Climb c;
    // Stage 6 is passed too, but stage 5 stops the climb before it, so 6 must appear in none of
    // the results.
    c.stages = {{3, mastery(82.5, true)}, {4, mastery(90, true)}, {5, mastery(40, false)}, {6, mastery(95, true)}};
    const auto t = c.run(3);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->baslangicAsama, 3);
    EXPECT_EQ(t->ulasilanAsama, 5);
    EXPECT_EQ(t->gecilenAsamalar, (QList<int>{3, 4}));
    EXPECT_EQ(t->gecilenYuzdeler, (QList<double>{82.5, 90}));
    // The recorded percentage is a whole number, so 82.5 is written as 83, while the result keeps
    // the exact 82.5.
    EXPECT_EQ(c.recorded, (QList<std::pair<int, int>>{{3, 83}, {4, 90}}));
    // The mastery handed back belongs to the stage the climb stopped at, here stage 5, not to the
    // last one passed.
    EXPECT_EQ(t->mastery, mastery(40, false));
}

TEST(GuidedMode, LocalClimbNeverRecordsTheLastStageAndTakesTenAtMost)
{
    Climb end;
    end.stages = {{29, mastery(90, true)}, {30, mastery(90, true)}, {31, mastery(95, true)}};
    const auto t = end.run(29);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->gecilenAsamalar, (QList<int>{29, 30}));
    EXPECT_EQ(t->ulasilanAsama, 31);
    // Stage 31 is read, and its mastery counts as passed, but it does not join the passed stages.
    EXPECT_EQ(end.read, (QList<int>{29, 30, 31}));

    Climb many;
    for (int i = 1; i <= 31; ++i)
        many.stages.insert(i, mastery(100, true));
    const auto ten = many.run(2);
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->gecilenAsamalar.size(), 10);
    // Starting from 2, the ten passed stages are 2 to 11, so the climb arrives at 12 although 12
    // would pass as well.
    EXPECT_EQ(ten->ulasilanAsama, 12);
}

TEST(GuidedMode, LocalClimbWithoutAnyMasteryAppliesNothing)
{
    Climb none;
    // With no mastery for the very first stage there is no result at all, not a result with an
    // empty list.
    EXPECT_FALSE(none.run(7).has_value());
    EXPECT_TRUE(none.recorded.isEmpty());
    // A read that fails later ends the climb with what was passed.
    Climb half;
    half.stages = {{7, mastery(90, true)}};
    const auto t = half.run(7);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->gecilenAsamalar, QList<int>{7});
    // The climb has moved on to stage 8 because 7 was passed, even though the mastery of 8 could
    // not be read.
    EXPECT_EQ(t->ulasilanAsama, 8);
}

TEST(VocabularyWizard, AFailedWordCountLoadIsShownAndARetryLoadsThem)
{
    // A server whose word-count procedure fails once and then answers.
    testing_support::LoopbackHttpServer server;
    int countCalls = 0;
    server.setHandler([&](const testing_support::RecordedRequest &request) {
        using testing_support::CannedResponse;
        if (request.path.startsWith(u"/auth/"_s))
            return CannedResponse::json(200, R"({"access_token":"t","token_type":"bearer","expires_in":3600,
                "expires_at":4102444800,"refresh_token":"r","user":{"id":"5d1b1c1e-0000-4000-8000-000000000009",
                "aud":"authenticated","role":"authenticated","email":"w@example.org","is_anonymous":false,
                "user_metadata":{},"app_metadata":{}}})");
        // The counter rises only for the word-count path, since the path is tested first. The
        // first call gets the error; later ones fail this condition and reach the next one, which
        // does not count again.
        if (request.path.endsWith(u"/get_kelime_sayilari"_s) && ++countCalls == 1)
            return CannedResponse::json(500, R"({"message":"database unavailable"})");
        if (request.path.endsWith(u"/get_kelime_sayilari"_s))
            return CannedResponse::json(200, R"([{"KelimeTuru":"NOUN","Duzey":"A1","GoetheB1":0,"kelime_sayisi":300}])");
        // Any other request gets an empty list, so the word counts are the one thing that fails in
        // this test.
        return CannedResponse::json(200, "[]");
    });
    ASSERT_TRUE(server.start());
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = u"anon"_s;
    options.autoRefreshToken = false;
    BackendClient client(options);
    await(client.initialize());
    await(client.auth()->signInAnonymously());

    Holder h;
    h.p->updateSeciliKelimeSeviyeleri({u"A1"_s});
    h.p->updateSeciliKelimeTurleri({u"NOUN"_s});
    V2WizardState wizard(nullptr, h.p.get(), &client, nullptr);
    EXPECT_TRUE(wizard.rozetYukleniyor());
    // The load is awaited directly, so the failure has settled before the badge is checked.
    await(wizard._loadAllCounts());
    // Not taken as "no words": the badge tells of the failure and offers the retry.
    EXPECT_TRUE(wizard.sayimHatasi());
    EXPECT_FALSE(h.p->kelimeSayilariYuklendi());
    EXPECT_FALSE(wizard.rozetYukleniyor());
    EXPECT_EQ(wizard.rozetMetni(), u"Something went wrong while loading. Please try again."_s);

    QSignalSpy changed(&wizard, &V2WizardState::changed);
    // The retry is started without being awaited. The next two checks therefore see the state it
    // sets before returning, and waitUntil then lets the answer arrive.
    wizard.sayimlariYenidenDene();
    EXPECT_FALSE(wizard.sayimHatasi()) << "the error gives way to the loading badge while the retry runs";
    EXPECT_TRUE(wizard.rozetYukleniyor());
    ASSERT_TRUE(testing_support::waitUntil([&] { return h.p->kelimeSayilariYuklendi(); }));
    EXPECT_FALSE(wizard.sayimHatasi());
    // One failed call and one retry: the wizard must not have asked again on its own.
    EXPECT_EQ(countCalls, 2);
    // The server's single row, NOUN at A1 with flag 0, matches the level and type chosen above, so
    // all 300 words count.
    EXPECT_EQ(h.p->seciliKelimeSayisi(), 300);
    EXPECT_TRUE(wizard.rozetMetni().startsWith(u"300 "_s)) << wizard.rozetMetni().toStdString();

    // Without a word type the badge names what is missing; a try to go on from the type step
    // does not say it a second time under the buttons.
    wizard.ileri();
    // The level is already chosen, so the first step lets the wizard through to the word types.
    ASSERT_EQ(wizard.adim(), V2WizardState::wordType);
    h.p->updateSeciliKelimeTurleri({});
    EXPECT_FALSE(wizard.ileriAcik());
    // Called although the way on is closed: the step must stay where it is.
    wizard.ileri();
    EXPECT_EQ(wizard.adim(), V2WizardState::wordType);
    EXPECT_TRUE(wizard.rozetMetni().startsWith(u"Select at least one"_s)) << wizard.rozetMetni().toStdString();
    EXPECT_FALSE(wizard.engelGoster());
    EXPECT_TRUE(wizard.ipucu().isEmpty()) << wizard.ipucu().toStdString();
}
