/*
 * Converts the working mode to its stored name and back through enum helpers.
 */
#include "shared/domain/calisma_modu.h"

#include "shared/domain/enum_names.h"

QString calismaModuAdi(CalismaModu value)
{
    return enumName(value);
}

std::optional<CalismaModu> calismaModuOf(const QString &name)
{
    return enumOf<CalismaModu>(name);
}
