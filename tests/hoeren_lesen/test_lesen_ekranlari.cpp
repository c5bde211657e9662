// Reading end to end in the application's window on the local backend: a member reaches the
// library from home, opens a category's list, reads a text with its meaning tooltips, opens its
// translation and answers its quiz (progress, quiz and daily-activity rows appear); a guest meets
// the lock sheet; a learning-path step is written and announced only when the quiz completes it;
// a daily-tour visit moves the tour's counter, completes the step at its target and leaves the
// library without making the partial score the text's best. Screenshots of library, reader with a
// tooltip, translation and quiz in Turkish and Arabic, light and dark.

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "core/services/messenger.h"
#include "shared/providers/dictionary_provider.h"
#include "shared/providers/locale_provider.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "features/gunluk_calisma/presentation/gunluk_calisma_acici.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "core/async/arkaplan.h"
#include "app/qml_engine_setup.h"
#include "features/hoeren_lesen/presentation/analizli_metin.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextLayout>

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

int satirSayisi(const QString &sql)
{
    return backend_test::adminValue(sql).toInt();
}

/** The visible items named \a ad under \a kok. */
int gorunurSayisi(QQuickItem *kok, const QString &ad)
{
    if (!kok || !kok->isVisible())
        return 0;
    int n = kok->objectName() == ad ? 1 : 0;
    for (QQuickItem *c : kok->childItems())
        n += gorunurSayisi(c, ad);
    return n;
}

class LesenEkranlari : public ui_test::ViewPageFixture
{
protected:
    LesenCalismaProvider *lesen() { return run->state().get<LesenCalismaProvider>(); }
    QString uid() { return run->client().auth()->currentUser()->id; }

    /** From the open library: the first category, then its first item, into the reader. */
    void ilkMetniAc()
    {
        ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
        QQuickItem *kart = run->waitForItem(u"kategoriKarti_0"_s, 10000);
        ASSERT_NE(kart, nullptr);
        run->click(kart);
        ASSERT_TRUE(run->waitForPage(u"calismaListeScreen"_s));
        QQuickItem *oge = run->waitForItem(u"listeOgesi_0"_s, 10000);
        ASSERT_NE(oge, nullptr);
        run->click(oge);
        ASSERT_TRUE(run->waitForPage(u"lesenMetinScreen"_s));
        ASSERT_TRUE(waitUntil([&] { return lesen()->metin().has_value() && !lesen()->metinYukleniyor(); }, 10000));
    }

    /** The quiz of the open text; answers the first \a kac questions (all when -1), right or wrong. */
    void quizCoz(bool dogru, int kac = -1)
    {
        run->click(item(u"lesenQuizBasla"_s));
        ASSERT_TRUE(run->waitForPage(u"lesenQuizScreen"_s));
        const LesenMetin metin = *lesen()->metin();
        const QList<LesenSoru> sorular = metin.quizJaNein + metin.quizMc;
        const int n = kac < 0 ? int(sorular.size()) : kac;
        for (int i = 0; i < n; ++i) {
            const LesenSoru &s = sorular.at(i);
            const QStringList degerler = s.coktanSecmeli() ? s.optionen : QStringList{u"ja"_s, u"nein"_s};
            int secim = 0;
            for (int j = 0; j < degerler.size(); ++j)
                if ((degerler.at(j) == s.antwort) == dogru) {
                    secim = j;
                    break;
                }
            QQuickItem *kart = item(u"quizSecenek_%1"_s.arg(secim));
            ASSERT_NE(kart, nullptr);
            run->click(kart);
            if (i + 1 < n || kac < 0) {
                QQuickItem *devam = item(u"quizDevam"_s);
                if (!devam || !devam->isVisible())
                    return; // the quiz has closed itself (a daily-tour target)
                if (i == 0 && dogru && kac < 0)
                    shotInEveryLook(u"lesen_quiz"_s);
                run->click(devam);
            }
        }
    }
};

} // namespace

TEST_F(LesenEkranlari, AMemberReadsTranslatesAndAnswersFromHome)
{
    await(run->state().get<DictionaryProvider>()->loadDictionary(u"tr"_s));
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->click(run->waitForItem(u"kategoriKarti_lesen"_s));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    ASSERT_NE(run->waitForItem(u"kategoriKarti_0"_s, 10000), nullptr);
    EXPECT_FALSE(item(u"kutuphaneMisafirBanner"_s)->isVisible());
    EXPECT_FALSE(item(u"kutuphaneLpfBandi"_s)->isVisible());
    shotInEveryLook(u"lesen_kutuphane"_s);
    setLook(u"tr"_s, false);

    ilkMetniAc();
    const LesenMetin metin = *lesen()->metin();
    EXPECT_TRUE(text(u"lesenOlgular"_s).contains(QString::number(metin.kelimeSayisi)));
    EXPECT_EQ(text(u"lesenBaslik"_s), metin.baslik);
    EXPECT_TRUE(item(u"lesenQuizBasla"_s)->isEnabled());

    // The meaning tooltip of an underlined word (the member's dictionary is loaded).
    QQuickItem *anlamli = run->waitForItem(u"anlamliKelime"_s, 5000);
    if (anlamli) {
        const QPointF orta = anlamli->mapToScene(QPointF(anlamli->width() / 2, anlamli->height() / 2));
        QTest::mouseMove(run->window(), orta.toPoint());
        QTest::qWait(300);
    }
    EXPECT_NE(anlamli, nullptr) << "the dictionary knows some of the text's words";
    shotInEveryLook(u"lesen_okuyucu"_s);
    setLook(u"tr"_s, false);
    // A tap opens the word's meaning (the words were built again for each look).
    anlamli = run->waitForItem(u"anlamliKelime"_s, 5000);
    if (anlamli) {
        run->click(anlamli);
        ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 1; }));
        closeTopPopup();
    }

    // Colouring off in the settings sheet: no word keeps a role.
    run->click(item(u"lesenAyarlarAc"_s));
    ASSERT_NE(run->waitForItem(u"lesenAyarSheet"_s), nullptr);
    run->click(item(u"lesenAyarRenk"_s));
    EXPECT_TRUE(waitUntil([&] { return !lesen()->renkliMetin(); }));
    closeTopPopup();
    run->click(item(u"lesenAyarlarAc"_s));
    ASSERT_NE(run->waitForItem(u"lesenAyarSheet"_s), nullptr);
    run->click(item(u"lesenAyarRenk"_s));
    EXPECT_TRUE(waitUntil([&] { return lesen()->renkliMetin(); }));
    closeTopPopup();

    run->click(item(u"lesenCeviriAc"_s));
    ASSERT_TRUE(run->waitForPage(u"lesenCeviriScreen"_s));
    ASSERT_NE(run->waitForItem(u"ceviriParagrafi"_s, 10000), nullptr) << "the text has a Turkish translation";
    EXPECT_EQ(text(u"ceviriKonu"_s), metin.konu);
    shotInEveryLook(u"lesen_ceviri"_s);
    setLook(u"tr"_s, false);
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"lesenMetinScreen"_s));

    quizCoz(true);
    ASSERT_NE(run->waitForItem(u"quizSkor"_s), nullptr);
    const int n = int(metin.quizJaNein.size() + metin.quizMc.size());
    const QString kosul = u"user_id = '%1' and baslik_id = %2"_s.arg(uid()).arg(metin.baslikId);
    EXPECT_TRUE(waitUntil([&] { return satirSayisi(u"select count(*) from user_lesen_quiz where "_s + kosul) == 1; }, 8000));
    EXPECT_EQ(backend_test::adminValue(u"select quiz_en_iyi || '/' || quiz_toplam from user_lesen_ilerleme where "_s
                                       + kosul),
              u"%1/%1"_s.arg(n));
    EXPECT_TRUE(waitUntil([&] {
        return satirSayisi(u"select coalesce(sum(calisma_sayi), 0) from user_daily_activity where user_id = '%1' "
                    "and kelime_tur = 'lesen_quiz'"_s.arg(uid()))
               == n;
    }));
    EXPECT_EQ(satirSayisi(u"select count(*) from user_daily_activity where user_id = '%1' and kelime_tur = 'lesen'"_s.arg(uid())),
              1);
    EXPECT_FALSE(item(u"quizAdimTamam"_s)->isVisible()) << "no learning-path step, no done box";

    // Back to the library by its route name, the list marks the text read.
    run->click(item(u"quizKutuphaneyeDon"_s));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    EXPECT_TRUE(item(u"kutuphaneDevamKarti"_s)->isVisible());
    EXPECT_EQ(text(u"kutuphaneSonBaslik"_s), metin.konu);
    // The saved quiz reloaded the library: the first category counts one text read.
    QQuickItem *ilkKart = item(u"kategoriKarti_0"_s);
    EXPECT_TRUE(waitUntil([&] {
        std::function<double(QQuickItem *)> bar = [&](QQuickItem *n) -> double {
            if (n->objectName() == u"kategoriIlerleme"_s)
                return n->property("value").toDouble();
            for (QQuickItem *c : n->childItems())
                if (const double v = bar(c); v > 0)
                    return v;
            return 0.0;
        };
        return bar(ilkKart) > 0.0;
    }));
}

TEST_F(LesenEkranlari, MeaningsComeIntoAnOpenTextWhenTheDictionaryLoadEnds)
{
    // A load that ends while a text is open (the content language was changed meanwhile, or the
    // first load was slow) shows its meanings in that text without reopening it.
    DictionaryProvider *sozluk = run->state().get<DictionaryProvider>();
    run->openOn(u"/lesen_calisma"_s);
    ilkMetniAc();
    ASSERT_FALSE(sozluk->isLoaded()) << "no screen of this test loads the dictionary";
    ASSERT_NE(run->waitForItem(u"lesenBaslik"_s), nullptr);
    EXPECT_EQ(gorunurSayisi(page(), u"anlamliKelime"_s), 0) << "no meanings without a dictionary";

    await(sozluk->loadDictionary(u"tr"_s));
    EXPECT_TRUE(waitUntil([&] { return gorunurSayisi(page(), u"anlamliKelime"_s) > 0; }))
        << "the text was built again with the loaded dictionary";
}

TEST_F(LesenEkranlari, ALearningPathStepIsAnnouncedOnlyWhenTheQuizCompletesIt)
{
    LernpfadProvider *lernpfad = run->state().get<LernpfadProvider>();
    await(lernpfad->yukle());
    const QString adimId = backend_test::adminValue(
        u"select id from lernpfad_adim where adim_tipi = 'lesen' and parametre->>'motor' = 'kutuphane'"_s);
    ASSERT_FALSE(adimId.isEmpty());
    LernpfadLesenArgs args;
    args.adimId = adimId;
    args.blok = u"A1"_s;
    args.seviyeKilit = true;
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->state().navigator()->pushNamed(u"/lesen_calisma"_s, QVariant::fromValue(args));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    ASSERT_TRUE(waitUntil([&] { return item(u"kutuphaneLpfBandi"_s)->isVisible(); }));
    QSignalSpy snack(run->state().messenger(), &Messenger::shown);
    const QString durum =
        u"select coalesce((select durum || ':' || sayac from user_lernpfad_ilerleme where user_id = '%1' "
        "and adim_id = '%2'), 'yok')"_s.arg(uid(), adimId);

    ilkMetniAc();
    EXPECT_EQ(lesen()->seciliSeviye(), u"A1"_s) << "the list opens at the step's level";
    EXPECT_EQ(lesen()->metin()->cefr, u"A1"_s);

    // All wrong: progress written, the step stays open, nothing announced.
    quizCoz(false);
    ASSERT_NE(run->waitForItem(u"quizSkor"_s), nullptr);
    EXPECT_TRUE(waitUntil([&] { return backend_test::adminValue(durum) != u"yok"_s; }, 8000));
    QTest::qWait(300);
    EXPECT_EQ(backend_test::adminValue(durum), u"acik:0"_s);
    EXPECT_FALSE(item(u"quizAdimTamam"_s)->isVisible());
    const QString duyuru = ui_test::texts(*run).lpLesenDoneToast();
    for (const QList<QVariant> &s : snack)
        EXPECT_NE(s.at(0).toString(), duyuru);

    // All right: the step is completed, then announced, and the result shows the box.
    run->click(item(u"quizMetneDon"_s));
    ASSERT_TRUE(run->waitForPage(u"lesenMetinScreen"_s));
    snack.clear();
    quizCoz(true);
    EXPECT_TRUE(waitUntil([&] { return backend_test::adminValue(durum) == u"tamam:100"_s; }, 8000));
    EXPECT_TRUE(waitUntil([&] { return item(u"quizAdimTamam"_s)->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] {
        for (const QList<QVariant> &s : snack)
            if (s.at(0).toString() == ui_test::texts(*run).lpLesenDoneToast())
                return true;
        return false;
    }));
    shotInEveryLook(u"lesen_quiz_sonuc"_s);
    setLook(u"tr"_s, false);

    // Leaving the library ends the session.
    run->click(item(u"quizKutuphaneyeDon"_s));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    EXPECT_TRUE(waitUntil([&] { return !lesen()->lpfOturumAktif(); }));
}

TEST_F(LesenEkranlari, ADailyTourVisitCountsIntoTheTourAndEndsAtItsTarget)
{
    GunlukCalismaProvider *tur = run->state().get<GunlukCalismaProvider>();
    await(tur->yukle());
    await(tur->presetSec(GcPreset::serbest, QList<GcAdim>{GcAdim{u"/lesen_calisma"_s, 2, 0, false}}));
    ASSERT_EQ(tur->adimlar().size(), 1);
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    arkaplandaCalistir(gunlukCalismaTurunuAc(&run->state(), run->currentPage()));
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    ASSERT_TRUE(waitUntil([&] { return item(u"kutuphaneGcGostergesi"_s)->isVisible(); }));
    EXPECT_TRUE(lesen()->hariciOturumAktif());

    ilkMetniAc();
    const LesenMetin metin = *lesen()->metin();
    const int n = int(metin.quizJaNein.size() + metin.quizMc.size());
    ASSERT_GT(n, 2) << "a text with more questions than the tour's target";
    quizCoz(true, 2);

    // After the second answer: the step stands at 2 of 2 and done, the quiz and the library are gone.
    EXPECT_TRUE(waitUntil([&] { return tur->adimlar().first().tamam; }, 8000));
    EXPECT_EQ(tur->adimlar().first().cozulen, 2);
    EXPECT_FALSE(lesen()->hariciOturumAktif());
    EXPECT_TRUE(waitUntil([&] {
        const QString ad = run->currentPage() ? run->currentPage()->objectName() : QString();
        return ad == u"homepage"_s;
    }, 8000));

    // The partial score is kept with the attempts but is not the text's best score.
    const QString kosul = u"user_id = '%1' and baslik_id = %2"_s.arg(uid()).arg(metin.baslikId);
    EXPECT_TRUE(waitUntil([&] { return satirSayisi(u"select count(*) from user_lesen_quiz where "_s + kosul) == 1; }, 8000));
    EXPECT_EQ(backend_test::adminValue(u"select puan || '/' || toplam from user_lesen_quiz where "_s + kosul),
              u"2/2"_s);
    EXPECT_EQ(backend_test::adminValue(u"select coalesce(quiz_en_iyi::text, 'yok') from user_lesen_ilerleme where "_s
                                       + kosul),
              u"yok"_s);
    EXPECT_TRUE(waitUntil([&] { return run->state().popups()->openCount() > 0; })) << "the tour's closing dialog";
    closeTopPopup();
}

TEST(LesenEkranlariMisafir, AGuestMeetsTheLockSheetAndWritesNothing)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        ui_test::AppRun run(profile.path());
        const QString misafir = ui_test::signInAsGuest(run);
        run.openOn(u"/lesen_calisma"_s);
        ASSERT_TRUE(run.waitForPage(u"calismaKutuphaneScreen"_s));
        ASSERT_NE(run.waitForItem(u"kategoriKarti_1"_s, 10000), nullptr);
        EXPECT_TRUE(run.item(u"kutuphaneMisafirBanner"_s)->isVisible());

        // The second category: every item is locked for a guest without a level.
        run.click(run.item(u"kategoriKarti_1"_s));
        ASSERT_TRUE(run.waitForPage(u"calismaListeScreen"_s));
        ASSERT_NE(run.waitForItem(u"listeOgesi_0"_s, 10000), nullptr);
        run.click(run.item(u"listeOgesi_0"_s));
        ASSERT_NE(run.waitForItem(u"guestLockSheet"_s), nullptr);
        EXPECT_FALSE(run.state().get<LesenCalismaProvider>()->metinYukleniyor()) << "nothing was requested";
        run.state().popups()->openRequests().constLast()->close();
        ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));

        // With a level chosen no lock is shown, and the server refuses the title: the sheet again.
        run.click(run.item(u"seviyeCipi_1"_s));
        ASSERT_TRUE(waitUntil([&] {
            LesenCalismaProvider *p = run.state().get<LesenCalismaProvider>();
            return p->seciliSeviye() == u"A1"_s && !p->listeYukleniyor() && !p->liste().isEmpty();
        }, 10000));
        EXPECT_EQ(gorunurSayisi(run.currentPage(), u"listeKilit"_s), 0);
        run.click(run.waitForItem(u"listeOgesi_0"_s));
        ASSERT_NE(run.waitForItem(u"guestLockSheet"_s, 8000), nullptr);
        EXPECT_TRUE(run.state().get<LesenCalismaProvider>()->metinKilitli());
        run.state().popups()->openRequests().constLast()->close();
        ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));

        EXPECT_EQ(satirSayisi(u"select count(*) from user_lesen_ilerleme where user_id = '%1'"_s.arg(misafir)), 0);
        EXPECT_EQ(satirSayisi(u"select count(*) from user_daily_activity where user_id = '%1'"_s.arg(misafir)), 0);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// In a right-to-left interface the level chips start at the right edge, where the lines of the
// list below them start, not at the left.
TEST(LesenEkranlariMisafir, TheLevelChipsStartAtTheRightInArabic)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    ui_test::AppRun run(profile.path());
    ui_test::signInAsGuest(run);
    await(run.state().localeProvider()->setLocale(AppLocale{u"ar"_s, {}}));
    run.openOn(u"/lesen_calisma"_s);
    ASSERT_TRUE(run.waitForPage(u"calismaKutuphaneScreen"_s));
    ASSERT_NE(run.waitForItem(u"kategoriKarti_1"_s, 10000), nullptr);
    run.click(run.item(u"kategoriKarti_1"_s));
    ASSERT_TRUE(run.waitForPage(u"calismaListeScreen"_s));
    QQuickItem *row = run.waitForItem(u"listeCipleri"_s, 10000);
    QQuickItem *first = run.waitForItem(u"seviyeCipi_0"_s);
    ASSERT_TRUE(row && first);
    QTest::qWait(300);
    const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    const QRectF firstRect = first->mapRectToScene(QRectF(0, 0, first->width(), first->height()));
    EXPECT_NEAR(firstRect.right(), rowRect.right(), 1.0) << "the first chip at the right edge";
}

namespace {

/** The analysed text's view on its own, made by a QML engine of the application's. */
struct AnalizliGorunumKurulumu
{
    QTemporaryDir dir;
    PreferenceStore prefs{dir.filePath(u"p.json"_s)};
    AppState app{prefs};
    QQmlEngine engine;
    std::unique_ptr<QObject> nesne;
    QString hata;

    AnalizliGorunumKurulumu()
    {
        app.themeController();
        quillavar::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData("import Quillavar\nAnalizliMetinGorunumu {}", QUrl());
        nesne.reset(component.create());
        hata = component.errorString();
    }
    QQuickItem *gorunum() const { return qobject_cast<QQuickItem *>(nesne.get()); }
};

} // namespace

// An analysed paragraph wraps a word together with the punctuation after it: at no width does a
// line of the view begin with a full stop, a comma or a closing mark.
TEST(AnalizliMetinGorunumu, NoLineBeginsWithPunctuation)
{
    testing_support::LogCapture log;
    AnalizliGorunumKurulumu kurulum;
    QQuickItem *gorunum = kurulum.gorunum();
    ASSERT_NE(gorunum, nullptr) << kurulum.hata.toStdString();
    QQuickWindow pencere;
    pencere.resize(700, 400);
    gorunum->setParentItem(pencere.contentItem());
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));

    const auto k = [](const QString &metin) {
        HoerenKelime w;
        w.kelime = metin;
        w.lemma = metin;
        w.pos = u"N"_s;
        return w;
    };
    const QList<analizli_metin::Cumle> analiz{
        {u""_s, 0, {k(u"Ich"_s), k(u"habe"_s), k(u"einen"_s), k(u"Bruder"_s), k(u"."_s)}},
        {u""_s, 0, {k(u"Er"_s), k(u"heißt"_s), k(u"Jonas"_s), k(u","_s), k(u"und"_s), k(u"wir"_s), k(u"spielen"_s),
                   k(u"gern"_s), k(u"Fußball"_s), k(u"!"_s)}},
        {u""_s, 0, {k(u"Ich"_s), k(u"habe"_s), k(u"eine"_s), k(u"Schwester"_s), k(u"…"_s)}},
    };
    gorunum->setProperty("paragraflar", analizli_metin::paragraflar(analiz, {u"p"_s}, QString(), true, false, {}));

    static const QRegularExpression noktalama(u"^[,.!?;:%)\\]»„“”…]"_s);
    std::function<void(QQuickItem *, QList<QQuickItem *> &)> kelimeler = [&](QQuickItem *node, QList<QQuickItem *> &out) {
        if (node->objectName() == u"kelime"_s && node->isVisible())
            out << node;
        for (QQuickItem *c : node->childItems())
            kelimeler(c, out);
    };
    int satirBasinaDusen = 0;
    for (int genislik = 60; genislik <= 520; genislik += 3) {
        gorunum->setWidth(genislik);
        QTest::qWait(1);
        QCoreApplication::processEvents();
        QList<QQuickItem *> hepsi;
        kelimeler(gorunum, hepsi);
        ASSERT_EQ(hepsi.size(), 20);
        for (QQuickItem *w : std::as_const(hepsi)) {
            const QString metin = w->property("text").toString();
            if (noktalama.match(metin).hasMatch() && w->mapToItem(gorunum, QPointF(0, 0)).x() < 1) {
                ++satirBasinaDusen;
                ADD_FAILURE() << "\"" << metin.toStdString() << "\" begins a line at width " << genislik;
            }
        }
        if (satirBasinaDusen > 3)
            break;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// A word's meaning waits a moment under the pointer before it shows; the window may close
// meanwhile (the learner quits with the pointer on a word). The tooltip then opens nowhere, and
// says nothing.
TEST(AnalizliMetinGorunumu, AMeaningAskedForJustBeforeTheWindowClosesOpensNowhere)
{
    testing_support::LogCapture log;
    AnalizliGorunumKurulumu kurulum;
    QQuickItem *gorunum = kurulum.gorunum();
    ASSERT_NE(gorunum, nullptr) << kurulum.hata.toStdString();
    auto pencere = std::make_unique<QQuickWindow>();
    pencere->resize(700, 400);
    gorunum->setParentItem(pencere->contentItem());
    gorunum->setWidth(700);
    pencere->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere.get()));

    HoerenKelime kelime;
    kelime.kelime = u"Bruder"_s;
    kelime.lemma = u"Bruder"_s;
    kelime.pos = u"N"_s;
    const QList<analizli_metin::Cumle> analiz{{u""_s, 0, {kelime}}};
    gorunum->setProperty("paragraflar",
                         analizli_metin::paragraflar(analiz, {u"p"_s}, QString(), false, true,
                                                     [](const QString &, const QString &) { return std::optional(u"kardeş"_s); }));
    std::function<QQuickItem *(QQuickItem *)> bul = [&](QQuickItem *node) -> QQuickItem * {
        if (node->objectName() == u"anlamliKelime"_s && node->isVisible())
            return node;
        for (QQuickItem *c : node->childItems())
            if (QQuickItem *hit = bul(c))
                return hit;
        return nullptr;
    };
    QQuickItem *anlamli = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        anlamli = bul(gorunum);
        return anlamli && anlamli->width() > 0;
    }));
    QObject *ipucu = nullptr;
    for (QObject *c : anlamli->children())
        if (c->inherits("QQuickToolTip"))
            ipucu = c;
    ASSERT_NE(ipucu, nullptr);
    // The meaning shows after a moment under the pointer, and goes when the pointer leaves the word.
    QTest::mouseMove(pencere.get(), anlamli->mapToScene(QPointF(anlamli->width() / 2, anlamli->height() / 2)).toPoint());
    EXPECT_FALSE(ipucu->property("visible").toBool()) << "not at once";
    EXPECT_TRUE(waitUntil([&] { return ipucu->property("opened").toBool(); }, 2000));
    QTest::mouseMove(pencere.get(), QPoint(690, 390));
    EXPECT_TRUE(waitUntil([&] { return !ipucu->property("visible").toBool(); }, 2000));

    QTest::mouseMove(pencere.get(), anlamli->mapToScene(QPointF(anlamli->width() / 2, anlamli->height() / 2)).toPoint());
    QTest::qWait(20);
    pencere.reset();
    QTest::qWait(300);
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

namespace {

/** Whether \a c is one of the invisible marks that steer the writing direction. */
bool yonIsareti(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

/**
 * Whether the parts of \a satir (joined by " · ") come one after another in the reading order of
 * the line as the text layout draws it with \a font (its direction taken from the text, as a
 * Label's), each part in one piece: from the left when \a sagdanSola is false, else from the
 * right. \a neden tells what is wrong.
 */
bool okumaSirasinda(const QString &satir, const QFont &font, bool sagdanSola, QString *neden)
{
    // The parts in the text without its marks, and where each stands in the text itself.
    QString yalin;
    QList<int> asil;
    for (int i = 0; i < satir.size(); ++i) {
        if (!yonIsareti(satir.at(i))) {
            yalin += satir.at(i);
            asil << i;
        }
    }
    const QString ayirac = u" · "_s;
    QList<std::pair<int, int>> parcalar; // [from, to) in the text itself
    for (int bas = 0; bas < yalin.size();) {
        int son = int(yalin.indexOf(ayirac, bas));
        if (son < 0)
            son = int(yalin.size());
        parcalar.append({asil.at(bas), asil.at(son - 1) + 1});
        bas = son + int(ayirac.size());
    }
    QTextLayout yerlesim(satir, font);
    yerlesim.beginLayout();
    QTextLine cizgi = yerlesim.createLine();
    cizgi.setLineWidth(100000);
    yerlesim.endLayout();
    QList<QRectF> kutular;
    for (const auto &[bas, son] : parcalar) {
        QRectF kutu;
        for (const QGlyphRun &dizi : yerlesim.glyphRuns(bas, son - bas))
            kutu = kutu.united(dizi.boundingRect());
        kutular << kutu;
    }
    for (int i = 0; i + 1 < kutular.size(); ++i) {
        const bool sirada = sagdanSola ? kutular[i].left() >= kutular[i + 1].right() - 0.5
                                       : kutular[i].right() <= kutular[i + 1].left() + 0.5;
        if (!sirada) {
            *neden = u"part %1 \"%2\" and part %3 \"%4\" are out of order or run into each other"_s.arg(i + 1)
                         .arg(satir.mid(parcalar[i].first, parcalar[i].second - parcalar[i].first))
                         .arg(i + 2)
                         .arg(satir.mid(parcalar[i + 1].first, parcalar[i + 1].second - parcalar[i + 1].first));
            return false;
        }
    }
    return true;
}

/** The shown items named \a ad below \a kok. */
QList<QQuickItem *> gorunenler(QQuickItem *kok, const QString &ad)
{
    QList<QQuickItem *> out;
    if (!kok || !kok->isVisible())
        return out;
    if (kok->objectName() == ad)
        out << kok;
    for (QQuickItem *c : kok->childItems())
        out << gorunenler(c, ad);
    return out;
}

} // namespace

// The lines that join parts of both directions ("Der Morgen · ~18 s · 36 words", "A1 · 34 words
// · 1 paragraph · ~1 min") read part after part in the interface's direction, each part whole: a
// German title first does not turn an Arabic line left to right, nor does a count leave its word.
TEST_F(LesenEkranlari, MixedLinesReadPartAfterPartInTheInterfacesDirection)
{
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    const struct
    {
        const char *rota;
        const char *satir; // the line's label
        bool okuyucu;      // on the reader, after the list's first item
    } satirlar[] = {
        {"/hoeren_calisma", "listeAlt", false},
        {"/lesen_calisma", "listeAlt", false},
        {"/lesen_calisma", "lesenOlgular", true},
    };
    for (const QString &dil : {u"tr"_s, u"ar"_s}) {
        setLook(dil, false);
        for (const auto &s : satirlar) {
            SCOPED_TRACE((dil + u' ' + QLatin1String(s.rota) + u' ' + QLatin1String(s.satir)).toStdString());
            run->state().navigator()->pushNamedAndRemoveUntil(QString::fromLatin1(s.rota));
            ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
            run->click(run->waitForItem(u"kategoriKarti_0"_s, 10000));
            ASSERT_TRUE(run->waitForPage(u"calismaListeScreen"_s));
            ASSERT_NE(run->waitForItem(u"listeOgesi_0"_s, 10000), nullptr);
            if (s.okuyucu) {
                run->click(item(u"listeOgesi_0"_s));
                ASSERT_TRUE(run->waitForPage(u"lesenMetinScreen"_s));
                ASSERT_TRUE(waitUntil([&] { return !text(u"lesenOlgular"_s).isEmpty(); }, 10000));
            }
            QTest::qWait(200);
            const QList<QQuickItem *> etiketler = gorunenler(page(), QString::fromLatin1(s.satir));
            ASSERT_FALSE(etiketler.isEmpty());
            for (QQuickItem *etiket : etiketler) {
                const QString satir = etiket->property("text").toString();
                ASSERT_TRUE(satir.contains(u" · "_s)) << satir.toStdString();
                QString neden;
                EXPECT_TRUE(okumaSirasinda(satir, etiket->property("font").value<QFont>(), dil == u"ar"_s, &neden))
                    << neden.toStdString();
            }
            if (dil == u"ar"_s)
                run->screenshot(ui_test::shotPath(u"karisik_satir_"_s + QLatin1String(s.satir) + u'_'
                                                  + QString::fromLatin1(s.rota).mid(1)));
        }
    }
    setLook(u"tr"_s, false);
}
