// The modal-verb drills without a backend: the six verbs' forms, the question types and their
// parser, the cell keys of the drills' store in both layouts, the choice of the next question
// (candidates, repeats, a run of one type), the answers (word order, option bounds, make-up
// point), the verb look-up and the verb accuracy; and the forms drill's options and verb order.

#include "support/test_support.h"

#include "features/mini_gramer_8/domain/modal_fiiller.h"
#include "features/mini_gramer_8/domain/providers/modal_provider.h"
#include "features/mini_gramer_9/domain/providers/modal_cekim_provider.h"
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mini_gramer_fiil.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// Turns a list into a set, so that comparisons ignore order and repeats. Tests that care about
// duplicates compare the size as well.
QSet<QString> modalKumesi(const QStringList &l)
{
    return QSet<QString>(l.begin(), l.end());
}

/** A drill without a session user: nothing is read or written. */
std::unique_ptr<ModalProvider> yerelDrill(QStringList tipler = {}, quint32 seed = 7)
{
    // The user function and the seed are set before the session starts: the start then finds no
    // user to load cells for, and the first question already comes from the seeded draw.
    auto drill = std::make_unique<ModalProvider>();
    drill->setKullaniciFn([] { return std::optional<QString>(); });
    drill->setSeed(seed);
    await(drill->oturumuBaslat(tipler));
    return drill;
}

/** Answers the current question right. */
void dogruCevapla(ModalProvider &d)
{
    // The question is copied first, so the right answer is taken from a fixed state and not from
    // one the call may change. The drill must have a current question.
    const ModalSoru s = *d.mevcutSoru();
    if (s.tip == ModalSoruTipu::sira)
        d.cevapVer(s.dogruDizilim, std::nullopt);
    else
        d.cevapVer(std::nullopt, s.tip == ModalSoruTipu::anlam ? s.anlamDogruIndeks : s.cekimDogruIndeks);
}

} // namespace

// Compares the shared verb table row by row with the expected forms. Options elsewhere rest on it:
// a conjugation question offers exactly the distinct forms found here.
TEST(ModalTablo, TheSixModalsHaveTheirPresentFormsFourDistinctEachAndNoPast)
{
    const struct
    {
        const char *mastar;
        const char *zaman;
        QStringList formlar;
    } beklenen[] = {
        {"können", "Präsens", {u"kann"_s, u"kannst"_s, u"kann"_s, u"können"_s, u"könnt"_s, u"können"_s}},
        {"müssen", "Präsens", {u"muss"_s, u"musst"_s, u"muss"_s, u"müssen"_s, u"müsst"_s, u"müssen"_s}},
        {"wollen", "Präsens", {u"will"_s, u"willst"_s, u"will"_s, u"wollen"_s, u"wollt"_s, u"wollen"_s}},
        {"dürfen", "Präsens", {u"darf"_s, u"darfst"_s, u"darf"_s, u"dürfen"_s, u"dürft"_s, u"dürfen"_s}},
        {"sollen", "Präsens", {u"soll"_s, u"sollst"_s, u"soll"_s, u"sollen"_s, u"sollt"_s, u"sollen"_s}},
        {"möchten", "Konjunktiv II",
         {u"möchte"_s, u"möchtest"_s, u"möchte"_s, u"möchten"_s, u"möchtet"_s, u"möchten"_s}},
    };
    const QList<MiniGramerFiil> &tablo = mini_gramer_fiiller::modalFiiller();
    // An ASSERT, because the loop below indexes the table up to 5.
    ASSERT_EQ(tablo.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const MiniGramerFiil &f = tablo.at(i);
        SCOPED_TRACE(beklenen[i].mastar);
        EXPECT_EQ(f.mastar, QString::fromUtf8(beklenen[i].mastar));
        EXPECT_EQ(f.grup, u"Modalverben"_s);
        EXPECT_EQ(f.zamanEtiketi, QString::fromUtf8(beklenen[i].zaman));
        EXPECT_EQ(f.prasensFormlari, beklenen[i].formlar);
        EXPECT_FALSE(f.destekler(u"prateritum"_s)); // no simple past is asked of a modal verb
        // Six persons give four distinct forms, as ich shares its form with er/sie/es and wir with
        // sie/Sie: kann, kannst, können, könnt. That fills the four options without a repeat.
        EXPECT_EQ(f.uniqueFormlarFor(u"prasent"_s).size(), 4);
    }
    // The label takes the tense name from the verb's own row, so möchten reads "Konjunktiv II"
    // although the present forms are asked for.
    EXPECT_EQ(fiilZamanEtiketi(tablo.at(5), u"prasent"_s), u"möchten · Konjunktiv II"_s);
}

// No names at all means all three types. Names are matched by exact case, so "Sira" is reported as
// unknown, and a list of unknown names alone yields no types, which leaves the fallback to the
// caller. A repeated name counts once, at its first place.
TEST(ModalTipler, TheParserKeepsTheOrderFirstNamedAndTellsUnknownNames)
{
    using T = ModalSoruTipu;
    const struct
    {
        QStringList adlar;
        QList<T> tipler;
        QStringList bilinmeyen;
    } durumlar[] = {
        {{}, {T::cekim, T::anlam, T::sira}, {}},
        {{u"sira"_s}, {T::sira}, {}},
        {{u"Sira"_s}, {}, {u"Sira"_s}},
        {{u"anlam"_s, u"cekim"_s, u"anlam"_s}, {T::anlam, T::cekim}, {}},
        {{u"cekim"_s, u"satz"_s}, {T::cekim}, {u"satz"_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.adlar.join(u',').toStdString());
        // Declared inside the loop, so each case starts with an empty list of unknown names.
        QStringList bilinmeyen;
        EXPECT_EQ(modalSoruTipiCoz(d.adlar, &bilinmeyen), d.tipler);
        EXPECT_EQ(bilinmeyen, d.bilinmeyen);
    }
    EXPECT_EQ(modalSoruTipuMetni(T::sira), u"ModalSoruTipu.sira"_s);
}

// Checks both directions of the key layout. For the modal drill the verb goes between type and
// person, so the cell "cekim:wir" of können is stored as "cekim:können:wir" and must split back
// into the same pair.
TEST(ModalAnahtarlar, TheModalKeysCarryTheInfinitiveSecondAndOtherDrillsKeepTheirs)
{
    // Building and splitting keys needs no client, hence the null.
    const MiniGramerIstatistikRepo modal = modal_fiiller::istatistikRepo(nullptr);
    EXPECT_EQ(modal.modul(), u"modal"_s);
    EXPECT_EQ(modal.dbAnahtari(u"müssen"_s, u"cekim:er/sie/es"_s), u"cekim:müssen:er/sie/es"_s);
    EXPECT_EQ(modal.dbAnahtari(u"möchten"_s, u"sira"_s), u"sira:möchten"_s);
    using Ayrik = std::optional<std::pair<QString, QString>>;
    // Two or three parts can be split; one part or four give no pair, so such a row belongs to no
    // cell.
    const struct
    {
        QString anahtar;
        Ayrik ayrik;
    } okunan[] = {
        {u"cekim:können:wir"_s, std::make_pair(u"können"_s, u"cekim:wir"_s)},
        {u"sira:sollen"_s, std::make_pair(u"sollen"_s, u"sira"_s)},
        {u"cekim:können"_s, std::make_pair(u"können"_s, u"cekim"_s)}, // a cell no question uses
        {u"anlam"_s, std::nullopt},
        {u"cekim:können:ich:x"_s, std::nullopt},
    };
    for (const auto &o : okunan)
        EXPECT_EQ(modal.anahtarAyir(o.anahtar), o.ayrik) << o.anahtar.toStdString();

    // The forms drill and drill 1 keep "item:cell".
    MiniGramerIstatistikRepo fiil(nullptr, u"fiil"_s);
    EXPECT_EQ(fiil.dbAnahtari(u"können"_s, u"ich"_s), u"können:ich"_s);
    EXPECT_EQ(fiil.anahtarAyir(u"können:er/sie/es"_s), Ayrik(std::make_pair(u"können"_s, u"er/sie/es"_s)));
    // In the two-part layout a key with three parts is foreign, even though the modal layout
    // accepts it.
    EXPECT_EQ(fiil.anahtarAyir(u"cekim:können:ich"_s), Ayrik());

    ModalSoru s;
    s.fiil = mini_gramer_fiiller::modalFiiller().first();
    s.tip = ModalSoruTipu::cekim;
    // Index 5 is the last person, sie/Sie. A type without a person carries -1 further down, and
    // its key then has two parts.
    s.kisiIndeks = 5;
    EXPECT_EQ(s.dbAnahtari(), u"cekim:können:sie/Sie"_s);
    s.tip = ModalSoruTipu::anlam;
    s.kisiIndeks = -1;
    EXPECT_EQ(s.dbAnahtari(), u"anlam:können"_s);
}

// Eight candidates are six persons plus one meaning and one word-order cell. Once a question is
// answered its cell is left out, and seven remain for the next draw.
TEST(ModalSecim, AVerbHasEightCandidatesAndTheAnsweredOneIsLeftOut)
{
    auto d = yerelDrill();
    EXPECT_FALSE(d->soruVar()); // no question before a verb is chosen
    d->fiilSec(u"KÖNNEN"_s);
    ASSERT_EQ(d->seciliMastar(), u"können"_s);
    EXPECT_EQ(d->_adaylar().size(), 8);
    EXPECT_EQ(d->sonNeden(), MiniGramerSecimNedeni::yeni);

    // Drive the drill to a conjugation question, then a meaning one.
    for (ModalSoruTipu hedef : {ModalSoruTipu::cekim, ModalSoruTipu::anlam}) {
        // Answers its way to the wanted type; the cap of 50 hands a type that does not come to the
        // assertion below.
        for (int i = 0; i < 50 && d->mevcutSoru()->tip != hedef; ++i) {
            dogruCevapla(*d);
            d->sonrakiSoru();
        }
        ASSERT_EQ(d->mevcutSoru()->tip, hedef);
        const ModalSoru s = *d->mevcutSoru();
        dogruCevapla(*d);
        // Read between the answer and the next question, which is when the answered cell is
        // missing from the candidates.
        const QList<ModalSoruAdayi> adaylar = d->_adaylar();
        EXPECT_EQ(adaylar.size(), 7);
        for (const ModalSoruAdayi &a : adaylar)
            EXPECT_NE(a.hucreAnahtari, s.hucreAnahtari());
        d->sonrakiSoru();
    }

    // A name with a trailing blank names no verb.
    d->fiilSec(u"müssen "_s);
    // An unknown name leaves the earlier choice in place. Case is forgiven, as KÖNNEN showed, but
    // blanks are not trimmed.
    EXPECT_EQ(d->seciliMastar(), u"können"_s);
}

TEST(ModalSecim, RunsOfSomeTypesVaryTheirQuestions)
{
    // Conjugation only: never the same person twice in a row.
    {
        auto d = yerelDrill({u"cekim"_s});
        d->fiilSec(u"wollen"_s);
        // -1 is no person's index, so the first question passes the comparison.
        int onceki = -1;
        for (int i = 0; i < 40; ++i) {
            ASSERT_EQ(d->mevcutSoru()->tip, ModalSoruTipu::cekim);
            EXPECT_NE(d->mevcutSoru()->kisiIndeks, onceki);
            onceki = d->mevcutSoru()->kisiIndeks;
            // Every third answer is wrong, starting with the first. The resulting weak cells must
            // not bring the same person back at once.
            d->cevapVer(std::nullopt, i % 3 == 0 ? (d->mevcutSoru()->cekimDogruIndeks + 1) % 4
                                                  : d->mevcutSoru()->cekimDogruIndeks);
            d->sonrakiSoru();
        }
    }
    // Meaning and word order: they alternate.
    {
        // Each of these types has a single cell per verb. With the answered one left out only the
        // other remains, so the types have to alternate.
        auto d = yerelDrill({u"anlam"_s, u"sira"_s});
        d->fiilSec(u"sollen"_s);
        ModalSoruTipu onceki = d->mevcutSoru()->tip;
        for (int i = 0; i < 12; ++i) {
            dogruCevapla(*d);
            d->sonrakiSoru();
            EXPECT_NE(d->mevcutSoru()->tip, onceki);
            onceki = d->mevcutSoru()->tip;
        }
    }
    // Word order only: each question is a new one, mostly another sentence, never given in order.
    {
        // With one type and one cell there is nothing else to switch to, so variety has to come
        // from the sentence itself.
        auto d = yerelDrill({u"sira"_s});
        d->fiilSec(u"dürfen"_s);
        for (int i = 0; i < 12; ++i) {
            const ModalSoru s = *d->mevcutSoru();
            ASSERT_EQ(s.tip, ModalSoruTipu::sira);
            // Checks that the verb agrees with its subject: the subject's place in the list of
            // subjects gives the person's index, and that index picks the form from the table.
            EXPECT_EQ(s.dogruDizilim.at(1), s.fiil.prasensFormlari.at(modal_fiiller::siraKisileri().at(
                                                 int(modal_fiiller::siraOzneleri().indexOf(s.dogruDizilim.at(0))))));
            EXPECT_TRUE(modal_fiiller::siraMastarlari().contains(s.dogruDizilim.at(2)));
            // The shuffled tokens must differ from the solution in order, yet be the same tokens,
            // or the question would be solved already or could not be solved.
            EXPECT_NE(s.karisikDizilim, s.dogruDizilim);
            EXPECT_EQ(modalKumesi(s.karisikDizilim), modalKumesi(s.dogruDizilim));
            dogruCevapla(*d);
            d->sonrakiSoru();
            EXPECT_NE(d->mevcutSoru()->kimlik, s.kimlik);
            EXPECT_NE(d->mevcutSoru()->dogruDizilim, s.dogruDizilim);
        }
    }
    // Names of no type: all three are asked rather than nothing.
    {
        // Set up before the drill is built, because the unknown names are logged while the session
        // starts.
        testing_support::LogCapture log;
        auto d = yerelDrill({u"Sira"_s, u"satz"_s});
        // The parser recognises neither name and yields an empty list, so the drill falls back to
        // all three types.
        EXPECT_EQ(d->ddTipler(), (QList<ModalSoruTipu>{ModalSoruTipu::cekim, ModalSoruTipu::anlam, ModalSoruTipu::sira}));
        EXPECT_TRUE(log.contains(u"[MiniGramer8] bilinmeyen soru tipi: Sira"_s));
        EXPECT_TRUE(log.contains(u"[MiniGramer8] bilinmeyen soru tipi: satz"_s));
        d->fiilSec(u"können"_s);
        EXPECT_TRUE(d->soruVar());
    }
}

// Goes through sixteen questions on each verb and checks the options by type. A conjugation
// question must offer the verb's own four forms, a meaning question four different known meanings
// with the right one at the stated index.
TEST(ModalSecim, TheOptionsAreTheVerbsFormsOrItsMeaningAndThreeOthers)
{
    auto d = yerelDrill({}, 11);
    QSet<QString> anlamAnahtarlari;
    for (const ModalAnlam &a : modal_fiiller::anlamlar())
        anlamAnahtarlari.insert(a.anahtar);
    for (const MiniGramerFiil &fiil : mini_gramer_fiiller::modalFiiller()) {
        d->fiilSec(fiil.mastar);
        for (int i = 0; i < 16; ++i) {
            const ModalSoru s = *d->mevcutSoru();
            if (s.tip == ModalSoruTipu::cekim) {
                EXPECT_EQ(modalKumesi(s.cekimSecenekleri), modalKumesi(fiil.uniqueFormlarFor(u"prasent"_s)));
                EXPECT_EQ(s.dogruForm(), fiil.prasensFormlari.at(s.kisiIndeks));
            } else if (s.tip == ModalSoruTipu::anlam) {
                EXPECT_EQ(s.anlamSecenekleri.size(), 4);
                // The list and its set both have four entries, so no meaning is offered twice.
                EXPECT_EQ(modalKumesi(s.anlamSecenekleri).size(), 4);
                // Given a set, contains tests for a subset: all four options must be keys of the
                // meaning table.
                EXPECT_TRUE(anlamAnahtarlari.contains(modalKumesi(s.anlamSecenekleri)));
                EXPECT_EQ(s.anlamSecenekleri.at(s.anlamDogruIndeks), modal_fiiller::anlamAnahtari(fiil.mastar));
                EXPECT_TRUE(s.dogruForm().isEmpty());
            }
            dogruCevapla(*d);
            d->sonrakiSoru();
        }
    }
}

// Follows one word-order cell through two wrong answers and a right one, with answers that must be
// ignored in between, and then tries option indices just outside the range.
TEST(ModalCevap, AnswersAreCheckedWholeAndOnlyOnceWithTheMakeUpPointOfAWeakCell)
{
    auto d = yerelDrill({u"sira"_s});
    d->fiilSec(u"können"_s);
    const ModalSoru s = *d->mevcutSoru();
    d->cevapVer(QStringList{}, std::nullopt); // an empty list is no answer
    d->cevapVer(std::nullopt, 0);             // nor an index on a word-order question
    EXPECT_FALSE(d->cevaplandi());
    QStringList ters = s.dogruDizilim;
    // Same tokens, wrong order: it is accepted as an answer but counted as wrong.
    std::reverse(ters.begin(), ters.end());
    d->cevapVer(ters, std::nullopt);
    EXPECT_TRUE(d->cevaplandi());
    EXPECT_FALSE(d->sonDogru());
    d->cevapVer(s.dogruDizilim, std::nullopt); // a second answer is ignored
    EXPECT_EQ(d->soruSayisi(), 1);
    EXPECT_EQ(d->yanlisSayisi(), 1);

    // The cell stands at 0 %: a right answer earns the make-up point; at 100 % it earns none.
    d->sonrakiSoru();
    // The two tokens are right and in place, but the whole list is compared, so a correct
    // beginning is not enough.
    d->cevapVer(d->mevcutSoru()->dogruDizilim.mid(0, 2), std::nullopt); // too short: wrong
    EXPECT_FALSE(d->sonDogru());
    d->sonrakiSoru();
    dogruCevapla(*d);
    EXPECT_TRUE(d->sonDogru());
    EXPECT_EQ(d->sonBonus(), 1);
    // Total, right, wrong and make-up points: reversed and shortened were wrong, the third was
    // right and earned 1 because the cell stood at 0 of 2.
    EXPECT_EQ(d->fiilStat(u"können"_s, u"sira"_s), (MiniGramerCekimStat{3, 1, 2, 1}));

    auto c = yerelDrill({u"cekim"_s});
    c->fiilSec(u"müssen"_s);
    // Options run from 0 to 3, so -1 and 4 are the nearest indices outside; both leave the
    // question open.
    c->cevapVer(std::nullopt, -1);
    c->cevapVer(std::nullopt, 4);
    EXPECT_FALSE(c->cevaplandi());
    dogruCevapla(*c);
    EXPECT_EQ(c->sonBonus(), 0); // a new cell earns none
    EXPECT_EQ(c->secilenIndeks(), c->mevcutSoru()->cekimDogruIndeks);
}

// Sets the cells directly to test the sums, then compares the two ways of ending a session by what
// is left afterwards.
TEST(ModalSorgu, TheVerbsAccuracyCountsItsMakeUpPointsAndTheRunsTypesCanBeSummedApart)
{
    auto d = yerelDrill({u"anlam"_s});
    MgHucreHaritasi statlar;
    statlar[u"können"_s][u"cekim:ich"_s] = {3, 2, 1, 1};
    statlar[u"müssen"_s][u"cekim:du"_s] = {4, 1, 3, 0};
    statlar[u"müssen"_s][u"anlam"_s] = {2, 2, 0, 0};
    d->cekirdek()->setStatlar(statlar);
    // Two right plus one make-up point over three asked gives 100 %. A verb with no answers has no
    // percentage at all, which is not the same as 0.
    EXPECT_EQ(d->fiilDogrulukYuzde(u"können"_s), 100);
    EXPECT_EQ(d->fiilDogrulukYuzde(u"wollen"_s), std::nullopt);
    EXPECT_EQ(d->fiilSoruToplami(u"müssen"_s), 6);
    // Summed over both cells, 1 + 2 right of 4 + 2 asked.
    EXPECT_EQ(d->fiilDogruSayisi(u"müssen"_s), 3);
    EXPECT_EQ(d->etkinHucreler(), QStringList{u"anlam"_s});
    // This run asks for meanings only, so the four conjugation answers stay out; können has no
    // meaning cell and sums to zero.
    EXPECT_EQ(d->etkinToplam(u"müssen"_s), (MiniGramerCekimStat{2, 2, 0, 0}));
    EXPECT_EQ(d->etkinToplam(u"können"_s), MiniGramerCekimStat{});

    // A new-selection close keeps the cells; a path's close drops verbs and cells.
    d->fiilSec(u"müssen"_s);
    dogruCevapla(*d);
    d->oturumuBitir();
    EXPECT_FALSE(d->oturumAktif());
    EXPECT_EQ(d->soruSayisi(), 0);
    // Choosing a verb opens a session again from the cells in memory, without another start: the
    // two answers set above and the one given make 3.
    d->fiilSec(u"müssen"_s);
    EXPECT_TRUE(d->oturumAktif());
    EXPECT_EQ(d->fiilStat(u"müssen"_s, u"anlam"_s).soruToplam, 3);
    d->hariciOturumuKapat();
    EXPECT_TRUE(d->ddIzinliFiiller().isEmpty());
    EXPECT_EQ(d->fiilSoruToplami(u"müssen"_s), 0);
    // With no verbs allowed any more the choice finds none, so no question appears until a session
    // is started again.
    d->fiilSec(u"müssen"_s);
    EXPECT_FALSE(d->soruVar());
}

// Runs the forms drill over 80 questions. That is enough to meet all six verbs and to overfill the
// answer history, of which the last 50 are kept.
TEST(ModalCekim, TheFormsDrillAsksEveryVerbWithItsFourFormsNeverTheSameVerbTwiceInARow)
{
    ModalCekimProvider d;
    d.setKullaniciFn([] { return std::optional<QString>(); });
    d.setSeed(5);
    await(d.oturumuBaslat());
    ASSERT_TRUE(d.soruVar());
    // Nothing asked yet: the picker's window is the front of the table.
    EXPECT_TRUE(d.soru()->fiil.mastar == u"können"_s || d.soru()->fiil.mastar == u"müssen"_s);
    // Empty at first, so it matches no verb and the first question passes.
    QString onceki;
    QSet<QString> sorulan;
    for (int i = 0; i < 80; ++i) {
        const MiniGramerSoru s = *d.soru();
        EXPECT_NE(s.fiil.mastar, onceki);
        EXPECT_EQ(modalKumesi(s.secenekler), modalKumesi(s.fiil.uniqueFormlarFor(u"prasent"_s)));
        EXPECT_EQ(s.secenekler.at(s.dogruIndex), s.fiil.prasensFormlari.at(s.kisiIndex));
        EXPECT_EQ(s.zamanEtiketi, fiilZamanEtiketi(s.fiil, u"prasent"_s));
        onceki = s.fiil.mastar;
        sorulan.insert(s.fiil.mastar);
        d.cevapVer(s.dogruIndex);
        d.sonrakiSoru();
    }
    EXPECT_EQ(sorulan.size(), 6);
    EXPECT_EQ(d.ddCevapGecmisi().size(), 50);
    const int dogru = d.fiilDogruSayisi(u"können"_s);
    // A renewed session resets its own counters but not the verbs' cells, so the learner's record
    // carries over.
    d.oturumuYenile();
    EXPECT_EQ(d.soruSayisi(), 0);
    EXPECT_EQ(d.fiilDogruSayisi(u"können"_s), dogru); // the cells stay
}

// Merges a fresh read into memory cell by cell, keeping the version with the higher total: for
// anlam memory's 4 beats the 3 read, for sira the 2 read beats memory's 1. Which verbs remain is
// decided by the read alone.
TEST(ModalOturum, AFreshReadKeepsTheAnswersItMissedAndDropsWhatWasNotRead)
{
    MgOturumCekirdegi cekirdek;
    MgHucreHaritasi bellek;
    bellek[u"können"_s][u"anlam"_s] = {4, 2, 2, 0};  // one answer more than the read saw
    bellek[u"können"_s][u"sira"_s] = {1, 1, 0, 0};   // the read has more: another device answered
    bellek[u"lernen"_s][u"anlam"_s] = {9, 9, 0, 0};  // not read at all: gone
    cekirdek.setStatlar(bellek);
    MgHucreHaritasi okunan;
    okunan[u"können"_s][u"anlam"_s] = {3, 2, 1, 0};
    okunan[u"können"_s][u"sira"_s] = {2, 1, 1, 0};
    // Indexing the map inserts an empty entry: müssen was read but has no cells, and it must
    // remain in the result, unlike lernen.
    okunan[u"müssen"_s];
    cekirdek.tazeOkumaKoy(okunan);
    EXPECT_EQ(cekirdek.statCek(u"können"_s, u"anlam"_s), (MiniGramerCekimStat{4, 2, 2, 0}));
    EXPECT_EQ(cekirdek.statCek(u"können"_s, u"sira"_s), (MiniGramerCekimStat{2, 1, 1, 0}));
    EXPECT_FALSE(cekirdek.statlar().contains(u"lernen"_s));
    EXPECT_TRUE(cekirdek.statlar().contains(u"müssen"_s));
}
