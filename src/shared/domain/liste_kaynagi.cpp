/*
 * Picks the next word of a list from a local cache and finds answer options for it. A pick
 * recomputes the averages, rolls a bucket, sorts its rows by frequency, cuts them to the window,
 * drops the served ids and draws one of the rest. The helpers pass row indexes, valid only until
 * the cache is replaced. When a pick finds nothing, the list is loaded again and the pick repeated
 * once. The random source must return a number from 0 up to, but not including, its argument.
 */
#include "shared/domain/liste_kaynagi.h"

#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>

namespace {

qint64 kimlik(const QJsonObject &row)
{
    return rpc_row::looseInt(row.value(u"id"));
}

QString fiilAyrim(const QJsonObject &row)
{
    // A missing or non-text value counts as "untrennbare", so verbs without the mark match each
    // other as answer options.
    const QJsonValue value = row.value(u"FiilAyrim");
    return value.isString() ? value.toString() : QStringLiteral("untrennbare");
}

} // namespace

ListeKaynagi::ListeKaynagi(QJsonObject liste, KelimeListesiService service, QString userId, RastgeleKaynak random,
                           QObject *parent)
    : KelimeKaynagi(parent)
    , m_service(std::move(service))
    , m_liste(std::move(liste))
    , m_userId(std::move(userId))
    , m_random(random ? std::move(random) : sistemRastgeleKaynagi())
{
}

qint64 ListeKaynagi::listeId() const
{
    return rpc_row::looseInt(m_liste.value(u"id"));
}

void ListeKaynagi::_setCache(QList<QJsonObject> rows)
{
    m_cache = std::move(rows);
    m_kullanilanIdler.clear();
    _updateStats();
}

QCoro::Task<void> ListeKaynagi::yukleCache()
{
    // The object can be destroyed while the request is pending; the guard is then null and no
    // member may be touched.
    const QPointer<ListeKaynagi> guard(this);
    const qint64 id = listeId();
    QList<QJsonObject> rows = co_await m_service.getListeKelimeler(id, m_userId);
    if (!guard)
        co_return;
    // Replaced only after the reply: if the request throws, the old rows and served ids stay.
    m_cache = std::move(rows);
    m_kullanilanIdler.clear();
    _updateStats();
    qDebug().noquote() << QStringLiteral("[ListeKaynagi] ") + QString::number(m_cache.size())
            + QStringLiteral(" kelime cache'lendi (liste=") + QString::number(id) + QLatin1Char(')');
}

void ListeKaynagi::reset()
{
    m_cache.clear();
    m_kullanilanIdler.clear();
    _updateStats();
}

void ListeKaynagi::_updateStats()
{
    // Returning here also keeps a zero divisor from the averages and an upper bound of 0 from
    // std::clamp.
    if (m_cache.isEmpty()) {
        m_havuzToplam = m_soruluSayi = m_pencereBoyu = 0;
        m_ogrenmeOrani = m_ortSoruOrt = m_ortSoruToplam = 0;
        return;
    }
    m_havuzToplam = int(m_cache.size());
    double ortToplam = 0;
    double soruToplam = 0;
    m_soruluSayi = 0;
    for (const QJsonObject &row : m_cache) {
        // Unasked words count in the score average but not in the question average: scores 8, 4, 0
        // with counts 3, 1, 0 give 12 / 3 = 4 and 4 / 2 = 2.
        ortToplam += rpc_row::looseReal(row.value(u"soru_ort"));
        const qint64 t = rpc_row::looseInt(row.value(u"soru_toplam"));
        if (t > 0) {
            ++m_soruluSayi;
            soruToplam += double(t);
        }
    }
    m_ortSoruOrt = ortToplam / m_havuzToplam;
    m_ortSoruToplam = m_soruluSayi > 0 ? soruToplam / m_soruluSayi : 0.0;
    m_ogrenmeOrani = m_ortSoruOrt / 10.0;
    // Ten words with an average score of 3 give int(10 * 0.5) = 5; three words without a score
    // give int(0.6) = 0, which the clamp lifts to 1.
    const int pencere = int(m_havuzToplam * (m_ogrenmeOrani + 0.2));
    m_pencereBoyu = std::clamp(pencere, 1, m_havuzToplam);
}

void ListeKaynagi::karistir(QList<QJsonObject> &rows)
{
    // The draw includes i itself, so a row can keep its place; an empty list skips the loop.
    for (qsizetype i = rows.size() - 1; i > 0; --i)
        rows.swapItemsAt(i, m_random(int(i + 1)));
}

QList<int> ListeKaynagi::_kovaSatirlari(const QString &kova) const
{
    QList<int> satirlar;
    for (int i = 0; i < m_cache.size(); ++i) {
        const QJsonObject &row = m_cache.at(i);
        const qint64 t = rpc_row::looseInt(row.value(u"soru_toplam"));
        const double o = rpc_row::looseReal(row.value(u"soru_ort"));
        bool icinde = false;
        // With averages of 5 (score) and 8 (questions), score 4 is "zayif", score 6 after 3
        // questions "gelisim" and after 8 "guclendirme".
        if (kova == u"yeni")
            icinde = t == 0;
        else if (kova == u"zayif")
            icinde = t > 0 && o < m_ortSoruOrt;
        else if (kova == u"gelisim")
            icinde = t > 0 && o >= m_ortSoruOrt && double(t) < m_ortSoruToplam;
        else if (kova == u"guclendirme")
            icinde = t > 0 && o >= m_ortSoruOrt && double(t) >= m_ortSoruToplam;
        else
            icinde = true;
        if (icinde)
            satirlar << i;
    }
    return satirlar;
}

QList<int> ListeKaynagi::_pencere(QList<int> havuz) const
{
    // Stable, so equally frequent words keep their list order at the cut.
    std::stable_sort(havuz.begin(), havuz.end(), [this](int a, int b) {
        return rpc_row::looseReal(m_cache.at(a).value(u"KullanimSikligi"))
            > rpc_row::looseReal(m_cache.at(b).value(u"KullanimSikligi"));
    });
    // The window is sized from the whole list, so a smaller bucket is taken entire.
    return havuz.mid(0, m_pencereBoyu);
}

QList<int> ListeKaynagi::_sunulmamis(const QList<int> &satirlar) const
{
    QList<int> adaylar;
    for (int i : satirlar) {
        if (!m_kullanilanIdler.contains(kimlik(m_cache.at(i))))
            adaylar << i;
    }
    return adaylar;
}

std::optional<QJsonObject> ListeKaynagi::_selectWord()
{
    if (m_cache.isEmpty())
        return std::nullopt;
    _updateStats();
    const QString kova = kriterSec(m_random(100));
    // The rolled bucket, or the whole list when the bucket is empty; only the most frequent words
    // of it (the window). When every word of the window was served, nothing: sonrakiKelime then
    // loads the list again, with fresh statistics, and starts over.
    const QList<int> kovaSatirlari = _kovaSatirlari(kova);
    m_uygulananKriter = kovaSatirlari.isEmpty() ? QStringLiteral("rastgele") : kova;
    const QList<int> pencere = _pencere(kovaSatirlari.isEmpty() ? _kovaSatirlari(QStringLiteral("rastgele")) : kovaSatirlari);
    const QList<int> adaylar = _sunulmamis(pencere);
    if (adaylar.isEmpty())
        return std::nullopt;
    const int secilen = adaylar.at(m_random(int(adaylar.size())));
    // A reference: the keys added below stay in the cached row, and the caller gets a copy.
    QJsonObject &row = m_cache[secilen];
    m_kullanilanIdler.insert(kimlik(row));
    row.insert(QStringLiteral("uygulanan_kriter"), m_uygulananKriter);
    row.insert(QStringLiteral("bilme_orani"), m_ortSoruOrt);
    row.insert(QStringLiteral("havuz_toplam"), m_havuzToplam);
    // The size of the rolled bucket, thus 0 when the pick fell back to the whole list.
    row.insert(QStringLiteral("filtre_sayi"), int(kovaSatirlari.size()));
    qDebug().noquote() << QStringLiteral("[ListeKaynagi] Secilen: ") + rpc_row::text(row.value(u"AlmancaKelime"))
            + QStringLiteral(", zar=") + kova + QStringLiteral("->") + m_uygulananKriter + QStringLiteral(", filtre=")
            + QString::number(kovaSatirlari.size()) + QLatin1Char('/') + QString::number(m_havuzToplam)
            + QStringLiteral(", altHavuz=") + QString::number(pencere.size()) + QStringLiteral(", KullanimSikligi=")
            + rpc_row::text(row.value(u"KullanimSikligi"));
    return row;
}

QCoro::Task<std::optional<QJsonObject>> ListeKaynagi::sonrakiKelime(KelimeSecimKriteri kriter)
{
    Q_UNUSED(kriter)
    const QPointer<ListeKaynagi> guard(this);
    if (std::optional<QJsonObject> row = _selectWord())
        co_return row;
    // One exhausted bucket is enough to get here: a bucket with a single word, rolled twice,
    // reloads the list.
    co_await yukleCache();
    if (!guard)
        co_return std::nullopt;
    // Nothing is served after the load and the window holds at least one row, so no result here
    // means an empty list.
    co_return _selectWord();
}

QList<QJsonObject> ListeKaynagi::getListeIciSiklar(const QJsonObject &soru)
{
    const qint64 id = kimlik(soru);
    const QString tur = soru.value(u"KelimeTuru").toString();
    const QString ayrim = fiilAyrim(soru);
    const bool fiil = tur == u"VERB";
    QList<QJsonObject> sonuc;
    QSet<qint64> alinan;
    // Takes the candidates by value, so the shuffle leaves the caller's list alone.
    const auto ekle = [&](QList<QJsonObject> adaylar) {
        karistir(adaylar);
        for (const QJsonObject &row : adaylar) {
            if (sonuc.size() >= 4)
                break;
            sonuc << row;
            alinan.insert(kimlik(row));
        }
    };

    QList<QJsonObject> ayniTur;
    for (const QJsonObject &row : m_cache) {
        if (kimlik(row) == id || row.value(u"KelimeTuru").toString() != tur)
            continue;
        if (fiil && fiilAyrim(row) != ayrim)
            continue;
        ayniTur << row;
    }
    ekle(ayniTur);

    // A verb with one match of its own kind and two other verbs gets 1 + 2 options here, and the
    // last step adds one word of another type.
    if (sonuc.size() < 4 && fiil) {
        QList<QJsonObject> fiiller;
        for (const QJsonObject &row : m_cache) {
            if (kimlik(row) != id && row.value(u"KelimeTuru").toString() == u"VERB" && !alinan.contains(kimlik(row)))
                fiiller << row;
        }
        ekle(fiiller);
    }
    if (sonuc.size() < 4) {
        QList<QJsonObject> digerleri;
        for (const QJsonObject &row : m_cache) {
            if (kimlik(row) != id && row.value(u"KelimeTuru").toString() != tur && !alinan.contains(kimlik(row)))
                digerleri << row;
        }
        ekle(digerleri);
    }
    return sonuc;
}
