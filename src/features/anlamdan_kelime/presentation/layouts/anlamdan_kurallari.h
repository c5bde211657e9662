#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The small rules of the word-from-meaning question looks, for their views. */
class AnlamdanKurallari : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AnlamdanKurallari(QObject *parent = nullptr);

    /**
     * The look of option \a index: "idle" while no answer is shown; once it is, "dogru" for the
     * correct option, "yanlis" for a wrong pick, "idle" for the rest.
     */
    Q_INVOKABLE static QString sikDurumu(int index, bool cevaplandi, int secilenIndex, int dogruIndex);
    /** The index of the first option equal to \a text, −1 when none (taps on the game look's tiles). */
    Q_INVOKABLE static int sikIndeksi(const QStringList &secenekler, const QString &text);
};
