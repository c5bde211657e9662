#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

/** One question of the word-from-meaning exercise: a German word asked by its meaning. */
struct AnlamdanKelimeSorusu
{
    Q_GADGET
    Q_PROPERTY(qint64 kelimeId MEMBER kelimeId CONSTANT)
    Q_PROPERTY(QString dogruCevap MEMBER dogruCevap CONSTANT)
    Q_PROPERTY(QString govde MEMBER govde CONSTANT)
    Q_PROPERTY(QStringList artikeller MEMBER artikeller CONSTANT)
    Q_PROPERTY(QString kelimeTuru MEMBER kelimeTuru CONSTANT)
    Q_PROPERTY(QString ceviri MEMBER ceviri CONSTANT)
    Q_PROPERTY(QStringList secenekler MEMBER secenekler CONSTANT)
    Q_PROPERTY(int dogruIndex MEMBER dogruIndex CONSTANT)
    Q_PROPERTY(int soruToplam MEMBER soruToplam CONSTANT)
    Q_PROPERTY(double soruOrt MEMBER soruOrt CONSTANT)
    Q_PROPERTY(bool cokArtikelli READ cokArtikelli CONSTANT)

public:
    qint64 kelimeId = 0;
    /** The answer: a noun's first article, a blank and the word; otherwise the bare word. */
    QString dogruCevap;
    /** The bare German word. */
    QString govde;
    /** A noun's articles, lower-cased, in stored order; empty for other word types. */
    QStringList artikeller;
    QString kelimeTuru;
    /** The meaning shown as the question ("-" when the row has none). */
    QString ceviri;
    /** The options in shown order, the answer among them. */
    QStringList secenekler;
    int dogruIndex = 0;
    /** How often the learner was asked the word before, and the mean score (0..10) then. */
    int soruToplam = 0;
    double soruOrt = 0;

    /** The noun takes more than one article. */
    bool cokArtikelli() const { return artikeller.size() > 1; }

    bool operator==(const AnlamdanKelimeSorusu &) const = default;
};

Q_DECLARE_METATYPE(AnlamdanKelimeSorusu)
