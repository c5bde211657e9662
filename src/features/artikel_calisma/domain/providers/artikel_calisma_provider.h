#pragma once

#include "features/artikel_calisma/domain/entities/artikel_calisma_asama.h"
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
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BackendClient;
class EgzersizAyarlari;
class PreferenceStore;
class ProfilTercihleri;
class QuestionService;

namespace artikel_calisma {

/**
 * The article practice (der/die/das), app-wide: its ten persisted settings (kept locally and under
 * the profile entry "artikel_calisma"), the stage list, the noun selection for learners and guests,
 * the session counters, the overall statistics of the pool, the guided stages, the daily-tour
 * session and the word counts of the set-up wizard. Every view of the practice reads it.
 */
class ArtikelProvider : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ArtikelCalismaProvider)
    QML_UNCREATABLE("Provided by the application state")

    Q_PROPERTY(QString gorunumTuru READ gorunumTuruAdi NOTIFY changed)
    Q_PROPERTY(bool otomatikSeslendirme READ otomatikSeslendirme NOTIFY changed)
    Q_PROPERTY(bool sonEkIpucu READ sonEkIpucu NOTIFY changed)
    Q_PROPERTY(bool sesEfekti READ sesEfekti NOTIFY changed)
    Q_PROPERTY(bool cevapSonrasiSeslendirme READ cevapSonrasiSeslendirme NOTIFY changed)
    Q_PROPERTY(double yaziBoyutu READ yaziBoyutu NOTIFY changed)
    Q_PROPERTY(bool coachMarkGosterildi READ coachMarkGosterildi NOTIFY changed)
    Q_PROPERTY(QString calismaModu READ calismaModuAdi NOTIFY changed)
    Q_PROPERTY(int aktifAsama READ aktifAsama NOTIFY changed)
    Q_PROPERTY(bool rehberliBaslatildi READ rehberliBaslatildi NOTIFY changed)
    Q_PROPERTY(int beklemeSuresiSaniye READ beklemeSuresiSaniye NOTIFY changed)
    Q_PROPERTY(QStringList seciliSeviyeler READ seciliSeviyeler NOTIFY changed)
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool genelYukleniyor READ genelYukleniyor NOTIFY changed)
    /** The backend row of the current noun, or null. */
    Q_PROPERTY(QVariant mevcutKelime READ mevcutKelimeDegeri NOTIFY changed)
    Q_PROPERTY(int oturumSoruSayisi READ oturumSoruSayisi NOTIFY changed)
    Q_PROPERTY(int oturumDogruSayisi READ oturumDogruSayisi NOTIFY changed)
    Q_PROPERTY(int oturumYanlisSayisi READ oturumYanlisSayisi NOTIFY changed)
    Q_PROPERTY(bool hariciOturum READ hariciOturum NOTIFY changed)
    Q_PROPERTY(int havuzToplam READ havuzToplam NOTIFY changed)
    Q_PROPERTY(int cevaplananSayisi READ cevaplananSayisi NOTIFY changed)
    Q_PROPERTY(double ortalamaDogruluk READ ortalamaDogruluk NOTIFY changed)
    Q_PROPERTY(int toplamPuan READ toplamPuan NOTIFY changed)
    Q_PROPERTY(double kriterBasari READ kriterBasari NOTIFY changed)
    Q_PROPERTY(QString secimNedeni READ secimNedeniAdi NOTIFY changed)
    Q_PROPERTY(double asamaMastery READ asamaMastery NOTIFY changed)
    Q_PROPERTY(int bonus READ bonus NOTIFY changed)
    Q_PROPERTY(QString sonKriter READ sonKriter NOTIFY changed)
    Q_PROPERTY(int sonDenemeSayisi READ sonDenemeSayisi NOTIFY changed)
    Q_PROPERTY(int sonSorulanSayisi READ sonSorulanSayisi NOTIFY changed)
    /** What the administrator's sheet shows of the current noun's selection. */
    Q_PROPERTY(QString sonUygulananKriterDebug READ sonUygulananKriterDebug NOTIFY changed)
    Q_PROPERTY(int sonHavuzToplamDebug READ sonHavuzToplamDebug NOTIFY changed)
    Q_PROPERTY(double sonBilmeOraniDebug READ sonBilmeOraniDebug NOTIFY changed)
    Q_PROPERTY(bool kelimeSayilariYuklendi READ kelimeSayilariYuklendi NOTIFY changed)
    Q_PROPERTY(int artikelKelimeSayisi READ getArtikelKelimeSayisi NOTIFY changed)
    /** The pending stage notice (an ArtikelGecisBildirimi), or null. */
    Q_PROPERTY(QVariant gecisBildirimi READ gecisBildirimiDegeri NOTIFY changed)

public:
    static constexpr auto kGorunumTuru = "artikel_gorunum_turu";
    static constexpr auto kOtomatikSeslendirme = "artikel_calisma_otomatik_seslendirme";
    static constexpr auto kSonEkIpucu = "artikel_calisma_son_ek_ipucu";
    static constexpr auto kSesEfekti = "artikel_calisma_ses_efekti";
    static constexpr auto kCevapSonrasiSeslendirme = "artikel_calisma_cevap_sonrasi_seslendirme";
    static constexpr auto kYaziBoyutu = "artikel_calisma_yazi_boyutu";
    static constexpr auto kCoachMarkGosterildi = "artikel_coach_mark_gosterildi";
    static constexpr auto kCalismaModu = "artikel_calisma_modu";
    static constexpr auto kAktifAsama = "artikel_aktif_asama";
    static constexpr auto kRehberliBaslatildi = "artikel_rehberli_baslatildi";
    /** Recent nouns avoided by the selection, and the calls made to avoid them. */
    static constexpr int kSonSorulanSiniri = 15;
    static constexpr int kDenemeSayisi = 3;
    /** Guided answers between two stage checks, and the mastery that passes a stage. */
    static constexpr int kKontrolAraligi = 10;
    static constexpr double kAsamaEsigi = 0.7;

    /** The ten persisted settings: local key, profile name and reading rule, in their order. */
    static const EgzersizAyarlari &ayarTablosu();

    /** Without \a client and \a yerel it uses the process's backend client and preference store. */
    explicit ArtikelProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                             PreferenceStore *yerel = nullptr);
    ~ArtikelProvider() override;

    /** Starts _initPreferences without waiting (the application state calls it after creating the holder). */
    void yukle();
    void setRastgeleTohum(quint32 tohum) { m_rastgele.seed(tohum); }

    // Settings -----------------------------------------------------------------------------------
    SoruGorunumTuru gorunumTuru() const { return m_gorunumTuru; }
    QString gorunumTuruAdi() const;
    bool otomatikSeslendirme() const { return m_otomatikSeslendirme; }
    bool sonEkIpucu() const { return m_sonEkIpucu; }
    bool sesEfekti() const { return m_sesEfekti; }
    bool cevapSonrasiSeslendirme() const { return m_cevapSonrasiSeslendirme; }
    double yaziBoyutu() const { return m_yaziBoyutu; }
    bool coachMarkGosterildi() const { return m_coachMarkGosterildi; }
    CalismaModu calismaModu() const { return m_calismaModu; }
    QString calismaModuAdi() const;
    int aktifAsama() const { return m_asamaKapisi.aktifAsama.value_or(0); }
    bool rehberliBaslatildi() const { return m_rehberliBaslatildi; }
    int beklemeSuresiSaniye() const { return m_beklemeSuresiSaniye; }
    bool senkronizeEdildi() const { return m_senkronizeEdildi; }
    /** The ten settings as the profile entry holds them. */
    QJsonObject ayarlarJson() const;

    void updateGorunumTuru(SoruGorunumTuru value);
    Q_INVOKABLE void updateGorunumTuruAdi(const QString &name);
    Q_INVOKABLE void updateOtomatikSeslendirme(bool value);
    Q_INVOKABLE void updateSonEkIpucu(bool value);
    Q_INVOKABLE void updateSesEfekti(bool value);
    Q_INVOKABLE void updateCevapSonrasiSeslendirme(bool value);
    Q_INVOKABLE void updateYaziBoyutu(double value);
    Q_INVOKABLE void updateBeklemeSuresiSaniye(int value);
    void updateCalismaModu(CalismaModu value);
    Q_INVOKABLE void updateCalismaModuAdi(const QString &name);
    Q_INVOKABLE void markCoachMarkGosterildi();

    // Persistence --------------------------------------------------------------------------------
    QCoro::Task<void> _initPreferences();
    std::optional<QString> _currentUserId() const;
    /** The backend client the holder works with (the views send their writes through it too). */
    BackendClient *istemci() const { return client(); }
    QCoro::Task<void> syncUserPreferencesFromSupabase();
    QCoro::Task<void> _cacheToSharedPrefs();
    QCoro::Task<void> saveUserPreferencesToSupabase();
    /** The local copy, read setting by setting (the loaders of the local store). */
    QCoro::Task<void> _yereldenYukle();
    void _asamaFiltreUygula();
    /** Resolves when every local and profile write started so far has ended (tests, leaving). */
    QCoro::Task<void> yazmalarinBitmesi();

    // Selection ----------------------------------------------------------------------------------
    QStringList seciliSeviyeler() const { return m_seciliSeviyeler; }
    bool misafir() const { return m_misafir; }
    const QList<qint64> &misafirGorulenIdler() const { return m_misafirGorulenIdler; }
    bool yukleniyor() const { return m_yukleniyor; }
    bool genelYukleniyor() const { return m_genelYukleniyor; }
    const std::optional<QJsonObject> &mevcutKelime() const { return m_mevcutKelime; }
    QVariant mevcutKelimeDegeri() const;
    KelimeSecimNedeni secimNedeni() const { return m_secimNedeni; }
    QString secimNedeniAdi() const;
    const QList<qint64> &sonSorulanIdler() const { return m_secici.pencere().idler(); }
    int sonSorulanSayisi() const { return m_secici.pencere().boyut(); }
    QString sonKriter() const { return m_sonKriter; }
    int sonDenemeSayisi() const { return m_sonDenemeSayisi; }

    /** The next noun for a learner (or a guest), or none when the pool gave nothing. */
    QCoro::Task<std::optional<QJsonObject>> yenidenDoldurVeSec(QString userId);
    QCoro::Task<std::optional<QJsonObject>> _misafirKelimeSec();
    static KelimeSecimNedeni _secimNedeniBelirle(const QJsonObject &row);
    /** A number as is, numeric text parsed, anything else 0. */
    static double _parseDouble(const QJsonValue &value);
    /** The row's id: a number made whole, anything else 0. */
    static qint64 kelimeIdOf(const QJsonObject &row);

    QCoro::Task<void> _loadGenelIlerleme(QString userId);
    QCoro::Task<void> yenileGenelIlerleme(QString userId);
    Q_INVOKABLE void yenileGenelIlerlemeIste();

    // Sessions and answers -----------------------------------------------------------------------
    int oturumSoruSayisi() const { return m_oturumSoruSayisi; }
    int oturumDogruSayisi() const { return m_oturumDogruSayisi; }
    int oturumYanlisSayisi() const { return m_oturumYanlisSayisi; }
    const QList<AnswerHistoryItem> &cevapGecmisi() const { return m_cevapGecmisi; }
    int havuzToplam() const { return m_havuzToplam; }
    int cevaplananSayisi() const { return m_cevaplananSayisi; }
    double ortalamaDogruluk() const { return m_ortalamaDogruluk; }
    int toplamPuan() const { return m_toplamPuan; }
    double kriterBasari() const { return m_kriterBasari; }
    double asamaMastery() const { return m_asamaMastery; }
    int asamaSoruSayaci() const { return m_asamaKapisi.sayac; }
    double sonKontrolMastery() const { return m_sonKontrolMastery; }
    int bonus() const { return m_bonus; }
    const std::optional<ArtikelGecisBildirimi> &gecisBildirimi() const { return m_gecisBildirimi; }
    QVariant gecisBildirimiDegeri() const;
    bool hariciOturum() const { return m_hariciOturum; }
    std::optional<int> hariciHedef() const { return m_hariciHedef; }

    Q_INVOKABLE void updateSeciliSeviyeler(const QStringList &seviyeler);
    Q_INVOKABLE void seviyeDegistir(const QString &seviye);
    Q_INVOKABLE void misafirOturumuBaslat();
    QCoro::Task<void> rehberliModuBaslat();
    void addAnswer(int bonus, bool dogru, const QString &artikelMetni, const QString &kelime, const QString &verilen);
    void cevapSonrasiIlerlemeGuncelle(int bonus, int puan, bool yeni);
    void updateAsamaMastery();
    void _maybeAsamaIlerle();
    Q_INVOKABLE void gecisBildirimTemizle();
    Q_INVOKABLE void hariciOturumKur(int hedef);
    Q_INVOKABLE void hariciOturumuKapat();
    bool ddHariciHedefeUlasti() const;

    // Word counts --------------------------------------------------------------------------------
    QCoro::Task<void> loadKelimeSayilari();
    Q_INVOKABLE void loadKelimeSayilariIste();
    void setKelimeSayilari(const QMap<QString, int> &sayilar);
    bool kelimeSayilariYuklendi() const { return m_kelimeSayilariYuklendi; }
    Q_INVOKABLE int getArtikelKelimeSayisi() const;

    // Debug getters of the administrator's sheet.
    QString sonUygulananKriterDebug() const;
    int sonHavuzToplamDebug() const;
    double sonBilmeOraniDebug() const;
    QList<qint64> sonSorulanKelimeIdleriDebug() const { return m_secici.pencere().idler(); }

    // Test seams.
    void setIlerlemeForTest(int havuz, int cevaplanan, double ortalama);
    void setMevcutKelimeForTest(const QJsonObject &row) { m_mevcutKelime = row; }

Q_SIGNALS:
    void changed();

private:
    BackendClient *client() const;
    PreferenceStore *yerel() const;
    QuestionService soruServisi() const;
    void ayarUygula(const QString &profilAdi, const QJsonValue &deger);
    void yereleYazBaslat(const QString &profilAdi);
    void profilKaydetBaslat();
    QCoro::Task<void> izle(QCoro::Task<void> task, QString hataOneki);
    void kelimeKabul(const QJsonObject &row);
    void istatistikSifirla();
    RehberliAsamaKapisi::Kancalar _asamaKancalari();
    void _asamaGecildi();

    QPointer<BackendClient> m_clientOverride;
    QPointer<PreferenceStore> m_yerelOverride;
    ProfilTercihleri *m_tercihler;
    QRandomGenerator m_rastgele;
    RehberliAsamaKapisi m_asamaKapisi{kKontrolAraligi, int(kAsamaEsigi * 100), kArtikelSonAsama};
    int m_bekleyenYazma = 0;

    SoruGorunumTuru m_gorunumTuru = SoruGorunumTuru::klasik;
    bool m_otomatikSeslendirme = true;
    bool m_sonEkIpucu = true;
    bool m_sesEfekti = true;
    bool m_cevapSonrasiSeslendirme = false;
    double m_yaziBoyutu = 1.0;
    bool m_coachMarkGosterildi = false;
    CalismaModu m_calismaModu = CalismaModu::serbest;
    bool m_rehberliBaslatildi = false;
    int m_beklemeSuresiSaniye = 2;

    QStringList m_seciliSeviyeler;
    bool m_misafir = false;
    QList<qint64> m_misafirGorulenIdler;
    bool m_yukleniyor = false;
    bool m_genelYukleniyor = false;
    std::optional<QJsonObject> m_mevcutKelime;
    int m_oturumSoruSayisi = 0;
    int m_oturumDogruSayisi = 0;
    int m_oturumYanlisSayisi = 0;
    QList<AnswerHistoryItem> m_cevapGecmisi;
    bool m_hariciOturum = false;
    std::optional<int> m_hariciHedef;
    int m_havuzToplam = 0;
    int m_cevaplananSayisi = 0;
    double m_ortalamaDogruluk = 0;
    int m_toplamPuan = 0;
    double m_kriterBasari = 0;
    KelimeSecimNedeni m_secimNedeni = KelimeSecimNedeni::yeni;
    /** The criterion roll and the recent nouns (kSonSorulanSiniri), rolled with m_rastgele. */
    KriterliSecici m_secici;
    double m_asamaMastery = 0;
    double m_sonKontrolMastery = 0;
    std::optional<ArtikelGecisBildirimi> m_gecisBildirimi;
    int m_bonus = 0;
    QString m_sonKriter;
    int m_sonDenemeSayisi = 0;
    QMap<QString, int> m_kelimeSayilari;
    bool m_kelimeSayilariYuklendi = false;
    bool m_senkronizeEdildi = false;
};

/** The noun's articles, capitalised ("Der", "Die", "Das") whatever the stored case, joined by a blank. */
QString artikelMetniOf(const QJsonObject &row);

} // namespace artikel_calisma
