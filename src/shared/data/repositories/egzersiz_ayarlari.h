#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

class PreferenceStore;

/** A value of a profile entry whose type does not fit its setting (a text where a number belongs). */
class AyarTuruHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/**
 * One persisted setting of an exercise: its preference-store key, its name in the exercise's profile
 * entry, its kind and the rule that reads a stored value.
 */
struct EgzersizAyari
{
    enum class Tur {
        Bool,
        /** A whole number, clamped to enAz..enCok when they are given. */
        Int,
        Double,
        /** An enumeration stored by its value name; a name that names no value reads as `varsayilanAd`. */
        Enum,
    };

    QString yerelAnahtar;
    QString profilAnahtari;
    Tur tur = Tur::Bool;
    std::optional<int> enAz;
    std::optional<int> enCok;
    QStringList adlar;
    QString varsayilanAd;
    /** A stored null reads as false (a bool setting whose key may hold null). */
    bool nullYanlis = false;

    static EgzersizAyari bool_(QString yerel, QString profil, bool nullYanlis = false);
    static EgzersizAyari int_(QString yerel, QString profil, std::optional<int> enAz = {}, std::optional<int> enCok = {});
    static EgzersizAyari double_(QString yerel, QString profil);
    static EgzersizAyari enum_(QString yerel, QString profil, QStringList adlar, QString varsayilanAd);
};

/**
 * The settings of one exercise kept twice: each under its own key of the preference store, and all
 * together as one object under the exercise's key of the profile preferences (written through
 * ProfilTercihleri). This class knows the table of settings and reads and writes the local copy; the
 * exercise's state holder keeps the values in its own typed fields and decides which copy wins.
 *
 * Values travel as JSON: bool, number (int or double) and, for enumerations, the value's name.
 */
class EgzersizAyarlari
{
public:
    explicit EgzersizAyarlari(QList<EgzersizAyari> ayarlar);

    const QList<EgzersizAyari> &ayarlar() const { return m_ayarlar; }
    /** The setting of that profile name, or null. */
    const EgzersizAyari *profilAyari(const QString &profilAnahtari) const;

    /**
     * The local copy: for each setting that the store holds, in table order, its value after the
     * setting's rule, under the profile name. A stored value of another type is passed over.
     */
    QList<QPair<QString, QJsonValue>> yereldenOku(const PreferenceStore &store) const;

    /**
     * The value of one key of a profile entry after the setting's rule: a bool must be a bool, a
     * number a number (truncated for Int, then clamped); an enumeration name that names no value
     * gives the default. A value of the wrong type throws AyarTuruHatasi.
     */
    static QJsonValue profilDegeri(const EgzersizAyari &ayar, const QJsonValue &deger);

    /** Writes every value of \a degerler (by profile name) to its local key, in table order, each awaited. */
    QCoro::Task<void> yereleYaz(PreferenceStore *store, QJsonObject degerler) const;
    /** Writes one setting's value to its local key with the writer of its kind. */
    static QCoro::Task<void> yereleYaz(PreferenceStore *store, EgzersizAyari ayar, QJsonValue deger);

    /**
     * Moves legacy keys to their new keys, pair by pair in order: a pair whose legacy key is absent is
     * passed over; when the new key is already there, the legacy key stays; otherwise a bool, number
     * or text is written under the new key (any other value is not copied) and the legacy key is
     * removed. Each write and removal is awaited before the next pair.
     */
    static QCoro::Task<void> eskiAnahtarlariTasi(PreferenceStore *store, QList<QPair<QString, QString>> ciftler);

private:
    QList<EgzersizAyari> m_ayarlar;
};
