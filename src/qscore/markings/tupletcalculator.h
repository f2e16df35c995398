#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/musictypes.h"

namespace qs {

class ISelectable;
class ITieable;
class MusicObjectImpl;

// The arithmetic of tuplets that the tuplet tools, the tuplet editor and the
// song's tuplet operations share. Where a value would divide by zero the
// answer is 0: no steps, no offset, no move.
class TupletCalculator {
public:
    using Adjustment = std::function<Tick(const std::shared_ptr<const MusicObjectImpl>&)>;

    // How many notes of `step` ticks fit from the first to the last, both counted.
    [[nodiscard]] static int CountSteps(const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last,
                                        int step);
    // The span to offer for `count` notes starting with `object`, `base` being
    // the length of an ordinary note.
    [[nodiscard]] static int SuggestNumber(int count, const std::shared_ptr<ITieable>& object, int base);
    // (b - a) * c / a: how much a note of length c sounds longer when a ticks
    // are played in the time of b.
    [[nodiscard]] static int ScaleOffset(int a, int b, int c);
    // The tick change that puts each note of a tuplet back at its place in
    // ordinary time.
    [[nodiscard]] static Adjustment MakeAdjustmentFn(const std::vector<std::shared_ptr<const ISelectable>>& entries);
};

} // namespace qs
