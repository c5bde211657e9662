#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppState;

/** The state of the onboarding pages and their finish action. */
class OnboardingScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool lastPage READ lastPage NOTIFY changed)

public:
    explicit OnboardingScreenController(QObject *parent = nullptr);
    OnboardingScreenController(AppState *app, QObject *parent);

    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);
    int pageCount() const { return 3; }
    bool busy() const { return m_busy; }
    bool lastPage() const { return m_pageIndex == pageCount() - 1; }

    /** The main button: the next page, or on the last page the finish action. */
    Q_INVOKABLE void next();
    /** Skip and the last page's button: make sure of a session, remember onboarding, go home. */
    Q_INVOKABLE void finish();
    QCoro::Task<void> _bitir();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    int m_pageIndex = 0;
    bool m_busy = false;
};
