#pragma once

#include <string>

#include "common/sharporflat.h"
#include "qscore/base/accent.h"
#include "qscore/base/dot.h"
#include "qscore/base/headtype.h"
#include "qscore/base/notetype.h"

namespace qs {

// The properties of the next note to be entered and of the time signature
// chosen on the palette.
class CurrentToolProperties {
public:
    struct TimeSig {
        int numerator{-1};
        int denominator{-1};
        bool isAlternateDisplay{false};
    };

    NoteType noteType{NoteType::Invalid};
    Dot dot{Dot::None};
    // 1 up, 0 down.
    int orientation{1};
    Accent accent{Accent::None};
    SharpOrFlat sharpOrFlat{SharpOrFlat::None};
    HeadType headType{HeadType::Normal};
    TimeSig timeSig{};

    // "numerator/denominator;third", each in decimal.
    static std::string TimeSigToString(int numerator, int denominator, int third);
};

} // namespace qs
