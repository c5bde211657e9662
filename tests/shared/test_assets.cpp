#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

/** A point of an image, in fractions of its width and height, and the colour expected there. */
struct Probe
{
    double x;
    double y;
    QRgb argb; // 0: fully transparent
};

QImage renderSvg(const QString &path, int width)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSizeF size = renderer.defaultSize();
    QImage image(width, qRound(width * size.height() / size.width()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

bool near(QRgb a, QRgb b)
{
    if (qAlpha(a) == 0 && qAlpha(b) == 0)
        return true;
    return qAbs(qRed(a) - qRed(b)) <= 4 && qAbs(qGreen(a) - qGreen(b)) <= 4 && qAbs(qBlue(a) - qBlue(b)) <= 4
           && qAbs(qAlpha(a) - qAlpha(b)) <= 4;
}

void expectDrawing(const QString &path, double aspect, const std::vector<Probe> &probes)
{
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFile::exists(path));
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_NEAR(renderer.defaultSize().width() / double(renderer.defaultSize().height()), aspect, 0.01);
    const QImage image = renderSvg(path, 600);
    for (const Probe &p : probes) {
        const QRgb pixel = image.pixel(int(p.x * (image.width() - 1)), int(p.y * (image.height() - 1)));
        const QRgb expected = p.argb;
        EXPECT_TRUE(near(pixel, expected)) << "at " << p.x << "," << p.y << ": " << QColor::fromRgba(pixel).name(QColor::HexArgb).toStdString()
                                           << " instead of " << QColor::fromRgba(expected).name(QColor::HexArgb).toStdString();
    }
}

constexpr QRgb white = 0xFFFFFFFF;
constexpr double third = 1.0 / 6, half = 0.5, last = 5.0 / 6;

} // namespace

// Qt's renderer (SVG Tiny) ignores clip paths and masks: these checks draw every
// packaged vector image with it and look at the colours where the design puts them.
TEST(Assets, FlagsAreDrawnByQtsRendererWithTheirProportionsAndColours)
{
    expectDrawing(QStringLiteral(":/assets/flags/de.svg"), 5.0 / 3,
                  {{half, third, 0xFF000000}, {half, half, 0xFFDD0000}, {half, last, 0xFFFFCE00}});
    expectDrawing(QStringLiteral(":/assets/flags/ru.svg"), 1.5,
                  {{half, third, white}, {half, half, 0xFF0039A6}, {half, last, 0xFFD52B1E}});
    expectDrawing(QStringLiteral(":/assets/flags/pl.svg"), 1.6, {{half, 0.25, white}, {half, 0.75, 0xFFDC143C}});
    expectDrawing(QStringLiteral(":/assets/flags/uk.svg"), 1.5, {{half, 0.25, 0xFF0057B7}, {half, 0.75, 0xFFFFD700}});
    expectDrawing(QStringLiteral(":/assets/flags/ro.svg"), 1.5,
                  {{third, half, 0xFF002B7F}, {half, half, 0xFFFCD116}, {last, half, 0xFFCE1126}});
    // Turkey: the crescent's outer edge is white, its hollow red, the star white.
    expectDrawing(QStringLiteral(":/assets/flags/tr.svg"), 1.5,
                  {{0.05, 0.1, 0xFFE30A17}, {60.0 / 300, half, white}, {115.0 / 300, half, 0xFFE30A17},
                   {179.0 / 300, half, white}, {0.9, half, 0xFFE30A17}});
    // Egypt: red, white, black, with the gold emblem in the middle.
    expectDrawing(QStringLiteral(":/assets/flags/eg.svg"), 1.5,
                  {{half, third, 0xFFCE1126}, {0.1, half, white}, {half, last, 0xFF000000}, {half, half, 0xFFC09300}});
    // United Kingdom: the counterchanged saltire keeps the broad white above the red at the hoist.
    expectDrawing(QStringLiteral(":/assets/flags/gb.svg"), 2.0,
                  {{half, 0.05, 0xFFC8102E}, {0.05, half, 0xFFC8102E}, {0.3, 0.9, 0xFF012169},
                   {10.0 / 60, 6.0 / 30, 0xFFC8102E}, {10.0 / 60, 3.5 / 30, white},
                   {50.0 / 60, 24.0 / 30, 0xFFC8102E}, {50.0 / 60, 26.5 / 30, white}});
}

TEST(Assets, ProviderLogosAreDrawnByQtsRenderer)
{
    expectDrawing(QStringLiteral(":/assets/logo/google.svg"), 1.0,
                  {{0.02, 0.02, 0}, {half, half, 0}, {33.0 / 48, 24.0 / 48, 0xFF4285F4}, {24.0 / 48, 7.5 / 48, 0xFFEA4335},
                   {7.5 / 48, 24.0 / 48, 0xFFFBBC05}, {24.0 / 48, 40.5 / 48, 0xFF34A853}});
    expectDrawing(QStringLiteral(":/assets/logo/facebook.svg"), 1.0,
                  {{0.02, 0.02, 0}, {0.2, half, 0xFF1877F2}, {23.75 / 48, 38.0 / 48, white}});
    expectDrawing(QStringLiteral(":/assets/logo/apple.svg"), 1.0,
                  {{0.02, 0.02, 0}, {0.4, 0.6, 0xFF000000}, {0.6, 0.2, 0xFF000000}});
}

TEST(Assets, LogoIsASquareImageWithTransparency)
{
    const QImage logo(QStringLiteral(":/assets/logo/logo_v2.png"));
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(512, 512));
    EXPECT_TRUE(logo.hasAlphaChannel());
    EXPECT_EQ(qAlpha(logo.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(logo.pixel(256, 60)), 255);
}

namespace {

/** The mean difference of two images' channels, 0..255; -1 when their sizes differ. */
double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

} // namespace

// The welcome screen draws small copies of the flags and the logo (rendered by
// assets-src/render-assets): each must still show what its source shows.
TEST(Assets, SmallCopiesShowWhatTheirSourcesShow)
{
    for (const char *country : {"de", "eg", "gb", "pl", "ro", "ru", "tr", "uk"}) {
        SCOPED_TRACE(country);
        const QString svg = QStringLiteral(":/assets/flags/%1.svg").arg(QLatin1String(country));
        const QImage copy(QStringLiteral(":/assets/flags/%1_60x40.png").arg(QLatin1String(country)));
        ASSERT_EQ(copy.size(), QSize(60, 40));
        QSvgRenderer renderer(svg);
        QImage drawn(60, 40, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter); // stretched to 60 × 40, as the mark shows it
        painter.end();
        EXPECT_LT(meanDifference(copy, drawn), 6.0);
    }
    const QImage logo(QStringLiteral(":/assets/logo/logo_v2.png"));
    const QImage small(QStringLiteral(":/assets/logo/logo_v2_192.png"));
    ASSERT_EQ(small.size(), QSize(192, 192));
    EXPECT_LT(meanDifference(small, logo.scaled(192, 192, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 6.0);
}
