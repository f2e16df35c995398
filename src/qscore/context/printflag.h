#pragma once

namespace qs {

// What a print run puts on paper.
enum class PrintFlag : int {
    Nothing = 0,
    MidiData = 1,
    All = 2,
};

} // namespace qs
