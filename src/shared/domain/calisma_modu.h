#pragma once

#include <QObject>
#include <QString>
#include <optional>

/** The way of working of an exercise: free (the learner chooses) or guided (stages); stored by name. */
class CalismaModuNs
{
    Q_GADGET
public:
    enum class CalismaModu { serbest, rehberli };
    Q_ENUM(CalismaModu)
};
using CalismaModu = CalismaModuNs::CalismaModu;

QString calismaModuAdi(CalismaModu mod);
/** The value of a stored name; nothing for a name that is not a value. */
std::optional<CalismaModu> calismaModuOf(const QString &name);
