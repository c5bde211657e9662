// The body of a screen that loads its content: spinner, error with retry, empty text or content.

#include "shared/presentation/yukleme_durumu.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(YuklemeDurumu, TheErrorShowsOnlyWhileNothingIsHeldAndAReloadWaitsOnlyWhereAsked)
{
    using H = YuklemeDurumu::Hali;
    // Fields not named in a row keep their defaults, so H{} stands for a screen that has reported
    // nothing yet. The rows fix the precedence: held content wins over an error and over a running
    // reload, unless the screen asked to wait for reloads; without content, a running load hides
    // the old error.
    const struct
    {
        const char *ad;
        H hali;
        const char *durum;
    } rows[] = {
        {"nothing to load from yet", H{}, "yukleniyor"},
        {"first load runs", H{.yukleniyor = true}, "yukleniyor"},
        {"nothing loaded and no load started", H{.yukleniyor = false}, "yukleniyor"},
        {"first load failed", H{.yukleniyor = false, .hataVar = true}, "hata"},
        {"retry after a failure runs", H{.yukleniyor = true, .hataVar = true}, "yukleniyor"},
        {"content held", H{.yukleniyor = false, .icerikVar = true}, "liste"},
        {"held content is empty", H{.yukleniyor = false, .icerikVar = true, .icerikBos = true}, "bos"},
        {"reload failed over held content",
         H{.yukleniyor = false, .icerikVar = true, .hataVar = true}, "liste"},
        {"reload runs over held content", H{.yukleniyor = true, .icerikVar = true}, "liste"},
        {"reload runs over held content, screen waits",
         H{.yukleniyor = true, .icerikVar = true, .yenilemedeBekle = true}, "yukleniyor"},
        {"reload failed, screen that waits on reloads",
         H{.yukleniyor = false, .icerikVar = true, .hataVar = true, .yenilemedeBekle = true}, "liste"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.ad);
        const YuklemeDurumu d = YuklemeDurumu::belirle(row.hali, u"kaputt"_s, u"nochmal"_s);
        EXPECT_EQ(d.durum, QString::fromUtf8(row.durum));
        // Both texts are handed through in every state, not just in "hata", so a view can bind to
        // them without looking at the state first.
        EXPECT_EQ(d.hataMetni, u"kaputt"_s);
        EXPECT_EQ(d.tekrarDeneMetni, u"nochmal"_s);
    }
}
