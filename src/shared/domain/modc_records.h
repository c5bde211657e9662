#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

/**
 * The records of the guided stages ("Mod C") that the question service reads
 * from the backend. Each `fromRpc` takes the first row of its procedure and
 * throws rpc_row::RowError for a required value that is missing or of another
 * type; the question service turns that into "no record".
 */

/**
 * A stage title's translations from "aciklama_ceviri" (a JSON object of language code to text,
 * or its text); absent or null: none. Throws rpc_row::RowError for another shape.
 */
QMap<QString, QString> asamaAciklamaCevirileri(const QJsonObject &row);

/** The title of a stage in language \a dil, else \a aciklama (the German title), else empty. */
QString asamaBasligi(const QMap<QString, QString> &ceviriler, const std::optional<QString> &aciklama,
                     const QString &dil);

/** One stage of guided vocabulary learning (kelimeogrenme_modc_asama_getir). */
struct ModCAsama
{
    int asamaId = 0;
    QString blok;
    int blokSirasi = 0;
    /** CEFR level of the stage's words. */
    QString seviye;
    QStringList kelimeTurleri;
    QList<int> tempuslar;
    QList<int> strukturler;
    QStringList extrasBlacklist;
    QList<int> goetheB1List;
    /** Answer mode: "c", "m2" or "y". */
    QString cevaplamaModu;
    std::optional<int> gecisYuzdesi;

    static ModCAsama fromRpc(const QJsonObject &row);
    /** The eleven fields under their row keys; a missing threshold as null. */
    QJsonObject toJson() const;
    bool operator==(const ModCAsama &) const = default;
};

/** A learner's mastery of one guided stage; the same row shape in all four exercises. */
struct ModCMastery
{
    int havuzToplam = 0;
    /** Mastery of the stage in per cent, 0..100. */
    double ustalasildiYuzde = 0;
    /** Pass threshold in per cent. */
    int gecisYuzdesi = 0;
    /** The backend says the stage is passed. */
    bool gecisBasari = false;

    /** Requires "ustalasildi" (a number) too, which is not kept. */
    static ModCMastery fromRpc(const QJsonObject &row);
    bool operator==(const ModCMastery &) const = default;
};

/** The result of one multi-stage climb check (kelimeogrenme_modc_coklu_gecis). */
struct ModCTirmanis
{
    int baslangicAsama = 0;
    /** The first stage not passed (the stage reached). */
    int ulasilanAsama = 0;
    /** The stages passed in this check, ascending. */
    QList<int> gecilenAsamalar;
    /** Their mastery percentages, in the same order. */
    QList<double> gecilenYuzdeler;
    /** The mastery of the last stage looked at. */
    ModCMastery mastery;

    static ModCTirmanis fromRpc(const QJsonObject &row);
    bool operator==(const ModCTirmanis &) const = default;
};

/** One guided stage of the tense exercise (tempus_modc_asama_getir). */
struct TempusModCAsama
{
    int asamaId = 0;
    QString blok;
    int blokSirasi = 0;
    QString seviye;
    /** Tense codes 0..4; empty: every tense. */
    QList<int> tempuslar;
    QStringList extrasBlacklist;
    QStringList yapilarBlacklist;
    /** "c" when the row has none. */
    QString cevaplamaModu = QStringLiteral("c");
    std::optional<int> gecisYuzdesi;
    std::optional<QString> aciklama;
    /** The title per language code ("tr", "en", "de", …); empty when the row has none. */
    QMap<QString, QString> aciklamaCevirileri;

    static TempusModCAsama fromRpc(const QJsonObject &row);
    /** The ten fields under their row keys, and the title's translations when it has any. */
    QJsonObject toJson() const;
    bool operator==(const TempusModCAsama &) const = default;
};

/** One guided stage of the sentence-element exercise (satzglied_modc_asama_getir). */
struct SatzgliedModCAsama
{
    int asamaId = 0;
    QString blok;
    int blokSirasi = 0;
    /** Role codes (sb, fi, ax, oa, da, mo). */
    QStringList roller;
    QString seviye;
    QList<int> tempuslar;
    QStringList extrasBlacklist;
    QStringList yapilarBlacklist;
    std::optional<QString> aciklama;
    /** The title per language code ("tr", "en", "de", …); empty when the row has none. */
    QMap<QString, QString> aciklamaCevirileri;

    /** Checks the types of "cevaplama_modu" and "gecis_yuzdesi" too, which are not kept. */
    static SatzgliedModCAsama fromRpc(const QJsonObject &row);
    bool operator==(const SatzgliedModCAsama &) const = default;
};

/** One guided stage of sentence building (cumle_modc_asama_getir). */
struct CumleModCAsama
{
    int asamaId = 0;
    QString blok;
    int blokSirasi = 0;
    /** Structure codes (AS, VN, WF, JN, IM, NS, RS, K2). */
    QStringList strukturler;
    QString seviye;
    int kelimeSayisiMin = 0;
    int kelimeSayisiMax = 0;
    QList<int> tempuslar;
    QStringList extrasBlacklist;
    QStringList yapilarBlacklist;
    std::optional<QString> aciklama;
    /** The title per language code ("tr", "en", "de", …); empty when the row has none. */
    QMap<QString, QString> aciklamaCevirileri;

    /** Checks the types of "cevaplama_modu" and "gecis_yuzdesi" too, which are not kept. */
    static CumleModCAsama fromRpc(const QJsonObject &row);
    bool operator==(const CumleModCAsama &) const = default;
};

/** The sentence exercises' mastery rows have the vocabulary's shape and rules. */
using TempusModCMastery = ModCMastery;
using SatzgliedModCMastery = ModCMastery;
using CumleModCMastery = ModCMastery;
