#pragma once

#include "features/artikel_calisma/domain/entities/artikel_calisma_asama.h"
#include "shared/domain/kelime_egzersiz_temeli.h"

#include <QMap>

class QuestionService;

namespace artikel_calisma {

/**
 * The article practice (der/die/das), app-wide: its ten persisted settings (kept locally and under
 * the profile entry "artikel_calisma"), the stage list, the noun selection for learners and guests,
 * the session counters, the overall statistics of the pool, the guided stages, the daily-tour
 * session and the word counts of the set-up wizard. Every view of the practice reads it.
 */
class ArtikelProvider : public KelimeEgzersizTemeli
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ArtikelCalismaProvider)
    QML_UNCREATABLE("Provided by the application state")

    Q_PROPERTY(bool otomatikSeslendirme READ otomatikSeslendirme NOTIFY changed)
    Q_PROPERTY(bool sonEkIpucu READ sonEkIpucu NOTIFY changed)
    Q_PROPERTY(bool coachMarkGosterildi READ coachMarkGosterildi NOTIFY changed)
    Q_PROPERTY(bool genelYukleniyor READ genelYukleniyor NOTIFY changed)
    /** The backend row of the current noun, or null. */
    Q_PROPERTY(QVariant mevcutKelime READ mevcutKelimeDegeri NOTIFY changed)
    Q_PROPERTY(int toplamPuan READ toplamPuan NOTIFY changed)
    Q_PROPERTY(double kriterBasari READ kriterBasari NOTIFY changed)
    Q_PROPERTY(QString sonKriter READ sonKriter NOTIFY changed)
    Q_PROPERTY(int sonDenemeSayisi READ sonDenemeSayisi NOTIFY changed)
    /** What the administrator's sheet shows of the current noun's selection. */
    Q_PROPERTY(QString sonUygulananKriterDebug READ sonUygulananKriterDebug NOTIFY changed)
    Q_PROPERTY(int sonHavuzToplamDebug READ sonHavuzToplamDebug NOTIFY changed)
    Q_PROPERTY(double sonBilmeOraniDebug READ sonBilmeOraniDebug NOTIFY changed)
    Q_PROPERTY(int artikelKelimeSayisi READ getArtikelKelimeSayisi NOTIFY changed)

public:
    /** The local keys of this exercise's own settings (those of the shared ones go to the frame with the table). */
    static constexpr auto kOtomatikSeslendirme = "artikel_calisma_otomatik_seslendirme";
    static constexpr auto kSonEkIpucu = "artikel_calisma_son_ek_ipucu";
    static constexpr auto kCoachMarkGosterildi = "artikel_coach_mark_gosterildi";
    /** Recent nouns avoided by the selection. */
    static constexpr int kSonSorulanSiniri = 15;

    /** The ten persisted settings: local key, profile name and reading rule, in their order. */
    static const EgzersizAyarlari &ayarTablosu();

    /** Without \a client and \a yerel it uses the process's backend client and preference store. */
    explicit ArtikelProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                             PreferenceStore *yerel = nullptr);
    ~ArtikelProvider() override;

    /** Starts _initPreferences without waiting (the application state calls it after creating the holder). */
    void yukle();

    // Settings -----------------------------------------------------------------------------------
    bool otomatikSeslendirme() const { return m_otomatikSeslendirme; }
    bool sonEkIpucu() const { return m_sonEkIpucu; }
    bool coachMarkGosterildi() const { return m_coachMarkGosterildi; }
    /** The ten settings as the profile entry holds them. */
    QJsonObject ayarlarJson() const override;

    Q_INVOKABLE void updateOtomatikSeslendirme(bool value);
    Q_INVOKABLE void updateSonEkIpucu(bool value);
    Q_INVOKABLE void updateBeklemeSuresiSaniye(int value);
    Q_INVOKABLE void markCoachMarkGosterildi();

    // Persistence --------------------------------------------------------------------------------
    QCoro::Task<void> _initPreferences();
    std::optional<QString> _currentUserId() const { return kullaniciId(); }
    /** The backend client the holder works with (the views send their writes through it too). */
    BackendClient *istemci() const { return client(); }
    QCoro::Task<void> _cacheToSharedPrefs() { return yereleHepsiniYaz(); }
    /** The local copy, read setting by setting (the loaders of the local store). */
    QCoro::Task<void> _yereldenYukle();
    void _asamaFiltreUygula() override;

    // Selection ----------------------------------------------------------------------------------
    bool genelYukleniyor() const { return m_genelYukleniyor; }
    const std::optional<QJsonObject> &mevcutKelime() const { return m_mevcutKelime; }
    QVariant mevcutKelimeDegeri() const;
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
    int toplamPuan() const { return m_toplamPuan; }
    double kriterBasari() const { return m_kriterBasari; }

    Q_INVOKABLE void updateSeciliSeviyeler(const QStringList &seviyeler);
    Q_INVOKABLE void seviyeDegistir(const QString &seviye);
    Q_INVOKABLE void misafirOturumuBaslat();
    QCoro::Task<void> rehberliModuBaslat();
    void addAnswer(int bonus, bool dogru, const QString &artikelMetni, const QString &kelime, const QString &verilen);
    void cevapSonrasiIlerlemeGuncelle(int bonus, int puan, bool yeni);
    Q_INVOKABLE void hariciOturumKur(int hedef);
    Q_INVOKABLE void hariciOturumuKapat();
    bool ddHariciHedefeUlasti() const;

    // Word counts --------------------------------------------------------------------------------
    Q_INVOKABLE int getArtikelKelimeSayisi() const;

    // Debug getters of the administrator's sheet.
    QString sonUygulananKriterDebug() const;
    int sonHavuzToplamDebug() const;
    double sonBilmeOraniDebug() const;
    QList<qint64> sonSorulanKelimeIdleriDebug() const { return m_secici.pencere().idler(); }

    // Test seams.
    void setMevcutKelimeForTest(const QJsonObject &row) { m_mevcutKelime = row; }

protected:
    void hesapIcinSifirla() override;
    void oturumuSonlandir() override;
    void hesapIcinYukle() override { yukle(); }
    const EgzersizAyarlari &ayarlar() const override { return ayarTablosu(); }
    void ayarUygula(const QString &profilAdi, const QJsonValue &deger) override;
    void profilGirdisiUygulandi() override;
    void asamaGecildi() override;

private:
    QuestionService soruServisi() const;
    void kelimeKabul(const QJsonObject &row);
    void istatistikSifirla();

    bool m_otomatikSeslendirme = true;
    bool m_sonEkIpucu = true;
    bool m_coachMarkGosterildi = false;

    bool m_genelYukleniyor = false;
    std::optional<QJsonObject> m_mevcutKelime;
    int m_toplamPuan = 0;
    double m_kriterBasari = 0;
    QString m_sonKriter;
    int m_sonDenemeSayisi = 0;
};

/** The noun's articles, capitalised ("Der", "Die", "Das") whatever the stored case, joined by a blank. */
QString artikelMetniOf(const QJsonObject &row);

} // namespace artikel_calisma
