#pragma once

namespace qs {

// Passed through the song's list operations. Adding with Yes replaces a matching
// object (same tick, type and stave) instead of filing a second one; detaching
// with Yes means the object goes for good rather than being refiled.
enum class ShouldDelete : int {
    No = 0,
    Yes = 2,
};

} // namespace qs
