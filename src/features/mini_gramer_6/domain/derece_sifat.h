#pragma once

#include "shared/domain/lernpfad_args.h"

#include <QJsonObject>
#include <QString>
#include <optional>

/** One adjective of the comparison drill's pool. */
struct DereceSifat
{
    /** −1 when the row's id could not be read as a whole number. */
    int id = -1;
    QString pozitiv;
    QString komparativ;
    /** As stored, with or without its "am". */
    QString superlativ;
    std::optional<QString> anlam;

    /** The cell key of a form: "K" or "S", ":" and the id (K:12, S:-1). */
    QString anahtar(DereceFormu form) const;
    /** The expected answer of a form. */
    QString beklenen(DereceFormu form) const;

    /** A pool row, or none when its id is missing or one of its three forms is missing or empty. */
    static std::optional<DereceSifat> fromRpcRow(const QJsonObject &row);

    bool operator==(const DereceSifat &) const = default;
};

/** One question: an adjective and the form asked. */
struct DereceSoru
{
    DereceSifat sifat;
    DereceFormu form = DereceFormu::komparativ;
    QString beklenen;

    QString kombinasyonAnahtari() const { return sifat.anahtar(form); }

    bool operator==(const DereceSoru &) const = default;
};
