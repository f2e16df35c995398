#pragma once

#include <expected>
#include <memory>
#include <string>

#include "common/barbeattick.h"
#include "qscore/editors/edit/regionlengthargs.h"
#include "qscore/editors/edit/shiftargs.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
class Stave;
} // namespace qs

namespace qs::dlg {

// A confirmed Insert or Delete region record: the length and the stave it
// applies to (none: every stave).
struct RegionEdit {
    BarBeatTick length;
    std::shared_ptr<Stave> stave;
};

// A confirmed Shift record.
struct ShiftEdit {
    int bars{0};
    int beats{0};
};

// The length is read as bars:beats:ticks counted from 0, each part a whole
// number of 0 or more; "Current Stave" needs a current stave.
[[nodiscard]] std::expected<RegionEdit, std::string> ConvertRegionLengthArgs(const RegionLengthArgs& args,
                                                                             const IQSContext& context);
// Bars and beats are whole numbers from -1000 to 1000; a text that is no
// whole number is refused as in every number field.
[[nodiscard]] std::expected<ShiftEdit, std::string> ConvertShiftArgs(const ShiftArgs& args);

// Insert region... and Delete region...: run their dialog and open or close
// the gap from the current position as one undo step; true when the song
// took it. An insert that would carry music past the last tick a song holds
// is refused with a message and changes nothing.
bool RunInsertRegionCommand(platform::IUserInteraction& ui, IQSContext& context);
bool RunDeleteRegionCommand(platform::IUserInteraction& ui, IQSContext& context);
// Shift...: moves the selection by bars and beats as one undo step.
bool RunShiftCommand(platform::IUserInteraction& ui, IQSContext& context);

} // namespace qs::dlg
