#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class TtsService;

/** What the exam screen owns itself: the speech of the German sentences, released with the screen. */
class PrufungEkran : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PrufungEkran(QObject *parent = nullptr);
    ~PrufungEkran() override;

    /** Reads \a metin in German (again: stops). */
    Q_INVOKABLE void seslendir(const QString &metin);
    /** The colour band of a score: "kirmizi" below \a turuncuAlt, "turuncu" below 10, else "yesil". */
    Q_INVOKABLE static QString puanRengi(int puan, int turuncuAlt);

private:
    QPointer<TtsService> m_tts;
};
