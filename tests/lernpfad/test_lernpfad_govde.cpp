// The learning-path body: block order, the weakest spot, the step-type styles without a backend;
// the body's states and a block tab's rows, cards and headers over a small path of its own on a
// database of its own, read by the real state holder.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/theme/app_theme.h"
#include "shared/domain/lernpfad_adim.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "features/lernpfad/presentation/lernpfad_govde.h"
#include "features/lernpfad/presentation/lpf_tip_stili.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

LernpfadAdim adim(const QString &blok, const QString &tip = u"alistirma"_s, const QJsonObject &parametre = {})
{
    LernpfadAdim a;
    a.blok = blok;
    a.adimTipi = tip;
    a.parametre = parametre;
    return a;
}

TEST(LernpfadGovdeKurallar, BlocksFollowTheCefrOrderAndOtherCodesComeAfterByText)
{
    const struct
    {
        QStringList bloklar;
        QStringList beklenen;
    } durumlar[] = {
        {{u"B1"_s, u"A1"_s, u"A2"_s}, {u"A1"_s, u"A2"_s, u"B1"_s}},
        {{u"X"_s, u"B2"_s, u"C1"_s, u"A1"_s, u"B2"_s}, {u"A1"_s, u"B2"_s, u"C1"_s, u"X"_s}},
        {{u"Z"_s, u"C2"_s}, {u"C2"_s, u"Z"_s}},
        {{}, {}},
    };
    for (const auto &d : durumlar) {
        QList<LernpfadAdim> adimlar;
        for (const QString &blok : d.bloklar)
            adimlar << adim(blok);
        EXPECT_EQ(lpfBlokListesi(adimlar), d.beklenen) << d.bloklar.join(u',').toStdString();
    }
}

TEST(LernpfadGovdeKurallar, WeakestSpotHasTheSmallestWeightAndTheEarlierOneWinsATie)
{
    auto nokta = [](const QString &etiket, double ortalama, int sayi) {
        ZayifNokta z;
        z.etiket = etiket;
        z.ortalama = ortalama;
        z.sayi = sayi;
        return z;
    };
    EXPECT_EQ(lpfEnZayifNokta({}), std::nullopt);
    // 4.0 over 10 questions weighs 0.58; 2.0 over 1 question 0.2; evidence counts, not only the mean.
    EXPECT_EQ(lpfEnZayifNokta({nokta(u"a"_s, 4, 10), nokta(u"b"_s, 2, 1), nokta(u"c"_s, 3, 5)})->etiket, u"b"_s);
    // Equal weights keep the earlier spot; evidence counts only up to five questions.
    EXPECT_EQ(lpfEnZayifNokta({nokta(u"erst"_s, 5, 5), nokta(u"zweit"_s, 5, 5)})->etiket, u"erst"_s);
    EXPECT_EQ(lpfEnZayifNokta({nokta(u"viel"_s, 0, 50), nokta(u"wenig"_s, 0, 5)})->etiket, u"viel"_s);
}

TEST(LernpfadGovdeKurallar, StepTypesHaveTheirIconsAndThemeColours)
{
    const AppTheme acik = AppTheme::lightTheme();
    const AppTheme koyu = AppTheme::darkTheme();
    const struct
    {
        QString tip;
        bool kelime;
        QString ikon;
        QColor acikRenk;
        QColor koyuRenk;
    } durumlar[] = {
        {u"liste"_s, false, u"style"_s, QColor(0xFF8F00), QColor(0xFFD54F)},
        {u"uretim"_s, false, u"edit"_s, QColor(0x5E35B1), QColor(0x9575CD)},
        {u"horen"_s, false, u"headphones"_s, QColor(0x00796B), QColor(0x4DB6AC)},
        {u"lesen"_s, false, u"article"_s, QColor(0x3949AB), QColor(0x7986CB)},
        {u"test"_s, false, u"quiz"_s, acik.scheme.error, koyu.scheme.error},
        {u"ders_okuma"_s, true, u"auto_stories"_s, acik.semantic.purple, koyu.semantic.purple},
        {u"ders_okuma"_s, false, u"menu_book"_s, acik.scheme.primary, koyu.scheme.primary},
        {u"harf"_s, false, u"abc"_s, acik.scheme.primary, koyu.scheme.primary},
        {u"gibt_es_nicht"_s, false, u"radio_button_unchecked"_s, acik.scheme.primary, koyu.scheme.primary},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.tip.toStdString());
        EXPECT_EQ(lpfTipIkonu(d.tip, d.kelime), d.ikon);
        EXPECT_EQ(lpfTipRengi(acik, d.tip, d.kelime), d.acikRenk);
        EXPECT_EQ(lpfTipRengi(koyu, d.tip, d.kelime), d.koyuRenk);
    }
    // The step's own colour takes the vocabulary lesson from its lesson type.
    EXPECT_EQ(lpfTipRengi(acik, adim(u"A1"_s, u"ders_okuma"_s, {{u"ders_tip"_s, u"kelime"_s}})), acik.semantic.purple);
    EXPECT_EQ(lpfTipRengi(acik, adim(u"A1"_s, u"ders_okuma"_s, {{u"ders_tip"_s, u"gramer"_s}})), acik.scheme.primary);
}

/** Runs SQL as the owner on \a url; the first value of the first row (empty for none). */
QString govdeSql(const QString &url, const QString &text)
{
    const QList<QStringList> rows = backend_test::adminRows(text, url);
    return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
}

// A course path of its own: block A1 with a vocabulary topic (lesson, word finding, words in
// sentences), an exercise, the block exam, a level-end reading stop and one reinforcement list;
// block A2 with an exercise and the number drill; block C1 with one letter step.
const char *const kYol = R"SQL(
insert into kelime_listeleri (id, liste_adi) values (1, 'Essen');
insert into kurs (id, name) values ('00000000-0000-0000-0000-00000000c001', 'Kurs');
insert into lernpfad (id, kurs_id) values ('00000000-0000-0000-0000-0000000000f1', '00000000-0000-0000-0000-00000000c001');
insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, baslik, blok, parametre, gecis, grup_sira, grup_adi, grup_hedef) values
  ('00000000-0000-0000-0000-000000000001', '00000000-0000-0000-0000-0000000000f1', 1, 'ders_okuma', 'Wortschatz: Essen', 'A1',
   '{"ders_tip": "kelime", "ders_sira": 1}', '{}', 1, 'Essen und Trinken', 'Über Essen sprechen'),
  ('00000000-0000-0000-0000-000000000002', '00000000-0000-0000-0000-0000000000f1', 2, 'liste', 'Wortfindung: Essen', 'A1',
   '{"mod": "anlamdan", "liste_id": 1}', '{}', 1, 'Essen und Trinken', 'Über Essen sprechen'),
  ('00000000-0000-0000-0000-000000000003', '00000000-0000-0000-0000-0000000000f1', 3, 'liste', 'Essen im Satz', 'A1',
   '{"mod": "cumle", "liste_id": 1}', '{}', 1, 'Essen und Trinken', 'Über Essen sprechen'),
  ('00000000-0000-0000-0000-000000000004', '00000000-0000-0000-0000-0000000000f1', 4, 'alistirma', 'Zeitformen', 'A1',
   '{"motor": "tempus", "asama_id": 1}', '{"deger": 20}', null, null, null),
  ('00000000-0000-0000-0000-000000000005', '00000000-0000-0000-0000-0000000000f1', 5, 'test', 'Abschlusstest A1', 'A1',
   '{"motor": "prufung"}', '{"deger": 70}', null, null, null),
  ('00000000-0000-0000-0000-000000000006', '00000000-0000-0000-0000-0000000000f1', 6, 'lesen', 'Lesestation A1', 'A1',
   '{"motor": "kutuphane", "guclendirme": true}', '{}', null, null, null),
  ('00000000-0000-0000-0000-000000000007', '00000000-0000-0000-0000-0000000000f1', 7, 'liste', 'Vertiefung: Essen', 'A1',
   '{"mod": "cumle", "liste_id": 1, "yol": "pekiştirme"}', '{}', null, null, null),
  ('00000000-0000-0000-0000-000000000010', '00000000-0000-0000-0000-0000000000f1', 10, 'alistirma', 'Sätze bauen', 'A2',
   '{"motor": "cumle", "asama_id": 2}', '{"deger": 15}', null, null, null),
  ('00000000-0000-0000-0000-000000000011', '00000000-0000-0000-0000-0000000000f1', 11, 'sayi', 'Zahlen', 'A2',
   '{}', '{}', null, null, null),
  ('00000000-0000-0000-0000-000000000030', '00000000-0000-0000-0000-0000000000f1', 30, 'harf', 'Alphabet', 'C1',
   '{}', '{"deger": 10}', null, null, null);
)SQL";

QString adimNo(int n)
{
    return u"00000000-0000-0000-0000-%1"_s.arg(n, 12, 10, QLatin1Char('0'));
}

class LernpfadGovdeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (backend_test::databaseUrl().isEmpty())
            return;
        s_veritabani = backend_test::migratedDatabase(u"lpgovde_"_s, &s_hata);
        s_admin = backend_test::adminUrlOf(s_veritabani);
        s_hazir = s_hata.empty();
        if (!s_hazir)
            return;
        govdeSql(s_admin, u"update auth.settings set bcrypt_cost = 4"_s);
        govdeSql(s_admin, QString::fromUtf8(kYol));
    }

    static void TearDownTestSuite()
    {
        if (!s_veritabani.isEmpty())
            backend_test::adminExec(u"drop database if exists %1 with (force)"_s.arg(s_veritabani));
    }

    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        ASSERT_TRUE(s_hazir) << "setting up the database failed: " << s_hata;
        client = backend_test::localClientOf(s_veritabani);
        await(client->initialize());
        await(client->auth()->signUp(backend_test::uniqueEmail(u"lpgovde"_s), u"lernpfad-sifre-1"_s));
        userId = client->auth()->currentUser()->id;
        govdeSql(s_admin, u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(userId));
        govdeSql(s_admin, u"insert into kurs_enrollment (kurs_id, schueler_id) values "
                     "('00000000-0000-0000-0000-00000000c001', '%1')"_s.arg(userId));
        provider = std::make_unique<LernpfadProvider>(nullptr, client.get());
        // No statistics table behind the list shares here: each list step reads 0.25 known.
        provider->setListeIlerlemeOkuyucu([](int, QString, QString) -> QCoro::Task<double> { co_return 0.25; });
        kontrol = std::make_unique<LernpfadGovdeKontrol>(nullptr, provider.get(), nullptr);
    }

    void tamamla(std::initializer_list<int> adimlar)
    {
        for (int n : adimlar)
            govdeSql(s_admin, u"insert into user_lernpfad_ilerleme (user_id, adim_id, durum, sayac) values ('%1', '%2', 'tamam', 20)"_s
                             .arg(userId, adimNo(n)));
    }

    /** The rows' kinds, in order. */
    static QStringList turler(const QVariantList &ogeler)
    {
        QStringList out;
        for (const QVariant &oge : ogeler)
            out << oge.toMap().value(u"tur"_s).toString();
        return out;
    }

    static QVariantMap ilk(const QVariantList &ogeler, const QString &tur)
    {
        for (const QVariant &oge : ogeler) {
            if (oge.toMap().value(u"tur"_s) == tur)
                return oge.toMap();
        }
        return {};
    }

    static QVariantMap adimOgesi(const QVariantList &ogeler, int n)
    {
        for (const QVariant &oge : ogeler) {
            if (oge.toMap().value(u"adimId"_s) == adimNo(n) && oge.toMap().value(u"tur"_s) != u"devam"_s)
                return oge.toMap();
        }
        return {};
    }

    static inline QString s_veritabani;
    static inline QString s_admin;
    static inline bool s_hazir = false;
    static inline std::string s_hata;

    std::unique_ptr<BackendClient> client;
    QString userId;
    std::unique_ptr<LernpfadProvider> provider;
    std::unique_ptr<LernpfadGovdeKontrol> kontrol;
};

TEST_F(LernpfadGovdeTest, BlockTabShowsTheTopicClusterCardsAndLocksFromTheActiveStep)
{
    tamamla({1, 2});
    EXPECT_EQ(kontrol->durum(), u"yukleniyor"_s);
    await(provider->yukle());
    ASSERT_EQ(kontrol->durum(), u"sekmeler"_s) << provider->hataMetni().toStdString();

    // 2 of 10 steps done; A1 has 2 of 7, A2 and C1 none; the active step's block comes first.
    EXPECT_EQ(kontrol->yuzde(), 20);
    QStringList etiketler;
    for (const QVariant &b : kontrol->bloklar())
        etiketler << b.toMap().value(u"etiket"_s).toString();
    EXPECT_EQ(etiketler, (QStringList{u"A1 · %29"_s, u"A2 · %0"_s, u"C1 · %0"_s}));
    EXPECT_EQ(kontrol->ilkSekme(), 0);

    const QVariantList a1 = kontrol->satirlar(u"A1"_s, false);
    EXPECT_EQ(turler(a1), (QStringList{u"hatCipi"_s, u"devam"_s, u"konuBasligi"_s, u"obek"_s, u"tek"_s, u"tek"_s,
                                       u"guclendirme"_s}));
    EXPECT_EQ(ilk(a1, u"devam"_s).value(u"adimId"_s), adimNo(3));
    const QVariantMap konu = ilk(a1, u"konuBasligi"_s);
    EXPECT_EQ(konu.value(u"ad"_s), u"Essen und Trinken"_s);
    EXPECT_EQ(konu.value(u"sayim"_s), u"2/3"_s);
    EXPECT_EQ(konu.value(u"hedef"_s), u"Über Essen sprechen"_s);

    // The cluster leads to its first open step, the sentence list, which is the active one.
    const QVariantMap obek = ilk(a1, u"obek"_s);
    EXPECT_EQ(obek.value(u"baslik"_s), u"Essen"_s);
    EXPECT_EQ(obek.value(u"adimId"_s), adimNo(3));
    EXPECT_TRUE(obek.value(u"aktif"_s).toBool());
    EXPECT_FALSE(obek.value(u"kilitli"_s).toBool());
    const QVariantList mini = obek.value(u"mini"_s).toList();
    ASSERT_EQ(mini.size(), 3);
    EXPECT_EQ(mini[0].toMap().value(u"etiket"_s), u"Wortschatz"_s);
    EXPECT_EQ(mini[1].toMap().value(u"etiket"_s), u"Wortfindung"_s);
    EXPECT_EQ(mini[2].toMap().value(u"etiket"_s), u"Wörter im Satz"_s);
    EXPECT_FALSE(mini[1].toMap().value(u"bar"_s).toBool()) << "a done list step shows no bar";
    EXPECT_TRUE(mini[2].toMap().value(u"bar"_s).toBool());

    // Later steps are locked (only shown: they still open); their subtitles follow their type.
    const QVariantMap alistirma = adimOgesi(a1, 4);
    EXPECT_TRUE(alistirma.value(u"kilitli"_s).toBool());
    EXPECT_EQ(alistirma.value(u"altBilgi"_s), u"0/20"_s);
    EXPECT_EQ(adimOgesi(a1, 5).value(u"altBilgi"_s), u"Abschlusstest"_s);
    EXPECT_TRUE(adimOgesi(a1, 6).value(u"kilitli"_s).toBool());
    EXPECT_EQ(adimOgesi(a1, 6).value(u"ikon"_s), u"workspace_premium"_s);

    // The reinforcement line: no active step, so nothing is locked; its list gets the words header.
    const QVariantList vf = kontrol->satirlar(u"A1"_s, true);
    EXPECT_EQ(turler(vf), (QStringList{u"hatCipi"_s, u"tipBasligi"_s, u"tek"_s}));
    EXPECT_TRUE(ilk(vf, u"hatCipi"_s).value(u"vertiefung"_s).toBool());
    EXPECT_EQ(ilk(vf, u"tipBasligi"_s).value(u"metin"_s), u"Wörter"_s);
    EXPECT_EQ(adimOgesi(vf, 7).value(u"altBilgi"_s), u"Wörter im Satz · %25"_s);
    EXPECT_FALSE(adimOgesi(vf, 7).value(u"kilitli"_s).toBool());

    // A block without reinforcement steps has no switch and only its main line; the active step
    // lies elsewhere, so neither the continue card nor the finished row.
    const QVariantList a2 = kontrol->satirlar(u"A2"_s, true);
    EXPECT_EQ(turler(a2), (QStringList{u"tek"_s, u"tek"_s}));
    EXPECT_EQ(adimOgesi(a2, 11).value(u"altBilgi"_s), u"Zahlen üben"_s);
    EXPECT_TRUE(adimOgesi(a2, 10).value(u"kilitli"_s).toBool());
}

TEST_F(LernpfadGovdeTest, FinishedPathShowsTheFinishedRowInEveryBlockAndEveryTabIsTicked)
{
    tamamla({1, 2, 3, 4, 5, 6, 7, 10, 11, 30});
    await(provider->yukle());
    EXPECT_EQ(kontrol->yuzde(), 100);
    for (const QVariant &b : kontrol->bloklar())
        EXPECT_TRUE(b.toMap().value(u"tamam"_s).toBool()) << b.toMap().value(u"blok"_s).toString().toStdString();
    EXPECT_EQ(kontrol->ilkSekme(), 0);
    EXPECT_EQ(kontrol->aktifBlok(), QString());
    EXPECT_EQ(turler(kontrol->satirlar(u"A1"_s, false)).mid(0, 3),
              (QStringList{u"hatCipi"_s, u"bitti"_s, u"konuBasligi"_s}));
    EXPECT_EQ(turler(kontrol->satirlar(u"C1"_s, false)), (QStringList{u"bitti"_s, u"tek"_s}));
    EXPECT_EQ(adimOgesi(kontrol->satirlar(u"C1"_s, false), 30).value(u"altBilgi"_s), u"Erledigt"_s);
}

TEST_F(LernpfadGovdeTest, ActiveStepInALaterBlockOpensThatTab)
{
    tamamla({1, 2, 3, 4, 5, 6});
    await(provider->yukle());
    EXPECT_EQ(kontrol->aktifBlok(), u"A2"_s);
    EXPECT_EQ(kontrol->ilkSekme(), 1);
    const QVariantList a1 = kontrol->satirlar(u"A1"_s, false);
    EXPECT_FALSE(turler(a1).contains(u"devam"_s));
    EXPECT_FALSE(turler(a1).contains(u"bitti"_s));
    EXPECT_TRUE(turler(kontrol->satirlar(u"A2"_s, false)).contains(u"devam"_s));
}

TEST_F(LernpfadGovdeTest, FailingStepReadEndsInTheErrorStateAndTheRetryLoads)
{
    // The steps cannot be read: the load ends in the error state, not in an endless spinner.
    govdeSql(s_admin, u"revoke select on public.lernpfad_adim from authenticated"_s);
    await(provider->yukle());
    govdeSql(s_admin, u"grant select on public.lernpfad_adim to authenticated"_s);
    EXPECT_EQ(kontrol->durum(), u"hata"_s);
    EXPECT_FALSE(provider->yukleniyor());

    await(kontrol->yenileGorevi());
    EXPECT_FALSE(kontrol->yenileniyor());
    EXPECT_EQ(kontrol->durum(), u"sekmeler"_s) << provider->hataMetni().toStdString();

    // With steps held, a failing reload keeps the tabs with the data held.
    govdeSql(s_admin, u"revoke select on public.lernpfad_adim from authenticated"_s);
    await(kontrol->yenileGorevi());
    govdeSql(s_admin, u"grant select on public.lernpfad_adim to authenticated"_s);
    EXPECT_EQ(kontrol->durum(), u"sekmeler"_s);
    EXPECT_FALSE(kontrol->satirlar(u"A1"_s, false).isEmpty());
}

TEST_F(LernpfadGovdeTest, PathWithoutStepsSaysSo)
{
    // A member of no course on a database without a general path has no path.
    govdeSql(s_admin, u"delete from kurs_enrollment where schueler_id = '%1'"_s.arg(userId));
    await(provider->yukle());
    EXPECT_EQ(kontrol->durum(), u"yolYok"_s);
    EXPECT_TRUE(kontrol->bloklar().isEmpty());
}

} // namespace
