#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

/** One lesson topic, with the calling learner's flags as the backend computed them. */
struct DersKonusu
{
    int id = 0;
    int kategoriId = 0;
    /** The topic's content language; its content is loaded in this language. */
    QString dil;
    QString baslik;
    std::optional<QString> aciklama;
    std::optional<QString> cefrSeviye;
    int sira = 0;
    bool icerikVar = false;
    bool tamamlandi = false;
    bool favori = false;

    /** Throws ders_okuma::SatirHatasi when a flag is not a boolean. */
    static DersKonusu fromJson(const QJsonObject &row);
    QJsonObject toJson() const;
    /** A copy with each given flag replaced. */
    DersKonusu copyWithFlags(std::optional<bool> favori = std::nullopt,
                             std::optional<bool> tamamlandi = std::nullopt) const;
    bool operator==(const DersKonusu &) const = default;
};
