#pragma once

#include "shared/domain/istatistik_modelleri.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

/**
 * Reading the columns of the statistics rows: a missing (or null) column gives its
 * neutral value, a column of the wrong type throws, so that the read it belongs to
 * fails as a whole.
 */
namespace istatistik_satir {

/** A number truncated to an integer; missing: 0. */
int tamSayi(const QJsonObject &row, const char *column);
/** A number; missing: 0.0. */
double ondalik(const QJsonObject &row, const char *column);
/** A text; missing: the empty string. */
QString metin(const QJsonObject &row, const char *column);
/** A text or a number written as text (a level stored as 3 reads "3"); missing: the empty string. */
QString metinHerTur(const QJsonObject &row, const char *column);
/** A year-month-day date; missing or unreadable throws. */
QDate tarih(const QJsonObject &row, const char *column);
/** An activity row: kelime_tur, calisma_sayi and calisma_oran. */
GunlukCalismaKaydi kayit(const QJsonObject &row);
/** The objects of a JSON array; anything else in it throws. */
QList<QJsonObject> nesneler(const QJsonArray &rows);

} // namespace istatistik_satir
