#pragma once

#include "shared/domain/kriter_zari.h"

#include <QString>

/** One question of the number drill: German words to hear, digits to write. */
struct SayiSorusuV2
{
    /** The German expression that is spoken ("Es ist zehn Uhr fünfzehn"). */
    QString metin;
    /** The expected answer in the category's canonical digits ("10:15"). */
    QString cevap;
    /** "cardinal", "ordinal", "saat", "tarih" or "fiyat". */
    QString kategori;
    /** The level 1..8 that made the question. */
    int seviye = 1;

    bool operator==(const SayiSorusuV2 &) const = default;
};

/**
 * Makes number-drill questions for the eight levels: cardinals (0..20, 21..100, 101..1000,
 * 1001..1000000), ordinals, clock times, dates and prices, spelled in German.
 */
class SayiUreteci
{
public:
    /** \a rastgele draws 0..n-1 (default: a generator of its own, seeded by the system). */
    explicit SayiUreteci(RastgeleKaynak rastgele = {});

    /** A new question of \a level; any other value gives a 0..20 cardinal that keeps \a level. */
    SayiSorusuV2 generateForLevel(int level) const;

    /** The German words of a cardinal ("einundzwanzig", "hunderteintausend", "eine Million"). */
    static QString _numberToGerman(int n);
    /** words(n) as said before a noun: a final "eins" is "ein" (*hundertein Euro*). */
    static QString _vorNomen(int n);
    /** The ordinal stem ("erste", "dritte", "einundzwanzigste", "hundertste"). */
    static QString _ordinalToGerman(int n);
    /** A clock time ("ein Uhr fünf", "null Uhr"). */
    static QString _saatToGerman(int hour, int minute);
    /** A price, capitalised ("Ein Euro", "Zwölf Euro fünfzig"). */
    static QString _fiyatToGerman(int euros, int cents);
    /** The first character upper-cased. */
    static QString _capitalize(const QString &text);
    /** Days of \a month (1..12); February has 29. */
    static int ayGunu(int month);
    /** The German name of \a month (1..12). */
    static QString ayAdi(int month);

private:
    SayiSorusuV2 _generateCardinal(int min, int max, int level) const;
    SayiSorusuV2 _generateOrdinal() const;
    SayiSorusuV2 _generateSaat() const;
    SayiSorusuV2 _generateTarih() const;
    SayiSorusuV2 _generateFiyat() const;

    RastgeleKaynak m_rastgele;
};
