#pragma once

#include "common/musictypes.h"
#include "qscore/markings/iregionview.h"

namespace qs {

// What the mouse reads and changes on a region beyond what the page reads:
// the shortest span its drag outline keeps and the end it drags, so that its
// gestures compile without the markings. Every region answers it.
class IRegionEdit : public IRegionView {
public:
    // The shortest span the region may have.
    [[nodiscard]] virtual Tick GetMinimumSpan() const = 0;
    virtual void SetEndTick(Tick endTick) = 0;
};

} // namespace qs
