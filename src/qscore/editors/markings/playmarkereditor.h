#pragma once

#include <expected>
#include <string>

#include "common/musictypes.h"
#include "qscore/editors/markings/markerargs.h"

namespace qs {
class ControlFlags;
class IMusicObjectView;
class ISong;
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

[[nodiscard]] MarkerArgs FillMarkerArgs(const IMusicObjectView& marker, const ISong& song, const ControlFlags& flags);
// The place must be a bar:beat:tick of the song.
[[nodiscard]] std::expected<Tick, std::string> ConvertMarkerArgs(const MarkerArgs& args, const ISong& song,
                                                                 const ControlFlags& flags);
// Runs Marker Position over the marker and moves it there as one step
// "Edit Marker". It runs while the song plays too; true on OK.
bool EditPlayMarker(const EditorContext& editors, MusicObjectImpl& marker);

} // namespace qs::dlg
