// The yardstick of the start-up benchmark: the smallest Qt Quick program that
// opens a window like Quillavar's (same size, same control style) with one label.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/BareQuickWindow/BareQuickWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
