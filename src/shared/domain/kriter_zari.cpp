/*
 * Supplies the parts a criterion draw is built from: the random source, the mapping from a roll to
 * a criterion, the fallback order and the bounded list of recent ids. The selector's draw template
 * rolls through zarAt and appends each accepted id to the window, which later draws test against.
 */
#include "shared/domain/kriter_zari.h"

#include <QRandomGenerator>
#include <QSet>
#include <memory>

RastgeleKaynak sistemRastgeleKaynagi()
{
    // Copies of the returned function share this generator, so they continue one sequence instead
    // of each repeating the same numbers.
    auto generator = std::make_shared<QRandomGenerator>(QRandomGenerator::securelySeeded());
    return [generator](int bound) { return static_cast<int>(generator->bounded(bound)); };
}

QString kriterSec(int r)
{
    if (r < 15)
        return QStringLiteral("yeni");
    if (r < 50)
        return QStringLiteral("zayif");
    if (r < 80)
        return QStringLiteral("gelisim");
    return QStringLiteral("guclendirme");
}

QStringList yedekKriterSirasi()
{
    return {QStringLiteral("yeni"), QStringLiteral("zayif"), QStringLiteral("gelisim"), QStringLiteral("guclendirme")};
}

void SonIdPenceresi::ekle(qint64 id)
{
    m_idler.append(id);
    while (m_idler.size() > m_enFazla)
        m_idler.removeFirst();
}

int SonIdPenceresi::farkliSayisi() const
{
    return int(QSet<qint64>(m_idler.cbegin(), m_idler.cend()).size());
}

// The window takes its size from m_ayar because the parameter has been moved from by then; m_ayar
// must stay declared before it.
KriterliSecici::KriterliSecici(KriterliSecimAyari ayar, RastgeleKaynak zar)
    : m_ayar(std::move(ayar))
    , m_zar(zar ? std::move(zar) : sistemRastgeleKaynagi())
    , m_pencere(m_ayar.pencereBoyu)
{
}

void KriterliSecici::setZar(RastgeleKaynak zar)
{
    m_zar = zar ? std::move(zar) : sistemRastgeleKaynagi();
}

QString KriterliSecici::zarAt()
{
    return kriterSec(m_zar(100));
}

void KriterliSecici::gunluk(const QString &metin) const
{
    if (m_ayar.gunlukOneki.isEmpty())
        qDebug().noquote() << metin;
    else
        qDebug().noquote() << m_ayar.gunlukOneki + QLatin1Char(' ') + metin;
}
