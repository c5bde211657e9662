/*
 * Reads and writes one feature's settings, choosing the place by the session user: the profile row
 * for an account, the device copy for a guest. Reads go through tumu, which also moves a former
 * guest's settings to the server; oku picks this feature's key out of the result. Writes go
 * through yaz, which lines them up in a shared YazmaSirasi before gonder sends them. Until
 * girdiOkundu is called, koruyarakYaz first merges the settings noted by ayarDegisti into the
 * stored entry. Coroutines copy what they need before waiting, since the object may be destroyed
 * meanwhile.
 */
#include "shared/data/repositories/profil_tercihleri.h"

#include "core/async/sinyal_bekleme.h"
#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/prefs/preference_store.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

const QString kProcedure = u"profil_tercih_yaz"_s;
const QString kTablo = u"kullanici_profilleri"_s;
const QString kKullanici = u"kullanici"_s;
const QString kTercihler = u"tercihler"_s;

/** The column's value as an object: null (no row, no value) is empty, anything else but an object fails. */
QJsonObject nesneOlarak(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return {};
    // Throwing matters to koruyarakYaz: if a damaged column were read as empty, the feature's
    // local object would be sent whole as if nothing had been stored.
    if (!value.isObject())
        throw ProfilTercihHatasi("the stored preferences are not a JSON object");
    return value.toObject();
}

/** The guest's device copy, when it belongs to \a userId. */
QJsonObject misafirTercihleri(PreferenceStore *store, const QString &userId)
{
    if (!store)
        return {};
    const QJsonObject copy = store->value(QString::fromLatin1(ProfilTercihleri::kMisafirKopyasi)).toObject();
    // The device holds one guest copy. A copy left by another user id counts as no settings, so it
    // is neither shown nor moved to this user's account.
    if (copy.value(kKullanici).toString() != userId)
        return {};
    return copy.value(kTercihler).toObject();
}

/** Sends one key: to the procedure for an account, into the device copy for a guest. */
QCoro::Task<bool> gonder(QPointer<BackendClient> client, QPointer<PreferenceStore> store, QString anahtar,
                         QJsonObject deger)
{
    if (!client)
        co_return false;
    const std::optional<AuthUser> user = client->auth()->currentUser();
    if (!user)
        co_return false;
    if (user->isAnonymous) {
        if (!store)
            co_return false;
        // The other features' keys are read first and written back with the new one, because
        // setValue replaces the whole copy. If the copy belongs to another guest, the read gives
        // an empty object and that guest's settings are overwritten.
        QJsonObject tercihler = misafirTercihleri(store, user->id);
        tercihler.insert(anahtar, deger);
        const QJsonObject copy{{kKullanici, user->id}, {kTercihler, tercihler}};
        co_await store->setValue(QString::fromLatin1(ProfilTercihleri::kMisafirKopyasi), copy);
        co_return true;
    }
    const QJsonObject params{{u"p_anahtar"_s, anahtar}, {u"p_deger"_s, deger}};
    const QJsonValue answer = co_await client->rpc(kProcedure, params);
    // Only a JSON true counts as stored; null or any other kind of answer reads as false.
    co_return answer.toBool(false);
}

} // namespace

const QStringList &ProfilTercihleri::ozellikAnahtarlari()
{
    // The list serves two checks: the constructor asserts its key against it, and tumu moves only
    // keys found here. A new feature key must be added to it too.
    static const QStringList keys{QString::fromLatin1(kKelimeOgrenmeV2),     QString::fromLatin1(kAnlamdanKelime),
                                  QString::fromLatin1(kArtikelCalisma),      QString::fromLatin1(kCumleOgesiBelirleme),
                                  QString::fromLatin1(kTempusBelirleme),     QString::fromLatin1(kCumleOlusturma),
                                  QString::fromLatin1(kGunlukCalisma),       QString::fromLatin1(kGunlukHedef)};
    return keys;
}

ProfilTercihleri::ProfilTercihleri(QString anahtar, QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : QObject(parent)
    , m_anahtar(std::move(anahtar))
    , m_client(client)
    , m_yerel(yerel)
    , m_varsayilanClient(client == nullptr)
    , m_varsayilanYerel(yerel == nullptr)
    , m_sira(std::make_shared<profil_tercihleri_detay::YazmaSirasi>())
{
    // The check uses the member because the parameter has been moved from. Q_ASSERT_X is compiled
    // out of release builds, so there an unknown key is not stopped here.
    Q_ASSERT_X(ozellikAnahtarlari().contains(m_anahtar), "ProfilTercihleri", "not a feature key");
}

ProfilTercihleri::~ProfilTercihleri() = default;

BackendClient *ProfilTercihleri::client() const
{
    // The flag records whether a client was passed at construction. One that was passed and then
    // destroyed gives null, so the call ends with no result instead of moving to the application's
    // backend.
    return m_varsayilanClient ? appServices().backend.data() : m_client.data();
}

PreferenceStore *ProfilTercihleri::yerel() const
{
    return m_varsayilanYerel ? appServices().preferences : m_yerel.data();
}

QCoro::Task<std::optional<QJsonObject>> ProfilTercihleri::tumu()
{
    QPointer<BackendClient> client = this->client();
    QPointer<PreferenceStore> store = yerel();
    if (!client)
        co_return std::nullopt;
    const std::optional<AuthUser> user = client->auth()->currentUser();
    if (!user)
        co_return std::nullopt;
    if (user->isAnonymous)
        co_return misafirTercihleri(store, user->id);

    const std::optional<QJsonObject> row =
        co_await client->from(kTablo).select(u"preferences"_s).eq(u"id"_s, user->id).maybeSingle();
    QJsonObject tercihler = row ? nesneOlarak(row->value(u"preferences"_s)) : QJsonObject{};

    // A guest that became an account keeps what it set on this device: the keys the new row lacks.
    const QJsonObject misafir = row ? misafirTercihleri(store, user->id) : QJsonObject{};
    // Without a profile row the guest copy is left alone, since there is nothing to merge it into.
    // The client is tested again because it may have gone during the query.
    if (!misafir.isEmpty() && client) {
        for (auto it = misafir.constBegin(); it != misafir.constEnd(); ++it) {
            // Values already in the row win over the device's. Unknown keys and values that are
            // not objects are not sent, and they go when the copy is removed below.
            if (tercihler.contains(it.key()) || !ozellikAnahtarlari().contains(it.key()) || !it->isObject())
                continue;
            const QJsonObject params{{u"p_anahtar"_s, it.key()}, {u"p_deger"_s, it.value()}};
            // If this call throws, the copy has not been removed yet, so the next read tries
            // again; keys that were moved before the failure are then found in the row and
            // skipped.
            co_await client->rpc(kProcedure, params);
            tercihler.insert(it.key(), it.value());
            if (!client)
                co_return tercihler;
        }
        if (store)
            co_await store->remove(QString::fromLatin1(kMisafirKopyasi));
    }
    co_return tercihler;
}

QCoro::Task<std::optional<QJsonValue>> ProfilTercihleri::oku()
{
    // The key is copied before the wait because this object may be gone when the read ends.
    const QString anahtar = m_anahtar;
    const std::optional<QJsonObject> tercihler = co_await tumu();
    if (!tercihler)
        co_return std::nullopt;
    co_return tercihler->value(anahtar);
}

QCoro::Task<bool> ProfilTercihleri::yaz(QJsonObject deger)
{
    // The size is checked before a number is taken, so a value that is refused leaves no gap in
    // the line. Exactly 16384 bytes still pass.
    if (QJsonDocument(deger).toJson(QJsonDocument::Compact).size() > kAzamiBoyut)
        throw ProfilTercihHatasi("the preference value is too large");

    // Everything the write needs is taken now: it finishes even when this object goes away meanwhile.
    const std::shared_ptr<profil_tercihleri_detay::YazmaSirasi> sira = m_sira;
    QPointer<BackendClient> client = this->client();
    QPointer<PreferenceStore> store = yerel();
    const QString anahtar = m_anahtar;

    // Each write takes the next number and waits until the one before it has ended. With verilen 2
    // and biten 1, a new write gets 3 and waits until biten is 2.
    const quint64 benim = ++sira->verilen;
    // ilerledi wakes every waiting writer, so each checks again whether its own turn has come.
    while (sira->biten + 1 != benim) {
        auto ilerledi = sinyaliBekle(sira.get(), &profil_tercihleri_detay::YazmaSirasi::ilerledi);
        co_await ilerledi;
    }

    // The count is set before the signal, so a woken writer already sees it. The captured shared
    // pointer keeps the line alive after its owner.
    auto bitir = [sira, benim]() {
        sira->biten = benim;
        Q_EMIT sira->ilerledi();
    };
    bool stored = false;
    try {
        stored = co_await gonder(client, store, anahtar, deger);
    } catch (...) {
        // A failed write must also give up its place, or the writes behind it would wait forever.
        bitir();
        throw;
    }
    bitir();
    co_return stored;
}

void ProfilTercihleri::ayarDegisti(const QString &ad)
{
    // Once the entry has been read, saves replace it whole, so there is no need to track single
    // settings.
    if (!m_girdiOkundu)
        m_degisenAyarlar.insert(ad);
}

void ProfilTercihleri::hesapDegisti()
{
    m_girdiOkundu = false;
    m_degisenAyarlar.clear();
}

void ProfilTercihleri::girdiOkundu()
{
    m_girdiOkundu = true;
    m_degisenAyarlar.clear();
}

QCoro::Task<bool> ProfilTercihleri::koruyarakYaz(QJsonObject deger)
{
    if (m_girdiOkundu)
        co_return co_await yaz(deger);
    QPointer<ProfilTercihleri> self(this);
    // The set is copied because hesapDegisti or girdiOkundu may clear it during the read.
    const QSet<QString> degisen = m_degisenAyarlar;
    // A read that fails throws here: nothing is sent and the stored entry stays as it is.
    const std::optional<QJsonValue> kayitli = co_await oku();
    if (!self || !kayitli)
        co_return false;
    QJsonObject gonderilen = deger;
    // With {"a":1,"b":2} stored, deger {"a":5,"b":9} and only "a" changed, {"a":5,"b":2} is sent.
    // If no object is stored, deger goes whole.
    if (kayitli->isObject()) {
        gonderilen = kayitli->toObject();
        for (const QString &ad : degisen) {
            if (deger.contains(ad))
                gonderilen.insert(ad, deger.value(ad));
        }
    }
    co_return co_await yaz(gonderilen);
}
