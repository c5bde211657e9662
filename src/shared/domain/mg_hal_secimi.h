#pragma once

#include <QList>
#include <optional>

namespace mg_hal_secimi {

/**
 * The case step of the grammar drills' set-up wizards: \a secim none means every case. Tapping a
 * case while all are chosen leaves all the others (in their order); otherwise the tapped case is
 * removed when chosen and appended when not; when every case is chosen again the choice returns to
 * none (all). An empty choice stays: the wizard's forward button is then disabled.
 */
template<typename Hal>
void degistir(std::optional<QList<Hal>> &secim, Hal hal, const QList<Hal> &tumu)
{
    if (!secim) {
        QList<Hal> digerleri = tumu;
        digerleri.removeOne(hal);
        secim = digerleri;
    } else if (!secim->removeOne(hal)) {
        secim->append(hal);
    }
    if (secim->size() == tumu.size())
        secim.reset();
}

} // namespace mg_hal_secimi
