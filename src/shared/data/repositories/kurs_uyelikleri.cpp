/*
 * Reads the session user's course enrolments, and the courses for a list of ids, with one query
 * each. The id array gathered by the first function has the form that the second one takes.
 * Neither catches anything, so a failed query throws at the caller's co_await.
 */
#include "shared/data/repositories/kurs_uyelikleri.h"

#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/query_builder.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<KursUyelikleri>> aktifKursUyelikleri(BackendClient *client, QString sutunlar)
{
    const std::optional<AuthUser> user = client->auth() ? client->auth()->currentUser() : std::nullopt;
    // No user gives nullopt, while a user without enrolments gives a value holding two empty
    // arrays.
    if (!user)
        co_return std::nullopt;
    KursUyelikleri sonuc;
    sonuc.uyelikler = co_await client->from(u"kurs_enrollment"_s)
                          .select(sutunlar)
                          .eq(u"schueler_id"_s, user->id)
                          .eq(u"is_active"_s, true)
                          .execute();
    // Ids a, b, a give a, b. A row without a usable id stays in uyelikler but adds nothing here.
    for (const QJsonValue &row : std::as_const(sonuc.uyelikler)) {
        const QJsonValue id = row.toObject().value(u"kurs_id"_s);
        if (id.isString() && !id.toString().isEmpty() && !sonuc.kursIdleri.contains(id))
            sonuc.kursIdleri.append(id);
    }
    co_return sonuc;
}

QCoro::Task<QJsonArray> kurslariOku(BackendClient *client, QJsonArray kursIdleri, QString sutunlar, bool yalnizAktif)
{
    if (kursIdleri.isEmpty())
        co_return QJsonArray();
    QueryBuilder sorgu = client->from(u"kurs"_s).select(sutunlar).in(u"id"_s, kursIdleri);
    if (yalnizAktif)
        sorgu.eq(u"is_active"_s, true);
    co_return co_await sorgu.execute();
}
