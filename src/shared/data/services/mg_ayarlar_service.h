#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class PreferenceStore;
class QJSEngine;
class QQmlEngine;

/**
 * The settings that all grammar drills share, kept in the preference store under
 * "mg_" keys (never mirrored into the profile), per account: when another account signs
 * in, they go back to the defaults and that account's values are read. Every change
 * notifies at once; the write follows.
 */
class MgAyarlar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** After an answer the drill moves on by itself. */
    Q_PROPERTY(bool otomatikIlerleme READ otomatikIlerleme NOTIFY changed)
    /** Seconds before the automatic move, 1 to 10. */
    Q_PROPERTY(int beklemeSuresi READ beklemeSuresi NOTIFY changed)
    Q_PROPERTY(bool soruSeslendirme READ soruSeslendirme NOTIFY changed)
    Q_PROPERTY(bool cevapSeslendirme READ cevapSeslendirme NOTIFY changed)
    Q_PROPERTY(bool sesEfekti READ sesEfekti NOTIFY changed)
    /** Questions of a free session before the summary: 0 (no goal), 10, 20 or 50. */
    Q_PROPERTY(int oturumHedefi READ oturumHedefi NOTIFY changed)
    /** The learner types the form (only drills that offer typing read it). */
    Q_PROPERTY(bool yazmaModu READ yazmaModu NOTIFY changed)

public:
    static constexpr const char *kOtomatikIlerleme = "mg_otomatik_ilerleme";
    static constexpr const char *kBeklemeSuresi = "mg_bekleme_suresi";
    static constexpr const char *kSoruSeslendirme = "mg_soru_seslendirme";
    static constexpr const char *kCevapSeslendirme = "mg_cevap_seslendirme";
    static constexpr const char *kSesEfekti = "mg_ses_efekti";
    static constexpr const char *kOturumHedefi = "mg_oturum_hedefi";
    static constexpr const char *kYazmaModu = "mg_yazma_modu";

    /** Defaults until load() has read the store; without a store nothing is read or written. */
    explicit MgAyarlar(PreferenceStore *prefs, QObject *parent = nullptr);

    /** The shared instance: the application state's holder, or null before there is one. */
    static MgAyarlar *instance();
    static MgAyarlar *create(QQmlEngine *, QJSEngine *);

    bool otomatikIlerleme() const { return m_otomatikIlerleme; }
    int beklemeSuresi() const { return m_beklemeSuresi; }
    bool soruSeslendirme() const { return m_soruSeslendirme; }
    bool cevapSeslendirme() const { return m_cevapSeslendirme; }
    bool sesEfekti() const { return m_sesEfekti; }
    int oturumHedefi() const { return m_oturumHedefi; }
    bool yazmaModu() const { return m_yazmaModu; }
    /** Whether load() has been started in this run. */
    bool loadStarted() const { return m_loadStarted; }

    /**
     * Reads the stored values once per run; later calls return at once. A value stored
     * with another type stops the reading: what was read stays, the rest keep defaults.
     */
    QCoro::Task<void> load();

    // Each sets the value, notifies, then writes it; a failed write goes unnoticed.
    Q_INVOKABLE void updateOtomatikIlerleme(bool value);
    /** Clamped to 1..10 seconds. */
    Q_INVOKABLE void updateBeklemeSuresi(int seconds);
    Q_INVOKABLE void updateSoruSeslendirme(bool value);
    Q_INVOKABLE void updateCevapSeslendirme(bool value);
    Q_INVOKABLE void updateSesEfekti(bool value);
    /** A value other than 0, 10, 20 or 50 becomes 0. */
    Q_INVOKABLE void updateOturumHedefi(int value);
    Q_INVOKABLE void updateYazmaModu(bool value);

    /** The goals the settings sheet offers, in its order. */
    static QList<int> oturumHedefleri() { return {0, 10, 20, 50}; }
    /** The same for views. */
    Q_INVOKABLE QVariantList goals() const { return {0, 10, 20, 50}; }

Q_SIGNALS:
    void changed();

private:
    void write(const char *key, bool value);
    void write(const char *key, int value);

    QPointer<PreferenceStore> m_prefs;
    bool m_loadStarted = false;
    bool m_otomatikIlerleme = true;
    int m_beklemeSuresi = 2;
    bool m_soruSeslendirme = true;
    bool m_cevapSeslendirme = true;
    bool m_sesEfekti = true;
    int m_oturumHedefi = 0;
    bool m_yazmaModu = false;
};
