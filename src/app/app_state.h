#pragma once

#include "app/keyboard_navigation.h"
#include "app/navigator.h"
#include "app/route_table.h"
#include "app/startup_progress.h"
#include "core/services/messenger.h"
#include "core/services/popup_host.h"
#include "core/theme/theme_controller.h"
#include "features/entitlement/entitlement_provider.h"
#include "shared/providers/istatistik_provider.h"
#include "shared/domain/hesap_degisimi.h"
#include "l10n/catalogue.h"
#include "core/theme/theme_provider.h"
#include "shared/providers/app_shell.h"
#include "shared/providers/locale_provider.h"

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <type_traits>
#include <typeindex>

class PreferenceStore;
class QJSEngine;
class QQmlEngine;

/**
 * Set for a holder that an account change does not reset: it holds what belongs to the computer
 * (theme, language, dictionary) or follows the account by reloads of its own. Every other holder
 * of the registry is account-scoped and derives from HesabaBagli, which the registry checks when the
 * holder is declared. Specialise it next to the holder's registration.
 */
template<typename T>
inline constexpr bool hesaptanBagimsiz = false;

/**
 * The registry of app-wide state holders and services, created on first use and kept for the run;
 * shared code sees it through the AppShell it implements.
 */
class AppState : public QObject, public AppShell
{
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(Navigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(Messenger *messenger READ messenger CONSTANT)
    Q_PROPERTY(PopupHost *popups READ popups CONSTANT)
    /** The keyboard in the root window: Enter on buttons, Back, focus kept in view. */
    Q_PROPERTY(KeyboardNavigation *keyboard READ keyboard CONSTANT)
    Q_PROPERTY(LocaleProvider *locale READ localeProvider CONSTANT)
    Q_PROPERTY(ThemeProvider *themeProvider READ themeProvider CONSTANT)
    /** The theme the views draw with, animated between light and dark. */
    Q_PROPERTY(ThemeController *theme READ themeController CONSTANT)
    Q_PROPERTY(EntitlementProvider *entitlement READ entitlementProvider CONSTANT)
    /** The learner's statistics (dashboard, weak spots, trend, activity calendar). */
    Q_PROPERTY(IstatistikProvider *istatistik READ istatistikProvider CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    /** The progress view of start-up, while the local backend is made ready. */
    Q_PROPERTY(StartupProgress *startup READ startup CONSTANT)

public:
    /** The registry of this process; the QML engine is handed this one instance. */
    explicit AppState(PreferenceStore &prefs, QObject *parent = nullptr);
    ~AppState() override;

    static AppState *create(QQmlEngine *, QJSEngine *);
    static AppState *instance();

    PreferenceStore &prefs() { return m_prefs; }
    RouteTable &routes() { return m_routes; }
    Navigator *navigator() const { return m_navigator; }
    Messenger *messenger() const override { return m_messenger; }
    PopupHost *popups() const override { return m_popups; }
    KeyboardNavigation *keyboard() const { return m_keyboard; }
    StartupProgress *startup() const { return m_startup; }
    LocaleProvider *localeProvider() override;
    ThemeProvider *themeProvider();
    ThemeController *themeController() override;
    GunlukTurKaydi *gunlukTur() override;
    std::unique_ptr<AdimIlerlemesi> adimIlerlemesi(BackendClient *client, QString etiket) override;
    QCoro::Task<bool> kutuphaneAdimiDegerlendir(bool okuma, QString adimId, int puan, int toplam) override;
    QObject *sayfaAc(const QString &component, const QVariant &arguments) override;
    EntitlementProvider *entitlementProvider();
    IstatistikProvider *istatistikProvider();
    /** The text catalogue of the interface language; it follows the locale state. */
    Catalogue *catalogue() const override { return m_catalogue; }
    QString title() const { return QStringLiteral("Quillavar"); }

    /** Declares how the holder \a T is made; it is made on the first get<T>(). */
    template<typename T>
    void registerHolder(std::function<T *(AppState &)> factory)
    {
        static_assert(std::is_base_of_v<HesabaBagli, T> || hesaptanBagimsiz<T>,
                      "An app-wide holder is account-scoped (derive it from HesabaBagli, whose hesapDegisti() "
                      "ends its session on an account change) or declared hesaptanBagimsiz");
        m_factories.insert(std::type_index(typeid(T)), [factory](AppState &app) -> QObject * { return factory(app); });
    }

    /** The one instance of \a T, made now if this is its first use. */
    template<typename T>
    T *get()
    {
        return static_cast<T *>(holderOf(std::type_index(typeid(T))));
    }

    template<typename T>
    bool isCreated() const
    {
        return m_holders.contains(std::type_index(typeid(T)));
    }

protected:
    QObject *holderOf(std::type_index key) override;

private:
    void registerDefaultHolders();

    PreferenceStore &m_prefs;
    RouteTable m_routes;
    Navigator *m_navigator;
    Messenger *m_messenger;
    PopupHost *m_popups;
    KeyboardNavigation *m_keyboard;
    Catalogue *m_catalogue;
    StartupProgress *m_startup;
    QHash<std::type_index, std::function<QObject *(AppState &)>> m_factories;
    QHash<std::type_index, QObject *> m_holders;
};
