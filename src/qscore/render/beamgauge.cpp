/*
 * Answers a drag's questions about a beam by measuring it anew on each call through BeamPlacement.
 * It holds only references, so the beam and the render input must outlive it.
 */
#include "qscore/render/beamgauge.h"

#include "qscore/markings/ibeamview.h"
#include "qscore/render/beamplacement.h"
#include "qscore/render/renderinput.h"

namespace qs {

std::expected<int, Error> BeamGauge::YAt(Tick tick) const { return BeamPlacement::YAt(m_beam, m_input, tick); }

std::pair<bool, bool> BeamGauge::EndsNear(Tick tick) const
{
    const auto ends = m_beam.ScanNoteExtremes();
    const win::Chord line = BeamPlacement::Line(m_beam, m_input, ends.first, ends.last);
    if (line.x1 == line.x2) return {true, true};
    const auto x = BeamPlacement::XAt(m_input, ends, line, tick);
    if (!x) return {true, true};
    // For a line from x 100 to 300 the quarter is 50: up to 150 the left end answers, from 250 the
    // right, and between them both.
    const int quarter = (line.x2 - line.x1) / 4;
    if (*x <= line.x1 + quarter) return {true, false};
    if (*x >= line.x2 - quarter) return {false, true};
    return {true, true};
}

} // namespace qs
