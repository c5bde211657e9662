#pragma once

#include "features/sayi_ogrenme_v2/data/sayi_ureteci.h"
#include "features/sayi_ogrenme_v2/data/sayi_v2_servisi.h"
#include "shared/domain/gunluk_tur_raporu.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"
#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>

class BackendClient;
class KonusmaServisi;
class PreferenceStore;

/** The levels a guest cannot use: those above 2. */
bool sayiSeviyeMisafirKilitli(int level);

/**
 * The number drill ("/sayilarla_pratik"): a two-step set-up (levels, then settings) and an endless
 * stream of questions whose German words are spoken and answered in digits. Every answer is
 * recorded (SayiV2Servisi); opened with a GunlukCalismaArgs it counts toward the daily tour and
 * asks to close when the tour's target is reached. The QML view shows the result sheet when
 * `sonucGoster` is emitted and reports its closing with `sheetKapandi`.
 */
class SayiV2EkraniController : public WizardAdimlari
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList seciliSeviyeler READ seciliSeviyeler NOTIFY changed)
    /** Per level (as text) the chip's badge, for the levels that have one. */
    Q_PROPERTY(QVariantMap rozetler READ rozetler NOTIFY changed)
    /** The levels shown locked: above 2 for a guest. */
    Q_PROPERTY(QVariantList kilitliSeviyeler READ kilitliSeviyeler NOTIFY changed)
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    Q_PROPERTY(bool oturumAktif READ oturumAktif NOTIFY changed)
    Q_PROPERTY(bool soruVar READ soruVar NOTIFY changed)
    Q_PROPERTY(QString kategori READ kategori NOTIFY changed)
    Q_PROPERTY(int soruSeviyesi READ soruSeviyesi NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(bool konusuyor READ konusuyor NOTIFY changed)
    Q_PROPERTY(int cevaplanan READ cevaplanan NOTIFY changed)
    Q_PROPERTY(int dogru READ dogru NOTIFY changed)
    Q_PROPERTY(int yanlis READ yanlis NOTIFY changed)
    /** Correct answers in per cent of the answered, rounded; 0 before the first answer. */
    Q_PROPERTY(int isabet READ isabet NOTIFY changed)
    Q_PROPERTY(bool padGoster READ padGoster NOTIFY changed)
    Q_PROPERTY(bool otomatik READ otomatik NOTIFY changed)
    Q_PROPERTY(int gecikme READ gecikme NOTIFY changed)
    Q_PROPERTY(bool gunlukCalisma READ gunlukCalisma NOTIFY changed)
    Q_PROPERTY(int gcCozulen READ gcCozulen NOTIFY changed)
    Q_PROPERTY(int gcHedefSoru READ gcHedefSoru NOTIFY changed)
    /** The back action is held: a guest's running session outside the daily tour. */
    Q_PROPERTY(bool geriTutuluyor READ geriTutuluyor NOTIFY changed)
    /** The last answer as the result sheet shows it. */
    Q_PROPERTY(int puan READ puan NOTIFY changed)
    Q_PROPERTY(int bonus READ bonus NOTIFY changed)
    Q_PROPERTY(QString yazilan READ yazilan NOTIFY changed)
    Q_PROPERTY(QString beklenen READ beklenen NOTIFY changed)
    /** The answered question's level statistics (as loaded): count and average; count 0: no line. */
    Q_PROPERTY(int performansToplam READ performansToplam NOTIFY changed)
    Q_PROPERTY(QString performansOrt READ performansOrt NOTIFY changed)

public:
    static inline const QString kRota = QStringLiteral("/sayilarla_pratik");
    static constexpr int kSonAnahtarSiniri = 5;
    static constexpr std::chrono::milliseconds kKonusmaGecikmesi{300};

    explicit SayiV2EkraniController(QObject *parent = nullptr);
    ~SayiV2EkraniController() override;

    /** Replaces what the controller is made with (tests): backend, preferences, the random source, the daily tour. */
    void setBaglam(BackendClient *client, PreferenceStore *prefs, RastgeleKaynak rastgele, GunlukTurKaydi *tur);
    /** Whether the session user is a guest; the session's answer unless set. */
    void setMisafirMiForTest(bool misafir) { m_misafirMi = misafir; }

    QVariantList seciliSeviyeler() const;
    QVariantMap rozetler() const;
    QVariantList kilitliSeviyeler() const;
    const QList<int> &secili() const { return m_secili; }
    bool misafir() const { return m_misafir; }
    bool oturumAktif() const { return m_oturumAktif; }
    bool soruVar() const { return m_soru.has_value(); }
    const std::optional<SayiSorusuV2> &soru() const { return m_soru; }
    QString kategori() const { return m_soru ? m_soru->kategori : QString(); }
    int soruSeviyesi() const { return m_soru ? m_soru->seviye : 0; }
    bool cevaplandi() const { return m_cevaplandi; }
    bool sheetAcik() const { return m_sheetAcik; }
    bool konusuyor() const { return m_konusuyor; }
    int cevaplanan() const { return m_cevaplanan; }
    int dogru() const { return m_dogru; }
    int yanlis() const { return m_yanlis; }
    int isabet() const;
    bool padGoster() const { return m_padGoster; }
    bool otomatik() const { return m_otomatik; }
    int gecikme() const { return m_gecikme; }
    bool gunlukCalisma() const { return m_gcArgs.has_value(); }
    int gcCozulen() const { return m_gunlukTur ? m_gunlukTur->cozulen() : 0; }
    int gcHedefSoru() const { return m_gcArgs ? m_gcArgs->hedefSoru : 0; }
    bool geriTutuluyor() const { return m_misafir && m_oturumAktif && !m_gcArgs; }
    int puan() const { return m_puan; }
    int bonus() const { return m_bonus; }
    QString yazilan() const { return m_yazilan; }
    QString beklenen() const { return m_soru ? m_soru->cevap : QString(); }
    int performansToplam() const;
    QString performansOrt() const;
    const QStringList &sonAnahtarlar() const { return m_sonAnahtarlar; }
    const QList<AnswerHistoryItem> &gecmis() const { return m_gecmis; }
    const QMap<int, SayiSeviyeIstatistikV2> &istatistikler() const { return m_istatistik; }

    /** Loads the pad preference and the statistics (after the speech start); done when both are taken. */
    QCoro::Task<void> yukle();
    /** After the first frame: the route argument, then the guest mode. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    void _gcArgsIsle(const QVariant &arguments);

    /** A level chip was tapped: true when it is locked for a guest (the view shows the sign-up sheet). */
    Q_INVOKABLE bool seviyeDokun(int level);
    /** The chip's badge: the rounded correct percentage and "%", empty without answers. */
    Q_INVOKABLE QString seviyeRozeti(int level) const;
    Q_INVOKABLE bool seviyeKilitli(int level) const { return m_misafir && sayiSeviyeMisafirKilitli(level); }

    Q_INVOKABLE void _oturumuBaslat();
    void _yeniSoru();
    /** Speaks the current question (when speech is ready and nothing is spoken). */
    Q_INVOKABLE void oku();
    /** Submits \a text; true when it was taken (the result sheet follows). */
    Q_INVOKABLE bool cevapGonder(const QString &text);
    /** The result sheet has closed, however that happened. */
    Q_INVOKABLE void sheetKapandi();
    /** New selection: back to the set-up; the statistics are read again. */
    Q_INVOKABLE void _oturumuBitir();

    Q_INVOKABLE void padAyarla(bool goster);
    Q_INVOKABLE void otomatikAyarla(bool acik);
    Q_INVOKABLE void gecikmeKaydir(double saniye);
    /** Opens the answer history sheet. */
    Q_INVOKABLE void gecmisiGoster();
    /** A held back action: true when the sign-up prompt is to be shown first, false to close at once. */
    Q_INVOKABLE bool misafirGeriIstegi();
    /** The screen is leaving: the daily tour hears the answers given and saves. */
    Q_INVOKABLE void ayrilirken();

Q_SIGNALS:
    /** Show the result sheet of the answer just given. */
    void sonucGoster();
    /** The daily tour's target is reached: the screen closes itself. */
    void kapatIstegi();
    /** Put the focus into the answer field (a new question is up). */
    void odakIstegi();
    /** The answer field is to be emptied. */
    void alaniTemizle();

protected:
    bool _canNext() const override;
    QString _engelMetni() const override;

private:
    bool misafirMi() const;
    QCoro::Task<void> _istatistikleriTazele();
    QCoro::Task<void> _oku();
    /** 300 ms later, when still shown: speak, and (with \a odakla) focus the answer field. */
    void gecikmeliOku(bool odakla);
    void _gcHedefiTamamla();

    QPointer<BackendClient> m_client;
    PreferenceStore *m_prefs = nullptr;
    SayiUreteci m_uretici;
    RastgeleKaynak m_rastgele;
    std::optional<SayiV2Servisi> m_servis;
    GunlukTurKaydi *m_tur = nullptr;
    bool m_turVerildi = false;
    QPointer<KonusmaServisi> m_tts;
    bool m_ttsHazir = false;
    std::optional<bool> m_misafirMi;

    QList<int> m_secili;
    bool m_misafir = false;
    bool m_misafirUyarisiGosterildi = false;
    bool m_oturumAktif = false;
    bool m_cevaplandi = false;
    bool m_sheetAcik = false;
    bool m_konusuyor = false;
    std::optional<SayiSorusuV2> m_soru;
    int m_cevaplanan = 0;
    int m_dogru = 0;
    int m_yanlis = 0;
    int m_puan = 0;
    int m_bonus = 0;
    QString m_yazilan;
    QStringList m_sonAnahtarlar;
    QList<AnswerHistoryItem> m_gecmis;
    bool m_padGoster = true;
    bool m_otomatik = true;
    int m_gecikme = 2;
    QMap<int, SayiSeviyeIstatistikV2> m_istatistik;
    std::optional<GunlukCalismaArgs> m_gcArgs;
    std::optional<GunlukTurRaporu> m_gunlukTur;
};
