#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/**
 * What a screen that loads its content shows in its body: a spinner until there is content, the
 * load's error with a retry while nothing was ever loaded, then the content or its empty text.
 */
class YuklemeDurumu
{
    Q_GADGET
    QML_VALUE_TYPE(yuklemeDurumu)
    /** "yukleniyor", "hata", "bos" or "liste". */
    Q_PROPERTY(QString durum MEMBER durum)
    Q_PROPERTY(QString hataMetni MEMBER hataMetni)
    Q_PROPERTY(QString tekrarDeneMetni MEMBER tekrarDeneMetni)

public:
    /** The load as the screen sees it. */
    struct Hali
    {
        /** A load is running, or there is nothing to load from yet. */
        bool yukleniyor = true;
        /** Content from an earlier load is held. */
        bool icerikVar = false;
        /** The held content has nothing to show. */
        bool icerikBos = false;
        /** The last load failed. */
        bool hataVar = false;
        /** A reload over held content shows the spinner instead of the content. */
        bool yenilemedeBekle = false;
    };

    /** The body for \a hali; \a hataMetni and \a tekrarDeneMetni are what the error view shows. */
    static YuklemeDurumu belirle(const Hali &hali, const QString &hataMetni, const QString &tekrarDeneMetni);

    QString durum = QStringLiteral("yukleniyor");
    QString hataMetni;
    QString tekrarDeneMetni;

    bool operator==(const YuklemeDurumu &) const = default;
};
