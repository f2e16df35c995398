#pragma once

#include "qscore/base/doubledotted.h"

namespace qs {

class IViewSettings;
struct DisplayIni;

// The display settings drawing reads, with their defaults when the context
// has none yet.
class DisplaySettings {
public:
    [[nodiscard]] static const DisplayIni& Of(const IViewSettings* context);
    // Whether note values may be written with two dots.
    [[nodiscard]] static DoubleDotted DoubleDottedOf(const IViewSettings* context);
    // A line thickness set in tenths of a millimetre as a width in page units
    // (a fiftieth of a millimetre).
    [[nodiscard]] static int ThicknessToWidth(int tenths);
};

} // namespace qs
