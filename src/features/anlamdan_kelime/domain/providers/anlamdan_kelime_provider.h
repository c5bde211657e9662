#pragma once

#include "features/anlamdan_kelime/domain/entities/anlamdan_asama.h"
#include "features/anlamdan_kelime/domain/entities/anlamdan_kelime_sorusu.h"
#include "shared/data/services/kelime_listesi_service.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/kelime_egzersiz_temeli.h"
#include "shared/providers/icerik_dili.h"

#include <QMap>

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
class AnlamdanKelimeProvider : public KelimeEgzersizTemeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")

    // Settings of this exercise (the frame holds the shared ones).
    Q_PROPERTY(bool cevaplamaCoktanSecme READ cevaplamaCoktanSecme NOTIFY changed)
    Q_PROPERTY(int sikSayisi READ sikSayisi NOTIFY changed)
    Q_PROPERTY(bool otomatikIlerleme READ otomatikIlerleme NOTIFY changed)
    Q_PROPERTY(bool sikSeslendirme READ sikSeslendirme NOTIFY changed)
    // Filters and counts.
    Q_PROPERTY(QStringList seciliTurler READ seciliTurler NOTIFY changed)
    Q_PROPERTY(QList<int> goetheFiltresi READ goetheFiltresi NOTIFY changed)
    // Session and progress.
    Q_PROPERTY(QVariantMap aktifListe READ aktifListeMap NOTIFY changed)
    Q_PROPERTY(bool listeModu READ listeModu NOTIFY changed)
    Q_PROPERTY(int ddListeKelimeSayisi READ ddListeKelimeSayisi NOTIFY changed)
    Q_PROPERTY(bool oturumAktif READ oturumAktif NOTIFY changed)
    /** The question on screen (an AnlamdanKelimeSorusu), or null. */
    Q_PROPERTY(QVariant mevcutSoru READ mevcutSoruDegeri NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(int sonPuan READ sonPuan NOTIFY changed)
    Q_PROPERTY(double genelIlerleme READ genelIlerleme NOTIFY changed)
    Q_PROPERTY(double ddAsamaKapsama READ ddAsamaKapsama NOTIFY changed)
    /** The current stage (an AnlamdanAsama). */
    Q_PROPERTY(QVariant aktifAsamaBilgisi READ aktifAsamaBilgisi NOTIFY changed)

public:
    /** The local keys of this exercise's own settings (those of the shared ones go to the frame with the table). */
    static constexpr auto kCevaplamaCoktanSecme = "anlamdan_kelime_cevaplama_coktan_secme";
    static constexpr auto kSikSayisi = "anlamdan_kelime_sik_sayisi";
    static constexpr auto kOtomatikIlerleme = "anlamdan_kelime_otomatik_ilerleme";
    static constexpr auto kBeklemeSuresi = "anlamdan_kelime_bekleme_suresi";
    static constexpr auto kSikSeslendirme = "anlamdan_kelime_sik_seslendirme";
    /** How many recently asked ids are avoided. */
    static constexpr int kSonSorulanSiniri = 20;

    /** The table of the twelve settings: local key, profile name and reading rule, in the order they are read and written. */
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

    // Settings ---------------------------------------------------------------------------------
    bool cevaplamaCoktanSecme() const { return m_cevaplamaCoktanSecme; }
    int sikSayisi() const { return m_sikSayisi; }
    bool otomatikIlerleme() const { return m_otomatikIlerleme; }
    bool sikSeslendirme() const { return m_sikSeslendirme; }
    /** The twelve settings as the profile entry holds them, in its order. */
    QJsonObject ayarlarJson() const override;

    Q_INVOKABLE void updateCevaplamaCoktanSecme(bool value);
    Q_INVOKABLE void updateSikSayisi(int value);
    Q_INVOKABLE void updateOtomatikIlerleme(bool value);
    Q_INVOKABLE void updateBeklemeSuresiSaniye(int value);
    Q_INVOKABLE void updateSikSeslendirme(bool value);

    // Filters and word counts -------------------------------------------------------------------
    QStringList seciliTurler() const { return m_seciliTurler; }
    QList<int> goetheFiltresi() const { return m_goetheFiltresi; }
    Q_INVOKABLE void turDegistir(const QString &tur);
    Q_INVOKABLE void seviyeDegistir(const QString &seviye);
    Q_INVOKABLE void goetheDegistir(const QList<int> &filtre);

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
    QCoro::Task<void> _cachePrefsToShared() { return yereleHepsiniYaz(); }

    // Selection ----------------------------------------------------------------------------------
    /** The content language of the question on screen (taken anew for every question). */
    QString lang() const { return m_lang; }
    /** Replaces the application's content language (tests). */
    void setDilFn(std::function<QString()> fn) { m_icerikDili.setFn(std::move(fn)); }
    std::optional<QJsonObject> aktifListe() const { return m_aktifListe; }
    QVariantMap aktifListeMap() const;
    bool listeModu() const { return m_aktifListe.has_value(); }
    const QList<qint64> &listeKelimeIdleri() const { return m_listeKelimeIdleri; }
    int ddListeKelimeSayisi() const { return int(m_listeKelimeIdleri.size()); }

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
    const std::optional<AnlamdanKelimeSorusu> &mevcutSoru() const { return m_mevcutSoru; }
    QVariant mevcutSoruDegeri() const;
    bool cevaplandi() const { return m_cevaplandi; }
    int sonPuan() const { return m_sonPuan; }
    double genelIlerleme() const { return m_genelIlerleme; }
    double ddAsamaKapsama() const;
    QVariant aktifAsamaBilgisi() const;

    /** Starts a session; each of its questions asks in the content language in force when it is drawn. */
    QCoro::Task<void> oturumuBaslat(bool misafir = false);
    /** Fire-and-forget form of oturumuBaslat for views; failures are logged. */
    Q_INVOKABLE void oturumuBaslatIste(bool misafir);
    Q_INVOKABLE void oturumuBitir();
    Q_INVOKABLE void misafirOturumuBaslat();
    QCoro::Task<void> rehberliModuBaslat();
    Q_INVOKABLE void rehberliModuBaslatIste();
    Q_INVOKABLE bool hariciOturumKur(int hedef);
    Q_INVOKABLE void hariciOturumuKapat();

    Q_INVOKABLE void cevapKontrol(int index);
    Q_INVOKABLE void cevapYaziliKontrol(const QString &text);
    static QString _artikelSoy(const QString &text);
    void cevapSonrasiOrtalamaGuncelle(int puan, bool yeniKelime);
    void _asamaFiltreUygula() override;

    // Test seam: the question on screen as a selection would set it.
    void setMevcutSoruForTest(const AnlamdanKelimeSorusu &soru);

protected:
    const EgzersizAyarlari &ayarlar() const override { return ayarTablosu(); }
    void ayarUygula(const QString &profilAdi, const QJsonValue &deger) override;
    double asamaKapsamasi() const override { return ddAsamaKapsama(); }
    /** The pool follows the counts of the chosen types, levels and Goethe filter. */
    void kelimeSayilariGeldi() override;
    void hesapIcinSifirla() override;
    void oturumuSonlandir() override;
    void hesapIcinYukle() override { yukle(); }

private:
    QuestionService soruServisi() const;
    int istenenYaniltici() const;
    void cevapIsle(const QString &verilen, bool dogru);
    QList<QJsonObject> yanilticiSatirlari(const QList<QJsonObject> &rows) const;
    QCoro::Task<QList<QJsonObject>> yanilticilariAl(QList<QJsonObject> rows, QJsonObject dogru, qint64 id);
    static QJsonObject dogruSatiri(const QList<QJsonObject> &rows);
    /** Awaits a statistics write in the background, counted among the running writes. */
    void yazmayiIzle(QCoro::Task<void> task);
    QCoro::Task<void> _saveIstatistik(qint64 kelimeId, int puan, int bonus);
    QCoro::Task<void> _updateDailyStats(int puan);
    QCoro::Task<void> gorevGuvenli(QCoro::Task<void> task, const char *ad);

    bool m_cevaplamaCoktanSecme = true;
    int m_sikSayisi = 5;
    bool m_otomatikIlerleme = true;
    bool m_sikSeslendirme = true;

    QStringList m_seciliTurler;
    QList<int> m_goetheFiltresi{0, 1};

    IcerikDiliKaynagi m_icerikDili;
    /** The content language of the question being drawn or shown. */
    QString m_lang = QStringLiteral("tr");
    std::optional<QJsonObject> m_aktifListe;
    QList<qint64> m_listeKelimeIdleri;
    bool m_oturumAktif = false;
    std::optional<AnlamdanKelimeSorusu> m_mevcutSoru;
    bool m_cevaplandi = false;
    int m_sonPuan = 0;
    double m_genelIlerleme = 0;
};
