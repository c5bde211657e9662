#pragma once

#include <QString>

/** A learner's knowledge of a pool of words, as the accuracy procedures report it. */
struct AccuracyRecord
{
    /** Words of the pool answered at least once. */
    int cevaplanan = 0;
    int havuzToplam = 0;
    /** The mean score (0..10) as the backend computes it. */
    double ortalama = 0;
    int toplamPuan = 0;
    int toplamSoru = 0;

    bool operator==(const AccuracyRecord &) const = default;
};

/** A learner's progress over the five tenses (get_tempus_genel_ilerleme). */
struct TempusGenelIlerleme
{
    int cevaplananTempus = 0;
    double genelUstalasildiPuan = 0;
    double ortalamaPuan = 0;
    int toplamPuan = 0;
    int toplamSoru = 0;
    int toplamTempus = 5;
    int ustalasildiTempus = 0;

    bool operator==(const TempusGenelIlerleme &) const = default;
};

/** A learner's progress over the six sentence roles (get_satzglied_genel_ilerleme). */
struct SatzgliedGenelIlerleme
{
    int cevaplananRol = 0;
    double genelUstalasildiPuan = 0;
    double ortalamaPuan = 0;
    int toplamPuan = 0;
    int toplamRol = 6;
    int toplamSoru = 0;
    int ustalasildiRol = 0;

    bool operator==(const SatzgliedGenelIlerleme &) const = default;
};

/**
 * One inflected form offered for an answer option: the surface and what
 * choosing it earns (10 the correct form, 8 another form of the asked word,
 * 0 a form of another word).
 */
struct SubAnswerOption
{
    QString surface;
    int score = 0;

    bool operator==(const SubAnswerOption &) const = default;
};
