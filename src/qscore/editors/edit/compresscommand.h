#pragma once

#include <expected>
#include <string>

#include "qscore/context/dialogargs/compressargs.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

// The smallest Beat % a Compress/Expand may use: a scale of 0 would put
// every note at one place, and one below 0 would turn the music round. A
// large one is no fault: positions and lengths stop at the largest tick.
// Pitch % has no such floor: 0 gathers the notes on the reference pitch,
// and pitches stop at the ends of the MIDI range.
inline constexpr int kLowestCompressPercent = 1;

[[nodiscard]] std::expected<data::CompressArgs, std::string> ConvertCompressArgs(const data::CompressArgs& args);

// Compress/Expand...: runs the dialog and scales the selection's starts,
// lengths and pitches in one undo step; true when the song was asked to.
bool RunCompressCommand(platform::IUserInteraction& ui, IQSContext& context);

} // namespace qs::dlg
