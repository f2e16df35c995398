#include "qscore/render/beamgauge.h"

#include <algorithm>

#include "qscore/layout/layout.h"
#include "qscore/markings/beam.h"
#include "qscore/render/beamplacement.h"
#include "qscore/render/renderinput.h"

namespace qs {

std::expected<int, Error> BeamGauge::YAt(Tick tick) const { return BeamPlacement::YAt(m_beam, m_input, tick); }

std::pair<bool, bool> BeamGauge::EndsNear(Tick tick) const
{
    const auto ends = m_beam.ScanNoteExtremes();
    const win::Chord line = BeamPlacement::Line(m_beam, m_input, ends.first, ends.last);
    if (line.x1 == line.x2 || !ends.first || !ends.last) return {true, true};
    const Tick at = std::clamp(tick, ends.first->GetTick(), std::max(ends.first->GetTick(), ends.last->GetTick()));
    const Layout* layout = m_input.GetLayout();
    if (!layout) return {true, true};
    const auto found = layout->GetXPosForTick(at, RuleMarkType::AfterSigns);
    if (!found) return {true, true};
    const int x = std::clamp(*found, std::min(line.x1, line.x2), std::max(line.x1, line.x2));
    const int quarter = (line.x2 - line.x1) / 4;
    if (x <= line.x1 + quarter) return {true, false};
    if (x >= line.x2 - quarter) return {false, true};
    return {true, true};
}

} // namespace qs
