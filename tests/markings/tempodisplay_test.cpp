/*
 * Follows a tempo mark from its tick to the screen: whether it yields a part, where that part
 * lies, what it paints and what outline a drag shows. The view setting midiEvents and the output
 * device decide whether there is a part, and the line holding the tick decides where. A tick that
 * no line holds yields neither part nor outline.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/context/displayini.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/tempo.h"
#include "testsupport/logcapture.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

class TempoDisplayTest : public MarkingDisplayFixture {
protected:
    std::shared_ptr<Tempo> AddTempo(Tick tick)
    {
        auto tempo = MakeTempo(ScoreServices{&context, song, &notifier, &undoManager}, tick, 120);
        song->AddToList(tempo);
        return tempo;
    }
    void ShowMidiEvents(int value) { context.GetDisplayIni()->midiEvents = value; }
};

TEST_F(TempoDisplayTest, ShownOnTheScreenOnlyWhenEveryEventIsShown)
{
    const auto tempo = AddTempo(480);
    // The value just below 128 still hides the mark, so showing some of the events is not enough.
    for (const int hidden : {-1, 0, 127}) {
        ShowMidiEvents(hidden);
        EXPECT_TRUE(tempo->CreateDisplayObjects(OutputDeviceType::Screen).empty()) << hidden;
    }
    ShowMidiEvents(128);
    EXPECT_TRUE(tempo->CreateDisplayObjects(OutputDeviceType::Printer).empty());
    EXPECT_TRUE(tempo->CreateDisplayObjects(OutputDeviceType::Metafile).empty());

    const auto parts = tempo->CreateDisplayObjects(OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    // Halfway between the division at x 700 (tick 0) and the bar at x 1500 (tick 960).
    const geom::Point<int> at{1100, kTop + kLineGap};
    EXPECT_EQ(parts[0]->GetPosition(), at);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Tempo);
    // The box reaches two line gaps from the position on each side, so it is centred on the mark.
    EXPECT_EQ(parts[0]->GetRect(),
              (geom::Rect<int>{at.x - 2 * kLineGap, at.y - 2 * kLineGap, at.x + 2 * kLineGap, at.y + 2 * kLineGap}));
    EXPECT_EQ(parts[0]->GetRuler(), line);
}

TEST_F(TempoDisplayTest, ATickNoLineHoldsHasNoPartAndSaysSo)
{
    ShowMidiEvents(128);
    const auto tempo = AddTempo(9600);
    LogCapture log;
    EXPECT_TRUE(tempo->CreateDisplayObjects(OutputDeviceType::Screen).empty());
    EXPECT_TRUE(log.Contains("x is not valid "));
    // The gap is added even when no x was found, so a miss comes back as kLineGap - 1 and not as a
    // plain -1.
    EXPECT_EQ(tempo->FindPos(OutputDeviceType::Screen), -1 + kLineGap);
}

TEST_F(TempoDisplayTest, PaintsItsSignOneStaffSpaceLeftOfItsPlace)
{
    const auto tempo = AddTempo(480);
    tempo->Draw(dc, {1100, 1040}, nullptr, -1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, SignText(SymbolIndex::TEMPO));
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{1100 - kLineGap, 1040}));
    EXPECT_EQ(texts[0].state.font, MusicFont(kLineGap));
}

TEST_F(TempoDisplayTest, DragOutlinesTheTopOfTheCursorsLine)
{
    const auto tempo = AddTempo(480);
    CursorPos cursor = DropAt(960, lower);
    // The point disagrees with the drop on purpose: the outline takes its x from the point, 800,
    // but its height from the top of the line, so the y of 3000 has no effect.
    cursor.pt = {800, 3000};
    tempo->Drag(dc, DragMode{}, cursor, DisplayObjectType::Tempo);
    const auto outlines = dc.CallsNamed("Rectangle");
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points,
              (std::vector<geom::Point<int>>{{800 - kLineGap, kTop}, {800 + kLineGap, kTop + 2 * kLineGap}}));

    dc.ClearCalls();
    tempo->Drag(dc, DragMode{}, DropAt(9600, lower), DisplayObjectType::Tempo);
    EXPECT_TRUE(dc.Calls().empty()) << "no line holds the tick";
}

} // namespace
} // namespace qs::test
