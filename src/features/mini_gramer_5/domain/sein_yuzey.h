#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/** One subject of the sein drill's sentences, with its forms of sein. */
struct SeinYuzey
{
    /** As shown and spoken: "ich", "Anna und Lisa". */
    QString metin;
    /** Its part of the cell keys; unique in the table. */
    QString anahtar;
    /** Shown beside an ambiguous subject ("sg.", "pl.", "Sie"). */
    std::optional<QString> ipucu;
    QString prasensFormu;
    QString prateritumFormu;

    /** The simple-past form for "prateritum", else the present form. */
    QString form(const QString &zaman) const;
    /** The subject with its first letter upper-cased ("ich" → "Ich"). */
    QString kapitalize() const;

    bool operator==(const SeinYuzey &) const = default;
};

/** The fourteen subjects, in the order items are built. */
const QList<SeinYuzey> &seinYuzeyleri();

/** The distinct forms of sein in a tense code ("Pt" simple past, else present), in paradigm order. */
QStringList seinUniqueFormlar(const QString &tempus);

/** The cells (forms) of a tense name by which goals and statistics count: five present, four past. */
QStringList formHucresi(const QString &zaman);

/** One adjective of the backend pool. */
struct SeinSifat
{
    int id = 0;
    /** Empty when the row had none. */
    QString sifat;
    std::optional<QString> anlam;

    bool operator==(const SeinSifat &) const = default;
};

/** One askable item: a subject, an adjective and the tense code ("Pr" or "Pt") of its session. */
struct SeinKombinasyon
{
    SeinYuzey yuzey;
    SeinSifat sifat;
    QString tempus;

    /** The cell key: tense code, subject key and adjective id joined by ":" (Pr:siepl:17). */
    QString anahtar() const;
    /** Equal for equal subject and adjective; the picker's recent-pick id. */
    int id() const;

    bool operator==(const SeinKombinasyon &) const = default;
};

/** Every adjective with each subject, in tense \a tempus: grouped by adjective, subjects in table order. */
QList<SeinKombinasyon> seinKombinasyonlari(const QList<SeinSifat> &sifatlar, const QString &tempus);

/** The options of a question before their shuffle: \a dogruForm and the first three other forms of the tense. */
QStringList seinSecenekleri(const QString &dogruForm, const QString &tempus);

/** How a question is answered. */
enum class CumleSeinSoruTipi { secmeli, yazma };

/** One question: the item, its type, the options (built for both types) and the right form. */
struct CumleSeinSoru
{
    SeinKombinasyon kombinasyon;
    CumleSeinSoruTipi tip = CumleSeinSoruTipi::secmeli;
    QStringList secenekler;
    int dogruIndex = 0;
    QString dogruForm;

    bool operator==(const CumleSeinSoru &) const = default;
};
