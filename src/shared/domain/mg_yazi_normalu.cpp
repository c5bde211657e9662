/*
 * Folds a typed answer to one plain spelling, so that two forms can be compared as equal strings.
 */
#include "shared/domain/mg_yazi_normalu.h"

using namespace Qt::StringLiterals;

namespace mg_yazi {

QString normalize(const QString &text, const QStringList &onKelimeler)
{
    QString s = text.trimmed().toLower();
    // Matching comes before the folding, so the list has to hold lower-case, unfolded words.
    for (const QString &kelime : onKelimeler) {
        const QString onEk = kelime + u' ';
        if (s.startsWith(onEk) && s.size() > onEk.size()) {
            s = s.mid(onEk.size()).trimmed();
            break;
        }
    }
    s.replace(u"ae"_s, u"ä"_s);
    s.replace(u"oe"_s, u"ö"_s);
    s.replace(u"ue"_s, u"ü"_s);
    s.replace(u"ss"_s, u"ß"_s);
    return s.trimmed();
}

} // namespace mg_yazi
