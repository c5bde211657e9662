#include "shared/domain/kriter_zari.h"

QString kriterZariSec(int r)
{
    if (r < 15)
        return QStringLiteral("yeni");
    if (r < 50)
        return QStringLiteral("zayif");
    if (r < 80)
        return QStringLiteral("gelisim");
    return QStringLiteral("guclendirme");
}

void sonIdEkle(QList<qint64> &pencere, qint64 id, int enFazla)
{
    pencere.append(id);
    while (pencere.size() > enFazla)
        pencere.removeFirst();
}
