/*
 * Converts the reading order to and from its enumerator's own name, so renaming an enumerator
 * makes names stored earlier fall back to the default.
 */
#include "shared/presentation/question_views/seslendirme_sirasi.h"

QString seslendirmeSirasiName(SeslendirmeSirasi order)
{
    return QString::fromLatin1(QMetaEnum::fromType<SeslendirmeSirasi>().valueToKey(static_cast<int>(order)));
}

SeslendirmeSirasi seslendirmeSirasiFromName(const QString &name, SeslendirmeSirasi fallback)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<SeslendirmeSirasi>().keyToValue(name.toLatin1().constData(), &ok);
    return ok ? static_cast<SeslendirmeSirasi>(value) : fallback;
}
