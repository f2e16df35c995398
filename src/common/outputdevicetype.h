#pragma once

namespace qs {

// The output kind a page is laid out for.
enum class OutputDeviceType : int {
    Screen = 1,
    Printer = 2,
    Metafile = 4,
};

} // namespace qs
