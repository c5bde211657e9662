/*
 * Turns the statistics record held by the selected kind into the texts, ratios, progress sections
 * and chart columns that the statistics screen shows. The free functions do the arithmetic on raw
 * JSON rows, and the controller's getters combine their results with the kind's own texts and
 * keys. The getters keep no copy: they read `m_tur` afresh on each call, so the screen follows the
 * data through `changed`. Opening the screen starts the load; until a record exists, figures and
 * columns are empty lists and the summary ratio is 0.
 */
#include "features/hoeren_lesen/presentation/calisma_istatistik_ekrani.h"

#include "app/app_state.h"
#include "core/async/arkaplan.h"
#include "features/hoeren_lesen/presentation/calisma_kutuphane_ekrani.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/presentation/yuzde_metni.h"

#include <QDate>
#include <QJsonValue>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calisma_istatistik {

QString gunEtiketi(const QString &tarih)
{
    // The fixed row of the chart, Monday first, the same in every interface language.
    static const QStringList kEtiketler{u"Pt"_s, u"Sa"_s, u"Ça"_s, u"Pe"_s, u"Cu"_s, u"Ct"_s, u"Pz"_s};
    // The first ten characters are the year-month-day part, so a full timestamp parses as well as
    // a plain date.
    const QDate gun = QDate::fromString(tarih.left(10), Qt::ISODate);
    if (!gun.isValid())
        return QString();
    // `dayOfWeek()` runs from 1 (Monday) to 7 (Sunday), so Sunday reads index 6. An invalid date
    // would give 0 and thus index -1, which is why it returns earlier.
    return kEtiketler.at(gun.dayOfWeek() - 1);
}

int tamSayi(const QJsonObject &satir, const QString &anahtar)
{
    const QJsonValue v = satir.value(anahtar);
    // Only a JSON number counts: the string "5" gives 0, just like a missing key.
    if (!v.isDouble())
        return 0;
    return int(std::trunc(v.toDouble()));
}

double cubukYuksekligi(int deger, int enBuyuk)
{
    // Even a zero keeps a stub of 8, and the largest value reaches 80: with `enBuyuk` 10, the
    // values 0, 5 and 10 give 8, 44 and 80. The inner maximum prevents a division by zero.
    return 8.0 + 72.0 * double(deger) / double(std::max(1, enBuyuk));
}

QList<GrafikSutunu> grafik(const QList<QJsonObject> &gunler, const QString &gunAnahtari)
{
    // The scale is the largest sum of both counts on one day, not the largest single count, so a
    // day's two bars share the 72 units. With a maximum of 4, a day with 3 and 1 gets heights 62
    // and 26.
    int enBuyuk = 1;
    for (const QJsonObject &g : gunler)
        enBuyuk = std::max(enBuyuk, tamSayi(g, gunAnahtari) + tamSayi(g, u"quiz"_s));
    QList<GrafikSutunu> out;
    for (const QJsonObject &g : gunler) {
        GrafikSutunu s;
        s.gun = gunEtiketi(g.value(u"tarih"_s).toString());
        s.sayi = tamSayi(g, gunAnahtari);
        s.quiz = tamSayi(g, u"quiz"_s);
        s.sayiYukseklik = cubukYuksekligi(s.sayi, enBuyuk);
        s.quizYukseklik = cubukYuksekligi(s.quiz, enBuyuk);
        out.append(s);
    }
    return out;
}

int dakika(int saniye)
{
    // 89 seconds give 1 minute, 90 give 2, and anything below 30 gives 0.
    return int(std::lround(double(saniye) / 60.0));
}

QString quizYuzdesi(double oran, const AppLocalizations *texts)
{
    return yuzde::metin(std::lround(oran * 100.0), texts);
}

} // namespace calisma_istatistik

CalismaIstatistikController::CalismaIstatistikController(QObject *parent)
    : CalismaTuruEkrani(parent)
{
}

QString CalismaIstatistikController::baslik() const
{
    return m_tur ? m_tur->istatistikMetinleri().baslik(t()) : QString();
}

YuklemeDurumu CalismaIstatistikController::yukleme() const
{
    if (!m_tur)
        return {};
    const AppLocalizations *texts = t();
    // The stored error only decides whether the error state applies; its own text is not passed
    // on. The message is the general load error, in German when no texts are available.
    return YuklemeDurumu::belirle({.yukleniyor = m_tur->istatistikYukleniyor(),
                                   .icerikVar = m_tur->istatistik().has_value(),
                                   .hataVar = m_tur->istatistikHata().has_value(),
                                   .yenilemedeBekle = true},
                                  texts ? texts->lpLoadError() : u"Beim Laden ist ein Fehler aufgetreten."_s,
                                  m_tur->kutuphaneMetinleri().tekrarDene(texts));
}

QString CalismaIstatistikController::ozetBasligi() const
{
    return m_tur ? m_tur->istatistikMetinleri().ozet(t()) : QString();
}

QString CalismaIstatistikController::ozetMetni() const
{
    const std::optional<CalismaIstatistigi> i = m_tur ? m_tur->istatistik() : std::nullopt;
    return i ? u"%1 / %2"_s.arg(i->biten).arg(i->toplam) : QString();
}

double CalismaIstatistikController::ozetOrani() const
{
    const std::optional<CalismaIstatistigi> i = m_tur ? m_tur->istatistik() : std::nullopt;
    // Uses the library's ratio, so a total below 1 gives 0 and the value never passes 1.
    return i ? CalismaKutuphaneController::oran(i->biten, i->toplam) : 0.0;
}

QVariantList CalismaIstatistikController::figurler() const
{
    const std::optional<CalismaIstatistigi> i = m_tur ? m_tur->istatistik() : std::nullopt;
    // No kind also means no record, so this one check covers the uses of `m_tur` below.
    if (!i)
        return {};
    const IstatistikMetinleri m = m_tur->istatistikMetinleri();
    const AppLocalizations *texts = t();
    return {QVariantMap{{u"deger"_s, calisma_istatistik::quizYuzdesi(i->quizOran, texts)}, {u"etiket"_s, m.quizOrtalamasi(texts)}},
            QVariantMap{{u"deger"_s, QString::number(i->cozulenSoru)}, {u"etiket"_s, m.cozulenSoru(texts)}},
            QVariantMap{{u"deger"_s, m_tur->ucuncuFigur(texts, i->ucuncuDeger)}, {u"etiket"_s, m.ucuncu(texts)}}};
}

QVariantMap CalismaIstatistikController::bolum(const QString &baslik, const QList<QJsonObject> &liste,
                                              const QString &etiketAnahtari, const QString &etiketYedegi) const
{
    // The key of the finished count depends on the kind, while "toplam" is fixed. `m_tur` is used
    // unchecked here, so callers must have tested it.
    const QString biten = m_tur->istatistikMetinleri().bitenAnahtari;
    QVariantList satirlar;
    for (const QJsonObject &s : liste) {
        const QJsonValue etiket = s.value(etiketAnahtari);
        const int b = calisma_istatistik::tamSayi(s, biten);
        const int toplam = calisma_istatistik::tamSayi(s, u"toplam"_s);
        // The fallback replaces a missing or null label only; an empty string stays empty, and a
        // numeric label is turned into text.
        satirlar.append(QVariantMap{
            {u"etiket"_s, etiket.isUndefined() || etiket.isNull() ? etiketYedegi : etiket.toVariant().toString()},
            {u"sayi"_s, u"%1/%2"_s.arg(b).arg(toplam)},
            {u"oran"_s, CalismaKutuphaneController::oran(b, toplam)}});
    }
    return {{u"baslik"_s, baslik}, {u"satirlar"_s, satirlar}};
}

QVariantList CalismaIstatistikController::ilerlemeBolumleri() const
{
    if (!m_tur)
        return {};
    const std::optional<CalismaIstatistigi> i = m_tur->istatistik();
    const IstatistikMetinleri m = m_tur->istatistikMetinleri();
    const AppLocalizations *texts = t();
    // Without a record both sections still come back, each with its heading and no rows. A level
    // row without a label shows "?", a topic row shows nothing.
    return {bolum(m.seviye(texts), i ? i->cefr : QList<QJsonObject>{}, u"seviye"_s, u"?"_s),
            bolum(m.tema(texts), i ? i->kategoriler : QList<QJsonObject>{}, u"baslik"_s, QString())};
}

QString CalismaIstatistikController::grafikBasligi() const
{
    return m_tur ? m_tur->istatistikMetinleri().sonYediGun(t()) : QString();
}

QVariantList CalismaIstatistikController::sutunlar() const
{
    const std::optional<CalismaIstatistigi> i = m_tur ? m_tur->istatistik() : std::nullopt;
    if (!i)
        return {};
    QVariantList out;
    for (const GrafikSutunu &s : calisma_istatistik::grafik(i->sonYediGun, m_tur->istatistikMetinleri().gunAnahtari))
        out.append(QVariantMap{{u"gun"_s, s.gun},
                               {u"sayi"_s, s.sayi},
                               {u"quiz"_s, s.quiz},
                               {u"sayiYukseklik"_s, s.sayiYukseklik},
                               {u"quizYukseklik"_s, s.quizYukseklik}});
    return out;
}

void CalismaIstatistikController::acilis()
{
    // Nothing here runs after the load, so the controller may go away while it is still under way.
    if (m_tur)
        arkaplandaCalistir(m_tur->istatistikYukle());
}

void CalismaIstatistikController::tekrarDene()
{
    acilis();
}
