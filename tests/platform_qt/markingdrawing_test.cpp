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

using test::Paint;

constexpr int kGap = 100; // logical units
constexpr int kTop = 4 * kGap;
constexpr int kMiddle = kTop + 2 * kGap;
constexpr int kBottom = kTop + 4 * kGap;
constexpr int kResolution = 200;
constexpr int kLogicalPerInch = 1270;

using qs::test::BuildDir;

int DarkPixels(const QImage& image, const geom::Rect<int>& logical)
{
    return qs::test::DarkPixelsInLogical(image, logical, kResolution);
}

int Device(int logical) { return logical * kResolution / kLogicalPerInch; }

// The start of a line of music as the page paints it: a clef, a key
// signature, a time signature, a smaller clef change and a tempo sign on a
// stave of their own, kept as a picture for a person to look at.
class MarkingDrawingOnImage : public ::testing::Test, public test::SongKit {
protected:
    MarkingDrawingOnImage()
    {
        context.PageGeometry().SetLineGap(kGap);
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
    constexpr int kClefX = kGap;
    constexpr int kKeySigX = 6 * kGap;
    constexpr int kTimeSigX = 10 * kGap;
    constexpr int kChangeX = 13 * kGap;
    constexpr int kCommonX = 18 * kGap;
    constexpr int kTempoX = 22 * kGap;
    const int width = 24 * kGap;
    const int height = 12 * kGap;
    QImage image(Device(width), Device(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        platform::qt::ImageDc dc(image, {kResolution, kResolution});
        test::MapLogicalInches(dc, kResolution);
        for (int line = 0; line < 5; ++line) {
            dc.MoveTo({0, kTop + line * kGap});
            dc.LineTo({width, kTop + line * kGap});
        }
        ClefRenderer::DrawAtScale(test::ClefSpacingOf(*clef), test::InputOf(*clef), dc, {kClefX, kMiddle});
        Paint(*keySig, dc, {kKeySigX, kMiddle}, nullptr, -1);
        Paint(*timeSig, dc, {kTimeSigX, kMiddle}, nullptr, -1);
        ClefRenderer::DrawAtScale(test::ClefSpacingOf(*change), test::InputOf(*change), dc, {kChangeX, kMiddle});
        Paint(*common, dc, {kCommonX, kMiddle}, nullptr, -1);
        Paint(*tempo, dc, {kTempoX, kTop - 2 * kGap}, nullptr, -1);
    }
    std::filesystem::create_directories(BuildDir() / "shown");
    EXPECT_TRUE(image.save(QString::fromStdString((BuildDir() / "shown" / "markings.png").string())));

    // The treble clef reaches above and below the stave.
    EXPECT_GT(DarkPixels(image, {kClefX, kTop - kGap, kClefX + 3 * kGap, kTop - 10}), 10);
    EXPECT_GT(DarkPixels(image, {kClefX, kBottom + 10, kClefX + 3 * kGap, kBottom + kGap}), 10);
    // A major's first sharp is centred on the top line (F), its second in the
    // third space (C): nothing of the key stands below the stave.
    EXPECT_GT(DarkPixels(image, {kKeySigX, kTop - kGap / 3, kKeySigX + kGap, kTop + kGap / 3}), 20);
    EXPECT_EQ(DarkPixels(image, {kKeySigX, kBottom + 10, kKeySigX + 3 * kGap, kBottom + 2 * kGap}), 0);
    // 3 over 4: the numerator fills the upper half, the denominator the lower.
    const auto spaceBetween = [](int line) { return kTop + line * kGap + kGap / 2; };
    EXPECT_GT(DarkPixels(image, {kTimeSigX - kGap, spaceBetween(0) - 10, kTimeSigX + kGap, spaceBetween(0) + 10}), 5);
    EXPECT_GT(DarkPixels(image, {kTimeSigX - kGap, spaceBetween(3) - 10, kTimeSigX + kGap, spaceBetween(3) + 10}), 5);
    EXPECT_EQ(DarkPixels(image, {kTimeSigX - kGap, kTop - kGap, kTimeSigX + kGap, kTop - 10}), 0);
    // The smaller bass clef stays inside the stave.
    EXPECT_GT(DarkPixels(image, {kChangeX, kTop + 10, kChangeX + 3 * kGap, kBottom - 10}), 20);
    EXPECT_EQ(DarkPixels(image, {kChangeX, kTop - kGap, kChangeX + 3 * kGap, kTop - 10}), 0);
    // Common time is centred on its x, inside the stave.
    EXPECT_GT(DarkPixels(image, {kCommonX - kGap / 2, kMiddle - kGap / 2, kCommonX + kGap / 2, kMiddle + kGap / 2}), 5);
    EXPECT_EQ(DarkPixels(image, {kCommonX - kGap, kBottom + 10, kCommonX + kGap, kBottom + kGap}), 0);
    // The tempo sign stands left of its place, above the stave.
    EXPECT_GT(DarkPixels(image, {kTempoX - 2 * kGap, kTop - 6 * kGap, kTempoX, kTop - kGap}), 10);
}

} // namespace
} // namespace qs
