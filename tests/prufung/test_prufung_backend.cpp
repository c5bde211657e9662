// The block exam on the local test backend with the seeded content: every motor answered right
// and wrong, the step's progress (the counter is the best percentage, a done step stays done),
// one score per answer however often it is tapped, the engines' settings back after a visit
// left mid-section, every lent engine left with no session and the learner's own stage figures
// untouched after an exam, and the error states of the start.

#include "prufung_test_adimi.h"
#include "question_test_support.h"

#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/odev/domain/providers/odev_provider.h"
#include "features/prufung/domain/providers/prufung_provider.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/prefs/preference_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

using prufung_test::sinavAdimi;

namespace {

// One single-question section per engine that cevapla knows, so an exam on it plans six answers.
// The tests expect the sections in just this order, which makes the position in the array matter.
// The three sentence engines name their stage with asama_id, the word section with a first and
// last stage.
const QString kHepsi =
    uR"([{"motor": "kelime", "soru": 1, "asama_bas": 1, "asama_son": 1}, {"motor": "artikel", "soru": 1},
        {"motor": "uretim", "soru": 1}, {"motor": "tempus", "soru": 1, "asama_id": 1},
        {"motor": "satzglied", "soru": 1, "asama_id": 1}, {"motor": "cumle", "soru": 1, "asama_id": 1}])"_s;

/** A new member made administrator: the learning path's steps, exams included, are readable by administrators only. */
question_test::Session yonetici(const QString &ad)
{
    // The member has to exist before the update, because the role is set on the id that came with
    // the new session.
    question_test::Session s = question_test::member(ad);
    backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(s.userId));
    return s;
}

// State and counter come back as one text joined by a blank, such as "tamam 100" or "acik 80", so
// a single comparison checks both and a failure shows both.
QString ilerleme(const QString &userId, const QString &adimId)
{
    return backend_test::adminValue(u"select durum || ' ' || sayac from user_lernpfad_ilerleme "
                                    "where user_id = '%1' and adim_id = '%2'"_s.arg(userId, adimId));
}

// The fixture owns the preference store and the three sentence engines, while an exam holds plain
// pointers to the engines. An exam therefore has to be gone before motorlar replaces them; exams
// that are locals of a test body end before the fixture's members do.
class PrufungBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        // The preferences lie in the fixture's own temporary directory, and gtest builds a new
        // fixture for each test, so no stored setting passes from one test to the next.
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
    }

    // Builds the sentence engines anew on the given client and waits for their preferences, so
    // that settings noted before an exam are the loaded ones and do not change later because of a
    // late load. The client may differ from the one the exam gets, which lets a test starve the
    // engines alone.
    void motorlar(BackendClient *client)
    {
        tempus = std::make_unique<TempusBelirlemeProvider>(nullptr, client, store.get());
        satzglied = std::make_unique<CumleOgesiBelirlemeProvider>(nullptr, client, store.get());
        cumle = std::make_unique<CumleOlusturmaProvider>(nullptr, client, store.get());
        await(tempus->initPreferences());
        await(satzglied->initPreferences());
        await(cumle->initPreferences());
    }

    /** An exam whose draws always take the first choice: a production task then asks a verb's
     *  "ich" form, which differs from the infinitive. With random persons, "wir" and "sie" (the
     *  infinitive again) and nouns whose plural is the singular give no task, and five such draws
     *  in a row skip the production section now and then (the order of sections a test expects
     *  then fails: the tense section where production was due). */
    std::unique_ptr<PrufungProvider> sinav(BackendClient *client)
    {
        // The three sentence engines are lent and outlive the exam. The word section's engine is
        // built by the last argument instead, with the parent and client that the exam hands in;
        // cevapla reaches it through kelimeP.
        return std::make_unique<PrufungProvider>(tempus.get(), satzglied.get(), cumle.get(), nullptr, client,
                                                 [](int) { return 0; }, [](QObject *parent, BackendClient *c) {
                                                     return new OdevProvider(parent, c);
                                                 });
    }

    /** Answers the running question right or wrong, then presses continue. */
    void cevapla(PrufungProvider &exam, bool dogru)
    {
        // Motor and count are read before the answer, since the closing devam may already move to
        // another section. An ASSERT in here leaves only this helper, not the test, so callers
        // check HasFatalFailure after each call or they would go on with a broken exam.
        const QString motor = exam.aktifMotorMetni();
        const int once = exam.toplamCevaplanan();
        if (motor == u"kelime") {
            auto *k = qobject_cast<OdevProvider *>(exam.kelimeP());
            ASSERT_NE(k, nullptr);
            ASSERT_TRUE(k->soru().has_value()) << k->hataMetni().toStdString();
            // The right answer goes through kelimeCevapVer and the wrong one through
            // kelimeYaziliVer, so runs with both kinds of answer use both ways into the word
            // section.
            if (dogru)
                await(exam.kelimeCevapVer(k->soru()->cevap, 0));
            else
                await(exam.kelimeYaziliVer(u"qqqqqq"_s));
        } else if (motor == u"artikel") {
            ASSERT_FALSE(exam.artikelDogrular().isEmpty());
            // The tiles are Der, Die and Das; the right one must be among them, whatever case the content has.
            for (const QString &a : exam.artikelDogrular())
                ASSERT_TRUE((QStringList{u"Der"_s, u"Die"_s, u"Das"_s}.contains(a))) << a.toStdString();
            QString secim = exam.artikelDogrular().first();
            if (!dogru) {
                // A noun may have more than one right article, so the wrong pick must be outside
                // the whole list. The last such tile wins: with only Der right, Die is taken first
                // and then replaced by Das; with Der and Das right it is Die. This needs at least
                // one tile that is not right.
                for (const QString &a : {u"Der"_s, u"Die"_s, u"Das"_s}) {
                    if (!exam.artikelDogrular().contains(a))
                        secim = a;
                }
            }
            await(exam.artikelCevapVer(secim));
        } else if (motor == u"uretim") {
            ASSERT_TRUE(exam.uretimSoru().has_value());
            await(exam.uretimCevapVer(dogru ? exam.uretimSoru()->cevap : u"qqqqqq"_s));
        } else if (motor == u"tempus") {
            // The tense engine loads its question asynchronously, so the section can be active
            // before there is anything to answer. Both conditions count: a question must be there
            // and the loading must be over before its index is read.
            ASSERT_TRUE(waitUntil([&] { return tempus->soru().has_value() && !tempus->yukleniyor(); }, 20000));
            const int dogruIndex = tempus->soru()->dogruIndex;
            // The wrong choice is the option after the right one, wrapping at the end: with four
            // options and the right one at 3, (3 + 1) % 4 gives 0. It differs from the right one
            // as long as there are at least two options.
            await(exam.tempusCevapVer(dogru ? dogruIndex : (dogruIndex + 1) % tempus->soru()->secenekler.size()));
        } else if (motor == u"satzglied") {
            ASSERT_TRUE(waitUntil([&] { return satzglied->soru().has_value() && !satzglied->yukleniyor(); }, 20000));
            // The question is copied, so the loops below walk over a list of their own while
            // toggleToken changes the engine.
            const SatzgliedSorusu soru = *satzglied->soru();
            if (dogru) {
                for (qint64 g : soru.dogruGruplar)
                    satzglied->toggleToken(g);
            } else {
                // One wrong group is enough for a wrong answer. Punctuation is passed over, and
                // the loop stops at the first word whose group is not among the right ones. If a
                // sentence had no such group, nothing would be selected and an empty choice would
                // be sent.
                for (const SatzgliedToken &t : soru.tokenlar) {
                    if (!t.noktalama && !soru.dogruGruplar.contains(t.grup)) {
                        satzglied->toggleToken(t.grup);
                        break;
                    }
                }
            }
            await(exam.satzgliedCevapVer());
        } else if (motor == u"cumle") {
            ASSERT_TRUE(cumle->soru().has_value());
            // The movable words arrive in the order that counts as right, so the right answer
            // places them as they come and the wrong one places them reversed. The reversal gives
            // a wrong sentence only if the words do not read the same from both ends.
            QList<KelimeToken> sira = cumle->soru()->karistirilabilirKelimeler();
            if (!dogru)
                std::reverse(sira.begin(), sira.end());
            for (const KelimeToken &t : sira) {
                int index = -1;
                // The bank is read again for each word, because placing one may shift the
                // positions of the rest: from the bank "gehe", "ich" the order "ich", "gehe" takes
                // index 1 and then index 0. Matching is by trimmed text, and of equal words the
                // first is taken, which makes no difference to the sentence.
                const QList<KelimeToken> banka = cumle->kelimeBankasi();
                for (int i = 0; i < banka.size() && index < 0; ++i) {
                    if (banka.at(i).metin.trimmed() == t.metin.trimmed())
                        index = i;
                }
                ASSERT_GE(index, 0);
                cumle->kelimeEkleIndex(index);
            }
            await(exam.cumleCevapVer());
        } else {
            FAIL() << "unexpected motor " << motor.toStdString();
        }
        // Checked before devam, so an answer that was ignored or counted twice fails here with the
        // name of its engine and not later as a puzzling order of sections.
        ASSERT_EQ(exam.toplamCevaplanan(), once + 1) << motor.toStdString();
        await(exam.devam());
    }

    // Answers in one manner until the exam leaves the state hazir. The limit of 20 rounds keeps an
    // exam that never ends from hanging the run; the final check then reports it as not finished.
    void sonunaKadar(PrufungProvider &exam, bool dogru)
    {
        for (int i = 0; i < 20 && exam.durum() == PrufungProvider::Durum::hazir; ++i) {
            cevapla(exam, dogru);
            if (HasFatalFailure())
                return;
        }
        ASSERT_EQ(exam.durum(), PrufungProvider::Durum::bitti);
    }

    // The order of these members matters on destruction, which runs from the last to the first:
    // the engines go before the store they point to, and the store before the directory that holds
    // its file.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<TempusBelirlemeProvider> tempus;
    std::unique_ptr<CumleOgesiBelirlemeProvider> satzglied;
    std::unique_ptr<CumleOlusturmaProvider> cumle;
};

} // namespace

TEST_F(PrufungBackend, EveryMotorAnsweredRightPassesAndMarksTheStepDone)
{
    const question_test::Session ogrenci = yonetici(u"pr-pass"_s);
    const QString adim = sinavAdimi(kHepsi);
    motorlar(ogrenci.client.get());
    auto exam = sinav(ogrenci.client.get());
    await(exam->baslat(LernpfadPrufungArgs{adim}, u"tr"_s));
    ASSERT_EQ(exam->durum(), PrufungProvider::Durum::hazir) << exam->hataMesajiMetni().toStdString();
    EXPECT_EQ(exam->toplamPlanlanan(), 6);
    // The exam was started with "tr", yet the section name is expected in German: the labels do
    // not follow the learner's language.
    EXPECT_EQ(exam->bolumEtiketi(), u"Wortschatz"_s);
    EXPECT_EQ(exam->ilerlemeMetni(), u"Wortschatz · 0/6"_s);

    QStringList gorulen;
    for (int i = 0; i < 10 && exam->durum() == PrufungProvider::Durum::hazir; ++i) {
        // Noted before the answer, because cevapla also presses continue and the active engine may
        // be another one afterwards.
        gorulen << exam->aktifMotorMetni();
        cevapla(*exam, true);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(gorulen, (QStringList{u"kelime"_s, u"artikel"_s, u"uretim"_s, u"tempus"_s, u"satzglied"_s, u"cumle"_s}))
        << "every section ran, none was skipped";
    ASSERT_EQ(exam->durum(), PrufungProvider::Durum::bitti);
    // Past the last section the bar shows the counts alone, no separator before them.
    EXPECT_EQ(exam->ilerlemeMetni(), u"6/6"_s);
    EXPECT_EQ(exam->sonucYuzde(), 100);
    EXPECT_TRUE(exam->gecti());
    EXPECT_TRUE(exam->zayifAlanlar().isEmpty());
    EXPECT_EQ(ilerleme(ogrenci.userId, adim), u"tamam 100"_s);
    EXPECT_TRUE(exam->acikYanMotorlar().isEmpty()) << "each sentence engine's section was closed";
    EXPECT_FALSE(tempus->hariciOturum());
    EXPECT_FALSE(cumle->hariciOturum());
}

TEST_F(PrufungBackend, WrongAnswersFailAndTheCounterKeepsTheBestPercentage)
{
    const question_test::Session ogrenci = yonetici(u"pr-fail"_s);
    const QString adim = sinavAdimi(kHepsi);
    // A row with 80 is put in before the exam starts, so that the failing run has a better earlier
    // result to leave alone. The start must read it, which oncekiSayac shows.
    backend_test::adminExec(u"insert into user_lernpfad_ilerleme (user_id, adim_id, sayac, durum) values ('%1', '%2', 80, 'acik')"_s
                                .arg(ogrenci.userId, adim));
    motorlar(ogrenci.client.get());
    auto exam = sinav(ogrenci.client.get());
    await(exam->baslat(LernpfadPrufungArgs{adim}, u"de"_s));
    ASSERT_EQ(exam->durum(), PrufungProvider::Durum::hazir);
    EXPECT_EQ(exam->oncekiSayac(), 80);
    sonunaKadar(*exam, false);
    ASSERT_FALSE(HasFatalFailure());
    // Only the pass mark matters here, 70 by default in sinavAdimi; the exact percentage of a run
    // with wrong answers is left open.
    EXPECT_LT(exam->sonucYuzde(), 70);
    EXPECT_FALSE(exam->gecti());
    EXPECT_FALSE(exam->zayifAlanlar().isEmpty());
    // The stored 80 lies above the pass mark of 70, but the step stays open: a failed run neither
    // lowers the counter nor turns an old counter into a pass.
    EXPECT_EQ(ilerleme(ogrenci.userId, adim), u"acik 80"_s) << "a lower result leaves the best counter";

    // The retry reads the progress again and, answered right, passes.
    await(exam->yenidenDene());
    ASSERT_EQ(exam->durum(), PrufungProvider::Durum::hazir);
    EXPECT_EQ(exam->toplamCevaplanan(), 0);
    sonunaKadar(*exam, true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ilerleme(ogrenci.userId, adim), u"tamam 100"_s);

    // A later visit with a lower score never reopens the done step.
    auto sonraki = sinav(ogrenci.client.get());
    // The first exam object still exists here and shares the engines with this one. That works
    // because it has finished, so it no longer holds an open section on them.
    await(sonraki->baslat(LernpfadPrufungArgs{adim}, u"de"_s));
    EXPECT_TRUE(sonraki->oncekiTamam());
    sonunaKadar(*sonraki, false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ilerleme(ogrenci.userId, adim), u"tamam 100"_s);
}

TEST_F(PrufungBackend, ADoubleTapRecordsOneScore)
{
    const question_test::Session ogrenci = yonetici(u"pr-double"_s);
    const QString adim = sinavAdimi(
        uR"([{"motor": "kelime", "soru": 1, "asama_bas": 1}, {"motor": "artikel", "soru": 1},
            {"motor": "uretim", "soru": 1}, {"motor": "tempus", "soru": 1, "asama_id": 1}])"_s);
    motorlar(ogrenci.client.get());
    auto exam = sinav(ogrenci.client.get());
    await(exam->baslat(LernpfadPrufungArgs{adim}, u"de"_s));
    ASSERT_EQ(exam->aktifMotorMetni(), u"kelime"_s);
    auto *kelime = qobject_cast<OdevProvider *>(exam->kelimeP());
    ASSERT_TRUE(kelime->soru().has_value());

    // The text is copied first, since the first tap may already change the question that the
    // engine holds.
    const QString cevap = kelime->soru()->cevap;
    {
        auto birinci = exam->kelimeCevapVer(cevap, 0);
        // Both calls are started before either is awaited, so the second arrives while the first
        // may still be under way. It carries a wrong answer on purpose: if it replaced the first
        // score or added one, the list would no longer be a single 10.
        auto ikinci = exam->kelimeCevapVer(u"yanlış"_s, 0);
        await(std::move(birinci));
        await(std::move(ikinci));
    }
    EXPECT_EQ(exam->puanlar().value(u"kelime"_s), QList<int>{10});
    await(exam->devam());

    ASSERT_EQ(exam->aktifMotorMetni(), u"artikel"_s);
    const QString artikel = exam->artikelDogrular().first();
    {
        auto birinci = exam->artikelCevapVer(artikel);
        auto ikinci = exam->artikelCevapVer(artikel);
        await(std::move(birinci));
        await(std::move(ikinci));
    }
    EXPECT_EQ(exam->puanlar().value(u"artikel"_s), QList<int>{10});
    {
        // Two continue taps move one step.
        auto birinci = exam->devam();
        // If the second tap moved as well, the production section would be passed over and the
        // next check would not find "uretim".
        auto ikinci = exam->devam();
        await(std::move(birinci));
        await(std::move(ikinci));
    }
    ASSERT_EQ(exam->aktifMotorMetni(), u"uretim"_s);
    const QString form = exam->uretimSoru()->cevap;
    {
        auto birinci = exam->uretimCevapVer(form);
        auto ikinci = exam->uretimCevapVer(form);
        await(std::move(birinci));
        await(std::move(ikinci));
    }
    EXPECT_EQ(exam->puanlar().value(u"uretim"_s), QList<int>{10});
    await(exam->devam());

    ASSERT_EQ(exam->aktifMotorMetni(), u"tempus"_s);
    ASSERT_TRUE(waitUntil([&] { return tempus->soru().has_value() && !tempus->yukleniyor(); }, 20000));
    const int dogruIndex = tempus->soru()->dogruIndex;
    {
        auto birinci = exam->tempusCevapVer(dogruIndex);
        auto ikinci = exam->tempusCevapVer(dogruIndex);
        await(std::move(birinci));
        await(std::move(ikinci));
    }
    // A third tap after the first two have settled covers the late repeat as well as the
    // overlapping one. The total of 4 then means one answer for each of the four sections.
    await(exam->tempusCevapVer(dogruIndex));
    EXPECT_EQ(exam->puanlar().value(u"tempus"_s), QList<int>{10});
    EXPECT_EQ(exam->toplamCevaplanan(), 4);
}

TEST_F(PrufungBackend, LeavingMidSectionGivesTheEnginesTheirSettingsBack)
{
    const question_test::Session ogrenci = yonetici(u"pr-leave"_s);
    motorlar(ogrenci.client.get());
    struct Ayar
    {
        QString tempusSeviye, tempusMod, satzgliedSeviye, satzgliedMod, cumleMod;
        // The defaulted comparison covers all five settings, and C++20 derives the unequal form
        // from it, which EXPECT_NE below needs.
        bool operator==(const Ayar &) const = default;
    };
    auto ayarlar = [&] {
        return Ayar{tempus->seviye(), tempus->calismaModu(), satzglied->seviye(), satzglied->calismaModu(),
                    cumle->calismaModu()};
    };
    const Ayar once = ayarlar();
    for (const QString &motor : {u"tempus"_s, u"satzglied"_s, u"cumle"_s}) {
        // Three questions are planned and none is answered, so the exam is left with its section
        // open. The engines are shared by the three rounds, so settings not given back in one
        // round would also show in the next.
        const QString adim = sinavAdimi(u"[{\"motor\": \"%1\", \"soru\": 3, \"asama_id\": 2}]"_s.arg(motor));
        auto exam = sinav(ogrenci.client.get());
        await(exam->baslat(LernpfadPrufungArgs{adim}, u"de"_s));
        ASSERT_EQ(exam->aktifMotorMetni(), motor);
        ASSERT_TRUE(exam->acikYanMotorlar().contains(motor));
        // Guards the check after the reset: if the stage left the settings as they were, finding
        // them unchanged afterwards would prove nothing.
        EXPECT_NE(ayarlar(), once) << motor.toStdString() << " runs on the stage's settings";
        exam.reset(); // the route is left
        // Nothing is awaited between the reset and this comparison, so the engine must have its
        // settings back by the time the exam's destructor returns.
        EXPECT_EQ(ayarlar(), once) << motor.toStdString();
        EXPECT_FALSE(tempus->hariciOturum());
        EXPECT_FALSE(satzglied->hariciOturum());
        EXPECT_FALSE(cumle->hariciOturum());
    }
}

namespace {

/** What an exam may leave in a sentence engine: nothing of its session. */
template <typename Motor>
void temizBasliyor(const Motor &m, const char *ad)
{
    SCOPED_TRACE(ad);
    EXPECT_FALSE(m.hariciOturum());
    EXPECT_FALSE(m.oturumAktif());
    EXPECT_FALSE(m.soru().has_value());
    EXPECT_FALSE(m.cevaplandi());
    EXPECT_EQ(m.sonPuan(), 0);
    EXPECT_EQ(m.cevaplanan(), 0);
    EXPECT_EQ(m.dogruSayisi(), 0);
    EXPECT_EQ(m.yanlisSayisi(), 0);
    EXPECT_EQ(m.modCSayac(), 0);
}

} // namespace

TEST_F(PrufungBackend, AfterAnExamEveryLentEngineStartsCleanAndTheLearnersStageFiguresStay)
{
    const question_test::Session ogrenci = yonetici(u"pr-temiz"_s);
    const QString adim = sinavAdimi(uR"([{"motor": "tempus", "soru": 2, "asama_id": 1},
        {"motor": "satzglied", "soru": 2, "asama_id": 1}, {"motor": "cumle", "soru": 2, "asama_id": 1}])"_s);
    motorlar(ogrenci.client.get());
    // The learner works on her own guided stage of sentence building.
    cumle->updateSeciliMod(u"rehberli"_s);
    ASSERT_TRUE(await(cumle->modCAsamaYukle()));
    // Noted once the guided stage is loaded and before the exam borrows the engine; the comparison
    // after the exam shows that the learner's own selection of levels came back.
    const QStringList seviyeler = cumle->seciliSeviyeler();

    // An Arabic learner, whose engines' pages were not opened in this run: the exam's sentences
    // are translated into Arabic.
    auto exam = sinav(ogrenci.client.get());
    await(exam->baslat(LernpfadPrufungArgs{adim}, u"ar"_s));
    ASSERT_EQ(exam->durum(), PrufungProvider::Durum::hazir) << exam->hataMesajiMetni().toStdString();
    for (int i = 0; i < 10 && exam->durum() == PrufungProvider::Durum::hazir; ++i) {
        if (exam->aktifMotorMetni() == u"satzglied")
            EXPECT_EQ(satzglied->icerikDili(), u"ar"_s);
        if (exam->aktifMotorMetni() == u"cumle") {
            EXPECT_EQ(cumle->icerikDili(), u"ar"_s);
            const QString ceviri = cumle->ddCeviri();
            // The range 0x0600 to 0x06FF is the Arabic block of Unicode. One character from it is
            // enough, because a translation may also hold blanks, digits or Latin punctuation.
            EXPECT_TRUE(std::any_of(ceviri.cbegin(), ceviri.cend(),
                                    [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; }))
                << ceviri.toStdString();
        }
        cevapla(*exam, false);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(exam->durum(), PrufungProvider::Durum::bitti);
    EXPECT_EQ(exam->toplamCevaplanan(), 6);

    temizBasliyor(*tempus, "tempus");
    EXPECT_TRUE(tempus->cevapGecmisi().isEmpty());
    // The test never set a mode on this engine, so after the exam it must be in "serbest" again,
    // while sentence building must return to the "rehberli" chosen above.
    EXPECT_EQ(tempus->calismaModu(), u"serbest"_s);
    temizBasliyor(*satzglied, "satzglied");
    EXPECT_TRUE(satzglied->cevapGecmisi().isEmpty());
    EXPECT_EQ(satzglied->calismaModu(), u"serbest"_s);
    temizBasliyor(*cumle, "cumle");
    EXPECT_TRUE(cumle->sonCevaplar().isEmpty());
    EXPECT_TRUE(cumle->kelimeBankasi().isEmpty() && cumle->kullaniciKelimeleri().isEmpty());
    EXPECT_EQ(cumle->calismaModu(), u"rehberli"_s);
    EXPECT_EQ(cumle->seciliSeviyeler(), seviyeler);

    // The exam's sentences count in the level statistics, not in the structure figures that
    // measure the learner's own stage.
    ASSERT_TRUE(waitUntil([&] {
        // The statistics may reach the table only after the exam has ended, so the sum is polled.
        // Without rows the sum is null, which coalesce turns into "0"; the expected "2" are the
        // two sentences of the exam's last section.
        return backend_test::adminValue(u"select coalesce(sum(soru_toplam), 0) from user_stat_cumle where user_id = '%1'"_s
                                            .arg(ogrenci.userId)) == u"2"_s;
    }, 10000));
    // An absence cannot be polled for: the count below is 0 from the start. The short wait gives a
    // stray write to the structure table time to arrive and be seen.
    QTest::qWait(300);
    EXPECT_EQ(backend_test::adminValue(
                  u"select count(*) from user_stat_cumle_struktur where user_id = '%1'"_s.arg(ogrenci.userId)),
              u"0"_s);

    // A session of the learner's own starts from nothing.
    await(cumle->oturumuBaslat());
    ASSERT_TRUE(cumle->soru().has_value());
    EXPECT_EQ(cumle->cevaplanan(), 0);
}

TEST_F(PrufungBackend, LeavingWhileASentenceSectionIsSetUpGivesTheEngineItsSettingsBack)
{
    const question_test::Session ogrenci = yonetici(u"pr-leave-early"_s);
    motorlar(ogrenci.client.get());
    // The settings are joined into one std::string, which gtest prints in readable form when the
    // comparison fails.
    auto ayarlar = [&] {
        return QStringList{tempus->seviye(), tempus->calismaModu(), satzglied->seviye(), satzglied->calismaModu(),
                           cumle->calismaModu()}
            .join(u" / "_s)
            .toStdString();
    };
    const std::string once = ayarlar();
    int motorDegisti = 0;
    // The context object of the connections to the engines. It is declared after the counter that
    // their lambdas write to and so is destroyed before it, which ends the connections while the
    // counter still exists.
    QObject sayac;
    QObject::connect(tempus.get(), &TempusBelirlemeProvider::changed, &sayac, [&] { ++motorDegisti; });
    QObject::connect(satzglied.get(), &CumleOgesiBelirlemeProvider::changed, &sayac, [&] { ++motorDegisti; });
    QObject::connect(cumle.get(), &CumleOlusturmaProvider::changed, &sayac, [&] { ++motorDegisti; });
    for (const QString &motor : {u"tempus"_s, u"satzglied"_s, u"cumle"_s}) {
        SCOPED_TRACE(motor.toStdString());
        const QString adim = sinavAdimi(u"[{\"motor\": \"%1\", \"soru\": 3, \"asama_id\": 2}]"_s.arg(motor));

        // The route is left right after the section began to load its stage, before the stage came.
        auto exam = sinav(ogrenci.client.get());
        bool bolumBasladi = false;
        bool erkenBirakildi = false;
        // The signal may come many times, so bolumBasladi lets only the first one in the state
        // hazir schedule the departure. The exam itself is the context here, so this connection
        // ends with it.
        QObject::connect(exam.get(), &PrufungProvider::changed, exam.get(), [&] {
            if (bolumBasladi || exam->durum() != PrufungProvider::Durum::hazir)
                return;
            bolumBasladi = true;
            // The exam must not be destroyed inside its own signal, as control still has to return
            // to the code that emitted it. The zero timer puts the reset off to the event loop.
            // Its context is sayac and not the exam, which the lambda itself deletes.
            QTimer::singleShot(0, &sayac, [&] {
                // Read before the reset: no engine is in a borrowed session yet, which proves that
                // the stage had not arrived. The counter is zeroed right after, so only changes
                // from the departure on are counted.
                erkenBirakildi = !tempus->hariciOturum() && !satzglied->hariciOturum() && !cumle->hariciOturum();
                motorDegisti = 0;
                exam.reset();
            });
        });
        // Started without awaiting a result, because the exam is destroyed while its start is
        // still running; waitUntil below keeps the event loop going.
        exam->argsIsle(QVariant::fromValue(LernpfadPrufungArgs{adim}), u"de"_s);
        ASSERT_TRUE(waitUntil([&] { return !exam; }, 10000));
        ASSERT_TRUE(erkenBirakildi) << "the exam was left before the engine had its stage";
        // The stage comes after the exam is gone; the engine takes it and gives it back at once.
        ASSERT_TRUE(waitUntil([&] { return motorDegisti > 0; }, 10000));
        // The wait above for a change is what gives this check its worth: before the late stage
        // arrives the settings would match simply because nothing had touched them.
        EXPECT_EQ(ayarlar(), once);
        EXPECT_FALSE(tempus->hariciOturum());
        EXPECT_FALSE(satzglied->hariciOturum());
        EXPECT_FALSE(cumle->hariciOturum());
    }
}

TEST_F(PrufungBackend, StartErrors)
{
    const question_test::Session ogrenci = yonetici(u"pr-errors"_s);
    motorlar(ogrenci.client.get());
    struct Case
    {
        QString adim;
        QString kod;
    };
    // Four ways to fail: an id that no step has, an exam without sections, a step of another kind,
    // and a text that is no UUID. The first three all mean that there is no exam to run; the last
    // makes the loading itself fail and has a code of its own.
    const QList<Case> cases{{QUuid::createUuid().toString(QUuid::WithoutBraces), u"examNotFound"_s},
                            {sinavAdimi(u"[]"_s), u"examNotFound"_s},
                            {sinavAdimi(QString(), 70, u"alistirma"_s), u"examNotFound"_s},
                            {u"kein-uuid"_s, u"loadFailed"_s}};
    for (const Case &c : cases) {
        auto exam = sinav(ogrenci.client.get());
        await(exam->baslat(LernpfadPrufungArgs{c.adim}, u"de"_s));
        EXPECT_EQ(exam->durum(), PrufungProvider::Durum::hata) << c.adim.toStdString();
        EXPECT_EQ(exam->hataKoduMetni(), c.kod) << c.adim.toStdString();
    }

    const question_test::Session disari = question_test::member(u"pr-out"_s);
    // The step used below is a complete exam, so the missing sign-in is the only thing left to
    // stop the start.
    await(disari.client->auth()->signOut());
    auto exam = sinav(disari.client.get());
    await(exam->baslat(LernpfadPrufungArgs{sinavAdimi(kHepsi)}, u"de"_s));
    EXPECT_EQ(exam->hataKoduMetni(), u"login"_s);
    EXPECT_EQ(exam->hataMesajiMetni(), u"Bitte melde dich an."_s);
}

TEST_F(PrufungBackend, MissingStagesSkipTheirSectionsAndAnEmptyExamFails)
{
    const question_test::Session ogrenci = yonetici(u"pr-skip"_s);
    motorlar(ogrenci.client.get());
    const QString adim = sinavAdimi(
        uR"([{"motor": "tempus", "soru": 2, "asama_id": 999}, {"motor": "satzglied", "soru": 2, "asama_id": 999},
            {"motor": "lesen", "soru": 2}])"_s);
    auto exam = sinav(ogrenci.client.get());
    await(exam->baslat(LernpfadPrufungArgs{adim}, u"de"_s));
    // With no section able to run, the start goes straight to the end and awaiting baslat is
    // enough. Zero answers must give 0 percent, the three sections are still listed in the
    // results, and the step gets a row with "acik 0".
    EXPECT_EQ(exam->durum(), PrufungProvider::Durum::bitti);
    EXPECT_EQ(exam->sonucYuzde(), 0);
    EXPECT_FALSE(exam->gecti());
    EXPECT_EQ(exam->alanSonuclari().size(), 3);
    EXPECT_TRUE(exam->zayifAlanlar().isEmpty()) << "fields without answers are never weak";
    EXPECT_EQ(ilerleme(ogrenci.userId, adim), u"acik 0"_s);
}

// The query sorts each block's steps from last to first and takes element 1, as SQL arrays count
// from 1. The coalesce keeps steps without a "yol" entry: comparing null with <> gives null, and
// the where clause would drop them. Each row holds the block, the kind of its last step and that
// step's parameters.
TEST_F(PrufungBackend, EachSeededBlockEndsWithAnExamWhoseSectionsAllFindQuestions)
{
    // Per block of the seeded general path: its main-line steps in order, the last one's kind and
    // parameters (the reinforcement line may follow the exam).
    const QList<QStringList> bloklar = backend_test::adminRows(
        u"select a.blok, (array_agg(a.adim_tipi order by a.sira desc))[1], "
        "(array_agg(a.parametre::text order by a.sira desc))[1] "
        "from lernpfad_adim a join lernpfad p on p.id = a.pfad_id "
        "where p.kaynak = 'sistem' and coalesce(a.parametre->>'yol', '') <> 'pekiştirme' "
        "group by a.blok order by a.blok"_s);
    ASSERT_FALSE(bloklar.isEmpty()) << "the general path is seeded";

    const question_test::Session ogrenci = yonetici(u"pr-seed"_s);
    motorlar(ogrenci.client.get());
    for (const QStringList &blok : bloklar) {
        SCOPED_TRACE(blok.at(0).toStdString());
        ASSERT_EQ(blok.at(1), u"test"_s) << "the block ends with its exam";
        const QJsonObject parametre = QJsonDocument::fromJson(blok.at(2).toUtf8()).object();
        ASSERT_EQ(parametre.value(u"motor"_s).toString(), u"prufung"_s);
        QJsonArray bilesenler = parametre.value(u"bilesenler"_s).toArray();
        QStringList bolumler;
        for (QJsonValueRef b : bilesenler) {
            QJsonObject o = b.toObject();
            bolumler << o.value(u"motor"_s).toString();
            o.insert(u"soru"_s, 1); // one question per section is enough to see that the content serves it
            // toObject gives a copy, so the changed object has to be written back through the
            // reference, or the array would keep its old question count.
            b = o;
        }
        // Compared as sets, so a block may order its sections freely and use a kind more than
        // once; only a missing or an unknown kind fails.
        EXPECT_EQ(QSet<QString>(bolumler.begin(), bolumler.end()),
                  (QSet<QString>{u"kelime"_s, u"artikel"_s, u"uretim"_s, u"tempus"_s, u"satzglied"_s, u"cumle"_s}))
            << "every section kind";

        // The same sections, one question each, on a step of the block's level.
        const QString adim = sinavAdimi(QString::fromUtf8(QJsonDocument(bilesenler).toJson(QJsonDocument::Compact)));
        // sinavAdimi always writes the block A1, so the level is corrected before the exam starts
        // and reads the step.
        backend_test::adminExec(u"update lernpfad_adim set blok = '%1' where id = '%2'"_s.arg(blok.at(0), adim));
        auto exam = sinav(ogrenci.client.get());
        await(exam->baslat(LernpfadPrufungArgs{adim}, u"tr"_s));
        ASSERT_EQ(exam->durum(), PrufungProvider::Durum::hazir) << exam->hataMesajiMetni().toStdString();
        QStringList gorulen;
        for (int i = 0; i < 10 && exam->durum() == PrufungProvider::Durum::hazir; ++i) {
            gorulen << exam->aktifMotorMetni();
            cevapla(*exam, true);
            ASSERT_FALSE(HasFatalFailure());
        }
        EXPECT_EQ(gorulen, bolumler) << "no section was skipped for want of content";
        EXPECT_EQ(exam->sonucYuzde(), 100);
    }
}

TEST_F(PrufungBackend, ASentenceSectionWithoutAQuestionOffersARetryAndASkip)
{
    const question_test::Session ogrenci = yonetici(u"pr-no-question"_s);
    // The sentence engines reach a backend that knows each stage but has no sentence for it.
    question_test::Recorder bos;
    for (const char *motor : {"tempus", "satzglied", "cumle"}) {
        SCOPED_TRACE(motor);
        const QString asamaProseduru = QLatin1String(motor) + u"_modc_asama_getir"_s;
        // The stage is fetched from the real backend with the learner's session, so the recorder
        // can later hand the engine a genuine stage row and the section fails only for want of a
        // sentence.
        const QJsonArray asama = question_test::rows(ogrenci, asamaProseduru, QJsonObject{{u"p_asama_id"_s, 1}});
        ASSERT_FALSE(asama.isEmpty());
        // Captured by value, because the recorder lives through all three rounds while the stage
        // and the procedure name belong to one. Only the request for the stage gets its row; the
        // rest get an empty list.
        bos.server().setHandler([=](const testing_support::RecordedRequest &request) {
            const QByteArray govde = request.path.endsWith(asamaProseduru) ? QJsonDocument(asama).toJson() : QByteArray("[]");
            return testing_support::CannedResponse::json(200, govde);
        });
        // The engines talk to the empty backend, but the exam below keeps the learner's client, so
        // its article section still finds content.
        motorlar(bos.client());
        const QString adim = sinavAdimi(u"[{\"motor\": \"%1\", \"soru\": 2, \"asama_id\": 1}, {\"motor\": \"artikel\", \"soru\": 1}]"_s
                                            .arg(QLatin1String(motor)));
        auto exam = sinav(ogrenci.client.get());
        await(exam->baslat(LernpfadPrufungArgs{adim}, u"de"_s));
        ASSERT_EQ(exam->durum(), PrufungProvider::Durum::hazir);
        EXPECT_EQ(exam->aktifMotorMetni(), QString::fromLatin1(motor));
        EXPECT_TRUE(exam->yanMotorSoruYok()) << "the error with its retry and skip, not an endless load";

        // A retry asks the engine again; still nothing, and nothing is scored.
        const int istek = bos.server().requests().size();
        await(exam->yanMotorYenidenDene());
        EXPECT_TRUE(exam->yanMotorSoruYok());
        EXPECT_EQ(exam->toplamCevaplanan(), 0);
        if (QString::fromLatin1(motor) == u"cumle"_s) {
            // Only sentence building is held to sending a new request on a retry; for the other
            // two the test asks just that the error stays and nothing is scored.
            EXPECT_GT(bos.server().requests().size(), istek) << "the pool was asked again";
        }

        // The skip closes the section and gives the engine its settings back; the next section runs.
        await(exam->bolumuAtla());
        EXPECT_FALSE(exam->yanMotorSoruYok());
        EXPECT_EQ(exam->aktifMotorMetni(), u"artikel"_s);
        EXPECT_TRUE(exam->acikYanMotorlar().isEmpty());
        EXPECT_FALSE(tempus->hariciOturum());
        EXPECT_FALSE(satzglied->hariciOturum());
        EXPECT_FALSE(cumle->hariciOturum());
        cevapla(*exam, true);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(exam->durum(), PrufungProvider::Durum::bitti);
        // Three questions were planned, two in the skipped section and one article. The percentage
        // is taken over the one that was answered, so one right answer gives 100.
        EXPECT_EQ(exam->sonucYuzde(), 100) << "only the answered question counts";
        // The exam has to go before the next round, where motorlar destroys the engines it points
        // to.
        exam.reset();
    }
}
