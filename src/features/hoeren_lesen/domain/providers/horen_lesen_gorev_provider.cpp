/*
 * Runs one listening or reading task from its route argument to the written result. baslat stores
 * the argument and hands over to yukle, which reads earlier progress, fetches the content, filters
 * its questions and prepares the player. cevapla collects the answers and starts degerlendir when
 * the last one is in. Completeness, score and written count all rest on the same filtered question
 * list. The screen can go during a wait, so the coroutines check a guarded pointer before they use
 * members again.
 */
#include "features/hoeren_lesen/domain/providers/horen_lesen_gorev_provider.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/lernpfad/data/lernpfad_repository.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <algorithm>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

BackendClient *hlGorevIstemci(BackendClient *verilen)
{
    return verilen ? verilen : appServices().backend.data();
}

std::optional<QString> hlGorevKullanici(BackendClient *client)
{
    // No client, nobody signed in and a failed lookup all give the same empty result. The callers
    // then neither read nor write progress, and the task itself still runs.
    if (!client)
        return std::nullopt;
    try {
        const std::optional<AuthUser> u = AuthRepository(client).currentUser();
        return u ? std::optional<QString>(u->id) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

HorenLesenGorevProvider::HorenLesenGorevProvider(BackendClient *client, QObject *parent)
    : QObject(parent)
    , m_client(hlGorevIstemci(client))
    , m_servis(m_client)
{
}

HorenLesenGorevProvider::~HorenLesenGorevProvider()
{
    // Done in the destructor body, while the members used by the player's signal handlers still
    // exist. As a mere child object the player would be deleted after them.
    oynaticiBirak();
}

bool HorenLesenGorevProvider::dinlemeMi() const
{
    return !m_arguman || m_arguman->adimTipi != u"lesen"_s;
}

std::optional<QString> HorenLesenGorevProvider::cevap(int index) const
{
    const auto it = m_cevaplar.constFind(index);
    return it == m_cevaplar.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

bool HorenLesenGorevProvider::tumuCevaplandi() const
{
    // Comparing sizes is enough because cevapla accepts only indexes within the list and each of
    // them once: five entries for five questions means that none is open.
    return icerikGecerli() && m_cevaplar.size() == m_icerik->sorular.size();
}

int HorenLesenGorevProvider::dogruSayisi() const
{
    if (!m_icerik)
        return 0;
    int n = 0;
    for (auto it = m_cevaplar.constBegin(); it != m_cevaplar.constEnd(); ++it)
        if (it.key() < m_icerik->sorular.size() && *it == m_icerik->sorular.at(it.key()).dogru)
            ++n;
    return n;
}

bool HorenLesenGorevProvider::gecti() const
{
    // tumuCevaplandi comes first because it also proves that m_icerik is set, which the right-hand
    // side dereferences.
    return tumuCevaplandi() && dogruSayisi() == m_icerik->sorular.size();
}

QCoro::Task<void> HorenLesenGorevProvider::baslat(QVariant arguments)
{
    if (m_arguman)
        co_return;
    m_arguman = LernpfadHorenLesenArgs::from(arguments);
    co_await yukle();
}

QCoro::Task<void> HorenLesenGorevProvider::yukle()
{
    QPointer<HorenLesenGorevProvider> self(this);
    if (!m_arguman) {
        m_argumanEksik = true;
        m_yukleniyor = false;
        Q_EMIT changed();
        co_return;
    }
    // A copy, so that both requests below use the same step across the waits.
    const LernpfadHorenLesenArgs arguman = *m_arguman;
    // Progress is read before the content, so by the time there are questions to answer,
    // degerlendir knows whether the step was already done and its stored count. A failed read is
    // only logged: the content still loads, with "not done" and 0.
    if (const std::optional<QString> kullanici = hlGorevKullanici(m_client)) {
        std::exception_ptr hata;
        LpfIlerleme ilerleme;
        try {
            ilerleme = co_await LernpfadRepository(m_client).getIlerleme(*kullanici, arguman.adimId);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!self)
            co_return;
        if (hata) {
            qDebug().noquote() << u"[HorenLesen] ilerleme okunamadı: "_s + errorText(hata);
        } else {
            m_baslangictaTamam = ilerleme.tamam();
            m_saklananSayac = ilerleme.sayac;
        }
    }
    const std::optional<QJsonObject> harita = co_await m_servis.icerikGetir(arguman.kategoriSira, arguman.adimTipi);
    if (!self)
        co_return;
    if (harita) {
        HorenLesenIcerik icerik = HorenLesenIcerik::fromRpc(*harita);
        // Dropped questions also leave the pass mark: with five loaded and one dropped, four right
        // answers are a perfect set.
        icerik.sorular = cevaplanabilirSorular(icerik.sorular);
        m_icerik = std::move(icerik);
    }
    m_yukleniyor = false;
    // Needs m_icerik in place and runs before the signal, so sesVar is already right when the view
    // first sees the loaded content.
    sesHazirla();
    Q_EMIT changed();
}

QList<HorenLesenSoru> HorenLesenGorevProvider::cevaplanabilirSorular(const QList<HorenLesenSoru> &sorular)
{
    QList<HorenLesenSoru> out;
    for (const HorenLesenSoru &s : sorular) {
        if (s.cevaplanabilir()) {
            out.append(s);
            continue;
        }
        qDebug().noquote() << u"[HorenLesen] soru atlandı (doğru cevap seçeneklerde yok): "_s + s.soru + u" → "_s
                                  + s.dogru + u" / ["_s + s.secenekler.join(u", "_s) + u']';
    }
    return out;
}

void HorenLesenGorevProvider::sesHazirla()
{
    if (!dinlemeMi() || !m_icerik || !m_icerik->sesYolu || m_icerik->sesYolu->isEmpty())
        return;
    const QUrl adres(*m_icerik->sesYolu);
    // Checked before the player is created, so for a refused address sesVar stays false and the
    // task goes on without audio.
    if (!AudioPlayer::isAcceptedSource(adres)) {
        qDebug().noquote() << u"[HorenLesen] ses kaynağı kabul edilmedi: "_s + *m_icerik->sesYolu;
        return;
    }
    m_oynatici = new AudioPlayer(this);
    // The audio's end shows the play control again.
    connect(m_oynatici, &AudioPlayer::completed, this, [this] {
        m_caliyor = false;
        Q_EMIT changed();
    });
    connect(m_oynatici, &AudioPlayer::errorOccurred, this, [this](const QString &mesaj) {
        qDebug().noquote() << u"[HorenLesen] ses hatası: "_s + mesaj;
        m_caliyor = false;
        Q_EMIT changed();
    });
}

void HorenLesenGorevProvider::oynaticiBirak()
{
    if (!m_oynatici)
        return;
    m_oynatici->stop();
    delete m_oynatici;
    m_oynatici = nullptr;
}

void HorenLesenGorevProvider::oynatDurdur()
{
    if (!m_oynatici || !m_icerik || !m_icerik->sesYolu)
        return;
    if (m_caliyor) {
        m_oynatici->pause();
        m_caliyor = false;
    } else {
        // Always from the beginning.
        m_caliyor = m_oynatici->play(QUrl(*m_icerik->sesYolu));
    }
    Q_EMIT changed();
}

void HorenLesenGorevProvider::durdur()
{
    if (m_oynatici && m_caliyor) {
        m_oynatici->pause();
        m_caliyor = false;
        Q_EMIT changed();
    }
}

QCoro::Task<bool> HorenLesenGorevProvider::cevapla(int index, QString deger)
{
    // The first answer to a question is final until tekrarDene. As repeated answers are refused,
    // each set completes once and is evaluated once.
    if (!icerikGecerli() || index < 0 || index >= m_icerik->sorular.size() || m_cevaplar.contains(index))
        co_return false;
    m_cevaplar.insert(index, deger);
    Q_EMIT changed();
    if (!tumuCevaplandi())
        co_return false;
    QPointer<HorenLesenGorevProvider> self(this);
    // Taken before the wait, because tekrarDene may clear the answers while the write is running.
    // The result still describes the set that was completed.
    const bool gectiMi = gecti();
    co_await degerlendir();
    co_return self && gectiMi;
}

QCoro::Task<void> HorenLesenGorevProvider::degerlendir()
{
    const std::optional<QString> kullanici = hlGorevKullanici(m_client);
    // A step that was complete when it was loaded is not written again, so a weaker attempt now
    // cannot replace it.
    if (!kullanici || m_baslangictaTamam || !m_arguman)
        co_return;
    QPointer<HorenLesenGorevProvider> self(this);
    const QString adimId = m_arguman->adimId;
    const int soruSayisi = int(m_icerik->sorular.size());
    const bool gectiMi = gecti();
    // With five questions and a stored count of 3, two right answers write 3 again, four write 4,
    // and five write 5 through adimTamamla.
    const int sayac = gectiMi ? soruSayisi : std::max(m_saklananSayac, dogruSayisi());
    std::exception_ptr hata;
    try {
        // The values for the write were all copied above, so it does not depend on answers that
        // change meanwhile.
        LernpfadRepository repo(m_client);
        if (gectiMi)
            co_await repo.adimTamamla(adimId, *kullanici, sayac);
        else
            co_await repo.upsertIlerleme(adimId, sayac, *kullanici);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!self)
        co_return;
    if (hata) {
        qDebug().noquote() << u"[HorenLesen] ilerleme yazılamadı: "_s + errorText(hata);
        co_return;
    }
    if (!gectiMi) {
        // Raised only after the write succeeded; after a failure the next attempt is still
        // compared with the last count known to be stored.
        m_saklananSayac = sayac;
        Q_EMIT changed();
    }
}

void HorenLesenGorevProvider::tekrarDene()
{
    // With nothing to clear, no signal is sent and the view is not redrawn for nothing.
    if (m_cevaplar.isEmpty())
        return;
    m_cevaplar.clear();
    Q_EMIT changed();
}
