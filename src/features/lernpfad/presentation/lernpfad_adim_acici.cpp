/*
 * Opens a learning-path step: it maps the step to a destination, shows that page, waits until it
 * closes and then has the provider record or refresh the progress. The choice of destination in
 * lernpfadAdimHedefi is separate from the opening in lernpfadAdimAc, so it needs no application
 * state. List and lesson steps first fetch their data from the repository, while the other
 * destinations carry all their arguments from the step. Screen and provider can vanish during a
 * wait, so they are held by guarded pointers and checked again after it. lernpfadAdimAcBaslat is
 * the entry for callers that cannot await.
 */
#include "features/lernpfad/presentation/lernpfad_adim_acici.h"

#include "app/app_state.h"
#include "core/services/messenger.h"
#include "app/navigator.h"
#include "app/route_table.h"
#include "features/lernpfad/data/ders_kategorisi.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "l10n/catalogue.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/providers/locale_provider.h"

#include <QDebug>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Describes a page that can be opened from the step alone. Unless told otherwise, closing it leads
// to a plain refresh, because the page is expected to write its own progress.
LpfAcilis rota(QString ad, QVariant args, LpfAcilis::Takip takip = LpfAcilis::Takip::Tazele)
{
    LpfAcilis a;
    a.tur = LpfAcilis::Tur::Rota;
    a.rota = std::move(ad);
    a.args = std::move(args);
    a.takip = takip;
    return a;
}

// The result for a step that cannot be opened, such as a list step without a list id; no route or
// argument is filled in.
LpfAcilis uyari()
{
    return LpfAcilis{};
}

// Starts an argument object with the step id; the calling branch fills in the rest. T needs a
// default constructor and an adimId member.
template<typename T>
T mgBaslangic(const LernpfadAdim &adim)
{
    T args;
    args.adimId = adim.id;
    return args;
}

/** Rule 2: the exercise of a motor other than "kelime"; none for an unknown motor. */
std::optional<LpfAcilis> motorAcilisi(const LernpfadAdim &adim, const QString &motor)
{
    // These three engines take the same arguments and differ only in their route, so the last case
    // of the chain below stands for "cumle".
    if (motor == u"tempus"_s || motor == u"satzglied"_s || motor == u"cumle"_s) {
        const LernpfadYanMotorArgs args{adim.id, adim.asamaId(), adim.hedefSoru()};
        const QString ad = motor == u"tempus"_s      ? u"/tempus_belirleme_calisma"_s
                           : motor == u"satzglied"_s ? u"/cumle_ogesi_belirleme_calisma"_s
                                                     : u"/cumle_siralama_calisma"_s;
        return rota(ad, QVariant::fromValue(args));
    }
    // Each branch from here on copies just the step parameters that its exercise's argument type
    // has. The type stored in the QVariant must be the one the target page reads, so route and
    // argument type have to be changed together.
    if (motor == u"minigramer"_s) {
        auto a = mgBaslangic<LernpfadMiniGramerArgs>(adim);
        a.fiiller = adim.fiiller();
        a.zaman = adim.mgZaman();
        a.gecisDogru = adim.gecisDogru();
        a.gecisYuzde = adim.gecisYuzde();
        return rota(u"/lernpfad_miniGramer_1"_s, QVariant::fromValue(a));
    }
    if (motor == u"minigramer2"_s) {
        auto a = mgBaslangic<LernpfadMiniGramer2Args>(adim);
        a.tipler = adim.tipler();
        a.haller = adim.haller();
        a.gecisDogru = adim.gecisDogru();
        a.gecisYuzde = adim.gecisYuzde();
        return rota(u"/lernpfad_miniGramer_2"_s, QVariant::fromValue(a));
    }
    if (motor == u"minigramer3"_s) {
        auto a = mgBaslangic<LernpfadMiniGramer3Args>(adim);
        a.duzey = adim.mgDuzey();
        a.havuzLimit = adim.mgHavuzLimit();
        a.hedefEleman = adim.hedefEleman();
        a.gecisYuzde = adim.gecisYuzde();
        return rota(u"/lernpfad_miniGramer_3"_s, QVariant::fromValue(a));
    }
    if (motor == u"minigramer4"_s) {
        auto a = mgBaslangic<LernpfadMiniGramer4Args>(adim);
        a.zaman = adim.mgZaman();
        a.duzey = adim.mgDuzey();
        a.havuzLimit = adim.mgHavuzLimit();
        a.hedefEleman = adim.hedefEleman();
        a.gecisYuzde = adim.gecisYuzde();
        a.ayrim = adim.mgAyrim();
        return rota(u"/lernpfad_miniGramer_4"_s, QVariant::fromValue(a));
    }
    if (motor == u"minigramer5"_s) {
        auto a = mgBaslangic<LernpfadMiniGramer5Args>(adim);
        a.zaman = adim.mgZaman();
        a.duzey = adim.mgDuzey();
        a.havuzLimit = adim.mgHavuzLimit();
        a.soruTipi = adim.mgSoruTipi();
        a.hedefEleman = adim.hedefEleman();
        a.gecisYuzde = adim.gecisYuzde();
        return rota(u"/lernpfad_miniGramer_5"_s, QVariant::fromValue(a));
    }
    if (motor == u"minigramer6"_s) {
        auto a = mgBaslangic<LernpfadMiniGramer6Args>(adim);
        // The step holds the form as stored in its parameters; dereceFormuCoz converts it to the
        // type the arguments use.
        a.form = dereceFormuCoz(adim.mgForm());
        a.duzey = adim.mgDuzey();
        a.havuzLimit = adim.mgHavuzLimit();
        a.hedefEleman = adim.hedefEleman();
        a.gecisYuzde = adim.gecisYuzde();
        return rota(u"/lernpfad_miniGramer_6"_s, QVariant::fromValue(a));
    }
    // Serves the three exercises that share level, target and pass percentage. T is deduced from
    // the argument object, so each call keeps its own type inside the QVariant.
    auto mg7 = [&adim]<typename T>(T a, const QString &ad) {
        a.duzey = adim.mgDuzey();
        a.hedefEleman = adim.hedefEleman();
        a.gecisYuzde = adim.gecisYuzde();
        return rota(ad, QVariant::fromValue(a));
    };
    if (motor == u"minigramer7"_s)
        return mg7(mgBaslangic<LernpfadMiniGramer7Args>(adim), u"/lernpfad_miniGramer_7"_s);
    if (motor == u"minigramer12"_s)
        return mg7(mgBaslangic<LernpfadMiniGramer12Args>(adim), u"/lernpfad_miniGramer_12"_s);
    if (motor == u"minigramer13"_s)
        return mg7(mgBaslangic<LernpfadMiniGramer13Args>(adim), u"/lernpfad_miniGramer_13"_s);
    if (motor == u"minigramer8"_s) {
        auto a = mgBaslangic<LernpfadMiniGramer8Args>(adim);
        a.tipler = adim.tipler();
        a.elemanMinDogru = adim.elemanMinDogru();
        a.gecisYuzde = adim.gecisYuzde();
        return rota(u"/lernpfad_miniGramer_8"_s, QVariant::fromValue(a));
    }
    if (motor == u"minigramer9"_s) {
        auto a = mgBaslangic<LernpfadMiniGramer9Args>(adim);
        a.elemanMinDogru = adim.elemanMinDogru();
        a.gecisYuzde = adim.gecisYuzde();
        return rota(u"/lernpfad_miniGramer_9"_s, QVariant::fromValue(a));
    }
    if (motor == u"minigramer11"_s) {
        auto a = mgBaslangic<LernpfadMiniGramer11Args>(adim);
        a.elemanMinDogru = adim.elemanMinDogru();
        a.gecisYuzde = adim.gecisYuzde();
        return rota(u"/lernpfad_miniGramer_11"_s, QVariant::fromValue(a));
    }
    // lernpfadAdimHedefi turns this into the warning result, so an engine name not listed above
    // opens nothing.
    return std::nullopt;
}

// Fills the arguments common to the reading and listening libraries. T must offer all the members
// set here.
template<typename T>
T kutuphaneArgs(const LernpfadAdim &adim)
{
    T a;
    a.adimId = adim.id;
    a.blok = adim.blok;
    a.guclendirme = adim.guclendirmeMi();
    // Depends on guclendirme from the line above. A reinforcement step gets 0 in place of the
    // step's question target.
    a.hedefSoru = a.guclendirme ? 0 : adim.hedefSoru();
    a.seviyeKilit = adim.seviyeKilitMi();
    a.baslikId = adim.baslikId();
    return a;
}

// May answer null; callers then show a fixed German text or, for a load error, the exception's
// text.
const AppLocalizations *katalog(AppState *app)
{
    return app ? app->catalogue()->current() : nullptr;
}

// Tells the learner that the step or the data behind it could not be resolved. alistirmaYok is the
// counterpart for a route that is not registered.
void adimBulunamadi(AppState *app)
{
    if (!app)
        return;
    const AppLocalizations *t = katalog(app);
    SnackBarHelper::warning(*app->messenger(), t ? t->lpStepNotFound() : u"Schritt nicht gefunden."_s);
}

void alistirmaYok(AppState *app)
{
    if (!app)
        return;
    const AppLocalizations *t = katalog(app);
    SnackBarHelper::warning(*app->messenger(), t ? t->lpExerciseNotFound() : u"Übung nicht gefunden."_s);
}

// Refreshes after a page closed and warns when that failed. The warning is dropped if the
// application state or the screen has gone in the meantime, since nobody is left to read it.
QCoro::Task<void> tazeleUyarili(QPointer<AppState> app, QPointer<QObject> baglam, QPointer<LernpfadProvider> provider)
{
    if (!provider)
        co_return;
    const bool tamam = co_await provider->tazele();
    if (tamam || !app || !baglam)
        co_return;
    const AppLocalizations *t = katalog(app);
    SnackBarHelper::warning(*app->messenger(), t ? t->lpRefreshError() : u"Aktualisierung fehlgeschlagen."_s);
}

/** Pushes \a ad with \a args and waits until it closes; false (with a warning) when the route does not exist. */
QCoro::Task<bool> ac(QPointer<AppState> app, QString ad, QVariant args)
{
    if (!app)
        co_return false;
    // Checked before the push, so a step that names an unregistered route ends in a warning and
    // not in a navigation attempt.
    if (!app->routes().contains(ad)) {
        qDebug().noquote() << u"[Lernpfad] rota yok: "_s + ad;
        alistirmaYok(app);
        co_return false;
    }
    co_await app->navigator()->push(ad, args);
    co_return true;
}

} // namespace

// Goes through the lesson type enumeration, so the route follows the same reading of dersTip as
// the page arguments built in lernpfadAdimAc.
QString dersAilesiRotasi(const QString &dersTip)
{
    return dersTipiRotasi(dersTipiCoz(dersTip));
}

// The rules are tried in order and the first match wins, so their order matters. An "alistirma"
// step with motor "calisma" opens the conjugation drill by rule 1; with motor "kelime" it passes
// rule 2 and opens the homework page by rule 3. The function reads the step and changes nothing.
LpfAcilis lernpfadAdimHedefi(const LernpfadAdim &adim)
{
    const QString motor = adim.motor();
    const QString &tip = adim.adimTipi;
    // 1. The conjugation drill, whatever the step type.
    if (motor == u"calisma"_s)
        return rota(u"/konjugasyon_calisma"_s, QVariant::fromValue(LernpfadCalismaArgs{adim.id}));
    // Both step types are treated alike in rules 2 and 3.
    const bool alistirma = tip == u"alistirma"_s || tip == u"uretim"_s;
    // 2. An exercise of another engine.
    if (alistirma && motor != u"kelime"_s)
        return motorAcilisi(adim, motor).value_or(uyari());
    // 3. The homework engine.
    if (alistirma)
        return rota(u"/odev"_s, QVariant::fromValue(LernpfadOdevArgs{adim.id}));
    // 4. The alphabet.
    if (tip == u"harf"_s)
        return rota(u"/almanca_harflerle_pratik"_s, QVariant::fromValue(LernpfadHarfArgs{adim.id, adim.hedefSoru()}));
    // 5. The number drill, without an argument.
    if (tip == u"sayi"_s)
        return rota(u"/sayilarla_pratik"_s, QVariant(), LpfAcilis::Takip::SayiSonrasi);
    // 6. A word list.
    if (tip == u"liste"_s) {
        const std::optional<int> listeId = adim.listeId();
        if (!listeId)
            return uyari();
        LpfAcilis a;
        a.tur = LpfAcilis::Tur::Liste;
        a.listeId = *listeId;
        // This flag picks the page here, and in lernpfadAdimAc also the statistics table and
        // whether a level is forced. A mode other than "anlamdan" counts as the sentence exercise.
        a.anlamdan = adim.listeModu() == u"anlamdan"_s;
        a.rota = a.anlamdan ? u"/anlamdan_kelimeye_calisma"_s : u"/cumlede_kelime_calisma"_s;
        return a;
    }
    // 7 and 8. The reading and listening libraries.
    if (adim.lesenKutuphaneMi())
        return rota(u"/lesen_calisma"_s, QVariant::fromValue(kutuphaneArgs<LernpfadLesenArgs>(adim)));
    if (adim.hoerenKutuphaneMi())
        return rota(u"/hoeren_calisma"_s, QVariant::fromValue(kutuphaneArgs<LernpfadHoerenArgs>(adim)));
    // 9. A listen-or-read task.
    if (adim.horenlesenMi()) {
        // The page needs the category number to find its task, so a step without one ends in the
        // warning.
        const std::optional<int> kategori = adim.kategoriSira();
        if (!kategori)
            return uyari();
        return rota(u"/horen_lesen"_s, QVariant::fromValue(LernpfadHorenLesenArgs{adim.id, tip, *kategori}));
    }
    // 10. The block exam.
    if (adim.prufungMu())
        return rota(u"/prufung"_s, QVariant::fromValue(LernpfadPrufungArgs{adim.id}));
    // 11. Anything else is a lesson.
    const std::optional<int> dersSira = adim.dersSira();
    // Step types unknown to the rules above also arrive here, and without a lesson number they
    // cannot be opened.
    if (!dersSira)
        return uyari();
    LpfAcilis a;
    a.tur = LpfAcilis::Tur::Ders;
    // A lesson step that names no type is taken as a grammar lesson, and its route is derived from
    // the same value.
    a.dersTip = adim.dersTip().value_or(u"gramer"_s);
    a.dersSira = *dersSira;
    a.rota = dersAilesiRotasi(a.dersTip);
    return a;
}

// The step is taken by value because the coroutine goes on after the caller has returned, often
// until the opened page is closed. Exceptions from the repository pass through to the awaiting
// caller.
QCoro::Task<void> lernpfadAdimAc(QPointer<AppState> app, QPointer<QObject> baglam, LernpfadAdim adim,
                                 QPointer<LernpfadProvider> provider)
{
    if (!app || !baglam || !provider)
        co_return;
    const LpfAcilis acilis = lernpfadAdimHedefi(adim);
    switch (acilis.tur) {
    case LpfAcilis::Tur::Uyari:
        adimBulunamadi(app);
        co_return;
    case LpfAcilis::Tur::Rota: {
        const bool acildi = co_await ac(app, acilis.rota, acilis.args);
        // The page may have been open for a long time; without this check the code below could use
        // an application, screen or provider that no longer exists.
        if (!acildi || !app || !baglam || !provider)
            co_return;
        // The number drill gets no step argument, so it cannot record the step itself. With pass
        // type "okundu" closing it marks the step done; dersOkundu refreshes on its own, so the
        // two branches are alternatives.
        if (acilis.takip == LpfAcilis::Takip::SayiSonrasi && adim.gecisTip() == u"okundu"_s)
            co_await provider->dersOkundu(adim.id);
        else
            co_await tazeleUyarili(app, baglam, provider);
        co_return;
    }
    case LpfAcilis::Tur::Liste: {
        // Looked up before the list is read, so an unregistered route costs no backend read. ac
        // checks the route again just before the push.
        if (!app->routes().contains(acilis.rota)) {
            alistirmaYok(app);
            co_return;
        }
        const std::optional<QJsonObject> liste = co_await provider->repository().listeGetir(acilis.listeId);
        if (!app || !baglam || !provider)
            co_return;
        // The step names a list that has no row, which is reported like a missing step.
        if (!liste) {
            adimBulunamadi(app);
            co_return;
        }
        KelimeListesiSayfaArgs args;
        args.liste = liste->toVariantMap();
        args.direktBasla = true;
        // Only the sentence exercise is bound to the step's block: in a block "A1" it gets "A1" as
        // its forced level. The word-finding exercise and steps without a block leave the field
        // unset.
        if (!acilis.anlamdan && !adim.blok.isEmpty())
            args.zorunluSeviye = adim.blok;
        args.modalFiiller = false;
        const bool acildi = co_await ac(app, acilis.rota, QVariant::fromValue(args));
        if (!acildi || !app || !baglam || !provider)
            co_return;
        // The table must be the one istatistikTablosu picks in the provider for the same mode;
        // otherwise the share judged here would differ from the share shown after a refresh. This
        // runs whenever the page closes, however far the learner got.
        co_await provider->listeAdimDegerlendir(adim.id, acilis.listeId,
                                                acilis.anlamdan ? u"user_stat_kelime_bulma"_s : u"user_stat_kelime"_s);
        co_return;
    }
    case LpfAcilis::Tur::Ders: {
        if (!app->routes().contains(acilis.rota)) {
            alistirmaYok(app);
            co_return;
        }
        // Read before the wait, so the category lookup uses the content language in force when the
        // step was opened.
        const QString dil = app->localeProvider()->contentLanguage();
        const std::optional<DersKategorisi> kategori =
            co_await provider->repository().dersKategoriCoz(acilis.dersTip, dil, acilis.dersSira);
        if (!app || !baglam || !provider)
            co_return;
        if (!kategori) {
            adimBulunamadi(app);
            co_return;
        }
        KonularSayfaArgs args;
        // The page receives plain values, the type as an integer and the category as a variant
        // map, so both must stay readable by the page that unpacks them.
        args.dersTipi = int(dersTipiCoz(acilis.dersTip));
        args.kategori = kategori->toJson().toVariantMap();
        const bool acildi = co_await ac(app, acilis.rota, QVariant::fromValue(args));
        if (!acildi || !app || !baglam || !provider)
            co_return;
        // Closing the lesson counts as having read it. With another pass type nothing is written
        // or refreshed here.
        if (adim.gecisTip() == u"okundu"_s)
            co_await provider->dersOkundu(adim.id);
        co_return;
    }
    }
}

namespace {

// Last stop for exceptions from the opening: lernpfadAdimAcBaslat drops the task, so anything that
// got past this function would go unnoticed.
QCoro::Task<void> _yakalayarakAc(QPointer<AppState> app, QPointer<QObject> baglam, LernpfadAdim adim,
                                  QPointer<LernpfadProvider> provider)
{
    try {
        co_await lernpfadAdimAc(app, baglam, std::move(adim), provider);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Lernpfad] adım açılamadı: "_s + QString::fromUtf8(e.what());
        // The failure is logged in any case, but shown only while both the application state and
        // the screen still exist.
        if (app && baglam) {
            const AppLocalizations *t = katalog(app);
            SnackBarHelper::error(*app->messenger(), t ? t->lpLoadError() : QString::fromUtf8(e.what()));
        }
    }
}

} // namespace

// Starts the opening and returns at the first suspension without waiting for the page to close.
// The task is dropped on purpose; the coroutine keeps running and owns its moved-in arguments.
void lernpfadAdimAcBaslat(QPointer<AppState> app, QPointer<QObject> baglam, LernpfadAdim adim,
                          QPointer<LernpfadProvider> provider)
{
    _yakalayarakAc(std::move(app), std::move(baglam), std::move(adim), std::move(provider));
}
