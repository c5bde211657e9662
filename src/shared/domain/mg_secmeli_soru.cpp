/*
 * Builds a four-option question and holds the answer given to it. Choosing and typing both end in
 * isle, and once answered, further input is refused until temizle.
 */
#include "shared/domain/mg_secmeli_soru.h"

#include <algorithm>

std::optional<MgSecenekler> mgCekimSecenekleri(const QString &dogru, QStringList digerleri, QRandomGenerator &random)
{
    digerleri.removeAll(dogru);
    std::shuffle(digerleri.begin(), digerleri.end(), random);
    // The right form goes in first, so the limit of four can't squeeze it out. Others "b", "b",
    // "c" yield only three distinct forms and thus no question.
    QStringList formlar{dogru};
    for (const QString &form : std::as_const(digerleri))
        if (formlar.size() < 4 && !formlar.contains(form))
            formlar.append(form);
    std::shuffle(formlar.begin(), formlar.end(), random);
    if (formlar.size() < 4)
        return std::nullopt;
    return MgSecenekler{formlar, int(formlar.indexOf(dogru))};
}

void MgSecmeliCevap::temizle()
{
    m_cevaplandi = false;
    m_secilenIndex = -1;
    m_sonBonus = 0;
}

bool MgSecmeliCevap::sec(int index, const QStringList &secenekler, int dogruIndex, const Kaydet &kaydet)
{
    if (m_cevaplandi || index < 0 || index >= secenekler.size())
        return false;
    isle(index == dogruIndex, secenekler.at(index), index, kaydet);
    return true;
}

bool MgSecmeliCevap::yaz(const QString &text, const QString &dogruForm, Normal normal, const Kaydet &kaydet)
{
    const QString metin = text.trimmed();
    if (m_cevaplandi || metin.isEmpty())
        return false;
    // Both sides pass through the same normalisation; -1 marks that no option was chosen.
    isle(normal(metin) == normal(dogruForm), metin, -1, kaydet);
    return true;
}

void MgSecmeliCevap::isle(bool dogru, const QString &verilen, int secilen, const Kaydet &kaydet)
{
    // The callback supplies the make-up point and runs before the answer's state is set.
    m_sonBonus = kaydet ? kaydet(dogru, verilen) : 0;
    m_cevaplandi = true;
    m_sonDogru = dogru;
    m_secilenIndex = secilen;
}
