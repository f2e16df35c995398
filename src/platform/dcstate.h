/*
 * Gathers the drawing state of a device context in one copyable value, whose initial values are
 * those of a fresh context.
 */
#pragma once

#include <optional>

#include "common/colour.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/logfont.h"
#include "platform/brush.h"
#include "platform/dctypes.h"
#include "platform/mapping.h"
#include "platform/pen.h"

namespace platform {

// Everything SaveDc keeps and RestoreDc puts back.
struct DcState {
    Pen pen{Pen::Black()};
    Brush brush{Brush::White()};
    qs::LogFont font{};
    qs::Colour textColour{0x000000};
    qs::Colour bkColour{0xFFFFFF};
    BkMode bkMode{BkMode::Opaque};
    unsigned textAlign{textalign::Top | textalign::Left};
    Rop2 rop{Rop2::CopyPen};
    // No value means that nothing clips, which differs from an empty rectangle.
    std::optional<geom::Rect<int>> deviceClip; // device units, normalised
    geom::Point<int> position{};               // logical units
    // Changing it leaves deviceClip in place but gives position a new place on the device.
    Mapping mapping;
};

} // namespace platform
