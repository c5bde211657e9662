/*
 * Turns the provider's active preset and tour state into the rows, button text and icon of the
 * study sheet, and hands the user's choice back. The getters read the provider and the current
 * catalogue each time they are asked, and changed() makes the view ask again after a provider
 * change, a language switch or a choice made here. A fixed preset is applied while the sheet stays
 * open, whereas the custom row and the start button close it with a result string. The flags meant
 * for the opener stay readable on this object after the close.
 */
#include "features/gunluk_calisma/presentation/sheets/gunluk_calisma_sheet.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "core/utils/yeni_deger.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "l10n/catalogue.h"

using namespace Qt::StringLiterals;

GunlukCalismaSheetDurumu::GunlukCalismaSheetDurumu(AppState *app, GunlukCalismaProvider *provider, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_provider(provider)
{
    if (m_provider) {
        // Taken once, before a choice can be made here; presetSatiriSec() compares later choices
        // with it.
        m_acilisPreset = m_provider->aktifPreset();
        connect(m_provider, &GunlukCalismaProvider::changed, this, &GunlukCalismaSheetDurumu::changed);
    }
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &GunlukCalismaSheetDurumu::changed);
}

QVariantList GunlukCalismaSheetDurumu::satirlar() const
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    // An empty optional equals no preset, so without a provider or an active preset no row is
    // marked as selected.
    const std::optional<GcPreset> aktif = m_provider ? m_provider->aktifPreset() : std::nullopt;
    QVariantList rows;
    for (GcPreset preset : {GcPreset::hafif, GcPreset::rutin, GcPreset::yogun}) {
        QString title;
        if (t) {
            title = preset == GcPreset::hafif ? t->gcPresetHafif()
                : preset == GcPreset::rutin   ? t->gcPresetRutin()
                                              : t->gcPresetYogun();
        }
        rows.append(QVariantMap{
            {u"preset"_s, gcPresetAdi(preset)},
            {u"baslik"_s, title},
            {u"altBaslik"_s,
             t ? t->gcPresetDesc(gcSabitModuller().size(), gcPresetHedefi(preset)) : QString()},
            {u"secili"_s, aktif == preset},
        });
    }
    return rows;
}

bool GunlukCalismaSheetDurumu::serbestSecili() const
{
    return m_provider && m_provider->aktifPreset() == GcPreset::serbest;
}

QString GunlukCalismaSheetDurumu::serbestAltBaslik() const
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    if (!t || !m_provider)
        return {};
    const QList<GcAdim> &modules = m_provider->moduller();
    if (modules.isEmpty())
        return t->gcPresetSerbestDesc();
    // Modules with targets 30 and 50 give the description for 2 modules and 80 questions.
    int total = 0;
    for (const GcAdim &module : modules)
        total += module.hedefSoru;
    return t->gcPresetDesc(modules.size(), total);
}

bool GunlukCalismaSheetDurumu::butonGorunur() const
{
    return m_provider && m_provider->aktifPreset().has_value();
}

QString GunlukCalismaSheetDurumu::butonMetni() const
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    if (!t || !m_provider)
        return {};
    // Completion is tested before progress, so a tour for which both hold offers a restart;
    // butonIkonu() keeps the same order so that text and icon agree.
    if (m_provider->turTamam())
        return t->gcRestart();
    if (m_provider->turBaslamis())
        return t->gcResume();
    return t->gcStart();
}

QString GunlukCalismaSheetDurumu::butonIkonu() const
{
    if (!m_provider)
        return {};
    if (m_provider->turTamam())
        return u"restart_alt"_s;
    if (m_provider->turBaslamis())
        return u"play_arrow"_s;
    return u"rocket_launch"_s;
}

PopupRequest *GunlukCalismaSheetDurumu::request() const
{
    return m_request;
}

void GunlukCalismaSheetDurumu::setRequest(PopupRequest *request)
{
    if (yeniDeger(m_request, request))
        Q_EMIT changed();
}

void GunlukCalismaSheetDurumu::presetSatiriSec(const QString &name)
{
    const std::optional<GcPreset> preset = gcPresetCoz(name);
    // The custom preset needs a module list of its own, so it is refused here and goes through
    // serbestSatiriSec() instead.
    if (!m_provider || !preset || *preset == GcPreset::serbest)
        return;
    // Saved without waiting: the tour is rebuilt before the save's first wait, so the rows follow at once.
    m_provider->presetSec(*preset);
    if (m_provider->turBaslamis() && preset != m_acilisPreset)
        m_presetDegisti = true;
    Q_EMIT changed();
}

void GunlukCalismaSheetDurumu::serbestSatiriSec()
{
    if (m_request)
        m_request->close(QString::fromLatin1(kSerbest));
}

void GunlukCalismaSheetDurumu::baslat()
{
    // Recorded before the close, because the opener may go on as soon as the request closes and
    // would then read the old value.
    m_turTamamdi = m_provider && m_provider->turTamam();
    if (m_request)
        m_request->close(QString::fromLatin1(kBaslat));
}
