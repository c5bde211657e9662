#pragma once

#include "core/theme/app_theme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The shared looks of the set-up wizards' cards: gradient end, icon tiles and icons. */
class WizardCardStyles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit WizardCardStyles(QObject *parent = nullptr);

    /** The icon of a word-type code: NOUN badge, VERB directions_run, ADJ palette, ADV speed, ADP alt_route, CCONJ link; else label. */
    Q_INVOKABLE static QString wordTypeIcon(const QString &code);
    /** The default icon of a level group: 0 spa, 1 school, 2 emoji_events, any other stairs; empty without a group. */
    Q_INVOKABLE static QString levelGroupIcon(const QVariant &group);
    /** The icon a level chip shows: its own, else its group's, else none (empty). */
    Q_INVOKABLE static QString levelChipIcon(const QString &icon, const QVariant &group);
    /** The end of the primary gradient: primary mixed 28 % toward on-primary. */
    Q_INVOKABLE static QColor primaryGradientEnd(const AppTheme &theme);
};
