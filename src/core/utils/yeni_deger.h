#pragma once

#include <utility>

/**
 * A setter's first step: stores \a deger in \a uye when it differs from what \a uye holds, and
 * answers whether it did, so that the caller notifies only of a real change:
 *
 *     if (yeniDeger(m_email, email))
 *         Q_EMIT changed();
 */
template <typename T, typename U>
[[nodiscard]] constexpr bool yeniDeger(T &uye, U &&deger)
{
    if (uye == deger)
        return false;
    uye = std::forward<U>(deger);
    return true;
}
