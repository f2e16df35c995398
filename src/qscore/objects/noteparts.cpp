/*
 * Works out a position and a box on the page for the head of a note and for whatever else it
 * shows, from ledger lines to accent. The head's x is settled first, because the ledger lines,
 * accidentals and dots are placed from it, while the stem and tail keep to the note's own centre.
 * Each helper appends to one shared list, so the order of the calls is the order of the parts.
 * Page y grows downwards throughout.
 */
#include "qscore/objects/noteparts.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/stemlengths.h"

namespace qs {

namespace {

// Ledger lines reach a little past the head on both sides.
constexpr int kLedgerOverhang = 5;
// The second dot of a double dot gets a slightly larger box to hit.
constexpr int kSecondDotMargin = 5;

bool IsLongValue(NoteType type) { return type == NoteType::Semibreve || type == NoteType::Breve; }

// A double sharp counts as two signs only when it is written as two sharps instead of its own
// symbol.
bool HasTwoAccidentalSigns(const NoteParts::Input& note)
{
    return note.accidental == SharpOrFlat::DoubleFlat ||
           (note.accidental == SharpOrFlat::DoubleSharp && !note.useDoubleSharpSymbol);
}

// A range test on the enumerators' numbers, so reordering SharpOrFlat changes which accidentals
// get a box.
bool IsAccidentalShown(SharpOrFlat accidental)
{
    const int value = static_cast<int>(accidental);
    return value >= static_cast<int>(SharpOrFlat::Flat) && value <= static_cast<int>(SharpOrFlat::DoubleSharp);
}

} // namespace

std::vector<NoteParts::Part> NoteParts::Place(const Input& note)
{
    std::vector<Part> parts;
    const int x = note.centre.x;
    const int y = note.centre.y;
    const int g = note.gap;
    const int g0 = note.fullGap;

    int headX = x;
    // A flipped head moves a whole head width to the other side of its stem, which stays where it
    // was.
    if (note.isHeadFlipped) headX = note.stemUp ? x + note.headWidth : x - note.headWidth;

    PlaceLedgerLines(note, headX, parts);

    const bool wideHead = note.headType == HeadType::Normal && IsLongValue(note.type);
    const int halfWidth = wideHead ? 3 * g / 2 : g;
    const int halfHeight = g / 2 + 1;
    parts.push_back(
        {DisplayObjectType::Note, {headX, y}, {headX - halfWidth, y - halfHeight, headX + halfWidth, y + halfHeight}});

    PlaceAccidentals(note, headX, halfWidth, parts);
    PlaceDots(note, headX, parts);

    if (!IsLongValue(note.type) && !note.isBeamed) {
        // Five times the line thickness: 1 gives 5, and a grace note's integer half of that is 2.
        int stemWidth = static_cast<int>(note.stemLineThickness * 50.0 / 10.0);
        if (note.isGrace) stemWidth /= 2;
        // Moves the stem out from the centre until its outer edge meets the head's edge: a head of
        // 24 and a stem of 5 give a shift of 9.
        const int shift = (note.headWidth - stemWidth) / 2;
        const int stemX = note.ownStemUp ? x + shift : x - shift;
        // A positive offset starts an up stem below the head's centre and a down stem above it.
        // With a gap of 20 it is 2, or -2 for a flipped head; a drum head takes 10, flipped or
        // not.
        int offset = g / 10;
        if (note.headType == HeadType::Drum) {
            offset = g / 2;
        } else if (note.isHeadFlipped) {
            offset = -(g / 10);
        }
        const int stemY = note.ownStemUp ? y + offset : y - offset;
        const int tip = y - note.stemLength;
        // The free end lies below the head when the stem length is negative, so the two ends are
        // sorted to keep the box upright. With y 100, gap 20 and length -70, a down stem runs from
        // 98 to 170.
        const int top = std::min(stemY, tip);
        const int bottom = std::max(stemY, tip);
        parts.push_back({DisplayObjectType::NoteStem, {stemX, stemY}, {stemX - g0 / 2, top, stemX + g0 / 2, bottom}});
        if (StemLengths::TailCount(note.type) > 0 && !note.isTailHidden) {
            parts.push_back({DisplayObjectType::NoteTail,
                             {x - note.headWidth / 2, y + halfHeight},
                             {stemX - g0 / 2, top, stemX + 2 * g, bottom}});
        }
    }

    PlaceAccent(note, headX, parts);
    return parts;
}

void NoteParts::PlaceLedgerLines(const Input& note, int headX, std::vector<Part>& parts)
{
    const int y = note.centre.y;
    const int g0 = note.fullGap;
    const int top = note.staveTop;
    // Five stave lines span four gaps. With the top at 100 and a gap of 20 the bottom is 180, and
    // a head at 190 gets a box from 180 to 195.
    const int bottom = top + 4 * g0;
    const int left = headX - g0 - kLedgerOverhang;
    const int right = headX + g0 + kLedgerOverhang;
    if (y < top) {
        parts.push_back({DisplayObjectType::NoteLedgerLines, {note.centre.x, top}, {left, y - g0 / 4, right, top}});
    } else if (y > bottom) {
        parts.push_back({DisplayObjectType::NoteLedgerLines, {headX, bottom}, {left, bottom, right, y + g0 / 4}});
    }
}

void NoteParts::PlaceAccidentals(const Input& note, int headX, int halfWidth, std::vector<Part>& parts)
{
    if (!IsAccidentalShown(note.accidental)) return;
    const int y = note.centre.y;
    const int g = note.gap;
    const int ax = headX - halfWidth - g / 2 + note.accidentalOffset;
    if (HasTwoAccidentalSigns(note)) {
        // The extra sign goes to the left of the usual one, their boxes touching at ax. With headX
        // 200, gap 20, half width 20 and no offset, ax is 170 and the boxes cover 150 to 170 and
        // 170 to 190.
        parts.push_back({DisplayObjectType::NoteAccident, {ax - g / 2, y}, {ax - g, y - 2 * g, ax, y + 2 * g}});
    }
    parts.push_back({DisplayObjectType::NoteAccident, {ax + g / 2, y}, {ax, y - 2 * g, ax + g, y + 2 * g}});
}

void NoteParts::PlaceDots(const Input& note, int headX, std::vector<Part>& parts)
{
    if (note.dot == Dot::None) return;
    const int y = note.centre.y;
    const int g = note.gap;
    int dotY = y;
    // A head on a line has its dot in the space above. Without a line gap
    // there are no lines to sit on.
    if (g > 0) {
        const int k = (g / 2 - note.staveTop + y) / g;
        if (std::abs(y - g * k - note.staveTop) < g / 4) dotY = y - g / 2;
    }
    int dotX = headX + note.headWidth / 2;
    geom::Point<int> position{headX - note.headWidth / 2, dotY + g / 2};
    if (note.dot == Dot::Single) {
        parts.push_back({DisplayObjectType::NoteDot, position, {dotX, dotY - g / 2, dotX + g, dotY + g / 2}});
        return;
    }
    // The first box is cut to two thirds of a gap so that the second can start where it ends,
    // without overlap.
    const int step = 2 * g / 3;
    parts.push_back({DisplayObjectType::NoteDot, position, {dotX, dotY - g / 2, dotX + step, dotY + g / 2}});
    dotX += step;
    position.x += step;
    parts.push_back(
        {DisplayObjectType::NoteDot,
         position,
         {dotX, dotY - (g / 2 + kSecondDotMargin), dotX + g + kSecondDotMargin, dotY + g / 2 + kSecondDotMargin}});
}

void NoteParts::PlaceAccent(const Input& note, int headX, std::vector<Part>& parts)
{
    if (note.accent == Accent::None) return;
    const int y = note.centre.y;
    const int g = note.gap;
    int accentY = y;
    int accentX = headX;
    // A head on a line: the accent starts from the space beside it.
    if (g > 0 && (y - note.staveTop) % g < g / 4) accentY = note.stemUp ? y + g / 2 : y - g / 2;
    // Staccato, marcato and tenuto go on the side of the head away from the stem; other accents go
    // above the note. With an up stem, stave top 100 and gap 20, staccato heads at 140 and 150
    // both get 170, the middle of a space.
    switch (note.accent) {
    case Accent::Staccato:
    case Accent::Marcato:
    case Accent::Tenuto:
        accentY += note.stemUp ? g : -g;
        break;
    default:
        if (!note.stemUp) {
            accentY -= g;
            break;
        }
        // Above the stem's end, clear of the tail or beam.
        if (const auto end = note.tailEnd ? note.tailEnd() : std::expected<int, Error>{ErrorResult("")}) {
            // Replaces the height worked out from the head, since only the stem's end matters
            // here.
            accentY = *end - g / 2;
        } else {
            // Without a stem end the accent is still placed, a gap below the height found from the
            // head.
            QS_LOG(error) << fmt::format("{}", end.error().text);
            accentY += g;
        }
        accentX = note.centre.x + note.headWidth / 2;
        break;
    }
    parts.push_back({DisplayObjectType::NoteAccent,
                     {accentX - note.headWidth / 2, accentY + g / 2},
                     {accentX - g, accentY - g, accentX + g, accentY + g}});
}

} // namespace qs
