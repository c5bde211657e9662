#pragma once

#include <QString>
#include <functional>

class QObject;

/**
 * Asks whether the running word game should end ("End Game", a destructive confirmation) and calls
 * \a cevap with the learner's answer (false also when the question is dismissed). The caller holds
 * the game's clock while it asks; \a cevap must leave a game that ended meanwhile as it is. Nothing
 * happens after \a ekran (the asking screen's controller) is gone; a failure is logged with \a kaynak
 * ("[KyGame]", ...) in front.
 */
void oyunBitirmeyiSor(QObject *ekran, std::function<void(bool bitir)> cevap, const QString &kaynak);
