#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class AppState;
class BackendClient;

/**
 * The course section of the settings screen: four cards that open the join, my-courses, homework
 * and messages sheets, and the count of open homework that the my-courses and homework cards show
 * as a badge. The count loads when the section is shown, again whenever the homework sheet closes,
 * after a course was joined and whenever its page comes back on top; only the latest count is
 * shown, and failures are silent.
 */
class KurseBolumuDurumu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int offenCount READ offenCount NOTIFY changed)
    Q_PROPERTY(bool yuklendi READ yuklendi NOTIFY changed)

public:
    explicit KurseBolumuDurumu(QObject *parent = nullptr);
    KurseBolumuDurumu(AppState *app, BackendClient *client, QObject *parent);

    int offenCount() const { return m_offenCount; }
    bool yuklendi() const { return m_yuklendi; }

    /** Loads the count (after the first frame, after the homework sheet or a join, when the page is shown again). */
    Q_INVOKABLE void sayiYukle();
    QCoro::Task<void> _sayiYukle();

    Q_INVOKABLE void katilAc();
    Q_INVOKABLE void kurslarimAc();
    Q_INVOKABLE void odevlerAc();
    Q_INVOKABLE void mesajlarAc();
    QCoro::Task<void> _odevlerAc();
    QCoro::Task<void> _katilAc();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    QPointer<BackendClient> m_client;
    int m_offenCount = 0;
    bool m_yuklendi = false;
    /** The number of the latest count begun. */
    quint64 m_yukleme = 0;
};
