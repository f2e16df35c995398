/*
 * Draws display parts on a recording device and checks the colours they use, what they put back
 * and how their extents look. A part hands its drawing to OwnerPainter, which passes the call to
 * the owning DrawnObject, and that writes down the device's pen at that moment. Single parts go
 * through DrawObject, which restores the device itself. Parts of a page go through DrawOnPage and
 * share one PartColours, whose UseBase must be called after the last part to bring the page's own
 * colours back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "displaykit.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/display/displayobject.h"
#include "qscore/display/ipartpainter.h"
#include "qscore/display/partcolours.h"
#include "qscore/song/track.h"
#include "testsupport/recordingdc.h"
#include "testsupport/testscoreobject.h"

namespace qs {
namespace {

using test::RecordingDc;
using test::TestScoreObject;

// Writes down what its parts' painter asks of it.
class DrawnObject : public TestScoreObject {
public:
    using TestScoreObject::TestScoreObject;

    // A snapshot taken while the part is being painted. The pen is copied because the device has
    // its old pen back by the time a test looks.
    struct DrawCall {
        geom::Point<int> point;
        // Not kept alive: the part keeps the object alive.
        const IDisplayable* part;
        Tick tick;
        platform::Pen pen;
        bool songStands;
    };

    void Paint(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part, Tick tick)
    {
        const auto* drawn = dynamic_cast<const DisplayObject*>(part.get());
        // The pen is noted before the one in leave is selected, so a call shows what the part was
        // given and not what this drawing did. A part that is no DisplayObject counts as having no
        // standing song.
        draws.push_back({point, part.get(), tick, dc.GetPen(), drawn != nullptr && drawn->OwnerSongStands()});
        if (leave) dc.SelectPen(*leave);
    }

    void Hide() { m_isVisible = false; }

    std::vector<DrawCall> draws;
    // A pen the drawing selects and leaves behind.
    std::optional<platform::Pen> leave;
};

// Paints a part by asking its owner, a DrawnObject, to write the call down.
class OwnerPainter final : public IPartPainter {
public:
    void Paint(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& part,
               Tick tick) const override
    {
        // The cast is not checked, so a part given this painter must belong to a DrawnObject.
        std::dynamic_pointer_cast<DrawnObject>(part->GetMusicObject())->Paint(dc, point, part, tick);
    }
};

// Red sits in the lowest byte, so 0x0000FF is red and 0xFF0000, used further down, is blue.
constexpr Colour kRed{0x0000FF};

class DisplayObjectDrawing : public ::testing::Test, public test::DisplayKit {
protected:
    // Without a track asked for, m_track is used as it stands and not cleared. A trackless object
    // must therefore be made before the test's first object with a track.
    std::shared_ptr<DrawnObject> Object(bool withTrack = true)
    {
        if (withTrack) {
            m_track = MakeTrack(
                {.name = "t", .colour = static_cast<int>(kRed.value), .velocity = 100, .accidental = SharpOrFlat{}});
        }
        return MakeWithoutSong<DrawnObject>(TestScoreObject::Place{0, 30, 0, m_track, {}});
    }

    static std::shared_ptr<DisplayObject> Part(const std::shared_ptr<MusicObjectImpl>& object,
                                               DisplayObjectType type = DisplayObjectType::Text)
    {
        return std::make_shared<DisplayObject>(geom::Point<int>{100, 200}, geom::Rect<int>{80, 180, 120, 220}, object,
                                               type, nullptr, 480, &painter);
    }

    // Parts receive only this painter's address, so it is static and outlives them.
    static inline const OwnerPainter painter;

private:
    std::shared_ptr<Track> m_track;
};

TEST_F(DisplayObjectDrawing, APlainPartIsPaintedByItsPainterInTheTracksColour)
{
    auto object = Object();
    auto part = Part(object);
    RecordingDc dc;
    part->DrawObject(dc);
    ASSERT_EQ(object->draws.size(), 1U);
    EXPECT_EQ(object->draws[0].point, (geom::Point<int>{100, 200}));
    EXPECT_EQ(object->draws[0].part, part.get());
    EXPECT_EQ(object->draws[0].tick, 480);
    EXPECT_EQ(object->draws[0].pen.colour, kRed);
    // Everything the colour needed is put back.
    EXPECT_EQ(dc.GetPen(), platform::Pen::Black());
    EXPECT_EQ(dc.GetBrush(), platform::Brush::White());
    EXPECT_EQ(dc.GetTextColour(), Colour{0});
}

TEST_F(DisplayObjectDrawing, PaperIsBlackWhenAllColoursPrintBlackAndTheScreenKeepsTheColour)
{
    auto part = Part(Object());
    RecordingDc screen;
    RecordingDc printer(platform::Technology::RasterPrinter);
    RecordingDc metafile(platform::Technology::Metafile);
    // With the flags as they come, a metafile counts as paper just as the printer does.
    EXPECT_EQ(part->PartColour(screen), kRed);
    EXPECT_EQ(part->PartColour(printer), Colour{0});
    EXPECT_EQ(part->PartColour(metafile), Colour{0});

    // The flags are changed in a copy that is then set as a whole.
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->allColoursToBlack = false;
    context.Services().SetControlFlags(flags);
    EXPECT_EQ(part->PartColour(printer), kRed);
}

TEST_F(DisplayObjectDrawing, HiddenObjectsDrawNothingAndTracklessOnesUseTheDevicesColours)
{
    auto trackless = Object(false);
    RecordingDc dc;
    dc.SelectPen(platform::Pen{platform::PenStyle::Solid, 3, Colour{0x123456}});
    // Forgets the pen selection above, so that an empty call list later means the part itself
    // changed nothing on the device.
    dc.ClearCalls();
    Part(trackless)->DrawObject(dc);
    ASSERT_EQ(trackless->draws.size(), 1U);
    EXPECT_EQ(trackless->draws[0].pen.colour, Colour{0x123456});
    EXPECT_TRUE(dc.Calls().empty());

    auto hidden = Object();
    hidden->Hide();
    Part(hidden)->DrawObject(dc);
    EXPECT_TRUE(hidden->draws.empty());
    EXPECT_TRUE(dc.Calls().empty());
}

// Painted one after another as a page's parts, each part starts in its
// owner's colours whatever the part before it left behind, and the page's
// own colours come back after the last.
TEST_F(DisplayObjectDrawing, PartsOfAPageStartInTheirOwnersColoursWhateverThePartBeforeLeft)
{
    const platform::Pen pagePen{platform::PenStyle::Solid, 3, Colour{0x123456}};
    // Differs from the page's pen in width as well as colour, so comparing whole pens also catches
    // a width carried over.
    const platform::Pen redPen{platform::PenStyle::Solid, 1, kRed};
    // Made in this order as the fixture keeps the last track only.
    auto trackless = Object(false);
    auto hidden = Object();
    hidden->Hide();
    auto red = Object();
    // Each red part leaves a null pen behind, which the part after it must not inherit.
    red->leave = platform::Pen::Null();
    RecordingDc dc;
    dc.SelectPen(pagePen);
    // Made after the page's pen is selected, since that pen is what trackless parts and UseBase
    // are expected to return to.
    PartColours colours(dc);
    // Two red parts in a row show that the colour is set again even when the owner stays the same.
    // The trackless part then needs the page's pen, and the hidden one must not disturb the last
    // red part.
    for (const auto& part : {Part(red), Part(red), Part(trackless), Part(hidden), Part(red)})
        part->DrawOnPage(dc, colours);
    colours.UseBase();

    ASSERT_EQ(red->draws.size(), 3U);
    for (const auto& draw : red->draws) EXPECT_EQ(draw.pen, redPen);
    ASSERT_EQ(trackless->draws.size(), 1U);
    EXPECT_EQ(trackless->draws[0].pen, pagePen);
    EXPECT_TRUE(hidden->draws.empty());
    EXPECT_EQ(dc.GetPen(), pagePen);
    EXPECT_EQ(dc.GetTextColour(), Colour{0});
    EXPECT_EQ(dc.GetBrush(), platform::Brush::White());
}

// Owners drawn one after another share only what they have in common: each
// part is drawn in its own track's colour and knows whether its own song
// stands, in whatever order tracks and songs come; a track's new colour shows
// on the next page.
TEST_F(DisplayObjectDrawing, PartsOfAPageTakeTheirOwnTracksColourAndSong)
{
    constexpr Colour kBlue{0xFF0000};
    constexpr Colour kGreen{0x00FF00};
    const platform::Pen pagePen{platform::PenStyle::Solid, 3, Colour{0x123456}};
    const auto track = [this](Colour colour) {
        return MakeTrack(
            {.name = "t", .colour = static_cast<int>(colour.value), .velocity = 100, .accidental = SharpOrFlat{}});
    };
    const auto red = track(kRed);
    const auto blue = track(kBlue);
    const auto inSong = [this](const std::shared_ptr<Track>& on) {
        return Make<DrawnObject>(TestScoreObject::Place{0, 30, 0, on, {}});
    };
    struct Owner {
        std::shared_ptr<DrawnObject> object;
        Colour colour;
        bool songStands;
    };
    // Neighbours are chosen so that anything wrongly carried over shows: the same track twice,
    // then another track, then that track without a song, then a song without a track, and at last
    // the first track again. The trackless owner expects the page pen's colour.
    const std::vector<Owner> owners{
        {inSong(red), kRed, true},
        {inSong(red), kRed, true},
        {inSong(blue), kBlue, true},
        {MakeWithoutSong<DrawnObject>(TestScoreObject::Place{0, 30, 0, blue, {}}), kBlue, false},
        {inSong(nullptr), pagePen.colour, true},
        {inSong(red), kRed, true},
    };
    // Each run is a new page with its own device and PartColours. Old calls are cleared first, so
    // every owner ends up with exactly two, at index 0 and 1.
    const auto paint = [&] {
        RecordingDc dc;
        dc.SelectPen(pagePen);
        PartColours colours(dc);
        for (const auto& owner : owners) {
            owner.object->draws.clear();
            for (const auto& part : {Part(owner.object), Part(owner.object)}) part->DrawOnPage(dc, colours);
        }
    };
    paint();
    for (std::size_t i = 0; i < owners.size(); ++i) {
        ASSERT_EQ(owners[i].object->draws.size(), 2U) << i;
        for (const auto& draw : owners[i].object->draws) {
            EXPECT_EQ(draw.pen.colour, owners[i].colour) << i;
            EXPECT_EQ(draw.songStands, owners[i].songStands) << i;
        }
    }
    // The track changes between two pages. Both the first and the last owner on it must turn
    // green, while the blue track's owners stay blue.
    red->SetColour(static_cast<int>(kGreen.value));
    paint();
    EXPECT_EQ(owners[0].object->draws[0].pen.colour, kGreen);
    EXPECT_EQ(owners[5].object->draws[1].pen.colour, kGreen);
    EXPECT_EQ(owners[2].object->draws[0].pen.colour, kBlue);
}

TEST_F(DisplayObjectDrawing, ExtentsAnswerToTheirBandsBitAndNameTheType)
{
    struct Case {
        DisplayObjectType type;
        int bit;
        const char* name;
    };
    for (const Case& c :
         {Case{DisplayObjectType::Note, 1, "Note"}, Case{DisplayObjectType::TieLeft, 4, "TieLeft"},
          Case{DisplayObjectType::RegionEnd, 4, "RegionEnd"}, Case{DisplayObjectType::StaveBar, 2, "StaveBar"}}) {
        SCOPED_TRACE(c.name);
        auto part = Part(Object(), c.type);
        RecordingDc dc;
        // Sets the two other bits, for example 7 & ~4 = 3 for TieLeft, and nothing may be drawn.
        // The single rectangle counted below thus comes from the second call alone.
        part->DrawExtents(dc, 7 & ~c.bit);
        EXPECT_TRUE(dc.CallsNamed("Rectangle").empty());
        part->DrawExtents(dc, c.bit);
        ASSERT_EQ(dc.CallsNamed("Rectangle").size(), 1U);
        EXPECT_EQ(dc.CallsNamed("Rectangle")[0].points, (std::vector<geom::Point<int>>{{80, 180}, {120, 220}}));
        // With a null brush only the outline is drawn, and what lies inside the rectangle stays
        // visible.
        EXPECT_EQ(dc.CallsNamed("Rectangle")[0].state.brush, platform::Brush::Null());
        ASSERT_EQ(dc.CallsNamed("TextOut").size(), 1U);
        EXPECT_EQ(dc.CallsNamed("TextOut")[0].text, c.name);
        EXPECT_EQ(dc.CallsNamed("TextOut")[0].points[0], (geom::Point<int>{80, 180}));
        // The pen and background mode used for the outline and the name must not leak into later
        // drawing.
        EXPECT_EQ(dc.GetPen(), platform::Pen::Black());
        EXPECT_EQ(dc.GetBkMode(), platform::BkMode::Opaque);
    }
}

} // namespace
} // namespace qs
