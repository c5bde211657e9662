#pragma once

#include <QString>
#include <QStringList>
#include <optional>

/** One auxiliary verb of the verb drill's built-in table, with its Präsens and Präteritum forms. */
struct MiniGramerOrnekFiil
{
    QString mastar;
    /** ich, du, er/sie/es, wir, ihr, sie/Sie. */
    QStringList prasent;
    QStringList prateritum;

    /** The six forms of \a zaman: Präteritum for "prateritum", Präsens for anything else. */
    const QStringList &cekimlerFor(const QString &zaman) const
    {
        return zaman == QLatin1String("prateritum") ? prateritum : prasent;
    }
};

/** The table entry of the infinitive \a mastar (sein, haben, werden), matched exactly. */
std::optional<MiniGramerOrnekFiil> fiilBul(const QString &mastar);
