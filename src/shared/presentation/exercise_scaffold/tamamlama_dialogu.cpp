/*
 * Shows the completion dialog again after each retry, building its values from the latest save
 * result, until the learner finishes or the screen or host is gone.
 */
#include "shared/presentation/exercise_scaffold/tamamlama_dialogu.h"

#include "core/services/popup_host.h"

using namespace Qt::StringLiterals;

QCoro::Task<void> tamamlamaDialogGoster(QPointer<QObject> ekran, QPointer<PopupHost> host, bool kaydedildi,
                                        TamamlamaDialogu dialog)
{
    for (;;) {
        if (!ekran || !host)
            co_return;
        QVariantMap degerler = dialog.degerler ? dialog.degerler(kaydedildi) : QVariantMap();
        const bool yenidenDenenebilir = !kaydedildi && bool(dialog.yenidenKaydet);
        degerler.insert(u"yenidenDenenebilir"_s, yenidenDenenebilir);
        const QVariant secim = co_await host->showDialog(u"StepDoneDialog.qml"_s, degerler, false);
        // The screen may have gone while the dialog was open, so it is tested again before
        // yenidenKaydet is called.
        if (!ekran || !yenidenDenenebilir || secim.toString() != u"yenidenDene"_s)
            co_return;
        kaydedildi = co_await dialog.yenidenKaydet();
    }
}
