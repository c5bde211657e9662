#pragma once

#include <QCoro/QCoroTask>
#include <QDebug>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The criterion roll of the exercises and the window of recently asked ids:
// every exercise that draws a word or a sentence by a rolled criterion uses
// these with its own parameters (tries, window size, last resort).

/** A uniform draw from 0 up to (not including) the bound; tests pass a fixed sequence. */
using RastgeleKaynak = std::function<int(int bound)>;

/** A draw from a generator of its own, seeded by the system. */
RastgeleKaynak sistemRastgeleKaynagi();

/**
 * The criterion of a roll r (0..99): 0-14 "yeni", 15-49 "zayif", 50-79
 * "gelisim", 80-99 "guclendirme" (15, 35, 30 and 20 per cent).
 */
QString kriterSec(int r);

/**
 * The criteria a draw turns to when the rolled ones gave only recently asked
 * ids: a new word first, then the others in the roll's order.
 */
QStringList yedekKriterSirasi();

/** The ids of the latest picks, oldest first, at most a fixed number; an id may stand twice. */
class SonIdPenceresi
{
public:
    explicit SonIdPenceresi(int enFazla = 15)
        : m_enFazla(enFazla)
    {
    }

    /** Appends \a id (also when it is already there) and drops the oldest ids beyond the limit. */
    void ekle(qint64 id);
    bool iceriyor(qint64 id) const { return m_idler.contains(id); }
    void temizle() { m_idler.clear(); }

    int boyut() const { return int(m_idler.size()); }
    bool bos() const { return m_idler.isEmpty(); }
    int enFazla() const { return m_enFazla; }
    /** How many different ids the window holds. */
    int farkliSayisi() const;
    /** Position of the latest occurrence of \a id, oldest 0; -1 when absent. */
    int sonSira(qint64 id) const { return int(m_idler.lastIndexOf(id)); }
    const QList<qint64> &idler() const { return m_idler; }

private:
    int m_enFazla;
    QList<qint64> m_idler;
};

/** How an exercise draws: its own tries, window and last resort. */
struct KriterliSecimAyari
{
    /** Backend calls with rolled criteria before the fallbacks. */
    int denemeSayisi = 3;
    /** Size of the recent-id window. */
    int pencereBoyu = 15;
    /** Every try rolls anew (false: all tries ask the first rolled criterion). */
    bool herDenemedeYeniZar = false;
    /** A try without a row ends the draw with none (false: the next try follows). */
    bool bosSonucBitirir = true;
    /** Asked once when the tries found nothing usable; its row is taken without the window test ("" none). */
    QString sonCareKriteri;
    /** Prefix of the draw's own log lines ("[HavuzKaynagi]"). */
    QString gunlukOneki;
};

/** The outcome of one draw. */
template<typename T>
struct KriterliCekim
{
    /** The chosen row or question; none when nothing could be drawn. */
    std::optional<T> secilen;
    /** The last criterion rolled. */
    QString zarKriteri;
    /** The criterion of the call that gave `secilen`. */
    QString kriter;
    /** Calls made with rolled criteria (at most `denemeSayisi`). */
    int deneme = 0;
    /** Calls made with fallback criteria and the last resort. */
    int yedekDeneme = 0;
    /** `secilen` came from a fallback criterion. */
    bool yedek = false;
    /** `secilen` came from the last resort. */
    bool sonCare = false;
    /** `secilen` is a recently asked id: the pool offered no other. */
    bool tekrar = false;
    /** The owner was deleted while a call was in flight: nothing was touched. */
    bool iptal = false;
};

/** What one draw asks for; made for each draw. */
template<typename T>
struct KriterliCekimIstegi
{
    /** One backend call by a criterion; none when it gives nothing usable. */
    std::function<QCoro::Task<std::optional<T>>(QString kriter)> getir;
    /** The id the window keeps. */
    std::function<qint64(const T &)> kimlik;
    /** The size of the pool the row was drawn from; none or unset: unknown. */
    std::function<std::optional<int>(const T &)> havuzBoyu;
    /** A recent id is taken at once (a pool no larger than the window). */
    bool tekrarSerbest = false;
    /** Told of every recent row of a rolled criterion (for the exercise's log). */
    std::function<void(int deneme, const T &)> tekrarGeldi;
    /** Told of every try of a rolled criterion that gave nothing. */
    std::function<void(int deneme)> bosGeldi;
    /** Told before the last resort is asked. */
    std::function<void()> sonCareyeGeciliyor;
};

/**
 * Rolls a criterion, asks for a row by it and keeps the recent-id window.
 *
 * A draw asks the rolled criterion up to `denemeSayisi` times. When those tries
 * gave only recently asked ids and the pool is larger than what the window
 * holds, it asks each criterion not tried yet once ("yeni" first) and takes the
 * first id outside the window; then the last resort, if the exercise has one;
 * only then the least recent of the recent rows it found.
 */
class KriterliSecici
{
public:
    explicit KriterliSecici(KriterliSecimAyari ayar = {}, RastgeleKaynak zar = {});

    const KriterliSecimAyari &ayar() const { return m_ayar; }
    void setZar(RastgeleKaynak zar);
    /** Rolls one criterion. */
    QString zarAt();

    SonIdPenceresi &pencere() { return m_pencere; }
    const SonIdPenceresi &pencere() const { return m_pencere; }

    /**
     * One draw. \a sahip is the object that owns this selector: when it is
     * deleted during a call, the draw ends with `iptal` and touches nothing.
     */
    template<typename T>
    QCoro::Task<KriterliCekim<T>> cek(QPointer<QObject> sahip, KriterliCekimIstegi<T> istek);

private:
    void gunluk(const QString &metin) const;

    KriterliSecimAyari m_ayar;
    RastgeleKaynak m_zar;
    SonIdPenceresi m_pencere;
};

template<typename T>
QCoro::Task<KriterliCekim<T>> KriterliSecici::cek(QPointer<QObject> sahip, KriterliCekimIstegi<T> istek)
{
    KriterliCekim<T> sonuc;
    if (!sahip) {
        sonuc.iptal = true;
        co_return sonuc;
    }
    QStringList denenen;
    QStringList zarlar;
    QList<std::pair<T, QString>> tekrarlar;
    const auto kabul = [&](T satir, const QString &kriter) {
        m_pencere.ekle(istek.kimlik(satir));
        sonuc.secilen = std::move(satir);
        sonuc.kriter = kriter;
    };

    QString kriter;
    for (int i = 0; i < m_ayar.denemeSayisi; ++i) {
        if (i == 0 || m_ayar.herDenemedeYeniZar)
            kriter = zarAt();
        sonuc.zarKriteri = kriter;
        if (!denenen.contains(kriter))
            denenen << kriter;
        zarlar << kriter;
        ++sonuc.deneme;
        std::optional<T> satir = co_await istek.getir(kriter);
        if (!sahip) {
            sonuc.iptal = true;
            co_return sonuc;
        }
        if (!satir) {
            if (istek.bosGeldi)
                istek.bosGeldi(sonuc.deneme);
            if (m_ayar.bosSonucBitirir)
                co_return sonuc;
            continue;
        }
        if (istek.tekrarSerbest || !m_pencere.iceriyor(istek.kimlik(*satir))) {
            kabul(std::move(*satir), kriter);
            co_return sonuc;
        }
        if (istek.tekrarGeldi)
            istek.tekrarGeldi(sonuc.deneme, *satir);
        tekrarlar.append({std::move(*satir), kriter});
    }

    // The rolled criteria gave only recent ids: the other criteria, once each,
    // unless the pool holds no more words than the window.
    if (!tekrarlar.isEmpty()) {
        const std::optional<int> havuz = istek.havuzBoyu ? istek.havuzBoyu(tekrarlar.last().first) : std::nullopt;
        if (!havuz || *havuz > m_pencere.farkliSayisi()) {
            for (const QString &yedek : yedekKriterSirasi()) {
                if (denenen.contains(yedek))
                    continue;
                denenen << yedek;
                gunluk(QStringLiteral("kriter ") + tekrarlar.last().second
                       + QStringLiteral(" yalnız son sorulanları verdi, yedek kriter: ") + yedek);
                ++sonuc.yedekDeneme;
                std::optional<T> satir = co_await istek.getir(yedek);
                if (!sahip) {
                    sonuc.iptal = true;
                    co_return sonuc;
                }
                if (!satir)
                    continue;
                if (!m_pencere.iceriyor(istek.kimlik(*satir))) {
                    sonuc.yedek = true;
                    kabul(std::move(*satir), yedek);
                    co_return sonuc;
                }
                tekrarlar.append({std::move(*satir), yedek});
            }
        }
    }

    if (!m_ayar.sonCareKriteri.isEmpty()) {
        if (istek.sonCareyeGeciliyor)
            istek.sonCareyeGeciliyor();
        ++sonuc.yedekDeneme;
        std::optional<T> satir = co_await istek.getir(m_ayar.sonCareKriteri);
        if (!sahip) {
            sonuc.iptal = true;
            co_return sonuc;
        }
        if (satir) {
            sonuc.sonCare = true;
            kabul(std::move(*satir), m_ayar.sonCareKriteri);
            co_return sonuc;
        }
    }

    if (!tekrarlar.isEmpty()) {
        // The least recently asked of the rows found.
        qsizetype enEski = 0;
        for (qsizetype i = 1; i < tekrarlar.size(); ++i) {
            if (m_pencere.sonSira(istek.kimlik(tekrarlar.at(i).first))
                < m_pencere.sonSira(istek.kimlik(tekrarlar.at(enEski).first)))
                enEski = i;
        }
        sonuc.tekrar = true;
        sonuc.yedek = !zarlar.contains(tekrarlar.at(enEski).second);
        kabul(tekrarlar.at(enEski).first, tekrarlar.at(enEski).second);
    }
    co_return sonuc;
}
