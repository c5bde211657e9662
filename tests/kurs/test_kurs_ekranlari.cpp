// The course section of the settings screen in the application's window, on the local backend:
// the code field's filter and length hint, a wrong code and a join, the badges of open homework,
// the my-courses and messages sheets, and the homework sheet (sections, overdue and unsupported
// homework, marking done, opening a homework in its drill). Screenshots in Turkish and Arabic,
// light and dark.

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "core/services/messenger.h"
#include "features/kurs/presentation/widgets/schueler_hausaufgaben_sheet.h"

#include <QRandomGenerator>
#include <QUuid>

using namespace Qt::StringLiterals;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

void yaz(QWindow *window, const QString &metin)
{
    for (const QChar c : metin)
        QTest::keyClick(window, c.toLatin1());
}

QString kursYeniId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

class KursEkranlari : public ViewPageFixture
{
protected:
    void SetUp() override
    {
        ViewPageFixture::SetUp();
        if (!run)
            return;
        userId = run->client().auth()->currentUser()->id;
        lehrer = backend_test::signedUpMember(u"kurs-ekran-lehrer"_s, kPassword);
        backend_test::adminExec(u"update kullanicilar set full_name = 'Anna Keller' where id = '%1'"_s.arg(lehrer.id));
        for (;;) {
            kod = QString::number(QRandomGenerator::global()->bounded(0xA00000, 0xFFFFFF), 16).toUpper();
            if (backend_test::adminValue(u"select count(*) from kurs where join_code = '%1'"_s.arg(kod)) == u"0"_s)
                break;
        }
        kursId = kursYeniId();
        backend_test::adminExec(
            u"insert into kurs (id, name, beschreibung, cefr_level, lehrer_id, join_code) values "
            "('%1', 'Deutsch A1 – Abendkurs', 'Erste Schritte: Wörter, Artikel und Verben im Präsens.', 'A1', '%2', '%3');"
            "insert into kurs_nachricht (kurs_id, lehrer_id, titel, text, created_at) values "
            "('%1', '%2', 'Willkommen im Kurs!', 'Die Hausaufgaben findet ihr unter „Hausaufgaben“.', '2026-11-30T08:00:00+00'),"
            "('%1', '%2', 'Kleiner Test am Freitag', 'Am Freitag schreiben wir einen kurzen Test.', '2026-12-12T14:15:00+00')"_s
                .arg(kursId, lehrer.id, kod));
        // Oldest first: the sheet lists the newest first.
        diktat = odev(u"diktat"_s, u"Diktat: Mein Wochenende"_s, u"{}"_s, u"null"_s);
        kelime = odev(u"kelime"_s, u"Neue Wörter im Satz"_s, u"{}"_s, u"null"_s);
        odev(u"minigramer"_s, u"sein und haben"_s, uR"({"fiiller": ["sein", "haben"], "hedef_soru": 15})"_s,
             u"current_date - 2"_s);
        sifat = odev(u"minigramer2"_s, u"Adjektive nach der, die, das"_s,
                     uR"({"tipler": ["schwach"], "mod": "toplam", "hedef_soru": 12})"_s, u"current_date + 30"_s);
        run->openOn(u"/ayarlar"_s);
        ASSERT_TRUE(run->waitForPage(u"settingsScreen"_s));
    }

    QString odev(const QString &modul, const QString &titel, const QString &parametre, const QString &faellig)
    {
        const QString id = kursYeniId();
        backend_test::adminExec(u"insert into hausaufgabe (id, kurs_id, lehrer_id, titel, adim_tipi, parametre, faellig_am, created_at) "
                                "values ('%1', '%2', '%3', '%4', '%5', $j$%6$j$::jsonb, %7, now() + interval '%8 seconds')"_s
                                    .arg(id, kursId, lehrer.id, titel, modul, parametre, faellig)
                                    .arg(++sira));
        return id;
    }

    /** Brings \a name into the settings list's view and taps it. */
    void tap(const QString &name)
    {
        QQuickItem *target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        if (QQuickItem *list = run->item(u"settingsList"_s); list && target->window() == list->window()) {
            const QPointF at = target->mapToItem(list, QPointF(0, 0));
            if (at.y() < 0 || at.y() + target->height() > list->height()) {
                const qreal y = list->property("contentY").toReal() + at.y() - 40;
                list->setProperty("contentY", std::max<qreal>(0, y));
                QTest::qWait(100);
            }
        }
        run->click(target);
    }

    PopupRequest *ustSheet()
    {
        const auto acik = run->state().popups()->openRequests();
        return acik.isEmpty() ? nullptr : acik.constLast();
    }

    bool sheetAcik(const QString &dosya)
    {
        return waitUntil([&] { return ustSheet() && ustSheet()->url().fileName() == dosya; }, 5000);
    }

    bool gorunur(const QString &name)
    {
        QQuickItem *i = run->item(name);
        return i && i->isVisible();
    }

    int sira = 0;
    QString userId;
    backend_test::SignedUpMember lehrer;
    QString kod;
    QString kursId;
    QString kelime;
    QString diktat;
    QString sifat;
};

} // namespace

TEST_F(KursEkranlari, JoinTheCourseSeeItsCoursesMessagesAndHomeworkAndOpenOneInItsDrill)
{
    setLook(u"de"_s, false);
    const AppLocalizations &t = texts(*run);
    ASSERT_NE(item(u"kurseBolumu"_s), nullptr);
    EXPECT_FALSE(gorunur(u"kursRozet"_s)) << "no course, no badge";

    // Closed by Escape, the join sheet leaves the settings where the learner was (the focus the
    // page had before, far above, does not pull the list up).
    tap(u"kursKatilKarti"_s);
    ASSERT_TRUE(sheetAcik(u"JoinKursSheet.qml"_s));
    {
        QQuickItem *liste = item(u"settingsList"_s);
        ASSERT_NE(liste, nullptr);
        const qreal konum = liste->property("contentY").toReal();
        ASSERT_GT(konum, 0) << "the course section lies below the first screen";
        QTest::keyClick(run->window(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 0; }, 5000));
        QTest::qWait(400);
        EXPECT_EQ(liste->property("contentY").toReal(), konum) << "the settings jumped";
    }

    // The join sheet: the field keeps 0-9 and A-F in upper case, at most six; the hint for 1 to 5.
    tap(u"kursKatilKarti"_s);
    ASSERT_TRUE(sheetAcik(u"JoinKursSheet.qml"_s));
    QQuickItem *alan = item(u"joinKursKod"_s);
    ASSERT_TRUE(waitUntil([&] { return alan->hasActiveFocus(); }));
    yaz(run->window(), u"a-g b"_s);
    EXPECT_EQ(alan->property("text").toString(), u"AB"_s);
    EXPECT_TRUE(gorunur(u"joinKursUzunluk"_s));
    EXPECT_FALSE(item(u"joinKursButon"_s)->isEnabled());
    yaz(run->window(), u"cdef12"_s);
    EXPECT_EQ(alan->property("text").toString(), u"ABCDEF"_s);
    EXPECT_FALSE(gorunur(u"joinKursUzunluk"_s));
    EXPECT_TRUE(item(u"joinKursButon"_s)->isEnabled());
    // A wrong code: the red message, the sheet stays open with the code.
    if (kod != u"ABCDEF"_s) {
        QTest::keyClick(run->window(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return run->state().messenger()->text() == t.joinKursInvalidCode(); }, 10000));
        EXPECT_EQ(run->state().messenger()->kind(), Messenger::Error);
        EXPECT_TRUE(sheetAcik(u"JoinKursSheet.qml"_s));
        EXPECT_EQ(alan->property("text").toString(), u"ABCDEF"_s);
    }
    shotInEveryLook(u"kurs_katil"_s);
    setLook(u"de"_s, false);
    alan->setProperty("text", QString());
    QMetaObject::invokeMethod(alan, "textEdited");
    yaz(run->window(), kod.toLower());
    // The settings stay where the learner was when the sheet closes.
    QQuickItem *liste = item(u"settingsList"_s);
    ASSERT_NE(liste, nullptr);
    const qreal konum = liste->property("contentY").toReal();
    ASSERT_GT(konum, 0) << "the course section lies below the first screen";
    QTest::keyClick(run->window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 0; }, 10000));
    QTest::qWait(400);
    EXPECT_EQ(liste->property("contentY").toReal(), konum) << "the settings jumped";
    EXPECT_EQ(run->state().messenger()->text(), t.kursJoinedWith(u"Deutsch A1 – Abendkurs"_s, u"Anna Keller"_s));
    EXPECT_EQ(run->state().messenger()->kind(), Messenger::Success);
    // The badges count the new course's open homework at once, without leaving the page.
    EXPECT_TRUE(waitUntil([&] { return item(u"odevlerKarti"_s)->property("rozet").toInt() == 4; }, 10000))
        << item(u"odevlerKarti"_s)->property("rozet").toInt();
    EXPECT_TRUE(gorunur(u"kursRozet"_s));

    // My courses: the course with its level, teacher and open homework (four, one unsupported).
    tap(u"kurslarimKarti"_s);
    ASSERT_TRUE(sheetAcik(u"MeineKurseSheet.qml"_s));
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"kursKarti"_s); }, 10000));
    EXPECT_EQ(text(u"kursKartiDurum"_s), t.kursOffenCount(4));
    shotInEveryLook(u"kurs_kurslarim"_s);
    setLook(u"de"_s, false);
    closeTopPopup();

    // Messages, newest first.
    tap(u"mesajlarKarti"_s);
    ASSERT_TRUE(sheetAcik(u"KursNachrichtenSheet.qml"_s));
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"nachrichtKarti"_s); }, 10000));
    shotInEveryLook(u"kurs_mesajlar"_s);
    setLook(u"de"_s, false);
    closeTopPopup();

    // Homework: the open section with the overdue and the unsupported one.
    tap(u"odevlerKarti"_s);
    ASSERT_TRUE(sheetAcik(u"SchuelerHausaufgabenSheet.qml"_s));
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"odevAcikBaslik"_s); }, 10000));
    EXPECT_EQ(text(u"odevAcikBaslik"_s), t.hausaufgabenTabOpen(4));
    EXPECT_FALSE(gorunur(u"odevBittiBaslik"_s));
    EXPECT_TRUE(gorunur(u"odevDesteklenmiyor"_s));
    shotInEveryLook(u"kurs_odevler"_s);
    setLook(u"de"_s, false);

    // The unsupported homework opens nothing and records nothing.
    QQuickItem *diktatKarti = item(u"odevKarti_"_s + diktat);
    ASSERT_NE(diktatKarti, nullptr);
    EXPECT_TRUE(diktatKarti->property("modelData").toMap().value(u"desteklenmiyor"_s).toBool());
    run->click(diktatKarti);
    ASSERT_TRUE(waitUntil([&] { return run->state().messenger()->text() == t.lpExerciseNotFound(); }));
    EXPECT_TRUE(sheetAcik(u"SchuelerHausaufgabenSheet.qml"_s));
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from hausaufgabe_abgabe where hausaufgabe_id = '%1'"_s.arg(diktat)),
              u"0"_s);

    // Marked done: it moves to the done section without its button.
    run->click(item(u"odevBitir_"_s + kelime));
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"odevBittiBaslik"_s); }, 10000));
    EXPECT_EQ(text(u"odevBittiBaslik"_s), t.hausaufgabenTabDone(1));
    EXPECT_EQ(text(u"odevAcikBaslik"_s), t.hausaufgabenTabOpen(3));
    EXPECT_FALSE(gorunur(u"odevBitir_"_s + kelime));
    shotInEveryLook(u"kurs_odevler_bitti"_s);
    setLook(u"de"_s, false);

    // A drill's homework: the opened mark, the sheet closed, the drill open as homework.
    run->click(item(u"odevKarti_"_s + sifat));
    ASSERT_TRUE(run->waitForPage(u"miniGramerSifatScreen"_s, 15000));
    EXPECT_EQ(run->state().popups()->openCount(), 0);
    EXPECT_EQ(backend_test::adminValue(u"select status || ':' || (geoeffnet_am is not null) from hausaufgabe_abgabe "
                                       "where hausaufgabe_id = '%1' and schueler_id = '%2'"_s.arg(sifat, userId)),
              u"offen:true"_s);
    // The section counted again when the sheet closed: three open.
    QQuickItem *odevlerKarti = item(u"odevlerKarti"_s);
    ASSERT_TRUE(waitUntil([&] { return odevlerKarti->property("rozet").toInt() == 3; }, 10000))
        << odevlerKarti->property("rozet").toInt();
    // The drill finishes its homework while the settings wait below it: back on them, the badges
    // say what the list says.
    backend_test::adminExec(u"insert into hausaufgabe_abgabe (hausaufgabe_id, schueler_id, status, fragen_geloest, "
                            "erledigt_am) values ('%1', '%2', 'erledigt', 12, now()) on conflict (hausaufgabe_id, "
                            "schueler_id) do update set status = 'erledigt', fragen_geloest = 12, erledigt_am = now()"_s
                                .arg(sifat, userId));
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"settingsScreen"_s));
    EXPECT_TRUE(waitUntil([&] { return odevlerKarti->property("rozet").toInt() == 2; }, 10000))
        << odevlerKarti->property("rozet").toInt();
    EXPECT_EQ(item(u"kurslarimKarti"_s)->property("rozet").toInt(), 2);
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"kursRozet"_s); }, 10000));
    shotInEveryLook(u"kurs_bolumu"_s);
}

TEST(HausaufgabeKarti, OverdueFromTheFirstMomentOfItsDayAndNeverWhenDone)
{
    const QDateTime simdi(QDate(2027, 3, 5), QTime(0, 0, 1));
    SchuelerHausaufgabe h;
    h.faelligAm = QDateTime(QDate(2027, 3, 5), QTime(0, 0));
    EXPECT_TRUE(SchuelerHausaufgabenSheet::gecikti(h, simdi)) << "due today";
    QVariantMap kart = SchuelerHausaufgabenSheet::kart(h, simdi, true);
    EXPECT_EQ(kart.value(u"tarih"_s).toString(), u"5.3."_s);
    EXPECT_EQ(kart.value(u"ilerleme"_s).toString(), QString()) << "no target key, no progress chip";
    h.faelligAm = QDateTime(QDate(2027, 3, 6), QTime(0, 0));
    EXPECT_FALSE(SchuelerHausaufgabenSheet::gecikti(h, simdi)) << "due tomorrow";
    h.faelligAm = QDateTime(QDate(2027, 3, 1), QTime(0, 0));
    h.status = u"erledigt"_s;
    EXPECT_FALSE(SchuelerHausaufgabenSheet::gecikti(h, simdi));
    h.faelligAm.reset();
    h.status = u"offen"_s;
    EXPECT_FALSE(SchuelerHausaufgabenSheet::gecikti(h, simdi));
    h.fragenGeloest = 3;
    h.parameter = QJsonObject{{u"hedef_soru"_s, QJsonValue::Null}};
    EXPECT_EQ(SchuelerHausaufgabenSheet::kart(h, simdi, true).value(u"ilerleme"_s).toString(), u"3/20"_s);
    h.parameter = QJsonObject{{u"hedef_soru"_s, 25.9}};
    EXPECT_EQ(SchuelerHausaufgabenSheet::kart(h, simdi, false).value(u"ilerleme"_s).toString(), u"3/25"_s);
    EXPECT_TRUE(SchuelerHausaufgabenSheet::kart(h, simdi, false).value(u"desteklenmiyor"_s).toBool());
}
