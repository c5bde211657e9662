#pragma once

#include "shared/domain/gunluk_tur_raporu.h"
#include "shared/domain/adim_ilerlemesi.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class CumleEkranAdimi;
class Messenger;

/**
 * The flow of one visit of a sentence exercise's page, over the exercise's app-wide state holder:
 * what the body shows (path set-up, mode choice, guided intro, wizard or the session), the route
 * argument of a learning-path step (LernpfadYanMotorArgs) or of a daily-tour module
 * (GunlukCalismaArgs), the guest start and the guest's exit gate, the step's and the module's
 * targets and what leaving the page writes. Each exercise fills in how its holder is driven.
 */
class CumleEkranAkisi : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    /** "lp_kurulum", "mod_secim", "soru_modu", "rehberli_stage" or "wizard". */
    Q_PROPERTY(QString sayfa READ sayfa NOTIFY changed)
    Q_PROPERTY(bool modSecildi READ modSecildi NOTIFY changed)
    Q_PROPERTY(bool misafirModu READ misafirModu NOTIFY changed)
    /** The page was opened with a path or a daily record. */
    Q_PROPERTY(bool rotaArgumaniVar READ rotaArgumaniVar NOTIFY changed)
    Q_PROPERTY(bool gunlukCalisma READ gunlukCalisma NOTIFY changed)
    /** The tour indicator: the record's done count plus this visit's answers, and its target. */
    Q_PROPERTY(int gcCozulen READ gcCozulen NOTIFY changed)
    Q_PROPERTY(int gcHedefSoru READ gcHedefSoru NOTIFY changed)
    /** The app bar's entries: new selection, last answers, statistics. */
    Q_PROPERTY(bool yeniSecimVar READ yeniSecimVar NOTIFY changed)
    Q_PROPERTY(bool gecmisVar READ gecmisVar NOTIFY changed)
    Q_PROPERTY(bool istatistikVar READ istatistikVar NOTIFY changed)
    /** Leaving is held: a guest page with a running session and no route argument. */
    Q_PROPERTY(bool geriTutuluyor READ geriTutuluyor NOTIFY changed)

public:
    /** \a etiket ("[CumleOlusturma] ") starts the page's log lines. */
    explicit CumleEkranAkisi(QString etiket, QObject *parent = nullptr);
    ~CumleEkranAkisi() override;

    QString sayfa() const;
    bool modSecildi() const { return m_modSecildi; }
    bool misafirModu() const { return m_misafirModu; }
    bool rotaArgumaniVar() const;
    bool gunlukCalisma() const { return m_gunlukTur.has_value(); }
    int gcCozulen() const;
    int gcHedefSoru() const { return m_gunlukTur ? m_gunlukTur->hedefSoru() : 0; }
    bool yeniSecimVar() const;
    bool gecmisVar() const;
    bool istatistikVar() const;
    bool geriTutuluyor() const;
    /** The daily record's target minus its done count, within 1 .. target; 0 without a record. */
    int _gcKalanHedef() const { return m_gunlukTur ? m_gunlukTur->hedef() : 0; }
    /** The learning-path step run (the same one the other sentence exercises use). */
    const CumleEkranAdimi *adim() const { return m_adim; }

    /** Whether the session user is a guest; the authentication's answer unless set for tests. */
    void setMisafirMiForTest(bool misafir) { m_misafirMi = misafir; }
    /** Snack bars on \a messenger instead of the application's (tests). */
    void setMessenger(Messenger *messenger) { m_messenger = messenger; }

    /**
     * After the first frame: the path record, the daily record, then the guest check, in this
     * order (the first two keep their record before their first wait, so the guest check sees it).
     */
    Q_INVOKABLE void rotaArgumani(const QVariant &arguments);
    /** A step record sets the step up; any other argument leaves everything as it is. */
    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments);
    QCoro::Task<void> _gcArgsIsle(GunlukCalismaArgs args);
    /** A guest without a route argument goes straight into a guest session. */
    void misafirKontrolu();

    /** The mode choice was confirmed (true: guided). */
    Q_INVOKABLE void _onModSecildi(bool rehberli);
    /** The wizard's start. */
    Q_INVOKABLE void _oturumuBaslat();
    /** The guided intro's start. */
    Q_INVOKABLE void _rehberliOturumuBaslat();
    /** The app bar's new selection: a fresh guest session, or the session ends. */
    Q_INVOKABLE void _onTune();
    /** The session ends and the mode choice shows again. */
    Q_INVOKABLE void _oturumuBitir();
    /** The next button: the path step's or daily module's completion at its target, else the next question. */
    Q_INVOKABLE void _sonrakiSoru();
    /** A held leave: true when the guest sign-up sheet is to be shown (once, after ten answers). */
    Q_INVOKABLE bool misafirGeriIstegi();
    /** The path step's completion dialog was closed. */
    Q_INVOKABLE void odevDialogKapandi();
    /** The page has been left: the external session closes; the daily module's count is written and saved. */
    Q_INVOKABLE void ayrilirken();

Q_SIGNALS:
    void changed();
    /** The page is to close. */
    void kapat();
    /** Show the path step's completion dialog with the answered count and the step's target. */
    void odevDialogIste(int cozulen, int hedef);

protected:
    /** The exercise's route name. */
    virtual QString _rota() const = 0;
    const QString &_etiket() const { return m_etiket; }
    virtual QObject *_holder() const = 0;
    virtual QCoro::Task<bool> _hariciKur(int hedef, std::optional<int> asamaId) = 0;
    virtual void _hariciKapat() = 0;
    virtual bool _hariciAktif() const = 0;
    virtual std::optional<int> _hedefSoruSayisi() const = 0;
    virtual int _cevaplanan() const = 0;
    virtual bool _oturumAktif() const = 0;
    virtual bool _rehberli() const = 0;
    /** Starts a session of the holder (not awaited). */
    virtual void _holderBaslat(bool misafir) = 0;
    virtual void _misafirHazirla() = 0;
    virtual void _holderBitir() = 0;
    virtual void _holderSonraki() = 0;
    /** Loads the guided stage; false when there is none. */
    virtual QCoro::Task<bool> _asamaYukle() = 0;
    virtual QCoro::Task<void> _masteryKontrol(std::optional<QString> userId) = 0;
    virtual void _serbesteGec() = 0;
    /** Stops the page's speech. */
    virtual void _konusmayiDurdur() {}

    /** To be called when an answer of an external session was scored: the step's progress and the tour's count. */
    void cevapVerildi();
    std::optional<QString> kullaniciId() const;

private:
    bool misafirMi() const;
    QCoro::Task<void> _lpHedefiTamamla();
    void _gcHedefiTamamla();
    void uyariGoster(const QString &key, const QString &fallback);

    QString m_etiket;
    std::optional<bool> m_misafirMi;
    QPointer<Messenger> m_messenger;
    OturumBaglami m_baglam{nullptr, nullptr};
    bool m_modSecildi = false;
    bool m_misafirModu = false;
    bool m_cikisSoruldu = false;
    bool m_rehberliHazirlandi = false;
    CumleEkranAdimi *m_adim;
    /** The daily-tour module's report, when the page was opened with a daily record. */
    std::optional<GunlukTurRaporu> m_gunlukTur;
};
