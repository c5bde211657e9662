/*
 * Draws random values for the drill's levels and spells them in German, pairing the spoken words
 * with the digits expected as the answer. generateForLevel picks one of the private generators,
 * which draws from m_rastgele and passes the values to the static spelling helpers. Those build on
 * _numberToGerman, so a change to its wording reaches ordinals, clock times, dates and prices too.
 * The helpers keep no state of their own.
 */
#include "features/sayi_ogrenme_v2/data/sayi_ureteci.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QStringList &birlerTablosu()
{
    static const QStringList t{u"null"_s,     u"eins"_s,     u"zwei"_s,     u"drei"_s,     u"vier"_s,
                               u"fünf"_s,     u"sechs"_s,    u"sieben"_s,   u"acht"_s,     u"neun"_s,
                               u"zehn"_s,     u"elf"_s,      u"zwölf"_s,    u"dreizehn"_s, u"vierzehn"_s,
                               u"fünfzehn"_s, u"sechzehn"_s, u"siebzehn"_s, u"achtzehn"_s, u"neunzehn"_s};
    return t;
}

const QStringList &onlarTablosu()
{
    // Slots 0 and 1 stay empty so that n / 10 can be the index; numbers below 20 are spelled from
    // the other table.
    static const QStringList t{QString(),    QString(),     u"zwanzig"_s, u"dreißig"_s, u"vierzig"_s,
                               u"fünfzig"_s, u"sechzig"_s, u"siebzig"_s, u"achtzig"_s, u"neunzig"_s};
    return t;
}

QString ikiHane(int n)
{
    // Pads with a zero to two digits: 5 gives "05", 12 stays "12".
    return u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

SayiUreteci::SayiUreteci(RastgeleKaynak rastgele)
    : m_rastgele(rastgele ? std::move(rastgele) : sistemRastgeleKaynagi())
{
}

int SayiUreteci::ayGunu(int month)
{
    static const int gunler[12]{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? gunler[month - 1] : 0;
}

QString SayiUreteci::ayAdi(int month)
{
    static const QStringList adlar{u"Januar"_s, u"Februar"_s, u"März"_s,     u"April"_s,   u"Mai"_s,      u"Juni"_s,
                                   u"Juli"_s,   u"August"_s,  u"September"_s, u"Oktober"_s, u"November"_s, u"Dezember"_s};
    return month >= 1 && month <= 12 ? adlar.at(month - 1) : QString();
}

QString SayiUreteci::_numberToGerman(int n)
{
    if (n < 0)
        return {};
    if (n < 20)
        return birlerTablosu().at(n);
    if (n <= 99) {
        const int u = n % 10;
        const QString t = onlarTablosu().at(n / 10);
        if (u == 0)
            return t;
        // German says the unit before the ten, and "eins" shortens to "ein" inside the word: 21
        // gives "ein" + "und" + "zwanzig".
        return (u == 1 ? u"ein"_s : birlerTablosu().at(u)) + u"und"_s + t;
    }
    if (n <= 999) {
        const int h = n / 100;
        const int r = n % 100;
        // A single hundred is spelled without a leading "ein"; the rest is appended by recursion,
        // so 101 gives "hundert" + "eins".
        const QString bas = h == 1 ? u"hundert"_s : birlerTablosu().at(h) + u"hundert"_s;
        return r == 0 ? bas : bas + _numberToGerman(r);
    }
    if (n <= 999999) {
        const int k = n / 1000;
        const int r = n % 1000;
        QString bas;
        if (k == 1) {
            bas = u"tausend"_s;
        } else {
            // _vorNomen calls back into this method, but k is at most 999 here, so the recursion
            // ends. For 101000 it turns "hunderteins" into "hundertein" before "tausend" is added.
            bas = _vorNomen(k) + u"tausend"_s;
        }
        return r == 0 ? bas : bas + _numberToGerman(r);
    }
    if (n == 1000000)
        return u"eine Million"_s;
    // Above one million there are no words, and the plain digits are returned.
    return QString::number(n);
}

QString SayiUreteci::_ordinalToGerman(int n)
{
    switch (n) {
    case 1:
        return u"erste"_s;
    case 3:
        return u"dritte"_s;
    case 7:
        return u"siebte"_s;
    case 8:
        return u"achte"_s;
    case 100:
        return u"hundertste"_s;
    default:
        break;
    }
    // From 20 on the ending is "ste" ("zwanzigste"), below that "te" ("vierte"); the irregular
    // stems have already returned from the switch.
    if (n > 19)
        return _numberToGerman(n) + u"ste"_s;
    return _numberToGerman(n) + u"te"_s;
}

QString SayiUreteci::_saatToGerman(int hour, int minute)
{
    // Only the hour loses its "s" before "Uhr"; the minute is said last and keeps it, so 1:01 is
    // "ein Uhr eins".
    const QString saat = hour == 1 ? u"ein"_s : _numberToGerman(hour);
    if (minute == 0)
        return saat + u" Uhr"_s;
    return saat + u" Uhr "_s + _numberToGerman(minute);
}

QString SayiUreteci::_vorNomen(int n)
{
    // Before a noun (and before "tausend") a final "eins" loses its "s": "hunderteintausend",
    // "hundertein Euro", "ein Euro".
    QString kelime = _numberToGerman(n);
    // The remainder test picks 1, 101, 1001 and so on, while 11 is "elf" and stays whole. The
    // ending test leaves the digit fallback alone, such as "1000001".
    if (n % 100 == 1 && kelime.endsWith(u"eins"_s))
        kelime.chop(1);
    return kelime;
}

QString SayiUreteci::_fiyatToGerman(int euros, int cents)
{
    const QString euro = _capitalize(_vorNomen(euros));
    if (cents == 0)
        return euro + u" Euro"_s;
    return euro + u" Euro "_s + _numberToGerman(cents);
}

QString SayiUreteci::_capitalize(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

SayiSorusuV2 SayiUreteci::generateForLevel(int level) const
{
    switch (level) {
    case 1:
        return _generateCardinal(0, 20, 1);
    case 2:
        return _generateCardinal(21, 100, 2);
    case 3:
        return _generateCardinal(101, 1000, 3);
    case 4:
        return _generateCardinal(1001, 1000000, 4);
    case 5:
        return _generateOrdinal();
    case 6:
        return _generateSaat();
    case 7:
        return _generateTarih();
    case 8:
        return _generateFiyat();
    default:
        return _generateCardinal(0, 20, level);
    }
}

SayiSorusuV2 SayiUreteci::_generateCardinal(int min, int max, int level) const
{
    // The source draws from 0 to its argument minus one, so the + 1 makes max reachable: level 2
    // adds 0..79 to 21 and covers 21..100.
    const int n = min + m_rastgele(max - min + 1);
    return {_numberToGerman(n), QString::number(n), u"cardinal"_s, level};
}

SayiSorusuV2 SayiUreteci::_generateOrdinal() const
{
    const int n = 1 + m_rastgele(100);
    return {u"Der "_s + _ordinalToGerman(n), QString::number(n) + u'.', u"ordinal"_s, 5};
}

SayiSorusuV2 SayiUreteci::_generateSaat() const
{
    const int hour = m_rastgele(24);
    const int minute = m_rastgele(60);
    return {u"Es ist "_s + _saatToGerman(hour, minute), ikiHane(hour) + u':' + ikiHane(minute), u"saat"_s, 6};
}

SayiSorusuV2 SayiUreteci::_generateTarih() const
{
    const int month = 1 + m_rastgele(12);
    // The month has to be drawn first, because its length bounds the day; the argument is at least
    // 29, as month lies in 1..12.
    const int day = 1 + m_rastgele(ayGunu(month));
    return {u"Der "_s + _ordinalToGerman(day) + u' ' + ayAdi(month), ikiHane(day) + u'.' + ikiHane(month), u"tarih"_s,
            7};
}

SayiSorusuV2 SayiUreteci::_generateFiyat() const
{
    const int euros = 1 + m_rastgele(999);
    const int cents = m_rastgele(100);
    // Cents take two digits in the answer but are spoken as a plain number: 5 euros and 7 cents
    // give "5.07" and "Fünf Euro sieben".
    return {_fiyatToGerman(euros, cents), QString::number(euros) + u'.' + ikiHane(cents), u"fiyat"_s, 8};
}
