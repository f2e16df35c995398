#pragma once

#include <memory>

namespace qs {

class ISong;
class MusicObjectImpl;
class Note;

// Joins a note to the next piece of the same sound: a tie from `from` to `to`
// (below the notes, gaps 2 and 2, middle 4) filed in the song, with `from`'s
// right link and `to`'s left link set to it. Returns the tie, or empty when
// none was made; quantising and splitting are the only callers, so that how
// a tie is made is decided here once.
std::shared_ptr<MusicObjectImpl> TieNotePieces(ISong& song, Note& from, Note& to);

// The same tie and links for pieces not yet filed: nothing is filed, so the
// caller files the pieces and then the tie. A piece that is not yet filed
// keeps no undo copy of its own, which is what makes this cheaper.
std::shared_ptr<MusicObjectImpl> LinkNotePieces(Note& from, Note& to);

} // namespace qs
