#pragma once

#include <expected>
#include <optional>
#include <string>

#include "qscore/editors/markings/ornamentargs.h"

namespace qs {
class IQSContext;
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// What a confirmed ornament dialog changes: the horizontal adjustment in
// page units (none when its text was left as shown), and the stave and track
// by name.
struct OrnamentEdit {
    std::optional<int> xAdjust;
    std::string stave;
    std::string track;

    friend bool operator==(const OrnamentEdit&, const OrnamentEdit&) = default;
};

// The record for an ornament, a rest sign or a free symbol: the song's
// staves and tracks with the object's own selected, its offset in the
// user's units with two decimals, the units' name and the dialog's title.
[[nodiscard]] OrnamentArgs FillOrnamentArgs(const MusicObjectImpl& object, const IQSContext& context,
                                            std::string caption);
// The offset must be a number from -100 to 100 in the user's units; it is
// taken only when it differs from the text the record was filled with.
[[nodiscard]] std::expected<OrnamentEdit, std::string>
ConvertOrnamentArgs(const OrnamentArgs& args, const std::string& filledOffset, const IQSContext& context);
// Applies the edit as one undoable step under the caption.
void ApplyOrnamentEdit(MusicObjectImpl& object, const OrnamentEdit& edit, const std::string& undoCaption);

// Runs the ornament dialog under the title over the object and applies it
// in the step "undoCaption". Nothing while the song plays; true on OK.
bool EditOrnament(const EditorContext& editors, MusicObjectImpl& object, const std::string& title,
                  const std::string& undoCaption);

} // namespace qs::dlg
