#pragma once

#include <QString>
#include <QStringList>

namespace mg_yazi {

/**
 * The normal form of a typed grammar-drill answer: trimmed and lower case; when it starts with one
 * of \a onKelimeler (tried in order) followed by a blank and more text, that word is dropped (at
 * most one); then "ae", "oe", "ue" and "ss" become ä, ö, ü and ß. Both sides of a comparison go
 * through it, so a learner without umlaut keys is understood.
 */
QString normalize(const QString &text, const QStringList &onKelimeler);

} // namespace mg_yazi
