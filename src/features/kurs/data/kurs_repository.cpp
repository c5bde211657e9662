/*
 * Reads the student's courses and their messages from the backend and sends a join code to it.
 * Both list readers begin with the active enrolments: no enrolment record gives none, an empty id
 * list gives an empty list, and otherwise the course rows are fetched for those ids and matched in
 * memory. The course list then adds teacher names and a count of open homework taken from the
 * homework repository. Nothing is kept between calls except the client pointer.
 */
#include "features/kurs/data/kurs_repository.h"

#include "core/services/app_services.h"
#include "features/kurs/data/schueler_hausaufgaben_repository.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/query_builder.h"
#include "shared/data/repositories/kurs_uyelikleri.h"

#include <QHash>
#include <QJsonArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Accepts text only: a number, null or absent value becomes "". Course and teacher ids pass
// through here on both sides of each lookup, so they match only when delivered as text.
QString kursMetni(const QJsonValue &v)
{
    return v.isString() ? v.toString() : QString();
}

} // namespace

KursRepository::KursRepository(BackendClient *client)
    : m_client(client)
{
}

BackendClient *KursRepository::client() const
{
    // The QPointer turns null once its client is destroyed, so the application's backend steps in
    // then as well as when no client was given.
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QCoro::Task<std::optional<QJsonObject>> KursRepository::joinKursByCode(QString code)
{
    QJsonObject params{{u"p_join_code"_s, code}};
    const QJsonValue sonuc = co_await client()->rpc(u"join_kurs_by_code"_s, params);
    // A reply that is not a list and an empty list both count as "no row"; the checks must precede
    // first(), which needs a non-empty array.
    if (!sonuc.isArray() || sonuc.toArray().isEmpty())
        co_return std::nullopt;
    const QJsonObject ilk = sonuc.toArray().first().toObject();
    // The server answers an unknown code with a row (so that the failed try is counted, which
    // an error would undo); to the caller it is the error it is.
    const QString fehler = kursMetni(ilk.value(u"fehler"_s));
    // The server's own word stays at the front of the message because the join sheet searches the
    // message text for it.
    if (!fehler.isEmpty())
        throw BackendError(BackendError::Kind::Database, u"P0001"_s, fehler + u": no course has this code"_s);
    co_return ilk;
}

QCoro::Task<std::optional<QVariantList>> KursRepository::meineKurse(QString lehrerYedek)
{
    const std::optional<KursUyelikleri> kayitlar = co_await aktifKursUyelikleri(client(), u"kurs_id, joined_at"_s);
    if (!kayitlar)
        co_return std::nullopt;
    if (kayitlar->kursIdleri.isEmpty())
        co_return QVariantList{};
    const QJsonArray &uyelikler = kayitlar->uyelikler;
    const QJsonArray kurslar = co_await kurslariOku(client(), kayitlar->kursIdleri,
                                                    u"id, name, beschreibung, cefr_level, lehrer_id"_s, true);
    // Indexed by id so that the loop below can follow the enrolments and keep their order,
    // whatever order the course rows arrive in.
    QHash<QString, QJsonObject> kursIndex;
    QJsonArray lehrerIds;
    for (const QJsonValue &row : kurslar) {
        const QJsonObject k = row.toObject();
        kursIndex.insert(kursMetni(k.value(u"id"_s)), k);
        const QJsonValue lehrer = k.value(u"lehrer_id"_s);
        // Two courses of one teacher add his id once; a course without a teacher adds nothing.
        if (lehrer.isString() && !lehrerIds.contains(lehrer))
            lehrerIds.append(lehrer);
    }

    // The teachers' display names, as the server shows them to their students (no other column
    // of a teacher's account is readable).
    QHash<QString, QString> lehrerAdlari;
    if (!lehrerIds.isEmpty()) {
        try {
            const QJsonArray lehrer = co_await client()->from(u"kurs_lehrkraefte"_s)
                                          .select(u"id, full_name"_s)
                                          .in(u"id"_s, lehrerIds)
                                          .execute();
            for (const QJsonValue &row : lehrer) {
                const QJsonObject l = row.toObject();
                const QString ad = kursMetni(l.value(u"full_name"_s));
                // A blank name is not stored, so its lookup below comes out empty and takes the
                // same fallback as a missing teacher.
                if (!ad.isEmpty())
                    lehrerAdlari.insert(kursMetni(l.value(u"id"_s)), ad);
            }
        } catch (const std::exception &) {
            lehrerAdlari.clear();
        }
    }

    // Not guarded like the names above: a failed homework read fails the whole course list.
    SchuelerHausaufgabenRepository odevler(client());
    const QList<SchuelerHausaufgabe> hausaufgaben = co_await odevler.loadOpenAssignments();

    QVariantList girdiler;
    for (const QJsonValue &row : uyelikler) {
        const QJsonObject uyelik = row.toObject();
        const auto it = kursIndex.constFind(kursMetni(uyelik.value(u"kurs_id"_s)));
        // An enrolment whose course row was not returned is left out of the list.
        if (it == kursIndex.constEnd())
            continue;
        const QJsonObject &k = *it;
        const QString ad = kursMetni(k.value(u"name"_s));
        int offen = 0;
        // A homework record carries its course's name but no course id, hence the comparison by
        // name. Three records of this name with one done give 2.
        for (const SchuelerHausaufgabe &h : hausaufgaben)
            if (h.kursName == ad && !h.erledigt())
                ++offen;
        const QString lehrer = lehrerAdlari.value(kursMetni(k.value(u"lehrer_id"_s)));
        girdiler.append(QVariantMap{
            {u"name"_s, ad},
            {u"beschreibung"_s, k.value(u"beschreibung"_s).toVariant()},
            {u"cefr_level"_s, k.value(u"cefr_level"_s).toVariant()},
            {u"lehrer_name"_s, lehrer.isEmpty() ? lehrerYedek : lehrer},
            {u"offen_count"_s, offen},
            {u"joined_at"_s, uyelik.value(u"joined_at"_s).toVariant()},
        });
    }
    co_return girdiler;
}

QCoro::Task<std::optional<QVariantList>> KursRepository::nachrichten()
{
    const std::optional<KursUyelikleri> kayitlar = co_await aktifKursUyelikleri(client(), u"kurs_id"_s);
    if (!kayitlar)
        co_return std::nullopt;
    if (kayitlar->kursIdleri.isEmpty())
        co_return QVariantList{};
    const QJsonArray ids = kayitlar->kursIdleri;
    const QJsonArray kurslar = co_await kurslariOku(client(), ids, u"id, name"_s, true);
    QHash<QString, QString> kursAdlari;
    for (const QJsonValue &row : kurslar) {
        const QJsonObject k = row.toObject();
        kursAdlari.insert(kursMetni(k.value(u"id"_s)), kursMetni(k.value(u"name"_s)));
    }

    // The limit applies to all courses together, not to each: with 40 newer messages in one
    // course, only 10 places remain for the others.
    const QJsonArray mesajlar = co_await client()->from(u"kurs_nachricht"_s)
                                    .select(u"id, kurs_id, titel, text, created_at"_s)
                                    .in(u"kurs_id"_s, ids)
                                    .order(u"created_at"_s, false)
                                    .limit(50)
                                    .execute();
    QVariantList liste;
    for (const QJsonValue &row : mesajlar) {
        QVariantMap m = row.toObject().toVariantMap();
        m.insert(u"kurs_name"_s, kursAdlari.value(kursMetni(row.toObject().value(u"kurs_id"_s))));
        liste.append(m);
    }
    co_return liste;
}
