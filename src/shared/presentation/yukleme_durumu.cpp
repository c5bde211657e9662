#include "shared/presentation/yukleme_durumu.h"

using namespace Qt::StringLiterals;

YuklemeDurumu YuklemeDurumu::belirle(const Hali &hali, const QString &hataMetni, const QString &tekrarDeneMetni)
{
    YuklemeDurumu d;
    d.hataMetni = hataMetni;
    d.tekrarDeneMetni = tekrarDeneMetni;
    if (!hali.icerikVar) {
        // Nothing was ever loaded: a failure shows its error with the retry instead of an endless
        // spinner, as soon as no load runs any more.
        d.durum = hali.hataVar && !hali.yukleniyor ? u"hata"_s : u"yukleniyor"_s;
        return d;
    }
    // A reload's failure over held content is not shown: the content stays.
    if (hali.yukleniyor && hali.yenilemedeBekle)
        d.durum = u"yukleniyor"_s;
    else
        d.durum = hali.icerikBos ? u"bos"_s : u"liste"_s;
    return d;
}
