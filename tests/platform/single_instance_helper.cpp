// A second launch for the single-instance test: forwards its arguments to the
// instance named by QUILLAVAR_TEST_INSTANCE and reports what happened.
#include "platform/single_instance/single_instance_guard.h"

#include <QCoreApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    // The same folders as the tests that start it, which run in the standard paths' test mode.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    SingleInstanceGuard guard(qEnvironmentVariable("QUILLAVAR_TEST_INSTANCE"));
    const bool first = guard.ensureSingleInstance(QCoreApplication::arguments().mid(1));
    return first ? 4 : 3;
}
