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

    /** The six forms of \a zaman: the simple past for "prateritum" (absent for a modal verb), else the present. */
    std::optional<QStringList> cekimlerFor(const QString &zaman) const;
    /** The distinct forms of \a zaman in first-occurrence person order; the tense must be supported. */
    QStringList uniqueFormlarFor(const QString &zaman) const;
    /** The verb has forms for \a zaman. */
    bool destekler(const QString &zaman) const { return cekimlerFor(zaman).has_value(); }

    bool operator==(const MiniGramerFiil &) const = default;
};

/** A four-option question of the verb drills: a verb, a person and its forms to choose from. */
struct MiniGramerSoru
{
    MiniGramerFiil fiil;
    /** 0..5, index into the person labels. */
    int kisiIndex = 0;
    QStringList secenekler;
    int dogruIndex = 0;
    /** "sein · Präsens", "können · Präsens". */
    QString zamanEtiketi;
};

/** The person labels of the verb drills, index 0 to 5; a verb cell's name in the statistics. */
const QStringList &kisiEtiketleri();

/** The label above a verb question: "sein · Präteritum" for "prateritum", else "sein · " and the verb's own tense label. */
QString fiilZamanEtiketi(const MiniGramerFiil &fiil, const QString &zaman);
