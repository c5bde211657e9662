/*
 * Checks how a user profile is read from JSON and written back. Missing names and addresses get
 * fallback texts, while a malformed creation date or preferences value throws.
 */
#include "shared/data/models/user_profile.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
// Text that is not a JSON object gives an empty one, so a typo in a literal would quietly test the
// empty profile.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}
} // namespace

TEST(UserProfile, NamesAndAddressesFallBackInOrder)
{
    struct Case
    {
        const char *json;
        const char *fullName;
        const char *email;
    };
    // A null counts as missing and a number is turned into text, but an empty address is kept as
    // it is.
    const Case cases[] = {
        {R"({"full_name":"Ada","tam_adi":"Eski"})", "Ada", "E-posta Yok"},
        {R"({"tam_adi":"Eski","eposta":"a@b.de"})", "Eski", "a@b.de"},
        {R"({"full_name":null,"tam_adi":null})", "Ad Soyad Yok", "E-posta Yok"},
        {R"({"full_name":42,"email":""})", "42", ""},
    };
    for (const Case &c : cases) {
        const UserProfile p = UserProfile::fromJson(obj(c.json));
        EXPECT_EQ(p.fullName, QString::fromUtf8(c.fullName)) << c.json;
        EXPECT_EQ(p.email, QString::fromUtf8(c.email)) << c.json;
    }
}

TEST(UserProfile, DatesParse)
{
    const UserProfile p = UserProfile::fromJson(obj(
        R"({"created_at":"2024-05-01T10:00:00.123+00:00","kullanici_adi_degisti_at":"2024-06-01 08:30:00+00"})"));
    EXPECT_EQ(p.createdAt.toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 123), Qt::UTC));
    ASSERT_TRUE(p.kullaniciAdiDegistiAt.has_value());
    EXPECT_EQ(p.kullaniciAdiDegistiAt->toUTC(), QDateTime(QDate(2024, 6, 1), QTime(8, 30), Qt::UTC));

    // An unreadable date of the last name change is dropped, unlike an unreadable created_at,
    // which throws.
    const UserProfile lenient = UserProfile::fromJson(obj(R"({"kullanici_adi_degisti_at":"yesterday"})"));
    EXPECT_FALSE(lenient.kullaniciAdiDegistiAt.has_value());

    // A missing created_at becomes the current time, so the value has to lie between two clock
    // readings.
    const QDateTime before = QDateTime::currentDateTime();
    const UserProfile noCreated = UserProfile::fromJson(QJsonObject{});
    EXPECT_GE(noCreated.createdAt, before);
    EXPECT_LE(noCreated.createdAt, QDateTime::currentDateTime());
}

TEST(UserProfile, BadCreatedAtOrPreferencesFail)
{
    EXPECT_THROW(UserProfile::fromJson(obj(R"({"created_at":"not a date"})")), UserProfileFormatError);
    EXPECT_THROW(UserProfile::fromJson(obj(R"({"preferences":[1,2]})")), UserProfileFormatError);
    // Preferences given as text are refused, even when the text itself holds a JSON object.
    EXPECT_THROW(UserProfile::fromJson(obj(R"({"preferences":"{}"})")), UserProfileFormatError);
    const UserProfile ok = UserProfile::fromJson(obj(R"({"preferences":{"kelime":{"a":1}}})"));
    ASSERT_TRUE(ok.preferences.has_value());
    EXPECT_EQ(ok.preferences->value(QStringLiteral("kelime")).toObject().value(QStringLiteral("a")).toInt(), 1);
}

TEST(UserProfile, ToJsonOfAnEmptyMap)
{
    const QJsonObject json = UserProfile::fromJson(QJsonObject{}).toJson();
    // Two fallback texts and five nulls make seven, so neither date is written.
    EXPECT_EQ(json.size(), 7);
    EXPECT_EQ(json.value(QStringLiteral("full_name")).toString(), QStringLiteral("Ad Soyad Yok"));
    EXPECT_EQ(json.value(QStringLiteral("email")).toString(), QStringLiteral("E-posta Yok"));
    // The keys must be present: for a missing key value() gives undefined, and isNull() is false
    // for that.
    for (const char *key : {"profile_picture_url", "kullanici_adi", "current_level", "native_language", "preferences"})
        EXPECT_TRUE(json.value(QLatin1String(key)).isNull()) << key;
}
