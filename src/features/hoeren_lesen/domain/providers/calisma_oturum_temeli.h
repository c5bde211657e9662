#pragma once

#include "core/async/arkaplan.h"
#include "core/utils/error_text.h"
#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <optional>
#include <stdexcept>

class BackendClient;
class PreferenceStore;

/**
 * The library of one kind (listening or reading) and the list of one of its categories, as both
 * state holders keep them: the library held across failed reloads, its last failure, the category
 * and level whose list is loaded, and that list (empty after a failure).
 */
template <class Kutuphane, class Oge>
struct KutuphaneDurumu
{
    std::optional<Kutuphane> kutuphane;
    bool kutuphaneYukleniyor = false;
    std::optional<QString> kutuphaneHata;
    std::optional<int> seciliKategoriId;
    std::optional<QString> seciliSeviye;
    bool listeYukleniyor = false;
    QList<Oge> liste;
};

/**
 * The statistics of one kind as the state holders keep them: the record last loaded (kept across
 * failed reloads), whether a load runs, and the text of the last failure (cleared by a success).
 */
template <class Istatistik>
struct IstatistikDurumu
{
    std::optional<Istatistik> istatistik;
    bool yukleniyor = false;
    std::optional<QString> hata;
};

/**
 * What the listening and the reading state holders share: the learning-path and the daily-practice
 * sessions (at most one at a time), the guest test and the session user, the daily-activity write
 * (never for a guest), the remembered settings, and the rule that a title opened again on the same
 * day adds nothing more to the daily activity. Listeners are told through `changed`.
 */
class CalismaOturumTemeli : public QObject, public HesabaBagli
{
    Q_OBJECT

public:
    bool lpfOturumAktif() const { return m_lpfOturumAktif; }
    std::optional<QString> lpfAdimId() const { return m_lpfAdimId; }
    std::optional<QString> lpfSeviye() const { return m_lpfSeviye; }
    bool lpfGuclendirme() const { return m_lpfGuclendirme; }
    bool lpfSeviyeKilit() const { return m_lpfSeviyeKilit; }
    bool hariciOturumAktif() const { return m_hariciOturumAktif; }
    std::optional<int> hariciHedef() const { return m_hariciHedef; }
    int hariciSayac() const { return m_hariciSayac; }
    int hariciBaslangic() const { return m_hariciBaslangic; }

    /** Starts a learning-path session (ending a daily-practice one). */
    void lpfOturumKur(QString adimId, bool guclendirme, std::optional<QString> seviye, bool seviyeKilit);
    void lpfOturumuKapat();
    /** Starts a daily-practice session with \a cozulen answers already done (ending a learning-path one). */
    void hariciOturumKur(int cozulen, std::optional<int> hedef);
    void hariciOturumuKapat();

    /**
     * Another account (or the guest became a member): the path and daily-practice sessions end, and
     * the library, list, statistics, open content and settings held for the previous one are dropped
     * and the new account's settings read. Each kind supplies it.
     */
    void hesapDegisti() override = 0;

    /** Whether the session user is a guest (false without a session). */
    bool misafirMi() const;
    /** Whether a session (a member's or a guest's) is in force. */
    bool oturumVar() const;
    /** The client this state works through (the application's when none was given). */
    BackendClient *client() const;

    /** The day the open-once rule counts by; tests move it. */
    void setBugunForTest(QDate gun) { m_bugunTest = gun; }

    // The two text settings of the reader and the player, remembered under the kind's keys.
    bool renkliMetin() const { return m_renkliMetin; }
    bool kelimeAnlamIpucu() const { return m_kelimeAnlamIpucu; }
    QCoro::Task<void> renkliMetinAyarla(bool deger);
    QCoro::Task<void> anlamIpucuAyarla(bool deger);
    /** One quiz answer of the kind: counted for the daily-practice session and the daily activity. */
    void quizCevapSayildi(bool dogru);

Q_SIGNALS:
    void changed();

protected:
    /** \a onek is the kind's name in its settings' keys and its daily activity ("hoeren" or "lesen"). */
    CalismaOturumTemeli(QString etiket, QString onek, bool lpfLogla, BackendClient *client, PreferenceStore *prefs,
                        QObject *parent);

    PreferenceStore *prefs() const;
    /** Writes \a puan under \a anahtar to the daily activity; nothing for a guest or without a user; never throws. */
    QCoro::Task<void> dailyStatsYaz(int puan, QString anahtar);
    /** Starts dailyStatsYaz without waiting. */
    void dailyStatsBaslat(int puan, const QString &anahtar);
    /**
     * The daily point for opening title \a baslikId, sent without waiting: only its first opening of
     * the day counts, across runs (the server keeps which titles counted); nothing for a guest.
     */
    void acilisAktivitesiYaz(int baslikId, const QString &anahtar);
    /** Reads the two text settings (true when absent); throws what the store throws. */
    void metinAyarlariniOku(const PreferenceStore &store);
    /** The two text settings as a new account starts with them. */
    void metinAyarlariniSifirla();
    /** Stores a setting; a failure of the store is swallowed. */
    QCoro::Task<void> ayarSakla(QString anahtar, QJsonValue deger);
    /** Logs "<tag> <mesaj>" followed by the failure's text. */
    void hataLogla(const QString &mesaj, const std::exception_ptr &hata) const;
    QString etiket() const { return m_etiket; }
    /** Counts one quiz answer of the daily-practice session (also outside a session). */
    void hariciSayacArtir() { ++m_hariciSayac; }
    /**
     * One quiz answer: counted for the daily-practice session (also outside one), its point (1 when
     * right, else 0) sent to the daily activity under \a anahtar without waiting; notifies.
     */
    void quizCevabiSay(bool dogru, const QString &anahtar);

    /**
     * Loads the statistics through \a servis (`istatistikGetir()`): a success replaces the record
     * and clears the failure; a failure keeps the record, stores its text and is logged as
     * "istatistik hatası: ". Notifies when it starts and when it ends.
     */
    template <class Servis, class I>
    QCoro::Task<void> istatistikYukleOrtak(IstatistikDurumu<I> &d, Servis servis)
    {
        QPointer<CalismaOturumTemeli> self(this);
        const quint64 hesap = hesapNesli();
        d.yukleniyor = true;
        Q_EMIT changed();
        std::exception_ptr hata;
        std::optional<I> sonuc;
        try {
            sonuc = co_await servis.istatistikGetir();
        } catch (...) {
            hata = std::current_exception();
        }
        if (!self || !ayniHesap(hesap))
            co_return;
        if (sonuc) {
            d.istatistik = std::move(sonuc);
            d.hata.reset();
        }
        if (hata) {
            d.hata = errorText(hata);
            hataLogla(QStringLiteral("istatistik hatası: "), hata);
        }
        d.yukleniyor = false;
        Q_EMIT changed();
    }

    /*
     * The library and list flows of both kinds. \a Servis is the kind's service (copied into the
     * task, so that it outlives the caller's temporary): `kutuphaneGetir()` and
     * `listeGetir(kategoriId, seviye)`.
     */

    /** Loads the library; a failure keeps the held library, stores and logs the error. */
    template <class Servis, class K, class O>
    QCoro::Task<void> kutuphaneYukleOrtak(KutuphaneDurumu<K, O> &d, Servis servis)
    {
        QPointer<CalismaOturumTemeli> self(this);
        const quint64 hesap = hesapNesli();
        d.kutuphaneYukleniyor = true;
        d.kutuphaneHata.reset();
        Q_EMIT changed();
        std::exception_ptr hata;
        std::optional<K> sonuc;
        try {
            // The library is read by a session (a guest's too); without one there is nothing to ask.
            if (!oturumVar())
                throw std::runtime_error("no session");
            sonuc = co_await servis.kutuphaneGetir();
        } catch (...) {
            hata = std::current_exception();
        }
        if (!self || !ayniHesap(hesap))
            co_return;
        if (sonuc)
            d.kutuphane = std::move(sonuc);
        if (hata) {
            d.kutuphaneHata = errorText(hata);
            hataLogla(QStringLiteral("kütüphane hatası: "), hata);
        }
        d.kutuphaneYukleniyor = false;
        Q_EMIT changed();
    }

    /** Loads category \a kategoriId at \a seviye (none: all levels); a failure leaves an empty list. */
    template <class Servis, class K, class O>
    QCoro::Task<void> listeYukleOrtak(KutuphaneDurumu<K, O> &d, int kategoriId, std::optional<QString> seviye,
                                      Servis servis)
    {
        QPointer<CalismaOturumTemeli> self(this);
        const quint64 hesap = hesapNesli();
        d.seciliKategoriId = kategoriId;
        d.seciliSeviye = seviye;
        d.listeYukleniyor = true;
        Q_EMIT changed();
        std::exception_ptr hata;
        QList<O> sonuc;
        try {
            sonuc = co_await servis.listeGetir(kategoriId, seviye);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!self || !ayniHesap(hesap))
            co_return;
        if (hata)
            hataLogla(QStringLiteral("liste hatası: "), hata);
        d.liste = sonuc;
        d.listeYukleniyor = false;
        Q_EMIT changed();
    }

    /** Reloads the loaded category at \a seviye; nothing under the learning path's level lock or without a category. */
    template <class Servis, class K, class O>
    void seviyeSecOrtak(KutuphaneDurumu<K, O> &d, std::optional<QString> seviye, Servis servis)
    {
        if (lpfOturumAktif() && lpfSeviyeKilit())
            return;
        if (!d.seciliKategoriId)
            return;
        arkaplandaCalistir(listeYukleOrtak(d, *d.seciliKategoriId, std::move(seviye), std::move(servis)));
    }

    /**
     * Writes a quiz result through \a yaz (given the service), then reloads the library and, when a
     * category is loaded, its list, so that their quiz figures show the new score. Nothing for a
     * guest; a failure is logged as "quiz sonuc yazma hatası: " and leaves the state.
     */
    template <class Servis, class K, class O, class Yazma>
    QCoro::Task<void> quizYazVeTazele(KutuphaneDurumu<K, O> &d, Servis servis, Yazma yaz)
    {
        if (misafirMi())
            co_return;
        QPointer<CalismaOturumTemeli> self(this);
        const quint64 hesap = hesapNesli();
        std::exception_ptr hata;
        try {
            co_await yaz(servis);
            // The figures of the next account are loaded by its own screens.
            if (!self || !ayniHesap(hesap))
                co_return;
            co_await kutuphaneYukleOrtak(d, servis);
            if (self && ayniHesap(hesap) && d.seciliKategoriId) {
                QList<O> liste = co_await servis.listeGetir(*d.seciliKategoriId, d.seciliSeviye);
                if (self && ayniHesap(hesap))
                    d.liste = std::move(liste);
            }
        } catch (...) {
            hata = std::current_exception();
        }
        if (!self || !ayniHesap(hesap))
            co_return;
        if (hata) {
            hataLogla(QStringLiteral("quiz sonuc yazma hatası: "), hata);
            co_return;
        }
        Q_EMIT changed();
    }

    /** The learning-path and the daily-practice sessions end, without a notice. */
    void oturumlariSifirla()
    {
        lpfSifirla();
        hariciSifirla();
    }


private:
    void lpfSifirla();
    void hariciSifirla();
    QCoro::Task<void> acilisAktivitesiGonder(int baslikId, QString anahtar);
    /** Sends a member's daily record with the local date added (the server takes the member from
     *  the session); a guest sends nothing, a failure is logged. */
    QCoro::Task<void> uyeKaydiGonder(QString islev, QJsonObject params);

    QString m_etiket;
    QString m_onek;
    bool m_lpfLogla;
    bool m_renkliMetin = true;
    bool m_kelimeAnlamIpucu = true;
    QPointer<BackendClient> m_client;
    QPointer<PreferenceStore> m_prefs;
    bool m_lpfOturumAktif = false;
    std::optional<QString> m_lpfAdimId;
    std::optional<QString> m_lpfSeviye;
    bool m_lpfGuclendirme = false;
    bool m_lpfSeviyeKilit = false;
    bool m_hariciOturumAktif = false;
    std::optional<int> m_hariciHedef;
    int m_hariciSayac = 0;
    int m_hariciBaslangic = 0;
    std::optional<QDate> m_bugunTest;
};

/**
 * What differs between the listening and the reading state holders only by type: the kind's
 * library, the list of one of its categories and its statistics, loaded through the kind's service
 * \a Servis (made from the client).
 */
template <class Servis, class Kutuphane, class Oge, class Istatistik>
class CalismaTuruTemeli : public CalismaOturumTemeli
{
public:
    const std::optional<Kutuphane> &kutuphane() const { return m_kd.kutuphane; }
    bool kutuphaneYukleniyor() const { return m_kd.kutuphaneYukleniyor; }
    std::optional<QString> kutuphaneHata() const { return m_kd.kutuphaneHata; }
    std::optional<int> seciliKategoriId() const { return m_kd.seciliKategoriId; }
    std::optional<QString> seciliSeviye() const { return m_kd.seciliSeviye; }
    bool listeYukleniyor() const { return m_kd.listeYukleniyor; }
    const QList<Oge> &liste() const { return m_kd.liste; }
    const std::optional<Istatistik> &istatistik() const { return m_istatistik.istatistik; }
    bool istatistikYukleniyor() const { return m_istatistik.yukleniyor; }
    /** Text of the last failed statistics load; none after a success. */
    std::optional<QString> istatistikHata() const { return m_istatistik.hata; }

    QCoro::Task<void> kutuphaneYukle() { return kutuphaneYukleOrtak(m_kd, servis()); }
    QCoro::Task<void> listeYukle(int kategoriId, std::optional<QString> seviye)
    {
        return listeYukleOrtak(m_kd, kategoriId, std::move(seviye), servis());
    }
    /** Reloads the current category at \a seviye; nothing under the learning path's level lock or without a category. */
    void seviyeSec(std::optional<QString> seviye) { seviyeSecOrtak(m_kd, std::move(seviye), servis()); }
    QCoro::Task<void> istatistikYukle() { return istatistikYukleOrtak(m_istatistik, servis()); }

protected:
    using CalismaOturumTemeli::CalismaOturumTemeli;

    Servis servis() const { return Servis(client()); }
    /**
     * Drops the library, the list, the statistics and the text settings of the previous account;
     * what is still on its way for it is dropped when it comes (the account generation of HesabaBagli).
     */
    void turDurumunuSifirla()
    {
        this->oturumlariSifirla();
        m_kd = {};
        m_istatistik = {};
        metinAyarlariniSifirla();
    }

    KutuphaneDurumu<Kutuphane, Oge> m_kd;
    IstatistikDurumu<Istatistik> m_istatistik;
};
