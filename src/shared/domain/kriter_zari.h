#pragma once

#include <QList>
#include <QString>

/** The selection criterion of a draw 0..99: below 15 "yeni", below 50 "zayif", below 80 "gelisim", else "guclendirme". */
QString kriterZariSec(int r);

/** Appends \a id to the recent-id window and drops the oldest ids beyond \a enFazla. */
void sonIdEkle(QList<qint64> &pencere, qint64 id, int enFazla = 15);
