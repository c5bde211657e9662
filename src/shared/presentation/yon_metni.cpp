#include "shared/presentation/yon_metni.h"

#include "l10n/app_localizations.h"

#include <QLocale>

namespace yon {

QString soldanSaga(const QString &metin)
{
    if (metin.isEmpty())
        return metin;
    return QChar(0x2066) + metin + QChar(0x2069);
}

bool sagdanSola(const AppLocalizations *t)
{
    return t && QLocale(t->localeName()).textDirection() == Qt::RightToLeft;
}

QString satir(const QStringList &parcalar, const AppLocalizations *t, const QString &ayirac)
{
    QStringList dolu;
    for (const QString &parca : parcalar) {
        if (!parca.isEmpty())
            dolu << parca;
    }
    if (!sagdanSola(t))
        return dolu.join(ayirac);
    if (dolu.isEmpty())
        return QString();
    constexpr QChar rlm(0x200F);
    constexpr QChar fsi(0x2068);
    constexpr QChar pdi(0x2069);
    QString out(rlm);
    for (qsizetype i = 0; i < dolu.size(); ++i) {
        if (i > 0)
            out += ayirac;
        out += fsi + dolu.at(i) + pdi;
    }
    return out;
}

} // namespace yon
