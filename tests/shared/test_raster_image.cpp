// The welcome screen's still images: read from the resources or an image provider, drawn
// filling or fitting their item.
#include "app/glow_image_provider.h"
#include "shared/presentation/widgets/raster_image.h"
#include "support/test_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

TEST(RasterImage, ReadsResourcePicturesAndProviderPicturesAtTheAskedSize)
{
    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("glow"), new quillavar::GlowImageProvider);
    const struct
    {
        const char *source;
        QSize asked;
        QSize expected; // invalid: nothing is read
    } cases[] = {
        {"qrc:/assets/flags/de_60x40.png", QSize(), QSize(60, 40)},
        {"qrc:/assets/logo/logo_v2.png", QSize(96, 96), QSize(96, 96)},
        {"qrc:/assets/logo/logo_v2_192.png", QSize(192, 192), QSize(192, 192)},
        {"image://glow/40e8c27a", QSize(128, 128), QSize(128, 128)},
        {"image://glow/not-a-colour", QSize(128, 128), QSize()},
        {"image://nothing/40e8c27a", QSize(), QSize()},
        {"qrc:/assets/flags/none.png", QSize(), QSize()},
        {"", QSize(), QSize()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        const QImage image = RasterImage::read(QUrl(QString::fromLatin1(c.source)), c.asked, &engine);
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.expected);
    }
    // A glow read so starts at its colour in the corner, as the provider paints it.
    const QImage glow = RasterImage::read(QUrl(QStringLiteral("image://glow/40e8c27a")), QSize(64, 64), &engine);
    EXPECT_NEAR(glow.pixelColor(0, 0).alpha(), 0x40, 2);
}

TEST(RasterImage, FillsItsItemOrFitsInItAndFollowsItsSource)
{
    testing_support::LogCapture log;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Quillavar
        Window {
            width: 240; height: 40; color: "#808080"
            RasterImage { objectName: "filled"; width: 120; height: 40; source: "qrc:/assets/flags/de_60x40.png" }
            RasterImage { objectName: "fitted"; x: 120; width: 120; height: 40; preserveAspectFit: true
                          source: "qrc:/assets/flags/de_60x40.png" }
        })",
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    auto *filled = window->findChild<QQuickItem *>(QStringLiteral("filled"));
    auto *fitted = window->findChild<QQuickItem *>(QStringLiteral("fitted"));
    ASSERT_TRUE(filled && fitted);
    EXPECT_TRUE(filled->property("ready").toBool());
    EXPECT_EQ(filled->implicitWidth(), 60);
    EXPECT_EQ(filled->implicitHeight(), 40);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
    };
    const QColor black(0, 0, 0), red(0xDD, 0, 0), gold(0xFF, 0xCE, 0), ground(0x80, 0x80, 0x80), white(255, 255, 255);
    const QImage shot = window->grabWindow();
    // Filled: the black, red and gold stripes across the whole 120 px.
    EXPECT_TRUE(near(shot.pixelColor(3, 5), black));
    EXPECT_TRUE(near(shot.pixelColor(116, 20), red));
    EXPECT_TRUE(near(shot.pixelColor(60, 35), gold));
    // Fitted: the 60 × 40 flag in the middle of its 120 px, the window's ground beside it.
    EXPECT_TRUE(near(shot.pixelColor(120 + 10, 20), ground));
    EXPECT_TRUE(near(shot.pixelColor(120 + 60, 5), black));
    EXPECT_TRUE(near(shot.pixelColor(120 + 110, 20), ground));

    // Another source is read and drawn: Poland's white over red.
    filled->setProperty("source", QUrl(QStringLiteral("qrc:/assets/flags/pl_60x40.png")));
    EXPECT_TRUE(filled->property("ready").toBool());
    EXPECT_TRUE(testing_support::waitUntil([&] { return near(window->grabWindow().pixelColor(3, 5), white); }, 2000));
    // No source: nothing drawn and not ready.
    filled->setProperty("source", QUrl());
    EXPECT_FALSE(filled->property("ready").toBool());
    EXPECT_TRUE(testing_support::waitUntil([&] { return near(window->grabWindow().pixelColor(3, 5), ground); }, 2000));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}
