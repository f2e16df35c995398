#pragma once

namespace qs {

// Key of the progress signal; members are added by the code that publishes them.
enum class ProgressType : int {
    // One object of a long edit over the selection is done.
    Step = 1,
};

} // namespace qs
