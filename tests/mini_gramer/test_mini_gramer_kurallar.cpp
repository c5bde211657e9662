// The auxiliary-verb drill's rules without a backend: the verb table, the make-up point, the person
// buckets with a seeded random source, the state holder's session rules, the run's value, target
// and goal rules, and the completion dialog's texts.

#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/domain/adim_ilerlemesi.h"
#include "shared/domain/mg_kosu.h"
#include "shared/domain/mini_gramer_fiil.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// The lookup gives an optional, and value() throws when it is empty, so a misspelt infinitive
// fails the test at once instead of carrying on with an empty verb.
MiniGramerFiil fiil(const QString &mastar)
{
    return mini_gramer_fiiller::fiilBul(mastar).value();
}

/** A drill with no session user: nothing is read or written. */
std::unique_ptr<MiniGramerProvider> cevrimdisiDrill(quint32 seed = 7)
{
    // No backend client is passed in; these tests exercise the state holder in memory alone.
    auto p = std::make_unique<MiniGramerProvider>();
    p->setKullaniciFn([] { return std::optional<QString>(); });
    // A fixed seed makes the order of the questions repeatable, so a failure at a given loop index
    // comes back on the next run.
    p->setSeed(seed);
    return p;
}

} // namespace

TEST(MiniGramerFiilTablosu, FormsLookupsAndLabels)
{
    // "tumu" is no tense with forms of its own: asking for it yields the present forms.
    EXPECT_EQ(fiil(u"sein"_s).cekimlerFor(u"tumu"_s), fiil(u"sein"_s).cekimlerFor(u"prasent"_s));
    // The six forms follow the order of kisiEtiketleri(), so a person's index is also the index of
    // its form; sind stands twice, at 3 for wir and at 5 for sie/Sie.
    EXPECT_EQ(fiil(u"sein"_s).cekimlerFor(u"prasent"_s)->join(u','), u"bin,bist,ist,sind,seid,sind"_s);
    EXPECT_EQ(fiil(u"werden"_s).cekimlerFor(u"prateritum"_s)->join(u','),
              u"wurde,wurdest,wurde,wurden,wurdet,wurden"_s);

    struct Fall
    {
        const char *mastar;
        const char *zaman;
        // The distinct forms in order of first appearance: war,warst,war,waren,wart,waren shrinks
        // to four entries. Four is the least in this table and equals the number of options a
        // question offers.
        const char *tekil;
    };
    const Fall faelle[] = {
        {"sein", "prateritum", "war,warst,waren,wart"},   {"sein", "prasent", "bin,bist,ist,sind,seid"},
        {"haben", "prasent", "habe,hast,hat,haben,habt"}, {"haben", "prateritum", "hatte,hattest,hatten,hattet"},
        {"werden", "prasent", "werde,wirst,wird,werden,werdet"},
        {"werden", "prateritum", "wurde,wurdest,wurden,wurdet"},
    };
    for (const Fall &f : faelle) {
        const MiniGramerFiil v = fiil(QString::fromLatin1(f.mastar));
        EXPECT_EQ(v.uniqueFormlarFor(QString::fromLatin1(f.zaman)).join(u','), QString::fromLatin1(f.tekil))
            << f.mastar << " " << f.zaman;
        EXPECT_TRUE(v.destekler(QString::fromLatin1(f.zaman)));
    }

    // The lookup respects case, so the capitalised spelling finds nothing.
    EXPECT_FALSE(mini_gramer_fiiller::fiilBul(u"Sein"_s).has_value());
    // The table order is sein, haben, werden, and the group below must list its verbs in that same
    // order.
    EXPECT_EQ(mini_gramer_fiiller::tumu().indexOf(fiil(u"werden"_s)), 2);
    QStringList grup;
    for (const MiniGramerFiil &v : mini_gramer_fiiller::fiillerOfGrup())
        grup.append(v.mastar);
    EXPECT_EQ(grup, (QStringList{u"sein"_s, u"haben"_s, u"werden"_s}));
    EXPECT_EQ(fiilZamanEtiketi(fiil(u"sein"_s), u"prateritum"_s), u"sein · Präteritum"_s);
    EXPECT_EQ(fiilZamanEtiketi(fiil(u"sein"_s), u"prasent"_s), u"sein · Präsens"_s);
    EXPECT_EQ(kisiEtiketleri().at(2), u"er/sie/es"_s);
}

TEST(MgOturumCekirdegi, MakeUpPointOnlyForARightAnswerInAnAskedCellBelowFullAccuracy)
{
    struct Fall
    {
        bool dogru;
        // The cell before the answer is counted: times asked, right answers, wrong answers,
        // make-up points.
        MiniGramerCekimStat eski;
        int telafi;
    };
    const Fall faelle[] = {
        {true, {3, 2, 1, 0}, 1},  // 66 %: one point, the cell climbs to (4, 3, 1, 1) = 100 %
        {true, {0, 0, 0, 0}, 0},  // never asked
        {true, {2, 2, 0, 0}, 0},  // already at 100 %
        {false, {3, 1, 2, 0}, 0}, // a wrong answer earns nothing
        {true, {4, 3, 1, 1}, 0},  // back at 100 % thanks to an earlier point
        {true, {100, 99, 1, 0}, 1}, // 99 %
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(MgOturumCekirdegi::telafiPuani(f.dogru, f.eski), f.telafi)
            << f.eski.soruToplam << "/" << f.eski.soruDogru << "/" << f.eski.bonusToplam;

    // The right answer raises asked from 3 to 4 and right from 2 to 3, and the point goes into its
    // own counter. Accuracy adds the point to the right answers, (3 + 1) / 4 = 100 %; without it
    // the cell would stand at 75 %.
    const MiniGramerCekimStat sonra = MiniGramerCekimStat{3, 2, 1, 0}.kayit(true, 1);
    EXPECT_EQ(sonra, (MiniGramerCekimStat{4, 3, 1, 1}));
    EXPECT_EQ(sonra.dogrulukYuzde(), 100);
}

TEST(MiniGramerKova, NewCellsWinSixtyDrawsOfAHundredAgainstWeakOnes)
{
    // Persons 0 and 1 new, 2 weak (50 %), 3 good (90 %), 4 perfect.
    const QHash<int, MiniGramerCekimStat> hucreler{
        {2, {2, 1, 1, 0}}, {3, {10, 9, 1, 0}}, {4, {3, 3, 0, 0}}};
    // Persons 0 and 1 have no entry, so value() hands back a default cell that was never asked,
    // which is what makes them new.
    auto stat = [&](int kisi) { return hucreler.value(kisi); };
    // Builds a random source that ignores its upper bound and returns one fixed number, so both
    // sides of the threshold, 59 and 60, can be hit exactly.
    auto sabit = [](int deger) { return [deger](int) { return deger; }; };

    struct Fall
    {
        QList<int> adaylar;
        int zar;
        QList<int> kova;
    };
    const Fall faelle[] = {
        {{0, 1, 2, 3, 4}, 59, {0, 1}}, // new and weak: a draw of 0..59 keeps the new cells
        {{0, 1, 2, 3, 4}, 60, {2}},    // 60..99 takes the weak ones
        {{0, 1, 3, 4}, 99, {0, 1}},    // no weak cell: no draw, the new ones
        {{2, 3, 4}, 0, {2}},           // no new cell: the first of weak, good, perfect
        {{3, 4}, 0, {3}},
        {{4}, 0, {4}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(MiniGramerProvider::kovaSec(f.adaylar, stat, sabit(f.zar)), f.kova) << f.zar;

    // The draw is made only when both new and weak cells exist.
    int cekilis = 0;
    // Person 0 is new and person 3 good, so the choice needs no chance. A needless call would also
    // move a seeded source on and change the questions that follow.
    MiniGramerProvider::kovaSec({0, 3}, stat, [&](int) { ++cekilis; return 99; });
    EXPECT_EQ(cekilis, 0);
}

TEST(MiniGramerProvider, PoolFollowsGroupTenseAndListButNeverEmpties)
{
    struct Fall
    {
        QStringList fiiller;
        const char *zaman;
        const char *grup;
        const char *havuz;
    };
    // Unknown names drop out of the list, so sein with xyz leaves sein. When no known verb is
    // left, or the list is empty, the pool falls back to the whole group, so a question can still
    // be asked.
    const Fall faelle[] = {
        {{u"sein"_s}, "prasent", "tumu", "sein"},
        {{u"sein"_s, u"xyz"_s}, "prasent", "tumu", "sein"},
        {{u"xyz"_s}, "prasent", "hilfsverben", "sein,haben,werden"},
        {{u"haben"_s}, "prateritum", "hilfsverben", "haben"},
        {{}, "tumu", "tumu", "sein,haben,werden"},
    };
    for (const Fall &f : faelle) {
        // Each row gets a new drill, so no pool or tense carries over from the row before.
        auto p = cevrimdisiDrill();
        await(p->oturumuBaslat(f.fiiller, QString::fromLatin1(f.zaman), QString::fromLatin1(f.grup)));
        QStringList havuz;
        for (const MiniGramerFiil &v : p->havuz())
            havuz.append(v.mastar);
        EXPECT_EQ(havuz.join(u','), QString::fromLatin1(f.havuz)) << f.fiiller.join(u',').toStdString();
        EXPECT_TRUE(p->soruVar());
        EXPECT_EQ(p->zaman(), QString::fromLatin1(f.zaman));
    }
}

TEST(MiniGramerProvider, QuestionsAvoidTheLastThreeCellsAndOfferFourDistinctForms)
{
    // One verb in one tense has six cells. With the last three barred, three stay open, so the
    // rule can hold for all sixty questions.
    auto p = cevrimdisiDrill(11);
    await(p->oturumuBaslat({u"sein"_s}, u"prateritum"_s, u"hilfsverben"_s));
    // A sliding window over the keys asked last. A cell from question 1 is barred from questions 2
    // to 4 and may return at question 5, once it has dropped off the front.
    std::deque<QString> son;
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(p->soru().has_value());
        const MiniGramerSoru &soru = *p->soru();
        const QString anahtar = u"sein:"_s + QString::number(soru.kisiIndex);
        EXPECT_EQ(std::find(son.begin(), son.end(), anahtar), son.end()) << "asked again within three: " << i;
        son.push_back(anahtar);
        if (son.size() > 3)
            son.pop_front();
        EXPECT_EQ(soru.secenekler.size(), 4);
        // A set drops duplicates, so a size of four proves that no form is offered twice; a
        // doubled right form would make one of two correct clicks count as wrong.
        EXPECT_EQ(std::set<QString>(soru.secenekler.begin(), soru.secenekler.end()).size(), 4u);
        EXPECT_EQ(soru.secenekler.at(soru.dogruIndex), soru.fiil.prateritumFormlari->at(soru.kisiIndex));
        EXPECT_EQ(soru.zamanEtiketi, u"sein · Präteritum"_s);
        // Answers 0, 5, 10 and so on are wrong on purpose, so the selection meets cells of
        // differing accuracy. The modulo turns a right index of 3 into option 0.
        p->cevapVer(i % 5 == 0 ? (soru.dogruIndex + 1) % 4 : soru.dogruIndex);
        p->sonrakiSoru();
    }
    // Counters restarted by a renewal keep the recent cells.
    const std::deque<QString> onceki = p->sonAnahtarlar();
    p->cevapVer(p->soru()->dogruIndex);
    p->oturumuYenile();
    // 61 answers were given before the renewal, and the session counter goes back to 0.
    EXPECT_EQ(p->ddSoruToplami(), 0);
    // oturumuYenile() has already put up a new question, so sonrakiSoru() isn't called here; that
    // question must still avoid the cells asked before the renewal.
    const QString yeni = u"sein:"_s + QString::number(p->soru()->kisiIndex);
    EXPECT_EQ(std::count(onceki.begin(), onceki.end(), yeni), 0);
}

TEST(MiniGramerProvider, TwoOrThreeVerbsNeverRepeatAVerbInARow)
{
    // With only two verbs, no repeat in a row means strict alternation through all thirty
    // questions.
    auto p = cevrimdisiDrill(3);
    await(p->oturumuBaslat({u"sein"_s, u"haben"_s}, u"prasent"_s));
    QString onceki;
    for (int i = 0; i < 30; ++i) {
        const QString mastar = p->soru()->fiil.mastar;
        EXPECT_NE(mastar, onceki) << i;
        onceki = mastar;
        // Option 0 may be right or wrong; the alternation must not depend on the result.
        p->cevapVer(0);
        p->sonrakiSoru();
    }
}

TEST(MiniGramerProvider, AnswersAreTakenOncePerQuestionAndScoredIntoCellAndSession)
{
    auto p = cevrimdisiDrill();
    // With nothing answered the session accuracy is 100, so no division by zero answers takes
    // place.
    EXPECT_EQ(p->ddOturumDogruluk(), 100);
    p->cevapVer(0); // no session: ignored
    EXPECT_EQ(p->ddSoruToplami(), 0);

    await(p->oturumuBaslat({u"haben"_s}, u"prasent"_s, u"hilfsverben"_s));
    // A copy, because the checks below still need this question after its answer has been given.
    const MiniGramerSoru soru = *p->soru();
    const int yanlis = (soru.dogruIndex + 1) % 4;
    p->cevapVer(4);  // outside the options
    p->cevapVer(-1);
    EXPECT_FALSE(p->cevaplandi());
    p->cevapVer(yanlis);
    // If this answer counted too, the total would be 2 and the session accuracy 50; the first
    // answer must stand.
    p->cevapVer(soru.dogruIndex); // a second answer to the same question
    EXPECT_EQ(p->ddSoruToplami(), 1);
    EXPECT_EQ(p->yanlisSayisi(), 1);
    EXPECT_FALSE(p->sonDogru());
    EXPECT_EQ(p->ddOturumDogruluk(), 0);
    // Asked once, none right, one wrong, no make-up point: the cell starts with this answer.
    EXPECT_EQ(p->_statCek(u"haben"_s, soru.kisiIndex), (MiniGramerCekimStat{1, 0, 1, 0}));
    ASSERT_EQ(p->ddCevapGecmisi().size(), 1);
    // The prompt is the person's label followed by the infinitive, for example "ich haben".
    EXPECT_EQ(p->ddCevapGecmisi().first().prompt, kisiEtiketleri().at(soru.kisiIndex) + u" haben"_s);
    EXPECT_EQ(p->ddCevapGecmisi().first().userAnswer.toString(), soru.secenekler.at(yanlis));
    EXPECT_EQ(p->ddCevapGecmisi().first().score, 0);

    // 51 answers in all: the history keeps the newest 50.
    for (int i = 0; i < 50; ++i) {
        // The first question is already answered, so each round has to move on before it answers;
        // otherwise the answer would be ignored.
        p->sonrakiSoru();
        p->cevapVer(p->soru()->dogruIndex);
    }
    EXPECT_EQ(p->ddCevapGecmisi().size(), 50);
    EXPECT_EQ(p->ddCevapGecmisi().first().score, 10);
    // The session total keeps all 51 answers although the history has let one go.
    EXPECT_EQ(p->ddSoruToplami(), 51);
}

TEST(MiniGramerProvider, GoalQueriesCountRightAnswersPerCellUpToTheTarget)
{
    auto p = cevrimdisiDrill();
    // The map goes from verb to person label to cell. setStatlar() puts it straight into the core,
    // so these queries need no session.
    MgHucreHaritasi h;
    // ich 15 right of 15, du 4 of 10 (40 %), er/sie/es 9 of 10.
    h[u"sein"_s][u"ich"_s] = {15, 15, 0, 0};
    h[u"sein"_s][u"du"_s] = {10, 4, 6, 0};
    h[u"sein"_s][u"er/sie/es"_s] = {10, 9, 1, 0};
    p->cekirdek()->setStatlar(h);
    // Each cell counts its right answers up to the target of 10, so the 15 for ich add only 10 and
    // can't make up for du. The three persons never asked add 0, giving 23.
    EXPECT_EQ(p->fiilHedefIlerleme(u"sein"_s, 10), 10 + 4 + 9);
    EXPECT_FALSE(p->fiilHucreHedefteMi(u"sein"_s, 1, 0)); // wir, ihr, sie/Sie never asked
    // Only asked cells compete for the weakest; otherwise a person never asked would hide du at 40
    // %.
    EXPECT_EQ(p->enZayifHucre(u"sein"_s), std::make_optional(std::make_pair(u"du"_s, 40)));
    // The number of times asked isn't capped by a target: 15 + 10 + 10.
    EXPECT_EQ(p->fiilSoruToplami(u"sein"_s), 35);

    MgHucreHaritasi tam;
    for (const QString &kisi : kisiEtiketleri())
        tam[u"haben"_s][kisi] = {10, 10, 0, 0};
    p->cekirdek()->setStatlar(tam);
    EXPECT_TRUE(p->fiilHucreHedefteMi(u"haben"_s, 10, 75));
    // Ten right answers miss a target of 11 even at 100 % accuracy, so both conditions must hold
    // in every cell.
    EXPECT_FALSE(p->fiilHucreHedefteMi(u"haben"_s, 11, 75));
    EXPECT_FALSE(p->enZayifHucre(u"haben"_s).has_value()); // every asked cell at 100 %
}

TEST(MiniGramerProvider, ClosingAnExternalSessionRestoresTheStateAtCreation)
{
    auto p = cevrimdisiDrill();
    // Group and tense are set to values other than the defaults, so the checks after closing can
    // tell a reset from a field that never changed.
    await(p->oturumuBaslat({u"sein"_s}, u"prateritum"_s, u"hilfsverben"_s));
    p->cevapVer(0);
    p->hariciOturumuKapat();
    EXPECT_FALSE(p->oturumAktif());
    EXPECT_EQ(p->grup(), u"tumu"_s);
    EXPECT_EQ(p->zaman(), u"tumu"_s);
    EXPECT_TRUE(p->statlar().isEmpty());
    // The pool is back to the whole table of three verbs, not the single verb of the closed
    // session.
    EXPECT_EQ(p->havuz().size(), 3);
    p->sonrakiSoru(); // idle: nothing happens
    EXPECT_FALSE(p->soruVar());
}

namespace {

/** A step writer that records what the run asks of it. */
class KayitliAdim : public AdimIlerlemesi
{
public:
    // The counter stored before the visit. yaz() and tamamla() take amounts on top of it, and the
    // lists below record the sums, so the tests can check absolute values.
    int baslangic = 0;
    bool tamamdi = false;
    // What tamamla() reports back; set to false it plays a failed save.
    bool tamamlamaBasarili = true;
    QList<int> yazilan;
    QList<int> tamamlanan;

    QCoro::Task<void> baslat(QString, std::optional<QString>) override { co_return; }
    QCoro::Task<void> yaz(int cevaplanan) override
    {
        yazilan.append(baslangic + cevaplanan);
        co_return;
    }
    QCoro::Task<bool> tamamla(int cevaplanan) override
    {
        tamamlanan.append(baslangic + cevaplanan);
        co_return tamamlamaBasarili;
    }
    bool zatenTamam() const override { return tamamdi; }
    int baslangicSayac() const override { return baslangic; }
};

} // namespace

TEST(MgKosu, StepRunWritesTheDrillsAbsoluteValueAndCompletesOnce)
{
    // A run that was never started is free practice: value and target are 0, it is never at its
    // target and completing it gives no result.
    MgKosu serbest;
    EXPECT_FALSE(serbest.aktif());
    EXPECT_EQ(serbest.deger(7, 40), 0);
    EXPECT_EQ(serbest.hedef(120), 0);
    EXPECT_FALSE(serbest.hedefte(7, true));
    EXPECT_FALSE(await(serbest.tamamla(1, 1)).has_value());

    // A view of the object that the run owns through its unique_ptr; it is valid only while the
    // run lives and is filled in when the factory is called.
    KayitliAdim *adim = nullptr;
    MgKosu kosu;
    kosu.setAdimFabrikasi([&adim] {
        auto a = std::make_unique<KayitliAdim>();
        a->baslangic = 30; // stored before this visit
        adim = a.get();
        return a;
    });
    // The factory has to be set before this call, which is where the step writer is created.
    await(kosu.baslat(MgKosuAyari{u"adim-1"_s, std::nullopt, u"kriter"_s, std::nullopt}, u"u1"_s));
    ASSERT_NE(adim, nullptr);
    EXPECT_EQ(kosu.tur(), MgKosuTuru::adim);
    EXPECT_EQ(kosu.deger(99, 45), 45);   // "kriter": the drill's value, not the answers
    EXPECT_EQ(kosu.hedef(120), 120);
    // 99 answers don't reach the target here, because under "kriter" the drill's own verdict,
    // passed as false, decides.
    EXPECT_FALSE(kosu.hedefte(99, false));
    // The writer adds its stored 30, so the run has to hand it 45 - 30 = 15 for the record to read
    // 45.
    await(kosu.ilerlemeYaz(45));
    EXPECT_EQ(adim->yazilan, QList<int>{45}); // stored as the value itself, not 30 + 45

    const std::optional<MgKosuSonucu> sonuc = await(kosu.tamamla(120, 120));
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_TRUE(sonuc->kaydedildi);
    // The same subtraction applies on completion: 120 - 30 = 90 is handed over and 120 recorded.
    EXPECT_EQ(adim->tamamlanan, QList<int>{120});
    EXPECT_FALSE(await(kosu.tamamla(120, 120)).has_value()); // once per screen
}

TEST(MgKosu, AStepDoneAtTheStartGetsNoProgressWrite)
{
    KayitliAdim *adim = nullptr;
    MgKosu kosu;
    kosu.setAdimFabrikasi([&adim] {
        auto a = std::make_unique<KayitliAdim>();
        // Set inside the factory, so the flag is already true when baslat() reads the writer.
        a->tamamdi = true;
        adim = a.get();
        return a;
    });
    await(kosu.baslat(MgKosuAyari{u"adim-1"_s, std::nullopt, u"kriter"_s, std::nullopt}, u"u1"_s));
    EXPECT_TRUE(kosu.onceTamam());
    await(kosu.ilerlemeYaz(5));
    EXPECT_TRUE(adim->yazilan.isEmpty());
}

TEST(MgKosuSonucu, TheDialogSaysWhatWasStored)
{
    const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(u"en"_s);
    struct Fall
    {
        MgKosuTuru tur;
        bool kaydedildi;
        QString baslik;
        QString govdeParcasi;
    };
    const Fall faelle[] = {
        {MgKosuTuru::adim, true, en->mgAdimDoneTitle(), u"the step is marked as done"_s},
        {MgKosuTuru::odev, true, en->odevDoneTitle(), u"the homework is marked as done"_s},
        {MgKosuTuru::adim, false, en->mgKayitHataTitle(), u"could not be saved"_s},
        {MgKosuTuru::odev, false, en->mgKayitHataTitle(), u"could not be saved"_s},
    };
    for (const Fall &f : faelle) {
        // 12 and 60 are the count reached and the target, and the body must show them as 12/60
        // whether or not the save worked.
        const MgKosuSonucu s{f.tur, 12, 60, f.kaydedildi};
        EXPECT_EQ(s.baslik(en.get()), f.baslik);
        EXPECT_TRUE(s.govde(en.get()).contains(f.govdeParcasi)) << s.govde(en.get()).toStdString();
        EXPECT_TRUE(s.govde(en.get()).contains(u"12/60"_s));
        // After a failed save neither title nor body may claim completion, or the learner would
        // leave believing the step was stored.
        if (!f.kaydedildi) {
            EXPECT_FALSE(s.baslik(en.get()).contains(u"completed"_s, Qt::CaseInsensitive));
            EXPECT_FALSE(s.govde(en.get()).contains(u"marked as done"_s));
        }
    }
}
