#pragma once

#include "qscore/markings/ibeamgauge.h"

namespace qs {

class IBeamView;
class RenderInput;

// A beam measured on the page it is drawn on, for a drag of its ends: its
// height follows the pitches the drag gives its ends.
class BeamGauge final : public IBeamGauge {
public:
    BeamGauge(const IBeamView& beam, const RenderInput& input) : m_beam(beam), m_input(input) {}

    [[nodiscard]] std::expected<int, Error> YAt(Tick tick) const override;
    // A quarter of the beam's width at each side belongs to that end alone.
    [[nodiscard]] std::pair<bool, bool> EndsNear(Tick tick) const override;

private:
    const IBeamView& m_beam;
    const RenderInput& m_input;
};

} // namespace qs
