#pragma once

#include <QCoro/QCoroTask>
#include <chrono>

/**
 * Waits until the application's window has shown its next frame, so that work the frame does not
 * need (the save of an answer) comes after what the learner sees (the answer's result). Goes on at
 * once where no window draws (none made, hidden or minimised; programs without views), and after
 * \a sinir at the latest where no frame comes (nothing changed on screen).
 */
QCoro::Task<void> sonrakiKareyiBekle(std::chrono::milliseconds sinir = std::chrono::milliseconds(100));
