#pragma once

#include "shared/domain/rehberli_gecis_bildirimi.h"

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

Q_DECLARE_METATYPE(AnlamdanAsama)
