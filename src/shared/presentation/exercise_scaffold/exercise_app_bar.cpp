/*
 * Supplies the exercise app bar with its texts and its overflow menu. The QML-facing model unwraps
 * the catalogue and passes it to the free functions, which pick the entries and resolve each label
 * by name; without a catalogue the built-in Turkish literals are used.
 */
#include "shared/presentation/exercise_scaffold/exercise_app_bar.h"

#include "l10n/qml_app_localizations.h"

QString exerciseAppBarText(const AppLocalizations *t, const QString &name)
{
    // Ties a text name to the catalogue getter and to the literal used when there is no catalogue.
    struct Text
    {
        const char *name;
        QString (AppLocalizations::*read)() const;
        const char *fallback;
    };
    static const Text texts[] = {
        {"newSelection", &AppLocalizations::newSelection, "Yeni Seçim"},
        {"settings", &AppLocalizations::settings, "Ayarlar"},
        {"tutorial", &AppLocalizations::menuTutorial, "Nasıl Kullanılır"},
        {"lastAnswers", &AppLocalizations::lastAnswers, "Son Cevaplar"},
        {"statistics", &AppLocalizations::cardStatistics, "İstatistikler"},
        {"admin", &AppLocalizations::menuAdmin, "Admin"},
        {"moreActions", &AppLocalizations::moreActions, "Diğer"},
    };
    for (const Text &text : texts) {
        if (name == QLatin1String(text.name))
            return t ? (t->*text.read)() : QString::fromUtf8(text.fallback);
    }
    // An unknown name gives an empty string, with or without a catalogue.
    return {};
}

QList<ExerciseMenuEntry> exerciseMenuEntries(const ExerciseAppBarActions &a, const AppLocalizations *t)
{
    QList<ExerciseMenuEntry> entries;
    // The value identifies the entry while the text name selects its label, and the two can
    // differ: "history" shows the text "lastAnswers".
    auto add = [&](const char *value, const char *icon, const char *text) {
        entries.append({QString::fromLatin1(value), QString::fromLatin1(icon),
                        exerciseAppBarText(t, QString::fromLatin1(text))});
    };
    if (a.settings)
        add("settings", "settings_outlined", "settings");
    if (a.tutorial)
        add("tutorial", "help_outline_rounded", "tutorial");
    // The flag alone is not enough here: before the session starts the entry is left out even when
    // the screen offers it.
    if (a.sessionStarted && a.history)
        add("history", "history_rounded", "lastAnswers");
    if (a.sessionStarted && a.stats)
        add("stats", "bar_chart_rounded", "statistics");
    if (a.admin)
        add("admin", "bug_report_outlined", "admin");
    return entries;
}

ExerciseAppBarModel::ExerciseAppBarModel(QObject *parent)
    : QObject(parent)
{
}

QString ExerciseAppBarModel::text(QmlAppLocalizations *catalogue, const QString &name)
{
    return exerciseAppBarText(catalogue ? &catalogue->catalogue() : nullptr, name);
}

QVariantList ExerciseAppBarModel::menu(QmlAppLocalizations *catalogue, bool settings, bool tutorial, bool history,
                                       bool stats, bool admin, bool sessionStarted)
{
    QVariantList out;
    // The values are matched by position to the fields of ExerciseAppBarActions. They are all
    // bools, so reordering either side would still compile and switch the wrong entries.
    const ExerciseAppBarActions actions{settings, tutorial, history, stats, admin, sessionStarted};
    for (const ExerciseMenuEntry &e : exerciseMenuEntries(actions, catalogue ? &catalogue->catalogue() : nullptr))
        out.append(QVariantMap{{QStringLiteral("value"), e.value},
                               {QStringLiteral("icon"), e.icon},
                               {QStringLiteral("label"), e.label}});
    return out;
}
