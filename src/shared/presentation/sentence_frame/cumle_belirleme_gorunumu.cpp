/*
 * Connects a QML view to the state holder of a sentence exercise: it relays the holder's change
 * signal, reads the result values from it and runs the answer check. The check is a coroutine that
 * reports success by a signal, which subclasses trigger by passing in their own question test and
 * check.
 */
#include "shared/presentation/sentence_frame/cumle_belirleme_gorunumu.h"

#include "core/utils/error_text.h"
#include "shared/domain/cumle_belirleme_temeli.h"

#include <QDebug>

using namespace Qt::StringLiterals;

CumleBelirlemeGorunumu::CumleBelirlemeGorunumu(QString etiket, QObject *parent)
    : QObject(parent)
    , m_etiket(std::move(etiket))
{
}

CumleBelirlemeTemeli *CumleBelirlemeGorunumu::temel() const
{
    return m_temel;
}

void CumleBelirlemeGorunumu::temelKoy(CumleBelirlemeTemeli *temel)
{
    if (m_temel == temel)
        return;
    // The old connection goes first, or the previous holder would keep triggering this view's
    // updates.
    disconnect(m_baglanti);
    m_temel = temel;
    if (m_temel)
        m_baglanti = connect(m_temel, &CumleBelirlemeTemeli::changed, this, &CumleBelirlemeGorunumu::changed);
    Q_EMIT changed();
}

bool CumleBelirlemeGorunumu::cevaplandi() const
{
    return m_temel && m_temel->cevaplandi();
}

QVariantMap CumleBelirlemeGorunumu::ortakSonucDegerleri(int oncekiSoru, double oncekiOrtalama) const
{
    if (!m_temel)
        return {};
    const int bonus = m_temel->sonBonus();
    // A right answer counts 10 plus the bonus, so a bonus of 1 gives 11; a wrong one counts 0.
    return {{u"puan"_s, m_temel->sonPuan()},
            {u"bonus"_s, bonus},
            {u"oncekiSoruSayisi"_s, oncekiSoru},
            {u"oncekiOrtalama"_s, oncekiOrtalama},
            {u"yeniPuan"_s, m_temel->sonDogru() ? 10 + bonus : 0},
            {u"beklemeSaniye"_s, m_temel->beklemeSuresiSaniye()},
            {u"otomatikIlerleme"_s, m_temel->otomatikIlerleme()}};
}

void CumleBelirlemeGorunumu::kontrolEt(std::function<bool()> soruVar, std::function<QCoro::Task<void>()> kontrol)
{
    // The returned task is dropped and the coroutine runs on by itself, so it has to catch its own
    // exceptions.
    kontrolGorevi(std::move(soruVar), std::move(kontrol));
}

QCoro::Task<void> CumleBelirlemeGorunumu::kontrolGorevi(std::function<bool()> soruVar,
                                                        std::function<QCoro::Task<void>()> kontrol)
{
    // The view may be destroyed while the check is suspended; the guarded pointer and the copied
    // label are what may be used afterwards.
    QPointer<CumleBelirlemeGorunumu> self(this);
    const QString etiket = m_etiket;
    try {
        if (!m_temel || !soruVar() || m_temel->cevaplandi())
            co_return;
        co_await kontrol();
        if (self)
            Q_EMIT kontrolEdildi();
    } catch (...) {
        qDebug().noquote() << etiket + u"cevap kontrol hata: "_s + errorText(std::current_exception());
    }
}
