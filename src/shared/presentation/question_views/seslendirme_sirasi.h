#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>

namespace seslendirme {
Q_NAMESPACE

/** The order in which an exercise reads the question and its translation aloud; stored by name. */
enum class SeslendirmeSirasi {
    onceCeviri, ///< the translation first, then the question
    onceSoru, ///< the question first (the default of the exercises that store it)
};
Q_ENUM_NS(SeslendirmeSirasi)

} // namespace seslendirme

using seslendirme::SeslendirmeSirasi;

/** The stored name of \a order: "onceCeviri" or "onceSoru". */
QString seslendirmeSirasiName(SeslendirmeSirasi order);
/** The order a stored name gives; a name that matches no value gives \a fallback. */
SeslendirmeSirasi seslendirmeSirasiFromName(const QString &name, SeslendirmeSirasi fallback = SeslendirmeSirasi::onceSoru);
