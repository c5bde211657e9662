#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The records of the statistics: plain values made by IstatistikService and kept by
// IstatistikProvider. toVariant() is the form the views read (and the tests compare).

/** The current streak of active days. */
struct StreakInfo
{
    int mevcut = 0;

    bool operator==(const StreakInfo &) const = default;
};

/** One row of the learner's daily activity: the activity key, the questions and the mean rate (0..1). */
struct GunlukCalismaKaydi
{
    QString kelimeTur;
    int calismaSayi = 0;
    /** The mean score on the 0..1 scale; screens show it times 10. */
    double calismaOran = 0;

    QVariantMap toVariant() const;
    bool operator==(const GunlukCalismaKaydi &) const = default;
};

/** One activity row with its day (year-month-day, as the backend writes it). */
struct GunlukCalismaSatiri
{
    QString tarih;
    GunlukCalismaKaydi kayit;

    bool operator==(const GunlukCalismaSatiri &) const = default;
};

/** Today's questions of one module. */
struct ModulOzet
{
    int bugunSoru = 0;

    bool operator==(const ModulOzet &) const = default;
};

/** One bar of a module card: a metric key (or level code, or drill label), the bar value and its text. */
struct ModulMetrik
{
    QString anahtar;
    double deger = 0;
    QString metin;

    QVariantMap toVariant() const;
    bool operator==(const ModulMetrik &) const = default;
};

/** One word type within a level, with its coverage, quality and overall metrics. */
struct TurIlerleme
{
    QString tur;
    QList<ModulMetrik> metrikler;

    QVariantMap toVariant() const;
    bool operator==(const TurIlerleme &) const = default;
};

/** Vocabulary progress at one CEFR level: pool size, learned words and the six word types. */
struct SeviyeIlerleme
{
    QString seviye;
    int havuzToplam = 0;
    int ogrenilen = 0;
    QList<TurIlerleme> turKirilim;

    QVariantMap toVariant() const;
    bool operator==(const SeviyeIlerleme &) const = default;
};

/** The statistics card of one module. */
struct ModulIstatistik
{
    QString modul;
    QList<ModulMetrik> metrikler;
    /** Only the vocabulary module has level rows. */
    QList<SeviyeIlerleme> seviyeler;

    QVariantMap toVariant() const;
    bool operator==(const ModulIstatistik &) const = default;
};

/** A weak spot and the route of the exercise that trains it. */
struct ZayifNokta
{
    /** "tempus", "satzglied" or "kelime_tur". */
    QString tip;
    QString etiket;
    /** Correct over questions (tenses, elements) or learned over words (word types). */
    QString detay;
    double ortalama = 0;
    /** Questions (tenses, elements) or words (word types). */
    int sayi = 0;
    QString rota;

    /** Lower is weaker: the mean on a 0.7 share and the evidence (up to 5) on a 0.3 share. */
    double skor() const;
    QVariantMap toVariant() const;
    bool operator==(const ZayifNokta &) const = default;
};

/** One row of the tense statistics. */
struct TempusStat
{
    QString tempus;
    int soruToplam = 0;
    int soruDogru = 0;
    double soruOrt = 0;
};

/** One row of the sentence-element statistics. */
struct SatzgliedStat
{
    QString rol;
    int soruToplam = 0;
    int soruDogru = 0;
    double soruOrt = 0;
};

/** One week of the trend. */
struct TrendNoktasi
{
    /** The first day of the week (at the time of day the trend was read). */
    QDateTime haftaBaslangici;
    int soruSayisi = 0;
    int aktifGun = 0;
    int yeniOgrenilen = 0;

    QVariantMap toVariant() const;
    bool operator==(const TrendNoktasi &) const = default;
};

/** The learner's place at one CEFR level by vocabulary. */
struct CefrKonum
{
    QString seviye;
    int havuzToplam = 0;
    int cevaplanan = 0;
    int ogrenilen = 0;

    QVariantMap toVariant() const;
    bool operator==(const CefrKonum &) const = default;
};

/** The learner's vocabulary statistics of one level and word type, as the server sums them. */
struct KelimeDagilimi
{
    QString duzey;
    QString kelimeTuru;
    /** Words answered at least once. */
    int cevaplanan = 0;
    /** Of those, the words with a mean score of 8 or more. */
    int cevaplananOgrenilen = 0;
    /** The sum of the answered words' means. */
    double ortToplam = 0;
    /** All words with a mean score of 8 or more. */
    int ogrenilen = 0;
};

/** Today's question count per module, in the fixed order of the modules. */
using ModulOzetleri = QList<std::pair<QString, ModulOzet>>;

/** The dashboard summary that fetchDashboardOzet gathers in one call. */
struct DashboardOzet
{
    int ogrenilenKelime = 0;
    int toplamSoru = 0;
    double genelDogruluk = 0;
    StreakInfo streak;
    QList<GunlukCalismaKaydi> bugunAktivite;
    ModulOzetleri modulOzetleri;
    QList<SeviyeIlerleme> seviyeIlerleme;
    QList<ModulIstatistik> modulIstatistikleri;
};

/** The views' form of a list of records. */
template<typename T>
QVariantList kayitlarVariant(const QList<T> &kayitlar)
{
    QVariantList out;
    out.reserve(kayitlar.size());
    for (const T &kayit : kayitlar)
        out.append(kayit.toVariant());
    return out;
}
