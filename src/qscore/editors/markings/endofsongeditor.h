#pragma once

#include <expected>
#include <string>

#include "qscore/context/dialogargs/endofsongargs.h"

namespace qs {
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

inline constexpr int kEndOfSongDialogId = 4050;

// One of the three kinds must be chosen: 0 ignore, 1 end of part, 2 end of song.
[[nodiscard]] std::expected<EndOfSongArgs, std::string> ConvertEndOfSongArgs(const EndOfSongArgs& args);

// Runs the End of Song Marker dialog over the mark and applies it as the
// one undoable step "Edit End of Song". Nothing while the song plays, nor
// for an object of another kind; true on OK.
bool EditEndOfSong(const EditorContext& editors, MusicObjectImpl& mark);

} // namespace qs::dlg
