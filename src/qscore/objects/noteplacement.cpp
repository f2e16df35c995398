// What a note does when it is dropped, moved or opened for editing: it moves
// with its beam, and its ties, slurs and tuplets either come along or let go.
#include <algorithm>
#include <memory>

#include "common/logger.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/connectorside.h"
#include "qscore/objects/note.h"
#include "qscore/objects/scoreobjectowners.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/listutils.h"

namespace qs {

namespace {

void SaveUndoCopyOf(const std::shared_ptr<ITieable>& object)
{
    if (auto* score = dynamic_cast<MusicObjectImpl*>(object.get())) score->BuildUndoObject();
}

// The other end is selected on an editable track: it is moved in the same
// operation, so the connector is kept whatever order the moves come in.
bool MovesAlong(const ISong& song, const ITieable& other)
{
    const auto* selectable = dynamic_cast<const ISelectable*>(&other);
    return selectable && song.GetSelectList().IsSelected(selectable) && !ScoreObjectOwners::IsLocked(other.GetTrack());
}

} // namespace

// One undo step restores the note and every connector it touches.
void Note::DropAt(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave)
{
    if (IsPlayerPlaying()) return;
    const auto song = LockSong();
    if (!song) return;
    if (!stave) return;
    for (const auto& link : {GetLinks().beam, GetLinks().tieLeft, GetLinks().tieRight, GetLinks().slurLeft,
                             GetLinks().slurRight, GetLinks().tripletLeft, GetLinks().tripletRight}) {
        SaveUndoCopyOf(link);
    }
    BuildUndoObject();
    // One refiling for the new tick and pitch together, announced once: a
    // selection of thousands is dropped in one go.
    bool announced = false;
    if (!IsTrackLocked()) {
        if (stave != GetStave()) LeaveWhatStaysBehind(*song);
        announced = EditPlace(std::max(tick, Tick{0}), pitch, stave);
        FixTiesAndBeams(*song);
    }
    if (!announced) NotifyRefresh();
}

// A note never goes before the start of the song: filed at a negative tick it
// would sort after every other object.
void Note::SetBeatAndFixTiesAndBeams(Tick tick)
{
    if (IsTrackLocked()) return;
    const auto song = LockSong();
    if (!song) return;
    SetTick(std::max(tick, Tick{0}));
    FixTiesAndBeams(*song);
}

void Note::FixTiesAndBeams(ISong& song)
{
    KeepOrDropConnectors(song);
    if (auto* beam = dynamic_cast<Beam*>(GetLinks().beam.get())) beam->ResortNote(SharedTieable());
    UpdateBeam(this);
}

// A connector that still runs forward from its start to its end stays; so does
// one whose other end moves in the same operation. Any other is taken out of
// the song and let go at both ends, the other end's link undoably.
void Note::KeepOrDropConnectors(ISong& song)
{
    const Tick tick = GetTick();
    for (const auto& side : ConnectorSide::All()) {
        const auto connector = (this->*side.get)();
        const auto* curve = dynamic_cast<const TieImpl*>(connector.get());
        if (!curve) continue;
        const auto other = side.isLeft ? curve->GetTieFrom() : curve->GetTieTo();
        if (!other) continue;
        const bool runsForward = side.isLeft ? other->GetTick() < tick : tick < other->GetTick();
        // An end on a locked track cannot let go, so its connector stays whole.
        if (runsForward || MovesAlong(song, *other) || ScoreObjectOwners::IsLocked(other->GetTrack())) {
            connector->NotifyRefresh();
            continue;
        }
        LetGoOf(song, side, connector, *other);
    }
}

void Note::LetGoOf(ISong& song, const ConnectorSide& side, const std::shared_ptr<ITieable>& connector, ITieable& other)
{
    if (auto* score = dynamic_cast<MusicObjectImpl*>(&other)) score->BuildUndoObject();
    (other.*side.clearOpposite)({});
    DropConnector(song, connector);
    (this->*side.clear)({});
}

// Taken to another stave (the user agreed to it first), the note lets go of
// every tie, slur and tuplet whose other note stays behind, and of its beam
// unless the whole beam goes with it. Left in the song, a tie joined notes of
// two staves and a beam kept only the note left behind, drawn without its
// stem. A note on a locked track cannot let go, and keeps what joins it.
void Note::LeaveWhatStaysBehind(ISong& song)
{
    const auto staysBehind = [&song, this](const ITieable& other) {
        return &other != this && !MovesAlong(song, other);
    };
    for (const auto& side : ConnectorSide::All()) {
        const auto connector = (this->*side.get)();
        const auto* curve = dynamic_cast<const TieImpl*>(connector.get());
        const auto other = curve ? (side.isLeft ? curve->GetTieFrom() : curve->GetTieTo()) : nullptr;
        if (other && staysBehind(*other) && !ScoreObjectOwners::IsLocked(other->GetTrack()))
            LetGoOf(song, side, connector, *other);
    }
    const auto* beam = dynamic_cast<const Beam*>(GetLinks().beam.get());
    if (beam == nullptr) return;
    bool leaves = false;
    for (const auto& note : beam->GetNotes()) {
        if (!note || !staysBehind(*note)) continue;
        if (ScoreObjectOwners::IsLocked(note->GetTrack())) return;
        leaves = true;
    }
    if (leaves) TakeOffBeam(song);
}

void Note::DropConnector(ISong& song, const std::shared_ptr<ITieable>& connector)
{
    const auto filed = std::dynamic_pointer_cast<IPersistable>(connector);
    if (!filed) return;
    // Detaching announces the removal; one that was never filed is announced here.
    const int detached =
        bl::ListUtils::Detach(song.GetExtrasList(), *GetNotifier(), *GetUndoManager(), filed, ShouldDelete::Yes);
    if (detached == bl::ListUtils::kNotFound) filed->NotifyRemoved();
}

void Note::MoveBy(const MoveOffset& offset)
{
    BuildUndoObject();
    SetPitch(GetPitch() + offset.pitchSteps);
    SetStave(offset.stave);
    SetBeatAndFixTiesAndBeams(GetTick() + offset.ticks);
    NotifyRefresh();
}

} // namespace qs
