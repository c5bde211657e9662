/*
 * Runs the steps between a recorded answer and the next question as one coroutine. The result
 * sheet comes first; then an active run writes its progress and may complete, while free practice
 * may show a session summary. The drill takes part only through the callbacks in MgCevapAkisi, and
 * the screen is tested again after waits because it can be destroyed meanwhile.
 */
#include "shared/presentation/exercise_scaffold/mg_cevap_akisi.h"

#include "core/services/popup_host.h"
#include "l10n/catalogue.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/domain/mg_kosu.h"
#include "shared/presentation/exercise_scaffold/mg_oturum_ozeti.h"
#include "shared/presentation/exercise_scaffold/tamamlama_dialogu.h"
#include "shared/providers/app_shell.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

/** The run's completion written again, while the run is there. */
QCoro::Task<bool> yenidenKaydet(QPointer<MgKosu> kosu)
{
    // The dialog may ask for this long after it opened, when the run can already be gone.
    if (!kosu)
        co_return false;
    co_return co_await kosu->yenidenKaydet();
}

} // namespace

QCoro::Task<void> mgCevapSonrasiAkisi(QPointer<QObject> ekran, QPointer<PopupHost> host, QPointer<MgKosu> kosu,
                                      QPointer<MgAyarlar> ayarlar, MgCevapAkisi adimlar)
{
    try {
        // The result sheet, however it closes.
        if (host) {
            // Without settings the sheet advances by itself with a wait of 2, unless the drill
            // rules the countdown out.
            const bool otomatik = !adimlar.geriSayimsiz && (ayarlar ? ayarlar->otomatikIlerleme() : true);
            const int bekleme = ayarlar ? ayarlar->beklemeSuresi() : 2;
            co_await MiniGramerSonucSheet::show(*host, adimlar.sonucGirdisi(), otomatik, bekleme);
        }
        if (!ekran)
            co_return;

        if (kosu && kosu->aktif()) {
            const int deger = kosu->deger(adimlar.cevapSayisi(), adimlar.kriterDegeri());
            // Progress is written before the goal is tested, so the answer that reaches the goal
            // is stored as well.
            co_await kosu->ilerlemeYaz(deger);
            if (!ekran || !kosu)
                co_return;
            if (!kosu->hedefte(adimlar.cevapSayisi(), adimlar.kriterHedefte())) {
                // Not there yet: the next question.
                adimlar.sonrakiSoru();
                co_return;
            }
            const int hedef = kosu->hedef(adimlar.kriterHedefi());
            const std::optional<MgKosuSonucu> sonuc = co_await kosu->tamamla(deger, hedef);
            if (!sonuc || !ekran)
                co_return;
            // The dialog stands over the finished session: the drill's session is closed only when
            // the learner leaves it (or, should the screen go first, by the screen as it goes).
            TamamlamaDialogu dialog;
            // Holds its own copy of the result and swaps in the stored state it is called with, so
            // the texts can change after a renewed save. The catalogue is fetched at each call,
            // not captured.
            dialog.degerler = [s = *sonuc](bool kaydedildi) {
                MgKosuSonucu simdi = s;
                simdi.kaydedildi = kaydedildi;
                AppShell *shell = AppShell::instance();
                const AppLocalizations *t = shell && shell->catalogue() ? shell->catalogue()->current() : nullptr;
                return QVariantMap{{u"cozulen"_s, simdi.deger},
                                   {u"hedef"_s, simdi.hedef},
                                   {u"baslik"_s, simdi.baslik(t)},
                                   {u"govde"_s, simdi.govde(t)}};
            };
            if (kosu->yenidenKaydedilebilir())
                dialog.yenidenKaydet = [kosu]() { return yenidenKaydet(kosu); };
            co_await tamamlamaDialogGoster(ekran, host, sonuc->kaydedildi, std::move(dialog));
            if (!ekran)
                co_return;
            adimlar.hariciOturumuKapat();
            // Closing the session runs the drill's own code, which may take the screen away, hence
            // another test.
            if (ekran)
                adimlar.ekraniKapat();
            co_return;
        }

        // A target of 0 means no summary. With a target of 10, the summary comes once the count is
        // 10 or more.
        const int hedef = ayarlar ? ayarlar->oturumHedefi() : 0;
        if (hedef >= 1 && adimlar.cevapSayisi() >= hedef && host) {
            co_await MgOturumOzeti::show(*host, {}, adimlar.dogruSayisi(), hedef, adimlar.cevapSayisi());
            // Closed by its button or dismissed: the counters restart and the drill goes on.
            if (ekran)
                adimlar.oturumuYenile();
            co_return;
        }
        adimlar.sonrakiSoru();
    } catch (const std::exception &e) {
        // The drill goes on to the next question after a failure, so the learner is not left on an
        // answered one.
        qDebug().noquote() << u"[MiniGramer] cevap sonrası akış: "_s + QString::fromUtf8(e.what());
        if (ekran && adimlar.sonrakiSoru)
            adimlar.sonrakiSoru();
    }
}
