#pragma once

#include <QString>
#include <QStringList>
#include <optional>

/** A built-in verb of the verb drills (constant data only). */
struct MiniGramerFiil
{
    /** The infinitive, e.g. "sein": the verb's identity and its statistics item. */
    QString mastar;
    /** "Hilfsverben" or "Modalverben". */
    QString grup;
    /** The label of the tense of the first form list, "Präsens" for every built-in verb. */
    QString zamanEtiketi;
    /** The Turkish meaning, the fallback of the meaning line. */
    QString anlam;
    /** The catalogue key of the meaning, resolved by mgAnlamCoz. */
    QString anlamAnahtari;
    /** Present-tense forms in person order (ich, du, er/sie/es, wir, ihr, sie/Sie). */
    QStringList prasensFormlari;
    /** Simple-past forms in person order; absent for the modal verbs. */
    std::optional<QStringList> prateritumFormlari;
};

/** The label above a verb question: "sein · Präteritum" for "prateritum", else "sein · " and the verb's own tense label. */
QString fiilZamanEtiketi(const MiniGramerFiil &fiil, const QString &zaman);
