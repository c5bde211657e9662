#pragma once

#include <QList>
#include <QObject>

namespace modc_gecis {
Q_NAMESPACE

/** The kind of message of the guided stage introduction after a climb. */
enum class ModCDurakCopTuru {
    girisTaramasi, ///< the entry check credited earlier free-mode work
    tekGecis, ///< one stage passed
    cokluGecis, ///< two or more stages passed at once
};
Q_ENUM_NS(ModCDurakCopTuru)

/**
 * A pending notice that guided vocabulary stages were passed (one or several at once; the sentence
 * exercises have a one-stage notice of their own); the screen shows it once and clears it. */
struct ModCGecisBildirimi
{
    QList<int> gecilenAsamalar;
    QList<double> gecilenYuzdeler;
    /** The stage now active. */
    int yeniAsama = 0;
    /** The climb followed the learner's very first stage load (the entry check). */
    bool girisTaramasi = false;

    /** girisTaramasi when the entry flag is set, else tekGecis below two passes, else cokluGecis. */
    ModCDurakCopTuru tur() const
    {
        if (girisTaramasi)
            return ModCDurakCopTuru::girisTaramasi;
        return gecilenAsamalar.size() < 2 ? ModCDurakCopTuru::tekGecis : ModCDurakCopTuru::cokluGecis;
    }

    bool operator==(const ModCGecisBildirimi &) const = default;
};

} // namespace modc_gecis

using modc_gecis::ModCDurakCopTuru;
