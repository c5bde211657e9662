#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

/** One lesson category of a family in one content language. */
struct DersKategorisi
{
    int id = 0;
    QString dil;
    QString baslik;
    std::optional<QString> cefrSeviye;
    /** Carried and written back, shown nowhere. */
    std::optional<QString> icon;
    std::optional<QString> resimYolu;
    /** The category's position within its family and language; the learning path addresses it by this. */
    int sira = 0;

    static DersKategorisi fromJson(const QJsonObject &row);
    QJsonObject toJson() const;
    bool operator==(const DersKategorisi &) const = default;
};
