#pragma once

namespace qs {

// Keys of the point and cursor-location signals; members are added by the code that publishes them.
enum class MessageType : int {

};

} // namespace qs
