#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "qscore/context/controlflags.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/pagemarkscopes.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/rulerconstructor.h"
#include "qscore/layout/rulerlinebuilder.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/pad.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using T = RuleMarkType;

// One treble stave in 4/4 at 240 ticks a crotchet, with a staff space and a
// note head of 40 and a width factor of 100: a beat unit is 120 wide, a bar
// line has 30 before it and 60 after it.
class RulerConstruction : public ::testing::Test, public test::SongKit {
protected:
    static constexpr auto kScreen = OutputDeviceType::Screen;

    void SetUp() override
    {
        context.EditSettings().SetCrotchetDuration(240);
        StartNewSong();
        context.PageGeometry().SetLineGap(40);
        context.PageGeometry().SetHeadWidth(40);
        context.PageGeometry().SetWidthFactor(100);
        context.EditSettings().SetTicksPerDivision(240);
        context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
        context.PageGeometry().GetPageSize()->SetMargins(1000, 1000, 1000, 1000);
        stave = MakeStave("Piano", 0);
        song->AddToList(stave);
        song->AddToList(Make<Clef>(stave, 0, ClefType::Treble, 100));
    }

    IUndoManager* Undo() { return UndoManagerOf(context); }

    // A pass over the song with the settings as they stand now.
    LayoutPass Pass() { return PageDetailsOf(context)->Pass().value(); }

    std::shared_ptr<EndOfSong> EndAt(Tick tick, bool justify)
    {
        auto mark = Make<EndOfSong>(tick);
        mark->SetJustify(justify);
        song->AddToList(mark);
        return mark;
    }

    void SetFlags(bool clip, bool resize, bool justifyLast)
    {
        auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        flags->clipRulers = clip;
        flags->resizeRulers = resize;
        flags->justifyLastSystem = justifyLast;
        context.Services().SetControlFlags(flags);
    }

    // Lays out one line from start between x 100 and rightX.
    Tick Line(Tick start, int rightX)
    {
        ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, 1000, 1480, stave, stave);
        return RulerConstructor::ConstructRuler(Pass(), kScreen, ruler, start, 100, rightX, stave);
    }

    std::vector<RuleMark> MarksAt(Tick tick) const
    {
        std::vector<RuleMark> found;
        for (const RuleMark& mark : ruler->GetRuleMarks()) {
            if (mark.tick == tick) found.push_back(mark);
        }
        return found;
    }

    // The marks of each line laid out one after another from the song's start.
    std::vector<Ruler::Marks> LineByLine(int rightX)
    {
        std::vector<Ruler::Marks> lines;
        for (Tick start = 0; lines.size() < 40;) {
            const Tick end = Line(start, rightX);
            lines.push_back(ruler->GetRuleMarks());
            if (end <= start) break;
            start = end;
        }
        return lines;
    }

    std::shared_ptr<Stave> stave;
    std::shared_ptr<Ruler> ruler;
};

TEST_F(RulerConstruction, SpacesBeatsBarLinesAndOpeningSigns)
{
    EndAt(1920, false);
    EXPECT_EQ(Line(0, 100000), 1920);
    const std::vector<RuleMark> expected{
        {T::Bar, 100, 0},          {T::Clef, 140, 0},        {T::TimeSig, 300, 0},      {T::Division, 500, 0},
        {T::Division, 620, 240},   {T::Division, 740, 480},  {T::Division, 860, 720},   {T::Pad, 980, 960},
        {T::Bar, 1010, 960},       {T::Division, 1070, 960}, {T::Division, 1190, 1200}, {T::Division, 1310, 1440},
        {T::Division, 1430, 1680}, {T::Pad, 1550, 1920},     {T::Bar, 1580, 1920}};
    EXPECT_EQ(ruler->GetRuleMarks(), expected);
    EXPECT_EQ(ruler->GetStartTick(), 0);
    EXPECT_EQ(ruler->GetEndTick(), 1920);
}

TEST_F(RulerConstruction, ABuilderKeepsItsSongWhenTheContextLetsGoOfIt)
{
    EndAt(1920, false);
    EXPECT_EQ(Line(0, 100000), 1920);
    const auto whileHeld = ruler->GetRuleMarks();

    const std::weak_ptr<ISong> watch = song;
    auto again = std::make_shared<Ruler>(LayoutOf(context), &notifier, 1000, 1480, stave, stave);
    {
        RulerLineBuilder builder(Pass(), kScreen, *again, stave);
        CurrentSongOf(context).SetSong(nullptr);
        song.reset();
        EXPECT_EQ(builder.Build(0, 100, 100000), 1920);
    }
    EXPECT_EQ(again->GetRuleMarks(), whileHeld);
    EXPECT_TRUE(watch.expired()) << "the builder was the song's last holder";
}

TEST_F(RulerConstruction, ALineEndsAtTheLastBarThatFitsAndIsStretched)
{
    EXPECT_EQ(Line(0, 1200), 960);
    EXPECT_EQ(ruler->GetRuleMarks().back(), (RuleMark{T::Bar, 1200, 960}));
    EXPECT_EQ(ruler->GetRuleMarks().front().x, 100);
    EXPECT_EQ(ruler->GetEndTick(), 960);

    SetFlags(false, false, true);
    EXPECT_EQ(Line(0, 1200), 960);
    // Unclipped, the partial bar stays; unstretched, it keeps its own x.
    EXPECT_EQ(ruler->GetRuleMarks().back(), (RuleMark{T::Bar, 1580, 1920}));
}

TEST_F(RulerConstruction, AFirstBarWiderThanTheLineIsKept)
{
    SetFlags(true, false, true);
    EXPECT_EQ(Line(0, 900), 960);
    EXPECT_EQ(ruler->GetXPos(960, T::Bar).value(), 1010);
    // Not even the opening bar line fits: the line ends where it starts.
    EXPECT_EQ(RulerConstructor::ConstructRuler(Pass(), kScreen, ruler, 0, 500, 100, stave), 0);
}

TEST_F(RulerConstruction, AnEndMarkClosesTheLineAndDecidesItsJustification)
{
    auto part = EndAt(960, false);
    part->SetTreatAsEnd(false);
    part->SetTreatAsPart(true);
    EndAt(2880, true);
    EXPECT_EQ(Line(0, 100000), 960);
    EXPECT_EQ(ruler->GetRuleMarks().back().x, 1010);
    // The last line, at a justifying end mark, is stretched whatever the setting.
    SetFlags(true, true, false);
    EXPECT_EQ(Line(960, 100000), 2880);
    // The stretch ratio is single precision, and the result truncated.
    EXPECT_NEAR(ruler->GetRuleMarks().back().x, 100000, 1);
    // Past the song's end there is nothing to lay out.
    EXPECT_EQ(Line(3000, 100000), -1);
    EXPECT_TRUE(ruler->GetRuleMarks().empty());
}

TEST_F(RulerConstruction, LinesRepeatTheClefAndKeyButNotTheTimeSignature)
{
    song->AddToList(Make<KeySig>(stave, 0, KeySigDetails{KeySigType::DMajor, 0}, 0));
    EndAt(3840, false);
    Line(960, 100000);
    std::vector<T> types;
    for (const RuleMark& mark : MarksAt(960)) types.push_back(mark.type);
    EXPECT_EQ(types, (std::vector<T>{T::Bar, T::Clef, T::KeySig, T::Division}));
    Line(0, 100000);
    types.clear();
    for (const RuleMark& mark : MarksAt(0)) types.push_back(mark.type);
    EXPECT_EQ(types, (std::vector<T>{T::Bar, T::Clef, T::KeySig, T::TimeSig, T::Division}));
}

// A key signature that changes with a clef inside a line starts past the
// whole clef as drawn at its scale (three staff spaces at full size), never
// over it; a clef change alone keeps its one sign position.
TEST_F(RulerConstruction, AKeyChangingWithAClefInsideTheLineStartsPastTheClef)
{
    const auto clefAt = [&](Tick tick, int scale) { song->AddToList(Make<Clef>(stave, tick, ClefType::Bass, scale)); };
    const auto keyAt = [&](Tick tick, KeySigType key) {
        song->AddToList(Make<KeySig>(stave, tick, KeySigDetails{key, 0}, 0));
    };
    clefAt(960, 80);
    keyAt(960, KeySigType::DMajor);
    clefAt(1920, 200);
    keyAt(1920, KeySigType::AMajor);
    clefAt(2880, 100);
    EndAt(3840, false);
    Line(0, 100000);

    const auto x = [&](Tick tick, T type) { return ruler->GetXPos(tick, type).value(); };
    // Half a space before the key; 80 per cent is 2.4 spaces, taken as 3.
    EXPECT_EQ(x(960, T::KeySig) - x(960, T::Clef), 3 * 40 + 20);
    EXPECT_EQ(x(1920, T::KeySig) - x(1920, T::Clef), 6 * 40 + 20);
    // One sign position and the space after the signs.
    EXPECT_EQ(x(2880, T::Division) - x(2880, T::Clef), 40 + 60);
}

TEST_F(RulerConstruction, TripletDivisionsFallBetweenPlainOnes)
{
    context.EditSettings().SetUseTriplets(true);
    context.EditSettings().SetTicksPerDivision(120);
    EndAt(960, false);
    Line(0, 100000);
    std::vector<std::pair<Tick, T>> divisions;
    for (const RuleMark& mark : ruler->GetRuleMarks()) {
        if (mark.type == T::Division || mark.type == T::Triplet) divisions.emplace_back(mark.tick, mark.type);
    }
    const std::vector<std::pair<Tick, T>> expected{{0, T::Division},   {80, T::Triplet},  {160, T::Triplet},
                                                   {240, T::Division}, {320, T::Triplet}, {400, T::Triplet},
                                                   {480, T::Division}, {560, T::Triplet}, {640, T::Triplet},
                                                   {720, T::Division}, {800, T::Triplet}, {880, T::Triplet}};
    EXPECT_EQ(divisions, expected);
}

TEST_F(RulerConstruction, CustomSpaceWidensTheLineAndAZeroRegionDropsTheSpaceAfterABar)
{
    EndAt(1920, false);
    song->AddToList(Make<Pad>(240, 4));
    song->AddToList(Make<ScaleRegion>(std::weak_ptr<Stave>{}, 960, 0, false, ScaleRegionAppliesTo::EndOfBar));
    Line(0, 100000);
    // The pad's 4 half spaces add 80 after the division at 240.
    EXPECT_EQ(MarksAt(240), (std::vector<RuleMark>{{T::Division, 620, 240}, {T::Pad, 700, 240}}));
    EXPECT_EQ(ruler->GetXPos(480, T::Division).value(), 820);
    // No space after the bar line at the region, whose factor 0 leaves one
    // unit per division until the next bar line.
    EXPECT_EQ(ruler->GetXPos(960, T::Bar).value(), 1090);
    EXPECT_EQ(ruler->GetXPos(960, T::Division).value(), 1090);
    EXPECT_EQ(ruler->GetXPos(1200, T::Division).value(), 1091);
    EXPECT_EQ(ruler->GetXPos(1920, T::Bar).value(), 1094 + 30);
}

TEST_F(RulerConstruction, LinesAreTheSameWhenTheSongsMarksAreGatheredOnce)
{
    // Signs of each kind, some inside lines and some at their starts, with
    // stretches where a search finds none of a kind before the song's end.
    song->AddToList(Make<KeySig>(stave, 0, KeySigDetails{KeySigType::DMajor, 0}, 0));
    song->AddToList(Make<KeySig>(stave, 2880, KeySigDetails{KeySigType::EFlatMajor, 0}, 0));
    song->AddToList(Make<Clef>(stave, 4800, ClefType::Bass, 100));
    song->AddToList(Make<Pad>(1200, 4));
    song->AddToList(Make<Pad>(9600, 2));
    song->AddToList(Make<ScaleRegion>(std::weak_ptr<Stave>{}, 1920, 150, false, ScaleRegionAppliesTo::EndOfSong));
    song->AddToList(Make<ScaleRegion>(std::weak_ptr<Stave>{}, 7680, 50, true, ScaleRegionAppliesTo::EndOfBar));
    auto part = EndAt(6720, false);
    part->SetTreatAsEnd(false);
    part->SetTreatAsPart(true);
    EndAt(14400, true);

    const auto walked = LineByLine(4000);
    ASSERT_GT(walked.size(), 3u);
    const PageMarkScopes marks(*song);
    EXPECT_EQ(LineByLine(4000), walked);

    // A mark filed while the marks are held is seen all the same.
    song->AddToList(Make<Pad>(480, 4));
    Line(0, 4000);
    EXPECT_EQ(MarksAt(480).back(), (RuleMark{T::Pad, MarksAt(480).back().x, 480}));
    EXPECT_NE(ruler->GetRuleMarks(), walked.front());
}

TEST_F(RulerConstruction, NoRoomPerBeatStillFillsTheLine)
{
    // A width factor of 0 leaves no room for beats or bar spaces; each bar
    // line still moves on, so the line ends.
    context.PageGeometry().SetWidthFactor(0);
    const Tick end = Line(0, 1000);
    EXPECT_GT(end, 0);
    EXPECT_EQ(ruler->GetEndTick(), end);
}

class PageLayout : public RulerConstruction {
protected:
    PageDetails& Pages() { return *PageDetailsOf(context); }
};

TEST_F(PageLayout, RulersStackDownThePageAndRecordItsRange)
{
    EndAt(960 * 1000, false);
    const test::LogCapture log;
    PageDetailsOf(context)->LayOutLines(kScreen, 1, {});
    const Layout& layout = *LayoutOf(context);
    ASSERT_GT(layout.GetRulerCount(), 1);
    const auto& rulers = layout.GetRulers();
    EXPECT_EQ(rulers[0]->GetTopY(), 1000);
    EXPECT_EQ(rulers[0]->GetBottomY(), 1480);
    EXPECT_EQ(rulers[1]->GetTopY(), 1480);
    EXPECT_EQ(rulers[1]->GetStartTick(), rulers[0]->GetEndTick());
    EXPECT_EQ(layout.GetCurrentRuler(), rulers[0]);
    // 26 lines of 480 fit the 12850 units between the margins.
    EXPECT_EQ(layout.GetRulerCount(), 26);
    EXPECT_EQ(Pages().GetPage(1).startTick, 0);
    EXPECT_EQ(Pages().GetPage(1).endTick, rulers.back()->GetEndTick());
    // The page's first and last records.
    const auto records = log.Records();
    const auto levelOf = [&](const std::string& message) {
        const auto found = std::ranges::find(records, message, &test::CapturedRecord::message);
        return found != records.end() ? found->severity : logger::fatal;
    };
    EXPECT_EQ(levelOf("ConstructRulers"), logger::debug);
    EXPECT_EQ(levelOf(fmt::format("testing logger tick {}", rulers.back()->GetEndTick())), logger::info);
}

TEST_F(PageLayout, StavesWithoutHeightLayOutNothing)
{
    context.PageGeometry().SetLineGap(0);
    PageDetailsOf(context)->LayOutLines(kScreen, 1, {});
    EXPECT_EQ(LayoutOf(context)->GetRulerCount(), 0);
    EXPECT_EQ(Pages().GetPage(1), PageDetails::Page{});
}

TEST_F(PageLayout, TitlesOnTheLeftIndentTheFirstLine)
{
    context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Left);
    EndAt(960 * 40, false);
    const TitleMeasure measure = [](const IFont*, const std::string& text) {
        return geom::Size<int>{static_cast<int>(text.size()) * 100, 50};
    };
    EXPECT_EQ(RulerConstructor::MaxStaveTitleWidth(Pass(), 0, measure), 500);
    PageDetailsOf(context)->LayOutLines(kScreen, 1, measure);
    const auto& rulers = LayoutOf(context)->GetRulers();
    EXPECT_EQ(rulers[0]->GetRuleMarks().front().x, 500 + 80 + 1000);
    EXPECT_EQ(rulers[1]->GetRuleMarks().front().x, 80 + 1000);
    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(2);
    EXPECT_EQ(RulerConstructor::MaxStaveTitleWidth(Pass(), 1, measure), 200);
    // A count below 0 limits nothing: the page draws whole names after the
    // first page, so the layout keeps room for them.
    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(-3);
    EXPECT_EQ(RulerConstructor::MaxStaveTitleWidth(Pass(), 1, measure), 500);
}

TEST_F(PageLayout, TitlesAboveTheStavesAreNotMeasured)
{
    context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Above);
    EndAt(960 * 40, false);
    int measured = 0;
    const TitleMeasure measure = [&measured](const IFont*, const std::string&) {
        ++measured;
        return geom::Size<int>{500, 50};
    };
    PageDetailsOf(context)->LayOutLines(kScreen, 1, measure);
    EXPECT_EQ(measured, 0);
    EXPECT_EQ(LayoutOf(context)->GetRulers()[0]->GetRuleMarks().front().x, 80 + 1000);
}

TEST_F(PageLayout, GotoPageLaysOutOnlyPagesThatNoLongerFollowOn)
{
    EndAt(960 * 1000, false);
    EXPECT_EQ(Pages().GotoPage(kScreen, 2), 3);
    const auto first = Pages().GetPage(1);
    const auto second = Pages().GetPage(2);
    EXPECT_EQ(first.startTick, 0);
    EXPECT_EQ(second.startTick, first.endTick);
    EXPECT_GT(second.endTick, second.startTick);
    const int rulers = LayoutOf(context)->GetRulerCount();
    Pages().GotoPage(kScreen, 2);
    EXPECT_EQ(LayoutOf(context)->GetRulerCount(), rulers);

    const int current = context.ViewSettings().GetCurrentPage();
    EXPECT_EQ(Pages().FindPageForTick(kScreen, second.startTick), 2);
    EXPECT_EQ(Pages().FindPageForTick(kScreen, 0), 1);
    EXPECT_EQ(Pages().PagesNeeded(kScreen, second.startTick), 2) << "one group of staves: the page that holds the tick";
    // Past the song's end: the last page with music.
    const int last = Pages().FindPageForTick(kScreen, 960 * 1000 + 5000);
    EXPECT_GT(last, 2);
    EXPECT_EQ(Pages().GetPage(last).endTick, 960 * 1000);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), current);
}

// A song longer than the pages the table holds ends, as far as the page can
// tell, on its last page: it is printed and reached up to there, not offered
// as one page.
TEST_F(PageLayout, MusicPastTheLastPageEndsOnTheLastPage)
{
    const int limit = Pages().GetPageLimit();
    EndAt(960 * 4 * 120 * limit, false);
    const Tick late = 960 * 4 * 120 * limit - 10;
    EXPECT_EQ(Pages().FindPageForTick(kScreen, late), limit);
    EXPECT_EQ(Pages().PagesNeeded(OutputDeviceType::Printer, late), limit);
    EXPECT_LT(Pages().GetPage(limit).endTick, late) << "the song goes on past the last page";
}

TEST_F(PageLayout, TwoStaveGroupsShareTheMusicOfAPagePair)
{
    for (int i = 1; i < 27; ++i) {
        song->AddToList(MakeStave("s" + std::to_string(i), i));
    }
    EndAt(960 * 200, false);
    Pages().GotoPage(kScreen, 3);
    EXPECT_EQ(Pages().GetPage(1).startTick, 0);
    EXPECT_EQ(Pages().GetPage(2).startTick, 0);
    EXPECT_EQ(Pages().GetPage(3).startTick, Pages().GetPage(2).endTick);
    EXPECT_EQ(Pages().FindPageForTick(kScreen, 10), 1);
    // The bars of page 1 need page 2 too, for the second group of staves.
    EXPECT_EQ(Pages().PagesNeeded(kScreen, 10), 2);
    EXPECT_EQ(Pages().PagesNeeded(kScreen, Pages().GetPage(3).startTick), 4);
}

TEST_F(PageLayout, NoShownStaveMeansNoPage)
{
    stave->SetVisible(false);
    EXPECT_EQ(Pages().GotoPage(kScreen, 3), 0);
    // Only the first page, empty, can be shown.
    EXPECT_EQ(Pages().FindPageForTick(kScreen, 0), 1);
}

} // namespace
} // namespace qs
