#pragma once

#include <expected>
#include <memory>

#include "common/error.h"
#include "common/musictypes.h"

namespace qs {

class Layout;
class Stave;

// The height on the page of a note's pitch on a stave at a tick: half a line
// gap per step from the stave's middle line, with middle C where the clef in
// force puts it. Note heads and beam ends are placed by the same rule, so a
// beam always meets its stems.
class StaffY {
public:
    // An error when the stave's song is gone, there is no layout, or the stave
    // has no clef at the tick.
    [[nodiscard]] static std::expected<int, Error>
    NoteY(const Layout* layout, int lineGap, const std::shared_ptr<Stave>& stave, Tick tick, NotePitch pitch);
};

} // namespace qs
