/*
 * Follows one drill run towards its goal, either a homework or a learning step, and stores its
 * progress and completion. baslat() must run first: it picks the kind, clears the earlier run and
 * reads what was already reached. The drill then asks deger(), hedef() and hedefte(), passes
 * values to ilerlemeYaz(), and calls tamamla() at the goal; a failed completion can be repeated
 * through yenidenKaydet(). Homework goes through OdevRepository and steps through the m_adim
 * writer. The coroutines can outlive the object, so those that touch members after a wait check a
 * QPointer first.
 */
#include "shared/domain/mg_kosu.h"

#include "l10n/app_localizations.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/adim_ilerlemesi.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/providers/app_shell.h"

#include <QDebug>

using namespace Qt::StringLiterals;

QString MgKosuSonucu::baslik(const AppLocalizations *t) const
{
    // A failed save is tested before the kind, so the title does not claim a completion that was
    // not stored.
    if (!kaydedildi)
        return t ? t->mgKayitHataTitle() : u"Hedefe ulaşıldı"_s;
    if (tur == MgKosuTuru::odev)
        return t ? t->odevDoneTitle() : u"Ödev tamamlandı! 🎉"_s;
    return t ? t->mgAdimDoneTitle() : u"Adım tamamlandı! 🎉"_s;
}

QString MgKosuSonucu::govde(const AppLocalizations *t) const
{
    const QString oran = QString::number(deger) + u'/' + QString::number(hedef);
    if (!kaydedildi)
        return t ? t->mgDoneKayitHataBody(deger, hedef)
                 : oran + u" — ancak ilerlemen kaydedilemedi. Bağlantını kontrol et ve tekrar dene."_s;
    if (tur == MgKosuTuru::odev)
        return t ? t->mgOdevDoneBody(deger, hedef) : oran + u" — ödev tamamlandı olarak işaretlendi."_s;
    return t ? t->mgDoneBody(deger, hedef) : oran + u" doğru cevap — adım tamamlandı olarak işaretlendi."_s;
}

MgKosu::MgKosu(BackendClient *client, QString etiket, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_etiket(std::move(etiket))
{
}

MgKosu::~MgKosu() = default;

void MgKosu::setAdimFabrikasi(AdimFabrikasi fabrika)
{
    m_adimFabrikasi = std::move(fabrika);
}

BackendClient *MgKosu::client() const
{
    return OturumBaglami(m_client, nullptr).client();
}

QCoro::Task<void> MgKosu::baslat(MgKosuAyari ayar, std::optional<QString> userId)
{
    m_ayar = ayar;
    m_tur = ayar.odevId ? MgKosuTuru::odev : MgKosuTuru::adim;
    m_userId = userId;
    // These defaults also stand when the read below fails: the run then counts from zero and is
    // treated as not yet completed.
    m_onceTamam = false;
    m_odevOnceki = 0;
    m_tamamlandi = false;
    m_tamamKaydedildi = false;
    m_tamamYaziliyor = false;
    m_adim.reset();
    QPointer<MgKosu> guard(this);
    // The copy lives in the coroutine frame, so the log line in the catch block can use it even
    // after this object is gone.
    const QString etiket = m_etiket;
    if (m_tur == MgKosuTuru::odev) {
        try {
            OdevRepository repo(client());
            const OdevIlerleme ilerleme = co_await repo.getIlerleme(*ayar.odevId);
            if (!guard)
                co_return;
            m_onceTamam = ilerleme.erledigt();
            // A homework already finished starts again from 0; an open one continues from its
            // stored count.
            if (toplamMi())
                m_odevOnceki = m_onceTamam ? 0 : ilerleme.fragenGeloest;
        } catch (const std::exception &e) {
            qDebug().noquote() << etiket + u"Hausaufgabe ilerleme okunamadı: "_s + QString::fromUtf8(e.what());
        }
        co_return;
    }
    if (m_adimFabrikasi) {
        m_adim = m_adimFabrikasi();
    } else if (AppShell *shell = AppShell::instance()) {
        m_adim = shell->adimIlerlemesi(client(), etiket);
    }
    // Without a writer the run still works, but ilerlemeYaz() writes nothing and tamamlamayiYaz()
    // reports false.
    if (!m_adim)
        co_return;
    AdimIlerlemesi *adim = m_adim.get();
    // The writer logs its own read failure ("Lernpfad ilerleme okunamadı").
    co_await adim->baslat(ayar.adimId.value_or(QString()), userId);
    if (!guard)
        co_return;
    m_onceTamam = adim->zatenTamam();
}

int MgKosu::deger(int cevapSayisi, int kriterDegeri) const
{
    if (!m_ayar)
        return 0;
    // With 12 solved earlier and 3 answers now, a total run stands at 15; otherwise the drill's
    // own criterion value is passed through.
    return toplamMi() ? m_odevOnceki + cevapSayisi : kriterDegeri;
}

int MgKosu::hedef(int kriterHedefi) const
{
    if (!m_ayar)
        return 0;
    return toplamMi() ? m_ayar->hedefSoru.value_or(0) : kriterHedefi;
}

bool MgKosu::hedefte(int cevapSayisi, bool kriterHedefte) const
{
    if (!m_ayar)
        return false;
    // A total run without hedefSoru has the goal 0 and so counts as reached from the start.
    return toplamMi() ? deger(cevapSayisi, 0) >= hedef(0) : kriterHedefte;
}

QCoro::Task<void> MgKosu::ilerlemeYaz(int deger)
{
    // Work that was complete before the run gets no progress writes, so a lower count cannot
    // replace the finished one.
    if (!m_ayar || m_onceTamam)
        co_return;
    const QString etiket = m_etiket;
    if (m_tur == MgKosuTuru::odev) {
        try {
            OdevRepository repo(client());
            co_await repo.upsertFortschritt(*m_ayar->odevId, deger);
        } catch (const std::exception &e) {
            // A failed progress write is only logged, and the drill goes on.
            qDebug().noquote() << etiket + u"Hausaufgabe ilerleme yazılamadı: "_s + QString::fromUtf8(e.what());
        }
        co_return;
    }
    if (!m_adim)
        co_return;
    // The writer stores its start counter plus what it is given; the drill's value is absolute.
    co_await m_adim->yaz(deger - m_adim->baslangicSayac());
}

QCoro::Task<std::optional<MgKosuSonucu>> MgKosu::tamamla(int deger, int hedef)
{
    if (!m_ayar || m_tamamlandi)
        co_return std::nullopt;
    // Set before the wait, so a second call during the write, or after a failed one, gets nothing.
    // Only baslat() clears it.
    m_tamamlandi = true;
    m_tamamDeger = deger;
    QPointer<MgKosu> guard(this);
    const bool kaydedildi = co_await tamamlamayiYaz(deger);
    // m_tur cannot be read once the object is gone, so the step kind fills in; the other values
    // live in the coroutine frame.
    co_return MgKosuSonucu{guard ? m_tur : MgKosuTuru::adim, deger, hedef, kaydedildi};
}

bool MgKosu::yenidenKaydedilebilir() const
{
    // Without a user a step is not written at all: trying again would change nothing.
    const bool yazilabilir = m_tur == MgKosuTuru::odev || m_userId.has_value();
    return m_tamamlandi && !m_tamamKaydedildi && !m_tamamYaziliyor && yazilabilir;
}

QCoro::Task<bool> MgKosu::yenidenKaydet()
{
    // Returns the known outcome when no retry applies: true once saved, false while a write is
    // still running or when a step has no user.
    if (!yenidenKaydedilebilir())
        co_return m_tamamKaydedildi;
    // Repeats the value kept by tamamla(), not the drill's current one.
    co_return co_await tamamlamayiYaz(m_tamamDeger);
}

QCoro::Task<bool> MgKosu::tamamlamayiYaz(int deger)
{
    QPointer<MgKosu> guard(this);
    const QString etiket = m_etiket;
    // Raised before the first wait, so yenidenKaydedilebilir() refuses a parallel write.
    m_tamamYaziliyor = true;
    bool kaydedildi = false;
    if (m_tur == MgKosuTuru::odev) {
        try {
            OdevRepository repo(client());
            co_await repo.markErledigt(*m_ayar->odevId, deger);
            kaydedildi = true;
        } catch (const std::exception &e) {
            qDebug().noquote() << etiket + u"Hausaufgabe tamamlanamadı: "_s + QString::fromUtf8(e.what());
        }
    } else if (m_adim) {
        AdimIlerlemesi *adim = m_adim.get();
        // The writer takes the gain over its start counter: a value of 10 with a start of 4 passes
        // 6.
        kaydedildi = co_await adim->tamamla(deger - adim->baslangicSayac());
    }
    // After destruction only the local result may be used; the members below no longer exist.
    if (!guard)
        co_return kaydedildi;
    m_tamamYaziliyor = false;
    m_tamamKaydedildi = kaydedildi;
    co_return kaydedildi;
}
