#include "tempus_gorunum.h"

#include "app/app_state.h"
#include "core/utils/error_text.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

TempusGorunum::TempusGorunum(QObject *parent)
    : QObject(parent)
{
    if (AppState *app = AppState::instance())
        setProvider(app->get<TempusBelirlemeProvider>());
}

TempusBelirlemeProvider *TempusGorunum::provider() const
{
    return m_provider;
}

void TempusGorunum::setProvider(TempusBelirlemeProvider *provider)
{
    if (m_provider == provider)
        return;
    disconnect(m_baglanti);
    m_provider = provider;
    if (m_provider)
        m_baglanti = connect(m_provider, &TempusBelirlemeProvider::changed, this, &TempusGorunum::changed);
    Q_EMIT changed();
}

QVariantMap TempusGorunum::soru() const
{
    if (!m_provider || !m_provider->soru())
        return {};
    return soruHaritasi(*m_provider->soru());
}

int TempusGorunum::seciliIndex() const
{
    return m_provider ? m_provider->secilenIndex() : -1;
}

bool TempusGorunum::cevaplandi() const
{
    return m_provider && m_provider->cevaplandi();
}

double TempusGorunum::yaziOlcegi() const
{
    return m_provider ? m_provider->yaziBoyutu() : 1.0;
}

QVariantList TempusGorunum::cevapGecmisi() const
{
    QVariantList out;
    if (!m_provider)
        return out;
    for (const TempusCevapGecmisi &c : m_provider->cevapGecmisi()) {
        out << QVariantMap{{u"almancaCumle"_s, c.almancaCumle},
                           {u"dogruCevap"_s, c.dogruCevap},
                           {u"secilenCevap"_s, c.secilenCevap},
                           {u"dogru"_s, c.dogru},
                           {u"puan"_s, c.puan}};
    }
    return out;
}

QVariantMap TempusGorunum::soruHaritasi(const TempusSorusu &soru)
{
    return {{u"id"_s, soru.id},
            {u"almancaCumle"_s, soru.almancaCumle},
            {u"tokenler"_s, soru.cumleYapi ? soru.cumleYapi->toVariantList() : QVariantList()},
            {u"secenekler"_s, soru.secenekler},
            {u"dogruIndex"_s, soru.dogruIndex}};
}

QString TempusGorunum::sikDurumu(int index, int dogruIndex, int seciliIndex, bool cevaplandi)
{
    if (!cevaplandi)
        return index == seciliIndex ? u"secili"_s : u"normal"_s;
    if (index == dogruIndex)
        return u"dogru"_s;
    return index == seciliIndex ? u"yanlis"_s : u"pasif"_s;
}

QVariantMap TempusGorunum::sonucDegerleri() const
{
    if (!m_provider || !m_provider->soru())
        return {};
    const TempusSorusu &s = *m_provider->soru();
    const int secilen = m_provider->secilenIndex();
    const int bonus = m_provider->sonBonus();
    return {{u"puan"_s, m_provider->sonPuan()},
            {u"bonus"_s, bonus},
            {u"seninCevabin"_s, secilen >= 0 && secilen < s.secenekler.size() ? s.secenekler.at(secilen) : QString()},
            {u"dogruCevap"_s, s.dogruIndex >= 0 && s.dogruIndex < s.secenekler.size() ? s.secenekler.at(s.dogruIndex) : QString()},
            {u"yaziOlcegi"_s, m_provider->yaziBoyutu()},
            {u"oncekiSoruSayisi"_s, int(s.soruToplam)},
            {u"oncekiOrtalama"_s, s.soruOrt},
            {u"yeniPuan"_s, m_provider->sonDogru() ? 10 + bonus : 0},
            {u"beklemeSaniye"_s, m_provider->beklemeSuresiSaniye()},
            {u"otomatikIlerleme"_s, m_provider->otomatikIlerleme()},
            {u"aciklama"_s, m_provider->ddAciklama()}};
}

void TempusGorunum::sikSec(int index)
{
    sikSecGorevi(index);
}

QCoro::Task<void> TempusGorunum::sikSecGorevi(int index)
{
    QPointer<TempusGorunum> self(this);
    try {
        if (!m_provider || !m_provider->soru() || m_provider->cevaplandi())
            co_return;
        co_await m_provider->cevapKontrol(index);
        if (self)
            Q_EMIT kontrolEdildi();
    } catch (...) {
        qDebug().noquote() << u"[Tempus] cevap kontrol hata: "_s + errorText(std::current_exception());
    }
}
