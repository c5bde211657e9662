/*
 * Supplies the texts and the mode choice for the pages before a sentence exercise. The controller
 * reads and changes the exercise's state holder through virtual hooks, and its text getters build
 * the stage intro from the current record on each read. devam starts devamEt, which ends in
 * secildi, in a quiet stop, or in a message and a switch to free work. A language change emits
 * changed, so bound views read their texts again.
 */
#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"
#include "core/async/arkaplan.h"

#include "core/services/messenger.h"
#include "l10n/catalogue.h"
#include "shared/providers/app_shell.h"
#include "app_localizations.h"
#include "shared/domain/modc_records.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

using namespace Qt::StringLiterals;

QString cumleMetin(const AppLocalizations *katalog, const QString &key, const QString &fallback)
{
    return KatalogMetni{key, fallback}(katalog);
}

QString cumleTempusEtiketi(int kod)
{
    static const QStringList etiketler{u"Präsens"_s, u"Präteritum"_s, u"Perfekt"_s, u"Plusquamperfekt"_s,
                                       u"Futur I"_s};
    // The range check must come before at(), which needs a valid index: 4 gives "Futur I", while 5
    // and -1 give "?".
    return kod >= 0 && kod < etiketler.size() ? etiketler.at(kod) : u"?"_s;
}

QString cumlePresetAdi(const AppLocalizations *katalog, int sira)
{
    switch (sira) {
    case 0:
        return cumleMetin(katalog, u"satzgliedPresetBaslangic"_s, u"Başlangıç"_s);
    case 1:
        return cumleMetin(katalog, u"satzgliedPresetOrta"_s, u"Orta"_s);
    case 2:
        return cumleMetin(katalog, u"satzgliedPresetIleri"_s, u"İleri"_s);
    default:
        return cumleMetin(katalog, u"satzgliedPresetSerbest"_s, u"Serbest"_s);
    }
}

QString cumlePresetSeviyesi(int sira)
{
    static const QStringList etiketler{u"A1–A2"_s, u"B1"_s, u"B2+"_s};
    // The free preset, 3, lies past the end of the list and so gets an empty tag.
    return sira >= 0 && sira < etiketler.size() ? etiketler.at(sira) : QString();
}

void cumleArkaplanda(QCoro::Task<void> &&gorev)
{
    arkaplandaCalistir(std::move(gorev));
}

CumleAsamaMetinleri cumleAsamaMetinleri(const CumleAsamaKaydi &kayit, std::optional<int> aktif,
                                        const std::function<QString(int)> &ilerleme, const AppLocalizations *katalog)
{
    CumleAsamaMetinleri m;
    // The two numbers can differ: with aktif 4, a record for stage 3, no description and no
    // catalogue, the lines read "Aşama 4 / 12" (through _ilerleme) and "Aşama 3".
    m.ilerleme = ilerleme(aktif.value_or(kayit.asamaId));
    const QString aciklama = asamaBasligi(kayit.aciklamaCevirileri, kayit.aciklama,
                                          katalog ? katalog->localeName() : QString());
    if (!aciklama.isEmpty())
        m.baslik = aciklama;
    else
        m.baslik = katalog ? katalog->modcStageOf(kayit.asamaId) : u"Aşama %1"_s.arg(kayit.asamaId);
    m.altBaslik = kayit.seviye + u" · "_s + metinListesi(kayit.etiketler, katalog);
    return m;
}

CumleSayfaDenetcisi::CumleSayfaDenetcisi(QObject *parent)
    : QObject(parent)
{
    if (AppShell *app = AppShell::instance())
        connect(app->catalogue(), &Catalogue::languageChanged, this, &CumleSayfaDenetcisi::changed);
}

void CumleSayfaDenetcisi::setKatalog(const AppLocalizations *katalog)
{
    // The catalogue is held by a plain pointer and not owned, so it must outlive its use here;
    // null goes back to the application's.
    m_katalog = katalog;
    Q_EMIT changed();
}

const AppLocalizations *CumleSayfaDenetcisi::katalog() const
{
    if (m_katalog)
        return m_katalog;
    if (AppShell *app = AppShell::instance())
        return app->catalogue()->current();
    return nullptr;
}

QString CumleSayfaDenetcisi::metin(const QString &key, const QString &fallback) const
{
    return cumleMetin(katalog(), key, fallback);
}

QString CumleSayfaDenetcisi::mod() const
{
    // The holder is tested first, so _mod() is not asked without one.
    return _holder() ? calismaModuAdi(_mod()) : u"serbest"_s;
}

QString CumleSayfaDenetcisi::_ilerleme(int n) const
{
    if (const AppLocalizations *k = katalog())
        return k->modcStageProgress(n, kCumleAsamaSayisi);
    return u"Aşama %1 / %2"_s.arg(n).arg(kCumleAsamaSayisi);
}

CumleAsamaMetinleri CumleSayfaDenetcisi::metinler() const
{
    if (!_holder())
        return {};
    const std::optional<CumleAsamaKaydi> kayit = _asama();
    if (!kayit)
        return {};
    // The lambda may capture this because cumleAsamaMetinleri calls it before returning and does
    // not keep it.
    return cumleAsamaMetinleri(*kayit, _aktifAsama(), [this](int n) { return _ilerleme(n); }, katalog());
}

void CumleSayfaDenetcisi::kartSec(const QString &ad)
{
    const std::optional<CalismaModu> secilen = calismaModuOf(ad);
    // An unknown card name gives no mode and is ignored like a tap on the current one.
    if (!_holder() || !secilen || *secilen == _mod())
        return;
    _modSec(*secilen);
}

void CumleSayfaDenetcisi::serbesteGec()
{
    if (_holder())
        _modSec(CalismaModu::serbest);
}

QCoro::Task<std::optional<bool>> CumleSayfaDenetcisi::_rehberliHazirla()
{
    co_return true;
}

// The pointer is passed as a parameter, not captured: a coroutine copies its parameters into its
// own frame, while captures would die with the temporary lambda at the end of the statement.
void CumleSayfaDenetcisi::devam()
{
    // Started from a tap: nothing may escape the task.
    [](QPointer<CumleSayfaDenetcisi> self) -> QCoro::Task<void> {
        try {
            if (self)
                co_await self->devamEt();
        } catch (...) {
        }
    }(this);
}

QCoro::Task<void> CumleSayfaDenetcisi::devamEt()
{
    if (!_holder())
        co_return;
    if (_mod() == CalismaModu::serbest) {
        _serbestHazirla();
        Q_EMIT secildi(false);
        co_return;
    }
    QPointer<CumleSayfaDenetcisi> self(this);
    std::optional<bool> sonuc;
    try {
        sonuc = co_await _rehberliHazirla();
    } catch (...) {
        // A failed preparation is treated like an answer of false, so it also leads to the
        // free-work fallback below.
        sonuc = false;
    }
    // The page may be gone after the wait, so self is tested before any member is used; an empty
    // result stops without a message.
    if (!self || !sonuc)
        co_return;
    if (*sonuc) {
        Q_EMIT secildi(true);
        co_return;
    }
    // A messenger that was set but has since been destroyed reads as null here, and the
    // application's is used; with neither, the mode still changes below, only without a message.
    Messenger *messenger = m_messenger ? m_messenger.data()
                                       : (AppShell::instance() ? AppShell::instance()->messenger() : nullptr);
    if (messenger)
        SnackBarHelper::error(*messenger,
                              metin(u"modcGuidedFallback"_s,
                                    u"Öğrenme yolu yüklenemedi (veritabanı güncellemesi gerekli). Serbest modu deneyebilirsin."_s));
    // The holder is asked for again because it may have changed during the wait. No secildi
    // follows, so going on takes another continue, now in free mode.
    if (_holder())
        _modSec(CalismaModu::serbest);
}

// The changed signal comes from WizardAdimlari; without an AppShell nothing is connected and
// language changes are not passed on.
CumleWizardDurumu::CumleWizardDurumu(int adimSayisi, QObject *parent)
    : WizardAdimlari(adimSayisi, parent)
{
    // The step texts are read again when the interface language changes.
    if (AppShell *app = AppShell::instance())
        connect(app->catalogue(), &Catalogue::languageChanged, this, &CumleWizardDurumu::changed);
}
