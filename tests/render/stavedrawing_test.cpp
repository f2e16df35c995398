/*
 * Checks the drawing calls made for one display object of a stave at a time: staff lines, titles,
 * bar numbers, bar lines and braces. Part builds the object with a position and rectangle chosen
 * by the test, Draw paints it onto a recording device, and the recorded calls are compared. The
 * device gathers calls across draws, so a test that draws repeatedly clears them in between.
 * Several tests also check that the pen, brush, font or text alignment is put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscleancore/fontsymbolmap.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/stavedrawing.h"
#include "qscore/song/isong.h"
#include "qscore/song/songnumbering.h"
#include "qswindows/symboltext.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitviews.h"
#include "testsupport/logcapture.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

class StaveDrawingTest : public ::testing::Test, public test::SongKit {
protected:
    static constexpr int kGap = 40;

    void SetUp() override
    {
        // The song has to exist before staves can be added to it.
        StartNewSong();
        context.PageGeometry().SetLineGap(kGap);
        for (int i = 0; i < 3; ++i) {
            auto stave = MakeStave("Violin" + std::to_string(i), i);
            song->AddToList(test::PersistableOf(stave));
            staves.push_back(stave);
        }
        // The height of 1440 is 36 gaps of 40, twelve for each of the three staves.
        ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, 1000, 2440, staves[0], staves[2]);
        // The ticks matter to the bar line test: 960 is the line's left end and 1920 its right
        // end.
        ruler->SetStartTick(960);
        ruler->SetEndTick(1920);
        LayoutOf(context)->InsertRuler(ruler);
        LayoutOf(context)->SetCurrentRuler(ruler);
    }

    // Nothing is laid out here: position and rectangle are taken as given and need not agree with
    // the ruler. The default tick of -1 suits objects that belong to no tick, such as staffs and
    // braces.
    std::shared_ptr<IDisplayable> Part(int stave, DisplayObjectType type, geom::Point<int> position,
                                       geom::Rect<int> rect, Tick tick = -1)
    {
        return DisplayObjectFactory::Create(position, rect, test::ObjectOf(staves[stave]), type, ruler, tick);
    }

    // The stave given here does the painting, so it has to be the one the part was made for.
    void Draw(const std::shared_ptr<IDisplayable>& part, int stave = 0)
    {
        test::Paint(*test::ObjectOf(staves[stave]), dc, {0, 0}, part, -1);
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& call : dc.Calls()) {
            // Titles and bar numbers are looked for under ExtTextOut and the curly brace under
            // TextOut; both kinds are gathered in drawing order.
            if (call.name == "TextOut" || call.name == "ExtTextOut") texts.push_back(call.text);
        }
        return texts;
    }

    // Goes through the font map, so that the tests need not know the sign's character code.
    static std::string Sign(SymbolIndex symbol) { return win::SymbolText(FontSymbolMap::Lookup(symbol).index); }

    std::vector<std::shared_ptr<Stave>> staves;
    std::shared_ptr<Ruler> ruler;
    test::RecordingDc dc;
};

TEST_F(StaveDrawingTest, StaffIsFiveLinesInTheSettingsPenAndLeavesTheDeviceAsItWas)
{
    context.ViewSettings().GetDisplayIni()->staveLineThickness = 2;
    // The flag does not stop the staff object from being painted, and five lines are still
    // expected. Bar lines do heed it, as a later test shows.
    test::EditStave(*staves[0], {.linesHidden = true});
    // Has to be alive before the drawing starts, or the record would be missed.
    const test::LogCapture log;
    Draw(Part(0, DisplayObjectType::Stave, {100, 500}, {100, 340, 2000, 660}));
    const auto records = log.Records();
    const std::string drawn =
        "drawing stave Violin0 id " + std::to_string(ViewOf(staves[0])->GetId()) + " x1 100 x2 2000 y 500";
    const auto record = std::ranges::find(records, drawn, &test::CapturedRecord::message);
    // The iterator is used on the next line, so a missing record must end the test here.
    ASSERT_NE(record, records.end());
    EXPECT_EQ(record->severity, logger::debug);

    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 5u);
    // The middle line is drawn first, then the pairs one gap and two gaps away: 500, then 460 and
    // 540, then 420 and 580.
    const int expectedY[] = {500, 460, 540, 420, 580};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].points.back(), (geom::Point<int>{2000, expectedY[i]}));
        // A thickness setting of 2 gives a pen 10 wide, five units a step.
        EXPECT_EQ(lines[i].state.pen.width, 10);
    }
    EXPECT_EQ(dc.GetPen(), platform::Pen::Black());
}

TEST_F(StaveDrawingTest, TitlesAreClippedToTheirPartAndHashNamesStayUntitled)
{
    struct Case {
        std::string name;
        DisplayObjectType type;
        // Without a value the setting becomes 0, which means the full name even for a short title.
        std::optional<int> firstChars;
        std::vector<std::string> expected;
    };
    // The count applies to short titles only and is in characters, not bytes: "É" takes two bytes
    // in UTF-8, so cutting after two bytes would lose the "l". A name shorter than the count stays
    // whole.
    const std::vector<Case> cases = {
        {"Violin", DisplayObjectType::StaveTitle, 3, {"Violin"}},
        {"Violin", DisplayObjectType::StaveShortTitle, 3, {"Vio"}},
        {"Violin", DisplayObjectType::StaveShortTitle, std::nullopt, {"Violin"}},
        {"Vi", DisplayObjectType::StaveShortTitle, 3, {"Vi"}},
        {"Él\xC3\xA9gie", DisplayObjectType::StaveShortTitle, 2, {"Él"}},
        {"#Hidden", DisplayObjectType::StaveTitle, std::nullopt, {}},
        {"#Hidden", DisplayObjectType::StaveShortTitle, 3, {}},
        {"", DisplayObjectType::StaveTitle, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::EditStave(*staves[0], {.name = c.name});
        if (c.firstChars)
            context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(*c.firstChars);
        else
            context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(0);
        dc.ClearCalls();
        Draw(Part(0, c.type, {50, 400}, {50, 380, 300, 440}));
        EXPECT_EQ(Texts(), c.expected);
        for (const auto& call : dc.CallsNamed("ExtTextOut")) {
            // The text starts at the rectangle's top left corner, 380, not at the part's own y of
            // 400.
            EXPECT_EQ(call.points.at(0), (geom::Point<int>{50, 380}));
            // Only the clipping bit is tested, so other options may be set beside it.
            EXPECT_EQ(call.options & platform::textout::Clipped, platform::textout::Clipped);
        }
    }
}

TEST_F(StaveDrawingTest, BarNumbersCountFromTheSongsStartNumberAndHideWhenNotPositive)
{
    struct Case {
        int start;
        Tick tick;
        std::vector<std::string> expected;
    };
    // 4/4 until the song says otherwise.
    const Tick bar = 4 * song->GetCrotchetDuration();
    // The number is the start number plus the count of bars before the tick. From -1, two bars on
    // gives 1, which is drawn; one bar on gives 0, which is not.
    const std::vector<Case> cases = {{1, 0, {"1"}},   {1, 2 * bar, {"3"}}, {0, 0, {}},
                                     {0, bar, {"1"}}, {-1, bar, {}},       {-1, 2 * bar, {"1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        song->GetNumbering().startBarNumber = c.start;
        dc.ClearCalls();
        Draw(Part(0, DisplayObjectType::BarNumber, {700, 300}, {650, 250, 750, 300}, c.tick));
        EXPECT_EQ(Texts(), c.expected);
        for (const auto& call : dc.CallsNamed("ExtTextOut")) {
            // With this alignment the point is the bottom centre of the text: 700 is halfway
            // between 650 and 750, and 300 is the rectangle's bottom.
            EXPECT_EQ(call.state.textAlign, platform::textalign::Bottom | platform::textalign::Center);
            EXPECT_EQ(call.points.at(0), (geom::Point<int>{700, 300}));
        }
    }
    EXPECT_EQ(dc.GetTextAlign(), platform::textalign::Top | platform::textalign::Left);
}

TEST_F(StaveDrawingTest, HiddenLinesShowOnlyTheLineEndBarLinesTheSongAsksFor)
{
    struct Case {
        bool linesHidden;
        bool showLeft;
        bool showRight;
        Tick tick;
        bool drawn;
    };
    // Tick 1440 lies inside the line. With hidden lines it stays undrawn even when the left bar
    // line is asked for, since each setting covers its own end only.
    const std::vector<Case> cases = {
        {false, false, false, 1440, true}, {true, false, false, 960, false}, {true, false, false, 1920, false},
        {true, true, false, 960, true},    {true, true, false, 1440, false}, {true, false, true, 1920, true},
    };
    context.ViewSettings().GetDisplayIni()->barLineThickness = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        test::EditStave(*staves[0], {.linesHidden = c.linesHidden});
        song->GetNumbering().showLeftBarLine = c.showLeft;
        song->GetNumbering().showRightBarLine = c.showRight;
        dc.ClearCalls();
        Draw(Part(0, DisplayObjectType::StaveBar, {1200, 420}, {1190, 420, 1210, 580}, c.tick));
        const auto blocks = dc.CallsNamed("Rectangle");
        // Also guards the access to the first block below.
        ASSERT_EQ(blocks.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            // The bar line is 10 wide and centred on the part's x: 1200 gives 1195 to 1205.
            EXPECT_EQ(blocks[0].points.at(0), (geom::Point<int>{1195, 420}));
            EXPECT_EQ(blocks[0].points.at(1), (geom::Point<int>{1205, 580}));
        }
    }
}

// Three staves joined by one square bracket: the hooks belong to the group's ends.
TEST_F(StaveDrawingTest, SquareBracketHooksOnlyAtTheGroupsEnds)
{
    // Stave 0 is left out because each link is kept by the lower stave of a pair. Staves 1 and 2
    // both point upwards, which makes one group of three.
    for (int i = 1; i < 3; ++i) {
        test::EditStave(*staves[i], {.braceType = static_cast<int>(BraceType::Square)});
        test::EditStave(*staves[i], {.braceToLast = true});
    }
    const std::string top = Sign(SymbolIndex::BRACETOP);
    const std::string bottom = Sign(SymbolIndex::BRACEBOTTOM);

    Draw(Part(1, DisplayObjectType::StaveBrace, {60, 0}, {40, 0, 140, 800}), 1);
    // The group goes on below stave 1, so its part has the top hook and no bottom one.
    EXPECT_EQ(Texts(), std::vector<std::string>{top});
    const auto bar = dc.CallsNamed("Rectangle");
    ASSERT_EQ(bar.size(), 1u);
    // The bar starts two gaps left of the rectangle's right edge, at 60. Its width is 40 * 28 /
    // 50, cut to 22, so it ends at 82. Two gaps are left free above and below, giving 80 to 720.
    EXPECT_EQ(bar[0].points.at(0), (geom::Point<int>{140 - 2 * kGap, 2 * kGap}));
    EXPECT_EQ(bar[0].points.at(1), (geom::Point<int>{140 - 2 * kGap + kGap * 28 / 50, 800 - 2 * kGap}));

    dc.ClearCalls();
    Draw(Part(2, DisplayObjectType::StaveBrace, {60, 800}, {40, 800, 140, 1600}), 2);
    // Stave 2 ends the group, so only the bottom hook is drawn.
    EXPECT_EQ(Texts(), std::vector<std::string>{bottom});
    EXPECT_EQ(dc.GetBrush(), platform::Brush::White());
}

TEST_F(StaveDrawingTest, CurlyBraceIsStretchedToThePair)
{
    // No brace type is set: a new stave's own type gives the curly brace.
    test::EditStave(*staves[1], {.braceToLast = true});
    // 16 line gaps from the upper stave's top line to the lower's bottom line:
    // twice the brace's natural height.
    Draw(Part(1, DisplayObjectType::StaveBrace, {60, 900}, {40, 0, 140, 20 * kGap}), 1);
    const auto signs = dc.CallsNamed("TextOut");
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(signs[0].text, Sign(SymbolIndex::CURLYBRACE));
    // The sign is placed at the part's position on the baseline; the rectangle only decides how
    // tall it becomes.
    EXPECT_EQ(signs[0].points.at(0), (geom::Point<int>{60, 900}));
    EXPECT_EQ(signs[0].state.font.height, -423); // 2 * 40 * -5.29
    EXPECT_EQ(signs[0].state.font.FaceName(), "QSW Symbols");
    EXPECT_EQ(signs[0].state.textAlign, platform::textalign::Baseline);
    EXPECT_EQ(dc.GetFont(), LogFont{});
}

} // namespace
} // namespace qs
