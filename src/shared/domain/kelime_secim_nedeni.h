#pragma once

#include <QObject>
#include <QString>
#include <optional>

/** Why a word source chose an item, in this order; stored and shown by name. */
class KelimeSecimNedeniNs
{
    Q_GADGET
public:
    enum class KelimeSecimNedeni { guclendirme, gelisim, odaklan, yeni };
    Q_ENUM(KelimeSecimNedeni)
};
using KelimeSecimNedeni = KelimeSecimNedeniNs::KelimeSecimNedeni;

/** The value's name ("yeni", ...). */
QString kelimeSecimNedeniAdi(KelimeSecimNedeni neden);
/** The value of a name; nothing for a name that is not a value. */
std::optional<KelimeSecimNedeni> kelimeSecimNedeniOf(const QString &name);
