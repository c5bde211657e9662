#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

/**
 * The quick-start argument of a grammar drill opened from the mini-grammar hub: the drill
 * starts in its free mode on exactly this tense, degree or verb. Absent fields are null.
 */
struct MiniGramerHizliArgs
{
    Q_GADGET
    /** "prasent" or "prateritum". */
    Q_PROPERTY(QVariant zaman READ zamanDegeri)
    /** "komparativ" or "superlativ". */
    Q_PROPERTY(QVariant form READ formDegeri)
    /** "hilfsverben". */
    Q_PROPERTY(QVariant grup READ grupDegeri)
    /** An infinitive. */
    Q_PROPERTY(QVariant fiil READ fiilDegeri)

public:
    std::optional<QString> zaman;
    std::optional<QString> form;
    std::optional<QString> grup;
    std::optional<QString> fiil;

    QVariant zamanDegeri() const { return deger(zaman); }
    QVariant formDegeri() const { return deger(form); }
    QVariant grupDegeri() const { return deger(grup); }
    QVariant fiilDegeri() const { return deger(fiil); }

    /** The record a route was opened with, when it is this one. */
    static std::optional<MiniGramerHizliArgs> from(const QVariant &arguments)
    {
        if (arguments.metaType() != QMetaType::fromType<MiniGramerHizliArgs>())
            return std::nullopt;
        return arguments.value<MiniGramerHizliArgs>();
    }

    bool operator==(const MiniGramerHizliArgs &) const = default;

private:
    static QVariant deger(const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); }
};
