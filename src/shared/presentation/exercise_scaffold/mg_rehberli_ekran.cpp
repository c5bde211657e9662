/*
 * Adds a level and a goal criterion to the shared drill screen. Free practice and recorded runs
 * both start the session through m_baslatici with the level kept in m_duzey, which a retry uses
 * again. The goal line and the answer flow take the criterion from the subclass.
 */
#include "shared/presentation/exercise_scaffold/mg_rehberli_ekran.h"

#include <QPointer>

MgRehberliEkran::MgRehberliEkran(PopupHost *host, MgAyarlar *ayarlar, bool tts, QString etiket,
                                 QString varsayilanDuzey, QObject *parent)
    : MgEkranTabani(host, ayarlar, tts, std::move(etiket), parent)
    , m_varsayilanDuzey(varsayilanDuzey)
    , m_duzey(std::move(varsayilanDuzey))
{
}

int MgRehberliEkran::_lpSayilan() const
{
    const int cevaplar = saglayici().cevapSayisi ? saglayici().cevapSayisi() : 0;
    // In free practice the criterion alone counts; in a run, MgKosu gets both the answers and the
    // criterion.
    if (!kosu()->aktif())
        return kriterDegeri();
    return kosu()->deger(cevaplar, kriterDegeri());
}

int MgRehberliEkran::_lpHedef() const
{
    return kosu()->aktif() ? kosu()->hedef(kriterHedefi()) : kriterHedefi();
}

bool MgRehberliEkran::_lpHedefteMi() const
{
    const int cevaplar = saglayici().cevapSayisi ? saglayici().cevapSayisi() : 0;
    return kosu()->hedefte(cevaplar, kriterHedefte());
}

QString MgRehberliEkran::hedefEtiketi() const
{
    return hedefMetni(_lpSayilan(), _lpHedef());
}

void MgRehberliEkran::serbestBaslat()
{
    // Drops the level of an earlier run, so a later retry also starts at the default.
    m_duzey = m_varsayilanDuzey;
    if (m_baslatici) {
        auto task = m_baslatici(m_duzey);
        Q_UNUSED(task);
    }
}

QCoro::Task<void> MgRehberliEkran::kayittanBaslat(MgKosuAyari ayar, QString duzey)
{
    // A record with a missing or blank level falls back to the default.
    m_duzey = duzey.trimmed().isEmpty() ? m_varsayilanDuzey : duzey.trimmed();
    Baslatici baslatici = m_baslatici;
    const QString seviye = m_duzey;
    // Holds copies instead of this, so the session start does not depend on the screen still
    // existing.
    std::function<QCoro::Task<void>()> baslat = [baslatici, seviye]() -> QCoro::Task<void> {
        if (baslatici)
            co_await baslatici(seviye);
    };
    co_await kosuyuBaslat(std::move(ayar), std::move(baslat));
}

void MgRehberliEkran::_yenidenDene()
{
    if (m_baslatici) {
        auto task = m_baslatici(m_duzey);
        Q_UNUSED(task);
    }
}

QCoro::Task<void> MgRehberliEkran::secimSonrasi(MgSonucGirdisi girdi, QString dogruForm)
{
    QPointer<MgRehberliEkran> guard(this);
    MgCevapAkisi adimlar;
    adimlar.sonucGirdisi = [girdi]() { return girdi; };
    // The verdict above is a fixed copy, but the criterion is read when the flow asks for it, and
    // gives 0 or false once the screen has gone.
    adimlar.kriterDegeri = [guard]() { return guard ? guard->kriterDegeri() : 0; };
    adimlar.kriterHedefi = [guard]() { return guard ? guard->kriterHedefi() : 0; };
    adimlar.kriterHedefte = [guard]() { return guard && guard->kriterHedefte(); };
    co_await cevapSonrasi(std::move(adimlar), girdi.dogru, std::move(dogruForm));
}
