#pragma once

#include <functional>
#include <memory>

#include "common/musictypes.h"

namespace qs {

class MusicObjectImpl;
class Stave;
class Track;

// Where a fresh copy of a palette's object goes, as a placing tool read it:
// tick, track, stave (empty: the copy keeps its own), pitch, and whether it
// is entered in triplet mode with adjusted lengths.
struct FilingPlace {
    Tick tick{0};
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    NotePitch pitch{0};
    bool asTriplet{false};
};

// Files a copy of the original at the place, as one undoable step "Add
// <kind>" (MusicObjectImpl::AddToSong), and answers it. The copy takes the
// pitch through its kind's setter, so a kind that keeps its own keeps it; in
// triplet mode it plays two thirds of its written length. What it is given
// before it is filed is not announced: only its filing is. Empty when the
// original's kind cannot be copied.
std::shared_ptr<MusicObjectImpl> FileCopyAt(const MusicObjectImpl& original, const FilingPlace& place);

// Runs the setters on a fresh copy that no song holds yet without announcing
// its changes: no page shows it, and filing it announces it whole. Outside
// this, an object that no song holds announces its changes like any other.
void SetUnannounced(MusicObjectImpl& copy, const std::function<void(MusicObjectImpl&)>& set);

} // namespace qs
