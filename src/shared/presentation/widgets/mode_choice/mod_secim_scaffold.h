#pragma once

#include "core/theme/app_theme.h"
#include "shared/domain/calisma_modu.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The content of one mode card: icon name, one-line title, two-line description and badge. */
class ModKartIcerik
{
    Q_GADGET
    QML_VALUE_TYPE(modKartIcerik)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString badge MEMBER badge)
public:
    QString icon;
    QString title;
    QString description;
    QString badge;

    bool operator==(const ModKartIcerik &) const = default;
};

/** The colour family of a way of working. */
class ModAccent
{
    Q_GADGET
    QML_VALUE_TYPE(modAccent)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor container MEMBER container)
    Q_PROPERTY(QColor onAccent MEMBER onAccent)
    Q_PROPERTY(QColor onContainer MEMBER onContainer)
public:
    QColor accent, container, onAccent, onContainer;

    bool operator==(const ModAccent &) const = default;
};

/** What the mastery card shows. */
class RehberliMastery
{
    Q_GADGET
    QML_VALUE_TYPE(rehberliMastery)
    Q_PROPERTY(int percentShown MEMBER percentShown)
    Q_PROPERTY(int thresholdShown MEMBER thresholdShown)
    Q_PROPERTY(bool reached MEMBER reached)
    Q_PROPERTY(double barValue MEMBER barValue)
public:
    /** round(clamp(mastery × 100, 0, 100)). */
    int percentShown = 0;
    /** round(threshold × 100), not clamped. */
    int thresholdShown = 0;
    /** mastery ≥ threshold. */
    bool reached = false;
    /** mastery clamped to 0..1. */
    double barValue = 0;
};

/** The derived values of the mode choice page and of the guided mastery card. */
class ModSecimModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ModSecimModel(QObject *parent = nullptr);

    /** Guided: primary family; free: tertiary family. */
    static ModAccent accentFor(const AppTheme &theme, CalismaModu mode);
    /** \a mode by name ("serbest", "rehberli"); an unknown name counts as free. */
    Q_INVOKABLE static ModAccent accentFor(const AppTheme &theme, const QString &mode);

    /** The mastery card of \a mastery against \a threshold, both on a 0..1 scale. */
    Q_INVOKABLE static RehberliMastery mastery(double mastery, double threshold);

    Q_INVOKABLE static ModKartIcerik kart(const QString &icon, const QString &title, const QString &description,
                                         const QString &badge);
};
