/*
 * Looks icon names up in a hash built once from an included table and turns the code into drawable
 * text. resolveCode() and resolve() try the exact name only, while glyph() also tries it without a
 * style suffix; all three fall back to kListCode, and lookup() is the one that tells its caller a
 * name is unknown.
 */
#include "shared/presentation/widgets/icons/material_icon_helper.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, char32_t> &table()
{
    static const QHash<QString, char32_t> codes = [] {
        struct Entry
        {
            QString name;
            char32_t code;
        };
        const Entry entries[] = {
#include "material_icon_table.inc"
            {QString(), 0}};
        QHash<QString, char32_t> map;
        for (const Entry &e : entries) {
            // Leaves out the closing entry, which has no name, so an empty name is never found.
            if (!e.name.isEmpty())
                map.insert(e.name, e.code);
        }
        return map;
    }();
    return codes;
}

QString text(char32_t code)
{
    // Goes through UCS-4 because a code above U+FFFF needs two QChars.
    return QString::fromUcs4(&code, 1);
}

} // namespace

MaterialIconHelper::MaterialIconHelper(QObject *parent)
    : QObject(parent)
{
}

std::optional<char32_t> MaterialIconHelper::lookup(const QString &name)
{
    const auto found = table().constFind(name);
    if (found == table().constEnd())
        return std::nullopt;
    return found.value();
}

char32_t MaterialIconHelper::resolveCode(const QString &name)
{
    if (name.isEmpty())
        return kListCode;
    return lookup(name).value_or(kListCode);
}

int MaterialIconHelper::tableSize()
{
    return int(table().size());
}

QString MaterialIconHelper::resolve(const QString &name)
{
    return text(resolveCode(name));
}

QString MaterialIconHelper::glyph(const QString &name)
{
    if (const auto code = lookup(name))
        return text(*code);
    for (const QLatin1String style : {"_rounded"_L1, "_outlined"_L1, "_sharp"_L1}) {
        if (name.endsWith(style)) {
            // "volume_up_rounded" loses 8 characters here and is looked up as "volume_up".
            if (const auto code = lookup(name.chopped(style.size())))
                return text(*code);
        }
    }
    return text(kListCode);
}
