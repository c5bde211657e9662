#pragma once

#include <QString>
#include <functional>

class QObject;

/**
 * Asks whether the running word game should end ("End Game", a destructive confirmation) and calls
 * \a bitir after a yes. The game is not paused while the question is open; \a bitir must leave a
 * game that ended meanwhile as it is. Nothing happens after \a ekran (the asking screen's
 * controller) is gone; a failure is logged with \a kaynak ("[KyGame]", ...) in front.
 */
void oyunBitirmeyiSor(QObject *ekran, std::function<void()> bitir, const QString &kaynak);
