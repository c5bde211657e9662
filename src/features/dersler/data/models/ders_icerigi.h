#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

/** The markdown content of one topic in one language. */
struct DersIcerigi
{
    int id = 0;
    int konuId = 0;
    QString dil;
    QString baslik;
    std::optional<QString> icerikMetni;
    /** Carried and written back, shown nowhere. */
    std::optional<QString> model;

    /** A text that is there and not blank: only such a content is shown or read aloud. */
    bool doluMu() const { return icerikMetni && !icerikMetni->trimmed().isEmpty(); }

    static DersIcerigi fromJson(const QJsonObject &row);
    QJsonObject toJson() const;
    bool operator==(const DersIcerigi &) const = default;
};
