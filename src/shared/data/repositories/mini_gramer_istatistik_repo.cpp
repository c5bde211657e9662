/*
 * Stores answers of a grammar drill through a backend procedure and reads the resulting cells back
 * from their table. Both directions depend on the same key layout: dbAnahtari builds a key from
 * item and cell, and ayir takes it apart, so a change to one needs the matching change in the
 * other. The layout has to be set before the first read or write. Backend failures are logged and
 * shown in the result instead of being thrown.
 */
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"

#include "core/async/kare_sonrasi.h"
#include "core/services/app_services.h"
#include "core/utils/answer_evaluator.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/query_builder.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

MiniGramerIstatistikRepo::MiniGramerIstatistikRepo(BackendClient *client, QString modul)
    : m_client(client)
    , m_modul(std::move(modul))
{
}

// Throws when neither the given client nor the application's backend exists. Both callers call it
// inside their try block, which turns this into a log line.
BackendClient *MiniGramerIstatistikRepo::client() const
{
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QString MiniGramerIstatistikRepo::anahtar(const QString &item, const QString &cell)
{
    return item + u':' + cell;
}

QString MiniGramerIstatistikRepo::dbAnahtari(const QString &item, const QString &cell) const
{
    // A one-part key is the item alone.
    if (m_parcaSayisi == 1)
        return item;
    if (!m_itemOrtada)
        return anahtar(item, cell);
    const qsizetype ayrac = cell.indexOf(u':');
    if (ayrac < 0)
        return cell + u':' + item;
    // The second piece keeps its leading colon. For item "gehen" and cell "praesens:ich" the colon
    // is at 8, so "praesens", ":gehen" and ":ich" join to "praesens:gehen:ich".
    return cell.left(ayrac) + u':' + item + cell.mid(ayrac);
}

std::optional<std::pair<QString, QString>> MiniGramerIstatistikRepo::anahtarAyir(const QString &anahtar) const
{
    return ayir(anahtar, m_itemOrtada, m_parcaSayisi);
}

// Static, with the layout as arguments, so that statlariGetir can use it after its wait without
// reading members.
std::optional<std::pair<QString, QString>> MiniGramerIstatistikRepo::ayir(const QString &anahtar, bool itemOrtada,
                                                                         int parcaSayisi)
{
    const QStringList parcalar = anahtar.split(u':');
    if (itemOrtada) {
        // The reverse of the middle layout: "sira:gehen" gives item "gehen" and cell "sira", and
        // "praesens:gehen:ich" gives item "gehen" and cell "praesens:ich".
        if (parcalar.size() == 2)
            return std::make_pair(parcalar.at(1), parcalar.at(0));
        if (parcalar.size() == 3)
            return std::make_pair(parcalar.at(1), parcalar.at(0) + u':' + parcalar.at(2));
        return std::nullopt;
    }
    if (parcalar.size() != parcaSayisi)
        return std::nullopt;
    // With three parts, "gehen:praesens:ich" gives item "gehen" and cell "praesens:ich". With one
    // part nothing is left to join, so the cell name is empty.
    return std::make_pair(parcalar.at(0), parcalar.mid(1).join(u':'));
}

QCoro::Task<std::optional<MgKayitSonucu>> MiniGramerIstatistikRepo::kaydet(QString userId, bool dogru, QString item,
                                                                          QString cell, std::optional<QString> odevId)
{
    Q_UNUSED(userId)
    // Copied: the log line comes after the wait.
    const QString etiket = m_etiket;
    try {
        // The device's local time with milliseconds (and microseconds when not zero).
        const QString zaman = QDateTime::currentDateTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
        // The time was taken before the wait below, so it marks the answer and not the moment of
        // sending.
        QJsonObject params{{u"p_modul"_s, m_modul},
                           {u"p_anahtar"_s, dbAnahtari(item, cell)},
                           {u"p_dogru"_s, dogru},
                           {u"p_guncelleme"_s, zaman}};
        if (const std::optional<QString> odev = AnswerEvaluator::homeworkIdToSend(odevId))
            params.insert(u"p_hausaufgabe_id"_s, *odev);
        // Sent once the answer's result is on screen: the drill draws its result sheet first.
        // Everything the call needs is copied above, so it goes out even when the drill has
        // closed meanwhile.
        const QPointer<BackendClient> istemci = client();
        co_await sonrakiKareyiBekle();
        // The client may be destroyed while the frame is awaited. Throwing leads to the same log
        // line and empty result as a failed call.
        if (!istemci)
            throw std::runtime_error("the backend client is gone");
        const QJsonValue sonuc = co_await istemci->rpc(u"mg_cevap_kaydet"_s, params);
        // Checked before first() is called below, which needs an array with at least one element.
        if (sonuc.isArray() && sonuc.toArray().isEmpty())
            throw std::runtime_error("mg_cevap_kaydet returned no row");
        // The procedure's answer may be an array of rows or a single object; from an array only
        // the first row counts.
        const QJsonObject row = sonuc.isArray() ? sonuc.toArray().first().toObject() : sonuc.toObject();
        MgKayitSonucu kayit{MiniGramerCekimStat::fromJson(row), 0};
        const QJsonValue bonus = row.value(u"bonus"_s);
        // A missing, null or non-numeric bonus counts as 0, so the updated cell is still returned.
        kayit.bonus = bonus.isDouble() ? int(bonus.toDouble()) : 0;
        co_return kayit;
    } catch (const std::exception &e) {
        qDebug().noquote() << etiket + u"istatistik yazılamadı: "_s + QString::fromUtf8(e.what());
    }
    co_return std::nullopt;
}

QCoro::Task<MgHucreHaritasi> MiniGramerIstatistikRepo::statlariGetir(QString userId, QStringList items, bool *okundu)
{
    MgHucreHaritasi sonuc;
    // Filling in the requested items first has two uses: each is present in the result even
    // without rows, and the contains test below can reject rows of other items.
    for (const QString &item : items)
        sonuc.insert(item, {});
    bool tamam = false;
    // Copied before the wait, because the code after it must not depend on this object still
    // existing.
    const QString etiket = m_etiket;
    const bool itemOrtada = m_itemOrtada;
    const int parcaSayisi = m_parcaSayisi;
    try {
        const QJsonArray rows = co_await client()
                                    ->from(u"user_stat_mini_gramer"_s)
                                    .select(u"*"_s)
                                    .eq(u"user_id"_s, userId)
                                    .eq(u"modul"_s, m_modul)
                                    .execute();
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            const std::optional<std::pair<QString, QString>> ayrik = ayir(row.value(u"anahtar"_s).toString(), itemOrtada, parcaSayisi);
            if (!ayrik || !sonuc.contains(ayrik->first))
                continue;
            // If two rows lead to the same item and cell, the later one replaces the earlier.
            sonuc[ayrik->first].insert(ayrik->second, MiniGramerCekimStat::fromJson(row));
        }
        // Set only after the last row, so an exception on the way leaves it false.
        tamam = true;
    } catch (const std::exception &e) {
        qDebug().noquote() << etiket + u"istatistik okunamadı (tablo yok?): "_s + QString::fromUtf8(e.what());
    }
    // Lets the caller tell a failed read from a user without rows, since both give empty cells.
    // The pointer is written after the wait, so its target must live until the task ends.
    if (okundu)
        *okundu = tamam;
    co_return sonuc;
}
