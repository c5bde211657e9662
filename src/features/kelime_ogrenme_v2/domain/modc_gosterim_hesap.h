#pragma once

#include <QList>
#include <QString>
#include <optional>

/**
 * The display rules of guided vocabulary learning: the stage table (31 stages by
 * CEFR level), the percentage shown towards a stage's threshold with its buffer,
 * and the stage labels ("B1 · 3").
 */
namespace modc_gosterim_hesap {

/** The last guided stage. */
inline constexpr int kSonAsama = 31;

/** One level of the stage table: its stages are ilkAsama .. ilkAsama + asamaSayisi - 1. */
struct AsamaBlogu
{
    QString seviye;
    int ilkAsama = 1;
    int asamaSayisi = 0;
};

/** A1 7, A2 6, B1 6, B2 5, C1 4, C2 3 stages, in this order. */
const QList<AsamaBlogu> &asamaTablosu();

/** The level whose stages hold \a asama; none outside 1..31. */
std::optional<AsamaBlogu> asamaBlogu(int asama);

/** The number of stages of a level ("A1" 7 .. "C2" 3); none for another text. */
std::optional<int> blokAsamaSayisi(const QString &seviye);

/**
 * The percentage shown for a stage (0..100): with a base b and a threshold e
 * above it, (m - b) / (e - b) × 100, otherwise the raw mastery m; rounded,
 * halves away from zero, and clamped.
 */
int modcGosterilenYuzdeHesapla(std::optional<double> baz, std::optional<int> esik, double mastery);

/** A fall of less than 5 points keeps the last shown value; anything else shows the new one. */
int modcGosterimTamponla(int sonGosterilen, int yeni);

/** "A1 · 1" for stage 1 .. "C2 · 3" for stage 31; empty outside 1..31. */
QString modcAsamaEtiketi(int asama);

/** Runs of consecutive stages, each as its label or "first – last", joined with " · ". */
QString modcGecilenAraligi(const QList<int> &asamalar);

/** The nearest whole number, halves away from zero. */
int yuvarla(double x);

} // namespace modc_gosterim_hesap
