#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <memory>
#include <typeindex>

class AdimIlerlemesi;
class BackendClient;
class Catalogue;
class GunlukTurKaydi;
class LocaleProvider;
class Messenger;
class PopupHost;
class QVariant;
class ThemeController;

/**
 * What shared code and the features reach of the running application, and nothing more: the popup
 * host, the messenger, the text catalogue, the theme, the locale, the daily tour, the progress of a
 * learning-path step and the judgement of a library step, opening a page, and the app-wide holders
 * by type. The application state implements it and is the one instance while it lives; shared
 * code never includes the app root's headers.
 */
class AppShell
{
public:
    /** The application's shell; null while there is none (bare unit tests). */
    static AppShell *instance();

    virtual PopupHost *popups() const = 0;
    virtual Messenger *messenger() const = 0;
    virtual Catalogue *catalogue() const = 0;
    virtual ThemeController *themeController() = 0;
    virtual LocaleProvider *localeProvider() = 0;
    /** The daily study tour that exercises opened as its modules report to. */
    virtual GunlukTurKaydi *gunlukTur() = 0;
    /** A new progress writer for one run of a learning-path step on \a client; \a etiket starts its log lines. */
    virtual std::unique_ptr<AdimIlerlemesi> adimIlerlemesi(BackendClient *client, QString etiket) = 0;
    /**
     * After a listening (\a okuma false) or reading (\a okuma true) quiz opened as the learning-path
     * step \a adimId: the learning path judges \a puan of \a toplam and writes the step. True when the
     * step stands completed afterwards.
     */
    virtual QCoro::Task<bool> kutuphaneAdimiDegerlendir(bool okuma, QString adimId, int puan, int toplam) = 0;
    /**
     * Opens the page \a component with \a arguments above the current one. The new page's entry,
     * which lives as long as the page, or null when the page could not be opened.
     */
    virtual QObject *sayfaAc(const QString &component, const QVariant &arguments) = 0;

    /** The one app-wide holder of type \a T, made on first use. */
    template<typename T>
    T *holder()
    {
        return static_cast<T *>(holderOf(std::type_index(typeid(T))));
    }

protected:
    /** Becomes the instance. */
    AppShell();
    virtual ~AppShell();
    /** Stops being the instance (before the implementation tears its holders down). */
    void shellEnds();

    virtual QObject *holderOf(std::type_index type) = 0;
};
