#pragma once

#include "shared/domain/kelime_kaynagi.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

/** A production task: type one inflected form of a word. */
struct OdevUretimSoru
{
    /** What to produce: "Präsens · ich", "Präteritum · du", "Partizip II (Perfekt)", "Plural" or "Komparativ". */
    QString etiket;
    /** The prompt: the lemma, for a noun with an article "<article> <lemma>". */
    QString almancaKelime;
    /** The pronoun of a person form, "die" for a plural, none otherwise. */
    std::optional<QString> ipucu;
    /** The model answer: the expected form, for a separable verb as a main clause writes it ("stehe auf"). */
    QString cevap;
    QJsonObject kelime;
    QJsonObject istatistikSatiri;
    /** The spellings taken as right, the model answer first (a separable verb's joined form too). */
    QStringList kabulEdilenler;

    bool operator==(const OdevUretimSoru &) const = default;
};

/** 1 for A1 up to 6 for C2 (case-insensitive); 0 for anything else. */
int seviyeRutbe(const QString &seviye);

/**
 * A production task for \a kelime, or none: a verb in a person of Präsens or Präteritum or its
 * past participle (as \a tempuslar allow; codes 0..4), a noun's plural, an adjective's predicative
 * comparative from level A2 on. None when the form is missing or equals the lemma.
 */
std::optional<OdevUretimSoru> uretimGoreviUret(const QJsonObject &kelime, const RastgeleKaynak &rastgele,
                                               const QString &seviye, const QList<int> &tempuslar);
