/*
 * Steps through a fixed list of questions, alternating cevapla and devam. soru is the gate for the
 * answer and card queries: it gives null once the quiz has ended. The right counts and the answer
 * log change only in cevapla.
 */
#include "shared/domain/secmeli_quiz.h"

SecmeliQuizOturumu::SecmeliQuizOturumu(QList<SecmeliSoru> sorular)
    : m_sorular(std::move(sorular))
{
    // An empty list is finished from the start, so devam never reports its end.
    m_bitti = m_sorular.isEmpty();
}

int SecmeliQuizOturumu::toplam(const QString &tur) const
{
    int n = 0;
    for (const SecmeliSoru &s : m_sorular)
        if (s.tur == tur)
            ++n;
    return n;
}

const SecmeliSoru *SecmeliQuizOturumu::soru() const
{
    if (m_bitti || m_index < 0 || m_index >= m_sorular.size())
        return nullptr;
    return &m_sorular.at(m_index);
}

QStringList SecmeliQuizOturumu::degerler() const
{
    const SecmeliSoru *s = soru();
    return s ? s->degerler : QStringList();
}

QString SecmeliQuizOturumu::kartDurumu(const QString &deger) const
{
    const SecmeliSoru *s = soru();
    if (!s || !m_cevaplandi)
        return QString();
    // Tested before the chosen card, so the right card is marked even after a wrong choice.
    if (deger == s->dogruDeger)
        return QStringLiteral("dogru");
    if (m_secilen == deger)
        return QStringLiteral("yanlis");
    return QString();
}

std::optional<bool> SecmeliQuizOturumu::cevapla(const QString &deger)
{
    const SecmeliSoru *s = soru();
    if (!s || m_cevaplandi)
        return std::nullopt;
    const bool dogru = deger == s->dogruDeger;
    m_secilen = deger;
    m_cevaplandi = true;
    if (dogru) {
        ++m_dogru;
        ++m_turDogru[s->tur];
    }
    m_cevaplar.append({m_index, dogru});
    return dogru;
}

bool SecmeliQuizOturumu::devam()
{
    // An unanswered question cannot be skipped, and true is returned only once, on the step that
    // ends the quiz.
    if (!m_cevaplandi || m_bitti)
        return false;
    if (m_index + 1 < m_sorular.size()) {
        ++m_index;
        m_secilen.reset();
        m_cevaplandi = false;
        return false;
    }
    m_bitti = true;
    return true;
}
