#pragma once

namespace qs {

// Whether double-dotted lengths may be used (Display.AllowDoubleDottedNotes equal to 1).
enum class DoubleDotted : int {
    No = 0,
    Yes = 1,
};

} // namespace qs
