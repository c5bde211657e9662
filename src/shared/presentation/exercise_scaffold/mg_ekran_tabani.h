#pragma once

#include "shared/domain/kelime_secim_nedeni.h"
#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mg_kosu.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_saglayici.h"
#include "shared/presentation/exercise_scaffold/mg_cevap_akisi.h"
#include "shared/presentation/widgets/stats/quiz_stats_data.h"
#include "shared/providers/app_shell.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <exception>
#include <iterator>
#include <functional>
#include <optional>

class AppLocalizations;
class MgFiilSaglayici;
class MgAyarlar;
class MgTtsMixin;
class PopupHost;

/** What a grammar-drill screen reads of and commands on its drill's state holder. */
struct MgEkranSaglayicisi
{
    std::function<bool()> oturumAktif;
    std::function<bool()> yukleniyor;
    /** The session is active and loaded, but its pool is empty (the pool-error view). */
    std::function<bool()> havuzBos;
    std::function<int()> cevapSayisi;
    std::function<int()> dogruSayisi;
    std::function<int()> yanlisSayisi;
    std::function<void()> sonrakiSoru;
    std::function<void()> oturumuYenile;
    std::function<void()> hariciOturumuKapat;
    /** The question on the card has been answered (its speech is over; optional). */
    std::function<bool()> cevaplandi;
};

/**
 * A row of a drill's statistics sheet: \a dogru counted of the goal \a hedef, at \a dogrulukYuzde % over
 * \a soruSayisi questions; done once it has the goal at \a gecisYuzde % at least.
 */
QuizHucreSatiri mgHucreSatiri(QString etiket, int dogru, int hedef, int dogrulukYuzde, int soruSayisi, int gecisYuzde);

/**
 * The usual wiring of a drill's state holder \a provider: its members oturumAktif, yukleniyor
 * (true while it is gone), ddHavuzBos and cevaplandi (when it has them), dogruSayisi, yanlisSayisi, sonrakiSoru,
 * oturumuYenile and hariciOturumuKapat, and \a cevapSayisi (a member function: the run's answers).
 */
template <class P, class Sayi>
MgEkranSaglayicisi mgStandartSaglayici(P *provider, Sayi cevapSayisi)
{
    QPointer<P> p = provider;
    MgEkranSaglayicisi s{[p] { return p && p->oturumAktif(); },
                         [p] { return !p || p->yukleniyor(); },
                         {},
                         [p, cevapSayisi] { return p ? int((p.data()->*cevapSayisi)()) : 0; },
                         [p] { return p ? p->dogruSayisi() : 0; },
                         [p] { return p ? p->yanlisSayisi() : 0; },
                         [p] {
                             if (p)
                                 p->sonrakiSoru();
                         },
                         [p] {
                             if (p)
                                 p->oturumuYenile();
                         },
                         [p] {
                             if (p)
                                 p->hariciOturumuKapat();
                         },
                         {}};
    if constexpr (requires(P &x) { x.ddHavuzBos(); })
        s.havuzBos = [p] { return p && p->ddHavuzBos(); };
    if constexpr (requires(P &x) { x.cevaplandi(); })
        s.cevaplandi = [p] { return p && p->cevaplandi(); };
    return s;
}

/**
 * The frame every grammar-drill screen shares: the popup host and settings it uses (the
 * application's unless a test gives its own), the run of a path step or homework (MgKosu), the
 * route argument read once after the first frame, the loading flag of a run being prepared, the
 * strip's values and goal line, the speech of a new question once, the answer follow-up (result
 * sheet, progress, completion, session summary, next question) while the card waits, the
 * statistics and settings sheets, and closing a run's session when the screen goes.
 *
 * A drill's screen derives from it, gives its state holder's values and commands once
 * (setSaglayici) and supplies what differs: how its route argument starts a session, its goal
 * line and its statistics.
 */
class MgEkranTabani : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool kosuAktif READ kosuAktif NOTIFY changed)
    /** An answer is being followed up (sheet, writes): the card waits. */
    Q_PROPERTY(bool mesgul READ mesgul NOTIFY mesgulChanged)
    Q_PROPERTY(QVariant seritVerisi READ seritVerisi NOTIFY changed)
    /** The card the screen shows: "yukleniyor", "havuzHata", "soru" or one of the drill's own. */
    Q_PROPERTY(QString sayfa READ sayfa NOTIFY changed)
    /** The app bar's new selection is offered. */
    Q_PROPERTY(bool yeniSecimVar READ yeniSecimVar NOTIFY changed)
    /** The app bar's title. */
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)

public:
    ~MgEkranTabani() override;

    MgKosu *kosu() const { return m_kosu; }
    bool kosuAktif() const { return m_kosu->aktif(); }
    bool mesgul() const { return m_mesgul; }
    bool lpYukleniyor() const { return m_lpYukleniyor; }
    /** The strip: free or guided, the answers, right and wrong ones, and the goal line. */
    QVariant seritVerisi() const;
    virtual QString sayfa() const = 0;
    virtual QString baslik() const = 0;
    /** By default: free practice with a session that has loaded. */
    virtual bool yeniSecimVar() const { return serbestOturumHazir(); }
    /** The strip's goal line. */
    virtual QString hedefEtiketi() const = 0;
    virtual QuizStatsData istatistikVerisi() const = 0;

    /** Reads the route argument once, after the first frame. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    /** The drill's reading of its route argument. */
    virtual QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) = 0;
    /** The screen has gone: a path or homework run closes the drill's session. */
    Q_INVOKABLE void ayrilirken();
    Q_INVOKABLE void _showStatsDialog();
    /** The app bar's settings entry: the drill settings sheet, with the typing option where the drill has one. */
    Q_INVOKABLE void _ayarlarAc();
    /** The answers sheet over the drill's session. */
    Q_INVOKABLE void _showHistory();

Q_SIGNALS:
    void changed();
    /** Told apart from changed(): it turns with every answer, and only the card reads it. */
    void mesgulChanged();
    /** The completion dialog's button: leave the screen. */
    void kapatIstendi();

protected:
    /**
     * \a tts: the screen speaks and plays sounds (the application's screens; tests that bring their
     * own state holder do without). \a etiket starts the log lines ("[MiniGramer5] ").
     */
    MgEkranTabani(PopupHost *host, MgAyarlar *ayarlar, bool tts, QString etiket, QObject *parent);

    /** The drill's state holder: its values and commands, and its change signal. */
    template<typename Saglayici>
    void saglayiciBagla(Saglayici *saglayici, MgEkranSaglayicisi s)
    {
        m_saglayici = std::move(s);
        m_drill = saglayici;
        if (saglayici)
            connect(saglayici, &Saglayici::changed, this, &MgEkranTabani::saglayiciDegisti);
    }

    /**
     * The usual state holder of a drill screen: \a saglayici (a test's), else the application's
     * holder of its type, bound with the usual wiring (mgStandartSaglayici with \a cevapSayisi).
     * With \a ayarlariIzler the screen also follows the drill settings (the typing mode; drills
     * whose card does not change with it leave it). Returns the holder.
     */
    template<typename Saglayici, typename Sayi>
    Saglayici *standartSaglayiciKur(Saglayici *saglayici, Sayi cevapSayisi, bool ayarlariIzler = true)
    {
        if (!saglayici && AppShell::instance())
            saglayici = AppShell::instance()->template holder<Saglayici>();
        saglayiciBagla(saglayici, mgStandartSaglayici(saglayici, cevapSayisi));
        if (ayarlariIzler)
            ayarlariIzle();
        return saglayici;
    }

    /** The drill settings ask for the typing card instead of the choice card. */
    bool yazmaModuAcik() const;
    /** The drill's settings sheet offers the typing option (by default it does not). */
    void setYazmaSecenegi(bool var) { m_yazmaSecenegi = var; }
    /** The settings sheet has closed: the drill may apply what changed. */
    virtual void ayarlarKapandi() {}

    /**
     * The answer to the question of a drill \a saglayici, taken while the question waits unanswered
     * and no answer is being followed up: \a ver hands it to the drill, which checks and records
     * it. The result sheet shows the drill's verdict, make-up point and session accuracy, and what
     * \a doldur(drill, question as answered, sheet) adds for the question (its text, the right and
     * the given form, the cell's stat); the sound and speech say \a dogruFormu(question). Then the
     * shared after-answer flow with the drill's goal as \a adimlar gives it.
     */
    template<typename Saglayici, typename Ver, typename DogruFormu, typename Doldur>
    QCoro::Task<void> soruCevabi(Saglayici *saglayici, Ver ver, DogruFormu dogruFormu, Doldur doldur,
                                 MgCevapAkisi adimlar)
    {
        if (!saglayici || mesgul() || !saglayici->soru() || saglayici->cevaplandi())
            return bitti();
        const auto soru = *saglayici->soru();
        ver();
        if (!saglayici->cevaplandi())
            return bitti();
        adimlar.sonucGirdisi = [p = QPointer<Saglayici>(saglayici), soru, doldur]() {
            MgSonucGirdisi g;
            if (!p)
                return g;
            g.dogru = p->sonDogru();
            g.bonus = p->sonBonus();
            g.oturumYuzde = p->ddOturumDogruluk();
            g.butonMetni = devamMetni();
            doldur(*p, soru, g);
            return g;
        };
        return cevapSonrasi(std::move(adimlar), saglayici->sonDogru(), dogruFormu(soru));
    }

    /**
     * The answer of a declension drill \a saglayici (adjectives, ein-words): the chosen option
     * \a index or, without one, the typed \a text (soruCevabi). The drill checks and records it
     * (cevapVer, cevapYaz); the result sheet, which waits for its button, shows the cell's label and
     * stat, the phrase filled with the right form and what was given.
     */
    template<typename Saglayici>
    QCoro::Task<void> cekimCevabi(Saglayici *saglayici, std::optional<int> index, const QString &text,
                                  MgCevapAkisi adimlar)
    {
        adimlar.geriSayimsiz = true;
        const QString verilenMetin = text.trimmed();
        return soruCevabi(
            saglayici,
            [saglayici, index, text] {
                if (index)
                    saglayici->cevapVer(*index);
                else
                    saglayici->cevapYaz(text);
            },
            [](const auto &soru) { return soru.dogruForm; },
            [index, verilenMetin](Saglayici &p, const auto &soru, MgSonucGirdisi &g) {
                const MiniGramerCekimStat hucre = p.hucreStat(soru.hucre.anahtar());
                g.dogruForm = soru.dogruForm;
                g.verilenForm = !index ? verilenMetin : *index >= 0 ? soru.secenekler.value(*index) : QString();
                g.etiket = soru.hucre.etiket();
                g.cumle = soru.cumle();
                g.hucreYuzde = hucre.dogrulukYuzde();
                g.hucreSoru = hucre.soruToplam;
            },
            std::move(adimlar));
    }

    /**
     * The chosen option \a index of a verb-form question (the auxiliary and the modal verb drills;
     * soruCevabi): the result sheet shows the person, the right and the chosen form and the stat of
     * the verb's cell for that person.
     */
    QCoro::Task<void> fiilCevabi(MgFiilSaglayici *saglayici, int index, MgCevapAkisi adimlar);

    PopupHost *host() const;
    MgAyarlar *ayarlar() const;
    MgTtsMixin *tts() const { return m_tts; }
    const QString &etiket() const { return m_etiket; }
    static const AppLocalizations *katalog();
    static KelimeSecimNedeni kelimeNedeni(MiniGramerSecimNedeni neden);

    /** "yukleniyor" while a run is prepared or the drill loads, "havuzHata" for an empty pool, else none. */
    std::optional<QString> ortakSayfa() const;
    /**
     * A drill set up in its wizard: ortakSayfa(), else "wizard" until \a secildi, then "soru", or
     * "soruYok" when the selection gave no first question (no pool word fits): a retry rather than
     * a strip without a card.
     */
    QString wizardliSayfa(bool secildi, bool soruVar) const;
    /** The app bar's new selection: free practice with a session that has loaded. */
    bool serbestOturumHazir() const;
    /** "v/t cevap" for a "toplam" run, else "v/t doğru". */
    QString hedefMetni(int deger, int hedef) const;

    /**
     * Starts a path or homework run: shows the loading view, awaits \a oturumBaslat (the drill's
     * session with the record's values), then the run's progress read; stops when the screen goes.
     */
    QCoro::Task<void> kosuyuBaslat(MgKosuAyari ayar, std::function<QCoro::Task<void>()> oturumBaslat);
    /** Names \a odevId as the homework of the drill's answers (none: no homework). */
    void odevKimliginiKoy(std::optional<QString> odevId);
    /** Takes this screen's homework from the drill's answers (when it still names it). */
    void odevKimliginiBirak();

    /**
     * After an answer the drill has recorded: sound and speech of \a dogruForm, then the shared
     * after-answer flow while the card waits. \a adimlar carries the drill's sheet inputs and goal;
     * the counts and commands not given come from the state holder.
     */
    QCoro::Task<void> cevapSonrasi(MgCevapAkisi adimlar, bool dogru, QString dogruForm);

    /** Reads \a metin aloud after the frame, once per question \a kimlik. */
    void soruyuOkut(const QString &kimlik, const QString &metin);
    /** A new question may have come: the drill reads it with soruyuOkut. */
    virtual void soruyuOku() {}
    /** The settings sheet, with or without the typing option; completes when it closes. */
    QCoro::Task<void> ayarlariGoster(bool yazmaVar);
    /** The answers sheet with \a gecmis. */
    void gecmisiGoster(const QList<AnswerHistoryItem> &gecmis);
    /** The statistics sheet's session figures: answers, right and wrong ones, accuracy. */
    static void oturumSayilariniKoy(QuizStatsData &d, const MgSaglayici &p);
    /** The session figures of drill \a p (oturumSayilariniKoy) and the reason of its last choice. */
    template<typename Saglayici>
    static void oturumuKoy(QuizStatsData &d, const Saglayici &p)
    {
        oturumSayilariniKoy(d, p);
        d.currentReason = kelimeNedeni(p.sonNeden());
    }
    /** The pool's size and how many of its items were asked (\a soruldu of an item). */
    template<typename Havuz, typename Soruldu>
    static void havuzuKoy(QuizStatsData &d, const Havuz &havuz, Soruldu soruldu)
    {
        d.poolSize = int(std::size(havuz));
        d.answeredCount = int(std::count_if(std::begin(havuz), std::end(havuz), soruldu));
    }
    /** The accuracy figures of share \a oran (0..1): overall and criterion accuracy, and the mean score of ten. */
    static void dogrulukKoy(QuizStatsData &d, double oran);
    /**
     * The mastery ring: its title, "v/t" (hedefMetni) and the share of \a deger in \a hedef, 0..1 (0 for a
     * target below 1). Returns the share.
     */
    double uzmanlasmaKoy(QuizStatsData &d, int deger, int hedef) const;
    /** The ring of the cells worked: its title and "answeredCount/poolSize" of the sheet. */
    static void hucreKapsamasiKoy(QuizStatsData &d);

    const MgEkranSaglayicisi &saglayici() const { return m_saglayici; }
    void setLpYukleniyor(bool deger);
    void setMesgul(bool deger);

private:
    void saglayiciDegisti();
    /** Follows the drill settings: the screen notifies when they change. */
    void ayarlariIzle();
    /** The result sheet's continue button. */
    static QString devamMetni();
    /** A task that is done at once (no answer was taken). */
    static QCoro::Task<void> bitti();
    QCoro::Task<void> acilisiCalistir(QVariant arguments);
    QCoro::Task<void> ayarlarGorevi();

    QPointer<PopupHost> m_host;
    QPointer<MgAyarlar> m_ayarlar;
    MgKosu *m_kosu;
    MgTtsMixin *m_tts = nullptr;
    QString m_etiket;
    MgEkranSaglayicisi m_saglayici;
    /** The drill's state holder (saglayiciBagla). */
    QPointer<MgSaglayici> m_drill;
    bool m_acildi = false;
    bool m_lpYukleniyor = false;
    bool m_mesgul = false;
    bool m_yazmaSecenegi = false;
    /** The question last handed to speech. */
    QString m_sonOkunan;
};
