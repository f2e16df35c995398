// Free text on the page: its codes, the pages it shows on, its box, and
// moving it with the mouse.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qscore/context/fontutils.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/layout/clickplacement.h"
#include "qscore/markings/text.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/textrenderer.h"
#include "qscore/song/iundo.h"
#include "qscore/song/songnumbering.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/fixedpitchtextmeasure.h"
#include "testsupport/kindcalls.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

// The far corner at which a drag must stop; the drag test compares with these numbers.
constexpr geom::Size<int> kPaper{10500, 14850};

class TextTest : public MarkingDisplayFixture {
protected:
    TextTest() { context.PageGeometry().GetPageSize()->SetPaperSize(kPaper); }

    // The text is made but not filed in the song, which is enough for measuring, painting and page
    // checks. Tests that undo a change file theirs through AddText. The default place, 120, 340,
    // is the one that later expectations repeat.
    std::shared_ptr<Text> MakeText(const std::string& body, int onPages = Text::kAllPages, int alignment = 0,
                                   geom::Point<int> where = {120, 340})
    {
        return Make<Text>(std::weak_ptr<Track>{}, where, onPages, body,
                          SharedFont(context.DialogMemory().GetDefaultFont()), alignment);
    }

    std::shared_ptr<Text> AddText(const std::string& body, geom::Point<int> where = {120, 340})
    {
        auto text = MakeText(body, Text::kAllPages, 0, where);
        song->AddToList(text);
        return text;
    }

    // The body is passed apart from the text, so one text object can serve a whole table of bodies
    // without being edited in between.
    static std::string Expanded(const Text& text, const std::string& body)
    {
        return TextRenderer::ExpandText(text, InputOf(text), body);
    }

    // Ends a drag without starting one. The text moves by the distance between the two points, so
    // from need not lie on the text itself.
    void Release(Text& text, geom::Point<int> from, geom::Point<int> to)
    {
        CursorPos cursor;
        cursor.mouseDownPt = from;
        cursor.dragPt = to;
        cursor.pt = to;
        Gestures(text).Finish(context, text, OutputDeviceType::Screen, cursor, 0, nullptr);
    }
};

TEST_F(TextTest, PageNumbersCountFromTheSongsFirstPage)
{
    const auto text = AddText("page &p of &P");
    context.ViewSettings().SetCurrentPage(3);
    song->GetNumbering().startPageNumber = 1;
    EXPECT_EQ(Expanded(*text, text->GetText()), "page 3 of 3");
    // Both codes shift with the number of the first page: the third page of a song that starts at
    // 5 is 5 + 3 - 1 = 7.
    song->GetNumbering().startPageNumber = 5;
    EXPECT_EQ(Expanded(*text, text->GetText()), "page 7 of 7");
}

TEST_F(TextTest, CodesAreReplacedInTheirOrderAndNotAgain)
{
    context.SongTexts().SetSongTitle("Song by &c");
    context.SongTexts().SetComposer("Anon");
    context.SongTexts().SetUserString1("one &1");
    context.SongTexts().SetCopyright("(c) &t");
    const auto text = AddText("");
    struct Case {
        const char* body;
        const char* shown;
    };
    for (const Case& c : {Case{"&t", "Song by Anon"}, Case{"&1", "one &1"}, Case{"&&1", "&one &1"},
                          Case{"&Y", "(c) &t"}, Case{"&x and &", "&x and &"}, Case{"&", "&"}}) {
        EXPECT_EQ(Expanded(*text, c.body), c.shown) << c.body;
    }
    // A body without codes is held to the limit as well: 300 characters come back as
    // kMaxExpandedCharacters.
    const std::string longText(300, 'a');
    EXPECT_EQ(Expanded(*text, longText).size(), Text::kMaxExpandedCharacters);
}

TEST_F(TextTest, ShownOnThePagesChosenForIt)
{
    struct Case {
        int onPages;
        bool page1, page2, page3;
    };
    // A positive number such as 2 means that one page, while the named constants choose groups of
    // pages. kNewText matches none of the three pages, so a text not yet placed is not shown.
    for (const Case& c : {Case{Text::kAllPages, true, true, true}, Case{Text::kAllButFirst, false, true, true},
                          Case{Text::kOddPages, true, false, true}, Case{Text::kEvenPages, false, true, false},
                          Case{2, false, true, false}, Case{Text::kNewText, false, false, false}}) {
        const auto text = MakeText("x", c.onPages);
        EXPECT_EQ(text->IsOnPage(1), c.page1) << c.onPages;
        EXPECT_EQ(text->IsOnPage(2), c.page2) << c.onPages;
        EXPECT_EQ(text->IsOnPage(3), c.page3) << c.onPages;
        // The parts are made for the current page, so their number must agree with the page 2
        // column.
        context.ViewSettings().SetCurrentPage(2);
        EXPECT_EQ(test::PartsOf(text, OutputDeviceType::Screen).size(), c.page2 ? 1u : 0u) << c.onPages;
    }
}

TEST_F(TextTest, ItsBoxStandsOnTheBaselineByItsAlignment)
{
    LogFont font = context.DialogMemory().GetDefaultFont();
    // The expected size is measured at the converted height, since the box is compared with the
    // text as drawn and not with the height stored in the font.
    font.height = FontUtils::HeightConversion(font.height);
    const auto measured = FixedPitchTextMeasure().GetTextExtent(font, "abcd");
    const int descent = FixedPitchTextMeasure().GetTextMetrics(font).descent;
    for (const int alignment : {0, 1, 2}) {
        const auto text = MakeText("abcd", Text::kAllPages, alignment);
        text->SetXAdjust(10);
        // The x adjustment moves the anchor to 10, and the alignment then decides how much of the
        // width lies left of it. For a width of 80 the left edge would be 10, -30 or -70.
        // Vertically the box ends one descent below the baseline, whatever the alignment.
        const int left = 10 + (alignment == 0 ? 0 : alignment == 1 ? -measured.cx / 2 : -measured.cx);
        EXPECT_EQ(test::TextBoxOf(*text), (geom::Rect<int>{left, descent - measured.cy, left + measured.cx, descent}))
            << alignment;
    }
    const auto text = MakeText("abcd");
    const auto parts = test::PartsOf(text, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Text);
    EXPECT_EQ(parts[0]->GetPosition(), (geom::Point<int>{120, 340}));
    const auto box = test::TextBoxOf(*text);
    // TextBoxOf is relative to the anchor, so the part's rectangle is that box widened by one line
    // gap on each side and then moved to 120, 340.
    EXPECT_EQ(
        parts[0]->GetRect(),
        (geom::Rect<int>{box.left - kLineGap, box.top - kLineGap, box.right + kLineGap, box.bottom + kLineGap}.Offset(
            120, 340)));
}

TEST_F(TextTest, DrawsTheExpandedTextInItsFontAtItsAnchor)
{
    context.SongTexts().SetSongTitle("Title");
    const auto text = MakeText("&t", Text::kAllPages, 1);
    Paint(*text, dc, {120, 340}, nullptr, -1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Title");
    // The anchor stays at 120 although the text is centred: the device does the centring through
    // its alignment flag. Shifting x as well would centre the text twice.
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{120, 340}));
    EXPECT_EQ(texts[0].state.textAlign, platform::textalign::Baseline | platform::textalign::Center);
    dc.ClearCalls();
    // An empty body must not even produce a text call with an empty string.
    Paint(*MakeText(""), dc, {120, 340}, nullptr, -1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(TextTest, DraggingKeepsItOnThePaper)
{
    const auto text = AddText("moved");
    Gestures(*text).Start(context, *text, {}, DisplayObjectType::Text);
    Release(*text, {200, 400}, {300, 450});
    // The drag covers 300 - 200 = 100 across and 450 - 400 = 50 down, so 120, 340 becomes 220,
    // 390.
    EXPECT_EQ(text->GetWhere(), (geom::Point<int>{220, 390}));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Text");

    Release(*text, {0, 0}, {20000, 20000});
    // Each coordinate stops at the paper's edge by itself; 220 + 20000 is far beyond the width of
    // 10500.
    EXPECT_EQ(text->GetWhere(), (geom::Point<int>{kPaper.cx, kPaper.cy}));
    // Left of and above the page it would be lost from view: it stops at the edge.
    Release(*text, {20000, 20000}, {0, 0});
    EXPECT_EQ(text->GetWhere(), (geom::Point<int>{0, 0}));
    // At the very corner the text still has its part, so it can be picked up again.
    EXPECT_EQ(test::PartsOf(text, OutputDeviceType::Screen).size(), 1u);

    // A release during playback changes nothing, so the text stays at the corner.
    SetPlaying(true);
    Release(*text, {0, 0}, {100, 100});
    SetPlaying(false);
    EXPECT_EQ(text->GetWhere(), (geom::Point<int>{0, 0}));

    // One undo returns to the place held before the first release and not to the previous stop, so
    // the releases that follow the single Start share one undo step.
    song->Undo();
    EXPECT_EQ(text->GetWhere(), (geom::Point<int>{120, 340}));
}

TEST_F(TextTest, ANewTextIsPlacedOnTheCurrentPage)
{
    context.ViewSettings().SetCurrentPage(4);
    // kNewText stands for a page not chosen yet. Placing the text turns it into the current page,
    // 4, while the position is kept as it was given.
    const auto text = MakeText("", Text::kNewText);
    Gestures(*text).Place(context, *text, {}, {}, nullptr);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Add Text");
    ASSERT_EQ(song->GetTextList().size(), 1u);
    // The entry in the song is examined, not the text handed to Place. The size check above must
    // come first, as index 0 of an empty list would be invalid, and the cast throws if the entry
    // is of another kind.
    const auto& placed = dynamic_cast<const Text&>(*song->GetTextList()[0]);
    EXPECT_EQ(placed.GetOnPages(), 4);
    EXPECT_EQ(placed.GetWhere(), (geom::Point<int>{120, 340}));

    SetPlaying(true);
    const auto later = MakeText("", Text::kNewText);
    Gestures(*later).Place(context, *later, {}, {}, nullptr);
    SetPlaying(false);
    // Placing is refused during playback, so the count is still that of the first text.
    EXPECT_EQ(song->GetTextList().size(), 1u);
}

TEST_F(TextTest, TheEditDialogAppliesAsOneStep)
{
    const auto text = AddText("old");
    text->ApplyEdit({.trackName = "",
                     .text = "new",
                     .where = {10, 20},
                     .onPages = 2,
                     .alignment = 2,
                     .font = SharedFont(context.DialogMemory().GetDefaultFont())});
    EXPECT_EQ(text->GetText(), "new");
    EXPECT_EQ(text->GetWhere(), (geom::Point<int>{10, 20}));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Text");
    // A single undo has to bring back every field the dialog changed, including pages and
    // alignment, and not only the last one written.
    song->Undo();
    EXPECT_EQ(text->GetText(), "old");
    EXPECT_EQ(text->GetOnPages(), Text::kAllPages);
    EXPECT_EQ(text->GetAlignment(), 0);

    // The edit and the undo may have left refreshes behind; emptied here, the list shows only what
    // the double click causes.
    refreshed.clear();
    Gestures(*text).LButtonDblClk(context, *text, {}, DisplayObjectType::Text);
    EXPECT_EQ(frame.editorRuns, 1);
    EXPECT_FALSE(refreshed.empty());
}

TEST_F(TextTest, WritesWhereAndOnPages)
{
    const auto json = JsonProperties::Of(*MakeText("hello", -3));
    EXPECT_EQ(json.at("where"), "(120, 340)");
    // The page choice is written as its bare number, also when it is negative.
    EXPECT_EQ(json.at("onPages"), "-3");
    EXPECT_EQ(json.at("text"), "hello");
    EXPECT_EQ(json.at("objectType"), "Text");
    // A text belongs to a place on the page and not to a moment in the music, so its tick is
    // written as -1.
    EXPECT_EQ(json.at("tick"), "-1");
}

} // namespace
} // namespace qs::test
