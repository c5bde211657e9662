// The exam screen on the application's root window and the local backend: a section of each kind
// answered through its view, the passed result; a failed result with its retry and weak fields;
// the error of an exam that cannot be read, with its retry; after an exam, each sentence exercise
// that lent its engine opens on its own guided intro with nothing of the exam; screenshots of each.

#include "prufung_test_adimi.h"
#include "view_page_fixture.h"

#include "app/navigator.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/odev/domain/providers/odev_provider.h"
#include "features/prufung/domain/providers/prufung_provider.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

// Runs the exam page against the local backend and gives the tests a short vocabulary: sinaviAc
// opens an exam, motorda waits for a section, devam presses on to the next one. The engine
// pointers lead to the app-wide objects that the exam's sections work on, so a test can read the
// right answer from an engine and give it through the screen. The exam pointer belongs to the page
// on top and is renewed whenever sinaviAc opens another one.
class PrufungEkrani : public ViewPageFixture
{
protected:
    void SetUp() override
    {
        ViewPageFixture::SetUp();
        // Without a run there is no client, state or navigator to reach, and the lines below all
        // go through one of them or through an engine taken from it.
        if (!run)
            return;
        // The learning path's steps, exams included, are readable by administrators only.
        backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(
            run->client().auth()->currentUser()->id));
        tempus = run->state().get<TempusBelirlemeProvider>();
        satzglied = run->state().get<CumleOgesiBelirlemeProvider>();
        cumle = run->state().get<CumleOlusturmaProvider>();
        // No sound device here.
        await(tempus->updateSesEfekti(false));
        await(tempus->updateOtomatikSeslendirme(false));
        await(satzglied->updateSesEfekti(false));
        await(satzglied->updateOtomatikSeslendirme(false));
        cumle->updateOtomatikSeslendirme(false);
        // The start page stays beneath the exam, which is what lets the tests leave with the back
        // button or pop() and wait for prufungBaslangic again.
        openPage(QStringLiteral(TEST_QML_DIR "/PrufungBaslangicSayfasi.qml"), u"prufungBaslangic"_s);
    }

    /** Opens the exam of \a adimId over the start page. */
    void sinaviAc(const QString &adimId)
    {
        // The ASSERT macros return without a value, so this helper has to stay void. A failed one
        // leaves this helper, not the calling test.
        ASSERT_TRUE(run->state().navigator()->pushNamed(u"/prufung"_s, QVariant::fromValue(LernpfadPrufungArgs{adimId})));
        ASSERT_TRUE(run->waitForPage(u"prufungScreen"_s));
        // The provider is held by the page's route entry, not by the app state, so it can be
        // fetched only once the exam page is the current one.
        exam = qobject_cast<PrufungProvider *>(
            page()->property("routeEntry").value<RouteEntry *>()->holder());
        ASSERT_NE(exam, nullptr);
    }

    // Gives false after 20 seconds instead of failing, so callers wrap it in ASSERT_TRUE and stop
    // before they use a section that never came.
    bool motorda(const QString &motor)
    {
        return waitUntil([&] { return exam->aktifMotorMetni() == motor; }, 20000);
    }

    // Presses the continue button and waits for a sign that the exam moved: another section, a
    // state other than hazir (as after the last section), or a new answer count. Section and count
    // are read before the click, since afterwards there would be nothing to compare with. A
    // timeout is not passed on; it shows in the caller's next check of section or state.
    void devam()
    {
        const int bolum = exam->bolumIndex();
        const int cevap = exam->toplamCevaplanan();
        run->click(item(u"prufungDevam"_s));
        waitUntil([&] { return exam->bolumIndex() != bolum || exam->durum() != PrufungProvider::Durum::hazir
                                || exam->toplamCevaplanan() != cevap; },
                  20000);
    }

    // Not owned: the app state hands these out and the fixture never deletes them. They stay null
    // when SetUp returns early.
    TempusBelirlemeProvider *tempus = nullptr;
    CumleOgesiBelirlemeProvider *satzglied = nullptr;
    CumleOlusturmaProvider *cumle = nullptr;
    // Null until a test opens an exam; a pointer from an exam page that has been popped must not
    // be used again.
    PrufungProvider *exam = nullptr;
};

} // namespace

TEST_F(PrufungEkrani, EverySectionKindAnsweredThroughItsViewThenThePassedResult)
{
    setLook(u"de"_s, false);
    // Six sections of one question each, met in the order of this list. That makes the total 6,
    // and toplamCevaplanan() climbs by one per section, which the waits below rely on.
    const QString adim = prufung_test::sinavAdimi(
        uR"([{"motor": "kelime", "soru": 1, "asama_bas": 1}, {"motor": "artikel", "soru": 1},
            {"motor": "uretim", "soru": 1}, {"motor": "tempus", "soru": 1, "asama_id": 1},
            {"motor": "satzglied", "soru": 1, "asama_id": 1}, {"motor": "cumle", "soru": 1, "asama_id": 1}])"_s);
    sinaviAc(adim);

    // Word: the right option (and its right form when the option asks for one).
    ASSERT_TRUE(motorda(u"kelime"_s));
    auto *k = qobject_cast<OdevProvider *>(exam->kelimeP());
    ASSERT_NE(k, nullptr);
    // The section can be active while its question is still loading, so both conditions are needed
    // before any text is compared. On a timeout the engine's own error text goes into the failure.
    ASSERT_TRUE(waitUntil([&] { return k->soruVar() && !k->soruYukleniyor(); }, 20000)) << k->hataMetni().toStdString();
    EXPECT_EQ(text(u"prufungKelimeCumle"_s), k->soruCumlesi());
    EXPECT_TRUE(k->soruCumlesi().contains(u"_______"_s));
    // The counter runs over the whole exam: 0 of the 6 planned questions, not 0 of the single word
    // question.
    EXPECT_EQ(text(u"exerciseTrailing"_s), u"Wortschatz · 0/6"_s);
    shotInEveryLook(u"prufung_kelime"_s);
    // The screenshots change the look, so German is set again before the test goes on with the
    // page.
    setLook(u"de"_s, false);
    // The question comes from the backend and may offer options or ask for typed text, so both
    // ways of answering are covered.
    if (k->secenekli()) {
        int dogru = -1;
        const QVariantList secenekler = k->seceneklerListesi();
        for (int i = 0; i < secenekler.size(); ++i) {
            if (secenekler.at(i).toMap().value(u"dogru"_s).toBool())
                dogru = i;
        }
        // The index is still -1 if no option was marked as right; stopping here avoids a click on
        // an item that does not exist.
        ASSERT_GE(dogru, 0);
        run->click(item(u"prufungSik_%1"_s.arg(dogru)));
        // A popup opens only for an option that has several forms to choose from. No popup within
        // a second is therefore a normal outcome, and the click on the option was already the
        // answer.
        if (waitUntil([&] { return run->state().popups()->openCount() > 0; }, 1000)) {
            const QVariantList formlar = k->altSecenekler(secenekler.at(dogru).toMap().value(u"almanca"_s).toString());
            // Starts at the first form and moves to the one whose text equals the expected answer.
            // The score check below shows whether the choice was right.
            int form = 0;
            for (int i = 0; i < formlar.size(); ++i) {
                if (formlar.at(i).toMap().value(u"metin"_s).toString() == k->dogruCevap())
                    form = i;
            }
            run->click(item(u"prufungForm_%1"_s.arg(form)));
        }
    } else {
        // The text is set as a property, without key events, so this covers the submit button but
        // not the typing.
        item(u"prufungYaziAlani"_s)->setProperty("text", k->dogruCevap());
        run->click(item(u"prufungGonder"_s));
    }
    ASSERT_TRUE(waitUntil([&] { return exam->toplamCevaplanan() == 1; }, 10000));
    // The list holds one score per answered question, and 10 is the full score.
    EXPECT_EQ(exam->puanlar().value(u"kelime"_s), QList<int>{10});
    devam();

    // Article: the tiles, the right one chosen.
    ASSERT_TRUE(motorda(u"artikel"_s));
    // The section starts before its word has come.
    ASSERT_TRUE(waitUntil([&] { return !exam->artikelDogrular().isEmpty(); }, 20000));
    EXPECT_EQ(text(u"prufungArtikelKelime"_s), exam->artikelKelime());
    // A word can have more than one right article, hence a list; the first one is enough. The
    // tile's item name ends in the article itself.
    run->click(item(u"prufungArtikel_"_s + exam->artikelDogrular().first()));
    ASSERT_TRUE(waitUntil([&] { return exam->toplamCevaplanan() == 2; }, 10000));
    EXPECT_EQ(item(u"prufungArtikel_"_s + exam->artikelDogrular().first())->property("durum").toString(), u"dogru"_s);
    shotInEveryLook(u"prufung_artikel"_s);
    setLook(u"de"_s, false);
    devam();

    // Production: the expected form typed.
    ASSERT_TRUE(motorda(u"uretim"_s));
    // The optional is empty until the task has loaded, and the next line dereferences it.
    ASSERT_TRUE(waitUntil([&] { return exam->uretimSoru().has_value(); }, 20000));
    item(u"prufungYaziAlani"_s)->setProperty("text", exam->uretimSoru()->cevap);
    run->click(item(u"prufungGonder"_s));
    ASSERT_TRUE(waitUntil([&] { return exam->toplamCevaplanan() == 3; }, 10000));
    EXPECT_EQ(exam->uretimPuan(), 10);
    shotInEveryLook(u"prufung_uretim"_s);
    setLook(u"de"_s, false);
    devam();

    // Tense: the layout of the tense exercise on the app-wide engine.
    ASSERT_TRUE(motorda(u"tempus"_s));
    ASSERT_TRUE(waitUntil([&] { return tempus->soru().has_value() && !tempus->yukleniyor(); }, 20000));
    run->click(item(u"tempusSik_%1"_s.arg(tempus->soru()->dogruIndex)));
    // The click went to the tense engine's own option, yet the exam's count must rise, which shows
    // that the answer reached the exam.
    ASSERT_TRUE(waitUntil([&] { return exam->toplamCevaplanan() == 4; }, 10000));
    shotInEveryLook(u"prufung_tempus"_s);
    setLook(u"de"_s, false);
    devam();

    // Sentence elements.
    ASSERT_TRUE(motorda(u"satzglied"_s));
    ASSERT_TRUE(waitUntil([&] { return satzglied->soru().has_value() && !satzglied->yukleniyor(); }, 20000));
    // Answers are chosen by group, not by word: one toggle marks a whole sentence element, even
    // one of several words.
    for (qint64 g : satzglied->soru()->dogruGruplar)
        satzglied->toggleToken(g);
    run->click(item(u"satzgliedKontrol"_s));
    ASSERT_TRUE(waitUntil([&] { return exam->toplamCevaplanan() == 5; }, 10000));
    EXPECT_EQ(exam->puanlar().value(u"satzglied"_s), QList<int>{10});
    devam();

    // Sentence building: the check stays disabled until the pool is empty.
    ASSERT_TRUE(motorda(u"cumle"_s));
    ASSERT_TRUE(waitUntil([&] { return cumle->soru().has_value(); }, 20000));
    // All words are still in the pool at this point, so there is no sentence to check yet.
    EXPECT_FALSE(item(u"prufungKontrol"_s)->isEnabled());
    for (const KelimeToken &t : cumle->soru()->karistirilabilirKelimeler()) {
        // The pool is read afresh for each word, because every tile taken out shifts the indexes
        // behind it. Words are matched by trimmed text and the search stops at the first match, so
        // of two equal words either tile will do.
        const QList<KelimeToken> banka = cumle->kelimeBankasi();
        int index = -1;
        for (int i = 0; i < banka.size() && index < 0; ++i) {
            if (banka.at(i).metin.trimmed() == t.metin.trimmed())
                index = i;
        }
        ASSERT_GE(index, 0);
        const int kalan = int(banka.size());
        run->click(item(u"prufungHavuz_%1"_s.arg(index)));
        // The next index is only right once this tile has left the pool. With 5 words left, for
        // example, the wait ends at 4.
        ASSERT_TRUE(waitUntil([&] { return cumle->kelimeBankasi().size() == kalan - 1; }));
    }
    ASSERT_TRUE(waitUntil([&] { return item(u"prufungKontrol"_s)->isEnabled(); }));
    // The German sentence reads left to right under a right-to-left interface too.
    setLook(u"ar"_s, false);
    // Gives the page time to lay itself out again after the switch to Arabic, before positions are
    // measured.
    QTest::qWait(100);
    // Scene coordinates do not depend on how the parents are laid out, so they show the real order
    // on screen: the first placed word must stand left of the second.
    EXPECT_LT(item(u"prufungYerlesik_0"_s)->mapToScene({0, 0}).x(), item(u"prufungYerlesik_1"_s)->mapToScene({0, 0}).x());
    shotInEveryLook(u"prufung_cumle"_s);
    setLook(u"de"_s, false);
    run->click(item(u"prufungKontrol"_s));
    ASSERT_TRUE(waitUntil([&] { return exam->toplamCevaplanan() == 6; }, 10000));
    devam();

    // The result: passed, every field, no retry.
    ASSERT_TRUE(waitUntil([&] { return exam->durum() == PrufungProvider::Durum::bitti; }, 10000));
    // Six full scores give 60 of 60 points. This also covers the article, tense and sentence
    // answers, whose scores were not checked above: a single 5 would already bring 55 of 60, or 92
    // percent.
    EXPECT_EQ(text(u"prufungYuzde"_s), texts(*run).percentValue(100));
    EXPECT_EQ(text(u"prufungSonucBaslik"_s), texts(*run).prufungPassed(u"A1"_s));
    EXPECT_FALSE(item(u"prufungTekrar"_s)->isVisible());
    // The engine outlives the exam, so its hariciOturum flag must be down again once the result
    // shows.
    EXPECT_FALSE(tempus->hariciOturum());
    shotInEveryLook(u"prufung_gecti"_s);

    // Back to the page that opened the exam.
    run->click(item(u"prufungGeri"_s));
    EXPECT_TRUE(run->waitForPage(u"prufungBaslangic"_s));
}

TEST_F(PrufungEkrani, AFailedExamOffersTheRetryAndNamesItsWeakFields)
{
    setLook(u"de"_s, false);
    sinaviAc(prufung_test::sinavAdimi(uR"([{"motor": "artikel", "soru": 1}])"_s));
    ASSERT_TRUE(motorda(u"artikel"_s));
    ASSERT_TRUE(waitUntil([&] { return !exam->artikelDogrular().isEmpty(); }, 20000));
    QString yanlis;
    // Keeps the last article that is not accepted. If Der is right, Die is noted first and then
    // replaced by Das.
    for (const QString &a : {u"Der"_s, u"Die"_s, u"Das"_s}) {
        if (!exam->artikelDogrular().contains(a))
            yanlis = a;
    }
    run->click(item(u"prufungArtikel_"_s + yanlis));
    ASSERT_TRUE(waitUntil([&] { return exam->toplamCevaplanan() == 1; }, 10000));
    EXPECT_EQ(item(u"prufungArtikel_"_s + yanlis)->property("durum").toString(), u"yanlis"_s);
    devam();
    ASSERT_TRUE(waitUntil([&] { return exam->durum() == PrufungProvider::Durum::bitti; }, 10000));
    EXPECT_EQ(text(u"prufungYuzde"_s), texts(*run).percentValue(0));
    // The message names the pass mark, 70 here. The only field scored 0 percent, which is below
    // it, so the weak field heading must show too.
    EXPECT_EQ(text(u"prufungSonucBaslik"_s), texts(*run).prufungFailed(70));
    EXPECT_TRUE(item(u"prufungZayifBaslik"_s)->isVisible());
    EXPECT_TRUE(item(u"prufungTekrar"_s)->isVisible());
    shotInEveryLook(u"prufung_kaldi"_s);

    run->click(item(u"prufungTekrar"_s));
    ASSERT_TRUE(motorda(u"artikel"_s));
    EXPECT_EQ(exam->toplamCevaplanan(), 0);
}

TEST_F(PrufungEkrani, AnExamThatCannotBeReadShowsItsErrorWithARetry)
{
    setLook(u"de"_s, false);
    // No UUID, so the exam cannot be loaded and has to end in the state hata.
    sinaviAc(u"kein-uuid"_s);
    ASSERT_TRUE(waitUntil([&] { return exam->durum() == PrufungProvider::Durum::hata; }, 10000));
    EXPECT_EQ(text(u"prufungHata"_s), texts(*run).prufungLoadError());
    EXPECT_TRUE(item(u"prufungHataTekrar"_s)->isVisible());
    shotInEveryLook(u"prufung_hata"_s);
    run->click(item(u"prufungHataTekrar"_s));
    ASSERT_TRUE(waitUntil([&] { return exam->durum() == PrufungProvider::Durum::hata; }, 10000));
}

TEST_F(PrufungEkrani, WithoutAStepNothingStartsAndNoSpinnerTurns)
{
    // Pushed without LernpfadPrufungArgs, so the page does not know which exam to load. sinaviAc
    // cannot be used here because it always passes them.
    ASSERT_TRUE(run->state().navigator()->pushNamed(u"/prufung"_s));
    ASSERT_TRUE(run->waitForPage(u"prufungScreen"_s));
    exam = qobject_cast<PrufungProvider *>(page()->property("routeEntry").value<RouteEntry *>()->holder());
    ASSERT_NE(exam, nullptr);
    // Nothing is expected to happen, so there is no condition to wait for; the fixed pause gives
    // an unwanted start time to show.
    QTest::qWait(300);
    // yukleniyor is also the state before a start, so it cannot tell waiting from loading.
    // baslatildi() can, and the spinner must not go by the state alone.
    EXPECT_EQ(exam->durum(), PrufungProvider::Durum::yukleniyor);
    EXPECT_FALSE(exam->baslatildi());
    // The spinner drew every frame for as long as the page stood, waiting for nothing.
    EXPECT_FALSE(item(u"prufungYukleniyor"_s)->isVisible());
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"prufungBaslangic"_s));
    // The counterpart: with a step id the same page does start, even though this exam cannot be
    // read.
    sinaviAc(u"kein-uuid"_s);
    EXPECT_TRUE(exam->baslatildi());
}

TEST_F(PrufungEkrani, AfterAnExamEachSentenceExerciseOpensOnItsOwnIntroWithNothingOfTheExam)
{
    setLook(u"tr"_s, false);
    sinaviAc(prufung_test::sinavAdimi(uR"([{"motor": "tempus", "soru": 1, "asama_id": 1},
        {"motor": "satzglied", "soru": 1, "asama_id": 1}, {"motor": "cumle", "soru": 2, "asama_id": 1}])"_s));
    // Every answer wrong, given to the exam as its views give them.
    ASSERT_TRUE(motorda(u"tempus"_s));
    ASSERT_TRUE(waitUntil([&] { return tempus->soru().has_value() && !tempus->yukleniyor(); }, 20000));
    // Picks the option after the right one and wraps at the end, so the index stays in range: with
    // 3 options and the right one at 2, (2 + 1) % 3 gives 0.
    await(exam->tempusCevapVer((tempus->soru()->dogruIndex + 1) % tempus->soru()->secenekler.size()));
    devam();
    ASSERT_TRUE(motorda(u"satzglied"_s));
    ASSERT_TRUE(waitUntil([&] { return satzglied->soru().has_value() && !satzglied->yukleniyor(); }, 20000));
    for (const SatzgliedToken &t : satzglied->soru()->tokenlar) {
        // Punctuation is no candidate for an answer. One group outside the right ones is enough,
        // so the loop stops at the first.
        if (!t.noktalama && !satzglied->soru()->dogruGruplar.contains(t.grup)) {
            satzglied->toggleToken(t.grup);
            break;
        }
    }
    await(exam->satzgliedCevapVer());
    devam();
    ASSERT_TRUE(motorda(u"cumle"_s));
    for (int soru = 0; soru < 2; ++soru) {
        // The first question was answered by emptying the pool, so a filled pool is the sign that
        // the second one has arrived.
        ASSERT_TRUE(waitUntil([&] { return cumle->soru().has_value() && !cumle->yukleniyor()
                                           && !cumle->kelimeBankasi().isEmpty(); }, 20000));
        // Taking the last word each time keeps the other indexes unchanged, and the loop ends when
        // the pool is empty.
        while (!cumle->kelimeBankasi().isEmpty())
            cumle->kelimeEkleIndex(int(cumle->kelimeBankasi().size()) - 1);
        await(exam->cumleCevapVer());
        devam();
    }
    ASSERT_TRUE(waitUntil([&] { return exam->durum() == PrufungProvider::Durum::bitti; }, 10000));
    // One tense, one sentence element and two sentence building questions.
    EXPECT_EQ(exam->toplamCevaplanan(), 4);
    run->click(item(u"prufungGeri"_s));
    ASSERT_TRUE(run->waitForPage(u"prufungBaslangic"_s));

    // Each exercise: the mode choice, then the guided intro of the learner's own stage (not the
    // exam's last question), with its counters at zero.
    struct Alistirma
    {
        const char *rota;
        const char *sayfa;
        const char *govde;
        // The property that tells which view the body shows; its name differs between the
        // exercises. It stays a plain C string because QObject::property() takes one.
        const char *govdeOzelligi;
    } alistirmalar[] = {
        {"/cumle_siralama_calisma", "cumleOlusturmaScreen", "cumleGovde", "sayfa"},
        {"/tempus_belirleme_calisma", "tempusBelirlemeScreen", "tempusGovde", "key"},
        {"/cumle_ogesi_belirleme_calisma", "cumleOgesiBelirlemeScreen", "satzgliedGovde", "sayfa"},
    };
    for (const Alistirma &a : alistirmalar) {
        // Adds the route to any failure in this round, since the three exercises share the same
        // lines.
        SCOPED_TRACE(a.rota);
        ASSERT_TRUE(run->state().navigator()->pushNamed(QString::fromLatin1(a.rota)));
        ASSERT_TRUE(run->waitForPage(QString::fromLatin1(a.sayfa)));
        run->click(item(u"modCard_rehberli"_s));
        run->click(item(u"modContinueButton"_s));
        QQuickItem *govde = item(QString::fromLatin1(a.govde));
        ASSERT_NE(govde, nullptr);
        ASSERT_TRUE(waitUntil([&] { return govde->property(a.govdeOzelligi).toString() == u"rehberli_stage"_s; }, 10000))
            << govde->property(a.govdeOzelligi).toString().toStdString();
        // Looks a second time after a pause: the intro must not only appear but stay, and not give
        // way to a question that arrives late.
        QTest::qWait(300);
        EXPECT_EQ(govde->property(a.govdeOzelligi).toString(), u"rehberli_stage"_s);
        run->state().navigator()->pop();
        ASSERT_TRUE(run->waitForPage(u"prufungBaslangic"_s));
    }
    // These are the same engine objects that answered the exam's four questions, so zero counters
    // and empty histories show that none of those answers stayed behind.
    EXPECT_EQ(cumle->cevaplanan(), 0);
    EXPECT_TRUE(cumle->sonCevaplar().isEmpty());
    EXPECT_EQ(tempus->cevaplanan(), 0);
    EXPECT_TRUE(tempus->cevapGecmisi().isEmpty());
    EXPECT_EQ(satzglied->cevaplanan(), 0);
    EXPECT_TRUE(satzglied->cevapGecmisi().isEmpty());
}
