// The word lists on a database of their own: the lists in a content language (the modal-verb list
// never among them, translations where they exist), category titles, the learner's progress in
// both exercises, and what a guest gets.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "shared/data/services/kelime_listesi_service.h"
#include "features/kelime_listeleri/domain/providers/kelime_listesi_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

using backend_test::kPassword;

// Twenty words; lists: the modal verbs, a translated list, one translated by name only, one
// without any translation, one without words.
const char *const kIcerik = R"SQL(
insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi")
  select i, 'Wort' || i, 'NOUN', 'A1', 1, 1000 - i from generate_series(1, 20) i;
insert into kelime_listeleri (id, liste_adi, aciklama, kategori, kelime_sayisi, olusturma_tarihi) values
  (1, 'Modalverben', 'Die Modalverben', 'grammatik', 2, '2026-01-01'),
  (2, 'Zwanzig', 'Zwanzig Wörter', 'thema', 20, '2026-01-02'),
  (3, 'Drei', 'Drei Wörter', 'thema', 3, '2026-01-03'),
  (4, 'Ohne', 'Ohne Übersetzung', 'alltag', 2, '2026-01-04'),
  (5, 'Leer', null, null, 0, '2026-01-05');
insert into kelime_listesi_ogeleri (liste_id, kelime_id, sira)
  select 2, i, i from generate_series(1, 20) i;
insert into kelime_listesi_ogeleri (liste_id, kelime_id, sira) values (1, 1, 1), (1, 2, 2), (3, 3, 1), (3, 4, 2), (3, 5, 3), (4, 6, 1), (4, 7, 2);
insert into kelime_listesi_cevirileri (liste_id, dil, liste_adi, aciklama) values
  (1, 'tr', 'Modal fiiller', 'Gizli'),
  (2, 'tr', 'Yirmi', 'Yirmi kelime'),
  (3, 'tr', 'Üç', null),
  (2, 'en', 'Twenty', 'Twenty words');
insert into kelime_listesi_kategori_cevirileri (kategori, dil, baslik) values
  ('thema', 'tr', 'Konular'), ('grammatik', 'tr', 'Dilbilgisi'), ('thema', 'en', 'Topics');
)SQL";

class KelimeListeleriBackend : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (backend_test::databaseUrl().isEmpty())
            return;
        s_veritabani = backend_test::migratedDatabase(u"listeler_"_s, &s_hata);
        if (!s_hata.empty())
            return;
        s_admin = backend_test::adminUrlOf(s_veritabani);
        backend_test::adminRows(u"update auth.settings set bcrypt_cost = 4"_s, s_admin);
        backend_test::adminRows(QString::fromUtf8(kIcerik), s_admin);
    }

    static void TearDownTestSuite()
    {
        if (!s_veritabani.isEmpty())
            backend_test::adminExec(u"drop database if exists %1 with (force)"_s.arg(s_veritabani));
    }

    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        ASSERT_TRUE(s_hata.empty()) << s_hata;
    }

    /** A new member of the database, signed in on a client of their own. */
    static std::unique_ptr<BackendClient> uye(const QString &etiket, QString *id = nullptr)
    {
        auto client = backend_test::localClientOf(s_veritabani);
        await(client->initialize());
        await(client->auth()->signUp(backend_test::uniqueEmail(etiket), kPassword));
        if (id)
            *id = client->auth()->currentUser()->id;
        return client;
    }

    static void sql(const QString &statements) { backend_test::adminRows(statements, s_admin); }

    static inline QString s_veritabani;
    static inline QString s_admin;
    static inline std::string s_hata;
};

QStringList adlar(const QList<QJsonObject> &listeler)
{
    QStringList out;
    for (const QJsonObject &l : listeler)
        out << l.value(u"liste_adi"_s).toString() + u" / "_s + l.value(u"aciklama"_s).toString();
    return out;
}

} // namespace

TEST_F(KelimeListeleriBackend, ListsComeInTheContentLanguageWithoutTheModalVerbList)
{
    auto client = uye(u"liste-dil"_s);
    const KelimeListesiService service(client.get());
    // Turkish: a full translation, a name without a description keeps the list's own
    // description, a list without a translation keeps its own name; in order of creation,
    // the empty list last.
    EXPECT_EQ(adlar(await(service.getListeler(u"tr"_s))),
              (QStringList{u"Yirmi / Yirmi kelime"_s, u"Üç / Drei Wörter"_s, u"Ohne / Ohne Übersetzung"_s, u"Leer / "_s}));
    EXPECT_EQ(adlar(await(service.getListeler(u"en"_s))),
              (QStringList{u"Twenty / Twenty words"_s, u"Drei / Drei Wörter"_s, u"Ohne / Ohne Übersetzung"_s, u"Leer / "_s}));

    const QMap<QString, QString> kategoriler = await(service.getKategoriCevirileri(u"tr"_s));
    EXPECT_EQ(kategoriler.value(u"thema"_s), u"Konular"_s);
    EXPECT_FALSE(kategoriler.contains(u"alltag"_s));

    // A list without words: no progress, and no procedure call for its words.
    QString id;
    auto uyeClient = uye(u"liste-bos"_s, &id);
    const KelimeListesiService uyeService(uyeClient.get());
    EXPECT_TRUE(await(uyeService.getListeKelimeler(5, id)).isEmpty());
    EXPECT_EQ(await(uyeService.getListeIlerleme(5, id)), 0.0);
    EXPECT_EQ(await(uyeService.getListeKelimeler(3, id)).size(), 3);
}

TEST_F(KelimeListeleriBackend, ALearnersLoadGivesProgressInBothExercises)
{
    QString id;
    auto client = uye(u"liste-ilerleme"_s, &id);
    // Of the twenty words, five are known in sentences (score 8 or more; one at 7.9 is not) and
    // two in word-from-meaning.
    sql(u"insert into user_stat_kelime (user_id, kelime_id, soru_toplam, soru_ort) "
        "select '%1', i, 3, case when i <= 5 then 8 + i * 0.1 else 7.9 end from generate_series(1, 8) i;"
        "insert into user_stat_kelime_bulma (user_id, kelime_id, soru_toplam, soru_ort) "
        "select '%1', i, 2, 9 from generate_series(1, 2) i;"_s.arg(id));

    KelimeListesiProvider provider(client.get());
    QSignalSpy bildirim(&provider, &KelimeListesiProvider::changed);
    await(provider.loadListeler(u"tr"_s));
    EXPECT_EQ(bildirim.count(), 2) << "a load starts and ends with a notification";
    EXPECT_FALSE(provider.yukleniyor());
    ASSERT_EQ(provider.listeler().size(), 4);
    EXPECT_DOUBLE_EQ(provider.cumleIlerlemeleri().value(2), 0.25);
    EXPECT_DOUBLE_EQ(provider.anlamIlerlemeleri().value(2), 0.1);
    EXPECT_DOUBLE_EQ(provider.cumleIlerlemeleri().value(3), 1.0) << "words 3, 4 and 5 of the three-word list are known";
    EXPECT_DOUBLE_EQ(provider.cumleIlerlemeleri().value(5), 0.0);
    EXPECT_DOUBLE_EQ(provider.anlamIlerlemeleri().value(5), 0.0);
    EXPECT_EQ(provider.kategoriAdi(u"thema"_s), u"Konular"_s);
    EXPECT_EQ(provider.kategoriAdi(u"alltag"_s), u"alltag"_s) << "a key without a title is its own title";
}

TEST_F(KelimeListeleriBackend, AGuestGetsTheListsButNoProgress)
{
    auto client = backend_test::localClientOf(s_veritabani);
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    KelimeListesiProvider provider(client.get());
    await(provider.loadListeler(u"tr"_s));
    EXPECT_EQ(provider.listeler().size(), 4);
    EXPECT_EQ(provider.kategoriAdi(u"grammatik"_s), u"Dilbilgisi"_s);
    EXPECT_TRUE(provider.cumleIlerlemeleri().isEmpty());
    EXPECT_TRUE(provider.anlamIlerlemeleri().isEmpty());
}
