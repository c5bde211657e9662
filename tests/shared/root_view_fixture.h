#pragma once

#include "app/app_state.h"
#include "app/qml_engine_setup.h"
#include "platform/prefs/preference_store.h"
#include "support/test_support.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

/** The app's root window offscreen on one test page, failing the test on any QML warning. */
class RootViewFixture : public ::testing::Test
{
protected:
    /** Opens the root window on the test page \a pageFile (a QML file; default: the legal links page) with \a properties. */
    void startRoot(const QString &pageFile = QString(), const QVariantMap &properties = {})
    {
        prefs = std::make_unique<PreferenceStore>(dir.filePath(QStringLiteral("prefs.json")));
        app = std::make_unique<AppState>(*prefs);
        const QString page = QUrl::fromLocalFile(pageFile.isEmpty() ? QStringLiteral(TEST_QML_DIR "/LegalPage.qml") : pageFile).toString();
        app->routes().add(QStringLiteral("/"), {page, {}, properties, {}});
        app->navigator()->setInitialRoute(QStringLiteral("/"));
        engine = std::make_unique<QQmlApplicationEngine>();
        quillavar::prepareEngine(*engine);
        engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/Main.qml")));
        ASSERT_EQ(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    /** The first item named \a objectName in the visual tree below \a from (loaded and repeated items too). */
    static QQuickItem *findItem(QQuickItem *from, const QString &objectName)
    {
        if (!from)
            return nullptr;
        if (from->objectName() == objectName)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = findItem(child, objectName))
                return found;
        }
        return nullptr;
    }

    template<typename T = QQuickItem>
    T *find(const QString &objectName, bool mustBeVisible = true)
    {
        T *found = nullptr;
        testing_support::waitUntil([&] {
            found = window->findChild<T *>(objectName);
            if (!found)
                found = qobject_cast<T *>(findItem(window->contentItem(), objectName));
            if (auto *item = qobject_cast<QQuickItem *>(found); item && mustBeVisible)
                return item->isVisible() && item->width() > 0 && item->opacity() > 0;
            return found != nullptr;
        });
        return found;
    }

    /** A real mouse click in the middle of \a item, once nothing moves any more. */
    void click(QQuickItem *item)
    {
        ASSERT_NE(item, nullptr);
        QPointF centre;
        testing_support::waitUntil([&] {
            const QPointF now = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            const bool settled = now == centre;
            centre = now;
            QTest::qWait(20);
            return settled;
        });
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    void TearDown() override
    {
        engine.reset();
        app.reset();
        EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
    }

    testing_support::LogCapture log;
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<AppState> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
};
