#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

/** One stage of the guided mode of the word-from-meaning exercise: its pool of levels and word types. */
struct AnlamdanAsama
{
    Q_GADGET
    Q_PROPERTY(int indeks MEMBER indeks CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QString aciklama MEMBER aciklama CONSTANT)
    Q_PROPERTY(QStringList seviyeler MEMBER seviyeler CONSTANT)
    Q_PROPERTY(QStringList kelimeTurleri MEMBER kelimeTurleri CONSTANT)

public:
    int indeks = 0;
    /** The stage's name as the learner sees it (a fixed text, not a catalogue text). */
    QString ad;
    /** Levels and word types in a few words. */
    QString aciklama;
    QStringList seviyeler;
    QStringList kelimeTurleri;
};

/** The eight stages, in order; the index is the active stage. */
const QList<AnlamdanAsama> &anlamdanAsamalari();

/** The last stage's index (7): it is never left. */
constexpr int kAnlamdanSonAsama = 7;

/** The notice that the guided stage advanced, kept until the screen has shown it. */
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

Q_DECLARE_METATYPE(AnlamdanAsama)
Q_DECLARE_METATYPE(RehberliGecisBildirimi)
