/*
 * Draws single parts of a note onto a recording device and compares the signs and lines that come
 * out with points worked out from the fixture's line gap and head width. Notes come from MakeNote,
 * are altered with EditNote, and are wrapped by Part into one display object per piece or go whole
 * through DragImage. Flags and page geometry live in the fixture's shared context, so a changed
 * flag or gap holds for whatever the same test draws next. The last test paints a mixture of parts
 * twice, alone and as a page, and expects the same output.
 */
#include <gtest/gtest.h>

#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/display/displayobject.h"
#include "qscore/display/pagesettings.h"
#include "qscore/display/partcolours.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/render/displaynote.h"
#include "qscore/render/notedragimage.h"
#include "qscore/tools/basictool.h"
#include "qscore/tools/musictoolmanager.h"
#include "qswindows/drawprimitives.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitedits.h"
#include "testsupport/kitviews.h"
#include "testsupport/notedrawingfixture.h"
#include "testsupport/recordingdc.h"

namespace qs {
namespace {

using T = DisplayObjectType;
using Sign = test::NoteDrawingFixture::Sign;
using Line = test::NoteDrawingFixture::Line;

// The literal points in these tests follow from a line gap of 20 and half a head width of 13: a
// head anchored at (500, 300) is written at (487, 310).
class DisplayNoteTest : public test::NoteDrawingFixture {
protected:
    // Makes a part directly, without a renderer placing it, so the caller chooses its anchor and
    // box freely. Heads and accidentals manage with the empty default box, but stems and ledger
    // lines take their extent from it.
    static std::shared_ptr<DisplayObject> Part(const std::shared_ptr<Note>& note, DisplayObjectType type,
                                               geom::Point<int> position, geom::Rect<int> rect = {})
    {
        const auto object = test::ObjectOf(note);
        return std::make_shared<DisplayNote>(position, rect, object, type, nullptr, -1, test::PainterOf(*object));
    }
    // The cursor supplies both the point to draw at and, through its valid flag, whether anything
    // is drawn.
    static void DragImage(platform::Dc& dc, const std::shared_ptr<Note>& note, const CursorPos& cursor)
    {
        const INoteView& view = test::NoteView(note);
        NoteDragImage::Draw(dc, view, test::InputOf(view.Object()), cursor);
    }
};

// A head is centred by half its width, and the wide heads then move further left: a semibreve by
// 20 / 4 = 5 to x 482, a breve by 20 / 2 = 10 to x 477.
TEST_F(DisplayNoteTest, HeadsAreTheSignOfTheirValueLeftOfTheCentreOnTheBaselineBelow)
{
    struct Case {
        Tick duration;
        SymbolIndex sign;
        int shiftLeft;
    };
    for (const Case& c : {Case{60, SymbolIndex::CROTCHETHEAD, 0}, Case{240, SymbolIndex::CROTCHETHEAD, 0},
                          Case{480, SymbolIndex::MINIMHEAD, 0}, Case{960, SymbolIndex::SEMIBREVEHEAD, kGap / 4},
                          Case{1920, SymbolIndex::BREVEHEAD, kGap / 2}}) {
        SCOPED_TRACE(c.duration);
        test::RecordingDc dc;
        Part(MakeNote(c.duration), T::Note, {500, 300})->DrawObject(dc);
        EXPECT_EQ(Signs(dc), (std::vector<Sign>{{c.sign, {500 - kHead / 2 - c.shiftLeft, 300 + kGap / 2}}}));
    }
    // The drum head replaces the semibreve head that 960 ticks would give, and the extra shift
    // goes with it: x is 500 - 13 = 487, not 482.
    auto drum = MakeNote(960);
    test::EditNote(*drum, {.headType = HeadType::Drum});
    test::RecordingDc dc;
    Part(drum, T::Note, {500, 300})->DrawObject(dc);
    EXPECT_EQ(Signs(dc), (std::vector<Sign>{{SymbolIndex::DRUMHEAD, {487, 310}}}));
}

TEST_F(DisplayNoteTest, TheCrotchetHeadSettingServesEveryShortNoteButNotTheDragImage)
{
    ChangeFlags([](ControlFlags& flags) { flags.crotchetHead = SymbolIndex::DRUMHEAD; });
    auto quaver = MakeNote(120);
    test::RecordingDc dc;
    Part(quaver, T::Note, {500, 300})->DrawObject(dc);
    EXPECT_EQ(Signs(dc)[0].sign, SymbolIndex::DRUMHEAD);

    // The flag is still set here, yet the same quaver gets the ordinary crotchet head. The cursor
    // has to be marked valid, or there would be no sign to look at.
    test::RecordingDc drag;
    CursorPos cursor;
    cursor.pt = {500, 300};
    cursor.coord.isValid = true;
    DragImage(drag, quaver, cursor);
    EXPECT_EQ(Signs(drag)[0], (Sign{SymbolIndex::CROTCHETHEAD, {487, 310}}));
}

TEST_F(DisplayNoteTest, StemsHaveTheTrackColourOnScreenAndBlackOnPaper)
{
    auto note = MakeNote(240);
    // The box runs from 230 to 302 and the pen is 5 wide, so the line is expected from 235 to 297.
    auto stem = Part(note, T::NoteStem, {510, 302}, {500, 230, 520, 302});
    test::RecordingDc screen;
    stem->DrawObject(screen);
    // Inset by the pen's width at both ends so the round caps stay inside.
    EXPECT_EQ(Lines(screen), (std::vector<Line>{{{510, 235}, {510, 297}, win::SolidPen(5, kRed)}}));

    // The same part object is drawn again, so the colour must be chosen from the device at drawing
    // time and not fixed when the part is made. Afterwards the device holds its black pen, not one
    // left over from the stem.
    test::RecordingDc printer(platform::Technology::RasterPrinter);
    stem->DrawObject(printer);
    EXPECT_EQ(Lines(printer)[0].pen.colour, Colour{0});
    EXPECT_EQ(printer.GetPen(), platform::Pen::Black());
}

// Every part of a grace note, its ledger lines too, tells the page that it
// halves the measures while it draws; a plain note's parts do not.
TEST_F(DisplayNoteTest, EveryPartOfAGraceNoteChangesStateWhileDrawing)
{
    auto plain = MakeNote(120);
    auto grace = MakeNote(120);
    test::EditNote(*grace, {.graceType = 1});
    for (const T type : {T::Note, T::NoteStem, T::NoteLedgerLines}) {
        EXPECT_FALSE(Part(plain, type, {500, 300})->ChangesStateWhileDrawing());
        EXPECT_TRUE(Part(grace, type, {500, 300})->ChangesStateWhileDrawing());
    }
}

// At half size the head's offsets shrink to a quarter of the head width, 6, and a quarter of the
// gap, 5, which puts the sign at (494, 305).
TEST_F(DisplayNoteTest, AGraceNoteDrawsAtHalfSizeAndIsCrossedWhenPlayedEarly)
{
    auto grace = MakeNote(120);
    test::EditNote(*grace, {.graceType = 1});
    test::RecordingDc dc;
    Part(grace, T::Note, {500, 300})->DrawObject(dc);
    EXPECT_EQ(Signs(dc), (std::vector<Sign>{{SymbolIndex::CROTCHETHEAD, {500 - kHead / 4, 300 + kGap / 4}}}));
    // The page geometry is shared, so both measures must be back at full size once the part is
    // drawn; otherwise the parts drawn next would come out small.
    EXPECT_EQ(context.PageGeometry().GetLineGap(), kGap);
    EXPECT_EQ(context.PageGeometry().GetHeadWidth(), kHead);

    // The box's centre is (500, 280). The slash expected further down passes through it, each end
    // 5 away in both x and y.
    const geom::Rect<int> stemRect{495, 260, 505, 300};
    test::RecordingDc plain;
    Part(grace, T::NoteStem, {500, 300}, stemRect)->DrawObject(plain);
    EXPECT_EQ(Lines(plain).size(), 1U);

    // A negative play offset is what adds the slash, as a second line after the stem.
    test::EditNote(*grace, {.playTickOffset = -10});
    test::RecordingDc early;
    Part(grace, T::NoteStem, {500, 300}, stemRect)->DrawObject(early);
    ASSERT_EQ(Lines(early).size(), 2U);
    // Up the stem from lower right to upper left... of the stem's box centre.
    EXPECT_EQ(Lines(early)[1].from, (geom::Point<int>{505, 275}));
    EXPECT_EQ(Lines(early)[1].to, (geom::Point<int>{495, 285}));
}

// A grace note's ledger lines keep the full gap of 20 instead of the halved 10. From the anchor at
// 340 they fall at 360, 380 and 400; the next, at 420, would lie outside the box, which ends at
// 405.
TEST_F(DisplayNoteTest, LedgerLinesAreBlackAndStepAwayFromTheStaveAtTheFullGap)
{
    auto grace = MakeNote(240);
    test::EditNote(*grace, {.graceType = 1});
    test::RecordingDc dc;
    // Below the stave: anchored on the bottom line, reaching down to the head.
    Part(grace, T::NoteLedgerLines, {500, 340}, {475, 340, 525, 405})->DrawObject(dc);
    const auto below = Lines(dc);
    ASSERT_EQ(below.size(), 3U);
    EXPECT_EQ(below[0], (Line{{480, 360}, {520, 360}, win::SolidPen(5, Colour{0})}));
    EXPECT_EQ(below[2].from.y, 400);

    // The note is the same, so the direction comes from the anchor and box alone: from 260 the
    // lines go up to 240, 220 and 200, and 180 would be above the box's top at 195.
    dc.ClearCalls();
    Part(grace, T::NoteLedgerLines, {500, 260}, {475, 195, 525, 260})->DrawObject(dc);
    const auto above = Lines(dc);
    ASSERT_EQ(above.size(), 3U);
    EXPECT_EQ(above[0].from.y, 240);
    EXPECT_EQ(above[2].from.y, 200);
}

// With a gap of zero, stepping would stay on the spot and never reach the end of the box, so that
// the drawing returns at all is part of what is tested.
TEST_F(DisplayNoteTest, LedgerLinesWithoutALineGapDrawNothingAndEnd)
{
    context.PageGeometry().SetLineGap(0);
    test::RecordingDc dc;
    Part(MakeNote(240), T::NoteLedgerLines, {500, 340}, {475, 340, 525, 405})->DrawObject(dc);
    EXPECT_TRUE(Lines(dc).empty());
}

// One accidental part writes at most one sign: a double flat gives a single flat, and a double
// sharp gives a single sharp when its own symbol is switched off.
TEST_F(DisplayNoteTest, AccidentalsFollowTheirFlags)
{
    struct Case {
        SharpOrFlat accidental;
        bool doubleSharpSymbol;
        SymbolIndex sign;
    };
    for (const Case& c :
         {Case{SharpOrFlat::Sharp, true, SymbolIndex::SHARP}, Case{SharpOrFlat::DoubleFlat, true, SymbolIndex::FLAT},
          Case{SharpOrFlat::DoubleSharp, true, SymbolIndex::DOUBLESHARP},
          Case{SharpOrFlat::DoubleSharp, false, SymbolIndex::SHARP}}) {
        // The unary plus turns each captureless lambda into a plain function pointer, which gives
        // both branches of the conditional the same type.
        ChangeFlags(c.doubleSharpSymbol ? +[](ControlFlags& f) { f.useDoubleSharpSymbol = true; }
                                        : +[](ControlFlags& f) { f.useDoubleSharpSymbol = false; });
        test::RecordingDc dc;
        Part(MakeNote(240, c.accidental), T::NoteAccident, {480, 300})->DrawObject(dc);
        EXPECT_EQ(Signs(dc), (std::vector<Sign>{{c.sign, {470, 310}}}));
    }
    auto hidden = MakeNote(240, SharpOrFlat::Sharp);
    test::EditNote(*hidden, {.showAccidental = false});
    test::RecordingDc dc;
    Part(hidden, T::NoteAccident, {480, 300})->DrawObject(dc);
    EXPECT_TRUE(Signs(dc).empty());
}

TEST_F(DisplayNoteTest, TheDragImageShowsTheWholeNoteAtTheSnappedPoint)
{
    auto note = MakeNote(360, SharpOrFlat::DoubleFlat); // a dotted crotchet
    test::EditNote(*note, {.accent = Accent::Staccato});
    test::RecordingDc dc;
    CursorPos cursor;
    cursor.pt = {500, 300};
    // The coordinate is not valid yet, and the check covers every recorded call, so not even a pen
    // or font may be selected.
    DragImage(dc, note, cursor);
    EXPECT_TRUE(dc.Calls().empty());

    cursor.coord.isValid = true;
    DragImage(dc, note, cursor);
    // The other signs are placed from the head's point: the dot shares it, the flats stand one and
    // two gaps to the left at x 467 and 447, and the staccato one gap lower at y 330. Unlike an
    // accidental part, the image writes both flats itself.
    const geom::Point<int> h{487, 310};
    EXPECT_EQ(Signs(dc), (std::vector<Sign>{{SymbolIndex::CROTCHETHEAD, h},
                                            {SymbolIndex::HEADDOT, h},
                                            {SymbolIndex::FLAT, {h.x - kGap, h.y}},
                                            {SymbolIndex::FLAT, {h.x - 2 * kGap, h.y}},
                                            {SymbolIndex::STACCATO, {h.x, h.y + kGap}}}));
    EXPECT_EQ(Lines(dc).size(), 1U);
    // The device is as it was.
    EXPECT_EQ(dc.GetFont(), LogFont{});
}

// Painted among a page's parts, with the settings read once for the page and
// the song once per note, each part of a note draws what it draws alone: a
// grace note still at half size, its ledger lines at full size.
TEST_F(DisplayNoteTest, APagesNotePartsDrawAsTheyDrawAlone)
{
    auto quaver = MakeNote(120, SharpOrFlat::Sharp);
    test::EditNote(*quaver, {.accent = Accent::Staccato});
    auto drum = MakeNote(960);
    test::EditNote(*drum, {.headType = HeadType::Drum});
    auto grace = MakeNote(120, SharpOrFlat::Flat);
    test::EditNote(*grace, {.graceType = 1, .playTickOffset = -10});
    // Six notes by seven part types give 42 parts in one run, so any state carried over from one
    // part or note to the next would show in the comparison.
    std::vector<std::shared_ptr<DisplayObject>> parts;
    for (const auto& note : {quaver, MakeNote(480), MakeNote(360), MakeNote(1920), drum, grace}) {
        for (const T type :
             {T::NoteLedgerLines, T::Note, T::NoteAccident, T::NoteDot, T::NoteStem, T::NoteTail, T::NoteAccent})
            parts.push_back(Part(note, type, {500, 340}, {475, 270, 525, 405}));
    }
    test::RecordingDc alone;
    for (const auto& part : parts) part->DrawObject(alone);
    test::RecordingDc page;
    // PartColours is given the settings by address, so they must outlive it. UseBase() closes the
    // run after the last part, because colours stay selected between parts.
    const PageSettings settings = PageSettings::Read(context);
    PartColours colours(page, &settings);
    for (const auto& part : parts) part->DrawOnPage(page, colours);
    colours.UseBase();

    // What is drawn, not how the colours got there: the page keeps an
    // owner's colours from part to part.
    const auto drawn = [](const test::RecordingDc& dc) {
        // Selections and settings may differ in number between the two runs and are dropped here;
        // their effect is still compared through the pen, font and text colour recorded with each
        // remaining call.
        std::vector<test::DcCall> calls;
        for (const auto& call : dc.Calls()) {
            if (!call.name.starts_with("Select") && !call.name.starts_with("Set")) calls.push_back(call);
        }
        return calls;
    };
    const auto got = drawn(page);
    const auto want = drawn(alone);
    ASSERT_EQ(got.size(), want.size());
    // Two recordings without any drawing would also be equal, so the page must have produced some
    // signs and lines.
    EXPECT_FALSE(Signs(page).empty());
    EXPECT_FALSE(Lines(page).empty());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << i << " " << want[i].name);
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].points, want[i].points);
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].state.pen, want[i].state.pen);
        EXPECT_EQ(got[i].state.font, want[i].state.font);
        EXPECT_EQ(got[i].state.textColour, want[i].state.textColour);
    }
    EXPECT_EQ(context.PageGeometry().GetLineGap(), kGap);
    EXPECT_EQ(context.PageGeometry().GetHeadWidth(), kHead);
}

} // namespace
} // namespace qs
