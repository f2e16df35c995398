/*
 * Draws single notes onto a device that records its calls and checks the stem's line, its pen and
 * the tail sign. A helper draws each note at the same point, 500 across and 300 down, so the
 * expected coordinates can be read as offsets from it. The second test puts a tool manager in the
 * context and changes the chosen tool's state between drawings to see the stem's colour follow it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "qscore/objects/inoteview.h"
#include "qscore/render/notestemdrawing.h"
#include "qscore/tools/basictool.h"
#include "qscore/tools/musictoolmanager.h"
#include "qswindows/drawprimitives.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitviews.h"
#include "testsupport/notedrawingfixture.h"
#include "testsupport/offeredtool.h"
#include "testsupport/recordingdc.h"

namespace qs {
namespace {

using Line = test::NoteDrawingFixture::Line;
using Sign = test::NoteDrawingFixture::Sign;

class NoteStemDrawingTest : public test::NoteDrawingFixture {
protected:
    static void DrawStemAndTail(const std::shared_ptr<Note>& note, platform::Dc& dc)
    {
        const INoteView& view = test::NoteView(note);
        NoteStemDrawing::DrawStemAndTail(view, test::InputOf(view.Object()), dc, {500, 300}, false);
    }
};

TEST_F(NoteStemDrawingTest, StemAndTailRunFromTheHeadToTheTablesLength)
{
    auto quaver = MakeNote(120);
    test::RecordingDc dc;
    DrawStemAndTail(quaver, dc);
    // Pen W·0.16/2.6 = 1 wide, inset W·0.08/2.6 = 0 from the head's edge.
    EXPECT_EQ(Lines(dc), (std::vector<Line>{{{513, 298}, {513, 230}, win::SolidPen(1, kRed)}}));
    EXPECT_EQ(Signs(dc), (std::vector<Sign>{{SymbolIndex::QUAVERTAIL, {487, 310}}}));

    // Orientation 0 hangs the stem down: it leaves the head 13 left of the anchor instead of 13
    // right, and starts 2 below it instead of 2 above.
    test::EditNote(*quaver, {.orientation = 0});
    // Without this, index 0 below would still be the first drawing's line.
    dc.ClearCalls();
    DrawStemAndTail(quaver, dc);
    EXPECT_EQ(Lines(dc)[0].from, (geom::Point<int>{487, 302}));
    EXPECT_EQ(Lines(dc)[0].to, (geom::Point<int>{487, 380}));
    EXPECT_EQ(Signs(dc)[0].sign, SymbolIndex::QUAVERTAIL_D);
}

TEST_F(NoteStemDrawingTest, StemsAreBlackWhileThePointerDrags)
{
    struct Tool : BasicTool {
        Tool() : BasicTool(nullptr, nullptr, {}, IMusicTool::kPointer) {}
        int type{IMusicTool::kPointer};
        bool dragging{true};
        int GetToolType() const override { return type; }
        bool IsDragging() const override { return dragging; }
    };
    test::OfferedTool offered;
    MusicToolManager tools{nullptr, nullptr, {}, offered.Factory()};
    const auto tool = offered.Choose(tools, std::make_shared<Tool>());
    context.KeepToolManager(&tools);
    auto note = MakeNote(240);
    // Each call draws on a fresh device, so the first line is the stem as the tool's state is now.
    const auto stemColour = [&] {
        test::RecordingDc dc;
        DrawStemAndTail(note, dc);
        return Lines(dc)[0].pen.colour;
    };
    EXPECT_EQ(stemColour(), Colour{0});
    tool->dragging = false;
    EXPECT_EQ(stemColour(), kRed);
    tool->dragging = true;
    // Still dragging, but no longer the pointer: both conditions are needed for black.
    tool->type = 2;
    EXPECT_EQ(stemColour(), kRed);
    // The manager is local to this test and the context outlives it, so the context must not keep
    // the pointer.
    context.KeepToolManager(nullptr);
}

} // namespace
} // namespace qs
