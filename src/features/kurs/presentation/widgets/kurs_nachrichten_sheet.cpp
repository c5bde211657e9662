/*
 * Loads the course messages and turns each into a row for the sheet. The base class's load calls
 * satirlariOku(), which passes a missing result on, so that the old rows stay, and otherwise adds
 * the date text and evens out the text fields.
 */
#include "features/kurs/presentation/widgets/kurs_nachrichten_sheet.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

QString KursNachrichtenSheet::component()
{
    return u"KursNachrichtenSheet.qml"_s;
}

QCoro::Task<void> KursNachrichtenSheet::show(PopupHost &host)
{
    co_await host.showSheet(component());
}

QString KursNachrichtenSheet::tarihMetni(const QVariant &createdAt)
{
    if (createdAt.typeId() != QMetaType::QString)
        return {};
    // The date as written in the timestamp, in the zone it carries: its leading day.
    const QString metin = createdAt.toString();
    const QDate gun = QDate::fromString(metin.left(10), Qt::ISODate);
    // In a longer text the eleventh character must be T or a space: "2024-03-05T23:30:00+02:00"
    // gives "05.03.2024", while "2024-03-05x" gives "".
    if (!gun.isValid() || (metin.size() > 10 && metin.at(10) != u'T' && metin.at(10) != u' '))
        return {};
    return gun.toString(u"dd.MM.yyyy"_s);
}

KursNachrichtenSheetController::KursNachrichtenSheetController(QObject *parent)
    : KursNachrichtenSheetController(AppState::instance(), KursRepository(), parent)
{
}

KursNachrichtenSheetController::KursNachrichtenSheetController(AppState *app, KursRepository repository,
                                                               QObject *parent)
    : KursListeSheetDurumu(app, parent)
    , m_repository(std::move(repository))
{
}

QCoro::Task<std::optional<QVariantList>> KursNachrichtenSheetController::satirlariOku()
{
    std::optional<QVariantList> mesajlar = co_await m_repository.nachrichten();
    if (!mesajlar)
        co_return std::nullopt;
    for (QVariant &v : *mesajlar) {
        QVariantMap m = v.toMap();
        m.insert(u"tarih"_s, KursNachrichtenSheet::tarihMetni(m.value(u"created_at"_s)));
        // A null or missing field becomes an empty string, so these three keys hold text in each
        // row.
        for (const QString &k : {u"titel"_s, u"text"_s, u"kurs_name"_s})
            if (m.value(k).typeId() != QMetaType::QString)
                m.insert(k, QString());
        // toMap() gave a copy, so the changed map has to be written back into the list.
        v = m;
    }
    co_return mesajlar;
}
