#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

/** One component of a block exam: an engine, its question count and optionally its stages. */
struct PrufungBilesen
{
    /** The engine of the component; a missing key reads as the text "null". */
    QString motor;
    int soru = 0;
    std::optional<int> asamaId;
    std::optional<int> asamaBas;
    std::optional<int> asamaSon;

    static PrufungBilesen fromJson(const QJsonObject &json);
    bool operator==(const PrufungBilesen &) const = default;
};

/** A learner's progress on one step: "acik" (open) or "tamam" (done), and the step's counter. */
struct LpfIlerleme
{
    QString durum = QStringLiteral("acik");
    int sayac = 0;

    bool tamam() const { return durum == QLatin1String("tamam"); }
    bool operator==(const LpfIlerleme &) const = default;
};

/**
 * One step of a learning path, read from a `lernpfad_adim` row, with typed views of its parameter
 * map and its pass rule. Number keys take any JSON number and truncate it; a key of the wrong type
 * throws std::runtime_error (the caller reports it).
 */
class LernpfadAdim
{
public:
    QString id;
    int sira = 0;
    QString adimTipi;
    /** The German title. */
    QString baslik;
    /** The title by language code, from `baslik_ceviri` (texts that are not empty only). */
    QMap<QString, QString> baslikCevirileri;
    QString blok;
    QJsonObject parametre;
    QJsonObject gecis;
    std::optional<int> grupSira;
    std::optional<QString> grupAdi;
    std::optional<QString> grupHedef;
    bool isActive = true;

    /** Throws std::runtime_error when `sira` is missing or not a number. */
    static LernpfadAdim fromJson(const QJsonObject &row);

    /** The title in language \a dil, else the German title. */
    QString baslikDilde(const QString &dil) const;

    QString motor() const;
    int hedefSoru() const;
    int asamaId() const;
    int gecisYuzde() const;
    int gecisDogru() const;
    int hedefEleman() const;
    int elemanMinYuzde() const;
    int elemanMinDogru() const;
    int mgHavuzLimit() const;
    QString mgDuzey() const;
    QString mgZaman() const;
    QString mgAyrim() const;
    QString mgSoruTipi() const;
    QString mgForm() const;
    QStringList fiiller() const;
    QStringList tipler() const;
    QStringList haller() const;
    std::optional<int> listeId() const;
    std::optional<int> baslikId() const;
    std::optional<int> kategoriSira() const;
    std::optional<int> dersSira() const;
    std::optional<QString> dersTip() const;
    QString gecisTip() const;
    bool guclendirmeMi() const;
    bool ekstraMi() const;
    bool seviyeKilitMi() const;
    bool prufungMu() const;
    bool horenlesenMi() const;
    bool hoerenKutuphaneMi() const;
    bool lesenKutuphaneMi() const;

    QList<int> tempuslar() const;
    QString soruTipi() const;
    int prufungEsik() const;
    QList<PrufungBilesen> prufungBilesenler() const;

    /** `parametre.mod` of a list step: "anlamdan" (word from meaning) or the default "cumle". */
    QString listeModu() const;
    /** Whether the step belongs to the reinforcement line (`parametre.yol` is "pekiştirme"). */
    bool pekistirmeMi() const;

    bool operator==(const LernpfadAdim &) const = default;
};
