/*
 * Checks that a scope around a device context gives back the drawing state it found, with a
 * recording device standing in for a real one. The tests open the scope in an inner block and look
 * at the device once the block has ended, so it is the destructor's work that is judged. The later
 * ones do the same for the factory that prepares a device for music signs, including metafile
 * output and a missing music font.
 */
#include <gtest/gtest.h>

#include "qswindows/basedevicecontext.h"
#include "testsupport/logcapture.h"
#include "testsupport/logfontof.h"
#include "testsupport/recordingdc.h"

namespace qs::win {
namespace {

using platform::BkMode;
using platform::Rop2;
using qs::test::RecordingDc;
namespace textalign = platform::textalign;

// What a scope may change and must give back.
struct DrawingState {
    platform::Pen pen;
    platform::Brush brush;
    qs::LogFont font;
    qs::Colour textColour;
    BkMode bkMode;
    unsigned textAlign;
    Rop2 rop;
    std::optional<geom::Rect<int>> clip;
    // Compares member by member, so a field added to the struct takes part as soon as StateOf
    // fills it.
    friend bool operator==(const DrawingState&, const DrawingState&) = default;
};

DrawingState StateOf(const platform::Dc& dc)
{
    // Filled by position: the order here must follow the order of the struct's members.
    return {dc.GetPen(),    dc.GetBrush(),     dc.GetFont(), dc.GetTextColour(),
            dc.GetBkMode(), dc.GetTextAlign(), dc.GetRop2(), dc.GetClipBox()};
}

TEST(BaseDeviceContext, PutsBackTheStateTheScopeBeganWithEvenAfterRepeatedChanges)
{
    RecordingDc dc;
    // Set before the snapshot, so the scope has to bring back these values and not a fixed
    // default.
    dc.SelectFont(test::LogFontOf("Serif", -40));
    dc.SetTextAlign(textalign::Bottom | textalign::Right);
    const DrawingState before = StateOf(dc);
    {
        BaseDeviceContext scope(&dc);
        // Two rounds matter: a scope that noted the old pen at every selection would end by
        // putting back the first round's pen of width 1 instead of the one from before the scope.
        for (int i = 1; i <= 2; ++i) {
            scope.SelectPen({platform::PenStyle::Dot, i, qs::Colour{0x0000FF}});
            scope.SelectBrush(platform::Brush::Solid(qs::Colour{0x00FF00}));
            scope.SelectFont(test::LogFontOf("Music", -100 * i));
            scope.SetTextColour(qs::Colour{0x123456});
            scope.SetBkMode(BkMode::Transparent);
            scope.SetTextAlign(textalign::Baseline | textalign::Center);
            scope.SetRop2(Rop2::NotXorPen);
            scope.SelectClipRect({0, 0, 50, 50});
        }
        // Shows that the changes reached the device; otherwise the comparison after the block
        // would prove nothing.
        EXPECT_NE(StateOf(dc), before);
    }
    EXPECT_EQ(StateOf(dc), before);
}

TEST(BaseDeviceContext, AMovedScopeRestoresOnlyOnceAndANullDeviceIsHarmless)
{
    RecordingDc dc;
    const DrawingState before = StateOf(dc);
    {
        BaseDeviceContext first(&dc);
        first.SetRop2(Rop2::NotXorPen);
        BaseDeviceContext second(std::move(first));
        // The moved-from scope has let go of the device, so only the second one restores when both
        // are destroyed.
        EXPECT_EQ(first.Dc(), nullptr);
    }
    EXPECT_EQ(StateOf(dc), before);
    EXPECT_EQ(dc.CallsNamed("SetRop2").size(), 2u); // one change, one restore

    // There is nothing to compare here: the test passes if these calls and the destructor get by
    // without a device.
    BaseDeviceContext none(nullptr);
    none.SelectPen(platform::Pen::Null());
    none.SetTextAlign(textalign::Baseline);
}

TEST(MakeBaseDeviceContext, PreparesForMusicSignsAndRestoresAfterwards)
{
    RecordingDc dc;
    const DrawingState before = StateOf(dc);
    {
        const BaseDeviceContext scope =
            make_basedevicecontext(&dc, test::LogFontOf("QSW Symbols", -529), qs::OutputDeviceType::Screen);
        EXPECT_EQ(dc.GetFont().FaceName(), "QSW Symbols");
        EXPECT_EQ(dc.GetBkMode(), BkMode::Transparent);
        EXPECT_EQ(dc.GetTextAlign(), textalign::Baseline);
    }
    EXPECT_EQ(StateOf(dc), before);
}

TEST(MakeBaseDeviceContext, OnAMetafileRestoresBaselineAlignment)
{
    RecordingDc dc(platform::Technology::Metafile);
    // Top is in force before the scope, yet Baseline is expected after it: on a metafile the
    // earlier alignment does not come back.
    dc.SetTextAlign(textalign::Top);
    {
        const BaseDeviceContext scope =
            make_basedevicecontext(&dc, test::LogFontOf("QSW Symbols", -529), qs::OutputDeviceType::Metafile);
    }
    EXPECT_EQ(dc.GetTextAlign(), textalign::Baseline);
}

TEST(MakeBaseDeviceContext, WithoutAMusicFontLogsAndChangesNothing)
{
    qs::test::LogCapture log;
    RecordingDc dc;
    {
        const BaseDeviceContext scope = make_basedevicecontext(&dc, std::nullopt, qs::OutputDeviceType::Screen);
    }
    EXPECT_EQ(log.Count("Error selecting MusicFont. It is not yet initialised"), 1u);
    // Looked at after the block, so it covers the destructor too: with no font selected there is
    // nothing to restore.
    EXPECT_TRUE(dc.Calls().empty());
}

} // namespace
} // namespace qs::win
