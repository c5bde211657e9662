#pragma once

#include <QColor>
#include <QString>

class AppLocalizations;

// The labels, colours and icons the statistics screens give to module keys, metric keys,
// word types, activity keys and CEFR levels. A key without an entry is shown unchanged.
namespace IstatistikEtiketleri {

/** The module card's title of \a modul ("kelime_ogrenme", ...). */
QString modulAdi(const AppLocalizations *texts, const QString &modul);
/** The label of a metric bar ("coverage", "quality", "overall", "questions", "points"). */
QString metrikEtiketi(const AppLocalizations *texts, const QString &anahtar);
/** The dashboard's label of a word type or activity key (NOUN ... artikel). */
QString turAdi(const AppLocalizations *texts, const QString &tur);
/** The weak-spot label of a word type: only the six word types are translated. */
QString turAdiStatic(const AppLocalizations *texts, const QString &tur);
/** The calendar's label of an activity key: the dashboard's table and the drills. */
QString takvimTurAdi(const AppLocalizations *texts, const QString &tur);

QColor seviyeRengi(const QString &seviye);
QColor modulRengi(const QString &modul);
QString modulIkonu(const QString &modul);
QColor turRengi(const QString &tur);

} // namespace IstatistikEtiketleri
