/*
 * Decides how each option of a choice question looks from its index and the answer state, and
 * finds an option by its text; nothing is stored.
 */
#include "features/anlamdan_kelime/presentation/layouts/anlamdan_kurallari.h"

#include <QStringList>

using namespace Qt::StringLiterals;

AnlamdanKurallari::AnlamdanKurallari(QObject *parent)
    : QObject(parent)
{
}

QString AnlamdanKurallari::sikDurumu(int index, bool cevaplandi, int secilenIndex, int dogruIndex)
{
    if (!cevaplandi)
        return u"idle"_s;
    // Tested before the pick, so a correct pick shows "dogru", not "yanlis".
    if (index == dogruIndex)
        return u"dogru"_s;
    if (index == secilenIndex)
        return u"yanlis"_s;
    return u"idle"_s;
}

int AnlamdanKurallari::sikIndeksi(const QStringList &secenekler, const QString &text)
{
    return int(secenekler.indexOf(text));
}
