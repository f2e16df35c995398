#pragma once

#include <memory>

#include "common/musictypes.h"

namespace qs {

class IQSContext;
class MusicObjectImpl;
class Stave;
class Text;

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

// A text made for the page it is placed on goes on the page shown now.
// Nothing while playing or when the song is gone.
void AddText(IQSContext& context, Text& text);

} // namespace placing
} // namespace qs
