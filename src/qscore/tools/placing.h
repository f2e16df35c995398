#pragma once

#include <memory>

#include "common/musictypes.h"

namespace qs {

class IQSContext;
class MusicObjectImpl;
class Stave;
class Track;
struct ClickPlacement;

// Placing a fresh object where a tool put it: the tool has turned the page
// point into a tick, a stave and a place on it; these read what that means
// for the object (the pitch in the clef in force there, the page shown) and
// file it through the model's setters, as one undoable step "Add <kind>".
namespace placing {

// The object, given its tick, track and (where it moves) stave, at the staff
// position on the stave, read as a pitch in the clef in force at the tick; in
// triplet mode with adjusted lengths it plays two thirds of its written
// length. Nothing while playing, when the song is gone or at a tick no line of
// the page holds; nor, logged, on no stave or one without a clef.
void AddAt(IQSContext& context, MusicObjectImpl& object, const std::shared_ptr<Stave>& stave, Tick tick,
           DisplayPitch staffPosition);

// A copy of the palette's object filed where a click placed it, in one call
// to the model, at the pitch the layout read for the click's staff position:
// the checks and triplet mode as AddAt's. The stave is the copy's when its
// kind moves between staves.
void AddCopyAt(IQSContext& context, const MusicObjectImpl& original, const ClickPlacement& place,
               const std::shared_ptr<Track>& track);

// A copy of the palette's object not filed yet, given its tick and track and,
// when its kind moves between staves, the stave: what an editor sees before
// the copy is placed, and what a kind that files in its own way is handed.
std::shared_ptr<MusicObjectImpl> UnfiledCopy(const MusicObjectImpl& original, const ClickPlacement& place,
                                             const std::shared_ptr<Track>& track);

// A text made for the page it is placed on goes on the page shown now.
// Nothing while playing or when the song is gone.
// Nothing for an object that is no text.
void AddText(IQSContext& context, MusicObjectImpl& object);

} // namespace placing
} // namespace qs
