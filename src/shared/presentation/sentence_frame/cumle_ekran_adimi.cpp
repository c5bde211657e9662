#include "shared/presentation/sentence_frame/cumle_ekran_adimi.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/providers/app_shell.h"

CumleEkranAdimi::CumleEkranAdimi(Kancalar kancalar, QString etiket, BackendClient *client, QObject *parent)
    : QObject(parent)
    , m_kancalar(std::move(kancalar))
    , m_etiket(std::move(etiket))
    , m_client(client)
{
}

CumleEkranAdimi::~CumleEkranAdimi() = default;

QCoro::Task<std::optional<bool>> CumleEkranAdimi::kur(QVariant arguments, std::optional<QString> userId)
{
    const std::optional<LernpfadYanMotorArgs> args = LernpfadYanMotorArgs::from(arguments);
    if (!args)
        co_return std::nullopt;
    m_args = args;
    m_tamamlandi = false;
    // Without an application (bare tests) the run writes no progress.
    AppShell *shell = AppShell::instance();
    m_ilerleme = shell ? shell->adimIlerlemesi(OturumBaglami(m_client, nullptr).client(), m_etiket) : nullptr;
    m_kuruluyor = true;
    Q_EMIT changed();

    QPointer<CumleEkranAdimi> self(this);
    const bool kuruldu = co_await m_kancalar.hariciKur(args->hedefSoru, args->asamaId);
    if (!self)
        co_return std::nullopt;
    if (!kuruldu) {
        m_kuruluyor = false;
        m_args.reset();
        m_ilerleme.reset();
        Q_EMIT changed();
        co_return false;
    }
    // The reader is kept by this object; it survives the wait only while this object does.
    if (AdimIlerlemesi *ilerleme = m_ilerleme.get())
        co_await ilerleme->baslat(args->adimId, userId);
    if (!self)
        co_return std::nullopt;
    m_kuruluyor = false;
    Q_EMIT changed();
    co_return true;
}

bool CumleEkranAdimi::hedefte() const
{
    if (!m_args)
        return false;
    return baslangicSayac() + m_kancalar.cevaplanan() >= m_args->hedefSoru;
}

QCoro::Task<bool> CumleEkranAdimi::cevapSonrasi()
{
    if (!m_args || !m_kancalar.hariciAktif())
        co_return false;
    QPointer<CumleEkranAdimi> self(this);
    if (m_ilerleme)
        co_await m_ilerleme->yaz(m_kancalar.cevaplanan());
    if (!self)
        co_return false;
    co_return hedefeUlasti();
}

bool CumleEkranAdimi::hedefeUlasti() const
{
    if (!m_args)
        return false;
    const std::optional<int> hedef = m_kancalar.hedefSoruSayisi();
    return (hedef && m_kancalar.cevaplanan() >= *hedef) || hedefte();
}

QCoro::Task<void> CumleEkranAdimi::tamamla()
{
    if (m_tamamlandi)
        co_return;
    m_tamamlandi = true;
    Q_EMIT changed();
    // The external session stays until the page is left (ayrilirken): closing it ends the
    // session completely, and the completion dialog shows over the finished one.
    if (m_ilerleme)
        co_await m_ilerleme->tamamla(m_kancalar.cevaplanan());
}

void CumleEkranAdimi::ayrilirken()
{
    if (m_args)
        m_kancalar.hariciKapat();
}
