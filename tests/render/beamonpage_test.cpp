#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displayobject.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/objects/note.h"
#include "qscore/render/beamplacement.h"
#include "qscore/render/displaybeam.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/noteplacement.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/renderinput.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "qswindows/drawprimitives.h"
#include "testsupport/kindcalls.h"
#include "testsupport/notedrawingfixture.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using T = DisplayObjectType;

// Notes on a treble stave on one line of music where x equals the tick.
class BeamOnPageTest : public test::NoteDrawingFixture {
protected:
    BeamOnPageTest()
    {
        stave = AddStave("Upper", 1);
        song->AddToList(Make<Clef>(stave, 0, ClefType::Treble, 100), ShouldDelete::No);
        auto ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, 0, 1000, stave, stave);
        ruler->SetEndTick(1920);
        ruler->AddRuleMark({RuleMarkType::Division, 0, 0});
        ruler->AddRuleMark({RuleMarkType::Division, 1920, 1920});
        LayoutOf(context)->InsertRuler(ruler);
        PageDetailsOf(context)->SetPageRange(context.ViewSettings().GetCurrentPage(), 0, 1920);
    }
    ~BeamOnPageTest() override { LayoutOf(context)->ClearRulers(); }

    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch, Tick duration)
    {
        return SongKit::AddNote({.tick = tick, .pitch = pitch, .duration = duration, .stave = stave, .track = track});
    }

    std::shared_ptr<Beam> Join(const std::vector<std::shared_ptr<Note>>& notes, int orientation = 1)
    {
        auto beam = AddBeam(notes, orientation);
        beam->AutoBeam();
        return beam;
    }

    // Where the page puts a beam end of the pitch at the tick.
    int EndY(Tick tick, int pitch) const
    {
        return *BeamPlacement::NoteEnd(*RenderInputOf(context), stave, tick, pitch);
    }

    std::shared_ptr<Stave> stave;
};

TEST_F(BeamOnPageTest, StemsRunFromTheirHeadsIntoTheBarsAndStubsMarkTheShortNotes)
{
    // Semiquaver, quaver, semiquaver.
    auto beam = Join({AddNote(0, 38, 60), AddNote(60, 36, 120), AddNote(180, 38, 60)});
    test::RecordingDc dc;
    BeamPart(beam, T::Beam, {0, 0})->DrawObject(dc);

    const auto bars = dc.CallsNamed("Polygon");
    // Right stub of two on the first, one bar across each pair, left stub of two on the last.
    ASSERT_EQ(bars.size(), 6U);
    for (const auto& bar : bars) EXPECT_EQ(bar.state.brush.colour, kRed);
    const auto stems = Lines(dc);
    ASSERT_EQ(stems.size(), 3U);
    for (std::size_t i = 0; i < stems.size(); ++i) {
        const auto& stem = stems[i];
        const auto note = std::dynamic_pointer_cast<Note>(beam->GetNotes()[i]);
        const int headY = *test::PosOf(*note, OutputDeviceType::Screen);
        EXPECT_EQ(stem.pen.colour, kRed);
        EXPECT_EQ(stem.from.x, stem.to.x);
        // Right of the head, from the head up into the beam.
        EXPECT_GT(stem.from.x, *test::XPosOf(*note));
        EXPECT_LE(std::abs(std::max(stem.from.y, stem.to.y) - headY), kGap / 2);
        const int top = std::min(stem.from.y, stem.to.y);
        // The stem's ink, half its pen each side of its line, reaches a bar.
        const int ink = stem.pen.width / 2 + 1;
        const bool meetsABar = std::ranges::any_of(bars, [&](const auto& bar) {
            const auto [low, high] = std::ranges::minmax(bar.points, {}, &geom::Point<int>::y);
            const auto [left, right] = std::ranges::minmax(bar.points, {}, &geom::Point<int>::x);
            return left.x <= stem.from.x + ink && stem.from.x - ink <= right.x && low.y <= top && top <= high.y;
        });
        EXPECT_TRUE(meetsABar) << "stem " << i;
    }
    // Drawing put the device back.
    EXPECT_EQ(dc.GetPen(), platform::Pen::Black());
    EXPECT_EQ(dc.GetBrush(), platform::Brush::White());
}

TEST_F(BeamOnPageTest, AChordUnderABeamStandsOnOneStemFromItsLowestNote)
{
    auto low = AddNote(0, 31, 120);
    auto high = AddNote(0, 36, 120);
    auto beam = Join({low, high});
    test::RecordingDc dc;
    BeamPart(beam, T::Beam, {0, 0})->DrawObject(dc);
    EXPECT_TRUE(dc.CallsNamed("Polygon").empty());
    const auto lines = Lines(dc);
    ASSERT_EQ(lines.size(), 2U);
    // The highest note's stem with its tail, and the join down to the lowest head.
    const int lowY = *test::PosOf(*low, OutputDeviceType::Screen);
    const int highY = *test::PosOf(*high, OutputDeviceType::Screen);
    EXPECT_LT(lines[0].to.y, highY - 3 * kGap);
    EXPECT_EQ(lines[1].from.y, lowY - kGap / 10);
    EXPECT_EQ(lines[1].to.y, highY - kGap / 10);
    EXPECT_EQ(Signs(dc).size(), 1U);
}

// Grace notes are placed at the page's line gap and drawn at half size: the
// chord's stem is drawn at grace size between the heads where they stand.
TEST_F(BeamOnPageTest, AGraceChordsStemJoinsItsHeadsWhereTheyStand)
{
    auto low = AddNote(0, 31, 120);
    auto high = AddNote(0, 36, 120);
    low->SetGraceType(1);
    high->SetGraceType(1);
    auto beam = Join({low, high});
    const int lowY = *test::PosOf(*low, OutputDeviceType::Screen);
    const int highY = *test::PosOf(*high, OutputDeviceType::Screen);
    test::RecordingDc dc;
    BeamPart(beam, T::Beam, {0, 0})->DrawObject(dc);
    const auto lines = Lines(dc);
    ASSERT_EQ(lines.size(), 2U);
    const int graceGap = kGap / 2;
    EXPECT_EQ(lines[1].from.y, lowY - graceGap / 10);
    EXPECT_EQ(lines[1].to.y, highY - graceGap / 10);
    EXPECT_EQ(context.PageGeometry().GetLineGap(), kGap) << "the page's line gap is put back";
}

// A group's stubs follow the tail of the note two places before the one that
// completes the group after it: with a chord there, a note of that chord.
TEST_F(BeamOnPageTest, StubsFollowTheNoteTwoPlacesBeforeTheOneCompletingTheNextGroup)
{
    // Semiquaver, a chord of two quavers, quaver: the semiquaver's two-bar
    // stub and one bar across each pair.
    auto semiquaver = AddNote(0, 38, 60);
    auto chordLow = AddNote(60, 31, 120);
    auto chordHigh = AddNote(60, 36, 120);
    auto beam = Join({semiquaver, chordLow, chordHigh, AddNote(180, 38, 120)});
    const auto bars = [&] {
        test::RecordingDc dc;
        BeamPart(beam, T::Beam, {0, 0})->DrawObject(dc);
        return dc.CallsNamed("Polygon").size();
    };
    EXPECT_EQ(bars(), 4U);
    // The semiquaver's own hidden tail leaves its stub...
    semiquaver->SetTailHidden(true);
    EXPECT_EQ(bars(), 4U);
    // ...which a hidden tail in the chord takes away.
    semiquaver->SetTailHidden(false);
    chordLow->SetTailHidden(true);
    chordHigh->SetTailHidden(true);
    EXPECT_EQ(bars(), 2U);
}

// Dropped into its notes, an upward beam is pushed up at the end nearest each
// note until every stem is six steps long again.
TEST_F(BeamOnPageTest, ADroppedBeamIsPushedClearOfItsNotesAtTheNearerEnd)
{
    auto beam = Join({AddNote(0, 30, 120), AddNote(960, 33, 120)});
    const int placed = beam->GetLeftPitch();
    const KindGestures& gestures = GestureTable::Get().For(*beam);
    gestures.Start(context, *beam, {}, T::Beam);
    CursorPos cursor;
    cursor.mouseDownPt = {0, 0};
    cursor.dragPt = {0, 10 * kGap};
    gestures.Finish(context, *beam, OutputDeviceType::Screen, cursor, 0, BeamPart(beam, T::Beam, {0, 0}));
    EXPECT_EQ(beam->GetLeftPitch(), 36);
    EXPECT_EQ(beam->GetRightPitch(), 39);
    song->Undo();
    EXPECT_EQ(beam->GetLeftPitch(), placed);
}

TEST_F(BeamOnPageTest, DraggingAnEndMovesOnlyThatEndAndDraggingTheBeamKeepsItsSlope)
{
    auto first = AddNote(0, 31, 120);
    auto last = AddNote(240, 35, 120);
    auto beam = Join({first, last});
    const int leftY = EndY(0, beam->GetLeftPitch());
    const int rightY = EndY(240, beam->GetRightPitch());
    CursorPos cursor;
    cursor.coord.isValid = true;
    cursor.pt = {100, 50};
    const auto outline = [&](T part) {
        test::RecordingDc dc;
        BeamPart(beam, part, {0, 0})->Drag(dc, DragMode{0}, cursor, part);
        const auto polylines = dc.CallsNamed("Polyline");
        EXPECT_EQ(polylines.size(), 1U);
        EXPECT_EQ(polylines[0].state.rop, platform::Rop2::NotXorPen);
        return polylines[0].points;
    };
    const int x1 = kHead / 2;
    const int x2 = 240 + kHead / 2;
    EXPECT_EQ(outline(T::BeamLeft)[0], (geom::Point<int>{x1, 50}));
    EXPECT_EQ(outline(T::BeamLeft)[1], (geom::Point<int>{x2, rightY}));
    EXPECT_EQ(outline(T::BeamRight)[0], (geom::Point<int>{x1, leftY}));
    EXPECT_EQ(outline(T::BeamRight)[1], (geom::Point<int>{x2, 50}));
    const auto whole = outline(T::Beam);
    EXPECT_EQ(whole[1].y - whole[0].y, (rightY - leftY) / 2 * 2);
    EXPECT_EQ(whole[0].y, 50 - (rightY - leftY) / 2);
    EXPECT_EQ(whole.size(), 5U);
    EXPECT_EQ(whole.front(), whole.back());
}

TEST_F(BeamOnPageTest, ABeamShowsAsTheWholeBeamAndItsTwoEndHandles)
{
    auto beam = Join({AddNote(0, 31, 120), AddNote(240, 35, 120)});
    const auto parts = test::PartsOf(beam, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 3U);
    EXPECT_EQ(parts[0]->GetType(), T::Beam);
    EXPECT_EQ(parts[1]->GetType(), T::BeamLeft);
    EXPECT_EQ(parts[2]->GetType(), T::BeamRight);
    // The renderer makes the beam's own part class for each of them.
    for (const auto& part : parts) EXPECT_NE(std::dynamic_pointer_cast<DisplayBeam>(part), nullptr);
    EXPECT_EQ(parts[1]->GetPosition().x, kHead / 2);
    EXPECT_EQ(parts[2]->GetPosition().x, 240 + kHead / 2);

    ChangeFlags([](ControlFlags& flags) { flags.selectBeamEnds = false; });
    EXPECT_EQ(test::PartsOf(beam, OutputDeviceType::Screen).size(), 1U);
    stave->SetPrintable(false);
    EXPECT_TRUE(test::PartsOf(beam, OutputDeviceType::Printer).empty());
}

// The whole beam's box holds the heads its stems start from, also one left on
// the far side of the beam, and the line beside the outer stems.
TEST_F(BeamOnPageTest, TheWholeBeamIsHitOverEveryStemItDraws)
{
    auto first = AddNote(0, 40, 120);
    auto last = AddNote(240, 42, 120);
    auto beam = Join({first, last});
    beam->SetLeftPitch(30);
    beam->SetRightPitch(30);
    const auto parts = test::PartsOf(beam, OutputDeviceType::Screen);
    ASSERT_FALSE(parts.empty());
    const geom::Rect<int> box = parts[0]->GetRect();
    const int beamY = EndY(0, 30);
    for (const auto& note : {first, last}) {
        const int headY = *test::PosOf(*note, OutputDeviceType::Screen);
        EXPECT_LT(box.top, headY - kGap);
        EXPECT_GT(box.bottom, beamY);
    }
    EXPECT_LT(box.left, 0);
    EXPECT_GT(box.right, 240 + kHead);
}

TEST_F(BeamOnPageTest, ATickIsMeasuredOnTheBeamsLineBetweenItsEndsWhicheverEndComesFirst)
{
    auto early = AddNote(240, 35, 120);
    auto late = AddNote(960, 35, 120);
    const RenderInput& input = test::InputOf(*early);
    // A line wider than its ends, so that only the ticks bound the place.
    const win::Chord line{0, 0, 1920, 0};
    struct Case {
        std::shared_ptr<Note> first;
        std::shared_ptr<Note> last;
        Tick tick;
        int x;
    };
    // Ends out of order bound the ticks as ends in order do.
    for (const Case& c : {Case{early, late, 480, 480}, Case{early, late, 0, 240}, Case{early, late, 1500, 960},
                          Case{late, early, 480, 480}, Case{late, early, 0, 240}, Case{late, early, 1500, 960}}) {
        const auto x = BeamPlacement::XAt(input, {.first = c.first, .last = c.last}, line, c.tick);
        ASSERT_TRUE(x) << x.error().text;
        EXPECT_EQ(*x, c.x) << c.first->GetTick() << " " << c.tick;
    }
}

TEST_F(BeamOnPageTest, ANoteOnTheStaveHasItsPartsWhereItsPitchIs)
{
    auto note = AddNote(480, 35, 120); // middle C: one ledger line below a treble stave
    const auto parts = test::PartsOf(note, OutputDeviceType::Screen);
    std::vector<T> types;
    for (const auto& part : parts) types.push_back(part->GetType());
    EXPECT_EQ(types, (std::vector<T>{T::NoteLedgerLines, T::Note, T::NoteStem, T::NoteTail}));
    EXPECT_EQ(parts[1]->GetPosition(), (geom::Point<int>{480, *test::PosOf(*note, OutputDeviceType::Screen)}));
    // A beamed note's stem ends at its beam.
    auto beam = Join({note, AddNote(600, 35, 120)});
    const RenderInput& input = test::InputOf(*note);
    EXPECT_EQ(NotePlacement::TailEnd(*note, input, OutputDeviceType::Screen, DoubleDotted::Yes),
              BeamPlacement::YAt(*beam, input, 480));
}

} // namespace
} // namespace qs
