/*
 * Serves one category page: setArguments() stores what the home screen passed, and the getters
 * look the category up by its id on each read, so texts follow the current language. girdiler()
 * lists the module cards, and modulAc() opens one after checking it against the same category and
 * role. Language and session changes are passed on as changed(), which makes QML read the values
 * again.
 */
#include "features/home/presentation/widgets/kategori_sayfasi.h"

#include "app/app_state.h"
#include "shared/data/repositories/auth_repository.h"
#include "platform/backend/auth_client.h"
#include "shared/presentation/kategori_tanimlari.h"
#include "shared/presentation/widgets/feedback/yakinda_bildirimi.h"

#include <algorithm>

KategoriSayfasiController::KategoriSayfasiController(QObject *parent)
    : KategoriSayfasiController(AppState::instance(), parent)
{
}

KategoriSayfasiController::KategoriSayfasiController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &KategoriSayfasiController::changed);
    // A page left in the stack during a sign-in or a sign-up drops its guest band at once.
    if (AuthClient *auth = AuthRepository::instance().authStateChanges())
        auth->onAuthStateChange(this, [this](const AuthEvent &) { Q_EMIT changed(); });
}

// Takes the map built by HomepageController::kategoriTap(). A missing key gives the type's
// default: an empty id, no administrator rights, no practised routes and an empty rectangle, as
// when the card was tapped without a flight. The signal comes last, so QML sees all the values of
// the new category together.
void KategoriSayfasiController::setArguments(const QVariant &arguments)
{
    m_arguments = arguments;
    const QVariantMap map = arguments.toMap();
    m_id = map.value(QStringLiteral("kategori")).toString();
    // The role as it was when the page was opened; girdiler() and modulAc() both use this copy, so
    // the modules listed and the modules that open agree.
    m_admin = map.value(QStringLiteral("admin")).toBool();
    m_bugunRotalar = map.value(QStringLiteral("bugunRotalar")).toStringList();
    m_ucusKaynagi = map.value(QStringLiteral("ucusKaynagi")).toRectF();
    Q_EMIT changed();
}

namespace {
// Null without an application state; the title and subtitle lookups are then called with null
// texts.
const AppLocalizations *textsOf(const AppState *app)
{
    return app ? app->catalogue()->current() : nullptr;
}
} // namespace

QString KategoriSayfasiController::title() const
{
    return Kategoriler::bul(m_id).title(textsOf(m_app));
}

QString KategoriSayfasiController::subtitle() const
{
    return Kategoriler::bul(m_id).subtitle(textsOf(m_app));
}

QString KategoriSayfasiController::icon() const
{
    return Kategoriler::bul(m_id).icon;
}

QColor KategoriSayfasiController::light1() const
{
    return Kategoriler::bul(m_id).lightGradient.first;
}

QColor KategoriSayfasiController::light2() const
{
    return Kategoriler::bul(m_id).lightGradient.second;
}

QColor KategoriSayfasiController::dark1() const
{
    return Kategoriler::bul(m_id).darkGradient.first;
}

QColor KategoriSayfasiController::dark2() const
{
    return Kategoriler::bul(m_id).darkGradient.second;
}

QColor KategoriSayfasiController::lightText() const
{
    return Kategoriler::bul(m_id).lightText();
}

QColor KategoriSayfasiController::darkText() const
{
    return Kategoriler::bul(m_id).darkText();
}

bool KategoriSayfasiController::misafir() const
{
    // Read at each call instead of being stored, which is why the constructor turns session events
    // into changed().
    return AuthRepository::misafirMi();
}

bool KategoriSayfasiController::kullanilamaz(const QString &route, bool comingSoon) const
{
    // A module is unavailable when it is marked as coming soon or when the application has no such
    // route, so registering the route alone does not open a module that still carries the mark.
    return comingSoon || !m_app || !m_app->routes().contains(route);
}

QVariantList KategoriSayfasiController::girdiler() const
{
    const KategoriTanimi kategori = Kategoriler::bul(m_id);
    const AppLocalizations *texts = textsOf(m_app);
    QVariantList list;
    auto ekle = [&](const ModulTanimi &modul) {
        list.append(QVariantMap{
            {QStringLiteral("tur"), QStringLiteral("modul")},
            {QStringLiteral("index"), int(list.size())},
            {QStringLiteral("icon"), modul.icon},
            {QStringLiteral("title"), modul.title(texts)},
            {QStringLiteral("subtitle"), modul.subtitle(texts)},
            {QStringLiteral("route"), modul.route},
            {QStringLiteral("comingSoon"), modul.comingSoon},
            {QStringLiteral("kullanilamaz"), kullanilamaz(modul.route, modul.comingSoon)},
            {QStringLiteral("bugun"), m_bugunRotalar.contains(modul.route)},
        });
    };
    for (const ModulTanimi &modul : kategori.modules)
        ekle(modul);
    // The heading appears only together with at least one module below it.
    if (m_admin && !kategori.adminModules.isEmpty()) {
        list.append(QVariantMap{{QStringLiteral("tur"), QStringLiteral("baslik")},
                                {QStringLiteral("index"), int(list.size())},
                                {QStringLiteral("title"), kategori.adminTitle(texts)}});
        for (const ModulTanimi &modul : kategori.adminModules)
            ekle(modul);
    }
    return list;
}

void KategoriSayfasiController::modulAc(const QString &route)
{
    if (!m_app)
        return;
    const KategoriTanimi kategori = Kategoriler::bul(m_id);
    // Only the page's own modules open, and only those the application has; a module of the
    // page that is not built yet answers with the coming-soon message.
    QList<ModulTanimi> sayfaninki = kategori.modules;
    if (m_admin)
        sayfaninki += kategori.adminModules;
    const auto modul = std::find_if(sayfaninki.cbegin(), sayfaninki.cend(),
                                    [&](const ModulTanimi &m) { return m.route == route; });
    if (modul == sayfaninki.cend())
        return;
    if (kullanilamaz(modul->route, modul->comingSoon)) {
        yakinda::bildir(*m_app->messenger(), textsOf(m_app));
        return;
    }
    m_app->navigator()->pushNamed(route);
}

void KategoriSayfasiController::geri()
{
    if (m_app)
        m_app->navigator()->pop();
}

QVariantList KategoriSayfasiController::modulAnim(int index)
{
    const double start = std::clamp(0.06 * index, 0.0, 0.55);
    const double end = std::clamp(0.06 * index + 0.45, 0.0, 1.0);
    return {start, end};
}
