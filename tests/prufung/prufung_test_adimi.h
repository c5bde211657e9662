#pragma once

#include "backend_test_support.h"

#include <QString>

namespace prufung_test {

/** A block-exam step of a path of its own (no learner follows it) with \a bilesenler (JSON); its id. */
inline QString sinavAdimi(const QString &bilesenler, int esik = 70, const QString &tip = QStringLiteral("test"))
{
    const QString yol = backend_test::adminValue(QStringLiteral(
        "insert into lernpfad (kaynak, baslik, is_active) values ('test', 'Prüfungsprobe', false) returning id"));
    const QString parametre = tip == QLatin1String("test")
        ? QStringLiteral("{\"motor\": \"prufung\", \"bilesenler\": %1}").arg(bilesenler)
        : QStringLiteral("{\"motor\": \"tempus\"}");
    return backend_test::adminValue(
        QStringLiteral("insert into lernpfad_adim (pfad_id, sira, adim_tipi, baslik, blok, parametre, gecis) values "
                       "('%1', 1, '%2', 'Abschlusstest', 'A1', $j$%3$j$::jsonb, '{\"deger\": %4}'::jsonb) returning id")
            .arg(yol, tip, parametre)
            .arg(esik));
}

} // namespace prufung_test
