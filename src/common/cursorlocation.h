#pragma once

#include <cstdint>
#include <string>

#include "common/musictypes.h"

namespace qs {

// The cursor's position as the page window announces it on every move.
struct CursorLocation {
    std::int32_t page{};
    bool isDrum{};
    Tick tick{};
    std::string staveName; // empty over no stave
    DisplayPitch displayPitch{};

    friend bool operator==(const CursorLocation&, const CursorLocation&) = default;
};

} // namespace qs
