/*
 * Fills and shows the session summary dialog and runs the caller's follow-up only if the learner
 * chose to continue.
 */
#include "shared/presentation/exercise_scaffold/mg_oturum_ozeti.h"

#include "core/services/popup_host.h"

QString MgOturumOzeti::component()
{
    return QStringLiteral("MgOturumOzeti.qml");
}

QString MgOturumOzeti::continueResult()
{
    return QStringLiteral("continue");
}

int MgOturumOzeti::dogrulukYuzde(int dogru, int sorulan)
{
    if (sorulan <= 0)
        return 0;
    // Widened to 64 bits before multiplying, since the product could overflow an int. 2 right of 3
    // gives 66, not 67.
    return int(qint64(dogru) * 100 / sorulan);
}

QVariantMap MgOturumOzeti::properties(int dogru, int hedef, int sorulan)
{
    return {{QStringLiteral("dogru"), dogru},
            {QStringLiteral("hedef"), hedef},
            {QStringLiteral("sorulan"), sorulan},
            {QStringLiteral("dogruluk"), dogrulukYuzde(dogru, sorulan)}};
}

QCoro::Task<void> MgOturumOzeti::show(PopupHost &host, std::function<void()> devam, int dogru, int hedef,
                                      int sorulan)
{
    const QVariant result = co_await host.showDialog(component(), properties(dogru, hedef, sorulan), true);
    // A different result, or an empty devam, ends the task without a follow-up.
    if (result.toString() == continueResult() && devam)
        devam();
}
