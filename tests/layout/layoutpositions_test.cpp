/*
 * Checks how ticks, pitches and stave positions turn into points on the page and back, on a Ruler
 * directly and through the Layout that holds it. The fixture builds a song with two staves, their
 * clefs and one ruler, but the ruler reaches the layout only through UseLine, so tests can first
 * ask a layout without rulers. One step of pitch is half a staff space, 20 units here, and a
 * larger Y lies lower on the page. Some calls count pitch by a clef, others by position on the
 * stave, where 35 is the middle line under any clef.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/song/isong.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using T = RuleMarkType;
constexpr auto kScreen = OutputDeviceType::Screen;

// Two staves on one line whose top is at 1000, with a staff space of 40: the
// upper stave's middle line lies at 1240, the lower's at 1720. The upper stave
// changes from treble to bass at tick 960.
class LayoutPositions : public ::testing::Test, public test::SongKit {
protected:
    static constexpr int kTop = 1000;
    // Six staff spaces of 40 below the top: four of room above the stave and two from its top line
    // to its middle line.
    static constexpr int kUpperMiddle = 1240;
    static constexpr int kLowerMiddle = 1720;

    void SetUp() override
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(40);
        for (int i = 0; i < 2; ++i) {
            auto stave = MakeStave("s" + std::to_string(i), i);
            // The offset puts the second stave 480 below the first, which is the distance between
            // the two middle lines.
            test::EditStave(*stave, {.spaceAbove = 4, .spaceBelow = 4, .screenOffset = 480 * i});
            song->AddToList(test::PersistableOf(stave));
            staves.push_back(stave);
        }
        AddClef(staves[0], 0, ClefType::Treble);
        AddClef(staves[0], 960, ClefType::Bass);
        AddClef(staves[1], 0, ClefType::Bass);
        line = std::make_shared<Ruler>(LayoutOf(context), &notifier, kTop, kTop + 960, staves[0], staves[1]);
        // Tick 0 has three marks at different x, so the type of mark asked for decides the answer.
        // Divisions lie 120 units apart for each 240 ticks, and tick 960 has only a bar mark.
        for (const RuleMark& mark : std::vector<RuleMark>{{T::Bar, 100, 0},
                                                          {T::Clef, 120, 0},
                                                          {T::Division, 200, 0},
                                                          {T::Division, 320, 240},
                                                          {T::Division, 440, 480},
                                                          {T::Division, 560, 720},
                                                          {T::Bar, 700, 960}}) {
            line->AddRuleMark(mark);
        }
        // The end tick is not part of the line: it holds ticks 0 to 959, so 960 finds no ruler in
        // the layout.
        line->SetEndTick(960);
    }

    // Puts the line into the layout and makes it current; until then the layout has no rulers.
    Layout& UseLine()
    {
        Layout& layout = *LayoutOf(context);
        layout.InsertRuler(line);
        layout.SetCurrentRuler(line);
        return layout;
    }

    std::vector<std::shared_ptr<Stave>> staves;
    std::shared_ptr<Ruler> line;
};

TEST_F(LayoutPositions, PitchAndYConvertWithTheClefInForceAtTheTick)
{
    // The middle line is 41 under the treble clef and 29 under the bass clef, 12 steps apart.
    EXPECT_EQ(line->GetStaveY(staves[0], 41, 0), kUpperMiddle);
    EXPECT_EQ(line->GetStaveY(staves[0], 29, 960), kUpperMiddle);
    EXPECT_EQ(line->GetStaveY(staves[1], 29, 0), kLowerMiddle);
    // Pitch 43 is two steps above the middle line, so 40 units higher. This Y counts from the top
    // of the line, 1240 - 40 - 1000 = 200, while GetStaveY counts on the page.
    EXPECT_EQ(line->GetPitchY(staves[0], 43, 0).value(), kUpperMiddle - 40 - kTop);
    // Pitch 41 meets the middle line here although the stave has a bass clef, since this lookup
    // reads every pitch as treble.
    EXPECT_EQ(line->GetTreblePitchY(staves[1], 41), kLowerMiddle);

    EXPECT_EQ(line->YToNotePitch(staves[0], kUpperMiddle, 0).value(), 41);
    // The bass clef from tick 960 on reads the same line as a lower pitch.
    EXPECT_EQ(line->YToNotePitch(staves[0], kUpperMiddle, 960).value(), 29);
    // 20 units up is one step: 29 becomes 30.
    EXPECT_EQ(line->YToNotePitch(staves[0], kUpperMiddle - 20, 960).value(), 30);
    EXPECT_EQ(line->GetStavePitchY(staves[0], 960, 33).value(), 33);
    // Far below the staves the pitch stops at the lowest the tools handle.
    EXPECT_EQ(line->YToNotePitch(staves[1], kLowerMiddle + 4000, 0).value(), 5);
}

TEST_F(LayoutPositions, PitchLookupsFailOffTheLineOrWithoutAClef)
{
    // This stave is in the song, but the line runs only from the first stave to the second.
    auto other = MakeStave("other", 5);
    song->AddToList(test::PersistableOf(other));
    EXPECT_EQ(line->GetPitchY(other, 35, 0).error().text, "Stave other not included in test set");
    EXPECT_EQ(line->GetStaveY(other, 35, 0), -1);
    EXPECT_EQ(line->GetTreblePitchY(other, 35), -1);
    EXPECT_FALSE(line->YToNotePitch(other, 1000, 0).has_value());

    // The ruler now reaches the stave, but the stave has no clef, so its pitches still cannot be
    // placed.
    auto wide = std::make_shared<Ruler>(LayoutOf(context), &notifier, kTop, kTop + 960, staves[0], other);
    EXPECT_FALSE(wide->GetPitchY(other, 35, 0).has_value());
    EXPECT_EQ(wide->GetStaveY(other, 35, 0), -1);
}

TEST_F(LayoutPositions, CalcPositionPlacesATickOnAStaveOrSaysWhyNot)
{
    Layout& layout = *LayoutOf(context);
    EXPECT_EQ(layout.CalcPosition(kScreen, 240, 41, staves[0], true).error().text,
              "rulers don't exist in CalcPosition");
    UseLine();
    EXPECT_EQ(layout.CalcPosition(kScreen, 240, 41, staves[0], true).value(), (geom::Point<int>{320, kUpperMiddle}));
    // Pitch -1 gives the middle line. The x is that of the division at 200, not of the bar at 100
    // or the clef at 120, which share tick 0.
    EXPECT_EQ(layout.CalcPosition(kScreen, 0, -1, staves[1], true).value(), (geom::Point<int>{200, kLowerMiddle}));
    // No mark stands at tick 120, so with the last argument false the x is worked out between its
    // neighbours: halfway from 200 to 320 is 260. Pitch 41 is read as treble on this bass stave.
    EXPECT_EQ(layout.CalcPosition(kScreen, 120, 41, staves[1], false).value(), (geom::Point<int>{260, kLowerMiddle}));
    EXPECT_EQ(layout.CalcPosition(kScreen, 0, 41, nullptr, true).error().text, "null stave passed to CalcPosition");
    EXPECT_EQ(layout.CalcPosition(kScreen, 960, 41, staves[0], true).error().text, "cannot get ruler in CalcPosition");

    // Hiding a stave refuses it for the screen only; the printer still gets a position until
    // printable is turned off too.
    test::EditStave(*staves[1], {.visible = false});
    EXPECT_EQ(layout.CalcPosition(kScreen, 0, 41, staves[1], true).error().text,
              "request not expected when stave is hidden CalcPosition");
    EXPECT_TRUE(layout.CalcPosition(OutputDeviceType::Printer, 0, 41, staves[1], true).has_value());
    test::EditStave(*staves[1], {.printable = false});
    EXPECT_EQ(layout.CalcPosition(OutputDeviceType::Printer, 0, 41, staves[1], true).error().text,
              "request not expected when printing and stave is not printable CalcPosition");

    // The line does not hold this stave, so no Y is found for it and the position is refused as
    // below zero.
    auto other = MakeStave("other", 5);
    EXPECT_EQ(layout.CalcPosition(kScreen, 0, 41, other, true).error().text,
              "position x is less than zero or y iss less than zero");
}

TEST_F(LayoutPositions, AdjustedPositionSnapsToMarksAndStaffSteps)
{
    Layout& layout = *LayoutOf(context);
    const std::vector<T> divisions{T::Division};
    const geom::Point<int> far{5, 5};
    // Without rulers the point comes back as it was, with a coordinate marked invalid.
    auto [unchanged, none] = layout.GetAdjustedPosition(kScreen, 40, Snap::On, divisions, staves[0], far);
    EXPECT_EQ(unchanged, far);
    EXPECT_FALSE(none.isValid);
    UseLine();

    // x 370 is 50 from the division at 320 and 70 from the one at 440, so it snaps to 320, tick
    // 240. y 1200 is two steps above the middle line, position 35 + 2 = 37.
    auto [snapped, coord] = layout.GetAdjustedPosition(kScreen, 40, Snap::On, divisions, staves[0], {370, 1200});
    EXPECT_EQ(snapped, (geom::Point<int>{320, 1200}));
    EXPECT_TRUE(coord.isValid);
    EXPECT_EQ(coord.tick, 240);
    EXPECT_EQ(coord.pitch, 37);
    EXPECT_EQ(coord.stave.lock(), staves[0]);
    EXPECT_EQ(coord.ruler, line);

    // Left of the line with snapping off: the line's left edge.
    auto [clamped, left] = layout.GetAdjustedPosition(kScreen, 40, Snap::Off, divisions, staves[0], {10, 1240});
    EXPECT_EQ(clamped.x, 100);
    EXPECT_EQ(left.tick, 0);

    // Halfway between two staff steps goes to the one farther from the middle.
    EXPECT_EQ(
        std::get<1>(layout.GetAdjustedPosition(kScreen, 40, Snap::Off, divisions, staves[0], {380, kUpperMiddle - 10}))
            .pitch,
        36);
    // 10 units is half a step, so the point moves on to 1260, one step below the middle line: 34.
    // The same distance above gave 36.
    auto [below, belowCoord] =
        layout.GetAdjustedPosition(kScreen, 40, Snap::Off, divisions, staves[0], {380, kUpperMiddle + 10});
    EXPECT_EQ(below.y, kUpperMiddle + 20);
    EXPECT_EQ(belowCoord.pitch, 34);

    // A point on the lower stave's band finds that stave.
    auto [lower, lowerCoord] =
        layout.GetAdjustedPosition(kScreen, 40, Snap::On, {T::Bar}, staves[0], {110, kLowerMiddle});
    EXPECT_EQ(lower.x, 100);
    EXPECT_EQ(lowerCoord.stave.lock(), staves[1]);
    EXPECT_EQ(lowerCoord.pitch, 35);
}

TEST_F(LayoutPositions, YLookupsFindTheStaveAndItsPitch)
{
    Layout& layout = *LayoutOf(context);
    EXPECT_EQ(layout.YToDisplayPitch(kScreen, staves[0], kUpperMiddle).first, nullptr);
    UseLine();
    // The upper stave is passed in, but the Y lies two steps above the lower stave's middle line,
    // so the lower stave comes back with 37.
    auto [stave, position] = layout.YToDisplayPitch(kScreen, staves[0], kLowerMiddle - 40);
    EXPECT_EQ(stave, staves[1]);
    EXPECT_EQ(position, 37);
    EXPECT_EQ(layout.DisplayPitchToY(line, staves[1], 37), kLowerMiddle - 40);
    // An empty stave pointer gives 0 instead of an error.
    EXPECT_EQ(layout.DisplayPitchToY(line, std::weak_ptr<Stave>{}, 37), 0);
    // Unconverted, the Y is the line's top plus the 40 passed last; position 37 would have given
    // 1680.
    EXPECT_EQ(layout.DisplayPitchToYForObject(line, PitchType::NotConverted, staves[1], 37, 40), kTop + 40);

    // The clef passed in decides the pitch, not the one filed on the stave: tick 0 has a treble
    // clef there, yet the answer is the bass 29.
    EXPECT_EQ(layout.NotePitchAtY(staves[0], ClefType::Bass, kUpperMiddle, 0).second, 29);
    EXPECT_EQ(layout.TreblePitchAtY(staves[0], kUpperMiddle).second, 41);
    // Past the room shared with the stave below: that stave.
    auto [found, pitch] = layout.NotePitchAtY(staves[0], ClefType::Treble, kLowerMiddle, 0);
    EXPECT_EQ(found.lock(), staves[1]);
    EXPECT_EQ(pitch, 41);
    // The type of pitch picks the scale. By stave position, 40 below the middle line is 35 - 2 =
    // 33 whatever the clef; by clef, the middle line itself is 29 in bass.
    EXPECT_EQ(
        layout.PositionForTextObject(kScreen, staves[0], ClefType::Bass, 0, PitchType::StavePosition, kUpperMiddle + 40)
            .second,
        33);
    EXPECT_EQ(
        layout.PositionForTextObject(kScreen, staves[0], ClefType::Bass, 0, PitchType::ByClef, kUpperMiddle).second,
        29);
    EXPECT_EQ(line->NearestStave(kScreen, kTop), staves[0]);
    EXPECT_EQ(line->NearestStave(kScreen, kTop + 900), staves[1]);
}

} // namespace
} // namespace qs
