/*
 * Works out the height of a bottom sheet while it is dragged and after it is let go. The shares
 * set as properties become pixel bounds in alt() and ust(), which surukle() and birak() both use.
 * The current height is not kept here: the caller passes it in with the window height on each
 * call.
 */
#include "shared/presentation/widgets/sheet_surukleme.h"

#include "core/utils/yeni_deger.h"

#include <algorithm>
#include <cmath>

SheetSurukleme::SheetSurukleme(QObject *parent)
    : QObject(parent)
{
}

void SheetSurukleme::setAcilis(qreal pay)
{
    // qFuzzyCompare does not work against 0, which is the initial share, so both sides are shifted
    // by 1.
    if (qFuzzyCompare(m_acilis + 1, pay + 1))
        return;
    m_acilis = pay;
    Q_EMIT changed();
}

void SheetSurukleme::setEnAz(qreal pay)
{
    if (qFuzzyCompare(m_enAz + 1, pay + 1))
        return;
    m_enAz = pay;
    Q_EMIT changed();
}

void SheetSurukleme::setEnCok(qreal pay)
{
    if (qFuzzyCompare(m_enCok + 1, pay + 1))
        return;
    m_enCok = pay;
    Q_EMIT changed();
}

void SheetSurukleme::setYapisir(bool yapisir)
{
    if (yeniDeger(m_yapisir, yapisir))
        Q_EMIT changed();
}

bool SheetSurukleme::etkin() const
{
    return m_acilis > 0 && ((m_enCok > m_acilis) || (m_enAz > 0 && m_enAz < m_acilis));
}

qreal SheetSurukleme::alt(qreal pencere) const
{
    const qreal pay = m_enAz > 0 ? std::min(m_enAz, m_acilis) : m_acilis;
    return pencere * pay;
}

qreal SheetSurukleme::ust(qreal pencere) const
{
    // Taking the larger share keeps this at or above alt() for non-negative shares, as std::clamp
    // needs ordered bounds.
    return pencere * std::max(m_enCok, m_acilis);
}

qreal SheetSurukleme::surukle(qreal baslangic, qreal yukari, qreal pencere) const
{
    // Below the lowest height the sheet follows only so far, enough to show it will close.
    return std::clamp(baslangic + yukari, alt(pencere) * 0.5, ust(pencere));
}

QVariantMap SheetSurukleme::birak(qreal yukseklik, qreal pencere) const
{
    const qreal acilis = pencere * m_acilis;
    const qreal h = yukseklik > 0 ? yukseklik : acilis;
    auto sonuc = [](qreal y, bool kapat) {
        return QVariantMap{{QStringLiteral("yukseklik"), y}, {QStringLiteral("kapat"), kapat}};
    };
    if (h < alt(pencere) - kapatmaPayi)
        return sonuc(0, true);
    if (m_yapisir) {
        // The nearer of the opening and the top height; anything below the opening returns to it.
        const qreal ustH = ust(pencere);
        // With an opening of 500 and a top of 900, 710 rests at 900 and 690 goes back to the
        // opening.
        return sonuc(h - acilis > (ustH - acilis) / 2 ? ustH : 0, false);
    }
    const qreal serbest = std::clamp(h, alt(pencere), ust(pencere));
    // Within half a pixel of the opening counts as the opening, so rounding does not leave a
    // separate height.
    return sonuc(std::abs(serbest - acilis) < 0.5 ? 0 : serbest, false);
}
