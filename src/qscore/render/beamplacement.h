#pragma once

#include <expected>
#include <memory>

#include "common/error.h"
#include "common/musictypes.h"
#include "qscore/markings/beamgeometry.h"
#include "qscore/markings/ibeamview.h"
#include "qswindows/chord.h"

namespace qs {

class ITieable;
class Layout;
class RenderInput;
class Stave;

// Where a beam lies on the page: its ends at the heights of their stored
// pitches over the first and last notes, by the same rule as the note heads,
// so that a beam always meets its stems. A beam measures alike on every
// device.
class BeamPlacement {
public:
    // The y of a beam end of the pitch at the tick on the stave.
    [[nodiscard]] static std::expected<int, Error> NoteEnd(const RenderInput& input,
                                                           const std::shared_ptr<Stave>& stave, Tick tick, int pitch);
    // From the first note at the left pitch to the last at the right pitch;
    // all zero, with the first failure logged, when it cannot be measured.
    [[nodiscard]] static win::Chord Line(const IBeamView& beam, const RenderInput& input,
                                         const std::shared_ptr<ITieable>& first, const std::shared_ptr<ITieable>& last);
    // The same between the beam's own first and last notes.
    [[nodiscard]] static win::Chord Line(const IBeamView& beam, const RenderInput& input);
    // The beam's height at a tick, within its ends.
    [[nodiscard]] static std::expected<int, Error> YAt(const IBeamView& beam, const RenderInput& input, Tick tick);
    // The x on the line at the tick, the tick kept between the end notes' ticks
    // so that it is measured on the beam's own line, and the x between the
    // line's ends; an error where the layout cannot place it.
    [[nodiscard]] static std::expected<int, Error> XAt(const RenderInput& input, const BeamGeometry::NoteExtremes& ends,
                                                       const win::Chord& line, Tick tick);
    // Whether the first and last notes stand on one laid-out line; a beam a
    // line break splits is not drawn, and keeps its notes.
    [[nodiscard]] static bool IsOnOneLine(const IBeamView& beam, const Layout* layout);
    // The first failure to measure is the error.
    [[nodiscard]] static std::expected<IBeamView::EndPoints, Error> EndPoints(const IBeamView& beam,
                                                                              const RenderInput& input);
};

} // namespace qs
