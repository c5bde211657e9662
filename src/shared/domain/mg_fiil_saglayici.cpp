/*
 * Reads verb cells and records a chosen option under the same key, the infinitive plus the person
 * label, so both sides must take the label from kisiEtiketleri().
 */
#include "shared/domain/mg_fiil_saglayici.h"

MiniGramerCekimStat MgFiilSaglayici::_statCek(const QString &mastar, int kisiIndex) const
{
    return m_cekirdek->statCek(mastar, kisiEtiketleri().value(kisiIndex));
}

void MgFiilSaglayici::cevapVer(int index)
{
    // The range check protects at(index) below, and cevaplandi() keeps a second tap from recording
    // again.
    if (!m_oturumAktif || m_cevap.cevaplandi() || !m_soru || index < 0 || index >= m_soru->secenekler.size())
        return;
    const MiniGramerSoru &soru = *m_soru;
    const bool dogru = index == soru.dogruIndex;
    const QString kisi = kisiEtiketleri().value(soru.kisiIndex);
    const MgCevap cevap{soru.fiil.mastar,         kisi, dogru, kisi + u' ' + soru.fiil.mastar,
                        soru.secenekler.at(index), soru.secenekler.value(soru.dogruIndex)};
    const std::optional<QString> kullanici = userId();
    // The callback ignores its own arguments because cevap already carries the verdict and both
    // forms.
    m_cevap.sec(index, soru.secenekler, soru.dogruIndex,
                [&](bool, const QString &) { return m_cekirdek->cevapKaydet(cevap, _aktifRepo(), kullanici); });
    _cevapAlindi(soru);
    Q_EMIT changed();
}
