#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <functional>

class PopupHost;

/** What the completion dialog of a learning-path step or a homework run is told by its exercise. */
struct TamamlamaDialogu
{
    /** The dialog's values (StepDoneDialog: cozulen, hedef, baslik, govde) for the state of the save. */
    std::function<QVariantMap(bool kaydedildi)> degerler;
    /** Saves the completion again after a failed save; true once it is stored. None: nothing to try again. */
    std::function<QCoro::Task<bool>()> yenidenKaydet;
};

/**
 * The one completion dialog of every exercise that runs as a step or a homework: it is not
 * dismissed by a tap outside and says what was stored. When the completion could not be saved
 * (\a kaydedildi false) it says so and offers to try again beside the finish button; a retry saves
 * once more and the dialog comes back with what that gave. Completes when the learner finishes, or
 * when \a ekran goes away meanwhile; the caller then leaves the screen.
 */
QCoro::Task<void> tamamlamaDialogGoster(QPointer<QObject> ekran, QPointer<PopupHost> host, bool kaydedildi,
                                        TamamlamaDialogu dialog);
