/*
 * Brings typed drill answers into a comparable form and moves the learner's statistics, daily
 * activity and pad preference to and from their stores. Normalising first looks for two numeric
 * parts, then falls back to the bare digits and at last to the trimmed text. The statistics
 * methods start with uyeId and return before any request when it gives no id. Exceptions from
 * requests end here in the log, and the caller gets an empty map or 0.
 */
#include "features/sayi_ogrenme_v2/data/sayi_v2_servisi.h"

#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"

#include <QDebug>
#include <QJsonArray>
#include <QDate>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

bool rakam(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts; only ASCII digits may count here.
    return c >= u'0' && c <= u'9';
}

/** A part made of digits only, as a number without leading zeros; none otherwise. */
std::optional<QString> sayiParcasi(const QString &parca)
{
    if (parca.isEmpty())
        return std::nullopt;
    for (const QChar c : parca) {
        if (!rakam(c))
            return std::nullopt;
    }
    qsizetype i = 0;
    // Stops before the last character so that a zero survives: "007" gives "7" and "00" gives "0".
    while (i < parca.size() - 1 && parca.at(i) == u'0')
        ++i;
    return parca.mid(i);
}

QString sifirsiz(const QString &rakamlar)
{
    return sayiParcasi(rakamlar).value_or(rakamlar);
}

// Accepts a number or its text form and cuts off fractions; null, other types and text that does
// not parse give 0.
int sayiDegeri(const QJsonValue &v)
{
    if (v.isDouble())
        return int(v.toDouble());
    if (v.isString())
        return int(v.toString().toDouble());
    return 0;
}

double ondalik(const QJsonValue &v)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isString())
        return v.toString().toDouble();
    return 0.0;
}

} // namespace

QString _sadeceRakam(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (rakam(c))
            out += c;
    }
    return out;
}

QStringList _splitAyraclar(const QString &text)
{
    static const QRegularExpression ayraclar(u"[.:,/\\- ]+"_s);
    static const QRegularExpression bosluk(u"\\s+"_s);
    QString t = text;
    t.replace(ayraclar, u" "_s);
    return t.split(bosluk, Qt::SkipEmptyParts);
}

QString sayiV2NormalizeCevap(const QString &text, const QString &kategori)
{
    const QString t = text.trimmed();
    const QStringList parcalar = _splitAyraclar(t);
    std::optional<QString> a;
    std::optional<QString> b;
    // Parts after the second are ignored. If either of the first two holds a non-digit, as in "10
    // Uhr", the pair is dropped and the bare digits decide.
    if (parcalar.size() >= 2) {
        a = sayiParcasi(parcalar.at(0));
        b = sayiParcasi(parcalar.at(1));
    }
    const bool ikiSayi = a && b;
    const QString rakamlar = _sadeceRakam(t);

    if (kategori == u"saat") {
        if (ikiSayi)
            return *a + u':' + *b;
        // A lone number is taken as a full hour. The minute is a single "0" because the pair
        // branch strips zeros too, so "9" and "09:00" both give "9:0".
        if (!rakamlar.isEmpty())
            return sifirsiz(rakamlar) + u":0"_s;
        return t;
    }
    if (kategori == u"fiyat") {
        // sayiParcasi has stripped the zeros, so the cents are padded again: "5,07" becomes 5 and
        // 7, then "5.07". A single digit after the separator therefore counts as cents, not
        // tenths.
        if (ikiSayi)
            return *a + u'.' + b->rightJustified(2, u'0');
        if (!rakamlar.isEmpty())
            return sifirsiz(rakamlar) + u".00"_s;
        return t;
    }
    if (kategori == u"tarih") {
        if (ikiSayi)
            return *a + u'.' + *b;
        // Without a separator the split goes by length: three digits are a one-digit day and the
        // month, four are two and two. "0103" gives "1.3", the same form as "01.03".
        if (rakamlar.size() == 3)
            return sifirsiz(rakamlar.left(1)) + u'.' + sifirsiz(rakamlar.mid(1));
        if (rakamlar.size() == 4)
            return sifirsiz(rakamlar.left(2)) + u'.' + sifirsiz(rakamlar.mid(2));
        return t;
    }
    // The point is put back whether or not it was typed, so "21" and "21." are equal.
    if (kategori == u"ordinal")
        return rakamlar.isEmpty() ? t : rakamlar + u'.';
    // Cardinals join all their digits, so grouping marks do not matter: "1.000" and "1000" give
    // the same form.
    return rakamlar.isEmpty() ? t : rakamlar;
}

SayiV2Servisi::SayiV2Servisi(BackendClient *client, PreferenceStore *prefs)
    : m_client(client)
    , m_prefs(prefs)
{
}

std::optional<QString> SayiV2Servisi::uyeId() const
{
    if (!m_client)
        return std::nullopt;
    // Being signed in is not enough: an anonymous session also has a user, and it must count as a
    // guest.
    const std::optional<AuthUser> user = m_client->auth()->currentUser();
    if (!user || user->isAnonymous || user->id.isEmpty())
        return std::nullopt;
    return user->id;
}

QCoro::Task<QMap<int, SayiSeviyeIstatistikV2>> SayiV2Servisi::istatistikleriYukle()
{
    QMap<int, SayiSeviyeIstatistikV2> map;
    const std::optional<QString> uid = uyeId();
    if (!uid)
        co_return map;
    try {
        const QJsonArray rows = co_await m_client->from(u"user_stat_sayi"_s)
                                    .select(u"seviye, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort"_s)
                                    .eq(u"user_id"_s, *uid)
                                    .execute();
        for (const QJsonValue &v : rows) {
            const QJsonObject row = v.toObject();
            const int seviye = sayiDegeri(row.value(u"seviye"_s));
            // A row with a missing or unreadable level converts to 0 and is skipped here as well.
            if (seviye < 1 || seviye > 8)
                continue;
            map.insert(seviye, SayiSeviyeIstatistikV2{sayiDegeri(row.value(u"soru_toplam"_s)),
                                                      sayiDegeri(row.value(u"soru_dogru"_s)),
                                                      ondalik(row.value(u"soru_ort"_s))});
        }
    } catch (...) {
        qDebug().noquote() << u"[SayiV2] istatistik yükleme hatası: "_s + errorText(std::current_exception());
        // Returns a fresh map, so a failure halfway through the rows never hands out partial
        // statistics.
        co_return QMap<int, SayiSeviyeIstatistikV2>();
    }
    co_return map;
}

QCoro::Task<int> SayiV2Servisi::istatistikKaydet(bool dogru, QString kategori, int puan, int level)
{
    Q_UNUSED(kategori); // the server names the level's category itself
    const std::optional<QString> uid = uyeId();
    if (!uid)
        co_return 0;
    try {
        // One statement on the server counts the answer and decides the bonus on the locked
        // row, so answers of one level cannot overlap.
        const QJsonObject params{{u"p_seviye"_s, level}, {u"p_dogru"_s, dogru}, {u"p_puan"_s, puan}};
        const QJsonValue bonus = co_await m_client->rpc(u"sayi_stat_kaydet"_s, params);
        // Whatever positive number the server answers counts as one point; null or unreadable
        // values become 0.
        co_return sayiDegeri(bonus) > 0 ? 1 : 0;
    } catch (...) {
        qDebug().noquote() << u"[SayiV2] istatistik kayıt hatası: "_s + errorText(std::current_exception());
    }
    co_return 0;
}

// The text is taken by value because a reference could dangle once the coroutine is suspended.
QCoro::Task<void> SayiV2Servisi::gunlukIstatistikGuncelle(QString kategori, int puan)
{
    // The id itself is not sent; the check only keeps guests from making the call.
    if (!uyeId())
        co_return;
    try {
        // The day is the learner's calendar day, the one the statistics read as "today".
        const QJsonObject params{{u"puan_val"_s, puan},
                                 {u"kelime_tur_val"_s, u"sayi_"_s + kategori},
                                 {u"p_yerel_tarih"_s, QDate::currentDate().toString(Qt::ISODate)}};
        co_await m_client->rpc(u"update_daily_stats"_s, params);
    } catch (...) {
        qDebug().noquote() << u"[SayiV2] günlük istatistik hatası: "_s + errorText(std::current_exception());
    }
}

QCoro::Task<bool> SayiV2Servisi::padTercihiniYukle()
{
    if (!m_prefs)
        co_return true;
    // The answer is true until a choice has been saved, the same as without a store.
    co_return m_prefs->getBool(kPadTercihi).value_or(true);
}

QCoro::Task<void> SayiV2Servisi::padTercihiniKaydet(bool goster)
{
    if (!m_prefs)
        co_return;
    try {
        co_await m_prefs->setBool(kPadTercihi, goster);
    } catch (...) {
        qDebug().noquote() << u"[SayiV2] pad kaydetme hatasi: "_s + errorText(std::current_exception());
    }
}
