// What a note does about its connectors when it leaves the song, and how it
// is selected by filter or together with what it is joined to.
#include <memory>

#include "qscore/markings/beam.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/connectorside.h"
#include "qscore/objects/note.h"
#include "qscore/objects/selectfilter.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr std::uint16_t kAnyPatch = 0xFFFE;

void SelectObject(ISelectList& selection, const std::shared_ptr<ITieable>& object)
{
    if (auto selectable = std::dynamic_pointer_cast<ISelectable>(object)) selection.AddObject(selectable);
}

// The end of a tie that still exists: its start or its end object.
std::shared_ptr<ITieable> TieEnd(const std::shared_ptr<ITieable>& tie, bool start)
{
    const auto* curve = dynamic_cast<const TieImpl*>(tie.get());
    if (!curve) return {};
    return start ? curve->GetTieFrom() : curve->GetTieTo();
}

} // namespace

// The note's own links keep naming the connectors: undoing the deletion
// brings the note back joined as it was.
void Note::Disconnect()
{
    const auto song = LockSong();
    if (!song) return;
    for (const auto& side : ConnectorSide::All()) {
        if (const auto connector = (this->*side.get)())
            DetachConnector(*song, connector, side.isLeft, side.clearOpposite);
    }
    LeaveBeam(*song);
}

void Note::DetachConnector(ISong& song, const std::shared_ptr<ITieable>& connector, bool isLeft,
                           void (ITieable::*clearOpposite)(const std::shared_ptr<ITieable>&))
{
    if (auto* curve = dynamic_cast<TieImpl*>(connector.get())) {
        if (const auto other = isLeft ? curve->GetTieFrom() : curve->GetTieTo()) ((*other).*clearOpposite)({});
        curve->SetTieFrom({});
        curve->SetTieTo({});
    }
    if (const auto filed = std::dynamic_pointer_cast<IPersistable>(connector)) {
        song.DetachFromList(filed, ShouldDelete::Yes);
    }
}

// A beam of one note is no beam: its last note lets go and the beam goes.
// The leaving note keeps naming its beam, as it keeps its ties: it is on its
// way out of the song, and undoing brings it back joined. Letting go of it
// here saved a copy of every note of a cleared song for nothing.
void Note::LeaveBeam(ISong& song)
{
    const auto beam = std::dynamic_pointer_cast<Beam>(GetLinks().beam);
    if (!beam) return;
    beam->RemoveNote(SharedTieable());
    const auto remaining = beam->GetNotes();
    if (remaining.size() > 1) return;
    for (const auto& note : remaining) note->ClearBeam();
    song.DetachFromList(beam, ShouldDelete::Yes);
}

void Note::SelectSpecial(const SelectFilter& filter)
{
    const auto song = LockSong();
    if (!song) return;
    const int pitch = FilteredPitch(filter);
    const Tick tick = GetTick();
    const bool passes = (!filter.track || filter.track == GetTrack()) &&
                        (!filter.stave || filter.stave == GetStave()) &&
                        (filter.duration == 0 || filter.duration == m_duration) && pitch >= filter.lowPitch &&
                        pitch <= filter.highPitch && tick >= filter.lowTick && tick <= filter.highTick &&
                        (filter.patch == kAnyPatch || filter.patch == m_patch);
    if (passes) SelectObject(song->GetSelectList(), SharedTieable());
}

void Note::SelectAttachedNotes()
{
    const auto song = LockSong();
    if (!song) return;
    std::shared_ptr<ITieable> current = SharedTieable();
    if (!GetLinks().tieLeft && !GetLinks().tieRight) {
        if (const auto* beam = dynamic_cast<const Beam*>(GetLinks().beam.get())) {
            if (auto tied = beam->GetFirstTiedNote()) current = std::move(tied);
        }
    }
    while (const auto start = TieEnd(current->GetTieLeft(), true)) current = start;
    auto& selection = song->GetSelectList();
    const auto selectWithTieAndBeam = [&selection](const std::shared_ptr<ITieable>& note) {
        SelectObject(selection, note);
        SelectObject(selection, note->GetTieRight());
        if (const auto beam = std::dynamic_pointer_cast<Beam>(note->GetBeam())) {
            SelectObject(selection, beam);
            beam->SelectAttachedNotes();
        }
    };
    selectWithTieAndBeam(current);
    while (const auto next = TieEnd(current->GetTieRight(), false)) {
        current = next;
        selectWithTieAndBeam(current);
    }
}

} // namespace qs
