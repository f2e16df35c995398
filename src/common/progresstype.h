#pragma once

namespace qs {

// Key of the progress signal; members are added by the code that publishes them.
enum class ProgressType : int {

};

} // namespace qs
