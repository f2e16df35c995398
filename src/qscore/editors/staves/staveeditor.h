#pragma once

#include <expected>
#include <memory>
#include <string>

#include "qscore/context/dialogargs/addstaveargs.h"
#include "qscore/editors/staves/editstaveargs.h"

namespace qs {
class ISong;
class Stave;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// The record for the stave, starting from the one the context keeps: the
// clef at its start (0, treble, when it has none), its flags, its room, its
// selection and its count of notes. A brace type other than 0 or 1 keeps
// the kept record's choice.
[[nodiscard]] data::AddStaveArgs FillEditStaveArgs(const std::shared_ptr<Stave>& stave, const ISong& song,
                                                   const data::AddStaveArgs& kept);
// A title is required, and no other stave of the song may have it (letter case aside).
[[nodiscard]] std::expected<data::AddStaveArgs, std::string>
ConvertEditStaveArgs(const data::AddStaveArgs& args, const ISong& song, const Stave& stave);
// Runs Edit Stave over the stave; on OK the record is kept for the next
// stave and applied as one undoable step "Edit Stave". Nothing while the
// song plays; true on OK.
bool EditStave(const EditorContext& editors, const std::shared_ptr<Stave>& stave);

} // namespace qs::dlg
