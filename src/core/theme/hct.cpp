/*
 * Converts sRGB colours to CAM16 hue and chroma with L* as tone, and solves the reverse problem of
 * finding an sRGB colour for a requested hue, chroma and tone. Measuring runs from channels
 * through linear light, XYZ and cone responses to hue and chroma. Solving first tries Newton's
 * method at the requested chroma; if that fails, it searches the surface of the RGB cube by hue.
 * Both directions share one set of viewing conditions, built on first use, and their formulas must
 * stay inverse to each other. Linear light and XYZ are passed between functions on a 0..100 scale,
 * not 0..1.
 */
#include "core/theme/hct.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace m3 {

namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr double kPi = std::numbers::pi;

// The rows give X, Y and Z. The middle row sums to 1, so white has Y = 100, and nthVertex and
// findResultByJ reuse that row as the luminance weights.
constexpr Mat3 kSrgbToXyz{{{0.41233895, 0.35762064, 0.18051042},
                           {0.2126, 0.7152, 0.0722},
                           {0.01932141, 0.11916382, 0.95034478}}};
constexpr Vec3 kWhitePointD65{95.047, 100.0, 108.883};
// CAM16's chromatic adaptation from XYZ into cone-like responses.
constexpr Mat3 kCat16{{{0.401288, 0.650173, -0.051461},
                       {-0.250268, 1.204414, 0.045854},
                       {-0.002079, 0.048952, 0.953127}}};

Vec3 mul(const Mat3 &m, const Vec3 &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The product applies b first and then a, so a chain of conversions reads from right to left.
Mat3 mul(const Mat3 &a, const Mat3 &b)
{
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

// Divides the adjugate by the determinant, so the matrix must not be singular.
Mat3 inverse(const Mat3 &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Mat3 r{};
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

double signum(double x)
{
    return x < 0 ? -1.0 : (x == 0 ? 0.0 : 1.0);
}

// The two branches meet at e: the cube root of 216/24389 is 6/29, and the line gives (8 + 16) /
// 116, the same 0.2069. The straight part avoids the cube root's infinite slope at zero.
double labF(double t)
{
    constexpr double e = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (kappa * t + 16) / 116;
}

double labInvF(double ft)
{
    constexpr double e = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    const double ft3 = ft * ft * ft;
    // The test is on the cube, because e is a bound on t and not on f(t).
    return ft3 > e ? ft3 : (116 * ft - 16) / kappa;
}

QRgb argbFromRgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

QRgb argbFromLinrgb(const Vec3 &linrgb)
{
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

/** The standard viewing conditions: D65, a mid-grey background of L* 50, average surround. */
struct ViewingConditions
{
    double n, aw, nbb, ncb, c, nc, fl, fLRoot, z;
    Vec3 rgbD;
    // The solver works in a space where the cone responses are already scaled
    // by the discounting and luminance factors, so that one matrix reaches it.
    Mat3 scaledDiscountFromLinrgb;
    Mat3 linrgbFromScaledDiscount;

    // The order of the steps matters: fl needs the adapting luminance, aw needs fl, rgbD and nbb,
    // and the matrices at the end need fl and rgbD. With these inputs f is 1.0, so c comes out as
    // 0.69 and nc as 1.
    ViewingConditions()
    {
        const double adaptingLuminance = 200.0 / kPi * yFromLstar(50.0) / 100.0;
        const double backgroundLstar = 50.0;
        const double surround = 2.0;
        const Vec3 rgbW = mul(kCat16, kWhitePointD65);
        const double f = 0.8 + surround / 10.0;
        c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0)
                     : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
        double d = f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
        d = std::clamp(d, 0.0, 1.0);
        nc = f;
        // A blend between full adaptation and none: d = 1 scales the white's cone response to 100,
        // while d = 0 gives a factor of 1 and leaves the response alone.
        rgbD = {d * (100.0 / rgbW[0]) + 1.0 - d, d * (100.0 / rgbW[1]) + 1.0 - d,
                d * (100.0 / rgbW[2]) + 1.0 - d};
        const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
        const double k4 = k * k * k * k;
        const double k4F = 1.0 - k4;
        fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
        n = yFromLstar(backgroundLstar) / kWhitePointD65[1];
        z = 1.48 + std::sqrt(n);
        nbb = 0.725 / std::pow(n, 0.2);
        ncb = nbb;
        Vec3 rgbA;
        for (int i = 0; i < 3; ++i) {
            const double af = std::pow(fl * rgbD[i] * rgbW[i] / 100.0, 0.42);
            rgbA[i] = 400.0 * af / (af + 27.13);
        }
        // The white's achromatic response. It uses the same 2 : 1 : 0.05 weights as p2 in
        // cam16HueChroma, so that white gets J = 100 there.
        aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;
        fLRoot = std::pow(fl, 0.25);

        Mat3 scale{};
        for (int i = 0; i < 3; ++i)
            scale[i][i] = rgbD[i] * fl / 100.0;
        scaledDiscountFromLinrgb = mul(scale, mul(kCat16, kSrgbToXyz));
        linrgbFromScaledDiscount = inverse(scaledDiscountFromLinrgb);
    }
};

// The static local is built once, on the first call, and its initialisation is thread-safe;
// afterwards it is only read.
const ViewingConditions &vc()
{
    static const ViewingConditions conditions;
    return conditions;
}

/** The linear-light values halfway between neighbouring 8-bit channel values. */
const std::array<double, 255> &criticalPlanes()
{
    // Plane i lies between channel values i and i + 1, hence 255 planes for 256 values. Plane 127
    // is at 127.5 / 255 = 0.5, which is about 21.4 in linear light. The curve must match
    // linearized().
    static const std::array<double, 255> planes = [] {
        std::array<double, 255> p{};
        for (int i = 0; i < 255; ++i) {
            const double normalized = (i + 0.5) / 255.0;
            p[i] = 100.0
                * (normalized <= 0.040449936 ? normalized / 12.92
                                             : std::pow((normalized + 0.055) / 1.055, 2.4));
        }
        return p;
    }();
    return planes;
}

// ---- CAM16 hue and chroma -------------------------------------------------

void cam16HueChroma(QRgb argb, double *hue, double *chroma)
{
    const ViewingConditions &v = vc();
    Vec3 xyz;
    xyzFromArgb(argb, xyz.data());
    const Vec3 cone = mul(kCat16, xyz);
    Vec3 adapted;
    for (int i = 0; i < 3; ++i) {
        const double d = v.rgbD[i] * cone[i];
        // A cone response can be negative, and a fractional power of a negative number is NaN, so
        // the power takes the magnitude and signum restores the sign.
        const double af = std::pow(v.fl * std::abs(d) / 100.0, 0.42);
        adapted[i] = signum(d) * 400.0 * af / (af + 27.13);
    }
    const double a = (11.0 * adapted[0] + -12.0 * adapted[1] + adapted[2]) / 11.0;
    const double b = (adapted[0] + adapted[1] - 2.0 * adapted[2]) / 9.0;
    const double u = (20.0 * adapted[0] + 20.0 * adapted[1] + 21.0 * adapted[2]) / 20.0;
    const double p2 = (40.0 * adapted[0] + 20.0 * adapted[1] + adapted[2]) / 20.0;
    const double atanDegrees = std::atan2(b, a) * 180.0 / kPi;
    // atan2 yields -180..180, so negative angles gain a full turn: -30 becomes 330.
    const double h = atanDegrees < 0 ? atanDegrees + 360.0
                                     : (atanDegrees >= 360 ? atanDegrees - 360.0 : atanDegrees);
    const double ac = p2 * v.nbb;
    const double j = 100.0 * std::pow(ac / v.aw, v.c * v.z);
    // The extra turn does not alter the cosine beyond rounding, so findResultByJ can compute the
    // same eHue from the unshifted angle.
    const double huePrime = h < 20.14 ? h + 360 : h;
    const double eHue = 0.25 * (std::cos(huePrime * kPi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * v.nc * v.ncb;
    // The 0.305 keeps the divisor above zero for black, where u is 0.
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, v.n), 0.73);
    *hue = h;
    *chroma = alpha * std::sqrt(j / 100.0);
}

// ---- HCT solver -------------------------------------------------------------

double sanitizeRadians(double angle)
{
    // fmod keeps the sign of its first argument. Adding four full turns first makes the
    // differences of hues passed here positive without changing the angle they stand for.
    return std::fmod(angle + kPi * 8, kPi * 2);
}

double trueDelinearized(double linear)
{
    const double normalized = linear / 100.0;
    const double d = normalized <= 0.0031308 ? normalized * 12.92
                                              : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return d * 255.0;
}

// Expects a component already scaled by scaledDiscountFromLinrgb, so it applies no fl or discount
// itself. The result approaches 400 but does not reach it for finite input.
double chromaticAdaptation(double component)
{
    const double af = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * af / (af + 27.13);
}

double inverseChromaticAdaptation(double adapted)
{
    const double adaptedAbs = std::abs(adapted);
    // Solves A = 400 * af / (af + 27.13) for af: an adapted value of 200 gives 27.13. Magnitudes
    // above 400 would make the quotient negative and its power NaN, so they are held at 0.
    const double base = std::max(0.0, 27.13 * adaptedAbs / (400.0 - adaptedAbs));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

/** CAM16 hue, in radians, of a linear RGB colour. */
double hueOf(const Vec3 &linrgb)
{
    // The a and b formulas below must stay equal to those in cam16HueChroma, or the solver would
    // aim at a different hue from the one measured afterwards. The result lies in -pi..pi, unlike
    // the 0..2pi target, which areInCyclicOrder evens out.
    const Vec3 scaled = mul(vc().scaledDiscountFromLinrgb, linrgb);
    const double rA = chromaticAdaptation(scaled[0]);
    const double gA = chromaticAdaptation(scaled[1]);
    const double bA = chromaticAdaptation(scaled[2]);
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    return std::atan2(b, a);
}

// True when going round from a in the positive direction meets b before c. For 350, 10 and 30
// degrees the distances are 20 and 40, so the wrap past 360 does no harm. If a equals c the result
// is false for every b.
bool areInCyclicOrder(double a, double b, double c)
{
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

bool isBounded(double x)
{
    return 0.0 <= x && x <= 100.0;
}

// Real vertices have channels in 0..100, so a negative first channel is enough to recognise this
// marker.
constexpr Vec3 kNone{-1.0, -1.0, -1.0};

/**
 * The n-th of the twelve edges of the RGB cube, intersected with the plane of
 * luminance y; kNone when that edge does not reach the plane.
 */
Vec3 nthVertex(double y, int n)
{
    const double kR = kSrgbToXyz[1][0];
    const double kG = kSrgbToXyz[1][1];
    const double kB = kSrgbToXyz[1][2];
    // The two fixed channels run through the four corner pairs as n counts up, while the third is
    // solved from the luminance. For y = 50 and n = 4, blue and red are 0 and green is 50 /
    // 0.7152, about 69.9, so the edge is hit; for n = 0, red would need about 235 and the result
    // is kNone.
    const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
    const double coordB = n % 2 == 0 ? 0.0 : 100.0;
    if (n < 4) {
        const double g = coordA, b = coordB;
        const double r = (y - g * kG - b * kB) / kR;
        return isBounded(r) ? Vec3{r, g, b} : kNone;
    }
    if (n < 8) {
        const double b = coordA, r = coordB;
        const double g = (y - r * kR - b * kB) / kG;
        return isBounded(g) ? Vec3{r, g, b} : kNone;
    }
    const double r = coordA, g = coordB;
    const double b = (y - r * kR - g * kG) / kB;
    return isBounded(b) ? Vec3{r, g, b} : kNone;
}

/** The edge of the luminance plane's polygon whose hues enclose the target hue. */
std::array<Vec3, 2> bisectToSegment(double y, double targetHue)
{
    Vec3 left = kNone, right = kNone;
    double leftHue = 0.0, rightHue = 0.0;
    bool initialized = false;
    bool uncut = true;
    for (int n = 0; n < 12; ++n) {
        const Vec3 mid = nthVertex(y, n);
        if (mid[0] < 0)
            continue;
        const double midHue = hueOf(mid);
        // The first vertex serves as both ends, so the arc starts as the full circle.
        if (!initialized) {
            left = right = mid;
            leftHue = rightHue = midHue;
            initialized = true;
            continue;
        }
        // While both ends are the same vertex the cyclic test is false for every hue, so uncut
        // lets the second vertex through. Later vertices matter only if they fall inside the
        // current arc, which then shrinks to the side holding the target.
        if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightHue = midHue;
            } else {
                left = mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

Vec3 lerpPoint(const Vec3 &source, double t, const Vec3 &target)
{
    return {source[0] + (target[0] - source[0]) * t, source[1] + (target[1] - source[1]) * t,
            source[2] + (target[2] - source[2]) * t};
}

// The point on the line through source and target where the given axis has this coordinate. The
// two must differ on that axis, or the division is by zero.
Vec3 setCoordinate(const Vec3 &source, double coordinate, const Vec3 &target, int axis)
{
    const double t = (coordinate - source[axis]) / (target[axis] - source[axis]);
    return lerpPoint(source, t, target);
}

/** The most chromatic colour of the target hue at luminance y: on the surface of the RGB cube. */
Vec3 bisectToLimit(double y, double targetHue)
{
    // Both ends lie on the plane of luminance y, and so does each point interpolated between them;
    // the search therefore changes hue without changing luminance.
    const auto segment = bisectToSegment(y, targetHue);
    Vec3 left = segment[0];
    double leftHue = hueOf(left);
    Vec3 right = segment[1];
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis])
            continue;
        int lPlane, rPlane;
        if (left[axis] < right[axis]) {
            // Plane i sits at channel value i + 0.5, so the indices are rounded outwards to
            // enclose the segment. Values 10.2 and 20.7 give planes 9 and 21, at 9.5 and 21.5.
            lPlane = static_cast<int>(std::floor(trueDelinearized(left[axis]) - 0.5));
            rPlane = static_cast<int>(std::ceil(trueDelinearized(right[axis]) - 0.5));
        } else {
            lPlane = static_cast<int>(std::ceil(trueDelinearized(left[axis]) - 0.5));
            rPlane = static_cast<int>(std::floor(trueDelinearized(right[axis]) - 0.5));
        }
        // The indices span at most -1 to 255, a distance of 256, which eight halvings bring down
        // to 1. The end indices may lie outside the table, but mPlane is strictly between them and
        // so stays in 0..254.
        for (int i = 0; i < 8; ++i) {
            if (std::abs(rPlane - lPlane) <= 1)
                break;
            const int mPlane = static_cast<int>(std::floor((lPlane + rPlane) / 2.0));
            const Vec3 mid = setCoordinate(left, criticalPlanes()[mPlane], right, axis);
            const double midHue = hueOf(mid);
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rPlane = mPlane;
            } else {
                left = mid;
                leftHue = midHue;
                lPlane = mPlane;
            }
        }
    }
    // Once an axis is down to neighbouring planes, its points round to the same 8-bit value, so
    // the midpoint is precise enough.
    return {(left[0] + right[0]) / 2, (left[1] + right[1]) / 2, (left[2] + right[2]) / 2};
}

/**
 * Newton's method on CAM16 lightness J for a colour of this hue and chroma at
 * luminance y; 0 when the colour lies outside sRGB.
 */
QRgb findResultByJ(double hueRadians, double chroma, double y)
{
    const ViewingConditions &v = vc();
    // A starting guess that follows J's rough square-root growth with luminance: y = 18.42, which
    // is tone 50, starts at about 47.
    double j = std::sqrt(y) * 11.0;
    // The reciprocal of the constant factor in cam16HueChroma's alpha; the steps below undo that
    // function from chroma back to cone responses.
    const double tInnerCoeff = 1.0 / std::pow(1.64 - std::pow(0.29, v.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * v.nc * v.ncb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    for (int iteration = 0; iteration < 5; ++iteration) {
        const double jNormalized = j / 100.0;
        // The zero test avoids dividing by the root of a zero J.
        const double alpha = (chroma == 0 || j == 0) ? 0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
        const double ac = v.aw * std::pow(jNormalized, 1.0 / v.c / v.z);
        const double p2 = ac / v.nbb;
        const double gamma =
            23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11 * t * hCos + 108.0 * t * hSin);
        const double a = gamma * hCos;
        const double b = gamma * hSin;
        // Inverts the p2, a and b formulas of cam16HueChroma. With a and b at 0, all three
        // responses are 460 * p2 / 1403, and their weighted sum of 3.05 gives p2 back.
        const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
        const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
        const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
        const Vec3 scaled{inverseChromaticAdaptation(rA), inverseChromaticAdaptation(gA),
                          inverseChromaticAdaptation(bA)};
        const Vec3 linrgb = mul(v.linrgbFromScaledDiscount, scaled);
        if (linrgb[0] < 0 || linrgb[1] < 0 || linrgb[2] < 0)
            return 0;
        const double fnj = kSrgbToXyz[1][0] * linrgb[0] + kSrgbToXyz[1][1] * linrgb[1]
            + kSrgbToXyz[1][2] * linrgb[2];
        if (fnj <= 0)
            return 0;
        // The fifth pass is accepted even if the luminance is not yet within 0.002. The margin of
        // 0.01 above 100 absorbs rounding error, and delinearized clamps what remains.
        if (iteration == 4 || std::abs(fnj - y) < 0.002) {
            if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01)
                return 0;
            return argbFromLinrgb(linrgb);
        }
        // Luminance grows roughly with the square of J.
        j = j - (fnj - y) * j / (2 * fnj);
    }
    return 0;
}

} // namespace

double linearized(int channel)
{
    const double normalized = channel / 255.0;
    if (normalized <= 0.040449936)
        return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

int delinearized(double linear)
{
    // Negative input takes the linear branch, so no fractional power of a negative number arises,
    // and the clamp turns it into 0.
    const double normalized = linear / 100.0;
    const double d = normalized <= 0.0031308 ? normalized * 12.92
                                              : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(roundHalfUp(d * 255.0)), 0, 255);
}

double yFromLstar(double lstar)
{
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return labF(y / 100.0) * 116.0 - 16.0;
}

void xyzFromArgb(QRgb argb, double xyz[3])
{
    const Vec3 lin{linearized(qRed(argb)), linearized(qGreen(argb)), linearized(qBlue(argb))};
    const Vec3 r = mul(kSrgbToXyz, lin);
    xyz[0] = r[0];
    xyz[1] = r[1];
    xyz[2] = r[2];
}

void labFromArgb(QRgb argb, double lab[3])
{
    double xyz[3];
    xyzFromArgb(argb, xyz);
    const double fx = labF(xyz[0] / kWhitePointD65[0]);
    const double fy = labF(xyz[1] / kWhitePointD65[1]);
    const double fz = labF(xyz[2] / kWhitePointD65[2]);
    lab[0] = 116.0 * fy - 16;
    lab[1] = 500.0 * (fx - fy);
    lab[2] = 200.0 * (fy - fz);
}

double lstarFromArgb(QRgb argb)
{
    double xyz[3];
    xyzFromArgb(argb, xyz);
    return 116.0 * labF(xyz[1] / 100.0) - 16.0;
}

QRgb argbFromLstar(double lstar)
{
    // A grey has the same linear value in all channels, and the luminance weights sum to 1, so Y
    // itself is that value. L* 50 gives Y of about 18.42 and channel 119.
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

double sanitizeDegrees(double degrees)
{
    // fmod keeps the sign, so -390 becomes -30 and then 330.
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    return degrees;
}

QRgb solveToArgb(double hue, double chroma, double tone)
{
    // Without chroma the hue has no effect, and at the ends of the tone scale only black or white
    // is left. Returning here also keeps y = 0 out of the solver.
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return argbFromLstar(tone);
    const double hueRadians = sanitizeDegrees(hue) / 180.0 * kPi;
    const double y = yFromLstar(tone);
    // Zero can signal failure because qRgb sets alpha to 255, so even a solved black is nonzero.
    // The fallback drops the requested chroma and takes the limit for that hue and luminance.
    if (const QRgb exact = findResultByJ(hueRadians, chroma, y))
        return exact;
    return argbFromLinrgb(bisectToLimit(y, hueRadians));
}

Hct Hct::from(double hue, double chroma, double tone)
{
    // The result is measured again from the 8-bit colour, so its values can differ from the
    // request: chroma 0 at tone 50 gives channel 119, which reads back as a tone of about 50.03.
    return fromArgb(solveToArgb(hue, chroma, tone));
}

Hct Hct::fromArgb(QRgb argb)
{
    Hct h;
    // Forces the colour opaque; the measurements below use only red, green and blue.
    h.m_argb = argb | 0xFF000000u;
    cam16HueChroma(h.m_argb, &h.m_hue, &h.m_chroma);
    h.m_tone = lstarFromArgb(h.m_argb);
    return h;
}

} // namespace m3
