/*
 * Checks how tempo marks answer the mouse, using the gestures that the table returns for them. A
 * drop gives the mark the tick, pitch and stave under the cursor and leaves its speed alone, while
 * a double click and a request for properties both lead to the editor. During a drag an outline is
 * drawn at the top of the line that holds the cursor's tick, and nothing is drawn when no line
 * does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/tempo.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"
#include "qscore/tools/tempogestures.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

class TempoGesturesTest : public MarkingDisplayFixture {
protected:
    std::shared_ptr<Tempo> AddTempo(Tick tick, int bpm)
    {
        // The mark shares the fixture's song, notifier and undo manager, and it is filed in the
        // song as a placed mark would be.
        auto tempo = MakeTempo(ScoreServices{song, &notifier, &undoManager}, tick, bpm);
        song->AddToList(tempo);
        return tempo;
    }
    // The table's gestures for tempo marks.
    static const KindGestures& Gestures(const Tempo& tempo)
    {
        const KindGestures& gestures = GestureTable::Get().For(tempo);
        // Fails the test if the table returns gestures of another class, but still returns them so
        // that the test can go on.
        EXPECT_NE(dynamic_cast<const TempoGestures*>(&gestures), nullptr);
        return gestures;
    }
};

TEST_F(TempoGesturesTest, PlacedTempoTakesTickPitchAndStaveUnderTheCursor)
{
    auto tempo = AddTempo(0, 120);
    // A new mark has no stave and a pitch of -1, so the values checked after the drop can only
    // come from the drop.
    EXPECT_EQ(tempo->GetStave(), nullptr);
    EXPECT_EQ(tempo->GetPitch(), -1);

    // The drop is first tried during play and must leave the mark at tick 0.
    SetPlaying(true);
    Gestures(*tempo).Finish(context, *tempo, OutputDeviceType::Screen, DropAt(480, stave), 33, nullptr);
    EXPECT_EQ(tempo->GetTick(), 0);
    SetPlaying(false);

    Gestures(*tempo).Start(context, *tempo, {}, DisplayObjectType::Tempo);
    Gestures(*tempo).Finish(context, *tempo, OutputDeviceType::Screen, DropAt(480, stave), 33, nullptr);
    EXPECT_EQ(tempo->GetTick(), 480);
    EXPECT_EQ(tempo->GetPitch(), 33);
    EXPECT_EQ(tempo->GetStave(), stave);
    EXPECT_EQ(JsonProperties::Of(*tempo).at("tempo"), "120");
}

TEST_F(TempoGesturesTest, DoubleClickHandsItToTheEditor)
{
    const auto tempo = AddTempo(0, 120);
    Gestures(*tempo).LButtonDblClk(context, *tempo, {}, DisplayObjectType::Tempo);
    EXPECT_EQ(frame.editorRuns, 1);
    Gestures(*tempo).EditProperties(context, *tempo, {}, DisplayObjectType::Tempo);
    // The count runs on from the double click, so 2 means one run for each gesture.
    EXPECT_EQ(frame.editorRuns, 2);
}

TEST_F(TempoGesturesTest, DragOutlinesTheTopOfTheCursorsLine)
{
    const auto tempo = AddTempo(480, 120);
    CursorPos cursor = DropAt(960, lower);
    // The y of 3000 must not show in the outline, which starts at kTop although the cursor is on
    // the lower stave. Only x is followed, with one line gap to each side of 800.
    cursor.pt = {800, 3000};
    Gestures(*tempo).Drag(context, *tempo, dc, DragMode{}, cursor, DisplayObjectType::Tempo);
    const auto outlines = dc.CallsNamed("Rectangle");
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points,
              (std::vector<geom::Point<int>>{{800 - kLineGap, kTop}, {800 + kLineGap, kTop + 2 * kLineGap}}));

    // Drops the first drag's calls, so the empty check speaks for the second drag alone.
    dc.ClearCalls();
    Gestures(*tempo).Drag(context, *tempo, dc, DragMode{}, DropAt(9600, lower), DisplayObjectType::Tempo);
    EXPECT_TRUE(dc.Calls().empty()) << "no line holds the tick";
}

} // namespace
} // namespace qs::test
