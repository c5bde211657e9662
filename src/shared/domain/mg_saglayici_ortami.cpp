#include "shared/domain/mg_saglayici_ortami.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>

MgSaglayiciOrtami::MgSaglayiciOrtami(BackendClient *client, QObject *sahip, MgOturumSonu sonu)
    : HesabaBagli(client)
    , m_cekirdek(new MgOturumCekirdegi(sahip))
    , m_client(client)
    , m_random(QRandomGenerator::securelySeeded())
    , m_sonu(sonu)
{
    // A cell the store replaced changes what the drill shows.
    QObject::connect(m_cekirdek, &MgOturumCekirdegi::hucreGuncellendi, sahip, [this] { _degisti(); });
}

MgSaglayiciOrtami::~MgSaglayiciOrtami() = default;

BackendClient *MgSaglayiciOrtami::client() const
{
    return m_client;
}

std::optional<QString> MgSaglayiciOrtami::userId() const
{
    if (m_kullanici)
        return m_kullanici();
    return OturumBaglami(m_client, nullptr).kullaniciId();
}

QString MgSaglayiciOrtami::dil() const
{
    return m_dil();
}

// Session steps ----------------------------------------------------------------------------------

void MgSaglayiciOrtami::sonrakiSoru()
{
    if (!m_oturumAktif)
        return;
    if (m_havuzuYenidenOku && m_havuzDili != dil()) {
        _cevabiUnut();
        havuzuDilIcinYenile();
        return;
    }
    _cevabiUnut();
    _soruUret();
    _soruDegisti();
    _degisti();
}

void MgSaglayiciOrtami::oturumuYenile()
{
    if (!m_oturumAktif)
        return;
    m_cekirdek->sayaclariSifirla();
    sonrakiSoru();
}

void MgSaglayiciOrtami::oturumuBitir()
{
    m_oturumAktif = false;
    m_havuzuYenidenOku = nullptr;
    if (m_sonu.yuklemeyiBirakir)
        yuklemeyiBirak();
    if (m_sonu.gecmisKalir)
        m_cekirdek->sayaclariSifirla();
    else
        m_cekirdek->oturumuSifirla();
    _cevabiUnut();
    _oturumBitti();
    _soruDegisti();
    _degisti();
}

void MgSaglayiciOrtami::hariciOturumuKapat()
{
    oturumuBitir();
    yuklemeyiBirak();
    _havuzuBirak();
    m_cekirdek->statlariTemizle();
    m_cekirdek->setOdevId(std::nullopt);
    _degisti();
}

void MgSaglayiciOrtami::hesapDegisti()
{
    m_cekirdek->oturumuSifirla();
    _secimleriSifirla();
    // The whole close, also in a drill whose own close from outside does less (one without runs
    // only ends its session): the previous account's cells and a start still loading for it go.
    MgSaglayiciOrtami::hariciOturumuKapat();
}

quint64 MgSaglayiciOrtami::oturumuAc()
{
    m_oturumAktif = true;
    m_yukleniyor = true;
    // A pool read again for another language goes on with the same session.
    if (!m_dilIcinYenileniyor)
        m_cekirdek->oturumuSifirla();
    m_dilIcinYenileniyor = false;
    return ++m_baslatma;
}

void MgSaglayiciOrtami::havuzDiliniBagla(std::function<QCoro::Task<void>()> yenidenOku)
{
    m_havuzDili = dil();
    m_havuzuYenidenOku = std::move(yenidenOku);
}

namespace {

QCoro::Task<void> dilIcinOku(std::function<QCoro::Task<void>()> oku)
{
    try {
        co_await oku();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[MiniGramer] havuz yeni dilde okunamadı: ") + QString::fromUtf8(e.what());
    }
}

} // namespace

void MgSaglayiciOrtami::havuzuDilIcinYenile()
{
    qDebug().noquote() << QStringLiteral("[MiniGramer] içerik dili değişti (") + m_havuzDili + QStringLiteral(" → ")
                              + dil() + QStringLiteral("): havuz yeniden okunuyor");
    m_havuzDili = dil();
    m_dilIcinYenileniyor = true;
    auto task = dilIcinOku(m_havuzuYenidenOku);
    // A start that never opened its session leaves the next one a whole new session.
    m_dilIcinYenileniyor = false;
    Q_UNUSED(task);
}

void MgSaglayiciOrtami::yuklemeyiBirak()
{
    ++m_baslatma;
    m_yukleniyor = false;
}
