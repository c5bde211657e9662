#pragma once

#include "shared/presentation/kelime_egzersiz_ekrani.h"
#include "shared/presentation/widgets/stats/quiz_stats_data.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AnlamdanKelimeProvider;
class AppLocalizations;
class SfxService;
class TtsService;

/**
 * The flow of one visit of the word-from-meaning screen: which page stands in the body (mode
 * choice, stage intro, wizard or the questions), the app bar's title and entries, and the starts
 * of a session. Everything of the exercise itself lives in the app-wide state holder.
 */
class AnlamdanKelimeScreenController : public KelimeEgzersizEkrani
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnlamdanKelimeProvider *provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    /** The marks of a choice answer on the options: chosen and correct index (−1: none). */
    Q_PROPERTY(int secilenIndex READ secilenIndex NOTIFY changed)
    Q_PROPERTY(int dogruIndex READ dogruIndex NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    /** A next-question action is offered for an answered question (automatic progress off). */
    Q_PROPERTY(bool ileriVar READ ileriVar NOTIFY changed)
    /** The session strip's data (a SessionStripData). */
    Q_PROPERTY(QVariant seritVerisi READ seritVerisi NOTIFY changed)

public:
    explicit AnlamdanKelimeScreenController(QObject *parent = nullptr);

    /** The holder the screen reads; the application's when none is set. */
    AnlamdanKelimeProvider *provider() const { return m_provider; }
    void setProvider(AnlamdanKelimeProvider *provider);

    /** "soru_modu", "mod_secim", "rehberli_stage" or "wizard". */
    QString sayfa() const override;
    QString baslik() const;
    bool yeniSecimVar() const override;
    bool istatistikVar() const override;

    /** The catalogue the screen's texts come from; without one, the interface language's. */
    void setKatalog(const AppLocalizations *katalog) { m_katalog = katalog; }

    /** The wizard's start action: a session (its questions in the content language of their moment). */
    Q_INVOKABLE void _oturumuBaslat();
    /** The stage intro's start action: guided work. */
    Q_INVOKABLE void _rehberliOturumuBaslat();
    /** The guest start after the first frame: a guest gets a session at once, without choice or wizard. */
    Q_INVOKABLE void misafirBaslangici();
    /**
     * The app bar's new selection: a guest gets a fresh guest session at once; otherwise the
     * session ends and the mode choice (or, in list mode, the wizard) comes back.
     */
    Q_INVOKABLE void yeniSecim();

    int secilenIndex() const { return m_secilenIndex; }
    int dogruIndex() const { return m_dogruIndex; }
    bool cevaplandi() const { return m_cevaplandi; }
    bool geriTutuluyor() const override;
    bool ileriVar() const;
    QVariant seritVerisi() const;

    /** The delays of the after-answer steps (600 ms) and of the speech (250 ms); tests shorten them. */
    void setGecikmeler(int sonucMs, int konusmaMs)
    {
        m_sonucGecikmeMs = sonucMs;
        m_konusmaGecikmeMs = konusmaMs;
    }
    /** The screen's own speech and sound services; made on first use when none is set. */
    void setServisler(TtsService *tts, SfxService *sfx);

    /**
     * The route argument, read after the first frame: a GunlukCalismaArgs for the daily tour, or a
     * word list (a KelimeListesiSayfaArgs, whose direktBasla is the automatic start, or
     * {listeSatiri: {id, liste_adi}, autoStart}); anything else is ignored.
     */
    Q_INVOKABLE void rotaArgumani(const QVariant &arguments);
    QCoro::Task<void> _gcArgsIsle(QVariant arguments);
    /** A word list to practise (its row {id, liste_adi}); with \a autoStart the session starts once it is loaded. */
    Q_INVOKABLE void listeAc(const QVariantMap &listeSatiri, bool autoStart);
    QCoro::Task<void> _listeKur(QVariantMap listeSatiri, bool autoStart);

    /** A tap on option \a index: marked at once, scored, and 600 ms later the after-answer steps. */
    Q_INVOKABLE void _cevapla(int index);
    QCoro::Task<void> cevaplaGorevi(int index);
    /** The written answer; blank text is ignored. Returns whether it was taken (the field is then cleared). */
    Q_INVOKABLE bool _yaziliCevapla(const QString &text);
    /** Skip: speech stops and the next question comes. */
    Q_INVOKABLE void _skip();
    /** Speaks an option; a second tap while speaking stops it. */
    Q_INVOKABLE void _seslendir(const QString &text);
    /** The result sheet has closed (however): the marks go and the next question, the tour's end or nothing follows. */
    Q_INVOKABLE void sonucKapandi();
    /** A held back action of a guest: true when the sign-up prompt is to be shown, false when the screen closes. */
    Q_INVOKABLE bool misafirGeriIstegi();
    /** The app bar's last answers. */
    Q_INVOKABLE void _gecmisiGoster();
    /** The app bar's statistics. */
    Q_INVOKABLE void _showStats();
    /** The statistics of the session and of the selected pool, as the sheet shows them. */
    QuizStatsData istatistikVerisi() const;
    /** The values of the result sheet of the last answer (score, bonus, answers, look, wait, ...). */
    Q_INVOKABLE QVariantMap sonucDegerleri(int toplam, const QString &dogruCevap, const QString &verilen) const;
    /** The values of the stage-change dialog of the pending notice; empty when none is pending. */
    Q_INVOKABLE QVariantMap gecisDegerleri() const;
    /** The screen goes: the tour is told and saved, the external session and the list mode this screen opened end. */
    Q_INVOKABLE void ayrilirken();

Q_SIGNALS:
    /** Open the result sheet with the total score, the answer and the learner's answer. */
    void sonucGoster(int toplam, const QString &dogruCevap, const QString &verilen);
    /** The screen is to close (the daily target was reached). */
    void kapat();

private:
    /** The sound switch of the exercise reaches the screen's sound service. */
    void sesEfektiniUygula();
    void isaretleriTemizle();
    void _cevapSonrasi(const QString &dogruCevap, const QString &verilen);
    void _gcHedefiTamamla();
    TtsService *tts();
    SfxService *sfx();
    const AppLocalizations *katalog() const;

    QPointer<AnlamdanKelimeProvider> m_provider;
    const AppLocalizations *m_katalog = nullptr;
    bool m_listeyiBuEkranActi = false;
    int m_secilenIndex = -1;
    int m_dogruIndex = -1;
    bool m_cevaplandi = false;
    int m_sonucGecikmeMs = 600;
    int m_konusmaGecikmeMs = 250;
    QPointer<TtsService> m_tts;
    QPointer<SfxService> m_sfx;
};
