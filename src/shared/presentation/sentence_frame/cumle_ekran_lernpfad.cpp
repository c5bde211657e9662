/*
 * Runs one learning-path step over a sentence exercise's session, which it reaches only through
 * the callbacks in m_k. kur opens the session and then the step's progress, cevapSonrasi saves the
 * count after an answer and goes on to tamamla at the target, and ayrilirken closes a session left
 * open. The object can die while a task is suspended, so a QPointer to itself is checked after
 * each co_await before members are used again.
 */
#include "shared/presentation/sentence_frame/cumle_ekran_lernpfad.h"

#include "core/services/app_services.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"

CumleEkranLernpfadi::CumleEkranLernpfadi(Kancalar kancalar, QString etiket, BackendClient *client, QObject *parent)
    : QObject(parent)
    , m_k(std::move(kancalar))
    , m_etiket(std::move(etiket))
    , m_client(client)
{
}

CumleEkranLernpfadi::~CumleEkranLernpfadi() = default;

std::optional<LernpfadYanMotorArgs> CumleEkranLernpfadi::argumanOku(const QVariant &arguments)
{
    return LernpfadYanMotorArgs::from(arguments);
}

int CumleEkranLernpfadi::toplam() const
{
    // With a start counter of 7 and 3 answers the total is 10, which meets a target of 10; a
    // missing hook counts as 0.
    return baslangicSayac() + (m_k.cevaplanan ? m_k.cevaplanan() : 0);
}

bool CumleEkranLernpfadi::zatenTamam() const
{
    return m_ilerleme && m_ilerleme->zatenTamam();
}

int CumleEkranLernpfadi::baslangicSayac() const
{
    return m_ilerleme ? m_ilerleme->baslangicSayac() : 0;
}

QCoro::Task<bool> CumleEkranLernpfadi::kur(LernpfadYanMotorArgs args)
{
    m_args = args;
    m_tamamlamaBasladi = false;
    m_tamamlandi = false;
    BackendClient *client = m_client ? m_client : appServices().backend.data();
    if (!m_ilerleme)
        m_ilerleme = new LernpfadAdimIlerlemesi(client, m_etiket, this);
    QPointer<CumleEkranLernpfadi> self(this);
    const bool kuruldu = co_await m_k.kur(args.asamaId, args.hedefSoru);
    if (!self)
        co_return false;
    if (!kuruldu) {
        // Without the record calisiyor() is false, so later answers and ayrilirken() do nothing.
        m_args.reset();
        co_return false;
    }
    const QPointer<LernpfadAdimIlerlemesi> ilerleme = m_ilerleme;
    co_await ilerleme->baslat(args.adimId, m_k.kullanici ? m_k.kullanici() : std::nullopt);
    co_return bool(self);
}

QCoro::Task<bool> CumleEkranLernpfadi::cevapSonrasi()
{
    if (!calisiyor() || !m_k.aktif || !m_k.aktif())
        co_return false;
    QPointer<CumleEkranLernpfadi> self(this);
    const int cevaplanan = m_k.cevaplanan ? m_k.cevaplanan() : 0;
    const QPointer<LernpfadAdimIlerlemesi> ilerleme = m_ilerleme;
    if (ilerleme)
        co_await ilerleme->yaz(cevaplanan);
    if (!self || !hedefteMi())
        co_return false;
    co_await tamamla();
    co_return bool(self);
}

QCoro::Task<void> CumleEkranLernpfadi::tamamla()
{
    if (m_tamamlamaBasladi)
        co_return;
    // Set before the first suspension, so a second call made while the write is pending returns at
    // once.
    m_tamamlamaBasladi = true;
    QPointer<CumleEkranLernpfadi> self(this);
    const QPointer<LernpfadAdimIlerlemesi> ilerleme = m_ilerleme;
    if (ilerleme)
        co_await ilerleme->tamamla(m_k.cevaplanan ? m_k.cevaplanan() : 0);
    if (!self)
        co_return;
    m_tamamlandi = true;
    if (m_k.kapat)
        m_k.kapat();
}

void CumleEkranLernpfadi::ayrilirken()
{
    // A missing aktif hook counts as an open session here, whereas cevapSonrasi does nothing
    // without one.
    if (m_args && m_k.kapat && (!m_k.aktif || m_k.aktif()))
        m_k.kapat();
}
