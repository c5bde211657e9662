#pragma once

#include "features/tempus_belirleme/data/services/tempus_service.h"
#include "features/tempus_belirleme/domain/entities/tempus_preset.h"
#include "features/tempus_belirleme/domain/entities/tempus_sorusu.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/harici_cumle_motoru.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/kullanici_sahipligi.h"
#include "shared/domain/rehberli_asama_kapisi.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;
class PreferenceStore;
class ProfilTercihleri;
class SfxService;

/** One entry of the tense answer history. */
struct TempusCevapGecmisi
{
    QString almancaCumle;
    /** Display name of the correct tense. */
    QString dogruCevap;
    /** Display name the learner chose; empty when the index lies outside the options. */
    QString secilenCevap;
    bool dogru = false;
    /** Score with bonus: 0, 10 or 11. */
    int puan = 0;

    bool operator==(const TempusCevapGecmisi &) const = default;
};

using TempusModCGecisBildirimi = ModCGecisBildirimi;

/**
 * The app-wide state of the tense exercise: settings (a few in the preference
 * store, all under the profile key "tempus_belirleme"), sessions of questions
 * chosen by a rolled criterion, answer checks with per-tense statistics and daily
 * activity, the answer history, the overall progress, twelve guided stages and
 * external sessions for a learning-path step or the block exam.
 */
class TempusBelirlemeProvider : public QObject, public HariciCumleMotoru
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    Q_PROPERTY(QString seviye READ seviye NOTIFY changed)
    Q_PROPERTY(bool oturumAktif READ oturumAktif NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(int secilenIndex READ secilenIndex NOTIFY changed)
    Q_PROPERTY(bool sonDogru READ sonDogru NOTIFY changed)
    Q_PROPERTY(int sonPuan READ sonPuan NOTIFY changed)
    Q_PROPERTY(int sonBonus READ sonBonus NOTIFY changed)
    Q_PROPERTY(int cevaplanan READ cevaplanan NOTIFY changed)
    Q_PROPERTY(int dogruSayisi READ dogruSayisi NOTIFY changed)
    Q_PROPERTY(int yanlisSayisi READ yanlisSayisi NOTIFY changed)
    Q_PROPERTY(int oturumPuani READ oturumPuani NOTIFY changed)
    Q_PROPERTY(QString calismaModu READ calismaModu NOTIFY changed)
    Q_PROPERTY(bool hariciOturum READ hariciOturum NOTIFY changed)
    Q_PROPERTY(QString ddAciklama READ ddAciklama NOTIFY changed)

public:
    using Zar = std::function<int()>;

    /** Without \a client and \a yerel it uses the process's backend client and preference store. */
    explicit TempusBelirlemeProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                                     PreferenceStore *yerel = nullptr);
    ~TempusBelirlemeProvider() override;

    void setZar(Zar zar);
    /** Replaces what plays an answer's sound (tests); by default the holder's SfxService. */
    void setSesCalici(std::function<void(int)> calici);

    // Settings ----------------------------------------------------------------------------
    QString seviye() const { return m_seviye; }
    bool sesEfekti() const { return m_sesEfekti; }
    bool otomatikSeslendirme() const { return m_otomatikSeslendirme; }
    bool otomatikIlerleme() const { return m_otomatikIlerleme; }
    int beklemeSuresiSaniye() const { return m_beklemeSuresiSaniye; }
    double yaziBoyutu() const { return m_yaziBoyutu; }
    int gorunumTuru() const { return m_gorunumTuru; }
    TempusPreset seciliPreset() const { return m_seciliPreset; }
    QList<int> seciliTempuslar() const { return m_seciliTempuslar; }
    QString calismaModu() const { return m_calismaModu; }
    std::optional<int> aktifAsama() const { return m_modC.aktifAsama; }
    QSet<QString> extrasBlacklist() const { return m_extrasBlacklist; }
    QSet<QString> yapilarBlacklist() const { return m_yapilarBlacklist; }
    TempusPreset onerilenPreset() const { return tempus::onerilenPresetHesapla(m_seviye); }

    QCoro::Task<void> updateSeviye(QString seviye);
    void updatePreset(TempusPreset preset);
    void updateSeciliTempuslar(QList<int> tempuslar);
    QCoro::Task<void> updateSesEfekti(bool value);
    QCoro::Task<void> updateOtomatikSeslendirme(bool value);
    QCoro::Task<void> updateOtomatikIlerleme(bool value);
    QCoro::Task<void> updateBeklemeSuresi(int saniye);
    QCoro::Task<void> updateYaziBoyutu(double boyut);
    QCoro::Task<void> updateGorunumTuru(int gorunum);
    Q_INVOKABLE void updateSeciliMod(const QString &mod);

    QCoro::Task<void> initPreferences();
    QCoro::Task<void> saveUserPreferencesToSupabase();
    QCoro::Task<void> syncUserPreferencesFromSupabase(QString userId);

    // Session -----------------------------------------------------------------------------
    bool oturumAktif() const { return m_oturumAktif; }
    bool yukleniyor() const { return m_yukleniyor; }
    const std::optional<TempusSorusu> &soru() const { return m_soru; }
    bool cevaplandi() const { return m_cevaplandi; }
    int secilenIndex() const { return m_secilenIndex; }
    bool sonDogru() const { return m_sonDogru; }
    int sonPuan() const { return m_sonPuan; }
    int sonBonus() const { return m_sonBonus; }
    QString sonKriter() const { return m_sonKriter; }
    int cevaplanan() const { return m_cevaplanan; }
    int dogruSayisi() const { return m_dogruSayisi; }
    int yanlisSayisi() const { return m_yanlisSayisi; }
    int oturumPuani() const { return m_oturumPuani; }
    QList<qint64> sonCidler() const { return m_secici.pencere().idler(); }
    QList<TempusCevapGecmisi> cevapGecmisi() const { return m_cevapGecmisi; }
    int cevaplananTempus() const { return m_cevaplananTempus; }
    double ortalamaPuan() const { return m_ortalamaPuan; }
    qint64 toplamSoru() const { return m_toplamSoru; }
    qint64 toplamPuan() const { return m_toplamPuan; }
    bool genelYukleniyor() const { return m_genelYukleniyor; }
    bool hariciOturum() const override { return m_harici.aktif(); }
    std::optional<int> hedefSoruSayisi() const { return m_harici.hedefSoruSayisi(); }
    QString ddAciklama() const;
    /** The selected tense indexes as codes, in order. */
    QStringList _seciliTempusKodlari() const;

    /** Starts a session; completes when its first fetch has ended. */
    QCoro::Task<void> oturumuBaslat();
    Q_INVOKABLE void oturumuBitir();
    QCoro::Task<void> yeniSoruUret();
    /** The last fetch ended without a question (none in the pool, no user, a failure). */
    bool sonCekimBos() const { return m_sonCekimBos; }
    QCoro::Task<void> sonrakiSoru();
    QCoro::Task<void> cevapKontrol(int index);
    /** An external session always has a stage here: without one it is refused. */
    QCoro::Task<bool> hariciOturumKur(int hedef, std::optional<int> asamaId) override;

    // Guided stages -------------------------------------------------------------------------
    const std::optional<TempusModCAsama> &modCAsama() const { return m_modCAsama; }
    int modCSayac() const { return m_modC.sayac; }
    double ustalasildiYuzde() const { return m_modC.ustalasildiYuzde; }
    int gecisYuzdesi() const { return m_modC.gecisYuzdesi; }
    const std::optional<TempusModCGecisBildirimi> &gecisBildirimi() const { return m_modC.bildirim; }
    QCoro::Task<bool> modCAsamaYukle();
    QCoro::Task<std::optional<TempusModCMastery>> modCCevapSonrasi();
    QCoro::Task<std::optional<TempusModCMastery>> modCMasteryKontrol();
    Q_INVOKABLE void modCGecisBildirimTemizle();

    static constexpr int kModCKontrolAraligi = 25;

Q_SIGNALS:
    void changed();

protected:
    void _hariciYedegiGeriYukle() override;
    void _oturumuSifirla() override;
    void _hariciBildir() override { Q_EMIT changed(); }

private:
    struct Yedek
    {
        QString seviye;
        QList<int> tempuslar;
        QSet<QString> extrasBlacklist;
        QSet<QString> yapilarBlacklist;
        QString calismaModu;
    };

    std::optional<QString> _currentUserId() const;
    BackendClient *client() const;
    PreferenceStore *yerel() const;
    QCoro::Task<void> _loadGenelIlerleme();
    void _cevapSonrasiGenelIlerlemeGuncelle(int puan, bool yeniTempus);
    void _uygulaEfektifTempusSeti();
    void _loadTercihlerFromPrefs();
    QJsonObject _ozellikHaritasi() const;
    QCoro::Task<void> _prefYaz(QString key, QJsonValue value);
    QCoro::Task<void> _bayrakGuncelle(bool TempusBelirlemeProvider::*alan, QString key, bool value);
    RehberliAsamaKapisi::Kancalar _modCKancalari();
    /** Another session user: the holder's defaults, then that user's settings. */
    void _kullaniciDegisti();

    OturumBaglami m_baglam;
    QuestionService m_service;
    TempusService m_tempus;
    ProfilTercihleri *m_tercihler;
    SfxService *m_sfx;
    std::function<void(int)> m_sesCalici;
    KullaniciSahipligi *m_sahiplik;
    /** The device's copy of the settings may stand in for the profile (not once another user signed in). */
    bool m_cihazKopyasi = true;
    Zar m_zar;

    QString m_seviye = QStringLiteral("A1");
    bool m_sesEfekti = true;
    bool m_otomatikSeslendirme = true;
    bool m_otomatikIlerleme = true;
    int m_beklemeSuresiSaniye = 2;
    double m_yaziBoyutu = 1.0;
    int m_gorunumTuru = 0;
    TempusPreset m_seciliPreset = TempusPreset::baslangic;
    QList<int> m_seciliTempuslar;
    QString m_calismaModu = QStringLiteral("serbest");

    QSet<QString> m_extrasBlacklist;
    QSet<QString> m_yapilarBlacklist;
    bool m_oturumAktif = false;
    bool m_yukleniyor = false;
    bool m_sonCekimBos = false;
    std::optional<TempusSorusu> m_soru;
    bool m_cevaplandi = false;
    int m_secilenIndex = -1;
    bool m_sonDogru = false;
    int m_sonPuan = 0;
    int m_sonBonus = 0;
    QString m_sonKriter;
    int m_cevaplanan = 0;
    int m_dogruSayisi = 0;
    int m_yanlisSayisi = 0;
    int m_oturumPuani = 0;
    /** The criterion roll (m_zar) and the recent sentence ids. */
    KriterliSecici m_secici;
    QList<TempusCevapGecmisi> m_cevapGecmisi;
    int m_cevaplananTempus = 0;
    double m_ortalamaPuan = 0;
    qint64 m_toplamSoru = 0;
    qint64 m_toplamPuan = 0;
    bool m_genelYukleniyor = false;
    HariciOturum<Yedek> m_harici;

    std::optional<TempusModCAsama> m_modCAsama;
    RehberliAsamaKapisi m_modC{kModCKontrolAraligi, 80};
};
