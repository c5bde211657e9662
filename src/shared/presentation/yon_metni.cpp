#include "shared/presentation/yon_metni.h"

namespace yon {

QString soldanSaga(const QString &metin)
{
    if (metin.isEmpty())
        return metin;
    return QChar(0x2066) + metin + QChar(0x2069);
}

} // namespace yon
