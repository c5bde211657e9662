#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <stdexcept>

/** The user's profile as read from their rows in `kullanicilar` and `kullanici_profilleri`. */
struct UserProfile
{
    QString fullName;
    QString email;
    std::optional<QString> profilePictureUrl;
    std::optional<QString> kullaniciAdi;
    std::optional<QDateTime> kullaniciAdiDegistiAt;
    QDateTime createdAt;
    std::optional<QString> currentLevel;
    std::optional<QString> nativeLanguage;
    std::optional<QJsonObject> preferences;

    /** Builds the record; throws UserProfileFormatError on a bad `created_at` or `preferences`. */
    static UserProfile fromJson(const QJsonObject &map);
    QJsonObject toJson() const;
};

/** A profile row that cannot be turned into a record. */
class UserProfileFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
