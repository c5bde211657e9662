#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <optional>

class BackendClient;
class PreferenceStore;

/**
 * What the listening and the reading state holders share: the learning-path and the daily-practice
 * sessions (at most one at a time), the guest test and the session user, the daily-activity write
 * (never for a guest), the remembered settings, and the rule that a title opened again on the same
 * day adds nothing more to the daily activity. Listeners are told through `changed`.
 */
class CalismaOturumTemeli : public QObject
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

    /** Whether the session user is a guest (false without a session). */
    bool misafirMi() const;
    /** The client this state works through (the application's when none was given). */
    BackendClient *client() const;

    /** The day the open-once rule counts by; tests move it. */
    void setBugunForTest(QDate gun) { m_bugunTest = gun; }

Q_SIGNALS:
    void changed();

protected:
    CalismaOturumTemeli(QString etiket, bool lpfLogla, BackendClient *client, PreferenceStore *prefs, QObject *parent);

    PreferenceStore *prefs() const;
    /** Writes \a puan under \a anahtar to the daily activity; nothing for a guest or without a user; never throws. */
    QCoro::Task<void> dailyStatsYaz(int puan, QString anahtar);
    /** Starts dailyStatsYaz without waiting. */
    void dailyStatsBaslat(int puan, const QString &anahtar);
    /** The daily point for opening title \a baslikId: only its first opening of the day counts. */
    void acilisAktivitesiYaz(int baslikId, const QString &anahtar);
    /** Stores a setting; a failure of the store is swallowed. */
    QCoro::Task<void> ayarSakla(QString anahtar, QJsonValue deger);
    /** Logs "<tag> <mesaj>" followed by the failure's text. */
    void hataLogla(const QString &mesaj, const std::exception_ptr &hata) const;
    QString etiket() const { return m_etiket; }
    /** Counts one quiz answer of the daily-practice session (also outside a session). */
    void hariciSayacArtir() { ++m_hariciSayac; }

private:
    void lpfSifirla();
    void hariciSifirla();

    QString m_etiket;
    bool m_lpfLogla;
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
    QDate m_acilisGunu;
    QSet<int> m_bugunAcilanlar;
    std::optional<QDate> m_bugunTest;
};
