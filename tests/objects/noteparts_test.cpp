/*
 * Checks the layout arithmetic that turns one note's measurements into drawable parts, each with a
 * type, a position and a rectangle given as left, top, right, bottom, with y growing downwards.
 * Crotchet builds a plain note on the middle line and a test changes only the fields it is about
 * before handing it to NoteParts::Place. Expected values are worked out from a centre at x 500, a
 * gap of 20 and a stave from 260 to 340. The order of the returned parts is checked as well as
 * their shapes, since tests compare type lists and pick parts by index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <expected>
#include <vector>

#include "qscore/objects/noteparts.h"

namespace qs {
namespace {

using Part = NoteParts::Part;
using T = DisplayObjectType;

constexpr int kGap = 20;
constexpr int kHead = 26;
constexpr int kTop = 260; // the middle line lies at 300

// A crotchet on the middle line, stem up, with nothing else.
NoteParts::Input Crotchet(int y = 300)
{
    NoteParts::Input note;
    note.centre = {500, y};
    note.staveTop = kTop;
    note.fullGap = kGap;
    note.gap = kGap;
    note.headWidth = kHead;
    // Seven half gaps, 7 * 20 / 2 = 70. The length is signed: positive reaches up from the head,
    // and the stem-down test passes -70.
    note.stemLength = 7 * kGap / 2;
    return note;
}

// Reduces parts to their types in the order Place returned them, so a comparison catches a
// missing, extra or reordered part at once.
std::vector<T> Types(const std::vector<Part>& parts)
{
    std::vector<T> types;
    for (const auto& part : parts) types.push_back(part.type);
    return types;
}

TEST(NoteParts, ACrotchetIsAHeadAndAStemBesideItOnTheStemsSide)
{
    auto up = NoteParts::Place(Crotchet());
    // Fatal on purpose, because the lines below index the vector and would read past its end if a
    // part were missing.
    ASSERT_EQ(Types(up), (std::vector<T>{T::Note, T::NoteStem}));
    EXPECT_EQ(up[0], (Part{T::Note, {500, 300}, {480, 289, 520, 311}}));
    // A stem one unit of 0.1 mm wide, on the right, from just below the
    // centre up to 3.5 gaps above it.
    EXPECT_EQ(up[1], (Part{T::NoteStem, {510, 302}, {500, 230, 520, 302}}));

    // A downward stem mirrors the upward one about the centre: x 490 instead of 510, starting at
    // 298 instead of 302 and ending at 300 + 70 = 370.
    auto note = Crotchet();
    note.stemUp = note.ownStemUp = false;
    note.stemLength = -7 * kGap / 2;
    auto down = NoteParts::Place(note);
    EXPECT_EQ(down[1], (Part{T::NoteStem, {490, 298}, {480, 298, 500, 370}}));
}

TEST(NoteParts, LongValuesHaveAWideHeadAndNoStemAndBeamedNotesNoStemOrTail)
{
    // The semibreve's head reaches 30 to either side of 500 where the crotchet's reaches 20, with
    // the height unchanged.
    auto semibreve = Crotchet();
    semibreve.type = NoteType::Semibreve;
    semibreve.stemLength = 0;
    auto parts = NoteParts::Place(semibreve);
    ASSERT_EQ(Types(parts), (std::vector<T>{T::Note}));
    EXPECT_EQ(parts[0].rect, (geom::Rect<int>{470, 289, 530, 311}));
    // A drum head keeps its size.
    semibreve.headType = HeadType::Drum;
    EXPECT_EQ(NoteParts::Place(semibreve)[0].rect, (geom::Rect<int>{480, 289, 520, 311}));

    auto quaver = Crotchet();
    quaver.type = NoteType::Quaver;
    ASSERT_EQ(Types(NoteParts::Place(quaver)), (std::vector<T>{T::Note, T::NoteStem, T::NoteTail}));
    EXPECT_EQ(NoteParts::Place(quaver)[2], (Part{T::NoteTail, {487, 311}, {500, 230, 550, 302}}));
    // A hidden tail takes away only the tail, while beaming also takes the stem. The flags add up
    // here, so the last check runs with both set.
    quaver.isTailHidden = true;
    EXPECT_EQ(Types(NoteParts::Place(quaver)), (std::vector<T>{T::Note, T::NoteStem}));
    quaver.isBeamed = true;
    EXPECT_EQ(Types(NoteParts::Place(quaver)), (std::vector<T>{T::Note}));
}

TEST(NoteParts, DoubleAccidentalsTakeTwoSignsUnlessTheDoubleSharpHasItsOwn)
{
    struct Case {
        SharpOrFlat accidental;
        bool doubleSharpSymbol;
        int signs;
    };
    for (const Case& c :
         {Case{SharpOrFlat::None, true, 0}, Case{SharpOrFlat::Sharp, true, 1}, Case{SharpOrFlat::DoubleSharp, true, 1},
          Case{SharpOrFlat::DoubleSharp, false, 2}, Case{SharpOrFlat::DoubleFlat, true, 2}}) {
        auto note = Crotchet();
        note.accidental = c.accidental;
        note.useDoubleSharpSymbol = c.doubleSharpSymbol;
        const auto parts = NoteParts::Place(note);
        const auto count = std::ranges::count(Types(parts), T::NoteAccident);
        EXPECT_EQ(count, c.signs) << static_cast<int>(c.accidental);
    }
    auto note = Crotchet();
    note.accidental = SharpOrFlat::DoubleFlat;
    note.accidentalOffset = -4;
    // The two flats are centred 10 to either side of 466, at 456 and 476, and each rectangle spans
    // two gaps above and below the head.
    const auto parts = NoteParts::Place(note);
    // ax = 500 - 20 - 10 - 4 = 466; the outer sign comes first.
    EXPECT_EQ(parts[1], (Part{T::NoteAccident, {456, 300}, {446, 260, 466, 340}}));
    EXPECT_EQ(parts[2], (Part{T::NoteAccident, {476, 300}, {466, 260, 486, 340}}));
}

TEST(NoteParts, ADotOfAHeadOnALineMovesIntoTheSpaceAbove)
{
    auto onLine = Crotchet(300);
    onLine.dot = Dot::Single;
    // A centre of 290 is half a gap above the middle line, so this head already lies in a space
    // and its dot stays level with it. The head at 300 must give the same dot, from 280 to 300.
    auto inSpace = Crotchet(290);
    inSpace.dot = Dot::Single;
    const auto lineDot = NoteParts::Place(onLine)[1];
    const auto spaceDot = NoteParts::Place(inSpace)[1];
    ASSERT_EQ(lineDot.type, T::NoteDot);
    EXPECT_EQ(lineDot, (Part{T::NoteDot, {487, 300}, {513, 280, 533, 300}}));
    EXPECT_EQ(spaceDot, (Part{T::NoteDot, {487, 300}, {513, 280, 533, 300}}));

    onLine.dot = Dot::Double;
    const auto parts = NoteParts::Place(onLine);
    ASSERT_EQ(Types(parts), (std::vector<T>{T::Note, T::NoteDot, T::NoteDot, T::NoteStem}));
    EXPECT_EQ(parts[1], (Part{T::NoteDot, {487, 300}, {513, 280, 526, 300}}));
    EXPECT_EQ(parts[2], (Part{T::NoteDot, {500, 300}, {526, 275, 551, 305}}));
}

TEST(NoteParts, LedgerLinesReachFromTheStaveToTheHead)
{
    // At 200 the head is three gaps above the top line at 260, and the lines' box runs 5 past its
    // centre, to 195. Below the stave it mirrors this, from 340 to 405. A head on the bottom line
    // itself, at 340, needs none.
    auto above = NoteParts::Place(Crotchet(200));
    EXPECT_EQ(above[0], (Part{T::NoteLedgerLines, {500, 260}, {475, 195, 525, 260}}));
    auto below = NoteParts::Place(Crotchet(400));
    EXPECT_EQ(below[0], (Part{T::NoteLedgerLines, {500, 340}, {475, 340, 525, 405}}));
    EXPECT_EQ(Types(NoteParts::Place(Crotchet(340))), (std::vector<T>{T::Note, T::NoteStem}));
}

TEST(NoteParts, AccentsSitBesideTheHeadOrAboveAnUpStem)
{
    auto staccato = Crotchet();
    staccato.accent = Accent::Staccato;
    // On a line: half a gap off the line, then a gap further on the head's side.
    EXPECT_EQ(NoteParts::Place(staccato).back(), (Part{T::NoteAccent, {487, 340}, {480, 310, 520, 350}}));

    auto strong = Crotchet(290);
    strong.accent = Accent::Martelato;
    // The tail end is asked for through a callback that may fail. With 220 the accent goes above
    // the stem; with an error it falls back to 320, beneath the head at 290.
    strong.tailEnd = [] { return std::expected<int, Error>{220}; };
    EXPECT_EQ(NoteParts::Place(strong).back(), (Part{T::NoteAccent, {500, 220}, {493, 190, 533, 230}}));
    strong.tailEnd = [] { return std::expected<int, Error>{ErrorResult("no ruler")}; };
    EXPECT_EQ(NoteParts::Place(strong).back().position, (geom::Point<int>{500, 320}));
}

TEST(NoteParts, WithoutALineGapNothingDividesByIt)
{
    auto note = Crotchet();
    // A zero gap collapses the stave to the single height 260, so the head at 300 counts as below
    // it and ledger lines appear. Only the types are checked.
    note.gap = note.fullGap = 0;
    note.dot = Dot::Single;
    note.accent = Accent::Staccato;
    EXPECT_EQ(Types(NoteParts::Place(note)),
              (std::vector<T>{T::NoteLedgerLines, T::Note, T::NoteDot, T::NoteStem, T::NoteAccent}));
}

} // namespace
} // namespace qs
