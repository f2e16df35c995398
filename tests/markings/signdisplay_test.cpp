// Where ornaments, user symbols and guitar chords stand on a laid-out line,
// the boxes they are hit in, and what they paint.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/displayobjecttype.h"
#include "qscleancore/fontsymbolmap.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/display/idisplayable.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/ornament.h"
#include "qscore/objects/symbol.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/symbolrenderer.h"
#include "qscore/song/iundo.h"
#include "qscore/tools/kindgestures.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "testsupport/fixedpitchtextmeasure.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitviews.h"
#include "testsupport/logcapture.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

// A glyph's measured size and the shift, in the same units, from its anchor to where it is
// written.
struct GlyphBox {
    int width;
    int height;
    int ox;
    int oy;
};

// Halfway between the division at x 700 (tick 0) and the bar at x 1500 (tick 960).
constexpr int kX480 = 1100;

// Adds one symbol and one guitar chord definition to the fixture's support lists. The tests find
// them by name: "segno" and "Am" exist, and other names count as undefined.
class SignDisplay : public MarkingDisplayFixture {
protected:
    SignDisplay()
    {
        auto segno = std::make_shared<SymbolDefinition>();
        segno->name = "segno";
        segno->font = "Arial";
        segno->pointSize = 12;
        segno->string = "SS";
        // These shifts differ from each other and from zero, so the expected boxes below show
        // whether each is added on its own axis and with its sign.
        segno->xOffset = 5;
        segno->yOffset = -3;
        context.SupportLists().GetSymbols().push_back(segno);
        auto chord = std::make_shared<GuitarTabDefinition>();
        chord->name = "Am";
        chord->text = "A minor";
        context.SupportLists().GetGuitarTabs().push_back(chord);
    }

    // A glyph's size and map shift in the page's music font, as the recording Dc measures it.
    static GlyphBox Glyph(SymbolIndex symbol)
    {
        // The measuring uses a device of its own, so the calls recorded in dc stay those of the
        // code under test.
        RecordingDc measure;
        win::BaseDeviceContext scope(&measure);
        scope.SelectFont(MusicFont(kLineGap));
        const auto size = win::GetSymbolExtent(measure, symbol);
        const auto entry = FontSymbolMap::Lookup(symbol);
        // Rounds to the nearest whole unit, halves away from zero: 15 percent of 30 is 4.5 and
        // gives 5. Dividing by 100.0 keeps the fraction that a whole division would lose.
        const auto percent = [](int p, int length) { return static_cast<int>(std::lround(p * length / 100.0)); };
        return {size.cx, size.cy, percent(entry.xOffsetAsPercent, size.cx), percent(entry.yOffsetAsPercent, size.cy)};
    }

    std::shared_ptr<Ornament> AddOrnament(Tick tick, NotePitch pitch, int code, int xAdjust)
    {
        // Ornaments stand on the middle stave without a track, so a change of stave in either
        // direction can be seen.
        return Add<Ornament>(std::weak_ptr<Track>{}, middle, tick, pitch, code, xAdjust, MusicObjectLinks{},
                             ObjectType::Ornament);
    }
};

TEST_F(SignDisplay, AnOrnamentStandsAtItsStaffPositionInItsGlyphsBox)
{
    const auto symbol = static_cast<SymbolIndex>(113);
    // Pitch 35 is the middle line and a step is half a gap, so 39 lies 4 x 20 = 80 above it. The
    // last argument moves the sign 10 to the right.
    const auto ornament = AddOrnament(480, 39, 113, 10);
    // The capture starts before the parts are made, because the height is logged while they are
    // being worked out.
    LogCapture log;
    const auto parts = test::PartsOf(ornament, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    // Two line gaps above the middle line, shifted by its adjustment.
    const geom::Point<int> at{kX480 + 10, MiddleLineOf(*middle) - 2 * kLineGap};
    const auto records = log.Records();
    // Looks for a record whose whole message is the height; the y in it is the same one the part
    // must stand at.
    const auto where = std::ranges::find(records, fmt::format("y {}", at.y), &CapturedRecord::message);
    ASSERT_NE(where, records.end());
    EXPECT_EQ(where->severity, logger::info);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Ornament);
    EXPECT_EQ(parts[0]->GetPosition(), at);
    const GlyphBox g = Glyph(symbol);
    const int half = kLineGap / 2;
    // The box has half a gap of room at each side of the glyph. Vertically it runs from five gaps
    // above the shifted anchor to one gap below: with a gap of 40 that is oy - 200 to oy + 40.
    EXPECT_EQ(test::ExtentsOf(*ornament),
              (geom::Rect<int>{g.ox - half, g.oy - 2 * half - 4 * kLineGap, g.ox + g.width + half, g.oy + kLineGap}));
    // Extents are relative to the anchor, and the part's rectangle is the same box moved to the
    // sign's place.
    EXPECT_EQ(parts[0]->GetRect(), test::ExtentsOf(*ornament).Offset(at.x, at.y));

    Paint(*ornament, dc, at, parts[0], -1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, SignText(symbol));
    // The glyph is written at the anchor plus its map shift, the same shift that the box was built
    // from.
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{at.x + g.ox, at.y + g.oy}));
}

// Automatic layout puts the shorter rests on the bottom line and the font
// draws them two line gaps higher, across the middle of the stave: a click on
// any rest's or other sign's box takes it, not only one at its anchor. A
// hidden rest shows no sign to be clicked.
TEST_F(SignDisplay, ARestAnswersAClickAnywhereOnItsDrawnSign)
{
    using S = SymbolIndex;
    const std::vector<S> rests = {S::SEMIBREVEREST,   S::D_SEMIBREVEREST, S::DD_SEMIBREVEREST, S::MINIMREST,
                                  S::D_MINIMREST,     S::DD_MINIMREST,    S::CROTCHETREST,     S::D_CROTCHETREST,
                                  S::DD_CROTCHETREST, S::QUAVERREST,      S::D_QUAVERREST,     S::DD_QUAVERREST,
                                  S::SQUAVERREST,     S::D_SQUAVERREST,   S::DD_SQUAVERREST,   S::DSQUAVERREST,
                                  S::D_DSQUAVERREST,  S::DD_DSQUAVERREST, S::HDSQUAVERREST,    S::D_HDSQUAVERREST,
                                  S::DD_HDSQUAVERREST};
    // A click is a small square reaching two units from the point in each direction.
    const auto pick = [](geom::Point<int> p) { return geom::Rect<int>{p.x - 2, p.y - 2, p.x + 2, p.y + 2}; };
    // Lays out one sign on the bottom line and clicks on five places. onSign tells whether the two
    // places on the drawn sign, away from the anchor, must answer. A failed ASSERT leaves this
    // function only, so the loop below still goes on to the next sign.
    const auto check = [&](int code, bool hidden, bool onSign) {
        SCOPED_TRACE(SymbolIndexToString(static_cast<S>(code)));
        // Pitch 31 is four steps below the middle line's 35, which is two gaps and so the bottom
        // line.
        const auto sign = AddOrnament(480, 31, code, 0);
        test::SetObjectVisible(*sign, !hidden);
        const auto parts = test::PartsOf(sign, OutputDeviceType::Screen);
        ASSERT_EQ(parts.size(), 1u);
        const geom::Point<int> at = parts[0]->GetPosition();
        ASSERT_EQ(at.y, BottomLineOf(*middle));
        const GlyphBox g = Glyph(static_cast<S>(code));
        // The middle of the drawn glyph, with its shift counted in; it need not lie straight above
        // the anchor.
        const int across = at.x + g.ox + g.width / 2;
        // The stave is four gaps high, so two gaps up is its middle line and four its top line.
        // The two misses lie a whole gap beside the glyph: the box adds half a gap, 20, and the
        // click reaches back only to 38.
        const struct {
            const char* where;
            geom::Point<int> point;
            bool hit;
        } cases[] = {
            {"at its anchor", at, true},
            {"on its middle, the stave's middle line", {across, at.y - 2 * kLineGap}, onSign},
            {"on its top, the stave's top line", {across, at.y - 4 * kLineGap}, onSign},
            {"a line gap right of it", {at.x + g.ox + g.width + kLineGap, at.y - 2 * kLineGap}, false},
            {"a line gap left of it", {at.x + g.ox - kLineGap, at.y - 2 * kLineGap}, false},
        };
        for (const auto& c : cases) EXPECT_EQ(parts[0]->HitTest(pick(c.point)), c.hit) << c.where;
    };
    for (const S rest : rests) check(static_cast<int>(rest), false, true);
    // A hidden rest can still be taken at its anchor, which keeps it within reach, but not at the
    // places where its sign would have been.
    check(static_cast<int>(S::CROTCHETREST), true, false);
    // 130 is an ornament and not a rest, and the same rule holds for it.
    check(130, false, true);
}

TEST_F(SignDisplay, APlaceNoLineHoldsGivesNoPartAndATrace)
{
    // Tick 9600 is far past the line, which ends at 1920, so neither x nor y can be found.
    const auto ornament = AddOrnament(9600, 35, 113, 0);
    const auto tab =
        Add<GuitarTab>(std::weak_ptr<Track>{}, middle, 9600, 35, std::string("Am"), true, true, ObjectType::GuitarTab);
    LogCapture log;
    EXPECT_TRUE(test::PartsOf(ornament, OutputDeviceType::Screen).empty());
    // The two kinds' messages differ by a single space. The loop below relies on that to tell
    // which kind wrote a record, so the texts must match exactly.
    EXPECT_TRUE(log.Contains("x is not valid y is not valid"));
    EXPECT_TRUE(test::PartsOf(tab, OutputDeviceType::Screen).empty());
    EXPECT_TRUE(log.Contains("x is not validy is not valid"));
    // Each named as its own kind's record.
    for (const auto& record : log.Records()) {
        if (record.message == "x is not valid y is not valid") {
            EXPECT_EQ(record.file, "qscore/ornament");
        } else if (record.message == "x is not validy is not valid") {
            EXPECT_EQ(record.file, "qscore/guitartab");
        }
    }
}

TEST_F(SignDisplay, AnOrnamentDraggedOverAPlaceNoLineHoldsDrawsNothing)
{
    const auto ornament = AddOrnament(480, 35, 113, 0);
    // With no line under the cursor there is no height to draw at, and the drag is passed over
    // without any text.
    Gestures(*ornament).Drag(context, *ornament, dc, DragMode{}, DropAt(9600, middle), DisplayObjectType::Ornament);
    EXPECT_TRUE(Texts().empty());
    // The drag point and the tick disagree on purpose: tick 960 is the bar at x 1500, but the
    // image must follow the pointer at 900. The height comes from the pitch, as 37 is two steps,
    // or one gap, above the middle line.
    CursorPos over = DropAt(960, middle);
    over.coord.pitch = 37;
    over.dragPt = {900, 0};
    Gestures(*ornament).Drag(context, *ornament, dc, DragMode{}, over, DisplayObjectType::Ornament);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    const GlyphBox g = Glyph(static_cast<SymbolIndex>(113));
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{900 + g.ox, MiddleLineOf(*middle) - kLineGap + g.oy}));
    // With this raster operation, painting the same image a second time restores what was below
    // it, so a drag can erase its own trail.
    EXPECT_EQ(texts[0].state.rop, platform::Rop2::NotXorPen);
}

TEST_F(SignDisplay, AnOrnamentWritesItsGlyphsName)
{
    const auto json = JsonProperties::Of(*AddOrnament(480, 35, 113, 0));
    // The number 113 is written as the glyph's name.
    EXPECT_EQ(json.at("charCode"), SymbolIndexToString(static_cast<SymbolIndex>(113)));
    EXPECT_EQ(json.at("objectType"), "Ornament");
}

TEST_F(SignDisplay, TheOrnamentDialogAppliesAsOneStepCaptionedByItsGlyph)
{
    struct Case {
        int code;
        const char* caption;
    };
    // Codes 112 and 126 are captioned as rests and 130 as an ornament, although all three are made
    // as the same class.
    for (const Case& c : {Case{112, "Edit Rest"}, Case{126, "Edit Rest"}, Case{130, "Edit Ornament"}}) {
        const auto ornament = AddOrnament(480, 35, c.code, 0);
        // The adjustment is rounded to a whole number, with the half going up: 12.5 becomes 13.
        // The stave is found by its name.
        ornament->ApplyEdit(12.5, "Lower", "");
        EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), c.caption);
        EXPECT_EQ(ornament->GetXAdjust(), 13);
        EXPECT_EQ(ornament->GetStave(), lower);
        // A single Undo has to bring back both the adjustment and the stave, which shows that the
        // dialog opened one step for the two.
        song->Undo();
        EXPECT_EQ(ornament->GetXAdjust(), 0);
        EXPECT_EQ(ornament->GetStave(), middle);
    }
}

TEST_F(SignDisplay, ASymbolIsMeasuredAndDrawnInItsDefinitionsFont)
{
    // The last argument is the symbol's own adjustment of 7, which is added to the definition's
    // shift of 5.
    const auto symbol =
        Add<Symbol>(std::weak_ptr<Track>{}, middle, 480, 35, std::string("segno"), ObjectType::Symbol, 7);
    const auto definition = SymbolRenderer::FindDefinition(*symbol, InputOf(*symbol));
    ASSERT_TRUE(definition);
    // round(40 x 12 x 127 / 540) = 113: two characters of 56.
    EXPECT_EQ(SymbolRenderer::SymbolFont(*definition, kLineGap).height, 113);
    // The height grows with the line gap: 45 x 12 x 127 / 540 is exactly 127.
    EXPECT_EQ(SymbolRenderer::SymbolFont(*definition, 45).height, 127);
    // The text is centred on the shifted anchor: 7 + 5 - 56 = -44. The top is -3 + 40 - 113 = -76.
    // With a gap of padding on all four sides the box is 192 by 193 and ends at 148 and 117.
    const int left = 7 + 5 - 112 / 2;
    const int top = -3 + kLineGap - 113;
    EXPECT_EQ(test::ExtentsOf(*symbol),
              (geom::Rect<int>{left, top, left + 112 + 2 * kLineGap, top + 113 + 2 * kLineGap}));

    const auto parts = test::PartsOf(symbol, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Symbol);
    EXPECT_EQ(parts[0]->GetPosition(), (geom::Point<int>{kX480, MiddleLineOf(*middle)}));

    // The anchor's y is given as 2000 here, so the painting is tested apart from the height the
    // layout found.
    Paint(*symbol, dc, {kX480, 2000}, parts[0], -1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "SS");
    // The text is written one gap in from the shifted anchor on both axes: x is 1100 + 12 + 40 =
    // 1152 and y is 2000 - 3 + 40 = 2037.
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{kX480 + 7 + 5 + kLineGap, 2000 - 3 + kLineGap}));
    EXPECT_EQ(texts[0].state.font.FaceName(), "Arial");
}

TEST_F(SignDisplay, ASymbolWithoutADefinitionIsNeitherShownNorHit)
{
    // The lists hold no "coda", so the lookup fails and there is no font or text to measure.
    const auto symbol =
        Add<Symbol>(std::weak_ptr<Track>{}, middle, 480, 35, std::string("coda"), ObjectType::Symbol, 0);
    LogCapture log;
    EXPECT_TRUE(test::PartsOf(symbol, OutputDeviceType::Screen).empty());
    EXPECT_TRUE(log.Contains("unable to find symbol named coda."));
    // The name is still written, so a song keeps its symbol even where the definition is not at
    // hand.
    EXPECT_EQ(JsonProperties::Of(*symbol).at("symbolName"), "coda");
}

TEST_F(SignDisplay, AGuitarChordsGridBoxAndHeight)
{
    struct Case {
        int lineGap;
        geom::Rect<int> grid;
    };
    // The grid is three gaps wide and five high: 30 by 50 for a gap of 10, and 27 by 45 for 9. The
    // odd width splits into 13 on the left and 14 on the right.
    for (const Case& c : {Case{10, {-15, -12, 15, 38}}, Case{9, {-13, -11, 14, 34}}}) {
        context.PageGeometry().SetLineGap(c.lineGap);
        const auto tab = Make<GuitarTab>(std::string("Am"), ObjectType::GuitarTab);
        EXPECT_EQ(test::ExtentsOf(*tab), c.grid) << c.lineGap;
    }
    // Pitch 37 with a line gap of 9: two steps of 4 above the middle line.
    const auto tab =
        Add<GuitarTab>(std::weak_ptr<Track>{}, middle, 480, 37, std::string("Am"), true, true, ObjectType::GuitarTab);
    // The line gap is still 9 from the loop's last case, and the expected height depends on that.
    EXPECT_EQ(test::PosOf(*tab, OutputDeviceType::Screen), kTop + 9 * (middle->GetSpaceAbove() + 2) + 400 - 8);
}

TEST_F(SignDisplay, AGuitarChordShowsItsGridThenItsName)
{
    const auto tab =
        Add<GuitarTab>(std::weak_ptr<Track>{}, middle, 480, 35, std::string("Am"), true, true, ObjectType::GuitarTab);
    const auto parts = test::PartsOf(tab, OutputDeviceType::Screen);
    // The order matters to the checks below: the grid comes first and the name second, each as its
    // own part that can be hit.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::GuitarTab);
    EXPECT_EQ(parts[1]->GetType(), DisplayObjectType::GuitarTabName);
    const geom::Point<int> at{kX480, MiddleLineOf(*middle)};
    EXPECT_EQ(parts[0]->GetRect(), test::ExtentsOf(*tab).Offset(at.x, at.y));
    // "A minor" in the tab font, padded by a line gap each side, its baseline a line gap above the box's bottom.
    LogFont font = context.DialogMemory().GetTabFont();
    // The stored height is converted before measuring; the unconverted font would give a text box
    // of another size.
    font.height = FontUtils::HeightConversion(font.height);
    const auto measured = FixedPitchTextMeasure().GetTextExtent(font, "A minor");
    // The padded width is halved with rounding down and the full width is then added on the right.
    // A text 101 wide gives 181, so the box runs from -90 to 91.
    const int left = -((measured.cx + 2 * kLineGap) / 2);
    EXPECT_EQ(parts[1]->GetRect(),
              (geom::Rect<int>{left, -kLineGap - measured.cy, left + measured.cx + 2 * kLineGap, kLineGap}.Offset(
                  at.x, at.y)));
}

TEST_F(SignDisplay, AGuitarChordsPrototypeShowsNameAndGridAndKeepsItsNameWhenSetAgain)
{
    // The prototype is made from a name alone and never joins the song, so the two flags it writes
    // are the defaults: name and grid both shown.
    const auto prototype = Make<GuitarTab>(std::string("Am"), ObjectType::GuitarTab);
    const auto json = JsonProperties::Of(*prototype);
    EXPECT_EQ(json.at("showName"), "1");
    EXPECT_EQ(json.at("showMatrix"), "1");
    EXPECT_EQ(json.at("tabName"), "Am");

    const auto tab =
        Add<GuitarTab>(std::weak_ptr<Track>{}, middle, 480, 35, std::string("Am"), true, true, ObjectType::GuitarTab);
    // An operation is left open so that a change would be recorded at once. The count is taken and
    // the refresh list emptied after the chord was added, so what the adding caused is not
    // mistaken for an effect of SetTabName.
    song->StartNewOperation("Edit Tab", ISong::kOpenOperation);
    const int undoBefore = UndoCount();
    refreshed.clear();
    // The name equals the present one, so the setter must neither record an undo nor ask for a
    // redraw.
    tab->SetTabName("Am");
    EXPECT_EQ(UndoCount(), undoBefore);
    EXPECT_TRUE(refreshed.empty());
}

TEST_F(SignDisplay, UntickingAChordsNameIsUndone)
{
    const auto tab =
        Add<GuitarTab>(std::weak_ptr<Track>{}, middle, 480, 35, std::string("Am"), true, true, ObjectType::GuitarTab);
    // The position counts steps from the middle line, so 2 becomes pitch 35 + 2 = 37. Tick, pitch
    // and the name flag all change in this one edit.
    tab->ApplyEdit(
        {.tabName = "Am", .tick = 960, .position = 2, .trackName = "", .showName = false, .showMatrix = true});
    EXPECT_FALSE(tab->GetShowName());
    EXPECT_EQ(tab->GetTick(), 960);
    EXPECT_EQ(tab->GetPitch(), 37);
    // One Undo returns all three values, so the edit was a single step.
    song->Undo();
    EXPECT_TRUE(tab->GetShowName());
    EXPECT_EQ(tab->GetTick(), 480);
    EXPECT_EQ(tab->GetPitch(), 35);
}

} // namespace
} // namespace qs::test
