// The computing steps of IstatistikService: everything between the reads and the
// records, without I/O.

#include "shared/data/services/istatistik_satir.h"
#include "shared/data/services/istatistik_service.h"
#include "shared/presentation/yuzde_metni.h"
#include "shared/presentation/sayi_metni.h"

#include <QHash>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace istatistik_satir;

namespace {

/** The grammar drills' module keys with their fixed (German) labels, in listing order. */
const QList<std::pair<QString, QString>> &mgEtiketleri()
{
    // The keys carry no "mg_" prefix, unlike the record types in modulTurleri(). _mgMetrikleri()
    // walks this list, so moving an entry moves its line in the result.
    static const QList<std::pair<QString, QString>> tablo{
        {u"fiil"_s, u"Verben (Präsens)"_s}, {u"fiil_pt"_s, u"Verben (Präteritum)"_s},
        {u"sifat"_s, u"Adjektive"_s},       {u"cogul"_s, u"Plural"_s},
        {u"fiilcek"_s, u"Konjugation"_s},   {u"seinsifat"_s, u"sein im Satz"_s},
        {u"derece"_s, u"Komparation"_s},    {u"akkus"_s, u"Akkusativ"_s},
        {u"modal"_s, u"Modalverben"_s},     {u"possesiv"_s, u"Possessiv"_s}};
    return tablo;
}

// Labels for the tense codes of weak points. A code without an entry is shown as it is, because
// the lookup passes the code as its own default.
const QHash<QString, QString> &tempusEtiketleri()
{
    static const QHash<QString, QString> tablo{{u"Pr"_s, u"Präsens"_s},
                                               {u"Pt"_s, u"Präteritum"_s},
                                               {u"Pe"_s, u"Perfekt"_s},
                                               {u"Pq"_s, u"Plusquamperfekt"_s},
                                               {u"F1"_s, u"Futur I"_s}};
    return tablo;
}

// The same kind of table for sentence roles, with the same fallback to the bare code.
const QHash<QString, QString> &rolEtiketleri()
{
    static const QHash<QString, QString> tablo{{u"sb"_s, u"Subjekt"_s},      {u"oa"_s, u"Akkusativ-Objekt"_s},
                                               {u"ax"_s, u"Akkusativ-Präpositional"_s},
                                               {u"da"_s, u"Dativ-Objekt"_s}, {u"fi"_s, u"Finit-Verb"_s},
                                               {u"mo"_s, u"Modal"_s}};
    return tablo;
}

// Keeps a bar's fill within 0 to 1; 1.2 becomes 1.0 and -0.1 becomes 0.0.
double sinirla(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

// This order is the order of the results by level. Codes are compared exactly, so a row marked
// "a1" would not count for "A1".
const QStringList &IstatistikService::seviyeler()
{
    static const QStringList liste{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s};
    return liste;
}

// These names are also the second half of the batch keys that _buildTurKirilim() looks up, such as
// "A1|NOUN"; renaming one here loses its record there.
const QStringList &IstatistikService::kelimeTurleri()
{
    static const QStringList liste{u"NOUN"_s, u"VERB"_s, u"ADJ"_s, u"ADV"_s, u"ADP"_s, u"CCONJ"_s};
    return liste;
}

// A list of pairs keeps the written order, which a hash would not. One module can gather several
// record types: sayi_ogrenme has five, cumle_olusturma just "cumle".
const QList<std::pair<QString, QStringList>> &IstatistikService::modulTurleri()
{
    static const QList<std::pair<QString, QStringList>> tablo{
        {u"kelime_ogrenme"_s, kelimeTurleri()},
        {u"kelime_bulma"_s, {u"kelime_bulma"_s}},
        {u"sayi_ogrenme"_s, {u"sayi_cardinal"_s, u"sayi_ordinal"_s, u"sayi_saat"_s, u"sayi_tarih"_s, u"sayi_fiyat"_s}},
        {u"cumle_olusturma"_s, {u"cumle"_s}},
        {u"artikel_calisma"_s, {u"artikel"_s}},
        {u"mini_gramer"_s,
         {u"mg_fiil"_s, u"mg_sifat"_s, u"mg_cogul"_s, u"mg_fiilcek"_s, u"mg_seinsifat"_s, u"mg_derece"_s}}};
    return tablo;
}

// Month and day are padded to two digits, so 5 March 2024 gives "2024-03-05" and texts with
// four-digit years sort as their dates do.
QString IstatistikService::_formatDate(const QDate &date)
{
    return u"%1-%2-%3"_s.arg(date.year()).arg(date.month(), 2, 10, QChar(u'0')).arg(date.day(), 2, 10, QChar(u'0'));
}

StreakInfo IstatistikService::_hesaplaStreak(const QSet<QDate> &gunler, const QDateTime &simdi)
{
    if (gunler.isEmpty())
        return {};
    // Calendar days of the learner's own calendar: a day is a day, 23 or 25 hours long.
    QDate gun = simdi.toLocalTime().date();
    // A day without work so far does not end the streak; counting then starts yesterday. With work
    // on the 3rd, 4th and 5th the streak is 3 on the 5th and still 3 on the 6th, but 0 on the 7th.
    if (!gunler.contains(gun))
        gun = gun.addDays(-1);
    int sayi = 0;
    while (gunler.contains(gun)) {
        ++sayi;
        gun = gun.addDays(-1);
    }
    return {sayi};
}

// Adds up the questions of the records whose type is in the list; no matching record gives 0. The
// caller chooses the day, as nothing here looks at a date.
int IstatistikService::_bugunModulSoru(const QList<GunlukCalismaKaydi> &bugun, const QStringList &turler)
{
    int toplam = 0;
    for (const GunlukCalismaKaydi &kayit : bugun) {
        if (turler.contains(kayit.kelimeTur))
            toplam += kayit.calismaSayi;
    }
    return toplam;
}

namespace {

/** The "solved" bar has nothing to compare with: full once a question was solved, empty before. */
double cozulduBari(int soru)
{
    return soru > 0 ? 1.0 : 0.0;
}

} // namespace

// Expects a share of one and not a percentage; the yuzde helpers do both the conversion and the
// wording.
QString IstatistikService::_pct(double value)
{
    return yuzde::metin(yuzde::oranYuzde(value));
}

// Coverage is answered words over the pool, quality the average on a scale of 10, and overall the
// product of the two. An average of 8 with 50 of 200 words answered gives 0.25, 0.8 and 8 * 50 /
// 2000 = 0.2. A pool below 1 gives 0 for coverage and overall instead of a division by zero.
QList<ModulMetrik> IstatistikService::_kelimeMetrikleri(const AccuracyRecord &kayit)
{
    const double a = kayit.ortalama;
    const int b = kayit.cevaplanan;
    const int c = kayit.havuzToplam;
    const double kapsam = c < 1 ? 0.0 : double(b) / c;
    const double kalite = sinirla(a / 10.0);
    const double genel = c < 1 ? 0.0 : a * b / (double(c) * 10.0);
    return {{u"coverage"_s, kapsam, u"%1 / %2"_s.arg(b).arg(c)},
            {u"quality"_s, kalite, _pct(kalite)},
            {u"overall"_s, sinirla(genel), _pct(genel)}};
}

// Quality comes from the counts and points from the stored average, so the two can differ: 18
// right of 24 gives 0.75, while an average of 6.0 fills the points bar to 0.6.
QList<ModulMetrik> IstatistikService::_artikelMetrikleri(const ArtikelToplamlari &toplam)
{
    const double kalite = toplam.toplamSoru < 1 ? 0.0 : double(toplam.dogruSoru) / toplam.toplamSoru;
    return {{u"questions"_s, cozulduBari(toplam.toplamSoru), QString::number(toplam.toplamSoru)},
            {u"quality"_s, kalite, _pct(kalite)},
            {u"points"_s, sinirla(toplam.ortalamaPuan / 10.0), sayi::ondalik(toplam.ortalamaPuan, 1) + u"/10"_s}};
}

// Adds up the rows of each level and divides only at the end, so larger rows weigh more. Two A1
// rows with 8 of 10 and 1 of 5 right give 9 / 15 = 0.6 and the text "(15)". Rows with an unlisted
// level are left out.
QList<ModulMetrik> IstatistikService::_seviyeBazliSatirlar(const QList<QJsonObject> &satirlar)
{
    QList<ModulMetrik> metrikler;
    for (const QString &seviye : seviyeler()) {
        int soru = 0;
        int dogru = 0;
        for (const QJsonObject &row : satirlar) {
            // Read with metinHerTur() so that a level stored as a number or a boolean simply
            // matches nothing instead of throwing.
            if (metinHerTur(row, "seviye") != seviye)
                continue;
            soru += tamSayi(row, "soru_toplam");
            dogru += tamSayi(row, "soru_dogru");
        }
        // A level without questions gets no line, which also keeps the division below from a zero
        // divisor; the result may therefore be empty.
        if (soru == 0)
            continue;
        metrikler.append({seviye, double(dogru) / soru, u"(%1)"_s.arg(soru)});
    }
    return metrikler;
}

QList<ModulMetrik> IstatistikService::_mgMetrikleri(const MiniGramerToplamlari &toplam)
{
    QList<ModulMetrik> metrikler;
    const double kalite = toplam.toplamSoru < 1 ? 0.0 : double(toplam.dogruSoru) / toplam.toplamSoru;
    metrikler.append({u"questions"_s, cozulduBari(toplam.toplamSoru), QString::number(toplam.toplamSoru)});
    metrikler.append({u"quality"_s, kalite, _pct(kalite)});
    if (toplam.modulBazli.isEmpty())
        return metrikler;

    // Returns a pointer into toplam, which outlives both lambdas, or null for a module without
    // figures. If a key occurred twice, the first entry would win.
    auto girdi = [&toplam](const QString &modul) -> const std::pair<int, int> * {
        for (const auto &[anahtar, degerler] : toplam.modulBazli) {
            if (anahtar == modul)
                return &degerler;
        }
        return nullptr;
    };
    // The pair holds the question total first and the correct answers second: (10, 7) gives 0.7
    // and "(10)". Null and zero totals are skipped here, so neither loop below has to check them.
    auto ekle = [&metrikler](const QString &etiket, const std::pair<int, int> *degerler) {
        if (!degerler || degerler->first == 0)
            return;
        metrikler.append({etiket, double(degerler->second) / degerler->first, u"(%1)"_s.arg(degerler->first)});
    };
    QStringList bilinen;
    for (const auto &[modul, etiket] : mgEtiketleri()) {
        bilinen.append(modul);
        ekle(etiket, girdi(modul));
    }
    // Modules missing from the label table are not lost: they follow the known ones, in their own
    // order and under their bare key.
    for (const auto &[modul, degerler] : toplam.modulBazli) {
        if (!bilinen.contains(modul))
            ekle(modul, &degerler);
    }
    return metrikler;
}

// The order of the modules is fixed here and differs from modulTurleri(): artikel_calisma is third
// here and fifth there. Only kelime_ogrenme carries the progress by level.
QList<ModulIstatistik> IstatistikService::_buildModulIstatistikleri(
    const ArtikelToplamlari &artikel, const AccuracyRecord &kelimeBulma, const QList<QJsonObject> &cumleSatirlari,
    const AccuracyRecord &kelimeOgrenme, const MiniGramerToplamlari &miniGramer,
    const QList<QJsonObject> &sayiSatirlari, const QList<SeviyeIlerleme> &seviyeIlerleme)
{
    return {{u"kelime_ogrenme"_s, _kelimeMetrikleri(kelimeOgrenme), seviyeIlerleme},
            {u"kelime_bulma"_s, _kelimeMetrikleri(kelimeBulma), {}},
            {u"artikel_calisma"_s, _artikelMetrikleri(artikel), {}},
            {u"cumle_olusturma"_s, _seviyeBazliSatirlar(cumleSatirlari), {}},
            {u"sayi_ogrenme"_s, _seviyeBazliSatirlar(sayiSatirlari), {}},
            {u"mini_gramer"_s, _mgMetrikleri(miniGramer), {}}};
}

// The level is the second "|" field of a count key, whereas the batch keys begin with it. A key
// such as "x|B1" counts for B1, and a key without "|" is skipped.
int IstatistikService::_toplamSeviye(const QMap<QString, int> &kelimeSayilari, const QString &seviye)
{
    int toplam = 0;
    for (auto it = kelimeSayilari.cbegin(); it != kelimeSayilari.cend(); ++it) {
        const QStringList parcalar = it.key().split(u'|');
        if (parcalar.size() >= 2 && parcalar.at(1) == seviye)
            toplam += it.value();
    }
    return toplam;
}

// Returns an entry for each word type, in fixed order. A key missing from the batch yields a
// default record, so the type stays listed.
QList<TurIlerleme> IstatistikService::_buildTurKirilim(const QMap<QString, AccuracyRecord> &batch,
                                                       const QString &seviye)
{
    QList<TurIlerleme> kirilim;
    for (const QString &tur : kelimeTurleri())
        kirilim.append({tur, _kelimeMetrikleri(batch.value(seviye + u'|' + tur))});
    return kirilim;
}

// Passing empty inputs through the normal computation gives the same levels and word totals as
// real data, with 0 learned, so a reader needs no special case.
QList<SeviyeIlerleme> IstatistikService::_bosSeviyeIlerleme(const QMap<QString, int> &kelimeSayilari)
{
    return _seviyeIlerlemeHesapla(kelimeSayilari, {}, {});
}

// The word total of a level comes from the count map and the learned words from the distribution,
// summed over its word types. A level found in neither still gets an entry, with zeros.
QList<SeviyeIlerleme> IstatistikService::_seviyeIlerlemeHesapla(const QMap<QString, int> &kelimeSayilari,
                                                                const QList<KelimeDagilimi> &dagilim,
                                                                const QMap<QString, AccuracyRecord> &batch)
{
    QList<SeviyeIlerleme> ilerleme;
    for (const QString &seviye : seviyeler()) {
        int ogrenilen = 0;
        for (const KelimeDagilimi &d : dagilim) {
            if (d.duzey == seviye)
                ogrenilen += d.ogrenilen;
        }
        ilerleme.append({seviye, _toplamSeviye(kelimeSayilari, seviye), ogrenilen, _buildTurKirilim(batch, seviye)});
    }
    return ilerleme;
}

// Unlike the progress by level, the learned figure here is cevaplananOgrenilen and not ogrenilen,
// so it belongs to the answered words counted beside it.
QList<CefrKonum> IstatistikService::_cefrKonumHesapla(const QMap<QString, int> &kelimeSayilari,
                                                      const QList<KelimeDagilimi> &dagilim)
{
    QList<CefrKonum> konumlar;
    for (const QString &seviye : seviyeler()) {
        CefrKonum konum{seviye, _toplamSeviye(kelimeSayilari, seviye), 0, 0};
        for (const KelimeDagilimi &d : dagilim) {
            if (d.duzey != seviye)
                continue;
            konum.cevaplanan += d.cevaplanan;
            konum.ogrenilen += d.cevaplananOgrenilen;
        }
        konumlar.append(konum);
    }
    return konumlar;
}

// Merges the levels of each word type and divides the summed scores by the summed answers. 4
// answers totalling 20 points and 6 totalling 40 give 60 / 10 = 6; averaging the two level
// averages would give about 5.8.
QList<ZayifNokta> IstatistikService::_turBazliZayiflar(const QList<KelimeDagilimi> &dagilim)
{
    struct TurToplam
    {
        QString tur;
        int sayi = 0;
        int ogrenilen = 0;
        double ortToplam = 0;
    };
    // A list keeps the types in the order they are first met, and that order decides between equal
    // scores in the later stable sort.
    QList<TurToplam> toplamlar;
    for (const KelimeDagilimi &d : dagilim) {
        if (d.kelimeTuru.isEmpty() || d.cevaplanan == 0)
            continue;
        auto it = std::find_if(toplamlar.begin(), toplamlar.end(),
                               [&d](const TurToplam &t) { return t.tur == d.kelimeTuru; });
        // The insertion may move the list's storage, so the iterator it returns has to replace the
        // old one before the sums are added.
        if (it == toplamlar.end())
            it = toplamlar.insert(toplamlar.end(), TurToplam{d.kelimeTuru});
        it->sayi += d.cevaplanan;
        it->ogrenilen += d.cevaplananOgrenilen;
        it->ortToplam += d.ortToplam;
    }
    QList<ZayifNokta> noktalar;
    for (const TurToplam &t : toplamlar) {
        // Fewer than 5 answers are too few to judge a type, and an average of 8 or more does not
        // count as weak.
        if (t.sayi < 5)
            continue;
        const double ortalama = t.ortToplam / t.sayi;
        if (ortalama >= 8)
            continue;
        noktalar.append({u"kelime_tur"_s, t.tur, u"%1/%2"_s.arg(t.ogrenilen).arg(t.sayi), ortalama, t.sayi,
                         u"/cumlede_kelime_calisma"_s});
    }
    return noktalar;
}

// Joins the three kinds of weak points into one list, lowest skor() first. Tenses and roles need
// at least 3 questions here; the word types arrive already filtered with their own minimum of 5.
QList<ZayifNokta> IstatistikService::_zayifNoktalariDerle(const QList<TempusStat> &tempuslar,
                                                          const QList<SatzgliedStat> &roller,
                                                          const QList<ZayifNokta> &turler)
{
    QList<ZayifNokta> noktalar;
    for (const TempusStat &t : tempuslar) {
        if (t.soruToplam >= 3 && t.soruOrt < 8)
            noktalar.append({u"tempus"_s, tempusEtiketleri().value(t.tempus, t.tempus),
                             u"%1/%2"_s.arg(t.soruDogru).arg(t.soruToplam), t.soruOrt, t.soruToplam,
                             u"/tempus_belirleme_calisma"_s});
    }
    for (const SatzgliedStat &r : roller) {
        if (r.soruToplam >= 3 && r.soruOrt < 8)
            noktalar.append({u"satzglied"_s, rolEtiketleri().value(r.rol, r.rol),
                             u"%1/%2"_s.arg(r.soruDogru).arg(r.soruToplam), r.soruOrt, r.soruToplam,
                             u"/cumle_ogesi_belirleme_calisma"_s});
    }
    noktalar += turler;
    // The stable sort keeps equal scores in the order of joining: tenses, then roles, then word
    // types.
    std::stable_sort(noktalar.begin(), noktalar.end(),
                     [](const ZayifNokta &a, const ZayifNokta &b) { return a.skor() < b.skor(); });
    return noktalar;
}

// For a learner at UTC+1, "2024-03-05T23:30:00Z" is half past midnight on 6 March, so the 6th is
// returned. A value that is no text or cannot be read gives an invalid date, which the caller has
// to test for.
QDate IstatistikService::_yerelGun(const QJsonValue &zaman)
{
    if (!zaman.isString())
        return {};
    // The server writes an instant with its offset; the day is the learner's.
    const QDateTime an = QDateTime::fromString(zaman.toString(), Qt::ISODateWithMs);
    return an.isValid() ? an.toLocalTime().date() : QDate();
}

// Gives eight points, oldest first, each covering seven days counted back from today rather than
// from a Monday.
QList<TrendNoktasi> IstatistikService::_trendHesapla(const QDateTime &simdiZaman,
                                                     const QList<GunlukCalismaSatiri> &aktivite,
                                                     const QList<QDate> &ogrenilenGunler)
{
    struct HaftaToplam
    {
        int soru = 0;
        int ogrenilen = 0;
        QSet<QString> gunler;
    };
    const QDateTime simdi = simdiZaman.toLocalTime();
    const QDate bugun = simdi.date();
    // Whole calendar days back from today, so that a daylight-saving change moves no day.
    auto hafta = [&bugun](const QDate &gun) { return int(gun.daysTo(bugun) / 7); };

    // The key is the number of weeks back: today and the six days before it are 0, the day seven
    // days ago is 1. Weeks beyond 7 are collected too but not read below.
    QHash<int, HaftaToplam> haftalar;
    for (const GunlukCalismaSatiri &satir : aktivite) {
        const QDate gun = QDate::fromString(satir.tarih, Qt::ISODate);
        if (satir.tarih.isEmpty() || !gun.isValid())
            continue;
        HaftaToplam &toplam = haftalar[hafta(gun)];
        toplam.soru += satir.kayit.calismaSayi;
        // The set counts a date once: three records of one day add three amounts to soru but a
        // single active day.
        toplam.gunler.insert(satir.tarih);
    }
    // These days must be valid. daysTo() returns 0 for an invalid date, which would count it in
    // the current week.
    for (const QDate &gun : ogrenilenGunler)
        haftalar[hafta(gun)].ogrenilen += 1;

    QList<TrendNoktasi> noktalar;
    // Each point is dated on the first day of its week, at the current time of day: n = 7 starts
    // 55 days ago, n = 0 six days ago. A week without entries yields a default total, so the
    // series has no gaps.
    for (int n = 7; n >= 0; --n) {
        const HaftaToplam toplam = haftalar.value(n);
        noktalar.append({QDateTime(bugun.addDays(-(7 * n + 6)), simdi.time()), toplam.soru,
                         int(toplam.gunler.size()), toplam.ogrenilen});
    }
    return noktalar;
}
