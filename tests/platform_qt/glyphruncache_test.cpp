#include <gtest/gtest.h>

#include <QImage>

#include <thread>

#include "common/logfont.h"
#include "platform/dc.h"
#include "platform/qt/glyphruncache.h"
#include "platform/qt/imagedc.h"

namespace platform::qt {
namespace {

QImage DrawnText()
{
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageDc dc(image);
    qs::LogFont font;
    font.height = -40;
    font.SetFaceName("Liberation Sans");
    dc.SelectFont(font);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(textalign::Baseline | textalign::Left);
    dc.TextOut({20, 80}, "Hg");
    return image;
}

// The shaped runs stand on font engines of the thread that shaped them: a
// text drawn on another thread is shaped there, in that thread's own cache,
// and comes out the same.
TEST(GlyphRunCache, EachThreadShapesIntoACacheOfItsOwn)
{
    GlyphRunCache& mine = GlyphRunCache::Shared();
    mine.Clear();
    const QImage here = DrawnText();
    EXPECT_EQ(mine.Size(), 1U);
    QImage there;
    const GlyphRunCache* theirs = nullptr;
    std::size_t theirSize = 0;
    std::thread([&] {
        there = DrawnText();
        theirs = &GlyphRunCache::Shared();
        theirSize = theirs->Size();
    }).join();
    EXPECT_NE(theirs, &mine);
    EXPECT_EQ(theirSize, 1U);
    EXPECT_EQ(mine.Size(), 1U);
    EXPECT_EQ(there, here);
}

} // namespace
} // namespace platform::qt
