/*
 * Checks which display objects RulerStaves makes for one line of music, such as staffs, braces,
 * bar lines, bar numbers, titles and carried signs, and where they stand. A test adds staves and a
 * line through the fixture, runs Compute on the line and picks the objects it wants with OfType.
 * Besides returning objects, a run writes each shown stave's screen offset into the stave itself.
 * Offsets therefore have to be read after the run they belong to and before the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/istaveview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/rulerstaves.h"
#include "qscore/song/songnumbering.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"
#include "testsupport/stavesfixture.h"

namespace qs {
namespace {

using Objects = RulerStaves::DisplayObjects;

// Ten units a character, twenty high.
geom::Size<int> Measure(const std::string& text) { return {10 * static_cast<int>(text.size()), 20}; }

// Keeps the order of the input, so tests may index the result. An empty owner matches all objects
// of the type; otherwise the owner is compared by pointer, not by content.
Objects OfType(const Objects& objects, DisplayObjectType type, const std::shared_ptr<IPartOwner>& owner = {})
{
    Objects found;
    for (const auto& object : objects) {
        if (object->GetType() == type && (!owner || object->GetMusicObject() == owner)) found.push_back(object);
    }
    return found;
}

// The parts of the type that the kit's stave or clef owns.
template <typename Kind>
Objects OfType(const Objects& objects, DisplayObjectType type, const std::shared_ptr<Kind>& owner)
{
    // The conversion to IPartOwner selects the plain overload above. A pointer of another type
    // would match this template better and come back here.
    return OfType(objects, type, std::shared_ptr<IPartOwner>(test::ObjectOf(owner)));
}

class RulerStavesTest : public test::StavesFixture {
protected:
    // Without titles the staffs start at kStaveX. The tests about titles switch them on
    // themselves.
    RulerStavesTest() { context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Disabled); }

    Objects Compute(const std::shared_ptr<Ruler>& ruler, bool firstOnPage = true,
                    OutputDeviceType device = OutputDeviceType::Screen)
    {
        // Each call makes a new RulerStaves from the context and song, so a setting or stave
        // edited between two calls counts in the second.
        return RulerStaves(*RenderInputOf(context), *song, device, Measure).ComputeStavesInRuler(ruler, firstOnPage);
    }

    // The two gaps after the margin are the room for braces: a brace starts at kStaveX - 2 * kGap,
    // which is the left margin.
    static constexpr int kStaveX = kLeftMargin + 2 * kGap;
    // Four spaces above, four below and the staff's four.
    static constexpr int kBand = 12 * kGap;
};

TEST_F(RulerStavesTest, ShownStavesAreStackedAndJoinedToTheStaveAbove)
{
    auto top = AddStave("Top");
    auto hidden = AddStave("Hidden");
    auto braced = AddStave("Braced");
    test::EditStave(*hidden, {.visible = false});
    // 777 is no multiple of a band that stacking would give, so finding it again shows that the
    // run did not touch the hidden stave.
    test::EditStave(*hidden, {.screenOffset = 777});
    test::EditStave(*braced, {.braceToLast = true});
    auto line = AddLine(0, 1920, 1000, top, braced);

    const Objects screen = Compute(line);
    EXPECT_EQ(ViewOf(*top).GetScreenOffset(), 0);
    // One band down, not two: the hidden stave between them takes no room.
    EXPECT_EQ(ViewOf(*braced).GetScreenOffset(), kBand);
    EXPECT_EQ(ViewOf(*hidden).GetScreenOffset(), 777);
    EXPECT_TRUE(OfType(screen, DisplayObjectType::Stave, hidden).empty());

    // Four gaps of space and then two of the staff's four lead from the line's top to the middle
    // line.
    const int topMiddle = 1000 + 6 * kGap;
    const int middle = topMiddle + kBand;
    auto staff = OfType(screen, DisplayObjectType::Stave, braced);
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0]->GetPosition(), (geom::Point<int>{kStaveX, middle}));
    EXPECT_EQ(staff[0]->GetRect(), (geom::Rect<int>{kStaveX, middle - 100, XOf(1920), middle + 100}));
    // A staff spans the whole line and belongs to no single tick, hence -1.
    EXPECT_EQ(staff[0]->GetTick(), -1);
    EXPECT_EQ(staff[0]->GetRuler(), line);

    // Only a stave with a shown stave above it gets a brace.
    EXPECT_TRUE(OfType(screen, DisplayObjectType::StaveBrace, top).empty());
    auto brace = OfType(screen, DisplayObjectType::StaveBrace, braced);
    ASSERT_EQ(brace.size(), 1u);
    // The brace reaches two gaps past the outer lines of the pair. Its top, middle - 4 * kGap -
    // kBand, is four gaps above the upper middle line, and its bottom is four gaps below the lower
    // one.
    EXPECT_EQ(brace[0]->GetRect(),
              (geom::Rect<int>{kStaveX - 2 * kGap, middle - 4 * kGap - kBand, kStaveX + kGap, middle + 4 * kGap}));

    // The opening bar line reaches the stave above though the stave is not joined; the others do not.
    auto bars = OfType(screen, DisplayObjectType::StaveBar, braced);
    // One bar line each for ticks 0, 960 and 1920.
    ASSERT_EQ(bars.size(), 3u);
    // One band above this staff's own top line is the top line of the stave above.
    EXPECT_EQ(bars[0]->GetRect().top, middle - 2 * kGap - kBand);
    EXPECT_EQ(bars[1]->GetRect(),
              (geom::Rect<int>{XOf(960) - kGap / 2, middle - 2 * kGap, XOf(960) + kGap / 2, middle + 2 * kGap}));
    EXPECT_EQ(bars[2]->GetTick(), 1920);
    test::EditStave(*braced, {.joinToLast = true});
    // Index 1 is the inner bar line at 960, which ended at its own staff before the edit. Joining
    // the stave takes it up one band.
    EXPECT_EQ(OfType(Compute(line), DisplayObjectType::StaveBar, braced)[1]->GetRect().top, middle - 2 * kGap - kBand);

    // On paper the stave hidden on the screen takes its room.
    const Objects paper = Compute(line, true, OutputDeviceType::Printer);
    // The printer run overwrites 777, because here the stave is second in the stack. The braced
    // stave moves from one band down to two.
    EXPECT_EQ(ViewOf(*hidden).GetScreenOffset(), kBand);
    EXPECT_EQ(ViewOf(*braced).GetScreenOffset(), 2 * kBand);
    EXPECT_EQ(OfType(paper, DisplayObjectType::Stave).size(), 3u);
}

// A line that is not clipped keeps the marks of the bar that did not fit,
// and its bar lines are drawn as the line's others are.
TEST_F(RulerStavesTest, BarLinesFollowTheLinesBarMarksPastItsEnd)
{
    auto only = AddStave("Only");
    auto line = AddLine(0, 1920, 1000, only, only);
    // The mark lies 960 ticks past the line's end at 1920.
    line->AddRuleMark({RuleMarkType::Bar, XOf(2880), 2880});
    const Objects objects = Compute(line);
    const auto bars = OfType(objects, DisplayObjectType::StaveBar);
    // Marks at 0, 960, 1920 and 2880 each give a bar line.
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[3]->GetTick(), 2880);
    EXPECT_EQ(bars[3]->GetPosition().x, XOf(2880));
    // No number stands at the line's own end.
    const auto numbers = OfType(objects, DisplayObjectType::BarNumber);
    // The numbers stand at 0, 960 and 2880. Tick 1920 is left out for being the line's end, not
    // for being the last mark.
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[2]->GetTick(), 2880);
}

TEST_F(RulerStavesTest, StavesOutsideTheLineGetNothing)
{
    auto first = AddStave("First");
    auto second = AddStave("Second");
    // An offset that stacking would not produce, so that a write to this stave would show.
    test::EditStave(*second, {.screenOffset = 55});
    const Objects objects = Compute(AddLine(0, 960, 1000, first, first));
    EXPECT_TRUE(
        std::ranges::none_of(objects, [&](const auto& o) { return o->GetMusicObject() == test::ObjectOf(second); }));
    EXPECT_EQ(ViewOf(*second).GetScreenOffset(), 55);
}

TEST_F(RulerStavesTest, ClefAndKeyCarriedOverFromAnEarlierLine)
{
    auto changes = AddStave("Changes");
    // This clef falls exactly on the start of the line made below, so it is a change shown there
    // and not a carried sign.
    AddClef(changes, 960, ClefType::Bass);
    auto carried = AddStave("Carried");
    // The key is set at 480, before the line starts, so the line has to repeat it at its
    // beginning.
    const auto filed = test::MakeKeySigAt(Services(), carried, 480, KeySigType::DMajor);
    song->AddToList(filed);
    const auto key = test::ObjectOf(filed);
    auto line = AddLine(960, 1920, 1000, changes, carried);
    // This mark decides where the carried key stands: its x, 30 past that of tick 960, is the x
    // expected below.
    line->AddRuleMark({RuleMarkType::KeySig, XOf(960) + 30, 960});

    const Objects objects = Compute(line);
    // The clef that changes at the line's start shows itself: only the second stave's signs are carried.
    const int middle = 1000 + kBand + 6 * kGap;
    auto carriedSigns = OfType(objects, DisplayObjectType::SupRegion);
    // The clef comes first and then the key, both for the second stave.
    ASSERT_EQ(carriedSigns.size(), 2u);
    EXPECT_EQ(carriedSigns[0]->GetMusicObject()->GetObjectType(), ObjectType::Clef);
    EXPECT_EQ(carriedSigns[0]->GetPosition(), (geom::Point<int>{kStaveX + kGap, middle + 2 * kGap}));
    // A carried sign takes the tick of the line's start, not the tick where it was set.
    EXPECT_EQ(carriedSigns[0]->GetTick(), 960);
    EXPECT_EQ(carriedSigns[1]->GetMusicObject(), key);
    EXPECT_EQ(carriedSigns[1]->GetPosition(), (geom::Point<int>{XOf(960) + 30, middle}));
    // The rectangle is the key's own extents, moved to the place where it is drawn.
    EXPECT_EQ(carriedSigns[1]->GetRect(), test::ExtentsOf(*key).Offset(XOf(960) + 30, middle));

    // One stave without a clef leaves the whole line without objects.
    auto bare = MakeStave("Bare", 2);
    // MakeStave gives no clef, unlike AddStave, and the stave has to be put into the song by hand.
    song->AddToList(test::PersistableOf(bare));
    auto wider = AddLine(0, 960, 3000, changes, bare);
    EXPECT_TRUE(Compute(wider).empty());
}

TEST_F(RulerStavesTest, TitlesAtTheLeftEndTogetherAndKeepRoomOnlyWhereShown)
{
    context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Left);
    // Three characters make the short titles "Vio" and "Va", which Measure gives widths of 30 and
    // 20.
    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(3);
    context.PageGeometry().SetRepeatStaveTitlesEachPage(true);
    auto violin = AddStave("Violin");
    auto va = AddStave("Va");
    auto first = AddLine(0, 960, 1000, violin, va);
    auto later = AddLine(960, 1920, 3000, violin, va);

    const Objects opening = Compute(first);
    auto titles = OfType(opening, DisplayObjectType::StaveTitle);
    ASSERT_EQ(titles.size(), 2u);
    // Both end where the widest, "Violin", ends.
    EXPECT_EQ(titles[1]->GetPosition().x, kLeftMargin + 60 - 20);
    EXPECT_EQ(titles[1]->GetRect().right, kLeftMargin + 60);
    // The staffs move right by the width of the widest title, 60.
    EXPECT_EQ(OfType(opening, DisplayObjectType::Stave)[0]->GetPosition().x, kStaveX + 60);

    // A later line first on its page shows the short titles in the room of the widest short one.
    const Objects repeated = Compute(later, true);
    auto shortTitles = OfType(repeated, DisplayObjectType::StaveShortTitle);
    ASSERT_EQ(shortTitles.size(), 2u);
    EXPECT_EQ(shortTitles[0]->GetRect().Width(), 30);
    // The room is now that of "Vio", 30, although the full names are still longer.
    EXPECT_EQ(OfType(repeated, DisplayObjectType::Stave)[0]->GetPosition().x, kStaveX + 30);

    // Further down the page: no titles and no room for them.
    const Objects inside = Compute(later, false);
    EXPECT_TRUE(OfType(inside, DisplayObjectType::StaveShortTitle).empty());
    EXPECT_EQ(OfType(inside, DisplayObjectType::Stave)[0]->GetPosition().x, kStaveX);

    context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Disabled);
    const Objects none = Compute(first);
    EXPECT_TRUE(OfType(none, DisplayObjectType::StaveTitle).empty());
    // With titles disabled even the song's first line keeps no room for them.
    EXPECT_EQ(OfType(none, DisplayObjectType::Stave)[0]->GetPosition().x, kStaveX);
}

TEST_F(RulerStavesTest, EachLineIsFollowedByTheClefsInsideIt)
{
    auto stave = AddStave("Cello");
    auto inside = AddClef(stave, 480, ClefType::Bass);
    // Tick 960 is where the line ends, so this clef counts as the next line's, even though no such
    // line is laid out.
    auto atNextLine = AddClef(stave, 960, ClefType::Tenor);
    auto line = AddLine(0, 960, 1000, stave, stave);
    line->AddRuleMark({RuleMarkType::Clef, XOf(480) - 50, 480});

    RulerStaves page(*RenderInputOf(context), *song, OutputDeviceType::Screen, Measure);
    // This call is given no line; it works through the lines of the layout, where AddLine has put
    // this one.
    const Objects objects = page.ComputeStavesInAllRulers();
    // Stops the test here if nothing was made, since front and back need an element.
    ASSERT_FALSE(objects.empty());
    // The stave's own objects come first and the clefs inside the line after them.
    EXPECT_EQ(objects.front()->GetMusicObject(), test::ObjectOf(stave));
    EXPECT_EQ(objects.back()->GetMusicObject(), test::ObjectOf(inside));
    EXPECT_TRUE(std::ranges::none_of(objects,
                                     [&](const auto& o) { return o->GetMusicObject() == test::ObjectOf(atNextLine); }));
}

// One way of numbering bars, with the ticks at which number parts are expected.
struct NumberingCase {
    BarNumberType type;
    // A bar numbered 0 or less still has its part, which draws nothing.
    int startBarNumber;
    std::vector<Tick> numbered;
};

class BarNumbers : public RulerStavesTest, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(BarNumbers, StandOnTheTopStaveOnlyAndNeverAtTheLineEnd)
{
    song->GetNumbering().barNumberType = GetParam().type;
    song->GetNumbering().numberFromBar = 0;
    song->GetNumbering().startBarNumber = GetParam().startBarNumber;
    auto top = AddStave("Top");
    auto below = AddStave("Below");
    // The line starts at the song's second bar. Its bars begin at 960, 1920 and 2880, and 3840 is
    // its end.
    const Objects objects = Compute(AddLine(960, 3840, 1000, top, below));
    std::vector<Tick> ticks;
    for (const auto& number : OfType(objects, DisplayObjectType::BarNumber)) {
        // The lower stave has the same bars but gets no number parts.
        EXPECT_EQ(number->GetMusicObject(), test::ObjectOf(top));
        ticks.push_back(number->GetTick());
    }
    EXPECT_EQ(ticks, GetParam().numbered);
}

// The start number does not change which parts are made. Starting from -5, the bars at 960, 1920
// and 2880 are numbers -4, -3 and -2, and all three still have their part. Starting from -1, the
// bar at 960 is number 0.
INSTANTIATE_TEST_SUITE_P(Kinds, BarNumbers,
                         ::testing::Values(NumberingCase{BarNumberType::All, 1, {960, 1920, 2880}},
                                           NumberingCase{BarNumberType::All, -5, {960, 1920, 2880}},
                                           NumberingCase{BarNumberType::First, 1, {960}},
                                           NumberingCase{BarNumberType::First, -1, {960}},
                                           NumberingCase{BarNumberType::None, 1, {}}));

} // namespace
} // namespace qs
