#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class PopupHost;

/** The grammar drills' settings sheet, opened from every drill's app bar. */
class MgSettingsSheet
{
public:
    MgSettingsSheet() = delete;

    static QString component();
    /** Opens the sheet on \a host; completes when it closes. \a sifatYazmaVar shows the writing-mode switch. */
    static QCoro::Task<void> show(PopupHost &host, bool sifatYazmaVar = false);
};
