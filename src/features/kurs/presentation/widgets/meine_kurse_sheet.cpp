#include "features/kurs/presentation/widgets/meine_kurse_sheet.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "l10n/catalogue.h"
#include "shared/presentation/katalog_metni.h"

using namespace Qt::StringLiterals;

QString MeineKurseSheet::component()
{
    return u"MeineKurseSheet.qml"_s;
}

QCoro::Task<void> MeineKurseSheet::show(PopupHost &host)
{
    co_await host.showSheet(component());
}

MeineKurseSheetController::MeineKurseSheetController(QObject *parent)
    : MeineKurseSheetController(AppState::instance(), KursRepository(), parent)
{
}

MeineKurseSheetController::MeineKurseSheetController(AppState *app, KursRepository repository, QObject *parent)
    : KursListeSheetDurumu(app, parent)
    , m_repository(std::move(repository))
{
}

QCoro::Task<std::optional<QVariantList>> MeineKurseSheetController::satirlariOku()
{
    const QString yedek = KatalogMetni{u"kursLehrkraftFallback"_s, u"Teacher"_s}(metinler());
    std::optional<QVariantList> kurslar = co_await m_repository.meineKurse(yedek);
    if (!kurslar)
        co_return std::nullopt;
    const AppLocalizations *t = metinler();
    for (QVariant &v : *kurslar) {
        QVariantMap m = v.toMap();
        const int offen = m.value(u"offen_count"_s).toInt();
        m.insert(u"durum"_s, offen < 1 ? KatalogMetni{u"kursAllDone"_s, u"All done"_s}(t)
                                       : (t ? t->kursOffenCount(offen) : QString::number(offen) + u" open"_s));
        v = m;
    }
    co_return kurslar;
}
