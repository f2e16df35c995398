#pragma once

#include <array>
#include <utility>
#include <vector>

#include "common/musictypes.h"

namespace qs {
class IMusicObjectView;
class SongBars;
} // namespace qs

namespace qs::test {

// A time signature at the start of a bar, counted from 0.
struct MetreChange {
    Bar bar;
    int numerator;
    int denominator;
};
// The metres of the songs a move by bars is tried across: a change from 4/4
// to 3/4, 3/4 to 6/8 and on through beats of other lengths.
[[nodiscard]] const std::vector<std::vector<MetreChange>>& MetreLayouts();

// The parts of such a song a move takes: all of it (Select All, which leaves
// each stave's first clef), all from the third bar, signatures with it, or
// only the notes of the second to the sixth bar.
enum class MovedPart { All, FromTheThirdBar, NotesOfBarsTwoToSix };
inline constexpr std::array kMovedParts{MovedPart::All, MovedPart::FromTheThirdBar, MovedPart::NotesOfBarsTwoToSix};
// Whether the object is in the part, in the bars as they stand before the move.
[[nodiscard]] bool IsInMovedPart(MovedPart part, const IMusicObjectView& object, const SongBars& bars);
// The bar of the tick and its distance from that bar's line.
[[nodiscard]] std::pair<Bar, Tick> PlaceInBar(const SongBars& bars, Tick tick);

} // namespace qs::test
