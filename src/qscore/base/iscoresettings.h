#pragma once

#include "common/logfont.h"
#include "common/musictypes.h"

namespace qs {

// The settings a score object reads while it is edited, as they stand at the
// moment of the edit. The program answers them from its live settings; an
// object built without them reads every value at its default.
class IScoreSettings {
public:
    static constexpr int kDefaultBeamExtension = 8;
    static constexpr Tick kDefaultMinimumRegionSpan = 96;

    virtual ~IScoreSettings() = default;

    // A bulk edit of the selected objects is under way: a beam that loses a
    // note waits to be repaired once at its end.
    [[nodiscard]] virtual bool IsBulkEdit() const = 0;
    [[nodiscard]] virtual int DefaultBeamExtension() const = 0;
    [[nodiscard]] virtual Tick MinimumRegionSpan() const = 0;
    // The font a lyric or text made without one takes.
    [[nodiscard]] virtual LogFont DefaultFont() const = 0;
};

} // namespace qs
