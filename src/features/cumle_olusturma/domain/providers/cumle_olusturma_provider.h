#pragma once

#include "features/cumle_olusturma/data/services/cumle_service.h"
#include "features/cumle_olusturma/domain/entities/cumle_sorusu.h"
#include "shared/data/repositories/question_repository.h"
#include "shared/domain/harici_cumle_motoru.h"
#include "shared/domain/kriter_zari.h"
#include "shared/domain/kullanici_sahipligi.h"
#include "shared/domain/rehberli_asama_kapisi.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"
#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BackendClient;
class PreferenceStore;
class ProfilTercihleri;

/**
 * The app-wide state of the sentence-building exercise: sessions of sentences
 * (free mode with levels and difficulty, guided stages, guest sessions with a
 * daily allowance kept by the server, and external sessions of the daily tour,
 * a learning-path step or the block exam), the word bank and the sentence
 * area, the scoring of the order, the per-level and per-structure statistics
 * and daily activity of members, the answer history, the sentence counts per
 * level and the three stored settings (look, work mode, active stage).
 */
class CumleOlusturmaProvider : public QObject, public HariciCumleMotoru, public HesabaBagli
{
    Q_OBJECT
    Q_INTERFACES(HariciCumleMotoru)
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    /** "klasik", "quizGame" or "immersion". */
    Q_PROPERTY(QString gorunumTuru READ gorunumTuru NOTIFY changed)
    /** "serbest" or "rehberli". */
    Q_PROPERTY(QString calismaModu READ calismaModu NOTIFY changed)
    Q_PROPERTY(QStringList seciliSeviyeler READ seciliSeviyeler NOTIFY changed)
    Q_PROPERTY(QString zorluk READ zorlukMetni NOTIFY changed)
    Q_PROPERTY(bool oturumAktif READ oturumAktif NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(int sonPuan READ sonPuan NOTIFY changed)
    Q_PROPERTY(int sonBonus READ sonBonus NOTIFY changed)
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    Q_PROPERTY(bool misafirLimitDoldu READ misafirLimitDoldu NOTIFY changed)
    Q_PROPERTY(int cevaplanan READ cevaplanan NOTIFY changed)
    Q_PROPERTY(int dogruSayisi READ dogruSayisi NOTIFY changed)
    Q_PROPERTY(int yanlisSayisi READ yanlisSayisi NOTIFY changed)
    Q_PROPERTY(QString ddCeviri READ ddCeviri NOTIFY changed)
    Q_PROPERTY(QString icerikDili READ icerikDili WRITE setIcerikDili NOTIFY changed)
    Q_PROPERTY(double yaziBoyutu READ yaziBoyutu NOTIFY changed)
    Q_PROPERTY(bool otomatikSeslendirme READ otomatikSeslendirme NOTIFY changed)
    Q_PROPERTY(bool ttsCalisiyor READ ttsCalisiyor WRITE setTtsCalisiyor NOTIFY changed)
    Q_PROPERTY(bool hariciOturum READ hariciOturum NOTIFY changed)
    Q_PROPERTY(double ustalasildiYuzde READ ustalasildiYuzde NOTIFY changed)
    Q_PROPERTY(int gecisYuzdesi READ gecisYuzdesi NOTIFY changed)

public:
    /** Another account: its session and settings start over (see KullaniciSahipligi). */
    void hesapDegisti() override;

    /** Without \a client and \a yerel it uses the process's backend client and preference store. */
    explicit CumleOlusturmaProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                                    PreferenceStore *yerel = nullptr);
    ~CumleOlusturmaProvider() override;

    /** Replaces the random source of the sentence service (tests). */
    void setTohum(quint32 tohum);

    // Settings ---------------------------------------------------------------------------
    QString gorunumTuru() const { return m_gorunumTuru; }
    QString calismaModu() const { return m_calismaModu; }
    std::optional<int> aktifAsama() const { return m_modC.aktifAsama; }
    QStringList seciliSeviyeler() const { return m_seciliSeviyeler; }
    std::optional<QString> zorluk() const { return m_zorluk; }
    QString zorlukMetni() const { return m_zorluk.value_or(QString()); }
    double yaziBoyutu() const { return m_yaziBoyutu; }
    bool otomatikSeslendirme() const { return m_otomatikSeslendirme; }
    QString icerikDili() const { return m_icerikDili; }
    void setIcerikDili(const QString &dil);

    Q_INVOKABLE void updateGorunumTuru(const QString &gorunum);
    Q_INVOKABLE void updateSeciliMod(const QString &mod);
    Q_INVOKABLE void updateYaziBoyutu(double boyut);
    Q_INVOKABLE void updateOtomatikSeslendirme(bool value);
    Q_INVOKABLE void zorlukDegistir(const QString &zorluk);
    Q_INVOKABLE void seciliSeviyeDegistir(const QString &seviye);

    /**
     * The load at creation: the profile with a session user, else the device. It runs again, from the
     * defaults, whenever the session passes to another user.
     */
    QCoro::Task<void> initPreferences();
    QCoro::Task<void> syncUserPreferencesFromSupabase();
    QCoro::Task<void> saveUserPreferencesToSupabase();

    // Session ----------------------------------------------------------------------------
    bool oturumAktif() const { return m_oturumAktif; }
    bool yukleniyor() const override { return m_yukleniyor; }
    const std::optional<CumleSorusu> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    QList<KelimeToken> kullaniciKelimeleri() const { return m_kullaniciKelimeleri; }
    QList<KelimeToken> kelimeBankasi() const { return m_kelimeBankasi; }
    bool cevaplandi() const override { return m_cevaplandi; }
    /** The right order shown: once answered, the accepted order closest to the built one; before, the stored one. */
    QString gosterilenCumle() const
    {
        if (m_cevaplandi && !m_gosterilenCumle.isEmpty())
            return m_gosterilenCumle;
        return m_soru ? m_soru->correctSentence() : QString();
    }
    int sonPuan() const override { return m_sonPuan; }
    int sonBonus() const { return m_sonBonus; }
    QList<CumleCevirisi> ceviriler() const { return m_ceviriler; }
    QString ddCeviri() const { return m_ceviriler.isEmpty() ? QString() : m_ceviriler.first().translate; }
    bool misafir() const { return m_misafir; }
    bool misafirLimitDoldu() const { return m_misafirLimitDoldu; }
    QList<qint64> misafirGorulenIdler() const { return m_misafirGorulenIdler; }
    int cevaplanan() const { return m_cevaplanan; }
    int dogruSayisi() const { return m_dogruSayisi; }
    int yanlisSayisi() const { return m_yanlisSayisi; }
    QList<AnswerHistoryItem> sonCevaplar() const { return m_sonCevaplar; }
    QList<qint64> sonCidler() const { return m_sonCidler.idler(); }
    bool ttsCalisiyor() const { return m_ttsCalisiyor; }
    void setTtsCalisiyor(bool value);
    bool hariciOturum() const override { return m_harici.aktif(); }
    std::optional<int> hedefSoruSayisi() const { return m_harici.hedefSoruSayisi(); }
    QMap<QString, int> cumleSayilari() const { return m_cumleSayilari; }
    bool cumleSayilariYuklendi() const { return m_cumleSayilariYuklendi; }

    /**
     * Starts a session (nothing without a selected level) and fetches its first sentence. A guest
     * session user always gets a guest session, whatever \a misafir says.
     */
    QCoro::Task<void> oturumuBaslat(bool misafir = false);
    /** Sets the exam's content language, then starts. */
    QCoro::Task<void> sinavOturumuBaslat(QString icerikDili) override;
    /** Resets the holder for a guest: level A1, "kolay", free mode, no stage. Does not fetch. */
    Q_INVOKABLE void misafirOturumuBaslat();
    QCoro::Task<void> sonrakiSoru() override;
    /** The last fetch ended without a new question (none in the pool, the guest allowance, a failure). */
    bool sonCekimBos() const override { return m_sonCekimBos; }
    void kelimeEkle(KelimeToken token);
    /** Places the bank's word at \a bankaIndex (views pass indexes). */
    Q_INVOKABLE void kelimeEkleIndex(int bankaIndex);
    Q_INVOKABLE void kelimeCikar(int index);
    /** Scores the order once the bank is empty; completes when the answer's writes are done. */
    QCoro::Task<void> cevapKontrol();
    /** The exam's check of the built sentence (no option to choose). */
    QCoro::Task<void> sinavCevabiniKontrolEt(int) override { return cevapKontrol(); }
    Q_INVOKABLE void oturumuBitir();
    /** An external session with a question target; with \a asamaId the stage's filters (false: no such stage). */
    QCoro::Task<bool> hariciOturumKur(int hedef, std::optional<int> asamaId = std::nullopt) override;
    QCoro::Task<void> loadCumleSayilari();
    void setCumleSayilari(QMap<QString, int> sayilar);
    /** Sentences of the selected levels; 0 until the counts are loaded. */
    Q_INVOKABLE int getCumleSayisi() const;

    /** The score of a placed order against a right one: 10, 5 or 0 by positional matches (siralamaPuaniHesapla). */
    static int siralamaPuani(const QStringList &dogru, const QStringList &verilen);

    // Guided stages ----------------------------------------------------------------------
    const std::optional<CumleModCAsama> &modCAsama() const { return m_modCAsama; }
    int modCSayac() const { return m_modC.sayac; }
    double ustalasildiYuzde() const { return m_modC.ustalasildiYuzde; }
    int gecisYuzdesi() const { return m_modC.gecisYuzdesi; }
    QCoro::Task<bool> modCAsamaYukle();
    QCoro::Task<std::optional<CumleModCMastery>> modCCevapSonrasi(std::optional<QString> userId);
    QCoro::Task<std::optional<CumleModCMastery>> modCMasteryKontrol(std::optional<QString> userId);
    /** "kolay" up to 5 words at most, "orta" below 10 words at least, else "zor". */
    static QString _kelimeAraligindanZorluk(int min, int max);

    static constexpr int kModCKontrolAraligi = 10;
    static constexpr int kGecmisSiniri = 50;
    static constexpr int kSonCidSiniri = 20;

Q_SIGNALS:
    void changed();
    /**
     * An answer of an external session was scored: \a cevaplanan answers so far, \a hedefeUlasti when
     * that reaches the session's target. Emitted on the answer itself, so the step or tour is recorded
     * as done on its last answer, before (or without) any move to a next question.
     */
    void hariciCevap(int cevaplanan, bool hedefeUlasti);

protected:
    void _hariciYedegiGeriYukle() override;
    void _oturumuSifirla() override;
    void _hariciBildir() override { Q_EMIT changed(); }

private:
    struct Yedek
    {
        QStringList seviyeler;
        std::optional<QString> zorluk;
        QString calismaModu;
    };

    QCoro::Task<void> _yeniSoruUret();
    CumleFiltresi _filtre() const;
    QCoro::Task<void> _saveIstatistik(QString userId, QString seviye, int puan);
    QCoro::Task<void> _updateDailyStats(int puan);
    QCoro::Task<void> _modCStatYaz(QString struktur, int puan);
    QCoro::Task<void> _loadGorunumTuru();
    QCoro::Task<void> _loadModCState();
    QCoro::Task<void> _persistModCState();
    QCoro::Task<void> _persistGorunumTuru(QString gorunum);
    QJsonObject _ozellikHaritasi() const;
    RehberliAsamaKapisi::Kancalar _modCKancalari();
    /** Another session user: the holder's defaults, then that user's settings. */
    void _kullaniciDegisti();

    OturumBaglami m_baglam;
    CumleService m_cumle;
    QuestionService m_service;
    ProfilTercihleri *m_tercihler;

    QString m_gorunumTuru = QStringLiteral("klasik");
    QString m_calismaModu = QStringLiteral("serbest");
    QStringList m_seciliSeviyeler;
    std::optional<QString> m_zorluk;
    bool m_oturumAktif = false;
    std::optional<CumleSorusu> m_soru;
    QList<KelimeToken> m_kullaniciKelimeleri;
    QList<KelimeToken> m_kelimeBankasi;
    bool m_cevaplandi = false;
    QString m_gosterilenCumle;
    int m_sonPuan = 0;
    int m_sonBonus = 0;
    QList<CumleCevirisi> m_ceviriler;
    bool m_yukleniyor = false;
    bool m_sonCekimBos = false;
    bool m_misafirLimitDoldu = false;
    int m_cevaplanan = 0;
    int m_dogruSayisi = 0;
    int m_yanlisSayisi = 0;
    QList<AnswerHistoryItem> m_sonCevaplar;
    SonIdPenceresi m_sonCidler{kSonCidSiniri};
    bool m_misafir = false;
    QList<qint64> m_misafirGorulenIdler;
    bool m_ttsCalisiyor = false;
    QString m_icerikDili = QStringLiteral("tr");
    bool m_otomatikSeslendirme = false;
    double m_yaziBoyutu = 1.0;
    QMap<QString, int> m_cumleSayilari;
    bool m_cumleSayilariYuklendi = false;
    HariciOturum<Yedek> m_harici;
    /** The stage of a learning-path step or exam section: its filters choose the sentences while it runs. */
    std::optional<CumleModCAsama> m_hariciAsama;
    KullaniciSahipligi *m_sahiplik;
    /** The device's copy of the settings may stand in for the profile (not once another user signed in). */
    bool m_cihazKopyasi = true;

    std::optional<CumleModCAsama> m_modCAsama;
    RehberliAsamaKapisi m_modC{kModCKontrolAraligi, 100};
};
