#pragma once

#include "features/cumle_ogesi_belirleme/data/services/satzglied_service.h"
#include "features/cumle_ogesi_belirleme/domain/entities/satzglied_preset.h"
#include "features/cumle_ogesi_belirleme/domain/entities/satzglied_sorusu.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/harici_cumle_motoru.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/kullanici_sahipligi.h"
#include "shared/domain/rehberli_asama_kapisi.h"
#include "shared/domain/oturum_iskeleti.h"
#include "core/utils/answer_evaluator.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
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

/** The stage-up notice of guided mode. */
using SatzgliedModCGecisBildirimi = ModCGecisBildirimi;

/**
 * The app-wide state of the sentence-element exercise: settings (kept in the
 * preference store and under the profile key "cumle_ogesi_belirleme"), the
 * running session, the current question and selection, answer checks with
 * statistics and daily activity, the answer history, the learner's overall
 * progress, the sentence's translation, the twelve guided stages and external
 * sessions (a learning-path step or the block exam run one stage with the
 * learner's own settings set aside).
 */
class CumleOgesiBelirlemeProvider : public QObject, public HariciCumleMotoru
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    Q_PROPERTY(QString seviye READ seviye NOTIFY changed)
    Q_PROPERTY(QString seciliPreset READ seciliPresetAdi NOTIFY changed)
    Q_PROPERTY(QStringList seciliRoller READ seciliRoller NOTIFY changed)
    Q_PROPERTY(QVariantList seciliTempuslar READ seciliTempuslarListesi NOTIFY changed)
    Q_PROPERTY(bool ceviriGoster READ ceviriGoster NOTIFY changed)
    Q_PROPERTY(bool sesEfekti READ sesEfekti NOTIFY changed)
    Q_PROPERTY(bool cevapSonrasiSeslendirme READ cevapSonrasiSeslendirme NOTIFY changed)
    /** The result sheet counts down and continues by itself only while this is on. */
    Q_PROPERTY(bool otomatikIlerleme READ otomatikIlerleme NOTIFY changed)
    Q_PROPERTY(bool otomatikSeslendirme READ otomatikSeslendirme NOTIFY changed)
    Q_PROPERTY(int beklemeSuresiSaniye READ beklemeSuresiSaniye NOTIFY changed)
    /** The look: 0 klasik, 1 quizGame, 2 immersion. */
    Q_PROPERTY(int gorunumTuru READ gorunumTuru NOTIFY changed)
    /** "serbest" or "rehberli". */
    Q_PROPERTY(QString calismaModu READ calismaModu NOTIFY changed)
    Q_PROPERTY(QString icerikDili READ icerikDili WRITE setIcerikDili NOTIFY changed)
    Q_PROPERTY(bool oturumAktif READ oturumAktif NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(QString ceviri READ ceviriMetni NOTIFY changed)
    Q_PROPERTY(int sonPuan READ sonPuan NOTIFY changed)
    Q_PROPERTY(int sonBonus READ sonBonus NOTIFY changed)
    Q_PROPERTY(bool sonDogru READ sonDogru NOTIFY changed)
    Q_PROPERTY(int cevaplanan READ cevaplanan NOTIFY changed)
    Q_PROPERTY(int dogruSayisi READ dogruSayisi NOTIFY changed)
    Q_PROPERTY(int yanlisSayisi READ yanlisSayisi NOTIFY changed)
    Q_PROPERTY(int oturumPuani READ oturumPuani NOTIFY changed)
    Q_PROPERTY(int cevaplananRol READ cevaplananRol NOTIFY changed)
    Q_PROPERTY(double ortalamaPuan READ ortalamaPuan NOTIFY changed)
    Q_PROPERTY(bool genelYukleniyor READ genelYukleniyor NOTIFY changed)
    Q_PROPERTY(bool hariciOturum READ hariciOturum NOTIFY changed)
    Q_PROPERTY(double ustalasildiYuzde READ ustalasildiYuzde NOTIFY changed)
    Q_PROPERTY(int gecisYuzdesi READ gecisYuzdesi NOTIFY changed)

public:
    /** The criterion draw: an integer 0..99. */
    using Zar = std::function<int()>;

    /**
     * A holder with the default settings and no session. Its creator starts
     * initPreferences(). Without \a client and \a yerel it uses the process's
     * backend client and preference store.
     */
    explicit CumleOgesiBelirlemeProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                                         PreferenceStore *yerel = nullptr);
    ~CumleOgesiBelirlemeProvider() override;

    /** Replaces the criterion draw (tests). */
    void setZar(Zar zar);
    /** Replaces what plays an answer's sound (tests); by default the holder's SfxService. */
    void setSesCalici(std::function<void(int)> calici);

    /** The criterion of a draw 0..99: below 15 "yeni", below 50 "zayif", below 80 "gelisim", else "guclendirme". */
    static QString kriterSec(int r);
    /** The levels from A1 up to \a seviye; another text alone. */
    static QStringList kumulatifSeviyeler(const QString &seviye);

    // Settings ------------------------------------------------------------------------
    QString seviye() const { return m_seviye; }
    SatzgliedPreset seciliPreset() const { return m_seciliPreset; }
    QString seciliPresetAdi() const { return satzgliedPresetAdi(m_seciliPreset); }
    QStringList seciliRoller() const { return m_seciliRoller; }
    QList<int> seciliTempuslar() const { return m_seciliTempuslar; }
    QVariantList seciliTempuslarListesi() const;
    bool ceviriGoster() const { return m_ceviriGoster; }
    bool sesEfekti() const { return m_sesEfekti; }
    bool cevapSonrasiSeslendirme() const { return m_cevapSonrasiSeslendirme; }
    bool otomatikIlerleme() const { return m_otomatikIlerleme; }
    bool otomatikSeslendirme() const { return m_otomatikSeslendirme; }
    int beklemeSuresiSaniye() const { return m_beklemeSuresiSaniye; }
    int gorunumTuru() const { return m_gorunumTuru; }
    QString calismaModu() const { return m_calismaModu; }
    std::optional<int> aktifAsama() const { return m_modC.aktifAsama; }
    QString icerikDili() const { return m_icerikDili; }
    void setIcerikDili(const QString &dil);
    QSet<QString> extrasBlacklist() const { return m_extrasBlacklist; }
    QStringList yapilarBlacklist() const { return m_yapilarBlacklist; }

    QCoro::Task<void> updateSeviye(QString seviye);
    void updatePreset(SatzgliedPreset preset);
    Q_INVOKABLE void updatePresetAdi(const QString &ad);
    Q_INVOKABLE void toggleRol(const QString &rol);
    void updateSeciliTempuslar(QList<int> tempuslar);
    Q_INVOKABLE void updateSeciliMod(const QString &mod);
    QCoro::Task<void> updateCeviriGoster(bool value);
    QCoro::Task<void> updateSesEfekti(bool value);
    QCoro::Task<void> updateCevapSonrasiSeslendirme(bool value);
    QCoro::Task<void> updateOtomatikIlerleme(bool value);
    QCoro::Task<void> updateOtomatikSeslendirme(bool value);
    QCoro::Task<void> updateBeklemeSuresi(int saniye);
    QCoro::Task<void> updateGorunumTuru(int gorunum);
    /** The preset recommended for the current level. */
    SatzgliedPreset onerilenPreset() const { return onerilenPresetHesapla(m_seviye); }

    /**
     * Reads the settings at creation: the profile with a session user, else nothing; then a preset
     * other than "serbest" sets the roles and tenses it stands for. It runs again, from the defaults,
     * whenever the session passes to another user.
     */
    QCoro::Task<void> initPreferences();
    /** The profile writer: this feature's key only, merged on the server. */
    QCoro::Task<void> saveUserPreferencesToSupabase();
    /** The profile reader; falls back to the preference store. */
    QCoro::Task<void> syncUserPreferencesFromSupabase(QString userId);

    // Session -------------------------------------------------------------------------------
    bool oturumAktif() const { return m_oturumAktif; }
    bool yukleniyor() const { return m_yukleniyor; }
    const std::optional<SatzgliedSorusu> &soru() const { return m_soru; }
    bool cevaplandi() const { return m_cevaplandi; }
    std::optional<QString> ceviri() const { return m_ceviri; }
    QString ceviriMetni() const { return m_ceviri.value_or(QString()); }
    QList<qint64> seciliGruplar() const { return m_seciliGruplar; }
    int sonPuan() const { return m_sonPuan; }
    int sonBonus() const { return m_sonBonus; }
    bool sonDogru() const { return m_sonDogru; }
    QString sonKriter() const { return m_sonKriter; }
    int cevaplanan() const { return m_cevaplanan; }
    int dogruSayisi() const { return m_dogruSayisi; }
    int yanlisSayisi() const { return m_yanlisSayisi; }
    int oturumPuani() const { return m_oturumPuani; }
    int cevaplananRol() const { return m_cevaplananRol; }
    double ortalamaPuan() const { return m_ortalamaPuan; }
    qint64 toplamSoru() const { return m_toplamSoru; }
    qint64 toplamPuan() const { return m_toplamPuan; }
    bool genelYukleniyor() const { return m_genelYukleniyor; }
    QList<qint64> sonCidler() const { return m_secici.pencere().idler(); }
    QList<SatzgliedCevapGecmisi> cevapGecmisi() const { return m_cevapGecmisi; }
    QList<AciklamaTipi> ddAciklamaTipleri() const;
    bool hariciOturum() const override { return m_harici.aktif(); }
    std::optional<int> hedefSoruSayisi() const { return m_harici.hedefSoruSayisi(); }

    /** Starts a session; completes when its first fetch has ended. */
    QCoro::Task<void> oturumuBaslat();
    Q_INVOKABLE void oturumuBitir();
    QCoro::Task<void> yeniSoruUret();
    /** The last fetch ended without a question (none in the pool, no user, a failure). */
    bool sonCekimBos() const { return m_sonCekimBos; }
    QCoro::Task<void> sonrakiSoru();
    Q_INVOKABLE void toggleToken(qint64 grup);
    Q_INVOKABLE void temizleSecim();
    QCoro::Task<void> cevapKontrol();
    /** An external session always has a stage here: without one it is refused. */
    QCoro::Task<bool> hariciOturumKur(int hedef, std::optional<int> asama) override;

    // Guided stages ----------------------------------------------------------------------------
    const std::optional<SatzgliedModCAsama> &modCAsama() const { return m_modCAsama; }
    int modCSayac() const { return m_modC.sayac; }
    double ustalasildiYuzde() const { return m_modC.ustalasildiYuzde; }
    int gecisYuzdesi() const { return m_modC.gecisYuzdesi; }
    const std::optional<SatzgliedModCGecisBildirimi> &gecisBildirimi() const { return m_modC.bildirim; }

    QCoro::Task<bool> modCAsamaYukle();
    QCoro::Task<std::optional<SatzgliedModCMastery>> modCCevapSonrasi();
    QCoro::Task<std::optional<SatzgliedModCMastery>> modCMasteryKontrol();
    Q_INVOKABLE void modCGecisBildirimTemizle();

    /** Guided answers between two mastery checks. */
    static constexpr int kModCKontrolAraligi = 25;

Q_SIGNALS:
    void changed();
    /**
     * An answer was checked while `cevapSonrasiSeslendirme` is on: the screen
     * reads \a cumle aloud with its speech service.
     */
    void cevapSonrasiSeslendirmeIstendi(const QString &cumle);

protected:
    void _hariciYedegiGeriYukle() override;
    void _oturumuSifirla() override;
    void _hariciBildir() override { Q_EMIT changed(); }

private:
    struct Yedek
    {
        QString seviye;
        QStringList roller;
        QList<int> tempuslar;
        QSet<QString> extrasBlacklist;
        QStringList yapilarBlacklist;
        QString calismaModu;
    };

    std::optional<QString> _currentUserId() const;
    BackendClient *client() const;
    PreferenceStore *yerel() const;
    QCoro::Task<void> _loadGenelIlerleme();
    void _cevapSonrasiGenelIlerlemeGuncelle(int puan, bool yeniRol);
    QCoro::Task<void> _loadCeviri(qint64 id, quint64 nesil);
    void _uygulaEfektifSet();
    void _loadTercihlerFromPrefs();
    QJsonObject _ozellikHaritasi() const;
    void _soruyuKoy(SatzgliedSorusu soru);
    QCoro::Task<void> _dailyStats(int puan, QString userId);
    void _prefYaz(QString key, QJsonValue value);
    QCoro::Task<void> _prefYazBekle(const QString &key, const QJsonValue &value);
    RehberliAsamaKapisi::Kancalar _modCKancalari();
    QCoro::Task<void> _bayrakGuncelle(bool CumleOgesiBelirlemeProvider::*alan, QString key, bool value);
    /** Another session user: the holder's defaults, then that user's settings. */
    void _kullaniciDegisti();

    OturumBaglami m_baglam;
    QuestionService m_service;
    AnswerEvaluator m_evaluator;
    SatzgliedService m_satzglied;
    ProfilTercihleri *m_tercihler;
    SfxService *m_sfx;
    KullaniciSahipligi *m_sahiplik;
    /** The device's copy of the settings may stand in for the profile (not once another user signed in). */
    bool m_cihazKopyasi = true;
    /** The last load found a stored selection (the profile's entry or the device's roles, tenses or preset). */
    bool m_secimKayitli = false;
    Zar m_zar;
    std::function<void(int)> m_sesCalici;

    // settings
    QString m_seviye = QStringLiteral("A1");
    SatzgliedPreset m_seciliPreset = SatzgliedPreset::baslangic;
    QStringList m_seciliRoller{QStringLiteral("sb"), QStringLiteral("fi")};
    QList<int> m_seciliTempuslar{0};
    bool m_ceviriGoster = false;
    bool m_sesEfekti = true;
    bool m_cevapSonrasiSeslendirme = false;
    bool m_otomatikIlerleme = true;
    bool m_otomatikSeslendirme = true;
    int m_beklemeSuresiSaniye = 2;
    int m_gorunumTuru = 0;
    QString m_calismaModu = QStringLiteral("serbest");
    QString m_icerikDili = QStringLiteral("tr");

    // session
    /** The criterion roll (m_zar) and the recent sentence ids. */
    KriterliSecici m_secici;
    bool m_oturumAktif = false;
    bool m_yukleniyor = false;
    bool m_sonCekimBos = false;
    std::optional<SatzgliedSorusu> m_soru;
    /** Grows with every question put in place: a translation of an older one is dropped. */
    quint64 m_soruNesli = 0;
    bool m_cevaplandi = false;
    std::optional<QString> m_ceviri;
    QList<qint64> m_seciliGruplar;
    int m_sonPuan = 0;
    int m_sonBonus = 0;
    bool m_sonDogru = false;
    QString m_sonKriter;
    int m_cevaplanan = 0;
    int m_dogruSayisi = 0;
    int m_yanlisSayisi = 0;
    int m_oturumPuani = 0;
    int m_cevaplananRol = 0;
    double m_ortalamaPuan = 0;
    qint64 m_toplamSoru = 0;
    qint64 m_toplamPuan = 0;
    bool m_genelYukleniyor = false;
    QList<SatzgliedCevapGecmisi> m_cevapGecmisi;
    QSet<QString> m_extrasBlacklist;
    QStringList m_yapilarBlacklist;
    HariciOturum<Yedek> m_harici;

    // guided stages
    std::optional<SatzgliedModCAsama> m_modCAsama;
    RehberliAsamaKapisi m_modC{kModCKontrolAraligi, 100};
};
