#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

/** A typed argument record of the test routes. */
struct TestCountArgs
{
    Q_GADGET
    Q_PROPERTY(int target MEMBER target)
    Q_PROPERTY(QString label MEMBER label)
public:
    int target = 0;
    QString label;
};
Q_DECLARE_METATYPE(TestCountArgs)

/** A second record type, to check that screens branch on the type. */
struct TestOtherArgs
{
    Q_GADGET
public:
    int unused = 0;
};
Q_DECLARE_METATYPE(TestOtherArgs)

/** A route-level state holder of the test routes. */
class TestRouteHolder : public QObject
{
    Q_OBJECT
public:
    explicit TestRouteHolder(int target)
        : target(target)
    {
        ++alive;
    }
    ~TestRouteHolder() override { --alive; }
    int target;
    static inline int alive = 0;
};

/** An app-wide state holder of the test set. */
class TestSharedHolder : public QObject
{
    Q_OBJECT
public:
    int visits = 0;
};
