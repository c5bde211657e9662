#pragma once

// The gallery test page on the real root window, with the look switched between light and
// dark, Turkish and Arabic. With QUILLAVAR_GALLERY_SHOTS set to a folder, shot() saves PNGs there.

#include "core/theme/theme_provider.h"
#include "root_view_fixture.h"
#include "shared/providers/locale_provider.h"

#include <QDir>
#include <QQuickItem>

class GalleryFixture : public RootViewFixture
{
protected:
    void open(const QString &section)
    {
        startRoot(QStringLiteral(TEST_QML_DIR "/SharedViewsGallery.qml"), {{QStringLiteral("section"), section}});
        ASSERT_NE(find(QStringLiteral("sharedViewsGallery")), nullptr);
    }
    void setLook(const QString &language, bool dark)
    {
        testing_support::await(app->localeProvider()->setLocale(AppLocale{language, {}}));
        testing_support::await(app->themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark
                                                                       : ThemeProvider::ThemeMode::Light));
    }
    void showSection(const QString &section)
    {
        QQuickItem *page = find(QStringLiteral("sharedViewsGallery"));
        page->setProperty("section", section);
        QTest::qWait(50);
    }
    /** Lets every animation of the section run out (the result timeline is 1.6 s). */
    void settle() { QTest::qWait(1900); }
    void shot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("QUILLAVAR_GALLERY_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    QString text(const QString &objectName)
    {
        QQuickItem *item = find(objectName);
        EXPECT_NE(item, nullptr) << objectName.toStdString();
        return item ? item->property("text").toString() : QString();
    }
};
