#pragma once

#include "shared/domain/lernpfad_adim.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QVariant>

class AppState;
class LernpfadProvider;
class QObject;

/** How a step opens, decided from the step alone (no I/O). */
struct LpfAcilis
{
    enum class Tur {
        /** Push `rota` with `args`. */
        Rota,
        /** A word-list step: read list `listeId`, then open the vocabulary or word-from-meaning page. */
        Liste,
        /** A lesson step: resolve category `dersSira` of type `dersTip`, then open its topics. */
        Ders,
        /** Nothing to open: the step-not-found warning. */
        Uyari,
    };
    /** What follows when the opened page closes. */
    enum class Takip {
        /** Refresh the progress; warn when that fails. */
        Tazele,
        /** The number drill: a step passed by reading is marked read, else refreshed. */
        SayiSonrasi,
    };

    Tur tur = Tur::Uyari;
    QString rota;
    QVariant args;
    Takip takip = Takip::Tazele;
    int listeId = 0;
    bool anlamdan = false;
    QString dersTip;
    int dersSira = 0;
};

/** The dispatch rules of the step router, in order; the first that matches decides. */
LpfAcilis lernpfadAdimHedefi(const LernpfadAdim &adim);

/** The route of a lesson family's pages. */
QString dersAilesiRotasi(const QString &dersTip);

/**
 * Opens \a adim while \a baglam (the view that asked) lives, waits until its page closes and brings
 * the progress up to date. A step with nothing to open, or whose exercise is not in the route table
 * (not built yet), opens nothing and says so in a warning snack bar. Errors reach the caller.
 */
QCoro::Task<void> lernpfadAdimAc(QPointer<AppState> app, QPointer<QObject> baglam, LernpfadAdim adim,
                                 QPointer<LernpfadProvider> provider);

/**
 * lernpfadAdimAc for a tap: nobody awaits it, so every error is caught here, logged and shown as an
 * error snack bar.
 */
void lernpfadAdimAcBaslat(QPointer<AppState> app, QPointer<QObject> baglam, LernpfadAdim adim,
                          QPointer<LernpfadProvider> provider);
