#pragma once

#include "features/admin/data/admin_users_repository.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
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

/**
 * A load of an administrator screen that a newer load overtakes: whether it runs, its failure
 * ("" or "load"), and the number that lets only the newest load settle the screen.
 */
struct AdminYuklemesi
{
    bool yukleniyor = true;
    QString hata;
    quint64 no = 0;
};

/**
 * Loads rows through \a getir (called at once, giving the task) as the newest load of \a sahip,
 * whose `changed` is emitted when it starts and when it ends. Without a session nobody is an
 * administrator: the load fails as "load" without asking the backend. A failure keeps the rows
 * held in \a hedef and sets "load"; a load overtaken by a newer one, or whose screen has gone,
 * changes nothing.
 */
template <class Sahip, class T, class Getir>
QCoro::Task<void> adminYukle(Sahip *sahip, AdminYuklemesi &d, QList<T> &hedef, bool oturumVar, Getir getir)
{
    QPointer<Sahip> self(sahip);
    const quint64 no = ++d.no;
    d.yukleniyor = true;
    d.hata.clear();
    Q_EMIT sahip->changed();
    if (!oturumVar) {
        d.hata = QStringLiteral("load");
        d.yukleniyor = false;
        Q_EMIT sahip->changed();
        co_return;
    }
    try {
        QList<T> sonuc = co_await getir();
        if (!self || no != d.no)
            co_return;
        hedef = std::move(sonuc);
    } catch (const std::exception &) {
        if (!self || no != d.no)
            co_return;
        d.hata = QStringLiteral("load");
    }
    d.yukleniyor = false;
    Q_EMIT sahip->changed();
}
