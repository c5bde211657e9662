/*
 * Formats accounts, role changes and timestamps as the texts and maps that the administrator views
 * show. The two row functions build on the smaller ones for date, time, role name and avatar
 * letter. All of them depend only on their arguments, so rows must be built again after a language
 * change.
 */
#include "features/admin/presentation/admin_gorunum.h"

#include "l10n/app_localizations.h"
#include "shared/presentation/katalog_metni.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

QString ikiHane(int n)
{
    // Pads to at least two places and never cuts: 5 becomes "05".
    return QString::number(n).rightJustified(2, u'0');
}

/** The first grapheme of \a text. */
QString ilkHarf(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    // An empty text has no next boundary; left(1) then gives "" again.
    return end > 0 ? text.left(end) : text.left(1);
}

} // namespace

QString adminTarihYaz(const std::optional<QDateTime> &tarih)
{
    if (!tarih || !tarih->isValid())
        return u"—"_s;
    // Day and time are read in the zone the value carries, without conversion: a value held in UTC
    // is shown in UTC.
    const QDate d = tarih->date();
    return ikiHane(d.day()) + u'.' + ikiHane(d.month()) + u'.' + QString::number(d.year());
}

QString adminSaatYaz(const std::optional<QDateTime> &tarih)
{
    if (!tarih || !tarih->isValid())
        return {};
    const QTime t = tarih->time();
    return ikiHane(t.hour()) + u':' + ikiHane(t.minute());
}

QString adminRolAdi(const AppLocalizations *texts, const QString &rol)
{
    if (rol == u"user"_s)
        return KatalogMetni{u"roleUser"_s, u"Kullanıcı"_s}(texts);
    if (rol == u"admin"_s)
        return KatalogMetni{u"roleAdmin"_s, u"Yönetici"_s}(texts);
    return rol;
}

QString adminAvatarHarfi(const AdminKullanici &k)
{
    // The full name is used only when there is no address at all; an address that is present but
    // empty leads to "?".
    const QString kaynak = k.email ? *k.email : k.fullName.value_or(QString());
    if (kaynak.isEmpty())
        return u"?"_s;
    return ilkHarf(kaynak).toUpper();
}

QVariantMap adminKullaniciSatiri(const AdminKullanici &k, const AppLocalizations *texts)
{
    const QString tarih = adminTarihYaz(k.createdAt);
    // Without a catalogue the fixed wording is used, for example "Kayıt: 05.03.2025".
    QString alt = texts ? texts->adminUsersRegisteredAt(tarih) : u"Kayıt: "_s + tarih;
    const QString ad = k.fullName.value_or(QString());
    if (!ad.isEmpty())
        alt += u" · "_s + ad;
    return {{u"id"_s, k.id},
            {u"baslik"_s, k.email ? *k.email : k.id},
            {u"harf"_s, adminAvatarHarfi(k)},
            {u"rol"_s, k.appRole},
            {u"rolAdi"_s, adminRolAdi(texts, k.appRole)},
            {u"adSoyad"_s, ad},
            {u"kayitTarihi"_s, tarih},
            {u"altSatir"_s, alt}};
}

QVariantMap adminGecmisSatiri(const RolGecmisiKaydi &kayit, const AppLocalizations *texts)
{
    return {{u"roller"_s, adminRolAdi(texts, kayit.eskiRol) + u" → "_s + adminRolAdi(texts, kayit.yeniRol)},
            {u"altSatir"_s, kayit.adminEmail + u" · "_s + adminTarihYaz(kayit.createdAt) + u' '
                                + adminSaatYaz(kayit.createdAt)}};
}
