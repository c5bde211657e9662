/*
 * Converts selection reasons to their names and back through the shared enum-name helpers.
 */
#include "shared/domain/kelime_secim_nedeni.h"

#include "shared/domain/enum_names.h"

QString kelimeSecimNedeniAdi(KelimeSecimNedeni value)
{
    return enumName(value);
}

std::optional<KelimeSecimNedeni> kelimeSecimNedeniOf(const QString &name)
{
    return enumOf<KelimeSecimNedeni>(name);
}
