// What the beam's place and parts on the page are measured from: its notes'
// extremes, counts and ends.

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"

namespace qs {

namespace {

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

std::vector<std::shared_ptr<const INoteView>> Beam::GetDrawnNotes() const
{
    std::vector<std::shared_ptr<const INoteView>> notes;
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

} // namespace qs
