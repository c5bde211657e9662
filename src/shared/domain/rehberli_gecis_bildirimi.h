#pragma once

#include <QMetaType>
#include <QObject>

/** The notice that guided practice passed to the next stage, kept until the screen has shown it. */
struct RehberliGecisBildirimi
{
    Q_GADGET
    Q_PROPERTY(int oncekiAsama MEMBER oncekiAsama CONSTANT)
    Q_PROPERTY(int yeniAsama MEMBER yeniAsama CONSTANT)
    Q_PROPERTY(double mastery MEMBER mastery CONSTANT)

public:
    int oncekiAsama = 0;
    int yeniAsama = 0;
    /** The mastery (0..1) measured at the check that advanced the stage. */
    double mastery = 0;

    bool operator==(const RehberliGecisBildirimi &) const = default;
};

Q_DECLARE_METATYPE(RehberliGecisBildirimi)
