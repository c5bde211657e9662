#pragma once

#include "core/theme/app_theme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/** The accuracy colour of a value 0..1: success from 0.7, warning from 0.4, error below. */
QColor accuracyColorOf(const AppTheme &theme, double x);

/** The ring of an accuracy card: its side and stroke for the width the card has. */
struct AccuracyRingGeometry
{
    double side = 0;
    double stroke = 0;
};
/** side = clamp(0.7 × width, 90, 150); stroke = clamp(0.1 × side, 7, 12). */
AccuracyRingGeometry accuracyRingGeometry(double availableWidth);

/** The statistics cards' helpers for views. */
class StatCards : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit StatCards(QObject *parent = nullptr);

    Q_INVOKABLE static QColor accuracyColor(const AppTheme &theme, double x) { return accuracyColorOf(theme, x); }
    Q_INVOKABLE static double ringSide(double availableWidth) { return accuracyRingGeometry(availableWidth).side; }
    Q_INVOKABLE static double ringStroke(double availableWidth) { return accuracyRingGeometry(availableWidth).stroke; }
    /** x × 100 rounded to a whole number, written as a percentage of the interface language. */
    Q_INVOKABLE static QString percentText(double x);
};
