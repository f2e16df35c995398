#pragma once

namespace qs {

// "[multiple]": in a dialog over several objects, a field that holds it
// leaves each object's own value alone.
inline constexpr const char* kMultipleEntry = "[multiple]";

} // namespace qs
