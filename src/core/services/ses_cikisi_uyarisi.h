#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class Messenger;

/**
 * The run's one notice that there is no audio output. Sounds and speech that fail for want of an
 * output are otherwise only logged and the exercise goes on; the first such failure of the run
 * shows a short snack bar, later ones show nothing.
 */
class SesCikisiUyarisi : public QObject
{
    Q_OBJECT
public:
    /** Shows \a metin (read when the notice is shown) through \a messenger. */
    SesCikisiUyarisi(Messenger *messenger, std::function<QString()> metin, QObject *parent = nullptr);

    /** The notice was shown in this run. */
    bool gosterildi() const { return m_gosterildi; }

private:
    void cikisYok();

    QPointer<Messenger> m_messenger;
    std::function<QString()> m_metin;
    bool m_gosterildi = false;
};
