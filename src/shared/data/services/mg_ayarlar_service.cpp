/*
 * Keeps the drill settings in memory and in step with the preference store. load() fills the
 * members through the typed readers; each update method sets its member and calls write(), which
 * emits changed() and then starts a write nobody waits for. An account change resets the members
 * and loads again.
 */
#include "shared/data/services/mg_ayarlar_service.h"

#include "shared/providers/app_shell.h"
#include "platform/prefs/preference_store.h"

#include <QDebug>
#include <QJSEngine>
#include <stdexcept>

namespace {

/** A stored value of the wrong type: the reading stops there. */
[[noreturn]] void wrongType(const char *key)
{
    throw std::runtime_error(std::string("type mismatch for ") + key);
}

// A missing key is normal and gives the fallback. Since contains() is asked first, an empty
// optional afterwards is taken as a value of another type and throws, which ends load()'s reading.
bool readBool(const PreferenceStore &prefs, const char *key, bool fallback)
{
    const QString name = QString::fromLatin1(key);
    if (!prefs.contains(name))
        return fallback;
    const std::optional<bool> value = prefs.getBool(name);
    if (!value)
        wrongType(key);
    return *value;
}

int readInt(const PreferenceStore &prefs, const char *key, int fallback)
{
    const QString name = QString::fromLatin1(key);
    if (!prefs.contains(name))
        return fallback;
    const std::optional<int> value = prefs.getInt(name);
    if (!value)
        wrongType(key);
    return *value;
}

// The parameters are taken by value because write() drops the task and returns while the store may
// still be busy.
QCoro::Task<void> writeDetached(QPointer<PreferenceStore> prefs, QString key, QJsonValue value)
{
    try {
        if (prefs)
            co_await prefs->setValue(key, value);
    } catch (...) {
        // The value stays in effect for the run; a failed write is not reported.
    }
}

} // namespace

MgAyarlar::MgAyarlar(PreferenceStore *prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
{
    // The settings are the signed-in learner's: another account starts from the defaults and its own values.
    if (m_prefs)
        connect(m_prefs, &PreferenceStore::accountChanged, this, [this]() {
            // Nothing has been read yet, so there is nothing to replace; the first load() will
            // read the account of that moment.
            if (!m_loadStarted)
                return;
            // These values must match the member initialisers. load() uses the current members as
            // fallbacks, so without the reset a setting of the former account would survive
            // wherever the new one has no stored value.
            m_otomatikIlerleme = true;
            m_beklemeSuresi = 2;
            m_soruSeslendirme = true;
            m_cevapSeslendirme = true;
            m_sesEfekti = true;
            m_oturumHedefi = 0;
            m_yazmaModu = false;
            // Has to be cleared before load(), which otherwise returns at once.
            m_loadStarted = false;
            load();
        });
}

MgAyarlar *MgAyarlar::instance()
{
    AppShell *app = AppShell::instance();
    return app ? app->holder<MgAyarlar>() : nullptr;
}

MgAyarlar *MgAyarlar::create(QQmlEngine *, QJSEngine *)
{
    MgAyarlar *shared = instance();
    Q_ASSERT(shared);
    // Without this the QML engine could delete an object that the application state still holds.
    QJSEngine::setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

QCoro::Task<void> MgAyarlar::load()
{
    if (m_loadStarted)
        co_return;
    // Set before the reading, so a load() called from a handler of changed() does not start a
    // second one.
    m_loadStarted = true;
    if (!m_prefs)
        co_return;
    try {
        const PreferenceStore &prefs = *m_prefs;
        m_otomatikIlerleme = readBool(prefs, kOtomatikIlerleme, m_otomatikIlerleme);
        m_beklemeSuresi = readInt(prefs, kBeklemeSuresi, m_beklemeSuresi);
        m_soruSeslendirme = readBool(prefs, kSoruSeslendirme, m_soruSeslendirme);
        m_cevapSeslendirme = readBool(prefs, kCevapSeslendirme, m_cevapSeslendirme);
        m_sesEfekti = readBool(prefs, kSesEfekti, m_sesEfekti);
        m_oturumHedefi = readInt(prefs, kOturumHedefi, m_oturumHedefi);
        m_yazmaModu = readBool(prefs, kYazmaModu, m_yazmaModu);
        Q_EMIT changed();
    } catch (const std::exception &e) {
        qDebug().noquote() << "[MgAyarlar] yüklenemedi (varsayılanlar kullanılıyor): " + QString::fromUtf8(e.what());
        // Notifies after a failure too, because the values read before the bad key are already in
        // effect.
        Q_EMIT changed();
    }
}

// The overload chosen by the argument's type fixes the JSON type that is stored, and that type has
// to suit the reader load() uses for the key.
void MgAyarlar::write(const char *key, bool value)
{
    Q_EMIT changed();
    writeDetached(m_prefs, QString::fromLatin1(key), QJsonValue(value));
}

void MgAyarlar::write(const char *key, int value)
{
    Q_EMIT changed();
    writeDetached(m_prefs, QString::fromLatin1(key), QJsonValue(value));
}

void MgAyarlar::updateOtomatikIlerleme(bool value)
{
    m_otomatikIlerleme = value;
    write(kOtomatikIlerleme, value);
}

void MgAyarlar::updateBeklemeSuresi(int seconds)
{
    // -3 becomes 1 and 45 becomes 10. The clamped member is what gets stored, not the argument.
    m_beklemeSuresi = std::clamp(seconds, 1, 10);
    write(kBeklemeSuresi, m_beklemeSuresi);
}

void MgAyarlar::updateSoruSeslendirme(bool value)
{
    m_soruSeslendirme = value;
    write(kSoruSeslendirme, value);
}

void MgAyarlar::updateCevapSeslendirme(bool value)
{
    m_cevapSeslendirme = value;
    write(kCevapSeslendirme, value);
}

void MgAyarlar::updateSesEfekti(bool value)
{
    m_sesEfekti = value;
    write(kSesEfekti, value);
}

void MgAyarlar::updateOturumHedefi(int value)
{
    // 20 is kept, while 30 is not among the goals and is stored as 0.
    m_oturumHedefi = oturumHedefleri().contains(value) ? value : 0;
    write(kOturumHedefi, m_oturumHedefi);
}

void MgAyarlar::updateYazmaModu(bool value)
{
    m_yazmaModu = value;
    write(kYazmaModu, value);
}
