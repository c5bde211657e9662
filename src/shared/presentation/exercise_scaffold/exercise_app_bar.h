#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class QmlAppLocalizations;

/** One entry of the exercise app bar's overflow menu. */
struct ExerciseMenuEntry
{
    /** "settings", "tutorial", "history", "stats" or "admin". */
    QString value;
    QString icon;
    QString label;
};

/** Which actions the screen gave the app bar. */
struct ExerciseAppBarActions
{
    bool settings = false;
    bool tutorial = false;
    bool history = false;
    bool stats = false;
    bool admin = false;
    bool sessionStarted = false;
};

/**
 * The bar's texts: the catalogue's, or the Turkish literals without one. Names: newSelection,
 * settings, tutorial, lastAnswers, statistics, admin, moreActions.
 */
QString exerciseAppBarText(const AppLocalizations *catalogue, const QString &name);

/** The overflow menu's entries in their order; history and statistics only once a session runs. */
QList<ExerciseMenuEntry> exerciseMenuEntries(const ExerciseAppBarActions &actions, const AppLocalizations *catalogue);

/** The exercise app bar's menu and texts for its QML. */
class ExerciseAppBarModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ExerciseAppBarModel(QObject *parent = nullptr);

    Q_INVOKABLE static QString text(QmlAppLocalizations *catalogue, const QString &name);
    /** The entries as maps {value, icon, label}. */
    Q_INVOKABLE static QVariantList menu(QmlAppLocalizations *catalogue, bool settings, bool tutorial, bool history,
                                         bool stats, bool admin, bool sessionStarted);
};
