#pragma once

#include "features/anlamdan_kelime/domain/entities/anlamdan_asama.h"
#include "features/anlamdan_kelime/domain/entities/anlamdan_kelime_sorusu.h"
#include "features/kelime_listeleri/data/services/kelime_listesi_service.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/calisma_modu.h"
#include "shared/domain/kelime_secim_nedeni.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/rehberli_asama_kapisi.h"
#include "shared/presentation/question_views/layout_theme_helper.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QRandomGenerator>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BackendClient;
class PreferenceStore;
class ProfilTercihleri;
class EgzersizAyarlari;

/** What a selection hands on: the asked word's row and its distractor rows. */
struct AnlamdanSecimSonucu
{
    QJsonObject dogru;
    QList<QJsonObject> yanilticilar;
};

/** Splits the rows of a guest selection: the first "dogru" row (else the first row) and the "yaniltici" rows. */
std::optional<AnlamdanSecimSonucu> misafirKelimebulmaBol(const QList<QJsonObject> &rows);

/**
 * The word-from-meaning exercise, app-wide: its twelve settings (kept locally and under the profile
 * entry "anlamdan_kelime"), the word filters of the wizard, the pool counts, the question on screen,
 * the answers with their statistics and the guided stages. Every screen of the exercise reads it.
 */
class AnlamdanKelimeProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")

    // Settings (names of enumerations as their value names).
    Q_PROPERTY(QString gorunumTuru READ gorunumTuruAdi NOTIFY changed)
    Q_PROPERTY(bool cevaplamaCoktanSecme READ cevaplamaCoktanSecme NOTIFY changed)
    Q_PROPERTY(int sikSayisi READ sikSayisi NOTIFY changed)
    Q_PROPERTY(bool otomatikIlerleme READ otomatikIlerleme NOTIFY changed)
    Q_PROPERTY(double yaziBoyutu READ yaziBoyutu NOTIFY changed)
    Q_PROPERTY(int beklemeSuresiSaniye READ beklemeSuresiSaniye NOTIFY changed)
    Q_PROPERTY(bool cevapSonrasiSeslendirme READ cevapSonrasiSeslendirme NOTIFY changed)
    Q_PROPERTY(bool sikSeslendirme READ sikSeslendirme NOTIFY changed)
    Q_PROPERTY(bool sesEfekti READ sesEfekti NOTIFY changed)
    Q_PROPERTY(QString calismaModu READ calismaModuAdi NOTIFY changed)
    Q_PROPERTY(int aktifAsama READ aktifAsama NOTIFY changed)
    Q_PROPERTY(bool rehberliBaslatildi READ rehberliBaslatildi NOTIFY changed)
    // Filters and counts.
    Q_PROPERTY(QStringList seciliTurler READ seciliTurler NOTIFY changed)
    Q_PROPERTY(QStringList seciliSeviyeler READ seciliSeviyeler NOTIFY changed)
    Q_PROPERTY(QList<int> goetheFiltresi READ goetheFiltresi NOTIFY changed)
    Q_PROPERTY(bool kelimeSayilariYuklendi READ kelimeSayilariYuklendi NOTIFY changed)
    // Session and progress.
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    Q_PROPERTY(QVariantMap aktifListe READ aktifListeMap NOTIFY changed)
    Q_PROPERTY(bool listeModu READ listeModu NOTIFY changed)
    Q_PROPERTY(int ddListeKelimeSayisi READ ddListeKelimeSayisi NOTIFY changed)
    Q_PROPERTY(bool oturumAktif READ oturumAktif NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    /** The question on screen (an AnlamdanKelimeSorusu), or null. */
    Q_PROPERTY(QVariant mevcutSoru READ mevcutSoruDegeri NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(int sonPuan READ sonPuan NOTIFY changed)
    Q_PROPERTY(int bonus READ bonus NOTIFY changed)
    Q_PROPERTY(int oturumSoruSayisi READ oturumSoruSayisi NOTIFY changed)
    Q_PROPERTY(int oturumDogruSayisi READ oturumDogruSayisi NOTIFY changed)
    Q_PROPERTY(int oturumYanlisSayisi READ oturumYanlisSayisi NOTIFY changed)
    Q_PROPERTY(QString secimNedeni READ secimNedeniAdi NOTIFY changed)
    Q_PROPERTY(int havuzToplam READ havuzToplam NOTIFY changed)
    Q_PROPERTY(int cevaplananSayisi READ cevaplananSayisi NOTIFY changed)
    Q_PROPERTY(double ortalamaDogruluk READ ortalamaDogruluk NOTIFY changed)
    Q_PROPERTY(double genelIlerleme READ genelIlerleme NOTIFY changed)
    Q_PROPERTY(double asamaMastery READ asamaMastery NOTIFY changed)
    Q_PROPERTY(double ddAsamaKapsama READ ddAsamaKapsama NOTIFY changed)
    /** The current stage (an AnlamdanAsama). */
    Q_PROPERTY(QVariant aktifAsamaBilgisi READ aktifAsamaBilgisi NOTIFY changed)
    /** The pending stage notice (a RehberliGecisBildirimi), or null. */
    Q_PROPERTY(QVariant gecisBildirimi READ gecisBildirimiDegeri NOTIFY changed)
    Q_PROPERTY(bool hariciOturum READ hariciOturum NOTIFY changed)
    /** The target of the daily-tour session, or null. */
    Q_PROPERTY(QVariant hariciHedef READ hariciHedefDegeri NOTIFY changed)

public:
    /** The local keys of the twelve settings, in the order they are read and written. */
    static constexpr auto kGorunumTuru = "anlamdan_kelime_gorunum_turu";
    static constexpr auto kCevaplamaCoktanSecme = "anlamdan_kelime_cevaplama_coktan_secme";
    static constexpr auto kSikSayisi = "anlamdan_kelime_sik_sayisi";
    static constexpr auto kOtomatikIlerleme = "anlamdan_kelime_otomatik_ilerleme";
    static constexpr auto kYaziBoyutu = "anlamdan_kelime_yazi_boyutu";
    static constexpr auto kBeklemeSuresi = "anlamdan_kelime_bekleme_suresi";
    static constexpr auto kCevapSonrasiSeslendirme = "anlamdan_kelime_cevap_sonrasi_seslendirme";
    static constexpr auto kSikSeslendirme = "anlamdan_kelime_sik_seslendirme";
    static constexpr auto kSesEfekti = "anlamdan_kelime_ses_efekti";
    static constexpr auto kCalismaModu = "anlamdan_kelime_calisma_modu";
    static constexpr auto kAktifAsama = "anlamdan_kelime_aktif_asama";
    static constexpr auto kRehberliBaslatildi = "anlamdan_kelime_rehberli_baslatildi";
    /** How many recently asked ids are avoided. */
    static constexpr int kSonSorulanSiniri = 20;
    /** Three tries to find a word that was not asked recently. */
    static constexpr int kDenemeSayisi = 3;

    /** The table of the settings: local key, profile name and reading rule. */
    static const EgzersizAyarlari &ayarTablosu();
    /** Legacy local keys and the keys they move to. */
    static const QList<QPair<QString, QString>> &eskiAnahtarlar();

    /**
     * A holder with the initial values. Its creator starts _loadAyarlar(). Without \a client and
     * \a yerel it uses the process's backend client and preference store.
     */
    explicit AnlamdanKelimeProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                                    PreferenceStore *yerel = nullptr);
    ~AnlamdanKelimeProvider() override;

    /** Seeds the random generator (criterion roll, noun distractors, option order) for repeatable tests. */
    void setRastgeleTohum(quint32 tohum) { m_rastgele.seed(tohum); }

    // Settings ---------------------------------------------------------------------------------
    SoruGorunumTuru gorunumTuru() const { return m_gorunumTuru; }
    QString gorunumTuruAdi() const;
    bool cevaplamaCoktanSecme() const { return m_cevaplamaCoktanSecme; }
    int sikSayisi() const { return m_sikSayisi; }
    bool otomatikIlerleme() const { return m_otomatikIlerleme; }
    double yaziBoyutu() const { return m_yaziBoyutu; }
    int beklemeSuresiSaniye() const { return m_beklemeSuresiSaniye; }
    bool cevapSonrasiSeslendirme() const { return m_cevapSonrasiSeslendirme; }
    bool sikSeslendirme() const { return m_sikSeslendirme; }
    bool sesEfekti() const { return m_sesEfekti; }
    CalismaModu calismaModu() const { return m_calismaModu; }
    QString calismaModuAdi() const;
    int aktifAsama() const { return m_asamaKapisi.aktifAsama.value_or(0); }
    bool rehberliBaslatildi() const { return m_rehberliBaslatildi; }
    /** The twelve settings as the profile entry holds them, in its order. */
    QJsonObject ayarlarJson() const;

    void updateGorunumTuru(SoruGorunumTuru value);
    /** By value name; an unknown name is ignored. */
    Q_INVOKABLE void updateGorunumTuruAdi(const QString &name);
    Q_INVOKABLE void updateCevaplamaCoktanSecme(bool value);
    Q_INVOKABLE void updateSikSayisi(int value);
    Q_INVOKABLE void updateOtomatikIlerleme(bool value);
    Q_INVOKABLE void updateYaziBoyutu(double value);
    Q_INVOKABLE void updateBeklemeSuresiSaniye(int value);
    Q_INVOKABLE void updateCevapSonrasiSeslendirme(bool value);
    Q_INVOKABLE void updateSikSeslendirme(bool value);
    Q_INVOKABLE void updateSesEfekti(bool value);
    void updateCalismaModu(CalismaModu value);
    Q_INVOKABLE void updateCalismaModuAdi(const QString &name);

    // Filters and word counts -------------------------------------------------------------------
    QStringList seciliTurler() const { return m_seciliTurler; }
    QStringList seciliSeviyeler() const { return m_seciliSeviyeler; }
    QList<int> goetheFiltresi() const { return m_goetheFiltresi; }
    Q_INVOKABLE void turDegistir(const QString &tur);
    Q_INVOKABLE void seviyeDegistir(const QString &seviye);
    Q_INVOKABLE void goetheDegistir(const QList<int> &filtre);

    const QMap<QString, int> &kelimeSayilari() const { return m_kelimeSayilari; }
    bool kelimeSayilariYuklendi() const { return m_kelimeSayilariYuklendi; }
    /** Loads the word counts once per run; a failed load is tried again at the next call. */
    QCoro::Task<void> loadKelimeSayilari();
    Q_INVOKABLE void loadKelimeSayilariIste();
    /** The number of words of the types and levels (only Goethe-B1 words when the filter is [1]). */
    static int kelimeSayisiHesapla(const QMap<QString, int> &sayilar, const QStringList &turler,
                                   const QStringList &seviyeler, const QList<int> &goethe);
    Q_INVOKABLE int getKelimeSayisi(const QStringList &turler, const QStringList &seviyeler,
                                    const QList<int> &goethe) const;
    Q_INVOKABLE int getSeciliKelimeSayisi() const;

    // Persistence --------------------------------------------------------------------------------
    /** Reads the local copy (after moving legacy keys); applies nothing when list mode is on by then. */
    QCoro::Task<void> _loadAyarlar();
    /** Starts _loadAyarlar without waiting (the application state calls it after creating the holder). */
    void yukle();
    QCoro::Task<void> _migrateLegacyKeys();
    /** Reads the profile entry and lets it win over the local values; then rewrites the local copy. */
    QCoro::Task<void> syncUserPreferencesFromSupabase();
    QCoro::Task<void> _cachePrefsToShared();
    /** Writes the twelve settings under the profile entry; failures are logged. */
    QCoro::Task<void> saveUserPreferencesToSupabase();
    bool senkronizeEdildi() const { return m_senkronizeEdildi; }
    /** Resolves when every local and profile write started so far has ended (for tests and leaving). */
    QCoro::Task<void> yazmalarinBitmesi();

    // Selection ----------------------------------------------------------------------------------
    QString lang() const { return m_lang; }
    bool misafir() const { return m_misafir; }
    const QList<qint64> &misafirGorulenIdler() const { return m_misafirGorulenIdler; }
    std::optional<QJsonObject> aktifListe() const { return m_aktifListe; }
    QVariantMap aktifListeMap() const;
    bool listeModu() const { return m_aktifListe.has_value(); }
    const QList<qint64> &listeKelimeIdleri() const { return m_listeKelimeIdleri; }
    int ddListeKelimeSayisi() const { return int(m_listeKelimeIdleri.size()); }
    const QList<qint64> &sonSorulanIdler() const { return m_secici.pencere().idler(); }

    QCoro::Task<void> sonrakiSoru();
    /** Fire-and-forget form of sonrakiSoru for views and timers; failures are logged. */
    Q_INVOKABLE void sonrakiSoruIste();
    QCoro::Task<void> _yeniSoruUret();
    QCoro::Task<std::optional<AnlamdanSecimSonucu>> yenidenDoldurVeSec(QString userId);
    QCoro::Task<std::optional<AnlamdanSecimSonucu>> yenidenDoldurVeSecListe();
    QCoro::Task<std::optional<AnlamdanSecimSonucu>> _misafirSoruSec();
    QList<QJsonObject> _yanilticiEle(const QList<QJsonObject> &rows, qint64 dogruId, int sayi);
    static KelimeSecimNedeni _secimNedeniBelirle(const QJsonObject &row);
    /** Enters list mode with the word list \a liste ({id, liste_adi}). */
    QCoro::Task<void> listeModunaGir(QJsonObject liste);
    Q_INVOKABLE void listeModundanCik();

    // Sessions and answers -----------------------------------------------------------------------
    bool oturumAktif() const { return m_oturumAktif; }
    bool yukleniyor() const { return m_yukleniyor; }
    const std::optional<AnlamdanKelimeSorusu> &mevcutSoru() const { return m_mevcutSoru; }
    QVariant mevcutSoruDegeri() const;
    bool cevaplandi() const { return m_cevaplandi; }
    int sonPuan() const { return m_sonPuan; }
    int bonus() const { return m_bonus; }
    int oturumSoruSayisi() const { return m_oturumSoruSayisi; }
    int oturumDogruSayisi() const { return m_oturumDogruSayisi; }
    int oturumYanlisSayisi() const { return m_oturumYanlisSayisi; }
    const QList<AnswerHistoryItem> &cevapGecmisi() const { return m_cevapGecmisi; }
    KelimeSecimNedeni secimNedeni() const { return m_secimNedeni; }
    QString secimNedeniAdi() const;
    int havuzToplam() const { return m_havuzToplam; }
    int cevaplananSayisi() const { return m_cevaplananSayisi; }
    double ortalamaDogruluk() const { return m_ortalamaDogruluk; }
    double genelIlerleme() const { return m_genelIlerleme; }
    double asamaMastery() const { return m_asamaMastery; }
    int asamaSoruSayaci() const { return m_asamaKapisi.sayac; }
    double sonKontrolMastery() const { return m_sonKontrolMastery; }
    double ddAsamaKapsama() const;
    QVariant aktifAsamaBilgisi() const;
    const std::optional<RehberliGecisBildirimi> &gecisBildirimi() const { return m_gecisBildirimi; }
    QVariant gecisBildirimiDegeri() const;
    bool hariciOturum() const { return m_hariciOturum; }
    std::optional<int> hariciHedef() const { return m_hariciHedef; }
    QVariant hariciHedefDegeri() const;

    QCoro::Task<void> oturumuBaslat(QString lang = QStringLiteral("tr"), bool misafir = false);
    /** Fire-and-forget form of oturumuBaslat for views; failures are logged. */
    Q_INVOKABLE void oturumuBaslatIste(const QString &lang, bool misafir);
    Q_INVOKABLE void oturumuBitir();
    Q_INVOKABLE void misafirOturumuBaslat();
    QCoro::Task<void> rehberliModuBaslat(QString lang);
    Q_INVOKABLE void rehberliModuBaslatIste(const QString &lang);
    Q_INVOKABLE bool hariciOturumKur(int hedef);
    Q_INVOKABLE void hariciOturumuKapat();
    Q_INVOKABLE void gecisBildirimTemizle();

    Q_INVOKABLE void cevapKontrol(int index);
    Q_INVOKABLE void cevapYaziliKontrol(const QString &text);
    static QString _artikelSoy(const QString &text);
    void cevapSonrasiOrtalamaGuncelle(int puan, bool yeniKelime);
    void updateAsamaMastery();
    void _maybeAsamaIlerle();
    void _asamaFiltreUygula();
    /** Answers between two stage checks, and the mastery and coverage that pass a stage. */
    static constexpr int kKontrolAraligi = 10;
    static constexpr double kAsamaEsigi = 0.7;

    // Test seams: set the running progress as a check would find it.
    void setIlerlemeForTest(int havuz, int cevaplanan, double ortalama);
    void setMevcutSoruForTest(const AnlamdanKelimeSorusu &soru);

Q_SIGNALS:
    void changed();

private:
    BackendClient *client() const;
    PreferenceStore *yerel() const;
    std::optional<QString> kullaniciId() const;
    /** The session user is a guest (anonymous sign-in). */
    bool kullaniciMisafir() const;
    void ayarUygula(const QString &profilAdi, const QJsonValue &deger);
    QuestionService soruServisi() const;
    int istenenYaniltici() const;
    void cevapIsle(const QString &verilen, bool dogru);
    QList<QJsonObject> yanilticiSatirlari(const QList<QJsonObject> &rows) const;
    QCoro::Task<QList<QJsonObject>> yanilticilariAl(QList<QJsonObject> rows, QJsonObject dogru, qint64 id);
    static QJsonObject dogruSatiri(const QList<QJsonObject> &rows);
    void profilKaydetBaslat();
    void yereleYazBaslat(const QString &profilAdi);
    RehberliAsamaKapisi::Kancalar _asamaKancalari();
    void _asamaGecildi();
    QCoro::Task<void> izle(QCoro::Task<void> task);
    QCoro::Task<void> _saveIstatistik(qint64 kelimeId, int puan, int bonus);
    QCoro::Task<void> _updateDailyStats(int puan);
    QCoro::Task<void> gorevGuvenli(QCoro::Task<void> task, const char *ad);

    QPointer<BackendClient> m_clientOverride;
    QPointer<PreferenceStore> m_yerelOverride;
    ProfilTercihleri *m_tercihler;
    QRandomGenerator m_rastgele;
    RehberliAsamaKapisi m_asamaKapisi;
    int m_bekleyenYazma = 0;

    SoruGorunumTuru m_gorunumTuru = SoruGorunumTuru::klasik;
    bool m_cevaplamaCoktanSecme = true;
    int m_sikSayisi = 5;
    bool m_otomatikIlerleme = true;
    double m_yaziBoyutu = 1.0;
    int m_beklemeSuresiSaniye = 2;
    bool m_cevapSonrasiSeslendirme = true;
    bool m_sikSeslendirme = true;
    bool m_sesEfekti = true;
    CalismaModu m_calismaModu = CalismaModu::serbest;
    bool m_rehberliBaslatildi = false;

    QStringList m_seciliTurler;
    QStringList m_seciliSeviyeler;
    QList<int> m_goetheFiltresi{0, 1};
    QMap<QString, int> m_kelimeSayilari;
    bool m_kelimeSayilariYuklendi = false;

    QString m_lang = QStringLiteral("tr");
    bool m_misafir = false;
    QList<qint64> m_misafirGorulenIdler;
    std::optional<QJsonObject> m_aktifListe;
    QList<qint64> m_listeKelimeIdleri;
    bool m_oturumAktif = false;
    bool m_yukleniyor = false;
    std::optional<AnlamdanKelimeSorusu> m_mevcutSoru;
    bool m_cevaplandi = false;
    int m_sonPuan = 0;
    int m_bonus = 0;
    int m_oturumSoruSayisi = 0;
    int m_oturumDogruSayisi = 0;
    int m_oturumYanlisSayisi = 0;
    QList<AnswerHistoryItem> m_cevapGecmisi;
    KelimeSecimNedeni m_secimNedeni = KelimeSecimNedeni::yeni;
    /** The criterion roll and the recent words (kSonSorulanSiniri), rolled with m_rastgele. */
    KriterliSecici m_secici;
    int m_havuzToplam = 0;
    int m_cevaplananSayisi = 0;
    double m_ortalamaDogruluk = 0;
    double m_genelIlerleme = 0;
    double m_asamaMastery = 0;
    double m_sonKontrolMastery = 0;
    std::optional<RehberliGecisBildirimi> m_gecisBildirimi;
    bool m_hariciOturum = false;
    std::optional<int> m_hariciHedef;
    bool m_senkronizeEdildi = false;
};
