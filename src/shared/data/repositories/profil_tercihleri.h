#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

class BackendClient;
class PreferenceStore;

/** A preference key or value that may not be stored, or a stored column that is not a JSON object. */
class ProfilTercihHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace profil_tercihleri_detay {
/** The write order of one ProfilTercihleri; waiting writers hold it, so it outlives its owner. */
class YazmaSirasi : public QObject
{
    Q_OBJECT
public:
    quint64 verilen = 0; ///< the number of the last write that took a place in the line
    quint64 biten = 0; ///< the number of the last write that ended
Q_SIGNALS:
    void ilerledi();
};
} // namespace profil_tercihleri_detay

/**
 * One feature's settings in the signed-in user's profile: the object that the feature keeps under its
 * own top-level key of `kullanici_profilleri.preferences`. Every feature reads and writes its settings
 * through this class; none reads, rebuilds and writes back the whole column.
 *
 *     ProfilTercihleri tercihler(ProfilTercihleri::kGunlukCalisma);
 *     std::optional<QJsonValue> kayitli = co_await tercihler.oku();   // nullopt: no session user
 *     if (kayitli && kayitli->isObject()) ...                          // undefined: nothing stored yet
 *     co_await tercihler.yaz(QJsonObject{...});                         // replaces this key's object only
 *
 * Where the settings live:
 * - An account: the `preferences` column of its profile row. A write sends only this feature's key and
 *   object to the procedure `profil_tercih_yaz`, which merges it into the column in one statement, so
 *   two features saving at the same moment both keep their change. An account without a profile row
 *   stores nothing (the write answers false); no row is ever made here.
 * - A guest (anonymous session): on this device only, in the preference store under
 *   kMisafirKopyasi, for that guest's user id. Guests have no profile row and nothing of theirs goes to
 *   the server. When the guest becomes an account (same id), the first read moves the keys that the
 *   new row lacks to the server and drops the device copy.
 * - No session user: nothing is read or written.
 *
 * Writes made through one instance reach the backend one after the other, in the order they were made,
 * so an older state never lands after a newer one. Failures reach the caller (BackendError,
 * PreferenceWriteError, ProfilTercihHatasi); each feature logs them under its own tag.
 *
 * A feature whose read of its entry failed (or has not ended yet) runs on its local copy. Its saves go
 * through koruyarakYaz, which keeps the stored entry: until the feature reports the entry read
 * (girdiOkundu), only the settings changed on this device in this run (ayarDegisti) are put over what
 * the profile holds, and when the stored entry cannot be read either, nothing is sent.
 */
class ProfilTercihleri : public QObject
{
    Q_OBJECT
public:
    // The features' keys; the procedure accepts these and no others.
    static constexpr auto kKelimeOgrenmeV2 = "kelime_ogrenme_v2";
    static constexpr auto kAnlamdanKelime = "anlamdan_kelime";
    static constexpr auto kArtikelCalisma = "artikel_calisma";
    static constexpr auto kCumleOgesiBelirleme = "cumle_ogesi_belirleme";
    static constexpr auto kTempusBelirleme = "tempus_belirleme";
    static constexpr auto kCumleOlusturma = "cumle_olusturma";
    static constexpr auto kGunlukCalisma = "gunluk_calisma";
    static constexpr auto kGunlukHedef = "gunluk_hedef";

    /** The largest value of one key, in bytes of compact JSON (the procedure has the same bound). */
    static constexpr qsizetype kAzamiBoyut = 16384;
    /** The preference-store key of a guest's settings: {"kullanici": user id, "tercihler": {key: object}}. */
    static constexpr auto kMisafirKopyasi = "misafir_profil_tercihleri";

    /** Every feature key, in a fixed order. */
    static const QStringList &ozellikAnahtarlari();

    /**
     * The settings of the feature \a anahtar (one of ozellikAnahtarlari()). Without \a client and
     * \a yerel it uses the process's backend client and preference store, looked up at each call.
     */
    explicit ProfilTercihleri(QString anahtar, QObject *parent = nullptr, BackendClient *client = nullptr,
                              PreferenceStore *yerel = nullptr);
    ~ProfilTercihleri() override;

    QString anahtar() const { return m_anahtar; }

    /**
     * The whole preferences object of the session user: the profile row's column for an account (an
     * empty object when there is no row or the column is null), the device copy for a guest; nullopt
     * without a session user. A stored column that is not an object throws ProfilTercihHatasi.
     */
    QCoro::Task<std::optional<QJsonObject>> tumu();

    /** This feature's stored value: undefined when nothing is stored; nullopt without a session user. */
    QCoro::Task<std::optional<QJsonValue>> oku();

    /**
     * Replaces this feature's object with \a deger and leaves every other key as it is. True when it was
     * stored; false without a session user and for an account without a profile row. A value larger
     * than kAzamiBoyut throws ProfilTercihHatasi before anything is sent.
     */
    QCoro::Task<bool> yaz(QJsonObject deger);

    /** Records that the setting \a ad of this feature's object was changed here before the entry was read. */
    void ayarDegisti(const QString &ad);
    /** The feature has applied its stored entry (or found none): later saves replace the entry whole. */
    void girdiOkundu();
    bool girdiOkunduMu() const { return m_girdiOkundu; }
    /** Another account is signed in: its entry is unread and nothing was changed for it yet. */
    void hesapDegisti();
    /** The settings changed here while the entry was not read (a read keeps them over the stored values). */
    const QSet<QString> &degisenAyarlar() const { return m_degisenAyarlar; }

    /**
     * Saves \a deger (this feature's whole object) without losing the stored entry: once the entry was read,
     * as yaz does; before that, reads the stored entry again and writes it with only the changed settings
     * taken from \a deger (nothing stored: \a deger whole). A failed read throws and sends nothing, so the
     * change stays in the local copy. The answer is yaz's.
     */
    QCoro::Task<bool> koruyarakYaz(QJsonObject deger);

private:
    BackendClient *client() const;
    PreferenceStore *yerel() const;

    QString m_anahtar;
    QPointer<BackendClient> m_client;
    QPointer<PreferenceStore> m_yerel;
    bool m_varsayilanClient;
    bool m_varsayilanYerel;
    std::shared_ptr<profil_tercihleri_detay::YazmaSirasi> m_sira;
    bool m_girdiOkundu = false;
    QSet<QString> m_degisenAyarlar;
};
