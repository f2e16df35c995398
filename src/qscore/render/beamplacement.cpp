#include "qscore/render/beamplacement.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/staffy.h"
#include "qscore/render/noteplacement.h"
#include "qscore/render/renderinput.h"

namespace qs {

namespace {

win::Chord Unmeasured(const Error& error)
{
    QS_LOG(error) << fmt::format("{}", error.text);
    return {};
}

} // namespace

std::expected<int, Error> BeamPlacement::NoteEnd(const RenderInput& input, const std::shared_ptr<Stave>& stave,
                                                 Tick tick, int pitch)
{
    return StaffY::NoteY(input.GetLayout(), input.Geometry().GetLineGap(), stave, tick, pitch);
}

win::Chord BeamPlacement::Line(const Beam& beam, const RenderInput& input, const std::shared_ptr<ITieable>& first,
                               const std::shared_ptr<ITieable>& last)
{
    if (!first || !last) return {};
    // Measured in this order; the first failure is logged and gives zeros.
    const auto leftX = NotePlacement::XOf(*first, input);
    if (!leftX) return Unmeasured(leftX.error());
    const auto leftY = NoteEnd(input, first->GetStave(), first->GetTick(), beam.GetLeftPitch());
    if (!leftY) return Unmeasured(leftY.error());
    const auto rightX = NotePlacement::XOf(*last, input);
    if (!rightX) return Unmeasured(rightX.error());
    const auto rightY = NoteEnd(input, last->GetStave(), last->GetTick(), beam.GetRightPitch());
    if (!rightY) return Unmeasured(rightY.error());
    return {*leftX, *leftY, *rightX, *rightY};
}

win::Chord BeamPlacement::Line(const Beam& beam, const RenderInput& input)
{
    const auto ends = beam.ScanNoteExtremes();
    return Line(beam, input, ends.first, ends.last);
}

std::expected<int, Error> BeamPlacement::YAt(const Beam& beam, const RenderInput& input, Tick tick)
{
    const auto ends = beam.ScanNoteExtremes();
    const win::Chord line = Line(beam, input, ends.first, ends.last);
    if (line.x1 == line.x2) {
        return beam.GetOrientation() == 1 ? std::max(line.y1, line.y2) : std::min(line.y1, line.y2);
    }
    if (tick > ends.last->GetTick()) {
        tick = ends.last->GetTick();
    } else if (tick < ends.first->GetTick()) {
        tick = ends.first->GetTick();
    }
    const Layout* layout = input.GetLayout();
    if (layout == nullptr) return ErrorResult("expected layout, but got nullptr");
    const auto found = layout->GetXPosForTick(tick, RuleMarkType::AfterSigns);
    if (!found) return std::unexpected(found.error());
    const int x = std::clamp(*found, std::min(line.x1, line.x2), std::max(line.x1, line.x2));
    return RoundHalfAwayFromZero(line.y1 +
                                 static_cast<double>(line.y2 - line.y1) * (x - line.x1) / (line.x2 - line.x1));
}

bool BeamPlacement::IsOnOneLine(const Beam& beam, const Layout* layout)
{
    const auto notes = beam.GetNotes();
    if (notes.empty() || layout == nullptr) return false;
    const auto line = layout->GetRulerForTick(notes.front()->GetTick());
    return line != nullptr && line == layout->GetRulerForTick(notes.back()->GetTick());
}

// Measured in this order; the first failure is the error.
std::expected<Beam::EndPoints, Error> BeamPlacement::EndPoints(const Beam& beam, const RenderInput& input)
{
    const auto ends = beam.ScanNoteExtremes();
    if (!ends.first || !ends.last) return ErrorResult("the beam has no notes to end at");
    const auto firstX = NotePlacement::XOf(*ends.first, input);
    const auto lastX = NotePlacement::XOf(*ends.last, input);
    const auto leftY = NoteEnd(input, ends.first->GetStave(), ends.first->GetTick(), beam.GetLeftPitch());
    const auto rightY = NoteEnd(input, ends.last->GetStave(), ends.last->GetTick(), beam.GetRightPitch());
    for (const auto* measured : {&firstX, &lastX, &leftY, &rightY}) {
        if (!*measured) return std::unexpected(measured->error());
    }
    return Beam::EndPoints{*firstX, *lastX, *leftY, *rightY};
}

} // namespace qs
