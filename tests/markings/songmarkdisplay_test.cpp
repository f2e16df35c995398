/*
 * Checks where marks that belong to the whole song appear on the page, how they are painted, and
 * what dragging, dropping, placing and editing them does. Most tests add a mark at a tick, ask for
 * its display parts and compare their positions with the known x places on the fixture's line.
 * Gesture tests pass a cursor with its own tick and x, then look at the mark's tick, the undo
 * count or the recorded drawing calls. Those calls, the refresh list and the rebuild flag gather
 * over a test, so they are cleared before the step being measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "qscore/context/displayini.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/clickplacement.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/doublebar.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/playmarker.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/repeatstart.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/render/objectparts.h"
#include "qscore/song/songmarkers.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

// Reads the first two recorded points as the top left and bottom right corners. A call with fewer
// than two points makes at() throw, which fails the test instead of reading past the end.
geom::Rect<int> RectOf(const DcCall& call)
{
    return {call.points.at(0).x, call.points.at(0).y, call.points.at(1).x, call.points.at(1).y};
}

// The fixture's line runs from tick 0 to 1920: the place after its signs is
// x 700, its bars stand at x 1500 (tick 960) and 2300 (tick 1920).
class SongMarkDisplay : public MarkingDisplayFixture {
protected:
    // Also the left end of the stretch in which ticks between 0 and 960 are placed by proportion,
    // the right end being the bar at x 1500.
    static constexpr int kAfterSigns = 700;
};

TEST_F(SongMarkDisplay, ABarMarkStandsOnItsBarLineOrBeforeTheSignsThatOpenALine)
{
    const auto atStart = Add<RepeatStart>(Tick{0});
    const auto inside = Add<RepeatEnd>(Tick{960});
    const auto between = Add<DoubleBar>(Tick{480});

    // At the start of a line the mark is moved two and a half line gaps to the left of the place
    // after the signs.
    EXPECT_EQ(test::PartsOf(atStart, OutputDeviceType::Screen).front()->GetPosition().x,
              kAfterSigns - 5 * kLineGap / 2);
    // Tick 960 has a bar line of its own, so the mark takes that x exactly.
    EXPECT_EQ(test::PartsOf(inside, OutputDeviceType::Screen).front()->GetPosition().x, 1500);
    // Tick 480 is halfway from 0 to 960, so the mark lands halfway between x 700 and x 1500, at
    // 1100.
    EXPECT_EQ(test::PartsOf(between, OutputDeviceType::Screen).front()->GetPosition().x,
              kAfterSigns + (1500 - kAfterSigns) / 2)
        << "without a bar line the mark stands at its tick's place between the marks";
    // The line ends at tick 1920, so a mark at 4000 has nowhere to stand and gives no parts
    // instead of a default position.
    EXPECT_TRUE(test::PartsOf(Add<RepeatEnd>(Tick{4000}), OutputDeviceType::Screen).empty());
}

// A repeat end or a double bar where a line breaks closes the line before:
// it stands on that line's last bar line, not after the next line's clef and
// key signature; a repeat start there still opens the next line. A page that
// holds only the line the break opens leaves the mark to the page before.
TEST_F(SongMarkDisplay, AClosingMarkAtALineBreakStandsAtTheEndOfTheLineBefore)
{
    // This second line starts at the tick where the fixture's line ends, so tick 1920 lies on both
    // and the kind of mark has to decide between them.
    const auto next = std::make_shared<Ruler>(LayoutOf(context), &notifier, kTop + 2000, kTop + 3600, stave, lower);
    next->SetStartTick(1920);
    next->SetEndTick(3840);
    // Four of these marks share tick 1920, from the opening bar at x 100 to the division at x 700.
    // A closing mark placed on this line by mistake would therefore not be found at x 2300.
    for (const RuleMark& mark :
         {RuleMark{RuleMarkType::Bar, 100, 1920}, RuleMark{RuleMarkType::Clef, kClefX, 1920},
          RuleMark{RuleMarkType::KeySig, kKeySigX, 1920}, RuleMark{RuleMarkType::Division, 700, 1920},
          RuleMark{RuleMarkType::Bar, 1500, 2880}, RuleMark{RuleMarkType::Bar, 2300, 3840}}) {
        next->AddRuleMark(mark);
    }
    LayoutOf(context)->InsertRuler(next);
    const std::vector<std::pair<const char*, std::shared_ptr<IMusicObjectView>>> closing{
        {"repeat end", Add<RepeatEnd>(Tick{1920})}, {"double bar", Add<DoubleBar>(Tick{1920})}};
    for (const auto& [kind, mark] : closing) {
        SCOPED_TRACE(kind);
        for (const auto device : {OutputDeviceType::Screen, OutputDeviceType::Printer}) {
            const auto parts = test::PartsOf(mark, device);
            // One part for each of the three staves, all belonging to the earlier line, on screen
            // and printer alike.
            ASSERT_EQ(parts.size(), 3u);
            EXPECT_EQ(parts[0]->GetPosition(), (geom::Point<int>{2300, MiddleLineOf(*stave)}));
            for (const auto& part : parts) EXPECT_EQ(part->GetRuler(), line);
        }
    }
    // Tick 2880 is a bar inside the second line and not a break, so closing marks stay on that
    // line's own bar at x 1500.
    EXPECT_EQ(test::PartsOf(Add<RepeatEnd>(Tick{2880}), OutputDeviceType::Screen).front()->GetPosition().x, 1500);
    EXPECT_EQ(test::PartsOf(Add<DoubleBar>(Tick{2880}), OutputDeviceType::Screen).front()->GetPosition().x, 1500);
    EXPECT_EQ(test::PartsOf(Add<RepeatStart>(Tick{1920}), OutputDeviceType::Screen).front()->GetRuler(), next);

    // The marks keep their tick and only the rulers change, so asking for the parts again must
    // follow the present layout.
    LayoutOf(context)->ClearRulers();
    LayoutOf(context)->InsertRuler(next);
    for (const auto& [kind, mark] : closing) EXPECT_TRUE(test::PartsOf(mark, OutputDeviceType::Screen).empty()) << kind;
}

TEST_F(SongMarkDisplay, AStaveJoinedToTheOneAboveGetsABarThatCrossesTheGap)
{
    // Only the middle stave is joined upward, so one mark shows both cases: the second part
    // reaches up to the stave above and the third does not.
    middle->SetJoinToLast(true);
    const auto parts = test::PartsOf(Add<RepeatEnd>(Tick{960}), OutputDeviceType::Screen);

    ASSERT_EQ(parts.size(), 3u);
    const int halfWidth = 3 * kLineGap / 2;
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Jump);
    EXPECT_EQ(parts[0]->GetRect(),
              (geom::Rect<int>{1500 - halfWidth, TopLineOf(*stave), 1500 + halfWidth, BottomLineOf(*stave)}));
    EXPECT_EQ(parts[1]->GetType(), DisplayObjectType::JumpExtra);
    EXPECT_EQ(parts[1]->GetRect().top, BottomLineOf(*stave)) << "joined: from the stave above's bottom line";
    EXPECT_EQ(parts[2]->GetType(), DisplayObjectType::JumpExtra);
    EXPECT_EQ(parts[2]->GetRect().top, TopLineOf(*lower)) << "not joined: from its own top line";
    EXPECT_EQ(parts[2]->GetRuler(), line);
}

TEST_F(SongMarkDisplay, DraggingAMarkOutlinesTheStavesOfTheLineAndDroppingItMovesItOnce)
{
    const auto mark = Add<DoubleBar>(Tick{960});
    // Dragging draws an outline around the cursor's x and not around the mark's own bar. It is
    // half a line gap wide and runs from the top line of the first stave to the bottom line of the
    // last as a single rectangle.
    Gestures(*mark).Drag(context, *mark, dc, {}, Over(480, 1000), DisplayObjectType::Jump);
    const auto outlines = dc.CallsNamed("Rectangle");
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(RectOf(outlines[0]),
              (geom::Rect<int>{1000 - kLineGap / 4, TopLineOf(*stave), 1000 + kLineGap / 4, BottomLineOf(*lower)}));

    // One Start is followed by two drops. The second drop still moves the mark, from 480 to 720,
    // but both belong to the step begun by Start, so the undo count rises by one.
    Gestures(*mark).Start(context, *mark, {}, DisplayObjectType::Jump);
    const int undoBefore = UndoCount();
    Gestures(*mark).Finish(context, *mark, OutputDeviceType::Screen, Over(480, 1000), 0, nullptr);
    Gestures(*mark).Finish(context, *mark, OutputDeviceType::Screen, Over(720, 1000), 0, nullptr);
    EXPECT_EQ(mark->GetTick(), 720);
    EXPECT_EQ(UndoCount(), undoBefore + 1);

    // A drop during playback and a drop with an invalid coordinate both aim at tick 0, so a move
    // wrongly carried out would show as a change from 720.
    SetPlaying(true);
    Gestures(*mark).Finish(context, *mark, OutputDeviceType::Screen, Over(0, 1000), 0, nullptr);
    SetPlaying(false);
    auto invalid = Over(0, 1000);
    invalid.coord.isValid = false;
    Gestures(*mark).Finish(context, *mark, OutputDeviceType::Screen, invalid, 0, nullptr);
    EXPECT_EQ(mark->GetTick(), 720);
}

TEST_F(SongMarkDisplay, RepeatsDrawTheirBarsAndDotsOnTheRightSides)
{
    struct Case {
        std::shared_ptr<JumpImpl> mark;
        int dotsX;
    };
    const int g = kLineGap;
    // The dots lie to the right of the bar for a repeat start and to the left for a repeat end.
    // The two halves are added separately because each one rounds down: with a gap of 25 they
    // would give 24, not 25.
    for (const Case& c : {Case{Add<RepeatStart>(Tick{960}), 1500 + g / 2 + g / 2},
                          Case{Add<RepeatEnd>(Tick{960}), 1500 - g / 2 - g / 2}}) {
        // Without this, the second mark would be counted together with the first one's dots and
        // the size check would find four.
        dc.ClearCalls();
        const auto part = test::PartsOf(c.mark, OutputDeviceType::Screen).front();
        Paint(*c.mark, dc, part->GetPosition(), part, -1);
        const auto dots = dc.CallsNamed("Ellipse");
        ASSERT_EQ(dots.size(), 2u);
        const int y = MiddleLineOf(*stave);
        // Each dot reaches a quarter gap from its centre, and the centres lie half a gap above and
        // below the middle line.
        EXPECT_EQ(RectOf(dots[0]), (geom::Rect<int>{c.dotsX - g / 4, y - g / 2 - g / 4, c.dotsX + g / 4, y - g / 4}));
        EXPECT_EQ(RectOf(dots[1]).top, y + g / 2 - g / 4);
    }
}

TEST_F(SongMarkDisplay, AnEndMarkJustBeforeTheLinesEndIsDrawnThereWithoutChangingItsTick)
{
    // One tick short of the line's end at 1920. The mark is drawn at the closing bar, x 2300,
    // while its stored tick has to stay 1919.
    const auto end = Add<EndOfSong>(Tick{1919});
    const int undoBefore = UndoCount();
    // Adding the mark may have asked for a refresh already, so the list is emptied to show that
    // working out the parts does not ask for one.
    refreshed.clear();

    const auto parts = test::PartsOf(end, OutputDeviceType::Screen);

    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]->GetPosition().x, 2300);
    EXPECT_EQ(parts[0]->GetRect().right - parts[0]->GetRect().left, 2 * kLineGap);
    EXPECT_EQ(end->GetTick(), 1919);
    EXPECT_EQ(UndoCount(), undoBefore);
    EXPECT_TRUE(refreshed.empty());
    // An end mark is looked up by the tick before its own, and for tick 0 that would be -1, which
    // lies on no line.
    EXPECT_TRUE(test::PartsOf(Add<EndOfSong>(Tick{0}), OutputDeviceType::Screen).empty())
        << "no line holds the tick before it";
}

TEST_F(SongMarkDisplay, EditingAnEndMarkLaysThePageOutAgainOnlyWhenItChanged)
{
    const auto end = Add<EndOfSong>(Tick{960});
    // The flag is reset first so that a rebuild asked for while the mark was added cannot be taken
    // for the result of editing.
    DisplayListOf(context)->SetRebuild(false);
    frame.editorAnswer = false;
    // Both a double click and the properties command open the editor, hence two runs below. The
    // first run answers that nothing changed and must leave the flag unset; the second answers
    // that something did.
    Gestures(*end).LButtonDblClk(context, *end, {}, DisplayObjectType::Jump);
    EXPECT_FALSE(PageRebuildAsked());
    frame.editorAnswer = true;
    Gestures(*end).EditProperties(context, *end, {}, DisplayObjectType::Jump);
    EXPECT_EQ(frame.editorRuns, 2);
    EXPECT_TRUE(PageRebuildAsked());
}

TEST_F(SongMarkDisplay, APlayMarkerPlacedOrDroppedBesideTheLineIsUnset)
{
    auto& markers = song->GetMarkers();
    const auto palette = MakePlayMarker(ScoreServices{song, &notifier, &undoManager}, 0, PlayMarkerKind::PlayFrom);

    // The palette's marker serves as a pattern: placing it sets the song's own marker of the same
    // kind, and that one is read back through the marker list.
    Gestures(*palette).Place(context, *palette, {1000, 0}, {.coord = Over(480, 1000).coord}, nullptr);
    EXPECT_TRUE(markers.IsPlaced(PlayMarkerKind::PlayFrom));
    EXPECT_EQ(markers.GetMarker(PlayMarkerKind::PlayFrom)->GetTick(), 480);
    const auto shown = test::PartsOf(markers.GetMarker(PlayMarkerKind::PlayFrom), OutputDeviceType::Screen);
    ASSERT_EQ(shown.size(), 1u);
    // The marker stands one line gap below the top of the line, not on a stave's middle line like
    // the bar marks.
    EXPECT_EQ(shown[0]->GetPosition().y, kTop + kLineGap);

    const auto& songMarker = markers.GetMarker(PlayMarkerKind::PlayFrom);
    Gestures(*songMarker).Start(context, *songMarker, {}, DisplayObjectType::PlayMarker);
    Gestures(*songMarker).Finish(context, *songMarker, OutputDeviceType::Screen, Over(960, 1500), 0, nullptr);
    EXPECT_EQ(songMarker->GetTick(), 960);
    // The cursor still carries tick 960, but x 50 is left of the opening bar at x 100, and that
    // position wins. The marker gets tick -1, which means unset, and so has no display parts.
    Gestures(*songMarker).Finish(context, *songMarker, OutputDeviceType::Screen, Over(960, 50), 0, nullptr);
    EXPECT_EQ(songMarker->GetTick(), -1) << "dropped left of the line's first mark";
    EXPECT_TRUE(test::PartsOf(songMarker, OutputDeviceType::Screen).empty());
}

TEST_F(SongMarkDisplay, ACustomSpaceOrPlayMarkerAtALinesStartStandsOnItsOpeningBarLine)
{
    // Tick 0 has two places on this line, the bar at x 100 and the place after the signs at x 700.
    // Spaces and play markers take the first, whereas a repeat start is placed from the second.
    const auto space = Add<ScaleRegion>(std::weak_ptr<Stave>{}, Tick{0}, 150, true, ScaleRegionAppliesTo::EndOfLine);
    auto& markers = song->GetMarkers();
    const auto palette = MakePlayMarker(ScoreServices{song, &notifier, &undoManager}, 0, PlayMarkerKind::PlayTo);
    Gestures(*palette).Place(context, *palette, {1000, 0}, {.coord = Over(0, 1000).coord}, nullptr);

    const auto spaceParts = test::PartsOf(space, OutputDeviceType::Screen);
    ASSERT_EQ(spaceParts.size(), 1u);
    EXPECT_EQ(spaceParts[0]->GetPosition().x, 100) << "the bar line, not the place after the signs";
    const auto markerParts = test::PartsOf(markers.GetMarker(PlayMarkerKind::PlayTo), OutputDeviceType::Screen);
    ASSERT_EQ(markerParts.size(), 1u);
    EXPECT_EQ(markerParts[0]->GetPosition().x, 100);
    // Again halfway between x 700 and x 1500, which gives 1100.
    EXPECT_EQ(
        test::PartsOf(Add<ScaleRegion>(std::weak_ptr<Stave>{}, Tick{480}, 150, true, ScaleRegionAppliesTo::EndOfBar),
                      OutputDeviceType::Screen)
            .front()
            ->GetPosition()
            .x,
        kAfterSigns + (1500 - kAfterSigns) / 2)
        << "without a bar line, the tick's place between the marks";
}

TEST_F(SongMarkDisplay, ACustomSpaceOrPlayMarkerLetGoOffTheMusicStaysWhereItWas)
{
    const auto space = Add<ScaleRegion>(std::weak_ptr<Stave>{}, Tick{960}, 150, true, ScaleRegionAppliesTo::EndOfLine);
    const auto palette = MakePlayMarker(ScoreServices{song, &notifier, &undoManager}, 0, PlayMarkerKind::PlayFrom);
    Gestures(*palette).Place(context, *palette, {1000, 0}, {.coord = Over(480, 1000).coord}, nullptr);
    const auto& marker = song->GetMarkers().GetMarker(PlayMarkerKind::PlayFrom);
    // Tick 0 differs from both starting ticks, 960 and 480, so a drop that was wrongly accepted
    // would be noticed. An invalid coordinate leaves a play marker where it was, unlike a valid
    // one beside the line, which unsets it.
    auto offTheMusic = Over(0, 1000);
    offTheMusic.coord.isValid = false;
    // Taken after the marker is placed, so that placing it cannot affect the comparison.
    const int undoBefore = UndoCount();

    Gestures(*space).Finish(context, *space, OutputDeviceType::Screen, offTheMusic, 0, nullptr);
    Gestures(*marker).Finish(context, *marker, OutputDeviceType::Screen, offTheMusic, 0, nullptr);

    EXPECT_EQ(space->GetTick(), 960);
    EXPECT_EQ(marker->GetTick(), 480);
    EXPECT_EQ(UndoCount(), undoBefore);
}

// One start kind and one end kind are dragged to the same x of 1000. The markers are never added
// to the song, since dragging needs just the marker and a drawing surface.
TEST_F(SongMarkDisplay, AStartMarkersDragFlagPointsRightAndAnEndMarkersLeft)
{
    for (const auto kind : {PlayMarkerKind::RecordFrom, PlayMarkerKind::PlayTo}) {
        dc.ClearCalls();
        const auto marker = MakePlayMarker(ScoreServices{song, &notifier, &undoManager}, 0, kind);
        Gestures(*marker).Drag(context, *marker, dc, {}, Over(480, 1000), DisplayObjectType::PlayMarker);
        const auto lines = dc.CallsNamed("LineTo");
        ASSERT_FALSE(lines.empty());
        const int flagEnd = kind == PlayMarkerKind::RecordFrom ? 1000 + 2 * kLineGap : 1000 - 2 * kLineGap;
        // The second point of a LineTo call is where the line ends. Other strokes may be drawn as
        // well, so it is enough that one of them ends two line gaps to the expected side.
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const DcCall& call) { return call.points.at(1).x == flagEnd; }));
    }
}

} // namespace
} // namespace qs::test
