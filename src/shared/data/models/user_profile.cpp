/*
 * Converts between a backend row in JSON and the profile record. fromJson() reads texts through
 * textOf() and dates through parseIso(); name and e-mail have a second key each and then a fixed
 * text to fall back on. toJson() writes neither created_at nor kullanici_adi_degisti_at, so
 * feeding its result back to fromJson() sets createdAt to the current time.
 */
#include "shared/data/models/user_profile.h"

#include "core/utils/json_metni.h"

namespace {

// The text form of a value: a number becomes its decimal text; missing or null is absent.
std::optional<QString> textOf(const QJsonObject &map, const QString &key)
{
    return jsonMetni(map.value(key));
}

// Tries ISO with milliseconds, then plain ISO, then a repaired copy: "2024-05-01 10:00:00+00"
// becomes "2024-05-01T10:00:00+00:00". Text that still fails gives no value rather than an invalid
// date.
std::optional<QDateTime> parseIso(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        // Backends write "2024-05-01 10:00:00+00" as well as the T form.
        QString normalised = text.trimmed();
        // The size check keeps at(10) within the text.
        if (normalised.size() > 10 && normalised.at(10) == QLatin1Char(' '))
            normalised[10] = QLatin1Char('T');
        if (normalised.endsWith(QLatin1String("+00")))
            normalised.append(QLatin1String(":00"));
        dt = QDateTime::fromString(normalised, Qt::ISODateWithMs);
    }
    if (!dt.isValid())
        return std::nullopt;
    return dt;
}

// An absent value is written as an explicit null, so the key stays in the object.
QJsonValue orNull(const std::optional<QString> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

} // namespace

UserProfile UserProfile::fromJson(const QJsonObject &map)
{
    UserProfile p;
    p.fullName = textOf(map, QStringLiteral("full_name"))
                     .value_or(textOf(map, QStringLiteral("tam_adi")).value_or(QStringLiteral("Ad Soyad Yok")));
    p.email = textOf(map, QStringLiteral("email"))
                  .value_or(textOf(map, QStringLiteral("eposta")).value_or(QStringLiteral("E-posta Yok")));
    p.profilePictureUrl = textOf(map, QStringLiteral("profile_picture_url"));
    p.kullaniciAdi = textOf(map, QStringLiteral("kullanici_adi"));
    // An unreadable date here is dropped without an error, unlike created_at below.
    if (auto changed = textOf(map, QStringLiteral("kullanici_adi_degisti_at")))
        p.kullaniciAdiDegistiAt = parseIso(*changed);
    if (auto created = textOf(map, QStringLiteral("created_at"))) {
        auto parsed = parseIso(*created);
        if (!parsed)
            throw UserProfileFormatError("created_at is not an ISO-8601 date-time: " + created->toStdString());
        p.createdAt = *parsed;
    } else {
        p.createdAt = QDateTime::currentDateTime();
    }
    p.currentLevel = textOf(map, QStringLiteral("current_level"));
    p.nativeLanguage = textOf(map, QStringLiteral("native_language"));
    // Missing and null both leave preferences empty; an array or a string throws.
    const QJsonValue prefs = map.value(QStringLiteral("preferences"));
    if (prefs.isObject())
        p.preferences = prefs.toObject();
    else if (!prefs.isNull() && !prefs.isUndefined())
        throw UserProfileFormatError("preferences is not a JSON object");
    return p;
}

QJsonObject UserProfile::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("full_name"), fullName);
    o.insert(QStringLiteral("email"), email);
    o.insert(QStringLiteral("profile_picture_url"), orNull(profilePictureUrl));
    o.insert(QStringLiteral("kullanici_adi"), orNull(kullaniciAdi));
    o.insert(QStringLiteral("current_level"), orNull(currentLevel));
    o.insert(QStringLiteral("native_language"), orNull(nativeLanguage));
    o.insert(QStringLiteral("preferences"), preferences ? QJsonValue(*preferences) : QJsonValue(QJsonValue::Null));
    return o;
}
