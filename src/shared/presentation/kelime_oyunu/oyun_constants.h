#pragma once

#include <QString>
#include <QStringList>

class AppLocalizations;

/** What the two word games share: their word-type codes and the names shown for them. */
namespace oyun {

/** The word-type codes of the games, in the order the set-up wizards show them; sent to the backend unchanged. */
const QStringList &kelimeTurleri();

/** The display name of a word-type code; any other code comes back unchanged. */
QString turAdi(const QString &kod, const AppLocalizations *texts);

} // namespace oyun
