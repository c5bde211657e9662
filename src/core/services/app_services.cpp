/*
 * Holds the process's one AppServices object, made on first use.
 */
#include "core/services/app_services.h"

AppServices &appServices()
{
    static AppServices services;
    return services;
}

QString authCallbackScheme()
{
    return QStringLiteral("quillavar");
}
