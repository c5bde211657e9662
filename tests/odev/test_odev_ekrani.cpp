// The homework screen on the application's root window and the local backend: a homework answered
// through its options (and the form sheet) to its target, with the result band, the continue
// button and the timer, the completion dialog once and the screen closed after it; a typed stage's
// field emptied when the timer moves on; a production task; the error card of a missing homework;
// no argument starts nothing. Screenshots in Turkish and Arabic, light and dark.

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "shared/domain/lernpfad_args.h"
#include "features/odev/domain/providers/odev_provider.h"
#include "features/odev/presentation/odev_ekran.h"

#include <QUuid>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

class OdevEkrani : public ViewPageFixture
{
protected:
    void SetUp() override
    {
        ViewPageFixture::SetUp();
        if (!run)
            return;
        userId = run->client().auth()->currentUser()->id;
        kursId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        backend_test::adminExec(u"insert into kurs (id, name) values ('%1', 'Deutsch A1 – Abendkurs');"
                                "insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2');"_s
                                    .arg(kursId, userId));
        openPage(QStringLiteral(TEST_QML_DIR "/OdevBaslangicSayfasi.qml"), u"odevBaslangic"_s);
    }

    QString odev(const QString &parametre)
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        backend_test::adminExec(u"insert into hausaufgabe (id, kurs_id, titel, adim_tipi, parametre) values "
                                "('%1', '%2', 'Wörter im Satz', 'odev', $j$%3$j$::jsonb)"_s
                                    .arg(id, kursId, parametre));
        return id;
    }

    /** Opens "/odev" with \a args over the start page. */
    void ac(const QVariant &args)
    {
        ASSERT_TRUE(run->state().navigator()->pushNamed(u"/odev"_s, args));
        ASSERT_TRUE(run->waitForPage(u"odevScreen"_s));
        motor = qobject_cast<OdevProvider *>(page()->property("routeEntry").value<RouteEntry *>()->holder());
        ASSERT_NE(motor, nullptr);
        ekran = page()->findChild<OdevEkran *>();
        ASSERT_NE(ekran, nullptr);
    }

    bool ogeHazir()
    {
        return waitUntil([&] { return !motor->soruYukleniyor() && (motor->soruVar() || motor->uretimVar()); }, 20000);
    }

    /** Taps the right option, and its right form when the option asks for one. */
    void dogruSec()
    {
        int dogru = -1;
        const QVariantList secenekler = motor->seceneklerListesi();
        for (int i = 0; i < secenekler.size(); ++i) {
            if (secenekler.at(i).toMap().value(u"dogru"_s).toBool())
                dogru = i;
        }
        ASSERT_GE(dogru, 0);
        const QString almanca = secenekler.at(dogru).toMap().value(u"almanca"_s).toString();
        run->click(item(u"odevSik_%1"_s.arg(dogru)));
        if (motor->altSecenekler(almanca).size() >= 2) {
            ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() > 0; }, 3000));
            const QVariantList formlar = motor->altSecenekler(almanca);
            int form = 0;
            for (int i = 0; i < formlar.size(); ++i) {
                if (formlar.at(i).toMap().value(u"metin"_s).toString() == motor->dogruCevap())
                    form = i;
            }
            EXPECT_FALSE(text(u"odevFormBaslik"_s).isEmpty());
            run->click(item(u"odevForm_%1"_s.arg(form)));
        }
        ASSERT_TRUE(waitUntil([&] { return motor->cevaplandi(); }, 10000));
    }

    QString userId;
    QString kursId;
    OdevProvider *motor = nullptr;
    OdevEkran *ekran = nullptr;
};

} // namespace

TEST_F(OdevEkrani, AHomeworkAnsweredToItsTargetShowsTheDialogOnceThenCloses)
{
    setLook(u"de"_s, false);
    const QString id = odev(uR"({"asama_id": 1, "hedef_soru": 2})"_s);
    ac(QVariant(id));
    ASSERT_TRUE(ogeHazir()) << motor->hataMetni().toStdString();
    EXPECT_EQ(textBelow(page(), u"odevBandEtiket"_s), u"Deutsch A1 – Abendkurs"_s);
    EXPECT_TRUE(textBelow(page(), u"odevBandSayi"_s).contains(u"0 / 2"_s));
    EXPECT_EQ(text(u"exerciseTitle"_s), u"Wörter im Satz"_s);
    shotInEveryLook(u"odev_soru"_s);
    // The German sentence keeps its word order under a right-to-left interface.
    setLook(u"ar"_s, false);
    {
        QList<QQuickItem *> kelimeler;
        for (QQuickItem *c : item(u"odevCumle"_s)->childItems()) {
            if (c->width() > 0)
                kelimeler.append(c);
        }
        ASSERT_GE(kelimeler.size(), 2);
        EXPECT_LT(kelimeler.at(0)->x(), kelimeler.at(1)->x()) << "the first word stands left of the second";
    }
    setLook(u"de"_s, false);

    dogruSec();
    EXPECT_EQ(motor->puan(), 10);
    EXPECT_EQ(textBelow(page(), u"odevSonucMetni"_s), u"Richtig! 10/10"_s);
    // The timer starts once the answer is recorded.
    EXPECT_TRUE(waitUntil([&] { return ekran->devamBekliyor(); }, 10000));
    shotInEveryLook(u"odev_sonuc"_s);
    setLook(u"de"_s, false);

    // The continue button moves on at once and stops the timer: one move only.
    run->click(item(u"odevDevam"_s));
    EXPECT_FALSE(ekran->devamBekliyor());
    ASSERT_TRUE(ogeHazir());
    EXPECT_FALSE(motor->cevaplandi());
    EXPECT_EQ(motor->cozulen(), 1);
    QTest::qWait(OdevEkran::kDevamSuresiMs + 300);
    EXPECT_FALSE(motor->cevaplandi()) << "the stopped timer did not move on a second time";

    // The last answer, wrong: the other options stay neutral, the done card and the dialog, once.
    int yanlis = -1;
    const QVariantList secenekler = motor->seceneklerListesi();
    for (int i = 0; i < secenekler.size(); ++i) {
        if (!secenekler.at(i).toMap().value(u"dogru"_s).toBool()
            && motor->altSecenekler(secenekler.at(i).toMap().value(u"almanca"_s).toString()).size() < 2)
            yanlis = i;
    }
    if (yanlis < 0) {
        await(motor->cevapVer({u"qqqqqq"_s, 0}));
    } else {
        run->click(item(u"odevSik_%1"_s.arg(yanlis)));
        ASSERT_TRUE(waitUntil([&] { return motor->cevaplandi(); }, 10000));
        EXPECT_EQ(item(u"odevSik_%1"_s.arg(yanlis))->property("durum").toString(), u"yanlis"_s);
    }
    ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 1; }, 10000));
    EXPECT_EQ(motor->durum(), OdevProvider::Durum::tamamlandi);
    EXPECT_EQ(text(u"stepDoneBody"_s), texts(*run).odevDoneBody(2, 2));
    EXPECT_TRUE(textBelow(page(), u"odevTamamSayi"_s).contains(u"2"_s));
    shotInEveryLook(u"odev_tamam"_s);
    setLook(u"de"_s, false);
    EXPECT_EQ(backend_test::adminValue(u"select status || ' ' || fragen_geloest from hausaufgabe_abgabe "
                                       "where hausaufgabe_id = '%1' and schueler_id = '%2'"_s.arg(id, userId)),
              u"erledigt 2"_s);
    run->click(item(u"stepDoneFinish"_s));
    ASSERT_TRUE(run->waitForPage(u"odevBaslangic"_s));

    // A second visit opens done: the card and the dialog once more, nothing recorded.
    const QString once = backend_test::adminValue(
        u"select updated_at::text from hausaufgabe_abgabe where hausaufgabe_id = '%1'"_s.arg(id));
    ac(QVariant(id));
    ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 1; }, 10000));
    EXPECT_TRUE(ekran->dialogGosterildi());
    run->click(item(u"stepDoneFinish"_s));
    ASSERT_TRUE(run->waitForPage(u"odevBaslangic"_s));
    EXPECT_EQ(backend_test::adminValue(
                  u"select updated_at::text from hausaufgabe_abgabe where hausaufgabe_id = '%1'"_s.arg(id)),
              once);
}

TEST_F(OdevEkrani, AFinalSaveThatFailsIsShownAndCanBeTriedAgain)
{
    setLook(u"tr"_s, false);
    const QString id = odev(uR"({"asama_id": 1, "hedef_soru": 1})"_s);
    ac(QVariant(id));
    ASSERT_TRUE(ogeHazir()) << motor->hataMetni().toStdString();

    // The course lets the learner go before the last answer: the server refuses the done mark.
    backend_test::adminExec(u"update kurs_enrollment set is_active = false where kurs_id = '%1' and schueler_id = '%2'"_s
                                .arg(kursId, userId));
    await(motor->cevapVer({motor->dogruCevap(), 10}));
    ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 1; }, 10000));
    EXPECT_EQ(motor->durum(), OdevProvider::Durum::tamamlandi);
    EXPECT_FALSE(motor->tamamKaydedildi());
    const AppLocalizations &t = texts(*run);
    EXPECT_EQ(text(u"stepDoneTitle"_s), t.mgKayitHataTitle());
    EXPECT_EQ(text(u"stepDoneBody"_s), t.mgDoneKayitHataBody(1, 1));
    EXPECT_NE(text(u"stepDoneBody"_s), t.odevDoneBody(1, 1)) << "nothing claims the homework is done";
    EXPECT_EQ(textBelow(page(), u"odevTamamBaslik"_s), t.mgKayitHataTitle());
    QQuickItem *retry = item(u"stepDoneRetry"_s);
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isVisible());
    shotInEveryLook(u"odev_kayit_hatasi"_s);
    setLook(u"tr"_s, false);
    EXPECT_TRUE(backend_test::adminValue(u"select count(*) from hausaufgabe_abgabe where hausaufgabe_id = '%1' "
                                         "and status = 'erledigt'"_s.arg(id))
                == u"0"_s);

    // Trying again while the refusal lasts says the same; once the course takes the learner back,
    // the retry stores it and the dialog says so.
    QPointer<PopupRequest> ilk = run->state().popups()->openRequests().constLast();
    run->click(retry);
    ASSERT_TRUE(waitUntil([&] {
        return run->state().popups()->openCount() == 1 && run->state().popups()->openRequests().constLast() != ilk.data();
    }, 10000));
    EXPECT_EQ(text(u"stepDoneTitle"_s), t.mgKayitHataTitle());
    backend_test::adminExec(u"update kurs_enrollment set is_active = true where kurs_id = '%1' and schueler_id = '%2'"_s
                                .arg(kursId, userId));
    run->click(item(u"stepDoneRetry"_s));
    ASSERT_TRUE(waitUntil([&] { return motor->tamamKaydedildi(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return text(u"stepDoneTitle"_s) == t.odevDoneTitle(); }, 10000));
    EXPECT_EQ(text(u"stepDoneBody"_s), t.odevDoneBody(1, 1));
    EXPECT_FALSE(item(u"stepDoneRetry"_s)->isVisible());
    EXPECT_EQ(textBelow(page(), u"odevTamamBaslik"_s), t.odevDoneTitle());
    EXPECT_EQ(backend_test::adminValue(u"select status || ' ' || fragen_geloest from hausaufgabe_abgabe "
                                       "where hausaufgabe_id = '%1' and schueler_id = '%2'"_s.arg(id, userId)),
              u"erledigt 1"_s);
    run->click(item(u"stepDoneFinish"_s));
    ASSERT_TRUE(run->waitForPage(u"odevBaslangic"_s));
}

TEST_F(OdevEkrani, ATypedAnswerMovesOnAfterTheTimerWithTheFieldEmptied)
{
    setLook(u"de"_s, false);
    ac(QVariant(odev(uR"({"asama_id": 13, "hedef_soru": 5})"_s)));
    ASSERT_TRUE(ogeHazir()) << motor->hataMetni().toStdString();
    ASSERT_FALSE(motor->secenekli());
    QQuickItem *alan = item(u"odevYaziAlani"_s);
    alan->setProperty("text", u"   "_s);
    run->click(item(u"odevGonder"_s));
    QTest::qWait(200);
    EXPECT_FALSE(motor->cevaplandi()) << "blanks are no answer";
    shotInEveryLook(u"odev_yazili"_s);
    setLook(u"de"_s, false);

    alan->setProperty("text", motor->dogruCevap());
    run->click(item(u"odevGonder"_s));
    ASSERT_TRUE(waitUntil([&] { return motor->cevaplandi(); }, 10000));
    EXPECT_EQ(motor->puan(), 10);
    EXPECT_FALSE(item(u"odevYaziAlani"_s)->isEnabled());
    // The timer moves on by itself and empties the field.
    ASSERT_TRUE(waitUntil([&] { return !motor->cevaplandi(); }, OdevEkran::kDevamSuresiMs + 3000));
    ASSERT_TRUE(ogeHazir());
    EXPECT_TRUE(item(u"odevYaziAlani"_s)->property("text").toString().isEmpty());
    EXPECT_EQ(motor->cozulen(), 1);
}

TEST_F(OdevEkrani, AProductionTaskShowsItsLabelAndPrompt)
{
    setLook(u"de"_s, false);
    // Verbs only, asked in the first person, which always differs from the infinitive. With a
    // stage of nouns and verbs and a random person, a noun without a plural of its own ("Geld")
    // and "wir"/"sie" (the infinitive again) give no task, and four such draws in a row now and
    // then left the test without one (about one run in 300).
    ac(QVariant(odev(uR"({"asama_id": 2, "hedef_soru": 5, "soru_tipi": "uretim"})"_s)));
    motor->setRastgele([](int) { return 0; });
    // An item drawn before the line above may still be a question: answer it and take the next.
    for (int i = 0; i < 4 && ogeHazir() && !motor->uretimVar(); ++i) {
        await(motor->cevapVer({motor->dogruCevap(), 0}));
        ekran->devamBas();
        ASSERT_TRUE(waitUntil([&] { return !motor->cevaplandi(); }, 10000));
    }
    ASSERT_TRUE(motor->uretimVar()) << motor->hataMetni().toStdString();
    EXPECT_EQ(textBelow(page(), u"odevUretimEtiketMetni"_s), motor->uretimEtiket());
    EXPECT_EQ(textBelow(page(), u"odevUretimIstem"_s), motor->uretimIstem());
    shotInEveryLook(u"odev_uretim"_s);
    setLook(u"de"_s, false);
    EXPECT_EQ(item(u"odevYaziAlani"_s)->property("placeholderText").toString(), texts(*run).prufungWrittenHint());
    item(u"odevYaziAlani"_s)->setProperty("text", u"qqqqqq"_s);
    run->click(item(u"odevGonder"_s));
    ASSERT_TRUE(waitUntil([&] { return motor->cevaplandi(); }, 10000));
    EXPECT_LT(motor->puan(), 7);
    EXPECT_EQ(textBelow(page(), u"odevSonucMetni"_s), u"Leider falsch. Richtig: „"_s + motor->dogruCevap() + u"“"_s);
}

TEST_F(OdevEkrani, AMissingHomeworkShowsTheErrorCardWithoutARetry)
{
    setLook(u"en"_s, false);
    ac(QVariant(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    ASSERT_TRUE(waitUntil([&] { return motor->durum() == OdevProvider::Durum::hata; }, 10000));
    EXPECT_TRUE(motor->baslatildi());
    EXPECT_EQ(text(u"odevHataMetni"_s), texts(*run).lpExerciseNotFound());
    EXPECT_FALSE(item(u"odevTekrar"_s)->isVisible());
    shotInEveryLook(u"odev_hata"_s);
}

TEST_F(OdevEkrani, WithoutAnArgumentNothingStarts)
{
    ac(QVariant());
    QTest::qWait(300);
    EXPECT_EQ(motor->durum(), OdevProvider::Durum::yukleniyor);
    // Nothing loads, so no spinner turns (it drew every frame for as long as the page stood).
    EXPECT_FALSE(motor->baslatildi());
    EXPECT_FALSE(item(u"odevYukleniyor"_s)->isVisible());
    // An error without a message of its own would read the short error word.
    EXPECT_EQ(ekran->hataMesaji(), texts(*run).gallerySnackError());
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"odevBaslangic"_s));
    ac(QVariant(42));
    QTest::qWait(300);
    EXPECT_EQ(motor->durum(), OdevProvider::Durum::yukleniyor);
    EXPECT_FALSE(item(u"odevYukleniyor"_s)->isVisible());
}
