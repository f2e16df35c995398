#pragma once

#include <expected>
#include <string>

#include "common/musictypes.h"
#include "qscore/editors/edit/quantiseargs.h"
#include "qscore/objects/notelengthmode.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
class NoteValueNames;
} // namespace qs

namespace qs::dlg {

// A confirmed Quantise record, as the song's Quantise takes it.
struct QuantiseEdit {
    Tick value{0};
    bool adjustPosition{false};
    NoteLengthMode noteLengths{NoteLengthMode::LeaveAlone};
};

// The record as the dialog opens: nothing ticked, lengths left alone, the
// note-value names offered with none chosen.
[[nodiscard]] QuantiseArgs MakeQuantiseArgs(const NoteValueNames* names);
// An empty value is the grid of no length; a typed value that names no note
// value is refused.
[[nodiscard]] std::expected<QuantiseEdit, std::string> ConvertQuantiseArgs(const QuantiseArgs& args,
                                                                           const NoteValueNames* names);

// Quantise...: runs the dialog and quantises the selection as one undo step;
// true when the song was asked to.
bool RunQuantiseCommand(platform::IUserInteraction& ui, IQSContext& context);

} // namespace qs::dlg
