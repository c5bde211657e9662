#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/*
 * The records of listening and reading practice, built once from the backend's answers and never
 * written back. Reading rules common to all: a text missing or null is empty, a number missing or
 * null is 0 (a fraction is cut toward zero for integers), a flag missing or null is false, a list
 * missing or null is empty and keeps only its object elements. A value of the wrong type, or a
 * required id that is missing or not a number, fails the whole answer with rpc_row::RowError.
 */

/** The paragraphs of \a metin: split at every blank line ("\n\s*\n"), trimmed, empty pieces dropped. */
QStringList paragraflaraBol(const QString &metin);

/** A category of the listening library. */
struct HoerenKategori
{
    int id = 0;
    QString baslik;
    int sira = 0;
    int icerikSayisi = 0;
    int dinlenen = 0;

    static HoerenKategori fromJson(const QJsonObject &json);
};

/** A category of the reading library. */
struct LesenKategori
{
    int id = 0;
    QString baslik;
    int sira = 0;
    int metinSayisi = 0;
    int okunan = 0;

    static LesenKategori fromJson(const QJsonObject &json);
};

struct HoerenKutuphane
{
    QList<HoerenKategori> kategoriler;
    static HoerenKutuphane fromJson(const QJsonObject &json);
};

struct LesenKutuphane
{
    QList<LesenKategori> kategoriler;
    static LesenKutuphane fromJson(const QJsonObject &json);
};

/** Summary of the listening statistics. */
struct HoerenOzet
{
    int toplamIcerik = 0;
    int dinlenen = 0;
    double quizOran = 0.0;
    int cozulenSoru = 0;
    int dinlenenSure = 0; ///< seconds

    static HoerenOzet fromJson(const QJsonObject &json);
};

/** Summary of the reading statistics. */
struct LesenOzet
{
    int toplamMetin = 0;
    int okunan = 0;
    double quizOran = 0.0;
    int cozulenSoru = 0;
    int okunanKelime = 0;

    static LesenOzet fromJson(const QJsonObject &json);
};

/** One title of a listening list. */
struct HoerenListeOgesi
{
    int baslikId = 0;
    QString konu;
    QString baslik;
    QString cefr;
    int kelimeSayisi = 0;
    double duration = 0.0;
    bool sesli = false;
    bool dinlendi = false;
    std::optional<int> quizEnIyi;
    std::optional<int> quizToplam;

    static HoerenListeOgesi fromJson(const QJsonObject &json);
};

/** One title of a reading list. */
struct LesenListeOgesi
{
    int baslikId = 0;
    QString konu;
    QString baslik;
    QString cefr;
    int kelimeSayisi = 0;
    bool okundu = false;
    std::optional<int> quizEnIyi;
    std::optional<int> quizToplam;

    static LesenListeOgesi fromJson(const QJsonObject &json);
};

/** A subtitle cue: seconds from the start of the audio and the text shown. */
struct HoerenCue
{
    double s = 0.0;
    double e = 0.0;
    QString text;

    static HoerenCue fromJson(const QJsonObject &json);
    /** Null gives no cues; an array gives one cue per object element; anything else fails. */
    static QList<HoerenCue> listeParse(const QJsonValue &value);
};

/** An analysed word: positions 0, 2, 3 and 5 of its JSON array. */
struct HoerenKelime
{
    QString kelime;
    QString lemma;
    QString pos;
    QString rol;

    /** The word, or none when \a value is not a non-empty array. */
    static std::optional<HoerenKelime> fromDyn(const QJsonValue &value);
    bool operator==(const HoerenKelime &) const = default;
};
using LesenKelime = HoerenKelime;

/** An analysed sentence of a listening content (paragraph 0 when the answer names none). */
struct HoerenCumle
{
    QString cumle;
    int paragrafNo = 0;
    QList<HoerenKelime> yapi;

    static HoerenCumle fromJson(const QJsonObject &json);
};

/** An analysed sentence of a reading text (paragraph 1 when the answer names none). */
struct LesenCumle
{
    QString cumle;
    int paragrafNo = 1;
    QList<LesenKelime> yapi;

    static LesenCumle fromJson(const QJsonObject &json);
};

/** A listening quiz question: gap-fill, true/false ("richtig"/"falsch") or multiple choice. */
struct HoerenSoru
{
    QString frage;
    QString antwort;
    QString erklaerung;
    QStringList optionen;

    static HoerenSoru fromJson(const QJsonObject &json);
    static QList<HoerenSoru> listeParse(const QJsonValue &value);

    /** Options given and the answer is one character: a letter that names an option. */
    bool mcMi() const;
    /** The text a chosen option must equal: the option a letter names, else the answer as it is. */
    QString antwortMetni() const;
};

/** A reading quiz question: yes/no ("ja"/"nein") or multiple choice (the right option's text). */
struct LesenSoru
{
    QString frage;
    QString antwort;
    QString erklaerung;
    QStringList optionen;

    static LesenSoru fromJson(const QJsonObject &json);
    static QList<LesenSoru> listeParse(const QJsonValue &value);

    bool coktanSecmeli() const { return !optionen.isEmpty(); }
};

/** An opened listening content. */
struct HoerenIcerik
{
    int baslikId = 0;
    QString baslik;
    QString konu;
    QString cefr;
    int kelimeSayisi = 0;
    double duration = 0.0;
    std::optional<QString> sesYolu;
    QString metin;
    QString temizMetin;
    std::optional<QString> ceviri;
    QList<HoerenCue> altyazi;
    QList<HoerenCumle> analiz;
    QList<HoerenSoru> quizLueckentext;
    QList<HoerenSoru> quizRf;
    QList<HoerenSoru> quizMc;

    static HoerenIcerik fromJson(const QJsonObject &json);
    bool analizli() const { return !analiz.isEmpty(); }
};

/** An opened reading text (its translation comes from a procedure of its own). */
struct LesenMetin
{
    int baslikId = 0;
    QString baslik;
    QString konu;
    QString cefr;
    int kelimeSayisi = 0;
    QString metin;
    QList<LesenCumle> analiz;
    QList<LesenSoru> quizJaNein;
    QList<LesenSoru> quizMc;

    static LesenMetin fromJson(const QJsonObject &json);
    QStringList paragraflar() const { return paragraflaraBol(metin); }
};

/** Listening statistics: the summary and three lists of raw rows (levels, categories, seven days). */
struct HoerenIstatistik
{
    HoerenOzet ozet;
    QList<QJsonObject> cefr;
    QList<QJsonObject> kategoriler;
    QList<QJsonObject> sonYediGun;

    static HoerenIstatistik fromJson(const QJsonObject &json);
};

struct LesenIstatistik
{
    LesenOzet ozet;
    QList<QJsonObject> cefr;
    QList<QJsonObject> kategoriler;
    QList<QJsonObject> sonYediGun;

    static LesenIstatistik fromJson(const QJsonObject &json);
};
