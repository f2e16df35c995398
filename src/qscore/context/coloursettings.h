#pragma once

#include "common/colour.h"

namespace qs {

class IConfig;

// The colours the page, its handles and highlights and the rulers are drawn
// in, stored as "Colors.<Name>.red", ".green" and ".blue" (0..255 each).
class ColourSettings {
public:
    Colour page{Colour::FromRgb(255, 255, 255)};
    Colour margin{Colour::FromRgb(252, 252, 252)};
    Colour handle{Colour::FromRgb(255, 0, 0)};
    Colour highlight{Colour::FromRgb(0, 0, 255)};
    Colour rulerDivision{Colour::FromRgb(0, 0, 0)};
    Colour rulerTriplet{Colour::FromRgb(0, 255, 0)};
    Colour rulerBar{Colour::FromRgb(255, 0, 0)};
    Colour rulerMarker{Colour::FromRgb(0, 0, 0)};

    // Missing or unreadable components take their default; of a stored number
    // only the lowest byte counts.
    static ColourSettings Load(const IConfig& config);
    void Save(IConfig& config) const;

    friend bool operator==(const ColourSettings&, const ColourSettings&) = default;
};

} // namespace qs
