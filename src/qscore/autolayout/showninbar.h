#pragma once

#include <array>
#include <cstddef>

#include "common/musictypes.h"
#include "common/sharporflat.h"

namespace qs {

// Each staff step's accidental as a reader of the bar takes it from the
// signs shown before, on one stave; None where a sign must show whatever it
// is. The notes of one tick that write different accidentals on one step
// leave None: which of them a reader takes on is not to be relied on.
class ShownInBar {
public:
    // The staff steps it keeps, from 0; a caller passes over the others.
    static constexpr int kSteps = 256;

    ShownInBar() { Clear(); }

    void Clear()
    {
        m_last.fill(SharpOrFlat::None);
        m_written.fill(kNoTick);
    }
    // Whether the note's own accidental needs its sign.
    [[nodiscard]] bool Needs(NotePitch pitch, SharpOrFlat accidental) const
    {
        return m_last[static_cast<std::size_t>(pitch)] != accidental;
    }
    // A note with its sign shown, or none of its own, sets what the step
    // carries on; a natural and a note without an accidental leave None.
    void Write(NotePitch pitch, Tick tick, SharpOrFlat accidental)
    {
        const auto step = static_cast<std::size_t>(pitch);
        SharpOrFlat carried = accidental == SharpOrFlat::Natural ? SharpOrFlat::None : accidental;
        if (m_written[step] == tick && m_last[step] != carried) carried = SharpOrFlat::None;
        m_last[step] = carried;
        m_written[step] = tick;
    }

private:
    static constexpr Tick kNoTick = -1;
    std::array<SharpOrFlat, kSteps> m_last{};
    std::array<Tick, kSteps> m_written{};
};

} // namespace qs
