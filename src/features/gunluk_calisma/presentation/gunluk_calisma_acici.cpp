/*
 * Opens the daily tour and its sheets, and steers the learner from module to module. The preset
 * sheet's result leads to the custom editor or to the tour loop, which pushes an exercise, waits
 * for its route to close, reads the provider's steps again and decides between stopping, a dialog
 * and the next round. The provider is the shared state: exercises report into it while they run.
 * Everything here waits on the user, so the application state and the starting view are checked
 * again after waits before they are used.
 */
#include "features/gunluk_calisma/presentation/gunluk_calisma_acici.h"

#include "app/app_state.h"
#include "core/services/messenger.h"
#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "app/route_table.h"
#include "shared/domain/gunluk_calisma_args.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "features/gunluk_calisma/presentation/sheets/gunluk_calisma_sheet.h"
#include "features/gunluk_calisma/presentation/sheets/serbest_preset_editoru.h"
#include "l10n/catalogue.h"

#include <QDebug>
#include <QJSEngine>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

/** A view state object that QML may still hold while its popup closes: deleted later. */
struct SonraSil
{
    void operator()(QObject *object) const
    {
        if (object)
            object->deleteLater();
    }
};

const AppLocalizations *katalog(AppState *app)
{
    return app ? app->catalogue()->current() : nullptr;
}

void modulYokBildir(AppState *app)
{
    if (const AppLocalizations *t = katalog(app))
        app->messenger()->show(t->gcNoModuleAvailable(), Messenger::Info);
}

} // namespace

QString modulAdi(const AppLocalizations *t, const QString &rota)
{
    // Without a catalogue the route itself serves as the name, as it does for a route not listed
    // below.
    if (!t)
        return rota;
    if (rota == u"/cumlede_kelime_calisma"_s)
        return t->modKelimeOgrenme();
    if (rota == u"/anlamdan_kelimeye_calisma"_s)
        return t->modKelimeBulma();
    if (rota == u"/cumle_siralama_calisma"_s)
        return t->cardSentences();
    if (rota == u"/artikel_calisma"_s)
        return t->cardArticle();
    if (rota == u"/sayilarla_pratik"_s)
        return t->cardNumbers();
    if (rota == u"/lesen_calisma"_s)
        return t->cardReading();
    return rota;
}

bool modulMevcut(const RouteTable &routes, const QString &rota)
{
    return routes.contains(rota);
}

// Follows the provider's order and returns a copy, so the caller can keep the step while the
// provider's own steps change.
std::optional<GcAdim> siradakiAcilabilirAdim(const GunlukCalismaProvider &provider, const RouteTable &routes)
{
    for (const GcAdim &step : provider.adimlar()) {
        if (step.acik() && modulMevcut(routes, step.rota))
            return step;
    }
    return std::nullopt;
}

double gcOran(int cozulen, int hedef)
{
    if (hedef <= 0)
        return 0.0;
    // The casts keep the fraction that an integer division would drop: 3 of 10 gives 0.3, while 12
    // of 10 is held at 1.0.
    return std::clamp(double(cozulen) / double(hedef), 0.0, 1.0);
}

QCoro::Task<void> gunlukCalismaTurunuAc(QPointer<AppState> app, QPointer<QObject> baglam)
{
    while (app && baglam) {
        // Provider and step are fetched anew in each round, because the exercise just finished has
        // changed which step is open.
        QPointer<GunlukCalismaProvider> provider = app->get<GunlukCalismaProvider>();
        const std::optional<GcAdim> adim = siradakiAcilabilirAdim(*provider, app->routes());
        if (!adim) {
            // A next step that the provider still names but no route can open gets the message;
            // with no step left at all the tour ends silently.
            if (provider->siradakiAdim())
                modulYokBildir(app);
            co_return;
        }
        const GunlukCalismaArgs args{adim->hedefSoru, adim->cozulen};
        co_await app->navigator()->push(adim->rota, QVariant::fromValue(args));
        // The exercise may have stayed open for long, and the application state, the starting view
        // or the provider may be gone by now.
        if (!app || !baglam || !provider)
            co_return;

        // The exercise reported into the tour while it ran: read the step again.
        std::optional<GcAdim> biten;
        // Matched by route, since the copy taken before the push still holds the old counts.
        for (const GcAdim &step : provider->adimlar()) {
            if (step.rota == adim->rota) {
                biten = step;
                break;
            }
        }
        // An unfinished step means the learner left early, for example at 4 of 10: the tour stops
        // without a dialog.
        if (!biten || !biten->tamam)
            co_return;
        if (provider->turTamam()) {
            co_await _turTamamDialogGoster(app);
            co_return;
        }
        // Checked before the module-done dialog, so that the learner is not asked to go on when
        // none of the remaining modules can be opened.
        if (!siradakiAcilabilirAdim(*provider, app->routes())) {
            modulYokBildir(app);
            co_return;
        }
        const bool devam = co_await _modulSonuDialogGoster(app, *biten);
        if (!devam)
            co_return;
    }
}

QCoro::Task<bool> _modulSonuDialogGoster(QPointer<AppState> app, GcAdim biten)
{
    if (!app)
        co_return false;
    GunlukCalismaProvider *provider = app->get<GunlukCalismaProvider>();
    const std::optional<GcAdim> sonraki = siradakiAcilabilirAdim(*provider, app->routes());
    // The dialog is shown only for a finished step, so the target stands for the solved count as
    // well. An empty next name means that no further module can be opened.
    const QVariantMap properties{{u"cozulen"_s, biten.hedefSoru},
                                 {u"hedef"_s, biten.hedefSoru},
                                 {u"sonrakiModul"_s, sonraki ? modulAdi(katalog(app), sonraki->rota) : QString()}};
    const QVariant result =
        co_await app->popups()->showDialog(u"GcModulSonuDialog.qml"_s, properties, /*dismissible=*/false);
    // Only a real boolean true counts as consent; a dialog that closes without a value, or with
    // one of another type, ends the tour.
    co_return result.typeId() == QMetaType::Bool && result.toBool();
}

QCoro::Task<void> _turTamamDialogGoster(QPointer<AppState> app)
{
    if (!app)
        co_return;
    const int cozulen = app->get<GunlukCalismaProvider>()->toplamCozulen();
    const QVariantMap properties{{u"cozulen"_s, cozulen}};
    co_await app->popups()->showDialog(u"GcTurTamamDialog.qml"_s, properties, /*dismissible=*/false);
}

QCoro::Task<void> gunlukCalismaSheetAc(QPointer<AppState> app, QPointer<QObject> baglam)
{
    if (!app)
        co_return;
    QPointer<GunlukCalismaProvider> provider = app->get<GunlukCalismaProvider>();
    // Owned by this coroutine, so it outlives the sheet: its answers are still read after the
    // sheet has closed.
    std::unique_ptr<GunlukCalismaSheetDurumu, SonraSil> durum(new GunlukCalismaSheetDurumu(app, provider));
    // Keeps the QML engine's garbage collector from deleting an object that the unique pointer
    // already owns.
    QJSEngine::setObjectOwnership(durum.get(), QJSEngine::CppOwnership);
    const QVariantMap properties{{u"durum"_s, QVariant::fromValue(durum.get())}};
    const QVariant result = co_await app->popups()->showSheet(u"GunlukCalismaSheet.qml"_s, properties);
    if (!app || !provider)
        co_return;
    const QString secim = result.toString();
    if (secim == QLatin1String(GunlukCalismaSheetDurumu::kSerbest)) {
        co_await serbestPresetEditoruAc(app);
        co_return;
    }
    if (secim != QLatin1String(GunlukCalismaSheetDurumu::kBaslat))
        co_return;
    // The reset must finish before the tour starts, because the tour loop picks its first step
    // from the provider's current steps.
    if (durum->turTamamdi()) {
        co_await provider->turuSifirla();
        if (!app)
            co_return;
    }
    // The reset above does not depend on the starting view, but the tour does: without the view it
    // is not started.
    if (!baglam)
        co_return;
    if (durum->presetDegisti()) {
        if (const AppLocalizations *t = katalog(app))
            app->messenger()->show(t->gcPresetChangedInfo(), Messenger::Info, 3000);
    }
    co_await gunlukCalismaTurunuAc(app, baglam);
}

QCoro::Task<void> serbestPresetEditoruAc(QPointer<AppState> app)
{
    if (!app)
        co_return;
    // The same ownership as for the preset sheet: C++ holds the state until the editor closes,
    // then deletes it through the event loop.
    std::unique_ptr<SerbestPresetEditoruDurumu, SonraSil> durum(
        new SerbestPresetEditoruDurumu(app, app->get<GunlukCalismaProvider>()));
    QJSEngine::setObjectOwnership(durum.get(), QJSEngine::CppOwnership);
    const QVariantMap properties{{u"durum"_s, QVariant::fromValue(durum.get())}};
    co_await app->popups()->showSheet(u"SerbestPresetEditoru.qml"_s, properties);
}

GunlukCalismaYardimci::GunlukCalismaYardimci(QObject *parent)
    : QObject(parent)
{
}
