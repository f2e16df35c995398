#pragma once

#include <expected>
#include <string>

#include "qscore/editors/settings/informationargs.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

[[nodiscard]] InformationArgs FillInformationArgs(const IQSContext& context);
// The start page number is kept in 16 bits by the song file; a larger one is refused.
[[nodiscard]] std::expected<InformationArgs, std::string> CheckInformationArgs(const InformationArgs& args);
// Stores the texts and the first page's number; a change marks the song as
// having unsaved changes. True when anything changed.
bool ApplyInformationArgs(const InformationArgs& args, IQSContext& context);
// Runs Composition Info; true when it changed the song.
bool RunInformation(IQSContext& context, platform::IUserInteraction& ui);

} // namespace qs::dlg
