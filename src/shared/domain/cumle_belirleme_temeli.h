#pragma once

#include "shared/data/repositories/question_repository.h"
#include "shared/domain/harici_cumle_motoru.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/domain/rehberli_asama_kapisi.h"
#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QDebug>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <utility>

class BackendClient;
class KullaniciSahipligi;
class PreferenceStore;
class ProfilTercihleri;
class SfxService;

/** What one sentence exercise supplies to the frame it shares with the other: its names, keys and thresholds. */
struct CumleBelirlemeKimligi
{
    /** The exercise's key of the profile preferences ("tempus_belirleme", ...). */
    QString profilGirdisi;
    /** The start of its local keys ("tempus_", "satzglied_"). */
    QString yerelOnek;
    /** The tag of its log lines ("[Tempus] ", ...). */
    QString etiket;
    /** Its code in the daily activity ("TEMPUS", ...). */
    QString gunlukKod;
    /** How many units (tenses, roles) the overall progress counts at most. */
    int birimSayisi = 0;
    /** The pass threshold of a guided stage before the backend tells one. */
    int baslangicGecisYuzdesi = 80;
    /** The working mode is kept on the device too. */
    bool modYereldeTutulur = false;
};

/** The learner's overall progress as the exercise's procedure gives it. */
struct CumleGenelIlerleme
{
    int cevaplanan = 0;
    int toplam = 0;
    int ustalasildi = 0;
    double ortalamaPuan = 0;
    qint64 toplamSoru = 0;
    qint64 toplamPuan = 0;
};

/**
 * The frame of the two sentence-recognition exercises (tense, sentence elements): the settings they
 * share, kept on the device and under the exercise's profile entry, and the profile's read; the
 * criterion draw with its recent sentences; the session and its counters; the learner's overall
 * progress; the guided stages with their check every 25 answers; the daily activity of an answer.
 * Each exercise's state holder derives from it and keeps its own selection, question and answers.
 */
class CumleBelirlemeTemeli : public QObject, public HariciCumleMotoru, public HesabaBagli
{
    Q_OBJECT
    Q_INTERFACES(HariciCumleMotoru)
    QML_ANONYMOUS
    // What the views read; the rest is for the screens' C++.
    Q_PROPERTY(QString seviye READ seviye NOTIFY changed)
    Q_PROPERTY(bool sesEfekti READ sesEfekti NOTIFY changed)
    /** The result sheet counts down and continues by itself only while this is on. */
    Q_PROPERTY(bool otomatikIlerleme READ otomatikIlerleme NOTIFY changed)
    Q_PROPERTY(bool otomatikSeslendirme READ otomatikSeslendirme NOTIFY changed)
    Q_PROPERTY(int beklemeSuresiSaniye READ beklemeSuresiSaniye NOTIFY changed)

public:
    /** Another account: its session and settings start over (see KullaniciSahipligi). */
    void hesapDegisti() override;

    /** The criterion draw: an integer 0..99. */
    using Zar = std::function<int()>;

    ~CumleBelirlemeTemeli() override;

    /** Replaces the criterion draw (tests). */
    void setZar(Zar zar);
    /** Replaces what plays an answer's sound (tests); by default the holder's SfxService. */
    void setSesCalici(std::function<void(int)> calici);

    // Settings ------------------------------------------------------------------------------------
    QString seviye() const { return m_seviye; }
    bool sesEfekti() const { return m_sesEfekti; }
    bool otomatikIlerleme() const { return m_otomatikIlerleme; }
    bool otomatikSeslendirme() const { return m_otomatikSeslendirme; }
    int beklemeSuresiSaniye() const { return m_beklemeSuresiSaniye; }
    int gorunumTuru() const { return m_gorunumTuru; }
    QList<int> seciliTempuslar() const { return m_seciliTempuslar; }
    QString calismaModu() const { return m_calismaModu; }
    std::optional<int> aktifAsama() const { return m_modC.aktifAsama; }
    QSet<QString> extrasBlacklist() const { return m_extrasBlacklist; }

    QCoro::Task<void> updateSeviye(QString seviye);
    QCoro::Task<void> updateSesEfekti(bool value);
    QCoro::Task<void> updateOtomatikSeslendirme(bool value);
    QCoro::Task<void> updateOtomatikIlerleme(bool value);
    QCoro::Task<void> updateBeklemeSuresi(int saniye);
    QCoro::Task<void> updateGorunumTuru(int gorunum);
    Q_INVOKABLE void updateSeciliMod(const QString &mod);

    /**
     * Reads the settings at creation: the profile with a session user, else nothing; then the
     * exercise completes its selection. It runs again, from the defaults, whenever the session
     * passes to another user.
     */
    QCoro::Task<void> initPreferences();
    /** The profile writer: this exercise's key only, merged on the server. */
    QCoro::Task<void> saveUserPreferencesToSupabase();
    /** The profile reader; falls back to the preference store. */
    QCoro::Task<void> syncUserPreferencesFromSupabase(QString userId);

    // Session -------------------------------------------------------------------------------------
    bool oturumAktif() const { return m_oturumAktif; }
    bool yukleniyor() const override { return m_yukleniyor; }
    bool cevaplandi() const override { return m_cevaplandi; }
    int sonPuan() const override { return m_sonPuan; }
    int sonBonus() const { return m_sonBonus; }
    bool sonDogru() const { return m_sonDogru; }
    QString sonKriter() const { return m_sonKriter; }
    int cevaplanan() const { return m_cevaplanan; }
    int dogruSayisi() const { return m_dogruSayisi; }
    int yanlisSayisi() const { return m_yanlisSayisi; }
    int oturumPuani() const { return m_oturumPuani; }
    double ortalamaPuan() const { return m_ortalamaPuan; }
    qint64 toplamSoru() const { return m_toplamSoru; }
    qint64 toplamPuan() const { return m_toplamPuan; }
    bool genelYukleniyor() const { return m_genelYukleniyor; }
    QList<qint64> sonCidler() const { return m_secici.pencere().idler(); }
    /** The last fetch ended without a question (none in the pool, no user, a failure). */
    bool sonCekimBos() const override { return m_sonCekimBos; }

    /** Starts a session; completes when its first fetch has ended. */
    QCoro::Task<void> oturumuBaslat();
    Q_INVOKABLE void oturumuBitir();
    QCoro::Task<void> yeniSoruUret();
    QCoro::Task<void> sonrakiSoru() override;
    /** Sets the exam's content language where the exercise shows translations, then starts. */
    QCoro::Task<void> sinavOturumuBaslat(QString icerikDili) override;
    /** An external session always has a stage here: without one it is refused. */
    QCoro::Task<bool> hariciOturumKur(int hedef, std::optional<int> asamaId) override;

    // Guided stages -------------------------------------------------------------------------------
    int modCSayac() const { return m_modC.sayac; }
    double ustalasildiYuzde() const { return m_modC.ustalasildiYuzde; }
    int gecisYuzdesi() const { return m_modC.gecisYuzdesi; }
    const std::optional<ModCGecisBildirimi> &gecisBildirimi() const { return m_modC.bildirim; }
    /** Loads the active stage (the first when none) and applies its settings. */
    QCoro::Task<bool> modCAsamaYukle();
    QCoro::Task<std::optional<ModCMastery>> modCCevapSonrasi();
    QCoro::Task<std::optional<ModCMastery>> modCMasteryKontrol();
    Q_INVOKABLE void modCGecisBildirimTemizle();

    /** Guided answers between two mastery checks. */
    static constexpr int kModCKontrolAraligi = 25;

Q_SIGNALS:
    void changed();

protected:
    /** The entries of a blacklist in order, as the question fetch sends them. */
    static QStringList siraliListe(const QSet<QString> &set);

    /** What a guided stage sets: the same for both exercises, the rest the exercise takes itself. */
    struct AsamaAyari
    {
        int asamaId = 0;
        QString blok;
        int blokSirasi = 0;
        QString seviye;
        QList<int> tempuslar;
        QStringList extrasBlacklist;
        /** Applies the exercise's own settings of the stage; with \a yuklenen it is the stage the learner works in. */
        std::function<void(bool yuklenen)> uygula;
        /** What the stage load's log line tells after the level. */
        QString ayrinti;
    };

    /** Without \a client and \a yerel it uses the process's backend client and preference store. */
    CumleBelirlemeTemeli(CumleBelirlemeKimligi kimlik, QObject *parent, BackendClient *client, PreferenceStore *yerel);

    BackendClient *client() const;
    PreferenceStore *yerel() const;
    std::optional<QString> _currentUserId() const;
    void logLine(const QString &text) const;
    /** Writes one local key (\a anahtar without the exercise's start) and waits for it. */
    QCoro::Task<void> _prefYazBekle(QString anahtar, QJsonValue value);

    // What each exercise supplies ------------------------------------------------------------------
    /** Takes the exam's content language; an exercise without translations keeps nothing. */
    virtual void _sinavIcerikDili(const QString &dil) { Q_UNUSED(dil) }
    /** Sets the selection the chosen preset stands for at the current level. */
    virtual void _uygulaEfektifSet() = 0;
    /** The settings as the profile entry holds them. */
    virtual QJsonObject _ozellikHaritasi() const = 0;
    /** Takes the exercise's own settings from the profile entry (after the shared ones). */
    virtual void _profilGirdisiUygula(const QJsonObject &map) = 0;
    /** Takes the exercise's own settings from the device (after the shared ones). */
    virtual void _yereldenOku(PreferenceStore &store) = 0;
    /** The local copy of the settings written after a profile read, keys without the exercise's start. */
    virtual QList<std::pair<QString, QJsonValue>> _yerelKopya() const = 0;
    /** Before a load of the settings starts. */
    virtual void _yuklemeOncesi() {}
    /** After the load: the exercise completes its selection. */
    virtual void _yuklemeSonrasi() {}
    /** The exercise's defaults for another user (the frame has reset its own). */
    virtual void _varsayilanlaraDon() = 0;
    /** No question and nothing of one (session start and end). */
    virtual void _soruyuBirak() = 0;
    /** The answer history is emptied. */
    virtual void _gecmisiTemizle() = 0;
    /** A fetch starts: what the last question brought goes too (the selection goes in any case). */
    virtual void _cekimOncesi() {}
    /** Draws a question by the criterion roll; true with a question, false without, none when cancelled. */
    virtual QCoro::Task<std::optional<bool>> _soruCek(QString userId) = 0;
    /** A new question is in place. */
    virtual void _soruGeldi() {}
    /** The learner's overall progress; a failure throws. */
    virtual QCoro::Task<CumleGenelIlerleme> _genelIlerlemeGetir(QString userId) = 0;
    /** Reads a guided stage; none when it does not exist. */
    virtual QCoro::Task<std::optional<AsamaAyari>> _asamaGetir(int asama) = 0;
    /** An external session of \a hedef questions starts: the learner's own settings are set aside. */
    virtual void _yedekAl(int hedef) = 0;
    virtual QCoro::Task<std::optional<ModCMastery>> _modCMastery(int asama) = 0;
    virtual QCoro::Task<void> _modCGecisYaz(int asama, int yuzde) = 0;

    /** One fetch by the criterion roll, with the window's recent sentences and the exercise's log lines. */
    template<typename Soru>
    QCoro::Task<KriterliCekim<Soru>>
    _kriterliCek(std::function<QCoro::Task<std::optional<Soru>>(QString kriter, std::optional<QList<qint64>> son)> getir);

    /** The session's counters and last answer at 0. */
    void _sayaclariSifirla();
    /** One checked answer in the session's counters. */
    void _cevapSay(bool dogru);
    /** Plays the answer's sound when the learner's switch is on. */
    void _sesCal(int puan);
    void _cevapSonrasiGenelIlerlemeGuncelle(int puan, bool yeniBirim);
    /** Today's activity of one answer, started without waiting. */
    void _gunlukAktiviteBaslat(int puan);
    /** The stage's shared settings in force (its own the exercise applies). */
    void _asamaAyariniUygula(const AsamaAyari &stage);
    /** Sets a switch, writes it locally and then to the profile. */
    QCoro::Task<void> _bayrakGuncelle(bool &alan, QString anahtar, bool value);
    void _loadTercihlerFromPrefs();
    void _oturumuSifirla() override;
    void _hariciBildir() override { Q_EMIT changed(); }
    /** The selection of an answer goes (a new question, a session's end). */
    virtual void _secimiBirak() = 0;

    CumleBelirlemeKimligi m_kimlik;
    OturumBaglami m_baglam;
    QuestionService m_service;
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
    int m_gorunumTuru = 0;
    QList<int> m_seciliTempuslar;
    QString m_calismaModu = QStringLiteral("serbest");
    QSet<QString> m_extrasBlacklist;

    /** The criterion roll (m_zar) and the recent sentence ids. */
    KriterliSecici m_secici;
    bool m_oturumAktif = false;
    bool m_yukleniyor = false;
    bool m_sonCekimBos = false;
    bool m_cevaplandi = false;
    bool m_sonDogru = false;
    int m_sonPuan = 0;
    int m_sonBonus = 0;
    QString m_sonKriter;
    int m_cevaplanan = 0;
    int m_dogruSayisi = 0;
    int m_yanlisSayisi = 0;
    int m_oturumPuani = 0;
    int m_cevaplananBirim = 0;
    double m_ortalamaPuan = 0;
    qint64 m_toplamSoru = 0;
    qint64 m_toplamPuan = 0;
    bool m_genelYukleniyor = false;

    RehberliAsamaKapisi m_modC;

private:
    QCoro::Task<void> _loadGenelIlerleme(QString userId);
    RehberliAsamaKapisi::Kancalar _modCKancalari();
    /** Another session user: the defaults, then that user's settings. */
    void _kullaniciDegisti();
};

template<typename Soru>
QCoro::Task<KriterliCekim<Soru>> CumleBelirlemeTemeli::_kriterliCek(
    std::function<QCoro::Task<std::optional<Soru>>(QString kriter, std::optional<QList<qint64>> son)> getir)
{
    QPointer<CumleBelirlemeTemeli> self(this);
    KriterliCekimIstegi<Soru> istek;
    istek.getir = [self, getir = std::move(getir)](QString kriter) -> QCoro::Task<std::optional<Soru>> {
        std::optional<QList<qint64>> son;
        if (!self->m_secici.pencere().bos())
            son = self->m_secici.pencere().idler();
        co_return co_await getir(std::move(kriter), std::move(son));
    };
    istek.kimlik = [](const Soru &soru) { return soru.id; };
    istek.sonCareyeGeciliyor = [etiket = m_kimlik.etiket] {
        qDebug().noquote() << etiket + QStringLiteral("kriter denemeleri başarısız, son çare rastgele");
    };
    KriterliCekim<Soru> cekim = co_await m_secici.cek(self.get(), std::move(istek));
    if (!cekim.iptal && self)
        m_sonKriter = cekim.zarKriteri;
    co_return cekim;
}
