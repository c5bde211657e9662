#pragma once

#include "features/admin/data/admin_users_repository.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <optional>

class AppLocalizations;

/** Day.month.year (05.03.2025) of \a tarih, or "—" without one. */
QString adminTarihYaz(const std::optional<QDateTime> &tarih);
/** Hour:minute (09:05) of \a tarih, or "" without one. */
QString adminSaatYaz(const std::optional<QDateTime> &tarih);
/** "user" and "admin" by their catalogue names (fallbacks "Kullanıcı", "Yönetici"); any other role as it is. */
QString adminRolAdi(const AppLocalizations *texts, const QString &rol);
/** The avatar's letter: the first character of the e-mail address (else of the full name), upper-cased; "?" without one. */
QString adminAvatarHarfi(const AdminKullanici &k);

/**
 * One user row for the views: "id", "baslik" (the address, else the id), "harf", "rol", "rolAdi",
 * "adSoyad", "kayitTarihi" and "altSatir" (the registration text, then " · " and the full name).
 */
QVariantMap adminKullaniciSatiri(const AdminKullanici &k, const AppLocalizations *texts);
/** One history row: "roller" ("Kullanıcı → Yönetici") and "altSatir" (address · date time). */
QVariantMap adminGecmisSatiri(const RolGecmisiKaydi &kayit, const AppLocalizations *texts);
