/*
 * Keeps one fixed table of language rows and derives the content list, the look-ups and the view
 * maps from it. The table is built on the first call of interfaceLanguages and never changes
 * afterwards, so a position from interfaceIndex stays valid for the whole run. Codes are compared
 * exactly: "de" gives 1, "DE" gives -1.
 */
#include "shared/domain/arayuz_dilleri.h"

namespace arayuz_dilleri {

namespace {

// The flag follows the country, not the language: English takes "gb" and Arabic "eg". Names go
// through fromUtf8 because they hold letters outside Latin-1.
Dil dil(const char *code, const char *name, const char *country)
{
    return {QString::fromLatin1(code), QString::fromUtf8(name),
            QStringLiteral("qrc:/assets/flags/%1.svg").arg(QLatin1String(country)),
            QStringLiteral("qrc:/assets/flags/%1_60x40.png").arg(QLatin1String(country))};
}

} // namespace

const QList<Dil> &interfaceLanguages()
{
    static const QList<Dil> list{
        dil("tr", "Türkçe", "tr"),  dil("de", "Deutsch", "de"), dil("en", "English", "gb"),    dil("ar", "العربية", "eg"),
        dil("ru", "Русский", "ru"), dil("pl", "Polski", "pl"),  dil("uk", "Українська", "uk"), dil("ro", "Română", "ro"),
    };
    return list;
}

QList<Dil> contentLanguages()
{
    QList<Dil> list;
    for (const Dil &d : interfaceLanguages())
        if (d.code != QLatin1String("de"))
            list.append(d);
    return list;
}

QVariantMap entry(const Dil &d)
{
    return {{QStringLiteral("code"), d.code},
            {QStringLiteral("name"), d.name},
            {QStringLiteral("flag"), d.flag},
            {QStringLiteral("miniFlag"), d.miniFlag}};
}

QVariantList entries(const QList<Dil> &diller)
{
    QVariantList out;
    for (const Dil &d : diller)
        out.append(entry(d));
    return out;
}

QString nativeName(const QString &code)
{
    const int i = interfaceIndex(code);
    return i < 0 ? QString() : interfaceLanguages().at(i).name;
}

int interfaceIndex(const QString &code)
{
    const QList<Dil> &list = interfaceLanguages();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).code == code)
            return i;
    return -1;
}

} // namespace arayuz_dilleri
