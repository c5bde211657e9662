/*
 * Checks an image painted from a colour id: a glow that starts in the top left corner and fades to
 * transparent. The tests read pixels from the painted image, then try valid and invalid ids, and
 * last ask the provider for sizes it has to adjust.
 */
#include "app/glow_image_provider.h"

#include <QColor>
#include <gtest/gtest.h>

using quillavar::GlowImageProvider;

TEST(GlowImage, FadesFromTheColourAtTheCornerToNothingAtTheFarEdge)
{
    // The id is alpha first, then red, green and blue: 40 is an alpha of 64 out of 255.
    const QImage image = GlowImageProvider::paint(QStringLiteral("40e8c27a"), 64);
    ASSERT_EQ(image.size(), QSize(64, 64));
    const QColor corner = image.pixelColor(0, 0);
    EXPECT_NEAR(corner.alpha(), 0x40, 2);
    EXPECT_NEAR(corner.red(), 0xe8, 8);
    EXPECT_NEAR(corner.green(), 0xc2, 8);
    EXPECT_NEAR(corner.blue(), 0x7a, 8);
    // halfway along an edge: about half the alpha; beyond the radius: transparent
    EXPECT_NEAR(image.pixelColor(32, 0).alpha(), 0x20, 3);
    // The far corner lies about 89 pixels away, outside the fade of 64.
    EXPECT_EQ(image.pixelColor(63, 63).alpha(), 0);
    // the gradient only falls off: no pixel outweighs its neighbour nearer the corner
    for (int x = 1; x < 64; ++x)
        EXPECT_LE(image.pixelColor(x, x).alpha(), image.pixelColor(x - 1, x - 1).alpha()) << x;
}

TEST(GlowImage, ReadsTheColourForms)
{
    struct Case
    {
        const char *id;
        bool valid;
    };
    const Case cases[] = {{"40e8c27a", true}, {"e8c27a", true}, {"", false}, {"not-a-colour", false}};
    // An id that cannot be read gives a null image; six digits without an alpha are accepted.
    for (const Case &c : cases)
        EXPECT_EQ(!GlowImageProvider::paint(QString::fromLatin1(c.id), 16).isNull(), c.valid) << c.id;
}

TEST(GlowImage, TheRequestedSizeIsKeptWithinBounds)
{
    GlowImageProvider provider;
    QSize size;
    // An empty request gets 256; otherwise the longer side makes the square, so 100 x 80 gives 100
    // x 100, up to 1024.
    EXPECT_EQ(provider.requestImage(QStringLiteral("40e8c27a"), &size, QSize()).size(), QSize(256, 256));
    EXPECT_EQ(size, QSize(256, 256));
    EXPECT_EQ(provider.requestImage(QStringLiteral("40e8c27a"), &size, QSize(100, 80)).size(), QSize(100, 100));
    EXPECT_EQ(provider.requestImage(QStringLiteral("40e8c27a"), &size, QSize(9000, 9000)).size(), QSize(1024, 1024));
}
