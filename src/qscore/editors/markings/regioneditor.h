#pragma once

#include <expected>
#include <string>

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/markings/regionargs.h"

namespace qs {
class INumberedRegionEdit;
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

// The "Repeat Region" dialog that the repeat-ending and open-ending editors share.

// The Repeat Region record of a repeat ending: its stored number checked.
[[nodiscard]] RegionArgs FillRegionArgs(const INumberedRegionEdit& region);
// The ending's number, or why none can be stored.
[[nodiscard]] std::expected<int, std::string> ConvertRegionArgs(const RegionArgs& args);

// What the repeat and repeat-continue editors do: the ending's number in
// "Repeat Region", stored as one undo step. Nothing while playing, nor for
// an object that shows no number.
bool EditRepeatNumber(const EditorContext& editors, MusicObjectImpl& object);

} // namespace qs::dlg
