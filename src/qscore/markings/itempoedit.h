#pragma once

#include "qscore/markings/itempoview.h"

namespace qs {

// What the tempo's editor changes beyond what playing reads, so that it
// compiles without the markings. The tempo answers it.
class ITempoEdit : public ITempoView {
public:
    // Records an undo copy and announces the change; a tempo of 0 or less is
    // refused (false) and changes nothing.
    virtual bool SetTempo(int tempo) = 0;
};

} // namespace qs
