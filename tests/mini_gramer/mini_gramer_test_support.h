#pragma once

#include "backend/backend_test_support.h"

#include <QString>

namespace mini_gramer_test {

/** The learner's sum of \a sutun over the grammar drills' statistics rows of \a modul. */
inline int hucreToplami(const QString &userId, const QString &modul, const QString &sutun = QStringLiteral("soru_toplam"))
{
    return backend_test::adminValue(
               QStringLiteral("select coalesce(sum(%1), 0) from user_stat_mini_gramer where user_id = '%2' and modul = '%3'")
                   .arg(sutun, userId, modul))
        .toInt();
}

} // namespace mini_gramer_test
