/*
 * Measures a drill's goal class by class, so that a surplus in one class cannot make up for a
 * shortfall in another. The goal line, the after-answer callbacks and the statistics sheet work
 * from the same m_sinifHedefi and ask the subclass for its classes on each call, so they follow
 * the latest answers. Free practice shows the subclass's own figures, and a "toplam" run counts
 * answers instead of learned items.
 */
#include "shared/presentation/exercise_scaffold/mg_sinif_hedefli_ekran.h"

#include "l10n/app_localizations.h"

#include <QPointer>
#include <algorithm>

using namespace Qt::StringLiterals;

int MgSinifHedefi::sayilan(const QList<MgSinifDurumu> &siniflar) const
{
    // With a goal of 50, classes at 60 and 30 learned items count 50 + 30 = 80 of 100.
    int toplam = 0;
    for (const MgSinifDurumu &s : siniflar)
        toplam += std::min(s.sayilan, hedef);
    return toplam;
}

bool MgSinifHedefi::tamam(const QList<MgSinifDurumu> &siniflar, bool ogeVar) const
{
    // all_of is true for an empty list, so without this test a session with no classes would count
    // as finished.
    if (!ogeVar)
        return false;
    return std::all_of(siniflar.begin(), siniflar.end(), [this](const MgSinifDurumu &s) {
        return s.sayilan >= hedef && s.yuzde.value_or(0) >= yuzde;
    });
}

QList<QuizHucreSatiri> MgSinifHedefi::satirlar(const QList<MgSinifDurumu> &siniflar) const
{
    QList<QuizHucreSatiri> liste;
    for (const MgSinifDurumu &s : siniflar)
        liste.append(mgHucreSatiri(s.etiket, s.sayilan, hedef, s.yuzde.value_or(0), s.ogeSayisi, yuzde));
    return liste;
}

MgSinifHedefliEkran::MgSinifHedefliEkran(PopupHost *host, MgAyarlar *ayarlar, bool tts, QString etiket,
                                         QObject *parent)
    : MgEkranTabani(host, ayarlar, tts, std::move(etiket), parent)
{
}

int MgSinifHedefliEkran::cevapSayisi() const
{
    // The provider's counter is an optional function; while it is unset the run counts 0 answers.
    return saglayici().cevapSayisi ? saglayici().cevapSayisi() : 0;
}

bool MgSinifHedefliEkran::kriterHedefte() const
{
    return m_sinifHedefi.tamam(siniflar(), ogeVar());
}

int MgSinifHedefliEkran::_lpSayilan() const
{
    if (!kosu()->aktif())
        return serbestSayilan();
    return kosu()->deger(cevapSayisi(), m_sinifHedefi.sayilan(siniflar()));
}

int MgSinifHedefliEkran::_lpHedefEleman() const
{
    if (!kosu()->aktif())
        return serbestHedef();
    return kosu()->hedef(m_sinifHedefi.boyut(siniflar()));
}

bool MgSinifHedefliEkran::_lpHedefteMi() const
{
    return kosu()->hedefte(cevapSayisi(), kriterHedefte());
}

QString MgSinifHedefliEkran::hedefEtiketi() const
{
    const AppLocalizations *t = katalog();
    const int sayilan = _lpSayilan();
    const int hedef = _lpHedefEleman();
    if (kosu()->toplamMi())
        return hedefMetni(sayilan, hedef);
    // Without a catalogue the line falls back to a literal, for example "80/100 kelime".
    return t ? t->mgKelimeIlerleme(sayilan, hedef) : u"%1/%2 kelime"_s.arg(sayilan).arg(hedef);
}

void MgSinifHedefliEkran::sinifKriteriniKoy(MgCevapAkisi &adimlar)
{
    // The callbacks may be called after the screen is gone; the guard then gives 0 or false. They
    // read the goal when called, so a goal set after this method still applies.
    QPointer<MgSinifHedefliEkran> guard(this);
    adimlar.kriterDegeri = [guard]() { return guard ? guard->m_sinifHedefi.sayilan(guard->siniflar()) : 0; };
    adimlar.kriterHedefi = [guard]() { return guard ? guard->m_sinifHedefi.boyut(guard->siniflar()) : 0; };
    adimlar.kriterHedefte = [guard]() { return guard && guard->kriterHedefte(); };
}

void MgSinifHedefliEkran::havuzEtiketiYaz(QuizStatsData &d)
{
    const AppLocalizations *t = katalog();
    d.levelLabels = {t ? t->mgHavuz() : u"Havuz"_s};
}

void MgSinifHedefliEkran::sinifHedefiYaz(QuizStatsData &d, const QList<MgSinifDurumu> &siniflar, bool sinirli,
                                         int toplamDeger, int toplamHedef) const
{
    d.cells = m_sinifHedefi.satirlar(siniflar);
    // The figures passed in stand only for a "toplam" run; otherwise both are worked out again
    // from the classes.
    int deger = toplamDeger;
    int boyut = toplamHedef;
    if (!kosu()->toplamMi()) {
        deger = 0;
        // With a goal of 50 and classes at 80 and 30, the capped sum is 80 of 100 and the uncapped
        // one 110 of 100.
        for (const MgSinifDurumu &s : siniflar)
            deger += sinirli ? std::min(s.sayilan, m_sinifHedefi.hedef) : s.sayilan;
        boyut = m_sinifHedefi.boyut(siniflar);
    }
    uzmanlasmaKoy(d, deger, boyut);
}
