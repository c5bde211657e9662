// What a user may write, as the database enforces it whatever the client sends:
// user-name rules, the size of the profile preferences, report rate limits and ids,
// and the length of activity keys. Everything goes through the client, as a user's
// own session would write it.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

using Member = backend_test::SignedUpMember;
using backend_test::refusal;

class WriteLimits : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }

    static Member member(const QString &tag) { return backend_test::signedUpMember(tag, u"yazma-sifre-1"_s); }

    /** The profile screen's write of a new user name (with the device's clock). */
    static std::optional<BackendError> rename(const Member &m, const QString &name,
                                              const QString &changedAt = u"2020-01-01T10:00:00.000"_s)
    {
        return refusal(m.client->from(u"kullanicilar"_s)
                           .update(QJsonObject{{u"kullanici_adi"_s, name}, {u"kullanici_adi_degisti_at"_s, changedAt}})
                           .eq(u"id"_s, m.id)
                           .execute());
    }

    static std::optional<BackendError> savePreferences(const Member &m, const QJsonObject &preferences)
    {
        return refusal(m.client->from(u"kullanici_profilleri"_s)
                           .update(QJsonObject{{u"preferences"_s, preferences}})
                           .eq(u"id"_s, m.id)
                           .execute());
    }
};

} // namespace

TEST_F(WriteLimits, UserNamesFollowTheProfileRules)
{
    const Member ayse = member(u"ad"_s);
    // A unique suffix keeps the accepted names apart from other runs' names.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(6);
    struct Case
    {
        QString name;
        const char *errorKey; ///< nullptr: accepted
    };
    const QList<Case> cases{
        {u"a"_s, nullptr}, // one character is a name of its own; taken by whoever came first
        {u"ab"_s, "kullaniciAdiGecersiz"},
        {u"a_"_s + tag, nullptr},
        {(u"n"_s + tag).leftJustified(30, u'x'), nullptr},
        {(u"n"_s + tag).leftJustified(31, u'x'), "kullaniciAdiGecersiz"},
        {u"-ab"_s + tag, "kullaniciAdiGecersiz"},
        {u"ab"_s + tag + u"_"_s, "kullaniciAdiGecersiz"},
        {u"Ab"_s + tag, "kullaniciAdiGecersiz"},
        {u"ab "_s + tag, "kullaniciAdiGecersiz"},
        // A reserved name meets the pattern: it is refused as one that cannot be used.
        {u"admin"_s, "kullaniciAdiAyrilmis"},
        {u"quillavar"_s, "kullaniciAdiAyrilmis"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Each accepted name starts the 30 days; the next case starts afresh.
        backend_test::adminExec(u"update kullanicilar set kullanici_adi_degisti_at = null where id = '%1'"_s.arg(ayse.id));
        const auto error = rename(ayse, c.name);
        if (!c.errorKey) {
            EXPECT_TRUE(!error || error->code() == u"23505"_s) << error->message().toStdString();
            continue;
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->message().contains(QString::fromLatin1(c.errorKey))) << error->message().toStdString();
    }
}

TEST_F(WriteLimits, AUserNameChangesOnceIn30DaysByTheServersClock)
{
    const Member ayse = member(u"otuz"_s);
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(8);
    // The device says the last change was long ago; the server keeps its own time.
    ASSERT_FALSE(rename(ayse, u"ilk"_s + tag, u"2001-01-01T00:00:00.000"_s).has_value());
    EXPECT_EQ(backend_test::adminValue(
                  u"select now() - kullanici_adi_degisti_at < interval '1 minute' from kullanicilar where id = '%1'"_s.arg(ayse.id)),
              u"t"_s);
    // Nor can the time be moved on its own.
    await(ayse.client->from(u"kullanicilar"_s)
              .update(QJsonObject{{u"kullanici_adi_degisti_at"_s, u"2001-01-01T00:00:00.000"_s}})
              .eq(u"id"_s, ayse.id)
              .execute());
    const auto soon = rename(ayse, u"hemen"_s + tag);
    ASSERT_TRUE(soon.has_value());
    EXPECT_TRUE(soon->message().contains(u"kullaniciAdiSinir"_s)) << soon->message().toStdString();

    const QList<std::pair<QString, bool>> ages{{u"29 days 23 hours"_s, false}, {u"30 days"_s, true}};
    for (const auto &[age, allowed] : ages) {
        SCOPED_TRACE(age.toStdString());
        backend_test::adminExec(
            u"update kullanicilar set kullanici_adi_degisti_at = now() - interval '%1' where id = '%2'"_s.arg(age, ayse.id));
        const auto error = rename(ayse, u"yeni"_s + tag);
        if (allowed) {
            EXPECT_FALSE(error.has_value()) << error->message().toStdString();
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_TRUE(error->message().contains(u"kullaniciAdiSinir"_s)) << error->message().toStdString();
        }
    }
    // Saving the same name again is no change and always passes.
    EXPECT_FALSE(rename(ayse, u"yeni"_s + tag).has_value());
}

TEST_F(WriteLimits, PreferencesAreAnObjectOfBoundedFeatureKeys)
{
    const Member ayse = member(u"tercih"_s);
    const QString kilobyte(1024, u'x');
    const auto withValue = [](const QString &value) { return QJsonObject{{u"v"_s, value}}; };
    QJsonObject manyKeys;
    for (int i = 0; i < 65; ++i)
        manyKeys.insert(u"feature_%1"_s.arg(i), QJsonObject{});
    QJsonObject large;
    for (int i = 0; i < 5; ++i)
        large.insert(u"feature_%1"_s.arg(i), withValue(kilobyte.repeated(15)));
    struct Case
    {
        const char *name;
        QJsonObject preferences;
        bool accepted;
    };
    const QList<Case> cases{
        {"settings of two features", {{u"kelime_ogrenme_v2"_s, withValue(u"a"_s)}, {u"gunluk_hedef"_s, QJsonObject{{u"aktif"_s, true}}}}, true},
        {"15 KiB under one key", {{u"feature"_s, withValue(kilobyte.repeated(15))}}, true},
        {"17 KiB under one key", {{u"feature"_s, withValue(kilobyte.repeated(17))}}, false},
        {"75 KiB in all", large, false},
        {"65 keys", manyKeys, false},
        {"a key of 65 characters", {{QString(65, u'k'), QJsonObject{}}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = savePreferences(ayse, c.preferences);
        if (c.accepted) {
            EXPECT_FALSE(error.has_value()) << error->message().toStdString();
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->code(), u"23514"_s) << error->message().toStdString();
        }
    }
    // Not an object at all.
    const auto list = refusal(ayse.client->from(u"kullanici_profilleri"_s)
                                  .update(QJsonObject{{u"preferences"_s, QJsonArray{1, 2}}})
                                  .eq(u"id"_s, ayse.id)
                                  .execute());
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->code(), u"23514"_s);
    // The last accepted value is what is stored.
    EXPECT_EQ(backend_test::adminValue(
                  u"select octet_length(preferences -> 'feature' ->> 'v') from kullanici_profilleri where id = '%1'"_s.arg(ayse.id)),
              QString::number(15 * 1024));
}

TEST_F(WriteLimits, ReportsAreLimitedPerHourAndTheirIdsTellNothing)
{
    const Member ayse = member(u"rapor"_s);
    const QString word = backend_test::adminValue(uR"(select min(id) from "AlmancaKelimelerTablo")"_s);
    const auto report = [&](const QString &when) {
        return ayse.client->from(u"kelime_raporlari"_s)
            .insert(QJsonObject{{u"kelime_id"_s, word.toInt()}, {u"user_id"_s, ayse.id}, {u"rapor_tipi"_s, u"anlam_yanlis"_s},
                                {u"aciklama"_s, u"yanlış"_s}, {u"olusturma_tarihi"_s, when}})
            .execute();
    };
    // A time from the client is replaced by the server's, so that it cannot
    // place reports outside the hour.
    for (int i = 0; i < 20; ++i)
        ASSERT_FALSE(refusal(report(u"2001-01-01T00:00:00Z"_s)).has_value()) << i;
    const auto limited = refusal(report(u"2001-01-01T00:00:00Z"_s));
    ASSERT_TRUE(limited.has_value());
    EXPECT_EQ(limited->code(), u"PT429"_s);

    const QJsonArray mine = await(ayse.client->from(u"kelime_raporlari"_s).select(u"id, olusturma_tarihi"_s).execute());
    ASSERT_EQ(mine.size(), 20);
    for (const QJsonValue &row : mine) {
        EXPECT_FALSE(QUuid::fromString(row[u"id"_s].toString()).isNull()) << row[u"id"_s].toString().toStdString();
        EXPECT_FALSE(row[u"olusturma_tarihi"_s].toString().startsWith(u"2001"_s));
    }

    // Unusable sentences have a limit of their own; reports of the past hour count.
    const QString sentence = backend_test::adminValue(uR"(select min(id) from "AlmancaCumlelerTablo")"_s);
    backend_test::adminExec(u"insert into hatali_cumleler (cumle_id, kelime_id, user_id, olusturma_tarihi) "
                            "select %1, %2, '%3', now() - interval '50 minutes' from generate_series(1, 300)"_s.arg(sentence, word, ayse.id));
    const auto flood = refusal(ayse.client->from(u"hatali_cumleler"_s)
                                   .insert(QJsonObject{{u"cumle_id"_s, sentence.toInt()}, {u"kelime_id"_s, word.toInt()}})
                                   .execute());
    ASSERT_TRUE(flood.has_value());
    EXPECT_EQ(flood->code(), u"PT429"_s);
    backend_test::adminExec(u"update hatali_cumleler set olusturma_tarihi = now() - interval '61 minutes' where user_id = '%1'"_s.arg(ayse.id));
    EXPECT_FALSE(refusal(ayse.client->from(u"hatali_cumleler"_s)
                             .insert(QJsonObject{{u"cumle_id"_s, sentence.toInt()}, {u"kelime_id"_s, word.toInt()}})
                             .execute())
                     .has_value());
}

TEST_F(WriteLimits, ActivityKeysScoresAndProfileTextsAreBounded)
{
    const Member ayse = member(u"uzun"_s);
    // Activity is written through its procedure only; the key stays short.
    const auto activity = [&](int length) {
        return refusal(ayse.client->rpc(u"update_daily_stats"_s,
                                        QJsonObject{{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, QString(length, u'k')}}));
    };
    EXPECT_FALSE(activity(64).has_value());
    const auto longKey = activity(65);
    ASSERT_TRUE(longKey.has_value());
    EXPECT_EQ(longKey->code(), u"22023"_s);

    // A word's mean score is a mean of 0 to 10 points, whoever writes the row.
    const QString word = backend_test::adminValue(uR"(select min(id) from "AlmancaKelimelerTablo")"_s);
    for (const QString &mean : {u"10.5"_s, u"-1"_s}) {
        const QString refused = backend_test::adminValue(
            uR"SQL(do $$ begin
                 insert into user_stat_kelime (user_id, kelime_id, soru_toplam, soru_toplam_puan, soru_ort)
                 values ('%1', %2, 2, 21, %3);
                 raise exception 'accepted';
               exception when check_violation then null; end $$;
               select 'refused')SQL"_s.arg(ayse.id, word, mean));
        EXPECT_EQ(refused, u"refused"_s) << mean.toStdString();
    }

    const auto profile = [&](const QString &column, int length) {
        return refusal(ayse.client->from(u"kullanicilar"_s)
                           .update(QJsonObject{{column, QString(length, u'x')}})
                           .eq(u"id"_s, ayse.id)
                           .execute());
    };
    for (const auto &[column, limit] : QList<std::pair<QString, int>>{{u"full_name"_s, 200}, {u"profile_picture_url"_s, 2048},
                                                                     {u"native_language"_s, 32}, {u"current_level"_s, 32}}) {
        SCOPED_TRACE(column.toStdString());
        EXPECT_FALSE(profile(column, limit).has_value());
        const auto tooLong = profile(column, limit + 1);
        ASSERT_TRUE(tooLong.has_value());
        EXPECT_EQ(tooLong->code(), u"23514"_s);
    }
}

TEST_F(WriteLimits, GameScoresAndQuizResultsAreBoundedPerLearnerAndDay)
{
    const Member ayse = member(u"tagesgrenze"_s);
    const QString title = backend_test::adminValue(u"select min(id) from hoeren_basliklari where jsonb_array_length(quiz_mc) > 0"_s);
    const QString text = backend_test::adminValue(u"select min(id) from lesen_metinleri where jsonb_array_length(quiz_mc) > 0"_s);
    const QJsonObject game{{u"p_skor"_s, 0}, {u"p_seviye"_s, u"A1"_s}, {u"p_kelime_turu"_s, u"NOUN"_s}, {u"p_mod"_s, u"easy"_s},
                           {u"p_kazanildi"_s, false}, {u"p_cozulen_adet"_s, 0}, {u"p_toplam_deneme"_s, 0},
                           {u"p_dogru_deneme"_s, 0}, {u"p_en_uzun_combo"_s, 0}, {u"p_kalan_can"_s, 3},
                           {u"p_baslangic_can"_s, 3}};
    struct Case
    {
        QString table;
        QString time; ///< the column that dates a row
        QString fill; ///< the other columns of a row, as SQL values after user_id
        QString columns;
        QString procedure;
        QJsonObject params;
    };
    const QString scoreColumns = u"skor, mod, kazanildi, cozulen_adet, toplam_deneme, dogru_deneme, en_uzun_combo, kalan_can, baslangic_can, yildiz"_s;
    const QList<Case> cases{
        {u"user_score_yazma"_s, u"olusturma_zamani"_s, u"0, 'easy', false, 0, 0, 0, 0, 3, 3, 3"_s, scoreColumns,
         u"kelimeyazma_skor_kaydet"_s, game},
        {u"user_score_eslestirme"_s, u"olusturma_zamani"_s, u"0, 'easy', false, 0, 0, 0, 0, 3, 3, 3"_s, scoreColumns,
         u"kelimeeslestirme_skor_kaydet"_s, game},
        {u"user_hoeren_quiz"_s, u"zaman"_s, title + u", 1, 1"_s, u"baslik_id, puan, toplam"_s, u"hoeren_ilerleme_yaz"_s,
         {{u"p_baslik_id"_s, title.toInt()}, {u"p_son_saniye"_s, 1.0}, {u"p_tamamlandi"_s, false},
          {u"p_quiz_puan"_s, 1}, {u"p_quiz_toplam"_s, 1}}},
        {u"user_lesen_quiz"_s, u"zaman"_s, text + u", 1, 1"_s, u"baslik_id, puan, toplam"_s, u"lesen_quiz_sonuc_yaz"_s,
         {{u"p_baslik_id"_s, text.toInt()}, {u"p_puan"_s, 1}, {u"p_toplam"_s, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        const QString count = u"select count(*) from %1 where user_id = '%2'"_s.arg(c.table, ayse.id);
        // 199 results of the day already; the learner's own is the 200th, and the 201st is refused.
        backend_test::adminExec(u"insert into %1 (user_id, %2) select '%3', %4 from generate_series(1, 199)"_s
                                    .arg(c.table, c.columns, ayse.id, c.fill));
        EXPECT_FALSE(refusal(ayse.client->rpc(c.procedure, c.params)).has_value());
        const auto refused = refusal(ayse.client->rpc(c.procedure, c.params));
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->code(), u"22023"_s);
        EXPECT_EQ(backend_test::adminValue(count), u"200"_s);
        // A day later there is room again.
        backend_test::adminExec(u"update %1 set %2 = now() - interval '25 hours' where user_id = '%3'"_s.arg(c.table, c.time, ayse.id));
        EXPECT_FALSE(refusal(ayse.client->rpc(c.procedure, c.params)).has_value());
    }
}
