#pragma once

#include <QRgb>
#include <cmath>

// Colour science behind the seed-generated colour scheme: the CAM16 colour
// appearance model under the default viewing conditions, CIE L*, and HCT
// (CAM16 hue and chroma with L* as tone).
namespace m3 {

/** An sRGB channel (0..255) as linear light, 0..100. */
double linearized(int channel);
/** Linear light (0..100) back to an sRGB channel, rounded and clamped to 0..255. */
int delinearized(double linear);

double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(QRgb argb);
/** The grey of the given L*. */
QRgb argbFromLstar(double lstar);

/** CIE XYZ (D65, Y in 0..100) of an sRGB colour. */
void xyzFromArgb(QRgb argb, double xyz[3]);

/** CIE L*a*b* (D65) of an sRGB colour. */
void labFromArgb(QRgb argb, double lab[3]);

/** Degrees into [0, 360). */
double sanitizeDegrees(double degrees);

/** Rounds halves up, the rounding the colour algorithms are defined with. */
inline double roundHalfUp(double x)
{
    return std::floor(x + 0.5);
}

/** A colour in HCT: CAM16 hue and chroma, and L* as tone; always a displayable sRGB colour. */
class Hct
{
public:
    /** The sRGB colour of exactly this hue and tone whose chroma is nearest to \a chroma. */
    static Hct from(double hue, double chroma, double tone);
    static Hct fromArgb(QRgb argb);

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }
    double tone() const { return m_tone; }
    QRgb toArgb() const { return m_argb; }

private:
    double m_hue = 0;
    double m_chroma = 0;
    double m_tone = 0;
    QRgb m_argb = 0xFF000000;
};

/** Solves HCT to sRGB: hue and tone held exactly, chroma reduced until the colour fits in sRGB. */
QRgb solveToArgb(double hue, double chroma, double tone);

} // namespace m3
