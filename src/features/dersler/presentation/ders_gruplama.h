#pragma once

#include "features/dersler/data/models/ders_kategorisi.h"
#include "features/dersler/data/models/ders_konusu.h"

#include <QList>
#include <QString>

/** The categories under one level heading. */
struct KategoriGrubu
{
    /** The level in capitals ("A1", …), "DIGER" for a category without one, or any other text in capitals. */
    QString anahtar;
    QList<DersKategorisi> kategoriler;
};

/** The rank of a level key: A1 0 … C2 5, anything else 99. */
int cefrSira(const QString &anahtar);
/** The catalogue key of a group's heading: cefrSeviyeA1 … cefrSeviyeC2, cefrSeviyeDiger for any other key. */
QString cefrMetniAnahtari(const QString &anahtar);
/** The badge colour of a level (case-insensitive): A1 green, A2 light blue, B1 orange, B2 deep orange, C1/C2 red, else grey. */
QString cefrRenk(const QString &seviye);

/**
 * The categories grouped by level: each group at its key's first appearance, categories in list
 * order; groups sorted by level rank, equal ranks in order of first appearance.
 */
QList<KategoriGrubu> kategoriGruplari(const QList<DersKategorisi> &kategoriler);

/** One searchable topic with its category's title (absent when no loaded category has its id). */
struct ArananKonu
{
    DersKonusu konu;
    std::optional<QString> kategoriBasligi;
};

/**
 * The topics whose title or description, in lower case, contains the trimmed, lower-cased query,
 * in order; all of them for a blank query.
 */
QList<ArananKonu> konuFiltrele(const QList<ArananKonu> &tumu, const QString &sorgu);
