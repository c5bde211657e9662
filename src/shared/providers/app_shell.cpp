/*
 * Registers the latest constructed shell as the process-wide instance; only that shell can clear
 * it again.
 */
#include "shared/providers/app_shell.h"

namespace {
AppShell *s_shell = nullptr;
}

AppShell *AppShell::instance()
{
    return s_shell;
}

AppShell::AppShell()
{
    s_shell = this;
}

AppShell::~AppShell()
{
    shellEnds();
}

void AppShell::shellEnds()
{
    if (s_shell == this)
        s_shell = nullptr;
}
