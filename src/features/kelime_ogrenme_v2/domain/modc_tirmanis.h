#pragma once

#include "shared/domain/modc_records.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

/** The stage-by-stage climb of guided vocabulary learning, when the backend's climb gives nothing. */
namespace modc_tirmanis {

using MasteryOku = std::function<QCoro::Task<std::optional<ModCMastery>>(int asama)>;
using GecisYaz = std::function<QCoro::Task<void>(int asama, int masteryYuzde)>;

/**
 * From \a baslangic, reads each stage's mastery and records a pass while the stage is
 * passed, at most ten at once; stops at the first stage not passed, at a failed read and
 * at stage 31, which is never recorded. The result carries the last mastery that could be
 * read; none when not even the first could be read.
 */
QCoro::Task<std::optional<ModCTirmanis>> yerelTirmanis(int baslangic, MasteryOku oku, GecisYaz yaz);

} // namespace modc_tirmanis
