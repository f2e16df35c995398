#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/qt/imagedc.h"
#include "platform_qt/builtmusicfonts.h"
#include "platform_qt/shownimage.h"
#include "qscore/context/font.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/pagefonts.h"
#include "qscore/display/displayobject.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/slur.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/displaytie.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/rendertable.h"
#include "qscore/song/isong.h"
#include "qswindows/basedevicecontext.h"
#include "testsupport/kindcalls.h"
#include "testsupport/placedscoreobject.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using qs::test::PlacedScoreObject;
using test::DarkPixelsOnImage;
using test::ImagePixels;
using test::kImageGap;
using test::kImageResolution;

constexpr int kLeft = 600;
constexpr int kRight = 3400;
constexpr int kUpper = 600; // middle lines
constexpr int kLower = kUpper + 8 * kImageGap;

using qs::test::BuildDir;

// Two staves joined by a brace, with bar lines, a title and a slur, drawn as
// the page draws them and kept as a picture for a person to look at.
class StaveDrawingOnImage : public ::testing::Test, public test::SongKit {
protected:
    StaveDrawingOnImage()
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(kImageGap);
        LogFont titleFont;
        titleFont.height = 16;
        titleFont.SetFaceName("Arial");
        context.PageGeometry().SetStaveFont(Font(titleFont));
        for (int i = 0; i < 2; ++i) {
            staves.push_back(AddStave(i == 0 ? "Piano" : "#left", i));
        }
        staves[1]->SetBraceToLast(true);
        ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, 0, 2000, staves[0], staves[1]);
        ruler->SetEndTick(1920);
        LayoutOf(context)->InsertRuler(ruler);
        LayoutOf(context)->SetCurrentRuler(ruler);
    }

    void Add(const std::shared_ptr<MusicObjectImpl>& owner, DisplayObjectType type, geom::Point<int> position,
             geom::Rect<int> rect, Tick tick = -1)
    {
        // Painted by the kind's renderer where it has one, as a page's parts are.
        parts.push_back(
            DisplayObjectFactory::Create(position, rect, owner, type, ruler, tick, test::PainterOf(*owner)));
    }

    std::vector<std::shared_ptr<Stave>> staves;
    std::shared_ptr<Ruler> ruler;
    std::vector<std::shared_ptr<IDisplayable>> parts;
    test::BuiltMusicFonts musicFonts;
};

TEST_F(StaveDrawingOnImage, BraceJoinsTheStavesAndTheSlurBowsUnderItsNotes)
{
    for (int i = 0; i < 2; ++i) {
        const int m = i == 0 ? kUpper : kLower;
        Add(staves[i], DisplayObjectType::Stave, {kLeft, m},
            {kLeft, m - 5 * kImageGap / 2, kRight, m + 5 * kImageGap / 2});
        Add(staves[i], DisplayObjectType::StaveBar, {kRight, m + 2 * kImageGap},
            {kRight - kImageGap / 2, m - 2 * kImageGap, kRight + kImageGap / 2, m + 2 * kImageGap}, 1920);
        Add(staves[i], DisplayObjectType::StaveTitle, {50, m},
            {50, m - kImageGap, kLeft - 3 * kImageGap, m + kImageGap});
    }
    Add(staves[1], DisplayObjectType::StaveBrace, {kLeft - 2 * kImageGap, kLower + 2 * kImageGap},
        {kLeft - 2 * kImageGap, kUpper - 4 * kImageGap, kLeft + kImageGap, kLower + 4 * kImageGap});
    const PlacedScoreObject::Head first{1200, kUpper + kImageGap, kUpper - 2 * kImageGap, StemOrientation::Up};
    const PlacedScoreObject::Head last{2800, kUpper + kImageGap, kUpper - 2 * kImageGap, StemOrientation::Up};
    const auto a = PlacedScoreObject::Make(ScoreServices{song, &notifier, &undoManager}, 0, first);
    const auto b = PlacedScoreObject::Make(ScoreServices{song, &notifier, &undoManager}, 480, last);
    const auto slur = Make<Slur>(std::weak_ptr<Track>{}, staves[0], a, b, 0, 0, 0, 30);
    // A tie's part class is made by its kind's renderer, not by the factory.
    parts.push_back(std::make_shared<DisplayTie>(geom::Point<int>{2000, kUpper + kImageGap}, geom::Rect<int>{}, slur,
                                                 DisplayObjectType::Tie, ruler, Tick{-1}, test::PainterOf(*slur)));

    const int width = kRight + 2 * kImageGap;
    const int height = kLower + 6 * kImageGap;
    QImage image(ImagePixels(width), ImagePixels(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        platform::qt::ImageDc dc(image, {kImageResolution, kImageResolution});
        test::MapLogicalInches(dc, kImageResolution);
        const win::BaseDeviceContext scope =
            win::make_basedevicecontext(&dc, PageFonts::Music(context), OutputDeviceType::Screen);
        for (const auto& part : parts) dynamic_cast<IDrawable&>(*part).DrawObject(dc);
    }
    std::filesystem::create_directories(BuildDir() / "shown");
    EXPECT_TRUE(image.save(QString::fromStdString((BuildDir() / "shown" / "staves.png").string())));

    // The brace fills the room left of the staves between them.
    EXPECT_GT(DarkPixelsOnImage(image, {kLeft - 2 * kImageGap, kUpper + 2 * kImageGap, kLeft, kLower - 2 * kImageGap}),
              20);
    // The slur's crescent lies under the middle of its notes, in the space
    // below the stave's bottom line.
    const int bottomLine = kUpper + 2 * kImageGap;
    EXPECT_GT(DarkPixelsOnImage(image, {1900, bottomLine + 20, 2100, bottomLine + 3 * kImageGap}), 20);
    // Bar lines stand at the line's end on both staves.
    EXPECT_GT(DarkPixelsOnImage(image, {kRight - 10, kUpper - kImageGap + 10, kRight + 10, kUpper - 10}), 5);
    EXPECT_GT(DarkPixelsOnImage(image, {kRight - 10, kLower - kImageGap + 10, kRight + 10, kLower - 10}), 5);
    // The title of the upper stave is written; the '#' name of the lower is not.
    EXPECT_GT(DarkPixelsOnImage(image, {50, kUpper - kImageGap, kLeft - 3 * kImageGap, kUpper + kImageGap}), 10);
    EXPECT_EQ(DarkPixelsOnImage(image, {50, kLower - kImageGap, kLeft - 3 * kImageGap, kLower + kImageGap}), 0);
}

} // namespace
} // namespace qs
