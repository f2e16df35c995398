// The beam on the page: where its line lies and what its parts draw from.

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/staffy.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"

namespace qs {

namespace {

win::Chord Unmeasured(const Error& error)
{
    QS_LOG(error) << fmt::format("{}", error.text);
    return {};
}

bool StandTogether(const BeamGeometry::NoteExtremes& ends)
{
    return ends.first->GetTick() == ends.last->GetTick() && ends.first->GetXAdjust() == ends.last->GetXAdjust();
}

// Only a note is drawn as one; anything else a damaged file put under a beam is named in the log.
std::shared_ptr<const Note> AsNote(const std::shared_ptr<ITieable>& object)
{
    auto note = std::dynamic_pointer_cast<const Note>(object);
    if (!note) {
        const auto persistable = std::dynamic_pointer_cast<IPersistable>(object);
        QS_LOG(warning) << "beam connected to " << (persistable ? persistable->GetTypeName() : std::string{});
    }
    return note;
}

} // namespace

BeamGeometry::NoteExtremes Beam::ScanNoteExtremes() const { return BeamGeometry::ScanNoteExtremes(m_notes); }

std::expected<int, Error> Beam::CalcNoteEnd(OutputDeviceType, const std::shared_ptr<Stave>& stave, Tick tick,
                                            int pitch) const
{
    return StaffY::NoteY(m_context, stave, tick, pitch);
}

win::Chord Beam::CalcBeamPos(OutputDeviceType device, const std::shared_ptr<ITieable>& first,
                             const std::shared_ptr<ITieable>& last) const
{
    if (!first || !last) return {};
    // Measured in this order; the first failure is logged and gives zeros.
    const auto leftX = first->FindXPos();
    if (!leftX) return Unmeasured(leftX.error());
    const auto leftY = CalcNoteEnd(device, first->GetStave(), first->GetTick(), m_leftPitch);
    if (!leftY) return Unmeasured(leftY.error());
    const auto rightX = last->FindXPos();
    if (!rightX) return Unmeasured(rightX.error());
    const auto rightY = CalcNoteEnd(device, last->GetStave(), last->GetTick(), m_rightPitch);
    if (!rightY) return Unmeasured(rightY.error());
    return {*leftX, *leftY, *rightX, *rightY};
}

std::expected<int, Error> Beam::GetBeamYAt(OutputDeviceType device, Tick tick) const
{
    const auto ends = ScanNoteExtremes();
    const win::Chord line = CalcBeamPos(device, ends.first, ends.last);
    if (line.x1 == line.x2) return m_orientation == 1 ? std::max(line.y1, line.y2) : std::min(line.y1, line.y2);
    if (tick > ends.last->GetTick()) {
        tick = ends.last->GetTick();
    } else if (tick < ends.first->GetTick()) {
        tick = ends.first->GetTick();
    }
    if (LayoutOf(*m_context) == nullptr) {
        return ErrorResult("expected layout, but got nullptr");
    }
    const auto found = LayoutOf(*m_context)->GetXPosForTick(tick, RuleMarkType::AfterSigns);
    if (!found) return std::unexpected(found.error());
    const int x = std::clamp(*found, std::min(line.x1, line.x2), std::max(line.x1, line.x2));
    return RoundHalfAwayFromZero(line.y1 +
                                 static_cast<double>(line.y2 - line.y1) * (x - line.x1) / (line.x2 - line.x1));
}

bool Beam::IsOnOneLine() const
{
    if (m_notes.empty() || LayoutOf(*m_context) == nullptr) return false;
    const auto notes = GetNotes();
    const Layout& layout = *LayoutOf(*m_context);
    const auto line = layout.GetRulerForTick(notes.front()->GetTick());
    return line != nullptr && line == layout.GetRulerForTick(notes.back()->GetTick());
}

Beam::Counts Beam::CountNotes() const
{
    const auto notes = GetNotes();
    const auto beamable = std::ranges::count_if(notes, [](const auto& note) { return note->CanBeam(); });
    return {notes.size(), static_cast<std::size_t>(beamable)};
}

Beam::Ends Beam::GetEnds() const
{
    const auto ends = ScanNoteExtremes();
    if (!ends.first || !ends.last) return {};
    return {true, StandTogether(ends), ends.first->GetGraceType() == 1};
}

std::vector<std::shared_ptr<const Note>> Beam::GetDrawnNotes() const
{
    std::vector<std::shared_ptr<const Note>> notes;
    for (const auto& entry : GetNotes()) {
        if (auto note = std::dynamic_pointer_cast<const Note>(entry)) notes.push_back(std::move(note));
    }
    return notes;
}

Beam::ChordNotes Beam::GetChordNotes() const
{
    const auto ends = ScanNoteExtremes();
    auto highest = AsNote(ends.highest);
    auto lowest = AsNote(ends.lowest);
    return {std::move(highest), std::move(lowest)};
}

win::Chord Beam::GetBeamLine(OutputDeviceType device) const
{
    const auto ends = ScanNoteExtremes();
    return CalcBeamPos(device, ends.first, ends.last);
}

// Measured in this order; the first failure is the error.
std::expected<Beam::EndPoints, Error> Beam::GetEndPoints(OutputDeviceType device) const
{
    const auto ends = ScanNoteExtremes();
    if (!ends.first || !ends.last) return ErrorResult("the beam has no notes to end at");
    const auto firstX = ends.first->FindXPos();
    const auto lastX = ends.last->FindXPos();
    const auto leftY = CalcNoteEnd(device, ends.first->GetStave(), ends.first->GetTick(), m_leftPitch);
    const auto rightY = CalcNoteEnd(device, ends.last->GetStave(), ends.last->GetTick(), m_rightPitch);
    for (const auto* measured : {&firstX, &lastX, &leftY, &rightY}) {
        if (!*measured) return std::unexpected(measured->error());
    }
    return EndPoints{*firstX, *lastX, *leftY, *rightY};
}

} // namespace qs
