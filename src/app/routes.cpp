#include "app/routes.h"

#include "app/app_state.h"
#include "app/route_table.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/admin/data/admin_users_repository.h"
#include "features/dersler/data/enums/ders_tipi.h"
#include "features/konjugasyon/domain/konjugasyon_provider.h"
#include "features/mini_gramer_9/domain/providers/modal_cekim_provider.h"
#include "features/mini_gramer_11/domain/providers/possesiv_provider.h"
#include "features/odev/domain/providers/odev_provider.h"
#include "features/prufung/domain/providers/prufung_provider.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"

namespace quillavar {

void registerRoutes(RouteTable &routes)
{
    // The pages an account change leaves open: the start and sign-in, home and the hubs, the learner's
    // own screens, which follow the account themselves, and the two libraries. Every other page (an
    // exercise, a drill, a game, a lesson, a list, homework, the path's tasks) closes or opens again
    // for the new account.
    for (const char *kalir : {"/", "/login", "/signup", "/homepage", "/istatistikler", "/mini_gramer_hub", "/ayarlar",
                              "/profil", "/yardim", "/oyunlar", "/sozluk", "/lernpfad", "/lesen_calisma",
                              "/hoeren_calisma", "OnboardingScreen.qml", "KategoriSayfasi.qml", "LicenseScreen.qml",
                              "OpenSourceLicensesScreen.qml", "LicenseTextScreen.qml", "IstatistikHeatmapScreen.qml"})
        routes.hesapDegisinceKalsin(QString::fromLatin1(kalir));
    routes.add(QStringLiteral("/"), {QStringLiteral("WelcomeScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/login"), {QStringLiteral("LoginScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/signup"), {QStringLiteral("SignupScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/homepage"), {QStringLiteral("HomepageScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/istatistikler"), {QStringLiteral("IstatistikDashboardScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/mini_gramer_hub"), {QStringLiteral("MiniGramerHubScreen.qml"), {}, {}, {}});
    // Grammar drill 1 (sein, haben, werden): free, from the hub (a MiniGramerHizliArgs), as a
    // learning-path step or as homework (a LernpfadMiniGramerArgs).
    routes.add(QStringLiteral("/lernpfad_miniGramer_1"), {QStringLiteral("MiniGramerScreen.qml"), {}, {}, {}});
    // Grammar drill 2 (adjective declension): free through its wizard (also from the hub), as a
    // learning-path step or as homework (a LernpfadMiniGramer2Args).
    routes.add(QStringLiteral("/lernpfad_miniGramer_2"), {QStringLiteral("MiniGramerSifatScreen.qml"), {}, {}, {}});
    // Grammar drill 3 (noun plurals): free (also from the hub), as a learning-path step or as
    // homework (a LernpfadMiniGramer3Args).
    routes.add(QStringLiteral("/lernpfad_miniGramer_3"), {QStringLiteral("CogulScreen.qml"), {}, {}, {}});
    // Grammar drill 4 (verb conjugation): free through its class chooser (the hub's card chooses the
    // tense, a MiniGramerHizliArgs), as a learning-path step or as homework (a LernpfadMiniGramer4Args).
    routes.add(QStringLiteral("/lernpfad_miniGramer_4"), {QStringLiteral("FiilCekimScreen.qml"), {}, {}, {}});
    // Grammar drill 5 (sein with an adjective): free, from the hub with a tense (a MiniGramerHizliArgs),
    // as a learning-path step or as homework (a LernpfadMiniGramer5Args).
    routes.add(QStringLiteral("/lernpfad_miniGramer_5"), {QStringLiteral("CumleSeinScreen.qml"), {}, {}, {}});
    // Grammar drill 6 (comparison): free, from the hub with a form (a MiniGramerHizliArgs), as a
    // learning-path step or as homework (a LernpfadMiniGramer6Args).
    routes.add(QStringLiteral("/lernpfad_miniGramer_6"), {QStringLiteral("DereceScreen.qml"), {}, {}, {}});
    // Grammar drill 8 (modal verbs): free through its verb chooser (also from the hub), as a
    // learning-path step or as homework (a LernpfadMiniGramer8Args).
    routes.add(QStringLiteral("/lernpfad_miniGramer_8"), {QStringLiteral("ModalScreen.qml"), {}, {}, {}});
    // Grammar drill 9 (modal verb forms): free, as a learning-path step or as homework (a
    // LernpfadMiniGramer9Args); its state holder lives with the route.
    routes.add(QStringLiteral("/lernpfad_miniGramer_9"),
               {QStringLiteral("ModalCekimScreen.qml"), {}, {}, [](AppState &, const QVariant &) -> QObject * {
                    return new ModalCekimProvider;
                }});
    // The case drills (accusative 7, dative 12, genitive 13): free from the hub, as a learning-path
    // step or as homework (a LernpfadMiniGramer7Args, 12Args or 13Args).
    routes.add(QStringLiteral("/lernpfad_miniGramer_7"), {QStringLiteral("AkkusativScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/lernpfad_miniGramer_12"), {QStringLiteral("DativScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/lernpfad_miniGramer_13"), {QStringLiteral("GenitivScreen.qml"), {}, {}, {}});
    // Grammar drill 10 (ein-words): free practice through its wizard, from the hub; no argument.
    routes.add(QStringLiteral("/lernpfad_miniGramer_10"), {QStringLiteral("MiniGramerArtikelScreen.qml"), {}, {}, {}});
    // Grammar drill 11 (possessive determiners): free from the hub, as a learning-path step or as
    // homework (a LernpfadMiniGramer11Args). Its state holder lives with the route.
    routes.add(QStringLiteral("/lernpfad_miniGramer_11"),
               {QStringLiteral("PossesivScreen.qml"), {}, {}, [](AppState &, const QVariant &) -> QObject * {
                    return new PossesivProvider();
                }});
    routes.add(QStringLiteral("/anlamdan_kelimeye_calisma"), {QStringLiteral("AnlamdanKelimeScreen.qml"), {}, {}, {}});
    // The article practice; opened by the home screen and by the daily tour with a GunlukCalismaArgs argument.
    routes.add(QStringLiteral("/artikel_calisma"), {QStringLiteral("ArtikelCalismaScreen.qml"), {}, {}, {}});
    // The tense exercise; opened by the learning path with a LernpfadYanMotorArgs argument.
    routes.add(QStringLiteral("/tempus_belirleme_calisma"), {QStringLiteral("TempusBelirlemeScreen.qml"), {}, {}, {}});
    // The sentence-element exercise; opened by the home screen and by a learning-path step with a LernpfadYanMotorArgs argument.
    routes.add(QStringLiteral("/cumle_ogesi_belirleme_calisma"), {QStringLiteral("CumleOgesiBelirlemeScreen.qml"), {}, {}, {}});
    // The vocabulary exercise; opened by the daily tour with a GunlukCalismaArgs argument.
    routes.add(QStringLiteral("/cumlede_kelime_calisma"), {QStringLiteral("KelimeOgrenmeV2Screen.qml"), {}, {}, {}});
    // The learning path; shown to administrators, anyone else gets a page that says why it is closed.
    routes.add(QStringLiteral("/lernpfad"), {QStringLiteral("LernpfadScreen.qml"), {}, {}, {}});
    // The block exam of a learning-path step (a LernpfadPrufungArgs argument). Its state holder lives
    // with the route and borrows the app-wide sentence engines, which get their settings back when it goes.
    routes.add(QStringLiteral("/prufung"),
               {QStringLiteral("PrufungScreen.qml"), {}, {}, [](AppState &app, const QVariant &) -> QObject * {
                    return new PrufungProvider(app.get<TempusBelirlemeProvider>(),
                                               app.get<CumleOgesiBelirlemeProvider>(),
                                               app.get<CumleOlusturmaProvider>(), nullptr, nullptr, {},
                                               [](QObject *parent, BackendClient *client) -> QObject * {
                                                   return new OdevProvider(parent, client);
                                               });
                }});
    // Homework and learning-path word steps: a homework id (text) or a LernpfadOdevArgs. Its engine
    // lives with the route.
    routes.add(QStringLiteral("/odev"),
               {QStringLiteral("OdevScreen.qml"), {}, {}, [](AppState &, const QVariant &) -> QObject * {
                    return new OdevProvider();
                }});
    // Sentence building; opened by the home screen, a learning-path step and the daily tour.
    routes.add(QStringLiteral("/cumle_siralama_calisma"), {QStringLiteral("CumleOlusturmaScreen.qml"), {}, {}, {}});
    // The learner's own screens, from the home screen's settings category. "/ayarlar" takes the
    // text "gunlukHedef" as its argument to open at the daily-goal band (the today card's question).
    routes.add(QStringLiteral("/ayarlar"), {QStringLiteral("SettingsScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/profil"), {QStringLiteral("ProfileScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/yardim"), {QStringLiteral("HelpScreen.qml"), {}, {}, {}});
    // The games menu and the two word games' set-ups (each game screen is pushed as a page with the
    // game's state holder, which lives with that page).
    routes.add(QStringLiteral("/oyunlar"), {QStringLiteral("OyunlarMenuScreen.qml"), {}, {}, {}});
    // The offline dictionary; a text argument is the query searched at once.
    routes.add(QStringLiteral("/sozluk"), {QStringLiteral("DictionaryScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/kelime_listeleriyle_calisma"), {QStringLiteral("ListeSecimScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/kelime_eslestirme_oyunu"), {QStringLiteral("KelimeEslestirmeAyarScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/kelime_yazma_oyunu"), {QStringLiteral("KelimeYazmaAyarScreen.qml"), {}, {}, {}});
    // The number drill: from the home screen and a learning-path step without an argument, from the
    // daily tour with a GunlukCalismaArgs.
    routes.add(QStringLiteral("/sayilarla_pratik"), {QStringLiteral("SayiV2Ekrani.qml"), {}, {}, {}});
    // The alphabet; a learning-path step opens it with a LernpfadHarfArgs.
    routes.add(QStringLiteral("/almanca_harflerle_pratik"), {QStringLiteral("HarfOgrenmeScreen.qml"), {}, {}, {}});
    // The conjugation drill, free or as a learning-path step (a LernpfadCalismaArgs); its state
    // holder lives with the route.
    routes.add(QStringLiteral("/konjugasyon_calisma"),
               {QStringLiteral("KonjugasyonScreen.qml"), {}, {}, [](AppState &, const QVariant &) -> QObject * {
                    return new KonjugasyonProvider();
                }});
    // The reading library; opened by the home screen, a learning-path step (a LernpfadLesenArgs) and
    // the daily tour (a GunlukCalismaArgs). Its lists, reader, translation and quiz are pages over it.
    routes.add(QStringLiteral("/lesen_calisma"),
               {QStringLiteral("CalismaKutuphaneScreen.qml"), {}, QVariantMap{{QStringLiteral("tur"), QStringLiteral("lesen")}}, {}});
    // The listening library, the reading library's twin (a LernpfadHoerenArgs, a GunlukCalismaArgs
    // or none); its lists, player and quiz are pages over it.
    routes.add(QStringLiteral("/hoeren_calisma"),
               {QStringLiteral("CalismaKutuphaneScreen.qml"), {}, QVariantMap{{QStringLiteral("tur"), QStringLiteral("hoeren")}}, {}});
    // The administrators' user list and one user's details (an AdminKullanici; without one the
    // list), and the gallery of shared views. Both guard themselves against other roles.
    routes.add(QStringLiteral("/admin_users"), {QStringLiteral("AdminUsersScreen.qml"), {}, {}, {}});
    routes.add(QStringLiteral("/admin_user_detail"),
               {QStringLiteral("AdminUserDetailScreen.qml"),
                [](const QVariant &arguments) {
                    return arguments.metaType() == QMetaType::fromType<AdminKullanici>()
                        ? QStringLiteral("AdminUserDetailScreen.qml")
                        : QStringLiteral("AdminUsersScreen.qml");
                },
                {},
                {}});
    routes.add(QStringLiteral("/admin_ui_gallery"), {QStringLiteral("AdminUiGalleryScreen.qml"), {}, {}, {}});
    // The listen-or-read task of a learning-path step (a LernpfadHorenLesenArgs); the step router
    // refreshes the path when it closes.
    routes.add(QStringLiteral("/horen_lesen"), {QStringLiteral("HorenLesenScreen.qml"), {}, {}, {}});
    // The five lesson families' category screens. The learning path's lesson step opens a family's
    // route with a category (a KonularSayfaArgs): that opening shows the category's topics at once.
    for (const DersTipi tip : {DersTipi::gramer, DersTipi::diyalog, DersTipi::kelime, DersTipi::sinav,
                               DersTipi::entegrasyon}) {
        routes.add(dersTipiRotasi(tip),
                   {QStringLiteral("KategorilerScreen.qml"),
                    [](const QVariant &arguments) {
                        return arguments.isValid() && !arguments.isNull() ? QStringLiteral("KonularScreen.qml")
                                                                          : QStringLiteral("KategorilerScreen.qml");
                    },
                    QVariantMap{{QStringLiteral("tip"), int(tip)}},
                    {}});
    }
}

} // namespace quillavar
