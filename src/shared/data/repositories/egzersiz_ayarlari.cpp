/*
 * Applies the rules by which exercise settings pass between a preference store and a profile
 * entry. Four factories build the rows of the settings table, and the kind of a row then picks the
 * branch in the switches below. Reading the store skips a value that does not fit, while reading a
 * profile value can throw. Both readers share the clamping and name rules, so a number or name
 * comes out alike from either side. The writers do not check types, so they expect values that
 * already passed a reader.
 */
#include "shared/data/repositories/egzersiz_ayarlari.h"

#include "platform/prefs/preference_store.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The upper bound is applied after the lower one, so it wins if the two cross. With bounds 1 and
// 10, 25 gives 10 and -3 gives 1. The work is done in qint64 so that a large number is cut to a
// bound before it is narrowed to int.
int kirp(const EgzersizAyari &ayar, qint64 value)
{
    if (ayar.enAz)
        value = std::max<qint64>(value, *ayar.enAz);
    if (ayar.enCok)
        value = std::min<qint64>(value, *ayar.enCok);
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

qint64 kesir(double value)
{
    // NaN and the infinities count as 0, which kirp may still raise: with enAz 5 the result is 5.
    if (!std::isfinite(value))
        return 0;
    // Cuts toward zero, so -2.7 gives -2. The limits lie inside qint64; converting a double beyond
    // that range would be undefined.
    return qint64(std::clamp(std::trunc(value), -9.0e15, 9.0e15));
}

QString enumAdi(const EgzersizAyari &ayar, const QJsonValue &value)
{
    const QString name = value.toString();
    return value.isString() && ayar.adlar.contains(name) ? name : ayar.varsayilanAd;
}

} // namespace

EgzersizAyari EgzersizAyari::bool_(QString yerel, QString profil, bool nullYanlis)
{
    EgzersizAyari a;
    a.yerelAnahtar = std::move(yerel);
    a.profilAnahtari = std::move(profil);
    a.tur = Tur::Bool;
    a.nullYanlis = nullYanlis;
    return a;
}

EgzersizAyari EgzersizAyari::int_(QString yerel, QString profil, std::optional<int> enAz, std::optional<int> enCok)
{
    EgzersizAyari a;
    a.yerelAnahtar = std::move(yerel);
    a.profilAnahtari = std::move(profil);
    a.tur = Tur::Int;
    a.enAz = enAz;
    a.enCok = enCok;
    return a;
}

EgzersizAyari EgzersizAyari::double_(QString yerel, QString profil)
{
    EgzersizAyari a;
    a.yerelAnahtar = std::move(yerel);
    a.profilAnahtari = std::move(profil);
    a.tur = Tur::Double;
    return a;
}

EgzersizAyari EgzersizAyari::enum_(QString yerel, QString profil, QStringList adlar, QString varsayilanAd)
{
    EgzersizAyari a;
    a.yerelAnahtar = std::move(yerel);
    a.profilAnahtari = std::move(profil);
    a.tur = Tur::Enum;
    a.adlar = std::move(adlar);
    a.varsayilanAd = std::move(varsayilanAd);
    return a;
}

EgzersizAyarlari::EgzersizAyarlari(QList<EgzersizAyari> ayarlar)
    : m_ayarlar(std::move(ayarlar))
{
}

// Scans in table order, so the first of two equal names wins. The pointer refers into m_ayarlar
// and must not be kept longer than this object.
const EgzersizAyari *EgzersizAyarlari::profilAyari(const QString &profilAnahtari) const
{
    for (const EgzersizAyari &ayar : m_ayarlar) {
        if (ayar.profilAnahtari == profilAnahtari)
            return &ayar;
    }
    return nullptr;
}

QList<QPair<QString, QJsonValue>> EgzersizAyarlari::yereldenOku(const PreferenceStore &store) const
{
    QList<QPair<QString, QJsonValue>> result;
    for (const EgzersizAyari &ayar : m_ayarlar) {
        if (!store.contains(ayar.yerelAnahtar))
            continue;
        const QJsonValue stored = store.value(ayar.yerelAnahtar);
        // Undefined until a rule takes the stored value; a value of another type is passed over.
        QJsonValue value(QJsonValue::Undefined);
        switch (ayar.tur) {
        case EgzersizAyari::Tur::Bool:
            if (stored.isBool())
                value = stored;
            else if (stored.isNull() && ayar.nullYanlis)
                value = false;
            break;
        case EgzersizAyari::Tur::Int:
            // The test is on the optional, not the number, so a stored 0 is kept. An empty
            // optional leaves the value Undefined and the setting is left out.
            if (const std::optional<int> i = store.getInt(ayar.yerelAnahtar))
                value = kirp(ayar, *i);
            break;
        case EgzersizAyari::Tur::Double:
            if (stored.isDouble())
                value = stored;
            break;
        case EgzersizAyari::Tur::Enum:
            // A text outside adlar becomes varsayilanAd, whereas a stored number or null adds no
            // entry.
            if (stored.isString())
                value = enumAdi(ayar, stored);
            break;
        }
        if (!value.isUndefined())
            result.append({ayar.profilAnahtari, value});
    }
    return result;
}

QJsonValue EgzersizAyarlari::profilDegeri(const EgzersizAyari &ayar, const QJsonValue &deger)
{
    const auto yanlis = [&ayar]() {
        return AyarTuruHatasi(QStringLiteral("'%1' has a value of the wrong type").arg(ayar.profilAnahtari).toStdString());
    };
    switch (ayar.tur) {
    case EgzersizAyari::Tur::Bool:
        if (!deger.isBool())
            throw yanlis();
        return deger;
    case EgzersizAyari::Tur::Int:
        if (!deger.isDouble())
            throw yanlis();
        // With enCok 10, 12.9 becomes 12 in kesir and then 10 in kirp.
        return kirp(ayar, kesir(deger.toDouble()));
    case EgzersizAyari::Tur::Double:
        if (!deger.isDouble())
            throw yanlis();
        return deger;
    case EgzersizAyari::Tur::Enum:
        // Nothing is thrown for this kind: an unknown name and a value that is no text both give
        // varsayilanAd.
        return enumAdi(ayar, deger);
    }
    throw yanlis();
}

QCoro::Task<void> EgzersizAyarlari::yereleYaz(PreferenceStore *store, QJsonObject degerler) const
{
    // The table is copied: the writes may outlast this object.
    const QList<EgzersizAyari> ayarlar = m_ayarlar;
    // The store can be destroyed during an awaited write; the guard then turns null and the loop
    // ends before touching it.
    QPointer<PreferenceStore> guard(store);
    for (const EgzersizAyari &ayar : ayarlar) {
        if (!guard)
            co_return;
        // A name absent from the object leaves its local key as it was, so a partial object is
        // enough.
        if (degerler.contains(ayar.profilAnahtari))
            co_await yereleYaz(guard, ayar, degerler.value(ayar.profilAnahtari));
    }
}

// Converts without checking: toInt gives 0 for a text or for 2.5, so a raw profile value has to go
// through profilDegeri first.
QCoro::Task<void> EgzersizAyarlari::yereleYaz(PreferenceStore *store, EgzersizAyari ayar, QJsonValue deger)
{
    if (!store)
        co_return;
    switch (ayar.tur) {
    case EgzersizAyari::Tur::Bool:
        co_await store->setBool(ayar.yerelAnahtar, deger.toBool());
        break;
    case EgzersizAyari::Tur::Int:
        co_await store->setInt(ayar.yerelAnahtar, deger.toInt());
        break;
    case EgzersizAyari::Tur::Double:
        co_await store->setDouble(ayar.yerelAnahtar, deger.toDouble());
        break;
    case EgzersizAyari::Tur::Enum:
        co_await store->setString(ayar.yerelAnahtar, deger.toString());
        break;
    }
}

QCoro::Task<void> EgzersizAyarlari::eskiAnahtarlariTasi(PreferenceStore *store, QList<QPair<QString, QString>> ciftler)
{
    QPointer<PreferenceStore> guard(store);
    for (const auto &[eski, yeni] : ciftler) {
        if (!guard)
            co_return;
        if (!guard->contains(eski) || guard->contains(yeni))
            continue;
        const QJsonValue value = guard->value(eski);
        // The copy is awaited before the removal, so a stop between the two leaves both keys
        // rather than neither.
        if (value.isBool() || value.isDouble() || value.isString())
            co_await guard->setValue(yeni, value);
        if (!guard)
            co_return;
        co_await guard->remove(eski);
    }
}
