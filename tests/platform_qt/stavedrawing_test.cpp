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

constexpr int kGap = 100; // logical units
constexpr int kResolution = 200;
constexpr int kLogicalPerInch = 1270;
constexpr int kLeft = 600;
constexpr int kRight = 3400;
constexpr int kUpper = 600; // middle lines
constexpr int kLower = kUpper + 8 * kGap;

using qs::test::BuildDir;

int DarkPixels(const QImage& image, const geom::Rect<int>& logical)
{
    return qs::test::DarkPixelsInLogical(image, logical, kResolution);
}

// Two staves joined by a brace, with bar lines, a title and a slur, drawn as
// the page draws them and kept as a picture for a person to look at.
class StaveDrawingOnImage : public ::testing::Test, public test::SongKit {
protected:
    StaveDrawingOnImage()
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(kGap);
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
        Add(staves[i], DisplayObjectType::Stave, {kLeft, m}, {kLeft, m - 5 * kGap / 2, kRight, m + 5 * kGap / 2});
        Add(staves[i], DisplayObjectType::StaveBar, {kRight, m + 2 * kGap},
            {kRight - kGap / 2, m - 2 * kGap, kRight + kGap / 2, m + 2 * kGap}, 1920);
        Add(staves[i], DisplayObjectType::StaveTitle, {50, m}, {50, m - kGap, kLeft - 3 * kGap, m + kGap});
    }
    Add(staves[1], DisplayObjectType::StaveBrace, {kLeft - 2 * kGap, kLower + 2 * kGap},
        {kLeft - 2 * kGap, kUpper - 4 * kGap, kLeft + kGap, kLower + 4 * kGap});
    const PlacedScoreObject::Head first{1200, kUpper + kGap, kUpper - 2 * kGap, StemOrientation::Up};
    const PlacedScoreObject::Head last{2800, kUpper + kGap, kUpper - 2 * kGap, StemOrientation::Up};
    const auto a = PlacedScoreObject::Make(ScoreServices{song, &notifier, &undoManager}, 0, first);
    const auto b = PlacedScoreObject::Make(ScoreServices{song, &notifier, &undoManager}, 480, last);
    const auto slur = Make<Slur>(std::weak_ptr<Track>{}, staves[0], a, b, 0, 0, 0, 30);
    // A tie's part class is made by its kind's renderer, not by the factory.
    parts.push_back(std::make_shared<DisplayTie>(geom::Point<int>{2000, kUpper + kGap}, geom::Rect<int>{}, slur,
                                                 DisplayObjectType::Tie, ruler, Tick{-1}, test::PainterOf(*slur)));

    const int width = kRight + 2 * kGap;
    const int height = kLower + 6 * kGap;
    QImage image(width * kResolution / kLogicalPerInch, height * kResolution / kLogicalPerInch, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        platform::qt::ImageDc dc(image, {kResolution, kResolution});
        test::MapLogicalInches(dc, kResolution);
        const win::BaseDeviceContext scope =
            win::make_basedevicecontext(&dc, PageFonts::Music(context), OutputDeviceType::Screen);
        for (const auto& part : parts) dynamic_cast<IDrawable&>(*part).DrawObject(dc);
    }
    std::filesystem::create_directories(BuildDir() / "shown");
    EXPECT_TRUE(image.save(QString::fromStdString((BuildDir() / "shown" / "staves.png").string())));

    // The brace fills the room left of the staves between them.
    EXPECT_GT(DarkPixels(image, {kLeft - 2 * kGap, kUpper + 2 * kGap, kLeft, kLower - 2 * kGap}), 20);
    // The slur's crescent lies under the middle of its notes, in the space
    // below the stave's bottom line.
    const int bottomLine = kUpper + 2 * kGap;
    EXPECT_GT(DarkPixels(image, {1900, bottomLine + 20, 2100, bottomLine + 3 * kGap}), 20);
    // Bar lines stand at the line's end on both staves.
    EXPECT_GT(DarkPixels(image, {kRight - 10, kUpper - kGap + 10, kRight + 10, kUpper - 10}), 5);
    EXPECT_GT(DarkPixels(image, {kRight - 10, kLower - kGap + 10, kRight + 10, kLower - 10}), 5);
    // The title of the upper stave is written; the '#' name of the lower is not.
    EXPECT_GT(DarkPixels(image, {50, kUpper - kGap, kLeft - 3 * kGap, kUpper + kGap}), 10);
    EXPECT_EQ(DarkPixels(image, {50, kLower - kGap, kLeft - 3 * kGap, kLower + kGap}), 0);
}

} // namespace
} // namespace qs
