#pragma once

#include <QObject>
#include <QPointer>

/**
 * The view object \a izleyen follows the state holder \a yeni instead of \a onceki: every connection
 * from \a onceki to \a izleyen is cut, and \a yeni's changed() becomes \a izleyen's changed() (both
 * declare that signal). Either holder may be null. The caller tells its own listeners.
 */
void holderDegistir(QObject *izleyen, QObject *onceki, QObject *yeni);

/**
 * Points \a alan at \a yeni and lets \a izleyen follow it (holderDegistir). False, and nothing
 * changes, when \a alan already points at \a yeni.
 */
template<typename Holder>
bool holderIzle(QObject *izleyen, QPointer<Holder> &alan, Holder *yeni)
{
    if (alan == yeni)
        return false;
    QObject *onceki = alan;
    alan = yeni;
    holderDegistir(izleyen, onceki, yeni);
    return true;
}
