#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

/** The lesson families, in the order screens switch on. */
enum class DersTipi { gramer, diyalog, kelime, sinav, entegrasyon };

/** The lesson type a step names: "sinav", "diyalog" and "kelime" are theirs, anything else is grammar. */
DersTipi dersTipiCoz(const QString &ad);
/** The prefix of the family's backend procedures ("kelime_dersleri", …). */
QString dersTipiOnEki(DersTipi tip);

/** One lesson category of a family in one language. */
struct DersKategorisi
{
    QString id;
    QString dil;
    QString baslik;
    QString cefrSeviye;
    QString icon;
    QString resimYolu;
    int sira = 0;

    static DersKategorisi fromJson(const QJsonObject &row);
    bool operator==(const DersKategorisi &) const = default;
};
