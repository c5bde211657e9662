/*
 * Loads the homework of a student's courses, records the opened and done marks, and turns a
 * homework's module key into the route, label and argument that open its exercise. Loading reads
 * enrolments, courses, homework and submissions one after the other and joins them by id into
 * records. The argument builder later reads the settings stored in such a record and fills the
 * gaps with defaults of the module concerned. The module table and the branches of the argument
 * builder use the same keys, so a new drill with settings needs an entry in both.
 */
#include "features/kurs/data/schueler_hausaufgaben_repository.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/query_builder.h"
#include "shared/data/repositories/kurs_uyelikleri.h"
#include "shared/data/repositories/odev_repository.h"
#include "shared/domain/json_parametre.h"
#include "shared/domain/lernpfad_args.h"
#include "shared/domain/rpc_row.h"

#include <QHash>
#include <QJsonArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr const char *kBaglam = "hausaufgabe";

// The table fills this by position, and both fields are texts: swapped values would still compile.
struct Modul
{
    QString route;
    QString label;
};

// Built on the first call and shared from then on. Because each call returns the same table, an
// iterator from one call may be compared with constEnd() from another.
const QHash<QString, Modul> &moduller()
{
    // The first drill's key has no number although its route ends in 1, so a route cannot be
    // composed from its key.
    static const QHash<QString, Modul> tablo{
        {u"odev"_s, {u"/odev"_s, u"Stufe üben"_s}},
        {u"minigramer"_s, {u"/lernpfad_miniGramer_1"_s, u"Mini Gramer: Verben"_s}},
        {u"minigramer2"_s, {u"/lernpfad_miniGramer_2"_s, u"Mini Gramer: Adjektive"_s}},
        {u"minigramer3"_s, {u"/lernpfad_miniGramer_3"_s, u"Mini Gramer: Plural"_s}},
        {u"minigramer4"_s, {u"/lernpfad_miniGramer_4"_s, u"Mini Gramer: Konjugation"_s}},
        {u"minigramer5"_s, {u"/lernpfad_miniGramer_5"_s, u"Mini Gramer: sein im Satz"_s}},
        {u"minigramer6"_s, {u"/lernpfad_miniGramer_6"_s, u"Mini Gramer: Komparation"_s}},
        {u"minigramer7"_s, {u"/lernpfad_miniGramer_7"_s, u"Mini Gramer: Akkusativ"_s}},
        {u"minigramer12"_s, {u"/lernpfad_miniGramer_12"_s, u"Mini Gramer: Dativ"_s}},
        {u"minigramer13"_s, {u"/lernpfad_miniGramer_13"_s, u"Mini Gramer: Genitiv"_s}},
        {u"minigramer8"_s, {u"/lernpfad_miniGramer_8"_s, u"Mini Gramer: Modalverben"_s}},
        {u"minigramer9"_s, {u"/lernpfad_miniGramer_9"_s, u"Mini Gramer: Modalverben (Konjugation)"_s}},
        {u"minigramer11"_s, {u"/lernpfad_miniGramer_11"_s, u"Mini Gramer: Possessiv"_s}},
        {u"kelime"_s, {u"/cumlede_kelime_calisma"_s, u"Wörter lernen"_s}},
        {u"kelime_bulma"_s, {u"/anlamdan_kelimeye_calisma"_s, u"Wörter finden"_s}},
        {u"cumle"_s, {u"/cumle_siralama_calisma"_s, u"Sätze bauen"_s}},
        {u"tempus"_s, {u"/tempus_belirleme_calisma"_s, u"Tempus üben"_s}},
        {u"satzglied"_s, {u"/cumle_ogesi_belirleme_calisma"_s, u"Satzglieder"_s}},
        {u"artikel"_s, {u"/artikel_calisma"_s, u"Artikel"_s}},
        {u"sayi"_s, {u"/sayilarla_pratik"_s, u"Zahlen"_s}},
        {u"eslestirme"_s, {u"/kelime_eslestirme_oyunu"_s, u"Wörter matchen"_s}},
        {u"yazma"_s, {u"/kelime_yazma_oyunu"_s, u"Wörter schreiben"_s}},
    };
    return tablo;
}

/** A text setting: the default when absent or null, a type error when not a text. */
QString metin(const QJsonObject &p, const QString &anahtar, const QString &varsayilan)
{
    return json_parametre::metin(p, anahtar, kBaglam).value_or(varsayilan);
}

/** The "mod" of drills 1 to 5: the text as it is, "kriter" by default. */
QString modA(const QJsonObject &p)
{
    return metin(p, u"mod"_s, u"kriter"_s);
}

/** The "mod" of drills 6, 7, 12 and 13: "toplam" or "kriter". */
QString modB(const QJsonObject &p)
{
    // Compares with the exact text, so an absent value, a number or an unknown word all become
    // "kriter" without an error. modA differs: it passes unknown words on and throws on a value
    // that is not a text.
    return p.value(u"mod"_s) == QJsonValue(u"toplam"_s) ? u"toplam"_s : u"kriter"_s;
}

/** The homework's answer target: none without a non-null "hedef_soru". */
std::optional<int> hedefSoru(const std::optional<QJsonObject> &p)
{
    if (!p)
        return std::nullopt;
    const QJsonValue v = p->value(u"hedef_soru"_s);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    // The 20 is used only when a target is present but not a number: 30.9 gives 30, the text "30"
    // gives 20, and an absent target has already left as none.
    return SchuelerHausaufgabenRepository::_int(v, 20);
}

// The common start of the drill records: T keeps its own defaults except that the step id is
// cleared and the homework id set. T must have both members. Fields that a branch does not assign
// afterwards stay at T's defaults.
template<typename T>
T kayit(const SchuelerHausaufgabe &h)
{
    T a;
    a.adimId.reset();
    a.odevId = h.id;
    return a;
}

// Shared by drills 7, 12 and 13, which differ only in record type and default level. The QVariant
// holds exactly T, so the receiver has to ask for that same type.
template<typename T>
QVariant mg7(const SchuelerHausaufgabe &h, const QJsonObject &p, const QString &duzey)
{
    auto a = kayit<T>(h);
    a.duzey = metin(p, u"duzey"_s, duzey);
    a.hedefEleman = SchuelerHausaufgabenRepository::_int(p.value(u"hedef_eleman"_s), 60);
    a.gecisYuzde = SchuelerHausaufgabenRepository::_int(p.value(u"gecis_yuzde"_s), 80);
    a.mod = modB(p);
    a.odevHedefSoru = hedefSoru(h.parameter);
    return QVariant::fromValue(a);
}

// Shared by drills 9 and 11. It assigns neither a mode nor an answer target, so those settings of
// a homework have no effect here.
template<typename T>
QVariant mg9(const SchuelerHausaufgabe &h, const QJsonObject &p)
{
    auto a = kayit<T>(h);
    a.elemanMinDogru = SchuelerHausaufgabenRepository::_int(p.value(u"eleman_min_dogru"_s), 3);
    a.gecisYuzde = SchuelerHausaufgabenRepository::_int(p.value(u"gecis_yuzde"_s), 75);
    return QVariant::fromValue(a);
}

} // namespace

SchuelerHausaufgabe SchuelerHausaufgabe::fromRows(const QJsonObject &odev, const QString &kursName,
                                                  const std::optional<QJsonObject> &abgabe)
{
    SchuelerHausaufgabe h;
    h.id = rpc_row::scalarText(odev.value(u"id"_s));
    h.titel = odev.value(u"titel"_s).toString();
    h.modul = odev.value(u"modul"_s).toString();
    h.parameter = odevParametreleri(odev);
    const QJsonValue faellig = odev.value(u"faellig_am"_s);
    if (faellig.isString()) {
        // Expects a plain day such as yyyy-MM-dd. The appended time has no offset, so Qt reads it
        // as local time, which makes it midnight where the student is.
        const QDateTime gun = QDateTime::fromString(faellig.toString() + u"T00:00:00"_s, Qt::ISODate);
        if (gun.isValid())
            h.faelligAm = gun;
    }
    h.kursName = kursName;
    if (abgabe) {
        // Checked first because toString() on a null would give "" and overwrite the default
        // "offen".
        const QJsonValue status = abgabe->value(u"status"_s);
        if (status.isString())
            h.status = status.toString();
        h.fragenGeloest = SchuelerHausaufgabenRepository::_int(abgabe->value(u"fragen_geloest"_s), 0);
    }
    return h;
}

SchuelerHausaufgabenRepository::SchuelerHausaufgabenRepository(BackendClient *client)
    : m_client(client)
{
}

BackendClient *SchuelerHausaufgabenRepository::client() const
{
    // Looked up anew on each call, as a client given at construction may have been destroyed
    // since.
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QCoro::Task<QList<SchuelerHausaufgabe>> SchuelerHausaufgabenRepository::loadOpenAssignments()
{
    BackendClient *c = client();
    // Held by value, so the id is still at hand for the submissions query after several waits,
    // even if the student signs out in between.
    const std::optional<AuthUser> user = c->auth() ? c->auth()->currentUser() : std::nullopt;
    if (!user)
        co_return {};
    const std::optional<KursUyelikleri> uyelik = co_await aktifKursUyelikleri(c, u"kurs_id"_s);
    // No enrolment record and no courses both end in an empty list here; KursRepository reports
    // the two differently.
    const QJsonArray kursIds = uyelik ? uyelik->kursIdleri : QJsonArray();
    if (kursIds.isEmpty())
        co_return {};

    // The client is fetched again after each wait instead of reusing the pointer from above, which
    // could dangle if the client were destroyed while this coroutine was suspended.
    const QJsonArray kurslar = co_await kurslariOku(client(), kursIds, u"id, name"_s, false);
    QHash<QString, QString> kursAdlari;
    for (const QJsonValue &row : kurslar) {
        const QJsonObject k = row.toObject();
        kursAdlari.insert(rpc_row::scalarText(k.value(u"id"_s)), k.value(u"name"_s).toString());
    }

    // The select delivers the column adim_tipi under the name "modul", the key fromRows reads. The
    // first part of the column list ends in a comma so that the shared parameter columns can
    // follow.
    const QJsonArray odevler = co_await client()->from(u"hausaufgabe"_s)
                                   .select(u"id, titel, modul:adim_tipi, faellig_am, kurs_id, "_s
                                           + QLatin1String(kOdevParametreSutunlari))
                                   .in(u"kurs_id"_s, kursIds)
                                   .eq(u"is_active"_s, true)
                                   .order(u"created_at"_s, false)
                                   .execute();

    // Filtered by student only, so submissions for homework outside the list above may come along;
    // they stay in the index unused.
    const QJsonArray abgaben = co_await client()->from(u"hausaufgabe_abgabe"_s)
                                   .select(u"hausaufgabe_id, status, fragen_geloest"_s)
                                   .eq(u"schueler_id"_s, user->id)
                                   .execute();
    QHash<QString, QJsonObject> abgabeIndex;
    for (const QJsonValue &row : abgaben) {
        const QJsonObject a = row.toObject();
        // If two rows name the same homework, the later one replaces the earlier.
        abgabeIndex.insert(rpc_row::scalarText(a.value(u"hausaufgabe_id"_s)), a);
    }

    QList<SchuelerHausaufgabe> liste;
    liste.reserve(odevler.size());
    for (const QJsonValue &row : odevler) {
        const QJsonObject o = row.toObject();
        const QString id = rpc_row::scalarText(o.value(u"id"_s));
        const auto abgabe = abgabeIndex.constFind(id);
        // A homework without a submission is kept and gets the default status "offen" and 0 solved
        // questions. One whose course row is missing is kept too, with an empty course name.
        liste.append(SchuelerHausaufgabe::fromRows(
            o, kursAdlari.value(rpc_row::scalarText(o.value(u"kurs_id"_s))),
            abgabe == abgabeIndex.constEnd() ? std::nullopt : std::optional<QJsonObject>(*abgabe)));
    }
    co_return liste;
}

QCoro::Task<void> SchuelerHausaufgabenRepository::markGeoeffnet(QString id)
{
    BackendClient *c = client();
    // A client without an auth object counts as signed out. The check comes before the call, so
    // nothing is sent in that case.
    if (!c->auth() || !c->auth()->currentUser())
        throw std::runtime_error("no user is signed in");
    QJsonObject params{{u"p_hausaufgabe_id"_s, id}};
    co_await c->rpc(u"hausaufgabe_geoeffnet_yap"_s, params);
}

QCoro::Task<void> SchuelerHausaufgabenRepository::markErledigt(QString id)
{
    // The temporary OdevRepository below lives until its co_await has finished, so the call it
    // starts does not outlive it.
    BackendClient *c = client();
    if (!c->auth() || !c->auth()->currentUser())
        throw std::runtime_error("no user is signed in");
    // The count is not raised: the server keeps the one the exercise reported.
    co_await OdevRepository(c).markErledigt(id, 0);
}

QString SchuelerHausaufgabenRepository::modulRoute(const QString &modul)
{
    const auto it = moduller().constFind(modul);
    // An unknown key falls back to the home page, so a homework with a key this table lacks still
    // leads somewhere.
    return it == moduller().constEnd() ? u"/homepage"_s : it->route;
}

QString SchuelerHausaufgabenRepository::modulLabel(const QString &modul)
{
    const auto it = moduller().constFind(modul);
    return it == moduller().constEnd() ? modul : it->label;
}

bool SchuelerHausaufgabenRepository::modulBilinen(const QString &modul)
{
    return moduller().contains(modul);
}

// The one number rule for settings and submissions. With a fallback of 10, 7.9 gives 7, -7.9 gives
// -7, and the text "7" gives 10. No range is checked, so zero and negative numbers pass through.
int SchuelerHausaufgabenRepository::_int(const QJsonValue &value, int fallback)
{
    return json_parametre::sayiVeya(value, fallback);
}

QStringList SchuelerHausaufgabenRepository::_strList(const QJsonValue &value)
{
    // The list reader looks values up by key, so the single value is wrapped in an object. An
    // undefined value leaves the object empty, because Qt's insert() removes the key for it; an
    // absent setting thus still reads as absent.
    QJsonObject tek;
    tek.insert(u"deger"_s, value);
    return json_parametre::liste(tek, u"deger"_s, kBaglam);
}

// Picks the record type by module key and fills it from the homework's settings. Numbers of the
// wrong type quietly take their default, while texts and lists of the wrong type throw, so a
// caller must be ready for an exception.
QVariant SchuelerHausaufgabenRepository::argsUret(const SchuelerHausaufgabe &h)
{
    // Missing settings become an empty object, so each read below yields its default instead of
    // needing a check of its own.
    const QJsonObject p = h.parameter.value_or(QJsonObject());
    const QString &m = h.modul;
    // The only branch that returns a bare text rather than a record.
    if (m == u"odev"_s)
        return h.id;
    if (m == u"minigramer"_s) {
        auto a = kayit<LernpfadMiniGramerArgs>(h);
        a.fiiller = _strList(p.value(u"fiiller"_s));
        a.zaman = metin(p, u"zaman"_s, u"prasent"_s);
        // The setting "eleman_min_dogru" goes to gecisDogru in drills 1 and 2, with 10 as default;
        // drills 8, 9 and 11 store it in elemanMinDogru, with 3.
        a.gecisDogru = _int(p.value(u"eleman_min_dogru"_s), 10);
        a.gecisYuzde = _int(p.value(u"gecis_yuzde"_s), 75);
        a.mod = modA(p);
        a.odevHedefSoru = hedefSoru(h.parameter);
        return QVariant::fromValue(a);
    }
    if (m == u"minigramer2"_s) {
        auto a = kayit<LernpfadMiniGramer2Args>(h);
        a.tipler = _strList(p.value(u"tipler"_s));
        a.haller = _strList(p.value(u"haller"_s));
        a.gecisDogru = _int(p.value(u"eleman_min_dogru"_s), 10);
        a.gecisYuzde = _int(p.value(u"gecis_yuzde"_s), 75);
        a.mod = modA(p);
        a.odevHedefSoru = hedefSoru(h.parameter);
        return QVariant::fromValue(a);
    }
    if (m == u"minigramer3"_s) {
        auto a = kayit<LernpfadMiniGramer3Args>(h);
        a.kelimeler = _strList(p.value(u"kelimeler"_s));
        a.duzey = metin(p, u"duzey"_s, u"A1"_s);
        // The stored key is "limit" while the record's field is havuzLimit; drills 4, 5 and 6 use
        // the same pair.
        a.havuzLimit = _int(p.value(u"limit"_s), 1000);
        a.hedefEleman = _int(p.value(u"hedef_eleman"_s), 50);
        a.gecisYuzde = _int(p.value(u"gecis_yuzde"_s), 80);
        a.duzenler = _strList(p.value(u"duzenler"_s));
        a.mod = modA(p);
        a.odevHedefSoru = hedefSoru(h.parameter);
        return QVariant::fromValue(a);
    }
    // Without settings this gives "prasent", "A1", a limit of 1000, a target of 50 elements, 80
    // percent, "karisik", mode "kriter" and no answer target.
    if (m == u"minigramer4"_s) {
        auto a = kayit<LernpfadMiniGramer4Args>(h);
        a.zaman = metin(p, u"zaman"_s, u"prasent"_s);
        a.duzey = metin(p, u"duzey"_s, u"A1"_s);
        a.havuzLimit = _int(p.value(u"limit"_s), 1000);
        a.hedefEleman = _int(p.value(u"hedef_eleman"_s), 50);
        a.gecisYuzde = _int(p.value(u"gecis_yuzde"_s), 80);
        a.ayrim = metin(p, u"ayrim"_s, u"karisik"_s);
        a.mod = modA(p);
        a.odevHedefSoru = hedefSoru(h.parameter);
        return QVariant::fromValue(a);
    }
    if (m == u"minigramer5"_s) {
        auto a = kayit<LernpfadMiniGramer5Args>(h);
        a.zaman = metin(p, u"zaman"_s, u"prasent"_s);
        a.duzey = metin(p, u"duzey"_s, u"A1"_s);
        // Takes the same keys as drill 4 but much smaller defaults, 60 and 10 instead of 1000 and
        // 50, so the two branches cannot simply be merged.
        a.havuzLimit = _int(p.value(u"limit"_s), 60);
        a.soruTipi = metin(p, u"soru_tipi"_s, u"karisik"_s);
        a.hedefEleman = _int(p.value(u"hedef_eleman"_s), 10);
        a.gecisYuzde = _int(p.value(u"gecis_yuzde"_s), 80);
        a.mod = modA(p);
        a.odevHedefSoru = hedefSoru(h.parameter);
        return QVariant::fromValue(a);
    }
    if (m == u"minigramer6"_s) {
        auto a = kayit<LernpfadMiniGramer6Args>(h);
        // Read without metin(), so a form that is not a text is handed on as an empty one and does
        // not throw.
        const QJsonValue form = p.value(u"form"_s);
        a.form = dereceFormuCoz(form.isString() ? form.toString() : QString());
        a.duzey = metin(p, u"duzey"_s, u"A1"_s);
        a.havuzLimit = _int(p.value(u"limit"_s), 50);
        a.mod = modB(p);
        a.odevHedefSoru = hedefSoru(h.parameter);
        a.hedefEleman = _int(p.value(u"hedef_eleman"_s), 50);
        a.gecisYuzde = _int(p.value(u"gecis_yuzde"_s), 80);
        return QVariant::fromValue(a);
    }
    // A homework that names no level starts at A1 in drill 7, A2 in drill 12 and B1 in drill 13.
    if (m == u"minigramer7"_s)
        return mg7<LernpfadMiniGramer7Args>(h, p, u"A1"_s);
    if (m == u"minigramer12"_s)
        return mg7<LernpfadMiniGramer12Args>(h, p, u"A2"_s);
    if (m == u"minigramer13"_s)
        return mg7<LernpfadMiniGramer13Args>(h, p, u"B1"_s);
    // Like drills 9 and 11 with a list of types added; mode and answer target are not read here
    // either.
    if (m == u"minigramer8"_s) {
        auto a = kayit<LernpfadMiniGramer8Args>(h);
        a.tipler = _strList(p.value(u"tipler"_s));
        a.elemanMinDogru = _int(p.value(u"eleman_min_dogru"_s), 3);
        a.gecisYuzde = _int(p.value(u"gecis_yuzde"_s), 75);
        return QVariant::fromValue(a);
    }
    if (m == u"minigramer9"_s)
        return mg9<LernpfadMiniGramer9Args>(h, p);
    if (m == u"minigramer11"_s)
        return mg9<LernpfadMiniGramer11Args>(h, p);
    // Reached by unknown keys and also by known modules without a record, such as "artikel". A
    // null argument therefore does not mean that the module is unknown; modulBilinen tells that.
    return {};
}
