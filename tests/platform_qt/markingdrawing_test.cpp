#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/qt/imagedc.h"
#include "platform_qt/builtmusicfonts.h"
#include "platform_qt/shownimage.h"
#include "qscore/base/ipersistable.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/clefrenderer.h"
#include "qscore/song/song.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using test::DarkPixelsOnImage;
using test::ImagePixels;
using test::kImageGap;
using test::kImageResolution;
using test::Paint;

constexpr int kTop = 4 * kImageGap;
constexpr int kMiddle = kTop + 2 * kImageGap;
constexpr int kBottom = kTop + 4 * kImageGap;

using qs::test::BuildDir;

// The start of a line of music as the page paints it: a clef, a key
// signature, a time signature, a smaller clef change and a tempo sign on a
// stave of their own, kept as a picture for a person to look at.
class MarkingDrawingOnImage : public ::testing::Test, public test::SongKit {
protected:
    MarkingDrawingOnImage()
    {
        context.PageGeometry().SetLineGap(kImageGap);
        ShowSong();
        stave = AddStave("Upper", 1);
        clef = Filed(test::MakeClefAt(Services(), stave, 0, ClefType::Treble));
        change = Filed(test::MakeClefAt(Services(), stave, 960, ClefType::Bass, 70));
        keySig = Filed(test::MakeKeySigAt(Services(), stave, 0, KeySigType::AMajor));
        const ScoreServices unfiled{song, &notifier, &undoManager};
        timeSig = test::ObjectOf(test::MakeTimeSigAt(unfiled, 0, 3, 4));
        common = test::ObjectOf(test::MakeTimeSigAt(unfiled, 960, 4, 4, true));
        tempo = test::ObjectOf(test::MakeTempoAt(unfiled, 0, 120));
    }
    std::shared_ptr<IMusicObjectView> Filed(const std::shared_ptr<IPersistable>& made)
    {
        song->AddToList(made, ShouldDelete::No);
        return test::ObjectOf(made);
    }

    test::BuiltMusicFonts musicFonts;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<IMusicObjectView> clef;
    std::shared_ptr<IMusicObjectView> change;
    std::shared_ptr<IMusicObjectView> keySig;
    std::shared_ptr<IMusicObjectView> timeSig;
    std::shared_ptr<IMusicObjectView> common;
    std::shared_ptr<IMusicObjectView> tempo;
};

TEST_F(MarkingDrawingOnImage, SignsSitOnTheStaveWhereAMusicianExpectsThem)
{
    constexpr int kClefX = kImageGap;
    constexpr int kKeySigX = 6 * kImageGap;
    constexpr int kTimeSigX = 10 * kImageGap;
    constexpr int kChangeX = 13 * kImageGap;
    constexpr int kCommonX = 18 * kImageGap;
    constexpr int kTempoX = 22 * kImageGap;
    const int width = 24 * kImageGap;
    const int height = 12 * kImageGap;
    QImage image(ImagePixels(width), ImagePixels(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        platform::qt::ImageDc dc(image, {kImageResolution, kImageResolution});
        test::MapLogicalInches(dc, kImageResolution);
        for (int line = 0; line < 5; ++line) {
            dc.MoveTo({0, kTop + line * kImageGap});
            dc.LineTo({width, kTop + line * kImageGap});
        }
        ClefRenderer::DrawAtScale(test::ClefSpacingOf(*clef), test::InputOf(*clef), dc, {kClefX, kMiddle});
        Paint(*keySig, dc, {kKeySigX, kMiddle}, nullptr, -1);
        Paint(*timeSig, dc, {kTimeSigX, kMiddle}, nullptr, -1);
        ClefRenderer::DrawAtScale(test::ClefSpacingOf(*change), test::InputOf(*change), dc, {kChangeX, kMiddle});
        Paint(*common, dc, {kCommonX, kMiddle}, nullptr, -1);
        Paint(*tempo, dc, {kTempoX, kTop - 2 * kImageGap}, nullptr, -1);
    }
    std::filesystem::create_directories(BuildDir() / "shown");
    EXPECT_TRUE(image.save(QString::fromStdString((BuildDir() / "shown" / "markings.png").string())));

    // The treble clef reaches above and below the stave.
    EXPECT_GT(DarkPixelsOnImage(image, {kClefX, kTop - kImageGap, kClefX + 3 * kImageGap, kTop - 10}), 10);
    EXPECT_GT(DarkPixelsOnImage(image, {kClefX, kBottom + 10, kClefX + 3 * kImageGap, kBottom + kImageGap}), 10);
    // A major's first sharp is centred on the top line (F), its second in the
    // third space (C): nothing of the key stands below the stave.
    EXPECT_GT(DarkPixelsOnImage(image, {kKeySigX, kTop - kImageGap / 3, kKeySigX + kImageGap, kTop + kImageGap / 3}),
              20);
    EXPECT_EQ(DarkPixelsOnImage(image, {kKeySigX, kBottom + 10, kKeySigX + 3 * kImageGap, kBottom + 2 * kImageGap}), 0);
    // 3 over 4: the numerator fills the upper half, the denominator the lower.
    const auto spaceBetween = [](int line) { return kTop + line * kImageGap + kImageGap / 2; };
    EXPECT_GT(DarkPixelsOnImage(
                  image, {kTimeSigX - kImageGap, spaceBetween(0) - 10, kTimeSigX + kImageGap, spaceBetween(0) + 10}),
              5);
    EXPECT_GT(DarkPixelsOnImage(
                  image, {kTimeSigX - kImageGap, spaceBetween(3) - 10, kTimeSigX + kImageGap, spaceBetween(3) + 10}),
              5);
    EXPECT_EQ(DarkPixelsOnImage(image, {kTimeSigX - kImageGap, kTop - kImageGap, kTimeSigX + kImageGap, kTop - 10}), 0);
    // The smaller bass clef stays inside the stave.
    EXPECT_GT(DarkPixelsOnImage(image, {kChangeX, kTop + 10, kChangeX + 3 * kImageGap, kBottom - 10}), 20);
    EXPECT_EQ(DarkPixelsOnImage(image, {kChangeX, kTop - kImageGap, kChangeX + 3 * kImageGap, kTop - 10}), 0);
    // Common time is centred on its x, inside the stave.
    EXPECT_GT(DarkPixelsOnImage(image, {kCommonX - kImageGap / 2, kMiddle - kImageGap / 2, kCommonX + kImageGap / 2,
                                        kMiddle + kImageGap / 2}),
              5);
    EXPECT_EQ(DarkPixelsOnImage(image, {kCommonX - kImageGap, kBottom + 10, kCommonX + kImageGap, kBottom + kImageGap}),
              0);
    // The tempo sign stands left of its place, above the stave.
    EXPECT_GT(DarkPixelsOnImage(image, {kTempoX - 2 * kImageGap, kTop - 6 * kImageGap, kTempoX, kTop - kImageGap}), 10);
}

} // namespace
} // namespace qs
