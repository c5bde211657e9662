#pragma once

#include "shared/data/services/kelime_listesi_service.h"
#include "features/kelime_ogrenme_v2/domain/cumle_turu_preset.h"
#include "features/kelime_ogrenme_v2/domain/modc_gecis_bildirimi.h"
#include "features/kelime_ogrenme_v2/domain/v2_answer_history_item.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/calisma_modu.h"
#include "shared/domain/kelime_kaynagi.h"
#include "shared/domain/modc_records.h"
#include "shared/presentation/question_views/seslendirme_sirasi.h"
#include "shared/presentation/question_views/layout_theme_helper.h"
#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BackendClient;
class ListeKaynagi;
class PreferenceStore;
class ProfilTercihleri;

/**
 * The one app-wide state holder of the sentence-based vocabulary exercise:
 * the learner's settings (kept in the preference store and under
 * "kelime_ogrenme_v2" in the profile), the sentence presets and filters, the
 * word source with word choice, progress and answer history, and the guided
 * stages. The screen, the question view, the sheets and the wizard read it and
 * rebuild on changed().
 *
 * Settings: every setter assigns, notifies, and then starts the local write (where the
 * setting has a local key) and the profile save without waiting. The profile is read
 * lazily, once per run, at the first word choice or the first guided stage load.
 * Until that read has landed, a save merges only the settings changed in this run into
 * the stored object, and the read does not undo them; saves go through the server-side
 * merge of one preference key, so other features' keys are never touched.
 */
class KelimeOgrenmeV2Provider : public QObject, public HesabaBagli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")

    // Speech, sound, look and tutorial.
    Q_PROPERTY(bool otomatikSeslendirme READ otomatikSeslendirme NOTIFY changed)
    Q_PROPERTY(bool otomatikCeviriSeslendirme READ otomatikCeviriSeslendirme NOTIFY changed)
    Q_PROPERTY(int seslendirmeSirasi READ seslendirmeSirasiValue NOTIFY changed)
    Q_PROPERTY(bool cevapSonrasiSeslendirme READ cevapSonrasiSeslendirme NOTIFY changed)
    Q_PROPERTY(bool sesEfekti READ sesEfekti NOTIFY changed)
    Q_PROPERTY(bool gramerRenklendirme READ gramerRenklendirme NOTIFY changed)
    /** The question look by name: "klasik", "quizGame" or "immersion". */
    Q_PROPERTY(QString gorunumTuru READ gorunumTuruAdi NOTIFY changed)
    Q_PROPERTY(bool coachMarkGosterildi READ coachMarkGosterildi NOTIFY changed)

    // Answering and display.
    Q_PROPERTY(bool cevaplamaCoktanSecme READ cevaplamaCoktanSecme NOTIFY changed)
    Q_PROPERTY(bool altSiksizMod READ altSiksizMod NOTIFY changed)
    /** The current answer-type code: "y", "m2" or "c". */
    Q_PROPERTY(QString cevaplamaKodu READ cevaplamaKodu NOTIFY changed)
    Q_PROPERTY(bool bilmiyorumGoster READ bilmiyorumGoster NOTIFY changed)
    Q_PROPERTY(double yaziBoyutu READ yaziBoyutu NOTIFY changed)
    Q_PROPERTY(int beklemeSuresiSaniye READ beklemeSuresiSaniye NOTIFY changed)
    /** "serbest" or "rehberli". */
    Q_PROPERTY(QString calismaModu READ calismaModuMetni NOTIFY changed)
    Q_PROPERTY(bool misafirModu READ misafirModu NOTIFY changed)

    // Word and sentence filters.
    Q_PROPERTY(QStringList seciliKelimeTurleri READ seciliKelimeTurleri NOTIFY changed)
    Q_PROPERTY(QStringList seciliKelimeSeviyeleri READ seciliKelimeSeviyeleri NOTIFY changed)
    Q_PROPERTY(QVariantList seciliKelimeGoethe READ seciliKelimeGoetheListesi NOTIFY changed)
    Q_PROPERTY(bool sadeceGoethe READ sadeceGoethe NOTIFY changed)
    /** The sentence preset by name ("baslangic" .. "serbest"). */
    Q_PROPERTY(QString seciliCumlePreset READ seciliCumlePresetAdi NOTIFY changed)
    Q_PROPERTY(QString onerilenPreset READ onerilenPresetAdi NOTIFY changed)
    Q_PROPERTY(QVariantList seciliTempuslar READ seciliTempuslarListesi NOTIFY changed)
    Q_PROPERTY(QVariantList seciliStrukturler READ seciliStrukturlerListesi NOTIFY changed)
    Q_PROPERTY(QStringList seciliPrateritumTurleri READ seciliPrateritumTurleriListesi NOTIFY changed)
    /** The current preset's own tenses, structures and Präteritum kinds (empty for serbest). */
    Q_PROPERTY(QVariantMap onerilenSet READ onerilenSetMap NOTIFY changed)

    // Word choice and progress.
    Q_PROPERTY(QVariantMap seciliListe READ seciliListeMap NOTIFY changed)
    Q_PROPERTY(bool listeModu READ listeModu NOTIFY changed)
    Q_PROPERTY(bool modalModu READ modalModu NOTIFY changed)
    Q_PROPERTY(bool hariciOturum READ hariciOturum NOTIFY changed)
    Q_PROPERTY(int toplamKelimeSayisi READ ddSoruToplamKelimeSayisi NOTIFY changed)
    Q_PROPERTY(int cevaplananSayisi READ cevaplananSayisi NOTIFY changed)
    Q_PROPERTY(double ortalamaOran READ ortalamaOran NOTIFY changed)
    Q_PROPERTY(double ortalamaPuan READ ortalamaPuan NOTIFY changed)
    Q_PROPERTY(double genelIlerleme READ genelIlerleme NOTIFY changed)
    Q_PROPERTY(bool genelIlerlemeYukleniyor READ genelIlerlemeYukleniyor NOTIFY changed)
    Q_PROPERTY(int filtreNesli READ filtreNesli NOTIFY changed)
    /** Why the current word was chosen, by name ("guclendirme", "gelisim", "odaklan", "yeni"). */
    Q_PROPERTY(QString secimNedeni READ secimNedeniAdi NOTIFY changed)
    Q_PROPERTY(int oturumSoruSayisi READ oturumSoruSayisi NOTIFY changed)
    Q_PROPERTY(int oturumDogru READ oturumDogru NOTIFY changed)
    Q_PROPERTY(int oturumYakin READ oturumYakin NOTIFY changed)
    Q_PROPERTY(int oturumYanlis READ oturumYanlis NOTIFY changed)
    Q_PROPERTY(bool kelimeSayilariYuklendi READ kelimeSayilariYuklendi NOTIFY changed)
    Q_PROPERTY(QVariantList listeKelimeOnizleme READ listeKelimeOnizleme NOTIFY changed)
    /** The answer history for the answers sheet, newest first: maskedSentence, userAnswer,
     *  correctAnswer, score, saat ("HH:mm:ss") and tokens. */
    Q_PROPERTY(QVariantList cevapGecmisiListesi READ cevapGecmisiListesi NOTIFY changed)

    // Guided mode.
    Q_PROPERTY(int aktifAsama READ aktifAsamaValue NOTIFY changed)
    Q_PROPERTY(bool asamaYuklu READ asamaYuklu NOTIFY changed)
    Q_PROPERTY(QVariantMap modCAsama READ modCAsamaMap NOTIFY changed)
    Q_PROPERTY(double modCMasteryYuzde READ modCMasteryYuzde NOTIFY changed)
    /** The stage pool size; -1 while unknown. */
    Q_PROPERTY(int modCHavuzToplam READ modCHavuzToplamValue NOTIFY changed)
    Q_PROPERTY(int ddModCGosterilenYuzde READ ddModCGosterilenYuzde NOTIFY changed)
    Q_PROPERTY(bool gecisBildirimiVar READ gecisBildirimiVar NOTIFY changed)

public:
    /** The route of the exercise. */
    static constexpr auto kRota = "/cumlede_kelime_calisma";
    /** The feature's key in the profile preferences. */
    static constexpr auto kProfilAnahtari = "kelime_ogrenme_v2";
    /** Answers kept in the history. */
    static constexpr int kGecmisBoyu = 50;

    /**
     * Sets every default, makes the services over \a client (default: the process's
     * backend client) and applies the settings stored in \a prefs (default: the
     * process's preference store).
     */
    explicit KelimeOgrenmeV2Provider(QObject *parent = nullptr, BackendClient *client = nullptr,
                                     PreferenceStore *prefs = nullptr);
    ~KelimeOgrenmeV2Provider() override;

    // --- Settings: speech, sound, look, tutorial ------------------------------------------
    bool otomatikSeslendirme() const { return m_otomatikSeslendirme; }
    bool otomatikCeviriSeslendirme() const { return m_otomatikCeviriSeslendirme; }
    SeslendirmeSirasi seslendirmeSirasi() const { return m_seslendirmeSirasi; }
    int seslendirmeSirasiValue() const { return int(m_seslendirmeSirasi); }
    bool cevapSonrasiSeslendirme() const { return m_cevapSonrasiSeslendirme; }
    bool sesEfekti() const { return m_sesEfekti; }
    bool gramerRenklendirme() const { return m_gramerRenklendirme; }
    SoruGorunumTuru gorunumTuru() const { return m_gorunumTuru; }
    QString gorunumTuruAdi() const { return soruGorunumTuruAdi(m_gorunumTuru); }
    bool coachMarkGosterildi() const { return m_coachMarkGosterildi; }

    /** Reads the settings kept on this computer for the signed-in account. */
    void yerelAyarlariOku();
    void loadGorunumTuru();
    void loadSeslendirmeAyarlari();
    void loadSeslendirmeSirasi();
    void loadCevapSonrasiSeslendirme();
    void loadSesEfekti();
    void loadGramerRenklendirme();
    void loadCoachMarkGosterildi();

    void updateGorunumTuru(SoruGorunumTuru value);
    void updateOtomatikSeslendirme(bool value);
    void updateOtomatikCeviriSeslendirme(bool value);
    void updateSeslendirmeSirasi(SeslendirmeSirasi value);
    void updateCevapSonrasiSeslendirme(bool value);
    void updateSesEfekti(bool value);
    void updateGramerRenklendirme(bool value);
    /** The finish (and skip) of the first-use tutorial: the flag becomes true once. */
    Q_INVOKABLE void markCoachMarkGosterildi();

    // --- Settings: answering, display, mode, word filters ---------------------------------
    bool cevaplamaCoktanSecme() const { return m_cevaplamaCoktanSecme; }
    bool altSiksizMod() const { return m_altSiksizMod; }
    QString cevaplamaKodu() const;
    bool bilmiyorumGoster() const { return m_bilmiyorumGoster; }
    double yaziBoyutu() const { return m_yaziBoyutu; }
    int beklemeSuresiSaniye() const { return m_beklemeSuresiSaniye; }
    CalismaModu calismaModuDegeri() const { return m_calismaModu; }
    QString calismaModuMetni() const { return ::calismaModuAdi(m_calismaModu); }
    bool misafirModu() const { return m_misafirModu; }
    QStringList seciliKelimeTurleri() const { return m_seciliKelimeTurleri; }
    QStringList seciliKelimeSeviyeleri() const { return m_seciliKelimeSeviyeleri; }
    QList<int> seciliKelimeGoethe() const { return m_seciliKelimeGoethe; }
    QVariantList seciliKelimeGoetheListesi() const;
    /** The Goethe-B1 list is exactly [1]. */
    bool sadeceGoethe() const;

    void updateSeciliMod(CalismaModu value);
    void updateBilmiyorumGoster(bool value);
    void updateYaziBoyutu(double value);
    void updateBeklemeSuresiSaniye(int value);
    void updateCevaplamaCoktanSecme(bool value);
    void updateAltSiksizMod(bool value);
    void updateSeciliKelimeTurleri(QStringList value);
    void updateSeciliKelimeSeviyeleri(QStringList value);
    void updateSeciliKelimeGoethe(QList<int> value);

    // Setters for views (names and codes as the views hold them).
    Q_INVOKABLE void setGorunumTuruAdi(const QString &name);
    Q_INVOKABLE void setOtomatikSeslendirme(bool value) { updateOtomatikSeslendirme(value); }
    Q_INVOKABLE void setOtomatikCeviriSeslendirme(bool value) { updateOtomatikCeviriSeslendirme(value); }
    Q_INVOKABLE void setSeslendirmeSirasiAdi(const QString &name);
    Q_INVOKABLE void setCevapSonrasiSeslendirme(bool value) { updateCevapSonrasiSeslendirme(value); }
    Q_INVOKABLE void setSesEfekti(bool value) { updateSesEfekti(value); }
    Q_INVOKABLE void setGramerRenklendirme(bool value) { updateGramerRenklendirme(value); }
    Q_INVOKABLE void setBilmiyorumGoster(bool value) { updateBilmiyorumGoster(value); }
    Q_INVOKABLE void setYaziBoyutu(double value) { updateYaziBoyutu(value); }
    Q_INVOKABLE void setBeklemeSuresiSaniye(int value) { updateBeklemeSuresiSaniye(value); }
    Q_INVOKABLE void setCevaplamaCoktanSecme(bool value) { updateCevaplamaCoktanSecme(value); }
    Q_INVOKABLE void setAltSiksizMod(bool value) { updateAltSiksizMod(value); }
    Q_INVOKABLE void setCalismaModuAdi(const QString &name);
    /** Adds \a level at the end, or removes it when selected. */
    Q_INVOKABLE void toggleSeviye(const QString &level);
    /** Adds \a type at the end, or removes it when selected. */
    Q_INVOKABLE void toggleKelimeTuru(const QString &type);
    Q_INVOKABLE void setSadeceGoethe(bool on);

    // --- Sentence presets and filters -----------------------------------------------------
    CumleTuruPreset seciliCumlePreset() const { return m_seciliCumlePreset; }
    QString seciliCumlePresetAdi() const { return cumle_turu_preset::presetAdi(m_seciliCumlePreset); }
    QString onerilenPresetAdi() const;
    QList<int> seciliTempuslar() const { return m_seciliTempuslar; }
    QList<int> seciliStrukturler() const { return m_seciliStrukturler; }
    QSet<QString> extrasBlacklist() const { return m_extrasBlacklist; }
    QSet<QString> seciliPrateritumTurleri() const { return m_seciliPrateritumTurleri; }
    bool tempusAgirlikAktif() const { return m_tempusAgirlikAktif; }
    QVariantList seciliTempuslarListesi() const;
    QVariantList seciliStrukturlerListesi() const;
    QStringList seciliPrateritumTurleriListesi() const;
    QVariantMap onerilenSetMap() const;

    /** The recommended preset for \a levels; with none, the active guided stage's level. */
    CumleTuruPreset onerilenPresetHesapla(const QStringList &levels) const;
    cumle_turu_preset::OnerilenSet onerilenSetHesapla() const;
    void updateCumlePreset(CumleTuruPreset preset);
    void updateSeciliTempuslar(QList<int> value);
    void updateSeciliStrukturler(QList<int> value);
    void togglePrateritumTur(const QString &kind);
    Q_INVOKABLE void setCumlePresetAdi(const QString &name);
    Q_INVOKABLE void toggleTempus(int code);
    Q_INVOKABLE void toggleStruktur(int code);
    Q_INVOKABLE void togglePrateritumTuru(const QString &kind) { togglePrateritumTur(kind); }

    // --- Profile ------------------------------------------------------------------------------
    bool profilSenkronize() const { return m_profilSenkronize; }
    /** The signed-in user's id; none without a session or a client. */
    std::optional<QString> currentUserId() const;
    Q_INVOKABLE QString currentUserIdText() const { return currentUserId().value_or(QString()); }
    /** Reads the profile object and applies it; errors are logged. */
    QCoro::Task<void> syncUserPreferencesFromSupabase(QString userId);
    /**
     * The profile read of the run, once (profilSenkronize): started by the screen so that the mode
     * choice and the wizard show the stored settings, and by the word choice and the guided stage
     * load when nothing read it before. Nothing without a signed-in user.
     */
    QCoro::Task<void> profiliBirKezOku();
    /** Writes the feature object (see the class comment); errors are logged. */
    QCoro::Task<void> saveUserPreferencesToSupabase();
    /** The feature object of the current fields, as the profile stores it. */
    QJsonObject profilNesnesi() const;
    /** Puts back the exercise state for a new start (the words come from the pool again); stores nothing. */
    Q_INVOKABLE void resetAll();
    /**
     * Another account (or the guest became a member): the daily-tour, list and modal sessions end,
     * the exercise state goes back as resetAll does, the words come from the pool, and the new
     * account's settings are read (locally now, from its profile when the screen next asks).
     */
    void hesapDegisti() override;

    // --- Word choice and modes ---------------------------------------------------------------
    KelimeKaynagi *kelimeKaynagi() const { return m_kelimeKaynagi; }
    QList<QJsonObject> sonHavuz() const { return m_sonHavuz; }
    QString uygulananKriter() const { return m_uygulananKriter; }
    double bilmeOrani() const { return m_bilmeOrani; }
    int havuzToplam() const { return m_havuzToplam; }
    int filtreSayi() const { return m_filtreSayi; }
    KelimeSecimNedeni secimNedeni() const { return m_secimNedeni; }
    QString secimNedeniAdi() const { return kelimeSecimNedeniAdi(m_secimNedeni); }
    std::optional<QJsonObject> seciliListe() const { return m_seciliListe; }
    QVariantMap seciliListeMap() const;
    bool listeModu() const { return m_listeModu; }
    bool modalModu() const { return m_modalModu; }
    bool hariciOturum() const { return m_hariciOturum; }
    std::optional<int> hariciHedef() const { return m_hariciHedef; }
    int filtreNesli() const { return m_filtreNesli; }

    /** The next word by the current source; none when it has none. Source errors reach the caller. */
    QCoro::Task<std::optional<QJsonObject>> yenidenDoldurVeSec(QList<int> goethe, QStringList levels, QString userId,
                                                               QStringList types);
    KelimeSecimNedeni _secimNedeniBelirle(const QJsonObject &row) const;
    void misafirOturumuBaslat();
    QCoro::Task<void> listeModunaGir(QJsonObject liste, std::optional<QString> seviyeZorla = std::nullopt);
    void listeModundanCik();
    QCoro::Task<bool> modalModunaGir();
    /** Makes \a kaynak the current source (taking it over) after resetting the old one. */
    void setKelimeKaynagi(KelimeKaynagi *kaynak);
    QCoro::Task<bool> hariciOturumKur(int hedef);
    /** Ends the daily-tour session and the session it ran: the counters and last answers start again. */
    void hariciOturumuKapat();

    // --- Progress and history ----------------------------------------------------------------
    int ddSoruToplamKelimeSayisi() const { return m_toplamKelimeSayisi; }
    int cevaplananSayisi() const { return m_cevaplananSayisi; }
    double ortalamaOran() const { return m_ortalamaOran; }
    double ortalamaPuan() const { return m_ortalamaPuan; }
    double genelIlerleme() const { return m_genelIlerleme; }
    bool genelIlerlemeYukleniyor() const { return m_genelIlerlemeYukleniyor; }
    const QList<V2AnswerHistoryItem> &cevapGecmisi() const { return m_cevapGecmisi; }
    QVariantList cevapGecmisiListesi() const;
    int oturumSoruSayisi() const { return m_oturumSoruSayisi; }
    int oturumDogru() const { return m_oturumDogru; }
    int oturumYakin() const { return m_oturumYakin; }
    int oturumYanlis() const { return m_oturumYanlis; }

    void cevapSonrasiIlerlemeGuncelle(int puan, bool yeniKelime, double oncekiOrtalama);
    void addAnswer(V2AnswerHistoryItem item);
    /** Reloads the progress figures for the signed-in user, then notifies. */
    QCoro::Task<void> yenileGenelIlerleme();
    Q_INVOKABLE void yenileGenelIlerlemeBaslat();
    QCoro::Task<void> _loadGenelIlerleme(QString userId);

    const QMap<QString, int> &kelimeSayilari() const { return m_kelimeSayilari; }
    bool kelimeSayilariYuklendi() const { return m_kelimeSayilariYuklendi; }
    void setKelimeSayilari(QMap<QString, int> sayilar);
    int getKelimeSayisi(const QStringList &types, const QStringList &levels, const QList<int> &goethe) const;
    /** The count for the current selection (types, levels, Goethe list). */
    Q_INVOKABLE int seciliKelimeSayisi() const;
    /** The count for the given levels over all six word types and every Goethe value. */
    Q_INVOKABLE int seviyeKelimeSayisi(const QStringList &levels) const;

    QList<QJsonObject> ddListeKelimeCache() const;
    QVariantList listeKelimeOnizleme() const;
    QList<QJsonObject> getListeIciSiklar(const QJsonObject &soru) const;
    ListeKaynagi *_listeKaynagiRef() const;
    HavuzKaynagi *_havuzKaynagiRef() const;
    QList<QJsonObject> sonHavuzDebug() const { return m_sonHavuz; }
    QString sonKriterDebug() const;
    int sonRpcDenemeDebug() const;
    QList<qint64> sonSorulanKelimeIdleriDebug() const;

    // --- Guided mode --------------------------------------------------------------------------
    std::optional<int> aktifAsama() const { return m_aktifAsama; }
    int aktifAsamaValue() const { return m_aktifAsama.value_or(0); }
    std::optional<ModCAsama> modCAsama() const { return m_modCAsama; }
    bool asamaYuklu() const { return m_modCAsama.has_value(); }
    QVariantMap modCAsamaMap() const;
    double modCMasteryYuzde() const { return m_modCMasteryYuzde; }
    int sonKontrolSoruNo() const { return m_sonKontrolSoruNo; }
    std::optional<int> modCHavuzToplam() const { return m_modCHavuzToplam; }
    int modCHavuzToplamValue() const { return m_modCHavuzToplam.value_or(-1); }
    std::optional<int> modCGecisYuzdesi() const { return m_modCGecisYuzdesi; }
    std::optional<modc_gecis::ModCGecisBildirimi> modCGecisBildirimi() const { return m_modCGecisBildirimi; }
    bool gecisBildirimiVar() const { return m_modCGecisBildirimi.has_value(); }
    std::optional<QString> cevaplamaTercihi() const { return m_cevaplamaTercihi; }
    std::optional<double> gosterimBazi() const { return m_gosterimBazi; }
    int sonGosterilenYuzde() const { return m_sonGosterilenYuzde; }
    bool modCIlkGiris() const { return m_modCIlkGiris; }

    QCoro::Task<bool> modCAsamaYukle(QString userId);
    QCoro::Task<std::optional<ModCMastery>> modCCevapSonrasi(QString userId);
    QCoro::Task<std::optional<ModCMastery>> modCMasteryKontrol(QString userId);
    QCoro::Task<std::optional<ModCMastery>> _modCTirmanisYerelFallback(QString userId);
    QCoro::Task<ModCMastery> _modCTirmanisUygula(QString userId, ModCTirmanis t);
    void _modCCevaplamaModuSet(const QString &mod);
    Q_INVOKABLE void updateCevaplamaTercihi(const QString &mod);
    Q_INVOKABLE void modCGecisBildirimTemizle();
    std::optional<QString> modCSeviye() const;
    int ddModCGosterilenYuzde() const;

    /** The question service of the exercise (a value over the backend client). */
    const QuestionService &questionService() const { return m_questionService; }
    BackendClient *client() const;

    /** A profile save is running (saves run one at a time). */
    bool kayitSuruyor() const { return m_kayitSuruyor; }

Q_SIGNALS:
    void changed();
    /** The running profile saves have all ended. */
    void _kayitBitti();

private:
    // Local preference store.
    PreferenceStore *prefs() const;
    /** Reads the stored true/false setting \a ad into \a hedef (kept when nothing is stored); logs under \a etiket without a store. */
    void boolAyariYukle(const char *etiket, const char *ad, bool &hedef);
    void yerelYaz(const QString &key, const QJsonValue &value, const QString &tag);
    void _loadCalismaModu();
    void _loadCumlePreset();
    void _persistCumlePreset(CumleTuruPreset preset);

    // Profile.
    void kaydetBaslat();
    void degisti(std::initializer_list<const char *> keys);
    QCoro::Task<void> kaydetAdimi();

    // Sentence filters.
    void _uygulaEfektifFiltre();
    void _maybeAutoSerbest();
    void _invalidateForFilterChange(bool sifirlaKelimeStats = true);

    void kaynagiDegistir(KelimeKaynagi *kaynak);
    void listeIstatistikleriniAl(const ListeKaynagi &liste);

    QPointer<BackendClient> m_client;
    QPointer<PreferenceStore> m_prefs;
    QuestionService m_questionService;
    KelimeListesiService m_listeServisi;
    ProfilTercihleri *m_tercihler;
    KelimeKaynagi *m_kelimeKaynagi = nullptr;

    // Speech, sound, look, tutorial.
    bool m_otomatikSeslendirme = true;
    bool m_otomatikCeviriSeslendirme = true;
    SeslendirmeSirasi m_seslendirmeSirasi = SeslendirmeSirasi::onceSoru;
    bool m_cevapSonrasiSeslendirme = false;
    bool m_sesEfekti = true;
    bool m_gramerRenklendirme = true;
    SoruGorunumTuru m_gorunumTuru = SoruGorunumTuru::klasik;
    bool m_coachMarkGosterildi = false;

    // Word choice.
    QList<QJsonObject> m_sonHavuz;
    QString m_uygulananKriter;
    double m_bilmeOrani = 0;
    int m_havuzToplam = 0;
    int m_filtreSayi = 0;
    QStringList m_seciliKelimeTurleri;
    QStringList m_seciliKelimeSeviyeleri;
    QList<int> m_seciliKelimeGoethe{0, 1};

    // Guided mode.
    std::optional<int> m_aktifAsama;
    std::optional<ModCAsama> m_modCAsama;
    double m_modCMasteryYuzde = 0;
    int m_sonKontrolSoruNo = 0;
    std::optional<int> m_modCHavuzToplam;
    std::optional<int> m_modCGecisYuzdesi;
    std::optional<modc_gecis::ModCGecisBildirimi> m_modCGecisBildirimi;
    std::optional<QString> m_cevaplamaTercihi;
    std::optional<double> m_gosterimBazi;
    int m_sonGosterilenYuzde = 0;
    bool m_modCIlkGiris = false;

    bool m_cevaplamaCoktanSecme = true;
    bool m_altSiksizMod = true;
    CalismaModu m_calismaModu = CalismaModu::serbest;
    bool m_misafirModu = false;
    std::optional<QJsonObject> m_seciliListe;
    bool m_listeModu = false;
    bool m_modalModu = false;

    // Sentence filters.
    QList<int> m_seciliTempuslar;
    QList<int> m_seciliStrukturler;
    CumleTuruPreset m_seciliCumlePreset = CumleTuruPreset::baslangic;
    QSet<QString> m_extrasBlacklist;
    QSet<QString> m_seciliPrateritumTurleri;
    bool m_tempusAgirlikAktif = true;

    // Progress.
    int m_toplamKelimeSayisi = 0;
    int m_cevaplananSayisi = 0;
    double m_ortalamaOran = 0;
    double m_ortalamaPuan = 0;
    bool m_genelIlerlemeYukleniyor = false;
    double m_genelIlerleme = 0;
    int m_filtreNesli = 0;
    KelimeSecimNedeni m_secimNedeni = KelimeSecimNedeni::yeni;
    bool m_bilmiyorumGoster = true;
    double m_yaziBoyutu = 1.0;
    int m_beklemeSuresiSaniye = 2;
    QList<V2AnswerHistoryItem> m_cevapGecmisi;
    int m_oturumSoruSayisi = 0;
    int m_oturumDogru = 0;
    int m_oturumYakin = 0;
    int m_oturumYanlis = 0;
    QMap<QString, int> m_kelimeSayilari;
    bool m_kelimeSayilariYuklendi = false;
    bool m_profilSenkronize = false;
    bool m_hariciOturum = false;
    std::optional<int> m_hariciHedef;

    // Profile writes go through m_tercihler's guard: until the profile read has landed, only the
    // keys changed in this run are merged into the stored object, and the read leaves those keys alone.
    bool m_kayitSuruyor = false;
    bool m_kayitBekliyor = false;
};
