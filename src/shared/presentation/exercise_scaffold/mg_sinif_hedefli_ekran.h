#pragma once

#include "shared/domain/mg_sinif_sayaci.h"
#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

/** One class of a drill whose goal counts learned items per class (plural classes, verb classes). */
struct MgSinifDurumu
{
    QString etiket;
    /** Learned items of the class. */
    int sayilan = 0;
    /** The class's accuracy; none before its first answer. */
    std::optional<int> yuzde;
    /** Items of the class in the session. */
    int ogeSayisi = 0;
};

/** The goal of such a drill: \a hedef learned items in every class, each at \a yuzde % at least. */
struct MgSinifHedefi
{
    int hedef = 50;
    int yuzde = 80;

    /** Σ min(learned, hedef) over the classes: the run's counted value, never above the goal. */
    int sayilan(const QList<MgSinifDurumu> &siniflar) const;
    /** hedef × the number of classes. */
    int boyut(const QList<MgSinifDurumu> &siniflar) const { return hedef * int(siniflar.size()); }
    /** Every class has hedef learned items and yuzde % (none counting as 0); never with no items. */
    bool tamam(const QList<MgSinifDurumu> &siniflar, bool ogeVar) const;
    /** The statistics sheet's rows, one per class. */
    QList<QuizHucreSatiri> satirlar(const QList<MgSinifDurumu> &siniflar) const;
};

/**
 * The screen of a grammar drill whose run goal counts learned items per class (the plural drill's
 * plural classes, the verb drill's separability classes), on top of the shared screen frame: the
 * run's goal (hedef learned items in every class at yuzde %), the strip's goal line, the goal the
 * after-answer flow checks, and the statistics sheet's figures. Free practice counts the learned
 * items of the whole session against the drill's own free goal.
 *
 * A drill's screen derives from it and gives its classes (with their labels and figures), its
 * free-practice figures and whether its session has items.
 */
class MgSinifHedefliEkran : public MgEkranTabani
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /** Free practice: the learned items; a run: its answers ("toplam") or the classes' capped learned items. */
    int _lpSayilan() const;
    /** Free practice: the drill's free goal; a run: its answers ("toplam") or the goal times the classes. */
    int _lpHedefEleman() const;
    bool _lpHedefteMi() const;
    /** "v/t cevap" for a "toplam" run, else "v/t kelime". */
    QString hedefEtiketi() const override;

protected:
    MgSinifHedefliEkran(PopupHost *host, MgAyarlar *ayarlar, bool tts, QString etiket, QObject *parent);

    /** The classes the goal counts, in their order. */
    virtual QList<MgSinifDurumu> siniflar() const = 0;
    /** Free practice: the session's learned items and the goal they are shown against. */
    virtual int serbestSayilan() const = 0;
    virtual int serbestHedef() const = 0;
    /** The session has items to count. */
    virtual bool ogeVar() const = 0;

    const MgSinifHedefi &sinifHedefi() const { return m_sinifHedefi; }
    /** The run's goal from its record (free practice: 50 per class at 80 %). */
    void setSinifHedefi(int hedef, int yuzde) { m_sinifHedefi = {hedef, yuzde}; }
    /** Every class has reached the goal (never without items). */
    bool kriterHedefte() const;
    /** The goal the after-answer flow counts and checks: the classes' capped learned items against the goal. */
    void sinifKriteriniKoy(MgCevapAkisi &adimlar);

    /** The classes \a siniflar of \a ogeler with their figures, each named by \a etiket. */
    template<typename Oge>
    static QList<MgSinifDurumu> sinifDurumlari(const MgSinifSayaci<Oge> &sayac, const QList<Oge> &ogeler,
                                               const QStringList &siniflar,
                                               const std::function<QString(const QString &)> &etiket)
    {
        QList<MgSinifDurumu> liste;
        for (const QString &sinif : siniflar)
            liste.append({etiket(sinif), sayac.sayilan(ogeler, sinif), sayac.dogruluk(ogeler, sinif),
                          sayac.ogeSayisi(ogeler, sinif)});
        return liste;
    }

    /**
     * The statistics sheet's figures of the drill \a p over its session items \a ogeler: the
     * session's counts and accuracy, the pool's accuracy, the items asked, the reason of the last
     * choice, and the goal part (sinifHedefiYaz, classes capped at the goal when \a sinirli).
     */
    template<typename Saglayici, typename Oge>
    void sinifIstatistigiYaz(QuizStatsData &d, const Saglayici &p, const MgSinifSayaci<Oge> &sayac,
                             const QList<Oge> &ogeler, bool sinirli) const
    {
        oturumuKoy(d, p);
        dogrulukKoy(d, sayac.dogruluk(ogeler).value_or(0) / 100.0);
        d.poolSize = int(ogeler.size());
        d.answeredCount = sayac.sorulan(ogeler);
        havuzEtiketiYaz(d);
        sinifHedefiYaz(d, siniflar(), sinirli, kosu()->deger(p.soruSayisi(), 0), kosu()->hedef(0));
    }

private:
    int cevapSayisi() const;
    static void havuzEtiketiYaz(QuizStatsData &d);
    /**
     * The statistics sheet's goal part: the rows of \a siniflar, and the mastery ring with the goal
     * text: a "toplam" run counts \a toplamDeger of \a toplamHedef answers; otherwise the learned
     * items of the classes against the goal, each class capped at the goal when \a sinirli.
     */
    void sinifHedefiYaz(QuizStatsData &d, const QList<MgSinifDurumu> &siniflar, bool sinirli, int toplamDeger,
                        int toplamHedef) const;

    MgSinifHedefi m_sinifHedefi;
};
