#pragma once

#include "shared/domain/lernpfad_adim.h"

#include <QList>
#include <QString>
#include <optional>
#include <variant>

/** A row of a block tab that holds one step. */
struct LpfTekAdim
{
    LernpfadAdim adim;
    bool operator==(const LpfTekAdim &) const = default;
};

/** A topic cluster: an optional vocabulary lesson, then the word-finding and the sentence step of one list. */
struct LpfKonuObegi
{
    QString baslik;
    std::optional<LernpfadAdim> dersAdim;
    LernpfadAdim anlamdanAdim;
    LernpfadAdim cumleAdim;

    /** The lesson step when present, then the word-finding step, then the sentence step. */
    QList<LernpfadAdim> adimlar() const;
    /** The lesson step, or the word-finding step when there is none. */
    const LernpfadAdim &ilkAdim() const { return dersAdim ? *dersAdim : anlamdanAdim; }
    bool operator==(const LpfKonuObegi &) const = default;
};

/** A row of a block tab. */
using LpfSatir = std::variant<LpfTekAdim, LpfKonuObegi>;

/** What a library quiz writes: whether to write progress, and whether it completes the step. */
struct LpfKarar
{
    bool yaz = false;
    bool tamamla = false;
    bool operator==(const LpfKarar &) const = default;
};

/** The decision after a reading-library quiz with \a puan correct out of \a toplam. */
LpfKarar lpfLesenKarari(bool zatenTamam, bool guclendirme, int puan, int toplam);
/** The same rule for listening-library steps. */
LpfKarar lpfHoerenKarari(bool zatenTamam, bool guclendirme, int puan, int toplam);

/**
 * Groups a block's steps into rows: single steps and topic clusters, in order. A cluster is titled
 * with its topic in language \a dil (German when empty or without a translation).
 */
QList<LpfSatir> lernpfadSatirlar(const QList<LernpfadAdim> &adimlar, const QString &dil = QString());

/** The steps of the reinforcement line (\a vertiefung true) or of the main line (false), in order. */
QList<LernpfadAdim> hatFiltre(const QList<LernpfadAdim> &adimlar, bool vertiefung);
