/*
 * Measures a beam from its end notes and its two stored pitches, keeping no state between calls.
 * Line gives the segment between the ends, XAt places a tick on a segment already measured, and
 * YAt joins the two to find the height there. EndPoints measures the same four values as Line but
 * hands a failure to the caller, where Line logs it and returns zeros.
 */
#include "qscore/render/beamplacement.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/staffy.h"
#include "qscore/objects/itieable.h"
#include "qscore/render/noteplacement.h"
#include "qscore/render/renderinput.h"

namespace qs {

namespace {

// The first entry whose note still exists; empty when none does.
std::shared_ptr<ITieable> FirstLive(std::ranges::input_range auto&& links)
{
    for (const std::weak_ptr<ITieable>& link : links) {
        // Locking gives the caller a share in the note, so it stays alive while it is being used.
        if (auto note = link.lock()) return note;
    }
    return nullptr;
}

// The zero chord has equal x values, so YAt takes its branch for a line without width and does not
// divide by zero.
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

win::Chord BeamPlacement::Line(const IBeamView& beam, const RenderInput& input, const std::shared_ptr<ITieable>& first,
                               const std::shared_ptr<ITieable>& last)
{
    // Missing notes give the same zeros, but nothing is logged.
    if (!first || !last) return {};
    // Measured in this order; the first failure is logged and gives zeros.
    const auto leftX = NotePlacement::XOf(*first, input);
    if (!leftX) return Unmeasured(leftX.error());
    // The x is the note's own, while the height comes from the beam's stored pitch, so the line
    // need not pass through the note's head.
    const auto leftY = NoteEnd(input, first->GetStave(), first->GetTick(), beam.GetLeftPitch());
    if (!leftY) return Unmeasured(leftY.error());
    const auto rightX = NotePlacement::XOf(*last, input);
    if (!rightX) return Unmeasured(rightX.error());
    const auto rightY = NoteEnd(input, last->GetStave(), last->GetTick(), beam.GetRightPitch());
    if (!rightY) return Unmeasured(rightY.error());
    return {*leftX, *leftY, *rightX, *rightY};
}

win::Chord BeamPlacement::Line(const IBeamView& beam, const RenderInput& input)
{
    const auto ends = beam.ScanNoteExtremes();
    return Line(beam, input, ends.first, ends.last);
}

std::expected<int, Error> BeamPlacement::YAt(const IBeamView& beam, const RenderInput& input, Tick tick)
{
    const auto ends = beam.ScanNoteExtremes();
    const win::Chord line = Line(beam, input, ends.first, ends.last);
    // Without width there is no slope to follow. Orientation 1 takes the larger y, any other the
    // smaller.
    if (line.x1 == line.x2) {
        return beam.GetOrientation() == 1 ? std::max(line.y1, line.y2) : std::min(line.y1, line.y2);
    }
    const auto x = XAt(input, ends, line, tick);
    if (!x) return x;
    // On a line from (100, 40) to (300, 60), x 150 gives 40 + 20 * 50 / 200 = 45. The cast keeps
    // the fraction until the rounding; integer division would cut it off first.
    return RoundHalfAwayFromZero(line.y1 +
                                 static_cast<double>(line.y2 - line.y1) * (*x - line.x1) / (line.x2 - line.x1));
}

std::expected<int, Error> BeamPlacement::XAt(const RenderInput& input, const BeamGeometry::NoteExtremes& ends,
                                             const win::Chord& line, Tick tick)
{
    if (!ends.first || !ends.last) return ErrorResult("the beam has no notes to end at");
    const Layout* layout = input.GetLayout();
    if (layout == nullptr) return ErrorResult("expected layout, but got nullptr");
    // Ends a file put out of order still bound the ticks, whichever comes first.
    const Tick from = ends.first->GetTick();
    const Tick to = ends.last->GetTick();
    // std::clamp needs its lower bound first, hence the min and max. With end ticks 480 and 240, a
    // tick of 600 is measured at 480.
    const auto found =
        layout->GetXPosForTick(std::clamp(tick, std::min(from, to), std::max(from, to)), RuleMarkType::AfterSigns);
    if (!found) return std::unexpected(found.error());
    // Holding x between the ends keeps the height YAt works out between y1 and y2.
    return std::clamp(*found, std::min(line.x1, line.x2), std::max(line.x1, line.x2));
}

bool BeamPlacement::IsOnOneLine(const IBeamView& beam, const Layout* layout)
{
    if (layout == nullptr) return false;
    // Asked for every beamed note a page draws, so only the two ends are
    // locked rather than the whole list copied.
    const auto& links = beam.GetNoteLinks();
    const auto first = FirstLive(links);
    if (!first) return false;
    const Ruler* line = layout->RulerForTick(first->GetTick());
    // The null test keeps two ticks that have no line from counting as one line. The search from
    // the back cannot come up empty, because first still holds a live note from the same list.
    return line != nullptr && line == layout->RulerForTick(FirstLive(links | std::views::reverse)->GetTick());
}

// Measured in this order; the first failure is the error.
std::expected<IBeamView::EndPoints, Error> BeamPlacement::EndPoints(const IBeamView& beam, const RenderInput& input)
{
    const auto ends = beam.ScanNoteExtremes();
    if (!ends.first || !ends.last) return ErrorResult("the beam has no notes to end at");
    const auto firstX = NotePlacement::XOf(*ends.first, input);
    const auto lastX = NotePlacement::XOf(*ends.last, input);
    const auto leftY = NoteEnd(input, ends.first->GetStave(), ends.first->GetTick(), beam.GetLeftPitch());
    const auto rightY = NoteEnd(input, ends.last->GetStave(), ends.last->GetTick(), beam.GetRightPitch());
    // All four values are measured before any is checked, so the order of this list decides which
    // error is returned when several fail.
    for (const auto* measured : {&firstX, &lastX, &leftY, &rightY}) {
        if (!*measured) return std::unexpected(measured->error());
    }
    return IBeamView::EndPoints{*firstX, *lastX, *leftY, *rightY};
}

} // namespace qs
