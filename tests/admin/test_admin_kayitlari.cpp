// The user administration's records and texts and the gallery's list, without a backend: how an
// account and a history entry are read from the procedures' JSON (timestamps held in UTC), the
// date, time, role and avatar texts, the rows the views show, the search parameter, and the
// gallery's groups, selection and demo texts.

#include "app/app_state.h"
#include "features/admin/data/admin_users_repository.h"
#include "features/admin/presentation/admin_gorunum.h"
#include "features/admin/presentation/admin_users_screen.h"
#include "support/test_support.h"
#include "features/profile/presentation/admin_ui_gallery_screen.h"
#include "features/profile/presentation/ui_gallery/gallery_items.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/presentation/widgets/icons/material_icon_helper.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <QJsonObject>
#include <QSignalSpy>
#include <qcoro/qcorotimer.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Text that is not a JSON object gives an empty object here, not an error, so a typo in a literal
// shows up as missing fields in the checks that follow.
QJsonObject jsonNesnesi(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

TEST(AdminKayitlari, AnAccountIsReadWithItsDefaultsAndAnAccountWithoutIdFails)
{
    // The key "extra" is one the record does not ask for; reading has to pass over it. The Z at
    // the end marks the time as UTC, so 10:15 is expected back unshifted.
    const AdminKullanici tam = AdminKullanici::fromJson(jsonNesnesi(
        R"({"id": "u1", "email": "a@b.c", "full_name": "Ada", "app_role": "admin", "created_at": "2025-03-05T10:15:00.000Z", "extra": 1})"));
    EXPECT_EQ(tam.id, u"u1"_s);
    EXPECT_EQ(tam.email, u"a@b.c"_s);
    EXPECT_EQ(tam.fullName, u"Ada"_s);
    EXPECT_EQ(tam.appRole, u"admin"_s);
    EXPECT_EQ(tam.createdAt, QDateTime(QDate(2025, 3, 5), QTime(10, 15), QTimeZone::utc()));

    // A null (email) and an absent key (full_name) both have to come out as an empty optional. The
    // role is the exception: its null turns into "user", so code that compares roles always has a
    // text to work with here.
    const AdminKullanici bos = AdminKullanici::fromJson(jsonNesnesi(R"({"id": "u2", "email": null, "app_role": null})"));
    EXPECT_FALSE(bos.email);
    EXPECT_FALSE(bos.fullName);
    EXPECT_EQ(bos.appRole, u"user"_s) << "a missing role is user";
    EXPECT_FALSE(bos.createdAt);

    // Three ways of having no usable id: the key absent, null, and a number where a string
    // belongs. A number is not converted to "7". Any exception derived from std::exception
    // satisfies the check.
    for (const char *json : {R"({"email": "x@y.z"})", R"({"id": null})", R"({"id": 7})"})
        EXPECT_THROW(AdminKullanici::fromJson(jsonNesnesi(json)), std::exception) << json;
}

TEST(AdminKayitlari, TimestampsWithAnOffsetAreHeldInUtcAndWhatDoesNotParseIsNone)
{
    // The json column is pasted unchanged behind "created_at":, which is why the strings bring
    // their own quotes and null and the number have none. Offsets can move the date: 23:30 at
    // -02:00 is 01:30 UTC on the next day, and 00:30 at +02:00 is 22:30 UTC on the day before. A
    // time without an offset is taken as UTC already.
    struct
    {
        const char *json;
        const char *tarih;
        const char *saat;
    } const cases[] = {
        {R"("2025-03-05T23:30:00-02:00")", "06.03.2025", "01:30"},
        {R"("2025-03-06T00:30:00+02:00")", "05.03.2025", "22:30"},
        {R"("2025-03-05T09:05:00.123456Z")", "05.03.2025", "09:05"},
        {R"("2025-03-05T09:05:00")", "05.03.2025", "09:05"},
        {R"("gestern")", "—", ""},
        {R"(null)", "—", ""},
        {R"(20250305)", "—", ""},
    };
    // A timestamp that could not be read must not make the whole entry fail: the date text becomes
    // a dash and the time text stays empty. The joined string is a temporary, but it lives until
    // the call has returned and the object has been parsed.
    for (const auto &c : cases) {
        const QJsonObject json = jsonNesnesi((std::string(R"({"admin_email": "a@b.c", "created_at": )") + c.json + "}").c_str());
        const RolGecmisiKaydi kayit = RolGecmisiKaydi::fromJson(json);
        EXPECT_EQ(adminTarihYaz(kayit.createdAt), QString::fromUtf8(c.tarih)) << c.json;
        EXPECT_EQ(adminSaatYaz(kayit.createdAt), QString::fromUtf8(c.saat)) << c.json;
    }
    EXPECT_EQ(adminTarihYaz(QDateTime(QDate(987, 1, 2), QTime(0, 0), QTimeZone::utc())), u"02.01.987"_s)
        << "the year is not padded";
}

TEST(AdminKayitlari, RolesAvatarAndRowsAsTheViewsShowThem)
{
    // Without localizations the Turkish names are used. A role outside the known ones is shown as
    // it is stored, with or without localizations, so a new role in the data still gives a
    // readable row.
    EXPECT_EQ(adminRolAdi(nullptr, u"user"_s), u"Kullanıcı"_s);
    EXPECT_EQ(adminRolAdi(nullptr, u"admin"_s), u"Yönetici"_s);
    EXPECT_EQ(adminRolAdi(nullptr, u"moderator"_s), u"moderator"_s);
    // The unique_ptr takes over the looked-up object. The check after it has to be fatal, since
    // the next lines dereference it.
    const std::unique_ptr<AppLocalizations> de(lookupAppLocalizations(u"de"_s));
    ASSERT_TRUE(de);
    EXPECT_EQ(adminRolAdi(de.get(), u"admin"_s), de->roleAdmin());
    EXPECT_EQ(adminRolAdi(de.get(), u"teacher"_s), u"teacher"_s);

    auto kisi = [](std::optional<QString> email, std::optional<QString> ad) {
        AdminKullanici k;
        k.id = u"9f1c"_s;
        k.email = std::move(email);
        k.fullName = std::move(ad);
        return k;
    };
    struct
    {
        AdminKullanici k;
        const char *harf;
    } const avatarlar[] = {
        {kisi(u"ömer@x.de"_s, u"Zed"_s), "Ö"},
        {kisi(std::nullopt, u"élodie"_s), "É"},
        {kisi(std::nullopt, u"e\u0301mile"_s), "E\u0301"},
        {kisi(std::nullopt, std::nullopt), "?"},
        {kisi(u""_s, u"Ada"_s), "?"},
    };
    for (const auto &a : avatarlar)
        EXPECT_EQ(adminAvatarHarfi(a.k), QString::fromUtf8(a.harf)) << a.harf;

    // The person built here has neither address, name, date nor an assigned role, so each field of
    // the row shows its fallback at once.
    const QVariantMap isimsiz = adminKullaniciSatiri(kisi(std::nullopt, std::nullopt), nullptr);
    EXPECT_EQ(isimsiz.value(u"baslik"_s).toString(), u"9f1c"_s) << "without an address the id";
    EXPECT_EQ(isimsiz.value(u"altSatir"_s).toString(), u"Kayıt: —"_s);
    EXPECT_EQ(isimsiz.value(u"rolAdi"_s).toString(), u"Kullanıcı"_s);
    // The name is appended behind the registration text with a dot between them; the row before
    // this one had no name and therefore no dot.
    AdminKullanici tam = kisi(u"a@b.c"_s, u"Ada Lovelace"_s);
    tam.createdAt = QDateTime(QDate(2025, 3, 5), QTime(8, 0), QTimeZone::utc());
    EXPECT_EQ(adminKullaniciSatiri(tam, de.get()).value(u"altSatir"_s).toString(),
              de->adminUsersRegisteredAt(u"05.03.2025"_s) + u" · Ada Lovelace"_s);

    RolGecmisiKaydi kayit;
    kayit.adminEmail = u"chef@b.c"_s;
    kayit.eskiRol = u"user"_s;
    kayit.yeniRol = u"admin"_s;
    QVariantMap satir = adminGecmisSatiri(kayit, nullptr);
    EXPECT_EQ(satir.value(u"roller"_s).toString(), u"Kullanıcı → Yönetici"_s);
    EXPECT_EQ(satir.value(u"altSatir"_s).toString(), u"chef@b.c · — "_s) << "no time, a trailing blank";
    // Hours and minutes keep their leading zeros: 7 and 5 become 07:05.
    kayit.createdAt = QDateTime(QDate(2025, 12, 1), QTime(7, 5), QTimeZone::utc());
    EXPECT_EQ(adminGecmisSatiri(kayit, nullptr).value(u"altSatir"_s).toString(), u"chef@b.c · 01.12.2025 07:05"_s);
}

TEST(AdminKayitlari, AnEmptyOrBlankSearchIsSentAsNull)
{
    // A null string and one of blanks, tabs and line breaks count the same. The third case shows
    // that trimming takes the outer blanks only: the one inside "ada b" belongs to the search.
    EXPECT_TRUE(AdminUsersRepository::aramaParametresi(QString()).isNull());
    EXPECT_TRUE(AdminUsersRepository::aramaParametresi(u" \t\n "_s).isNull());
    EXPECT_EQ(AdminUsersRepository::aramaParametresi(u"  ada b "_s).toString(), u"ada b"_s);
}

TEST(AdminGaleri, TheListGroupsTheThirteenEntriesUnderSixHeadersInRankOrder)
{
    // The cast gives the null pointer a type, so the constructor taking an AppState is the one
    // called. The list is built without any state behind it.
    AdminUiGalleryController galeri(static_cast<AppState *>(nullptr));
    QStringList basliklar;
    QStringList ogeler;
    // Headers and entries come in one flat list and are told apart by "tur". Entries are noted by
    // id and headers by label.
    for (const QVariant &v : galeri.liste()) {
        const QVariantMap m = v.toMap();
        (m.value(u"tur"_s) == u"baslik"_s ? basliklar : ogeler).append(m.value(m.contains(u"id"_s) ? u"id"_s : u"label"_s).toString());
    }
    EXPECT_EQ(basliklar, (QStringList{u"Geri Bildirim"_s, u"İlerleme"_s, u"İstatistik"_s, u"Navigasyon"_s, u"Sihirbaz"_s,
                                      u"Yerleşim"_s}));
    ASSERT_EQ(ogeler.size(), 13);
    QStringList sirali;
    for (const GalleryItem &item : galleryItems())
        sirali.append(item.id);
    EXPECT_EQ(ogeler, sirali) << "the list order of the entries, which is grouped by category already";
    // A category's rank has to equal its position in the category list; a category added to one
    // and not to the other fails here.
    for (const GalleryCategory c : galleryCategories())
        EXPECT_EQ(galleryCategoryRank(c), galleryCategories().indexOf(c));
}

TEST(AdminGaleri, TheFirstEntryIsSelectedAtTheStartAndAnUnknownIdSelectsNothing)
{
    AdminUiGalleryController galeri(static_cast<AppState *>(nullptr));
    EXPECT_EQ(galeri.secili(), u"snackbar_helper"_s);
    EXPECT_EQ(galeri.seciliOge().value(u"demo"_s).toString(), u"SnackBarHelperDemo"_s);
    galeri.sec(u"accuracy_ring"_s);
    EXPECT_EQ(galeri.seciliOge().value(u"title"_s).toString(), u"AccuracyRingCard"_s);
    galeri.sec(u"yok_boyle_bir_sey"_s);
    EXPECT_TRUE(galeri.seciliOge().isEmpty());
    // A valid entry is selected first, because after the unknown id the entry was empty anyway and
    // clearing would prove nothing.
    galeri.sec(u"wizard_cards"_s);
    galeri.secimiTemizle();
    EXPECT_TRUE(galeri.secili().isEmpty());
    EXPECT_TRUE(galeri.seciliOge().isEmpty());
}

TEST(AdminGaleri, TheDemosTextsAndSets)
{
    AdminUiGalleryController galeri(static_cast<AppState *>(nullptr));
    // The step counts from zero and may be fractional. It is rounded, not cut off: 1.6 becomes 2
    // and is shown as 3.
    EXPECT_EQ(galeri.adimMetni(0), u"Adım: 1 / 5"_s);
    EXPECT_EQ(galeri.adimMetni(4), u"Adım: 5 / 5"_s);
    EXPECT_EQ(galeri.adimMetni(1.6), u"Adım: 3 / 5"_s);
    // All hundredths are tried because some are not exact in binary: 0.29 * 100 gives
    // 28.999999999999996, which would show as %28 if it were cut off instead of rounded.
    for (int i = 0; i <= 100; ++i)
        ASSERT_EQ(AdminUiGalleryController::yuzdeMetni(i / 100.0), u"%"_s + QString::number(i)) << i;
    // A value already in the list is taken out, one that is not is appended at the end, so the
    // order of the others stays.
    EXPECT_EQ(AdminUiGalleryController::degistir({u"NOUN"_s, u"VERB"_s}, u"NOUN"_s), QStringList{u"VERB"_s});
    EXPECT_EQ(AdminUiGalleryController::degistir({u"VERB"_s}, u"ADJ"_s), (QStringList{u"VERB"_s, u"ADJ"_s}));
    const QString yedek = MaterialIconHelper::resolve(QString());
    EXPECT_EQ(AdminUiGalleryController::ikonGlifi(u"nonexistent_icon_xyz"_s), yedek);
    EXPECT_EQ(AdminUiGalleryController::ikonGlifi(u""_s), yedek);
    EXPECT_EQ(AdminUiGalleryController::ikonGlifi(u"  school "_s), MaterialIconHelper::resolve(u"school"_s));
    // Without this check the line before would also pass if both names had merely ended at the
    // fallback glyph.
    EXPECT_NE(AdminUiGalleryController::ikonGlifi(u"school"_s), yedek);
}

TEST(AdminYuklemesi, OnlyTheNewestLoadSettlesAndAFailureKeepsTheRowsHeld)
{
    using testing_support::await;
    using namespace std::chrono_literals;
    // The controller has no state or repository behind it and only serves as the object whose
    // changed signal the loads send. The rows start as {1}, so that a replacement can be seen.
    AdminUsersController ekran(nullptr, nullptr);
    AdminYuklemesi d;
    QList<int> satirlar{1};
    QSignalSpy spy(&ekran, &AdminUsersController::changed);
    // Builds a loader that yields the given rows after a delay. The inner coroutine reads its
    // captures after the suspension, and captures live in the closure, not in the coroutine's
    // frame; whoever starts it must keep the closure until it has finished.
    const auto sonra = [](QList<int> sonuc, std::chrono::milliseconds bekle) {
        return [sonuc, bekle]() -> QCoro::Task<QList<int>> {
            co_await QCoro::sleepFor(bekle);
            co_return sonuc;
        };
    };

    // A slow load overtaken by a quick one: the quick one's rows stay, whatever the slow one brings.
    QCoro::Task<void> yavas = adminYukle(&ekran, d, satirlar, true, sonra({7}, 80ms));
    // A QCoro task runs as soon as it is created, so the slow load has already begun and is asleep
    // when this one starts and finishes.
    await(adminYukle(&ekran, d, satirlar, true, sonra({2, 3}, 0ms)));
    EXPECT_EQ(satirlar, (QList<int>{2, 3}));
    EXPECT_FALSE(d.yukleniyor);
    // The slow load is now run to its end. Its {7} must be dropped, and it must not touch the
    // loading flag or the error either, since the newer load has settled both.
    await(std::move(yavas));
    EXPECT_EQ(satirlar, (QList<int>{2, 3}));
    EXPECT_FALSE(d.yukleniyor);
    EXPECT_TRUE(d.hata.isEmpty());

    // A failure keeps the rows held and says "load"; the next success clears it.
    await(adminYukle(&ekran, d, satirlar, true, []() -> QCoro::Task<QList<int>> {
        co_await QCoro::sleepFor(0ms);
        throw std::runtime_error("down");
        co_return QList<int>{};
    }));
    EXPECT_EQ(d.hata, u"load"_s);
    EXPECT_EQ(satirlar, (QList<int>{2, 3}));
    await(adminYukle(&ekran, d, satirlar, true, sonra({4}, 0ms)));
    EXPECT_TRUE(d.hata.isEmpty());
    EXPECT_EQ(satirlar, (QList<int>{4}));

    // Without a session the backend is not asked.
    bool soruldu = false;
    // The loads above have sent signals as well; only those of the next call are to be counted.
    spy.clear();
    await(adminYukle(&ekran, d, satirlar, false, [&soruldu]() -> QCoro::Task<QList<int>> {
        soruldu = true;
        co_return QList<int>{9};
    }));
    EXPECT_FALSE(soruldu);
    EXPECT_EQ(d.hata, u"load"_s);
    EXPECT_FALSE(d.yukleniyor);
    EXPECT_EQ(satirlar, (QList<int>{4}));
    EXPECT_EQ(spy.size(), 2) << "once when it starts, once when it ends";
}
