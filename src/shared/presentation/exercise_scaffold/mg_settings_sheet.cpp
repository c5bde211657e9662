/*
 * Opens the drills' settings sheet through the popup host, handing sifatYazmaVar over as a QML
 * property; component() is the one place that names the QML file.
 */
#include "shared/presentation/exercise_scaffold/mg_settings_sheet.h"

#include "core/services/popup_host.h"

QString MgSettingsSheet::component()
{
    return QStringLiteral("MgSettingsSheet.qml");
}

QCoro::Task<void> MgSettingsSheet::show(PopupHost &host, bool sifatYazmaVar)
{
    const QVariantMap properties{{QStringLiteral("sifatYazmaVar"), sifatYazmaVar}};
    co_await host.showSheet(component(), properties);
}
