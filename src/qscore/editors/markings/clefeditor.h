#pragma once

#include <expected>
#include <string>

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/markings/clefargs.h"

namespace qs {
class IClefEdit;
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

inline constexpr const char* kEditClefCaption = "Edit Clef";

[[nodiscard]] ClefArgs FillClefArgs(const IClefEdit& clef);
// The size must be a whole number; one outside 10 to 200 is taken as the
// nearest of them.
[[nodiscard]] std::expected<int, std::string> ConvertClefArgs(const ClefArgs& args);
// Opens the step "Edit Clef" and gives the clef its size; a locked track or
// an unchanged size leaves the clef as it was.
void ApplyClefEdit(MusicObjectImpl& clef, int scalePercent);

// The Clef dialog over the clef, applied as one undo step; the page is laid
// out again. Nothing while the song plays; true when confirmed.
bool EditClef(const EditorContext& editors, MusicObjectImpl& clef);

} // namespace qs::dlg
