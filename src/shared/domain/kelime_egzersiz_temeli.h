#pragma once

#include "shared/data/repositories/egzersiz_ayarlari.h"
#include "shared/domain/calisma_modu.h"
#include "shared/domain/hesap_degisimi.h"
#include "shared/domain/kelime_secim_nedeni.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/rehberli_asama_kapisi.h"
#include "shared/domain/rehberli_gecis_bildirimi.h"
#include "shared/presentation/question_views/layout_theme_helper.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;
class PreferenceStore;
class ProfilTercihleri;

/** What a word exercise supplies to the frame it shares with the other: names, tags, draw and stage thresholds. */
struct KelimeEgzersizKimligi
{
    /** The exercise's key of the profile preferences ("artikel_calisma", ...). */
    QString profilGirdisi;
    /** The tag of the preference log lines ("[ArtikelPreferences]", ...). */
    QString tercihEtiketi;
    /** The tag of the exercise's own log lines, the stage checks' and the word counts' ("[ArtikelProvider] ", ...). */
    QString asamaEtiketi;
    /** The prefix of the failure line of one setting's local write, by the setting's profile name. */
    std::function<QString(const QString &profilAdi)> yerelHataOneki;
    /** A profile without the exercise's entry counts as read: the first save writes the whole entry. */
    bool bosGirdiOkunmusSayilir = false;
    /** A switch set to the value it has is written again (else nothing happens). */
    bool ayniDegeriYazar = false;
    /** The bounds of the font scale, wherever it comes from; none: taken as it is. */
    std::optional<std::pair<double, double>> yaziBoyutuAraligi;
    KriterliSecimAyari secim;
    /** Guided answers between two stage checks, the mastery and the pool coverage that pass a stage, the last stage. */
    int kontrolAraligi = 10;
    double asamaEsigi = 0.7;
    double kapsamaEsigi = 0;
    int sonAsama = 0;
};

/**
 * The frame of the two word exercises (word from meaning, articles): the settings they share, kept
 * locally and under the exercise's profile entry, with the count of writes still running; the draw
 * with its recent words; the session counters and answer history; the running pool figures; the
 * guided stages measured on the device with their notice; and the daily-tour session. Each
 * exercise's state holder derives from it and keeps its own settings, selection and answers.
 */
class KelimeEgzersizTemeli : public QObject, public HesabaBagli
{
    Q_OBJECT
    QML_ANONYMOUS

    // What the views read; the rest is for the screens' C++.
    Q_PROPERTY(QString gorunumTuru READ gorunumTuruAdi NOTIFY changed)
    Q_PROPERTY(double yaziBoyutu READ yaziBoyutu NOTIFY changed)
    Q_PROPERTY(bool cevapSonrasiSeslendirme READ cevapSonrasiSeslendirme NOTIFY changed)
    Q_PROPERTY(bool sesEfekti READ sesEfekti NOTIFY changed)
    Q_PROPERTY(int beklemeSuresiSaniye READ beklemeSuresiSaniye NOTIFY changed)
    Q_PROPERTY(QString calismaModu READ calismaModuAdi NOTIFY changed)
    Q_PROPERTY(int aktifAsama READ aktifAsama NOTIFY changed)
    Q_PROPERTY(QStringList seciliSeviyeler READ seciliSeviyeler NOTIFY changed)
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(int oturumSoruSayisi READ oturumSoruSayisi NOTIFY changed)
    Q_PROPERTY(QString secimNedeni READ secimNedeniAdi NOTIFY changed)
    Q_PROPERTY(int havuzToplam READ havuzToplam NOTIFY changed)
    Q_PROPERTY(int cevaplananSayisi READ cevaplananSayisi NOTIFY changed)
    Q_PROPERTY(double asamaMastery READ asamaMastery NOTIFY changed)
    Q_PROPERTY(bool kelimeSayilariYuklendi READ kelimeSayilariYuklendi NOTIFY changed)
    /** The target of the daily-tour session, or null. */
    Q_PROPERTY(QVariant hariciHedef READ hariciHedefDegeri NOTIFY changed)

public:
    /** Tries of a draw to find a word that was not asked recently. */
    static constexpr int kDenemeSayisi = 3;
    /** Guided answers between two stage checks, and the mastery that passes a stage. */
    static constexpr int kKontrolAraligi = 10;
    static constexpr double kAsamaEsigi = 0.7;

    ~KelimeEgzersizTemeli() override;

    /**
     * Another account: the daily-tour session and the running session end, and every setting, the
     * selection, the guest flag, the stage, the figures and the answers go back to a new holder's,
     * before the new account's settings are read (hesapIcinYukle).
     */
    void hesapDegisti() override;

    /** Seeds the random generator (the criterion roll and what the exercise draws with it) for repeatable tests. */
    void setRastgeleTohum(quint32 tohum) { m_rastgele.seed(tohum); }

    // Shared settings ------------------------------------------------------------------------------
    SoruGorunumTuru gorunumTuru() const { return m_gorunumTuru; }
    QString gorunumTuruAdi() const;
    double yaziBoyutu() const { return m_yaziBoyutu; }
    bool cevapSonrasiSeslendirme() const { return m_cevapSonrasiSeslendirme; }
    bool sesEfekti() const { return m_sesEfekti; }
    int beklemeSuresiSaniye() const { return m_beklemeSuresiSaniye; }
    CalismaModu calismaModu() const { return m_calismaModu; }
    QString calismaModuAdi() const;
    int aktifAsama() const { return m_asamaKapisi.aktifAsama.value_or(0); }
    bool rehberliBaslatildi() const { return m_rehberliBaslatildi; }
    bool senkronizeEdildi() const { return m_senkronizeEdildi; }
    /** The settings as the profile entry holds them, in its order. */
    virtual QJsonObject ayarlarJson() const = 0;

    void updateGorunumTuru(SoruGorunumTuru value);
    /** By value name; an unknown name is ignored. */
    Q_INVOKABLE void updateGorunumTuruAdi(const QString &name);
    void updateCalismaModu(CalismaModu value);
    Q_INVOKABLE void updateCalismaModuAdi(const QString &name);
    /** Written also for an unchanged value: the slider writes on every movement. */
    Q_INVOKABLE void updateYaziBoyutu(double value);
    Q_INVOKABLE void updateSesEfekti(bool value);
    Q_INVOKABLE void updateCevapSonrasiSeslendirme(bool value);

    /** Reads the profile entry and lets it win over the local values; then rewrites the local copy. */
    QCoro::Task<void> syncUserPreferencesFromSupabase();
    /** Writes the settings under the profile entry (only the exercise's key); failures are logged. */
    QCoro::Task<void> saveUserPreferencesToSupabase();
    /** Resolves when every local and profile write started so far has ended (tests, leaving). */
    QCoro::Task<void> yazmalarinBitmesi();
    /** Applies the active stage's filters (guided mode). */
    virtual void _asamaFiltreUygula() = 0;

    // Selection ------------------------------------------------------------------------------------
    QStringList seciliSeviyeler() const { return m_seciliSeviyeler; }
    bool misafir() const { return m_misafir; }
    const QList<qint64> &misafirGorulenIdler() const { return m_misafirGorulenIdler; }
    bool yukleniyor() const { return m_yukleniyor; }
    KelimeSecimNedeni secimNedeni() const { return m_secimNedeni; }
    QString secimNedeniAdi() const;
    const QList<qint64> &sonSorulanIdler() const { return m_secici.pencere().idler(); }
    int sonSorulanSayisi() const { return m_secici.pencere().boyut(); }

    // Word counts of the set-up wizard ------------------------------------------------------------
    /** The backend's word counts by "TYPE|LEVEL|GOETHE". */
    const QMap<QString, int> &kelimeSayilari() const { return m_kelimeSayilari; }
    bool kelimeSayilariYuklendi() const { return m_kelimeSayilariYuklendi; }
    /**
     * Loads the word counts once. The service answers a failed call with what it read so far,
     * usually nothing: an empty answer is not kept as loaded, so that the wizard asks again instead
     * of showing 0 all run. A failure is logged.
     */
    QCoro::Task<void> loadKelimeSayilari();
    /** The wizard opens: the counts load in the background. */
    Q_INVOKABLE void loadKelimeSayilariIste();
    /** Holds \a sayilar as the loaded counts. */
    void setKelimeSayilari(const QMap<QString, int> &sayilar);

    // Session, answers, stages ---------------------------------------------------------------------
    int bonus() const { return m_bonus; }
    int oturumSoruSayisi() const { return m_oturumSoruSayisi; }
    int oturumDogruSayisi() const { return m_oturumDogruSayisi; }
    int oturumYanlisSayisi() const { return m_oturumYanlisSayisi; }
    const QList<AnswerHistoryItem> &cevapGecmisi() const { return m_cevapGecmisi; }
    int havuzToplam() const { return m_havuzToplam; }
    int cevaplananSayisi() const { return m_cevaplananSayisi; }
    double ortalamaDogruluk() const { return m_ortalamaDogruluk; }
    double asamaMastery() const { return m_asamaMastery; }
    int asamaSoruSayaci() const { return m_asamaKapisi.sayac; }
    double sonKontrolMastery() const { return m_sonKontrolMastery; }
    const std::optional<RehberliGecisBildirimi> &gecisBildirimi() const { return m_gecisBildirimi; }
    QVariant gecisBildirimiDegeri() const;
    bool hariciOturum() const { return m_hariciOturum; }
    std::optional<int> hariciHedef() const { return m_hariciHedef; }
    QVariant hariciHedefDegeri() const { return m_hariciHedef ? QVariant(*m_hariciHedef) : QVariant(); }

    /** In guided mode: the mastery is the running accuracy, and the answer counts toward the next stage check. */
    void updateAsamaMastery();
    /** In guided mode: checks the active stage's mastery now. */
    void _maybeAsamaIlerle();
    Q_INVOKABLE void gecisBildirimTemizle();

    /** Test seam: the running pool figures as a check would find them. */
    void setIlerlemeForTest(int havuz, int cevaplanan, double ortalama);

Q_SIGNALS:
    void changed();

protected:
    /** Without \a client and \a yerel it uses the process's backend client and preference store. */
    KelimeEgzersizTemeli(KelimeEgzersizKimligi kimlik, QObject *parent, BackendClient *client, PreferenceStore *yerel);

    BackendClient *client() const;
    PreferenceStore *yerel() const;
    /** The session user's id; none without a session or on any failure. */
    std::optional<QString> kullaniciId() const;
    /** The session user is a guest (anonymous sign-in). */
    bool kullaniciMisafir() const;

    /** The exercise's table of persisted settings. */
    virtual const EgzersizAyarlari &ayarlar() const = 0;

    /** The local keys of the settings the frame holds, as each exercise names them (stored data). */
    struct OrtakAyarAnahtarlari
    {
        const char *gorunumTuru;
        const char *sesEfekti;
        const char *cevapSonrasiSeslendirme;
        const char *yaziBoyutu;
        const char *calismaModu;
        const char *aktifAsama;
        const char *rehberliBaslatildi;
    };

    /**
     * The table rows of the settings the frame holds. The exercise sets each among its own rows: the
     * table's order is the order the local copy is written and the profile entry read, and a profile
     * read stops at the first value of the wrong type.
     */
    struct OrtakAyarSatirlari
    {
        EgzersizAyari gorunumTuru;
        EgzersizAyari sesEfekti;
        EgzersizAyari cevapSonrasiSeslendirme;
        EgzersizAyari yaziBoyutu;
        EgzersizAyari calismaModu;
        EgzersizAyari aktifAsama;
        EgzersizAyari rehberliBaslatildi;
    };

    /**
     * The rows of the shared settings under the exercise's local \a anahtarlar: the stage is clamped
     * to 0..\a sonAsama, and with \a rehberliNullYanlis a stored null of "guided started" reads as false.
     */
    static OrtakAyarSatirlari ortakAyarSatirlari(const OrtakAyarAnahtarlari &anahtarlar, int sonAsama,
                                                 bool rehberliNullYanlis);

    /** Sets one setting from its value under its profile name. */
    virtual void ayarUygula(const QString &profilAdi, const QJsonValue &deger) = 0;
    /** The shared settings under their profile names (the exercise adds its own). */
    QJsonObject ortakAyarlarJson() const;
    /** Sets \a profilAdi when it names a shared setting; false for any other name. */
    bool ortakAyarUygula(const QString &profilAdi, const QJsonValue &deger);
    /** The profile entry has been applied (before the local copy is rewritten). */
    virtual void profilGirdisiUygulandi() {}
    /** The share of the stage's pool answered, 0..1, for the stage check's coverage threshold. */
    virtual double asamaKapsamasi() const { return 0; }
    /** A stage was passed and its filters applied (before the notice is raised). */
    virtual void asamaGecildi() {}
    /** Another account: the exercise puts its own session, selection and settings back to a new holder's. */
    virtual void hesapIcinSifirla() = 0;
    /** After the reset: the exercise reads the new account's settings. */
    virtual void hesapIcinYukle() = 0;
    /** The word counts arrived (before listeners are told). */
    virtual void kelimeSayilariGeldi() {}

    /** Awaits \a task in the background, counted among the running writes; a failure is logged after \a hataOneki. */
    QCoro::Task<void> izle(QCoro::Task<void> task, QString hataOneki);
    /** Starts writing setting \a profilAdi to its local key. */
    void yereleYazBaslat(const QString &profilAdi);
    /** Starts writing the settings to the profile. */
    void profilKaydetBaslat();
    /** Sets the switch \a alan to \a value and writes it as \a profilAdi (an unchanged value only where the exercise wants it). */
    void anahtarAyarla(bool &alan, bool value, const QString &profilAdi);
    /** A setting changed: listeners are told, its local copy and (with \a profileDe) the profile are written. */
    void ayarKaydet(const QString &profilAdi, bool profileDe = true);
    /** Rewrites every setting's local key. */
    QCoro::Task<void> yereleHepsiniYaz();
    /** Guided work starts: remembered as started, the stage counting starts again and its filters are applied. */
    void rehberliBaslangicHazirla();

    void oturumSayaclariniSifirla();
    /** Counts one answer of the session. */
    void cevabiSay(bool dogru);
    /**
     * The running accuracy after an answer scored \a puan (0..10): a word answered for the first time
     * (\a yeni) adds to the answered count (up to the pool) and to the mean; another replaces its
     * earlier mean \a eskiOrtalama (0..10) in it.
     */
    void ortalamayiGuncelle(int puan, bool yeni, double eskiOrtalama);
    /** A daily-tour session with \a hedef questions starts; the session counters start again. */
    void hariciOturumuAc(int hedef);
    /**
     * Ends the daily-tour session, and with it the session it ran: nothing of it stays behind (no
     * running session, question or answer, counters at 0, no last answers), so that the exercise
     * the learner opens next is their own. False when none was open.
     */
    bool hariciOturumuKapa();
    /** The exercise's own part of a session's end: not running, no question and no answer. */
    virtual void oturumuSonlandir() = 0;
    /** \a liste with \a deger removed when present, else added at the end. */
    static QStringList secimiDegistir(QStringList liste, const QString &deger);

    KelimeEgzersizKimligi m_kimlik;
    QPointer<BackendClient> m_clientOverride;
    QPointer<PreferenceStore> m_yerelOverride;
    ProfilTercihleri *m_tercihler;
    QRandomGenerator m_rastgele;
    RehberliAsamaKapisi m_asamaKapisi;
    int m_bekleyenYazma = 0;

    SoruGorunumTuru m_gorunumTuru = SoruGorunumTuru::klasik;
    double m_yaziBoyutu = 1.0;
    bool m_cevapSonrasiSeslendirme = false;
    bool m_sesEfekti = true;
    int m_beklemeSuresiSaniye = 2;
    CalismaModu m_calismaModu = CalismaModu::serbest;
    bool m_rehberliBaslatildi = false;
    bool m_senkronizeEdildi = false;

    QStringList m_seciliSeviyeler;
    bool m_misafir = false;
    QList<qint64> m_misafirGorulenIdler;
    bool m_yukleniyor = false;
    KelimeSecimNedeni m_secimNedeni = KelimeSecimNedeni::yeni;
    /** The criterion roll and the recent words, rolled with m_rastgele. */
    KriterliSecici m_secici;

    int m_bonus = 0;
    int m_oturumSoruSayisi = 0;
    int m_oturumDogruSayisi = 0;
    int m_oturumYanlisSayisi = 0;
    QList<AnswerHistoryItem> m_cevapGecmisi;
    int m_havuzToplam = 0;
    int m_cevaplananSayisi = 0;
    double m_ortalamaDogruluk = 0;
    double m_asamaMastery = 0;
    double m_sonKontrolMastery = 0;
    std::optional<RehberliGecisBildirimi> m_gecisBildirimi;
    bool m_hariciOturum = false;
    std::optional<int> m_hariciHedef;
    QMap<QString, int> m_kelimeSayilari;
    bool m_kelimeSayilariYuklendi = false;

private:
    RehberliAsamaKapisi::Kancalar _asamaKancalari();
    void _asamaGecildi();
};
