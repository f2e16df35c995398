/*
 * Covers a lyric from its text box through its part and its painting to dragging and double
 * clicks. The box follows from alignment and x offset, the part from the box and the place on the
 * stave, and the painter writes at the part's point without adding the offset again. A move is
 * Start followed by Finish with a drop cursor, and Finish refuses a drop that has no usable place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qscore/context/fontutils.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/markings/lyric.h"
#include "qscore/render/objectparts.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

// Text is measured by the fake page window at a fixed pitch: each character
// half the font's height wide.
class LyricDisplay : public MarkingDisplayFixture {
protected:
    static constexpr int kFontHeight = -20;

    LyricDisplay() { track = AddTrack("Voice"); }

    // The lyric starts at tick 960 with pitch 27 on the first stave, the values that a refused
    // drop must leave alone. The font height is fixed so that text sizes do not depend on the
    // default font's own height.
    std::shared_ptr<Lyric> AddLyric(const std::string& text, int alignment, int xAdjust = 0)
    {
        LogFont font = context.DialogMemory().GetDefaultFont();
        font.height = kFontHeight;
        return Add<Lyric>(track, stave, Tick{960}, NotePitch{27}, xAdjust, text, SharedFont(font), alignment);
    }

    // Font heights are negative here, so the converted value is made positive before it serves as
    // a length.
    [[nodiscard]] static int Height() { return std::abs(FontUtils::HeightConversion(kFontHeight)); }
    [[nodiscard]] static int CharacterWidth() { return Height() / 2; }

    // Sets both mouse points to the same place, with x fixed at 1000; the tick and stave come from
    // DropAt and not from that x.
    [[nodiscard]] CursorPos DropOn(Tick tick, const std::shared_ptr<Stave>& on, int y) const
    {
        CursorPos cursor = DropAt(tick, on);
        cursor.dragPt = {1000, y};
        cursor.pt = cursor.dragPt;
        return cursor;
    }

    std::shared_ptr<Track> track;
};

TEST_F(LyricDisplay, TheTextBoxLiesByTheAlignmentAroundTheAnchor)
{
    const int width = 4 * CharacterWidth();
    struct Case {
        int alignment;
        int xAdjust;
        int left;
    };
    // Alignment 0 starts the text at the anchor, 1 centres it and 2 ends it there. The offset is
    // added last: right aligned with 30, the box runs from 30 - width to 30.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, -width / 2}, Case{2, 0, -width}, Case{2, 30, 30 - width}}) {
        const geom::Rect<int> box = test::TextBoxOf(*AddLyric("sing", c.alignment, c.xAdjust));
        EXPECT_EQ(box.left, c.left) << c.alignment;
        EXPECT_EQ(box.right, c.left + width) << c.alignment;
        EXPECT_EQ(box.bottom - box.top, Height());
    }
}

// The lyric's place holds its x offset: its part, its box and its letters
// stand that far right of its tick's point, once.
TEST_F(LyricDisplay, ItsPartIsItsTextBoxGrownByALineGapAtItsPlaceOnTheStave)
{
    // Measured on a lyric without an offset, so this x is the bare tick position that the offsets
    // below are added to.
    const int tickX = *test::XPosOf(*AddLyric("la", 0));
    for (const int xAdjust : {0, 40, -25}) {
        const auto lyric = AddLyric("la", 0, xAdjust);
        const auto parts = test::PartsOf(lyric, OutputDeviceType::Screen);
        ASSERT_EQ(parts.size(), 1u);
        const geom::Point<int> at = parts[0]->GetPosition();
        EXPECT_EQ(at, (geom::Point<int>{tickX + xAdjust, *test::PosOf(*lyric, OutputDeviceType::Screen)}));
        // The box a drag outline offsets from the tick's point holds the offset.
        const geom::Rect<int> box = test::TextBoxOf(*lyric);
        EXPECT_EQ(box.left, xAdjust);
        EXPECT_EQ(parts[0]->GetRect(), (geom::Rect<int>{tickX + box.left - kLineGap, at.y + box.top - kLineGap,
                                                        tickX + box.right + kLineGap, at.y + box.bottom + kLineGap}))
            << xAdjust;
        EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Lyric);
        RecordingDc dc;
        // The part's point already includes the offset, so the text must land exactly there.
        // Adding it again would put a lyric with offset 40 at 80 from its tick.
        Paint(*lyric, dc, at, parts[0], -1);
        const auto texts = dc.CallsNamed("TextOut");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].points.at(0), at) << "x offset " << xAdjust << " drawn once";
    }
}

TEST_F(LyricDisplay, ADropMovesTheLyricToTheTickStaveAndHeightUnderTheMouse)
{
    const auto lyric = AddLyric("la", 0);
    // A bass clef makes the check meaningful: the pitch stored for the middle line is 35 without
    // regard to the clef in force.
    AddClef(middle, 0, ClefType::Bass);
    LayoutOf(context)->SetCurrentRuler(line); // the line the mouse works on
    Gestures(*lyric).Start(context, *lyric, {}, DisplayObjectType::Lyric);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Lyric");

    Gestures(*lyric).Finish(context, *lyric, OutputDeviceType::Screen, DropOn(480, middle, MiddleLineOf(*middle)), 0,
                            nullptr);
    EXPECT_EQ(lyric->GetTick(), 480);
    EXPECT_EQ(lyric->GetStave(), middle);
    EXPECT_EQ(lyric->GetPitch(), 35) << "dropped on the middle line, whatever the clef";
}

TEST_F(LyricDisplay, DropsThatFindNoPlaceChangeNothing)
{
    const auto lyric = AddLyric("la", 0);
    // With a clef on this stave, the invalid drop and the one during playback are refused for
    // those reasons and not for want of a clef.
    AddClef(middle, 0, ClefType::Treble);
    auto withoutClef = AddStave("No clef", 4);
    auto gone = MakeStave("Gone", 5);
    // The cursor is built while the stave exists, and the local pointer is released straight
    // afterwards, so the drop names a stave that has gone by the time Finish sees it.
    const auto vanished = DropOn(480, gone, 1200);
    gone.reset();
    auto invalid = DropOn(480, middle, 1200);
    invalid.coord.isValid = false;
    const int undoBefore = UndoCount();

    Gestures(*lyric).Finish(context, *lyric, OutputDeviceType::Screen, DropOn(480, withoutClef, 1200), 0, nullptr);
    Gestures(*lyric).Finish(context, *lyric, OutputDeviceType::Screen, vanished, 0, nullptr);
    Gestures(*lyric).Finish(context, *lyric, OutputDeviceType::Screen, invalid, 0, nullptr);
    // While music plays, even a drop with a valid tick, a stave and a clef is refused.
    SetPlaying(true);
    Gestures(*lyric).Finish(context, *lyric, OutputDeviceType::Screen, DropOn(480, middle, 1200), 0, nullptr);
    SetPlaying(false);

    // Tick, stave and pitch are checked together with the undo count, so a refused drop leaves
    // neither a partial move nor an undo step behind.
    EXPECT_EQ(lyric->GetTick(), 960);
    EXPECT_EQ(lyric->GetStave(), stave);
    EXPECT_EQ(lyric->GetPitch(), 27);
    EXPECT_EQ(UndoCount(), undoBefore);
}

TEST_F(LyricDisplay, DrawingWritesTheTextAtItsPointAndPutsTheAlignmentBack)
{
    const auto lyric = AddLyric("ah", 1, 15);
    RecordingDc metafile(platform::Technology::Metafile);
    // An alignment unlike both the one used for drawing and the one expected afterwards, so that
    // neither check can pass by leaving the device alone.
    metafile.SetTextAlign(platform::textalign::Top | platform::textalign::Right);
    Paint(*lyric, metafile, {500, 900}, nullptr, -1);

    const auto texts = metafile.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ah");
    // The lyric's offset of 15 is not added: the text stands at x 500 and not at 515.
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{500, 900})) << "the point holds the x offset";
    EXPECT_EQ(texts[0].state.textAlign, platform::textalign::Center | platform::textalign::Baseline);
    EXPECT_EQ(metafile.GetTextAlign(), platform::textalign::Baseline) << "a metafile is told baseline afterwards";
}

TEST_F(LyricDisplay, ADoubleClickRefreshesTheLyricOnlyWhenTheEditorChangedIt)
{
    const auto lyric = AddLyric("la", 0);
    // Forgets refreshes recorded while the lyric was being added, so the counts below belong to
    // the double clicks.
    refreshed.clear();
    frame.editorAnswer = false;
    Gestures(*lyric).LButtonDblClk(context, *lyric, {}, DisplayObjectType::Lyric);
    EXPECT_TRUE(refreshed.empty());
    frame.editorAnswer = true;
    Gestures(*lyric).LButtonDblClk(context, *lyric, {}, DisplayObjectType::Lyric);
    EXPECT_EQ(refreshed.size(), 1u);
}

} // namespace
} // namespace qs::test
