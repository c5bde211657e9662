/*
 * Imports a static QML plugin and returns runApplication()'s result as exit code.
 */
#include "app/application.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuillavarPlugin)

int main(int argc, char *argv[])
{
    return quillavar::runApplication(argc, argv);
}
