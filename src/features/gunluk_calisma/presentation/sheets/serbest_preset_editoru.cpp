/*
 * Keeps a working copy of the ticked modules and their question targets, and writes it to the
 * provider only on save. The copy is filled from the provider once, at construction; after that
 * isaretle() and hedefSec() change it alone, so closing the sheet without saving leaves the
 * provider's preset as it was. The rows are rebuilt from the module pool on each read, with the
 * copy laid over them. Saving blocks further saves until the provider has finished, then closes
 * the request with true.
 */
#include "features/gunluk_calisma/presentation/sheets/serbest_preset_editoru.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "app/route_table.h"
#include "core/utils/yeni_deger.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "features/gunluk_calisma/presentation/gunluk_calisma_acici.h"
#include "l10n/catalogue.h"

#include <QDebug>

using namespace Qt::StringLiterals;

SerbestPresetEditoruDurumu::SerbestPresetEditoruDurumu(AppState *app, GunlukCalismaProvider *provider,
                                                       QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_provider(provider)
{
    if (m_provider) {
        for (const GcAdim &module : m_provider->moduller()) {
            // A route is kept once: if it comes twice, with 10 and then 50, the entry stays at its
            // first position and ends with the target 50. The lookups by route elsewhere rely on
            // finding a single entry.
            auto existing = std::find_if(m_secimler.begin(), m_secimler.end(),
                                         [&](const auto &pair) { return pair.first == module.rota; });
            if (existing != m_secimler.end())
                existing->second = module.hedefSoru;
            else
                m_secimler.append({module.rota, module.hedefSoru});
        }
    }
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &SerbestPresetEditoruDurumu::changed);
}

QVariantList SerbestPresetEditoruDurumu::satirlar() const
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    QVariantList rows;
    for (const QString &rota : GunlukCalismaProvider::serbestSecimHavuzu()) {
        // No entry means not ticked, and such a row reports the target 0.
        auto hit = std::find_if(m_secimler.cbegin(), m_secimler.cend(),
                                [&](const auto &pair) { return pair.first == rota; });
        rows.append(QVariantMap{
            {u"rota"_s, rota},
            {u"ad"_s, modulAdi(t, rota)},
            {u"secili"_s, hit != m_secimler.cend()},
            {u"hedef"_s, hit != m_secimler.cend() ? hit->second : 0},
            {u"mevcut"_s, m_app && modulMevcut(m_app->routes(), rota)},
        });
    }
    return rows;
}

QVariantList SerbestPresetEditoruDurumu::hedefSecenekleri()
{
    return {10, 30, 50, 100};
}

int SerbestPresetEditoruDurumu::toplam() const
{
    int total = 0;
    for (const auto &pair : m_secimler)
        total += pair.second;
    return total;
}

PopupRequest *SerbestPresetEditoruDurumu::request() const
{
    return m_request;
}

void SerbestPresetEditoruDurumu::setRequest(PopupRequest *request)
{
    if (yeniDeger(m_request, request))
        Q_EMIT changed();
}

void SerbestPresetEditoruDurumu::isaretle(const QString &rota, bool secili)
{
    // A route outside the pool would add to toplam() but never be saved, since kaydet() walks the
    // pool.
    if (!GunlukCalismaProvider::serbestSecimHavuzu().contains(rota))
        return;
    auto hit = std::find_if(m_secimler.begin(), m_secimler.end(), [&](const auto &pair) { return pair.first == rota; });
    // Only a real change goes on to the signal. Ticking a module that is already ticked keeps its
    // target, so a chosen 50 does not fall back to 30.
    if (secili && hit == m_secimler.end())
        m_secimler.append({rota, kVarsayilanHedef});
    else if (!secili && hit != m_secimler.end())
        m_secimler.erase(hit);
    else
        return;
    Q_EMIT changed();
}

void SerbestPresetEditoruDurumu::hedefSec(const QString &rota, int hedef)
{
    auto hit = std::find_if(m_secimler.begin(), m_secimler.end(), [&](const auto &pair) { return pair.first == rota; });
    if (hit == m_secimler.end() || hedef <= 0 || hit->second == hedef)
        return;
    hit->second = hedef;
    Q_EMIT changed();
}

void SerbestPresetEditoruDurumu::kaydetBaslat()
{
    // The task may be dropped: a QCoro task starts at once and runs on without its handle.
    kaydet();
}

QCoro::Task<void> SerbestPresetEditoruDurumu::kaydet()
{
    // kaydedilebilir() is false while a save runs, so a second press ends here.
    if (!kaydedilebilir() || !m_provider)
        co_return;
    QPointer<SerbestPresetEditoruDurumu> self(this);
    QList<GcAdim> modules;
    // The pool is the outer loop, so its order decides: with a pool of A, B, C and ticks made as
    // C, A, the saved list is A, C.
    for (const QString &rota : GunlukCalismaProvider::serbestSecimHavuzu()) {
        for (const auto &pair : std::as_const(m_secimler)) {
            if (pair.first == rota)
                modules.append(GcAdim{rota, pair.second, 0, false});
        }
    }
    m_kaydediliyor = true;
    Q_EMIT changed();
    // The awaited call uses this local pointer, which lives in the coroutine's frame and not in
    // the editor.
    QPointer<GunlukCalismaProvider> provider = m_provider;
    co_await provider->presetSec(GcPreset::serbest, modules);
    // The editor can be deleted during the wait, so no member may be touched before this check.
    if (!self)
        co_return;
    m_kaydediliyor = false;
    Q_EMIT changed();
    if (m_request)
        m_request->close(true);
}
