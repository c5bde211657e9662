/*
 * Runs a practice session over the modal verbs, one multiple-choice question at a time.
 * oturumuBaslat clears the previous session, loads the learner's cells when there is a user, and
 * then has _soruUret build the first question. _soruUret picks a verb, then a person, then the
 * options. _cevapAlindi records the answered cell, which the next pick avoids. Because the cells
 * steer both picks, they have to be in place before a question is built.
 */
#include "features/mini_gramer_9/domain/providers/modal_cekim_provider.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/mini_gramer_fiil.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

ModalCekimProvider::ModalCekimProvider(BackendClient *client, QObject *parent)
    : MgFiilSaglayici(client, parent)
    , m_istatistikRepo(client, u"fiil"_s)
    , m_havuz(mini_gramer_fiiller::modalFiiller())
{
    m_istatistikRepo.setEtiket(u"[ModalCekim] "_s);
}

std::optional<int> ModalCekimProvider::ddKumeDogrulukYuzde() const
{
    // The counts are added before the percentage is taken, so a verb asked often weighs more. One
    // right of one and one right of three give two of four, not the mean of two percentages.
    MiniGramerCekimStat kume;
    for (const MiniGramerFiil &fiil : m_havuz)
        kume += fiilGenelStat(fiil.mastar);
    return kume.dogrulukYuzde();
}

QCoro::Task<void> ModalCekimProvider::oturumuBaslat()
{
    // 1. A new session.
    m_soru.reset();
    m_cevap.temizle();
    m_sonFiil.reset();
    m_sonKisi.reset();
    if (m_secici)
        m_secici->sifirla();
    const quint64 baslatma = oturumuAc();
    Q_EMIT soruDegisti();
    Q_EMIT changed();

    // 2. The six verbs' cells.
    if (const std::optional<QString> kullanici = userId()) {
        QStringList mastarlar;
        for (const MiniGramerFiil &f : std::as_const(m_havuz))
            mastarlar.append(f.mastar);
        // The object can be destroyed or started again during the await. The guard is tested first
        // because m_baslatma may only be read while the object lives.
        QPointer<ModalCekimProvider> guard(this);
        MgHucreHaritasi okunan = co_await m_istatistikRepo.statlariGetir(*kullanici, mastarlar);
        if (!guard || baslatma != m_baslatma)
            co_return;
        // The same learner's cells: an answer whose write the read missed stays; another learner's go.
        if (m_statKullanici == *kullanici)
            m_cekirdek->tazeOkumaKoy(std::move(okunan));
        else
            m_cekirdek->setStatlar(std::move(okunan));
        m_statKullanici = *kullanici;
    }

    // 3. The first question.
    m_yukleniyor = false;
    // The question is built before the signals go out, so listeners find the loading over and the
    // question ready together.
    _soruUret();
    Q_EMIT soruDegisti();
    Q_EMIT changed();
}

void ModalCekimProvider::_soruUret()
{
    if (!m_secici) {
        m_secici = std::make_unique<MgHavuzSecici<MiniGramerFiil>>(
            [](const MiniGramerFiil &f) { return f.mastar; },
            [](const MiniGramerFiil &f) { return int(qHash(f.mastar)); },
            [this](const MiniGramerFiil &f) { return fiilGenelStat(f.mastar); });
    }
    const MgRastgele rastgele = mgRastgele(random());

    // 1–2. The verb: never the one just answered.
    const std::optional<MiniGramerFiil> fiil = m_secici->sec(m_havuz, rastgele, m_sonFiil);
    if (!fiil)
        return;
    m_sonNeden = m_secici->sonNeden();

    // 3–6. The person, from the verb's cells.
    QList<int> adaylar;
    // Only the exact pair is left out, not the person: after können with person 0, können could
    // offer 1 to 5 and another verb 0 to 5.
    for (int i = 0; i < 6; ++i)
        if (!(m_sonFiil == fiil->mastar && m_sonKisi == i))
            adaylar.append(i);
    if (adaylar.isEmpty())
        return;
    const QString mastar = fiil->mastar;
    const MgKova kova = mgKovaSec(adaylar, [this, mastar](int kisi) { return _statCek(mastar, kisi); }, rastgele);
    const int kisi = kova.uyeler.at(rastgele(int(kova.uyeler.size())));

    // 7–9. The options and the question.
    const MgSecenekler s =
        mgSecenekleriKur(fiil->prasensFormlari.value(kisi), fiil->uniqueFormlarFor(u"prasent"_s), rastgele);
    m_soru = MiniGramerSoru{*fiil, kisi, s.secenekler, s.dogruIndex, fiilZamanEtiketi(*fiil, u"prasent"_s)};
    // Counts up even when the same cell comes again; the screen uses it to tell a new question
    // from a mere change.
    ++m_soruSayaci;
}

void ModalCekimProvider::_cevapAlindi(const MiniGramerSoru &soru)
{
    m_sonFiil = soru.fiil.mastar;
    m_sonKisi = soru.kisiIndex;
}

void ModalCekimProvider::_oturumBitti()
{
    m_soru.reset();
    if (m_secici)
        m_secici->sifirla();
}
